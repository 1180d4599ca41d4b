#include "render/TextureUpload.h"

#include <algorithm>
#include <cstring>

#include "res/ZeroRunCoder.h"

int TexelBytes(int format) {
  switch (format) {
    case kTexFormat1555:
    case kTexFormat4444:
    case kTexFormat565:
    case kTexFormatBump:
      return 2;
    case kTexFormat8888:
      return 4;
    default:
      return 0;
  }
}

std::uint32_t ConvertTexel(int format, std::uint32_t p, bool black, bool& write) {
  write = true;
  const std::uint32_t a = p >> 24, r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
  switch (format) {
    case kTexFormat1555: {
      std::uint32_t v = ((a >> 7) << 15) | ((r >> 3) << 10) | ((g >> 3) << 5) | (b >> 3);
      if (v == 0xFC1F) v = 0;
      if (black && (v & 0x7FFF) == 0) v = 0;
      return v;
    }
    case kTexFormat4444: {
      std::uint32_t v = ((a >> 4) << 12) | ((r >> 4) << 8) | ((g >> 4) << 4) | (b >> 4);
      if ((v & 0xFFF) == 0xF0F) v = 0;
      if (black && (v & 0xFFF) == 0) v = 0;
      return v;
    }
    case kTexFormat565: {
      const std::uint32_t v = ((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3);
      if (black && v == 0xF81F) write = false;
      return v;
    }
    case kTexFormat8888:
      return p;
    default:
      write = false;
      return 0;
  }
}

int HalveToFit(int size, int surface) {
  while (size > surface && size > 0) size /= 2;
  return size;
}

void TexelBlock::Reset(int w, int h, int fmt) {
  width = std::max(w, 0);
  height = std::max(h, 0);
  format = fmt;
  bytes.assign(static_cast<std::size_t>(width) * height * TexelBytes(fmt), 0);
}

bool UploadPixels(TexelBlock& block, int x, int y, int w, int h, const std::uint32_t* pixels, bool black,
                  int sourcePitch, int* outRect) {
  const int bytes = TexelBytes(block.format);
  if (!pixels || w <= 0 || h <= 0 || bytes == 0 || block.format == kTexFormatBump) return false;
  const int pitch = sourcePitch ? sourcePitch : w;
  const int colStep = UploadStep(w, block.width), rowStep = UploadStep(h, block.height);
  const int dx = x / colStep, dy = y / rowStep;
  const int dw = w / colStep, dh = h / rowStep;
  if (dw == 0 || dh == 0) return false;
  const int x0 = std::max(dx, 0), x1 = std::min(dx + dw, block.width);
  const int y0 = std::max(dy, 0), y1 = std::min(dy + dh, block.height);
  if (x0 >= x1 || y0 >= y1) return false;
  for (int ty = y0; ty < y1; ++ty) {
    const std::uint32_t* src = pixels + static_cast<std::size_t>(ty - dy) * rowStep * pitch;
    for (int tx = x0; tx < x1; ++tx) {
      bool write;
      const std::uint32_t v = ConvertTexel(block.format, src[(tx - dx) * colStep], black, write);
      if (!write) continue;
      if (bytes == 2) {
        block.Row16(ty)[tx] = static_cast<std::uint16_t>(v);
      } else {
        block.Row32(ty)[tx] = v;
      }
    }
  }
  if (outRect) {
    outRect[0] = x0;
    outRect[1] = y0;
    outRect[2] = x1 - x0;
    outRect[3] = y1 - y0;
  }
  return true;
}

void WriteSpriteSlot(TexelBlock& block, int x, int y, int slotWidth, int slotHeight, int iw, int ih,
                     const std::uint8_t* coded, std::size_t size, const std::uint32_t* palette) {
  if (TexelBytes(block.format) != 2) return;
  // The part of the slot that lies in the block.
  const int sx0 = std::max(x, 0), sx1 = std::min(x + slotWidth, block.width);
  const int sy0 = std::max(y, 0), sy1 = std::min(y + slotHeight, block.height);
  if (sx0 >= sx1 || sy0 >= sy1) return;
  for (int ty = sy0; ty < sy1; ++ty)
    std::fill(block.Row16(ty) + sx0, block.Row16(ty) + sx1, std::uint16_t{0});
  if (!coded || !palette || iw <= 0 || ih <= 0) return;
  const std::size_t total = static_cast<std::size_t>(iw) * static_cast<std::size_t>(ih);
  ForEachZeroRunPixel(coded, size, total, [&](std::size_t pos, std::uint8_t b) {
    const int tx = x + static_cast<int>(pos % iw), ty = y + static_cast<int>(pos / iw);
    if (tx < sx0 || tx >= sx1 || ty < sy0 || ty >= sy1) return;
    block.Row16(ty)[tx] = static_cast<std::uint16_t>(palette[b]);
  });
}

void BuildMipChain(const TexelBlock& top, std::vector<TexelBlock>& levels, int levelCount) {
  levels.clear();
  levels.reserve(static_cast<std::size_t>(std::max(levelCount, 1)));  // prev points into it
  const TexelBlock* prev = &top;
  const int bytes = TexelBytes(top.format);
  for (int l = 1; l < levelCount && bytes; ++l) {
    const int w = std::max(1, prev->width / 2), h = std::max(1, prev->height / 2);
    if (w == prev->width && h == prev->height) break;
    TexelBlock next;
    next.Reset(w, h, top.format);
    for (int y = 0; y < h; ++y) {
      const int sy = std::min(y * 2, prev->height - 1);
      const std::uint8_t* src = prev->bytes.data() + static_cast<std::size_t>(sy) * prev->Pitch();
      std::uint8_t* dst = next.bytes.data() + static_cast<std::size_t>(y) * next.Pitch();
      for (int x = 0; x < w; ++x) {
        std::memcpy(dst + x * bytes, src + std::min(x * 2, prev->width - 1) * bytes, bytes);
      }
    }
    levels.push_back(std::move(next));
    prev = &levels.back();
  }
}
