#pragma once
// The reader of the "#"-separated text tables (item names and descriptions, card names, map names,
// word lists) and the owner of the texts it read. A file is read whole once and cut in place: each
// separator becomes a zero byte and the caller's token vector gets pointers into the kept text, so a
// table keeps the pointers it wants and copies nothing. Tokens stay valid until the store is cleared
// or destroyed.
//
// Modes, chosen per file:
//   0  "#" ends a token; the text after the last "#" of a line is dropped (rows id#name#).
//   1  as 0, and a CR also ends a non-empty token (one entry per line: descriptions, lists).
//   2  as 1, and a null entry follows every "#"-ended token (fields spanning several lines).
// A token that begins with "//" is a comment to the end of its line: never emitted, and a "#" in it
// does not split it. Files are expected to end their lines with CR LF: an LF alone only moves the start
// of the next token.
#include <cstddef>
#include <memory>
#include <vector>

class CTextTableStore {
 public:
  CTextTableStore();
  ~CTextTableStore();
  CTextTableStore(const CTextTableStore&) = delete;
  CTextTableStore& operator=(const CTextTableStore&) = delete;

  // Empties `tokens` and fills it from the file (through the language object's localised path, then
  // the file store: loose file or archive). False, with no tokens, when the file cannot be opened.
  bool LoadTextTable(std::vector<char*>& tokens, const char* fileName, int mode);
  // Keeps a copy of `size` bytes and cuts it as a file's text (the fuzz targets and benchmarks).
  void LoadTextTableFromMemory(std::vector<char*>& tokens, const char* data, std::size_t size, int mode);
  // Releases every kept text; tokens taken from them must not be used afterwards.
  void Clear();

  std::size_t BufferCount() const { return buffers_.size(); }

  // Cuts `size` bytes of `text` (followed by a zero byte the caller provides) into tokens, appending
  // to `tokens`.
  static void CutTokens(char* text, std::size_t size, int mode, std::vector<char*>& tokens);

 private:
  std::vector<std::unique_ptr<char[]>> buffers_;
};
