#include "samples/CharSelectSamples.h"

#include <array>
#include <set>
#include <utility>

#include "core/MsgStringTable.h"
#include "samples/LoginRoadBitmaps.h"
#include "state/ClientState.h"
#include "writers/EffectWriters.h"
#include "writers/ImageWriters.h"
#include "writers/SpriteWriters.h"

namespace fixtures {

namespace {

constexpr std::uint32_t kOutline = 0xFF202830u;

CharacterRecord MakeCharacter(std::int32_t id, int slot, const char* name, int sex, int hair, int hairColour,
                              int level, const char* map) {
  CharacterRecord r;
  r.SetCharId(id);
  r.SetSlot(slot);
  r.SetName(name);
  r.SetSex(sex);
  r.SetJob(0);
  r.SetHairStyle(hair);
  r.SetHairColor(hairColour);
  r.SetBaseLevel(level);
  r.SetBaseExp(1200 * level);
  r.SetHp(40 + 10 * level);
  r.SetMaxHp(40 + 10 * level);
  r.SetSp(10 + level);
  r.SetMaxSp(10 + level);
  for (int i = 0; i < 6; ++i) r.SetStat(i, 5 + (i + slot) % 4);
  r.SetMapName(map);
  return r;
}

void SetEntry(std::array<std::uint8_t, 1024>& palette, int index, std::uint32_t argb) {
  palette[static_cast<std::size_t>(index) * 4 + 0] = static_cast<std::uint8_t>(argb >> 16);
  palette[static_cast<std::size_t>(index) * 4 + 1] = static_cast<std::uint8_t>(argb >> 8);
  palette[static_cast<std::size_t>(index) * 4 + 2] = static_cast<std::uint8_t>(argb);
}

std::array<std::uint8_t, 1024> BasePalette() {
  std::array<std::uint8_t, 1024> p{};
  SetEntry(p, 0, 0xFFFF00FFu);
  SetEntry(p, 1, kSampleBodyColour);
  SetEntry(p, 2, kOutline);
  SetEntry(p, 3, kSampleSkinColour);
  SetEntry(p, 4, kSampleHairColour);
  return p;
}

// A hair colour's palette: entry 4 in a colour of its own.
std::array<std::uint8_t, 1024> HairPalette(int colour) {
  std::array<std::uint8_t, 1024> p = BasePalette();
  static const std::uint32_t kHair[] = {0xFF202020u, 0xFFC0A040u, 0xFFB03020u, 0xFF4060C0u,
                                        0xFF30A050u, 0xFFA040A0u, 0xFFE0E0E0u, 0xFF806040u};
  SetEntry(p, 4, kHair[(colour - 1) % 8]);
  return p;
}

Bytes BodyAct() {
  ActFileDesc act;
  ActFrameDesc frame;
  ActLayerDesc layer;
  layer.x = -kSampleBodyWidth / 2;
  layer.y = -kSampleBodyHeight;
  layer.imageIndex = 0;
  frame.layers.push_back(layer);
  frame.attachPoints.push_back({0, kSampleNeckY, 0});
  act.actions.assign(kSampleActions, {frame});
  act.delays.assign(kSampleActions, 4.0f);
  return WriteAct(act);
}

// The head's image in layer 1 (layer 0 empty), its attach point at the chin.
Bytes HeadAct() {
  ActFileDesc act;
  ActFrameDesc frame;
  ActLayerDesc empty;
  empty.imageIndex = -1;
  ActLayerDesc layer;
  layer.x = -8;
  layer.y = -16;
  layer.imageIndex = 0;
  frame.layers = {empty, layer};
  frame.attachPoints.push_back({0, 0, 0});
  act.actions.assign(kSampleActions, {frame});
  act.delays.assign(kSampleActions, 4.0f);
  return WriteAct(act);
}

Bytes BodySpr() {
  SprPaletteImageDesc image;
  image.width = kSampleBodyWidth;
  image.height = kSampleBodyHeight;
  image.indexes.assign(static_cast<std::size_t>(image.width) * image.height, 1);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (x == 0 || y == 0 || x == image.width - 1 || y == image.height - 1)
        image.indexes[static_cast<std::size_t>(y) * image.width + x] = 2;
    }
  }
  SprFileDesc spr;
  spr.paletteImages.push_back(image);
  spr.palette = BasePalette();
  return WriteSpr(spr);
}

Bytes HeadSpr(int style) {
  SprPaletteImageDesc image;
  image.width = 16;
  image.height = 16;
  image.indexes.assign(256, 3);
  // Hair: the top rows, deeper for higher styles.
  const int hairRows = 3 + style % 5;
  for (int y = 0; y < hairRows; ++y)
    for (int x = 0; x < 16; ++x) image.indexes[static_cast<std::size_t>(y) * 16 + x] = 4;
  SprFileDesc spr;
  spr.paletteImages.push_back(image);
  spr.palette = BasePalette();
  return WriteSpr(spr);
}

Bytes Imf() {
  ImfFileDesc imf;
  imf.layers.assign(2, std::vector<std::vector<ImfFrameDesc>>(kSampleActions, {ImfFrameDesc{}}));
  return WriteImf(imf);
}

Bytes Panel(int w, int h, std::uint32_t fill, std::uint32_t edge) {
  std::vector<std::uint32_t> px(static_cast<std::size_t>(w) * h, fill);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (x == 0 || y == 0 || x == w - 1 || y == h - 1) px[static_cast<std::size_t>(y) * w + x] = edge;
  return WriteBmp24(w, h, px);
}

}  // namespace

std::vector<CharacterRecord> SampleCharacters() {
  return {MakeCharacter(150001, 0, "Aldric", 1, 2, 3, 12, "prontera.gat"),
          MakeCharacter(150002, 1, "Brenna", 0, 5, 0, 7, "sample.gat")};
}

std::vector<SampleFile> CharacterSpriteFiles() {
  std::vector<SampleFile> files;
  std::set<std::string> seen;
  auto add = [&](const std::string& folder, const std::string& name, const Bytes& bytes) {
    if (name.empty() || !seen.insert(name).second) return;
    files.push_back({folder + name, bytes});
  };
  CClientState& state = g_clientState;
  const Bytes bodyAct = BodyAct(), bodySpr = BodySpr(), headAct = HeadAct(), imf = Imf();
  for (int sex = 0; sex <= 1; ++sex) {
    add("sprite\\", state.GetBodyActName(0, sex), bodyAct);
    add("sprite\\", state.GetBodySprName(0, sex), bodySpr);
    add("imf\\", state.GetImfName(0, sex), imf);
    for (int style = 0; style <= kSampleHairStyles; ++style) {
      int s = style;
      add("sprite\\", state.GetHeadActName(0, sex, s), headAct);
      s = style;
      add("sprite\\", state.GetHeadSprName(0, sex, s), HeadSpr(s));
      for (int colour = 1; colour <= kSampleHairColours; ++colour)
        add("palette\\", state.GetHairPaletteName(s, 0, sex, colour), WritePal(HairPalette(colour)));
    }
  }
  return files;
}

std::vector<SampleFile> CharSelectBitmaps() {
  std::vector<SampleFile> files;
  const std::string ui = std::string("texture\\") + kUiFolder;
  auto add = [&](const std::string& name, const Bytes& bytes) { files.push_back({ui + name, bytes}); };
  add("login_interface\\win_select2.bmp", Panel(576, 358, 0xFFE4E8EEu, 0xFF8090A0u));
  add("login_interface\\box_select.bmp", Panel(126, 146, 0xFFF4F0E8u, 0xFFB09070u));
  add("login_interface\\win_make_jp.bmp", Panel(150, 290, 0xFFE4E8EEu, 0xFF8090A0u));
  add("login_interface\\name-edit.bmp", Panel(72, 18, 0xFFFFFFFFu, 0xFF607080u));
  add("Add_Ons.bmp", Panel(14, 14, 0xFFF0C020u, 0xFF806010u));
  add("scroll1left.bmp", Panel(13, 13, 0xFFB0B8C8u, 0xFF404850u));
  add("scroll1right.bmp", Panel(13, 13, 0xFFB0B8C8u, 0xFF404850u));
  for (const char* sex : {"m", "f"}) {
    const std::uint32_t face = sex[0] == 'm' ? 0xFF5070B0u : 0xFFB05070u;
    for (const char* state : {"_out", "_over", "_press"})
      add(std::string("make_character\\btn_gender_") + sex + state + ".bmp",
          Panel(30, 20, face, 0xFF303030u));
  }
  // The selection window's buttons say what they do (the make button shows on an empty slot).
  const std::pair<const char*, const char*> buttons[] = {{"btn_make", "MAKE"},
                                                         {"btn_del", "DELETE"},
                                                         {"btn_big_used", "PASSWORD"},
                                                         {"btn_del_res", "DELETE"},
                                                         {"btn_cancel_res", "KEEP"}};
  for (const auto& [base, caption] : buttons)
    for (const InterfaceBitmap& b : CaptionedButtons(base, caption)) add(b.name, b.bytes);
  return files;
}

}  // namespace fixtures
