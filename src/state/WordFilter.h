#pragma once
// The forbidden words of "manner.txt": names the player types are refused when they hold one, and
// outgoing chat lines have every one replaced by asterisks. Comparisons ignore the case of A to Z
// only; texts are stepped by character in the service's code page. Texts of any length are filtered
// in full (the work copies grow as needed).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "state/TextTableStore.h"

class CWordFilter {
 public:
  CWordFilter();
  ~CWordFilter();
  CWordFilter(const CWordFilter&) = delete;
  CWordFilter& operator=(const CWordFilter&) = delete;

  // Adds the words of a file (one per line or "#"-ended; comments and blank lines dropped, blanks and
  // tabs around a word cut, lower-cased), in file order. False when the file cannot be opened.
  bool Load(const char* fileName);
  // The same for a file's text held in memory.
  void LoadFromMemory(const char* data, std::size_t size);
  // Forgets every word (tests, tools).
  void Clear();

  // 0 when the text holds a listed word, 1 when it does not.
  int FindIn(const char* text) const;
  bool ContainsWord(const char* text) const { return FindIn(text) == 0; }
  // Lower-cases the whole text and replaces listed words by one "*" per character: at each character
  // position the first word of the list that begins there, then on after its asterisks.
  void MaskWords(std::string& text) const;

  std::size_t GetWordCount() const { return words_.size(); }
  const char* GetWord(std::size_t i) const { return words_[i]; }

 private:
  void AddWords(std::vector<char*>& tokens);
  // The first listed word (in list order) with which `text` continues at `at`, or null.
  const char* WordAt(const std::string& text, std::size_t at) const;

  // A word in the list of its first byte: its index and its second byte (0 for a one-byte word), which
  // rules most words out before their bytes are compared.
  struct WordRef {
    std::uint32_t index;
    unsigned char second;
  };

  CTextTableStore store_;
  std::vector<const char*> words_;  // lower-cased, in file order
  std::vector<std::size_t> lengths_;
  std::vector<WordRef> byFirstByte_[256];  // each list in file order
};

// The program's word filter.
extern CWordFilter g_wordFilter;
