#pragma once
// Action file names used by the sprite table tests, as the code-page-949 bytes the tables hold.
namespace sprite_names {

inline constexpr const char* kSwordsmanM = "\xB0\xCB\xBB\xE7_\xB3\xB2.act";  // 검사_남.act
inline constexpr const char* kDancerTrousersM =
    "\xB9\xAB\xC8\xF1\xB9\xD9\xC1\xF6_\xB3\xB2.act";  // 무희바지_남.act
inline constexpr const char* kLordKnightQuotedM =
    "\xB7\xCE\xB5\xE5\xB3\xAA\xC0\xCC\xC6\xAE_\xB3\xB2''.act";  // 로드나이트_남''.act
inline constexpr const char* kLordKnightM =
    "\xB7\xCE\xB5\xE5\xB3\xAA\xC0\xCC\xC6\xAE_\xB3\xB2.act";               // 로드나이트_남.act
inline constexpr const char* kWeddingM = "\xB0\xE1\xC8\xA5_\xB3\xB2.act";  // 결혼_남.act
inline constexpr const char* kWeddingF = "\xB0\xE1\xC8\xA5_\xBF\xA9.act";  // 결혼_여.act
inline constexpr const char* kOldPecoCrusaderM =
    "\xB1\xB8\xC6\xE4\xC4\xDA\xC5\xA9\xB7\xE7\xBC\xBC\xC0\xCC\xB4\xF5_\xB3\xB2.act";  // 구페코크루세이더_남.act
inline constexpr const char* kFoxMageM =
    "\xBF\xA9\xBF\xEC\xB8\xB6\xB9\xFD\xBB\xE7_\xB3\xB2.act";  // 여우마법사_남.act
inline constexpr const char* kOstrichBardM =
    "\xC5\xB8\xC1\xB6\xB9\xD9\xB5\xE5_\xB3\xB2.act";  // 타조바드_남.act
inline constexpr const char* kSoulStarFusionF =
    "\xBC\xBA\xC1\xA6\xC0\xB6\xC7\xD5_\xBF\xA9.act";  // 성제융합_여.act
inline constexpr const char* kStarFusionF =
    "\xB1\xC7\xBC\xBA\xC0\xB6\xC7\xD5_\xBF\xA9.act";  // 권성융합_여.act
inline constexpr const char* kFoxSorcererM1 =
    "\xBF\xA9\xBF\xEC\xBC\xD2\xBC\xAD\xB7\xAF_\xB3\xB2_1.act";  // 여우소서러_남_1.act
inline constexpr const char* kGameMaster2M =
    "\xBF\xEE\xBF\xB5\xC0\xDA"
    "2_\xB3\xB2.act";                                                           // 운영자2_남.act
inline constexpr const char* kSwordMercenary = "\xB0\xCB\xBF\xEB\xBA\xB4.act";  // 검용병.act
inline constexpr const char* kSpearMercenary = "\xC3\xA2\xBF\xEB\xBA\xB4.act";  // 창용병.act
inline constexpr const char* kBowMercenary = "\xC8\xB0\xBF\xEB\xBA\xB4.act";    // 활용병.act
inline constexpr const char* kAssassinCrossM =
    "\xBE\xEE\xBD\xD8\xBD\xC5\xC5\xA9\xB7\xCE\xBD\xBA_\xB3\xB2.act";     // 어쌔신크로스_남.act
inline constexpr const char* kRogueF = "\xB7\xCE\xB1\xD7_\xBF\xA9.act";  // 로그_여.act
inline constexpr const char* kRogueM = "\xB7\xCE\xB1\xD7_\xB3\xB2.act";  // 로그_남.act
inline constexpr const char* kOstrichClownM =
    "\xC5\xB8\xC1\xB6\xC5\xA9\xB6\xF3\xBF\xEE_\xB3\xB2.act";                     // 타조크라운_남.act
inline constexpr const char* kClownM = "\xC5\xAC\xB6\xF3\xBF\xEE_\xB3\xB2.act";  // 클라운_남.act
inline constexpr const char* kOstrichBardF =
    "\xC5\xB8\xC1\xB6\xB9\xD9\xB5\xE5_\xBF\xA9.act";  // 타조바드_여.act
inline constexpr const char* kMinstrelF = "\xB9\xCE\xBD\xBA\xC6\xAE\xB7\xB2_\xBF\xA9.act";  // 민스트럴_여.act
inline constexpr const char* kOboroM = "oboro_\xB3\xB2.act";                                // oboro_남.act
inline constexpr const char* kOktoberfestM =
    "\xBF\xC1\xC5\xE4\xB9\xF6\xC6\xD0\xBD\xBA\xC6\xAE_\xB3\xB2.act";  // 옥토버패스트_남.act
inline constexpr const char* kRangerWolfF =
    "\xB7\xB9\xC0\xCE\xC1\xAE\xB4\xC1\xB4\xEB_\xBF\xA9.act";  // 레인져늑대_여.act
inline constexpr const char* kRangerWolfF1 =
    "\xB7\xB9\xC0\xCE\xC1\xAE\xB4\xC1\xB4\xEB_\xBF\xA9_1.act";  // 레인져늑대_여_1.act
inline constexpr const char* kGryphonGuardM =
    "\xB1\xD7\xB8\xAE\xC6\xF9\xB0\xA1\xB5\xE5_\xB3\xB2.act";  // 그리폰가드_남.act
inline constexpr const char* kGryphonGuardF =
    "\xB1\xD7\xB8\xAE\xC6\xF9\xB0\xA1\xB5\xE5_\xBF\xA9.act";              // 그리폰가드_여.act
inline constexpr const char* kSummerM = "\xBF\xA9\xB8\xA7_\xB3\xB2.act";  // 여름_남.act
inline constexpr const char* kSummerF = "\xBF\xA9\xB8\xA7_\xBF\xA9.act";  // 여름_여.act
inline constexpr const char* kDancerF = "\xB9\xAB\xC8\xF1_\xBF\xA9.act";  // 무희_여.act
inline constexpr const char* kWanderer1F = "\xBF\xF8\xB4\xF5\xB7\xAF_\xBF\xA9_1.act";  // 원더러_여_1.act
inline constexpr const char* kNoviceF = "\xC3\xCA\xBA\xB8\xC0\xDA_\xBF\xA9.act";       // 초보자_여.act
inline constexpr const char* kWedding = "\xBF\xFE\xB5\xF9.act";                        // 웨딩.act
// First and last rows of each insertion block.
inline constexpr const char* kFirstRow = "frog_kagerou_\xB3\xB2.act";  // frog_kagerou_남.act
inline constexpr const char* kLastMaleRow =
    "\xC8\xAD\xC0\xCC\xC6\xAE\xBD\xBA\xB9\xCC\xBD\xBA\xB8\xE4\xB5\xC5\xC1\xF6_\xB3\xB2.act";  // 화이트스미스멧돼지_남.act
inline constexpr const char* kFirstMale1Row = "\xB0\xA1\xB5\xE5_\xB3\xB2_1.act";  // 가드_남_1.act
inline constexpr const char* kLastMale1Row =
    "\xC5\xB8\xC1\xB6\xB9\xCE\xBD\xBA\xC6\xAE\xB7\xB2_\xB3\xB2_1.act";     // 타조민스트럴_남_1.act
inline constexpr const char* kFirstFemaleRow = "frog_oboro_\xBF\xA9.act";  // frog_oboro_여.act
inline constexpr const char* kLastFemaleRow = kBowMercenary;               // 활용병.act
inline constexpr const char* kFirstFemale1Row = "\xB0\xA1\xB5\xE5_\xBF\xA9_1.act";  // 가드_여_1.act
inline constexpr const char* kLastFemale1Row =
    "\xC5\xB8\xC1\xB6\xBF\xF8\xB4\xF5\xB7\xAF_\xBF\xA9_1.act";               // 타조원더러_여_1.act
inline constexpr const char* kCartSummonerM = "cart_summoner_\xB3\xB2.act";  // cart_summoner_남.act

// The monster and NPC files whose frame counts come from the action file itself.
inline constexpr const char* kWithoutFrameCounts[] = {
    "FACEWORM.act",       "FACEWORM_QUEEN.act", "GRIM_REAPER_ANKOU.act",
    "abyss_arthur.act",   "antonio.act",        "bacsojin.act",
    "banshee.act",        "bigfoot.act",        "bon_gun.act",
    "chung_e.act",        "deviruchi.act",      "eddga.act",
    "gazeti.act",         "ghoul.act",          "grand_pere.act",
    "horn_scaraba2.act",  "kobold_archer.act",  "lunatic.act",
    "marduk.act",         "mavka.act",          "mm_sarah.act",
    "moonlight.act",      "munak.act",          "nasarin.act",
    "necromancer.act",    "nine_tail.act",      "piamette.act",
    "raydric_archer.act", "s_nydhog.act",       "skel_archer.act",
    "sohee.act",          "wander_man.act",     "wind_ghost.act",
    "zombie.act",
};

}  // namespace sprite_names
