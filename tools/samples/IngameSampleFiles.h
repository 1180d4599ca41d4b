#pragma once
// The sample files of the in-game windows (chat room, companions, monster information, prompts and
// notice): the interface bitmaps they load that the framed windows' set does not hold, two item icons
// of the sample item table, the sprite of a sample monster and a notice text of two pages.
#include <cstdint>
#include <string>
#include <vector>

namespace fixtures {

struct IngameSampleFile {
  std::string name;  // below the folder the list says
  std::vector<std::uint8_t> bytes;
};

// Bitmaps below the interface folder ("basic_interface\homuninfo_bg.bmp", "item\red_potion.bmp" ...).
std::vector<IngameSampleFile> DrawIngameInterface();
// "몬스터\<name>.act" and ".spr" for the built-in display name of class 1002, as entries below
// "data\sprite\".
std::vector<IngameSampleFile> DrawSampleMonster();
// "notice_patch.txt": two pages, the first ended by a "^" line.
std::string SampleNotice();

}  // namespace fixtures
