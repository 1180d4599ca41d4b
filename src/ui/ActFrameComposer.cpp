#include "ui/ActFrameComposer.h"

#include <algorithm>

#include "render/DCBitmap.h"
#include "res/ActRes.h"
#include "res/SprRes.h"

bool ComposeActFrame(const CSprRes& sprite, const CActFrame& frame, ComposedActFrame& out) {
  struct Placed {
    std::vector<std::uint32_t> pixels;
    int left, top, w, h;
    bool mirrored;
  };
  std::vector<Placed> placed;
  int minX = 0, minY = 0, maxX = 0, maxY = 0;
  const auto& images = sprite.images[CSprRes::kPaletteImages];
  for (const ActLayer& layer : frame.layers) {
    if (layer.imageKind != CSprRes::kPaletteImages || layer.imageIndex < 0 ||
        static_cast<std::size_t>(layer.imageIndex) >= images.size())
      continue;
    const SprImage& image = images[static_cast<std::size_t>(layer.imageIndex)];
    if (image.width <= 0 || image.height <= 0) continue;
    Placed p{CSprRes::ExpandPaletteImage(image, sprite.palette),
             layer.x,  // the loader keeps a layer's offset as its image's top-left corner
             layer.y,
             image.width,
             image.height,
             (layer.mirror & 1) != 0};
    if (p.pixels.size() < static_cast<std::size_t>(p.w) * static_cast<std::size_t>(p.h)) continue;
    if (placed.empty()) {
      minX = p.left, minY = p.top, maxX = p.left + p.w, maxY = p.top + p.h;
    } else {
      minX = std::min(minX, p.left), minY = std::min(minY, p.top);
      maxX = std::max(maxX, p.left + p.w), maxY = std::max(maxY, p.top + p.h);
    }
    placed.push_back(std::move(p));
  }
  const int width = maxX - minX, height = maxY - minY;
  if (placed.empty() || width <= 0 || height <= 0 || width > CDCBitmap::kMaxSide ||
      height > CDCBitmap::kMaxSide)
    return false;
  out.width = width;
  out.height = height;
  out.pixels.assign(static_cast<std::size_t>(width) * height, 0u);
  for (const Placed& p : placed) {
    for (int r = 0; r < p.h; ++r) {
      for (int c = 0; c < p.w; ++c) {
        const std::uint32_t v = p.pixels[static_cast<std::size_t>(r) * p.w + (p.mirrored ? p.w - 1 - c : c)];
        if ((v >> 24) == 0) continue;
        out.pixels[static_cast<std::size_t>(p.top - minY + r) * width + (p.left - minX + c)] = v;
      }
    }
  }
  return true;
}
