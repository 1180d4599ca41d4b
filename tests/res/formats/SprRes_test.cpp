#include "res/SprRes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/api/MessageBox.h"
#include "platform/headless/RecordingMessageBoxPort.h"
#include "res/PaletteRes.h"
#include "res/SpriteHalvingSwitches.h"
#include "support/res/ScopedCpuTextureFactory.h"
#include "writers/SpriteWriters.h"

namespace {

using fixtures::SprFileDesc;

fixtures::SprPaletteImageDesc FiveByThree() {
  // Row-major indexes 1..15 with a zero run in the middle row.
  return {5, 3, {1, 2, 3, 4, 5, 0, 0, 0, 0, 0, 11, 12, 13, 14, 15}};
}

SprFileDesc TwoKinds(std::uint16_t version) {
  SprFileDesc s;
  s.version = version;
  s.paletteImages = {FiveByThree(), {2, 2, {0, 0, 0, 4}}};
  s.trueColourImages = {{2, 2, {0x80302010u, 0xFF000001u, 0xFF000002u, 0x7F000003u}}};
  s.palette[4 * 1 + 0] = 255;  // entry 1 magenta
  s.palette[4 * 1 + 2] = 255;
  s.palette[4 * 2 + 0] = 16;  // entry 2: 16, 32, 64
  s.palette[4 * 2 + 1] = 32;
  s.palette[4 * 2 + 2] = 64;
  return s;
}

bool Load(CSprRes& spr, const fixtures::Bytes& b) {
  return spr.LoadFromMemory(b.data(), b.size(), "sprite\\x.spr");
}

TEST(SprRes, RawAndCodedVersionsKeepTheSameCodedPixels) {
  ScopedSpriteHalving full({});
  ScopedCpuTextureFactory textures;
  CSprRes raw, coded;
  ASSERT_TRUE(Load(raw, fixtures::WriteSpr(TwoKinds(0x0200))));
  ASSERT_TRUE(Load(coded, fixtures::WriteSpr(TwoKinds(0x0201))));
  ASSERT_EQ(raw.images[0].size(), 2u);
  EXPECT_EQ(raw.paletteImageCount, 2);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(raw.images[0][i].coded, coded.images[0][i].coded);
    EXPECT_EQ(raw.images[0][i].width, coded.images[0][i].width);
  }
  // Two rows of width 2 holding 0,0 and 0,4 keep one run across the row end.
  EXPECT_EQ(coded.images[0][1].coded, (std::vector<std::uint8_t>{0, 3, 4}));
  EXPECT_EQ(CSprRes::DecodeIndexes(coded.images[0][0]), FiveByThree().indexes);
  EXPECT_EQ(coded.palette[1], kPaletteTransparentValue);
  EXPECT_EQ(coded.palette[2], 0x8888u);
}

TEST(SprRes, TrueColourImagesBecomeTextures) {
  ScopedSpriteHalving full({});
  ScopedCpuTextureFactory textures;
  CSprRes spr;
  ASSERT_TRUE(Load(spr, fixtures::WriteSpr(TwoKinds(0x0201))));
  ASSERT_EQ(spr.images[1].size(), 1u);
  const SprImage& img = spr.images[1][0];
  EXPECT_EQ(img.width, 2);
  ASSERT_TRUE(img.texture);
  EXPECT_EQ(textures.created, 1);
  const std::uint32_t* px = img.texture->CpuPixels();
  ASSERT_NE(px, nullptr);
  // Stored as the bytes 0x80, 0x10, 0x20, 0x30 (alpha, blue, green, red); the file holds the bottom row
  // first.
  EXPECT_EQ(px[0], 0x80302010u);
  EXPECT_EQ(px[3], 0x7F000003u);
  EXPECT_TRUE(img.coded.empty());
}

TEST(SprRes, TrueColourPixelByteOrder) {
  ScopedSpriteHalving full({});
  ScopedCpuTextureFactory textures;
  fixtures::ByteBuilder b;
  b.Raw("SP", 2).U16(0x0200).U16(0).U16(1).U16(1).U16(1).U8(0x80).U8(0x10).U8(0x20).U8(0x30).Zeros(1024);
  CSprRes spr;
  ASSERT_TRUE(Load(spr, b.bytes));
  EXPECT_EQ(spr.images[1][0].texture->CpuPixels()[0], 0x80302010u);
}

struct HalvingCase {
  int spriteMode;
  int width, height, widthHalved, heightHalved;
  std::vector<std::uint8_t> pixels;
};

TEST(SprRes, HalvingFollowsTheSpriteMode) {
  const HalvingCase cases[] = {
      {0, 2, 1, 1, 1, {1, 3}},           // source (0,0) and (2,0)
      {1, 5, 1, 0, 1, {1, 2, 3, 4, 5}},  // every column of row 0
      {2, 5, 3, 0, 0, FiveByThree().indexes},
  };
  for (std::uint16_t version : {0x0200, 0x0201}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << "version " << version << " mode " << c.spriteMode);
      ScopedSpriteHalving mode(SpriteHalvingSwitches::FromSpriteMode(c.spriteMode));
      ScopedCpuTextureFactory textures;
      CSprRes spr;
      ASSERT_TRUE(Load(spr, fixtures::WriteSpr(TwoKinds(version))));
      const SprImage& img = spr.images[0][0];
      EXPECT_EQ(img.width, c.width);
      EXPECT_EQ(img.height, c.height);
      EXPECT_EQ(img.widthHalved, c.widthHalved);
      EXPECT_EQ(img.heightHalved, c.heightHalved);
      EXPECT_EQ(CSprRes::DecodeIndexes(img), c.pixels);
      // The true-colour texture is made at the kept size.
      const SprImage& tc = spr.images[1][0];
      EXPECT_EQ(tc.texture->Width(), tc.width);
      EXPECT_EQ(tc.FullWidth(), 2);
    }
  }
}

// Halving keeps the pixels at even columns and/or rows of the whole image, whatever runs of zeros cross
// the rows, for odd and even sizes, from raw and from coded files alike.
TEST(SprRes, HalvingKeepsEveryOtherPixelOfTheWholeImage) {
  std::vector<fixtures::SprPaletteImageDesc> images;
  for (auto [w, h] : {std::pair{7, 5}, {6, 4}, {1, 1}, {1, 3}, {3, 1}, {2, 2}}) {
    fixtures::SprPaletteImageDesc img{static_cast<std::uint16_t>(w), static_cast<std::uint16_t>(h), {}};
    for (int i = 0; i < w * h; ++i)  // a zero run of four across each row end, the rest numbered
      img.indexes.push_back(static_cast<std::uint8_t>((i % w) >= w - 2 || (i % w) < 2 ? 0 : 1 + i));
    images.push_back(img);
  }
  for (std::uint16_t version : {0x0200, 0x0201}) {
    SprFileDesc s;
    s.version = version;
    s.paletteImages = images;
    const fixtures::Bytes file = fixtures::WriteSpr(s);
    for (int mode : {0, 1}) {
      SCOPED_TRACE(testing::Message() << "version " << version << " mode " << mode);
      ScopedSpriteHalving halving(SpriteHalvingSwitches::FromSpriteMode(mode));
      CSprRes spr;
      ASSERT_TRUE(Load(spr, file));
      ASSERT_EQ(spr.images[0].size(), images.size());
      for (std::size_t n = 0; n < images.size(); ++n) {
        const auto& whole = images[n];
        const int outW = mode == 0 ? whole.width / 2 : whole.width, outH = whole.height / 2;
        std::vector<std::uint8_t> expected;
        for (int y = 0; y < outH; ++y)
          for (int x = 0; x < outW; ++x)
            expected.push_back(
                whole.indexes[static_cast<std::size_t>(2 * y * whole.width + (mode == 0 ? 2 * x : x))]);
        EXPECT_EQ(spr.images[0][n].width, outW) << n;
        EXPECT_EQ(spr.images[0][n].height, outH) << n;
        EXPECT_EQ(CSprRes::DecodeIndexes(spr.images[0][n]), expected) << n;
      }
    }
  }
}

TEST(SprRes, RejectsWithItsErrorTexts) {
  plat::ScopedMessageBoxRecorder boxes;
  CSprRes spr;
  EXPECT_FALSE(Load(spr, fixtures::WriteSpr(TwoKinds(0x0202))));
  auto act = fixtures::WriteSpr(TwoKinds(0x0201));
  act[0] = 'A';
  act[1] = 'C';
  EXPECT_FALSE(Load(spr, act));
  ASSERT_EQ(boxes.shown.size(), 3u);
  EXPECT_EQ(boxes.shown[0].text, "Unsupported Version. Content may be corrupted");
  EXPECT_EQ(boxes.shown[1].text, "Illegal File Format");
  EXPECT_EQ(boxes.shown[2].text, "sprite\\x.spr");
}

TEST(SprRes, OldVersionsWithoutPaletteKeepTheirs) {
  ScopedSpriteHalving full({});
  SprFileDesc s;
  s.version = 0x0100;
  s.paletteImages = {{1, 1, {7}}};
  CSprRes spr;
  ASSERT_TRUE(Load(spr, fixtures::WriteSpr(s)));
  EXPECT_EQ(spr.palette[7], 0u);
  EXPECT_EQ(CSprRes::DecodeIndexes(spr.images[0][0]), (std::vector<std::uint8_t>{7}));
}

TEST(PaletteRes, ConvertsEntriesAndReadsTheFirst1024Bytes) {
  std::array<std::uint8_t, 1024> entries{};
  auto set = [&](int i, int r, int g, int b) {
    entries[4 * i] = static_cast<std::uint8_t>(r);
    entries[4 * i + 1] = static_cast<std::uint8_t>(g);
    entries[4 * i + 2] = static_cast<std::uint8_t>(b);
  };
  set(1, 255, 0, 255);
  set(2, 16, 32, 64);
  set(3, 254, 3, 254);
  set(4, 253, 0, 255);
  auto bytes = fixtures::WritePal(entries);
  bytes.resize(1030, 0xEE);
  CPaletteRes pal;
  ASSERT_TRUE(pal.LoadFromMemory(bytes.data(), bytes.size()));
  EXPECT_EQ(pal.converted[1], kPaletteTransparentValue);
  EXPECT_EQ(pal.converted[2], 0x8888u);
  EXPECT_EQ(pal.converted[3], kPaletteTransparentValue);
  EXPECT_NE(pal.converted[4], kPaletteTransparentValue);
  EXPECT_EQ(pal.converted[0], 0x8000u);

  CPaletteRes shortFile;
  ASSERT_TRUE(shortFile.LoadFromMemory(bytes.data(), 1000));
  EXPECT_EQ(shortFile.converted[1], 0x8000u);  // black: the raw palette stayed zero
}

TEST(PaletteRes, ExportWritesTheFileLayoutAndNeverPastTheBuffer) {
  std::array<std::uint8_t, 1024> entries{};
  for (std::size_t i = 0; i < entries.size(); ++i) entries[i] = static_cast<std::uint8_t>(i * 7 + 1);
  const auto file = fixtures::WritePal(entries);
  CPaletteRes pal;
  ASSERT_TRUE(pal.LoadFromMemory(file.data(), file.size()));

  // Exactly the buffer's size on the heap, so a write past it is a sanitizer report.
  auto exact = std::make_unique<std::uint8_t[]>(1024);
  ASSERT_EQ(pal.Export(exact.get(), 1024), 1024u);
  EXPECT_EQ(std::memcmp(exact.get(), entries.data(), 1024), 0);
  CPaletteRes again;  // the copy loads back as the same palette
  ASSERT_TRUE(again.LoadFromMemory(exact.get(), 1024));
  EXPECT_EQ(std::memcmp(again.converted.colours, pal.converted.colours, sizeof pal.converted.colours), 0);

  std::vector<std::uint8_t> larger(1100, 0xEE);
  ASSERT_EQ(pal.Export(larger.data(), larger.size()), 1024u);
  EXPECT_EQ(std::memcmp(larger.data(), entries.data(), 1024), 0);
  EXPECT_EQ(std::count(larger.begin() + 1024, larger.end(), 0xEE), 76);

  for (std::size_t size : {std::size_t{0}, std::size_t{16}, std::size_t{1023}}) {
    auto small = std::make_unique<std::uint8_t[]>(size + 1);
    std::memset(small.get(), 0xEE, size + 1);
    EXPECT_EQ(pal.Export(small.get(), size), 0u) << size;
    EXPECT_EQ(std::count(small.get(), small.get() + size + 1, 0xEE), static_cast<long>(size + 1)) << size;
  }
  EXPECT_EQ(pal.Export(nullptr, 4096), 0u);
}

}  // namespace
