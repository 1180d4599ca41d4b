#include "state/StateWorldLink.h"

namespace {
IStateWorldLink* g_link = nullptr;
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
Vector3 IStateActor::Position() const {
  return Vector3();
}
bool IStateActor::HasEffect(int) const {
  return false;
}
IStateEffect* IStateActor::LaunchEffect(int) {
  return nullptr;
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
  return g_link ? *g_link : defaults;
}

void SetStateWorldLink(IStateWorldLink* link) {
  g_link = link;
}
