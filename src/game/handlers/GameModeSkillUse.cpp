// The skill use packets: an actor used a skill without damage of its own (0x011A), or hit a target
// with one (0x0114, 0x0115 with a cell, 0x01DE with 32-bit damage). The handlers find the source and
// the target, announce the skill over a player source, pose and turn the source, and start the
// skill's effects and sounds. Which effects, sounds and further steps a skill gets is data: one row
// per skill id (or run of ids), looked up by id.
#include <algorithm>
#include <cstdint>
#include <string>

#include "actor/AbleToMakeEffect.h"
#include "actor/ActorMsg.h"
#include "actor/GameActor.h"
#include "core/FormatMessageText.h"
#include "core/SoundMgr.h"
#include "core/WindowIds.h"
#include "core/WindowMgrLink.h"
#include "game/handlers/GamePacketHandlers.h"
#include "game/mode/GameMode.h"
#include "math/AngleTables.h"
#include "res/ServiceSettings.h"
#include "state/ClientState.h"
#include "state/EffectMgrLink.h"
#include "state/StateRandom.h"
#include "ui/UIWindowMgr.h"
#include "world/World.h"

namespace skilluse {

// Where a row's effect starts.
enum : std::uint8_t { kOnSource, kOnTarget, kOnPlayer, kOnSkillObject, kBetween };
// How it starts.
enum : std::uint16_t {
  kStopFirst = 1,            // actor message 109 with the id goes to the same actor first
  kPlaceAtTarget = 2,        // effect message 14 with the target's position
  kPlaceAtSource = 4,        // effect message 14 with the source's position
  kAimAtTarget = 8,          // effect message 14 with (0, target id, 0)
  kOptional = 16,            // skipped alone when its actor is missing
  kUnlessRunning = 32,       // not when the actor runs the id already
  kIfSourceIsPlayer = 64,    // only for the player's own use
  kIfPlayerJobTarget = 128,  // only when the target shows a player job
  kLevel4 = 256,             // an effect between two actors told level 4
};
struct SkillLaunch {
  std::uint8_t on = kOnSource;
  std::int16_t effect = -1;
  std::uint16_t flags = 0;
};
constexpr SkillLaunch S(int effect, std::uint16_t flags = 0) {
  return {kOnSource, static_cast<std::int16_t>(effect), flags};
}
constexpr SkillLaunch T(int effect, std::uint16_t flags = 0) {
  return {kOnTarget, static_cast<std::int16_t>(effect), flags};
}
constexpr SkillLaunch P(int effect, std::uint16_t flags = 0) {
  return {kOnPlayer, static_cast<std::int16_t>(effect), flags};
}
constexpr SkillLaunch O(int effect, std::uint16_t flags = 0) {
  return {kOnSkillObject, static_cast<std::int16_t>(effect), flags};
}
constexpr SkillLaunch B(int effect, std::uint16_t flags = 0) {
  return {kBetween, static_cast<std::int16_t>(effect), flags};
}
// What a row needs and does besides its effects.
enum : std::uint8_t { kNeedSource = 1, kNeedTarget = 2, kShake = 4, kSoundAtTarget = 8 };
// The steps that are no plain effect start.
enum class SkillExtra : std::uint8_t {
  kNone,
  kHeal,             // the heal display
  kBlueLevel,        // the level field (at least 1) as a blue number over the target
  kBlueUnclamped,    // the level field as it came, blue, over the target
  kSpirits,          // actor message 82 with level x 400, state 13, then 83 unless the player
  kServiceZeroOnly,  // the row runs only for service type 0
  kHealLine,         // the player's chat line with the target's name and the amount
  kMsg126,           // actor message 126 to the source
  kMsg63,            // actor message 63 to the source
  kMsg63Both,        // actor message 63 to the source (when there), then to the target
  kMsg21,            // actor message 21 with 30 to the source
  kInterval30,       // the source's fixed-motion frame interval 30
  kRing,             // ten 801s round the source
  kPick411,          // 444 while 443 runs, else 442 unless it runs
  kLevelEffect,      // 461, then the effect whose id is the clamped level, each restarted
  kStop445,          // every running 445 of the source stopped
  kDuplelight,       // 833 on the target unless it runs, given (2, 0, 0)
  kShadowLink,       // 819 linking the source to the target
  kCompanionFlyTo,   // the source's companion (the falcon's slot) sent 29 with the skill object's place
};

}  // namespace skilluse

// One row of the skill-used table.
struct SkillUseRow {
  std::uint16_t first = 0, last = 0;
  skilluse::SkillLaunch launches[5] = {};
  const char* sounds[3] = {};
  std::uint8_t flags = 0;
  std::uint8_t motion = 0;  // 1-based index into kSkillMotions; 0: none
  skilluse::SkillExtra extra = skilluse::SkillExtra::kNone;
};

namespace skilluse {

// The fixed motions of the table's rows: action, first frame, last frame, next action, next frame,
// timed, time in ms, loop.
struct SkillMotion {
  int action, first, last, nextAction, nextFrame, timed, ms, loop;
};
constexpr SkillMotion kSkillMotions[] = {
    {96, 0, 0, 96, 0, 1, 20, 0},   {96, 3, 3, 96, 3, 1, 3000, 0}, {96, 4, 5, 96, 4, 1, 1800, 1},
    {96, 0, 0, 96, 0, 1, 1200, 0}, {32, 0, 5, 32, 5, 1, 1000, 0}, {88, 0, 3, 88, 3, 1, 1000, 0},
    {96, 1, 2, 96, 2, 1, 1000, 0},
};

// clang-format off
constexpr SkillUseRow kSkillUseRows[] = {
    {6, 6, {T(67)}, {}, 0, 0},
    {7, 7, {S(17)}, {}, 0, 0},
    {8, 8, {S(11)}, {}, 0, 0},
    {9, 9, {}, {}, kNeedTarget, 0, SkillExtra::kBlueLevel},
    {16, 16, {T(23)}, {"_stonecurse.wav"}, kSoundAtTarget, 0},
    {28, 28, {}, {}, kNeedTarget, 0, SkillExtra::kHeal},
    {29, 29, {T(37)}, {}, 0, 0},
    {30, 30, {T(38)}, {}, 0, 0},
    {31, 31, {S(39)}, {}, 0, 0},
    {32, 32, {S(40)}, {}, 0, 0},
    {33, 33, {S(41)}, {}, 0, 0},
    {34, 34, {T(42)}, {}, 0, 0},
    {35, 35, {T(66)}, {}, 0, 0},
    {45, 45, {S(153)}, {}, 0, 0},
    {50, 50, {T(18)}, {}, 0, 0},
    {53, 53, {T(21)}, {}, 0, 0},
    {54, 54, {T(77), T(140, kIfPlayerJobTarget)}, {}, 0, 0},
    {60, 60, {S(130, kStopFirst)}, {}, 0, 0},
    {61, 61, {}, {}, kNeedSource, 0, SkillExtra::kSpirits},
    {66, 66, {T(84)}, {}, 0, 0},
    {67, 67, {T(88)}, {}, 0, 0},
    {68, 68, {T(86)}, {}, 0, 0},
    {71, 71, {T(136)}, {}, 0, 0, SkillExtra::kServiceZeroOnly},
    {72, 72, {T(78)}, {}, 0, 0},
    {73, 73, {S(112)}, {}, 0, 0},
    {74, 74, {S(76)}, {}, 0, 0},
    {75, 75, {S(75)}, {}, 0, 0},
    {76, 76, {T(87)}, {}, 0, 0},
    {78, 78, {T(85)}, {}, 0, 0},
    {81, 81, {S(62)}, {}, 0, 0},
    {88, 88, {T(28)}, {}, 0, 0},
    {108, 108, {T(101)}, {}, 0, 0},
    {111, 111, {S(98)}, {}, 0, 0},
    {112, 112, {T(103)}, {}, 0, 0},
    {113, 113, {S(128, kStopFirst)}, {}, 0, 0},
    {114, 114, {S(104)}, {}, 0, 0},
    {124, 124, {O(100)}, {}, 0, 0},
    {131, 131, {O(111)}, {}, 0, 0, SkillExtra::kCompanionFlyTo},
    {138, 138, {T(125)}, {}, 0, 0},
    {139, 139, {T(126)}, {}, 0, 0},
    {141, 141, {T(125)}, {}, 0, 0},
    {142, 142, {S(309)}, {}, 0, 0},
    {155, 155, {S(311)}, {}, 0, 0},
    {157, 157, {S(169)}, {}, 0, 0},
    {162, 162, {S(174)}, {}, 0, 0},
    {163, 163, {S(177)}, {}, 0, 0},
    {164, 164, {S(173)}, {}, 0, 0},
    {165, 165, {S(175)}, {}, 0, 0},
    {166, 166, {S(179)}, {}, 0, 0},
    {167, 167, {S(178)}, {}, 0, 0},
    {168, 168, {S(172)}, {}, 0, 0},
    {169, 169, {S(176)}, {}, 0, 0},
    {173, 173, {S(183)}, {}, 0, 0},
    {175, 175, {P(185, kPlaceAtSource)}, {}, 0, 0},
    {196, 196, {S(215)}, {}, 0, 0},
    {201, 201, {S(214)}, {}, 0, 0},
    {205, 205, {S(213)}, {}, 0, 0},
    {211, 211, {T(274, kPlaceAtTarget), T(268)}, {}, 0, 0, SkillExtra::kHealLine},
    {214, 214, {S(276)}, {}, 0, 0},
    {215, 215, {T(269)}, {}, 0, 0},
    {216, 216, {T(270)}, {}, 0, 0},
    {217, 217, {T(271)}, {}, 0, 0},
    {218, 218, {T(272)}, {}, 0, 0},
    {231, 231, {B(299)}, {}, 0, 0},
    {234, 237, {T(300)}, {}, 0, 0},
    {249, 249, {}, {}, kNeedSource, 0, SkillExtra::kMsg126},
    {252, 252, {S(252)}, {}, 0, 0},
    {255, 255, {S(251)}, {}, 0, 0},
    {256, 256, {T(248)}, {}, 0, 0},
    {257, 257, {S(222)}, {}, 0, 0},
    {258, 258, {S(250, kStopFirst)}, {}, 0, 0},
    {262, 262, {S(253)}, {}, 0, 0},
    {268, 268, {S(254, kStopFirst), S(261)}, {"effect\\mon_\xB8\xCD\xB7\xE6\xB0\xFA\xB0\xAD.wav"}, kShake, 1},  // "effect\mon_맹룡과강.wav"
    {269, 269, {}, {}, 0, 2},
    {270, 270, {S(203, kStopFirst), S(261)}, {"effect\\mon_\xC6\xF8\xB1\xE2.wav"}, kShake, 7, SkillExtra::kInterval30},  // "effect\mon_폭기.wav"
    {276, 276, {S(244)}, {}, 0, 0},
    {277, 277, {T(234)}, {}, 0, 0},
    {280, 280, {T(255)}, {}, 0, 0},
    {281, 281, {T(256)}, {}, 0, 0},
    {282, 282, {T(257)}, {}, 0, 0},
    {283, 283, {T(258)}, {}, 0, 0},
    {289, 289, {T(235)}, {}, 0, 0},
    {306, 306, {}, {"effect\\\xC0\xDA\xC0\xE5\xB0\xA1.wav"}, 0, 0},  // "effect\자장가.wav"
    {307, 307, {}, {"effect\\\xB1\xE8\xBC\xAD\xB9\xE6\xB5\xB7.wav"}, 0, 0},  // "effect\김서방돈.wav"
    {308, 308, {}, {"effect\\\xBF\xB5\xBF\xF8\xC0\xC7 \xC8\xA5\xB5\xB7.wav"}, 0, 0},  // "effect\영원의 혼돈.wav"
    {309, 309, {}, {"effect\\\xC0\xFC\xC0\xE5\xC0\xC7.wav"}, 0, 0},  // "effect\전장의.wav"
    {310, 310, {}, {"effect\\\xB4\xCF\xBA\xA7\xB7\xEE\xB0\xD5\xC0\xC7 \xB9\xDD\xC1\xF6.wav"}, 0, 0},  // "effect\니벨룽겐의 반지.wav"
    {311, 311, {}, {"effect\\\xB7\xCE\xC5\xB0.wav"}, 0, 0},  // "effect\로키.wav"
    {312, 312, {}, {"effect\\\xBD\xC9\xBF\xAC\xBC\xD3\xC0\xB8\xB7\xCE.wav"}, 0, 0},  // "effect\심연속으로.wav"
    {313, 313, {}, {"effect\\\xBA\xD2\xBB\xE7\xBD\xC5.wav"}, 0, 0},  // "effect\불사신.wav"
    {318, 318, {S(295, kIfSourceIsPlayer)}, {}, 0, 3},
    {320, 320, {}, {"effect\\\xBC\xAE\xBE\xE7\xC0\xC7 \xBE\xEE\xBD\xD8\xBD\xC5.wav"}, 0, 0},  // "effect\석양의 어쌔신.wav"
    {321, 321, {}, {"effect\\\xBA\xEA\xB6\xF3\xB1\xE2\xC0\xC7 \xBD\xC3.wav"}, 0, 0},  // "effect\브라기의 시.wav"
    {322, 322, {}, {"effect\\\xC0\xCC\xB5\xD0\xC0\xC7 \xBB\xE7\xB0\xFA.wav"}, 0, 0},  // "effect\이둔의 사과.wav"
    {326, 326, {S(296, kIfSourceIsPlayer)}, {}, 0, 4},
    {327, 327, {}, {"effect\\\xC8\xEF\xBE\xF3\xB0\xC5\xB8\xB2.wav"}, 0, 0},  // "effect\흥얼거림.wav"
    {328, 328, {}, {"effect\\\xB3\xAA\xB8\xA6\xC0\xD8\xC1\xF6\xB8\xBB\xBE\xC6\xBF\xE4.wav"}, 0, 0},  // "effect\나를잊지말아요.wav"
    {329, 329, {}, {"effect\\\xC7\xE0\xBF\xEE\xC0\xC7.wav"}, 0, 0},  // "effect\행운의.wav"
    {330, 330, {}, {"effect\\\xB4\xE7\xBD\xC5\xC0\xBB \xC0\xA7\xC7\xD1 \xBC\xAD\xBA\xF1\xBD\xBA.wav"}, 0, 0},  // "effect\당신을 위한 서비스.wav"
    {334, 334, {}, {}, kNeedTarget, 0, SkillExtra::kHeal},
    {335, 335, {T(253)}, {}, 0, 0, SkillExtra::kBlueUnclamped},
    {342, 342, {T(453)}, {}, 0, 0},
    {343, 343, {T(269)}, {}, 0, 0},
    {349, 349, {S(455)}, {"effect\\mon_\xC6\xF8\xB1\xE2.wav"}, 0, 0},  // "effect\mon_폭기.wav"
    {350, 350, {S(456)}, {}, 0, 0},
    {355, 355, {S(367, kStopFirst), S(474, kStopFirst)}, {"effect\\\xBF\xC0\xB6\xF3 \xBA\xED\xB7\xB9\xC0\xCC\xB5\xE5.wav"}, 0, 5},  // "effect\오라 블레이드.wav"
    {356, 356, {}, {}, kNeedSource, 0, SkillExtra::kMsg126},
    {357, 357, {S(369, kStopFirst)}, {}, 0, 0},
    {359, 360, {S(368, kStopFirst)}, {"effect\\\xB9\xF6\xBC\xAD\xC5\xA9.wav"}, kShake, 0},  // "effect\버서크.wav"
    {361, 361, {T(375), T(440)}, {}, 0, 0},
    {364, 364, {S(378, kPlaceAtTarget), S(379)}, {}, kNeedSource | kNeedTarget, 6},
    {366, 366, {T(382, kStopFirst)}, {"effect\\\xB8\xB6\xB9\xFD\xB7\xC2 \xC1\xF5\xC6\xF8.wav"}, 0, 0},  // "effect\마법력 증폭.wav"
    {373, 373, {S(383)}, {}, 0, 0},
    {374, 374, {S(384, kAimAtTarget), S(385), T(385), S(407), T(407)}, {}, kNeedSource | kNeedTarget, 0},
    {375, 375, {T(406), T(380)}, {}, 0, 0},
    {378, 378, {S(493)}, {}, 0, 0},
    {380, 380, {S(386)}, {}, 0, 0},
    {383, 383, {S(389)}, {}, 0, 0},
    {384, 384, {S(390)}, {}, 0, 0},
    {387, 387, {S(391)}, {"effect\\EF_IncAgility.wav"}, 0, 0},
    {389, 389, {}, {}, kNeedSource, 0, SkillExtra::kMsg63},
    {390, 390, {S(392)}, {}, 0, 0},
    {395, 395, {S(394, kUnlessRunning)}, {"effect\\\xB4\xDE\xBA\xFB.wav"}, 0, 0},  // "effect\달빛.wav"
    {396, 396, {S(395, kAimAtTarget), S(396), T(396)}, {}, kNeedSource | kNeedTarget, 0},
    {402, 402, {T(403)}, {}, 0, 0},
    {403, 403, {S(505)}, {}, 0, 0},
    {406, 406, {S(409)}, {}, 0, 0},
    {408, 408, {T(408)}, {}, 0, 0},
    {411, 411, {}, {}, kNeedSource, 0, SkillExtra::kPick411},
    {413, 413, {S(435)}, {}, 0, 0},
    {420, 420, {}, {"effect\\T_\xB3\xAB\xB9\xFD.wav"}, 0, 0},  // "effect\T_낙법.wav"
    {425, 425, {}, {"effect\\T_\xB9\xD9\xB6\xF7\xB9\xE6\xC3\xE2.wav"}, kNeedSource, 0, SkillExtra::kLevelEffect},  // "effect\T_바람방출.wav"
    {426, 426, {S(446)}, {}, 0, 0, SkillExtra::kStop445},
    {428, 430, {S(418, kStopFirst), S(544, kStopFirst), S(572)}, {}, 0, 0},
    {431, 433, {S(488, kStopFirst), S(543)}, {}, 0, 0},
    {434, 434, {T(543, kStopFirst)}, {"effect\\T_\xB5\xEE\xB7\xCF.wav"}, 0, 0},  // "effect\T_등록.wav"
    {444, 444, {}, {"effect\\T_\xBA\xAF\xBD\xC5.wav"}, kShake, 0},  // "effect\T_변신.wav"
    {445, 445, {T(503, kAimAtTarget), T(424, kStopFirst)}, {}, 0, 0},
    {446, 446, {B(541, kLevel4), T(220)}, {}, kNeedSource | kNeedTarget, 0},
    {447, 458, {T(503, kAimAtTarget), T(424, kStopFirst)}, {}, 0, 0},
    {459, 459, {S(98)}, {}, 0, 0},
    {460, 461, {T(503, kAimAtTarget), T(424, kStopFirst)}, {}, 0, 0},
    {462, 462, {T(543), T(590)}, {"effect\\priest_resurrection.wav"}, 0, 0},
    {463, 463, {T(543)}, {"effect\\T_\xBA\xB8\xC1\xB6\xB8\xB6\xB9\xFD.wav"}, 0, 0},  // "effect\T_보조마법.wav"
    {464, 464, {T(542)}, {"effect\\T_\xC4\xA1\xC0\xD7.wav"}, 0, 0},  // "effect\T_치잉.wav"
    {465, 465, {T(419, kStopFirst), T(542)}, {"effect\\T_\xB8\xB6\xB9\xFD\xB9\xDD\xBB\xE7.wav"}, 0, 0},  // "effect\T_마법반사.wav"
    {470, 470, {T(420, kStopFirst), T(589)}, {"effect\\T_\xBD\xB4\xBF\xF4.wav"}, 0, 0},  // "effect\T_슈웃.wav"
    {471, 471, {T(427, kStopFirst)}, {"effect\\T_\xB0\xF8\xB0\xDD\xB7\xC2.wav"}, 0, 0},  // "effect\T_공격력.wav"
    {472, 472, {T(254, kStopFirst), T(261)}, {"effect\\T_\xB9\xE6\xBE\xEE\xC7\xFC.wav"}, kShake, 0},  // "effect\T_방어형.wav"
    {475, 475, {S(496)}, {}, 0, 0},
    {476, 476, {T(495, kPlaceAtTarget)}, {}, 0, 0},
    {479, 479, {T(300), T(500)}, {}, 0, 0},
    {482, 482, {T(521)}, {"effect\\\xB8\xB6\xB9\xFD\xB7\xC2 \xC1\xF5\xC6\xF8.wav"}, 0, 0},  // "effect\마법력 증폭.wav"
    {486, 486, {S(128, kStopFirst)}, {}, 0, 0},
    {487, 487, {S(500)}, {"effect\\ac_concentration.wav"}, 0, 0},
    {488, 488, {}, {"effect\\\xC7\xEC\xB8\xA3\xB8\xF0\xB5\xE5\xC0\xC7 \xC1\xF6\xC6\xCE\xC0\xCC.wav"}, 0, 0},  // "effect\헤르모드의 지팡이.wav"
    {489, 489, {T(500)}, {"effect\\priest_slowpoison.wav"}, 0, 0},
    {493, 493, {}, {"effect\\T_\xC7\xC7\xB8\xB5.wav"}, 0, 0},  // "effect\T_피링.wav"
    {494, 494, {T(503, kAimAtTarget), T(424, kStopFirst)}, {}, 0, 0},
    {495, 495, {S(130, kStopFirst)}, {}, 0, 0},
    {500, 500, {}, {"effect\\\xC7\xC3\xB8\xB3.wav"}, 0, 0},  // "effect\플립.wav"
    {504, 504, {S(625)}, {}, 0, 0},
    {505, 505, {S(626)}, {}, 0, 0},
    {506, 506, {S(456)}, {}, 0, 0},
    {508, 508, {}, {"effect\\\xC5\xA9\xB7\xA1\xC4\xBF.wav"}, 0, 0},  // "effect\크래커.wav"
    {513, 513, {T(627, kPlaceAtTarget)}, {}, 0, 0},
    {516, 516, {S(637)}, {}, 0, 0},
    {517, 517, {S(626)}, {}, 0, 0},
    {527, 527, {}, {"effect\\\xB4\xD9\xB4\xD9\xB9\xCC\xB5\xDA\xC1\xFD\xB1\xE2.wav"}, 0, 0},  // "effect\다다미뒤집기.wav"
    {536, 536, {T(635)}, {}, 0, 0},
    {539, 539, {S(636)}, {}, 0, 0},
    {541, 541, {S(622)}, {}, 0, 0},
    {555, 555, {T(344)}, {}, 0, 0, SkillExtra::kMsg63Both},
    {572, 575, {T(503, kAimAtTarget), T(424, kStopFirst)}, {}, 0, 0},
    {578, 578, {S(220)}, {}, 0, 0},
    {689, 689, {T(42)}, {}, 0, 0},
    {690, 690, {T(37)}, {}, 0, 0},
    {691, 691, {T(375), T(440)}, {}, 0, 0},
    {692, 692, {}, {"effect\\2008cat.wav"}, kNeedSource, 0},
    {693, 693, {T(699)}, {}, 0, 0},
    {694, 694, {T(91)}, {}, 0, 0},
    {695, 695, {}, {"dream_device_edq.wav"}, kNeedSource, 0},
    {698, 698, {S(717)}, {"effect\\wewish.wav"}, 0, 0},
    {707, 707, {S(441), S(749)}, {"effect\\ef_soulstrike.wav"}, 0, 0},
    {720, 720, {}, {"jack_frost.wav"}, kNeedSource | kNeedTarget, 0, SkillExtra::kRing},
    {729, 729, {}, {}, kNeedTarget, 0, SkillExtra::kHeal},
    {735, 735, {S(886)}, {"effect\\G\xC7\xCF\xBF\xEF\xB8\xB5\xBF\xC0\xBA\xEA\xB8\xB8\xB5\xE5\xB6\xF3\xB0\xED\xB6\xF3.wav"}, kShake, 0},  // "effect\G하울링오브만드라고라.wav"
    {738, 738, {T(768)}, {"effect\\\xBC\xF6\xB5\xD0.wav"}, 0, 0},  // "effect\수둔.wav"
    {740, 740, {S(722, kOptional)}, {"effect\\wl_jackfrost.wav"}, 0, 0},
    {741, 741, {S(538), S(441), T(538), T(441)}, {}, 0, 0},
    {743, 743, {}, {"effect\\HALLUCINATIONWALK.wav"}, kNeedSource, 0},
    {771, 771, {T(1600)}, {}, 0, 0},
    {1002, 1002, {S(599)}, {}, 0, 0},
    {1005, 1005, {T(602)}, {}, 0, 0},
    {1008, 1008, {T(256)}, {}, 0, 0},
    {1010, 1010, {S(606, kPlaceAtTarget)}, {"amon_ra_die01.wav"}, kNeedSource | kNeedTarget, 3},
    {1011, 1011, {S(607, kPlaceAtTarget)}, {"effect\\vallentine.wav"}, kNeedSource | kNeedTarget, 0, SkillExtra::kMsg21},
    {1013, 1013, {}, {"effect\\ef_entry.wav"}, kNeedSource, 0},
    {1017, 1017, {T(258)}, {}, 0, 0},
    {1018, 1018, {T(255)}, {}, 0, 0},
    {1019, 1019, {T(257)}, {}, 0, 0},
    {2001, 2001, {S(756)}, {"effect\\\xB4\xD1\xC0\xDA_\xB4\xF8\xC1\xF6\xB1\xE2.wav"}, 0, 0},  // "effect\닌자_던지기.wav"
    {2003, 2003, {S(441)}, {}, 0, 0},
    {2006, 2006, {S(722, kOptional)}, {"effect\\wl_jackfrost.wav"}, 0, 0},
    {2009, 2009, {S(731)}, {"dragon_h.wav"}, kShake, 0},
    {2011, 2011, {S(441), S(749)}, {"effect\\ef_soulstrike.wav"}, 0, 0},
    {2013, 2013, {S(538)}, {"_heal_effect.wav"}, 0, 0},
    {2014, 2014, {S(756)}, {"effect\\\xB4\xD1\xC0\xDA_\xB4\xF8\xC1\xF6\xB1\xE2.wav"}, 0, 0},  // "effect\닌자_던지기.wav"
    {2015, 2015, {S(756), S(441)}, {}, 0, 0},
    {2016, 2016, {S(309)}, {}, 0, 0},
    {2017, 2017, {S(17, kOptional), T(263), T(330)}, {"effect\\mon_\xB8\xCD\xB7\xE6\xB0\xFA\xB0\xAD.wav"}, kShake, 0},  // "effect\mon_맹룡과강.wav"
    {2018, 2018, {S(756), S(441)}, {}, 0, 0},
    {2019, 2019, {S(538)}, {"effect\\\xC8\xED\xB1\xE2.wav"}, 0, 0},  // "effect\흡기.wav"
    {2020, 2020, {S(538), S(441), T(538), T(441)}, {}, 0, 0},
    {2021, 2021, {T(768)}, {"effect\\\xBC\xF6\xB5\xD0.wav"}, 0, 0},  // "effect\수둔.wav"
    {2026, 2026, {T(21), T(768)}, {}, 0, 0},
    {2027, 2027, {S(771)}, {}, 0, 0},
    {2028, 2028, {S(768)}, {"effect\\t_\xB3\xAB\xB9\xFD.wav"}, 0, 0},  // "effect\t_낙법.wav"
    {2029, 2029, {S(263), S(330)}, {"effect\\mon_\xB8\xCD\xB7\xE6\xB0\xFA\xB0\xAD.wav"}, kShake, 0},  // "effect\mon_맹룡과강.wav"
    {2035, 2035, {}, {"effect\\HALLUCINATIONWALK.wav"}, kNeedSource, 0},
    {2036, 2036, {S(837)}, {}, 0, 0},
    {2039, 2039, {T(441)}, {"effect\\AB_ancilla.wav"}, 0, 0},
    {2041, 2041, {T(42)}, {}, 0, 0},
    {2042, 2042, {T(37)}, {}, 0, 0},
    {2043, 2043, {}, {}, kNeedTarget, 0, SkillExtra::kHeal},
    {2045, 2045, {T(112)}, {}, 0, 0},
    {2046, 2046, {S(725)}, {}, 0, 0},
    {2047, 2048, {T(66)}, {"lauagnus.wav"}, 0, 0},
    {2050, 2050, {T(719)}, {"effect\\AB_renovatio.wav"}, 0, 0},
    {2051, 2051, {}, {}, kNeedTarget, 0, SkillExtra::kHeal},
    {2052, 2052, {T(753)}, {}, 0, 0},
    {2053, 2053, {}, {"effect\\\xB9\xD9\xBD\xC7\xB8\xAE\xC4\xAB.wav"}, kNeedSource, 0},  // "effect\바실리카.wav"
    {2054, 2054, {}, {"effect\\AB_duplelight.wav"}, kNeedTarget, 0, SkillExtra::kDuplelight},
    {2057, 2057, {T(87)}, {}, 0, 0},
    {2201, 2201, {T(802)}, {}, 0, 0},
    {2204, 2204, {}, {"jack_frost.wav"}, kNeedSource | kNeedTarget, 0, SkillExtra::kRing},
    {2205, 2205, {T(729), T(466)}, {}, 0, 0},
    {2206, 2206, {}, {"effect\\wl_recognizedspell.wav"}, kNeedSource, 0},
    {2207, 2207, {T(797)}, {}, 0, 0},
    {2209, 2209, {S(799)}, {}, 0, 0},
    {2217, 2217, {S(804, kPlaceAtTarget)}, {}, kNeedSource | kNeedTarget, 0},
    {2218, 2218, {T(970, kPlaceAtTarget)}, {}, 0, 0},
    {2219, 2219, {T(971, kPlaceAtTarget)}, {}, 0, 0},
    {2220, 2220, {T(972, kPlaceAtTarget)}, {}, 0, 0},
    {2221, 2221, {T(973, kPlaceAtTarget)}, {}, 0, 0},
    {2230, 2230, {S(751, kPlaceAtTarget)}, {}, kNeedSource | kNeedTarget, 0},
    {2240, 2240, {}, {"wolf_attack.wav"}, 0, 0},
    {2241, 2241, {}, {"wolf_stand.wav"}, 0, 0},
    {2262, 2262, {S(777)}, {}, 0, 0},
    {2263, 2263, {S(543), S(778)}, {"effect\\HOVERING.wav"}, 0, 0},
    {2264, 2264, {S(778)}, {"effect\\F_SIDESLIDE.wav"}, 0, 0},
    {2265, 2265, {S(778)}, {"effect\\B_SIDESLIDE.wav"}, 0, 0},
    {2267, 2267, {S(183)}, {}, 0, 0},
    {2268, 2268, {S(779)}, {}, 0, 0},
    {2269, 2269, {S(543)}, {"effect\\ef_decagility.wav"}, 0, 0},
    {2273, 2273, {S(782)}, {"effect\\mon_\xB1\xDD\xB0\xAD\xBA\xD2\xB1\xAB.wav"}, 0, 0},  // "effect\mon_금강불괴.wav"
    {2274, 2274, {S(500)}, {"effect\\t_\xB5\xEE\xB7\xCF.wav"}, 0, 0},  // "effect\t_등록.wav"
    {2275, 2275, {T(785)}, {}, 0, 0},
    {2285, 2285, {}, {"effect\\reproduce.wav"}, 0, 0},
    {2286, 2286, {}, {"effect\\autoshadow.wav"}, 0, 0},
    {2287, 2287, {S(826)}, {"effect\\shadowform.wav"}, 0, 0, SkillExtra::kShadowLink},
    {2289, 2289, {S(811)}, {"effect\\bodypaint.wav"}, 0, 0},
    {2290, 2290, {}, {"effect\\invisibility.wav"}, 0, 0},
    {2291, 2291, {S(812)}, {"effect\\deadlyinfect.wav"}, 0, 0},
    {2292, 2292, {T(813)}, {"effect\\enervation.wav"}, 0, 0},
    {2293, 2293, {T(814)}, {"effect\\groomy.wav"}, 0, 0},
    {2294, 2294, {T(815)}, {"effect\\ignorance.wav"}, 0, 0},
    {2295, 2295, {T(816)}, {"effect\\laziness.wav"}, 0, 0},
    {2296, 2296, {T(817)}, {"effect\\unlucky.wav"}, 0, 0},
    {2297, 2297, {T(818)}, {"effect\\weakness.wav"}, 0, 0},
    {2298, 2298, {T(820, kPlaceAtTarget)}, {}, 0, 0},
    {2311, 2311, {S(886)}, {"effect\\LG_REFLECTDAMAGE.wav"}, 0, 0},
    {2313, 2313, {S(886)}, {"effect\\LG_REFLECTDAMAGE.wav"}, 0, 0},
    {2315, 2315, {S(886)}, {"effect\\LG_SHIELDSPELL.wav"}, 0, 0},
    {2318, 2318, {S(908)}, {"effect\\LG_PRESTIGE.wav"}, 0, 0},
    {2325, 2325, {S(910)}, {}, 0, 0},
    {2333, 2333, {S(886)}, {"effect\\SR_CRESCENTELBOW.wav"}, 0, 0},
    {2334, 2334, {S(886)}, {"effect\\SR_CURSEDCIRCLE.wav"}, 0, 2},
    {2335, 2335, {S(886)}, {"effect\\SR_LIGHTNINGWALK.wav"}, 0, 0},
    {2337, 2337, {S(435), S(886)}, {"effect\\SR_WINDMILL.wav"}, 0, 0},
    {2338, 2338, {S(886)}, {"effect\\SR_RAISINGDRAGON.wav"}, 0, 0},
    {2341, 2341, {S(886), T(886)}, {"effect\\SR_POWERVELOCITY.wav"}, 0, 0},
    {2342, 2342, {S(886), S(892, kPlaceAtTarget)}, {"effect\\SR_CRESCENTELBOW.wav"}, kNeedSource | kNeedTarget, 0},
    {2345, 2345, {S(886), T(886)}, {"_heal_effect.wav"}, 0, 0},
    {2346, 2346, {S(886), T(886)}, {"effect\\\xBC\xBC\xC5\xA9\xB8\xAE\xC6\xC4\xC0\xCC\xBD\xBA.wav"}, 0, 0},  // "effect\세크리파이스.wav"
    {2347, 2347, {S(886)}, {"effect\\\xBB\xFE\xC7\xC1\xBD\xB4\xC6\xC3.wav"}, 0, 0},  // "effect\샤프슈팅.wav"
    {2348, 2348, {S(886)}, {"effect\\mon_\xC5\xBA\xC1\xF6\xBD\xC5\xC5\xEB.wav"}, 0, 0},  // "effect\mon_탄지신통.wav"
    {2350, 2350, {T(847)}, {"effect\\\xBD\xBA\xC0\xAE\xB4\xED\xBD\xBA.wav"}, 0, 0},  // "effect\스윙댄스.wav"
    {2351, 2351, {T(847)}, {"effect\\\xBF\xAC\xC0\xCE\xB5\xE9\xC0\xBB\xC0\xA7\xC7\xD1\xBD\xC9\xC6\xF7\xB4\xCF.wav"}, 0, 0},  // "effect\연인들을위한심포니.wav"
    {2352, 2352, {T(847)}, {"effect\\AB_judex.wav"}, 0, 0},
    {2381, 2381, {T(848)}, {"effect\\\xC7\xB3\xC2\xF7\xB8\xA6\xC7\xE2\xC7\xD8\xB5\xB9\xB0\xDD.wav"}, 0, 0},  // "effect\풍차를향해돌격.wav"
    {2382, 2382, {T(848)}, {"effect\\\xB8\xDE\xBE\xC6\xB8\xAE\xC0\xC7\xB3\xEB\xB7\xA1.wav"}, 0, 0},  // "effect\메아리의노래.wav"
    {2383, 2383, {T(849, kPlaceAtTarget), S(849, kPlaceAtTarget)}, {"effect\\\xC7\xCF\xB8\xF0\xB3\xAA\xC0\xCC\xC1\xEE.wav"}, kNeedSource | kNeedTarget, 0},  // "effect\하모나이즈.wav"
    {2420, 2420, {}, {"effect\\\xBC\xBC\xC0\xCC\xB7\xBB\xC0\xC7\xB8\xF1\xBC\xD2\xB8\xAE.wav"}, kNeedTarget, 0},  // "effect\세이렌의목소리.wav"
    {2421, 2421, {T(861), T(853)}, {"effect\\\xBB\xE7\xB8\xC1\xC0\xC7\xB0\xF1\xC2\xA5\xB1\xE2\xBF\xA1\xBC\xAD.wav"}, 0, 0},  // "effect\사망의골짜기에서.wav"
    {2422, 2422, {T(969, kOptional)}, {"effect\\\xBE\xC8\xBD\xC4\xC0\xC7\xC0\xDA\xC0\xE5\xB0\xA1.wav"}, 0, 0},  // "effect\안식의자장가.wav"
    {2423, 2423, {T(861)}, {"effect\\\xBC\xF8\xC8\xAF\xC7\xCF\xB4\xC2\xC0\xDA\xBF\xAC\xC0\xC7\xBC\xD2\xB8\xAE.wav"}, 0, 0},  // "effect\순환하는자연의소리.wav"
    {2424, 2424, {T(862)}, {"effect\\AB_ancilla.wav"}, 0, 0},
    {2425, 2425, {T(864)}, {"effect\\AB_renovatio.wav"}, 0, 0},
    {2427, 2427, {T(868)}, {"effect\\\xB8\xB6\xB3\xAA\xC0\xC7\xB3\xEB\xB7\xA1.wav"}, 0, 0},  // "effect\마나의노래.wav"
    {2428, 2428, {T(866)}, {"effect\\\xBF\xF6\xB1\xD7\xBF\xCD\xC7\xD4\xB2\xB2\xC3\xE3\xC0\xBB.wav"}, 0, 0},  // "effect\워그와함께춤을.wav"
    {2430, 2430, {T(870)}, {"effect\\\xBB\xF5\xC5\xCD\xB5\xA5\xC0\xCC\xB3\xAA\xC0\xCC\xC6\xAE\xC7\xC7\xB9\xF6.wav"}, 0, 0},  // "effect\새터데이나이트피버.wav"
    {2431, 2431, {T(872)}, {"effect\\SR_LIGHTNINGWALK.wav"}, 0, 0},
    {2432, 2432, {T(874)}, {"effect\\\xB8\xE1\xB7\xCE\xB5\xF0\xBF\xC0\xBA\xEA\xBD\xCC\xC5\xA9.wav"}, 0, 0},  // "effect\멜로디오브싱크.wav"
    {2433, 2433, {T(876)}, {"effect\\\xBA\xF1\xBF\xE6\xB5\xE5\xBF\xC0\xBA\xEA\xBF\xF6\xC5\xA9\xB6\xF3\xC0\xCC.wav"}, 0, 0},  // "effect\비욘드오브워크라이.wav"
    {2434, 2434, {T(878)}, {"effect\\\xBE\xF0\xB8\xAE\xB9\xCC\xC6\xBC\xB5\xE5\xC7\xE3\xB9\xD6\xBA\xB8\xC0\xCC\xBD\xBA.wav"}, 0, 0},  // "effect\언리미티드허밍보이스.wav"
    {2445, 2445, {S(886), S(441)}, {"effect\\S\xBD\xBA\xC6\xE7\xC7\xC7\xBD\xBA\xC6\xAE.wav", "effect\\S\xC6\xC4\xC0\xCC\xBE\xEE\xBF\xF6\xC5\xA9.wav", "effect\\S\xC0\xCF\xB7\xBA\xC6\xAE\xB8\xAF\xBF\xF6\xC5\xA9.wav"}, 0, 0},  // "effect\S스펠피스트.wav", "effect\S파이어워크.wav", "effect\S일렉트릭워크.wav"
    {2451, 2451, {S(886), S(441)}, {"effect\\S\xBD\xBA\xC6\xAE\xB6\xF3\xC0\xCC\xC5\xB7.wav"}, 0, 0},  // "effect\S스트라이킹.wav"
    {2455, 2455, {T(886), T(441), T(931, kPlaceAtTarget)}, {"effect\\S\xC6\xF7\xC0\xCC\xC1\xF0\xB9\xF6\xBD\xBA\xC5\xCD.wav"}, 0, 0},  // "effect\S포이즌버스터.wav"
    {2461, 2461, {S(934)}, {}, 0, 0},
    {2476, 2476, {S(435), S(886)}, {}, 0, 0},
    {2477, 2477, {S(886), S(913, kPlaceAtTarget), S(439, kPlaceAtTarget)}, {"effect\\G\xC4\xAB\xC6\xAE\xC4\xB3\xB3\xED.wav"}, kNeedSource | kNeedTarget, 0},  // "effect\G카트캐논.wav"
    {2478, 2478, {S(391)}, {"effect\\G\xC4\xAB\xC6\xAE\xBA\xCE\xBD\xBA\xC6\xAE.wav"}, 0, 0},  // "effect\G카트부스트.wav"
    {2480, 2480, {T(216, kPlaceAtSource)}, {"effect\\S\xB9\xD9\xC5\xA8\xC0\xCD\xBD\xBA\xC6\xAE\xB8\xB2.wav"}, kNeedSource | kNeedTarget, 0},  // "effect\S바큠익스트림.wav"
    {2481, 2481, {B(914, kLevel4)}, {}, 0, 0},
    {2482, 2482, {}, {"effect\\G\xB0\xA1\xBD\xC3\xB3\xAA\xB9\xAB\xB5\xA3.wav"}, 0, 0},  // "effect\G가시나무덫.wav"
    {2492, 2492, {S(886)}, {"effect\\G\xC7\xCF\xBF\xEF\xB8\xB5\xBF\xC0\xBA\xEA\xB8\xB8\xB5\xE5\xB6\xF3\xB0\xED\xB6\xF3.wav"}, kShake, 0},  // "effect\G하울링오브만드라고라.wav"
    {2493, 2493, {S(886), S(439, kPlaceAtTarget)}, {"effect\\G\xBD\xBA\xC6\xF7\xBE\xEE\xC0\xCD\xBD\xBA\xC7\xC3\xB7\xCE\xC1\xAF.wav"}, kNeedSource | kNeedTarget, 0},  // "effect\G스포어익스플로젼.wav"
    {2494, 2497, {S(911)}, {}, 0, 0},
    {2515, 2515, {T(859), T(88)}, {}, 0, 0},
    {2517, 2517, {S(886), S(894)}, {"effect\\SR_HOWLINGOFLION.wav"}, 0, 0},
    {8001, 8001, {}, {}, kNeedTarget, 0, SkillExtra::kHeal},
    {8002, 8002, {S(456, kOptional), T(456)}, {}, 0, 0},
    {8004, 8004, {S(505)}, {}, 0, 0},
    {8005, 8005, {S(570, kOptional), T(570)}, {"effect\\h_castling.wav"}, 0, 0},
    {8006, 8006, {S(569, kOptional), T(569)}, {"effect\\h_defence.wav"}, 0, 0},
    {8008, 8008, {S(571)}, {}, 0, 0},
    {8010, 8011, {S(564)}, {}, 0, 0},
    {8016, 8016, {S(183)}, {}, 0, 0},
    {8026, 8026, {S(961)}, {}, 0, 0},
    {8039, 8039, {S(962)}, {}, 0, 0},
    {8204, 8204, {}, {}, kNeedSource, 0, SkillExtra::kMsg126},
    {8206, 8206, {S(368, kStopFirst)}, {"effect\\\xB9\xF6\xBC\xAD\xC5\xA9.wav"}, kShake, 0},  // "effect\버서크.wav"
    {8219, 8219, {S(222)}, {}, 0, 0},
    {8220, 8220, {}, {}, kNeedSource, 0, SkillExtra::kMsg126},
    {8222, 8222, {S(76)}, {}, 0, 0},
    {8238, 8238, {S(112)}, {}, 0, 0},
    {8239, 8239, {T(42)}, {}, 0, 0},
    {8240, 8240, {T(37)}, {}, 0, 0},
};
// clang-format on

const SkillUseRow* FindSkillUseRow(int skillId) {
  for (const SkillUseRow& row : kSkillUseRows)
    if (skillId >= row.first && skillId <= row.last) return &row;
  return nullptr;
}

}  // namespace skilluse

namespace {

// Actor messages of this family.
constexpr int kUseMsgShout = 86;   // game message: the skill shout
constexpr int kUseMsgShake = 122;  // game message: the camera shake
constexpr int kUseMsgSpirits = 82, kUseMsgSpiritsShown = 83;
constexpr int kUseMsgNumber = 88;
constexpr int kUseMsgSkillHit = 37;
constexpr int kUseMsg21 = 21, kUseMsg63 = 63, kUseMsg126 = 126;
constexpr int kUseMsgCompanionFlyTo = 29;     // actor message: a pointer to the place to fly to
constexpr std::size_t kUseCompanionSlot = 0;  // the attached slot of the companion message 101 makes
constexpr int kNumberStyle = 114;
constexpr std::uint32_t kGreenNumber = 0xFF00FF00, kBlueNumber = 0xFF0000FF;
constexpr std::uint32_t kHealLineColour = 0xC8C8FF;
constexpr int kTextHealLine = 1617;
constexpr int kWaveFarUse = 250, kWaveNearUse = 40;
// A repeated stop ends after this many messages even when an effect will not go.
constexpr int kMaxRepeatedStops = 64;

// The skills whose target field is a cell, and those that take no begin pose.
constexpr int kGroundFacingSkills[] = {12, 18, 21, 70, 79, 83, 85, 89, 110, 478, 723};
constexpr int kNoBeginPoseSkills[] = {263, 272, 273, 371, 2327, 2328, 2329, 5203};

bool Listed(const int* first, const int* last, int id) {
  return std::find(first, last, id) != last;
}

ISkillEffect* StartOn(CAbleToMakeEffect* actor, int effectId) {
  return actor ? actor->LaunchEffect(effectId, 0.0f, 0.0f, 0.0f, 0) : nullptr;
}

void SendVector(IStateEffect* effect, const Vector3& v) {
  if (effect) effect->SendMsg(IStateEffect::kMsgVector, reinterpret_cast<std::intptr_t>(&v));
}

void PlayUseWave(const char* wave, float dx, float dz) {
  if (CSoundMgr* sound = GetSoundMgr()) sound->PlayWave(wave, dx, 0.0f, dz, kWaveFarUse, kWaveNearUse, 1.0f);
}

}  // namespace

CAbleToMakeEffect* CGameMode::FindSkillActor(std::uint32_t id) const {
  if (!m_world) return nullptr;
  if (id == static_cast<std::uint32_t>(g_clientState.m_accountId))
    return dynamic_cast<CAbleToMakeEffect*>(m_world->player);
  return dynamic_cast<CAbleToMakeEffect*>(m_world->GetActor(id));
}

bool CGameMode::SetMonsterSkillAction(CAbleToMakeEffect* actor, int skillId) {
  auto* monster = dynamic_cast<CGameActor*>(actor);
  if (!monster) return false;
  int action = -1, loop = 0;
  g_clientState.GetMonsterSkillAction(g_clientState.GetJobName(monster->GetDisplayJob(), -1), skillId, action,
                                      loop);
  if (action == -1) return false;
  monster->SetAction(action * 8 - 8, 1, loop == 0 ? 1 : 0);
  return true;
}

void CGameMode::OnSkillUsedPacket(const PacketView& packet) {
  OnSkillUsed(packet.U16(2), packet.I16(4), packet.U32(6), packet.U32(10), packet.U8(14));
}

void CGameMode::OnSkillUsed(int skillId, int levelField, std::uint32_t targetId, std::uint32_t sourceId,
                            int result) {
  // 1-2. The source announces the skill (a player) or plays its monster action, then takes its pose.
  CAbleToMakeEffect* source = FindSkillActor(sourceId);
  if (source) {
    auto* sourceActor = dynamic_cast<CGameActor*>(source);
    if ((skillId == 249 || skillId == 8220) && sourceActor) sourceActor->SetState(2, 1);
    bool actionSet = false;
    if (!CClientState::IsMonsterActor(dynamic_cast<IStateActor*>(source)) && skillId != 9) {
      const bool namesTarget = skillId == 334 || skillId == 335;
      SendMsg(kUseMsgShout, skillId, reinterpret_cast<std::intptr_t>(static_cast<CGameObject*>(source)),
              namesTarget ? static_cast<std::int64_t>(targetId) : levelField);
    } else {
      actionSet = SetMonsterSkillAction(source, skillId);
    }
    if (!actionSet && sourceActor &&
        !Listed(std::begin(kNoBeginPoseSkills), std::end(kNoBeginPoseSkills), skillId)) {
      int effect = 0, motion = 0;
      g_clientState.GetSkillBeginEffect(skillId, effect, motion);
      if (sourceActor->m_state != 1 && motion == 1)
        sourceActor->SetState(7, 1);
      else
        sourceActor->SetState(motion, 1);
    }
  }
  // 3-4. The target, and where the source turns.
  CAbleToMakeEffect* target = FindSkillActor(targetId);
  if (Listed(std::begin(kGroundFacingSkills), std::end(kGroundFacingSkills), skillId)) {
    if (source) {
      float x = 0.0f, z = 0.0f;
      CellToWorld(static_cast<int>(targetId >> 16), static_cast<int>(targetId & 0xFFFF), x, z);
      source->FaceToward(x, z);
    }
  } else if (skillId == 124 || skillId == 131) {
    auto* object = m_world ? dynamic_cast<CRenderObject*>(m_world->GetSkillObject(targetId)) : nullptr;
    if (object && source) source->FaceToward(object->m_pos.x, object->m_pos.z);
  } else {
    if (skillId == 244 && source && m_world && source == m_world->player) {
      IWindowMgrLink& windows = WindowMgrLink();
      if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) {
        for (int id : {kHomunInfoWnd, kHomunSkillListWnd})
          if (windows.IsWindowOpen(id)) mgr->DeleteWindow(id);
      }
      g_clientState.ClearHomunculusInfo();
      g_clientState.m_homunValues.present = 0;
    }
    if (source && target && source != target) source->FaceToward(target->m_pos.x, target->m_pos.z);
  }
  // 5. A failed use starts nothing.
  if (result == 0) return;
  // 6-7. The skill's row.
  if (const SkillUseRow* row = skilluse::FindSkillUseRow(skillId))
    RunSkillUseRow(*row, skillId, levelField, targetId, sourceId, source, target);
}

void CGameMode::RunSkillUseRow(const SkillUseRow& row, int skillId, int levelField, std::uint32_t targetId,
                               std::uint32_t sourceId, CAbleToMakeEffect* source, CAbleToMakeEffect* target) {
  using skilluse::kAimAtTarget, skilluse::kBetween, skilluse::kIfPlayerJobTarget, skilluse::kIfSourceIsPlayer,
      skilluse::kLevel4, skilluse::kNeedSource, skilluse::kNeedTarget, skilluse::kOnPlayer,
      skilluse::kOnSkillObject, skilluse::kOnSource, skilluse::kOnTarget, skilluse::kOptional,
      skilluse::kPlaceAtSource, skilluse::kPlaceAtTarget, skilluse::kShake, skilluse::kSoundAtTarget,
      skilluse::kStopFirst, skilluse::kUnlessRunning, skilluse::SkillExtra, skilluse::SkillLaunch,
      skilluse::SkillMotion, skilluse::kSkillMotions;
  CRenderObject* object = m_world ? dynamic_cast<CRenderObject*>(m_world->GetSkillObject(targetId)) : nullptr;
  auto* player = m_world ? dynamic_cast<CAbleToMakeEffect*>(m_world->player) : nullptr;
  // Every actor the row names must be there.
  bool needSource = (row.flags & kNeedSource) != 0 || row.motion != 0;
  bool needTarget = (row.flags & (kNeedTarget | kSoundAtTarget)) != 0;
  bool needObject = false;
  for (const SkillLaunch& l : row.launches) {
    if (l.effect < 0) break;
    const bool optional = (l.flags & kOptional) != 0;
    if ((l.on == kOnSource || (l.flags & kPlaceAtSource)) && !optional) needSource = true;
    if ((l.on == kOnTarget || (l.flags & (kPlaceAtTarget | kAimAtTarget))) && !optional) needTarget = true;
    if (l.on == kBetween) needSource = needTarget = true;
    if (l.on == kOnSkillObject) needObject = true;
    if (l.on == kOnPlayer && !player) return;
  }
  if ((needSource && !source) || (needTarget && !target) || (needObject && !object)) return;
  if (row.extra == SkillExtra::kServiceZeroOnly && ServiceType != 0) return;
  const int clamped = std::max(1, skillId == 9 ? levelField : std::min(levelField, 10));

  // The effects, in order.
  for (const SkillLaunch& l : row.launches) {
    if (l.effect < 0) break;
    if ((l.flags & kIfSourceIsPlayer) && (!source || source != player)) continue;
    if (l.on == kBetween) {
      LaunchEffectBetween(l.effect, source, target, (l.flags & kLevel4) ? 4 : -1);
      continue;
    }
    CAbleToMakeEffect* on = l.on == kOnSource   ? source
                            : l.on == kOnTarget ? target
                            : l.on == kOnPlayer ? player
                                                : nullptr;
    if (l.on == kOnSkillObject) on = dynamic_cast<CAbleToMakeEffect*>(object);
    if (!on) continue;
    if (l.flags & kIfPlayerJobTarget) {
      auto* shown = dynamic_cast<IStateActor*>(target);
      if (!shown || !CClientState::IsPlayerJob(shown->DisplayJob())) continue;
    }
    if ((l.flags & kUnlessRunning) && on->HasEffect(l.effect)) continue;
    if (l.flags & kStopFirst) SendActorMsg(on, CAbleToMakeEffect::kMsgStopEffect, l.effect);
    ISkillEffect* effect = StartOn(on, l.effect);
    if (l.flags & kPlaceAtTarget) SendVector(effect, target->m_pos);
    if (l.flags & kPlaceAtSource) SendVector(effect, source->m_pos);
    if (l.flags & kAimAtTarget) SendVector(effect, Vector3(0.0f, static_cast<float>(targetId), 0.0f));
  }

  // The steps that are no plain effect start.
  switch (row.extra) {
    case SkillExtra::kHeal: {
      if (levelField >= 4000) {
        EffectMgrLink().LaunchEffectFor(static_cast<int>(targetId), 325, target->m_pos, nullptr, -1, false);
      } else {
        StartOn(target, levelField >= 2000 ? 313 : levelField >= 200 ? 312 : 7);
      }
      SendActorMsg(target, kUseMsgNumber, levelField, kGreenNumber, kNumberStyle);
      break;
    }
    case SkillExtra::kBlueLevel:
      SendActorMsg(target, kUseMsgNumber, std::max(1, levelField), kBlueNumber, kNumberStyle);
      break;
    case SkillExtra::kBlueUnclamped:
      if (target) SendActorMsg(target, kUseMsgNumber, levelField, kBlueNumber, kNumberStyle);
      break;
    case SkillExtra::kSpirits:
      SendActorMsg(source, kUseMsgSpirits, clamped * 400);
      if (auto* actor = dynamic_cast<CGameActor*>(source)) actor->SetState(13, 1);
      if (source != player) SendActorMsg(source, kUseMsgSpiritsShown);
      break;
    case SkillExtra::kHealLine:
      if (source && source == player && target) {
        const std::string text =
            FormatMessageText(kTextHealLine, {FindActorName(static_cast<int>(targetId)), levelField});
        WindowMgrLink().AddChatLine(text.c_str(), kHealLineColour, 0);
      }
      break;
    case SkillExtra::kMsg126:
      SendActorMsg(source, kUseMsg126);
      break;
    case SkillExtra::kMsg63:
      SendActorMsg(source, kUseMsg63);
      break;
    case SkillExtra::kMsg63Both:
      if (source) SendActorMsg(source, kUseMsg63);
      SendActorMsg(target, kUseMsg63);
      break;
    case SkillExtra::kMsg21:
      SendActorMsg(source, kUseMsg21, 30);
      break;
    case SkillExtra::kInterval30:
      source->SetTicksPerFrame(30);
      break;
    case SkillExtra::kRing:
      for (int i = 0; i < 10; ++i) {
        const int angle = 36 * i + StateRandom().Next() % 36;
        ISkillEffect* effect = StartOn(source, 801);
        SendVector(effect, Vector3(source->m_pos.x + 80.0f * CosDeg(angle), source->m_pos.y,
                                   source->m_pos.z + 80.0f * SinDeg(angle)));
      }
      break;
    case SkillExtra::kPick411:
      if (source->HasEffect(443))
        StartOn(source, 444);
      else if (!source->HasEffect(442))
        StartOn(source, 442);
      break;
    case SkillExtra::kLevelEffect:
      for (int effect : {461, clamped}) {
        for (int n = 0; n < kMaxRepeatedStops && source->HasEffect(effect); ++n)
          SendActorMsg(source, CAbleToMakeEffect::kMsgStopEffect, effect);
        StartOn(source, effect);
      }
      break;
    case SkillExtra::kStop445:
      for (int n = 0; n < kMaxRepeatedStops && source->HasEffect(445); ++n)
        SendActorMsg(source, CAbleToMakeEffect::kMsgStopEffect, 445);
      break;
    case SkillExtra::kDuplelight:
      if (!target->HasEffect(833)) SendVector(StartOn(target, 833), Vector3(2.0f, 0.0f, 0.0f));
      break;
    case SkillExtra::kShadowLink:
      if (sourceId != 0 && targetId != 0)
        SendVector(StartOn(source, 819),
                   Vector3(static_cast<float>(sourceId), static_cast<float>(targetId), 0.0f));
      break;
    case SkillExtra::kCompanionFlyTo:
      // The place is the skill object's own member: it outlives the message.
      if (auto* actor = dynamic_cast<CGameActor*>(source))
        if (CGameObject* companion = actor->m_attachedSlots[kUseCompanionSlot])
          SendActorMsg(companion, kUseMsgCompanionFlyTo, reinterpret_cast<std::intptr_t>(&object->m_pos));
      break;
    case SkillExtra::kNone:
    case SkillExtra::kServiceZeroOnly:
      break;
  }

  // The sounds, at the listener or at the target.
  for (const char* wave : row.sounds) {
    if (!wave) break;
    if ((row.flags & kSoundAtTarget) && player)
      PlayUseWave(wave, target->m_pos.x - player->m_pos.x, target->m_pos.z - player->m_pos.z);
    else
      PlayUseWave(wave, 0.0f, 0.0f);
  }
  if (row.flags & kShake) SendMsg(kUseMsgShake, 0);
  if (row.motion != 0) {
    const SkillMotion& m = kSkillMotions[row.motion - 1];
    source->PlayFixedMotion(m.action, m.first, m.last, m.nextAction, m.nextFrame, m.timed != 0,
                            static_cast<std::uint32_t>(m.ms), m.loop != 0);
  }
}

// ---- Skill damage ----

namespace {

// The damage packets' record (SkillDamageInfo): cell x and y stay -1 without a cell.
SkillHitRecord ReadSkillDamage(const PacketView& p, int damageAt, bool wideDamage, int cellAt) {
  SkillHitRecord r;
  r.skillId = p.U16(2);
  r.targetId = p.I32(8);
  r.spare = p.I32(12);
  r.attackMs = p.I32(16);
  r.damageMs = p.I32(20);
  r.damage = wideDamage ? p.I32(damageAt) : p.I16(damageAt);
  const int after = damageAt + (wideDamage ? 4 : 2);
  r.level = p.I16(after);
  r.hitCount = p.I16(after + 2);
  r.actionType = p.U8(after + 4);
  if (cellAt >= 0) {
    r.slideX = p.I16(cellAt);
    r.slideY = p.I16(cellAt + 2);
  }
  return r;
}

}  // namespace

CAbleToMakeEffect* CGameMode::DeliverSkillDamage(const SkillHitRecord& info, std::uint32_t sourceId,
                                                 bool& isPlayer) {
  isPlayer = false;
  if (!m_world) return nullptr;
  const auto record = reinterpret_cast<std::intptr_t>(&info);
  if (sourceId == static_cast<std::uint32_t>(g_clientState.m_accountId) && m_world->player) {
    SendActorMsg(m_world->player, kUseMsgSkillHit, record);
    isPlayer = true;
    return dynamic_cast<CAbleToMakeEffect*>(m_world->player);
  }
  if (CGameObject* actor = m_world->GetActor(sourceId)) {
    SendActorMsg(actor, kUseMsgSkillHit, record);
    return dynamic_cast<CAbleToMakeEffect*>(actor);
  }
  if (CGameObject* object = m_world->GetSkillObject(sourceId)) SendActorMsg(object, kUseMsgSkillHit, record);
  return nullptr;
}

void CGameMode::AnnounceSkillDamage(CAbleToMakeEffect* source, const SkillHitRecord& info,
                                    bool sourceIsPlayer) {
  if (!source) return;
  if (!CClientState::IsMonsterActor(dynamic_cast<IStateActor*>(source))) {
    SendMsg(kUseMsgShout, info.skillId, reinterpret_cast<std::intptr_t>(static_cast<CGameObject*>(source)),
            info.level);
  } else if (!sourceIsPlayer) {
    SetMonsterSkillAction(source, info.skillId);
  }
}

void CGameMode::OnSkillDamage(const PacketView& packet) {
  const SkillHitRecord info = ReadSkillDamage(packet, 24, false, -1);
  bool isPlayer = false;
  CAbleToMakeEffect* source = DeliverSkillDamage(info, packet.U32(4), isPlayer);
  AnnounceSkillDamage(source, info, isPlayer);
}

void CGameMode::OnSkillDamageAt(const PacketView& packet) {
  const SkillHitRecord info = ReadSkillDamage(packet, 28, false, 24);
  bool isPlayer = false;
  CAbleToMakeEffect* source = DeliverSkillDamage(info, packet.U32(4), isPlayer);
  AnnounceSkillDamage(source, info, isPlayer);
}

void CGameMode::OnSkillDamageEx(const PacketView& packet) {
  const SkillHitRecord info = ReadSkillDamage(packet, 24, true, -1);
  const std::uint32_t targetId = packet.U32(8);
  const bool targetIsPlayer = targetId == static_cast<std::uint32_t>(g_clientState.m_accountId);
  if (info.skillId == 2242 && targetIsPlayer) return;
  bool isPlayer = false;
  CAbleToMakeEffect* source = DeliverSkillDamage(info, packet.U32(4), isPlayer);
  CAbleToMakeEffect* target = FindSkillActor(targetId);
  auto* sourceActor = dynamic_cast<CGameActor*>(source);
  if (source && target) {
    switch (info.skillId) {
      case 662:
        if (source != target) StartOn(target, 372);
        break;
      case 708:
      case 2213:
        StartOn(target, 92);
        if (sourceActor) sourceActor->SetState(7, 1);
        break;
      case 2003:
        if (sourceActor) sourceActor->SetState(2, 1);
        StartOn(target, 183);
        break;
      case 2454:
        StartOn(source, 886);
        for (int effect : {886, 894, 930}) StartOn(target, effect);
        break;
      default:
        break;
    }
  }
  if (source && info.skillId == 2203 && !source->HasEffect(726)) {
    StartOn(source, 726);
    if (sourceActor) sourceActor->SetState(7, 1);
  }
  if (target) {
    struct DamageRow {
      int skill, effect, effect2;
      const char* wave;
      bool waveFirst;
    };
    static constexpr DamageRow kDamageRows[] = {
        {731, 587, -1, "effect\\\xC6\xF8\xBF\xB0\xB7\xE6.wav", false},   // "effect\폭염룡.wav"
        {2008, 587, -1, "effect\\\xC6\xF8\xBF\xB0\xB7\xE6.wav", false},  // "effect\폭염룡.wav"
        {2238, 146, -1, "effect\\hunter_shockwavetrap.wav", true},
        {2239, 585, -1, "effect\\hunter_landmine.wav", false},
        {2253, 583, -1, "effect\\\xC6\xF8\xBF\xB0\xB7\xE6.wav", false},  // "effect\폭염룡.wav"
        {2254, 135, -1, "effect\\ef_frostdiver.wav", false},
        {2259, 583, 49, "effect\\\xC6\xF8\xBF\xB0\xB7\xE6.wav", false},  // "effect\폭염룡.wav"
        {2261, 585, -1, "effect\\\xC6\xF8\xBF\xB0\xB7\xE6.wav", false},  // "effect\폭염룡.wav"
        {2304, 183, -1, nullptr, false},
        {2481, 901, -1, "effect\\\xC6\xF8\xBF\xB0\xB7\xE6.wav", true},  // "effect\폭염룡.wav"
    };
    if (info.skillId == 141 && info.level == -1) StartOn(target, 129);
    for (const DamageRow& row : kDamageRows) {
      if (row.skill != info.skillId) continue;
      if (row.waveFirst && row.wave) PlayUseWave(row.wave, 0.0f, 0.0f);
      StartOn(target, row.effect);
      if (row.effect2 >= 0) StartOn(target, row.effect2);
      if (!row.waveFirst && row.wave) PlayUseWave(row.wave, 0.0f, 0.0f);
    }
  }
  AnnounceSkillDamage(source, info, isPlayer);
}

// ---- Install ----

void InstallSkillUseHandlers() {
  static constexpr GameHandlerEntry kEntries[] = {
      {0x011A, GameHandler<&CGameMode::OnSkillUsedPacket>},
      {0x0114, GameHandler<&CGameMode::OnSkillDamage>},
      {0x0115, GameHandler<&CGameMode::OnSkillDamageAt>},
      {0x01DE, GameHandler<&CGameMode::OnSkillDamageEx>},
  };
  InstallGameHandlers(kEntries);
  InstallGroundSkillHandlers();
  InstallRecoveryHandlers();
}
