#include "samples/SampleGroundItems.h"

#include <string>

#include "writers/SpriteWriters.h"

namespace fixtures {

namespace {

// "아이템\": the folder of the items' ground sprites below "sprite\".
constexpr const char kGroundItemFolder[] = "\xBE\xC6\xC0\xCC\xC5\xDB\\";

// One picture of a ground item: palette entries and a function that gives the index of each pixel.
struct GroundPicture {
  int width = 0, height = 0;
  std::vector<std::uint32_t> colours;  // index 1 up (0 is see-through)
  std::vector<std::uint8_t> indexes;   // width x height, top row first
  void Set(int x, int y, std::uint8_t index) {
    if (x >= 0 && y >= 0 && x < width && y < height) indexes[static_cast<std::size_t>(y) * width + x] = index;
  }
  void Fill(int x0, int y0, int x1, int y1, std::uint8_t index) {  // the half-open box
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) Set(x, y, index);
  }
  void Ellipse(int x0, int y0, int w, int h, std::uint8_t index) {
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const long dx = 2 * x - w + 1, dy = 2 * y - h + 1;
        if (dx * dx * h * h + dy * dy * w * w <= static_cast<long>(w) * w * h * h) Set(x0 + x, y0 + y, index);
      }
  }
};

GroundPicture Blank(int w, int h, std::vector<std::uint32_t> colours) {
  GroundPicture p;
  p.width = w;
  p.height = h;
  p.colours = std::move(colours);
  p.indexes.assign(static_cast<std::size_t>(w) * h, 0);
  return p;
}

// A bottle: a round body with a gleam, a neck and a cork.
GroundPicture Potion() {
  GroundPicture p = Blank(16, 22, {kSamplePotionRed, 0xFFE87070u, 0xFF8A5A2Au, kSamplePotionGleam});
  p.Ellipse(0, 8, 16, 14, 1);
  p.Fill(5, 3, 11, 9, 2);
  p.Fill(5, 0, 11, 3, 3);
  p.Fill(3, 10, 7, 14, 4);
  return p;
}

// A blade, upright with its handle below, as a sprite stands on the ground.
GroundPicture Blade(std::uint32_t steel, std::uint32_t guard) {
  GroundPicture p = Blank(10, 26, {steel, guard, 0xFF5A3A1Au});
  p.Fill(3, 0, 7, 16, 1);
  p.Set(4, 0, 0);
  p.Set(6, 0, 0);
  p.Fill(0, 16, 10, 18, 2);
  p.Fill(3, 18, 7, 26, 3);
  return p;
}

// A shirt: a body with two short sleeves.
GroundPicture Shirt(std::uint32_t cloth) {
  GroundPicture p = Blank(24, 20, {cloth, 0xFF606060u});
  p.Fill(5, 0, 19, 20, 1);
  p.Fill(0, 0, 24, 7, 1);
  p.Fill(10, 0, 14, 2, 2);  // the collar
  return p;
}

// A card: a framed picture.
GroundPicture Card() {
  GroundPicture p = Blank(14, 20, {0xFFB08A3Au, 0xFFF0E6C8u, 0xFFE08090u});
  p.Fill(0, 0, 14, 20, 1);
  p.Fill(1, 1, 13, 19, 2);
  p.Ellipse(3, 4, 8, 8, 3);
  return p;
}

void AddSprite(std::vector<IngameSampleFile>& out, const char* resName, const GroundPicture& picture) {
  SprFileDesc spr;
  for (std::size_t i = 0; i < picture.colours.size(); ++i) {
    const std::uint32_t c = picture.colours[i];
    std::uint8_t* entry = &spr.palette[(i + 1) * 4];
    entry[0] = static_cast<std::uint8_t>(c >> 16);
    entry[1] = static_cast<std::uint8_t>(c >> 8);
    entry[2] = static_cast<std::uint8_t>(c);
  }
  SprPaletteImageDesc image;
  image.width = static_cast<std::uint16_t>(picture.width);
  image.height = static_cast<std::uint16_t>(picture.height);
  image.indexes = picture.indexes;
  spr.paletteImages.push_back(image);
  // One action of one frame: the picture standing on the anchor, centred across it.
  ActFileDesc act;
  ActFrameDesc frame;
  ActLayerDesc layer;
  layer.x = -picture.width / 2;
  layer.y = -picture.height;
  frame.layers.push_back(layer);
  act.actions.push_back({frame});
  act.delays.assign(1, 4.0f);
  const std::string base = std::string(kGroundItemFolder) + resName;
  out.push_back(IngameSampleFile{base + ".spr", WriteSpr(spr)});
  out.push_back(IngameSampleFile{base + ".act", WriteAct(act)});
}

}  // namespace

std::vector<IngameSampleFile> DrawSampleGroundItems() {
  // The resource names of the sample item table (GameDataBuilder::Sample), identified and not.
  std::vector<IngameSampleFile> out;
  AddSprite(out, "red_potion", Potion());
  AddSprite(out, "knife", Blade(0xFFC8CCD4u, 0xFF8A6A2Au));
  AddSprite(out, "dagger", Blade(0xFF8C9098u, 0xFF5A5A5Au));
  AddSprite(out, "cotton_shirt", Shirt(0xFFF4F0E4u));
  AddSprite(out, "shirt", Shirt(0xFFB4B0A4u));
  AddSprite(out, "card", Card());
  return out;
}

}  // namespace fixtures
