#include "platform/api/DeviceEnum.h"

#include <cstring>

namespace plat {
namespace {

IDeviceListPort* g_deviceListPort = nullptr;

class HeadlessDeviceList : public IDeviceListPort {
 public:
  std::vector<DisplayDriverInfo> ListDrivers() override {
    std::vector<DisplayModeInfo> modes;
    for (int bits : {16, 32}) {
      for (auto [w, h] : {std::pair{640, 480}, std::pair{800, 600}, std::pair{1024, 768}}) {
        modes.push_back(DisplayModeInfo{w, h, bits, 0});
      }
    }
    return {SingleDisplayDriver("Headless", modes)};
  }
};

}  // namespace

bool DeviceGuid::operator==(const DeviceGuid& o) const {
  return std::memcmp(bytes, o.bytes, sizeof bytes) == 0;
}

IDeviceListPort& DeviceListPort() {
  static HeadlessDeviceList headless;
  return g_deviceListPort ? *g_deviceListPort : headless;
}

void SetDeviceListPort(IDeviceListPort* port) {
  g_deviceListPort = port;
}

DisplayDriverInfo SingleDisplayDriver(const std::string& deviceName, std::vector<DisplayModeInfo> modes) {
  DisplayDriverInfo d;
  d.description = "Primary Display Driver";
  d.name = "display";
  d.caps.caps2 = kDriverCaps2RenderWindowed;
  d.modes = std::move(modes);
  Device3DInfo dev;
  dev.name = deviceName;
  dev.description = deviceName + " hardware device";
  dev.guid.bytes[0] = 1;
  dev.devCaps = kDevCapsHwRasterization;
  dev.renderBitDepths = kRenderDepth16 | kRenderDepth32;
  d.devices.push_back(dev);
  return d;
}

}  // namespace plat
