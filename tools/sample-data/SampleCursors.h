#pragma once
// The mouse cursors of the sample data: one action per cursor type of the mode base, each frame a
// palette image drawn here, placed so that the cursor's hot spot sits on the sprite's anchor.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "PixelCanvas.h"
#include "writers/FormatBytes.h"

namespace sampledata {

struct SampleCursor {
  std::string what;        // what the picture shows
  int hotX = 0, hotY = 0;  // the hot spot in the frame's picture
  std::vector<PixelCanvas> frames;
};

// Palette indexes the cursors are drawn with.
enum CursorColour : std::uint8_t {
  kClear = 0,
  kBlack,
  kWhite,
  kLightGrey,
  kGrey,
  kDarkGrey,
  kGold,
  kDarkGold,
  kRed,
  kDarkRed,
  kBlue,
  kLightBlue,
  kPaleBlue,
  kBrown,
  kSand,
  kPurple,
  kColourCount
};

// The cursors by type: 0 arrow, 1 talk to an NPC, 2 pointing hand, 3 ground click marker, 4 camera
// rotation, 5 attack, 6 wait, 7 warp portal, 8 move, 9 grab an item, 10 skill without a target,
// 11 skill on a target.
std::vector<SampleCursor> DrawCursors();
std::array<std::uint8_t, 1024> CursorPalette();

// The sprite files: "cursors.act" and "cursors.spr".
fixtures::Bytes WriteCursorAct(const std::vector<SampleCursor>& cursors);
fixtures::Bytes WriteCursorSpr(const std::vector<SampleCursor>& cursors);

}  // namespace sampledata
