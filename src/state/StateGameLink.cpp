#include "state/StateGameLink.h"

#include "core/ModeController.h"

namespace {
IStateGameLink* g_link = nullptr;
}

bool IStateGameLink::IsRunning() {
  return false;
}
std::int64_t IStateGameLink::SendMsg(int, std::int64_t, std::int64_t, std::int64_t) {
  return 0;
}
void IStateGameLink::RefreshStatusDisplays() {}
void IStateGameLink::ClearActiveStatuses() {}
bool IStateGameLink::HasStatus(int) {
  return false;
}
std::string IStateGameLink::FindActorName(int) {
  return std::string();
}
std::string IStateGameLink::GetCharacterName(int) {
  return std::string();
}
int IStateGameLink::WhispersAwaiting() {
  return 0;
}
void IStateGameLink::SetWhispersAwaiting(int) {}

IStateGameLink& StateGameLink() {
  static IStateGameLink defaults;
  return g_link ? *g_link : defaults;
}

void SetStateGameLink(IStateGameLink* link) {
  g_link = link;
}

std::string& GetCharacterNameById(std::string& name, std::int32_t characterId) {
  name.clear();
  if (g_modeController.GetGameMode()) name = StateGameLink().GetCharacterName(characterId);
  return name;
}
