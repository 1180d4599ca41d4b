// The ports of a headless run: they answer as the game expects, keep the surfaces that read-backs
// need, and keep nothing that grows with the run.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/api/Crash.h"
#include "platform/api/Device3D.h"
#include "platform/api/MessageBox.h"
#include "platform/api/Process.h"
#include "platform/api/Shell.h"
#include "platform/api/Sound.h"
#include "support/platform/FakeCrashHandler.h"

using namespace plat;

namespace {

int CrashFilterForTest(const CrashInfo&) {
  return 1;
}

TEST(NullDevice, BackBufferAndTexturesReadBackInTheirFormats) {
  IDevice3DPort& device = Device3DPort();
  ASSERT_NE(dynamic_cast<NullDevice3D*>(&device), nullptr);
  DeviceMode mode;
  mode.width = 4;
  mode.height = 2;
  mode.bitsPerPixel = 16;
  EXPECT_FALSE(device.Open(0, mode));  // no window
  ASSERT_TRUE(device.Open(1, mode));
  device.Clear(0xFFFF0000);
  std::vector<std::uint8_t> pixels;
  int pitch = 0;
  ASSERT_TRUE(device.ReadBackBuffer(pixels, pitch));
  EXPECT_EQ(pitch, 8);
  ASSERT_EQ(pixels.size(), 16u);
  EXPECT_EQ(pixels[0] | pixels[1] << 8, 0xF800);          // red in 565
  device.ClearViewport(kClearZBuffer, 0xFF0000FF, 1.0f);  // the target is not cleared
  ASSERT_TRUE(device.ReadBackBuffer(pixels, pitch));
  EXPECT_EQ(pixels[14] | pixels[15] << 8, 0xF800);

  TextureDesc desc;
  desc.width = 2;
  desc.height = 2;
  desc.format = PixelFormat::kArgb4444;
  desc.mipLevels = 2;
  const TextureHandle t = device.CreateTexture(desc);
  ASSERT_NE(t, 0u);
  const std::uint16_t texels[4] = {0xF00F, 0x0F0F, 0x00FF, 0xFFFF};
  ASSERT_TRUE(device.UpdateTexture(t, 0, texels, 4));
  EXPECT_FALSE(device.UpdateTexture(t, 2, texels, 4));  // no such level
  ASSERT_TRUE(device.ReadTexture(t, 0, pixels, pitch));
  EXPECT_EQ(pitch, 4);
  EXPECT_EQ(pixels[6] | pixels[7] << 8, 0xFFFF);
  ASSERT_TRUE(device.ReadTexture(t, 1, pixels, pitch));
  EXPECT_EQ(pixels.size(), 2u);
  device.DestroyTexture(t);
  EXPECT_FALSE(device.ReadTexture(t, 0, pixels, pitch));
  device.Close();
  EXPECT_FALSE(device.ReadBackBuffer(pixels, pitch));
}

TEST(NullDevice, DestroyedTexturesGiveTheirHandlesBack) {
  NullDevice3D device;
  TextureDesc desc;
  desc.width = desc.height = 8;
  const TextureHandle kept = device.CreateTexture(desc);
  const TextureHandle first = device.CreateTexture(desc);
  ASSERT_NE(first, kept);
  device.SetTexture(0, first);
  for (int i = 0; i < 10000; ++i) {
    device.DestroyTexture(first);
    ASSERT_EQ(device.CreateTexture(desc), first) << i;
  }
  std::vector<std::uint8_t> pixels;
  int pitch = 0;
  EXPECT_TRUE(device.ReadTexture(kept, 0, pixels, pitch));
  device.DestroyTexture(99);  // unknown handles are ignored
  desc.width = 0;
  EXPECT_EQ(device.CreateTexture(desc), 0u);
}

// A quad of pre-transformed vertices lands in the back buffer: the nearest texel times the diffuse
// colour, texels failing the alpha test left out, blending by the blend factors, the rest untouched.
TEST(NullDevice, DrawsPreTransformedTrianglesInSoftware) {
  NullDevice3D device;
  DeviceMode mode;
  mode.width = 6;
  mode.height = 4;
  mode.bitsPerPixel = 32;
  ASSERT_TRUE(device.Open(1, mode));
  device.Clear(0xFF000000);
  TextureDesc desc;
  desc.width = 2;
  desc.height = 1;
  desc.format = PixelFormat::kArgb8888;
  const TextureHandle t = device.CreateTexture(desc);
  const std::uint32_t texels[2] = {0xFFFF0000u, 0x0000FF00u};  // opaque red, transparent green
  ASSERT_TRUE(device.UpdateTexture(t, 0, texels, 8));
  device.SetTexture(0, t);
  device.SetTextureStageState(0, kTssColorOp, kTopModulate);
  device.SetRenderState(kRsAlphaTestEnable, 1);
  device.SetRenderState(kRsAlphaFunc, kCmpGreater);
  device.SetRenderState(kRsAlphaRef, 0);
  // x y z rhw, diffuse, specular, u v: a strip over columns 0-3 of rows 0-1, texture across it.
  struct V {
    float x, y, z, rhw;
    std::uint32_t diffuse, specular;
    float u, v;
  };
  const V quad[4] = {{0, 0, 0, 1, 0xFFFFFFFF, 0, 0, 0},
                     {4, 0, 0, 1, 0xFFFFFFFF, 0, 1, 0},
                     {0, 2, 0, 1, 0xFFFFFFFF, 0, 0, 1},
                     {4, 2, 0, 1, 0xFFFFFFFF, 0, 1, 1}};
  device.DrawPrimitive(kPrimTriangleStrip, kFvfTLVertex, quad, 4);
  std::vector<std::uint8_t> px;
  int pitch = 0;
  ASSERT_TRUE(device.ReadBackBuffer(px, pitch));
  auto at = [&](int x, int y) {
    std::uint32_t v = 0;
    std::memcpy(&v, &px[static_cast<std::size_t>(y) * pitch + x * 4], 4);
    return v & 0xFFFFFFu;
  };
  EXPECT_EQ(at(0, 0), 0xFF0000u);
  EXPECT_EQ(at(1, 1), 0xFF0000u);
  EXPECT_EQ(at(2, 0), 0x000000u) << "the transparent texel is left out";
  EXPECT_EQ(at(4, 0), 0x000000u) << "outside the quad";
  EXPECT_EQ(at(0, 2), 0x000000u);
  // Untextured, half transparent white blended over the red: pink.
  device.SetTexture(0, 0);
  device.SetRenderState(kRsAlphaTestEnable, 0);
  device.SetRenderState(kRsAlphaBlendEnable, 1);
  device.SetRenderState(kRsSrcBlend, kBlendSrcAlpha);
  device.SetRenderState(kRsDestBlend, kBlendInvSrcAlpha);
  V half[4];
  for (int i = 0; i < 4; ++i) {
    half[i] = quad[i];
    half[i].diffuse = 0x80FFFFFF;
  }
  device.DrawPrimitive(kPrimTriangleStrip, kFvfTLVertex, half, 4);
  ASSERT_TRUE(device.ReadBackBuffer(px, pitch));
  EXPECT_EQ(at(0, 0), 0xFF8080u);
  EXPECT_EQ(at(2, 0), 0x808080u);
  // Degenerate and far-off triangles, and unknown vertex formats, draw nothing and do not fault.
  const V far[3] = {{-1e30f, 0, 0, 1, 0xFFFFFFFF, 0, 0, 0},
                    {1e30f, 0, 0, 1, 0xFFFFFFFF, 0, 0, 0},
                    {0, 1e30f, 0, 1, 0xFFFFFFFF, 0, 0, 0}};
  device.DrawPrimitive(kPrimTriangleList, kFvfTLVertex, far, 3);
  device.DrawPrimitive(kPrimTriangleList, 0x12345, quad, 4);
  const std::uint16_t indices[3] = {0, 1, 9};  // an index past the vertices
  device.DrawIndexedPrimitive(kPrimTriangleList, kFvfTLVertex, quad, 4, indices, 3);
}

// Draws are drawn only when the pixels are read, yet read as if drawn at the call: with the texture's
// texels and the states of that moment, and after a clear only what came after it.
TEST(NullDevice, PixelsReadAreThoseOfTheDrawsAsTheyWereCalled) {
  NullDevice3D device;
  DeviceMode mode;
  mode.width = 4;
  mode.height = 2;
  mode.bitsPerPixel = 32;
  ASSERT_TRUE(device.Open(1, mode));
  TextureDesc desc;
  desc.width = desc.height = 1;
  desc.format = PixelFormat::kArgb8888;
  const TextureHandle t = device.CreateTexture(desc);
  const std::uint32_t red = 0xFFFF0000u, blue = 0xFF0000FFu;
  ASSERT_TRUE(device.UpdateTexture(t, 0, &red, 4));
  device.SetTexture(0, t);
  device.SetTextureStageState(0, kTssColorOp, kTopModulate);
  struct V {
    float x, y, z, rhw;
    std::uint32_t diffuse, specular;
    float u, v;
  };
  auto quad = [&](float x0, float x1) {
    const V q[4] = {{x0, 0, 0, 1, 0xFFFFFFFF, 0, 0, 0},
                    {x1, 0, 0, 1, 0xFFFFFFFF, 0, 1, 0},
                    {x0, 2, 0, 1, 0xFFFFFFFF, 0, 0, 1},
                    {x1, 2, 0, 1, 0xFFFFFFFF, 0, 1, 1}};
    device.DrawPrimitive(kPrimTriangleStrip, kFvfTLVertex, q, 4);
  };
  std::vector<std::uint8_t> px;
  int pitch = 0;
  auto at = [&](int x) {
    std::uint32_t v = 0;
    std::memcpy(&v, &px[static_cast<std::size_t>(x) * 4], 4);
    return v & 0xFFFFFFu;
  };

  device.Clear(0xFF00FF00u);
  quad(0, 1);  // red: the texel at the call
  ASSERT_TRUE(device.UpdateTexture(t, 0, &blue, 4));
  quad(1, 2);  // blue
  device.SetTextureStageState(0, kTssColorOp, kTopDisable);
  quad(2, 3);  // white: no texture any more
  device.SetTextureStageState(0, kTssColorOp, kTopModulate);
  device.DestroyTexture(t);  // after the calls: they keep what they read
  ASSERT_TRUE(device.ReadBackBuffer(px, pitch));
  EXPECT_EQ(at(0), 0xFF0000u);
  EXPECT_EQ(at(1), 0x0000FFu);
  EXPECT_EQ(at(2), 0xFFFFFFu);
  EXPECT_EQ(at(3), 0x00FF00u) << "the clear colour";

  // A clear drops what was drawn before it; a written back buffer stands as written.
  quad(0, 4);
  device.Clear(0xFF000080u);
  ASSERT_TRUE(device.ReadBackBuffer(px, pitch));
  for (int x = 0; x < 4; ++x) EXPECT_EQ(at(x), 0x000080u) << x;
  quad(0, 4);
  const std::vector<std::uint8_t> written(px.size(), 0x11);
  ASSERT_TRUE(device.WriteBackBuffer(written.data(), pitch));
  ASSERT_TRUE(device.ReadBackBuffer(px, pitch));
  EXPECT_EQ(px, written);
}

TEST(NullPorts, BoxesPrintAndTakeTheDefaultButton) {
  testing::internal::CaptureStderr();
  EXPECT_EQ(MessageBoxPort().Show("Error", "text one", kMbOk | kMbIconError, false), kIdOk);
  EXPECT_EQ(MessageBoxPort().Show("Ask", "go on?", kMbYesNo, true), kIdYes);
  EXPECT_EQ(MessageBoxPort().Show("Ask", "sure?", kMbOkCancel, true), kIdOk);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "[box] Error: text one\n[box] Ask: go on?\n[box] Ask: sure?\n");
}

TEST(NullPorts, NothingIsStartedOrOpenedAndNoSoundPlays) {
  EXPECT_EQ(ProcessPort().Launch("/bin/true"), 0);
  EXPECT_TRUE(ShellPort().OpenUrl("https://example.com/"));
  EXPECT_FALSE(ShellPort().OpenUrl("file:///etc/passwd"));

  ISoundPort& sound = SoundPort();
  EXPECT_EQ(&sound, &DefaultNullSoundPort());
  const SoundHandle driver = sound.OpenDigitalDriver(22050, 16, 2, 1);
  ASSERT_NE(driver, 0u);
  const SoundHandle sample = sound.AllocateSample(driver);
  sound.StartSample(sample);
  EXPECT_EQ(sound.SampleStatus(sample), kSoundDone);
  EXPECT_EQ(sound.OpenStream(driver, "no-such-file.mp3"), 0u);
}

TEST(CrashHandlerPort, InstallationGoesThroughThePortInUse) {
  ASSERT_FALSE(CrashHandlerInstalled());
  {
    ScopedFakeCrashHandler fake;
    ASSERT_TRUE(InstallCrashHandler(&CrashFilterForTest));
    EXPECT_TRUE(CrashHandlerInstalled());
    EXPECT_EQ(fake.filter, &CrashFilterForTest);
    RemoveCrashHandler();
    EXPECT_FALSE(CrashHandlerInstalled());
    fake.failInstall = true;
    EXPECT_FALSE(InstallCrashHandler(&CrashFilterForTest));
    EXPECT_FALSE(CrashHandlerInstalled());
    EXPECT_EQ(fake.installs, 2);
  }
  // The signal handler is back, and was never installed by the fake.
  EXPECT_FALSE(CrashHandlerInstalled());
  ASSERT_TRUE(InstallCrashHandler(&CrashFilterForTest));
  EXPECT_TRUE(CrashHandlerInstalled());
  RemoveCrashHandler();
  EXPECT_FALSE(CrashHandlerInstalled());
}

}  // namespace
