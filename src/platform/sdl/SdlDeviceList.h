#pragma once
// The device list of the OpenGL backend: one primary driver, one hardware device (the OpenGL
// context) and the display modes of the first display.
#include "platform/api/DeviceEnum.h"

namespace plat {

class SdlDeviceListPort : public IDeviceListPort {
 public:
  std::vector<DisplayDriverInfo> ListDrivers() override;
};

}  // namespace plat
