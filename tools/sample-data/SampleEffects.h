#pragma once
// The skill effect animations of the sample data: the ones a player of the sample world sees, each a soft
// glow that rises and fades over a second above its actor: the angel over a character entering a map
// ("texture\effect\angel.str", effect 371) and the red potion ("빨간포션.str" in the client's code page,
// effect 204) and the dark one over a character that dies ("texture\effect\devil.str", effect 372), with
// the glow's texture "texture\effect\sample_glow.bmp"; and the spark the skill
// effects' sprite particles show ("sprite\이팩트\particle1.spr" and ".act").
#include <cstdint>
#include <string>
#include <vector>

namespace sampledata {

struct EffectFile {
  std::string name;  // below the data folder: "texture\effect\angel.str"
  std::vector<std::uint8_t> bytes;
};

std::vector<EffectFile> DrawEffects();

}  // namespace sampledata
