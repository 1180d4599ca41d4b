#include "state/EffectMgrLink.h"

namespace {
IEffectMgrLink* g_link = nullptr;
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
void IEffectMgrLink::Render(const Matrix3x4&) {}

IEffectMgrLink& EffectMgrLink() {
  static IEffectMgrLink none;
  return g_link ? *g_link : none;
}

void SetEffectMgrLink(IEffectMgrLink* link) {
  g_link = link;
}
