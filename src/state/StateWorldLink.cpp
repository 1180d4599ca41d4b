#include "state/StateWorldLink.h"

namespace {
IStateWorldLink* g_stateWorldLink = nullptr;
}

int IStateActor::AppearId() const {
  return Id();
}
int IStateActor::DisplayJob() const {
  return 0;
}
int IStateActor::GuildId() const {
  return 0;
}
Vector3 IStateEffectActor::Position() const {
  return Vector3();
}
bool IStateEffectActor::HasEffect(int) const {
  return false;
}
IStateEffect* IStateEffectActor::LaunchEffect(int) {
  return nullptr;
}
bool IStateEffectActor::HasColourOverride() const {
  return false;
}
int IStateEffectActor::ActionKind() const {
  return 0;
}

IStateActor* IStateWorldLink::GetActor(int) {
  return nullptr;
}
IStateActor* IStateWorldLink::GetPlayerActor() {
  return nullptr;
}
void IStateWorldLink::ClearMapProperties() {}
int IStateWorldLink::GetMapProperty(int, int) {
  return 0;
}
void IStateWorldLink::SetMapProperty(int, int, int) {}
int IStateWorldLink::MapFlag(int) {
  return 0;
}

IStateWorldLink& StateWorldLink() {
  static IStateWorldLink defaults;
  return g_stateWorldLink ? *g_stateWorldLink : defaults;
}

void SetStateWorldLink(IStateWorldLink* link) {
  g_stateWorldLink = link;
}
