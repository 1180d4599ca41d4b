#pragma once
// The OpenGL 3D device on the SDL2 main window.
#include "platform/gl/GlDeviceCore.h"

namespace plat {

class GlDevice3D : public GlDeviceCore {
 public:
  ~GlDevice3D() override;
  bool Open(WindowHandle window, const DeviceMode& mode) override;
  void Close() override;
  bool IsOpen() const override { return context_ != nullptr; }
  bool Present() override;

 private:
  void* context_ = nullptr;
};

}  // namespace plat
