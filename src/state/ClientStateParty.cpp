// The party and friend lists. Each entry carries a marker colour chosen by its position in the list
// when it is added or updated; erasing an entry does not recolour the others.
#include <algorithm>
#include <iterator>

#include "core/MsgStringTable.h"
#include "core/TextTemplate.h"
#include "core/WindowMgrLink.h"
#include "state/ClientState.h"

namespace {

constexpr std::uint32_t kPartyColours[] = {
    0xFF0A3278, 0xFF007878, 0xFF000000, 0xFF780000, 0xFF007800, 0xFF787800, 0xFF780078, 0xFF783200,
    0xFF787878, 0xFF000078, 0xFF003232, 0xFF320000, 0xFF003200, 0xFF323200, 0xFF320032, 0xFF780000,
};
constexpr std::uint32_t kLaterPartyColour = 0xFF323232;

constexpr int kMsgFriendLoggedOut = 1041;
constexpr int kMsgFriendLoggedIn = 1042;
constexpr std::uint32_t kFriendNoticeColour = 0xFFFF00;

using MemberList = std::list<PartyMemberInfo>;

// Replaces the entry of the record's name or appends the record, with the colour of its position.
PartyMemberInfo AddOrUpdate(MemberList& list, PartyMemberInfo record) {
  int position = 0;
  for (PartyMemberInfo& e : list) {
    if (e.name == record.name) {
      record.color = CClientState::GetPartyMemberColor(position);
      e = record;
      return e;
    }
    ++position;
  }
  record.color = CClientState::GetPartyMemberColor(position);
  list.push_back(record);
  return record;
}

template <typename Match>
PartyMemberInfo CopyFirst(const MemberList& list, Match match) {
  const auto it = std::find_if(list.begin(), list.end(), match);
  return it == list.end() ? PartyMemberInfo() : *it;
}

PartyMemberInfo CopyAt(const MemberList& list, int n) {
  if (n < 0 || static_cast<std::size_t>(n) >= list.size()) return PartyMemberInfo();
  return *std::next(list.begin(), n);
}

}  // namespace

// ---- Party ----

PartyMemberInfo CClientState::AddOrUpdatePartyMember(PartyMemberInfo record) {
  record.mapName = MakeRswName(record.mapName.c_str());
  return AddOrUpdate(m_partyMembers, std::move(record));
}

void CClientState::SetPartyMemberRole(std::int32_t accountId, std::uint32_t role) {
  for (PartyMemberInfo& e : m_partyMembers) {
    if (e.accountId == accountId) {
      e.role = role;
      return;
    }
  }
}

void CClientState::RemovePartyMemberByName(const std::string& name) {
  const auto it = std::find_if(m_partyMembers.begin(), m_partyMembers.end(),
                               [&](const PartyMemberInfo& e) { return e.name == name; });
  if (it != m_partyMembers.end()) m_partyMembers.erase(it);
}

std::int32_t CClientState::GetPartyMemberIdByName(const std::string& name) const {
  return FindPartyMemberByName(name).accountId;
}

PartyMemberInfo CClientState::FindPartyMemberById(std::int32_t accountId) const {
  return CopyFirst(m_partyMembers,
                   [accountId](const PartyMemberInfo& e) { return e.accountId == accountId; });
}

PartyMemberInfo CClientState::FindPartyMemberByName(const std::string& name) const {
  return CopyFirst(m_partyMembers, [&](const PartyMemberInfo& e) { return e.name == name; });
}

PartyMemberInfo CClientState::GetPartyMemberAt(int n) const {
  return CopyAt(m_partyMembers, n);
}

int CClientState::GetPartyMemberCount() const {
  return static_cast<int>(m_partyMembers.size());
}

int CClientState::CountActivePartyMembers() const {
  return static_cast<int>(std::count_if(m_partyMembers.begin(), m_partyMembers.end(),
                                        [](const PartyMemberInfo& e) { return e.state == 0; }));
}

bool CClientState::IsPartyMember(std::int32_t accountId, bool presentOnly) const {
  for (const PartyMemberInfo& e : m_partyMembers)
    if (e.accountId == accountId) return !presentOnly || e.state == 0;
  return false;
}

void CClientState::ClearPartyList() {
  m_partyMembers.clear();
  m_isPartyLeader = 0;
  m_partyName.clear();
}

std::uint32_t CClientState::GetPartyMemberColor(int position) {
  if (position < 0) position = 0;
  return position < static_cast<int>(std::size(kPartyColours)) ? kPartyColours[position] : kLaterPartyColour;
}

void CClientState::RefreshPartyList() {
  WindowMgrLink().SendToWindow(kMessengerGroupWnd, kWndMsgReadDataAgain);
}

// ---- Friends ----

PartyMemberInfo CClientState::AddOrUpdateFriend(PartyMemberInfo record) {
  return AddOrUpdate(m_friends, std::move(record));
}

int CClientState::RemoveFriend(std::int32_t charId) {
  const auto it = std::find_if(m_friends.begin(), m_friends.end(),
                               [charId](const PartyMemberInfo& e) { return e.charId == charId; });
  if (it == m_friends.end()) return 0;
  m_friends.erase(it);
  return 1;
}

PartyMemberInfo CClientState::GetFriendAt(int n) const {
  return CopyAt(m_friends, n);
}

int CClientState::GetFriendCount() const {
  return static_cast<int>(m_friends.size());
}

void CClientState::ClearFriendList() {
  m_friends.clear();
}

void CClientState::RefreshFriendList() {
  WindowMgrLink().SendToWindow(kMessengerGroupWnd, kWndMsgReadDataAgain);
}

int CClientState::SetFriendOnline(std::int32_t accountId, std::int32_t charId, int online) {
  const auto it = std::find_if(m_friends.begin(), m_friends.end(), [&](const PartyMemberInfo& e) {
    return e.accountId == accountId && e.charId == charId;
  });
  if (it == m_friends.end()) return 0;
  it->state = static_cast<std::uint8_t>(online);
  if (m_isLoginOutMsg == 1) {
    const int message = online != 0 ? kMsgFriendLoggedIn : kMsgFriendLoggedOut;
    const std::string line = FormatDataTemplate(GetMessageText(message), "s", {it->name});
    WindowMgrLink().AddChatLine(line.c_str(), kFriendNoticeColour);
  }
  return 1;
}

int CClientState::IsLookalikeFriend(const char* name) const {
  if (!name) return 0;
  for (const PartyMemberInfo& f : m_friends) {
    if (f.name == name) continue;
    if (CompareLookalikeName(name, f.name.c_str()) == 0) return 1;
  }
  return 0;
}

bool CClientState::IsFriendName(const std::string& name) const {
  return std::any_of(m_friends.begin(), m_friends.end(),
                     [&](const PartyMemberInfo& f) { return f.name == name; });
}
