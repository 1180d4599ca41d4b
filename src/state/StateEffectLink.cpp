#include "state/StateEffectLink.h"

#include "core/SoundMgr.h"

namespace {
IStateEffectLink* g_link = nullptr;
}

bool IStateEffectLink::HasEffectType(int) {
  return false;
}
IStateEffect* IStateEffectLink::LaunchEffect(IStateEffectActor*, int, const Vector3&, IStateEffectActor*) {
  return nullptr;
}
int IStateEffectLink::DefaultDuration(int) {
  return 0;
}
IStateEffectActor* IStateEffectLink::PlayerActor() {
  return nullptr;
}
void IStateEffectLink::LaunchEffectAt(const Vector3&, int, int) {}
void IStateEffectLink::LaunchEffectBetween(int, IStateEffectActor*, IStateEffectActor*) {}
void IStateEffectLink::ShootArrowToGround(const Vector3&, const Vector3&, float) {}
float IStateEffectLink::GroundHeight(float, float) {
  return 0.0f;
}
void IStateEffectLink::WorldToCell(float, float, int& cellX, int& cellY) {
  cellX = 0;
  cellY = 0;
}
void IStateEffectLink::CellToWorld(int, int, float& x, float& z) {
  x = 0.0f;
  z = 0.0f;
}
void IStateEffectLink::ShakeView() {}

void IStateEffectLink::PlayWave(const char* name) {
  if (!name || !*name) return;
  if (CSoundMgr* sound = GetSoundMgr()) sound->PlayWave(name, 0.0f, 0.0f, 0.0f, 250, 40, 1.0f);
}

IStateEffectLink& StateEffectLink() {
  static IStateEffectLink defaults;
  return g_link ? *g_link : defaults;
}

void SetStateEffectLink(IStateEffectLink* link) {
  g_link = link;
}
