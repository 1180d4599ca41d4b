#include "core/ClientStateLink.h"

namespace {
IClientStateLink* g_clientStateLink = nullptr;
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
bool IClientStateLink::GetScriptWindowInfo(int, int&, int&, int&, int&) {
  return false;
}
bool IClientStateLink::IsFriend(const char*) {
  return false;
}
void IClientStateLink::PartyBookingWindowChanged(bool) {}
int IClientStateLink::GetBehaviorOfHotKey(int, int) {
  return -1;
}
int IClientStateLink::GetHotKeyListSize(int) {
  return 0;
}
int IClientStateLink::GetHotKeyCode(int, int) {
  return 0;
}
bool IClientStateLink::ShortcutSlotHoldsSkill(int) {
  return false;
}
std::string IClientStateLink::GetChatShortcutText(int) {
  return std::string();
}
bool IClientStateLink::IsEmotionText(const char*) {
  return false;
}
int IClientStateLink::ParseChatCommand(const char*, std::string*, int& offset) {
  offset = -1;
  return -1;
}
std::string IClientStateLink::GetShortcutName(int) {
  return std::string();
}
void IClientStateLink::SetShortcutName(int, const std::string&) {}
int IClientStateLink::GetShortcutUseLevel(int) {
  return 0;
}
void IClientStateLink::SetShortcutUseLevel(int, int) {}

IClientStateLink& ClientStateLink() {
  static IClientStateLink defaults;
  return g_clientStateLink ? *g_clientStateLink : defaults;
}

void SetClientStateLink(IClientStateLink* link) {
  g_clientStateLink = link;
}
