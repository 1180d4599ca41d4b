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
#include "res/SprRes.h"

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
  std::vector<std::uint32_t> basePalette(256);
  for (std::size_t i = 0; i < 256; ++i)
    basePalette[i] = static_cast<std::uint32_t>(0xFF000000u | i * 0x010203u);

  struct Case {
    const char* what;
    std::function<void(SprImage&, std::vector<std::uint32_t>&)> change;
    bool sameImage, samePalette;
  } cases[] = {
      {"nothing", [](SprImage&, std::vector<std::uint32_t>&) {}, true, true},
      {"the width", [](SprImage& i, std::vector<std::uint32_t>&) { i.width = 31; }, false, true},
      {"the height", [](SprImage& i, std::vector<std::uint32_t>&) { i.height = 29; }, false, true},
      {"the first coded byte", [](SprImage& i, std::vector<std::uint32_t>&) { i.coded[0] ^= 0x40; }, false,
       true},
      {"the last sampled byte", [](SprImage& i, std::vector<std::uint32_t>&) { i.coded[31 * 400 / 32] ^= 1; },
       false, true},
      {"a byte between samples", [](SprImage& i, std::vector<std::uint32_t>&) { i.coded[1] ^= 1; }, false,
       true},
      {"the coded length", [](SprImage& i, std::vector<std::uint32_t>&) { i.coded.resize(401); }, false,
       true},
      {"palette colour 0", [](SprImage&, std::vector<std::uint32_t>& p) { p[0] ^= 1; }, true, false},
      {"palette colour 255", [](SprImage&, std::vector<std::uint32_t>& p) { p[255] ^= 0x100; }, true, false},
      {"palette colour 135", [](SprImage&, std::vector<std::uint32_t>& p) { p[135] ^= 0x10000; }, true,
       false},
      {"an unsampled palette colour", [](SprImage&, std::vector<std::uint32_t>& p) { p[1] ^= 1; }, true,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both at one address each: the copy is changed in place, as a new image at a freed address would be.
    auto image = std::make_unique<SprImage>(base);
    std::vector<std::uint32_t> palette = basePalette;
    const AtlasKey before = SpriteAtlasKey(image.get(), palette.data());
    // The coded buffer is rewritten in place too (keeping its address unless the length changes); a
    // writer of an image's pixels tells the image, as the loaders do.
    const std::uint64_t serial = image->serial.Value();
    c.change(*image, palette);
    if (!c.sameImage) image->PixelsChanged();
    EXPECT_NE(image->serial.Value(), 0u);
    EXPECT_EQ(image->serial.Value() == serial, c.sameImage);
    const AtlasKey after = SpriteAtlasKey(image.get(), palette.data());
    EXPECT_EQ(before.image, after.image);
    EXPECT_EQ(before.imageGeneration == after.imageGeneration, c.sameImage);
    EXPECT_EQ(before.paletteGeneration == after.paletteGeneration, c.samePalette);
    EXPECT_EQ(before == after, c.sameImage && c.samePalette);
  }

  // A new image made at the very address of a destroyed one, with other indexes, or with the same ones:
  // its pixels are new to the cache either way.
  alignas(SprImage) unsigned char storage[sizeof(SprImage)];
  auto* first = new (storage) SprImage(KeyTestImage(30, 28, 400));
  const AtlasKey old = SpriteAtlasKey(first, basePalette.data());
  first->~SprImage();
  SprImage other = KeyTestImage(30, 28, 400);
  other.coded[200] ^= 0xFF;  // sample 16
  auto* second = new (storage) SprImage(other);
  EXPECT_FALSE(SpriteAtlasKey(second, basePalette.data()) == old);
  second->~SprImage();
  auto* third = new (storage) SprImage(KeyTestImage(30, 28, 400));
  EXPECT_FALSE(SpriteAtlasKey(third, basePalette.data()) == old);
  // A copy, and an image assigned over, are new content too.
  const SprImage copy(*third);
  EXPECT_NE(copy.serial.Value(), third->serial.Value());
  const AtlasKey beforeAssign = SpriteAtlasKey(third, basePalette.data());
  *third = copy;
  EXPECT_FALSE(SpriteAtlasKey(third, basePalette.data()) == beforeAssign);
  third->~SprImage();

  // No image or palette: only the address part.
  const AtlasKey none = SpriteAtlasKey(nullptr, nullptr);
  EXPECT_EQ(none.imageGeneration, 0u);
  EXPECT_EQ(none.paletteGeneration, 0u);
  const SprImage empty = KeyTestImage(0, 0, 0);
  EXPECT_EQ(SpriteAtlasKey(&empty, nullptr) == SpriteAtlasKey(&empty, nullptr), true)
      << "empty coded indexes";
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
