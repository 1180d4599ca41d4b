#include "samples/CharInfoSampleFiles.h"

#include <cstdint>
#include <string>

#include "samples/LoginRoadBitmaps.h"
#include "writers/ImageWriters.h"

namespace fixtures {

namespace {

// A w x h picture: a border colour around a fill.
IngameSampleFile CharInfoBox(const std::string& name, int w, int h, std::uint32_t border,
                             std::uint32_t fill) {
  std::vector<std::uint32_t> px(static_cast<std::size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      px[static_cast<std::size_t>(y) * w + x] =
          (x == 0 || y == 0 || x == w - 1 || y == h - 1) ? border : fill;
  return IngameSampleFile{name, WriteBmp24(w, h, px)};
}

// The status window's background: the labels of what the window writes beside them (the six stats
// down the left, the combat values in two columns, the points left and the guild). Each label's
// letters end on the row of its value's baseline: the window writes a stat's value from one row above
// its row (6, 22, ...) and the combat values from rows 4, 20, ..., in the interface font whose Latin
// capitals and digits stand at the top of their cell, 9 rows tall; the 10-row labels start one row
// above the values.
IngameSampleFile StatusBackground(const std::string& name, std::uint32_t border, std::uint32_t fill) {
  constexpr int kW = 280, kH = 120;
  constexpr std::uint32_t kLabel = 0xFF506070u;
  std::vector<std::uint32_t> px(static_cast<std::size_t>(kW) * kH);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x)
      px[static_cast<std::size_t>(y) * kW + x] =
          (x == 0 || y == 0 || x == kW - 1 || y == kH - 1) ? border : fill;
  const char* const stats[] = {"STR", "AGI", "VIT", "INT", "DEX", "LUK"};
  for (int i = 0; i < 6; ++i) PrintPixelText(px, kW, kH, 6, 4 + 16 * i, stats[i], kLabel, 2);
  const char* const middle[] = {"ATK", "MATK", "HIT", "CRIT"};
  for (int i = 0; i < 4; ++i) PrintPixelText(px, kW, kH, 110, 3 + 16 * i, middle[i], kLabel, 2);
  const char* const right[] = {"DEF", "MDEF", "FLEE", "ASPD", "POINTS"};
  for (int i = 0; i < 5; ++i) PrintPixelText(px, kW, kH, 198, 3 + 16 * i, right[i], kLabel, 2);
  PrintPixelText(px, kW, kH, 110, 84, "GUILD", kLabel, 2);
  return IngameSampleFile{name, WriteBmp24(kW, kH, px)};
}

// A right-pointing arrow on the colour key, 9 rows tall at the top of the side x side picture: the
// status window puts its raise buttons on the rows of the stats, whose digits the window writes from
// one row higher, 9 rows tall; the arrow's tip stands level with their middle.
IngameSampleFile CharInfoArrow(const std::string& name, int side, std::uint32_t colour) {
  constexpr int kArrowRows = 9, kHalf = kArrowRows / 2;
  std::vector<std::uint32_t> px(static_cast<std::size_t>(side) * side, 0xFFFF00FFu);
  for (int y = 0; y < kArrowRows && y < side; ++y)
    for (int x = 0; x < side; ++x)
      if (x >= 2 && x - 2 <= kHalf - (y > kHalf ? y - kHalf : kHalf - y))
        px[static_cast<std::size_t>(y) * side + x] = colour;
  return IngameSampleFile{name, WriteBmp24(side, side, px)};
}

// The equipment window's status switch: a 9 x 9 box in the lower left of a 12 x 12 picture on the
// colour key. The window draws it from (5, height - 17) and its "Status" button's text from x 16 and
// 2 rows lower: a 12-pixel box ran into the "S", and stood above the letters.
IngameSampleFile StatusSwitch(const std::string& name, std::uint32_t border, std::uint32_t fill) {
  constexpr int kSide = 12, kBox = 9, kTop = kSide - kBox;
  std::vector<std::uint32_t> px(static_cast<std::size_t>(kSide) * kSide, 0xFFFF00FFu);
  for (int y = kTop; y < kSide; ++y)
    for (int x = 0; x < kBox; ++x)
      px[static_cast<std::size_t>(y) * kSide + x] =
          (x == 0 || y == kTop || x == kBox - 1 || y == kSide - 1) ? border : fill;
  return IngameSampleFile{name, WriteBmp24(kSide, kSide, px)};
}

}  // namespace

std::vector<IngameSampleFile> DrawCharInfoInterface() {
  std::vector<IngameSampleFile> out;
  const std::string b = "basic_interface\\";
  constexpr std::uint32_t kEdge = 0xFF506070u, kPale = 0xFFEEF2F6u, kButton = 0xFF6A8ABCu;
  out.push_back(CharInfoBox(b + "basewin_bg2.bmp", 220, 144, kEdge, kPale));
  out.push_back(StatusBackground(b + "statwin_bg.bmp", kEdge, kPale));
  out.push_back(CharInfoArrow(b + "arw_right.bmp", 11, 0xFF2050A0u));
  for (const char* kind : {"btn_hide", "btn_show"})
    for (int n = 1; n <= 3; ++n)
      out.push_back(CharInfoBox(std::string("VO_menu_icon\\") + kind + std::to_string(n) + ".bmp", 16, 10,
                                0xFF303030u,
                                n == 1   ? kButton
                                : n == 2 ? 0xFF8AAADCu
                                         : 0xFF4A6A9Cu));
  out.push_back(CharInfoBox(b + "titlebar_fix.bmp", 280, 17, kEdge, 0xFF8FA8C8u));
  out.push_back(CharInfoBox(b + "equipwin_bg.bmp", 280, 130, kEdge, kPale));
  out.push_back(CharInfoBox(b + "equipwin_bg2.bmp", 280, 130, kEdge, kPale));
  out.push_back(CharInfoBox(b + "equipwin_bg3.bmp", 280, 20, kEdge, 0xFFDDE4EEu));
  out.push_back(CharInfoBox(b + "equipwin_special.bmp", 280, 20, kEdge, 0xFFF0E6D2u));
  out.push_back(CharInfoBox(b + "item_invert.bmp", 28, 24, 0xFFE0A020u, 0xFFFFE8B0u));
  out.push_back(CharInfoBox(b + "btn_off.bmp", 36, 18, 0xFF303030u, kButton));
  out.push_back(CharInfoBox(b + "btn_items_off.bmp", 28, 18, 0xFF303030u, kButton));
  out.push_back(CharInfoBox(b + "btn_items_on.bmp", 28, 18, 0xFF303030u, 0xFF8AAADCu));
  out.push_back(StatusSwitch(b + "viewon.bmp", 0xFF303030u, 0xFF60C060u));
  out.push_back(StatusSwitch(b + "viewoff.bmp", 0xFF303030u, 0xFFC06060u));
  out.push_back(CharInfoBox(b + "collection_bg.bmp", 84, 100, kEdge, 0xFFFF00FFu));
  // The view button (the equipment's and the quest list's) says what it does.
  for (const char* suffix : {"", "_a", "_b"}) {
    constexpr int kViewW = 30, kViewH = 14;
    std::vector<std::uint32_t> px(kViewW * kViewH, kButton);
    for (int x = 0; x < kViewW; ++x)
      px[static_cast<std::size_t>(x)] = px[(kViewH - 1) * kViewW + x] = 0xFF303030u;
    for (int y = 0; y < kViewH; ++y)
      px[static_cast<std::size_t>(y) * kViewW] = px[static_cast<std::size_t>(y) * kViewW + kViewW - 1] =
          0xFF303030u;
    PrintPixelText(px, kViewW, kViewH, (kViewW - PixelTextWidth("VIEW")) / 2, 4, "VIEW", 0xFFFFFFFFu);
    out.push_back(
        IngameSampleFile{std::string("btn_view") + suffix + ".bmp", WriteBmp24(kViewW, kViewH, px)});
  }
  out.push_back(CharInfoBox("empty_card_slot.bmp", 24, 24, kEdge, 0xFFFFFFFFu));
  out.push_back(CharInfoBox("disable_card_slot.bmp", 24, 24, kEdge, 0xFF909090u));
  return out;
}

}  // namespace fixtures
