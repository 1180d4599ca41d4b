// The effect and the body motion an actor shows when it starts casting a skill (the cast look-up) or
// starts using one (the begin look-up). The skill-effect script answers first; the built-in rows below
// answer the skills it does not describe. Further rows are added to the tables as data.
#include <climits>
#include <cstddef>

#include "core/LuaBridge.h"
#include "core/SoundMgr.h"
#include "state/ClientState.h"
#include "state/IdList.h"

namespace {

constexpr int kKeep = INT_MIN;  // the look-up's default stays
constexpr int kElementEffect = 12;

struct CastEffectRow {
  const char* skills;
  int effect;
  int motion;
};

// Cast rows; the first row that lists a skill answers for it. Effect 12 stands for the element effect
// of the cast.
constexpr CastEffectRow kCastRows[] = {
    {"29", kElementEffect, 7},
    {"34", kElementEffect, 0},
    {"234-237", kElementEffect, 0},
    {"736", kElementEffect, -1},
    {"2454", kElementEffect, 7},
    {"9-35 54 66-70 72-92 108 156 157 254-256 669 694 707 723 729 731 738-742 1006 1015 2001 8222",
     kElementEffect, kKeep},
    {"532 543", 441, 37},
    {"534-536", 55, 37},
    {"537-539", 54, 37},
    {"540-542", 57, 37},
    {"555", 501, 0},
    {"572-575", 441, kKeep},
    {"735", 911, -1},
    {"1001 1010 1014", 58, 0},
    {"2350-2352 2413 2414 2417-2420 2422 2424 2425", 840, 16},
    {"2421 2423", 841, 16},
    {"2381 2382", 844, 16},
    {"2383", 441, 16},
    {"2426-2434", 843, 16},
    {"2444", 57, -1},
    {"2476", 911, -1},
    {"8401 8425 8426 8428", 55, 7},
    {"45", 43, kKeep},
    {"51 55 60 63 64 93 158-192 258", -1, kKeep},
    {"57", 144, 2},
};

constexpr CastEffectRow kBeginRows[] = {
    {"57", 144, 2},     {"59 149 152", -1, 12}, {"115-125", kKeep, 5},
    {"196 209", -1, 0}, {"229-232", -1, 12},    {"478", -1, -1},
};

// The songs whose cast plays a wave.
struct CastWave {
  int skillId;
  const char* wave;
};
constexpr CastWave kCastWaves[] = {
    {2419, "effect\\\xB3\xAA\xB6\xF4\xC0\xC7\xB3\xEB\xB7\xA1.wav"},          // effect\나락의노래.wav
    {2352, "effect\\\xB4\xDE\xBA\xFB\xBC\xBC\xB7\xB9\xB3\xAA\xB5\xA5.wav"},  // effect\달빛세레나데.wav
    {2431, "effect\\\xB7\xB9\xB6\xF3\xB5\xE5\xC0\xC7\xC0\xCC\xBD\xBD.wav"},  // effect\레라드의이슬.wav
};

// The element effects of a cast: elements 1 to 6.
constexpr int kElementEffects[7] = {kElementEffect, 54, 56, 55, 57, 59, 58};

template <std::size_t N>
CIdRowIndex MakeIndex(const CastEffectRow (&rows)[N]) {
  const char* lists[N];
  for (std::size_t i = 0; i < N; ++i) lists[i] = rows[i].skills;
  return CIdRowIndex(lists, N);
}

const CastEffectRow* FindCastRow(int skillId) {
  static const CIdRowIndex index = MakeIndex(kCastRows);
  const int row = index.RowOf(skillId);
  return row < 0 ? nullptr : &kCastRows[row];
}

const CastEffectRow* FindBeginRow(int skillId) {
  static const CIdRowIndex index = MakeIndex(kBeginRows);
  const int row = index.RowOf(skillId);
  return row < 0 ? nullptr : &kBeginRows[row];
}

void Apply(const CastEffectRow* row, int& effect, int& motion) {
  if (!row) return;
  if (row->effect != kKeep) effect = row->effect;
  if (row->motion != kKeep) motion = row->motion;
}

}  // namespace

int CClientState::QuerySkillBeginEffect(int skillId, int& motion) const {
  if (!m_luaHost) return -1;
  bool described = false;
  if (!m_luaHost->CallFunction("HaveSkillEffectInfo", "d>b", skillId, &described) || !described) return -1;
  int effect = -1;
  m_luaHost->CallFunction("GetBeginEffectID", "d>d", skillId, &effect);
  int scriptMotion = -1;
  m_luaHost->CallFunction("GetBeginMotionType", "d>d", skillId, &scriptMotion);
  if (scriptMotion != -1) motion = scriptMotion;
  return effect;
}

void CClientState::GetSkillCastEffect(int skillId, int& effect, int& motion, int element) const {
  effect = 16;
  motion = 8;
  int scriptMotion = motion;
  const int scriptEffect = QuerySkillBeginEffect(skillId, scriptMotion);
  if (scriptEffect != -1) {
    effect = scriptEffect;
    motion = scriptMotion;
    return;
  }
  const CastEffectRow* row = FindCastRow(skillId);
  Apply(row, effect, motion);
  if (row && row->effect == kElementEffect && element >= 1 && element <= 6) effect = kElementEffects[element];
  for (const CastWave& w : kCastWaves)
    if (w.skillId == skillId) PlayListenerWave(w.wave);
}

void CClientState::GetSkillBeginEffect(int skillId, int& effect, int& motion) const {
  effect = 16;
  motion = 7;
  int scriptMotion = motion;
  const int scriptEffect = QuerySkillBeginEffect(skillId, scriptMotion);
  if (scriptEffect != -1) {
    effect = scriptEffect;
    motion = scriptMotion;
    return;
  }
  Apply(FindBeginRow(skillId), effect, motion);
}
