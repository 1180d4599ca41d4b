// The sprite cache's identity of an image and a palette: what tells two entries apart (a new image or
// palette at the address of an old one included) and what does not, and a look-up timed by the caller.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <vector>

#include "platform/headless/FakeClock.h"
#include "render/SceneRenderer.h"
#include "render/SpriteAtlas.h"
#include "render/SpriteCache.h"
#include "res/PaletteRes.h"
#include "res/SprRes.h"
#include "writers/SpriteWriters.h"

namespace {

SprImage KeyTestImage(int w, int h, std::size_t codedSize) {
  SprImage image;
  image.width = static_cast<std::int16_t>(w);
  image.height = static_cast<std::int16_t>(h);
  image.coded.resize(codedSize);
  for (std::size_t i = 0; i < codedSize; ++i) image.coded[i] = static_cast<std::uint8_t>(i * 7 + 1);
  return image;
}

TEST(SpriteCacheKeyTest, WhatMakesAnotherEntry) {
  const SprImage base = KeyTestImage(30, 28, 400);
  SpritePalette basePalette;
  for (std::size_t i = 0; i < 256; ++i)
    basePalette.colours[i] = static_cast<std::uint32_t>(0xFF000000u | i * 0x010203u);

  struct Case {
    const char* what;
    std::function<void(SprImage&, SpritePalette&)> change;
    bool sameImage, samePalette;
  } cases[] = {
      {"nothing", [](SprImage&, SpritePalette&) {}, true, true},
      {"the width", [](SprImage& i, SpritePalette&) { i.width = 31; }, false, true},
      {"the height", [](SprImage& i, SpritePalette&) { i.height = 29; }, false, true},
      {"the first coded byte", [](SprImage& i, SpritePalette&) { i.coded[0] ^= 0x40; }, false, true},
      {"the last sampled byte", [](SprImage& i, SpritePalette&) { i.coded[31 * 400 / 32] ^= 1; }, false,
       true},
      {"a byte between samples", [](SprImage& i, SpritePalette&) { i.coded[1] ^= 1; }, false, true},
      {"the coded length", [](SprImage& i, SpritePalette&) { i.coded.resize(401); }, false, true},
      {"palette colour 0", [](SprImage&, SpritePalette& p) { p.colours[0] ^= 1; }, true, false},
      {"palette colour 255", [](SprImage&, SpritePalette& p) { p.colours[255] ^= 0x100; }, true, false},
      {"palette colour 135", [](SprImage&, SpritePalette& p) { p.colours[135] ^= 0x10000; }, true, false},
      {"palette colour 1", [](SprImage&, SpritePalette& p) { p.colours[1] ^= 1; }, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both at one address each: the copy is changed in place, as a new image at a freed address would be.
    auto image = std::make_unique<SprImage>(base);
    auto palette = std::make_unique<SpritePalette>(basePalette);
    const AtlasKey before = SpriteAtlasKey(image.get(), palette.get());
    // The coded buffer is rewritten in place too (keeping its address unless the length changes); a
    // writer of an image's pixels or of a palette's colours tells it, as the loaders do.
    const std::uint64_t serial = image->serial.Value(), paletteSerial = palette->serial.Value();
    c.change(*image, *palette);
    if (!c.sameImage) image->PixelsChanged();
    if (!c.samePalette) palette->ColoursChanged();
    EXPECT_NE(image->serial.Value(), 0u);
    EXPECT_EQ(image->serial.Value() == serial, c.sameImage);
    EXPECT_NE(palette->serial.Value(), 0u);
    EXPECT_EQ(palette->serial.Value() == paletteSerial, c.samePalette);
    const AtlasKey after = SpriteAtlasKey(image.get(), palette.get());
    EXPECT_EQ(before.image, after.image);
    EXPECT_EQ(before.palette, after.palette);
    EXPECT_EQ(before.imageGeneration == after.imageGeneration, c.sameImage);
    EXPECT_EQ(before.paletteGeneration == after.paletteGeneration, c.samePalette);
    EXPECT_EQ(before == after, c.sameImage && c.samePalette);
  }

  // A new palette made at the very address of a destroyed one, with the same colours: new to the cache;
  // so are a copy and a palette assigned over.
  alignas(SpritePalette) unsigned char paletteStorage[sizeof(SpritePalette)];
  auto* firstPalette = new (paletteStorage) SpritePalette(basePalette);
  const AtlasKey oldPalette = SpriteAtlasKey(&base, firstPalette);
  firstPalette->~SpritePalette();
  auto* secondPalette = new (paletteStorage) SpritePalette(basePalette);
  EXPECT_FALSE(SpriteAtlasKey(&base, secondPalette) == oldPalette);
  const SpritePalette paletteCopy(*secondPalette);
  EXPECT_NE(paletteCopy.serial.Value(), secondPalette->serial.Value());
  const AtlasKey beforePaletteAssign = SpriteAtlasKey(&base, secondPalette);
  *secondPalette = paletteCopy;
  EXPECT_FALSE(SpriteAtlasKey(&base, secondPalette) == beforePaletteAssign);
  secondPalette->~SpritePalette();

  // A new image made at the very address of a destroyed one, with other indexes, or with the same ones:
  // its pixels are new to the cache either way.
  alignas(SprImage) unsigned char storage[sizeof(SprImage)];
  auto* first = new (storage) SprImage(KeyTestImage(30, 28, 400));
  const AtlasKey old = SpriteAtlasKey(first, &basePalette);
  first->~SprImage();
  SprImage other = KeyTestImage(30, 28, 400);
  other.coded[200] ^= 0xFF;  // sample 16
  auto* second = new (storage) SprImage(other);
  EXPECT_FALSE(SpriteAtlasKey(second, &basePalette) == old);
  second->~SprImage();
  auto* third = new (storage) SprImage(KeyTestImage(30, 28, 400));
  EXPECT_FALSE(SpriteAtlasKey(third, &basePalette) == old);
  // A copy, and an image assigned over, are new content too.
  const SprImage copy(*third);
  EXPECT_NE(copy.serial.Value(), third->serial.Value());
  const AtlasKey beforeAssign = SpriteAtlasKey(third, &basePalette);
  *third = copy;
  EXPECT_FALSE(SpriteAtlasKey(third, &basePalette) == beforeAssign);
  third->~SprImage();

  // No image or palette: only the address part.
  const AtlasKey none = SpriteAtlasKey(nullptr, nullptr);
  EXPECT_EQ(none.imageGeneration, 0u);
  EXPECT_EQ(none.paletteGeneration, 0u);
  const SprImage empty = KeyTestImage(0, 0, 0);
  EXPECT_EQ(SpriteAtlasKey(&empty, nullptr) == SpriteAtlasKey(&empty, nullptr), true)
      << "empty coded indexes";
}

// The loaders tell a palette its colours changed when they read a file into a sprite or a palette that
// may have been drawn before.
TEST(SpriteCacheKeyTest, LoadersRenewThePaletteSerial) {
  CPaletteRes paletteFile;
  std::vector<std::uint8_t> raw(1024, 0x40);
  std::uint64_t before = paletteFile.converted.serial.Value();
  ASSERT_TRUE(paletteFile.LoadFromMemory(raw.data(), raw.size()));
  EXPECT_NE(paletteFile.converted.serial.Value(), before);
  EXPECT_EQ(paletteFile.converted.colours[5], paletteFile.converted.colours[6]);

  fixtures::SprFileDesc desc;
  desc.paletteImages.push_back({2, 2, {1, 1, 1, 1}});
  desc.palette[4] = 0xFF;
  const std::vector<std::uint8_t> bytes = fixtures::WriteSpr(desc);
  CSprRes sprite;
  before = sprite.palette.serial.Value();
  ASSERT_TRUE(sprite.LoadFromMemory(bytes.data(), bytes.size(), "t.spr"));
  EXPECT_NE(sprite.palette.serial.Value(), before);
  before = sprite.palette.serial.Value();
  ASSERT_TRUE(sprite.LoadFromMemory(bytes.data(), bytes.size(), "t.spr"));
  EXPECT_NE(sprite.palette.serial.Value(), before) << "a file read again over a drawn sprite";
}

TEST(SpriteCacheKeyTest, ALookUpTimedByTheCallerMarksTheSlotAtThatTime) {
  plat::ScopedFakeClock clock(100000);
  std::vector<std::uint8_t> coded(32 * 32, 1);
  const std::uint32_t palette[256] = {};
  const AtlasImage picture{32, 32, coded.data(), coded.size()};
  const int a = 0, b = 0;  // two identities
  const AtlasKey keyA{&a, 1, palette, 1}, keyB{&b, 1, palette, 1};
  AtlasRect r;

  struct Case {
    const char* what;
    std::uint32_t lookUpAt;  // 0: the clock's time
    bool takenOver;
  } cases[] = {
      {"marked at the clock's time (4 s): kept", 0, false},
      {"marked at a time read 3.9 s before: idle, taken over", 100100, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CSpriteAtlas fresh([](int w, int h) { return std::make_unique<CpuAtlasTexture>(w, h); }, 4);
    clock.Set(100000);
    ASSERT_NE(fresh.Create(keyA, picture, palette, r), nullptr);
    clock.Set(104000);
    const CAtlasTexture* found =
        c.lookUpAt ? fresh.Find(keyA, 32, 32, r, c.lookUpAt) : fresh.Find(keyA, 32, 32, r);
    ASSERT_NE(found, nullptr);
    ASSERT_NE(fresh.Create(keyB, picture, palette, r), nullptr);
    CSpriteAtlas::SlotInfo ia{}, ib{};
    EXPECT_EQ(!fresh.Locate(keyA, ia), c.takenOver);
    ASSERT_TRUE(fresh.Locate(keyB, ib));
    EXPECT_EQ(ib.x == 0 && ib.y == 0, c.takenOver);
  }
}

TEST(SpriteCacheKeyTest, OneFrameOfLookUpsReadsTheClockOnce) {
  plat::ScopedFakeClock clock(5000);
  struct Case {
    const char* what;
    std::function<void(CSceneRenderer&)> end;  // how the frame ends
  } cases[] = {
      {"drawn", [](CSceneRenderer& r) { r.DrawScene(); }},
      {"a second frame begun and drawn",
       [](CSceneRenderer& r) {
         r.BeginFrame();
         r.DrawScene();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CSceneRenderer renderer;
    clock.Set(5000);
    EXPECT_EQ(SpriteLookUpTime(), 5000u) << "outside a frame: the clock";
    renderer.BeginFrame();
    clock.Set(6000);
    EXPECT_EQ(SpriteLookUpTime(), 6000u) << "the frame's first look-up reads the clock";
    clock.Set(7000);
    EXPECT_EQ(SpriteLookUpTime(), 6000u) << "later ones keep that time";
    c.end(renderer);
    clock.Set(8000);
    EXPECT_FALSE(InSpriteFrame());
    EXPECT_EQ(SpriteLookUpTime(), 8000u) << "after the frame: the clock again";
  }
  // A renderer gone in the middle of a frame ends it.
  {
    CSceneRenderer renderer;
    renderer.BeginFrame();
    EXPECT_EQ(SpriteLookUpTime(), 8000u);
  }
  clock.Set(9000);
  EXPECT_EQ(SpriteLookUpTime(), 9000u);
}

}  // namespace
