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

// Bitmaps below the interface folder ("basic_interface\homuninfo_bg.bmp", "item\red_potion.bmp" ...),
// among them the sample map's minimap "map\sample.bmp", the player's arrow "map\map_arrow.bmp" and the
// Esc menu's captioned buttons ("esc_01a.bmp" ...).
std::vector<IngameSampleFile> DrawIngameInterface();
// "몬스터\<name>.act" and ".spr" for the built-in display name of class 1002, as entries below
// "data\sprite\".
std::vector<IngameSampleFile> DrawSampleMonster();
// The sprite name of the sample town NPC: the display name of the NPC jobs that no script names, so that
// every render object (which starts as NPC job 46) finds it.
constexpr const char kSampleTownNpc[] = "Didiri";
// The sprites every actor drawing reads: "shadow.spr" and "shadow.act", and a town NPC,
// "npc\<kSampleTownNpc>.act" and ".spr" (eight directions of one standing frame), as entries below
// "data\sprite\".
std::vector<IngameSampleFile> DrawSampleActorSprites();
// The effect sprites the actors show, as entries below "data\sprite\": the ranged monsters' arrow
// ("몬스터\skel_archer_arrow") and the emotions ("이팩트\emotion", an action per emotion 0 to 7).
std::vector<IngameSampleFile> DrawSampleEffectSprites();
// A sample AI script for a companion ("homunculus" or "mercenary"): it follows its owner and fights
// back. The working folder's "AI/AI.lua" and "AI/AI_M.lua".
std::string SampleAiScript(const std::string& companion);
// "notice_patch.txt": two pages, the first ended by a "^" line.
std::string SampleNotice();

}  // namespace fixtures
