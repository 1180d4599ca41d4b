// The null 3D device: tracks the states as a device would and keeps the back buffer and the textures
// in memory in their pixel formats; draws pre-transformed triangles in software and records nothing.
// Draw calls are kept (their triangles and the states they read) and drawn into the back buffer only
// when its pixels are asked for, so that a headless run that never reads them draws nothing; the
// pixels read are the same as if every call had been drawn at once.
#include "platform/api/Device3D.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <utility>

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
  pendingFill_ = false;
  pending_.clear();
  pendingVertices_.clear();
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
  // The whole target: nothing drawn before shows any more.
  pendingFill_ = true;
  pendingFillArgb_ = argb;
  pending_.clear();
  pendingVertices_.clear();
}

void NullDevice3D::Resolve() {
  if (pendingFill_) {
    const PixelFormat f = PrimaryFormat();
    const std::uint32_t pixel = ArgbToPixel(f, pendingFillArgb_);
    const int bpp = BytesPerPixel(f);
    for (std::size_t i = 0; i + bpp <= backBuffer_.size(); i += bpp)
      std::memcpy(&backBuffer_[i], &pixel, bpp);
    pendingFill_ = false;
  }
  for (const PendingDraw& d : pending_) {
    for (std::size_t i = d.first; i + 2 < d.first + d.count; i += 3)
      DrawTriangle(d.state, pendingVertices_[i], pendingVertices_[i + 1], pendingVertices_[i + 2]);
  }
  pending_.clear();
  pendingVertices_.clear();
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
    t.levels.push_back(std::make_shared<std::vector<std::uint8_t>>(
        static_cast<std::size_t>(w) * h * BytesPerPixel(desc.format), 0));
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
  // A kept draw still reads the pixels as they were at its call: they are copied before the change.
  Pixels& target = t->levels[level];
  if (target.use_count() > 1) target = std::make_shared<std::vector<std::uint8_t>>(*target);
  for (int y = 0; y < h; ++y)
    std::memcpy(&(*target)[static_cast<std::size_t>(y) * row],
                static_cast<const std::uint8_t*>(pixels) + static_cast<std::size_t>(y) * pitch, row);
  return true;
}

bool NullDevice3D::ReadTexture(TextureHandle texture, int level, std::vector<std::uint8_t>& pixels,
                               int& pitch) {
  Texture* t = Find(texture);
  if (!t || level < 0 || level >= static_cast<int>(t->levels.size())) return false;
  pixels = *t->levels[level];
  pitch = std::max(1, t->desc.width >> level) * BytesPerPixel(t->desc.format);
  return true;
}

bool NullDevice3D::ReadBackBuffer(std::vector<std::uint8_t>& pixels, int& pitch) {
  if (!open) return false;
  Resolve();
  pixels = backBuffer_;
  pitch = mode.width * BytesPerPixel(PrimaryFormat());
  return true;
}

bool NullDevice3D::WriteBackBuffer(const std::uint8_t* pixels, int pitch) {
  if (!open || !pixels) return false;
  const int row = mode.width * BytesPerPixel(PrimaryFormat());
  if (pitch < row) return false;
  // Every pixel is written: what was kept to be drawn would not show.
  pendingFill_ = false;
  pending_.clear();
  pendingVertices_.clear();
  for (int y = 0; y < mode.height; ++y)
    std::memcpy(&backBuffer_[static_cast<std::size_t>(y) * row], pixels + static_cast<std::size_t>(y) * pitch,
                row);
  return true;
}

}  // namespace plat

// ---- Software drawing of pre-transformed triangles ----

namespace plat {

namespace {

// The pre-transformed vertex layouts: x y z rhw, diffuse, specular, u v (and u2 v2).
int TLStride(std::uint32_t fvf) {
  return fvf == kFvfTLVertex || fvf == kFvfTLVertex2 ? VertexStride(fvf) : 0;
}

std::uint32_t Channel(std::uint32_t c, int shift) {
  return (c >> shift) & 0xFF;
}

// Channel-wise product of two colours (0xAARRGGBB).
std::uint32_t Modulate(std::uint32_t a, std::uint32_t b) {
  std::uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) out |= (Channel(a, shift) * Channel(b, shift) / 255) << shift;
  return out;
}

bool AlphaPasses(std::uint32_t func, std::uint32_t alpha, std::uint32_t ref) {
  switch (func) {
    case kCmpNever:
      return false;
    case kCmpLess:
      return alpha < ref;
    case kCmpEqual:
      return alpha == ref;
    case kCmpLessEqual:
      return alpha <= ref;
    case kCmpGreater:
      return alpha > ref;
    case kCmpNotEqual:
      return alpha != ref;
    case kCmpGreaterEqual:
      return alpha >= ref;
    default:
      return true;
  }
}

// One channel's blend factor (0 to 255) of a source and destination colour.
std::uint32_t Factor(std::uint32_t factor, std::uint32_t src, std::uint32_t dst, int shift) {
  const std::uint32_t sa = Channel(src, 24), da = Channel(dst, 24);
  switch (factor) {
    case kBlendZero:
      return 0;
    case kBlendOne:
      return 255;
    case kBlendSrcColor:
      return Channel(src, shift);
    case kBlendInvSrcColor:
      return 255 - Channel(src, shift);
    case kBlendSrcAlpha:
      return sa;
    case kBlendInvSrcAlpha:
      return 255 - sa;
    case kBlendDestAlpha:
      return da;
    case kBlendInvDestAlpha:
      return 255 - da;
    case kBlendDestColor:
      return Channel(dst, shift);
    case kBlendInvDestColor:
      return 255 - Channel(dst, shift);
    case kBlendSrcAlphaSat:
      return std::min(sa, 255 - da);
    default:
      return 255;
  }
}

}  // namespace

std::uint32_t NullDevice3D::Shade(const DrawState& s, float u, float v, std::uint32_t diffuse) const {
  if (!s.texels || s.colorOp == kTopDisable) return diffuse;
  const int w = s.texWidth, h = s.texHeight;
  auto texel = [&](float coord, int size, std::uint32_t address) {
    float c = coord * static_cast<float>(size);
    if (!(c == c)) c = 0;  // not a number
    int i = static_cast<int>(std::floor(std::max(-1e6f, std::min(1e6f, c))));
    if (address == kTaddWrap) return ((i % size) + size) % size;
    return std::max(0, std::min(size - 1, i));
  };
  const int tx = texel(u, w, s.addressU);
  const int ty = texel(v, h, s.addressV);
  const int bpp = BytesPerPixel(s.texFormat);
  std::uint32_t raw = 0;
  std::memcpy(&raw, &(*s.texels)[(static_cast<std::size_t>(ty) * w + tx) * bpp], bpp);
  const std::uint32_t sample = PixelToArgb(s.texFormat, raw);
  return s.colorOp == kTopSelectArg1 && s.colorArg1 == kTaTexture ? sample : Modulate(sample, diffuse);
}

void NullDevice3D::Blend(const DrawState& s, std::uint8_t* pixel, std::uint32_t src) {
  const PixelFormat f = PrimaryFormat();
  const int bpp = BytesPerPixel(f);
  std::uint32_t out = src;
  if (s.alphaBlend) {
    std::uint32_t raw = 0;
    std::memcpy(&raw, pixel, bpp);
    const std::uint32_t dst = PixelToArgb(f, raw);
    const std::uint32_t sf = s.srcBlend, df = s.destBlend;
    out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
      const std::uint32_t c = (Channel(src, shift) * Factor(sf, src, dst, shift) +
                               Channel(dst, shift) * Factor(df, src, dst, shift)) /
                              255;
      out |= std::min<std::uint32_t>(c, 255) << shift;
    }
  }
  const std::uint32_t value = ArgbToPixel(f, out);
  std::memcpy(pixel, &value, bpp);
}

void NullDevice3D::DrawTriangle(const DrawState& s, const Vertex& a, const Vertex& b, const Vertex& c) {
  const float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
  if (!(std::fabs(area) > 1e-6f) || !std::isfinite(area)) return;
  const int width = mode.width, height = mode.height;
  const int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
  const int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
  const int x1 = std::min(width - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
  const int y1 = std::min(height - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
  if (x0 > x1 || y0 > y1) return;
  const int bpp = BytesPerPixel(PrimaryFormat());
  const bool alphaTest = s.alphaTest != 0;
  for (int y = y0; y <= y1; ++y) {
    const float py = static_cast<float>(y) + 0.5f;
    for (int x = x0; x <= x1; ++x) {
      const float px = static_cast<float>(x) + 0.5f;
      // Barycentric weights of the pixel centre; an edge owns the pixels on it only from one side.
      const float wa = ((b.x - px) * (c.y - py) - (b.y - py) * (c.x - px)) / area;
      const float wb = ((c.x - px) * (a.y - py) - (c.y - py) * (a.x - px)) / area;
      const float wc = 1.0f - wa - wb;
      if (wa < 0 || wb < 0 || wc < 0 || (wa == 0 && wb == 0)) continue;
      std::uint32_t diffuse = 0;
      for (int shift = 0; shift < 32; shift += 8) {
        const float ch = wa * static_cast<float>(Channel(a.diffuse, shift)) +
                         wb * static_cast<float>(Channel(b.diffuse, shift)) +
                         wc * static_cast<float>(Channel(c.diffuse, shift));
        diffuse |= static_cast<std::uint32_t>(std::max(0.0f, std::min(255.0f, ch + 0.5f))) << shift;
      }
      const std::uint32_t colour =
          Shade(s, wa * a.u + wb * b.u + wc * c.u, wa * a.v + wb * b.v + wc * c.v, diffuse);
      if (alphaTest && !AlphaPasses(s.alphaFunc, Channel(colour, 24), s.alphaRef & 0xFF)) continue;
      Blend(s, &backBuffer_[(static_cast<std::size_t>(y) * width + x) * bpp], colour);
    }
  }
}

namespace {

// The triangles of a primitive type over n vertices, as index triples.
template <class Fn>
void ForEachTriangle(std::uint32_t type, int n, Fn fn) {
  if (type == kPrimTriangleList) {
    for (int i = 0; i + 2 < n; i += 3) fn(i, i + 1, i + 2);
  } else if (type == kPrimTriangleStrip) {
    for (int i = 0; i + 2 < n; ++i) fn(i, i + 1, i + 2);
  } else if (type == kPrimTriangleFan) {
    for (int i = 1; i + 1 < n; ++i) fn(0, i, i + 1);
  }
}

// The position, diffuse colour and first texture coordinates of the pre-transformed vertex at p.
template <class V>
V ReadTLVertex(const std::uint8_t* p) {
  V v{};
  std::memcpy(&v.x, p, 4);
  std::memcpy(&v.y, p + 4, 4);
  std::memcpy(&v.diffuse, p + 16, 4);
  std::memcpy(&v.u, p + 24, 4);
  std::memcpy(&v.v, p + 28, 4);
  return v;
}

}  // namespace

void NullDevice3D::Keep(const std::vector<Vertex>& triangles) {
  if (triangles.empty()) return;
  PendingDraw d;
  DrawState& st = d.state;
  st.alphaBlend = states.render[kRsAlphaBlendEnable];
  st.srcBlend = states.render[kRsSrcBlend];
  st.destBlend = states.render[kRsDestBlend];
  st.alphaTest = states.render[kRsAlphaTestEnable];
  st.alphaFunc = states.render[kRsAlphaFunc];
  st.alphaRef = states.render[kRsAlphaRef];
  st.colorOp = states.stage[0][kTssColorOp];
  st.colorArg1 = states.stage[0][kTssColorArg1];
  st.addressU = states.stage[0][kTssAddressU];
  st.addressV = states.stage[0][kTssAddressV];
  st.texWidth = st.texHeight = 0;
  st.texFormat = PixelFormat::kUnknown;
  if (Texture* t = Find(bound[0])) {
    st.texels = t->levels[0];
    st.texWidth = t->desc.width;
    st.texHeight = t->desc.height;
    st.texFormat = t->desc.format;
  }
  d.first = pendingVertices_.size();
  d.count = triangles.size();
  pendingVertices_.insert(pendingVertices_.end(), triangles.begin(), triangles.end());
  pending_.push_back(std::move(d));
  // A run that never asks for pixels and never clears keeps a bounded amount.
  if (pendingVertices_.size() > kMaxPendingVertices) Resolve();
}

void NullDevice3D::DrawPrimitive(std::uint32_t type, std::uint32_t fvf, const void* vertices,
                                 int vertexCount) {
  const int stride = TLStride(fvf);
  if (!open || !stride || !vertices || vertexCount < 3 || backBuffer_.empty()) return;
  const auto* bytes = static_cast<const std::uint8_t*>(vertices);
  auto vertex = [&](int i) { return ReadTLVertex<Vertex>(bytes + static_cast<std::size_t>(i) * stride); };
  std::vector<Vertex> triangles;
  ForEachTriangle(type, vertexCount, [&](int i, int j, int k) {
    triangles.push_back(vertex(i));
    triangles.push_back(vertex(j));
    triangles.push_back(vertex(k));
  });
  Keep(triangles);
}

void NullDevice3D::DrawIndexedPrimitive(std::uint32_t type, std::uint32_t fvf, const void* vertices,
                                        int vertexCount, const std::uint16_t* indices, int indexCount) {
  const int stride = TLStride(fvf);
  if (!open || !stride || !vertices || !indices || indexCount < 3 || backBuffer_.empty()) return;
  const auto* bytes = static_cast<const std::uint8_t*>(vertices);
  auto vertex = [&](int i) {
    const int index = indices[i];
    // An index past the vertices draws nothing sensible: a point at 0.
    if (index >= vertexCount) return Vertex{};
    return ReadTLVertex<Vertex>(bytes + static_cast<std::size_t>(index) * stride);
  };
  std::vector<Vertex> triangles;
  ForEachTriangle(type, indexCount, [&](int i, int j, int k) {
    triangles.push_back(vertex(i));
    triangles.push_back(vertex(j));
    triangles.push_back(vertex(k));
  });
  Keep(triangles);
}

}  // namespace plat
