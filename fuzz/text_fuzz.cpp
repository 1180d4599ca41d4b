// Interface text of any bytes: the first byte chooses the multi-code-page mode, the language kind and
// the face; the rest is drawn and measured (escapes, colour codes, broken double-byte characters)
// into a small window bitmap with the fixed-metric font.
#include <cstring>
#include <string>

#include "FuzzSeeds.h"
#include "app/core/ClientInfo.h"
#include "platform/api/Text.h"
#include "render/DCBitmap.h"
#include "render/TextDC.h"
#include "support/platform/ScopedFixedTextPort.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  static plat::ScopedFixedTextPort port;
  MultiCodePageMode = data[0] & 1;
  LanguageKind = (data[0] >> 1) & 7;
  const int face = (data[0] >> 4) * 2;
  // An exact-size copy without a terminator: the scanners must keep to the length.
  std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  CDCBitmap bitmap(64, 16);
  CTextDC dc(&bitmap);
  dc.SelectFont(face, 12, data[0] & 0x80, data[0] & 0x40);
  const int n = static_cast<int>(text.size());
  dc.TextOut(-3, 2, text.data(), n);
  dc.GetTextExtent(text.data(), n);
  FindPipeColorCode(text.data(), n);
  IsCaretColorCode(text.data(), text.data() + n);
  dc.Release();
  if (FontCacheSize() > 64) ReleaseFontCache();
  return 0;
}

void VelmoriaFuzzSeeds(std::vector<FuzzInput>& seeds) {
  const char* texts[] = {"\x01|81abc|80def", "\x01|81\xB0\xA1|a2xyz", "\x00^ff0000red|8", "\x03|8A\xB0",
                         "\x01|"};
  for (const char* t : texts) seeds.emplace_back(t, t + 1 + std::strlen(t + 1));
}
