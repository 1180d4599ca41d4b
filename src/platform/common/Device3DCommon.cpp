// What every 3D device backend shares: pixel formats, state names and defaults, the port's default
// creation steps and the current port.
#include <atomic>
#include <cstring>

#include "platform/api/Device3D.h"

namespace plat {

PixelMasks MasksOf(PixelFormat format) {
  switch (format) {
    case PixelFormat::kRgb565:
      return {16, 0xF800, 0x07E0, 0x001F, 0};
    case PixelFormat::kXrgb1555:
      return {16, 0x7C00, 0x03E0, 0x001F, 0};
    case PixelFormat::kArgb1555:
      return {16, 0x7C00, 0x03E0, 0x001F, 0x8000};
    case PixelFormat::kArgb4444:
      return {16, 0x0F00, 0x00F0, 0x000F, 0xF000};
    case PixelFormat::kXrgb8888:
      return {32, 0xFF0000, 0xFF00, 0xFF, 0};
    case PixelFormat::kArgb8888:
      return {32, 0xFF0000, 0xFF00, 0xFF, 0xFF000000u};
    default:
      return {};
  }
}

int BytesPerPixel(PixelFormat format) {
  return static_cast<int>(MasksOf(format).bits / 8);
}

namespace {
int LowBit(std::uint32_t mask) {
  int n = 0;
  while (mask && !(mask & 1u)) {
    mask >>= 1;
    ++n;
  }
  return n;
}
int Width(std::uint32_t mask) {
  mask >>= LowBit(mask);
  int n = 0;
  while (mask & 1u) {
    mask >>= 1;
    ++n;
  }
  return n;
}
// Channel value of `mask` in `pixel` widened to 8 bits by repeating its bits.
std::uint32_t Expand(std::uint32_t pixel, std::uint32_t mask) {
  if (!mask) return 0;
  const int w = Width(mask);
  std::uint32_t v = (pixel & mask) >> LowBit(mask);
  std::uint32_t out = 0;
  int filled = 0;
  while (filled < 8) {
    out = (out << w) | v;
    filled += w;
  }
  return out >> (filled - 8);
}
std::uint32_t Pack(std::uint32_t value8, std::uint32_t mask) {
  if (!mask) return 0;
  return ((value8 >> (8 - Width(mask))) << LowBit(mask)) & mask;
}
}  // namespace

std::uint32_t PixelToArgb(PixelFormat format, std::uint32_t pixel) {
  const PixelMasks m = MasksOf(format);
  const std::uint32_t a = m.alpha ? Expand(pixel, m.alpha) : 0xFF;
  return a << 24 | Expand(pixel, m.red) << 16 | Expand(pixel, m.green) << 8 | Expand(pixel, m.blue);
}

std::uint32_t ArgbToPixel(PixelFormat format, std::uint32_t argb) {
  const PixelMasks m = MasksOf(format);
  return Pack(argb >> 24, m.alpha) | Pack((argb >> 16) & 0xFF, m.red) | Pack((argb >> 8) & 0xFF, m.green) |
         Pack(argb & 0xFF, m.blue);
}

const char* PixelFormatName(PixelFormat format) {
  switch (format) {
    case PixelFormat::kRgb565:
      return "565";
    case PixelFormat::kXrgb1555:
      return "X555";
    case PixelFormat::kArgb1555:
      return "1555";
    case PixelFormat::kArgb4444:
      return "4444";
    case PixelFormat::kXrgb8888:
      return "X888";
    case PixelFormat::kArgb8888:
      return "8888";
    default:
      return "unknown";
  }
}

int VertexStride(std::uint32_t fvf) {
  switch (fvf) {
    case kFvfTLVertex:
      return 32;
    case kFvfTLVertex2:
      return 40;
    case kFvfVertex:
      return 32;
    default:
      return 0;
  }
}

const char* RenderStateName(std::uint32_t state) {
  switch (state) {
    case kRsTexturePerspective:
      return "TEXTUREPERSPECTIVE";
    case kRsZEnable:
      return "ZENABLE";
    case kRsZWriteEnable:
      return "ZWRITEENABLE";
    case kRsAlphaTestEnable:
      return "ALPHATESTENABLE";
    case kRsSrcBlend:
      return "SRCBLEND";
    case kRsDestBlend:
      return "DESTBLEND";
    case kRsCullMode:
      return "CULLMODE";
    case kRsZFunc:
      return "ZFUNC";
    case kRsAlphaRef:
      return "ALPHAREF";
    case kRsAlphaFunc:
      return "ALPHAFUNC";
    case kRsAlphaBlendEnable:
      return "ALPHABLENDENABLE";
    case kRsFogEnable:
      return "FOGENABLE";
    case kRsSpecularEnable:
      return "SPECULARENABLE";
    case kRsFogColor:
      return "FOGCOLOR";
    case kRsFogTableMode:
      return "FOGTABLEMODE";
    case kRsFogStart:
      return "FOGSTART";
    case kRsFogEnd:
      return "FOGEND";
    case kRsFogDensity:
      return "FOGDENSITY";
    case kRsColorKeyEnable:
      return "COLORKEYENABLE";
    case kRsRangeFogEnable:
      return "RANGEFOGENABLE";
    case kRsLighting:
      return "LIGHTING";
    case kRsAmbient:
      return "AMBIENT";
    case kRsFogVertexMode:
      return "FOGVERTEXMODE";
    default:
      return "?";
  }
}

const char* StageStateName(std::uint32_t state) {
  switch (state) {
    case kTssColorOp:
      return "COLOROP";
    case kTssColorArg1:
      return "COLORARG1";
    case kTssColorArg2:
      return "COLORARG2";
    case kTssAlphaOp:
      return "ALPHAOP";
    case kTssAlphaArg1:
      return "ALPHAARG1";
    case kTssAlphaArg2:
      return "ALPHAARG2";
    case kTssTexCoordIndex:
      return "TEXCOORDINDEX";
    case kTssAddress:
      return "ADDRESS";
    case kTssAddressU:
      return "ADDRESSU";
    case kTssAddressV:
      return "ADDRESSV";
    case kTssBorderColor:
      return "BORDERCOLOR";
    case kTssMagFilter:
      return "MAGFILTER";
    case kTssMinFilter:
      return "MINFILTER";
    case kTssMipFilter:
      return "MIPFILTER";
    default:
      return "?";
  }
}

void DeviceStates::Reset() {
  std::memset(render, 0, sizeof render);
  std::memset(stage, 0, sizeof stage);
  const float one = 1.0f;
  std::uint32_t oneBits;
  std::memcpy(&oneBits, &one, 4);
  render[kRsTexturePerspective] = 1;
  render[kRsZEnable] = 1;
  render[kRsZWriteEnable] = 1;
  render[kRsSrcBlend] = kBlendOne;
  render[kRsDestBlend] = kBlendZero;
  render[kRsCullMode] = kCullCcw;
  render[kRsZFunc] = kCmpLessEqual;
  render[kRsAlphaFunc] = kCmpAlways;
  render[kRsFogEnd] = oneBits;
  render[kRsFogDensity] = oneBits;
  render[kRsLighting] = 1;
  for (int s = 0; s < kTextureStages; ++s) {
    std::uint32_t* st = stage[s];
    st[kTssColorOp] = s == 0 ? kTopModulate : kTopDisable;
    st[kTssAlphaOp] = s == 0 ? kTopSelectArg1 : kTopDisable;
    st[kTssColorArg1] = kTaTexture;
    st[kTssColorArg2] = kTaCurrent;
    st[kTssAlphaArg1] = kTaTexture;
    st[kTssAlphaArg2] = kTaCurrent;
    st[kTssTexCoordIndex] = static_cast<std::uint32_t>(s);
    st[kTssAddress] = st[kTssAddressU] = st[kTssAddressV] = kTaddWrap;
    st[kTssMagFilter] = kTexfPoint;
    st[kTssMinFilter] = kTexfPoint;
    st[kTssMipFilter] = kMipNone;
  }
}

std::uint64_t IDevice3DPort::ContentVersion() {
  static std::atomic<std::uint64_t> next{0};
  return ++next;
}
void IDevice3DPort::PaceFrame() {}

bool IDevice3DPort::RasterisesAside() const {
  return false;
}

void IDevice3DPort::SubmitQueued() {}

DeviceResult IDevice3DPort::SetCooperativeLevel(std::uint32_t) {
  return DeviceResult::kOk;
}
DeviceResult IDevice3DPort::SetDisplayMode(int, int, int, int, std::uint32_t) {
  return DeviceResult::kOk;
}
DeviceResult IDevice3DPort::CreateSurface(SurfaceKind, std::uint32_t, int, int) {
  return DeviceResult::kOk;
}
void IDevice3DPort::ReleaseSurface(SurfaceKind) {}
DeviceResult IDevice3DPort::CreateClipper() {
  return DeviceResult::kOk;
}
PixelFormat IDevice3DPort::PrimaryFormat() const {
  return Mode().bitsPerPixel == 32 ? PixelFormat::kXrgb8888 : PixelFormat::kRgb565;
}
DeviceResult IDevice3DPort::CreateDirect3D() {
  return DeviceResult::kOk;
}
DeviceResult IDevice3DPort::CreateDevice(const std::uint8_t*) {
  return DeviceResult::kOk;
}
DeviceResult IDevice3DPort::SetViewport(int, int, int, int, float, float) {
  return DeviceResult::kOk;
}
std::vector<ZBufferFormat> IDevice3DPort::ZBufferFormats() {
  return {ZBufferFormat{0x400, 24, 0}};
}
bool IDevice3DPort::GetCaps(DeviceCaps&) {
  return false;
}
DeviceResult IDevice3DPort::AttachZBuffer() {
  return DeviceResult::kOk;
}
DeviceResult IDevice3DPort::SetRenderTarget() {
  return DeviceResult::kOk;
}
void IDevice3DPort::ReleaseDevice() {}
int IDevice3DPort::OutstandingReferences() const {
  return 0;
}
bool IDevice3DPort::IsLost() const {
  return false;
}
DeviceResult IDevice3DPort::RestoreAllSurfaces() {
  return DeviceResult::kOk;
}

bool IDevice3DPort::DrawImageOverBackBuffer(int x, int y, int width, int height, const std::uint32_t* argb) {
  const PixelFormat f = PrimaryFormat();
  const int bpp = BytesPerPixel(f);
  if (!argb || width <= 0 || height <= 0 || bpp == 0) return false;
  std::vector<std::uint8_t> screen;
  int pitch = 0;
  if (!ReadBackBuffer(screen, pitch)) return false;
  const int sw = Mode().width, sh = Mode().height;
  if (pitch < sw * bpp || screen.size() < static_cast<std::size_t>(pitch) * sh) return false;
  for (int row = 0; row < height; ++row) {
    const long long sy = static_cast<long long>(y) + row;
    if (sy < 0 || sy >= sh) continue;
    for (int col = 0; col < width; ++col) {
      const long long sx = static_cast<long long>(x) + col;
      const std::uint32_t p = argb[static_cast<std::size_t>(row) * width + col];
      if (sx < 0 || sx >= sw || (p >> 24) == 0) continue;
      const std::uint32_t out = ArgbToPixel(f, p);
      std::memcpy(&screen[static_cast<std::size_t>(sy) * pitch + static_cast<std::size_t>(sx) * bpp], &out,
                  bpp);
    }
  }
  return WriteBackBuffer(screen.data(), pitch);
}

namespace {
IDevice3DPort* g_device3DPort = nullptr;
}

// The null device is never destroyed: textures that global objects still hold at exit give their
// handles back to it while the static destructors run.
IDevice3DPort& Device3DPort() {
  static NullDevice3D* const null = new NullDevice3D;
  return g_device3DPort ? *g_device3DPort : *null;
}
void SetDevice3DPort(IDevice3DPort* port) {
  g_device3DPort = port;
}

}  // namespace plat
