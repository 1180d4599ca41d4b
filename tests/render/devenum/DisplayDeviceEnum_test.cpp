// Device enumeration over the device-list port: usable records, mode filtering and order, the
// default mode, names, identifiers and the result codes.
#include "render/DisplayDeviceEnum.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/api/DeviceEnum.h"
#include "platform/sdl/SdlDeviceList.h"
#include "support/platform/FixedDeviceListPort.h"

namespace {

using plat::Device3DInfo;
using plat::DisplayDriverInfo;
using plat::DisplayModeInfo;

struct ModeKey {
  int w, h, bits;
  bool operator==(const ModeKey&) const = default;
};

std::vector<ModeKey> Keys(const DisplayDeviceRecord& r) {
  std::vector<ModeKey> keys;
  for (const DisplayModeInfo& m : r.modes) keys.push_back({m.width, m.height, m.bitsPerPixel});
  return keys;
}

Device3DInfo Device(const std::string& name, bool hardware, std::uint32_t depths) {
  Device3DInfo d;
  d.name = name;
  d.guid.bytes[0] = static_cast<std::uint8_t>(name.size());
  d.devCaps = hardware ? plat::kDevCapsHwRasterization : 0;
  d.renderBitDepths = depths;
  return d;
}

DisplayDriverInfo Driver(bool secondary, std::vector<Device3DInfo> devices) {
  DisplayDriverInfo d;
  d.hasGuid = secondary;
  d.guid.bytes[15] = secondary ? 7 : 0;
  d.description = secondary ? "Second Adapter" : "Primary Display Driver";
  d.caps.caps2 = plat::kDriverCaps2RenderWindowed;
  d.modes = {{1024, 768, 16}, {800, 600, 32}, {640, 480, 16},   {1024, 768, 32},
             {800, 600, 16},  {640, 480, 8},  {1280, 1024, 24}, {640, 400, 16}};
  d.devices = std::move(devices);
  return d;
}

class DeviceEnumTest : public ::testing::Test {
 protected:
  void TearDown() override { FreeDisplayDevices(); }
  plat::ScopedDeviceListPort port;
};

TEST(DeviceEnumDefault, TheHeadlessPortReportsOneDriverAndOneDevice) {
  ASSERT_EQ(EnumerateDisplayDevices(nullptr), kDeviceEnumOk);
  EXPECT_EQ(GetSeenDisplayDeviceCount(), 1);
  ASSERT_EQ(GetUsableDisplayDeviceCount(), 1);
  const DisplayDeviceRecord& r = GetDisplayDevices()[0];
  EXPECT_STREQ(r.name, "Headless");
  EXPECT_EQ(r.hardware, static_cast<std::int32_t>(plat::kDevCapsHwRasterization));
  EXPECT_EQ(r.DriverGuidPtr(), nullptr);
  EXPECT_EQ(r.DeviceGuidPtr(), &r.deviceGuid);
  EXPECT_EQ(r.desktopCompatible, 1);
  EXPECT_EQ(r.windowed, 1);
  EXPECT_EQ(
      Keys(r),
      (std::vector<ModeKey>{
          {640, 480, 16}, {640, 480, 32}, {800, 600, 16}, {800, 600, 32}, {1024, 768, 16}, {1024, 768, 32}}));
  EXPECT_EQ(r.modeCount, 6u);
  EXPECT_EQ(r.currentModeIndex, 4u);
  EXPECT_EQ(r.currentMode.width, 1024);
  EXPECT_EQ(r.currentMode.bitsPerPixel, 16);
  FreeDisplayDevices();
  EXPECT_TRUE(GetDisplayDevices()[0].modes.empty());
  EXPECT_EQ(GetDisplayDevices()[0].modeCount, 0u);
}

TEST_F(DeviceEnumTest, ResultCodesBySeenAndUsableDevices) {
  struct Case {
    const char* what;
    std::vector<DisplayDriverInfo> drivers;
    std::uint32_t result;
    int seen, usable;
  } cases[] = {
      {"no driver", {}, kDeviceEnumNoDevice, 0, 0},
      {"a driver without devices", {Driver(false, {})}, kDeviceEnumNoDevice, 0, 0},
      {"a driver that does not open",
       {[] {
         auto d = Driver(false, {Device("hal", true, plat::kRenderDepth16)});
         d.opens = false;
         return d;
       }()},
       kDeviceEnumNoDevice,
       0,
       0},
      {"a software device on a secondary driver",
       {Driver(true, {Device("rgb", false, plat::kRenderDepth16)})},
       kDeviceEnumNoUsableDevice,
       1,
       0},
      {"a device that renders at no listed depth",
       {Driver(false, {Device("hal", true, 0)})},
       kDeviceEnumNoUsableDevice,
       1,
       0},
      {"a software device on the primary driver",
       {Driver(false, {Device("rgb", false, plat::kRenderDepth16)})},
       kDeviceEnumOk,
       1,
       1},
      {"two drivers",
       {Driver(false,
               {Device("rgb", false, plat::kRenderDepth16), Device("hal", true, plat::kRenderDepth32)}),
        Driver(true,
               {Device("rgb", false, plat::kRenderDepth16), Device("hal", true, plat::kRenderDepth16)})},
       kDeviceEnumOk,
       4,
       3},
  };
  for (const Case& c : cases) {
    port.drivers = c.drivers;
    EXPECT_EQ(EnumerateDisplayDevices(nullptr), c.result) << c.what;
    EXPECT_EQ(GetSeenDisplayDeviceCount(), c.seen) << c.what;
    EXPECT_EQ(GetUsableDisplayDeviceCount(), c.usable) << c.what;
  }
}

TEST_F(DeviceEnumTest, ModesAreFilteredByRenderDepthAndSorted) {
  struct Case {
    std::uint32_t depths;
    std::vector<ModeKey> modes;
    std::uint32_t currentIndex;
    int currentWidth;
  } cases[] = {
      {plat::kRenderDepth16, {{640, 400, 16}, {640, 480, 16}, {800, 600, 16}, {1024, 768, 16}}, 3, 1024},
      {plat::kRenderDepth32, {{800, 600, 32}, {1024, 768, 32}}, 0, 0},
      {plat::kRenderDepth24 | plat::kRenderDepth32,
       {{800, 600, 32}, {1024, 768, 32}, {1280, 1024, 24}},
       0,
       0},
      {plat::kRenderDepth16 | plat::kRenderDepth32,
       {{640, 400, 16}, {640, 480, 16}, {800, 600, 16}, {800, 600, 32}, {1024, 768, 16}, {1024, 768, 32}},
       4,
       1024},
  };
  for (const Case& c : cases) {
    port.drivers = {Driver(false, {Device("hal", true, c.depths)})};
    ASSERT_EQ(EnumerateDisplayDevices(nullptr), kDeviceEnumOk);
    const DisplayDeviceRecord& r = GetDisplayDevices()[0];
    EXPECT_EQ(Keys(r), c.modes) << c.depths;
    EXPECT_EQ(r.modeCount, c.modes.size());
    EXPECT_EQ(r.currentModeIndex, c.currentIndex) << c.depths;
    EXPECT_EQ(r.currentMode.width, c.currentWidth) << c.depths;  // 0: cleared
  }
}

TEST_F(DeviceEnumTest, NamesIdentifiersAndWindowedFlags) {
  const std::string longName(45, 'n');
  DisplayDriverInfo primary = Driver(false, {Device(longName, true, plat::kRenderDepth16)});
  DisplayDriverInfo secondary = Driver(true, {Device("hal", true, plat::kRenderDepth16)});
  port.drivers = {primary, secondary};
  ASSERT_EQ(EnumerateDisplayDevices(nullptr), kDeviceEnumOk);
  ASSERT_EQ(GetUsableDisplayDeviceCount(), 2);
  const DisplayDeviceRecord* r = GetDisplayDevices();
  EXPECT_EQ(std::string(r[0].name), longName.substr(0, 38));
  EXPECT_EQ(r[0].DriverGuidPtr(), nullptr);
  EXPECT_EQ(r[0].desktopCompatible, 1);
  EXPECT_EQ(r[0].windowed, 1);
  EXPECT_TRUE(r[0].deviceGuid == primary.devices[0].guid);

  // A device of a secondary driver is named after the driver and is never desktop compatible.
  EXPECT_STREQ(r[1].name, "Second Adapter");
  ASSERT_NE(r[1].DriverGuidPtr(), nullptr);
  EXPECT_TRUE(*r[1].DriverGuidPtr() == secondary.guid);
  EXPECT_EQ(r[1].desktopCompatible, 0);
  EXPECT_EQ(r[1].windowed, 0);

  // Without the windowed capability the primary driver is not desktop compatible either.
  primary.caps.caps2 = 0;
  port.drivers = {primary};
  ASSERT_EQ(EnumerateDisplayDevices(nullptr), kDeviceEnumOk);
  EXPECT_EQ(GetDisplayDevices()[0].desktopCompatible, 0);
  EXPECT_EQ(GetUsableDisplayDeviceCount(), 1);  // each call starts afresh
}

TEST_F(DeviceEnumTest, StereoComesFromKeptModesOnly) {
  DisplayDriverInfo d = Driver(false, {Device("hal", true, plat::kRenderDepth16)});
  d.modes[3].caps2 = plat::kModeCaps2StereoLeft;  // 1024 x 768 x 32: dropped
  port.drivers = {d};
  ASSERT_EQ(EnumerateDisplayDevices(nullptr), kDeviceEnumOk);
  EXPECT_EQ(GetDisplayDevices()[0].stereoCompatible, 0);
  d.modes[2].caps2 = plat::kModeCaps2StereoLeft;  // 640 x 480 x 16: kept
  port.drivers = {d};
  ASSERT_EQ(EnumerateDisplayDevices(nullptr), kDeviceEnumOk);
  EXPECT_EQ(GetDisplayDevices()[0].stereoCompatible, 1);
}

int g_confirmCalls = 0;
int RejectNamesStartingWithX(const plat::DriverCapsInfo& caps, const Device3DInfo& device) {
  ++g_confirmCalls;
  EXPECT_EQ(caps.caps2, plat::kDriverCaps2RenderWindowed);
  return device.name[0] == 'x' ? -1 : 0;
}

TEST_F(DeviceEnumTest, TheConfirmCallbackRejectsDevicesAndTwentyRecordsAtMost) {
  port.drivers = {
      Driver(false, {Device("xa", true, plat::kRenderDepth16), Device("hal", true, plat::kRenderDepth16),
                     Device("xb", true, plat::kRenderDepth16)})};
  g_confirmCalls = 0;
  ASSERT_EQ(EnumerateDisplayDevices(RejectNamesStartingWithX), kDeviceEnumOk);
  EXPECT_EQ(g_confirmCalls, 3);
  EXPECT_EQ(GetSeenDisplayDeviceCount(), 3);
  ASSERT_EQ(GetUsableDisplayDeviceCount(), 1);
  EXPECT_STREQ(GetDisplayDevices()[0].name, "hal");
  EXPECT_TRUE(GetDisplayDevices()[1].modes.empty());

  std::vector<Device3DInfo> many;
  for (int i = 0; i < 25; ++i) many.push_back(Device("d" + std::to_string(i), true, plat::kRenderDepth16));
  port.drivers = {Driver(false, many)};
  ASSERT_EQ(EnumerateDisplayDevices(nullptr), kDeviceEnumOk);
  EXPECT_EQ(GetSeenDisplayDeviceCount(), 25);
  EXPECT_EQ(GetUsableDisplayDeviceCount(), kMaxDisplayDevices);
  EXPECT_STREQ(GetDisplayDevices()[kMaxDisplayDevices - 1].name, "d19");
}

TEST(DeviceEnumCounters, EachCounterCountsOnItsOwn) {
  const int a = BumpDisplayDeviceCounter(0);
  EXPECT_EQ(BumpDisplayDeviceCounter(0), a + 1);
  const int d = BumpDisplayDeviceCounter(3);
  EXPECT_EQ(BumpDisplayDeviceCounter(3), d + 1);
  EXPECT_EQ(BumpDisplayDeviceCounter(0), a + 2);
  EXPECT_EQ(BumpDisplayDeviceCounter(4), 0);
  EXPECT_EQ(BumpDisplayDeviceCounter(-1), 0);
}

}  // namespace

namespace {

TEST_F(DeviceEnumTest, TheOpenGlDriverOffersEachDisplaySizeAtBothDepths) {
  port.drivers = {
      plat::SdlDeviceListPort::DriverForSizes({{1920, 1080}, {1024, 768}, {1920, 1080}, {0, 0}, {800, 600}})};
  ASSERT_EQ(EnumerateDisplayDevices(nullptr), kDeviceEnumOk);
  ASSERT_EQ(GetUsableDisplayDeviceCount(), 1);
  const DisplayDeviceRecord& r = GetDisplayDevices()[0];
  EXPECT_STREQ(r.name, "OpenGL");
  EXPECT_EQ(r.windowed, 1);
  EXPECT_EQ(Keys(r), (std::vector<ModeKey>{{800, 600, 16},
                                           {800, 600, 32},
                                           {1024, 768, 16},
                                           {1024, 768, 32},
                                           {1920, 1080, 16},
                                           {1920, 1080, 32}}));
  EXPECT_EQ(r.currentModeIndex, 2u);

  // Before the video subsystem starts the driver shows no modes: a device seen, none usable.
  plat::SdlDeviceListPort gl;
  port.drivers = gl.ListDrivers();
  EXPECT_EQ(EnumerateDisplayDevices(nullptr), kDeviceEnumNoUsableDevice);
}

}  // namespace
