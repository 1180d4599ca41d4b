// The presentation of a skill's hit and of a skill placed on the ground: what the skill-effect script
// describes (its waves and the effects on the source, the target or the ground), else the built-in row
// of the skill.
#include <cstdint>
#include <string>

#include "core/LuaBridge.h"
#include "core/SoundMgr.h"
#include "state/ClientState.h"
#include "state/EffectMgrLink.h"
#include "state/SkillHitTable.h"
#include "state/StateWorldLink.h"
#include "ui/GameModeLink.h"

namespace {

// The effects a skill's script may name for one hit, on the source, the target or the ground (a skill
// has a handful): a larger count is cut to it, so a script cannot keep a hit asking for ever.
constexpr int kMaxScriptEffects = 64;

int CappedCount(int count) {
  return count < kMaxScriptEffects ? count : kMaxScriptEffects;
}

// Plays the wave a script function names for the skill, when it names one.
void PlayScriptWave(CLuaBridge& host, const char* function, int skillId) {
  std::string wave;
  if (host.CallFunction(function, "d>s", skillId, &wave) && !wave.empty()) PlayListenerWave(wave.c_str());
}

// Whether the script describes the skill.
bool Described(CLuaBridge* host, int skillId) {
  bool described = false;
  return host && host->CallFunction("HaveSkillEffectInfo", "d>b", skillId, &described) && described;
}

}  // namespace

void CClientState::PlaySkillHitEffects(std::int32_t skillId, std::int32_t level, IStateActor* source,
                                       IStateActor* target) {
  if (!source || !target) return;
  if (PlayScriptSkillEffects(skillId, level, source, target)) return;
  if (const SkillHitRow* row = FindSkillHitRow(skillId)) RunSkillHitRow(*row, level, source, target);
}

bool CClientState::PlayScriptSkillEffects(std::int32_t skillId, std::int32_t, IStateActor* source,
                                          IStateActor* target) {
  if (!source || !target || !Described(m_luaHost, skillId)) return false;
  CLuaBridge& host = *m_luaHost;
  PlayScriptWave(host, "GetEffectWaveFileName", skillId);

  int count = 0;
  if (!host.CallFunction("GetEffectNum", "d>d", skillId, &count)) return false;
  count = CappedCount(count);
  for (int i = 1; i <= count; ++i) {
    int effectId = -1;
    if (!host.CallFunction("GetEffectID", "dd>d", skillId, i, &effectId) || effectId == -1) continue;
    IEffectMgrLink& effects = EffectMgrLink();
    if (effects.HasEffectType(effectId)) {
      effects.LaunchEffect(source, effectId, source->Position(), target);
      continue;
    }
    IStateEffect* effect = source->LaunchEffect(effectId);
    if (!effect) continue;
    bool onTarget = false;
    if (host.CallFunction("IsOnTarget", "d>b", skillId, &onTarget) && onTarget) {
      Vector3 position = target->Position();
      effect->SendMsg(IStateEffect::kMsgVector,
                      static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(&position)));
    }
  }

  PlayScriptWave(host, "GetTargetEffectWaveFileName", skillId);
  int targetCount = 0;
  if (!host.CallFunction("GetTargetEffectNum", "d>d", skillId, &targetCount) || targetCount <= 0) return true;
  targetCount = CappedCount(targetCount);
  for (int j = 1; j <= targetCount; ++j) {
    int effectId = -1;
    if (!host.CallFunction("GetTargetEffectID", "dd>d", skillId, j, &effectId) || effectId == -1) continue;
    LaunchSkillEffect(effectId, target, nullptr);
  }
  return true;
}

bool CClientState::PlayScriptGroundSkillEffects(std::int32_t skillId, const Vector3& position) {
  if (!Described(m_luaHost, skillId)) return false;
  CLuaBridge& host = *m_luaHost;
  PlayScriptWave(host, "GetEffectWaveFileName", skillId);

  int count = 0;
  if (!host.CallFunction("GetGroundEffectNum", "d>d", skillId, &count)) return true;
  count = CappedCount(count);
  IEffectMgrLink& effects = EffectMgrLink();
  for (int i = 1; i <= count; ++i) {
    int effectId = -1;
    host.CallFunction("GetGroundEffectID", "dd>d", skillId, i, &effectId);
    if (effectId == -1) continue;
    if (effects.HasEffectType(effectId))
      effects.LaunchEffect(nullptr, effectId, position, nullptr);
    else
      GameModeLink().LaunchEffectAt(position, effectId, effects.DefaultDuration(effectId) + 10);
  }
  return true;
}
