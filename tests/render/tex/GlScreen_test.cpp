// Window surfaces, text and screenshots through the OpenGL device on an EGL surfaceless context.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/api/Device3D.h"
#include "platform/api/Text.h"
#include "render/DCBitmap.h"
#include "render/GlDeviceTest.h"
#include "render/Presentation.h"
#include "render/Screenshot.h"
#include "render/TextDC.h"
#include "support/TempWorkFolder.h"
#include "support/platform/ScopedFixedTextPort.h"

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
