#pragma once
// The device list of the OpenGL backend: one primary driver, one hardware device (the OpenGL
// context) and the display modes of the first display.
#include <utility>
#include <vector>

#include "platform/api/DeviceEnum.h"

namespace plat {

class SdlDeviceListPort : public IDeviceListPort {
 public:
  // Nothing listed while the video subsystem is not started: the driver then shows no modes.
  std::vector<DisplayDriverInfo> ListDrivers() override;

  // The driver for the display's sizes (width, height; repeats allowed, as displays list refresh
  // rates apart): each size once, at 16 and at 32 bits, since the OpenGL device renders a 16-bit or a
  // 32-bit back buffer on any display.
  static DisplayDriverInfo DriverForSizes(const std::vector<std::pair<int, int>>& sizes);
};

}  // namespace plat
