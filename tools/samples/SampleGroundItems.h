#pragma once
// The sprites the sample items show lying on the ground: one for every resource name of the sample item
// table (identified and not), each one action of one frame standing on its anchor, as entries below
// "data\sprite\" ("아이템\red_potion.spr" and ".act" ...).
#include <cstdint>
#include <vector>

#include "samples/IngameSampleFiles.h"

namespace fixtures {

// The red potion's colours, for those who look at it drawn: its glass and the white gleam on it.
constexpr std::uint32_t kSamplePotionRed = 0xFFD02028u;
constexpr std::uint32_t kSamplePotionGleam = 0xFFFFFFFFu;

std::vector<IngameSampleFile> DrawSampleGroundItems();

}  // namespace fixtures
