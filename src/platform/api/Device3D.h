#pragma once
// The 3D device port: what the display device needs of the machine. For now it opens a device on the
// main window, clears the back buffer and presents it; the renderer grows it into the full device.
// The real backend is an OpenGL context on the SDL2 window; the headless one records every call.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/api/Window.h"

namespace plat {

struct DeviceMode {
  int width = 640;
  int height = 480;
  int bitsPerPixel = 16;
  bool fullScreen = false;
};

class IDevice3DPort {
 public:
  virtual ~IDevice3DPort() = default;
  virtual bool Open(WindowHandle window, const DeviceMode& mode) = 0;
  virtual void Close() = 0;
  virtual bool IsOpen() const = 0;
  virtual const DeviceMode& Mode() const = 0;
  virtual void Clear(std::uint32_t argb) = 0;
  virtual bool Present() = 0;
};

IDevice3DPort& Device3DPort();
void SetDevice3DPort(IDevice3DPort* port);  // nullptr restores the default recording device

class RecordingDevice3D : public IDevice3DPort {
 public:
  bool Open(WindowHandle window, const DeviceMode& mode) override;
  void Close() override;
  bool IsOpen() const override { return open; }
  const DeviceMode& Mode() const override { return mode; }
  void Clear(std::uint32_t argb) override;
  bool Present() override;

  bool failOpen = false;
  bool open = false;
  DeviceMode mode;
  int presents = 0;
  std::vector<std::string> calls;
};

RecordingDevice3D& DefaultRecordingDevice();

class ScopedRecordingDevice : public RecordingDevice3D {
 public:
  ScopedRecordingDevice() { SetDevice3DPort(this); }
  ~ScopedRecordingDevice() override { SetDevice3DPort(nullptr); }
  ScopedRecordingDevice(const ScopedRecordingDevice&) = delete;
  ScopedRecordingDevice& operator=(const ScopedRecordingDevice&) = delete;
};

}  // namespace plat
