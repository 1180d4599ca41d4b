#include "render/DCBitmap.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "render/SpriteAtlas.h"
#include "render/SpriteCache.h"
#include "render/Texture.h"
#include "render/TextureMgr.h"
#include "res/ActRes.h"
#include "res/SprRes.h"
#include "res/ZeroRunCoder.h"

namespace {

std::uint32_t Expand555(std::uint32_t v) {
  const std::uint32_t r = ((v >> 10) & 0x1F) << 3, g = ((v >> 5) & 0x1F) << 3, b = (v & 0x1F) << 3;
  return 0xFF000000u | (r << 16) | (g << 8) | b;
}

}  // namespace

std::vector<DCTile> DCTileLayout(int width, int height) {
  std::vector<DCTile> tiles;
  for (int top = 0; top < height; top += 256) {
    for (int left = 0; left < width; left += 256) {
      tiles.push_back({left, top, std::min(256, width - left), std::min(256, height - top)});
    }
  }
  return tiles;
}

CDCBitmap::CDCBitmap(int width, int height, std::uint32_t fill) {
  CreateDib(width, height, fill);
}

CDCBitmap::~CDCBitmap() = default;

void CDCBitmap::CreateDib(int width, int height, std::uint32_t fill) {
  width_ = width;
  height_ = height;
  dirty_ = true;
  tiles_.clear();
  pixels_.clear();
  pixels_.shrink_to_fit();
  if (width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide) {
    // One row is filled and the others are copies of it (a block copy a row, as Fill does).
    const std::vector<std::uint32_t> row(static_cast<std::size_t>(width), fill);
    pixels_.reserve(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) pixels_.insert(pixels_.end(), row.begin(), row.end());
  }
  dc_.SetSurface(Pixels(), width_, height_, width_);
}

void CDCBitmap::Resize(int width, int height) {
  if (width > width_ || height > height_) CreateDib(width, height, 0u);
}

bool CDCBitmap::GetDC(plat::DeviceContext** dc) {
  dirty_ = true;
  if (dc) *dc = &dc_;
  return true;
}

void CDCBitmap::CopyPixels(int x, int y, int w, int h, const std::uint32_t* src, bool keyed) {
  if (pixels_.empty() || !src || w <= 0 || h <= 0) return;
  dirty_ = true;
  for (int r = std::max(0, -y); r < h && y + r < height_; ++r) {
    const std::uint32_t* s = src + static_cast<std::size_t>(r) * w;
    std::uint32_t* d = pixels_.data() + static_cast<std::size_t>(y + r) * width_;
    for (int c = std::max(0, -x); c < w && x + c < width_; ++c) {
      if (keyed && s[c] == kDCColorKey) continue;
      d[x + c] = s[c];
    }
  }
}

void CDCBitmap::CopyPixelsScaled(int x, int y, int sw, int sh, int tw, int th, const std::uint32_t* src,
                                 int) {
  if (pixels_.empty() || !src || sw <= 0 || sh <= 0 || tw <= 0 || th <= 0) return;
  dirty_ = true;
  // Nearest neighbour with the corners on the corners: target i samples round(i * (s - 1) / (t - 1)).
  auto pick = [](int i, int s, int t) {
    if (t <= 1) return 0;
    return static_cast<int>((static_cast<long long>(i) * (s - 1) + (t - 1) / 2) / (t - 1));
  };
  for (int r = std::max(0, -y); r < th && y + r < height_; ++r) {
    const std::uint32_t* s = src + static_cast<std::size_t>(pick(r, sh, th)) * sw;
    std::uint32_t* d = pixels_.data() + static_cast<std::size_t>(y + r) * width_;
    for (int c = std::max(0, -x); c < tw && x + c < width_; ++c) d[x + c] = s[pick(c, sw, tw)];
  }
}

void CDCBitmap::CopyKeyed(int x, int y, int w, int h, CDC* source) {
  auto* src = dynamic_cast<CDCBitmap*>(source);
  if (pixels_.empty() || !src || src->pixels_.empty()) return;
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  // Cut at this bitmap's right and bottom edges, and never read past the source's.
  w = std::min({w, width_ - x, src->width_});
  h = std::min({h, height_ - y, src->height_});
  if (w <= 0 || h <= 0) return;
  dirty_ = true;
  for (int r = 0; r < h; ++r) {
    const std::uint32_t* s = src->pixels_.data() + static_cast<std::size_t>(r) * src->width_;
    std::uint32_t* d = pixels_.data() + static_cast<std::size_t>(y + r) * width_ + x;
    for (int c = 0; c < w; ++c) {
      if (s[c] != kDCColorKey) d[c] = s[c];
    }
  }
}

void CDCBitmap::CopyBlock(int dstX, int dstY, int srcX, int srcY, int w, int h, const CDCBitmap& source) {
  if (pixels_.empty() || source.pixels_.empty()) return;
  dirty_ = true;
  for (int r = 0; r < h; ++r) {
    const int sy = srcY + r, dy = dstY + r;
    if (sy < 0 || sy >= source.height_ || dy < 0 || dy >= height_) continue;
    for (int c = 0; c < w; ++c) {
      const int sx = srcX + c, dx = dstX + c;
      if (sx < 0 || sx >= source.width_ || dx < 0 || dx >= width_) continue;
      pixels_[static_cast<std::size_t>(dy) * width_ + dx] =
          source.pixels_[static_cast<std::size_t>(sy) * source.width_ + sx];
    }
  }
}

void CDCBitmap::Fill(const DCRect* rect, std::uint32_t colour) {
  if (pixels_.empty()) return;
  dirty_ = true;
  const std::uint32_t v = (colour & 0xFF00FF00u) | ((colour & 0xFF) << 16) | ((colour >> 16) & 0xFF);
  DCRect r = rect ? *rect : DCRect{0, 0, width_, height_};
  r.left = std::max(r.left, 0);
  r.top = std::max(r.top, 0);
  r.right = std::min(r.right, width_);
  r.bottom = std::min(r.bottom, height_);
  if (r.left >= r.right || r.top >= r.bottom) return;
  // The first row is filled, the others are copies of it: a block copy a row instead of a store a pixel.
  const std::size_t stride = static_cast<std::size_t>(width_),
                    run = static_cast<std::size_t>(r.right - r.left);
  std::uint32_t* first =
      pixels_.data() + static_cast<std::size_t>(r.top) * stride + static_cast<std::size_t>(r.left);
  std::fill_n(first, run, v);
  for (int y = r.top + 1; y < r.bottom; ++y)
    std::memcpy(first + static_cast<std::size_t>(y - r.top) * stride, first, run * sizeof *first);
}

void CDCBitmap::DrawSpriteFrame(int x, int y, const FrameTexels& frame, int srcX, int srcY, int w, int h,
                                bool mirrored, int scaleX, int scaleY) {
  if (pixels_.empty() || !frame.pixels || (frame.format != 0 && frame.format != 1)) return;
  if (scaleX <= 0 || scaleY <= 0) return;
  dirty_ = true;
  DrawFrameOnPixels(pixels_.data(), width_, height_, x, y, frame, srcX, srcY, w, h, mirrored, scaleX, scaleY);
}

void CDCBitmap::DrawScaledFrame(int x, int y, int w, int h, const FrameTexels* frame, int sw, int sh,
                                float fx, float fy, std::uint32_t tint, bool mirrored, int ox, int oy,
                                int srcX, int srcY) {
  if (pixels_.empty() || !frame || !frame->pixels) return;
  if (x < 0 || y < 0 || x > width_ || y > height_ || w < 0 || h < 0) return;
  if (x + w > width_ || y + h > height_ || !(fx > 0) || !(fy > 0) || tint == 0) return;
  dirty_ = true;
  const float a = static_cast<float>(tint >> 24) / 255.0f, keep = 1.0f - a;
  const float kr = static_cast<float>((tint >> 16) & 0xFF) * a / 255.0f;
  const float kg = static_cast<float>((tint >> 8) & 0xFF) * a / 255.0f;
  const float kb = static_cast<float>(tint & 0xFF) * a / 255.0f;
  const int n = static_cast<int>(static_cast<float>(sw) * fx),
            m = static_cast<int>(static_cast<float>(sh) * fy);
  for (int k = 0; k < m; ++k) {
    if (oy + k < 0 || oy + k >= h) continue;
    const int sr = static_cast<int>(static_cast<float>(k) / fy);
    if (sr < 0 || sr >= sh || srcY + sr < 0 || srcY + sr >= frame->height) continue;
    for (int i = 0; i < n; ++i) {
      if (ox + i < 0 || ox + i >= w) continue;
      int sc = static_cast<int>(static_cast<float>(i) / fx);
      if (mirrored) sc = sw - 1 - sc;
      if (sc < 0 || sc >= sw || srcX + sc < 0 || srcX + sc >= frame->width) continue;
      std::uint32_t src;
      const std::uint16_t v = frame->pixels[static_cast<std::size_t>(srcY + sr) * frame->pitch + srcX + sc];
      if (!FrameTexel(frame->format, v, src)) continue;
      std::uint32_t& d = pixels_[static_cast<std::size_t>(y + oy + k) * width_ + x + ox + i];
      auto blend = [&](int shift, float factor) {
        const float t = static_cast<float>((d >> shift) & 0xFF),
                    s = static_cast<float>((src >> shift) & 0xFF);
        return static_cast<std::uint32_t>(std::clamp(static_cast<int>(t * keep + s * factor), 0, 255))
               << shift;
      };
      d = 0xFF000000u | blend(16, kr) | blend(8, kg) | blend(0, kb);
    }
  }
}

void CDCBitmap::AdjustBrightness(int x, int y, int w, int h, int delta) {
  if (pixels_.empty() || x < 0 || y < 0 || x > width_ || y > height_ || w <= 0 || h <= 0) return;
  dirty_ = true;
  const int x1 = std::min(x + w, width_), y1 = std::min(y + h, height_);
  for (int yy = y; yy < y1; ++yy) {
    for (int xx = x; xx < x1; ++xx) {
      std::uint32_t& p = pixels_[static_cast<std::size_t>(yy) * width_ + xx];
      if (p == kDCColorKey) continue;
      auto ch = [&](int shift) {
        return static_cast<std::uint32_t>(std::clamp(static_cast<int>((p >> shift) & 0xFF) + delta, 0, 255))
               << shift;
      };
      p = 0xFF000000u | ch(16) | ch(8) | ch(0);
    }
  }
}

void CDCBitmap::DrawPaletteImage(int x, int y, int iw, int ih, const std::uint8_t* coded, std::size_t size,
                                 const std::uint32_t* palette, bool mirrored) {
  if (pixels_.empty() || !coded || !palette || iw <= 0 || ih <= 0) return;
  dirty_ = true;
  const int left = x - iw / 2, top = y - ih / 2;
  const std::size_t total = static_cast<std::size_t>(iw) * static_cast<std::size_t>(ih);
  ForEachZeroRunPixel(coded, size, total, [&](std::size_t pos, std::uint8_t b) {
    const int row = static_cast<int>(pos / iw), col = static_cast<int>(pos % iw);
    const int dx = left + (mirrored ? iw - 1 - col : col), dy = top + row;
    if (dx < 0 || dx >= width_ || dy < 0 || dy >= height_) return;
    pixels_[static_cast<std::size_t>(dy) * width_ + dx] = Expand555(palette[b]);
  });
}

void CDCBitmap::DrawActLayers(int x, int y, const CSprRes* sprite, const CActFrame* frame,
                              const std::uint32_t* palette) {
  if (!sprite || !frame || !palette) return;
  const auto& images = sprite->images[CSprRes::kPaletteImages];
  for (const ActLayer& layer : frame->layers) {
    if (layer.imageIndex < 0 || layer.imageKind != 0) continue;
    if (static_cast<std::size_t>(layer.imageIndex) >= images.size()) continue;
    const SprImage& image = images[static_cast<std::size_t>(layer.imageIndex)];
    DrawPaletteImage(x, y, image.width, image.height, image.coded.data(), image.coded.size(), palette,
                     layer.mirror != 0);
  }
}

void CDCBitmap::DrawToScreen(int x, int y, int w, int h, std::uint32_t value) {
  if (!pixels_.empty() && dirty_) {
    const std::vector<DCTile> layout = DCTileLayout(width_, height_);
    if (tiles_.empty()) {
      for (const DCTile& tile : layout)
        tiles_.emplace_back(CreateTexture(tile.width, tile.height, kTexFormat1555));
    }
    MakeOpaque();
    for (std::size_t i = 0; i < layout.size() && i < tiles_.size(); ++i) {
      const DCTile& tile = layout[i];
      tiles_[i]->UploadPixels(0, 0, tile.width, tile.height,
                              pixels_.data() + static_cast<std::size_t>(tile.top) * width_ + tile.left, false,
                              width_);
    }
    dirty_ = false;
  }
  const std::vector<DCTile> layout = DCTileLayout(width_, height_);
  for (std::size_t i = 0; i < layout.size() && i < tiles_.size(); ++i) {
    const int tw = std::min(256, w - layout[i].left), th = std::min(256, h - layout[i].top);
    if (tw <= 0 || th <= 0) continue;
    tiles_[i]->DrawAt(x + layout[i].left, y + layout[i].top, tw, th, value);
  }
}

void CDCBitmap::DrawActLayersTextured(int x, int y, int w, int h, const CSprRes* sprite,
                                      const CActFrame* frame, int offsetX, int offsetY, float scale,
                                      const SpritePalette* palette) {
  if (!sprite || !frame) return;
  for (const ActLayer& layer : frame->layers) {
    if (layer.imageIndex < 0) continue;
    const int kind = layer.imageKind == 1 ? CSprRes::kTrueColourImages : CSprRes::kPaletteImages;
    const auto& images = sprite->images[kind];
    if (static_cast<std::size_t>(layer.imageIndex) >= images.size()) continue;
    const SprImage& image = images[static_cast<std::size_t>(layer.imageIndex)];
    const float sx = layer.scaleX * scale, sy = layer.scaleY * scale;
    CTexture* texture = nullptr;
    AtlasRect rect;
    if (kind == CSprRes::kTrueColourImages) {
      texture = TextureOf(image.texture);
      if (!texture) continue;
    } else {
      texture = CachedSpriteTexture(&image, palette ? palette : &sprite->palette, rect);
      if (!texture) continue;
    }
    const FrameTexels texels = texture->Texels();
    const std::uint32_t tint = layer.Argb();
    DrawScaledFrame(x, y, w, h, &texels, image.width, image.height, sx, sy, tint, layer.mirror != 0,
                    static_cast<int>(static_cast<float>(layer.x) * sx) + offsetX,
                    static_cast<int>(static_cast<float>(layer.y) * sy) + offsetY,
                    static_cast<int>(rect.u0 * static_cast<float>(texture->width) + 0.5f),
                    static_cast<int>(rect.v0 * static_cast<float>(texture->height) + 0.5f));
  }
}

void CDCBitmap::MakeOpaque() {
  for (std::uint32_t& p : pixels_) p |= 0xFF000000u;
}

CDCBitmap* NewColorKeyedDCBitmap(int width, int height) {
  // Filled as it is made: every window's surface is one, and a second pass over it cost as much again.
  return new CDCBitmap(width, height, kDCColorKey);
}
