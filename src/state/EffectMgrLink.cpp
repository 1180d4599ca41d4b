#include "state/EffectMgrLink.h"

#include "state/EffectDurationTable.h"

namespace {
IEffectMgrLink* g_effectMgrLink = nullptr;
}

bool IEffectMgrLink::HasEffectType(int) {
  return false;
}
IStateEffect* IEffectMgrLink::LaunchEffect(IStateActor*, int, const Vector3&, IStateActor*) {
  return nullptr;
}
int IEffectMgrLink::DefaultDuration(int) {
  return 0;
}
void IEffectMgrLink::LoadMapEffectTool(int) {}
void IEffectMgrLink::Clear() {}
void IEffectMgrLink::ReleaseEffect(IStateEffect*, bool) {}
IStateEffect* IEffectMgrLink::LaunchEmitter(const Vector3&, const EmitterSetup&) {
  return nullptr;
}
void IEffectMgrLink::SetShowEffects(bool) {}
bool IEffectMgrLink::ShowEffects() {
  return true;
}
void IEffectMgrLink::Update() {}
void IEffectMgrLink::Render(const Matrix3x4&) {}
IStateEffect* IEffectMgrLink::LaunchEffectFor(int, int, const Vector3&, IStateEffectActor*, int, bool) {
  return nullptr;
}
void IEffectMgrLink::StopEffect(int, int) {}
IStateEffect* IEffectMgrLink::FindEffect(int, int) {
  return nullptr;
}
bool IEffectMgrLink::IsEffectRunning(int, int) {
  return false;
}
int IEffectMgrLink::EffectDuration(int effectId) {
  return EffectDurationOf(effectId);
}
void IEffectMgrLink::SetOrbCount(int, int) {}
ISkillEffect* IEffectMgrLink::MakeSkillEffect(CGameObject*, int, const Vector3&) {
  return nullptr;
}

IEffectMgrLink& EffectMgrLink() {
  static IEffectMgrLink none;
  return g_effectMgrLink ? *g_effectMgrLink : none;
}

void SetEffectMgrLink(IEffectMgrLink* link) {
  g_effectMgrLink = link;
}
