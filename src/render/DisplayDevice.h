#pragma once
// The display device: everything the program draws through, created once on the main window in a fixed
// sequence of steps over the 3D device port. Each step either succeeds or yields a result code naming
// it; a failed creation tears down whatever was built. Also the renderer's creation on the device, the
// capability globals and the small services that depend on the display's pixel format.
#include <cstdint>
#include <vector>

#include "platform/api/Device3D.h"
#include "render/RenderGlobals.h"

class CSceneRenderer;

// Result codes (negative on failure).
constexpr std::int32_t kDisplayOk = 0;
constexpr std::int32_t kDisplayCreateFailed = static_cast<std::int32_t>(0x82000000u);
constexpr std::int32_t kDisplayNoDirectDraw = static_cast<std::int32_t>(0x82000001u);
constexpr std::int32_t kDisplayCooperativeLevel = static_cast<std::int32_t>(0x82000002u);
constexpr std::int32_t kDisplayNoDirect3D = static_cast<std::int32_t>(0x82000003u);
constexpr std::int32_t kDisplayCreateDevice = static_cast<std::int32_t>(0x82000004u);
constexpr std::int32_t kDisplayNoZBuffer = static_cast<std::int32_t>(0x82000005u);
constexpr std::int32_t kDisplayViewport = static_cast<std::int32_t>(0x82000006u);
constexpr std::int32_t kDisplayPrimary = static_cast<std::int32_t>(0x82000007u);
constexpr std::int32_t kDisplayClipper = static_cast<std::int32_t>(0x82000008u);
constexpr std::int32_t kDisplayMode = static_cast<std::int32_t>(0x82000009u);
constexpr std::int32_t kDisplayBackBuffer = static_cast<std::int32_t>(0x8200000Au);
constexpr std::int32_t kDisplayStillReferenced = static_cast<std::int32_t>(0x8200000Bu);
constexpr std::int32_t kDisplayNoPrimary = static_cast<std::int32_t>(0x8200000Eu);
constexpr std::int32_t kDisplayOutOfVideoMemory = static_cast<std::int32_t>(0x8876017Cu);
constexpr std::int32_t kDisplaySurfaceLost = static_cast<std::int32_t>(0x887601C2u);
constexpr std::int32_t kDisplayOutOfMemory = static_cast<std::int32_t>(0x8007000Eu);
constexpr std::int32_t kDisplayInvalidArg = static_cast<std::int32_t>(0x80070057u);
constexpr std::int32_t kDisplayGenericFailure = static_cast<std::int32_t>(0x80004005u);

// Creation flags.
constexpr unsigned kDisplayFullScreen = 0x1;
constexpr unsigned kDisplayBackBufferFlag = 0x2;
constexpr unsigned kDisplayStencil = 0x8;
constexpr unsigned kDisplayKeepFpu = 0x10;

struct DisplayMode {
  int width = 640;
  int height = 480;
  int bitsPerPixel = 16;
  int refreshRate = 0;
};

struct ScreenRect {
  int left = 0, top = 0, right = 0, bottom = 0;
};

// The two device GUIDs that place the z-buffer in video memory.
extern const std::uint8_t kHalDeviceGuid[16];
extern const std::uint8_t kTnLHalDeviceGuid[16];

class CDisplayDevice {
 public:
  std::int32_t Create(plat::WindowHandle window, const std::uint8_t* driverGuid,
                      const std::uint8_t* deviceGuid, const DisplayMode* mode, unsigned flags);
  std::int32_t Destroy();
  std::int32_t Present(bool wait);
  std::int32_t RestoreAllSurfaces();
  void SaveRenderTarget();
  void RestoreRenderTarget();
  void Clear(std::uint32_t argb);
  void ClearZ();

  // The renderer on this device (pixel kind, capability globals, screen size).
  CSceneRenderer* CreateRenderer();
  void AdjustTextureSize(int& width, int& height) const;
  std::uint32_t PackPixel(int red, int green, int blue) const;
  void UpdateMipmapFlags();

  plat::IDevice3DPort* Port() const { return port_; }

  plat::WindowHandle window = 0;
  int width = 0;
  int height = 0;
  ScreenRect screenRect;
  ScreenRect viewportRect;
  bool hasPrimary = false, hasBackBuffer = false, hasRenderTarget = false, hasZBuffer = false;
  bool hasDirectDraw = false, hasDirect3D = false, hasDevice = false, hasCopySurface = false;
  plat::DeviceCaps caps;
  std::uint32_t surfaceMemoryCaps = 0;
  plat::ZBufferFormat zBufferFormat;
  std::uint32_t zBufferFormatSize = 0;  // 32 once a format was chosen
  bool fullScreen = false;
  int redShift = 0, redLoss = 8, greenShift = 0, greenLoss = 8, blueShift = 0, blueLoss = 8;
  std::uint32_t bitCount = 0;
  std::uint32_t redMask = 0, greenMask = 0, blueMask = 0;
  std::uint32_t textureLimits[5] = {};  // min width, min height, max width, max height, max aspect

 private:
  std::int32_t CreateObjects(const std::uint8_t* deviceGuid, const DisplayMode* mode, unsigned flags);
  std::int32_t CreateDirectDraw(const DisplayMode* mode, unsigned flags);
  std::int32_t CreateBuffers(const DisplayMode* mode, unsigned flags);
  std::int32_t CreateDirect3D(const std::uint8_t* deviceGuid, unsigned flags);
  std::int32_t CreateZBuffer();
  void AnalysePixelFormat(plat::PixelFormat format);

  plat::IDevice3DPort* port_ = nullptr;
  std::vector<std::uint8_t> copy_;
  int copyPitch_ = 0;
};

// The one display device.
extern CDisplayDevice g_displayDevice;
void FlipToGdiSurface();
// The display mode's size (the device's current mode), and whether an open display is full screen.
int ScreenWidth();
int ScreenHeight();
bool IsFullScreenDisplay();
void DestroyRenderer(CSceneRenderer* renderer);

// Capability services. The capability values and the clip rectangle are globals of the layer:
// RenderGlobals.h.

// Palette entries (r, g, b, unused) to 32-bit slots of opaque 1-5-5-5 pixels; the magenta key becomes
// PaletteTransparentValue.
void ConvertPaletteToPixels(std::uint32_t* out, const std::uint8_t* palette, int count);
// A left-handed perspective matrix (row-major 4x4); 0, or E_INVALIDARG with m untouched.
std::int32_t SetProjectionMatrix(float m[16], float fov, float aspect, float nearZ, float farZ);
