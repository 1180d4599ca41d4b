#include "render/Texture.h"

#include "render/SceneRenderer.h"

namespace {
std::uint32_t g_nextSerial = 1;
}

CTexture::CTexture() : serial(g_nextSerial++) {}

CTexture::CTexture(int w, int h, plat::PixelFormat format, bool colorKey, std::uint32_t keyValue)
    : width(w), height(h), imageWidth(w), imageHeight(h), serial(g_nextSerial++) {
  plat::TextureDesc desc;
  desc.width = w;
  desc.height = h;
  desc.format = format;
  desc.colorKey = colorKey;
  desc.colorKeyValue = keyValue;
  deviceTexture = plat::Device3DPort().CreateTexture(desc);
}

CTexture::~CTexture() {
  ReleaseDeviceTexture();
  if (g_renderer) g_renderer->ForgetTexture(this);
}

bool CTexture::Update(const void* pixels, int pitch) {
  return deviceTexture && plat::Device3DPort().UpdateTexture(deviceTexture, 0, pixels, pitch);
}

void CTexture::ReleaseDeviceTexture() {
  if (!deviceTexture) return;
  if (g_renderer) g_renderer->ForgetTexture(this);
  plat::Device3DPort().DestroyTexture(deviceTexture);
  deviceTexture = 0;
}
