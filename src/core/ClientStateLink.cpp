#include "core/ClientStateLink.h"

namespace {
IClientStateLink* g_link = nullptr;
}

int IClientStateLink::SelectedCharacterId() {
  return 0;
}
std::uint32_t IClientStateLink::AccountId() {
  return 0;
}
std::string IClientStateLink::SelectedServerName() {
  return std::string();
}
void IClientStateLink::SetCmdOnOffValue(const std::string&, int) {}
int IClientStateLink::FindCmdOnOffValue(const std::string&) {
  return -1;
}
int IClientStateLink::GetOptionValue(const std::string&, int defaultValue) {
  return defaultValue;
}
void IClientStateLink::AddSkillTreeEntry(int, int, const std::string&, int, int, int) {}
void IClientStateLink::AddSkillTreeLink(int, int, int) {}

IClientStateLink& ClientStateLink() {
  static IClientStateLink defaults;
  return g_link ? *g_link : defaults;
}

void SetClientStateLink(IClientStateLink* link) {
  g_link = link;
}
