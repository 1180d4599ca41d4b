// The renderer's creation on the display device, the capability globals and the services that depend
// on the device's limits or the display's pixel format.
#include <cmath>

#include "render/DisplayDevice.h"
#include "render/SceneRenderer.h"
#include "res/ErrorSink.h"

CSceneRenderer* CDisplayDevice::CreateRenderer() {
  int pixelKind;
  if (redMask == 0xF800) {
    pixelKind = 2;
  } else if (redMask == 0x7C00) {
    pixelKind = 3;
  } else if (redMask == 0x001F) {
    ShowErrorBox("BGR 565 MODE. NOT SUPPORTED");
    pixelKind = 2;
  } else if (bitCount == 32) {
    pixelKind = 4;
  } else {
    ShowErrorBox("NOT SUPPORTED MODE");
    pixelKind = -1;
  }
  plat::DeviceCaps read;
  if (port_ && port_->GetCaps(read)) {
    caps = read;
    textureLimits[0] = caps.minTextureWidth;
    textureLimits[1] = caps.minTextureHeight;
    textureLimits[2] = caps.maxTextureWidth;
    textureLimits[3] = caps.maxTextureHeight;
    textureLimits[4] = caps.maxTextureAspectRatio;
    LightmapStageSupported =
        caps.maxTextureBlendStages >= 2 && (caps.textureOpCaps & plat::kTexOpCapModulateAlphaAddColor) ? 1
                                                                                                       : 0;
    UpdateMipmapFlags();
  }
  auto* renderer = new CSceneRenderer;
  renderer->pixelKind = pixelKind;
  renderer->SetDevice(port_ ? port_ : &plat::Device3DPort());
  renderer->SetScreenSize(width, height);
  // The texel offsets stay at half a texel: the devices sample texel centres the same way.
  if (!g_renderer) g_renderer = renderer;
  return renderer;
}

void DestroyRenderer(CSceneRenderer* renderer) {
  delete renderer;
}

void CDisplayDevice::UpdateMipmapFlags() {
  if (TrilinearFilterOption && (caps.textureFilterCaps & plat::kFilterLinearMipLinear)) {
    TextureMipmapFlags = 0x20000;
    TextureMipmapCaps = 0x400000 + 0x8;
  } else {
    TextureMipmapFlags = 0;
    TextureMipmapCaps = 0;
  }
}

void CDisplayDevice::AdjustTextureSize(int& width, int& height) const {
  auto fit = [](int size, std::uint32_t minimum, std::uint32_t maximum) {
    long long p = 1;
    while (p < size && p < (1LL << 30)) p <<= 1;
    if (p <= static_cast<long long>(minimum)) p = minimum;
    // A device that reported no maximum leaves the size unbounded rather than zero.
    if (maximum && p >= static_cast<long long>(maximum)) p = maximum;
    return static_cast<int>(p < 1 ? 1 : p);
  };
  const int w = fit(width, textureLimits[0], textureLimits[2]);
  int h = fit(height, textureLimits[1], textureLimits[3]);
  const int a = static_cast<int>(textureLimits[4]);
  if (a != 0) {
    if (w / h > a) h = w / a;
    if (h / w > a) {
      width = h / a;
      height = h;
    } else {
      width = w;
      height = h;
    }
  } else {
    width = w;
    height = h;
  }
}

std::uint32_t CDisplayDevice::PackPixel(int r, int g, int b) const {
  return ((static_cast<std::uint32_t>(r) >> redLoss) << redShift) +
         ((static_cast<std::uint32_t>(g) >> greenLoss) << greenShift) +
         ((static_cast<std::uint32_t>(b) >> blueLoss) << blueShift);
}

void ConvertPaletteToPixels(std::uint32_t* out, const std::uint8_t* palette, int count) {
  if (!out || !palette) return;
  for (int i = 0; i < count; ++i) {
    const std::uint32_t r = palette[i * 4], g = palette[i * 4 + 1], b = palette[i * 4 + 2];
    if (r >= 254 && g <= 3 && b >= 254)
      out[i] = PaletteTransparentValue;
    else
      out[i] = 0x8000u | (r >> 3) << 10 | (g >> 3) << 5 | (b >> 3);
  }
}

std::int32_t SetProjectionMatrix(float m[16], float fov, float aspect, float nearZ, float farZ) {
  const double s = std::sin(fov / 2.0), c = std::cos(fov / 2.0);
  if (std::fabs(farZ - nearZ) < 0.01f || std::fabs(s) < 0.01) return kDisplayInvalidArg;
  for (int i = 0; i < 16; ++i) m[i] = 0.0f;
  const float q = farZ / (farZ - nearZ);
  m[0] = static_cast<float>(aspect * c / s);
  m[5] = static_cast<float>(c / s);
  m[10] = q;
  m[11] = 1.0f;
  m[14] = -q * nearZ;
  return kDisplayOk;
}
