// Drawing on a window's surface: fills, outlines, triangles, bitmaps, sprites, and the sprite quads a
// window queues for the screen.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/Mode.h"
#include "math/Saturating.h"
#include "platform/api/Clock.h"
#include "render/DCBitmap.h"
#include "res/ActRes.h"
#include "res/BitmapRes.h"
#include "res/SprRes.h"
#include "ui/ActFrameComposer.h"
#include "ui/UIWindow.h"
#include "ui/UiText.h"

namespace {

// A rectangle of a surface, cut to it; false when nothing of it lies on the surface. Sums are taken in
// 64 bits, so sizes near the integer limits cannot wrap.
bool ClipRect(int width, int height, std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h,
              DCRect& out) {
  if (w <= 0 || h <= 0) return false;
  const std::int64_t l = std::max<std::int64_t>(x, 0), t = std::max<std::int64_t>(y, 0);
  const std::int64_t r = std::min<std::int64_t>(x + w, width);
  const std::int64_t b = std::min<std::int64_t>(y + h, height);
  if (l >= r || t >= b) return false;
  out = DCRect{static_cast<int>(l), static_cast<int>(t), static_cast<int>(r), static_cast<int>(b)};
  return true;
}

void PutPixel(CDCBitmap& s, int x, int y, std::uint32_t argb) {
  if (x < 0 || y < 0 || x >= s.Width() || y >= s.Height()) return;
  s.Pixels()[static_cast<std::size_t>(y) * s.Width() + x] = argb;
}

// Copies a block of source pixels (rows of srcStride) to (x, y) of the surface, clipped; with skipKey the
// colour key is left out, with skipClear pixels of alpha 0 too.
void Blit(CDCBitmap& s, int x, int y, const std::uint32_t* src, int w, int h, int srcStride, bool skipKey,
          bool skipClear) {
  if (!s.Pixels() || !src) return;
  DCRect r;
  if (!ClipRect(s.Width(), s.Height(), x, y, w, h, r)) return;
  for (int dy = r.top; dy < r.bottom; ++dy) {
    const std::uint32_t* row = src + static_cast<std::size_t>(dy - y) * srcStride;
    std::uint32_t* d = s.Pixels() + static_cast<std::size_t>(dy) * s.Width();
    for (int dx = r.left; dx < r.right; ++dx) {
      const std::uint32_t p = row[dx - x];
      if (skipKey && p == kDCColorKey) continue;
      if (skipClear && (p >> 24) == 0) continue;
      d[dx] = p;
    }
  }
  s.MarkDirty();
}

// A fill of a 64-bit rectangle: the outlines and boxes below compute their edges (x + width - 1 and
// the like) in 64 bits, so rectangles at the ends of int neither wrap nor land elsewhere.
void Fill(CDCBitmap* surface, std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h,
          std::uint32_t argb) {
  if (!surface) return;
  DCRect r;
  if (!ClipRect(surface->Width(), surface->Height(), x, y, w, h, r)) return;
  surface->Fill(&r, SwapRedBlue(argb));  // the surface takes 0xAABBGGRR
}

}  // namespace

void UIWindow::ClearSurface(std::uint32_t argb) {
  FillRectPtr(nullptr, argb);
}

void UIWindow::FillRect(int x, int y, int width, int height, std::uint32_t argb) {
  Fill(surface_.get(), x, y, width, height, argb);
}

void UIWindow::FillRectPtr(const DCRect* rect, std::uint32_t argb) {
  if (!surface_) return;
  if (!rect) {
    surface_->Fill(nullptr, SwapRedBlue(argb));
    return;
  }
  Fill(surface_.get(), rect->left, rect->top, std::int64_t{rect->right} - rect->left,
       std::int64_t{rect->bottom} - rect->top, argb);
}

void UIWindow::DrawRectOutline(int x, int y, int width, int height, std::uint32_t argb) {
  if (width <= 0 || height <= 0) return;
  const std::int64_t X = x, Y = y, W = width, H = height;
  CDCBitmap* s = surface_.get();
  Fill(s, X, Y, W, 1, argb);
  Fill(s, X, Y + H - 1, W, 1, argb);
  Fill(s, X, Y, 1, H, argb);
  Fill(s, X + W - 1, Y, 1, H, argb);
}

void UIWindow::DrawRoundRectOutline(int x, int y, int width, int height, std::uint32_t argb) {
  if (width <= 2 || height <= 2) {
    DrawRectOutline(x, y, width, height, argb);
    return;
  }
  const std::int64_t X = x, Y = y, W = width, H = height;
  CDCBitmap* s = surface_.get();
  Fill(s, X + 1, Y, W - 2, 1, argb);
  Fill(s, X + 1, Y + H - 1, W - 2, 1, argb);
  Fill(s, X, Y + 1, 1, H - 2, argb);
  Fill(s, X + W - 1, Y + 1, 1, H - 2, argb);
}

void UIWindow::DrawRoundBox(int x, int y, int width, int height, std::uint32_t argb) {
  if (width <= 2 || height <= 2) {
    FillRect(x, y, width, height, argb);
    return;
  }
  const std::int64_t X = x, Y = y, W = width, H = height;
  CDCBitmap* s = surface_.get();
  Fill(s, X + 1, Y, W - 2, 1, argb);
  Fill(s, X, Y + 1, W, H - 2, argb);
  Fill(s, X + 1, Y + H - 1, W - 2, 1, argb);
}

void UIWindow::FillTriangle(int x0, int y0, int x1, int y1, int x2, int y2, std::uint32_t gdiColour) {
  if (!surface_ || !surface_->Pixels()) return;
  const std::uint32_t argb = 0xFF000000u | SwapRedBlue(gdiColour & 0xFFFFFFu);
  const int top = std::max(0, std::min({y0, y1, y2}));
  const int bottom = std::min(surface_->Height() - 1, std::max({y0, y1, y2}));
  const int left = std::max(0, std::min({x0, x1, x2}));
  const int right = std::min(surface_->Width() - 1, std::max({x0, x1, x2}));
  auto edge = [](double ax, double ay, double bx, double by, double px, double py) {
    return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
  };
  const double area = edge(x0, y0, x1, y1, x2, y2);
  if (area == 0.0) return;
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      const double px = x + 0.5, py = y + 0.5;
      const double a = edge(x1, y1, x2, y2, px, py), b = edge(x2, y2, x0, y0, px, py),
                   c = edge(x0, y0, x1, y1, px, py);
      const bool inside = area > 0 ? (a >= 0 && b >= 0 && c >= 0) : (a <= 0 && b <= 0 && c <= 0);
      if (inside) PutPixel(*surface_, x, y, argb);
    }
  }
  surface_->MarkDirty();
}

void UIWindow::DrawBitmap(int x, int y, const CBitmapRes* bitmap, bool skipKey) {
  if (!bitmap) return;
  DrawBitmapCut(x, y, bitmap, bitmap->width, skipKey);
}

void UIWindow::DrawBitmapCut(int x, int y, const CBitmapRes* bitmap, int maxWidth, bool skipKey) {
  if (!surface_ || !bitmap || bitmap->width <= 0 || bitmap->height <= 0) return;
  if (bitmap->pixels.size() <
      static_cast<std::size_t>(bitmap->width) * static_cast<std::size_t>(bitmap->height))
    return;
  Blit(*surface_, x, y, bitmap->pixels.data(), std::min(maxWidth, bitmap->width), bitmap->height,
       bitmap->width, skipKey, false);
}

void UIWindow::DrawBitmapTinted(int kind, int x, int y, CBitmapRes* bitmap, bool skipKey, bool keepCopy) {
  if (!surface_ || !bitmap) return;
  if (!keepCopy) bitmap->FreeTintedCopy();
  if (bitmap->tinted.empty() && !bitmap->MakeTintedCopy(kind)) return;
  if (bitmap->tinted.size() >=
      static_cast<std::size_t>(bitmap->width) * static_cast<std::size_t>(bitmap->height))
    Blit(*surface_, x, y, bitmap->tinted.data(), bitmap->width, bitmap->height, bitmap->width, skipKey,
         false);
  if (!keepCopy) bitmap->FreeTintedCopy();
}

void UIWindow::DrawSpriteInBox(const CSprRes* sprite, const CActRes* act, int x, int y, int width, int height,
                               std::uint32_t periodMs, bool scaleToFit) {
  if (!surface_ || !sprite || !act || width <= 0 || height <= 0) return;
  const int count = act->GetFrameCount(0);
  if (count <= 0) return;
  int frameIndex = 0;
  if (periodMs > 0) {
    const std::uint64_t place = plat::TimeGetTime() % periodMs;
    frameIndex = static_cast<int>(place * static_cast<std::uint64_t>(count) / periodMs);
  }
  const CActFrame& frame = act->GetFrame(0, frameIndex);

  ComposedActFrame frameImage;
  if (!ComposeActFrame(*sprite, frame, frameImage)) return;
  const int fw = frameImage.width, fh = frameImage.height;
  const std::vector<std::uint32_t>& composed = frameImage.pixels;
  // Scaled to fit (nearest pixel, aspect kept) or as it is, centred in the box and cut to it.
  int ow = fw, oh = fh;
  std::vector<std::uint32_t> scaled;
  const std::uint32_t* out = composed.data();
  if (scaleToFit) {
    const double s = std::min(static_cast<double>(width) / fw, static_cast<double>(height) / fh);
    ow = std::max(1, static_cast<int>(fw * s));
    oh = std::max(1, static_cast<int>(fh * s));
    scaled.resize(static_cast<std::size_t>(ow) * oh);
    for (int r = 0; r < oh; ++r) {
      const int sr = std::min(fh - 1, static_cast<int>(r / s));
      for (int c = 0; c < ow; ++c) {
        const int sc = std::min(fw - 1, static_cast<int>(c / s));
        scaled[static_cast<std::size_t>(r) * ow + c] = composed[static_cast<std::size_t>(sr) * fw + sc];
      }
    }
    out = scaled.data();
  }
  const int ox = x + (width - ow) / 2, oy = y + (height - oh) / 2;
  // Cut to the box: the visible part of the picture only.
  const int cl = std::max(ox, x), ct = std::max(oy, y);
  const int cr = std::min(ox + ow, x + width), cb = std::min(oy + oh, y + height);
  if (cl >= cr || ct >= cb) return;
  Blit(*surface_, cl, ct, out + static_cast<std::size_t>(ct - oy) * ow + (cl - ox), cr - cl, cb - ct, ow,
       false, true);
}

void UIWindow::QueueSpriteQuad(int x, int y, const CActRes* act, const CSprRes* sprite, int clip,
                               const ActLayer* layer, float scale, float rotation, std::uint32_t colour,
                               const SpritePalette* palette) {
  if (!sprite || !layer) return;
  quads_.push_back(QueuedQuad{x, y, act, sprite, clip, layer->imageKind, layer->x, layer->y, layer->scaleX,
                              layer->scaleY, (layer->mirror & 1) != 0, scale, rotation, colour, palette});
}

void UIWindow::DrawQueuedQuads(int screenX, int screenY) {
  for (const QueuedQuad& q : quads_) {
    ActLayer layer;
    layer.x = q.layerX;
    layer.y = q.layerY;
    layer.scaleX = q.layerScaleX;
    layer.scaleY = q.layerScaleY;
    layer.mirror = q.mirrored ? 1 : 0;
    // Held at the ends of int: a quad that far out is off every screen.
    CMode::DrawSpriteImage(ClampInt64(std::int64_t{screenX} + q.x), ClampInt64(std::int64_t{screenY} + q.y),
                           q.sprite, q.imageKind, q.clip, layer, q.scale, q.rotation, q.colour, q.palette,
                           0x201);
  }
  ForEachChild([](UIWindow* child, std::size_t) {
    if (!child->shown_) return;
    int cx = 0, cy = 0;
    child->GetAbsolutePos(cx, cy);
    child->DrawQueuedQuads(cx, cy);
  });
}
