#include "render/Texture.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>
#include <thread>

#include "platform/api/Clock.h"
#include "render/DisplayDevice.h"
#include "render/SceneRenderer.h"
#include "res/ErrorSink.h"

namespace {

// Textures are made on the main thread and on the model loader thread.
std::atomic<std::uint32_t> g_nextSerial{1};
const std::thread::id g_mainThread = std::this_thread::get_id();

std::mutex g_pendingLock;
std::vector<CTexture*> g_pending;

void QueuePending(CTexture* t) {
  std::lock_guard<std::mutex> lock(g_pendingLock);
  if (std::find(g_pending.begin(), g_pending.end(), t) == g_pending.end()) g_pending.push_back(t);
}

void DropPending(CTexture* t) {
  std::lock_guard<std::mutex> lock(g_pendingLock);
  g_pending.erase(std::remove(g_pending.begin(), g_pending.end(), t), g_pending.end());
}

int FormatOf(plat::PixelFormat f) {
  switch (f) {
    case plat::PixelFormat::kArgb1555:
    case plat::PixelFormat::kXrgb1555:
      return kTexFormat1555;
    case plat::PixelFormat::kArgb4444:
      return kTexFormat4444;
    case plat::PixelFormat::kRgb565:
      return kTexFormat565;
    default:
      return kTexFormat8888;
  }
}

int MipCount(int w, int h) {
  if (!TextureMipmapFlags || w <= 2) return 1;
  int n = 0;
  for (int s = std::min(w, h); s > 1; s >>= 1) ++n;
  return std::max(n, 1);
}

}  // namespace

bool OnTextureThread() {
  return std::this_thread::get_id() == g_mainThread;
}

void CreatePendingTextures() {
  if (!OnTextureThread()) return;
  std::vector<CTexture*> work;
  {
    std::lock_guard<std::mutex> lock(g_pendingLock);
    work.swap(g_pending);
  }
  for (CTexture* t : work) t->RebuildMipmaps();
}

plat::PixelFormat DevicePixelFormat(int format) {
  switch (format) {
    case kTexFormat1555:
      return plat::PixelFormat::kArgb1555;
    case kTexFormat4444:
      return plat::PixelFormat::kArgb4444;
    case kTexFormat565:
      return plat::PixelFormat::kRgb565;
    case kTexFormat8888:
      return plat::PixelFormat::kArgb8888;
    default:
      return plat::PixelFormat::kUnknown;
  }
}

// ---- CSurface ----

CSurface::CSurface(int w, int h) {
  // Plain surfaces are made in whole multiples of 4 pixels.
  width = (std::max(w, 0) + 3) & ~3;
  height = (std::max(h, 0) + 3) & ~3;
  pixels.assign(static_cast<std::size_t>(width) * height, 0u);
}

void CSurface::UploadPixels(int x, int y, int w, int h, const std::uint32_t* src, bool, int pitch) {
  if (pixels.empty() || !src || w <= 0 || h <= 0) return;
  if (pitch <= 0) pitch = w;
  for (int r = std::max(0, -y); r < h && y + r < height; ++r) {
    for (int c = std::max(0, -x); c < w && x + c < width; ++c) {
      pixels[static_cast<std::size_t>(y + r) * width + x + c] = src[static_cast<std::size_t>(r) * pitch + c];
    }
  }
}

void CSurface::Fill(const DCRect* rect, std::uint32_t rgb) {
  const DCRect r = rect ? *rect : DCRect{0, 0, width, height};
  for (int y = std::max(r.top, 0); y < std::min(r.bottom, height); ++y) {
    for (int x = std::max(r.left, 0); x < std::min(r.right, width); ++x) {
      pixels[static_cast<std::size_t>(y) * width + x] = 0xFF000000u | (rgb & 0xFFFFFF);
    }
  }
}

namespace {

plat::IDevice3DPort& BackBufferPort() {
  return g_displayDevice.Port() ? *g_displayDevice.Port() : plat::Device3DPort();
}

// Reads the back buffer as 0xAARRGGBB, lets `work` change it, writes it back.
template <typename F>
void EditBackBuffer(F work) {
  std::vector<std::uint32_t> argb;
  int w = 0, h = 0;
  if (!ReadBackBufferArgb(argb, w, h)) return;
  work(argb.data(), w, h);
  WriteBackBufferArgb(argb, w, h);
}

}  // namespace

bool ReadBackBufferArgb(std::vector<std::uint32_t>& argb, int& width, int& height) {
  plat::IDevice3DPort& port = BackBufferPort();
  std::vector<std::uint8_t> raw;
  int pitch = 0;
  if (!port.ReadBackBuffer(raw, pitch)) return false;
  const plat::PixelFormat f = port.PrimaryFormat();
  const int bpp = plat::BytesPerPixel(f);
  const int w = port.Mode().width, h = port.Mode().height;
  if (bpp == 0 || w <= 0 || h <= 0 || pitch < w * bpp || raw.size() < static_cast<std::size_t>(pitch) * h)
    return false;
  argb.resize(static_cast<std::size_t>(w) * h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      std::uint32_t p = 0;
      std::memcpy(&p, &raw[static_cast<std::size_t>(y) * pitch + x * bpp], bpp);
      argb[static_cast<std::size_t>(y) * w + x] = plat::PixelToArgb(f, p);
    }
  }
  width = w;
  height = h;
  return true;
}

void WriteBackBufferArgb(const std::vector<std::uint32_t>& argb, int width, int height) {
  plat::IDevice3DPort& port = BackBufferPort();
  const plat::PixelFormat f = port.PrimaryFormat();
  const int bpp = plat::BytesPerPixel(f);
  if (bpp == 0 || width <= 0 || height <= 0 || argb.size() < static_cast<std::size_t>(width) * height) return;
  std::vector<std::uint8_t> raw(static_cast<std::size_t>(width) * height * bpp);
  for (std::size_t i = 0; i < static_cast<std::size_t>(width) * height; ++i) {
    const std::uint32_t p = plat::ArgbToPixel(f, argb[i]);
    std::memcpy(&raw[i * bpp], &p, bpp);
  }
  port.WriteBackBuffer(raw.data(), width * bpp);
}

void PutImageOnBackBuffer(int x, int y, int width, int height, const std::vector<std::uint32_t>& argb) {
  if (width <= 0 || height <= 0 || argb.size() < static_cast<std::size_t>(width) * height) return;
  plat::IDevice3DPort& port = BackBufferPort();
  if (port.IsOpen()) port.DrawImageOverBackBuffer(x, y, width, height, argb.data());
}

void CSurface::DrawAt(int x, int y, int w, int h, std::uint32_t) {
  if (pixels.empty()) return;
  EditBackBuffer([&](std::uint32_t* screen, int sw, int sh) {
    // Negative positions move the source's edge in; the size is cut at the screen's edges.
    int srcX = 0, srcY = 0;
    if (x < 0) srcX = -x, w += x, x = 0;
    if (y < 0) srcY = -y, h += y, y = 0;
    w = std::min({w, sw - x, width - srcX});
    h = std::min({h, sh - y, height - srcY});
    for (int r = 0; r < h; ++r) {
      for (int c = 0; c < w; ++c) {
        const std::uint32_t p = pixels[static_cast<std::size_t>(srcY + r) * width + srcX + c];
        if ((p & 0xFFFFFF) == 0xFF00FF) continue;
        screen[static_cast<std::size_t>(y + r) * sw + x + c] = p | 0xFF000000u;
      }
    }
  });
}

void CSurface::DrawImage(int, int, int w, int h) {
  if (pixels.empty() || w <= 0 || h <= 0) return;
  EditBackBuffer([&](std::uint32_t* screen, int sw, int sh) {
    for (int r = 0; r < std::min(h, sh); ++r) {
      for (int c = 0; c < std::min(w, sw); ++c) {
        const int sx = static_cast<int>(static_cast<long long>(c) * width / w);
        const int sy = static_cast<int>(static_cast<long long>(r) * height / h);
        screen[static_cast<std::size_t>(r) * sw + c] =
            pixels[static_cast<std::size_t>(sy) * width + sx] | 0xFF000000u;
      }
    }
  });
}

void CSurfaceWallpaper::UploadPixels(int, int, int w, int h, const std::uint32_t* src, bool, int pitch) {
  if (pixels.empty() || !src || w <= 0 || h <= 0) return;
  if (pitch <= 0) pitch = w;
  for (int r = 0; r < height; ++r) {
    const int sy = static_cast<int>(static_cast<long long>(r) * h / height);
    for (int c = 0; c < width; ++c) {
      const int sx = static_cast<int>(static_cast<long long>(c) * w / width);
      pixels[static_cast<std::size_t>(r) * width + c] = src[static_cast<std::size_t>(sy) * pitch + sx];
    }
  }
}

// ---- CTexture ----

CTexture::CTexture() : serial(g_nextSerial++) {}

CTexture::CTexture(int w, int h, plat::PixelFormat f, bool colorKey, std::uint32_t keyValue)
    : serial(g_nextSerial++), device_(f), colorKey_(colorKey), keyValue_(keyValue) {
  width = w;
  height = h;
  imageWidth = w;
  imageHeight = h;
  format = FormatOf(f);
  texels.Reset(w, h, format);
  CreateDeviceTexture();
}

CTexture::CTexture(int w, int h, int fmt) : serial(g_nextSerial++) {
  Create(w, h, fmt);
  imageWidth = HalveToFit(w, width);
  imageHeight = HalveToFit(h, height);
}

CTexture::~CTexture() {
  DropPending(this);
  ReleaseDeviceTexture();
  if (g_renderer) g_renderer->ForgetTexture(this);
}

bool CTexture::Create(int w, int h, int fmt) {
  format = fmt;
  g_displayDevice.AdjustTextureSize(w, h);
  width = w;
  height = h;
  ReleaseDeviceTexture();
  texels = TexelBlock();
  if (fmt != kTexFormat1555 && fmt != kTexFormat4444 && fmt != kTexFormat565 && fmt != kTexFormat8888) {
    ShowErrorBox("Create Texture::Unsupported pixelformat");
    return false;
  }
  device_ = DevicePixelFormat(fmt);
  colorKey_ = fmt == kTexFormat565;
  keyValue_ = 0xF81F;
  mipLevels = MipCount(w, h);
  texels.Reset(w, h, fmt);
  // Made off the main thread: handed to it by the first push of its pixels (PushLevels), once they are
  // all in. Handed over now, the main thread could upload the texels while this thread still writes them.
  if (!OnTextureThread()) return true;
  return CreateDeviceTexture();
}

bool CTexture::CreateDeviceTexture() {
  if (deviceTexture) return true;
  if (device_ == plat::PixelFormat::kUnknown || width <= 0 || height <= 0) return false;
  plat::TextureDesc desc;
  desc.width = width;
  desc.height = height;
  desc.format = device_;
  desc.mipLevels = mipLevels;
  desc.colorKey = colorKey_;
  desc.colorKeyValue = keyValue_;
  deviceTexture = plat::Device3DPort().CreateTexture(desc);
  return deviceTexture != 0;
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

void CTexture::PushLevels() {
  if (texels.bytes.empty()) return;
  if (!OnTextureThread()) {
    QueuePending(this);
    return;
  }
  if (!deviceTexture && !CreateDeviceTexture()) return;
  plat::IDevice3DPort& port = plat::Device3DPort();
  port.UpdateTexture(deviceTexture, 0, texels.bytes.data(), texels.Pitch());
  if (mipLevels > 1) {
    std::vector<TexelBlock> levels;
    BuildMipChain(texels, levels, mipLevels);
    for (std::size_t i = 0; i < levels.size(); ++i) {
      port.UpdateTexture(deviceTexture, static_cast<int>(i) + 1, levels[i].bytes.data(), levels[i].Pitch());
    }
  }
}

void CTexture::RebuildMipmaps() {
  PushLevels();
}

void CTexture::UploadPixels(int x, int y, int w, int h, const std::uint32_t* src, bool black, int pitch) {
  imageWidth = HalveToFit(w, width);
  imageHeight = HalveToFit(h, height);
  blackIsTransparent = black;
  if (texels.bytes.empty() || !src) return;
  if (::UploadPixels(texels, x, y, w, h, src, black, pitch)) PushLevels();
}

void CTexture::Fill(const DCRect* rect, std::uint32_t rgb) {
  if (texels.bytes.empty()) return;
  bool write;
  // Packed to the texture's own format (opaque), so the fill shows the colour it was given.
  const std::uint32_t v = ConvertTexel(format, 0xFF000000u | (rgb & 0xFFFFFF), false, write);
  const DCRect r = rect ? *rect : DCRect{0, 0, width, height};
  for (int y = std::max(r.top, 0); y < std::min(r.bottom, height); ++y) {
    for (int x = std::max(r.left, 0); x < std::min(r.right, width); ++x) {
      if (TexelBytes(format) == 2) {
        texels.Row16(y)[x] = static_cast<std::uint16_t>(v);
      } else {
        texels.Row32(y)[x] = v;
      }
    }
  }
  PushLevels();
}

namespace {

void FileScreenQuad(CTexture* t, int x, int y, int w, int h, std::uint32_t diffuse, float u1Texels,
                    float v1Texels) {
  if (!g_renderer || t->width <= 0 || t->height <= 0) return;
  RenderQuad* q = g_renderer->NewQuad();
  const float tw = static_cast<float>(t->width), th = static_cast<float>(t->height);
  const float xs[4] = {static_cast<float>(x), static_cast<float>(x + w), static_cast<float>(x),
                       static_cast<float>(x + w)};
  const float ys[4] = {static_cast<float>(y), static_cast<float>(y), static_cast<float>(y + h),
                       static_cast<float>(y + h)};
  const float u0 = TexelOffsetU / tw, v0 = TexelOffsetV / th;
  const float u1 = (u1Texels + TexelOffsetU) / tw, v1 = (v1Texels + TexelOffsetV) / th;
  const float us[4] = {u0, u1, u0, u1};
  const float vs[4] = {v0, v0, v1, v1};
  for (int i = 0; i < 4; ++i) {
    TLVertex& v = q->vertices[i];
    v.x = xs[i];
    v.y = ys[i];
    v.z = 0.00001f;
    v.rhw = 0.99999f;
    v.diffuse = diffuse;
    v.specular = 0xFFFFFFFFu;
    v.u = us[i];
    v.v = vs[i];
  }
  q->texture = t;
  g_renderer->AddPrimitive(q, kRenderScreen | kRenderTranslucent);
}

}  // namespace

void CTexture::DrawAt(int x, int y, int w, int h, std::uint32_t argb) {
  FileScreenQuad(this, x, y, w, h, argb, static_cast<float>(w), static_cast<float>(h));
}

void CTexture::DrawImage(int x, int y, int w, int h) {
  FileScreenQuad(this, x, y, w, h, 0xFFFFFFFFu, static_cast<float>(imageWidth),
                 static_cast<float>(imageHeight));
}

bool CTexture::CopyRect(const CTexture& src, int sx, int sy, int sw, int sh, int dx, int dy, int dw, int dh) {
  if (texels.bytes.empty() || src.texels.bytes.empty() || src.format != format) return false;
  if (sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0) return false;
  const int bytes = TexelBytes(format);
  for (int r = 0; r < dh; ++r) {
    const int ty = dy + r, fy = sy + static_cast<int>(static_cast<long long>(r) * sh / dh);
    if (ty < 0 || ty >= height || fy < 0 || fy >= src.height) continue;
    for (int c = 0; c < dw; ++c) {
      const int tx = dx + c, fx = sx + static_cast<int>(static_cast<long long>(c) * sw / dw);
      if (tx < 0 || tx >= width || fx < 0 || fx >= src.width) continue;
      std::copy_n(&src.texels.bytes[static_cast<std::size_t>(fy) * src.texels.Pitch() + fx * bytes], bytes,
                  &texels.bytes[static_cast<std::size_t>(ty) * texels.Pitch() + tx * bytes]);
    }
  }
  PushLevels();
  return true;
}

void CTexture::ClearTexels() {
  std::fill(texels.bytes.begin(), texels.bytes.end(), std::uint8_t{0});
  PushLevels();
}

void CTexture::UploadSpriteFrame(int x, int y, int sw, int sh, int iw, int ih, const std::uint8_t* coded,
                                 std::size_t size, const std::uint32_t* palette) {
  if (texels.bytes.empty()) return;
  WriteSpriteSlot(texels, x, y, sw, sh, iw, ih, coded, size, palette);
  PushLevels();
}

void CTexture::AddUser() {
  lastUse = plat::TimeGetTime();
  ++users;
}

void CTexture::Touch() {
  lastUse = plat::TimeGetTime();
}

FrameTexels CTexture::Texels() const {
  FrameTexels view;
  if (TexelBytes(format) != 2 || texels.bytes.empty()) return view;
  view.pixels = texels.Row16(0);
  view.width = width;
  view.height = height;
  view.pitch = width;
  view.format = format;
  return view;
}

CTexture* CreateTexture(int width, int height, int format, CSurface* existing) {
  auto* t = new CTexture(width, height, format);
  if (existing && existing->HasPixels()) {
    t->UploadPixels(0, 0, existing->width, existing->height, existing->pixels.data(), false, existing->width);
  }
  return t;
}

CTexture* CreateTextureFromPixels(int width, int height, const std::uint32_t* pixels, int format,
                                  bool black) {
  const int d = std::max(TextureQualityDivisor, 1);
  auto* t = new CTexture(std::max(width / d, 1), std::max(height / d, 1), format);
  t->qualityDivisor = d;
  t->UploadPixels(0, 0, width, height, pixels, black, 0);
  return t;
}

void RecreateTexture(CTexture* t, int width, int height, const std::uint32_t* pixels) {
  if (!t) return;
  const int d = std::max(TextureQualityDivisor, 1);
  t->Create(std::max(width / d, 1), std::max(height / d, 1), t->format);
  t->qualityDivisor = d;
  t->UploadPixels(0, 0, width, height, pixels, false, 0);
}
