#include "render/DisplayDevice.h"

#include <gtest/gtest.h>

#include "platform/api/Device3D.h"
#include "platform/api/MessageBox.h"
#include "platform/headless/RecordingMessageBoxPort.h"
#include "render/SceneRenderer.h"
#include "support/platform/RecordingDevice3D.h"

namespace {

struct StepCase {
  const char* step;
  plat::DeviceResult result;
  unsigned flags;
  std::int32_t code;
};

class Display : public ::testing::Test {
 protected:
  void TearDown() override { display.Destroy(); }
  std::int32_t Create(unsigned flags, int bits = 16) {
    mode.width = 800;
    mode.height = 600;
    mode.bitsPerPixel = bits;
    return display.Create(1, nullptr, kHalDeviceGuid, &mode, flags);
  }
  void ExpectAllReleased() {
    EXPECT_FALSE(device.open);
    EXPECT_FALSE(device.hasDevice);
    for (bool s : device.surfaces) EXPECT_FALSE(s);
    EXPECT_FALSE(display.hasPrimary || display.hasBackBuffer || display.hasRenderTarget ||
                 display.hasZBuffer || display.hasDirectDraw || display.hasDirect3D || display.hasDevice ||
                 display.hasCopySurface);
  }
  plat::ScopedRecordingDevice device;
  CDisplayDevice display;
  DisplayMode mode;
};

TEST_F(Display, EveryFailingStepGivesItsCodeAndReleasesEverything) {
  using R = plat::DeviceResult;
  const StepCase cases[] = {
      {"cooperative-level", R::kFailed, 6, kDisplayCooperativeLevel},
      {"display-mode", R::kFailed, 7, kDisplayMode},
      {"primary", R::kFailed, 7, kDisplayPrimary},
      {"primary", R::kOutOfVideoMemory, 7, kDisplayOutOfVideoMemory},
      {"primary", R::kFailed, 6, kDisplayPrimary},
      {"back-buffer", R::kFailed, 7, kDisplayBackBuffer},
      {"back-buffer", R::kOutOfVideoMemory, 6, kDisplayOutOfVideoMemory},
      {"clipper", R::kFailed, 6, kDisplayClipper},
      {"copy", R::kFailed, 6, kDisplayOutOfMemory},
      {"direct3d", R::kFailed, 6, kDisplayNoDirect3D},
      {"create-device", R::kFailed, 6, kDisplayCreateDevice},
      {"viewport", R::kFailed, 6, kDisplayViewport},
      {"z-buffer", R::kFailed, 6, kDisplayNoZBuffer},
      {"z-buffer", R::kOutOfVideoMemory, 6, kDisplayOutOfVideoMemory},
      {"attach-z", R::kFailed, 6, kDisplayNoZBuffer},
      {"render-target", R::kFailed, 6, kDisplayNoZBuffer},
  };
  for (const StepCase& c : cases) {
    SCOPED_TRACE(std::string(c.step) + " flags " + std::to_string(c.flags));
    device.failStep = c.step;
    device.failResult = c.result;
    device.ClearRecords();
    EXPECT_EQ(Create(c.flags), c.code);
    bool failedThere = false;
    for (const std::string& l : device.Lines())
      if (l.rfind("step " + std::string(c.step), 0) == 0 && l.size() > 7 &&
          l.substr(l.size() - 7) == " failed")
        failedThere = true;
    EXPECT_TRUE(failedThere);
    ExpectAllReleased();
    // No initial states were set on a failed creation.
    EXPECT_FALSE(device.HasRecord("rs CULLMODE 1"));
  }
  device.failStep.clear();
  device.failOpen = true;
  EXPECT_EQ(Create(6), kDisplayNoDirectDraw);
  ExpectAllReleased();
}

TEST_F(Display, BadArgumentsCreateNothing) {
  EXPECT_EQ(display.Create(1, nullptr, nullptr, &mode, 6), kDisplayInvalidArg);
  EXPECT_EQ(display.Create(1, nullptr, kHalDeviceGuid, nullptr, 7), kDisplayInvalidArg);
  EXPECT_EQ(display.Create(0, nullptr, kHalDeviceGuid, &mode, 6), kDisplayInvalidArg);
  EXPECT_TRUE(device.records.empty());
}

TEST_F(Display, CreationStepsAndInitialStates) {
  ASSERT_EQ(Create(7), kDisplayOk);
  const std::vector<std::string> lines = device.Lines();
  const std::vector<std::string> steps(lines.begin(), lines.begin() + 10);
  const std::vector<std::string> want = {"open 800x600 full",
                                         "step cooperative-level c13 0 0",
                                         "step display-mode 1000 800 600",
                                         "step primary 2218 800 600",
                                         "step back-buffer 4 800 600",
                                         "step copy 840 800 600",
                                         "step direct3d",
                                         "step create-device 84e63de0 0 0",
                                         "step viewport 0 800 600",
                                         "step z-buffer 24000 800 600"};
  EXPECT_EQ(steps, want);
  EXPECT_EQ(lines[10], "step attach-z");
  EXPECT_EQ(lines[11], "step render-target");
  EXPECT_EQ(lines[12], "rs CULLMODE 1");
  EXPECT_EQ(lines.back(), "tss 1 BORDERCOLOR ff000000");
  EXPECT_EQ(lines.size(), 12u + 10u + 22u);
  EXPECT_EQ(device.states.stage[0][plat::kTssAddressU], plat::kTaddClamp);
  EXPECT_EQ(device.states.stage[1][plat::kTssAddressV], plat::kTaddBorder);
  EXPECT_EQ(device.GetRenderState(plat::kRsAlphaRef), 240u);
  EXPECT_EQ(display.surfaceMemoryCaps, 0x4000u);
  EXPECT_EQ(display.zBufferFormat.depthBits, 16);  // a 16-bit format stops the search
  EXPECT_EQ(display.Destroy(), kDisplayOk);
  ExpectAllReleased();
}

TEST_F(Display, WindowedSoftwareDeviceAndZBufferChoice) {
  plat::ZBufferFormat stencilOnly{0x4400, 24, 8};
  device.zFormats = {stencilOnly};
  mode.width = 640;
  mode.height = 480;
  std::uint8_t software[16] = {1};
  EXPECT_EQ(display.Create(1, nullptr, software, &mode, 6), kDisplayNoZBuffer);
  ExpectAllReleased();
  EXPECT_EQ(display.Create(1, nullptr, software, &mode, 6 | kDisplayStencil), kDisplayOk);
  EXPECT_EQ(display.surfaceMemoryCaps, 0x800u);
  EXPECT_TRUE(device.HasRecord("step z-buffer 20800 640 480"));
  EXPECT_TRUE(device.HasRecord("step primary 200 640 480"));
  EXPECT_TRUE(device.HasRecord("step back-buffer 2040 640 480"));
  display.Destroy();
  // The last matching format wins when none is 16 bits.
  device.zFormats = {{0x400, 24, 0}, {0x400, 32, 0}};
  ASSERT_EQ(display.Create(1, nullptr, software, &mode, 6), kDisplayOk);
  EXPECT_EQ(display.zBufferFormat.depthBits, 32);
  display.Destroy();
  // Hidden-surface removal without a z-buffer: no z-buffer, no error.
  device.caps.rasterCaps |= plat::kRasterZBufferlessHsr;
  ASSERT_EQ(display.Create(1, nullptr, software, &mode, 6), kDisplayOk);
  EXPECT_FALSE(display.hasZBuffer);
}

TEST_F(Display, VgaModeAndPresentWithoutBackBuffer) {
  mode.width = 320;
  mode.height = 200;
  mode.bitsPerPixel = 8;
  ASSERT_EQ(display.Create(1, nullptr, kHalDeviceGuid, &mode, 5), kDisplayOk);
  EXPECT_TRUE(device.HasRecord("step display-mode 801 320 200"));
  EXPECT_TRUE(device.HasRecord("step primary 2200 320 200"));
  EXPECT_EQ(display.Present(true), kDisplayOk);  // only the lost state is reported
  EXPECT_EQ(device.presents, 0);
  device.lost = true;
  EXPECT_EQ(display.Present(true), kDisplaySurfaceLost);
  EXPECT_EQ(display.RestoreAllSurfaces(), kDisplayOk);
  EXPECT_FALSE(device.lost);
  display.Destroy();
  EXPECT_EQ(display.Present(false), kDisplayNoPrimary);
}

TEST_F(Display, DestroyWhileReferencedElsewhere) {
  ASSERT_EQ(Create(6), kDisplayOk);
  EXPECT_EQ(display.Present(false), kDisplayOk);
  EXPECT_EQ(device.presents, 1);
  device.extraReferences = 1;
  EXPECT_EQ(display.Destroy(), kDisplayStillReferenced);
  ExpectAllReleased();
}

struct MaskCase {
  plat::PixelFormat format;
  int shifts[3];
  int losses[3];
  std::uint32_t packedWhite;
};

TEST_F(Display, ChannelShiftsAndLossesAndPackPixel) {
  const MaskCase cases[] = {
      {plat::PixelFormat::kRgb565, {11, 5, 0}, {3, 2, 3}, 0xFFFF},
      {plat::PixelFormat::kXrgb1555, {10, 5, 0}, {3, 3, 3}, 0x7FFF},
      {plat::PixelFormat::kXrgb8888, {16, 8, 0}, {0, 0, 0}, 0xFFFFFF},
  };
  for (const MaskCase& c : cases) {
    device.primaryFormat = c.format;
    ASSERT_EQ(Create(6), kDisplayOk);
    EXPECT_EQ(display.redShift, c.shifts[0]);
    EXPECT_EQ(display.greenShift, c.shifts[1]);
    EXPECT_EQ(display.blueShift, c.shifts[2]);
    EXPECT_EQ(display.redLoss, c.losses[0]);
    EXPECT_EQ(display.greenLoss, c.losses[1]);
    EXPECT_EQ(display.blueLoss, c.losses[2]);
    EXPECT_EQ(display.PackPixel(255, 255, 255), c.packedWhite);
    display.Destroy();
  }
  device.primaryFormat = plat::PixelFormat::kRgb565;
  ASSERT_EQ(Create(6), kDisplayOk);
  EXPECT_EQ(display.PackPixel(0x80, 0x40, 0x20), (0x10u << 11) | (0x10u << 5) | 0x04u);
}

TEST_F(Display, RenderTargetSaveAndRestore) {
  ASSERT_EQ(Create(6, 32), kDisplayOk);
  display.Clear(0xFF0000FF);
  display.SaveRenderTarget();
  display.Clear(0xFF00FF00);
  display.RestoreRenderTarget();
  std::vector<std::uint8_t> px;
  int pitch;
  ASSERT_TRUE(device.ReadBackBuffer(px, pitch));
  EXPECT_EQ(px[0], 0xFF);
  EXPECT_EQ(px[1], 0x00);
  display.ClearZ();
  EXPECT_TRUE(device.HasRecord("clearvp 2 00000000 1"));
}

TEST_F(Display, CreateRendererReadsCapabilities) {
  ASSERT_EQ(Create(6), kDisplayOk);
  device.caps.maxTextureBlendStages = 1;
  const int savedOption = TrilinearFilterOption;
  TrilinearFilterOption = 1;
  CSceneRenderer* r = display.CreateRenderer();
  EXPECT_EQ(r->pixelKind, 2);
  EXPECT_EQ(LightmapStageSupported, 0);
  EXPECT_EQ(TextureMipmapFlags, 0x20000u);
  EXPECT_EQ(TextureMipmapCaps, 0x400008u);
  EXPECT_EQ(display.textureLimits[2], 2048u);
  EXPECT_EQ(r->screenWidth, 800);
  EXPECT_EQ(r->Device(), &device);
  TrilinearFilterOption = 0;
  display.UpdateMipmapFlags();
  EXPECT_EQ(TextureMipmapFlags, 0u);
  DestroyRenderer(r);
  EXPECT_EQ(g_renderer, nullptr);
  device.caps.maxTextureBlendStages = 2;
  r = display.CreateRenderer();
  EXPECT_EQ(LightmapStageSupported, 1);
  DestroyRenderer(r);
  TrilinearFilterOption = savedOption;
}

TEST_F(Display, UnsupportedFormatsShowTheirBox) {
  plat::ScopedMessageBoxRecorder boxes;
  device.primaryFormat = plat::PixelFormat::kArgb4444;  // neither 565, 555 nor 32-bit
  ASSERT_EQ(Create(6), kDisplayOk);
  CSceneRenderer* r = display.CreateRenderer();
  EXPECT_EQ(r->pixelKind, -1);
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, "NOT SUPPORTED MODE");
  DestroyRenderer(r);
}

struct SizeCase {
  int w, h;
  std::uint32_t minSize, maxSize, aspect;
  int outW, outH;
};

TEST(DeviceServices, AdjustTextureSize) {
  const SizeCase cases[] = {
      {100, 3, 1, 256, 8, 128, 16},    {100, 3, 1, 256, 0, 128, 4}, {3, 100, 1, 256, 8, 16, 128},
      {300, 300, 1, 256, 0, 256, 256}, {1, 1, 8, 256, 0, 8, 8},     {0, 0, 1, 256, 0, 1, 1},
      {64, 64, 0, 0, 0, 64, 64},  // no limits reported: sizes are not cut to zero
  };
  for (const SizeCase& c : cases) {
    CDisplayDevice d;
    d.textureLimits[0] = d.textureLimits[1] = c.minSize;
    d.textureLimits[2] = d.textureLimits[3] = c.maxSize;
    d.textureLimits[4] = c.aspect;
    int w = c.w, h = c.h;
    d.AdjustTextureSize(w, h);
    EXPECT_EQ(w, c.outW) << c.w << "x" << c.h;
    EXPECT_EQ(h, c.outH) << c.w << "x" << c.h;
  }
}

TEST(DeviceServices, PaletteToPixels) {
  const std::uint8_t palette[] = {255, 0, 255, 9,   254, 3, 254, 0,  253, 0,
                                  255, 0, 255, 255, 255, 0, 8,   16, 24,  0};
  std::uint32_t out[5] = {};
  ConvertPaletteToPixels(out, palette, 5);
  EXPECT_EQ(out[0], 0x0421u);
  EXPECT_EQ(out[1], 0x0421u);
  EXPECT_EQ(out[2], 0x8000u | (31u << 10) | 31u);
  EXPECT_EQ(out[3], 0xFFFFu);
  EXPECT_EQ(out[4], 0x8000u | (1u << 10) | (2u << 5) | 3u);
}

TEST(DeviceServices, ProjectionMatrix) {
  float m[16];
  for (float& f : m) f = 7.0f;
  EXPECT_EQ(SetProjectionMatrix(m, 0.26179934f, 0.75f, 10.0f, 10.0f), kDisplayInvalidArg);
  EXPECT_EQ(SetProjectionMatrix(m, 0.0f, 0.75f, 10.0f, 1500.0f), kDisplayInvalidArg);
  EXPECT_EQ(m[0], 7.0f);
  ASSERT_EQ(SetProjectionMatrix(m, 0.26179934f, 0.75f, 10.0f, 1500.0f), kDisplayOk);
  const float q = 1500.0f / 1490.0f;
  EXPECT_NEAR(m[5], 7.59575f, 1e-4f);
  EXPECT_NEAR(m[0], 0.75f * 7.59575f, 1e-4f);
  EXPECT_FLOAT_EQ(m[10], q);
  EXPECT_EQ(m[11], 1.0f);
  EXPECT_FLOAT_EQ(m[14], -q * 10.0f);
  EXPECT_EQ(m[15], 0.0f);
  EXPECT_EQ(m[1], 0.0f);
  EXPECT_EQ(TexelOffsetU, 0.5f);
  EXPECT_EQ(PaletteTransparentValue, 0x0421u);
}

}  // namespace
