#pragma once
// A test fixture on the OpenGL device of an EGL surfaceless context (Mesa's software rasteriser): the
// device is made once per suite, and each test opens a 32-bit display and its renderer on it. Shared by
// the render test folders that draw through real OpenGL (included as "render/GlDeviceTest.h" from the
// tests root).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/api/Device3D.h"
#include "render/DisplayDevice.h"
#include "render/SceneRenderer.h"

class GlDeviceTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string error;
    device_ = plat::CreateSurfacelessGlDevice(error);
    error_ = error;
  }
  static void TearDownTestSuite() {
    plat::DestroySurfacelessGlDevice(device_);
    device_ = nullptr;
  }

  // Installs the device and opens a width x height display on it; the renderer is made once it opens.
  std::int32_t OpenDisplay(int width, int height) {
    plat::SetDevice3DPort(device_);
    DisplayMode mode;
    mode.width = width;
    mode.height = height;
    mode.bitsPerPixel = 32;
    const std::int32_t result = display_.Create(1, nullptr, kHalDeviceGuid, &mode, 6);
    if (result == kDisplayOk) renderer_ = display_.CreateRenderer();
    return result;
  }
  void CloseDisplay() {
    DestroyRenderer(renderer_);  // the renderer clears g_renderer when it is the one in use
    renderer_ = nullptr;
    display_.Destroy();
    plat::SetDevice3DPort(nullptr);
  }

  static inline plat::IDevice3DPort* device_ = nullptr;
  static inline std::string error_;  // why no device could be made
  CDisplayDevice display_;
  CSceneRenderer* renderer_ = nullptr;
};
