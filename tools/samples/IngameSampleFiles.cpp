#include "samples/IngameSampleFiles.h"

#include <cstdint>

#include "writers/ImageWriters.h"
#include "writers/SpriteWriters.h"

namespace fixtures {

namespace {

// A w x h picture: a border colour around a fill, with an optional darker band across the middle.
IngameSampleFile Box(const std::string& name, int w, int h, std::uint32_t border, std::uint32_t fill) {
  std::vector<std::uint32_t> px(static_cast<std::size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      px[static_cast<std::size_t>(y) * w + x] =
          (x == 0 || y == 0 || x == w - 1 || y == h - 1) ? border : fill;
  return IngameSampleFile{name, WriteBmp24(w, h, px)};
}

// A button in three states: normal, hover (lighter) and pressed (darker).
void Button(std::vector<IngameSampleFile>& out, const std::string& base, int w, int h, std::uint32_t fill) {
  out.push_back(Box(base + ".bmp", w, h, 0xFF303030u, fill));
  out.push_back(Box(base + "_a.bmp", w, h, 0xFF303030u, fill | 0xFF404040u));
  out.push_back(Box(base + "_b.bmp", w, h, 0xFF303030u, fill & 0xFFB0B0B0u));
}

// A round item picture in one colour on the colour key.
IngameSampleFile Icon(const std::string& name, std::uint32_t colour) {
  constexpr int kSide = 24;
  std::vector<std::uint32_t> px(kSide * kSide, 0xFFFF00FFu);
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      const int dx = 2 * x - kSide + 1, dy = 2 * y - kSide + 1;
      if (dx * dx + dy * dy <= 20 * 20) px[static_cast<std::size_t>(y) * kSide + x] = colour;
    }
  return IngameSampleFile{name, WriteBmp24(kSide, kSide, px)};
}

}  // namespace

std::vector<IngameSampleFile> DrawIngameInterface() {
  std::vector<IngameSampleFile> out;
  out.push_back(Box("basic_interface\\homuninfo_bg.bmp", 280, 180, 0xFF506070u, 0xFFE8ECF0u));
  out.push_back(Box("basic_interface\\itemwin_left.bmp", 20, 8, 0xFF8090A0u, 0xFFB0C0D0u));
  out.push_back(Box("basic_interface\\itemwin_right.bmp", 20, 8, 0xFF8090A0u, 0xFFB0C0D0u));
  out.push_back(Box("basic_interface\\itemwin_mid.bmp", 32, 32, 0xFF8090A0u, 0xFFD8E0E8u));
  for (const char* tile : {"lu", "mu", "ru", "lm", "rm", "ld", "md", "rd"})
    out.push_back(Box(std::string("sysbox_") + tile + ".bmp", 14, 14, 0xFF405070u, 0xFFC8D0E0u));
  out.push_back(Box("sysboxs_ld.bmp", 14, 14, 0xFF405070u, 0xFFC8D0E0u));
  out.push_back(Box("sysboxs_rd.bmp", 14, 14, 0xFF405070u, 0xFFC8D0E0u));
  out.push_back(Box("win_msgbox.bmp", 280, 120, 0xFF506070u, 0xFFF0F0F0u));
  for (const char* name : {"btn_del", "btn_skill", "btn_feed", "btn_fired", "btn_back", "btn_next"})
    Button(out, name, 42, 20, 0xFF6A8ABCu);
  Button(out, "btn_rewrite", 42, 18, 0xFF6ABC8Au);
  for (const char* state : {"a", "b", "c"})
    out.push_back(
        Box(std::string("basic_interface\\txtbox_btn_") + state + ".bmp", 13, 18, 0xFF303030u, 0xFFA0A0C0u));
  out.push_back(Icon("item\\red_potion.bmp", 0xFFE02020u));
  out.push_back(Icon("item\\knife.bmp", 0xFF909090u));
  return out;
}

std::vector<IngameSampleFile> DrawSampleMonster() {
  // A 32 x 28 green drop with dark eyes, drawn through the palette of its sprite.
  SprFileDesc spr;
  spr.palette[4] = 0x40, spr.palette[5] = 0xC0, spr.palette[6] = 0x60;   // 1: body
  spr.palette[8] = 0x10, spr.palette[9] = 0x10, spr.palette[10] = 0x10;  // 2: eyes
  SprPaletteImageDesc image;
  image.width = 32;
  image.height = 28;
  image.indexes.assign(32 * 28, 0);
  for (int y = 0; y < 28; ++y)
    for (int x = 0; x < 32; ++x) {
      const int dx = 2 * x - 31, dy = 2 * y - 35;
      if (dx * dx + dy * dy * 2 <= 31 * 31) image.indexes[static_cast<std::size_t>(y) * 32 + x] = 1;
    }
  for (int ex : {11, 20})
    for (int y = 11; y < 15; ++y) image.indexes[static_cast<std::size_t>(y) * 32 + ex] = 2;
  spr.paletteImages.push_back(image);
  ActFileDesc act;
  ActFrameDesc frame;
  frame.layers.push_back(ActLayerDesc{});
  act.actions.push_back({frame});
  // "몬스터\Didiri": the built-in display name of class 1002.
  const std::string base = "\xB8\xF3\xBD\xBA\xC5\xCD\\Didiri";
  return {IngameSampleFile{base + ".spr", WriteSpr(spr)}, IngameSampleFile{base + ".act", WriteAct(act)}};
}

std::string SampleNotice() {
  std::string text;
  for (int i = 1; i <= 24; ++i) text += "Notice line " + std::to_string(i) + " of the first page\r\n";
  text += "^\r\n";
  for (int i = 1; i <= 6; ++i) text += "Second page, line " + std::to_string(i) + "\r\n";
  return text;
}

}  // namespace fixtures
