#pragma once
// A window surface over a plain surface or over the back buffer. The renderer wraps the back buffer for
// one text operation at a time: the device context reads the back buffer when it is taken and writes
// it back when it is released.
#include <cstdint>
#include <memory>
#include <vector>

#include "render/DC.h"

class CSurface;

class CDCSurface : public CDC {
 public:
  // Its own plain surface of that size.
  CDCSurface(int width, int height);
  // The back buffer of the device in use.
  static std::unique_ptr<CDCSurface> OnBackBuffer();
  ~CDCSurface() override;

  void Resize(int width, int height) override;
  bool GetDC(plat::DeviceContext** dc) override;
  void ReleaseDC(plat::DeviceContext* dc) override;
  void CopyPixels(int x, int y, int width, int height, const std::uint32_t* pixels, bool keyed) override;
  void CopyPixelsScaled(int x, int y, int srcWidth, int srcHeight, int dstWidth, int dstHeight,
                        const std::uint32_t* pixels, int unused) override;
  void CopyKeyed(int x, int y, int width, int height, CDC* source) override;
  void DrawActLayers(int, int, const CSprRes*, const CActFrame*, const std::uint32_t*) override {}
  void DrawSpriteFrame(int x, int y, const FrameTexels& frame, int srcX, int srcY, int width, int height,
                       bool mirrored, int scaleX, int scaleY) override;
  void Fill(const DCRect* rect, std::uint32_t colour) override;
  void DrawScaledFrame(int, int, int, int, const FrameTexels*, int, int, float, float, std::uint32_t, bool,
                       int, int, int, int) override {}
  void AdjustBrightness(int, int, int, int, int) override {}
  void DrawToScreen(int x, int y, int width, int height, std::uint32_t value) override;
  void DrawActLayersTextured(int, int, int, int, const CSprRes*, const CActFrame*, int, int, float,
                             const SpritePalette*) override {}

  CSurface* Surface() const { return surface_.get(); }
  bool IsBackBuffer() const { return backBuffer_; }

 private:
  CDCSurface() = default;
  std::unique_ptr<CSurface> surface_;
  bool backBuffer_ = false;
  std::vector<std::uint32_t> screen_;  // the back buffer while a device context is out
  int screenWidth_ = 0, screenHeight_ = 0;
  plat::DeviceContext dc_;
  bool dcOut_ = false;
};

// GDI text straight onto the back buffer: face 0 at height 12 in a GDI colour (0x00BBGGRR). The text is
// drawn into an image of its own rectangle, which the device puts onto the back buffer: the frame is
// never read back.
void DrawTextOnBackBuffer(int x, int y, const char* text, std::uint32_t colorRef);
// Width and height of a text in a font; (0, 0) for an empty or missing text. length 0: the whole text.
plat::TextSize MeasureTextOnBackBuffer(const char* text, int length, int face, int height, bool bold);
