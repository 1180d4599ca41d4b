#pragma once
// What the OpenGL benchmarks share: an EGL surfaceless device (Mesa's llvmpipe) installed as the 3D
// port for the benchmark's run, and the display opened on it. Either one missing skips the benchmark
// with the reason.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/api/Device3D.h"
#include "render/DisplayDevice.h"

namespace benchgl {

// The device, installed as the 3D port from construction to destruction; not Ready() (and the
// benchmark skipped) when no EGL surfaceless device can be made.
class ScopedGlDevice {
 public:
  explicit ScopedGlDevice(benchmark::State& state) {
    std::string error;
    device_ = plat::CreateSurfacelessGlDevice(error);
    if (!device_) {
      state.SkipWithError(("no EGL surfaceless device: " + error).c_str());
      return;
    }
    plat::SetDevice3DPort(device_);
  }
  ~ScopedGlDevice() {
    if (!device_) return;
    plat::SetDevice3DPort(nullptr);
    plat::DestroySurfacelessGlDevice(device_);
  }
  ScopedGlDevice(const ScopedGlDevice&) = delete;
  ScopedGlDevice& operator=(const ScopedGlDevice&) = delete;

  bool Ready() const { return device_ != nullptr; }
  plat::IDevice3DPort* operator->() const { return device_; }

 private:
  plat::IDevice3DPort* device_ = nullptr;
};

// Opens the display on the installed device at width x height, 32 bits a pixel; false (and the
// benchmark skipped) when it does not open.
inline bool OpenGlDisplay(CDisplayDevice& display, benchmark::State& state, int width, int height) {
  DisplayMode mode;
  mode.width = width;
  mode.height = height;
  mode.bitsPerPixel = 32;
  if (display.Create(1, nullptr, kHalDeviceGuid, &mode, 6) == kDisplayOk) return true;
  state.SkipWithError("the display does not open");
  return false;
}

}  // namespace benchgl
