// Weapon types of the client state: the weapon type of an item id, the combined type of two weapons
// held at once, and the default per-skill effect numbers the actors show with a skill's damage.
#include "state/ClientState.h"
#include "state/IdList.h"

namespace {

constexpr std::size_t kSkillEffectCount = 5395;  // skill ids 0 to 5394

struct Range {
  int first, last, type;
};

// Ranges of item ids and their weapon types; the first range that holds an id gives its type. The
// single ids come before the ranges around them.
constexpr Range kWeaponRanges[] = {
    {0, 0, 0},          {13157, 13159, 19}, {13177, 13177, 19}, {13185, 13185, 19}, {13167, 13169, 20},
    {13178, 13178, 20}, {13186, 13186, 20}, {13179, 13179, 21}, {13187, 13187, 21}, {1472, 1473, 10},
    {1100, 1149, 2},    {13400, 13499, 2},  {1150, 1199, 3},    {21000, 21999, 3},  {1200, 1249, 1},
    {28700, 28799, 1},  {1250, 1299, 16},   {28000, 28099, 16}, {1300, 1349, 6},    {1350, 1399, 7},
    {28100, 28199, 7},  {1400, 1449, 4},    {1450, 1499, 5},    {1500, 1549, 8},    {1550, 1599, 15},
    {28600, 28699, 15}, {1600, 1699, 10},   {1700, 1749, 11},   {1800, 1899, 12},   {1900, 1949, 13},
    {1950, 1999, 14},   {2000, 2099, 23},   {13000, 13099, 1},  {13100, 13149, 17}, {13150, 13199, 18},
    {13300, 13399, 22}, {16000, 16099, 8},  {18100, 18499, 11},
};

bool IsSword(int id) {
  return (id >= 1100 && id <= 1149) || (id >= 13400 && id <= 13499);
}
bool IsDagger(int id) {
  return (id >= 1200 && id <= 1249) || (id >= 13000 && id <= 13099);
}
bool IsAxe(int id) {
  return id >= 1300 && id <= 1349;
}

// Per-skill effect numbers: a value and the skill ids that take it.
struct SkillEffectRow {
  int value;
  const char* skills;
};

const SkillEffectRow kSkillEffectRows[] = {
    {16, "7 50-53"}, {15, "13"},     {96, "80"},
    {62, "81"},      {93, "84 341"}, {89, "89 664 723"},
    {101, "108"},    {103, "112"},   {104, "114"},
    {174, "162"},    {177, "163"},   {173, "164"},
    {175, "165"},    {179, "166"},   {178, "167"},
    {172, "168"},    {176, "169"},   {183, "173"},
    {185, "175"},    {451, "340"},   {454, "663 666-668 678"},
    {1053, "724"},
};

const SkillEffectRow kSkillEffect2Rows[] = {
    {0, "0"},
    {1,
     "1-6 8-11 13 17 22-41 43-53 135 267 273 371-372 382 394 499 689-690 742 1001 1009 2031 2033 2329 2448 "
     "2518"},
    {2, "1016"},
    {3, "59"},
    {10, "42"},
    {17, "7"},
    {23, "16"},
    {28, "15 88"},
    {49, "80-81 83 186 534 654"},
    {51, "89 184 537 720 723 2203-2204 2447"},
    {52, "85 187"},
    {60, "93"},
    {73, "62 115"},
    {75, "75"},
    {76, "74"},
    {81, "56 58 397"},
    {84, "66"},
    {85, "78"},
    {87, "76"},
    {88, "67"},
    {94, "84"},
    {115, "129 381"},
    {122, "136 272 2005 2022"},
    {124, "140"},
    {125, "176"},
    {132, "137"},
    {140, "54"},
    {147, "90-92 185"},
    {152, "68 77 79 156 189 2038"},
    {170, "153"},
    {181, "159"},
    {182, "192 736 2449"},
    {183, "2304"},
    {184, "190"},
    {186, "171"},
    {191, "172"},
    {192, "188"},
    {193, "178"},
    {194, "179"},
    {195, "180"},
    {196, "181"},
    {197, "182"},
    {198, "191"},
    {212, "202"},
    {216, "199 2210"},
    {217, "200"},
    {452, "341"},
    {1052, "722"},
};

template <std::size_t N>
void FillEffects(std::vector<std::int32_t>& table, const SkillEffectRow (&rows)[N]) {
  table.assign(kSkillEffectCount, -1);
  for (const SkillEffectRow& row : rows) {
    ForEachId(row.skills, [&](int skill) {
      if (skill >= 0 && static_cast<std::size_t>(skill) < kSkillEffectCount)
        table[static_cast<std::size_t>(skill)] = row.value;
    });
  }
}

}  // namespace

int CClientState::GetWeaponTypeByItemId(int itemId) {
  for (const Range& r : kWeaponRanges)
    if (itemId >= r.first && itemId <= r.last) return r.type;
  return -1;
}

int CClientState::GetDualWeaponType(int rightItemId, int leftItemId) {
  int a = rightItemId, b = leftItemId;
  if (a == 0) {
    if (b == 0) return 0;
    a = b;
    b = 0;
  }
  if (IsSword(a)) return IsSword(b) ? 26 : IsAxe(b) ? 30 : 2;
  if (IsDagger(a)) return IsSword(b) ? 28 : IsDagger(b) ? 25 : IsAxe(b) ? 29 : 1;
  if (IsAxe(a)) return IsAxe(b) ? 27 : 6;
  return 0;
}

void CClientState::BuildSkillDefaults() {
  FillEffects(m_skillEffectIds, kSkillEffectRows);
  FillEffects(m_skillEffectIds2, kSkillEffect2Rows);
}
