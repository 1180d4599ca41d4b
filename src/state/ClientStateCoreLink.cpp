#include "state/ClientStateCoreLink.h"

#include "core/LuaBridge.h"
#include "state/ClientState.h"

int CClientStateCoreLink::SelectedCharacterId() {
  return state_.m_charId;
}
std::uint32_t CClientStateCoreLink::AccountId() {
  return static_cast<std::uint32_t>(state_.m_accountId);
}
std::string CClientStateCoreLink::SelectedServerName() {
  return state_.m_selectedServerName;
}
void CClientStateCoreLink::SetCmdOnOffValue(const std::string& name, int value) {
  state_.SetCmdOnOffValue(name, value);
}
int CClientStateCoreLink::FindCmdOnOffValue(const std::string& name) {
  return state_.FindCmdOnOffValue(name);
}
int CClientStateCoreLink::GetOptionValue(const std::string& name, int defaultValue) {
  return state_.GetLuaOptionValue(name, defaultValue);
}
void CClientStateCoreLink::AddSkillTreeEntry(int page, int skillId, const std::string& idName, int treeCell,
                                             int maxLevel, int treeValue) {
  state_.AddSkillTreeEntry(page, static_cast<std::uint32_t>(skillId), idName, treeCell, maxLevel, treeValue);
}
void CClientStateCoreLink::AddSkillTreeLink(int skillId, int neededSkillId, int neededLevel) {
  state_.AddSkillTreeLink(static_cast<std::uint32_t>(skillId), neededSkillId, neededLevel);
}

bool CClientStateCoreLink::IsFriend(const char* name) {
  return name && state_.IsFriendName(name);
}

bool CClientStateCoreLink::GetScriptWindowInfo(int windowId, int& width, int& height, int& x, int& y) {
  CLuaBridge* lua = state_.m_luaHost;
  if (!lua || !lua->IsOpen()) return false;
  int w = 0, h = 0, px = 0, py = 0;
  if (!lua->CallFunction("GetWindowInfo", "d>dddd", windowId, &w, &h, &px, &py)) return false;
  width = w;
  height = h;
  x = px;
  y = py;
  return true;
}

void CClientStateCoreLink::PartyBookingWindowChanged(bool open) {
  state_.m_partyBookingList.RegistrationWindowOpen = open ? 1 : 0;
}

int CClientStateCoreLink::GetBehaviorOfHotKey(int key, int modifier) {
  CLuaBridge* lua = state_.m_luaHost;
  int behavior = -1;
  if (!lua || !lua->IsOpen() || !lua->CallFunction("GetBehaviorOfHotKey", "dd>d", key, modifier, &behavior))
    return -1;
  return behavior;
}

int CClientStateCoreLink::GetHotKeyListSize(int list) {
  return state_.GetHotKeyListSize(list);
}

int CClientStateCoreLink::GetHotKeyCode(int list, int index) {
  return state_.GetHotKey(list, index).key;
}

bool CClientStateCoreLink::ShortcutSlotHoldsSkill(int slot) {
  return slot >= 0 && slot < kShortcutBarSlots && state_.m_shortcutSlots[slot].kind == 1 &&
         state_.m_shortcutSlots[slot].id != 0;
}

std::string CClientStateCoreLink::GetChatShortcutText(int n) {
  const std::vector<std::string>& texts = state_.m_chatShortcutTexts;
  return n >= 0 && static_cast<std::size_t>(n) < texts.size() ? texts[static_cast<std::size_t>(n)]
                                                              : std::string();
}

bool CClientStateCoreLink::IsEmotionText(const char* text) {
  return state_.IsEmotionText(text);
}

int CClientStateCoreLink::ParseChatCommand(const char* text, std::string args[3], int& offset) {
  offset = -1;
  if (!text) return -1;
  ChatCommandId id = kChatCommandChat;
  ChatCommandArgs parsed;
  offset = state_.ParseChatCommand(text, id, parsed);
  if (id == kChatCommandChat) return -1;  // ordinary chat: no command
  for (int i = 0; i < 3; ++i) args[i] = parsed[static_cast<std::size_t>(i)];
  return id;
}

std::string CClientStateCoreLink::GetShortcutName(int slot) {
  return state_.GetShortcutName(slot);
}

void CClientStateCoreLink::SetShortcutName(int slot, const std::string& name) {
  if (slot >= 0 && slot < kShortcutBarSlots) state_.m_shortcutNames[slot] = name;
}

int CClientStateCoreLink::GetShortcutUseLevel(int slot) {
  return state_.GetShortcutUseLevel(slot);
}

void CClientStateCoreLink::SetShortcutUseLevel(int slot, int level) {
  state_.SetShortcutValue(level, slot);
}
