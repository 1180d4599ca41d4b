// Textures made on the model loader thread while the main thread makes and uploads its own (the
// ThreadSanitizer build runs these too).
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>
#include <vector>

#include "platform/headless/FakeClock.h"
#include "render/Texture.h"
#include "support/platform/RecordingDevice3D.h"

namespace {

class TextureThreadsTest : public ::testing::Test {
 protected:
  void SetUp() override { TextureQualityDivisor = 1; }
  void TearDown() override { TextureQualityDivisor = 1; }
  std::vector<std::uint8_t> DeviceLevel0(const CTexture* t) {
    std::vector<std::uint8_t> bytes;
    int pitch = 0;
    EXPECT_TRUE(device_.ReadTexture(t->deviceTexture, 0, bytes, pitch));
    return bytes;
  }
  plat::ScopedRecordingDevice device_;
  plat::ScopedFakeClock clock_{1000};
};

TEST_F(TextureThreadsTest, TexturesMadeOnTwoThreadsAtOnceHaveSerialsOfTheirOwn) {
  constexpr int kEach = 200;
  const std::uint32_t pixel = 0xFF00FF00u;
  std::vector<CTexture*> made[2];
  // The main thread makes its textures (and their device textures) while the loader makes its own.
  std::thread loader([&] {
    for (int i = 0; i < kEach; ++i)
      made[1].push_back(CreateTextureFromPixels(1, 1, &pixel, kTexFormat1555, false));
  });
  for (int i = 0; i < kEach; ++i)
    made[0].push_back(CreateTextureFromPixels(1, 1, &pixel, kTexFormat1555, false));
  loader.join();
  std::vector<std::uint32_t> serials;
  for (const auto& list : made)
    for (const CTexture* t : list) serials.push_back(t->serial);
  std::sort(serials.begin(), serials.end());
  EXPECT_EQ(std::adjacent_find(serials.begin(), serials.end()), serials.end())
      << "two textures share a serial";
  CreatePendingTextures();
  for (const auto& list : made)
    for (CTexture* t : list) delete t;
}

TEST_F(TextureThreadsTest, ATextureMadeOffTheMainThreadReachesItOnlyWithItsPixels) {
  // Made on the loader thread without pixels yet: the main thread has nothing of it to upload, so it
  // never reads texels the loader is still writing.
  CTexture* t = nullptr;
  std::thread make([&] { t = new CTexture(2, 2, kTexFormat1555); });
  make.join();
  CreatePendingTextures();
  EXPECT_EQ(t->deviceTexture, 0u) << "handed to the main thread before its pixels were in";

  // Its pixels, written on the loader thread, hand it over; the main thread then makes and fills the
  // device texture.
  const std::uint32_t green[4] = {0xFF00FF00u, 0xFF00FF00u, 0xFF00FF00u, 0xFF00FF00u};
  std::thread fill([&] { t->UploadPixels(0, 0, 2, 2, green, false, 0); });
  fill.join();
  EXPECT_EQ(t->deviceTexture, 0u) << "no device call from the loader thread";
  CreatePendingTextures();
  ASSERT_NE(t->deviceTexture, 0u);
  const std::vector<std::uint8_t> level0 = DeviceLevel0(t);
  ASSERT_GE(level0.size(), 2u);
  EXPECT_EQ(level0[0] | level0[1] << 8, 0x83E0);
  delete t;
}

}  // namespace
