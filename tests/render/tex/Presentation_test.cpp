#include "render/Presentation.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "platform/api/Clock.h"
#include "platform/api/Device3D.h"
#include "platform/api/Text.h"
#include "platform/headless/FakeClock.h"
#include "platform/headless/ScopedFixedTextPort.h"
#include "render/DCBitmap.h"
#include "render/DCSurface.h"
#include "render/DisplayDevice.h"
#include "render/SceneRenderer.h"
#include "render/Screenshot.h"
#include "render/SpriteCache.h"
#include "render/TextDC.h"
#include "render/Texture.h"
#include "res/ActRes.h"
#include "res/BitmapRes.h"
#include "res/SprRes.h"
#include "support/FileBytes.h"
#include "support/TempWorkFolder.h"
#include "support/platform/RecordingDevice3D.h"

namespace {

class PresentTest : public ::testing::Test {
 protected:
  void Open(int w, int h, int bpp) {
    plat::DeviceMode mode;
    mode.width = w;
    mode.height = h;
    mode.bitsPerPixel = bpp;
    ASSERT_TRUE(device_.Open(static_cast<plat::WindowHandle>(1), mode));
  }
  plat::ScopedRecordingDevice device_;
  plat::ScopedFakeClock clock_{50000};
};

TEST_F(PresentTest, FrameRateSampleAfterOneSecond) {
  Open(8, 8, 32);
  CFramePresenter presenter;
  for (int i = 0; i < 60; ++i) {
    presenter.Present(true);
    clock_.Advance(16);
  }
  EXPECT_EQ(presenter.framesPerSecond, 0);
  clock_.Set(51000);
  presenter.Present(true);
  EXPECT_EQ(presenter.framesPerSecond, 60);
  EXPECT_EQ(presenter.framesCounted, 0);
  EXPECT_EQ(presenter.frameNumber, 61);
  EXPECT_EQ(presenter.bitsPerPixel, 32);
  EXPECT_EQ(presenter.backBufferPitch, 32);
  EXPECT_EQ(device_.presents, 61);
}

TEST_F(PresentTest, FrameStatsRateAndHalving) {
  const struct {
    std::int32_t frames;
    std::uint32_t sample, now;
    float fps;
    std::int32_t framesAfter;
    std::uint32_t sampleAfter;
  } cases[] = {
      {30, 1000, 1500, 60.0f, 30, 1000},  // half a second: nothing halved
      {0, 7000, 7000, 0.0f, 0, 7000},     // no time since the sample: 0, not a division by zero
      {12, 7000, 7000, 0.0f, 12, 7000},
      {90, 1000, 2500, 60.0f, 45, 1750},       // past a second with an even count: both halved
      {91, 1000, 2500, 60.666668f, 91, 1000},  // odd count: kept
      {60, 1000, 2000, 60.0f, 60, 1000},       // exactly a second is not past it
      {10, 0xFFFFFF00u, 0x00000090u, 25.0f, 10, 0xFFFFFF00u},  // the timer wrapped: 400 ms
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.frames);
    CFramePresenter p;
    p.framesCounted = c.frames;
    p.sampleTime = c.sample;
    EXPECT_FLOAT_EQ(p.SampleFrameStats(c.now), c.fps);
    EXPECT_EQ(p.framesCounted, c.framesAfter);
    EXPECT_EQ(p.sampleTime, c.sampleAfter);
  }
  // After halving the rate over the remaining half stays the same.
  CFramePresenter p;
  p.framesCounted = 90;
  p.sampleTime = 1000;
  p.SampleFrameStats(2500);
  EXPECT_FLOAT_EQ(p.SampleFrameStats(2500), 60.0f);
}

TEST_F(PresentTest, FrameStatsAreDrawnOnTheBackBuffer) {
  plat::ScopedFixedTextPort text;
  Open(200, 100, 32);
  std::vector<std::uint8_t> white(200 * 100 * 4, 0xFF);
  ASSERT_TRUE(device_.WriteBackBuffer(white.data(), 200 * 4));
  CFramePresenter p;
  p.framesCounted = 10;
  p.sampleTime = clock_.NowMs() - 500;
  p.DrawFrameStats();
  std::vector<std::uint8_t> raw;
  int pitch = 0;
  ASSERT_TRUE(device_.ReadBackBuffer(raw, pitch));
  auto count = [&](int x0, int y0, int x1, int y1, std::uint32_t rgb) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        std::uint32_t px;
        std::memcpy(&px, &raw[y * pitch + x * 4], 4);
        n += (px & 0xFFFFFF) == rgb;
      }
    return n;
  };
  EXPECT_GT(count(0, 0, 200, 14, 0x000000), 0) << "the Total line in black at the top";
  EXPECT_GT(count(0, 16, 200, 30, 0x000000), 0) << "the Unused line below it";
  EXPECT_EQ(count(0, 30, 200, 100, 0x000000), 0);
  EXPECT_GT(count(100, 86, 200, 100, 0xFFFF00), 0) << "the rate in yellow in the bottom-right corner";
  EXPECT_EQ(count(0, 0, 200, 86, 0xFFFF00), 0);
  EXPECT_EQ(count(198, 86, 200, 100, 0xFFFF00), 0) << "the whole figure inside the screen";
  ReleaseFontCache();
}

TEST_F(PresentTest, AtlasFreeCountDoesNotMakeTheAtlas) {
  ShutdownSpriteAtlas();
  EXPECT_EQ(SpriteAtlasFreeCount(), 0u);
  EXPECT_EQ(SpriteAtlasFreeCount(), 0u) << "asking did not make the atlas";
  Open(64, 64, 32);
  InitSpriteAtlas();
  EXPECT_EQ(SpriteAtlasFreeCount(), SpriteAtlas().FreeCount());
  EXPECT_GT(SpriteAtlasFreeCount(), 0u);
  ShutdownSpriteAtlas();
}

TEST_F(PresentTest, BackBufferDumpIsAPpmWithTheChannelLosses) {
  TempWorkFolder dir;
  const struct {
    int bpp;
    const char* header;
  } cases[] = {{16, "P6\n# loss 3 2 3\n3 2\n255\n"}, {32, "P6\n# loss 0 0 0\n3 2\n255\n"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bpp);
    Open(3, 2, c.bpp);
    const plat::PixelFormat f = device_.PrimaryFormat();
    const int bytes = plat::BytesPerPixel(f);
    const std::uint32_t argb[6] = {0xFF000000, 0xFFFFFFFF, 0xFFF80000, 0xFF00FC00, 0xFF0000F8, 0xFF123456};
    std::vector<std::uint8_t> screen(6 * bytes);
    for (int i = 0; i < 6; ++i) {
      const std::uint32_t px = plat::ArgbToPixel(f, argb[i]);
      std::memcpy(&screen[i * bytes], &px, bytes);
    }
    ASSERT_TRUE(device_.WriteBackBuffer(screen.data(), 3 * bytes));
    const std::string path = dir.Host("dump" + std::to_string(c.bpp) + ".ppm");
    ASSERT_TRUE(DumpBackBufferPpm(path));
    const std::vector<std::uint8_t> file = ReadFileBytes(path);
    const std::string header(c.header);
    ASSERT_EQ(file.size(), header.size() + 18);
    EXPECT_EQ(std::string(file.begin(), file.begin() + header.size()), header);
    for (int i = 0; i < 6; ++i) {
      const std::uint32_t want = plat::PixelToArgb(f, plat::ArgbToPixel(f, argb[i]));
      const std::uint8_t* p = &file[header.size() + i * 3];
      EXPECT_EQ(static_cast<std::uint32_t>(p[0] << 16 | p[1] << 8 | p[2]), want & 0xFFFFFF) << i;
    }
    EXPECT_FALSE(DumpBackBufferPpm(dir.Host("no/such/folder/d.ppm")));
    device_.Close();
  }
  EXPECT_FALSE(DumpBackBufferPpm(dir.Host("closed.ppm"))) << "no open device";
}

TEST_F(PresentTest, ScreenshotMatchesTheBackBufferWithTheLogo) {
  TempWorkFolder dir;
  for (int bpp : {16, 32}) {
    Open(6, 4, bpp);
    const plat::PixelFormat f = device_.PrimaryFormat();
    const int bytes = plat::BytesPerPixel(f);
    std::vector<std::uint8_t> screen(6 * 4 * bytes);
    std::vector<std::uint32_t> argb(6 * 4);
    for (int i = 0; i < 24; ++i) {
      argb[i] = plat::PixelToArgb(
          f, plat::ArgbToPixel(f, 0xFF000000u | (i * 10) << 16 | (255 - i * 10) << 8 | 0x40));
      const std::uint32_t p = plat::ArgbToPixel(f, argb[i]);
      std::memcpy(&screen[i * bytes], &p, bytes);
    }
    ASSERT_TRUE(device_.WriteBackBuffer(screen.data(), 6 * bytes));
    CBitmapRes logo;
    logo.Create(2, 1);
    logo.pixels[0] = 0xFFFF00FF;  // transparent
    logo.pixels[1] = 0xFF0000F8;
    const std::string path = dir.Host("shot" + std::to_string(bpp) + ".bmp");
    CFramePresenter presenter;
    ASSERT_TRUE(presenter.SaveScreenshotBmp(path, &logo));
    const std::vector<std::uint8_t> file = ReadFileBytes(path);
    const int row = BmpRowBytes(6);
    ASSERT_EQ(file.size(), 54u + row * 4);
    for (int y = 0; y < 4; ++y) {
      for (int x = 0; x < 6; ++x) {
        const std::uint8_t* p = &file[54 + (3 - y) * row + x * 3];
        // 16-bit channels are widened by their loss alone (no bit replication).
        const std::uint32_t pixel = plat::ArgbToPixel(f, argb[y * 6 + x]);
        std::uint32_t want =
            bpp == 32 ? argb[y * 6 + x] & 0xFFFFFF
                      : ((pixel >> 11) & 0x1F) << 19 | ((pixel >> 5) & 0x3F) << 10 | (pixel & 0x1F) << 3;
        if (y == 3 && x == 5) want = 0x0000F8;
        ASSERT_EQ(static_cast<std::uint32_t>(p[2] << 16 | p[1] << 8 | p[0]), want)
            << bpp << " " << x << "," << y;
      }
    }
    ASSERT_TRUE(presenter.SaveScreenshotJpeg(dir.Host("shot.jpg"), nullptr));
    int w = 0, h = 0;
    std::vector<std::uint8_t> back;
    ASSERT_TRUE(ReadJpeg24(dir.Host("shot.jpg"), w, h, back));
    EXPECT_EQ(w, 6);
    EXPECT_EQ(h, 4);
    device_.Close();
  }
  CFramePresenter closed;
  EXPECT_FALSE(closed.SaveScreenshotBmp(dir.Host("none.bmp"), nullptr));
}

TEST_F(PresentTest, TextGoesStraightOntoTheBackBuffer) {
  plat::ScopedFixedTextPort text;
  Open(40, 20, 32);
  DrawTextOnBackBuffer(2, 3, "ab", 0x000000FF);
  std::vector<std::uint8_t> raw;
  int pitch = 0;
  ASSERT_TRUE(device_.ReadBackBuffer(raw, pitch));
  auto at = [&](int x, int y) {
    std::uint32_t p;
    std::memcpy(&p, &raw[y * pitch + x * 4], 4);
    return p & 0xFFFFFF;
  };
  // Face 0 height 12 in the fixed font: glyphs of advance 6 with ink one pixel inside the cell.
  EXPECT_EQ(at(3, 4), 0xFF0000u);
  EXPECT_EQ(at(9, 10), 0xFF0000u);
  EXPECT_EQ(at(8, 10), 0u);
  EXPECT_EQ(at(2, 3), 0u);
  EXPECT_EQ(at(14, 10), 0u);
  // A text past the edges keeps what lies inside: the first glyph's ink columns -2 to 1, rows 16 and on.
  DrawTextOnBackBuffer(-3, 15, "ab", 0x0000FF00);
  ASSERT_TRUE(device_.ReadBackBuffer(raw, pitch));
  EXPECT_EQ(at(0, 17), 0x00FF00u);
  EXPECT_EQ(at(1, 19), 0x00FF00u);
  EXPECT_EQ(at(2, 17), 0u);
  EXPECT_EQ(at(0, 15), 0u);
  const plat::TextSize size = MeasureTextOnBackBuffer("abc", 0, 1, 12, false);
  EXPECT_EQ(size.cx, 18);
  EXPECT_EQ(MeasureTextOnBackBuffer("", 0, 1, 12, false).cx, 0);
  EXPECT_EQ(MeasureTextOnBackBuffer("abc", 2, 1, 12, false).cx, 12);
  ReleaseFontCache();
}

TEST_F(PresentTest, WindowBitmapReachesTheScreenAsTiles) {
  Open(640, 480, 32);
  CSceneRenderer renderer;
  renderer.SetDevice(&device_);
  CSceneRenderer* saved = g_renderer;
  g_renderer = &renderer;
  {
    CDCBitmap bitmap(300, 100);
    bitmap.Fill(nullptr, 0x00FF0000);  // blue
    bitmap.DrawToScreen(10, 20, 300, 100, 0xFFFFFFFF);
    ASSERT_EQ(bitmap.Tiles().size(), 2u);
    EXPECT_FALSE(bitmap.Dirty());
    EXPECT_EQ(bitmap.Pixel(0, 0), 0xFF0000FFu) << "alpha made opaque before the upload";
    const std::vector<const RenderPrimitive*> quads = renderer.ListPrimitives(kListScreen);
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_FLOAT_EQ(quads[0]->vertices[0].x, 10);
    EXPECT_FLOAT_EQ(quads[0]->vertices[1].x, 266);
    EXPECT_FLOAT_EQ(quads[1]->vertices[0].x, 266);
    EXPECT_FLOAT_EQ(quads[1]->vertices[1].x, 310);
    EXPECT_FLOAT_EQ(quads[1]->vertices[2].y, 120);
    // The tile holds the bitmap's pixels in 1-5-5-5.
    std::vector<std::uint8_t> texels;
    int pitch = 0;
    ASSERT_TRUE(device_.ReadTexture(bitmap.Tiles()[1]->deviceTexture, 0, texels, pitch));
    EXPECT_EQ(texels[0] | texels[1] << 8, 0x801F);
    // Not dirty: no new upload on the next frame.
    renderer.ResetRenderLists();
    device_.ClearRecords();
    bitmap.DrawToScreen(0, 0, 100, 50, 0xFFFFFFFF);
    EXPECT_FALSE(device_.HasRecord("update-texture"));
    EXPECT_EQ(renderer.ListSize(kListScreen), 1u) << "a tile outside the drawn size is skipped";
    renderer.ResetRenderLists();
  }
  g_renderer = saved;
}

TEST_F(PresentTest, SpriteLayersThroughTheAtlas) {
  Open(64, 64, 32);
  {
    CSprRes sprite;
    SprImage image;
    image.width = 2;
    image.height = 1;
    image.coded = {1, 2};
    sprite.images[CSprRes::kPaletteImages].push_back(image);
    sprite.palette[1] = 0x8000 | (31 << 10);
    sprite.palette[2] = 0x8000 | 31;
    CActFrame frame;
    frame.layers.resize(1);
    frame.layers[0].imageIndex = 0;
    CDCBitmap bitmap(8, 8);
    bitmap.DrawActLayersTextured(0, 0, 8, 8, &sprite, &frame, 3, 2, 2.0f, nullptr);
    EXPECT_EQ(bitmap.Pixel(3, 2), 0xFFF80000u);
    EXPECT_EQ(bitmap.Pixel(4, 3), 0xFFF80000u);
    EXPECT_EQ(bitmap.Pixel(5, 2), 0xFF0000F8u);
    EXPECT_EQ(bitmap.Pixel(7, 2), 0u);
    AtlasRect r;
    EXPECT_NE(FindCachedTexture(&sprite.images[0][0], &sprite.palette, r), nullptr);
    sprite.images[0][0].coded = {2, 2};  // another image at the same place: another entry
    sprite.images[0][0].PixelsChanged();
    EXPECT_EQ(FindCachedTexture(&sprite.images[0][0], &sprite.palette, r), nullptr);
    ReleaseCachedTextures();
  }
  ShutdownSpriteAtlas();
}

TEST_F(PresentTest, PlainSurfaceDrawsClippedOntoTheBackBuffer) {
  Open(16, 4, 32);
  CSurface surface(20, 4);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 20; ++x) surface.pixels[y * 20 + x] = 0xFF000000u | static_cast<std::uint32_t>(x);
  }
  surface.pixels[11] = 0xFFFF00FF;  // the colour key
  surface.DrawAt(-10, 0, 20, 4, 0);
  std::vector<std::uint8_t> raw;
  int pitch = 0;
  ASSERT_TRUE(device_.ReadBackBuffer(raw, pitch));
  EXPECT_EQ(raw[0], 10) << "screen x 0 shows the surface's column 10";
  EXPECT_EQ(raw[4], 0) << "the key is skipped";
  EXPECT_EQ(raw[9 * 4], 19);
  EXPECT_EQ(raw[10 * 4], 0) << "nothing past the surface";
  TempWorkFolder dir;
  EXPECT_TRUE(SaveSurfaceAsJpeg(surface, dir.Host("s.jpg")));
  EXPECT_FALSE(SaveSurfaceAsJpeg(CSurface(), dir.Host("t.jpg")));
}

TEST(OverlayTest, AgeNoticeFadesAtTheTopOfTheHour) {
  AgeNotice n;
  EXPECT_FALSE(n.Step(0, 5)) << "starts only at second 0";
  EXPECT_TRUE(n.Step(0, 0));
  EXPECT_EQ(n.alpha, 1);
  for (int i = 0; i < 300; ++i) n.Step(0, 5);
  EXPECT_EQ(n.alpha, 220);
  n.Step(0, 10);
  EXPECT_EQ(n.state, 2);
  EXPECT_EQ(n.alpha, 219);
  for (int i = 0; i < 219; ++i) n.Step(1, 0);
  EXPECT_EQ(n.alpha, 0);
  EXPECT_TRUE(n.Step(1, 0)) << "the last frame draws at alpha 0";
  EXPECT_EQ(n.state, 0);
  EXPECT_FALSE(n.Step(1, 0));

  // Begin alone moves the state but not the alpha (a frame whose texture is missing).
  AgeNotice m;
  EXPECT_TRUE(m.Begin(0, 0));
  EXPECT_EQ(m.alpha, 0);
  EXPECT_TRUE(m.Begin(0, 0)) << "already fading in";
  m.Advance();
  EXPECT_EQ(m.alpha, 1);
}

TEST(OverlayTest, ScoreDigits) {
  ScoreDigits d[2];
  LayoutScoreDigits(5, 7, 1024, d);
  EXPECT_EQ(d[0].unitsX, 1024 - 207);
  EXPECT_EQ(d[1].unitsX, 1024 - 207);
  EXPECT_EQ(d[0].tensX, -1);
  LayoutScoreDigits(5, 12, 1024, d);
  EXPECT_EQ(d[0].unitsX, 1024 - 175);
  EXPECT_EQ(d[1].unitsX, 1024 - 175);
  EXPECT_EQ(d[1].tensX, 1024 - 207);
  LayoutScoreDigits(123, 0, 1024, d);
  EXPECT_EQ(d[0].tens, 2);
  EXPECT_EQ(d[0].units, 3);
}

TEST(ScreenSurfaceTest, TextureWhenItFitsElseWallpaper) {
  plat::ScopedRecordingDevice device;
  const std::uint32_t saved[5] = {g_displayDevice.textureLimits[0], g_displayDevice.textureLimits[1],
                                  g_displayDevice.textureLimits[2], g_displayDevice.textureLimits[3],
                                  g_displayDevice.textureLimits[4]};
  g_displayDevice.textureLimits[2] = g_displayDevice.textureLimits[3] = 1024;
  const int w = g_displayDevice.width, h = g_displayDevice.height;
  g_displayDevice.width = 1280;
  g_displayDevice.height = 1024;
  std::unique_ptr<CSurface> fits(CreateScreenSurface(800, 600));
  EXPECT_NE(dynamic_cast<CTexture*>(fits.get()), nullptr);
  std::unique_ptr<CSurface> big(CreateScreenSurface(1280, 1024));
  ASSERT_NE(dynamic_cast<CSurfaceWallpaper*>(big.get()), nullptr);
  EXPECT_EQ(big->width, 1280);
  std::copy(saved, saved + 5, g_displayDevice.textureLimits);
  g_displayDevice.width = w;
  g_displayDevice.height = h;
}

}  // namespace
