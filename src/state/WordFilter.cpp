#include "state/WordFilter.h"

#include <cstring>

#include "state/StateText.h"

CWordFilter g_wordFilter;

namespace {

bool ContinuesWith(const std::string& text, std::size_t at, const char* word) {
  const std::size_t n = std::strlen(word);
  return text.size() - at >= n && std::memcmp(text.data() + at, word, n) == 0;
}

}  // namespace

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
  for (std::vector<std::size_t>& list : byFirstByte_) list.clear();
  store_.Clear();
}

void CWordFilter::AddWords(std::vector<char*>& tokens) {
  for (char* token : tokens) {
    while (*token == ' ' || *token == '\t') ++token;
    std::size_t n = std::strlen(token);
    while (n > 0 && token[n - 1] == ' ') token[--n] = '\0';
    if (n == 0) continue;
    ToLowerDbcs(token);
    byFirstByte_[static_cast<unsigned char>(token[0])].push_back(words_.size());
    words_.push_back(token);
  }
}

const char* CWordFilter::WordAt(const std::string& text, std::size_t at) const {
  for (std::size_t i : byFirstByte_[static_cast<unsigned char>(text[at])]) {
    if (ContinuesWith(text, at, words_[i])) return words_[i];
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
    const int chars = CountDbcsChars(word);
    // The first occurrence anywhere in the line is the one masked.
    const std::size_t found = work.find(word);
    work.replace(found, std::strlen(word), static_cast<std::size_t>(chars), '*');
    for (int i = 0; i < chars && at < work.size(); ++i)
      at += DbcsCharLength(work.data() + at, work.size() - at);
  }
  text = work;
}
