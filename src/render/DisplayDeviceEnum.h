#pragma once
// Device enumeration: every display driver and every 3D device on it, with the display modes each
// device can render to. Each usable device gets a record with its identifiers, capabilities and a
// default mode (the last 1024 x 768 x 16 mode it keeps). Nothing in the client calls it: start-up
// takes the driver and device identifiers from the registry.
#include <cstdint>
#include <vector>

#include "platform/api/DeviceEnum.h"

struct DisplayDeviceRecord {
  // The device name, or for a device of a secondary display driver the driver's description; at
  // most 38 characters and a terminator.
  char name[40] = {};
  plat::Device3DInfo deviceDesc;  // as reported
  std::int32_t hardware = 0;      // deviceDesc.devCaps & kDevCapsHwRasterization
  plat::DriverCapsInfo driverCaps;
  plat::DriverCapsInfo emulationCaps;
  plat::DisplayModeInfo currentMode;  // the default mode; cleared when there is none
  std::int32_t windowed = 0;          // a copy of desktopCompatible
  plat::DeviceGuid deviceGuid;
  plat::DeviceGuid driverGuid;
  bool hasDriverGuid = false;
  std::vector<plat::DisplayModeInfo> modes;  // the modes this device can render to
  std::uint32_t modeCount = 0;
  std::uint32_t currentModeIndex = 0;
  std::int32_t desktopCompatible = 0;  // primary driver that can render in a window
  std::int32_t stereoCompatible = 0;   // a kept mode can show a left stereo surface

  const plat::DeviceGuid* DeviceGuidPtr() const { return &deviceGuid; }
  // Null for the primary display driver.
  const plat::DeviceGuid* DriverGuidPtr() const { return hasDriverGuid ? &driverGuid : nullptr; }
};

// Accepts a device by answering a non-negative value.
using DeviceConfirmFn = int (*)(const plat::DriverCapsInfo& driverCaps, const plat::Device3DInfo& device);

inline constexpr int kMaxDisplayDevices = 20;
inline constexpr std::uint32_t kDeviceEnumOk = 0;
inline constexpr std::uint32_t kDeviceEnumNoDevice = 0x81000002u;        // no device seen at all
inline constexpr std::uint32_t kDeviceEnumNoUsableDevice = 0x81000003u;  // devices seen, none usable

// Lists the drivers of the device-list port and fills the records; each call starts afresh.
std::uint32_t EnumerateDisplayDevices(DeviceConfirmFn confirm);
// The record array (kMaxDisplayDevices records), the usable ones first.
DisplayDeviceRecord* GetDisplayDevices();
int GetUsableDisplayDeviceCount();
int GetSeenDisplayDeviceCount();
// Deletes every record's mode list (its mode count becomes 0).
void FreeDisplayDevices();

// Four counters beside the enumeration, each raised by one and answered by its own call
// (which = 0..3); any other number answers 0.
int BumpDisplayDeviceCounter(int which);
