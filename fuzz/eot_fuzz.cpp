// Embedded OpenType files of any content, read from a buffer of exactly their size. The font data of
// an accepted file fits in it, and the file written back from what was read (version, flags, names,
// font data) reads back the same.
#include <cstring>
#include <memory>
#include <string>

#include "FuzzTarget.h"
#include "res/EotFile.h"
#include "writers/FontWriters.h"

namespace {

// The names come out as UTF-8 (made from UTF-16, so well formed): back to UTF-16 for the writer.
std::u16string Utf16(const std::string& s) {
  std::u16string out;
  for (std::size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    const int extra = b < 0x80 ? 0 : b < 0xE0 ? 1 : b < 0xF0 ? 2 : 3;
    char32_t cp = extra == 0 ? b : b & (0x3F >> extra);
    for (int k = 1; k <= extra && i + k < s.size(); ++k)
      cp = cp << 6 | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    i += 1 + extra;
    if (cp >= 0x10000) {
      out += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
      out += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
    } else {
      out += static_cast<char16_t>(cp);
    }
  }
  return out;
}

}  // namespace

bool VelmoriaFuzzOne(const std::uint8_t* data, std::size_t size) {
  std::unique_ptr<std::uint8_t[]> exact(new std::uint8_t[size ? size : 1]);
  if (size) std::memcpy(exact.get(), data, size);
  CEotFile eot;
  if (!eot.LoadFromMemory(exact.get(), size)) {
    FUZZ_CHECK(!eot.Error().empty() && eot.FontData().empty());
    return false;
  }
  FUZZ_CHECK(size >= CEotFile::kMinimumSize && eot.FontData().size() <= size - CEotFile::kMinimumSize);
  FUZZ_CHECK(eot.FamilyName().size() + eot.FullName().size() <= 3 * size);

  fixtures::EotOptions o;
  o.version = eot.Version();
  o.flags = eot.Flags();
  o.familyName = Utf16(eot.FamilyName());
  o.styleName = Utf16(eot.StyleName());
  o.versionName = Utf16(eot.VersionName());
  o.fullName = Utf16(eot.FullName());
  o.rootString = Utf16(eot.RootString());
  const FuzzInput written = fixtures::WriteEot(eot.FontData(), o);
  CEotFile back;
  FUZZ_CHECK(back.LoadFromMemory(written.data(), written.size()));
  FUZZ_CHECK(back.Version() == eot.Version() && back.Flags() == eot.Flags() &&
             back.FontData() == eot.FontData());
  FUZZ_CHECK(back.FamilyName() == eot.FamilyName() && back.StyleName() == eot.StyleName());
  FUZZ_CHECK(back.VersionName() == eot.VersionName() && back.FullName() == eot.FullName());
  FUZZ_CHECK(back.RootString() == eot.RootString());
  return true;
}

void VelmoriaFuzzSeeds(std::vector<FuzzInput>& seeds) {
  const FuzzInput font = fixtures::WriteTestTrueType();
  seeds.push_back(fixtures::WriteEot(font));
  fixtures::EotOptions o;
  o.version = 0x00010000;
  seeds.push_back(fixtures::WriteEot(font, o));
  o.version = 0x00020002;
  o.flags = 0x10000000;
  o.signature = {1, 2, 3, 4};
  o.eudcData = FuzzInput(16, 7);
  o.familyName = u"\xD55C\xAE00 \xD83D\xDE00";  // Hangul and a surrogate pair
  seeds.push_back(fixtures::WriteEot(font, o));
}
