#pragma once
// The sample data of the fights: the damage digits ("sprite\이팩트\숫자.spr" and ".act", one white
// digit 0 to 9 per frame of action 0, tinted by the number's colour), a trap model
// ("model\외부소품\트랩01.rsm", an orange plate that the skill units draw at a third of its size, with its
// texture) and the graffiti glyph sheet ("texture\effect\alpabet.bmp": 8 x 8 cells of 32 pixels, the
// letters, "?" and the digits as bold block shapes). Names are the archive's, code page 949.
#include <cstdint>
#include <string>
#include <vector>

namespace fixtures {

struct CombatSampleFile {
  std::string name;  // below the archive's root ("data\...")
  std::vector<std::uint8_t> bytes;
};

std::vector<CombatSampleFile> DrawCombatSampleFiles();

}  // namespace fixtures
