#include "render/DisplayDevice.h"

#include <cstring>

#include "platform/api/Window.h"
#include "render/SceneRenderer.h"
#include "res/ErrorSink.h"

using plat::DeviceResult;
using plat::SurfaceKind;

CDisplayDevice g_displayDevice;

const std::uint8_t kHalDeviceGuid[16] = {0xE0, 0x3D, 0xE6, 0x84, 0xAA, 0x46, 0xCF, 0x11,
                                         0x81, 0x6F, 0x00, 0x00, 0xC0, 0x20, 0x15, 0x6E};
const std::uint8_t kTnLHalDeviceGuid[16] = {0x78, 0x9E, 0x04, 0xF5, 0x61, 0x48, 0xD2, 0x11,
                                            0xA4, 0x07, 0x00, 0xA0, 0xC9, 0x06, 0x29, 0xA8};

namespace {
constexpr std::uint32_t kCapsVideoMemory = 0x4000;
constexpr std::uint32_t kCapsSystemMemory = 0x800;

std::int32_t SurfaceFailure(DeviceResult r, std::int32_t code) {
  return r == DeviceResult::kOutOfVideoMemory ? kDisplayOutOfVideoMemory : code;
}

int TrailingZeros(std::uint32_t m) {
  int n = 0;
  while (!(m & 1u)) {
    m >>= 1;
    ++n;
  }
  return n;
}

int SpanBits(std::uint32_t m) {  // bits from the lowest to the highest set bit
  int low = TrailingZeros(m), high = 31;
  while (!(m & (1u << high))) --high;
  return high - low + 1;
}
}  // namespace

std::int32_t CDisplayDevice::Create(plat::WindowHandle w, const std::uint8_t* driverGuid,
                                    const std::uint8_t* deviceGuid, const DisplayMode* mode, unsigned flags) {
  (void)driverGuid;  // the port has one display driver
  window = w;
  if (!w || !deviceGuid || ((flags & kDisplayFullScreen) && !mode)) return kDisplayInvalidArg;
  fullScreen = (flags & kDisplayFullScreen) != 0;
  if (fullScreen) plat::WindowPort().ShowWindow(w, plat::kSwShowMaximized);
  const std::int32_t result = CreateObjects(deviceGuid, mode, flags);
  if (result < 0) {
    Destroy();
    return result == kDisplayGenericFailure ? kDisplayCreateFailed : result;
  }
  if (hasDevice) {
    using namespace plat;
    IDevice3DPort& d = *port_;
    d.SetRenderState(kRsCullMode, kCullNone);
    d.SetRenderState(kRsZFunc, kCmpLessEqual);
    d.SetRenderState(kRsTexturePerspective, 1);
    d.SetRenderState(kRsAlphaFunc, kCmpGreaterEqual);
    d.SetRenderState(kRsAlphaRef, 240);
    d.SetRenderState(kRsColorKeyEnable, 1);
    d.SetRenderState(kRsZEnable, 1);
    d.SetRenderState(kRsZWriteEnable, 1);
    d.SetRenderState(kRsSrcBlend, kBlendSrcAlpha);
    d.SetRenderState(kRsDestBlend, kBlendInvSrcAlpha);
    d.SetTextureStageState(0, kTssTexCoordIndex, 0);
    d.SetTextureStageState(0, kTssColorOp, kTopModulate);
    d.SetTextureStageState(0, kTssColorArg1, kTaTexture);
    d.SetTextureStageState(0, kTssColorArg2, kTaDiffuse);
    d.SetTextureStageState(0, kTssAlphaOp, kTopModulate);
    d.SetTextureStageState(0, kTssAlphaArg1, kTaTexture);
    d.SetTextureStageState(0, kTssAlphaArg2, kTaDiffuse);
    d.SetTextureStageState(1, kTssTexCoordIndex, 1);
    d.SetTextureStageState(1, kTssColorArg1, kTaTexture);
    d.SetTextureStageState(1, kTssColorOp, kTopModulateAlphaAddColor);
    d.SetTextureStageState(1, kTssColorArg2, kTaCurrent);
    d.SetTextureStageState(1, kTssAlphaOp, kTopDisable);
    d.SetTextureStageState(2, kTssColorOp, kTopDisable);
    d.SetTextureStageState(2, kTssAlphaOp, kTopDisable);
    d.SetTextureStageState(0, kTssAddressV, kTaddWrap);
    d.SetTextureStageState(0, kTssMinFilter, kTexfLinear);
    d.SetTextureStageState(0, kTssMagFilter, kTexfLinear);
    d.SetTextureStageState(1, kTssMinFilter, kTexfLinear);
    d.SetTextureStageState(1, kTssMagFilter, kTexfLinear);
    d.SetTextureStageState(0, kTssAddress, kTaddClamp);
    d.SetTextureStageState(1, kTssAddress, kTaddBorder);
    d.SetTextureStageState(1, kTssBorderColor, 0xFF000000u);
  }
  return result;
}

std::int32_t CDisplayDevice::CreateObjects(const std::uint8_t* deviceGuid, const DisplayMode* mode,
                                           unsigned flags) {
  const bool hal = deviceGuid && (std::memcmp(deviceGuid, kHalDeviceGuid, 16) == 0 ||
                                  std::memcmp(deviceGuid, kTnLHalDeviceGuid, 16) == 0);
  surfaceMemoryCaps = hal ? kCapsVideoMemory : kCapsSystemMemory;
  std::int32_t r = CreateDirectDraw(mode, flags);
  if (r < 0) return r;
  r = CreateBuffers(mode, flags);
  if (r < 0) return r;
  if (deviceGuid) {
    r = CreateDirect3D(deviceGuid, flags);
    if (r < 0) return r;
    r = CreateZBuffer();
  }
  return r;
}

std::int32_t CDisplayDevice::CreateDirectDraw(const DisplayMode* mode, unsigned flags) {
  port_ = &plat::Device3DPort();
  plat::DeviceMode m;
  if (mode) {
    m.width = mode->width;
    m.height = mode->height;
    m.bitsPerPixel = mode->bitsPerPixel;
  }
  m.fullScreen = fullScreen;
  if (!port_->Open(window, m)) return kDisplayNoDirectDraw;
  hasDirectDraw = true;
  std::uint32_t level = fullScreen ? 0x13u : 0x08u;
  level += 0x400;
  if (!(flags & kDisplayKeepFpu)) level += 0x800;
  if (port_->SetCooperativeLevel(level) != DeviceResult::kOk) return kDisplayCooperativeLevel;
  return kDisplayOk;
}

std::int32_t CDisplayDevice::CreateBuffers(const DisplayMode* mode, unsigned flags) {
  const bool back = (flags & kDisplayBackBufferFlag) != 0;
  const plat::DeviceMode& opened = port_->Mode();
  if (fullScreen) {
    width = mode->width;
    height = mode->height;
    viewportRect = ScreenRect{0, 0, width, height};
    screenRect = viewportRect;
    const bool vga = mode->width == 320 && mode->height == 200 && mode->bitsPerPixel == 8;
    if (port_->SetDisplayMode(width, height, mode->bitsPerPixel, mode->refreshRate, vga ? 1u : 0u) !=
        DeviceResult::kOk)
      return kDisplayMode;
    DeviceResult r = port_->CreateSurface(SurfaceKind::kPrimary, back ? 0x2218u : 0x2200u, width, height);
    if (r != DeviceResult::kOk) return SurfaceFailure(r, kDisplayPrimary);
    hasPrimary = true;
    if (back) {
      r = port_->CreateSurface(SurfaceKind::kBackBuffer, 0x4u, width, height);
      if (r != DeviceResult::kOk) return SurfaceFailure(r, kDisplayBackBuffer);
      hasBackBuffer = true;
    }
  } else {
    // The client area is the opened size; the port places it, so its screen rectangle is the same.
    width = opened.width;
    height = opened.height;
    viewportRect = ScreenRect{0, 0, width, height};
    screenRect = viewportRect;
    DeviceResult r = port_->CreateSurface(SurfaceKind::kPrimary, back ? 0x200u : 0x2200u, width, height);
    if (r != DeviceResult::kOk) return SurfaceFailure(r, kDisplayPrimary);
    hasPrimary = true;
    if (port_->CreateClipper() != DeviceResult::kOk) return kDisplayClipper;
    if (back) {
      r = port_->CreateSurface(SurfaceKind::kBackBuffer, 0x2040u, width, height);
      if (r != DeviceResult::kOk) return SurfaceFailure(r, kDisplayBackBuffer);
      hasBackBuffer = true;
    }
  }
  AnalysePixelFormat(port_->PrimaryFormat());
  hasRenderTarget = true;
  if (port_->CreateSurface(SurfaceKind::kCopy, 0x840u, width, height) != DeviceResult::kOk)
    return kDisplayOutOfMemory;
  hasCopySurface = true;
  return kDisplayOk;
}

void CDisplayDevice::AnalysePixelFormat(plat::PixelFormat format) {
  const plat::PixelMasks m = plat::MasksOf(format);
  bitCount = m.bits;
  redMask = m.red;
  greenMask = m.green;
  blueMask = m.blue;
  int* shifts[3] = {&redShift, &greenShift, &blueShift};
  int* losses[3] = {&redLoss, &greenLoss, &blueLoss};
  const std::uint32_t masks[3] = {m.red, m.green, m.blue};
  for (int i = 0; i < 3; ++i) {
    *shifts[i] = 0;
    *losses[i] = 8;
    if (masks[i]) {
      *shifts[i] = TrailingZeros(masks[i]);
      *losses[i] = 8 - SpanBits(masks[i]);
    }
  }
}

std::int32_t CDisplayDevice::CreateDirect3D(const std::uint8_t* deviceGuid, unsigned flags) {
  if (port_->CreateDirect3D() != DeviceResult::kOk) return kDisplayNoDirect3D;
  hasDirect3D = true;
  if (port_->CreateDevice(deviceGuid) != DeviceResult::kOk) return kDisplayCreateDevice;
  hasDevice = true;
  if (port_->SetViewport(0, 0, width, height, 0.0f, 1.0f) != DeviceResult::kOk) return kDisplayViewport;
  zBufferFormat = plat::ZBufferFormat{};
  zBufferFormatSize = 0;
  const std::uint32_t wanted = 0x400u | ((flags & kDisplayStencil) ? 0x4000u : 0u);
  for (const plat::ZBufferFormat& f : port_->ZBufferFormats()) {
    if (f.flags != wanted) continue;
    zBufferFormat = f;
    zBufferFormatSize = 32;
    if (f.depthBits == 16) break;
  }
  return zBufferFormatSize == 32 ? kDisplayOk : kDisplayNoZBuffer;
}

std::int32_t CDisplayDevice::CreateZBuffer() {
  caps = plat::DeviceCaps{};
  port_->GetCaps(caps);
  if (caps.rasterCaps & plat::kRasterZBufferlessHsr) return kDisplayOk;
  const DeviceResult r =
      port_->CreateSurface(SurfaceKind::kZBuffer, surfaceMemoryCaps + 0x20000u, width, height);
  if (r != DeviceResult::kOk) return SurfaceFailure(r, kDisplayNoZBuffer);
  hasZBuffer = true;
  if (port_->AttachZBuffer() != DeviceResult::kOk || port_->SetRenderTarget() != DeviceResult::kOk)
    return kDisplayNoZBuffer;
  return kDisplayOk;
}

std::int32_t CDisplayDevice::Destroy() {
  if (!port_) return kDisplayOk;
  if (hasDevice) port_->ReleaseDevice();
  hasDevice = false;
  if (hasBackBuffer) port_->ReleaseSurface(SurfaceKind::kBackBuffer);
  if (hasZBuffer) port_->ReleaseSurface(SurfaceKind::kZBuffer);
  if (hasPrimary) port_->ReleaseSurface(SurfaceKind::kPrimary);
  if (hasCopySurface) port_->ReleaseSurface(SurfaceKind::kCopy);
  hasBackBuffer = hasZBuffer = hasRenderTarget = hasPrimary = hasDirect3D = hasCopySurface = false;
  copy_.clear();
  std::int32_t result = kDisplayOk;
  if (hasDirectDraw) {
    port_->SetCooperativeLevel(0x08);
    if (port_->OutstandingReferences() > 0) result = kDisplayStillReferenced;
    port_->Close();
    hasDirectDraw = false;
  }
  return result;
}

std::int32_t CDisplayDevice::Present(bool wait) {
  (void)wait;  // the port waits for the display itself
  if (!port_ || !hasPrimary) return kDisplayNoPrimary;
  if (!hasBackBuffer) return port_->IsLost() ? kDisplaySurfaceLost : kDisplayOk;
  if (port_->IsLost()) return kDisplaySurfaceLost;
  return port_->Present() ? kDisplayOk : kDisplayGenericFailure;
}

std::int32_t CDisplayDevice::RestoreAllSurfaces() {
  if (!port_ || !hasDirectDraw) return kDisplayGenericFailure;
  return port_->RestoreAllSurfaces() == DeviceResult::kOk ? kDisplayOk : kDisplayGenericFailure;
}

void CDisplayDevice::SaveRenderTarget() {
  if (hasCopySurface && hasRenderTarget) port_->ReadBackBuffer(copy_, copyPitch_);
}

void CDisplayDevice::RestoreRenderTarget() {
  if (hasCopySurface && hasRenderTarget && !copy_.empty()) port_->WriteBackBuffer(copy_.data(), copyPitch_);
}

void CDisplayDevice::Clear(std::uint32_t argb) {
  if (hasDevice) port_->ClearViewport(plat::kClearTarget | plat::kClearZBuffer, argb, 1.0f);
}

void CDisplayDevice::ClearZ() {
  if (hasDevice) port_->ClearViewport(plat::kClearZBuffer, 0, 1.0f);
}

int ScreenWidth() {
  return plat::Device3DPort().Mode().width;
}
int ScreenHeight() {
  return plat::Device3DPort().Mode().height;
}
bool IsFullScreenDisplay() {
  return plat::Device3DPort().IsOpen() && plat::Device3DPort().Mode().fullScreen;
}

void FlipToGdiSurface() {
  // The port's window is always the desktop's: nothing to flip back.
}
