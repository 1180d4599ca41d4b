// Small services of the client state: refresh requests to the windows that show its values, name
// checks, the greeting to every friend, the extra-skill look-up, the skill set flags and the companion
// command clears.
#include <cstring>
#include <string>

#include "core/WindowMgrLink.h"
#include "state/ClientState.h"
#include "ui/GameModeLink.h"

void CClientState::RedrawWindows() {
  WindowMgrLink().RefreshDataWindows();
}

void CClientState::RefreshBasicInfoWnd() {
  IGameModeLink& game = GameModeLink();
  if (!game.IsRunning()) return;
  IWindowMgrLink& windows = WindowMgrLink();
  if (windows.IsWindowOpen(kBasicInfoWnd)) {
    // HP or SP above its maximum: neither the window nor the status displays are touched.
    if (m_maxHp < m_hp || m_maxSp < m_sp) return;
    windows.RedrawWindow(kBasicInfoWnd);
  }
  game.RefreshStatusDisplays();
}

void CClientState::RefreshHomunInfoWnd() {
  if (GameModeLink().IsRunning() && WindowMgrLink().IsWindowOpen(kHomunInfoWnd))
    WindowMgrLink().RedrawWindow(kHomunInfoWnd);
}

void CClientState::RefreshMerInfoWnd() {
  if (GameModeLink().IsRunning() && WindowMgrLink().IsWindowOpen(kMerInfoWnd))
    WindowMgrLink().RedrawWindow(kMerInfoWnd);
}

int CClientState::IsBlankOrSpaceEdged(const char* name) {
  if (!name || !*name) return 1;
  return (name[0] == ' ' || name[std::strlen(name) - 1] == ' ') ? 1 : 0;
}

void CClientState::SendGreetingToFriends(const char* text) {
  const std::string message = std::string("(Hi) ") + (text ? text : "*^_^*");
  IGameModeLink& game = GameModeLink();
  for (const PartyMemberInfo& f : m_friends) {
    WindowMgrLink().SetPendingChatText(message.c_str());
    game.SendMsg(IGameModeLink::kMsgWhisper, reinterpret_cast<std::intptr_t>(f.name.c_str()));
    const int awaiting = game.WhispersAwaiting();
    if (awaiting < IGameModeLink::kMaxWhispersAwaiting) game.SetWhispersAwaiting(awaiting + 1);
  }
}

SkillEntry CClientState::FindExtraSkill(std::uint32_t skillId) const {
  for (const SkillEntry& e : m_extraSkills)
    if (e.skillId == skillId) return e;
  return SkillEntry::Missing(static_cast<std::uint32_t>(-1));
}

void CClientState::FlagAllSkillSetEntries() {
  for (auto& entry : m_skillSet) entry.second = 1;
}

void CClientState::ClearHomunculusInfo() {
  m_homunValues.command = CompanionCommand();
}
void CClientState::ClearMercenaryInfo() {
  m_mercValues.command = CompanionCommand();
}
