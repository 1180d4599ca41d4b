#include "state/WordFilter.h"

#include <cstring>

#include "state/StateText.h"

CWordFilter g_wordFilter;

CWordFilter::CWordFilter() = default;
CWordFilter::~CWordFilter() = default;

bool CWordFilter::Load(const char* fileName) {
  std::vector<char*> tokens;
  const bool read = store_.LoadTextTable(tokens, fileName, 1);
  AddWords(tokens);
  return read;
}

void CWordFilter::LoadFromMemory(const char* data, std::size_t size) {
  std::vector<char*> tokens;
  store_.LoadTextTableFromMemory(tokens, data, size, 1);
  AddWords(tokens);
}

void CWordFilter::Clear() {
  words_.clear();
  lengths_.clear();
  for (std::vector<WordRef>& list : byFirstByte_) list.clear();
  store_.Clear();
}

void CWordFilter::AddWords(std::vector<char*>& tokens) {
  for (char* token : tokens) {
    while (*token == ' ' || *token == '\t') ++token;
    std::size_t n = std::strlen(token);
    while (n > 0 && token[n - 1] == ' ') token[--n] = '\0';
    if (n == 0) continue;
    ToLowerDbcs(token);
    const WordRef ref{static_cast<std::uint32_t>(words_.size()), static_cast<unsigned char>(token[1])};
    byFirstByte_[static_cast<unsigned char>(token[0])].push_back(ref);
    words_.push_back(token);
    lengths_.push_back(n);
  }
}

const char* CWordFilter::WordAt(const std::string& text, std::size_t at) const {
  const std::size_t left = text.size() - at;
  const unsigned char second = left > 1 ? static_cast<unsigned char>(text[at + 1]) : 0;
  for (const WordRef& ref : byFirstByte_[static_cast<unsigned char>(text[at])]) {
    if (ref.second != 0 && ref.second != second) continue;
    const std::size_t n = lengths_[ref.index];
    if (left >= n && std::memcmp(text.data() + at, words_[ref.index], n) == 0) return words_[ref.index];
  }
  return nullptr;
}

int CWordFilter::FindIn(const char* text) const {
  if (!text || words_.empty()) return 1;
  std::string copy(text);
  ToLowerDbcs(copy);
  for (std::size_t at = 0; at < copy.size(); at += DbcsCharLength(copy.data() + at, copy.size() - at)) {
    if (WordAt(copy, at)) return 0;
  }
  return 1;
}

void CWordFilter::MaskWords(std::string& text) const {
  // The text ends at its first zero byte, as the C text the chat line is.
  std::string work(text.c_str());
  ToLowerDbcs(work);
  std::size_t at = 0;
  while (at < work.size()) {
    const char* word = WordAt(work, at);
    if (!word) {
      at += DbcsCharLength(work.data() + at, work.size() - at);
      continue;
    }
    // One asterisk per character of the word, at the position; the position moves past them. (An
    // earlier unmasked occurrence could only be a byte match across a double-byte character, which
    // must stay whole.)
    const std::size_t chars = static_cast<std::size_t>(CountDbcsChars(word));
    work.replace(at, std::strlen(word), chars, '*');
    at += chars;
  }
  text = work;
}
