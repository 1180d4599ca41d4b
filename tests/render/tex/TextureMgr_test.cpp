#include "render/TextureMgr.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/api/Clock.h"
#include "platform/api/Device3D.h"
#include "platform/headless/FakeClock.h"
#include "res/FileStore.h"
#include "res/ResourceCache.h"
#include "support/TempWorkFolder.h"
#include "support/platform/RecordingDevice3D.h"
#include "writers/ImageWriters.h"

namespace {

class TextureMgrTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GetFileStore().Clear();
    GetResourceCache().UnloadAll();
    TextureQualityDivisor = 1;
    std::vector<std::uint32_t> px(4 * 2, 0xFF00FF00u);
    px[0] = 0xFFFF00FF;  // opaque magenta: transparent in format 0
    dir_.Write("data/texture/grass.bmp", fixtures::WriteBmp24(4, 2, px));
  }
  void TearDown() override {
    g_texMgr.ReleaseAll();
    GetResourceCache().UnloadAll();
    GetFileStore().Clear();
    TextureQualityDivisor = 1;
  }
  std::vector<std::uint8_t> Level0(const CTexture* t) {
    std::vector<std::uint8_t> bytes;
    int pitch = 0;
    EXPECT_TRUE(device_.ReadTexture(t->deviceTexture, 0, bytes, pitch));
    return bytes;
  }
  TempWorkFolder dir_;
  plat::ScopedRecordingDevice device_;
  plat::ScopedFakeClock clock_{1000000};
};

TEST_F(TextureMgrTest, OneTexturePerFileWhateverTheCase) {
  CTexture* a = g_texMgr.GetTexture("Grass.BMP");
  CTexture* b = g_texMgr.GetTexture("grass.bmp", true);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a, b);
  EXPECT_EQ(g_texMgr.Count(), 1u);
  EXPECT_EQ(a->name, "grass.bmp");
  EXPECT_EQ(a->format, 0);
  EXPECT_EQ(a->imageWidth, 4);
  EXPECT_EQ(a->imageHeight, 2);
  EXPECT_EQ(a->users, 0);
  // The pixels reached the device: magenta became transparent, green is opaque 1-5-5-5.
  const std::vector<std::uint8_t> bytes = Level0(a);
  ASSERT_GE(bytes.size(), 8u);
  EXPECT_EQ(bytes[0] | bytes[1] << 8, 0);
  EXPECT_EQ(bytes[2] | bytes[3] << 8, 0x83E0);
  EXPECT_EQ(GetResourceCache().GetLoadedCount(), 0u) << "the bitmap is unloaded again";
}

TEST_F(TextureMgrTest, MissingFileGivesATransparentStandInThatIsNotReloaded) {
  CTexture* t = g_texMgr.GetTexture("nothing.bmp");
  ASSERT_NE(t, nullptr);
  EXPECT_NE(t, DefaultTexture());
  EXPECT_EQ(t->imageWidth, 1);
  EXPECT_EQ(Level0(t)[0], 0);
  EXPECT_EQ(g_texMgr.GetTexture("NOTHING.bmp"), t);
  EXPECT_EQ(g_texMgr.Count(), 1u);
  g_texMgr.ReleaseTexture(DefaultTexture());
  EXPECT_EQ(DefaultTexture()->width, 1);
  EXPECT_EQ(DefaultTexture()->format, 1);
}

TEST_F(TextureMgrTest, PurgeByIdleTimeAndUsers) {
  CTexture* fresh = g_texMgr.GetTexture("grass.bmp");
  CTexture* held = g_texMgr.GetTexture("held.bmp");
  held->AddUser();
  g_texMgr.GetTexture("old.bmp");
  clock_.Advance(2);
  g_texMgr.GetTexture("grass.bmp");  // refreshes only this one
  clock_.Advance(14999);
  g_texMgr.PurgeUnused();
  EXPECT_EQ(g_texMgr.FindTexture("grass.bmp"), fresh) << "used 14 999 ms ago";
  EXPECT_EQ(g_texMgr.FindTexture("old.bmp"), nullptr) << "used 15 001 ms ago";
  clock_.Advance(100000);
  g_texMgr.PurgeUnused();
  EXPECT_EQ(g_texMgr.FindTexture("held.bmp"), held) << "a texture with users survives any age";
  g_texMgr.ReleaseTexture(held);
  EXPECT_EQ(g_texMgr.FindTexture("held.bmp"), held);
  held->RemoveUser();
  g_texMgr.ReleaseTexture(held);
  EXPECT_EQ(g_texMgr.FindTexture("held.bmp"), nullptr);
}

TEST_F(TextureMgrTest, QualityDivisorAndReload) {
  std::vector<std::uint32_t> px(256 * 256);
  for (int i = 0; i < 256 * 256; ++i) px[i] = 0xFF000000u | static_cast<std::uint32_t>(i);
  dir_.Write("data/texture/big.bmp", fixtures::WriteBmp24(256, 256, px));
  TextureQualityDivisor = 4;
  CTexture* t = g_texMgr.GetTexture("big.bmp");
  EXPECT_EQ(t->width, 64);
  EXPECT_EQ(t->height, 64);
  EXPECT_EQ(t->imageWidth, 64);
  TextureQualityDivisor = 1;
  g_texMgr.ReloadAll();
  EXPECT_EQ(g_texMgr.FindTexture("big.bmp"), t);
  EXPECT_EQ(t->width, 256);
}

TEST_F(TextureMgrTest, TexturesMadeOffTheMainThreadReachTheDeviceFromIt) {
  CTexture* t = nullptr;
  std::thread loader([&] { t = g_texMgr.GetTexture("grass.bmp"); });
  loader.join();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->deviceTexture, 0u) << "no device call from the loader thread";
  CreatePendingTextures();
  EXPECT_NE(t->deviceTexture, 0u);
  EXPECT_EQ(Level0(t)[2] | Level0(t)[3] << 8, 0x83E0);
}

TEST_F(TextureMgrTest, FactoryHandlesHoldAUse) {
  DeviceTextureFactory factory;
  {
    TexturePtr named = factory.AcquireNamed("grass.bmp");
    CTexture* t = TextureOf(named);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->users, 1);
    EXPECT_EQ(named->Name(), "grass.bmp");
    clock_.Advance(60000);
    g_texMgr.PurgeUnused();
    EXPECT_EQ(g_texMgr.FindTexture("grass.bmp"), t);
  }
  EXPECT_EQ(g_texMgr.FindTexture("grass.bmp")->users, 0);
  const std::uint32_t px[4] = {0xFFFFFFFF, 0, 0, 0xFFFFFFFF};
  TexturePtr own = factory.CreateFromPixels(2, 2, px, 2, 2);
  EXPECT_EQ(own->Width(), 2);
  EXPECT_TRUE(factory.DefaultTexture()->IsDefault());
}

TEST(TextureTest, UploadsStepSampleAndFormatsFollowTheirRules) {
  plat::ScopedRecordingDevice device;
  CTexture t(256, 4, kTexFormat8888);
  std::vector<std::uint32_t> px(300 * 4);
  for (int i = 0; i < 300 * 4; ++i) px[i] = 0xFF000000u | static_cast<std::uint32_t>(i % 300);
  t.UploadPixels(0, 0, 300, 4, px.data(), false, 0);
  EXPECT_EQ(t.imageWidth, 150);
  EXPECT_EQ(t.texels.Row32(0)[1], px[2]);
  EXPECT_EQ(t.texels.Row32(0)[149], px[298]);

  CTexture key(4, 4, kTexFormat565);
  const std::uint32_t magenta[1] = {0xFFFF00FF}, red[1] = {0xFFFF0000};
  key.UploadPixels(0, 0, 1, 1, red, false, 0);
  key.UploadPixels(0, 0, 1, 1, magenta, true, 0);
  EXPECT_EQ(key.texels.Row16(0)[0], 0xF800) << "magenta with the black flag keeps the old texel";

  CTexture bad(4, 4, 3);
  EXPECT_FALSE(bad.HasSurface());
  bad.UploadPixels(0, 0, 1, 1, red, false, 0);
  bad.Fill(nullptr, 0xFFFFFF);
}

}  // namespace
