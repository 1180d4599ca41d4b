#include "res/EotFile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "writers/FontWriters.h"
#include "writers/FormatBytes.h"

namespace {

using fixtures::Bytes;

// Parses a copy in a buffer of exactly the file's size, so that ASan sees any read past its end.
bool Load(CEotFile& eot, const Bytes& file) {
  std::unique_ptr<std::uint8_t[]> exact(new std::uint8_t[file.size() ? file.size() : 1]);
  if (!file.empty()) std::memcpy(exact.get(), file.data(), file.size());
  return eot.LoadFromMemory(file.empty() ? nullptr : exact.get(), file.size());
}

TEST(EotFileTest, ReadsEveryVersionPlainAndXorObfuscated) {
  const Bytes font = fixtures::WriteTestTrueType();
  struct Case {
    std::uint32_t version;
    std::uint32_t flags;
  };
  for (const Case& c : {Case{0x00010000, 0}, Case{0x00020001, 0}, Case{0x00020002, 0},
                        Case{0x00020001, CEotFile::kFlagXorEncrypted},
                        Case{0x00020002, CEotFile::kFlagXorEncrypted | CEotFile::kFlagSubset}}) {
    SCOPED_TRACE(testing::Message() << std::hex << c.version << " flags " << c.flags);
    fixtures::EotOptions o;
    o.version = c.version;
    o.flags = c.flags;
    o.familyName = u"Rix \uB9E4\uC9C1";  // non-ASCII names come out as UTF-8
    o.rootString = u"http://example.invalid/";
    o.signature = {1, 2, 3};
    o.eudcData = Bytes(37, 0xEE);
    const Bytes file = fixtures::WriteEot(font, o);
    if (c.flags & CEotFile::kFlagXorEncrypted) {
      EXPECT_NE(Bytes(file.end() - static_cast<std::ptrdiff_t>(font.size()), file.end()), font)
          << "the stored bytes are obfuscated";
    }
    CEotFile eot;
    ASSERT_TRUE(Load(eot, file)) << eot.Error();
    EXPECT_EQ(eot.FontData(), font) << "the font bytes come out as they went in";
    EXPECT_EQ(eot.Version(), c.version);
    EXPECT_EQ(eot.Flags(), c.flags);
    EXPECT_EQ(eot.FamilyName(), "Rix 매직");
    EXPECT_EQ(eot.StyleName(), "Regular");
    EXPECT_EQ(eot.FullName(), "Velmoria Test Box");
    EXPECT_EQ(eot.RootString(), c.version == 0x00010000 ? "" : "http://example.invalid/");
    EXPECT_EQ(eot.Weight(), 400u);
    EXPECT_EQ(eot.Charset(), 1);
    EXPECT_EQ(eot.Panose()[0], 2);
  }
}

TEST(EotFileTest, BytesAfterTheDeclaredSizeAreIgnored) {
  Bytes file = fixtures::WriteEot(fixtures::WriteTestTrueType());
  file.insert(file.end(), 64, 0xAB);
  CEotFile eot;
  ASSERT_TRUE(Load(eot, file)) << eot.Error();
  EXPECT_EQ(eot.FontData(), fixtures::WriteTestTrueType());
}

TEST(EotFileTest, MalformedFilesAreRefusedWithAReason) {
  const Bytes font = fixtures::WriteTestTrueType();
  fixtures::EotOptions v22;
  v22.version = 0x00020002;
  const Bytes good = fixtures::WriteEot(font);
  const Bytes good22 = fixtures::WriteEot(font, v22);
  const auto size = static_cast<std::int32_t>(good.size());
  // Offset of the root string's size field in `good` (after the four names).
  std::size_t rootSizeAt = fixtures::kEotFamilyNameSizeAt;
  for (int i = 0; i < 4; ++i) {
    const std::uint16_t n = static_cast<std::uint16_t>(good[rootSizeAt] | (good[rootSizeAt + 1] << 8));
    rootSizeAt += 2 + n + 2;
  }
  struct Case {
    const char* what;
    std::function<Bytes()> make;
    const char* reason;
  };
  const Case cases[] = {
      {"empty file", [] { return Bytes(); }, "shorter than an EOT header"},
      {"truncated header", [&] { return Bytes(good.begin(), good.begin() + 40); },
       "shorter than an EOT header"},
      {"header without names", [&] { return Bytes(good.begin(), good.begin() + 83); }, "shorter"},
      {"bad magic",
       [&] {
         Bytes b = good;
         fixtures::PutU16(b, fixtures::kEotMagicAt, 0x4C50);
         return b;
       },
       "magic"},
      {"unknown version",
       [&] {
         Bytes b = good;
         fixtures::PutI32(b, fixtures::kEotVersionAt, 0x00030000);
         return b;
       },
       "version"},
      {"file cut short of its size", [&] { return Bytes(good.begin(), good.end() - 1); },
       "larger than the file"},
      {"size smaller than a header",
       [&] {
         Bytes b = good;
         fixtures::PutI32(b, fixtures::kEotSizeAt, 20);
         return b;
       },
       "smaller than its header"},
      {"font data size past the end",
       [&] {
         Bytes b = good;
         fixtures::PutI32(b, fixtures::kEotFontDataSizeAt, size);
         return b;
       },
       "font data runs past"},
      {"font data size 0xFFFFFFFF",
       [&] {
         Bytes b = good;
         fixtures::PutI32(b, fixtures::kEotFontDataSizeAt, -1);
         return b;
       },
       "font data runs past"},
      {"no font data",
       [&] {
         Bytes b = good;
         fixtures::PutI32(b, fixtures::kEotFontDataSizeAt, 0);
         return b;
       },
       "no font data"},
      {"MicroType Express data",
       [&] {
         Bytes b = good;
         fixtures::PutI32(b, fixtures::kEotFlagsAt, CEotFile::kFlagCompressed);
         return b;
       },
       "MicroType Express"},
      {"family name past the end",
       [&] {
         Bytes b = good;
         fixtures::PutU16(b, fixtures::kEotFamilyNameSizeAt, 0xFFFF);
         return b;
       },
       "name runs past"},
      {"family name past the declared size",
       [&] {
         Bytes b = good;
         b.insert(b.end(), 0x10000, 0);  // the bytes exist, but after EotSize
         fixtures::PutU16(b, fixtures::kEotFamilyNameSizeAt, 0xFFFF);
         return b;
       },
       "name runs past"},
      {"root string past the end",
       [&] {
         Bytes b = good;
         fixtures::PutU16(b, rootSizeAt, 0xFFFE);
         return b;
       },
       "root string runs past"},
      {"EUDC data past the end",
       [&] {
         Bytes b = good22;
         // The EUDC size is the last field before the font data.
         fixtures::PutI32(b, b.size() - font.size() - 4, 0x7FFFFFFF);
         return b;
       },
       "EUDC"},
      {"signature past the end",
       [&] {
         Bytes b = good22;
         fixtures::PutU16(b, b.size() - font.size() - 10, 0xFFFF);
         return b;
       },
       "signature"},
      {"font data that is not a font", [&] { return fixtures::WriteEot(Bytes(200, 0x41)); },
       "not a TrueType"},
      {"XOR flag on plain data",
       [&] {
         Bytes b = good;
         fixtures::PutI32(b, fixtures::kEotFlagsAt, static_cast<std::int32_t>(CEotFile::kFlagXorEncrypted));
         return b;
       },
       "not a TrueType"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CEotFile eot;
    EXPECT_FALSE(Load(eot, c.make()));
    EXPECT_NE(eot.Error().find(c.reason), std::string::npos) << eot.Error();
    EXPECT_TRUE(eot.FontData().empty());
    EXPECT_TRUE(eot.FamilyName().empty());
  }
  CEotFile eot;
  ASSERT_TRUE(Load(eot, good22)) << "the version 0x00020002 base file is good: " << eot.Error();
  EXPECT_FALSE(eot.LoadFromMemory(nullptr, 100));
}

}  // namespace
