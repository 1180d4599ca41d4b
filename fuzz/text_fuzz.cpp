// Interface text of any bytes: the first byte chooses the multi-code-page mode, the language kind and
// the face; the rest is drawn and measured (escapes, colour codes, broken double-byte characters)
// into a small window bitmap with the fixed-metric font. A measured run is no wider than a full-width
// glyph per byte and no taller than twice the font's height, and escapes are found inside the text.
// Every text is accepted.
#include <cstring>
#include <string>

#include "FuzzTarget.h"
#include "core/ClientInfo.h"
#include "platform/api/Text.h"
#include "platform/headless/ScopedFixedTextPort.h"
#include "render/DCBitmap.h"
#include "render/TextDC.h"

bool VelmoriaFuzzOne(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return false;
  static plat::ScopedFixedTextPort port;
  MultiCodePageMode = data[0] & 1;
  LanguageKind = (data[0] >> 1) & 7;
  const int face = (data[0] >> 4) * 2;
  // An exact-size copy without a terminator: the scanners must keep to the length.
  std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  CDCBitmap bitmap(64, 16);
  CTextDC dc(&bitmap);
  const bool bold = data[0] & 0x80;
  dc.SelectFont(face, 12, bold, data[0] & 0x40);
  const int n = static_cast<int>(text.size());
  dc.TextOut(-3, 2, text.data(), n);
  const plat::TextSize extent = dc.GetTextExtent(text.data(), n);
  // At most one glyph a byte, none wider than the font's height (one more when bold).
  FUZZ_CHECK(extent.cx >= 0 && extent.cx <= (dc.Height() + 1) * n);
  FUZZ_CHECK(extent.cy >= 0 && extent.cy <= 2 * dc.Height());
  const int escape = FindPipeColorCode(text.data(), n);
  FUZZ_CHECK(escape >= 0 && escape <= n);
  IsCaretColorCode(text.data(), text.data() + n);
  dc.Release();
  if (FontCacheSize() > 64) ReleaseFontCache();
  return true;
}

void VelmoriaFuzzSeeds(std::vector<FuzzInput>& seeds) {
  const char* texts[] = {"\x01|81abc|80def", "\x01|81\xB0\xA1|a2xyz", "\x00^ff0000red|8", "\x03|8A\xB0",
                         "\x01|"};
  for (const char* t : texts) seeds.emplace_back(t, t + 1 + std::strlen(t + 1));
}
