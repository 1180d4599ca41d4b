#include "ui/UiControlSupport.h"

#include <algorithm>
#include <cstring>

#include "core/Mode.h"
#include "core/ModeController.h"
#include "platform/api/CodePage.h"
#include "ui/Language.h"
#include "ui/UIButton.h"
#include "ui/UiText.h"

namespace {

// One unit of a text: a character, a blank, a colour code, an escape or a line break.
enum class UnitKind : std::uint8_t { kChar, kBlank, kColour, kEscape, kLineFeed, kReturn };
struct Unit {
  std::uint32_t begin;
  std::uint16_t length;
  UnitKind kind;
};

void CutIntoUnits(const char* text, const char* end, std::vector<Unit>& units) {
  for (const char* p = text; p < end;) {
    std::uint32_t colour;
    Unit u{static_cast<std::uint32_t>(p - text), 1, UnitKind::kChar};
    if (ParseColorCode(p, end, colour)) {
      u.kind = UnitKind::kColour;
      u.length = kColorCodeLength;
    } else if (IsCodePageEscape(p, end)) {
      u.kind = UnitKind::kEscape;
      u.length = kEscapeLength;
    } else if (*p == '\n') {
      u.kind = UnitKind::kLineFeed;
    } else if (*p == '\r') {
      u.kind = UnitKind::kReturn;
    } else if (*p == ' ') {
      u.kind = UnitKind::kBlank;
    } else {
      u.length = static_cast<std::uint16_t>(NextUiChar(p, end) - p);
    }
    units.push_back(u);
    p += u.length;
  }
}

// The wrapping of WrapTextByBytes and WrapTextByPixels: measure gives the room of a character or blank.
template <class Measure>
void WrapUnits(const char* text, const WrapRules& rules, Measure measure, std::vector<WrappedLine>& out) {
  if (!text) return;
  const char* end = text + std::strlen(text);
  std::vector<Unit> units;
  CutIntoUnits(text, end, units);
  const long limit = std::max(rules.limit, 1);
  const std::size_t n = units.size();
  std::string colour, escape;  // in force before unit i
  auto stateAt = [&](std::size_t from, std::size_t to) {
    for (std::size_t k = from; k < to; ++k) {
      const Unit& u = units[k];
      if (u.kind == UnitKind::kColour) colour.assign(text + u.begin, u.length);
      if (u.kind == UnitKind::kEscape) escape.assign(text + u.begin, u.length);
    }
  };
  auto emit = [&](std::size_t from, std::size_t to, const std::string& prefix) {
    WrappedLine line;
    line.lead = prefix;
    if (from < to)
      line.text.assign(text + units[from].begin,
                       units[to - 1].begin + units[to - 1].length - units[from].begin);
    out.push_back(std::move(line));
  };
  auto isBreak = [&](const Unit& u) {
    return (u.kind == UnitKind::kLineFeed && rules.breakAtLineFeed) ||
           (u.kind == UnitKind::kReturn && rules.breakAtReturn);
  };

  std::size_t i = 0;
  bool wrapped = false;  // the line starting at i was made by wrapping
  while (i < n) {
    if (wrapped && rules.dropLeadingBlanks) {
      std::size_t k = i;
      while (k < n && (units[k].kind == UnitKind::kBlank || units[k].kind == UnitKind::kColour ||
                       units[k].kind == UnitKind::kEscape)) {
        ++k;
      }
      // Codes among the dropped blanks still change the state; the codes themselves go to the prefix.
      stateAt(i, k);
      i = k;
      if (i >= n) break;
    }
    const std::string prefix = escape + colour;
    long used = 0;
    std::size_t j = i, lastBlank = n;
    bool broke = false;
    while (j < n) {
      const Unit& u = units[j];
      if (isBreak(u)) {
        emit(i, j, prefix);
        stateAt(i, j);
        // "\r\n" is one break.
        std::size_t next = j + 1;
        if (u.kind == UnitKind::kReturn && next < n && units[next].kind == UnitKind::kLineFeed) ++next;
        i = next;
        wrapped = false;
        broke = true;
        break;
      }
      if (u.kind == UnitKind::kColour || u.kind == UnitKind::kEscape) {
        ++j;
        continue;
      }
      const long room = measure(text + u.begin, u.length);
      if (used + room > limit && used > 0) {
        std::size_t cut = j, next = j;
        if (rules.wordWrap && u.kind == UnitKind::kBlank) {
          next = j + 1;  // the blank that does not fit ends the line
        } else if (rules.wordWrap && lastBlank < j && lastBlank > i) {
          cut = lastBlank, next = lastBlank + 1;
        } else {
          // Codes just before the cut belong to the next line.
          while (cut > i &&
                 (units[cut - 1].kind == UnitKind::kColour || units[cut - 1].kind == UnitKind::kEscape))
            --cut;
          next = cut;
        }
        emit(i, cut, prefix);
        stateAt(i, next);
        i = next;
        wrapped = true;
        broke = true;
        break;
      }
      used += room;
      if (u.kind == UnitKind::kBlank) lastBlank = j;
      ++j;
    }
    if (broke) continue;
    // The rest of the text: a line unless it holds nothing but codes after a break.
    bool hasText = false;
    for (std::size_t k = i; k < n && !hasText; ++k) {
      hasText = units[k].kind != UnitKind::kColour && units[k].kind != UnitKind::kEscape;
    }
    if (hasText) emit(i, n, prefix);
    break;
  }
}

}  // namespace

void SetControlCursor() {
  if (CMode* mode = g_modeController.GetCurrentMode()) mode->SetCursorType(kControlCursorType);
}

void ShowControlToolTip(const UIWindow* control, const std::string& text) {
  if (!control || text.empty()) return;
  CMode* mode = g_modeController.GetCurrentMode();
  if (!mode) return;
  int ax = 0, ay = 0;
  control->GetAbsolutePos(ax, ay);
  mode->ShowBalloonNotice(text.c_str(), ax, ay + control->Height() + 2, kToolTipColour, 0);
}

UIWindow* TopLevelOf(UIWindow* window) {
  while (window && window->Parent()) window = window->Parent();
  return window;
}

bool WithinWindow(const UIWindow* w, const UIWindow* window) {
  for (; w; w = w->Parent()) {
    if (w == window) return true;
  }
  return false;
}

bool InsideWindow(const UIWindow* window, int x, int y) {
  return window && x >= 0 && y >= 0 && x < window->Width() && y < window->Height();
}

int WheelRows(int visibleRows, int most) {
  return std::clamp(visibleRows - 1, 1, std::max(most, 1));
}

int PageRows(int visibleRows) {
  return std::max(visibleRows - 1, 1);
}

std::size_t CutToBytes(const char* text, std::size_t length, std::size_t maxBytes) {
  if (!text) return 0;
  const char* end = text + length;
  const char* p = text;
  while (p < end) {
    std::uint32_t colour;
    const char* next = ParseColorCode(p, end, colour) ? p + kColorCodeLength
                       : IsCodePageEscape(p, end)     ? p + kEscapeLength
                                                      : NextUiChar(p, end);
    if (static_cast<std::size_t>(next - text) > maxBytes) break;
    p = next;
  }
  return static_cast<std::size_t>(p - text);
}

std::size_t WithoutLoneLeadByte(const char* text, std::size_t length) {
  if (!text || length == 0) return length;
  const char* end = text + length;
  const char* last = text;
  for (const char* p = text; p < end;) {
    last = p;
    std::uint32_t colour;
    p = ParseColorCode(p, end, colour) ? p + kColorCodeLength
        : IsCodePageEscape(p, end)     ? p + kEscapeLength
                                       : NextUiChar(p, end);
  }
  if (end - last == 1 && plat::IsDbcsLeadByte(Language().GetCodePage(), static_cast<std::uint8_t>(*last)))
    return length - 1;
  return length;
}

std::size_t CountCharacters(const char* text, std::size_t length) {
  if (!text) return 0;
  const char* end = text + length;
  std::size_t count = 0;
  for (const char* p = text; p < end;) {
    std::uint32_t colour;
    if (ParseColorCode(p, end, colour)) {
      p += kColorCodeLength;
    } else if (IsCodePageEscape(p, end)) {
      p += kEscapeLength;
    } else {
      p = NextUiChar(p, end);
      ++count;
    }
  }
  return count;
}

std::string CodesInForce(const char* text, std::size_t length) {
  if (!text) return std::string();
  const char* end = text + length;
  std::string colour, escape;
  for (const char* p = text; p < end;) {
    std::uint32_t c;
    if (ParseColorCode(p, end, c)) {
      colour.assign(p, kColorCodeLength);
      p += kColorCodeLength;
    } else if (IsCodePageEscape(p, end)) {
      escape.assign(p, kEscapeLength);
      p += kEscapeLength;
    } else {
      p = NextUiChar(p, end);
    }
  }
  return escape + colour;
}

void WrapTextByBytes(const char* text, const WrapRules& rules, std::vector<WrappedLine>& out) {
  WrapUnits(
      text, rules, [](const char*, std::size_t length) { return static_cast<long>(length); }, out);
}

CharWidthCache::CharWidthCache(int fontIndex, int height, bool bold)
    : fontIndex_(fontIndex), height_(height), bold_(bold) {}

void CharWidthCache::SetFont(int fontIndex, int height, bool bold) {
  if (fontIndex == fontIndex_ && height == height_ && bold == bold_) return;
  fontIndex_ = fontIndex;
  height_ = height;
  bold_ = bold;
  widths_.clear();
}

int CharWidthCache::Width(const char* character, std::size_t length) {
  if (!character || length == 0) return 0;
  if (length > 2)
    return UIWindow::GetTextWidth(character, static_cast<int>(length), fontIndex_, height_, bold_);
  const auto* b = reinterpret_cast<const unsigned char*>(character);
  const std::size_t key = length == 1 ? b[0] : (static_cast<std::size_t>(b[0]) << 8 | b[1]);
  if (widths_.empty()) widths_.resize(256);
  std::unique_ptr<std::int16_t[]>& page = widths_[key >> 8];
  if (!page) {
    page = std::make_unique<std::int16_t[]>(256);
    std::fill_n(page.get(), 256, std::int16_t{-1});
  }
  std::int16_t& w = page[key & 0xFF];
  if (w < 0) {
    const int measured =
        UIWindow::GetTextWidth(character, static_cast<int>(length), fontIndex_, height_, bold_);
    w = static_cast<std::int16_t>(std::clamp(measured, 0, 0x7FFF));
  }
  return w;
}

void WrapTextByPixels(const char* text, const WrapRules& rules, CharWidthCache& widths,
                      std::vector<WrappedLine>& out) {
  WrapUnits(
      text, rules,
      [&](const char* c, std::size_t length) { return static_cast<long>(widths.Width(c, length)); }, out);
}
