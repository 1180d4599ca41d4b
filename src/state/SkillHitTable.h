#pragma once
// The built-in presentation of skill hits: for each listed skill id, the steps that show its hit
// (effects on the source, the target or the player, an effect between the two, an effect launcher at
// a place, a view shake, a wave, a volley of arrows), run in order by one small step runner.
//
// A row is written as text, groups separated by ";", steps of a group by ",":
//   group := [guard ":"] step ("," step)*
//   guard := "unless" E W   the group is skipped when W already runs effect E
//          | "created"      the group runs only when the row's last launch created an effect
//          | "level" N["+"] the group runs only at level N (N and above with "+")
//   step  := E W mark*      launch E on W (S source, T target, P player), then its marks:
//                           L / L1 / L3 effect message 44 with the hit's level / 1 / 3;
//                           >T / >S effect message 14 with the target's / source's position;
//                           >#T effect message 14 with (0, the target's object id, 0)
//          | E "S-T"        E travelling from the source to the target
//          | E "at" W F     an effect launcher with E at W's position for F frames
//          | "shake" | "wave" (the row's wave) | "arrows" (nine arrows around the target)
#include <cstdint>
#include <vector>

class IStateEffect;
class IStateActor;

struct SkillHitStep {
  enum Kind : std::uint8_t { kLaunch, kBetween, kAt, kShake, kWave, kArrows };
  enum Mark : std::uint8_t { kLevel, kLevel1, kLevel3, kToTarget, kToSource, kToTargetId };
  Kind kind = kLaunch;
  char who = 'S';  // 'S', 'T' or 'P'
  int effect = -1;
  int frames = 0;
  std::vector<Mark> marks;
};

struct SkillHitGroup {
  enum Guard : std::uint8_t { kAlways, kUnlessRunning, kIfCreated, kAtLevel };
  Guard guard = kAlways;
  char who = 'S';
  int effect = -1;
  int minLevel = 0, maxLevel = 0;
  std::vector<SkillHitStep> steps;
};

struct SkillHitRow {
  std::vector<SkillHitGroup> groups;
  const char* wave = nullptr;  // the row's wave, or none
};

// Parses a row's text; false (the row left partly filled) when the text is malformed.
bool ParseSkillHitRow(const char* text, const char* wave, SkillHitRow& row);

// The built-in row of a skill id, or null; the rows are parsed on first use.
const SkillHitRow* FindSkillHitRow(int skillId);
// The number of built-in rows (every one of which parsed).
int SkillHitRowCount();

// Runs a row's steps for a hit of that level from `source` on `target` (both present).
void RunSkillHitRow(const SkillHitRow& row, int level, IStateActor* source, IStateActor* target);

// Launches an effect on an object: through the effect manager at the object's position, owned by it
// and aimed at `aim` (or none), when the manager has an allocator for the id; otherwise as a skill
// effect attached to the object. The new effect, or none.
IStateEffect* LaunchSkillEffect(int effectId, IStateActor* on, IStateActor* aim);
