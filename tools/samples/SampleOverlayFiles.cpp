#include "samples/SampleOverlayFiles.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "writers/ImageWriters.h"
#include "writers/SpriteWriters.h"

namespace fixtures {

namespace {

constexpr std::uint32_t kOverlayKey = 0xFFFF00FFu;  // the bitmaps' transparent colour

// A side x side bitmap on the colour key with every pixel where `inside` holds in `colour`, and a dark
// rim of one pixel around the shape.
template <typename Inside>
IngameSampleFile OverlayMarkBitmap(const std::string& name, int side, std::uint32_t colour, Inside inside) {
  std::vector<std::uint32_t> px(static_cast<std::size_t>(side) * side, kOverlayKey);
  const auto at = [&](int x, int y) { return x >= 0 && y >= 0 && x < side && y < side && inside(x, y); };
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      if (at(x, y))
        px[static_cast<std::size_t>(y) * side + x] = colour;
      else if (at(x - 1, y) || at(x + 1, y) || at(x, y - 1) || at(x, y + 1))
        px[static_cast<std::size_t>(y) * side + x] = 0xFF202020u;
    }
  return IngameSampleFile{name, WriteBmp24(side, side, px)};
}

// A triangle filling a 12 x 12 box, pointing left (1), right (2), up (3) or down (4).
bool OverlayArrowInside(int side, int x, int y) {
  const int along = side == 1 || side == 2 ? x : y, across = side == 1 || side == 2 ? y : x;
  const int depth = side == 1 || side == 3 ? along - 1 : 10 - along;  // 0 at the tip
  return depth >= 0 && depth <= 9 && 2 * across >= 10 - depth && 2 * across <= 12 + depth;
}

// Digits of a 5 x 7 font, a row a string ('#' set); the separator is a colon.
using OverlayGlyph = std::array<const char*, 7>;
constexpr OverlayGlyph kOverlayDigitGlyphs[11] = {
    {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."},
    {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."},
    {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"},
    {"#####", "...#.", "..#..", "...#.", "....#", "#...#", ".###."},
    {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."},
    {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."},
    {"..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."},
    {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."},
    {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."},
    {".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."},
    {".....", "..#..", "..#..", ".....", "..#..", "..#..", "....."},
};

// One action of the glyphs 0 to 9 and the separator, `scale` sprite pixels a font pixel, in palette
// index 1 of the colour.
void AddOverlayFont(std::vector<IngameSampleFile>& out, const std::string& base, int scale, std::uint8_t r,
                    std::uint8_t g, std::uint8_t b) {
  SprFileDesc spr;
  spr.palette[4] = r;
  spr.palette[5] = g;
  spr.palette[6] = b;
  const int w = 5 * scale, h = 7 * scale;
  std::vector<ActFrameDesc> frames;
  for (int d = 0; d < 11; ++d) {
    spr.paletteImages.push_back(PatternImage(
        w, h, 1, [d, scale](int x, int y) { return kOverlayDigitGlyphs[d][y / scale][x / scale] == '#'; }));
    frames.push_back(OneLayerFrame(d, w, h));
  }
  ActFileDesc act;
  act.actions.push_back(frames);
  act.delays.assign(1, 4.0f);
  out.push_back({base + ".spr", WriteSpr(spr)});
  out.push_back({base + ".act", WriteAct(act)});
}

// The time-attack banner: a red bar with a white band, wider from frame to frame.
void AddOverlayTimeAttack(std::vector<IngameSampleFile>& out, const std::string& base) {
  SprFileDesc spr;
  spr.palette[4] = 0xD0;  // red
  spr.palette[5] = 0x20;
  spr.palette[6] = 0x20;
  spr.palette[8] = spr.palette[9] = spr.palette[10] = 0xFF;  // white
  std::vector<ActFrameDesc> frames;
  constexpr int kFrames = 8, kHeight = 24;
  for (int f = 0; f < kFrames; ++f) {
    const int w = 40 + 20 * f;
    SprPaletteImageDesc image;
    image.width = static_cast<std::uint16_t>(w);
    image.height = kHeight;
    image.indexes.assign(static_cast<std::size_t>(w) * kHeight, 1);
    for (int x = 4; x < w - 4; ++x)
      for (int y = 10; y < 14; ++y) image.indexes[static_cast<std::size_t>(y) * w + x] = 2;
    spr.paletteImages.push_back(image);
    frames.push_back(OneLayerFrame(f, w, kHeight));
  }
  ActFileDesc act;
  act.actions.push_back(frames);
  act.delays.assign(1, 4.0f);
  out.push_back({base + ".spr", WriteSpr(spr)});
  out.push_back({base + ".act", WriteAct(act)});
}

}  // namespace

std::vector<IngameSampleFile> DrawMinimapMarkerBitmaps() {
  std::vector<IngameSampleFile> out;
  // The boss: a red disc with a dark centre.
  out.push_back(OverlayMarkBitmap("map\\bossmonster.bmp", 16, 0xFFE02020u, [](int x, int y) {
    const int dx = 2 * x - 15, dy = 2 * y - 15;
    const int d = dx * dx + dy * dy;
    return d <= 13 * 13 && d > 5 * 5;
  }));
  // The quest icons: a "!" of its own colour on a round plate.
  constexpr std::uint32_t kQuestColours[8] = {0xFFF0C020u, 0xFF40A0F0u, 0xFF60D060u, 0xFFF07030u,
                                              0xFFC060E0u, 0xFFF0F0F0u, 0xFF30C0C0u, 0xFFE05090u};
  for (int icon = 1; icon <= 8; ++icon)
    out.push_back(OverlayMarkBitmap("basic_interface\\quest_" + std::to_string(icon) + ".bmp", 12,
                                    kQuestColours[icon - 1], [](int x, int y) {
                                      const int dx = 2 * x - 11, dy = 2 * y - 11;
                                      const bool bang =
                                          (x == 5 || x == 6) && (y <= 6 || y >= 8) && y >= 2 && y <= 9;
                                      return dx * dx + dy * dy <= 10 * 10 && !bang;
                                    }));
  // The edge arrows: yellow triangles pointing out of the square.
  for (int side = 1; side <= 4; ++side)
    out.push_back(OverlayMarkBitmap("basic_interface\\quest_arrow" + std::to_string(side) + ".bmp", 12,
                                    0xFFFFE000u,
                                    [side](int x, int y) { return OverlayArrowInside(side, x, y); }));
  // The store-search mark: a green diamond.
  out.push_back(OverlayMarkBitmap("basic_interface\\search_store.bmp", 12, 0xFF30D070u, [](int x, int y) {
    const int dx = 2 * x - 11, dy = 2 * y - 11;
    return (dx < 0 ? -dx : dx) + (dy < 0 ? -dy : dy) <= 10;
  }));
  return out;
}

std::vector<IngameSampleFile> DrawOverlayDigitSprites() {
  std::vector<IngameSampleFile> out;
  const std::string effects = "\xC0\xCC\xC6\xD1\xC6\xAE\\";  // "이팩트\"
  AddOverlayFont(out, effects + "RankFont", 3, 0xFF, 0xD0, 0x40);
  AddOverlayFont(out, effects + "TimeFont", 4, 0xF0, 0xF0, 0xF0);
  AddOverlayTimeAttack(out, effects + "TimeAttack");
  return out;
}

}  // namespace fixtures
