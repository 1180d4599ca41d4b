#include "render/DisplayDeviceEnum.h"

#include <algorithm>
#include <cstring>

namespace {

struct EnumState {
  DeviceConfirmFn confirm = nullptr;
  int seen = 0;
  int usable = 0;
  DisplayDeviceRecord records[kMaxDisplayDevices];
  int counters[4] = {0, 0, 0, 0};
};

EnumState& State() {
  static EnumState state;
  return state;
}

// The driver's part of every record of its devices.
struct DriverRecord {
  const plat::DisplayDriverInfo* info = nullptr;
  std::int32_t desktopCompatible = 0;
  std::vector<plat::DisplayModeInfo> modes;  // sorted
};

void CopyName(char (&dest)[40], const std::string& text) {
  std::memset(dest, 0, sizeof dest);
  std::memcpy(dest, text.data(), std::min<std::size_t>(text.size(), 38));
}

bool RendersAt(const plat::Device3DInfo& d, int bits) {
  switch (bits) {
    case 32:
      return (d.renderBitDepths & plat::kRenderDepth32) != 0;
    case 24:
      return (d.renderBitDepths & plat::kRenderDepth24) != 0;
    case 16:
      return (d.renderBitDepths & plat::kRenderDepth16) != 0;
    default:
      return false;
  }
}

void DeviceStep(EnumState& st, const DriverRecord& driver, const plat::Device3DInfo& device) {
  ++st.seen;
  if (st.usable >= kMaxDisplayDevices) return;  // the record array is full
  const plat::DisplayDriverInfo& info = *driver.info;
  DisplayDeviceRecord& r = st.records[st.usable];
  r = DisplayDeviceRecord();
  r.deviceDesc = device;
  r.hardware = static_cast<std::int32_t>(device.devCaps & plat::kDevCapsHwRasterization);
  r.desktopCompatible = driver.desktopCompatible;
  r.driverCaps = info.caps;
  r.emulationCaps = info.emulationCaps;
  r.deviceGuid = device.guid;
  r.modes.reserve(driver.modes.size());
  if (info.hasGuid) {
    r.driverGuid = info.guid;
    r.hasDriverGuid = true;
    CopyName(r.name, info.description);
  } else {
    CopyName(r.name, device.name);
  }

  const bool skip = (info.hasGuid && !r.hardware) || (st.confirm && st.confirm(info.caps, device) < 0);
  if (!skip) {
    for (const plat::DisplayModeInfo& m : driver.modes) {
      if (!RendersAt(device, m.bitsPerPixel)) continue;
      r.modes.push_back(m);
      if (m.caps2 & plat::kModeCaps2StereoLeft) r.stereoCompatible = 1;
    }
  }
  if (skip || r.modes.empty()) {
    r = DisplayDeviceRecord();
    return;
  }
  r.modeCount = static_cast<std::uint32_t>(r.modes.size());
  for (std::uint32_t i = 0; i < r.modeCount; ++i) {
    const plat::DisplayModeInfo& m = r.modes[i];
    if (m.width == 1024 && m.height == 768 && m.bitsPerPixel == 16) {
      r.currentMode = m;
      r.currentModeIndex = i;
    }
  }
  r.windowed = r.desktopCompatible;
  ++st.usable;
}

}  // namespace

std::uint32_t EnumerateDisplayDevices(DeviceConfirmFn confirm) {
  EnumState& st = State();
  FreeDisplayDevices();
  for (DisplayDeviceRecord& r : st.records) r = DisplayDeviceRecord();
  st.seen = 0;
  st.usable = 0;
  st.confirm = confirm;

  const std::vector<plat::DisplayDriverInfo> drivers = plat::DeviceListPort().ListDrivers();
  for (const plat::DisplayDriverInfo& info : drivers) {
    if (!info.opens) continue;
    DriverRecord driver;
    driver.info = &info;
    driver.desktopCompatible = !info.hasGuid && (info.caps.caps2 & plat::kDriverCaps2RenderWindowed) ? 1 : 0;
    driver.modes = info.modes;
    std::sort(driver.modes.begin(), driver.modes.end(),
              [](const plat::DisplayModeInfo& a, const plat::DisplayModeInfo& b) {
                if (a.width != b.width) return a.width < b.width;
                if (a.height != b.height) return a.height < b.height;
                return a.bitsPerPixel < b.bitsPerPixel;
              });
    for (const plat::Device3DInfo& device : info.devices) DeviceStep(st, driver, device);
  }
  if (st.usable > 0) return kDeviceEnumOk;
  return st.seen == 0 ? kDeviceEnumNoDevice : kDeviceEnumNoUsableDevice;
}

DisplayDeviceRecord* GetDisplayDevices() {
  return State().records;
}
int GetUsableDisplayDeviceCount() {
  return State().usable;
}
int GetSeenDisplayDeviceCount() {
  return State().seen;
}

void FreeDisplayDevices() {
  for (DisplayDeviceRecord& r : State().records) {
    r.modes.clear();
    r.modes.shrink_to_fit();
    r.modeCount = 0;  // the count never names modes that are gone
  }
}

int BumpDisplayDeviceCounter(int which) {
  if (which < 0 || which > 3) return 0;
  return ++State().counters[which];
}
