#include "ui/UiText.h"

#include <cstring>

#include "render/TextDC.h"
#include "res/ServiceSettings.h"
#include "res/TextUtils.h"
#include "ui/Language.h"

namespace {

bool IsHex(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return c - 'A' + 10;
}

}  // namespace

unsigned UiTextCodePage() {
  return static_cast<unsigned>(ServiceCodePage);
}

const char* NextUiChar(const char* p, const char* end) {
  return Language().NextCharacter(p, end);
}

bool ParseColorCode(const char* p, const char* end, std::uint32_t& gdiColour) {
  if (!p || !end || end - p < kColorCodeLength || !IsCaretColorCode(p, end)) return false;
  std::uint32_t rgb = 0;
  for (int i = 1; i < kColorCodeLength; ++i) rgb = rgb << 4 | static_cast<std::uint32_t>(HexValue(p[i]));
  gdiColour = SwapRedBlue(rgb);
  return true;
}

bool IsCodePageEscape(const char* p, const char* end) {
  return MultiCodePageMode && p && end && end - p >= kEscapeLength && p[0] == '|' && IsHex(p[1]) &&
         IsHex(p[2]);
}

void SplitTextByLength(const char* text, std::vector<std::string>& out, int maxBytes) {
  if (!text || maxBytes < 1) return;
  const char* end = text + std::strlen(text);
  const char* p = text;
  const auto limit = static_cast<std::size_t>(maxBytes);
  for (;;) {
    while (p < end && *p == ' ') ++p;
    if (p == end) return;
    // The furthest character boundary within reach, and the last blank before it.
    const char* reach = p;
    const char* blank = nullptr;
    while (reach < end) {
      const char* next = NextUiChar(reach, end);
      if (static_cast<std::size_t>(next - p) > limit) break;
      reach = next;
      if (reach < end && *reach == ' ') blank = reach;
    }
    const char* cut = reach;
    if (reach == p) {
      cut = NextUiChar(p, end);  // one character longer than the limit: it makes a piece alone
    } else if (reach < end && *reach != ' ' && blank) {
      cut = blank;
    }
    out.emplace_back(p, cut);
    p = cut;
  }
}
