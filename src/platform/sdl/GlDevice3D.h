#pragma once
// The OpenGL 3D device on the SDL2 main window.
#include "platform/api/Device3D.h"

namespace plat {

class GlDevice3D : public IDevice3DPort {
 public:
  ~GlDevice3D() override;
  bool Open(WindowHandle window, const DeviceMode& mode) override;
  void Close() override;
  bool IsOpen() const override { return context_ != nullptr; }
  const DeviceMode& Mode() const override { return mode_; }
  void Clear(std::uint32_t argb) override;
  bool Present() override;

 private:
  void* context_ = nullptr;
  DeviceMode mode_;
};

}  // namespace plat
