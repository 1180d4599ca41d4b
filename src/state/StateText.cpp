#include "state/StateText.h"

#include <cstring>

#include "platform/api/CodePage.h"
#include "res/ServiceSettings.h"
#include "state/ClientState.h"

namespace {

bool IsLead(char c) {
  return plat::IsDbcsLeadByte(static_cast<unsigned>(ServiceCodePage), static_cast<std::uint8_t>(c));
}

}  // namespace

std::size_t DbcsCharLength(const char* text) {
  return (IsLead(text[0]) && text[1] != '\0') ? 2 : 1;
}

std::size_t DbcsCharLength(const char* text, std::size_t size) {
  return (size >= 2 && IsLead(text[0]) && text[1] != '\0') ? 2 : 1;
}

char* ToLowerDbcs(char* text) {
  if (!text) return text;
  for (char* p = text; *p; p += DbcsCharLength(p)) {
    if (*p >= 'A' && *p <= 'Z') *p = static_cast<char>(*p + 32);
  }
  return text;
}

void ToLowerDbcs(std::string& text) {
  for (std::size_t i = 0; i < text.size(); i += DbcsCharLength(text.data() + i, text.size() - i)) {
    if (text[i] >= 'A' && text[i] <= 'Z') text[i] = static_cast<char>(text[i] + 32);
  }
}

int CountDbcsChars(const char* text) {
  if (!text) return 0;
  int count = 0;
  for (const char* p = text; *p; p += DbcsCharLength(p)) ++count;
  return count;
}

std::int32_t ParseDecimal(const char* text) {
  if (!text) return 0;
  const char* p = text;
  while (*p == ' ' || (*p >= '\t' && *p <= '\r')) ++p;
  bool negative = false;
  if (*p == '+' || *p == '-') negative = *p++ == '-';
  std::uint32_t v = 0;
  for (; *p >= '0' && *p <= '9'; ++p) v = v * 10u + static_cast<std::uint32_t>(*p - '0');
  return static_cast<std::int32_t>(negative ? 0u - v : v);
}

bool IsAllDigits(const char* text) {
  if (!text || !*text) return false;
  for (const char* p = text; *p; ++p)
    if (*p < '0' || *p > '9') return false;
  return true;
}

bool StripCommasCheckDigits(char* text) {
  if (!text) return false;
  const std::size_t length = std::strlen(text);
  for (std::size_t i = 0; i < length; ++i) {
    if (text[i] != ',') continue;
    std::memmove(text + i, text + i + 1, length - i - 1);
    text[length - 1] = ' ';
  }
  for (const char* p = text; *p; ++p)
    if ((*p < '0' || *p > '9') && *p != ' ') return false;
  return true;
}

void CClientState::ReplaceUnderscores(char* text) {
  if (!text) return;
  for (char* p = text; *p; p += DbcsCharLength(p)) {
    if (*p == '_') *p = ' ';
  }
}

bool IsPlainResourceName(const char* text) {
  if (!text || !*text || *text == '\\' || *text == '/') return false;
  const char* part = text;  // the start of the current folder or file name
  for (const char* p = text;;) {
    const bool end = *p == '\0';
    const bool separator = *p == '\\' || *p == '/';
    if (end || separator) {
      if (p - part == 2 && part[0] == '.' && part[1] == '.') return false;
      if (end) return true;
      part = p + 1;
      ++p;
      continue;
    }
    if (*p == ':') return false;
    p += DbcsCharLength(p);
  }
}
