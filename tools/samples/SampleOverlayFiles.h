#pragma once
// The sample files of the game mode's screen overlays: the minimap's marker bitmaps (the boss
// "map\bossmonster.bmp", the quest icons "basic_interface\quest_1.bmp" to "quest_8.bmp", the edge arrows
// "basic_interface\quest_arrow1.bmp" to "quest_arrow4.bmp" pointing left, right, up and down, and the
// store-search mark "basic_interface\search_store.bmp", all on the colour key), and the overlay digit
// sprites below "이팩트\": "RankFont" and "TimeFont" (frames 0 to 9 the digits, frame 10 the separator)
// and "TimeAttack" (a banner that grows over eight frames). The damage digits "이팩트\숫자" are the
// fights' (SampleCombatFiles.h). Names are the archive's, code page 949.
#include <vector>

#include "samples/IngameSampleFiles.h"

namespace fixtures {

// Bitmaps below the interface folder ("texture\유저인터페이스\").
std::vector<IngameSampleFile> DrawMinimapMarkerBitmaps();
// Sprites below "sprite\" (".act" and ".spr" of each).
std::vector<IngameSampleFile> DrawOverlayDigitSprites();

}  // namespace fixtures
