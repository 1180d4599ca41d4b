#pragma once
// A window's memory bitmap: width x height pixels 0xAARRGGBB, top row first, with a text device context
// over them. Every operation clips to the bitmap; without pixels (a size that cannot be made) every
// pixel operation does nothing.
#include <cstdint>
#include <memory>
#include <vector>

#include "render/DC.h"

class CTexture;

// The 256 x 256 pieces a bitmap reaches the screen in: rows from the top, each row from the left, the
// last column and row taking the remainder.
struct DCTile {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};
std::vector<DCTile> DCTileLayout(int width, int height);

class CDCBitmap : public CDC {
 public:
  static constexpr int kMaxSide = 16384;

  // Every pixel starts as fill.
  CDCBitmap(int width, int height, std::uint32_t fill = 0);
  ~CDCBitmap() override;

  void Resize(int width, int height) override;
  bool GetDC(plat::DeviceContext** dc) override;
  void ReleaseDC(plat::DeviceContext*) override {}
  void CopyPixels(int x, int y, int width, int height, const std::uint32_t* pixels, bool keyed) override;
  void CopyPixelsScaled(int x, int y, int srcWidth, int srcHeight, int dstWidth, int dstHeight,
                        const std::uint32_t* pixels, int unused) override;
  void CopyKeyed(int x, int y, int width, int height, CDC* source) override;
  void DrawActLayers(int x, int y, const CSprRes* sprite, const CActFrame* frame,
                     const std::uint32_t* palette) override;
  void DrawSpriteFrame(int x, int y, const FrameTexels& frame, int srcX, int srcY, int width, int height,
                       bool mirrored, int scaleX, int scaleY) override;
  void Fill(const DCRect* rect, std::uint32_t colour) override;
  void DrawScaledFrame(int x, int y, int width, int height, const FrameTexels* frame, int srcWidth,
                       int srcHeight, float scaleX, float scaleY, std::uint32_t tint, bool mirrored,
                       int originX, int originY, int srcX, int srcY) override;
  void AdjustBrightness(int x, int y, int width, int height, int delta) override;
  void DrawToScreen(int x, int y, int width, int height, std::uint32_t value) override;
  void DrawActLayersTextured(int x, int y, int width, int height, const CSprRes* sprite,
                             const CActFrame* frame, int offsetX, int offsetY, float scale,
                             const SpritePalette* palette) override;

  // Unkeyed copy of a block of another bitmap.
  void CopyBlock(int dstX, int dstY, int srcX, int srcY, int width, int height, const CDCBitmap& source);
  // A zero-run coded palette image (a 0 byte and a count stand for that many transparent pixels) with
  // its centre at (x, y); palette slots hold 1-5-5-5 values. Clipped pixels are consumed unwritten; a
  // mirrored image is written right to left and stays inside the bitmap.
  void DrawPaletteImage(int x, int y, int imageWidth, int imageHeight, const std::uint8_t* coded,
                        std::size_t codedSize, const std::uint32_t* palette, bool mirrored);

  int Width() const { return width_; }
  int Height() const { return height_; }
  std::uint32_t* Pixels() { return pixels_.empty() ? nullptr : pixels_.data(); }
  const std::uint32_t* Pixels() const { return pixels_.empty() ? nullptr : pixels_.data(); }
  std::uint32_t Pixel(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
  bool Dirty() const { return dirty_; }
  // The screen tiles (made by the first DrawToScreen after creation or a resize).
  const std::vector<std::unique_ptr<CTexture>>& Tiles() const { return tiles_; }
  void ClearDirty() { dirty_ = false; }
  // For callers that write through Pixels(): the next DrawToScreen uploads again.
  void MarkDirty() { dirty_ = true; }
  // Sets every pixel's alpha byte to 0xFF (before the screen upload).
  void MakeOpaque();

 private:
  void CreateDib(int width, int height, std::uint32_t fill);

  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint32_t> pixels_;
  plat::DeviceContext dc_;
  bool dirty_ = true;
  std::vector<std::unique_ptr<CTexture>> tiles_;
};

// A new bitmap filled with the colour key.
CDCBitmap* NewColorKeyedDCBitmap(int width, int height);
