#include "samples/CharSelectSamples.h"

#include <algorithm>
#include <array>
#include <set>
#include <utility>

#include "core/MsgStringTable.h"
#include "data/SpriteActionTable.h"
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
  SetEntry(p, 5, kSampleHeadgearColour);
  SetEntry(p, 6, kSampleWeaponColour);
  SetEntry(p, 7, kSampleLightColour);
  SetEntry(p, 8, kSampleShieldColour);
  SetEntry(p, 9, kSampleBodyShadeColour);
  return p;
}

// The frames the pose of an action shows: three in the attack actions (the swing), one in every other.
int PoseFramesOf(int action) {
  return action >= 80 && action <= 95 ? kSampleSwingFrames : 1;
}

// The most frames the client's compiled sprite table gives an action of the sample bodies (job 0, both
// sexes); 0 where it gives none.
int TableFramesOf(int action) {
  // Kept once the bodies' names are known (they are while the character files are made).
  static std::vector<int> counts;
  if (counts.empty()) {
    std::vector<int> c(static_cast<std::size_t>(kSampleActions), 0);
    bool found = false;
    for (int sex = 0; sex <= 1; ++sex) {
      const std::string path = g_clientState.GetBodyActName(0, sex);
      const std::string bare = path.substr(path.rfind('\\') + 1);
      for (std::size_t i = 0; !bare.empty() && i < SpriteActionRowCount(); ++i) {
        if (SpriteActionRowAt(i).name != bare) continue;
        const std::vector<std::int32_t> row = SpriteActionRowFrameCounts(i);
        for (std::size_t a = 0; a < c.size() && a < row.size(); ++a) c[a] = std::max(c[a], row[a]);
        found = true;
        break;
      }
    }
    if (!found) return 0;
    counts = std::move(c);
  }
  return action >= 0 && action < kSampleActions ? counts[static_cast<std::size_t>(action)] : 0;
}

// The frames of an action in every layer of the sample characters: the pose's frames, and at least as
// many as the client's sprite table makes the bodies play (the table counts the game's own sprites), so
// that no layer runs out of frames while an action plays; the frames after the pose's repeat its last.
int FramesOf(int action) {
  return std::max(PoseFramesOf(action), TableFramesOf(action));
}

// The character's five views. An action's direction is its number modulo 8: 0 faces the viewer, 1 to 3
// turn him to the viewer's left and away, 4 shows his back, and 5 to 7 are 3 to 1 mirrored, as the sprite
// format draws the directions to the right.
enum SampleView { kViewFront, kViewThreeQuarter, kViewSide, kViewThreeQuarterBack, kViewBack };
struct Facing {
  int view;
  bool mirrored;
};
Facing FacingOf(int action) {
  const int direction = action % 8;
  return direction <= 4 ? Facing{direction, false} : Facing{8 - direction, true};
}

// Where a layer's image of that width sits in a view (its left edge from the anchor) and whether it is
// mirrored: a mirrored view puts the image as far right of the anchor as it was left.
void Face(ActLayerDesc& l, int action, int leftEdge, int width) {
  const Facing f = FacingOf(action);
  l.x = f.mirrored ? -leftEdge - width : leftEdge;
  l.mirror = f.mirrored ? 1 : 0;
}

// An action file whose frames hold `layers` (`shift` moves them for the action and frame index) and
// the attach point.
template <typename Shift>
Bytes LayeredAct(const std::vector<ActLayerDesc>& layers, ActAttachDesc attach, Shift shift) {
  ActFileDesc act;
  for (int a = 0; a < kSampleActions; ++a) {
    std::vector<ActFrameDesc> frames(static_cast<std::size_t>(FramesOf(a)));
    for (std::size_t f = 0; f < frames.size(); ++f) {
      frames[f].layers = layers;
      for (ActLayerDesc& l : frames[f].layers) shift(l, a, static_cast<int>(f));
      frames[f].attachPoints.push_back(attach);
    }
    act.actions.push_back(frames);
  }
  act.delays.assign(kSampleActions, 4.0f);
  return WriteAct(act);
}

// A sprite of one image of a palette entry.
Bytes FlatSpr(int w, int h, std::uint8_t entry) {
  SprPaletteImageDesc image;
  image.width = static_cast<std::uint16_t>(w);
  image.height = static_cast<std::uint16_t>(h);
  image.indexes.assign(static_cast<std::size_t>(w) * h, entry);
  SprFileDesc spr;
  spr.paletteImages.push_back(image);
  spr.palette = BasePalette();
  return WriteSpr(spr);
}

ActLayerDesc PlacedLayer(int x, int y) {
  ActLayerDesc l;
  l.x = x;
  l.y = y;
  l.imageIndex = 0;
  return l;
}

// The weapon swings over the attack frames, from above the shoulder down; it is held right of the body
// seen from the front, forward (left) from the side and left of the body from behind. Its light is a
// glow two pixels round the blade: the weapon is drawn over it, so the glow shows as its rim.
constexpr int kWeaponWidth = 5, kWeaponHeight = 22, kLightRim = 2, kShieldWidth = 8;
constexpr int kLightWidth = kWeaponWidth + 2 * kLightRim, kLightHeight = kWeaponHeight + 2 * kLightRim;
constexpr int kSideBodyWidth = 12;
int WeaponLeftEdge(int view) {
  if (view == kViewSide) return -kSideBodyWidth / 2 - kWeaponWidth;
  return view >= kViewThreeQuarterBack ? -kSampleBodyWidth / 2 - kWeaponWidth : kSampleBodyWidth / 2;
}
void Swing(ActLayerDesc& l, int action, int frame) {
  // From above the shoulder down over the action's frames (-6, 0 and 6 over three).
  if (PoseFramesOf(action) > 1) l.y += 12 * frame / std::max(FramesOf(action) - 1, 1) - 6;
}
void WieldWeapon(ActLayerDesc& l, int action, int frame) {
  Face(l, action, WeaponLeftEdge(FacingOf(action).view), kWeaponWidth);
  Swing(l, action, frame);
}
void WieldLight(ActLayerDesc& l, int action, int frame) {
  Face(l, action, WeaponLeftEdge(FacingOf(action).view) - kLightRim, kLightWidth);
  Swing(l, action, frame);
}
// The shield: left of the body from the front, slung on the back seen from the side, right of the body
// from behind.
void HoldShield(ActLayerDesc& l, int action, int) {
  const int view = FacingOf(action).view;
  const int left = view == kViewSide               ? kSideBodyWidth / 2 - 3
                   : view >= kViewThreeQuarterBack ? kSampleBodyWidth / 2
                                                   : -kSampleBodyWidth / 2 - kShieldWidth;
  Face(l, action, left, kShieldWidth);
}
// The headgear's band is the same all round the head.
void NoShift(ActLayerDesc&, int, int) {}

// The interface script's layer functions of the sample data.
constexpr const char kLayerScript[] =
    "-- The headgears' drawing order: a headgear's layer number (2 bottom, 3 top, 4 mid) is its priority.\n"
    "function GetLayerPriority(dir, layer, viewId)\n"
    "  return layer\n"
    "end\n"
    "TB_Layer_Priority = {}\n"
    "function TB_Layer_Priority.IsIgnoredRidingState(viewId)\n"
    "  return false\n"
    "end\n";

// A hair colour's palette: entry 4 in a colour of its own.
std::array<std::uint8_t, 1024> HairPalette(int colour) {
  std::array<std::uint8_t, 1024> p = BasePalette();
  static const std::uint32_t kHair[] = {0xFF202020u, 0xFFC0A040u, 0xFFB03020u, 0xFF4060C0u,
                                        0xFF30A050u, 0xFFA040A0u, 0xFFE0E0E0u, 0xFF806040u};
  SetEntry(p, 4, kHair[(colour - 1) % 8]);
  return p;
}

// The body's images: 0 from the front (and three-quarter front), 1 from the side (narrower, the arm's
// seam down its middle), 2 from behind (a seam down the back).
// 3: lying on the ground (the dead actions 64 to 71), the body's front turned on its side, the neck at
// the left end.
enum { kBodyFront, kBodySide, kBodyBack, kBodyLying };
int BodyImageOf(int view) {
  if (view == kViewSide) return kBodySide;
  return view >= kViewThreeQuarterBack ? kBodyBack : kBodyFront;
}

Bytes BodyAct() {
  ActFileDesc act;
  for (int a = 0; a < kSampleActions; ++a) {
    ActFrameDesc frame;
    ActLayerDesc layer;
    if (IsSampleDeadAction(a)) {
      // Lying along the ground, centred on the anchor; the head beside its left end.
      layer.x = -kSampleBodyHeight / 2;
      layer.y = -kSampleBodyWidth;
      layer.imageIndex = kBodyLying;
      frame.layers.push_back(layer);
      frame.attachPoints.push_back({kSampleLyingNeckX, kSampleLyingNeckY, 0});
      act.actions.emplace_back(static_cast<std::size_t>(FramesOf(a)), frame);
      continue;
    }
    const int image = BodyImageOf(FacingOf(a).view);
    layer.y = -kSampleBodyHeight;
    layer.imageIndex = image;
    Face(layer, a, -(image == kBodySide ? kSideBodyWidth : kSampleBodyWidth) / 2,
         image == kBodySide ? kSideBodyWidth : kSampleBodyWidth);
    frame.layers.push_back(layer);
    frame.attachPoints.push_back({0, kSampleNeckY, 0});
    act.actions.emplace_back(static_cast<std::size_t>(FramesOf(a)), frame);
  }
  act.delays.assign(kSampleActions, 4.0f);
  return WriteAct(act);
}

// The head's image of the action's view in layer 1 (layer 0 empty), its attach point at the chin.
Bytes HeadAct() {
  ActFileDesc act;
  for (int a = 0; a < kSampleActions; ++a) {
    ActFrameDesc frame;
    ActLayerDesc empty;
    empty.imageIndex = -1;
    ActLayerDesc layer;
    layer.y = -16;
    layer.imageIndex = FacingOf(a).view;
    Face(layer, a, -8, 16);
    frame.layers = {empty, layer};
    frame.attachPoints.push_back({0, 0, 0});
    act.actions.emplace_back(static_cast<std::size_t>(FramesOf(a)), frame);
  }
  act.delays.assign(kSampleActions, 4.0f);
  return WriteAct(act);
}

// A body image: the body colour inside an outline, with a seam (entry 9) down column `seam` (none: -1).
SprPaletteImageDesc BodyImage(int width, int seam) {
  SprPaletteImageDesc image;
  image.width = static_cast<std::uint16_t>(width);
  image.height = kSampleBodyHeight;
  image.indexes.assign(static_cast<std::size_t>(image.width) * image.height, 1);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      std::uint8_t& px = image.indexes[static_cast<std::size_t>(y) * image.width + x];
      if (x == 0 || y == 0 || x == image.width - 1 || y == image.height - 1)
        px = 2;
      else if ((x == seam || x == seam + 1) && y > 2 && y < image.height - 8)
        px = 9;
    }
  }
  return image;
}

// The front image turned on its side: its top (the neck) on the left.
SprPaletteImageDesc LyingBodyImage() {
  const SprPaletteImageDesc standing = BodyImage(kSampleBodyWidth, -1);
  SprPaletteImageDesc image;
  image.width = static_cast<std::uint16_t>(standing.height);
  image.height = static_cast<std::uint16_t>(standing.width);
  image.indexes.assign(standing.indexes.size(), 0);
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      image.indexes[static_cast<std::size_t>(y) * image.width + x] =
          standing.indexes[static_cast<std::size_t>(x) * standing.width + y];
  return image;
}

Bytes BodySpr() {
  SprFileDesc spr;
  spr.paletteImages = {BodyImage(kSampleBodyWidth, -1), BodyImage(kSideBodyWidth, kSideBodyWidth / 2 - 1),
                       BodyImage(kSampleBodyWidth, kSampleBodyWidth / 2 - 1), LyingBodyImage()};
  spr.palette = BasePalette();
  return WriteSpr(spr);
}

// The head from one view, 16 x 16, facing the viewer's left where it turns: hair (entry 4) over the top
// rows (deeper for higher styles) and over the back of the head, skin (3) where the face shows, an eye
// (2) on a face seen from the side.
SprPaletteImageDesc HeadImage(int style, int view) {
  SprPaletteImageDesc image;
  image.width = 16;
  image.height = 16;
  image.indexes.assign(256, 3);
  const int hairRows = 3 + style % 5;
  // From the front: the top rows. Further round: the columns right of `back` too, down to the nape.
  const int back = view == kViewThreeQuarter       ? 12
                   : view == kViewSide             ? 8
                   : view == kViewThreeQuarterBack ? 3
                                                   : 0;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      const bool hair = y < hairRows || (view != kViewFront && x >= back && y < 14);
      if (hair) image.indexes[static_cast<std::size_t>(y) * 16 + x] = 4;
    }
  if (view == kViewThreeQuarter || view == kViewSide) {
    const int eyeX = view == kViewSide ? 2 : 4;
    image.indexes[static_cast<std::size_t>(hairRows + 2) * 16 + eyeX] = 2;
  }
  return image;
}

Bytes HeadSpr(int style) {
  SprFileDesc spr;
  for (int view = kViewFront; view <= kViewBack; ++view) spr.paletteImages.push_back(HeadImage(style, view));
  spr.palette = BasePalette();
  return WriteSpr(spr);
}

// The body at draw position 1 and the head at 0 in every frame: the body is drawn first, the head
// over it.
Bytes Imf() {
  ImfFileDesc imf;
  for (int layer = 0; layer < 2; ++layer) {
    ImfFrameDesc frame;
    frame.priority = layer == 0 ? 1 : 0;
    std::vector<std::vector<ImfFrameDesc>> actions;
    for (int a = 0; a < kSampleActions; ++a)
      actions.emplace_back(static_cast<std::size_t>(FramesOf(a)), frame);
    imf.layers.push_back(actions);
  }
  return WriteImf(imf);
}

// A panel's pixels: filled, with a one-pixel edge.
std::vector<std::uint32_t> PanelPixels(int w, int h, std::uint32_t fill, std::uint32_t edge) {
  std::vector<std::uint32_t> px(static_cast<std::size_t>(w) * h, fill);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (x == 0 || y == 0 || x == w - 1 || y == h - 1) px[static_cast<std::size_t>(y) * w + x] = edge;
  return px;
}

Bytes Panel(int w, int h, std::uint32_t fill, std::uint32_t edge) {
  return WriteBmp24(w, h, PanelPixels(w, h, fill, edge));
}

// The selection window's background: the labels of the chosen character's values, which the window
// writes from x 69 (name, job, level, experience, HP, SP), from x 213 (the six stats), 16 rows apart
// from row 206, and its map from (70, 302). Each label's letters end on the row of its value's
// baseline, 9 rows below the top of the value's line.
Bytes SelectPanel() {
  constexpr int kW = 576, kH = 358;
  constexpr std::uint32_t kFill = 0xFFE4E8EEu, kEdge = 0xFF8090A0u, kLabel = 0xFF506070u;
  std::vector<std::uint32_t> px = PanelPixels(kW, kH, kFill, kEdge);
  const char* const left[] = {"NAME", "JOB", "LV", "EXP", "HP", "SP"};
  const char* const right[] = {"STR", "AGI", "VIT", "INT", "DEX", "LUK"};
  for (int i = 0; i < 6; ++i) {
    PrintPixelText(px, kW, kH, 24, 206 + 16 * i, left[i], kLabel, 2);
    PrintPixelText(px, kW, kH, 178, 206 + 16 * i, right[i], kLabel, 2);
  }
  PrintPixelText(px, kW, kH, 24, 302, "MAP", kLabel, 2);
  return WriteBmp24(kW, kH, px);
}

// The making window's background (drawn below its 17-row title bar): the names of its two bars (the
// hair style's from the window's row 190, the hair colour's from row 230, the picture's 173 and 213)
// above them.
Bytes MakePanel() {
  constexpr int kW = 150, kH = 290;
  constexpr std::uint32_t kFill = 0xFFE4E8EEu, kEdge = 0xFF8090A0u, kLabel = 0xFF506070u;
  std::vector<std::uint32_t> px = PanelPixels(kW, kH, kFill, kEdge);
  PrintPixelText(px, kW, kH, 12, 160, "HAIR STYLE", kLabel, 2);
  PrintPixelText(px, kW, kH, 12, 200, "HAIR COLOUR", kLabel, 2);
  return WriteBmp24(kW, kH, px);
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
    // The headgear: a band over the hair, on the head's attach point (the chin).
    int style = 1;
    add("sprite\\", state.GetAccessoryActName(sex, style, 1),
        LayeredAct({PlacedLayer(-9, -18)}, {0, 0, 0}, NoShift));
    add("sprite\\", state.GetAccessorySprName(sex, style, 1), FlatSpr(18, 5, 5));
    // The weapon of type 1 and its light, right of the body.
    const int row = CClientState::FoldJobIndex(0);
    add("sprite\\", state.GetWeaponActName(row, sex, 1, -1),
        LayeredAct({PlacedLayer(kSampleBodyWidth / 2, -34)}, {0, 0, 0}, WieldWeapon));
    add("sprite\\", state.GetWeaponSprName(row, sex, 1, -1), FlatSpr(kWeaponWidth, kWeaponHeight, 6));
    add("sprite\\", state.GetWeaponEffectActName(row, sex, 1, -1, 0),
        LayeredAct({PlacedLayer(kSampleBodyWidth / 2 - kLightRim, -34 - kLightRim)}, {0, 0, 0}, WieldLight));
    add("sprite\\", state.GetWeaponEffectSprName(row, sex, 1, -1, 0), FlatSpr(kLightWidth, kLightHeight, 7));
    // The shield of type 1, left of the body, where the job shows one.
    if (CClientState::CanJobUseShield(0, 1)) {
      const std::string shield = std::string("\xB9\xE6\xC6\xD0\\") + state.GetWeaponJobName(row) + "_" +
                                 state.GetSexName(sex) + state.GetShieldTypeName(1);  // 방패\ (shield)
      add("sprite\\", shield + ".act",
          LayeredAct({PlacedLayer(-kSampleBodyWidth / 2 - 8, -30)}, {0, 0, 0}, HoldShield));
      add("sprite\\", shield + ".spr", FlatSpr(kShieldWidth, 14, 8));
    }
  }
  const std::string script(kLayerScript);
  add("LuaFiles514\\Lua Files\\DataInfo\\", "TB_Layer_Priority.lua", Bytes(script.begin(), script.end()));
  return files;
}

std::vector<SampleFile> CharSelectBitmaps() {
  std::vector<SampleFile> files;
  const std::string ui = std::string("texture\\") + kUiFolder;
  auto add = [&](const std::string& name, const Bytes& bytes) { files.push_back({ui + name, bytes}); };
  add("login_interface\\win_select2.bmp", SelectPanel());
  add("login_interface\\box_select.bmp", Panel(126, 146, 0xFFF4F0E8u, 0xFFB09070u));
  add("login_interface\\win_make_jp.bmp", MakePanel());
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
