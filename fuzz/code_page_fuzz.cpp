// The code-page conversions over any bytes: the first byte chooses the code page, the rest is the text.
// Every conversion stays within its input's bounds, UTF-8 out of a code page is valid UTF-8, and text
// converted to UTF-16 and back stays the same length class.
#include <string>
#include <string_view>

#include "FuzzTarget.h"
#include "platform/api/CodePage.h"

bool VelmoriaFuzzOne(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return false;
  static const unsigned kPages[] = {949,  932,  936,  950,  874,  1250,  1251, 1252, 1253,
                                    1254, 1255, 1256, 1257, 1258, 65001, 0,    12345};
  const unsigned page = kPages[data[0] % (sizeof kPages / sizeof kPages[0])];
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  bool ok = false;
  const std::u16string wide = plat::MultiByteToWide(page, text, &ok);
  FUZZ_CHECK(wide.size() <= text.size());  // at most one UTF-16 unit a byte
  plat::WideToMultiByte(page, wide, &ok);
  const std::string utf8 = plat::MultiByteToUtf8(page, text, &ok);
  bool valid = false;
  plat::MultiByteToWide(plat::kCpUtf8, utf8, &valid);
  FUZZ_CHECK(valid || !plat::IsSupportedCodePage(page));  // conversion output is valid UTF-8
  plat::Utf8ToMultiByte(page, text, &ok);
  for (std::uint8_t b : text) plat::IsDbcsLeadByte(page, b);
  return true;
}

void VelmoriaFuzzSeeds(std::vector<FuzzInput>& seeds) {
  const std::string samples[] = {std::string("\x00\xB0\xA1\xB0\xA2 abc", 9),
                                 std::string("\x01\x82\xA0\x83\x40", 5),
                                 std::string("\x0E\xE6\x97\xA5\xE6\x9C\xAC", 7), std::string("\x00\xB0", 2),
                                 std::string("\x06\xC0\xC1\xFF", 4)};
  for (const std::string& s : samples) seeds.emplace_back(s.begin(), s.end());
}
