// The null 3D device: tracks the states as a device would and keeps the back buffer and the textures
// in memory in their pixel formats; draws nothing and records nothing.
#include "platform/api/Device3D.h"

#include <algorithm>
#include <cstring>

namespace plat {

NullDevice3D::NullDevice3D() {
  caps.rasterCaps = kRasterFogVertex;
  caps.textureFilterCaps = kFilterLinearMipLinear;
  caps.minTextureWidth = caps.minTextureHeight = 1;
  caps.maxTextureWidth = caps.maxTextureHeight = 2048;
  caps.maxTextureAspectRatio = 0;
  caps.maxTextureBlendStages = 8;
  caps.textureOpCaps = kTexOpCapModulateAlphaAddColor;
  zFormats = {ZBufferFormat{0x400, 16, 0}, ZBufferFormat{0x4400, 24, 8}};
}

bool NullDevice3D::Open(WindowHandle window, const DeviceMode& m) {
  if (window == 0) return false;
  mode = m;
  open = true;
  states.Reset();
  backBuffer_.assign(static_cast<std::size_t>(m.width) * m.height * BytesPerPixel(PrimaryFormat()), 0);
  return true;
}

void NullDevice3D::Close() {
  open = false;
  hasDevice = false;
  inScene = false;
  for (bool& s : surfaces) s = false;
  for (TextureHandle& t : bound) t = 0;
}

void NullDevice3D::Fill(std::uint32_t argb) {
  const PixelFormat f = PrimaryFormat();
  const std::uint32_t pixel = ArgbToPixel(f, argb);
  const int bpp = BytesPerPixel(f);
  for (std::size_t i = 0; i + bpp <= backBuffer_.size(); i += bpp) std::memcpy(&backBuffer_[i], &pixel, bpp);
}

void NullDevice3D::Clear(std::uint32_t argb) {
  Fill(argb);
}

DeviceResult NullDevice3D::CreateSurface(SurfaceKind kind, std::uint32_t, int, int) {
  surfaces[static_cast<int>(kind)] = true;
  return DeviceResult::kOk;
}

void NullDevice3D::ReleaseSurface(SurfaceKind kind) {
  surfaces[static_cast<int>(kind)] = false;
}

PixelFormat NullDevice3D::PrimaryFormat() const {
  if (primaryFormat != PixelFormat::kUnknown) return primaryFormat;
  return mode.bitsPerPixel == 32 ? PixelFormat::kXrgb8888 : PixelFormat::kRgb565;
}

DeviceResult NullDevice3D::CreateDevice(const std::uint8_t*) {
  hasDevice = true;
  return DeviceResult::kOk;
}

bool NullDevice3D::GetCaps(DeviceCaps& out) {
  out = caps;
  return true;
}

bool NullDevice3D::BeginScene() {
  if (inScene) return false;
  inScene = true;
  return true;
}

void NullDevice3D::ClearViewport(std::uint32_t flags, std::uint32_t argb, float) {
  if (flags & kClearTarget) Fill(argb);
}

void NullDevice3D::SetRenderState(std::uint32_t state, std::uint32_t value) {
  if (state < kRenderStateCount) states.render[state] = value;
}

std::uint32_t NullDevice3D::GetRenderState(std::uint32_t state) const {
  return state < kRenderStateCount ? states.render[state] : 0;
}

void NullDevice3D::SetTextureStageState(int stage, std::uint32_t state, std::uint32_t value) {
  if (stage < 0 || stage >= kTextureStages || state >= kStageStateCount) return;
  states.stage[stage][state] = value;
  if (state == kTssAddress) states.stage[stage][kTssAddressU] = states.stage[stage][kTssAddressV] = value;
}

void NullDevice3D::SetTexture(int stage, TextureHandle texture) {
  if (stage >= 0 && stage < kTextureStages) bound[stage] = texture;
}

NullDevice3D::Texture* NullDevice3D::Find(TextureHandle texture) {
  if (texture == 0 || texture > textures_.size() || textures_[texture - 1].levels.empty()) return nullptr;
  return &textures_[texture - 1];
}

TextureHandle NullDevice3D::CreateTexture(const TextureDesc& desc) {
  if (desc.width <= 0 || desc.height <= 0 || BytesPerPixel(desc.format) == 0 || desc.mipLevels < 1) return 0;
  Texture t;
  t.desc = desc;
  int w = desc.width, h = desc.height;
  for (int level = 0; level < desc.mipLevels; ++level) {
    t.levels.emplace_back(static_cast<std::size_t>(w) * h * BytesPerPixel(desc.format), 0);
    w = w > 1 ? w / 2 : 1;
    h = h > 1 ? h / 2 : 1;
  }
  auto free =
      std::find_if(textures_.begin(), textures_.end(), [](const Texture& x) { return x.levels.empty(); });
  if (free == textures_.end()) free = textures_.insert(textures_.end(), Texture());
  *free = std::move(t);
  return static_cast<TextureHandle>(free - textures_.begin() + 1);
}

void NullDevice3D::DestroyTexture(TextureHandle texture) {
  Texture* t = Find(texture);
  if (!t) return;
  t->levels.clear();
  t->levels.shrink_to_fit();
  for (TextureHandle& b : bound)
    if (b == texture) b = 0;
}

bool NullDevice3D::UpdateTexture(TextureHandle texture, int level, const void* pixels, int pitch) {
  Texture* t = Find(texture);
  if (!t || !pixels) return false;
  if (level < 0 || level >= static_cast<int>(t->levels.size())) return false;
  const int w = std::max(1, t->desc.width >> level), h = std::max(1, t->desc.height >> level);
  const int row = w * BytesPerPixel(t->desc.format);
  if (pitch < row) return false;
  for (int y = 0; y < h; ++y)
    std::memcpy(&t->levels[level][static_cast<std::size_t>(y) * row],
                static_cast<const std::uint8_t*>(pixels) + static_cast<std::size_t>(y) * pitch, row);
  return true;
}

bool NullDevice3D::ReadTexture(TextureHandle texture, int level, std::vector<std::uint8_t>& pixels,
                               int& pitch) {
  Texture* t = Find(texture);
  if (!t || level < 0 || level >= static_cast<int>(t->levels.size())) return false;
  pixels = t->levels[level];
  pitch = std::max(1, t->desc.width >> level) * BytesPerPixel(t->desc.format);
  return true;
}

bool NullDevice3D::ReadBackBuffer(std::vector<std::uint8_t>& pixels, int& pitch) {
  if (!open) return false;
  pixels = backBuffer_;
  pitch = mode.width * BytesPerPixel(PrimaryFormat());
  return true;
}

bool NullDevice3D::WriteBackBuffer(const std::uint8_t* pixels, int pitch) {
  if (!open || !pixels) return false;
  const int row = mode.width * BytesPerPixel(PrimaryFormat());
  if (pitch < row) return false;
  for (int y = 0; y < mode.height; ++y)
    std::memcpy(&backBuffer_[static_cast<std::size_t>(y) * row], pixels + static_cast<std::size_t>(y) * pitch,
                row);
  return true;
}

}  // namespace plat
