#pragma once
// A display-device list port that reports the drivers a test puts in it.
#include <vector>

#include "platform/api/DeviceEnum.h"

namespace plat {

class FixedDeviceListPort : public IDeviceListPort {
 public:
  std::vector<DisplayDriverInfo> ListDrivers() override { return drivers; }
  std::vector<DisplayDriverInfo> drivers;
};

// Installs a fixed list for the lifetime of a scope.
class ScopedDeviceListPort : public FixedDeviceListPort {
 public:
  ScopedDeviceListPort() { SetDeviceListPort(this); }
  ~ScopedDeviceListPort() override { SetDeviceListPort(nullptr); }
  ScopedDeviceListPort(const ScopedDeviceListPort&) = delete;
  ScopedDeviceListPort& operator=(const ScopedDeviceListPort&) = delete;
};

}  // namespace plat
