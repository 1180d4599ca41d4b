#pragma once
// The world map's sample bitmaps below the interface folder: the world picture "worldmap.bmp" (a sea
// with one island where the sample map lies on the map table, 430-495 by 350-415 of the 1280 x 1024
// design space), the monster map "worldmap_mob.bmp" in red tones, the title bar "titlebarmap.bmp" and
// the buttons "basic_interface\world_view", "_close" and "_mob" with "_off.bmp" and "_on.bmp".
#include <vector>

#include "samples/IngameSampleFiles.h"

namespace fixtures {

std::vector<IngameSampleFile> DrawWorldMapBitmaps();

}  // namespace fixtures
