#include "res/SprRes.h"

#include <algorithm>
#include <cstring>

#include "math/SpanReader.h"
#include "res/ErrorSink.h"
#include "res/File.h"
#include "res/PaletteRes.h"
#include "res/ResourceTypes.h"
#include "res/SpriteHalvingSwitches.h"
#include "res/ZeroRunCoder.h"

namespace {

// Sizes are kept in signed 16 bits.
constexpr std::uint16_t kMaxSide = 0x7FFF;

// The most pixels zero-run coded bytes can stand for: a 0 and a count of 255 per two bytes, and one
// pixel for a last odd byte.
std::size_t MaxZeroRunPixels(std::size_t codedSize) {
  return codedSize / 2 * 255 + codedSize % 2;
}

// The size a halved image keeps, and whether the pixel at (x, y) of the whole image is one it keeps
// (every other column and/or row, from the first; an odd last column or row is dropped).
struct Halving {
  int w, h, outW, outH;
  bool halveW, halveH;
  Halving(int width, int height, bool byWidth, bool byHeight)
      : w(width),
        h(height),
        outW(byWidth ? width / 2 : width),
        outH(byHeight ? height / 2 : height),
        halveW(byWidth),
        halveH(byHeight) {}
  // The index of (x, y) in the kept image, or -1.
  std::ptrdiff_t Kept(std::size_t x, std::size_t y) const {
    if ((halveW && (x & 1)) || (halveH && (y & 1))) return -1;
    const std::size_t ox = halveW ? x / 2 : x, oy = halveH ? y / 2 : y;
    if (ox >= static_cast<std::size_t>(outW) || oy >= static_cast<std::size_t>(outH)) return -1;
    return static_cast<std::ptrdiff_t>(oy * static_cast<std::size_t>(outW) + ox);
  }
};

// Keeps every other column and/or row of a width x height block of indexes.
std::vector<std::uint8_t> HalveIndexes(const std::uint8_t* src, const Halving& k) {
  std::vector<std::uint8_t> out(static_cast<std::size_t>(k.outW) * k.outH);
  const std::size_t w = static_cast<std::size_t>(k.w), pixels = w * static_cast<std::size_t>(k.h);
  for (std::size_t at = 0; at < pixels && !out.empty(); ++at) {
    const std::ptrdiff_t i = k.Kept(at % w, at / w);
    if (i >= 0) out[static_cast<std::size_t>(i)] = src[at];
  }
  return out;
}

// The same from zero-run coded indexes, without decoding the whole image first: the kept pixels are
// written as the runs pass them (a coded image of a few kilobytes can stand for millions of pixels).
std::vector<std::uint8_t> HalveCodedIndexes(const std::uint8_t* coded, std::size_t codedSize,
                                            const Halving& k) {
  std::vector<std::uint8_t> out(static_cast<std::size_t>(k.outW) * k.outH);
  const std::size_t w = static_cast<std::size_t>(k.w);
  if (w == 0 || out.empty()) return out;
  ForEachZeroRunPixel(coded, codedSize, w * static_cast<std::size_t>(k.h),
                      [&](std::size_t at, std::uint8_t v) {
                        const std::ptrdiff_t i = k.Kept(at % w, at / w);
                        if (i >= 0) out[static_cast<std::size_t>(i)] = v;
                      });
  return out;
}

bool Fail(const std::string& path) {
  ShowErrorBox("Illegal File Format");
  ShowErrorBox(path.c_str());
  return false;
}

}  // namespace

namespace {
CSprRes g_sprPrototype;
CResTypeRegistration g_sprType("spr", &g_sprPrototype);
}  // namespace

CSprRes::CSprRes() = default;

bool CSprRes::Load(const char* path) {
  CFile file;
  if (!file.Open(path)) {
    ShowErrorBox((std::string("Spr :: Cannot find File : ") + path).c_str());
    return false;
  }
  return LoadFromMemory(file.Data(), file.GetSize(), path);
}

void CSprRes::Reset() {
  images[0].clear();
  images[1].clear();
}

std::vector<std::uint8_t> CSprRes::DecodeIndexes(const SprImage& image) {
  std::vector<std::uint8_t> out;
  const std::size_t count =
      static_cast<std::size_t>(image.width > 0 ? image.width : 0) * (image.height > 0 ? image.height : 0);
  ZeroRunDecode(image.coded.data(), image.coded.size(), count, out);
  return out;
}

std::vector<std::uint32_t> CSprRes::ExpandPaletteImage(const SprImage& image, const std::uint32_t* palette) {
  const std::vector<std::uint8_t> idx = DecodeIndexes(image);
  std::vector<std::uint32_t> out(idx.size(), 0);
  for (std::size_t i = 0; i < idx.size(); ++i) {
    const std::uint32_t v = palette[idx[i]];
    if (idx[i] == 0 || !(v & 0x8000u)) continue;
    const std::uint32_t r = (v >> 10) & 31, g = (v >> 5) & 31, b = v & 31;
    out[i] = 0xFF000000u | (r << 19) | (g << 11) | (b << 3);
  }
  return out;
}

bool CSprRes::LoadFromMemory(const std::uint8_t* data, std::size_t size, const std::string& path) {
  SpanReader in(data, size);
  std::uint16_t version = 0, paletteCount = 0;
  if (!in.ReadMagic("SP")) return Fail(path);
  if (!in.Read(version) || !in.Read(paletteCount)) return Fail(path);
  if (version > kNewestVersion) {
    ShowErrorBox("Unsupported Version. Content may be corrupted");
    return false;
  }

  const SpriteHalvingSwitches halving = GetSpriteHalvingSwitches();
  const bool halve = halving.halveWidth || halving.halveHeight;
  std::uint32_t newPalette[256];
  std::memcpy(newPalette, palette, sizeof newPalette);
  if (version >= 0x0101) {
    // The palette is the file's last 1024 bytes; it must not reach into the header.
    if (size < in.Position() + 1024) return Fail(path);
    ConvertPaletteEntries(newPalette, data + size - 1024, 256);
  }
  std::uint16_t trueColourCount = 0;
  if (version >= 0x0200 && !in.Read(trueColourCount)) return Fail(path);

  std::vector<SprImage> lists[2];
  // Room for the images the file can hold (four header bytes each at least), not for any count it
  // claims.
  lists[0].reserve(std::min<std::size_t>(paletteCount, in.Remaining() / 4));
  for (int i = 0; i < paletteCount; ++i) {
    std::uint16_t w = 0, h = 0, codedSize = 0;
    if (!in.Read(w) || !in.Read(h) || w > kMaxSide || h > kMaxSide) return Fail(path);
    const std::size_t pixels = static_cast<std::size_t>(w) * h;
    SprImage img;
    img.width = static_cast<std::int16_t>(w);
    img.height = static_cast<std::int16_t>(h);
    const Halving kept(w, h, halving.halveWidth, halving.halveHeight);
    std::vector<std::uint8_t> halved;
    if (version >= 0x0201) {
      // An image larger than its coded bytes can cover is refused before anything is sized from it, as
      // the run-length images of the bitmap formats are: a forged size costs nothing.
      if (!in.Read(codedSize) || !in.Fits(codedSize, 1) || pixels > MaxZeroRunPixels(codedSize))
        return Fail(path);
      if (!halve) {
        img.coded.assign(in.Here(), in.Here() + codedSize);
      } else {
        halved = HalveCodedIndexes(in.Here(), codedSize, kept);
      }
      in.Skip(codedSize);
    } else {
      if (!in.Fits(static_cast<std::int64_t>(pixels), 1)) return Fail(path);
      if (!halve) {
        img.coded = ZeroRunEncode(in.Here(), pixels);
      } else {
        halved = HalveIndexes(in.Here(), kept);
      }
      in.Skip(pixels);
    }
    if (halve) {
      img.coded = ZeroRunEncode(halved.data(), halved.size());
      img.width = static_cast<std::int16_t>(kept.outW);
      img.height = static_cast<std::int16_t>(kept.outH);
      img.widthHalved = halving.halveWidth ? 1 : 0;
      img.heightHalved = halving.halveHeight ? 1 : 0;
    }
    lists[0].push_back(std::move(img));
  }

  for (int i = 0; i < trueColourCount; ++i) {
    std::uint16_t w = 0, h = 0;
    if (!in.Read(w) || !in.Read(h) || w > kMaxSide || h > kMaxSide) return Fail(path);
    const std::int64_t pixels = static_cast<std::int64_t>(w) * h;
    if (!in.Fits(pixels, 4)) return Fail(path);
    std::vector<std::uint32_t> block(static_cast<std::size_t>(pixels));
    const std::uint8_t* p = in.Here();
    for (int row = 0; row < h; ++row) {
      std::uint32_t* dst = block.data() + static_cast<std::size_t>(h - 1 - row) * w;  // bottom row first
      for (int x = 0; x < w; ++x, p += 4) {
        dst[x] = std::uint32_t{p[0]} << 24 | std::uint32_t{p[3]} << 16 | std::uint32_t{p[2]} << 8 | p[1];
      }
    }
    in.Skip(static_cast<std::size_t>(pixels) * 4);
    SprImage img;
    const int keptW = halving.halveWidth ? w / 2 : w;
    const int keptH = halving.halveHeight ? h / 2 : h;
    img.texture = GetTextureFactory().CreateFromPixels(keptW, keptH, block.data(), w, h);
    img.width = static_cast<std::int16_t>(keptW);
    img.height = static_cast<std::int16_t>(keptH);
    img.widthHalved = halving.halveWidth ? 1 : 0;
    img.heightHalved = halving.halveHeight ? 1 : 0;
    lists[1].push_back(std::move(img));
  }

  Reset();
  images[0] = std::move(lists[0]);
  images[1] = std::move(lists[1]);
  std::memcpy(palette.colours, newPalette, sizeof palette.colours);
  palette.ColoursChanged();
  paletteImageCount = paletteCount;
  return true;
}
