// Broken files of every format: each must fail (or load in its documented reduced form) without reading
// or allocating past what the file holds. These run under the sanitizers too.
#include <gtest/gtest.h>

#include <functional>

#include "platform/api/MessageBox.h"
#include "platform/headless/RecordingMessageBoxPort.h"
#include "res/ActRes.h"
#include "res/BitmapRes.h"
#include "res/EZeffectRes.h"
#include "res/EmblemRes.h"
#include "res/ImfRes.h"
#include "res/SprRes.h"
#include "res/SpriteHalvingSwitches.h"
#include "support/res/ScopedCpuTextureFactory.h"
#include "writers/EffectWriters.h"
#include "writers/ImageWriters.h"
#include "writers/SpriteWriters.h"

namespace {

using fixtures::Bytes;

struct Broken {
  const char* what;
  Bytes bytes;
  bool loads;
};

using Loader = std::function<bool(const Bytes&)>;

void RunTable(const std::vector<Broken>& cases, const Loader& load) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(load(c.bytes), c.loads);
  }
}

Bytes Cut(Bytes b, std::size_t n) {
  b.resize(n < b.size() ? n : b.size());
  return b;
}

Bytes With32(Bytes b, std::size_t at, std::int32_t v) {
  fixtures::PutI32(b, at, v);
  return b;
}

Bytes Join(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

Bytes With16(Bytes b, std::size_t at, std::uint16_t v) {
  fixtures::PutU16(b, at, v);
  return b;
}

TEST(Malformed, ActionFiles) {
  fixtures::ActFileDesc s;
  s.version = 0x0205;
  fixtures::ActFrameDesc f;
  f.layers.resize(2);
  f.attachPoints.resize(1);
  s.actions = {{f}};
  s.events = {"atk"};
  const Bytes good = fixtures::WriteAct(s);
  fixtures::ActFileDesc noLayers = s;
  noLayers.actions[0][0].layers.clear();
  // Offsets: frame count 16, layer count 52, first layer 56, event id 144, attach count 148, event count 168.
  const std::vector<Broken> cases = {
      {"good", good, true},
      {"empty", {}, false},
      {"header only", Cut(good, 16), false},
      {"negative frame count", With32(good, 16, -1), false},
      {"huge frame count", With32(good, 16, 0x7FFFFFFF), false},
      // A negative layer count reads no layers; the frame keeps the count as read (callers draw none).
      {"negative layer count, no layer records", With32(fixtures::WriteAct(noLayers), 52, -5), true},
      {"layer count past the end", With32(good, 52, 5), false},
      {"huge layer count", With32(good, 52, 0x40000000), false},
      {"negative attach count", With32(good, 148, -1), false},
      {"attach count past the end", With32(good, 148, 5), false},
      {"negative event count", With32(good, 168, -2), false},
      {"huge event count", With32(good, 168, 0x7FFFFFFF), false},
      {"delays cut", Cut(good, good.size() - 2), false},
      {"many actions, no data", With16(Cut(good, 16), 4, 0xFFFF), false},
      {"layer scale zero and NaN",
       [&] {
         Bytes b = good;
         const float zero = 0.0f, nan = std::numeric_limits<float>::quiet_NaN();
         std::memcpy(b.data() + 56 + 20, &zero, 4);
         std::memcpy(b.data() + 56 + 24, &nan, 4);
         return b;
       }(),
       true},
  };
  plat::ScopedMessageBoxRecorder boxes;
  RunTable(cases, [](const Bytes& b) {
    CActRes act;
    return act.LoadFromMemory(b.data(), b.size(), "a.act", nullptr);
  });
  for (const auto& box : boxes.shown) {
    EXPECT_TRUE(box.text == "Illegal file format" || box.text == "a.act") << box.text;
  }
}

TEST(Malformed, SpriteImageFiles) {
  fixtures::SprFileDesc s;
  s.paletteImages = {{3, 2, {1, 0, 0, 0, 2, 3}}};
  s.trueColourImages = {{2, 2, {1, 2, 3, 4}}};
  const Bytes good = fixtures::WriteSpr(s);  // coded image at 8: w, h, coded size at 12
  const std::size_t codedSize = good[12] | good[13] << 8;
  const auto coverable = static_cast<std::uint16_t>(codedSize / 2 * 255 + codedSize % 2);
  s.version = 0x0200;
  const Bytes raw = fixtures::WriteSpr(s);
  const std::vector<Broken> cases = {
      {"good", good, true},
      {"good raw", raw, true},
      {"magic only", Cut(good, 2), false},
      {"shorter than its palette", Cut(good, 1000), false},
      {"coded size past the end", With16(good, 12, 0xFFFF), false},
      {"raw image past the end", With16(raw, 8, 0x7FFF), false},
      {"image wider than 16 bits signed", With16(raw, 8, 0x8000), false},
      {"true-colour block past the end", With16(good, 19, 0x7FFF), false},
      {"coded stream shorter than the image", With16(good, 8, 200), true},
      // A few coded bytes cover at most 255 pixels a byte pair: 32767 x 32767 cannot be in them.
      {"huge image in a few coded bytes", With16(With16(good, 8, 0x7FFF), 10, 0x7FFF), false},
      {"just more than the coded bytes cover", With16(With16(good, 8, coverable + 1), 10, 1), false},
      {"just what the coded bytes cover", With16(With16(good, 8, coverable), 10, 1), true},
      {"many images", With16(good, 4, 0xFFFF), false},
  };
  plat::ScopedMessageBoxRecorder boxes;
  ScopedCpuTextureFactory textures;
  for (int mode : {0, 1, 2}) {
    SCOPED_TRACE(mode);
    ScopedSpriteHalving halving(SpriteHalvingSwitches::FromSpriteMode(mode));
    RunTable(cases, [](const Bytes& b) {
      CSprRes spr;
      const bool ok = spr.LoadFromMemory(b.data(), b.size(), "a.spr");
      for (const auto& img : spr.images[0]) CSprRes::DecodeIndexes(img);
      return ok;
    });
  }
}

TEST(Malformed, Bitmaps) {
  const auto px = std::vector<std::uint32_t>(6, 0xFF112233u);
  const Bytes bmp = fixtures::WriteBmp24(3, 2, px);
  fixtures::Bmp8Desc s8;
  s8.width = 3;
  s8.height = 2;
  s8.indexes = {0, 1, 2, 3, 4, 5};
  s8.palette = {1, 2, 3, 4, 5, 6};
  const Bytes bmp8 = fixtures::WriteBmp8(s8);
  const Bytes tga = fixtures::WriteTga(3, 2, px, 24, false);
  const Bytes packed = fixtures::WritePackedBmp24(3, 2, px);
  const std::vector<std::uint8_t> idx = {0, 1, 0, 1, 0, 1};
  const Bytes packed8 = fixtures::WritePackedBmp8(3, 2, idx, {7, 8});
  struct Case {
    const char* what;
    const char* name;
    Bytes bytes;
    bool loads;
  };
  const std::vector<Case> cases = {
      {"bmp good", "a.bmp", bmp, true},
      {"bmp rows cut", "a.bmp", Cut(bmp, bmp.size() - 1), false},
      {"bmp header cut", "a.bmp", Cut(bmp, 40), false},
      {"bmp width 0", "a.bmp", With32(bmp, 18, 0), false},
      {"bmp width negative", "a.bmp", With32(bmp, 18, -3), false},
      {"bmp height negative", "a.bmp", With32(bmp, 22, -2), false},
      {"bmp width 16385", "a.bmp", With32(bmp, 18, 16385), false},
      {"bmp huge", "a.bmp", With32(With32(bmp, 18, 16384), 22, 16384), false},
      {"bmp8 good", "a.bmp", bmp8, true},
      {"bmp8 colours past the end", "a.bmp", With32(bmp8, 46, 0x40000000), false},
      {"bmp8 data offset past the end", "a.bmp", With32(bmp8, 10, 0x7FFFFFF0), false},
      {"bmp8 rows cut", "a.bmp", Cut(bmp8, bmp8.size() - 2), false},
      {"packed good", "a.bmp", packed, true},
      {"packed cut", "a.bmp", Cut(packed, packed.size() - 1), false},
      {"packed size word zero", "a.bmp", With32(packed, 12, 0), false},
      {"packed size word huge", "a.bmp", With32(packed, 12, -1), false},
      {"packed8 good", "a.bmp", packed8, true},
      {"packed8 palette count huge", "a.bmp", With32(packed8, 17, 0x7FFFFFFF), false},
      {"packed8 rows cut", "a.bmp", Cut(packed8, packed8.size() - 1), false},
      {"signature only", "a.bmp", Cut(packed, 12), false},
      {"tga good", "a.tga", tga, true},
      {"tga cut", "a.tga", Cut(tga, tga.size() - 1), false},
      {"tga header cut", "a.tga", Cut(tga, 10), false},
      {"tga id past the end", "a.tga",
       [&] {
         Bytes b = tga;
         b[0] = 255;
         return b;
       }(),
       false},
      {"tga width 0", "a.tga", With16(tga, 12, 0), true},
      {"tga rle shorter than its packets", "a.tga", Cut(fixtures::WriteTga(3, 2, px, 32, true), 19), false},
      {"tga rle huge from a few bytes", "a.tga",
       With16(With16(fixtures::WriteTga(3, 2, px, 32, true), 12, 16384), 14, 16384), false},
      {"jpg huge from a few bytes", "a.jpg",
       [] {
         Bytes j = fixtures::WriteJpeg(8, 8, std::vector<std::uint32_t>(64, 0xFF808080u), 50);
         for (std::size_t i = 0; i + 8 < j.size(); ++i) {
           if (j[i] == 0xFF && j[i + 1] == 0xC0) {  // frame header: height and width follow the precision
             j[i + 5] = 0x40;
             j[i + 6] = 0x00;
             j[i + 7] = 0x40;
             j[i + 8] = 0x00;
           }
         }
         return j;
       }(),
       false},
      {"jpg garbage", "a.jpg", Bytes(64, 0xD8), false},
      {"jpg empty", "a.jpg", {}, false},
      {"bmp of 16 bits", "a.bmp", With16(bmp, 28, 16), false},
      {"packed of another kind", "a.bmp",
       [&] {
         Bytes b = packed;
         b[16] = 2;
         return b;
       }(),
       false},
  };
  // Decoders report through their result: none writes to stderr on its own.
  testing::internal::CaptureStderr();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CBitmapRes b;
    EXPECT_EQ(b.DecodeImage(c.name, c.bytes.data(), c.bytes.size(), false), c.loads);
    for (int y = -1; y <= b.height; ++y) b.GetPixel(0, y);
    b.MakeTintedCopy(1);
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(Malformed, Emblems) {
  CEmblemRes e;
  const Bytes garbage(300, 0x78);
  EXPECT_TRUE(e.LoadFromMemory(garbage.data(), garbage.size()));
  EXPECT_EQ(e.image.width, 24);
  EXPECT_TRUE(e.LoadFromMemory(nullptr, 0) == false);
  // A stream of a BMP whose row data is cut.
  auto bmp = fixtures::WriteBmp24(24, 24, std::vector<std::uint32_t>(576, 0xFF000000u));
  bmp.resize(1000);
  const Bytes cut = fixtures::WriteEmblem(bmp);
  EXPECT_TRUE(e.LoadFromMemory(cut.data(), cut.size()));
  EXPECT_EQ(e.image.GetPixel(0, 0), 0xFFFFFFFFu);
}

TEST(Malformed, EffectAnimations) {
  fixtures::StrFileDesc s;
  fixtures::StrLayerDesc l;
  l.textureNames = {"a"};
  l.keys = {fixtures::MakeStrKey(0, 0)};
  s.layers = {l};
  const Bytes good = fixtures::WriteStr(s);
  // Offsets: layer count 16, texture count 36, key count 168.
  fixtures::StrFileDesc many;
  many.layers.resize(61);
  fixtures::StrFileDesc texs;
  texs.layers.resize(1);
  texs.layers[0].textureNames.assign(111, "t");
  const std::vector<Broken> cases = {
      {"good", good, true},
      {"empty", {}, false},
      {"header cut", Cut(good, 20), false},
      // Counts of 0 or less read nothing: the file loads with no layers, no names, no keys.
      {"negative layer count", With32(good, 16, -1), true},
      {"61 layers", fixtures::WriteStr(many), false},
      {"111 textures", fixtures::WriteStr(texs), false},
      {"negative texture count",
       Join(With32(Cut(good, 36 + 4), 36, -1), Bytes(good.begin() + 168, good.end())), true},
      {"texture names past the end", With32(good, 36, 100), false},
      {"negative key count", With32(Cut(good, 168 + 4), 168, -1), true},
      {"keys past the end", With32(good, 168, 2), false},
      {"huge key count", With32(good, 168, 0x7FFFFFFF), false},
      {"layer count past the end", With32(good, 16, 2), false},
  };
  plat::ScopedMessageBoxRecorder boxes;
  ScopedCpuTextureFactory textures;
  RunTable(cases, [](const Bytes& b) {
    CEZeffectRes r;
    const bool ok = r.LoadFromMemory(b.data(), b.size(), "a.str");
    for (int i = -1; i <= 60; ++i) r.GetTexture(i, 0);
    return ok;
  });
}

TEST(Malformed, ImfFiles) {
  fixtures::ImfFileDesc s;
  s.layers = {{{{1, 2, 3}}}};
  const Bytes good = fixtures::WriteImf(s);  // last layer 8, action count 12, frame count 16
  fixtures::ImfFileDesc sixteen;
  sixteen.layers.resize(16);
  fixtures::ImfFileDesc actions;
  actions.layers.resize(1);
  actions.layers[0].resize(105);
  const std::vector<Broken> cases = {
      {"good", good, true},
      {"empty", {}, false},
      {"NaN version",
       [&] {
         Bytes b = good;
         std::uint32_t nan = 0x7FC00000;
         std::memcpy(b.data(), &nan, 4);
         return b;
       }(),
       false},
      {"16 layers", fixtures::WriteImf(sixteen), false},
      {"105 actions", fixtures::WriteImf(actions), false},
      {"last layer huge", With32(good, 8, 0x7FFFFFFF), false},
      {"last layer past the data", With32(good, 8, 3), false},
      // Counts below 0 read nothing.
      {"negative action count", With32(Cut(good, 16), 12, -1), true},
      {"negative frame count", With32(Cut(good, 20), 16, -1), true},
      {"frame count past the end", With32(good, 16, 2), false},
      {"huge frame count", With32(good, 16, 0x7FFFFFFF), false},
  };
  RunTable(cases, [](const Bytes& b) {
    CImfRes r;
    const bool ok = r.LoadFromMemory(b.data(), b.size());
    for (int p = -1; p < 16; ++p) r.GetLayerAtPriority(p, 0, 0);
    r.GetAnchor(20, 200, 0);
    return ok;
  });
}

// Counts of 0 or less load the reduced form their formats give them: nothing is read for them, and the
// count stays as the file has it.
TEST(Malformed, CountsOfZeroOrLessReadNothing) {
  fixtures::ActFileDesc a;
  a.version = 0x0205;
  a.actions = {{fixtures::ActFrameDesc{}}};
  Bytes act = fixtures::WriteAct(a);
  fixtures::PutI32(act, 52, -5);
  CActRes actRes;
  ASSERT_TRUE(actRes.LoadFromMemory(act.data(), act.size(), "a.act", nullptr));
  const CActFrame& frame = actRes.GetFrame(0, 0);
  EXPECT_EQ(frame.layerCount, -5);
  EXPECT_TRUE(frame.layers.empty());
  EXPECT_EQ(frame.GetLayer(0).imageIndex, -1);

  fixtures::StrFileDesc st;
  st.layers.resize(1);
  st.layers[0].keys = {fixtures::MakeStrKey(0, 0)};
  Bytes str = fixtures::WriteStr(st);  // layer count 16, texture count 36 (0), key count 40
  fixtures::PutI32(str, 36, -3);
  ScopedCpuTextureFactory textures;
  CEZeffectRes strRes;
  ASSERT_TRUE(strRes.LoadFromMemory(str.data(), str.size(), "a.str"));
  EXPECT_EQ(strRes.layers[0].textureCount, -3);
  EXPECT_EQ(strRes.layers[0].textureNames[0], "1.bmp");
  EXPECT_EQ(strRes.GetTexture(0, 0), GetTextureFactory().DefaultTexture());
  EXPECT_EQ(strRes.layers[0].keys.size(), 1u);
  fixtures::PutI32(str, 40, -1);
  ASSERT_TRUE(strRes.LoadFromMemory(str.data(), 44, "a.str"));
  EXPECT_EQ(strRes.layers[0].keyCount, -1);
  EXPECT_TRUE(strRes.layers[0].keys.empty());

  fixtures::ImfFileDesc im;
  im.layers = {{}};                    // one layer without actions
  Bytes imf = fixtures::WriteImf(im);  // action count 12
  fixtures::PutI32(imf, 12, -7);
  CImfRes imfRes;
  ASSERT_TRUE(imfRes.LoadFromMemory(imf.data(), imf.size()));
  EXPECT_EQ(imfRes.actionCounts[0], -7);
  EXPECT_EQ(imfRes.GetLayerAtPriority(0, 0, 0), -1);
}

}  // namespace
