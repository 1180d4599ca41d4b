#include "state/SkillHitTable.h"

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>

#include "core/SoundMgr.h"
#include "state/EffectMgrLink.h"
#include "state/StateWorldLink.h"
#include "ui/GameModeLink.h"

namespace {

struct RowText {
  int skillId;
  const char* steps;
  const char* wave = nullptr;
};

// The rows, by skill id. The waves of rows 8416 and 8417 are not known: those rows play none.
const RowText kSkillHitRows[] = {
    {14, "26 T L"},
    {15, "27 S >T"},
    {17, "24 S >T"},
    {19, "31 T L"},
    {20, "29 T L"},
    {21, "30 T"},
    {28, "320 T"},
    {47, "arrows"},
    {56, "148 S L >S"},
    {57, "70 T >T"},
    {58, "150 S >T"},
    {59, "80 S >T, 151 S >S"},
    {62, "149 S >S"},
    {77, "82 S >T"},
    {84, "93 S >T"},
    {86, "117 S >T"},
    {90, "79 T >T"},
    {136, "121 S >T, 143 S >S"},
    {137, "123 S >T"},
    {149, "310 T"},
    {152, "308 S-T"},
    {153, "170 S"},
    {160, "80 S >T"},
    {212, "275 S >T"},
    {219, "227 P >S"},
    {230, "298 S-T"},
    {250, "246 T"},
    {251, "249 S >T"},
    {253, "245 T"},
    {254, "226 S"},
    {263, "329 S >T"},
    {266, "264 S >T, 267 S >T"},
    {267, "265 S >T L"},
    {271, "shake, wave, 266 T",
     "effect\\mon_\xBE\xC6\xBC\xF6\xB6\xF3 \xC6\xD0\xC8\xB2\xB1\xC7.wav"},  // effect\mon_아수라 패황권.wav
    {337, "494 S >T"},
    {338, "245 T"},
    {339, "450 S"},
    {341, "93 S >T"},
    {344, "271 T"},
    {345, "272 T"},
    {346, "270 T"},
    {365, "380 T"},
    {367, "365 T"},
    {368, "366 S"},
    {379, "361 S >T"},
    {381, "387 T"},
    {382, "388 S >T"},
    {394, "393 S >T"},
    {397, "339 T"},
    {398, "399 S"},
    {399, "400 S"},
    {400, "401 T"},
    {415, "413 T, 431 T"},
    {417, "466 T, 429 T"},
    {419, "415 T, 430 T >S"},
    {421, "457 S, 439 S >T, 458 T"},
    {467, "547 S >T, 550 T"},
    {468, "555 S >T, 429 T"},
    {469, "425 T, 553 S >#T, 431 T, 554 T"},
    {480, "520 T"},
    {485, "518 T"},
    {490, "537 at T 100"},
    {501, "548 T"},
    {502, "648 T"},
    {503, "649 T"},
    {507, "644 T"},
    {512, "647 T"},
    {514, "623 S >T"},
    {515, "643 T"},
    {518, "628 T"},
    {519, "584 S >T"},
    {520, "645 S >T"},
    {523, "613 S-T"},
    {524, "614 S-T"},
    {525, "615 S-T"},
    {526, "616 S-T"},
    {528, "632 T"},
    {530, "630 T"},
    {534, "618 T"},
    {537, "619 T >T"},
    {540, "621 S >#T L"},
    {542, "624 S >T"},
    {544, "633 T"},
    {653, "666 S"},
    {654, "wave", "effect\\EF_FireWall.wav"},
    {659, "668 S"},
    {661, "409 S"},
    {665, "669 S"},
    {666, "wave", "_stonecurse.wav"},
    {667, "wave, 670 S", "amon_ra_die01.wav"},
    {668, "wave", "effect\\widesleep.wav"},
    {669, "22 S"},
    {672, "676 T"},
    {673, "677 T"},
    {674, "227 P >T"},
    {675, "214 S"},
    {676, "675 S"},
    {712, "409 S"},
    {714, "1029 T"},
    {715, "1030 T, 1030 T >S >S, wave", "effect\\LG_CANNONSPEAR.wav"},
    {728, "746 T"},
    {731, "wave", "dragon_breath.wav"},
    {732, "807 P >S"},
    {737, "58 S"},
    {742, "wave, 923 T",
     "effect\\S\xC6\xF7\xC0\xCC\xC1\xF0\xB9\xF6\xBD\xBA\xC5\xCD.wav"},  // effect\S포이즌버스터.wav
    {1004, "600 S-T"},
    {2002, "wave, 832 S >T", "effect\\\xB1\xE2\xB0\xF8\xC6\xF7.wav"},  // effect\기공포.wav
    {2004, "723 S >T, 835 S >T"},
    {2005, "724 S"},
    {2008, "wave", "dragon_breath.wav"},
    {2012, "shake, 589 T, wave", "_enemy_hit_wind2.wav"},
    {2022, "768 S, 834 S, 121 S >T, 143 S >S, 836 S >T"},
    {2023, "457 S, 439 S >T, 458 T"},
    {2030, "770 T >T"},
    {2031, "768 S, 589 T, wave", "effect\\EF_PoisonAttack.wav"},
    {2034, "768 S, wave, 773 S",
     "effect\\mon_\xB8\xCD\xB7\xE6\xB0\xFA\xB0\xAD.wav"},  // effect\mon_맹룡과강.wav
    {2037, "431 T, 769 S >#T, 550 T"},
    {2038, "wave, 718 T", "effect\\AB_judex.wav"},
    {2040, "wave, 38 T, 719 T, 721 T, 425 T", "effect\\AB_adoramus.wav"},
    {2055, "265 S >T L3"},
    {2056, "265 S >T L3"},
    {2202, "730 T, 798 P >T"},
    {2211, "727 T"},
    {2212, "728 T, 800 T"},
    {2214, "734 T"},
    {2215, "734 T"},
    {2218, "804 S >T"},
    {2225, "49 T"},
    {2226, "52 T"},
    {2227, "51 T"},
    {2228, "147 T"},
    {2233, "746 T"},
    {2236, "745 T"},
    {2237, "750 S"},
    {2243, "wave", "wug_strike.wav"},
    {2244, "wave", "wug_bite.wav"},
    {2246, "wave", "were_wolf_attack.wav"},
    {2256, "wave, 806 S >T",
     "effect\\\xB8\xCD\xC8\xA3\xB0\xE6\xC6\xC4\xBB\xEA.wav"},  // effect\맹호경파산.wav
    {2257, "shake, wave", "effect\\\xB8\xCD\xC8\xA3\xB0\xE6\xC6\xC4\xBB\xEA.wav"},  // effect\맹호경파산.wav
    {2258, "776 S"},
    {2270, "780 S, 794 S"},
    {2271, "786 T"},
    {2272, "781 S"},
    {2278, "774 S >T"},
    {2279, "795 T"},
    {2280, "unless 460 S: 460 S"},
    {2284, "807 P >S"},
    {2288, "810 P >S, 810 P >T"},
    {2307, "886 S, 439 S >T, 892 S >T, wave", "effect\\LG_CANNONSPEAR.wav"},
    {2308, "885 S, wave", "effect\\LG_BANISHINGPOINT.wav"},
    {2309, "shake, 905 S, wave", "effect\\LG_TRAMPLE.wav"},
    {2310, "906 S"},
    {2312, "907 S >T"},
    {2314, "58 S, 377 S, wave", "effect\\LG_RAGEBURST.wav"},
    {2320, "unless 890 S: 886 S, 890 S, wave; 58 S, 885 S", "effect\\LG_MOONSLASHER.wav"},
    {2321, "58 S"},
    {2322, "91 T"},
    {2323, "886 S, 142 at S 260, wave", "effect\\LG_EARTHDRIVE.wav"},
    {2324, "886 S, 886 T, 899 T, 894 T, 906 T, wave", "effect\\LG_HESPERUSLIT.wav"},
    {2326, "885 S, 886 S, wave", "effect\\SR_DRAGONCOMBO.wav"},
    {2327, "unless 890 S: 886 S, 890 S, wave; 548 T, 550 T", "effect\\SR_SKYNETBLOW.wav"},
    {2330, "886 S, 889 T, wave", "effect\\SR_TIGERCANNON.wav"},
    {2332, "wave", "effect\\SR_RAMPAGEBLASTER.wav"},
    {2336, "457 S, 886 S, 893 S >T, 458 T, wave", "effect\\SR_KNUCKLEARROW.wav"},
    {2340, "886 S, wave", "effect\\\xC8\xED\xB1\xE2.wav"},  // effect\흡기.wav
    {2343, "886 S, 885 S, wave", "effect\\SR_GATEOFHELL.wav"},
    {2344, "885 S, 886 S, wave",
     "effect\\mon_\xC5\xBA\xC1\xF6\xBD\xC5\xC5\xEB.wav"},  // effect\mon_탄지신통.wav
    {2413, "854 S >T; created: wave", "effect\\metalic.wav"},
    {2426, "863 S >T; created: shake; 466 T, wave", "effect\\LG_EARTHDRIVE.wav"},
    {2429, "869 T >T, 425 T, wave", "effect\\metalic.wav"},
    {2448, "wave, 923 T",
     "effect\\S\xC6\xF7\xC0\xCC\xC1\xF0\xB9\xF6\xBD\xBA\xC5\xCD.wav"},  // effect\S포이즌버스터.wav
    {8009, "level 1: 565 T; level 2: 566 T; level 3+: 567 T"},
    {8012, "567 T, 425 T"},
    {8024, "960 T"},
    {8028, "965 T"},
    {8030, "967 T"},
    {8036, "966 T"},
    {8037, "966 T"},
    {8038, "966 T"},
    {8241, "1031 T"},
    {8401, "252 T, 336 T"},
    {8404, "441 S, 441 T"},
    {8407, "389 T"},
    {8410, "214 S, 214 T"},
    {8413, "wave, 936 S, 956 T", "effect\\EF_FireWall.wav"},
    {8414, "wave, 936 S, 958 T", "effect\\ef_firehit.wav"},
    {8415, "wave, 936 S, shake, 955 T", "effect\\EF_FireArrow1.wav"},
    {8416, "886 S, 949 T"},
    {8417, "886 S, 954 T"},
    {8418, "wave, 886 S, 894 S, 952 T", "effect\\EF_IceArrow1.wav"},
    {8419, "wave, 937 S, 947 T", "effect\\EF_ThunderStorm.wav"},
    {8420, "wave, 937 S, 948 T", "effect\\EF_LightBolt1.wav"},
    {8421, "wave, 937 S, shake, 951 T", "effect\\EF_LightBolt3.wav"},
    {8422, "wave, 938 S, 957 T", "_stonecurse.wav"},
    {8423, "wave, 938 S, 953 T", "evil_cloud_hermit_attack.wav"},
    {8424, "wave, 938 S, shake, 950 T", "effect\\wizard_earthspike.wav"},
    {8425, "31 T L1"},
    {8426, "wave, 24 S; created: 17 T >T", "effect\\\xC8\xAD\xBF\xB0\xC1\xF8.wav"},  // effect\화염진.wav
    {8428, "901 T, 17 T, wave", "effect\\\xC6\xF8\xBF\xB0\xB7\xE6.wav"},             // effect\폭염룡.wav
    {8430, "26 T L1"},
    {8431, "941 T"},
    {8433, "942 T, 439 S >T"},
    {8434, "wave, 943 S >T", "effect\\\xB1\xE2\xB0\xF8\xC6\xF7.wav"},  // effect\기공포.wav
    {8435, "466 T; unless 460 T: 460 T"},
    {8437, "wave, 935 S >T",
     "effect\\\xB8\xCD\xC8\xA3\xB0\xE6\xC6\xC4\xBB\xEA.wav"},  // effect\맹호경파산.wav
    {8442, "944 T"},
};

std::string Trim(const std::string& s) {
  const std::size_t b = s.find_first_not_of(' ');
  if (b == std::string::npos) return std::string();
  return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

std::vector<std::string> Split(const std::string& s, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t at = s.find(separator, start);
    parts.push_back(Trim(s.substr(start, at == std::string::npos ? std::string::npos : at - start)));
    if (at == std::string::npos) return parts;
    start = at + 1;
  }
}

std::vector<std::string> Words(const std::string& s) {
  std::vector<std::string> words;
  std::istringstream in(s);
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// A whole non-negative decimal number.
bool Number(const std::string& s, int& out) {
  if (s.empty() || s.size() > 6 || s.find_first_not_of("0123456789") != std::string::npos) return false;
  out = std::atoi(s.c_str());
  return true;
}

bool Who(const std::string& s, char& out) {
  if (s != "S" && s != "T" && s != "P") return false;
  out = s[0];
  return true;
}

bool Mark(const std::string& s, SkillHitStep::Mark& out) {
  static const std::map<std::string, SkillHitStep::Mark> kMarks = {
      {"L", SkillHitStep::kLevel},    {"L1", SkillHitStep::kLevel1},  {"L3", SkillHitStep::kLevel3},
      {"T", SkillHitStep::kToTarget}, {"S", SkillHitStep::kToSource}, {"#T", SkillHitStep::kToTargetId}};
  const bool arrow = !s.empty() && s[0] == '>';
  const auto it = kMarks.find(arrow ? s.substr(1) : s);
  if (it == kMarks.end()) return false;
  const bool needsArrow = it->second >= SkillHitStep::kToTarget;
  if (arrow != needsArrow) return false;
  out = it->second;
  return true;
}

bool ParseGuard(const std::string& text, SkillHitGroup& group) {
  const std::vector<std::string> w = Words(text);
  if (w.size() == 1 && w[0] == "created") {
    group.guard = SkillHitGroup::kIfCreated;
    return true;
  }
  if (w.size() == 3 && w[0] == "unless") {
    group.guard = SkillHitGroup::kUnlessRunning;
    return Number(w[1], group.effect) && Who(w[2], group.who);
  }
  if (w.size() == 2 && w[0] == "level") {
    group.guard = SkillHitGroup::kAtLevel;
    std::string n = w[1];
    const bool andAbove = !n.empty() && n.back() == '+';
    if (andAbove) n.pop_back();
    if (!Number(n, group.minLevel)) return false;
    group.maxLevel = andAbove ? INT_MAX : group.minLevel;
    return true;
  }
  return false;
}

bool ParseStep(const std::string& text, SkillHitStep& step) {
  const std::vector<std::string> w = Words(text);
  if (w.size() == 1) {
    if (w[0] == "shake")
      step.kind = SkillHitStep::kShake;
    else if (w[0] == "wave")
      step.kind = SkillHitStep::kWave;
    else if (w[0] == "arrows")
      step.kind = SkillHitStep::kArrows;
    else
      return false;
    return true;
  }
  if (w.size() < 2 || !Number(w[0], step.effect)) return false;
  if (w[1] == "S-T") {
    step.kind = SkillHitStep::kBetween;
    return w.size() == 2;
  }
  if (w[1] == "at") {
    step.kind = SkillHitStep::kAt;
    return w.size() == 4 && Who(w[2], step.who) && step.who != 'P' && Number(w[3], step.frames);
  }
  step.kind = SkillHitStep::kLaunch;
  if (!Who(w[1], step.who)) return false;
  for (std::size_t i = 2; i < w.size(); ++i) {
    SkillHitStep::Mark mark;
    if (!Mark(w[i], mark)) return false;
    step.marks.push_back(mark);
  }
  return true;
}

const std::map<int, SkillHitRow>& Rows() {
  static const std::map<int, SkillHitRow> rows = [] {
    std::map<int, SkillHitRow> parsed;
    for (const RowText& r : kSkillHitRows) {
      SkillHitRow row;
      if (ParseSkillHitRow(r.steps, r.wave, row)) parsed.emplace(r.skillId, std::move(row));
    }
    return parsed;
  }();
  return rows;
}

IStateActor* Actor(char who, IStateActor* source, IStateActor* target) {
  switch (who) {
    case 'S':
      return source;
    case 'T':
      return target;
    default:
      return GameModeLink().PlayerActor();
  }
}

void SendVector(IStateEffect* effect, const Vector3& v) {
  Vector3 copy = v;
  effect->SendMsg(IStateEffect::kMsgVector,
                  static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(&copy)));
}

void ApplyMarks(IStateEffect* effect, const SkillHitStep& step, int level, IStateActor* source,
                IStateActor* target) {
  for (SkillHitStep::Mark mark : step.marks) {
    switch (mark) {
      case SkillHitStep::kLevel:
        effect->SendMsg(IStateEffect::kMsgLevel, level);
        break;
      case SkillHitStep::kLevel1:
        effect->SendMsg(IStateEffect::kMsgLevel, 1);
        break;
      case SkillHitStep::kLevel3:
        effect->SendMsg(IStateEffect::kMsgLevel, 3);
        break;
      case SkillHitStep::kToTarget:
        SendVector(effect, target->Position());
        break;
      case SkillHitStep::kToSource:
        SendVector(effect, source->Position());
        break;
      case SkillHitStep::kToTargetId:
        SendVector(effect, Vector3(0.0f, static_cast<float>(target->Id()), 0.0f));
        break;
    }
  }
}

// One arrow at the target, then one at the centre of each neighbouring cell at ground height.
void ShootArrows(IStateActor* source, IStateActor* target) {
  static const int kNeighbours[8][2] = {{1, 0}, {1, 1}, {1, -1}, {-1, 0}, {-1, 1}, {-1, -1}, {0, 1}, {0, -1}};
  IGameModeLink& link = GameModeLink();
  const Vector3 from = source->Position();
  const Vector3 to = target->Position();
  link.ShootArrowToGround(from, to, IGameModeLink::kArrowSpeed);
  int cellX = 0, cellY = 0;
  link.WorldToCell(to.x, to.z, cellX, cellY);
  for (const auto& n : kNeighbours) {
    float x = 0.0f, z = 0.0f;
    link.CellToWorld(cellX + n[0], cellY + n[1], x, z);
    link.ShootArrowToGround(from, Vector3(x, link.GroundHeight(x, z), z), IGameModeLink::kArrowSpeed);
  }
}

}  // namespace

bool ParseSkillHitRow(const char* text, const char* wave, SkillHitRow& row) {
  row.groups.clear();
  row.wave = wave;
  if (!text) return false;
  for (const std::string& groupText : Split(text, ';')) {
    SkillHitGroup group;
    std::string steps = groupText;
    const std::size_t colon = groupText.find(':');
    if (colon != std::string::npos) {
      if (!ParseGuard(groupText.substr(0, colon), group)) return false;
      steps = groupText.substr(colon + 1);
    }
    for (const std::string& stepText : Split(steps, ',')) {
      SkillHitStep step;
      if (!ParseStep(stepText, step)) return false;
      if (step.kind == SkillHitStep::kWave && !wave) return false;
      group.steps.push_back(std::move(step));
    }
    row.groups.push_back(std::move(group));
  }
  return true;
}

const SkillHitRow* FindSkillHitRow(int skillId) {
  const auto it = Rows().find(skillId);
  return it == Rows().end() ? nullptr : &it->second;
}

int SkillHitRowCount() {
  return static_cast<int>(Rows().size());
}

IStateEffect* LaunchSkillEffect(int effectId, IStateActor* on, IStateActor* aim) {
  IEffectMgrLink& effects = EffectMgrLink();
  if (effects.HasEffectType(effectId)) return effects.LaunchEffect(on, effectId, on->Position(), aim);
  return on->LaunchEffect(effectId);
}

void RunSkillHitRow(const SkillHitRow& row, int level, IStateActor* source, IStateActor* target) {
  IGameModeLink& game = GameModeLink();
  bool created = false;  // whether the row's last launch created an effect
  for (const SkillHitGroup& group : row.groups) {
    if (group.guard == SkillHitGroup::kUnlessRunning) {
      const IStateActor* actor = Actor(group.who, source, target);
      if (actor && actor->HasEffect(group.effect)) continue;
    } else if (group.guard == SkillHitGroup::kIfCreated) {
      if (!created) continue;
    } else if (group.guard == SkillHitGroup::kAtLevel) {
      if (level < group.minLevel || level > group.maxLevel) continue;
    }
    for (const SkillHitStep& step : group.steps) {
      switch (step.kind) {
        case SkillHitStep::kLaunch: {
          IStateActor* on = Actor(step.who, source, target);
          IStateEffect* effect =
              on ? LaunchSkillEffect(step.effect, on, step.who == 'S' ? target : nullptr) : nullptr;
          created = effect != nullptr;
          if (effect) ApplyMarks(effect, step, level, source, target);
          break;
        }
        case SkillHitStep::kBetween:
          game.LaunchEffectBetween(step.effect, source, target);
          break;
        case SkillHitStep::kAt:
          game.LaunchEffectAt(Actor(step.who, source, target)->Position(), step.effect, step.frames);
          break;
        case SkillHitStep::kShake:
          game.ShakeView();
          break;
        case SkillHitStep::kWave:
          PlayListenerWave(row.wave);
          break;
        case SkillHitStep::kArrows:
          ShootArrows(source, target);
          break;
      }
    }
  }
}
