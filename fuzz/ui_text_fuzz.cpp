// The window text functions over text of any bytes (texts reach the windows from the servers): the first
// byte chooses the multi-code-page mode, the code page texts are stepped in and a width; the rest is
// parsed as rich text, wrapped, cut, split and drawn with the fixed-metric font into a small window.
// Pieces cut by length keep to it (a double-byte character stays whole) and hold no more than the
// text, stripping colour codes never lengthens it, and the next colour code lies inside it. Every text is
// accepted.
#include <cstring>
#include <string>
#include <vector>

#include "FuzzTarget.h"
#include "platform/api/Text.h"
#include "platform/headless/ScopedFixedTextPort.h"
#include "render/TextDC.h"
#include "res/ServiceSettings.h"
#include "ui/UIWindow.h"
#include "ui/UiText.h"

bool VelmoriaFuzzOne(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return false;
  static plat::ScopedFixedTextPort port;
  static UIWindow* window = [] {
    auto* w = new UIWindow;
    w->Create(48, 24);
    return w;
  }();
  MultiCodePageMode = data[0] & 1;
  static const int kPages[] = {949, 932, 1252, 936};
  ServiceCodePage = kPages[(data[0] >> 1) & 3];
  const int width = (data[0] >> 3) * 3;  // 0 (no wrapping) to 93 pixels
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  const char* t = text.c_str();

  std::vector<RichSegment> segments;
  UIWindow::ParseRichText(t, width, 0, 12, 0, false, segments);
  window->PrintRichText(-5, -3, t, width, 1, data[0] & 0x80 ? 6 : 2, 0, 12, 0xFFFFFF, false);
  const std::size_t length = std::strlen(t);
  std::vector<std::string> lines;
  UIWindow::SplitTextToLines(t, lines, width);
  std::vector<std::string> pieces;
  const int maxBytes = 1 + width / 3;
  SplitTextByLength(t, pieces, maxBytes);
  std::size_t pieceBytes = 0;
  for (const std::string& p : pieces) {
    FUZZ_CHECK(p.size() <= static_cast<std::size_t>(maxBytes) || (maxBytes == 1 && p.size() == 2));
    pieceBytes += p.size();
  }
  FUZZ_CHECK(pieceBytes <= length);
  UIWindow::FitTextWithEllipsis(t, width);
  FUZZ_CHECK(UIWindow::StripColorCodes(t).size() <= length);
  FUZZ_CHECK(UIWindow::FindNextColorCode(t, data[0]) <= length);
  window->PrintTextOutlined(40, 20, t, static_cast<int>(data[0]), 0xFFFFFF, 0);
  const std::size_t n = std::strlen(t);
  const std::vector<const char*> runs = {t + n / 2, t + n / 3, t + n};  // out of order on purpose
  window->DrawTextRuns(1, 12, width, runs, t, t + n / 3, 0xFF, 0, 12);
  window->PrintMoneyAmount(0, 0, static_cast<std::int64_t>(n) * -123456789, true);
  if (FontCacheSize() > 64) ReleaseFontCache();
  return true;
}

void VelmoriaFuzzSeeds(std::vector<FuzzInput>& seeds) {
  const char* texts[] = {
      "\x40^FF0000red^0000FFblue", "\x41|81\xB0\xA1^00ff00\xB3\xAA|a2xyz", "\x20^b bold^/b ^",
      "\x03\xB0\xA1\xB0",          "\xF8word word word word\nline",        "\x01|8^12345^GG0000|"};
  for (const char* t : texts) seeds.emplace_back(t, t + 1 + std::strlen(t + 1));
}
