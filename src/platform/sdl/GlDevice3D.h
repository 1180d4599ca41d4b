#pragma once
// The OpenGL 3D device on the SDL2 main window. Its frames follow at the display's rate: the swap waits
// for the display where the driver offers a swap interval, else the device sleeps to the display's
// rate after the swap.
#include "platform/gl/GlDeviceCore.h"
#include "platform/sdl/FramePacer.h"

namespace plat {

class GlDevice3D : public GlDeviceCore {
 public:
  ~GlDevice3D() override;
  bool Open(WindowHandle window, const DeviceMode& mode) override;
  void Close() override;
  bool IsOpen() const override { return context_ != nullptr; }
  bool Present() override;
  void PaceFrame() override;

 private:
  void* context_ = nullptr;
  FramePacer pacer_;
};

}  // namespace plat
