#include "render/DCSurface.h"

#include <algorithm>
#include <cstring>

#include "render/TextDC.h"
#include "render/Texture.h"

CDCSurface::CDCSurface(int width, int height) : surface_(std::make_unique<CSurface>(width, height)) {}

CDCSurface::~CDCSurface() {
  if (dcOut_) ReleaseDC(&dc_);
}

std::unique_ptr<CDCSurface> CDCSurface::OnBackBuffer() {
  std::unique_ptr<CDCSurface> s(new CDCSurface);
  s->backBuffer_ = true;
  return s;
}

void CDCSurface::Resize(int width, int height) {
  if (backBuffer_) return;
  if (!surface_ || width > surface_->width || height > surface_->height) {
    surface_ = std::make_unique<CSurface>(width, height);
  }
}

bool CDCSurface::GetDC(plat::DeviceContext** dc) {
  if (backBuffer_) {
    if (!dcOut_ && !ReadBackBufferArgb(screen_, screenWidth_, screenHeight_)) return false;
    dc_.SetSurface(screen_.data(), screenWidth_, screenHeight_, screenWidth_);
  } else {
    if (!surface_ || surface_->pixels.empty()) return false;
    dc_.SetSurface(surface_->pixels.data(), surface_->width, surface_->height, surface_->width);
  }
  dcOut_ = true;
  if (dc) *dc = &dc_;
  return true;
}

void CDCSurface::ReleaseDC(plat::DeviceContext*) {
  if (!dcOut_) return;
  dcOut_ = false;
  if (backBuffer_ && !screen_.empty()) WriteBackBufferArgb(screen_, screenWidth_, screenHeight_);
  screen_.clear();
}

void CDCSurface::CopyPixels(int x, int y, int w, int h, const std::uint32_t* pixels, bool) {
  if (surface_) surface_->UploadPixels(x, y, w, h, pixels, false, w);
}

void CDCSurface::CopyPixelsScaled(int x, int y, int sw, int sh, int, int, const std::uint32_t* pixels, int) {
  if (surface_) surface_->UploadPixels(x, y, sw, sh, pixels, false, sw);
}

void CDCSurface::CopyKeyed(int x, int y, int w, int h, CDC* source) {
  auto* src = dynamic_cast<CDCSurface*>(source);
  if (!surface_ || !src || !src->surface_) return;
  CSurface& d = *surface_;
  const CSurface& s = *src->surface_;
  for (int r = 0; r < h && r < s.height && y + r < d.height; ++r) {
    if (y + r < 0) continue;
    for (int c = 0; c < w && c < s.width && x + c < d.width; ++c) {
      if (x + c < 0) continue;
      const std::uint32_t p = s.pixels[static_cast<std::size_t>(r) * s.width + c];
      if ((p & 0xFFFFFF) != 0xFF00FF) d.pixels[static_cast<std::size_t>(y + r) * d.width + x + c] = p;
    }
  }
}

void CDCSurface::DrawSpriteFrame(int x, int y, const FrameTexels& frame, int srcX, int srcY, int w, int h,
                                 bool mirrored, int scaleX, int scaleY) {
  // Only 1-5-5-5 frames are drawn on a plain surface.
  if (!surface_ || frame.format != 0) return;
  CSurface& d = *surface_;
  DrawFrameOnPixels(d.pixels.data(), d.width, d.height, x, y, frame, srcX, srcY, w, h, mirrored, scaleX,
                    scaleY);
}

void CDCSurface::Fill(const DCRect* rect, std::uint32_t colour) {
  if (surface_) surface_->Fill(rect, ((colour & 0xFF) << 16) | (colour & 0xFF00) | ((colour >> 16) & 0xFF));
}

void CDCSurface::DrawToScreen(int x, int y, int w, int h, std::uint32_t value) {
  if (surface_) surface_->DrawAt(x, y, w, h, value);
}

void DrawTextOnBackBuffer(int x, int y, const char* text, std::uint32_t colorRef) {
  if (!text || !*text) return;
  const int length = static_cast<int>(std::strlen(text));
  const plat::TextSize size = MeasureTextOnBackBuffer(text, length, 0, 12, false);
  // Glyphs may reach past the measured cell (bearings, italic overhang, marks above the ascent): a
  // margin of a line height on every side keeps them inside the image.
  const int margin = std::max(size.cy, 12);
  CDCSurface image(size.cx + 2 * margin, size.cy + 2 * margin);
  CSurface& pixels = *image.Surface();
  // Text pixels are written with alpha 0 (as GDI leaves them): an opaque background tells them apart.
  constexpr std::uint32_t kUntouched = 0xFF000000u;
  std::fill(pixels.pixels.begin(), pixels.pixels.end(), kUntouched);
  CTextDC dc(&image);
  dc.SelectFont(0, 12, false, false);
  dc.SetTextColor(colorRef);
  dc.TextOut(margin, margin, text, length);
  dc.Release();
  std::vector<std::uint32_t> ink(pixels.pixels.size());
  for (std::size_t i = 0; i < ink.size(); ++i) {
    const std::uint32_t p = pixels.pixels[i];
    ink[i] = (p >> 24) == 0 ? (0xFF000000u | p) : 0u;
  }
  PutImageOnBackBuffer(x - margin, y - margin, pixels.width, pixels.height, ink);
}

plat::TextSize MeasureTextOnBackBuffer(const char* text, int length, int face, int height, bool bold) {
  if (!text || !*text) return {};
  // Measuring needs no back buffer: a small surface of its own serves.
  CDCSurface probe(4, 4);
  CTextDC dc(&probe);
  dc.SelectFont(face, height, bold, false);
  const plat::TextSize size =
      dc.GetTextExtent(text, length > 0 ? length : static_cast<int>(std::strlen(text)));
  dc.Release();
  return size;
}
