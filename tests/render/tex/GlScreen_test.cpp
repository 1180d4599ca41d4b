// Window surfaces, text and screenshots through the OpenGL device on an EGL surfaceless context.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/api/Device3D.h"
#include "platform/api/Text.h"
#include "platform/headless/ScopedFixedTextPort.h"
#include "render/DCBitmap.h"
#include "render/GlDeviceTest.h"
#include "render/Presentation.h"
#include "render/Screenshot.h"
#include "render/TextDC.h"
#include "support/TempWorkFolder.h"

namespace {

class GlScreenTest : public GlDeviceTest {
 protected:
  void SetUp() override {
    if (!device_) GTEST_SKIP() << "no EGL surfaceless OpenGL device: " << error_;
    ASSERT_EQ(OpenDisplay(64, 32), kDisplayOk);
  }
  void TearDown() override {
    if (!device_) return;
    ReleaseFontCache();
    CloseDisplay();
  }
  std::uint32_t ScreenPixel(int x, int y) {
    std::vector<std::uint8_t> raw;
    int pitch = 0;
    EXPECT_TRUE(device_->ReadBackBuffer(raw, pitch));
    const plat::PixelFormat f = device_->PrimaryFormat();
    const int bpp = plat::BytesPerPixel(f);
    std::uint32_t p = 0;
    std::memcpy(&p, &raw[static_cast<std::size_t>(y) * pitch + x * bpp], bpp);
    return plat::PixelToArgb(f, p) & 0xFFFFFF;
  }
};

TEST_F(GlScreenTest, WindowBitmapWithTextReachesTheScreenAndTheScreenshot) {
  plat::ScopedFixedTextPort text;
  std::unique_ptr<CDCBitmap> window(NewColorKeyedDCBitmap(48, 24));
  const DCRect box{0, 0, 20, 24};
  window->Fill(&box, 0xFF0000FF);  // red (GDI order)
  {
    CTextDC dc(window.get());
    dc.SelectFont(1, 12, false, false);
    dc.SetTextColor(0x00FFFFFF);
    dc.TextOut(24, 4, "ab", 2);
    dc.Release();
  }
  renderer_->ClearToBackground();
  window->DrawToScreen(8, 4, 48, 24, 0xFFFFFFFF);
  ASSERT_TRUE(renderer_->DrawScene());
  EXPECT_EQ(ScreenPixel(10, 10), 0xFF0000u) << "red through a 1-5-5-5 tile";
  EXPECT_EQ(ScreenPixel(8 + 25, 4 + 5), 0xFFFFFFu) << "white text";
  EXPECT_EQ(ScreenPixel(8 + 24, 4 + 20), 0u) << "the colour key shows the background";
  EXPECT_EQ(ScreenPixel(2, 2), 0u);

  TempWorkFolder dir;
  CFramePresenter presenter;
  ASSERT_TRUE(presenter.SaveScreenshotBmp(dir.Host("gl.bmp"), nullptr));
  std::ifstream in(dir.Host("gl.bmp"), std::ios::binary);
  const std::vector<std::uint8_t> file((std::istreambuf_iterator<char>(in)), {});
  ASSERT_EQ(file.size(), 54u + BmpRowBytes(64) * 32u);
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 64; ++x) {
      const std::uint8_t* p = &file[54 + (31 - y) * BmpRowBytes(64) + x * 3];
      ASSERT_EQ(static_cast<std::uint32_t>(p[2] << 16 | p[1] << 8 | p[0]), ScreenPixel(x, y))
          << x << "," << y;
    }
  }
}

// An image put onto the back buffer replaces the pixels under its opaque texels and nothing else, is cut
// at the edges, and leaves the device's states as they were, as the whole-frame way of the other
// devices does.
TEST_F(GlScreenTest, ImageOverTheBackBufferKeepsTheRestAndTheStates) {
  const int w = 64, h = 32;
  std::vector<std::uint32_t> background(static_cast<std::size_t>(w) * h);
  for (std::size_t i = 0; i < background.size(); ++i)
    background[i] = 0xFF000000u | static_cast<std::uint32_t>((i * 2654435761u) >> 8);
  const plat::PixelFormat f = device_->PrimaryFormat();
  const int bpp = plat::BytesPerPixel(f);
  std::vector<std::uint8_t> raw(static_cast<std::size_t>(w) * h * bpp);
  for (std::size_t i = 0; i < background.size(); ++i) {
    const std::uint32_t p = plat::ArgbToPixel(f, background[i]);
    std::memcpy(&raw[i * bpp], &p, bpp);
  }
  ASSERT_TRUE(device_->WriteBackBuffer(raw.data(), w * bpp));

  // A 6 x 5 image at (-2, 29): its left two columns and bottom two rows lie off the screen; every other
  // texel is transparent.
  const int iw = 6, ih = 5, ix = -2, iy = 29;
  std::vector<std::uint32_t> image(static_cast<std::size_t>(iw) * ih);
  for (int y = 0; y < ih; ++y)
    for (int x = 0; x < iw; ++x)
      image[static_cast<std::size_t>(y) * iw + x] = (x + y) % 2 ? 0u : 0xFF102030u + x * 16 + y;
  const std::uint32_t zFunc = device_->GetRenderState(plat::kRsZFunc);
  const std::uint32_t alphaRef = device_->GetRenderState(plat::kRsAlphaRef);
  const std::uint32_t blend = device_->GetRenderState(plat::kRsAlphaBlendEnable);
  ASSERT_TRUE(device_->DrawImageOverBackBuffer(ix, iy, iw, ih, image.data()));
  EXPECT_EQ(device_->GetRenderState(plat::kRsZFunc), zFunc);
  EXPECT_EQ(device_->GetRenderState(plat::kRsAlphaRef), alphaRef);
  EXPECT_EQ(device_->GetRenderState(plat::kRsAlphaBlendEnable), blend);

  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      std::uint32_t want = background[static_cast<std::size_t>(y) * w + x] & 0xFFFFFF;
      const int u = x - ix, v = y - iy;
      if (u >= 0 && u < iw && v >= 0 && v < ih && image[static_cast<std::size_t>(v) * iw + u] != 0)
        want = image[static_cast<std::size_t>(v) * iw + u] & 0xFFFFFF;
      ASSERT_EQ(ScreenPixel(x, y), want) << x << "," << y;
    }

  // The renderer draws on as before: a window bitmap after the image still reaches the screen.
  std::unique_ptr<CDCBitmap> window(NewColorKeyedDCBitmap(8, 8));
  const DCRect box{0, 0, 8, 8};
  window->Fill(&box, 0xFF00FF00);  // green (GDI order)
  renderer_->ClearToBackground();
  window->DrawToScreen(4, 4, 8, 8, 0xFFFFFFFF);
  ASSERT_TRUE(renderer_->DrawScene());
  EXPECT_EQ(ScreenPixel(6, 6), 0x00FF00u);
  EXPECT_EQ(ScreenPixel(20, 20), 0u);
}

}  // namespace

// The software GL driver and fontconfig keep some allocations until the process ends; they are not ours.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:swrast_dri.so\nleak:libgallium\nleak:libLLVM\nleak:libEGL_mesa.so\nleak:libglapi.so\n"
         "leak:libfontconfig.so\nleak:libexpat.so\nleak:add_to_global_resize\n";
}

// LeakSanitizer's tracer crashes (signal 11) walking the main thread's dynamic thread-local storage once
// the software GL driver is loaded, so thread-local storage is not scanned for pointers here. That can
// only add reports, never hide one; the one it adds is the dynamic loader's own table of the libraries
// Mesa opens (add_to_global_resize), suppressed by name.
extern "C" const char* __lsan_default_options() {
  return "use_tls=0";
}
