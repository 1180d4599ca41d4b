#include "res/BitmapRes.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/api/MessageBox.h"
#include "platform/headless/RecordingMessageBoxPort.h"
#include "res/EmblemRes.h"
#include "writers/ImageWriters.h"

namespace {

using Pixels = std::vector<std::uint32_t>;

// A picture with distinct colours everywhere, so row order and padding mistakes show.
Pixels Pattern(int w, int h) {
  Pixels p(static_cast<std::size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      p[static_cast<std::size_t>(y) * w + x] =
          0xFF000000u | (x * 37 + 5) << 16 | (y * 53 + 7) << 8 | ((x + y) * 11);
  return p;
}

bool Decode(CBitmapRes& bmp, const char* name, const fixtures::Bytes& b, bool emblem = false) {
  return bmp.DecodeImage(name, b.data(), b.size(), emblem);
}

TEST(BitmapRes, Bmp24RowsArePaddedToFourBytes) {
  for (int w : {4, 5, 1, 3}) {
    SCOPED_TRACE(w);
    const Pixels p = Pattern(w, 3);
    const auto bytes = fixtures::WriteBmp24(w, 3, p);
    EXPECT_EQ(bytes.size(), 54u + 3 * ((w * 3 + 3) & ~3));
    CBitmapRes bmp;
    ASSERT_TRUE(Decode(bmp, "a.bmp", bytes));
    EXPECT_EQ(bmp.width, w);
    EXPECT_EQ(bmp.height, 3);
    EXPECT_EQ(bmp.alphaFlag, 0);
    EXPECT_EQ(bmp.pixels, p);
  }
}

TEST(BitmapRes, Bmp8WithSixteenColours) {
  fixtures::Bmp8Desc s;
  s.width = 3;
  s.height = 2;
  s.indexes = {0, 1, 15, 2, 200, 3};  // 200 lies past the colours used
  for (int i = 0; i < 16; ++i) s.palette.push_back(static_cast<std::uint32_t>(i * 0x101010));
  const auto bytes = fixtures::WriteBmp8(s);
  EXPECT_EQ(bytes[10], 118);  // pixels right after the 64-byte palette
  CBitmapRes bmp;
  ASSERT_TRUE(Decode(bmp, "x.BMP", bytes));
  EXPECT_EQ(bmp.pixels,
            (Pixels{0xFF000000u, 0xFF101010u, 0xFFF0F0F0u, 0xFF202020u, 0xFF000000u, 0xFF303030u}));

  s.dataOffset = 122;  // beyond the end of the palette
  EXPECT_FALSE(Decode(bmp, "x.bmp", fixtures::WriteBmp8(s)));
}

TEST(BitmapRes, BmpHeaderRules) {
  auto good = fixtures::WriteBmp24(2, 2, Pattern(2, 2));
  CBitmapRes bmp;
  auto offset56 = good;
  offset56[10] = 56;
  offset56.insert(offset56.begin() + 54, {0, 0});
  EXPECT_FALSE(Decode(bmp, "a.bmp", offset56));
  auto bits16 = good;
  bits16[28] = 16;
  EXPECT_FALSE(Decode(bmp, "a.bmp", bits16));
  auto notBm = good;
  notBm[0] = 'X';
  EXPECT_FALSE(Decode(bmp, "a.bmp", notBm));
  EXPECT_TRUE(Decode(bmp, "a.bmp", good));
}

TEST(BitmapRes, PackedVariantDecodesBothKinds) {
  const Pixels p = Pattern(5, 3);
  CBitmapRes a, b;
  ASSERT_TRUE(Decode(a, "p.bmp", fixtures::WritePackedBmp24(5, 3, p)));
  EXPECT_EQ(a.pixels, p);
  const std::vector<std::uint8_t> idx = {0, 1, 2, 2, 1, 0, 1, 1, 1, 0, 0, 0, 2, 2, 2};
  const std::vector<std::uint32_t> pal = {0x112233, 0x445566, 0x778899};
  ASSERT_TRUE(Decode(b, "p.bmp", fixtures::WritePackedBmp8(5, 3, idx, pal)));
  ASSERT_EQ(b.pixels.size(), idx.size());
  for (std::size_t i = 0; i < idx.size(); ++i) EXPECT_EQ(b.pixels[i], 0xFF000000u | pal[idx[i]]) << i;

  auto badKind = fixtures::WritePackedBmp24(5, 3, p);
  badKind[16] = 2;
  EXPECT_FALSE(Decode(a, "p.bmp", badKind));
}

TEST(BitmapRes, TargaPlainAndRunLength) {
  Pixels p = Pattern(5, 4);
  p[0] = p[1] = p[2] = p[3] = 0x12345678u;  // a run in the top row
  for (int bits : {24, 32}) {
    for (bool rle : {false, true}) {
      SCOPED_TRACE(testing::Message() << bits << (rle ? " rle" : " plain"));
      CBitmapRes tga;
      ASSERT_TRUE(Decode(tga, "t.TGA", fixtures::WriteTga(5, 4, p, bits, rle)));
      EXPECT_EQ(tga.alphaFlag, 1);
      Pixels want = p;
      if (bits == 24)
        for (auto& v : want) v |= 0xFF000000u;
      EXPECT_EQ(tga.pixels, want);
    }
  }
}

TEST(BitmapRes, TargaRunPacketsAcrossRowsAndPastTheEnd) {
  fixtures::ByteBuilder b;
  b.U8(0).U8(0).U8(10).Zeros(9).U16(3).U16(2).U8(24).U8(0);
  b.U8(0x83).U8(1).U8(2).U8(3);  // four pixels: crosses the end of the bottom row
  b.U8(0x85).U8(9).U8(9).U8(9);  // six more, cut at the last pixel
  CBitmapRes tga;
  ASSERT_TRUE(Decode(tga, "r.tga", b.bytes));
  const std::uint32_t a = 0xFF030201u, c = 0xFF090909u;
  EXPECT_EQ(tga.pixels, (Pixels{a, c, c, a, a, a}));

  // Input that ends early leaves the remaining pixels clear.
  fixtures::ByteBuilder s;
  s.U8(0).U8(0).U8(10).Zeros(9).U16(2).U16(2).U8(24).U8(0).U8(0x03).U8(1).U8(2).U8(3).U8(4);
  ASSERT_TRUE(Decode(tga, "r.tga", s.bytes));
  EXPECT_EQ(tga.pixels, (Pixels{0, 0, 0xFF030201u, 0}));

  // Colour maps and other image types are refused; height 0 gives an empty picture.
  fixtures::ByteBuilder cm;
  cm.U8(0).U8(1).U8(2).Zeros(9).U16(1).U16(1).U8(24).U8(0).U8(1).U8(2).U8(3);
  EXPECT_FALSE(Decode(tga, "c.tga", cm.bytes));
  fixtures::ByteBuilder empty;
  empty.U8(0).U8(0).U8(2).Zeros(9).U16(4).U16(0).U8(24).U8(0);
  ASSERT_TRUE(Decode(tga, "e.tga", empty.bytes));
  EXPECT_TRUE(tga.pixels.empty());
}

TEST(BitmapRes, JpegDecodesWithinTolerance) {
  Pixels p(16 * 16, 0xFF4080C0u);
  for (int i = 0; i < 64; ++i) p[i] = 0xFFFF00FFu;  // magenta top rows become the key pixel
  CBitmapRes jpg;
  ASSERT_TRUE(Decode(jpg, "j.jpg", fixtures::WriteJpeg(16, 16, p, 95)));
  EXPECT_EQ(jpg.width, 16);
  EXPECT_EQ(jpg.alphaFlag, 0);
  EXPECT_EQ(jpg.GetPixel(3, 0), 0x000A0A0Au);
  const std::uint32_t mid = jpg.GetPixel(8, 12);
  EXPECT_EQ(mid >> 24, 0xFFu);
  EXPECT_NEAR(static_cast<int>((mid >> 16) & 255), 0x40, 6);
  EXPECT_NEAR(static_cast<int>((mid >> 8) & 255), 0x80, 6);
  EXPECT_NEAR(static_cast<int>(mid & 255), 0xC0, 6);

  const auto good = fixtures::WriteJpeg(16, 16, p, 95);
  const fixtures::Bytes cut(good.begin(), good.begin() + 20);
  EXPECT_FALSE(Decode(jpg, "j.jpg", cut));
  EXPECT_FALSE(Decode(jpg, "j.jpg", fixtures::Bytes(100, 0xFF)));
}

TEST(BitmapRes, ExtensionsPickTheDecoder) {
  plat::ScopedMessageBoxRecorder boxes;
  CBitmapRes bmp;
  const auto tga = fixtures::WriteTga(1, 1, {0xFF010203u}, 24, false);
  EXPECT_TRUE(Decode(bmp, "dir.x\\T.TGA", tga));
  EXPECT_FALSE(Decode(bmp, "noext", tga));
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_FALSE(Decode(bmp, "a.png", tga));
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, "Unsupport fileformat!");
}

TEST(BitmapRes, PixelsTintsAndCreate) {
  CBitmapRes bmp;
  EXPECT_FALSE(bmp.MakeTintedCopy(0));
  bmp.Create(2, 1);
  EXPECT_EQ(bmp.GetPixel(1, 0), 0xFFFFFFFFu);
  EXPECT_EQ(bmp.GetPixel(-1, 0), 0x00FF0000u);
  EXPECT_EQ(bmp.GetPixel(2, 0), 0x00FF0000u);
  EXPECT_EQ(bmp.GetPixel(0, 1), 0x00FF0000u);

  struct TintCase {
    int kind;
    std::uint32_t in, out;
  };
  const TintCase cases[] = {
      {2, 0xFF102030u, 0xFF64C864u},  // average 32 raised to 100, green 200
      {0, 0xFF102030u, 0xFF787878u},  // raised to 120
      {1, 0x80C8C8C8u, 0x80C8C8C8u},  // average 200, red 200
      {3, 0x40FF00FFu, 0x40FF00FFu},  // magenta is copied unchanged
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    bmp.Create(1, 1);
    bmp.pixels[0] = c.in;
    ASSERT_TRUE(bmp.MakeTintedCopy(c.kind));
    EXPECT_FALSE(bmp.MakeTintedCopy(c.kind));  // already made
    EXPECT_EQ(bmp.tinted[0], c.out);
    bmp.FreeTintedCopy();
  }
  EXPECT_FALSE(bmp.MakeTintedCopy(4));

  CBitmapRes alpha;
  alpha.Create(1, 1);
  alpha.pixels[0] = 0xFF030609u;
  bmp.Create(2, 1);
  ASSERT_TRUE(bmp.ApplyAlphaFrom(alpha));
  EXPECT_EQ(bmp.pixels[0], 0x06FFFFFFu);
  EXPECT_EQ(bmp.pixels[1], 0x55FFFFFFu);  // outside: 0x00FF0000 averages to 85
}

TEST(EmblemRes, SizesAndBrokenStreams) {
  const Pixels p = Pattern(24, 24);
  const auto bmp24 = fixtures::WriteBmp24(24, 24, p);
  EXPECT_EQ(bmp24.size(), 1782u);
  const Pixels white(24 * 24, 0xFFFFFFFFu);

  struct Case {
    const char* what;
    fixtures::Bytes file;
    bool loads;
    const Pixels* want;
  };
  fixtures::Bytes padded = bmp24;
  padded.resize(8192, 0);  // decompresses to exactly 8192 bytes
  fixtures::Bytes huge(8193, 0);
  const Case cases[] = {
      {"24 x 24 24-bit", fixtures::WriteEmblem(bmp24), true, &p},
      {"24 x 24 packed", fixtures::WriteEmblem(fixtures::WritePackedBmp24(24, 24, p)), true, &p},
      {"24 x 23", fixtures::WriteEmblem(fixtures::WriteBmp24(24, 23, Pattern(24, 23))), true, &white},
      {"32 x 32", fixtures::WriteEmblem(fixtures::WriteBmp24(32, 32, Pattern(32, 32))), true, &white},
      {"8192 bytes inside", fixtures::WriteEmblem(padded), true, &white},
      {"not a zlib stream", fixtures::Bytes(50, 0x55), true, &white},
      {"a Targa inside", fixtures::WriteEmblem(fixtures::WriteTga(24, 24, p, 24, false)), true, &white},
      {"larger than the buffer", huge, false, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CEmblemRes e;
    ASSERT_EQ(e.LoadFromMemory(c.file.data(), c.file.size()), c.loads);
    if (!c.want) continue;
    EXPECT_EQ(e.image.width, 24);
    EXPECT_EQ(e.image.height, 24);
    EXPECT_EQ(e.image.pixels, *c.want);
  }
}

TEST(EmblemRes, EmblemRuleOnTheBitmapDecoder) {
  CBitmapRes bmp;
  EXPECT_TRUE(Decode(bmp, "_emblem.bmp", fixtures::WriteBmp24(24, 24, Pattern(24, 24)), true));
  EXPECT_FALSE(Decode(bmp, "_emblem.bmp", fixtures::WriteBmp24(24, 23, Pattern(24, 23)), true));
  EXPECT_FALSE(Decode(bmp, "_emblem.bmp", fixtures::WritePackedBmp24(23, 24, Pattern(23, 24)), true));
}

// Pictures written by another program decode to the same pixels.
class OtherWriters : public testing::Test {
 protected:
  void SetUp() override {
    if (std::system("command -v convert >/dev/null 2>&1") != 0)
      GTEST_SKIP() << "ImageMagick is not installed";
    dir_ = testing::TempDir() + "velmoria_im_" + std::to_string(::getpid());
    ASSERT_EQ(std::system(("mkdir -p '" + dir_ + "'").c_str()), 0);
    // A 5 x 3 picture as plain PPM text, which every ImageMagick reads.
    std::ofstream ppm(dir_ + "/in.ppm");
    ppm << "P3\n5 3\n255\n";
    for (std::uint32_t v : Pattern(5, 3))
      ppm << ((v >> 16) & 255) << ' ' << ((v >> 8) & 255) << ' ' << (v & 255) << '\n';
  }
  void TearDown() override {
    if (!dir_.empty()) std::system(("rm -rf '" + dir_ + "'").c_str());
  }
  // Runs convert on the picture with the options and reads back what it wrote.
  fixtures::Bytes Convert(const std::string& options, const std::string& format, const std::string& name) {
    const std::string out = dir_ + "/" + name;
    const std::string cmd =
        "convert '" + dir_ + "/in.ppm' " + options + " '" + format + ":" + out + "' >/dev/null 2>&1";
    if (std::system(cmd.c_str()) != 0) return {};
    std::ifstream f(out, std::ios::binary);
    return fixtures::Bytes(std::istreambuf_iterator<char>(f), {});
  }
  std::string dir_;
};

TEST_F(OtherWriters, BmpTargaAndJpegMatch) {
  const Pixels want = Pattern(5, 3);
  struct Case {
    const char* options;
    const char* format;
    const char* name;
  };
  // The client takes a Targa's first stored row as its bottom row whatever the descriptor says; this
  // writer stores the top row first, so the picture is flipped before it is written.
  const Case exact[] = {
      {"-type TrueColor", "BMP3", "out.bmp"},
      {"-flip -type TrueColor -compress None", "TGA", "out.tga"},
      {"-flip -type TrueColor -compress RLE", "TGA", "rle.tga"},
  };
  for (const auto& c : exact) {
    SCOPED_TRACE(c.name);
    const auto bytes = Convert(c.options, c.format, c.name);
    ASSERT_FALSE(bytes.empty());
    if (std::string(c.name) == "rle.tga") {
      EXPECT_EQ(bytes[2], 10);  // really run-length
    }
    CBitmapRes bmp;
    ASSERT_TRUE(Decode(bmp, c.name, bytes));
    ASSERT_EQ(bmp.width, 5);
    ASSERT_EQ(bmp.height, 3);
    EXPECT_EQ(bmp.pixels, want);
  }
  const auto jpg = Convert("-quality 100 -sampling-factor 1x1", "JPEG", "out.jpg");
  ASSERT_FALSE(jpg.empty());
  CBitmapRes bmp;
  ASSERT_TRUE(Decode(bmp, "out.jpg", jpg));
  ASSERT_EQ(bmp.pixels.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    for (int shift : {0, 8, 16}) {
      EXPECT_NEAR(static_cast<int>((bmp.pixels[i] >> shift) & 255),
                  static_cast<int>((want[i] >> shift) & 255), 12)
          << "pixel " << i;
    }
  }
}

}  // namespace
