#pragma once
// The display-device list port: the display drivers of the machine, the 3D devices each driver offers
// and the display modes it can show, as the device enumeration reads them. Capability words keep the
// bit numbers the enumeration tests (listed beside each field).
//
// Backends: the headless port reports one primary driver with one hardware device and a fixed set
// of modes; the OpenGL backend reports one primary driver with one hardware device (the OpenGL
// context) and the modes of the first display.
#include <cstdint>
#include <string>
#include <vector>

namespace plat {

struct DeviceGuid {
  std::uint8_t bytes[16] = {};
  bool operator==(const DeviceGuid& o) const;
};

constexpr std::uint32_t kModeCaps2StereoLeft = 0x80000;        // the mode can show a left stereo surface
constexpr std::uint32_t kDriverCaps2RenderWindowed = 0x80000;  // the driver can render in a window
constexpr std::uint32_t kDevCapsHwRasterization = 0x80000;     // the device rasterises in hardware
constexpr std::uint32_t kRenderDepth32 = 0x100;
constexpr std::uint32_t kRenderDepth24 = 0x200;
constexpr std::uint32_t kRenderDepth16 = 0x400;

struct DisplayModeInfo {
  int width = 0;
  int height = 0;
  int bitsPerPixel = 0;
  std::uint32_t caps2 = 0;  // kModeCaps2StereoLeft
};

struct DriverCapsInfo {
  std::uint32_t size = 380;
  std::uint32_t caps = 0;
  std::uint32_t caps2 = 0;  // kDriverCaps2RenderWindowed
  std::uint32_t videoMemory = 0;
};

struct Device3DInfo {
  std::string name;
  std::string description;
  DeviceGuid guid;
  std::uint32_t devCaps = 0;          // kDevCapsHwRasterization
  std::uint32_t renderBitDepths = 0;  // kRenderDepth32 | kRenderDepth24 | kRenderDepth16
};

struct DisplayDriverInfo {
  bool hasGuid = false;  // false: the primary display driver
  DeviceGuid guid;
  std::string description;
  std::string name;
  bool opens = true;  // false: the driver's drawing object cannot be made
  DriverCapsInfo caps;
  DriverCapsInfo emulationCaps;
  std::vector<DisplayModeInfo> modes;  // in the driver's order
  std::vector<Device3DInfo> devices;
};

class IDeviceListPort {
 public:
  virtual ~IDeviceListPort() = default;
  virtual std::vector<DisplayDriverInfo> ListDrivers() = 0;
};

IDeviceListPort& DeviceListPort();
void SetDeviceListPort(IDeviceListPort* port);  // nullptr restores the headless port

// The one driver the backends report: primary, able to render in a window, with one hardware device
// that renders at 16 and 32 bits, showing `modes`.
DisplayDriverInfo SingleDisplayDriver(const std::string& deviceName, std::vector<DisplayModeInfo> modes);

}  // namespace plat
