// The per-update step of an effect and the dispatch of its id: the main dispatch (ids below 491 but
// 300 to 373), the one of ids 300 to 373 and the one of ids from 491, with the timed sounds of the
// entries that have their behaviour in place.
#include <algorithm>
#include <iterator>
#include <string>

#include "actor/AbleToMakeEffect.h"
#include "effect/vel/VelEffect.h"
#include "res/ErrorSink.h"
#include "ui/GameModeLink.h"

namespace {

// One timed step of an entry: on its frame (every update for kVelEveryFrame) a sound at the owner (the
// effect moves there first), at the effect or at the listener, a camera shake, or only the move to the
// owner.
enum class VelStep { kOwner, kEffect, kListener, kShake, kMove };
constexpr int kVelEveryFrame = -1;

struct VelTimedStep {
  int id;
  int frame;
  VelStep step;
  float height;
  const char* wave;
};

// The waves of the icon effects' timed steps.
constexpr const char* kVelIconTigerWave = "effect\\\xBA\xB9\xC8\xA3\xB0\xDD.wav";   // "effect\복호격.wav"
constexpr const char* kVelIconDisarmWave = "effect\\\xB5\xF0\xBD\xBA\xBE\xCF.wav";  // "effect\디스암.wav"
constexpr const char* kVelIconPressureWave = "effect\\\xC7\xC1\xB7\xB9\xBC\xC5.wav";  // "effect\프레셔.wav"
constexpr const char* kVelIconSpearWave =
    "effect\\S\xB9\xD9\xB7\xB9\xC6\xBC\xB8\xA3\xBD\xBA\xC7\xC7\xBE\xEE.wav";  // "effect\S바레티르스피어.wav"

// The timed steps by id (sorted by id; the steps of one id in the order they run).
constexpr VelTimedStep kVelTimedSteps[] = {
    {204, 0, VelStep::kOwner, -80.0f, "_heal_effect.wav"},
    {205, 0, VelStep::kOwner, -80.0f, "_heal_effect.wav"},
    {206, 0, VelStep::kOwner, -80.0f, "_heal_effect.wav"},
    {207, 0, VelStep::kOwner, -80.0f, "_heal_effect.wav"},
    {208, 0, VelStep::kOwner, -80.0f, "effect\\\xC8\xED\xB1\xE2.wav"},  // "effect\흡기.wav"
    {209, 0, VelStep::kOwner, -80.0f, "effect\\\xC8\xED\xB1\xE2.wav"},  // "effect\흡기.wav"
    {210, 0, VelStep::kOwner, -80.0f, "_heal_effect.wav"},
    {211, 0, VelStep::kOwner, -80.0f, "effect\\\xC8\xED\xB1\xE2.wav"},  // "effect\흡기.wav"
    {227, 0, VelStep::kOwner, 0.0f, "effect\\EF_Bash.wav"},
    {227, 35, VelStep::kEffect, 0.0f, "effect\\rog_intimidate.wav"},
    {234, 0, VelStep::kOwner, 0.0f, "effect\\sage_spell breake.wav"},
    {245, 0, VelStep::kListener, 0.0f, "effect\\cru_holy cross.wav"},
    {253, 0, VelStep::kOwner, -80.0f, "effect\\\xC8\xED\xB1\xE2.wav"},  // "effect\흡기.wav"
    {254, 0, VelStep::kOwner, 0.0f,
     "effect\\mon_\xB1\xDD\xB0\xAD\xBA\xD2\xB1\xAB.wav"},  // "effect\mon_금강불괴.wav"
    {255, 10, VelStep::kOwner, -150.0f, "_enemy_hit_wind1.wav"},
    {256, 10, VelStep::kOwner, -150.0f, "_enemy_hit_wind1.wav"},
    {257, 10, VelStep::kOwner, -150.0f, "_enemy_hit_wind1.wav"},
    {258, 10, VelStep::kOwner, -150.0f, "_enemy_hit_wind1.wav"},
    {269, 6, VelStep::kOwner, 0.0f, "effect\\\xBA\xB9\xC8\xA3\xB0\xDD.wav"},  // "effect\복호격.wav"
    {270, 6, VelStep::kOwner, 0.0f, "effect\\\xBA\xB9\xC8\xA3\xB0\xDD.wav"},  // "effect\복호격.wav"
    {271, 6, VelStep::kOwner, 0.0f, "effect\\\xBA\xB9\xC8\xA3\xB0\xDD.wav"},  // "effect\복호격.wav"
    {272, 6, VelStep::kOwner, 0.0f, "effect\\\xBA\xB9\xC8\xA3\xB0\xDD.wav"},  // "effect\복호격.wav"
    {273, 0, VelStep::kOwner, 0.0f, "effect\\mon_\xBF\xAC\xC8\xAF.wav"},      // "effect\mon_연환.wav"
    {274, 0, VelStep::kOwner, 0.0f, "effect\\rog_steal coin.wav"},
    {275, 20, VelStep::kOwner, 0.0f, "effect\\rog_back stap.wav"},
    {300, 0, VelStep::kOwner, 0.0f, "apocalips_attack.wav"},
    {303, 44, VelStep::kShake, 0.0f, nullptr},
    {303, 44, VelStep::kOwner, 0.0f,
     "effect\\\xBF\xAC\xC1\xD6\xBA\xD8\xB0\xDD.wav"},  // "effect\연주붕격.wav"
    {305, 0, VelStep::kOwner, 0.0f, "effect\\p_success.wav"},
    {306, 0, VelStep::kOwner, 0.0f, "effect\\p_failed.wav"},
    {311, 0, VelStep::kOwner, 0.0f, "effect\\\xB0\xED\xBC\xBA\xB9\xE6\xB0\xA1.wav"},  // "effect\고성방가.wav"
    {343, 0, VelStep::kOwner, 0.0f, "effect\\EF_BeginSpell.wav"},
    {361, 20, VelStep::kOwner, 0.0f, "effect\\\xB1\xE2\xB0\xF8\xC6\xF7.wav"},  // "effect\기공포.wav"
    {365, 3, VelStep::kOwner, 0.0f, "effect\\\xC7\xC1\xB7\xB9\xBC\xC5.wav"},   // "effect\프레셔.wav"
    {366, 22, VelStep::kOwner, 0.0f,
     "effect\\\xBC\xBC\xC5\xA9\xB8\xAE\xC6\xC4\xC0\xCC\xBD\xBA.wav"},  // "effect\세크리파이스.wav"
    {369, 0, VelStep::kEffect, 0.0f, "effect\\knight_twohandquicken.wav"},
    {377, 5, VelStep::kOwner, 0.0f,
     "effect\\mon_\xB8\xCD\xB7\xE6\xB0\xFA\xB0\xAD.wav"},  // "effect\mon_맹룡과강.wav"
    {380, 25, VelStep::kOwner, 0.0f,
     "effect\\\xB8\xC5\xC1\xF7 \xC5\xA9\xB7\xA1\xBD\xAC.wav"},  // "effect\매직 크래쉬.wav"
    {380, 30, VelStep::kShake, 0.0f, nullptr},
    {384, 0, VelStep::kOwner, 0.0f,
     "effect\\\xBC\xD2\xBF\xEF \xC3\xBC\xC0\xCE\xC1\xF6.wav"},  // "effect\소울 체인지.wav"
    {386, 0, VelStep::kOwner, 0.0f, "effect\\hunter_detecting.wav"},
    {387, 30, VelStep::kShake, 0.0f, nullptr},
    {388, 30, VelStep::kOwner, 0.0f,
     "effect\\\xBB\xFE\xC7\xC1\xBD\xB4\xC6\xC3.wav"},  // "effect\샤프슈팅.wav"
    {389, 0, VelStep::kOwner, 0.0f, "effect\\\xC0\xA9\xB5\xE5\xBF\xF6\xC5\xA9.wav"},  // "effect\윈드워크.wav"
    {390, 0, VelStep::kOwner, 0.0f, "effect\\black_overthrust.wav"},
    {392, 0, VelStep::kOwner, 0.0f, "effect\\kyrie_guard.wav"},
    {393, 30, VelStep::kOwner, 0.0f,
     "effect\\\xBE\xD6\xB7\xCE\xBF\xEC \xB9\xDF\xC4\xAD.wav"},  // "effect\애로우 발칸.wav"
    {395, 0, VelStep::kOwner, 0.0f,
     "effect\\\xBC\xD2\xBF\xEF \xC3\xBC\xC0\xCE\xC1\xF6.wav"},  // "effect\소울 체인지.wav"
    {399, 0, VelStep::kOwner, 0.0f,
     "effect\\\xC7\xEC\xB5\xE5 \xC5\xA9\xB7\xAF\xBD\xAC.wav"},  // "effect\헤드 크러쉬.wav"
    {400, 22, VelStep::kOwner, 0.0f,
     "effect\\\xBA\xF1\xC6\xAE \xC1\xB6\xC0\xCE\xC6\xAE.wav"},  // "effect\비트 조인트.wav"
    {401, 20, VelStep::kOwner, 0.0f, "effect\\EF_NapalmBeat.wav"},
    {401, 30, VelStep::kOwner, 0.0f, "effect\\EF_NapalmBeat.wav"},
    {401, 40, VelStep::kOwner, 0.0f, "effect\\EF_NapalmBeat.wav"},
    {401, 50, VelStep::kOwner, 0.0f, "effect\\EF_NapalmBeat.wav"},
    {401, 60, VelStep::kOwner, 0.0f, "effect\\EF_NapalmBeat.wav"},
    {403, 25, VelStep::kOwner, 0.0f, "effect\\swordman_provoke.wav"},
    {408, 0, VelStep::kOwner, 0.0f, "effect\\EF_Blessing.wav"},
    {409, 0, VelStep::kOwner, 0.0f,
     "effect\\\xB8\xDE\xC5\xD7\xBF\xC0 \xBE\xEE\xBD\xE4\xC6\xAE.wav"},  // "effect\메테오 어썰트.wav"
    {413, 5, VelStep::kOwner, 0.0f,
     "effect\\T_\xB3\xBB\xB7\xC1\xC2\xEF\xB1\xE2.wav"},  // "effect\T_내려찍기.wav"
    {415, 17, VelStep::kOwner, 0.0f, "effect\\EF_hit2.wav"},
    {415, 25, VelStep::kOwner, 0.0f, "effect\\EF_hit4.wav"},
    {432, 25, VelStep::kOwner, 0.0f, "effect\\T_\xC0\xFC\xB1\xE2.wav"},  // "effect\T_전기.wav"
    {435, 5, VelStep::kOwner, 0.0f,
     "effect\\T_\xC8\xB8\xBF\xC0\xB8\xAE\xC2\xF7\xB1\xE2.wav"},  // "effect\T_회오리차기.wav"
    {438, 0, VelStep::kOwner, 0.0f,
     "effect\\T_\xB8\xB6\xB9\xFD\xB9\xDD\xBB\xE7.wav"},  // "effect\T_마법반사.wav"
    {440, 0, VelStep::kOwner, 0.0f,
     "effect\\\xBE\xC6\xBC\xFB\xC7\xC1\xC6\xBC\xBF\xC0.wav"},  // "effect\아숨프티오.wav"
    {444, 0, VelStep::kOwner, 0.0f,
     "effect\\T_\xC8\xBF\xB0\xFA\xC0\xBD"
     "1.wav"},  // "effect\T_효과음1.wav"
    {445, 30, VelStep::kOwner, 0.0f,
     "effect\\T_\xC8\xB8\xC7\xC7"
     "2.wav"},  // "effect\T_회피2.wav"
    {457, 5, VelStep::kOwner, 0.0f,
     "effect\\T_\xB3\xAF\xB6\xF3\xC2\xF7\xB1\xE2.wav"},  // "effect\T_날라차기.wav"
    {460, 5, VelStep::kOwner, 0.0f, "ice_titan_attack.wav"},
    {462, 15, VelStep::kOwner, 0.0f, "effect\\T_\xC8\xB8\xC7\xC7.wav"},  // "effect\T_회피.wav"
    {463, 15, VelStep::kOwner, 0.0f, "effect\\T_\xC8\xB8\xC7\xC7.wav"},  // "effect\T_회피.wav"
    {464, 0, VelStep::kOwner, 0.0f, "effect\\REVERBERATION.wav"},
    {466, 5, VelStep::kOwner, 0.0f,
     "effect\\T_\xB5\xB9\xB7\xC1\xC2\xF7\xB1\xE2.wav"},  // "effect\T_돌려차기.wav"
    {488, 5, VelStep::kOwner, 0.0f,
     "effect\\T_\xBE\xC8\xB6\xF4\xC7\xD1\xB8\xB6\xB9\xFD.wav"},  // "effect\T_안락한마법.wav"
    {495, 1, VelStep::kOwner, 0.0f, kVelIconTigerWave},
    {495, 11, VelStep::kOwner, 0.0f, kVelIconTigerWave},
    {495, 21, VelStep::kOwner, 0.0f, kVelIconTigerWave},
    {495, 31, VelStep::kOwner, 0.0f, kVelIconTigerWave},
    {501, 0, VelStep::kOwner, 0.0f, "effect\\EF_BeginSpell.wav"},
    {502, 0, VelStep::kOwner, 0.0f, "effect\\EF_BeginSpell.wav"},
    {503, kVelEveryFrame, VelStep::kMove, 0.0f, nullptr},
    {503, 0, VelStep::kEffect, 0.0f, "effect\\T_\xC4\xB3\xBD\xBA\xC6\xC3.wav"},  // "effect\T_캐스팅.wav"
    {503, 145, VelStep::kEffect, -50.0f, "effect\\T_\xBF\xB5\xC8\xA5.wav"},      // "effect\T_영혼.wav"
    {505, 0, VelStep::kEffect, 0.0f, "effect\\priest_suffragium.wav"},
    {512, 44, VelStep::kShake, 0.0f, nullptr},
    {512, 44, VelStep::kOwner, 0.0f,
     "effect\\\xBF\xAC\xC1\xD6\xBA\xD8\xB0\xDD.wav"},  // "effect\연주붕격.wav"
    {518, 30, VelStep::kOwner, 0.0f, "effect\\wizard_fire_pillar_b.wav"},
    {537, 5, VelStep::kShake, 0.0f, nullptr},
    {547, 10, VelStep::kOwner, 0.0f,
     "effect\\T_\xB9\xD9\xB6\xF7\xB8\xB6\xB9\xFD.wav"},  // "effect\T_바람마법.wav"
    {555, 0, VelStep::kOwner, 0.0f,
     "effect\\T_\xBF\xA1\xB3\xCA\xC1\xF6\xB9\xE6\xC3\xE2.wav"},  // "effect\T_에너지방출.wav"
    {565, 0, VelStep::kOwner, 0.0f, "effect\\h_moonlight_1.wav"},
    {566, 0, VelStep::kOwner, 0.0f, "effect\\h_moonlight_2.wav"},
    {567, 0, VelStep::kOwner, 0.0f, "effect\\h_moonlight_3.wav"},
    {568, 0, VelStep::kOwner, 0.0f, "levelup.wav"},
    {572, 10, VelStep::kOwner, 0.0f,
     "effect\\T_\xB5\xFB\xB5\xED\xC7\xD1\xB8\xB6\xB9\xFD.wav"},  // "effect\T_따듯한마법.wav"
    {584, 5, VelStep::kOwner, 0.0f, "effect\\\xC7\xAE\xB9\xF6\xBD\xBA\xC5\xCD.wav"},  // "effect\풀버스터.wav"
    {593, 0, VelStep::kOwner, 0.0f, "_heal_effect.wav"},
    {594, 0, VelStep::kOwner, 0.0f, "_heal_effect.wav"},
    {595, 0, VelStep::kOwner, 0.0f, "_heal_effect.wav"},
    {596, 0, VelStep::kOwner, 0.0f, "_heal_effect.wav"},
    {597, 0, VelStep::kOwner, 0.0f, "_heal_effect.wav"},
    {598, 0, VelStep::kOwner, 0.0f, "_heal_effect.wav"},
    {599, 5, VelStep::kEffect, 0.0f, "effect\\EF_BeginSpell.wav"},
    {602, 20, VelStep::kOwner, 0.0f, "effect\\ef_hit6.wav"},
    {608, 45, VelStep::kOwner, 0.0f, "_heal_effect.wav"},
    {609, 50, VelStep::kOwner, 0.0f, "caramel_die.wav"},
    {610, 0, VelStep::kOwner, 0.0f, "_heal_effect.wav"},
    {611, 0, VelStep::kOwner, 0.0f, "caramel_die.wav"},
    {621, 0, VelStep::kOwner, 0.0f, "effect\\\xC7\xB3\xC0\xCE.wav"},  // "effect\풍인.wav"
    {623, 28, VelStep::kOwner, 0.0f,
     "effect\\\xC7\xC7\xBE\xEE\xBD\xCC\xBC\xA6.wav"},  // "effect\피어싱샷.wav"
    {624, 1, VelStep::kOwner, 0.0f,
     "effect\\t_\xB9\xD9\xB6\xF7\xB9\xE6\xC3\xE2.wav"},  // "effect\t_바람방출.wav"
    {627, 21, VelStep::kOwner, 0.0f, kVelIconDisarmWave},
    {628, 0, VelStep::kOwner, 0.0f, "effect\\\xB4\xF5\xBD\xBA\xC6\xAE\xBC\xA6.wav"},  // "effect\더스트샷.wav"
    {630, 0, VelStep::kOwner, 0.0f,
     "effect\\\xB1\xD7\xB8\xB2\xC0\xDA\xBA\xA3\xB1\xE2.wav"},  // "effect\그림자베기.wav"
    {632, 0, VelStep::kOwner, 0.0f, "effect\\\xBE\xC8\xB0\xB3\xBA\xA3\xB1\xE2.wav"},  // "effect\안개베기.wav"
    {633, 0, VelStep::kOwner, 0.0f, "effect\\\xC0\xCF\xBC\xB6.wav"},                  // "effect\일섬.wav"
    {635, 0, VelStep::kOwner, 0.0f, "effect\\\xC6\xF8\xBF\xB0\xB7\xE6.wav"},  // "effect\폭염룡.wav"
    {636, 0, VelStep::kOwner, 0.0f, "effect\\\xBA\xF9\xC1\xA4\xB6\xF4.wav"},  // "effect\빙정락.wav"
    {637, 10, VelStep::kOwner, 0.0f,
     "effect\\\xB5\xA5\xBD\xBA\xC6\xE4\xB6\xF3\xB5\xB5.wav"},  // "effect\데스페라도.wav"
    {643, 20, VelStep::kOwner, 0.0f,
     "effect\\\xB7\xA1\xC7\xC7\xB5\xE5\xBB\xFE\xBF\xF6.wav"},  // "effect\래피드샤워.wav"
    {644, 0, VelStep::kOwner, 0.0f,
     "effect\\\xB8\xC5\xC1\xF6\xC4\xC3\xBA\xED\xB8\xB4.wav"},  // "effect\매지컬블릿.wav"
    {648, 25, VelStep::kMove, 0.0f, nullptr},
    {648, 25, VelStep::kListener, 0.0f,
     "effect\\\xC6\xAE\xB8\xAE\xC7\xC3\xBE\xD7\xBC\xC7.wav"},  // "effect\트리플액션.wav"
    {666, 0, VelStep::kOwner, 0.0f, "effect\\earth_quake.wav"},
    {666, 0, VelStep::kShake, 0.0f, nullptr},
    {666, 35, VelStep::kShake, 0.0f, nullptr},
    {666, 70, VelStep::kShake, 0.0f, nullptr},
    {668, 1, VelStep::kOwner, 0.0f, "effect\\dragonfear.wav"},
    {668, 1, VelStep::kShake, 0.0f, nullptr},
    {669, 1, VelStep::kOwner, 0.0f, "effect\\wideb.wav"},
    {676, 10, VelStep::kOwner, 0.0f, "effect\\EF_DecAgility.wav"},
    {677, 1, VelStep::kOwner, 0.0f, "effect\\wideb.wav"},
    {708, 0, VelStep::kEffect, 0.0f, "effect\\wizard_stormgust.wav"},
    {720, 20, VelStep::kOwner, 0.0f, "effect\\\xB1\xE2\xB0\xF8\xC6\xF7.wav"},  // "effect\기공포.wav"
    {723, kVelEveryFrame, VelStep::kOwner, 0.0f, "hundred.wav"},
    {724, 1, VelStep::kOwner, 0.0f, "effect\\wl_siennaexecrate.wav"},
    {726, 10, VelStep::kOwner, 0.0f,
     "effect\\t_\xBF\xA1\xB3\xCA\xC1\xF6\xB9\xE6\xC3\xE2.wav"},  // "effect\t_에너지방출.wav"
    {727, kVelEveryFrame, VelStep::kMove, 0.0f, nullptr},
    {727, 1, VelStep::kEffect, 0.0f, "crimson_r.wav"},
    {728, kVelEveryFrame, VelStep::kMove, 0.0f, nullptr},
    {728, 1, VelStep::kEffect, 0.0f, "hell_in.wav"},
    {733, 20, VelStep::kOwner, 0.0f, "effect\\\xB1\xE2\xB0\xF8\xC6\xF7.wav"},  // "effect\기공포.wav"
    {734, kVelEveryFrame, VelStep::kMove, 0.0f, nullptr},
    {734, 1, VelStep::kEffect, 0.0f, "chainlight.wav"},
    {745, kVelEveryFrame, VelStep::kMove, 0.0f, nullptr},
    {745, 1, VelStep::kEffect, 0.0f, "aimed.wav"},
    {746, kVelEveryFrame, VelStep::kMove, 0.0f, nullptr},
    {746, 1, VelStep::kEffect, 0.0f, "arrowstorm.wav"},
    {747, kVelEveryFrame, VelStep::kMove, 0.0f, nullptr},
    {747, 1, VelStep::kEffect, 0.0f, "lauagnus.wav"},
    {748, kVelEveryFrame, VelStep::kMove, 0.0f, nullptr},
    {748, 1, VelStep::kEffect, 0.0f, "lauagnus.wav"},
    {749, kVelEveryFrame, VelStep::kMove, 0.0f, nullptr},
    {753, 1, VelStep::kEffect, 0.0f,
     "effect\\\xBB\xFE\xC7\xC1\xBD\xB4\xC6\xC3.wav"},  // "effect\샤프슈팅.wav"
    {770, 1, VelStep::kOwner, 0.0f, kVelIconTigerWave},
    {770, 11, VelStep::kOwner, 0.0f, kVelIconTigerWave},
    {770, 21, VelStep::kOwner, 0.0f, kVelIconTigerWave},
    {770, 31, VelStep::kOwner, 0.0f, kVelIconTigerWave},
    {771, 1, VelStep::kListener, 0.0f, "effect\\assasin_enchantpoison.wav"},
    {771, 1, VelStep::kListener, 0.0f, "effect\\EF_PoisonAttack.wav"},
    {775, 0, VelStep::kOwner, 0.0f, "effect\\EF_BeginSpell.wav"},
    {776, 45, VelStep::kListener, 0.0f,
     "effect\\\xB5\xA5\xBD\xBA\xC6\xE4\xB6\xF3\xB5\xB5.wav"},  // "effect\데스페라도.wav"
    {781, 5, VelStep::kOwner, 0.0f, "effect\\MAGNETICFIELD.wav"},
    {791, 0, VelStep::kListener, 0.0f, "ice_titan_attack.wav"},
    {794, 0, VelStep::kListener, 0.0f, "effect\\INFRAREDSCAN.wav"},
    {797, 0, VelStep::kListener, 0.0f, "effect\\wl_siennaexecrate.wav"},
    {799, 6, VelStep::kListener, 0.0f, "effect\\wl_stasis.wav"},
    {802, 6, VelStep::kListener, 0.0f, "effect\\wl_whiteimprison.wav"},
    {804, 0, VelStep::kShake, 0.0f, nullptr},
    {804, 40, VelStep::kShake, 0.0f, nullptr},
    {804, 80, VelStep::kShake, 0.0f, nullptr},
    {805, 0, VelStep::kListener, 0.0f, "effect\\EF_BeginSpell.wav"},
    {807, 0, VelStep::kOwner, 0.0f, "effect\\EF_Bash.wav"},
    {807, 35, VelStep::kEffect, 0.0f, "effect\\rog_intimidate.wav"},
    {810, 25, VelStep::kEffect, 0.0f, "effect\\triangle.wav"},
    {820, 1, VelStep::kOwner, 0.0f, kVelIconTigerWave},
    {820, 11, VelStep::kOwner, 0.0f, kVelIconTigerWave},
    {820, 21, VelStep::kOwner, 0.0f, kVelIconTigerWave},
    {820, 31, VelStep::kOwner, 0.0f, kVelIconTigerWave},
    {825, 1, VelStep::kListener, 0.0f, "effect\\dimension.wav"},
    {830, 1, VelStep::kListener, 0.0f, "effect\\EF_BeginSpell.wav"},
    {835, 44, VelStep::kShake, 0.0f, nullptr},
    {869, 1, VelStep::kOwner, 0.0f, kVelIconTigerWave},
    {869, 11, VelStep::kOwner, 0.0f, kVelIconTigerWave},
    {869, 21, VelStep::kOwner, 0.0f, kVelIconTigerWave},
    {869, 31, VelStep::kOwner, 0.0f, kVelIconTigerWave},
    {882, 10, VelStep::kOwner, 0.0f, "effect\\LG_EXEEDBREAK.wav"},
    {885, 5, VelStep::kOwner, 0.0f,
     "effect\\mon_\xB8\xCD\xB7\xE6\xB0\xFA\xB0\xAD.wav"},  // "effect\mon_맹룡과강.wav"
    {889, 5, VelStep::kOwner, 0.0f,
     "effect\\mon_\xB8\xCD\xB7\xE6\xB0\xFA\xB0\xAD.wav"},  // "effect\mon_맹룡과강.wav"
    {906, 3, VelStep::kOwner, 0.0f, kVelIconPressureWave},
    {906, 25, VelStep::kOwner, 0.0f, "effect\\LG_SHIELDPRESS.wav"},
    {907, 26, VelStep::kOwner, 0.0f, "effect\\LG_PINPOINTATTACK.wav"},
    {908, 0, VelStep::kMove, 0.0f, nullptr},
    {909, 10, VelStep::kOwner, 0.0f, "effect\\LG_BANDING.wav"},
    {910, 10, VelStep::kOwner, 0.0f, "effect\\LG_INSPIRATION.wav"},
    {930, 3, VelStep::kOwner, 0.0f, kVelIconPressureWave},
    {930, 22, VelStep::kOwner, 0.0f, kVelIconSpearWave},
    {944, 1, VelStep::kListener, 0.0f,
     "effect\\\xB8\xC5\xC1\xF7 \xC5\xA9\xB7\xA1\xBD\xAC.wav"},  // "effect\매직 크래쉬.wav"
    {970, 0, VelStep::kShake, 0.0f, nullptr},
    {970, 40, VelStep::kShake, 0.0f, nullptr},
    {970, 80, VelStep::kShake, 0.0f, nullptr},
    {971, 0, VelStep::kShake, 0.0f, nullptr},
    {971, 40, VelStep::kShake, 0.0f, nullptr},
    {971, 80, VelStep::kShake, 0.0f, nullptr},
    {972, 0, VelStep::kShake, 0.0f, nullptr},
    {972, 40, VelStep::kShake, 0.0f, nullptr},
    {972, 80, VelStep::kShake, 0.0f, nullptr},
    {973, 0, VelStep::kShake, 0.0f, nullptr},
    {973, 40, VelStep::kShake, 0.0f, nullptr},
    {973, 80, VelStep::kShake, 0.0f, nullptr},
    {1224, 5, VelStep::kOwner, 0.0f, "effect\\mon_\xC4\xA7\xC5\xF5\xB0\xE6.wav"},  // "effect\mon_침투경.wav"
};

// The ids whose entry runs the animation routine with (0, -80, 0) and ends the effect with it.
constexpr int kVelAnimationRoutineIds[] = {
    52,  64,  70,  109, 110, 126, 135, 139, 141, 143, 144, 146, 147, 148, 149, 150, 151, 152, 156, 157, 158,
    167, 168, 169, 181, 182, 186, 187, 188, 189, 190, 191, 192, 193, 194, 197, 199, 213, 214, 235, 268};

// Ids from 491 whose entry passes on the result of the animation routine.
constexpr int kVelAnimationRoutineIdsFrom491[] = {569, 603, 717,  959,  960,  964,  965, 966,
                                                  967, 975, 1019, 1020, 1021, 1029, 1031};

// Ids from 491 whose entry only steps the .str animation (813 to 818 first run a routine of their own).
constexpr int kVelAnimationOnlyIdsFrom491[] = {491, 492, 507, 508, 646, 649, 670, 699, 704, 705, 706, 709,
                                               721, 731, 813, 814, 815, 816, 817, 818, 987, 988, 1006};

template <std::size_t N>
bool VelListed(const int (&ids)[N], int id) {
  return std::binary_search(std::begin(ids), std::end(ids), id);
}

}  // namespace

bool CVelEffect::OnProcess() {
  if (!m_owner) return false;
  const int ticks = GameModeLink().GetTicksInFrame();
  if (ticks <= 0 && !ActsWithoutTick(m_effectId)) return true;
  if (ticks > 0 && m_owner->m_drawn == 1) {
    m_owner->m_drawFlags = 0;
    m_owner->m_drawn = 0;
  }
  if (m_effectId >= 300 && m_effectId <= 373) {
    ProcessEffects300To373();
  } else if (m_effectId >= 491) {
    ProcessEffectsFrom491();
  } else if (!ProcessMainEntry()) {
    return false;
  }
  ++m_frame;
  return m_frame < m_duration;
}

void CVelEffect::PlayEntrySounds() {
  const auto [first, last] =
      std::equal_range(std::begin(kVelTimedSteps), std::end(kVelTimedSteps),
                       VelTimedStep{m_effectId, 0, VelStep::kMove, 0.0f, nullptr},
                       [](const VelTimedStep& a, const VelTimedStep& b) { return a.id < b.id; });
  for (const VelTimedStep* s = first; s != last; ++s) {
    if (s->frame != kVelEveryFrame && s->frame != m_frame) continue;
    switch (s->step) {
      case VelStep::kOwner:
        PlayWaveAtOwner(s->wave, s->height);
        break;
      case VelStep::kEffect:
        PlayWaveAtEffect(s->wave, s->height);
        break;
      case VelStep::kListener:
        PlayWaveAtListener(s->wave);
        break;
      case VelStep::kShake:
        ShakeScreen();
        break;
      case VelStep::kMove:
        MoveToOwner();
        break;
    }
  }
}

bool CVelEffect::ProcessMainEntry() {
  const int id = m_effectId;
  if (id == 19 || id == 243) {
    const std::string text = "Invalid Effect Id " + std::to_string(id);
    ShowErrorBox(text.c_str(), 0);
    return false;
  }
  if (VelListed(kVelAnimationRoutineIds, id)) return ProcessEffect52();
  switch (id) {
    case 41:
      return ProcessEffect41();
    case 66:
      return ProcessEffect66();
    case 91:
      return ProcessEffect91();
    case 102:
      return ProcessEffect102();
    case 106:
      return ProcessEffect106();
    case 107:
      return ProcessEffect107();
    case 131:
      return ProcessEffect131();
    case 153:
      return ProcessEffect153();
    case 120:
      ProcessEffect120();
      return true;
    case 170:
      return ProcessEffect170();
    case 10:
      return ProcessEffect10();
    case 13:
      return ProcessEffect13();
    case 25:
      return ProcessEffect25();
    case 29:
      return ProcessEffect29();
    case 49:
      return ProcessEffect49();
    case 65:
      return ProcessEffect65();
    case 68:
      return ProcessEffect68();
    case 75:
      return ProcessEffect75();
    case 76:
      return ProcessEffect76();
    case 84:
      return ProcessEffect84();
    case 85:
      return ProcessEffect85();
    case 87:
      return ProcessEffect87();
    case 90:
      return ProcessEffect90();
    case 92:
      return ProcessEffect92();
    case 96:
      return ProcessEffect96();
    case 97:
      return ProcessEffect97();
    case 104:
      return ProcessEffect104();
    case 108:
      return ProcessEffect108();
    case 112:
      return ProcessEffect112();
    case 113:
      return ProcessEffect113();
    case 133:
    case 134:
      return ProcessEffect133();
    case 86:
      return ProcessEffect86();
    case 23:
    case 30:
    case 67:
    case 69:
    case 77:
    case 78:
    case 83:
    case 88:
    case 101:
    case 103:
    case 111:
    case 124:
    case 127:
    case 129:
    case 154:
    case 155:
    case 195:
      return ProcessEffect23();
    case 95:
      return ProcessEffect95();
    case 130:
    case 250:
      ProcessEffect130();
      return true;
    case 145:
      ProcessEffect145();
      return true;
    case 183:
      return ProcessEffect183();
    case 164:
      ProcessEffect164();
      return true;
    case 62:
      ProcessEffect62();
      return true;
    case 44:
      ProcessEffect44();
      return true;
    case 162:
      ProcessEffect162();
      return true;
    case 15:
      ProcessEffect15(0);
      return true;
    case 451:
      ProcessEffect15(1);
      return true;
    case 80:
      ProcessEffect80();
      return true;
    case 72:
      ProcessEffect72();
      return true;
    case 18:
      ProcessEffect18();
      return true;
    case 117:
      ProcessEffect117();
      return true;
    case 185:
      return ProcessEffect185();
    case 221:
      ProcessEffect221();
      return true;
    case 218:
      return ProcessEffect218();
    case 219:
      return ProcessEffect219();
    case 220:
      return ProcessEffect220(false);
    case 40:
      return ProcessEffect40();
    case 128:
      ProcessEffect128();
      return true;
    case 121:
      ProcessEffect121();
      return true;
    case 215:
      ProcessEffect215();
      return true;
    case 82:
      ProcessEffect82();
      return true;
    case 46:
      ProcessEffect46();
      return true;
    case 81:
      ProcessEffect81();
      return true;
    case 36:
      ProcessEffect36();
      return true;
    case 35:
      ProcessEffect35();
      return true;
    case 140:
      ProcessEffect140();
      return true;
    case 122:
      ProcessEffect122();
      return true;
    case 34:
      ProcessEffect34();
      return true;
    case 8:
      ProcessEffect8();
      return true;
    case 61:
      ProcessEffect61();
      return true;
    case 53:
      ProcessEffect53();
      return true;
    case 100:
      ProcessEffect100();
      return true;
    case 33:
      ProcessEffect33();
      return true;
    case 47:
      ProcessEffect47();
      return true;
    case 171:
      ProcessEffect171();
      return true;
    case 22:
      ProcessEffect601(true);
      return true;
    case 160:
      return RunGroundMarker(false);
    case 159:
      return RunGroundMarker(true);
    case 116:
      ProcessEffect116();
      return true;
    case 48:
      ProcessEffect48();
      return true;
    case 89:
      return ProcessEffect89();
    case 93:
      ProcessEffect93(0);
      return true;
    case 166:
      ProcessEffect166();
      return true;
    case 94:
      ProcessEffect94(0);
      return true;
    case 452:
      ProcessEffect94(1);
      return true;
    // Sprite animations, sparks and sprays: the id's timed sounds and owner looks follow.
    case 267:
      ProcFacingSprite(0);
      break;
    case 203:
      ProcSuperOrbs(1, 0);
      break;
    case 254:
      ProcSuperOrbs(4, 0);
      break;
    case 455:
      ProcSuperOrbs(2, 1);
      break;
    case 378:
      ProcTargetSpray();
      break;
    case 383:
      ProcRisingSpray(0);
      break;
    case 432:
      ProcElectricSpokes(0, 0);
      ProcElectricSpokes(0, 180);
      break;
    case 453:
      ProcStopSprite(0);
      break;
    case 246:
      return ProcStrOnly();
    case 295:
      ProcSayRandomLine(1);
      return true;
    case 296:
      ProcSayRandomLine(0);
      return true;
    default:
      break;
  }
  if (RunPlainRoutine(id)) return true;
  if (ProcessBeamEntry() || ProcessWeatherEntry()) return true;
  PlayEntrySounds();
  // The spark burst, portal ring and thrown icon routines; the rest of the id's entry still follows.
  static_cast<void>(ProcessSparkBurstEntry() || ProcessPortalRingEntry() || ProcessThrownIconEntry());
  if (id == 401) {
    // The napalm beats: the star burst's step on each sound frame.
    if (m_frame >= 20 && m_frame <= 60 && m_frame % 10 == 0) ProcessEffect1();
    return true;
  }
  bool handled = false;
  const bool result = ProcessAnimationEntry(handled);
  if (handled) return result;
  ProcessOwnerLookEntry(handled);
  RunRoutineFamilies(m_effectId);
  return true;
}

bool CVelEffect::ProcessEffects300To373() {
  if (m_effectId < 300 || m_effectId > 373) return true;
  if (m_effectId == 373) {
    ProcessEffect373();
    return true;
  }
  // Sprite animations, sparks and sprays: the id's timed sounds follow.
  switch (m_effectId) {
    case 302:
      ProcDemonstrationSprite();
      break;
    case 333:
      ProcMapleLeaves();
      break;
    case 358:
    case 359:
    case 360:
      ProcGhostSprites(m_effectId - 358);
      break;
    default:
      break;
  }
  PlayEntrySounds();
  // The spark burst, portal ring and thrown icon routines; the rest of the id's entry still follows.
  static_cast<void>(ProcessSparkBurstEntry() || ProcessPortalRingEntry() || ProcessThrownIconEntry());
  // The layered-primitive families; the owner looks and animation steps of the id still follow.
  static_cast<void>(ProcessNoteEntry() || ProcessWaterEntry() || ProcessSparkleEntry() ||
                    ProcessRingEntry() || ProcessSpriteShapeEntry() || ProcessBeamEntry() ||
                    ProcessWeatherEntry());
  bool handled = false;
  const bool result = ProcessAnimationEntry(handled);
  if (handled) return result;
  ProcessOwnerLookEntry(handled);
  RunRoutineFamilies(m_effectId);
  return true;
}

bool CVelEffect::ProcessEffectsFrom491() {
  const int id = m_effectId;
  if (id == 2301) {
    ProcessEffect2301();
    return true;
  }
  if (id < 491 || id > 1664) return true;
  // Flakes and the vortex first; their ids' animation steps, owner pulses and ring scatters follow.
  static_cast<void>(ProcessFlakeEntry());
  // The volleys' falling sounds, moves to the owner and outline come before their pictures.
  static_cast<void>(ProcessVolleyEntry());
  if (VelListed(kVelAnimationRoutineIdsFrom491, id)) return ProcessEffect52();
  if (VelListed(kVelAnimationOnlyIdsFrom491, id)) {
    ProcessStrAnimation(0.0f, kStrOffsetY, 0.0f);
    return true;
  }
  switch (id) {
    case 744:
      ProcessEffect120();
      return true;
    case 795:
      return ProcessEffect102();
    case 751:
      ProcessEffect751();
      return true;
    case 619:
      ProcessEffect79(2);
      return true;
    case 725:
      ProcessEffect119(2);
      return true;
    case 778:
      ProcessEffect119(3);
      return true;
    case 780:
      ProcessEffect119(4);
      return true;
    case 772:
    case 924:
      ProcessEffect20(1);
      return true;
    case 732:
      ProcessEffect732();
      return true;
    case 801:
      ProcessEffect27(3);
      return true;
    case 1664:
      ProcessEffect1664();
      return true;
    case 563:
      // Twenty shakes, one every fifth frame.
      if (m_frame < 100 && m_frame % 5 == 0) ShakeScreen();
      return true;
    case 718:
      ProcessEffect138(1);
      for (int i = 0; i < 3; ++i) ProcRingScatter("effect\\ring_white.tga", 11);
      return true;
    case 926:
      ProcessEffect145();
      return true;
    case 756:
      ProcessEffect220(true);
      return true;
    case 942:
      ProcessEffect942();
      return true;
    case 601:
      ProcessEffect601(false);
      return true;
    case 622:
      ProcessEffect622();
      return true;
    case 809:
      ProcCloaking();
      return true;
    case 920:
      ProcLoweredStrAnimation();
      return true;
    case 792:
      ProcessEffect792();
      return true;
    case 824:
      ProcessEffect824();
      return true;
    case 925:
      ProcessEffect925();
      return true;
    case 1122:
      // Loops its frame counter one update before the duration-table entry (it never ends by duration).
      if (m_frame >= DurationOf(1122) - 1) m_frame = 0;
      ProcLoopingShockField("effect\\emp shock.tga", 0);
      return true;
    case 703:
      ProcUpwardStreaks("effect\\alpha_upper.tga", 0);
      ProcessEffect202(4);
      return true;
    case 711:
      ProcStackedWaterfall(0, 10, 10);
      ProcessEffect202(6);
      ProcessEffect202(6);
      return true;
    // Sprite animations, sparks, sprays and debris: the id's timed sounds, owner looks and animation
    // steps follow.
    case 570:
    case 571:
    case 576:
    case 577:
    case 578:
    case 579:
    case 580:
    case 583:
    case 584:
    case 585:
    case 586:
    case 587:
    case 588:
    case 589:
    case 612:
    case 630:
    case 631:
    case 632:
    case 633:
    case 634:
    case 637:
    case 638:
    case 639:
    case 640:
    case 641:
    case 642:
    case 643:
    case 644:
    case 645:
    case 647:
    case 648:
    case 666:
    case 682:
    case 683:
    case 684:
    case 685:
    case 686:
    case 707:
    case 729:
    case 730:
    case 739:
    case 740:
    case 741:
    case 742:
    case 743:
    case 797:
    case 912:
    case 919:
    case 947:
    case 948:
    case 949:
    case 950:
    case 951:
    case 952:
    case 953:
    case 954:
    case 955:
    case 956:
    case 957:
    case 958:
    case 961:
    case 962:
    case 1026:
    case 1028:
    case 1120:
    case 1610:
      ProcSpriteEffect(SpriteEffectStyleOf(id));
      break;
    case 921:
      ProcSpriteEffect(64);
      ProcSpriteEffect(65);
      break;
    case 606:
      ProcFacingSprite(2);
      break;
    case 607:
      ProcFacingSprite(1);
      break;
    case 723:
      ProcFacingSprite(12);
      break;
    case 1207:
      ProcRisingSpray(1);
      break;
    case 1208:
      ProcRisingSpray(2);
      break;
    case 787:
      ProcTorchFlame(0);
      break;
    case 522:
      ProcStoneBurst();
      break;
    case 894:
      ProcExplosionFlash("effect\\explosive_1_128.bmp", 0, 4);
      break;
    case 905:
      ProcExplosionFlash("effect\\explosive_1_128.bmp", 0, 10);
      break;
    case 799:
      // Six thunder balls, each starting four frames later than the one before.
      for (int i = 0; i < 6; ++i) {
        const std::string texture = "effect\\thunder_ball_000" + std::to_string(i + 1) + ".bmp";
        ProcExplosionFlash(texture.c_str(), -10 - 4 * i, 3);
      }
      break;
    case 618:
      ProcSakuraPetals();
      break;
    // The tree, then the white ring pulse; the glass walls follow in their family.
    case 883:
      ProcTreePicture("effect\\ef_epitree.tga", 30);
      ProcWhiteRingPulse();
      break;
    case 754:
      ProcWhiteRingPulse();
      break;
    // Ground symbols under the id's owner flash, picture or animation.
    case 722:
      ProcessEffect119(7);
      break;
    case 724:
      ProcessEffect119(8);
      break;
    case 786:
      ProcessEffect119(5);
      break;
    case 604:
      ProcStopSprite(2);
      break;
    default:
      break;
  }
  RunRoutineFamilies(id);
  if (ProcessWorldActEntry()) return true;
  PlayEntrySounds();
  // The spark burst, portal ring and thrown icon routines; the rest of the id's entry still follows.
  static_cast<void>(ProcessSparkBurstEntry() || ProcessPortalRingEntry() || ProcessThrownIconEntry());
  // The layered-primitive families; the owner looks and animation steps of the id still follow.
  static_cast<void>(ProcessNoteEntry() || ProcessWaterEntry() || ProcessSparkleEntry() ||
                    ProcessRingEntry() || ProcessSpriteShapeEntry() || ProcessBeamEntry() ||
                    ProcessWeatherEntry());
  bool handled = false;
  bool result = ProcessOwnerFlashEntry(handled);
  if (handled) return result;
  ProcessOwnerGlowEntry(handled);
  if (handled) return true;
  result = ProcessAnimationEntry(handled);
  return handled ? result : true;
}

bool CVelEffect::RunPlainRoutine(int id) {
  switch (id) {
    case 0:
      ProcessEffect0();
      return true;
    case 1:
      ProcessEffect1();
      return true;
    case 2:
      ProcessEffect2();
      return true;
    case 3:
      ProcessEffect3();
      return true;
    case 4:
      ProcessEffect4();
      return true;
    case 5:
      ProcessEffect5();
      return true;
    case 180:
    case 184:
      ProcessEffect180();
      return true;
    case 6:
      ProcessEffect6();
      return true;
    case 7:
      ProcessEffect7();
      return true;
    case 9:
      ProcessEffect9();
      return true;
    case 11:
      ProcessEffect11();
      return true;
    case 14:
      ProcessEffect14();
      return true;
    case 32:
      ProcessEffect32();
      return true;
    case 37:
      ProcessEffect37();
      return true;
    case 38:
      ProcessEffect38();
      return true;
    case 43:
      ProcessEffect43();
      return true;
    case 50:
      ProcessEffect50();
      return true;
    case 138:
      ProcessEffect138(0);
      return true;
    case 17:
      ProcessEffect17();
      return true;
    case 60:
      ProcessEffect60();
      return true;
    case 98:
      ProcessEffect98();
      return true;
    case 99:
      ProcessEffect99();
      return true;
    case 118:
      ProcessEffect118();
      return true;
    case 119:
      ProcessEffect119(0);
      return true;
    case 196:
      ProcessEffect196();
      return true;
    case 20:
    case 125:
      ProcessEffect20(0);
      return true;
    case 21:
      ProcessEffect21();
      return true;
    case 45:
      ProcessEffect45();
      return true;
    case 212:
      ProcessEffect212();
      return true;
    case 12:
      ProcessEffect12();
      return true;
    case 16:
      ProcessEffect16();
      return true;
    case 24:
      ProcessEffect24();
      return true;
    case 27:
      ProcessEffect27(0);
      return true;
    case 28:
      ProcessEffect28();
      return true;
    case 74:
      ProcessEffect74();
      return true;
    case 79:
      ProcessEffect79(0);
      return true;
    case 123:
      ProcessEffect123();
      return true;
    case 132:
      ProcessEffect132();
      return true;
    case 142:
      ProcessEffect142();
      return true;
    case 26:
      ProcessEffect26();
      return true;
    case 31:
      ProcessEffect31();
      return true;
    case 217:
      ProcessEffect217();
      return true;
    case 39:
      ProcessEffect39();
      return true;
    case 42:
      ProcessEffect42();
      return true;
    case 71:
      ProcessEffect71();
      return true;
    case 165:
      ProcessEffect165();
      return true;
    case 216:
      ProcessEffect216(3);
      return true;
    case 51:
      ProcessEffect51();
      return true;
    case 54:
      ProcessEffect54();
      return true;
    case 55:
      ProcessEffect55();
      return true;
    case 56:
      ProcessEffect56();
      return true;
    case 57:
      ProcessEffect57();
      return true;
    case 58:
      ProcessEffect58();
      return true;
    case 59:
      ProcessEffect59();
      return true;
    case 63:
      ProcessEffect63();
      return true;
    case 73:
      ProcessEffect73();
      return true;
    case 114:
      ProcessEffect114();
      return true;
    case 115:
      ProcessEffect115();
      return true;
    case 137:
      ProcessEffect137();
      return true;
    case 172:
    case 173:
    case 174:
    case 175:
    case 176:
    case 177:
    case 178:
    case 179:
      ProcessEffect172();
      return true;
    default:
      return false;
  }
}

bool CVelEffect::RunRoutineFamilies(int id) {
  // The pictures of a few ids lie under the other families' sparks and wisps of those ids; the other
  // pictures and the ring arcs come after their routines.
  const bool leading = ProcessPictureEntry(id, true);
  const bool other = ProcessRingWallEntry(id) || ProcessGuardRingEntry(id) || ProcessAuraCircleEntry(id) ||
                     ProcessLightRayEntry(id) || ProcessWindStreakEntry() || ProcessIvyGlowEntry() ||
                     ProcessAngelSpriteEntry();
  const bool arcs = ProcessArcRingEntry(id);
  const bool pictures = ProcessPictureEntry(id, false);
  return leading || other || arcs || pictures;
}
