#include "state/TextTableStore.h"

#include <cstring>
#include <string>

#include "core/UiLink.h"
#include "res/File.h"

namespace {

constexpr std::size_t kReservedTokens = 4096;

void PrepareTokens(std::vector<char*>& tokens) {
  tokens.clear();
  if (tokens.capacity() < kReservedTokens) tokens.reserve(kReservedTokens);
}

bool IsComment(const char* token) {
  return token[0] == '/' && token[1] == '/';
}

}  // namespace

CTextTableStore::CTextTableStore() = default;
CTextTableStore::~CTextTableStore() = default;

void CTextTableStore::Clear() {
  buffers_.clear();
}

bool CTextTableStore::LoadTextTable(std::vector<char*>& tokens, const char* fileName, int mode) {
  PrepareTokens(tokens);
  if (!fileName) return false;
  const std::string name = UiLink().LocalizedPath(fileName);
  CFile file;
  if (!file.Open(name.c_str(), CFile::kModeRead, true, false)) return false;
  const std::size_t size = file.GetSize();
  auto buffer = std::make_unique<char[]>(size + 1);
  if (size) std::memcpy(buffer.get(), file.Data(), size);
  buffer[size] = '\0';
  file.Close();
  CutTokens(buffer.get(), size, mode, tokens);
  buffers_.push_back(std::move(buffer));
  return true;
}

void CTextTableStore::LoadTextTableFromMemory(std::vector<char*>& tokens, const char* data, std::size_t size,
                                              int mode) {
  PrepareTokens(tokens);
  auto buffer = std::make_unique<char[]>(size + 1);
  if (size) std::memcpy(buffer.get(), data, size);
  buffer[size] = '\0';
  CutTokens(buffer.get(), size, mode, tokens);
  buffers_.push_back(std::move(buffer));
}

void CTextTableStore::CutTokens(char* text, std::size_t size, int mode, std::vector<char*>& tokens) {
  const bool crEnds = mode == 1 || mode == 2;
  const bool nullAfterField = mode == 2;
  char* start = text;
  char* const end = text + size;
  for (char* p = text; p < end; ++p) {
    switch (*p) {
      case '\n':
        start = p + 1;
        break;
      case '\r':
        *p = '\0';
        if (crEnds && start != p && !IsComment(start)) tokens.push_back(start);
        start = p + 1;
        break;
      case '#':
        // A "#" inside a comment stays part of it. The comment test reads at most the "#" itself
        // (a token of one "/" ends at the "#"), never past the buffer.
        if (IsComment(start)) break;
        *p = '\0';
        tokens.push_back(start);
        if (nullAfterField) tokens.push_back(nullptr);
        start = p + 1;
        break;
      default:
        break;
    }
  }
}
