#pragma once
// Pixel work of texture uploads, on a CPU copy of a texture level: conversion of 0xAARRGGBB pixels to
// the texture formats, the step sampling that fits a larger image into a smaller surface, the writer of
// zero-run coded palette images into atlas slots, and the point-sampled mipmap chain.
//
// Texture format numbers: 0 A1R5G5B5, 1 A4R4G4B4, 2 R5G6B5 (colour-keyed), 3 unsupported, 4 A8R8G8B8,
// 5 bump map (Du/Dv bytes).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "res/TextureFactory.h"  // UploadStep

enum TextureFormatNumber : int {
  kTexFormat1555 = 0,
  kTexFormat4444 = 1,
  kTexFormat565 = 2,
  kTexFormatUnsupported = 3,
  kTexFormat8888 = 4,
  kTexFormatBump = 5,
};

// Bytes per texel of a format (2 or 4), 0 for a format that has no texels here.
int TexelBytes(int format);

// One pixel for a format. `write` is false when the texel must keep its old value (magenta in format 2
// with the black flag) or the format takes no uploads.
std::uint32_t ConvertTexel(int format, std::uint32_t argb, bool blackIsTransparent, bool& write);

// The image size a texture records: the requested size halved until it fits the surface.
int HalveToFit(int size, int surface);

// A CPU copy of one texture level.
struct TexelBlock {
  int width = 0;
  int height = 0;
  int format = 0;
  std::vector<std::uint8_t> bytes;  // rows of width texels
  void Reset(int w, int h, int fmt);
  int Pitch() const { return width * TexelBytes(format); }
  std::uint16_t* Row16(int y) {
    return reinterpret_cast<std::uint16_t*>(bytes.data() + static_cast<std::size_t>(y) * Pitch());
  }
  std::uint32_t* Row32(int y) {
    return reinterpret_cast<std::uint32_t*>(bytes.data() + static_cast<std::size_t>(y) * Pitch());
  }
  const std::uint16_t* Row16(int y) const {
    return reinterpret_cast<const std::uint16_t*>(bytes.data() + static_cast<std::size_t>(y) * Pitch());
  }
  const std::uint32_t* Row32(int y) const {
    return reinterpret_cast<const std::uint32_t*>(bytes.data() + static_cast<std::size_t>(y) * Pitch());
  }
};

// The upload of a w x h block of pixels (source pitch in pixels, 0 for w) placed at (x, y) of the full-
// size image: the destination starts at (x / column step, y / row step) and is w / column step by
// h / row step texels, each taken from every step-th pixel. Clipped to the block. Returns the written
// rectangle (left, top, width, height) through the out values; false when nothing was written.
bool UploadPixels(TexelBlock& block, int x, int y, int w, int h, const std::uint32_t* pixels, bool black,
                  int sourcePitch, int* outRect = nullptr);

// Writes a zero-run coded palette image (a 0 byte and a count n stand for n transparent texels, runs go
// on across rows) into the slot at (x, y) of a 16-bit block: every texel of the slot not covered by the
// image becomes 0. Palette entries give the low 16 bits. Nothing is written outside the slot or the
// block, however large the image.
void WriteSpriteSlot(TexelBlock& block, int x, int y, int slotWidth, int slotHeight, int imageWidth,
                     int imageHeight, const std::uint8_t* coded, std::size_t codedSize,
                     const std::uint32_t* palette);

// Point-sampled mipmaps: level i + 1 takes every other texel of level i.
void BuildMipChain(const TexelBlock& top, std::vector<TexelBlock>& levels, int levelCount);
