#pragma once
// Window surfaces: the drawing vocabulary every window and control uses. A CDCBitmap is a 32-bit memory
// bitmap 0xAARRGGBB (memory order B, G, R, A) with a text device context; opaque magenta 0xFFFF00FF is
// the colour key that keyed copies skip and texture uploads turn transparent.
#include <cstdint>

#include "platform/api/Text.h"

class CSprRes;
class CActFrame;
struct SpritePalette;

constexpr std::uint32_t kDCColorKey = 0xFFFF00FFu;

struct DCRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

// A read-only view of a 16-bit frame texture's pixels, as a lock of the texture gives them.
// format 0 is 1-5-5-5 (drawn where bit 15 is set), format 1 is 4-4-4-4 (drawn where the alpha nibble
// is non-zero); other formats draw nothing.
struct FrameTexels {
  const std::uint16_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  int pitch = 0;  // in pixels
  int format = 0;
};

// A drawable texel of a 16-bit frame as 0xFFRRGGBB, or false when it is transparent or of another format.
bool FrameTexel(int format, std::uint16_t v, std::uint32_t& out);
// The width x height block of a frame at (srcX, srcY) onto 0xAARRGGBB pixels of surfaceWidth x
// surfaceHeight at (x, y): every drawable texel becomes a scaleX x scaleY block, columns run right to
// left when mirrored, and nothing is read outside the frame or written outside the pixels.
void DrawFrameOnPixels(std::uint32_t* pixels, int surfaceWidth, int surfaceHeight, int x, int y,
                       const FrameTexels& frame, int srcX, int srcY, int width, int height, bool mirrored,
                       int scaleX, int scaleY);

class CDC {
 public:
  virtual ~CDC() = default;
  virtual void Resize(int width, int height) = 0;
  // The text device context of the surface; false when there is none.
  virtual bool GetDC(plat::DeviceContext** dc) = 0;
  virtual void ReleaseDC(plat::DeviceContext* dc) = 0;
  virtual void CopyPixels(int x, int y, int width, int height, const std::uint32_t* pixels, bool keyed) = 0;
  virtual void CopyPixelsScaled(int x, int y, int srcWidth, int srcHeight, int dstWidth, int dstHeight,
                                const std::uint32_t* pixels, int unused) = 0;
  virtual void CopyKeyed(int x, int y, int width, int height, CDC* source) = 0;
  // The palette-image layers of one action frame, each centred on (x, y); palette holds 1-5-5-5 slots.
  virtual void DrawActLayers(int x, int y, const CSprRes* sprite, const CActFrame* frame,
                             const std::uint32_t* palette) = 0;
  virtual void DrawSpriteFrame(int x, int y, const FrameTexels& frame, int srcX, int srcY, int width,
                               int height, bool mirrored, int scaleX, int scaleY) = 0;
  virtual void Fill(const DCRect* rect, std::uint32_t colour) = 0;
  virtual void DrawScaledFrame(int x, int y, int width, int height, const FrameTexels* frame, int srcWidth,
                               int srcHeight, float scaleX, float scaleY, std::uint32_t tint, bool mirrored,
                               int originX, int originY, int srcX, int srcY) = 0;
  virtual void AdjustBrightness(int x, int y, int width, int height, int delta) = 0;
  // The surface as screen quads at (x, y), at most width x height of it; value is the quads' colour.
  virtual void DrawToScreen(int x, int y, int width, int height, std::uint32_t value) = 0;
  // The layers of one action frame through the sprite atlas, scaled and tinted (palette null: the
  // sprite's own palette).
  virtual void DrawActLayersTextured(int x, int y, int width, int height, const CSprRes* sprite,
                                     const CActFrame* frame, int offsetX, int offsetY, float scale,
                                     const SpritePalette* palette) = 0;
};
