// The pet's levels, words, emotions, talk values and lines, accessory and illustration files; the
// default emotion table, the pet's reset and the player's appearance overrides.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "core/LuaBridge.h"
#include "res/ResourceCache.h"
#include "res/ServiceSettings.h"
#include "state/ClientState.h"
#include "state/StateRandom.h"
#include "state/StateText.h"

namespace {

constexpr const char* kDefaultAccessoryAct =
    "\xB8\xF3\xBD\xBA\xC5\xCD\\chocho_\xB9\xE6\xB5\xB6\xB8\xE9.act";  // "몬스터\chocho_방독면.act"
constexpr const char* kDefaultIllust =
    "\xC0\xAF\xC0\xFA\xC0\xCE\xC5\xCD\xC6\xE4\xC0\xCC\xBD\xBA\\illust\\\xC6\xEA_\xC6\xF7\xB8\xB5.bmp";
// "유저인터페이스\illust\펫_포링.bmp"

// The element of the pet talk document named by a pet job; any other job talks as "didiri".
struct PetName {
  int job;
  const char* name;
};
constexpr PetName kPetNames[] = {
    {1010, "wilow"},
    {1011, "chonchon"},
    {1014, "spore"},
    {1019, "pecopeco"},
    {1023, "ork_warrior"},
    {1026, "munak"},
    {1029, "isis"},
    {1031, "poporing"},
    {1035, "hunter_fly"},
    {1040, "GOLEM"},
    {1041, "mummy"},
    {1042, "steel_chonchon"},
    {1049, "picky"},
    {1052, "rocker"},
    {1056, "smokie"},
    {1057, "yoyo"},
    {1058, "metaller"},
    {1063, "lunatic"},
    {1077, "poison_spore"},
    {1090, "mastering"},
    {1096, "angeling"},
    {1101, "baphomet_j"},
    {1107, "desert_wolf_babe"},
    {1109, "deviruchi"},
    {1110, "dokebi"},
    {1113, "drops"},
    {1122, "goblin_1"},
    {1123, "goblin_2"},
    {1125, "goblin_4"},
    {1143, "MARIONETTE"},
    {1148, "MEDUSA"},
    {1150, "moonlight"},
    {1155, "petit"},
    {1159, "phreeoni"},
    {1166, "savage"},
    {1167, "savage_babe"},
    {1170, "sohee"},
    {1179, "WHISPER"},
    {1180, "nine_tail"},
    {1188, "bon_gun"},
    {1200, "zherlthsh"},
    {1208, "wander_man"},
    {1213, "high_orc"},
    {1214, "choco"},
    {1242, "MARIN"},
    {1245, "gobline_xmas"},
    {1275, "alice"},
    {1297, "ancient_mummy"},
    {1299, "GOBLIN_LEADER"},
    {1301, "am_mut"},
    {1307, "cat_o_nine_tail"},
    {1369, "grand_peco"},
    {1370, "SUCCUBUS"},
    {1374, "INCUBUS"},
    {1379, "NIGHTMARE_TERROR"},
    {1382, "diabolic"},
    {1385, "deleter_"},
    {1401, "SHINOBI"},
    {1404, "MIYABI_NINGYO"},
    {1416, "WICKED_NYMPH"},
    {1495, "STONE_SHOOTER"},
    {1504, "DULLAHAN"},
    {1505, "LOLI_RURI"},
    {1512, "hyegun"},
    {1513, "CIVIL_SERVANT"},
    {1519, "CHUNG_E"},
    {1586, "LEAF_CAT"},
    {1622, "teddy_bear"},
    {1630, "BACSOJIN_"},
    {1631, "CHUNG_E"},
    {1632, "gremlin"},
    {1735, "ALICEL"},
    {1736, "ALIOT"},
    {1737, "ALIZA"},
    {1773, "hodremlin"},
    {1782, "roween"},
    {1815, "event_ricecake"},
    {1837, "ECLIPSE_P"},
    {1879, "ECLIPSE_P"},
    {1894, "pouring"},
    {1963, "P_CHUNG_E"},
    {2200, "J_TAINI"},
    {2210, "XMAS_LUNATIC"},
    {2313, "TIKBALANG"},
    {2336, "DOMOVOI"},
    {2398, "LITTLE_DIDIRI"},
    {2995, "xm_teddy_bear"},
    {3257, "male_didiri"},
    {3258, "female_didiri"},
    {3261, "BLUE_UNICORN"},
    {3495, "dr_eggring"},
    {3496, "dr_lunatic"},
    {3636, "LITTLE_ISIS"},
    {3669, "diabolic2"},
    {3670, "deleter_2"},
    {3731, "scatleton"},
    {3790, "sweets_drops"},
    {3971, "skelion"},
    {20338, "nightmare_terror_mj"},
    {20373, "nightmare_terror_mj"},
    {20420, "wander_man_mj"},
    {20423, "bacsojin2"},
    {20424, "moonlight"},
    {20425, "phreeoni"},
    {20571, "ORK_HERO2"},
    {20619, "gloomundernight2"},
    {20696, "child_admin_b"},
    {20697, "child_admin_a"},
    {21089, "WANDERING_DUCK"},
    {21290, "pet_kiel"},
};

const char* PetElementName(int job) {
  for (const PetName& p : kPetNames)
    if (p.job == job) return p.name;
  return "didiri";
}

const char* HungerLevelName(int level) {
  static const char* const kNames[] = {"hungry", "bit_hungry", "noting", "full", "so_full"};
  return level >= 0 && level <= 4 ? kNames[level] : "hungry";
}

const char* PetSituationName(int situation) {
  static const char* const kNames[] = {"feeding", "hunting",  "danger",   "dead",     "stand",  "perfor_s",
                                       "levelup", "perfor_1", "perfor_2", "perfor_3", "connect"};
  return situation >= 0 && situation <= 10 ? kNames[situation] : "normal";
}

// Levels by bands: the first band of the table whose upper bound the value does not pass, from the
// lowest value of the first; 0 outside them all.
struct LevelBand {
  int upTo;
  int level;
};

int LevelOf(const LevelBand* bands, std::size_t count, int lowest, int value) {
  if (value < lowest) return 0;
  for (std::size_t i = 0; i < count; ++i)
    if (value <= bands[i].upTo) return bands[i].level;
  return 0;
}

// Hunger: 0 to 10 level 0, 11 to 25 level 1, 26 to 75 level 2, 76 to 90 level 3, 91 to 100 level 4.
constexpr LevelBand kHungerLevels[] = {{10, 0}, {25, 1}, {75, 2}, {90, 3}, {100, 4}};
// Intimacy divided by 10: the same bands but for 25 (intimacy 250 to 259), which is already level 2,
// as the shown word changes only after 250. Each table has its own bands, so neither moves the other.
constexpr LevelBand kIntimacyLevels[] = {{10, 0}, {24, 1}, {75, 2}, {90, 3}, {100, 4}};

// A word for a value: the first band whose upper bound the value does not pass; the last word for a
// value outside every band.
struct Band {
  int upTo;
  const char* word;
};

const char* Word(const Band* bands, std::size_t count, int value, const char* unknown) {
  if (value < 0) return unknown;
  for (std::size_t i = 0; i < count; ++i)
    if (value <= bands[i].upTo) return bands[i].word;
  return unknown;
}

constexpr Band kIntimacyWords[] = {
    {100, "\xBC\xAD\xB8\xD4\xBC\xAD\xB8\xD4\xC7\xD4"},  // 서먹서먹함
    {250, "\xBE\xEE\xBB\xF6\xC7\xD4"},                  // 어색함
    {750, "\xBA\xB8\xC5\xEB"},                          // 보통
    {900, "\xC4\xA3\xC7\xD4"},                          // 친함
    {1000, "\xC0\xFD\xC4\xA3\xC7\xD4"},                 // 절친함
};
constexpr const char* kUnknownIntimacy =
    "\xC0\xFA\xB4\xC2 \xB8\xF0\xB8\xA8\xB4\xCF\xB4\xD9\xBE\xC6\xBE\xC6\xBE\xC6.";  // 저는 모릅니다아아아.
constexpr Band kHungerWords[] = {
    {10, "\xB9\xE8\xB0\xED\xC7\xC4"},                    // 배고픔
    {25, "\xC3\xE2\xC3\xE2\xC7\xD4"},                    // 출출함
    {75, "\xBA\xB8\xC5\xEB"},                            // 보통
    {90, "\xB9\xE8\xBA\xCE\xB8\xA7"},                    // 배부름
    {100, "\xBE\xC6\xC1\xD6 \xB9\xE8\xBA\xCE\xB8\xA7"},  // 아주 배부름
};
constexpr const char* kUnknownHunger = "\xB8\xF4\xB6\xF3\xBF\xE4.";  // 몰라요.

constexpr int kKept = -2;  // an entry the reset leaves as it is

// The default emotions by hunger level, intimacy level and situation.
constexpr std::int32_t kDefaultEmotions[5][5][7] = {
    {
        {32, 32, 29, 29, 6, 23, kKept},
        {32, 32, 29, 29, 6, 6, 4},
        {20, 32, -1, 32, 4, 20, 9},
        {33, -1, -1, 9, 20, 9, 5},
        {18, -1, -1, 20, 33, 2, 5},
    },
    {
        {20, 32, 29, 29, 32, 32, kKept},
        {20, 32, -1, 32, 29, 32, 32},
        {33, -1, -1, 9, 20, 9, 5},
        {18, -1, -1, 20, 33, 2, 5},
        {15, -1, -1, 19, 3, 2, 21},
    },
    {
        {32, 32, -1, 32, 29, 4, kKept},
        {20, -1, -1, 9, 9, 9, 20},
        {33, -1, -1, 20, 33, 2, 5},
        {18, -1, -1, 19, 18, 2, 21},
        {15, 21, -1, 23, 14, 33, 21},
    },
    {
        {32, -1, -1, 9, 9, 9, kKept},
        {32, -1, -1, 20, 20, 20, 9},
        {20, -1, -1, 19, 21, 2, 5},
        {33, 21, 19, 23, 3, 33, 21},
        {18, 21, 26, 28, 30, 22, 18},
    },
    {
        {23, -1, -1, 20, 20, 20, kKept},
        {32, -1, -1, 19, 20, 0, 0},
        {32, 21, 19, 23, 18, 33, 21},
        {20, 21, 26, 28, 3, 18, 18},
        {20, 21, 26, 28, 30, 18, 30},
    },
};

}  // namespace

// ---- Levels and words ----

int CClientState::GetPetIntimacyLevel(int intimacy) {
  return LevelOf(kIntimacyLevels, std::size(kIntimacyLevels), 0, intimacy / 10);
}

int CClientState::GetPetHungerLevel(int hunger) {
  return LevelOf(kHungerLevels, std::size(kHungerLevels), 0, hunger);
}

void CClientState::GetPetIntimacyText(int intimacy, std::string& out) {
  out = Word(kIntimacyWords, std::size(kIntimacyWords), intimacy, kUnknownIntimacy);
}

void CClientState::GetPetHungerText(int hunger, std::string& out) {
  out = Word(kHungerWords, std::size(kHungerWords), hunger, kUnknownHunger);
}

// ---- Emotions and talk ----

int CClientState::GetPetEmotion(int hungerLevel, int intimacyLevel, int situation) const {
  if (hungerLevel < 0 || hungerLevel > 4 || intimacyLevel < 0 || intimacyLevel > 4 || situation < 0 ||
      situation > 6)
    return -1;
  const std::int32_t v = m_petEmotionTable[hungerLevel][intimacyLevel][situation];
  return v == -1 ? -1 : v * 10 + 2;
}

const std::int16_t* CClientState::GetPetTalkEntry(int pet, int situation, int level) {
  for (std::int16_t& v : m_petTalkEntry) v = 0;
  if (pet >= 0 && situation >= 0 && situation < 10 && level >= 0 && level < 10) {
    const std::int64_t at = static_cast<std::int64_t>(pet) * 500 + situation * 50 + level * 5;
    if (at + kPetTalkEntrySize <= static_cast<std::int64_t>(m_petTalkValues.size()))
      for (int i = 0; i < kPetTalkEntrySize; ++i)
        m_petTalkEntry[i] = m_petTalkValues[static_cast<std::size_t>(at + i)];
  }
  return m_petTalkEntry;
}

void CClientState::GetPetTalk(int petJob, int hungerLevel, int situation, std::string& out) {
  out.clear();
  CXmlNode* pet = FindXmlChild(FindXmlChild(&m_petTalkXml, "monster_talk_table"), PetElementName(petJob));
  if (pet && ServiceType == 14 && GetCharSex() == 0) pet = pet->FindNextSibling(pet->GetName());
  CXmlNode* node = FindXmlChild(FindXmlChild(pet, HungerLevelName(hungerLevel)), PetSituationName(situation));
  const std::vector<std::string> texts = CollectXmlTexts(node);
  if (texts.empty()) return;
  out = UnmirroredText(texts[static_cast<std::size_t>(StateRandom().Next()) % texts.size()]);
}

// ---- Accessory and illustration ----

std::string CClientState::GetPetAccessoryActName(int accessoryId) const {
  std::optional<std::string> name;
  // The name comes from the scripts: it must not lead the path out of the data folder.
  if (m_luaHost && m_luaHost->CallFunction("GetPetAccActName", "d>s", accessoryId, &name) && name &&
      IsPlainResourceName(name->c_str()) && GetResourceCache().ExistsByString(*name))
    return *name;
  return kDefaultAccessoryAct;
}

int CClientState::GetPetIllustName(int petJob, std::string& out) const {
  std::optional<std::string> name;
  if (m_luaHost && m_luaHost->CallFunction("GetPetIllustName", "d>s", petJob, &name) && name &&
      IsPlainResourceName(name->c_str()))
    out = *name;
  else
    out = kDefaultIllust;
  return static_cast<int>(out.size());
}

// ---- Defaults and resets ----

void CClientState::ResetPetEmotionTable() {
  for (int h = 0; h < 5; ++h)
    for (int i = 0; i < 5; ++i)
      for (int s = 0; s < 7; ++s)
        if (kDefaultEmotions[h][i][s] != kKept) m_petEmotionTable[h][i][s] = kDefaultEmotions[h][i][s];
}

void CClientState::ResetPetInfo() {
  m_petJob = -1;
  m_petEggIndex = -1;
}

void CClientState::ResetAppearanceOverrides(std::uint8_t first, std::uint8_t second, std::uint8_t third) {
  if (third == 1) m_appearanceOverrides[0] = -1;
  if (second == 1) m_appearanceOverrides[1] = -1;
  if (first == 1) m_appearanceOverrides[2] = -1;
}

void CClientState::SetAppearanceOverride(int job, int slot) {
  if (slot >= 0 && slot <= 2) m_appearanceOverrides[slot] = job;
}
