#pragma once
// The sample bitmaps of the windows that show the player's own character: the basic information
// window's background and strip button, the status window's background and raise arrow, the
// equipment window's title, slot, strip and button bitmaps, and the item description's frame, view
// button and card slots.
#include <vector>

#include "samples/IngameSampleFiles.h"

namespace fixtures {

// Bitmaps below the interface folder ("basic_interface\statwin_bg.bmp", "VO_menu_icon\btn_hide1.bmp" ...).
std::vector<IngameSampleFile> DrawCharInfoInterface();

}  // namespace fixtures
