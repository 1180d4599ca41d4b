#include "res/BitmapRes.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "math/SpanReader.h"
#include "platform/api/JpegImage.h"
#include "res/ErrorSink.h"
#include "res/File.h"
#include "res/LowerNameKey.h"
#include "res/ResourceTypes.h"

// "총알이빨토니" in code page 949.
const std::uint8_t kPackedBitmapSignature[12] = {0xC3, 0xD1, 0xBE, 0xCB, 0xC0, 0xCC,
                                                 0xBB, 0xA1, 0xC5, 0xE4, 0xB4, 0xCF};

namespace {

constexpr std::uint32_t kJpegKeyPixel = 0x000A0A0A;
// No real picture packs more pixels than this into one byte of JPEG data; a file that claims to is
// refused before its block is made.
constexpr std::uint64_t kJpegPixelsPerByte = 2048;

std::uint32_t Opaque(unsigned r, unsigned g, unsigned b) {
  return 0xFF000000u | r << 16 | g << 8 | b;
}

bool IsMagenta(unsigned r, unsigned g, unsigned b) {
  return r >= 254 && g <= 3 && b >= 254;
}

std::uint32_t Get32(const std::uint8_t* p) {
  return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 |
         std::uint32_t{p[3]} << 24;
}

// Rows of 8-bit indexes, each padded to 4 bytes, bottom row first, through a 256-entry table of
// 0xAARRGGBB values.
bool ReadIndexedRows(const std::uint8_t* data, std::size_t size, std::size_t offset, int w, int h,
                     const std::uint32_t* table, std::vector<std::uint32_t>& out) {
  const std::int64_t stride = (static_cast<std::int64_t>(w) + 3) & ~std::int64_t{3};
  if (offset > size || stride * h > static_cast<std::int64_t>(size - offset)) return false;
  for (int row = 0; row < h; ++row) {
    const std::uint8_t* src = data + offset + static_cast<std::size_t>(row * stride);
    std::uint32_t* dst = out.data() + static_cast<std::size_t>(h - 1 - row) * w;
    for (int x = 0; x < w; ++x) dst[x] = table[src[x]];
  }
  return true;
}

// One prototype per extension.
CBitmapRes g_tgaPrototype;
CBitmapRes g_jpgPrototype;
CBitmapRes g_bmpPrototype;
CResTypeRegistration g_tgaType("tga", &g_tgaPrototype);
CResTypeRegistration g_jpgType("jpg", &g_jpgPrototype);
CResTypeRegistration g_bmpType("bmp", &g_bmpPrototype);

}  // namespace

bool CBitmapRes::Load(const char* path) {
  CFile file;
  if (!file.Open(path)) return false;
  return DecodeImage(path, file.Data(), file.GetSize(), false);
}

bool CBitmapRes::ApplyAlphaBitmap(const char* path) {
  CBitmapRes alpha;
  if (!alpha.Load(path)) {
    ShowErrorBox("Error reading alpha bitmap");
    return false;
  }
  return ApplyAlphaFrom(alpha);
}

void CBitmapRes::Reset() {
  pixels.clear();
  tinted.clear();
  width = height = 0;
}

bool CBitmapRes::SetSize(int w, int h) {
  if (w < 0 || h < 0 || w > kMaxSide || h > kMaxSide) return false;
  width = w;
  height = h;
  pixels.assign(static_cast<std::size_t>(w) * h, 0u);
  tinted.clear();  // a tinted copy of the old picture no longer matches
  return true;
}

void CBitmapRes::Create(int w, int h) {
  alphaFlag = 0;
  if (!SetSize(w, h)) SetSize(0, 0);
  std::fill(pixels.begin(), pixels.end(), 0xFFFFFFFFu);
}

std::uint32_t CBitmapRes::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return kOutsidePixel;
  const std::size_t i = static_cast<std::size_t>(y) * width + x;
  return i < pixels.size() ? pixels[i] : kOutsidePixel;
}

bool CBitmapRes::MakeTintedCopy(int kind) {
  if (pixels.empty() || !tinted.empty() || kind < 0 || kind > 3) return false;
  tinted.resize(pixels.size());
  const unsigned floor = kind == 0 ? 120 : 100;
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    const std::uint32_t p = pixels[i];
    const unsigned a = p >> 24, r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
    if (r == 255 && g == 0 && b == 255) {
      tinted[i] = p;
      continue;
    }
    const unsigned m = std::max((r + g + b) / 3, floor);
    unsigned tr = m, tg = m, tb = m;
    if (kind == 1) tr = 200;
    if (kind == 2) tg = 200;
    if (kind == 3) tb = 200;
    tinted[i] = a << 24 | tr << 16 | tg << 8 | tb;
  }
  return true;
}

bool CBitmapRes::ApplyAlphaFrom(const CBitmapRes& other) {
  if (pixels.empty()) return false;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::uint32_t o = other.GetPixel(x, y);
      const unsigned avg = (((o >> 16) & 255) + ((o >> 8) & 255) + (o & 255)) / 3;
      std::uint32_t& p = pixels[static_cast<std::size_t>(y) * width + x];
      p = (p & 0x00FFFFFFu) | avg << 24;
    }
  }
  return true;
}

bool CBitmapRes::DecodeImage(const std::string& name, const std::uint8_t* data, std::size_t size,
                             bool emblemRule) {
  const std::size_t dot = name.rfind('.');
  if (dot == std::string::npos) return false;
  std::string ext = name.substr(dot);
  LowerAsciiInPlace(ext);
  if (ext == ".bmp") return DecodeBmp(data, size, emblemRule);
  if (ext == ".tga") return DecodeTga(data, size);
  if (ext == ".jpg") return DecodeJpeg(data, size);
  ShowErrorBox("Unsupport fileformat!");
  return false;
}

bool CBitmapRes::DecodeBmp(const std::uint8_t* data, std::size_t size, bool emblemRule) {
  Reset();
  alphaFlag = 0;
  if (!data) return false;
  if (size >= 12 && std::memcmp(data, kPackedBitmapSignature, 12) == 0)
    return DecodePrivate(data, size, emblemRule);
  if (size < 54 || data[0] != 'B' || data[1] != 'M') return false;
  const std::uint32_t dataOffset = Get32(data + 10);
  const auto w = static_cast<std::int32_t>(Get32(data + 18));
  const auto h = static_cast<std::int32_t>(Get32(data + 22));
  const unsigned bits = data[28] | data[29] << 8;
  if (bits != 8 && bits != 24)
    return false;  // "Only 16M or 8bit color format supported": the failure says it
  if (emblemRule && (w != 24 || h != 24)) return false;
  if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) return false;
  // The rows must lie in the data before the block is made.
  const std::int64_t rowBytes = bits == 8 ? w : static_cast<std::int64_t>(w) * 3;
  const std::int64_t stride = (rowBytes + 3) & ~std::int64_t{3};
  if (dataOffset > size || stride * h > static_cast<std::int64_t>(size - dataOffset)) return false;
  if (bits == 8) {
    std::uint32_t colours = Get32(data + 46);
    if (colours == 0) colours = 256;
    const std::uint64_t paletteEnd = 54 + std::uint64_t{colours} * 4;
    if (paletteEnd > size || dataOffset > paletteEnd) return false;
    SetSize(w, h);
    std::uint32_t table[256];
    for (int i = 0; i < 256; ++i) {
      // Indexes past the colours used read as 0.
      const std::uint8_t* e = data + 54 + 4 * i;
      table[i] = static_cast<std::uint32_t>(i) < colours ? Opaque(e[2], e[1], e[0]) : Opaque(0, 0, 0);
    }
    return ReadIndexedRows(data, size, dataOffset, w, h, table, pixels);
  }
  if (dataOffset > 54) return false;
  SetSize(w, h);
  for (int row = 0; row < h; ++row) {
    const std::uint8_t* src = data + dataOffset + static_cast<std::size_t>(row * stride);
    std::uint32_t* dst = pixels.data() + static_cast<std::size_t>(h - 1 - row) * w;
    for (int x = 0; x < w; ++x, src += 3) dst[x] = Opaque(src[2], src[1], src[0]);
  }
  return true;
}

bool CBitmapRes::DecodePrivate(const std::uint8_t* data, std::size_t size, bool emblemRule) {
  if (size < 17) return false;
  const std::uint32_t packed = (Get32(data + 12) >> 1) - kPackedBitmapSizeKey;
  const int w = static_cast<int>(packed >> 16);
  const int h = static_cast<int>(packed & 0xFFFF) - 1;
  const std::uint8_t kind = data[16];
  if (kind > 1) return false;  // another colour format: the failure says it
  if (emblemRule && (w != 24 || h != 24)) return false;
  if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) return false;
  SpanReader in(data, size);
  in.Seek(17);
  if (kind == 1) {
    std::uint32_t count = 0;
    if (!in.Read(count)) return false;
    if (count == 0) count = 256;
    if (!in.Fits(count, 4)) return false;
    const std::int64_t stride = (static_cast<std::int64_t>(w) + 3) & ~std::int64_t{3};
    if (stride * h > static_cast<std::int64_t>(in.Remaining()) - std::int64_t{count} * 4) return false;
    SetSize(w, h);
    const std::uint8_t* a = in.Here();
    const std::uint8_t* b = a + std::size_t{count} * 2;
    std::uint32_t table[256];
    for (std::uint32_t i = 0; i < 256; ++i) {
      table[i] = i < count ? Opaque(b[2 * i + 1], a[2 * i], a[2 * i + 1]) : Opaque(0, 0, 0);
    }
    in.Skip(std::size_t{count} * 4);
    return ReadIndexedRows(data, size, in.Position(), w, h, table, pixels);
  }
  const std::int64_t n = static_cast<std::int64_t>(w) * h;
  if (!in.Fits(n, 3)) return false;
  SetSize(w, h);
  const std::uint8_t* gr = in.Here();
  const std::uint8_t* bl = gr + n * 2;
  for (std::int64_t i = 0; i < n; ++i) pixels[i] = Opaque(gr[2 * i + 1], gr[2 * i], bl[i]);
  return true;
}

bool CBitmapRes::DecodeTga(const std::uint8_t* data, std::size_t size) {
  if (!data || size < 18) return false;
  if (data[1] != 0 || (data[2] != 2 && data[2] != 10)) return false;
  const bool rle = data[2] == 10;
  const int w = data[12] | data[13] << 8;
  const int h = data[14] | data[15] << 8;
  const std::size_t bpp = data[16] == 32 ? 4 : 3;
  if (w > kMaxSide || h > kMaxSide) return false;
  SpanReader in(data, size);
  if (!in.Seek(18 + std::size_t{data[0]})) return false;
  const std::size_t total = static_cast<std::size_t>(w) * h;
  // Plain pixels must all be there; run-length data must at least hold the packets that could cover
  // the picture (128 pixels a packet), so a few bytes cannot ask for a huge block.
  if (!rle && !in.Fits(static_cast<std::int64_t>(total), static_cast<std::int64_t>(bpp))) return false;
  if (rle && !in.Fits(static_cast<std::int64_t>((total + 127) / 128), static_cast<std::int64_t>(bpp + 1))) {
    return false;
  }
  SetSize(w, h);
  alphaFlag = 1;
  auto pixelAt = [&](const std::uint8_t* p) {
    const unsigned a = bpp == 4 ? p[3] : 255;
    return std::uint32_t{a} << 24 | std::uint32_t{p[2]} << 16 | std::uint32_t{p[1]} << 8 | p[0];
  };
  // The first pixel in the file is the bottom row's first.
  auto put = [&](std::size_t k, std::uint32_t v) {
    const std::size_t row = k / w, col = k % w;
    pixels[(h - 1 - row) * static_cast<std::size_t>(w) + col] = v;
  };
  if (!rle) {
    const std::uint8_t* p = in.Here();
    for (std::size_t k = 0; k < total; ++k, p += bpp) put(k, pixelAt(p));
    return true;
  }
  // Packets stop at the last pixel and at the end of the input; pixels never reached stay 0.
  std::size_t k = 0;
  std::uint8_t head = 0;
  while (k < total && in.Read(head)) {
    const std::size_t count = std::min<std::size_t>((head & 0x7F) + 1, total - k);
    if (head & 0x80) {
      if (in.Remaining() < bpp) break;
      const std::uint32_t v = pixelAt(in.Here());
      in.Skip(bpp);
      for (std::size_t i = 0; i < count; ++i) put(k++, v);
    } else {
      for (std::size_t i = 0; i < count && in.Remaining() >= bpp; ++i) {
        put(k++, pixelAt(in.Here()));
        in.Skip(bpp);
      }
      if (in.Remaining() < bpp) break;
    }
  }
  return true;
}

bool CBitmapRes::DecodeJpeg(const std::uint8_t* data, std::size_t size) {
  if (!data || size == 0) return false;
  std::uint8_t* rgb = nullptr;
  int w = 0, h = 0;
  if (!plat::DecodeJpegRgb(data, size, kMaxSide, kJpegPixelsPerByte, &rgb, &w, &h)) return false;
  if (!SetSize(w, h)) {
    std::free(rgb);
    return false;
  }
  const std::size_t n = static_cast<std::size_t>(w) * h;
  for (std::size_t i = 0; i < n; ++i) {
    const unsigned r = rgb[3 * i], g = rgb[3 * i + 1], b = rgb[3 * i + 2];
    pixels[i] = IsMagenta(r, g, b) ? kJpegKeyPixel : Opaque(r, g, b);
  }
  std::free(rgb);
  alphaFlag = 0;
  return true;
}
