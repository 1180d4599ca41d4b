// Text drawn straight onto the back buffer, as the frame statistics (--frame-stats) and the screenshot
// stamp do: three status texts a frame on a 1024 x 768 back buffer of the OpenGL device (EGL
// surfaceless, Mesa llvmpipe), after the scene was flushed and before the frame is presented. Arg 0 is
// the frame without the texts (the back buffer cleared, flushed and presented), Arg 1 the frame with
// them: the difference is what the texts cost. Arg 2 draws the same texts the way that reads the whole
// back buffer, draws into it and writes it back (a surface over the back buffer and a text context on
// it), for comparison. The CPU column is the whole process's (the rasteriser's threads included).
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>

#include "GlBench.h"
#include "core/ClientInfo.h"
#include "math/AngleTables.h"
#include "platform/api/Device3D.h"
#include "platform/api/Text.h"
#include "render/DCSurface.h"
#include "render/DisplayDevice.h"
#include "render/SceneRenderer.h"
#include "render/TextDC.h"

namespace {

// One text drawn through a surface over the whole back buffer: read back, drawn on, written back.
void DrawTextThroughTheWholeFrame(int x, int y, const char* text, std::uint32_t colorRef) {
  std::unique_ptr<CDCSurface> screen = CDCSurface::OnBackBuffer();
  CTextDC dc(screen.get());
  dc.SelectFont(0, 12, false, false);
  dc.SetTextColor(colorRef);
  dc.TextOut(x, y, text, static_cast<int>(std::strlen(text)));
  dc.Release();
}

void BM_StatusTextsOnGlBackBuffer(benchmark::State& state) {
  BuildTrigTables();
  benchgl::ScopedGlDevice device(state);
  if (!device.Ready()) return;
  ReleaseFontCache();
  LanguageKind = 0;
  MultiCodePageMode = 0;
  {
    CDisplayDevice display;
    if (benchgl::OpenGlDisplay(display, state, 1024, 768)) {
      CSceneRenderer* renderer = display.CreateRenderer();
      const int texts = static_cast<int>(state.range(0));
      for (auto _ : state) {
        renderer->ClearToBackground();
        renderer->DrawScene();
        if (texts == 1) {
          // What --frame-stats draws: two lines at the top and the frame rate at the bottom right.
          DrawTextOnBackBuffer(0, 0, "fps: 60.0", 0x000000);
          DrawTextOnBackBuffer(0, 16, "unused textures: 12 of 48", 0x000000);
          DrawTextOnBackBuffer(1024 - 40, 768 - 14, "60", 0x00FFFF);
        } else if (texts == 2) {
          DrawTextThroughTheWholeFrame(0, 0, "fps: 60.0", 0x000000);
          DrawTextThroughTheWholeFrame(0, 16, "unused textures: 12 of 48", 0x000000);
          DrawTextThroughTheWholeFrame(1024 - 40, 768 - 14, "60", 0x00FFFF);
        }
        device->Present();  // waits for the frame (glFinish)
      }
      ReleaseFontCache();
      DestroyRenderer(renderer);
      display.Destroy();
    }
  }
}
BENCHMARK(BM_StatusTextsOnGlBackBuffer)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->MinTime(2.0);

}  // namespace
