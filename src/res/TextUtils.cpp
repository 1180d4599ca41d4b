#include "res/TextUtils.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/api/Clipboard.h"
#include "platform/api/CodePage.h"
#include "platform/api/FileSystem.h"
#include "res/ServiceSettings.h"

namespace {

constexpr std::size_t kWordMax = 1023;

bool IsBlank(unsigned char c) {
  return c < 0x80 && (c == ' ' || (c >= '\t' && c <= '\r'));
}

// Groups the digits of a decimal text; a leading "-" stays in front.
std::string Group(const std::string& digits) {
  std::size_t sign = (!digits.empty() && digits[0] == '-') ? 1 : 0;
  std::string body = digits.substr(sign);
  if (body.size() <= 3) return digits;
  std::string out = digits.substr(0, sign);
  std::size_t lead = body.size() % 3;
  out += body.substr(0, lead);
  for (std::size_t i = lead; i < body.size(); i += 3) {
    if (i != 0) out += ',';
    out += body.substr(i, 3);
  }
  return out;
}

void CaseDbcs(std::string& text, bool lower) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == 0 || c >= 0x80) {
      ++i;  // the trail byte is part of the character
      continue;
    }
    if (lower && c >= 'A' && c <= 'Z') text[i] = static_cast<char>(c + 32);
    if (!lower && c >= 'a' && c <= 'z') text[i] = static_cast<char>(c - 32);
  }
}

void Replace(std::string& text, const std::string& from, const std::string& to) {
  for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) {
    text.replace(at, from.size(), to);
  }
}

}  // namespace

std::string& FormatToString(std::string& out, const char* format, ...) {
  char buf[4096];
  va_list args;
  va_start(args, format);
  int n = std::vsnprintf(buf, sizeof buf, format, args);
  va_end(args);
  out.assign(buf,
             n < 0 ? 0 : (n >= static_cast<int>(sizeof buf) ? sizeof buf - 1 : static_cast<std::size_t>(n)));
  return out;
}

char* FormatIntWithCommas(int value, char* buffer) {
  std::string text = Group(std::to_string(value));
  std::memcpy(buffer, text.c_str(), text.size() + 1);  // at most 14 characters
  return buffer;
}

char* FormatInt64WithCommas(std::int64_t value, char* buffer, std::size_t size) {
  if (!buffer || size == 0) return buffer;
  std::string text = Group(std::to_string(value));
  std::size_t n = text.size() < size ? text.size() : size - 1;
  std::memcpy(buffer, text.data(), n);
  buffer[n] = '\0';
  return buffer;
}

void LowerCaseDbcs(std::string& text) {
  CaseDbcs(text, true);
}
void UpperCaseDbcs(std::string& text) {
  CaseDbcs(text, false);
}
void LowerCaseAll(std::vector<std::string>& texts) {
  for (auto& t : texts) LowerCaseDbcs(t);
}
void UpperCaseAll(std::vector<std::string>& texts) {
  for (auto& t : texts) UpperCaseDbcs(t);
}

void SplitLineIntoWords(std::vector<std::string>& words, const std::string& line) {
  words.clear();
  enum class State { kWord, kBlank, kQuoted } state = State::kWord;
  std::string word;
  auto collect = [&](char c) {
    if (word.size() < kWordMax) word += c;
  };
  for (std::size_t i = 0; i < line.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(line[i]);
    if (state == State::kBlank) {
      if (IsBlank(c)) continue;
      state = State::kWord;
    }
    if (state == State::kQuoted) {
      if (c == '"') {
        words.push_back(word);
        word.clear();
        state = State::kBlank;
      } else {
        collect(static_cast<char>(c));
      }
      continue;
    }
    // Word state. A word that runs straight into "//" or a quote is kept.
    if (c == '/' && i + 1 < line.size() && line[i + 1] == '/') {
      if (!word.empty()) words.push_back(word);
      return;
    }
    if (IsBlank(c)) {
      if (i != 0) words.push_back(word);
      word.clear();
      state = State::kBlank;
    } else if (c == '"') {
      if (!word.empty()) words.push_back(word);
      word.clear();
      state = State::kQuoted;
    } else {
      collect(static_cast<char>(c));
    }
  }
  if (state == State::kQuoted || (state == State::kWord && !word.empty())) words.push_back(word);
}

void ReadLineWords(std::vector<std::string>& words, std::istream& in) {
  char buf[1024] = {};
  in.getline(buf, sizeof buf);
  if (in.fail() && !in.eof()) in.clear();  // an over-long line: keep what was read
  SplitLineIntoWords(words, std::string(buf));
}

bool MakeDirectoryPath(const std::string& path) {
  if (path.empty()) return false;
  auto ensure = [](const std::string& folder) {
    if (folder.empty() || plat::Exists(folder)) return true;
    return plat::CreateFolder(folder);
  };
  for (std::size_t at = path.find_first_of("\\/"); at != std::string::npos;
       at = path.find_first_of("\\/", at + 1)) {
    if (!ensure(path.substr(0, at))) return false;
  }
  return ensure(path);
}

void DeleteDirectoryTree(const std::string& path) {
  std::string host;
  if (!plat::ResolvePath(path, host, true) || host == plat::WorkingFolder()) return;
  std::vector<plat::FolderEntry> entries;
  if (plat::FindFiles(path + "\\*.*", entries)) {
    for (const auto& e : entries) {
      if (e.isFolder) continue;
      const std::string file = path + "\\" + e.name;
      plat::MakeWritable(file);
      plat::DeleteFile(file);
    }
    for (const auto& e : entries) {
      if (e.isFolder) DeleteDirectoryTree(path + "\\" + e.name);
    }
  }
  plat::RemoveFolder(path);
}

void ListFolderFiles(std::list<std::string>& names, const char* folder, const char* pattern) {
  std::vector<plat::FolderEntry> entries;
  plat::FindFiles(std::string(folder ? folder : "") + (pattern ? pattern : ""), entries);
  for (const auto& e : entries) names.push_back(e.name);
}

void ListFolderFilesToVector(std::vector<std::string>& names, const char* folder, const char* pattern) {
  std::list<std::string> list;
  ListFolderFiles(list, folder, pattern);
  names.insert(names.end(), list.begin(), list.end());
}

const char* FindLastChar(const char* text, char ch) {
  if (!text) return nullptr;
  for (std::size_t i = std::strlen(text); i > 0; --i) {
    if (text[i - 1] == ch) return text + i - 1;
  }
  return nullptr;
}

int ParseHexNumber(const char* text) {
  if (!text) return 0;
  const std::size_t len = std::strlen(text);
  std::uint32_t value = 0;
  unsigned shift = 0;
  for (std::size_t i = len; i > 2 && shift < 32; --i, shift += 4) {
    const char c = text[i - 1];
    unsigned digit = 0;
    if (c >= '0' && c <= '9')
      digit = c - '0';
    else if (c >= 'a' && c <= 'f')
      digit = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
      digit = c - 'A' + 10;
    value |= digit << shift;
  }
  return static_cast<int>(value);
}

bool IsLatinOrCyrillicName(const std::string& name) {
  bool latin = false, cyrillic = false, other = false;
  for (unsigned char c : name) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
      latin = true;
    else if (c >= 0xC0 || c == 0xA8 || c == 0xB8)
      cyrillic = true;
    else if (c >= '0' && c <= '9')
      continue;
    else
      other = true;
  }
  const int kind = (latin ? 1 : 0) + (cyrillic ? 2 : 0) + (other ? 3 : 0);
  return kind == 1 || kind == 2;
}

void UnescapeText(std::string& text) {
  Replace(text, "\\r", "\r");
  Replace(text, "\\n", "\n");
  Replace(text, "\\\"", "\"");
}

std::string FormatBytesAsHex(const char* text) {
  if (!text) return std::string();
  const std::size_t len = std::strlen(text);
  std::string out;
  char buf[8];
  for (std::size_t i = 0; i == 0 || i < len; ++i) {
    std::snprintf(buf, sizeof buf, "0x%02x", static_cast<unsigned char>(text[i]));
    if (i) out += ", ";
    out += buf;
  }
  return out;
}

bool CopyTextToClipboard(const char* text) {
  plat::IClipboardPort& clipboard = plat::ClipboardPort();
  if (!clipboard.Available()) return false;
  if (!text || !*text) return true;
  return plat::SetClipboardText(static_cast<unsigned>(ServiceCodePage), text);
}

int ParseGroupedNumber(const char* text) {
  if (!text) return 0;
  if (std::strlen(text) < 4) return std::atoi(text);
  std::string digits;
  for (const char* p = text; *p; ++p) {
    if (*p != ',' && *p != '-') digits += *p;
  }
  if (digits.size() > 9) digits.resize(9);
  return std::atoi(digits.c_str());
}

const char* NextChar(unsigned codePage, const char* p, const char* end) {
  if (p >= end) return end;
  if (end - p >= 2 && p[1] != '\0' && plat::IsDbcsLeadByte(codePage, static_cast<std::uint8_t>(*p)))
    return p + 2;
  return p + 1;
}

std::string_view WholeCharsPrefix(unsigned codePage, std::string_view text, std::size_t max) {
  if (text.size() <= max) return text;
  const char* begin = text.data();
  const char* end = begin + text.size();
  const char* p = begin;
  while (p < end) {
    const char* next = NextChar(codePage, p, end);
    if (static_cast<std::size_t>(next - begin) > max) break;
    p = next;
  }
  return text.substr(0, static_cast<std::size_t>(p - begin));
}

void SanitizeFileName(char* text) {
  if (!text) return;
  const char* end = text + std::strlen(text);
  const unsigned codePage = static_cast<unsigned>(ServiceCodePage);
  for (char* p = text; p < end;) {
    char* next = const_cast<char*>(NextChar(codePage, p, end));
    if (next == p + 1 && std::strchr("\\/:*?\"<>|", *p)) *p = '_';
    p = next;
  }
}

std::string SanitizeFileName(std::string text) {
  SanitizeFileName(text.data());
  return text;
}
