#include "samples/SampleCombatFiles.h"

#include <array>
#include <cstddef>

#include "writers/ImageWriters.h"
#include "writers/ModelFiles.h"
#include "writers/RsmWriter.h"
#include "writers/SpriteWriters.h"

namespace fixtures {

namespace {

// Digits and letters of a 3 x 5 font, a row a string ('#' set).
using BlockGlyph = std::array<const char*, 5>;
constexpr BlockGlyph kBlockDigits[10] = {
    {"###", "#.#", "#.#", "#.#", "###"}, {".#.", "##.", ".#.", ".#.", "###"},
    {"###", "..#", "###", "#..", "###"}, {"###", "..#", "###", "..#", "###"},
    {"#.#", "#.#", "###", "..#", "..#"}, {"###", "#..", "###", "..#", "###"},
    {"###", "#..", "###", "#.#", "###"}, {"###", "..#", ".#.", ".#.", ".#."},
    {"###", "#.#", "###", "#.#", "###"}, {"###", "#.#", "###", "..#", "###"},
};
constexpr BlockGlyph kBlockLetters[26] = {
    {".#.", "#.#", "###", "#.#", "#.#"}, {"##.", "#.#", "##.", "#.#", "##."},
    {"###", "#..", "#..", "#..", "###"}, {"##.", "#.#", "#.#", "#.#", "##."},
    {"###", "#..", "##.", "#..", "###"}, {"###", "#..", "##.", "#..", "#.."},
    {"###", "#..", "#.#", "#.#", "###"}, {"#.#", "#.#", "###", "#.#", "#.#"},
    {"###", ".#.", ".#.", ".#.", "###"}, {"..#", "..#", "..#", "#.#", "###"},
    {"#.#", "#.#", "##.", "#.#", "#.#"}, {"#..", "#..", "#..", "#..", "###"},
    {"#.#", "###", "###", "#.#", "#.#"}, {"##.", "#.#", "#.#", "#.#", "#.#"},
    {"###", "#.#", "#.#", "#.#", "###"}, {"###", "#.#", "###", "#..", "#.."},
    {"###", "#.#", "#.#", "###", "..#"}, {"##.", "#.#", "##.", "#.#", "#.#"},
    {"###", "#..", "###", "..#", "###"}, {"###", ".#.", ".#.", ".#.", ".#."},
    {"#.#", "#.#", "#.#", "#.#", "###"}, {"#.#", "#.#", "#.#", "#.#", ".#."},
    {"#.#", "#.#", "###", "###", "#.#"}, {"#.#", "#.#", ".#.", "#.#", "#.#"},
    {"#.#", "#.#", ".#.", ".#.", ".#."}, {"###", "..#", ".#.", "#..", "###"},
};
constexpr BlockGlyph kBlockQuestion = {"###", "..#", ".##", "...", ".#."};

constexpr int kBlockDigitScale = 2;  // font pixels to sprite pixels

// The digits: one white image per digit, palette index 1 white on the transparent index 0.
void AddDigits(std::vector<CombatSampleFile>& out) {
  SprFileDesc spr;
  spr.palette[4] = spr.palette[5] = spr.palette[6] = 0xFF;
  const int w = 3 * kBlockDigitScale, h = 5 * kBlockDigitScale;
  ActFileDesc act;
  std::vector<ActFrameDesc> frames;
  for (int d = 0; d < 10; ++d) {
    spr.paletteImages.push_back(PatternImage(w, h, 1, [d](int x, int y) {
      return kBlockDigits[d][y / kBlockDigitScale][x / kBlockDigitScale] == '#';
    }));
    frames.push_back(OneLayerFrame(d, w, h));
  }
  act.actions.push_back(frames);
  act.delays.assign(1, 4.0f);
  const std::string base = "data\\sprite\\\xC0\xCC\xC6\xD1\xC6\xAE\\\xBC\xFD\xC0\xDA";  // "이팩트\숫자"
  out.push_back({base + ".spr", WriteSpr(spr)});
  out.push_back({base + ".act", WriteAct(act)});
}

// The trap: an orange plate 15 wide and 3 high standing on its position.
void AddTrapModel(std::vector<CombatSampleFile>& out) {
  mapfiles::RsmFile f;
  f.textures = {"sample_trap.bmp"};
  mapfiles::RsmNode n = mapfiles::EmptyNode("root");
  mapfiles::AddBox(n, {-7.5f, -3.0f, -7.5f}, {7.5f, 0.0f, 7.5f}, 0, mapfiles::AddTexVertex(n, 0));
  f.mainNode = n.name;
  f.nodes = {n};
  out.push_back(
      {"data\\model\\\xBF\xDC\xBA\xCE\xBC\xD2\xC7\xB0\\\xC6\xAE\xB7\xA6"
       "01.rsm",  // "외부소품\트랩01"
       mapfiles::WriteRsm(f)});
  constexpr int kSide = 16;
  std::vector<std::uint32_t> px(kSide * kSide, 0xFFF08020u);
  for (int i = 0; i < kSide; ++i) px[static_cast<std::size_t>(i) * kSide + i] = 0xFF603010u;
  out.push_back({"data\\texture\\sample_trap.bmp", WriteBmp24(kSide, kSide, px)});
}

// The glyph sheet: white block glyphs on black (the canvas keeps black as it is).
void AddGlyphSheet(std::vector<CombatSampleFile>& out) {
  constexpr int kSide = 256, kCell = 32, kDot = 6;
  std::vector<std::uint32_t> px(kSide * kSide, 0xFF000000u);
  const auto draw = [&](int g, const BlockGlyph& glyph) {
    const int ox = (g % 8) * kCell + (kCell - 3 * kDot) / 2, oy = (g / 8) * kCell + (kCell - 5 * kDot) / 2;
    for (int y = 0; y < 5 * kDot; ++y)
      for (int x = 0; x < 3 * kDot; ++x)
        if (glyph[y / kDot][x / kDot] == '#')
          px[static_cast<std::size_t>(oy + y) * kSide + static_cast<std::size_t>(ox + x)] = 0xFFFFFFFFu;
  };
  for (int i = 0; i < 26; ++i) {
    draw(i, kBlockLetters[i]);
    draw(26 + i, kBlockLetters[i]);  // the small letters as the capitals
  }
  draw(53, kBlockQuestion);
  for (int d = 0; d < 10; ++d) draw(54 + d, kBlockDigits[d]);  // '!' shares the cell of '0'
  out.push_back({"data\\texture\\effect\\alpabet.bmp", WriteBmp24(kSide, kSide, px)});
}

}  // namespace

std::vector<CombatSampleFile> DrawCombatSampleFiles() {
  std::vector<CombatSampleFile> out;
  AddDigits(out);
  AddTrapModel(out);
  AddGlyphSheet(out);
  return out;
}

}  // namespace fixtures
