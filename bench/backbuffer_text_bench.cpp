// Text drawn straight onto the back buffer, as the frame statistics (--frame-stats) and the screenshot
// stamp do: three status texts a frame on a 1024 x 768 back buffer of the OpenGL device (EGL
// surfaceless, Mesa llvmpipe), after a scene was drawn and before the frame is presented. Arg 0 measures
// the present alone (the baseline), Arg 1 the three texts and the present.
#include <benchmark/benchmark.h>

#include <string>

#include "app/core/ClientInfo.h"
#include "platform/api/Device3D.h"
#include "platform/api/Text.h"
#include "render/DCSurface.h"
#include "render/DisplayDevice.h"
#include "render/SceneRenderer.h"
#include "render/TestScene.h"
#include "render/TextDC.h"
#include "render/math/AngleTables.h"

namespace {

void BM_StatusTextsOnGlBackBuffer(benchmark::State& state) {
  BuildTrigTables();
  std::string error;
  plat::IDevice3DPort* device = plat::CreateSurfacelessGlDevice(error);
  if (!device) {
    state.SkipWithError(("no EGL surfaceless device: " + error).c_str());
    return;
  }
  plat::SetDevice3DPort(device);
  ReleaseFontCache();
  LanguageKind = 0;
  MultiCodePageMode = 0;
  {
    CDisplayDevice display;
    DisplayMode mode;
    mode.width = 1024;
    mode.height = 768;
    mode.bitsPerPixel = 32;
    if (display.Create(1, nullptr, kHalDeviceGuid, &mode, 6) != kDisplayOk) {
      state.SkipWithError("the display does not open");
    } else {
      CSceneRenderer* renderer = display.CreateRenderer();
      const bool texts = state.range(0) != 0;
      int frame = 0;
      for (auto _ : state) {
        // The scene is drawn and finished outside the measured time.
        state.PauseTiming();
        renderer->ClearToBackground();
        FileTestScene(*renderer, frame++);
        renderer->DrawScene();
        device->Present();  // waits for the frame (glFinish)
        state.ResumeTiming();
        if (texts) {
          // What --frame-stats draws: two lines at the top and the frame rate at the bottom right.
          DrawTextOnBackBuffer(0, 0, "fps: 60.0", 0x000000);
          DrawTextOnBackBuffer(0, 16, "unused textures: 12 of 48", 0x000000);
          DrawTextOnBackBuffer(1024 - 40, 768 - 14, "60", 0x00FFFF);
        }
        device->Present();  // the texts' writes are finished inside the measured time
      }
      ReleaseTestScene();
      ReleaseFontCache();
      DestroyRenderer(renderer);
      display.Destroy();
    }
  }
  plat::SetDevice3DPort(nullptr);
  plat::DestroySurfacelessGlDevice(device);
}
BENCHMARK(BM_StatusTextsOnGlBackBuffer)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(100);

}  // namespace
