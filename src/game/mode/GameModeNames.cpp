// The game mode's name tables: actor names from the appear packets and the name replies, the name
// records (name, party, guild, position) and character names that are asked for on demand, at most
// once every 2,500 ms an id; the colour of an actor's name; and the small bookkeeping the name and
// ground-item handlers share (request tables, friend notices waiting for a name, pick-up requests,
// level auras).
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "actor/DisplayJob.h"
#include "actor/GameActor.h"
#include "core/ClientInfo.h"
#include "game/mode/GameMode.h"
#include "platform/api/Clock.h"
#include "state/ClientState.h"
#include "world/World.h"

namespace {

constexpr std::uint32_t kYellowNameColour = 0x0000FFFF;
constexpr std::uint32_t kNpcNameColour = 0x00F7B895;
constexpr std::uint32_t kMonsterNameColour = 0x00C3C3FF;
constexpr std::uint32_t kPlainNameColour = 0x00FFFFFF;
constexpr int kMsgFriendNotice = 140;

// Milliseconds since the id was last asked for (signed clock difference: a time ahead of the clock
// counts as just asked); the full interval when it never was.
std::uint32_t TimeSince(const std::multimap<std::uint32_t, std::uint32_t>& table, std::uint32_t id,
                        std::uint32_t interval) {
  const auto [first, last] = table.equal_range(id);
  if (first == last) return interval;
  const std::uint32_t now = plat::TimeGetTime();
  std::int32_t shortest = INT32_MAX;
  for (auto it = first; it != last; ++it)
    shortest = std::min(shortest, std::max<std::int32_t>(0, static_cast<std::int32_t>(now - it->second)));
  return static_cast<std::uint32_t>(shortest);
}

void Stamp(std::multimap<std::uint32_t, std::uint32_t>& table, std::uint32_t id) {
  CGameMode::ForgetNameRequests(table, id);
  table.emplace(id, plat::TimeGetTime());
}

}  // namespace

std::uint32_t CGameMode::FindActorIdByName(const std::string& name) const {
  for (const auto& [id, known] : m_actorNames) {
    if (known == name) return id;
  }
  return 0;
}

std::string CGameMode::GetCharacterName(int characterId) {
  const auto id = static_cast<std::uint32_t>(characterId);
  const auto it = m_characterNames.find(id);
  if (it != m_characterNames.end()) return it->second;
  RequestCharacterName(id);
  return {};
}

CGameMode::NameRecord CGameMode::GetNameRecord(std::uint32_t actorId) {
  const auto it = m_nameRecords.find(actorId);
  if (it != m_nameRecords.end()) return it->second;
  RequestNameRecord(actorId);
  return {};
}

void CGameMode::RequestCharacterName(std::uint32_t characterId) {
  if (characterId == 0 || TimeSinceCharacterNameRequest(characterId) < kNameRequestInterval) return;
  Stamp(m_characterNameRequestTimes, characterId);
  std::vector<std::uint8_t> p(6, 0);
  p[0] = kReqCharacterName & 0xFF;
  p[1] = kReqCharacterName >> 8;
  for (int i = 0; i < 4; ++i)
    p[2 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(characterId >> (8 * i));
  SendRequest(std::move(p));
}

void CGameMode::RequestNameRecord(std::uint32_t actorId) {
  if (actorId == 0 || TimeSinceNameRecordRequest(actorId) < kNameRequestInterval) return;
  Stamp(m_nameRecordRequestTimes, actorId);
  std::vector<std::uint8_t> p(6, 0);
  p[0] = kReqNameRecord & 0xFF;
  p[1] = kReqNameRecord >> 8;
  for (int i = 0; i < 4; ++i)
    p[2 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(actorId >> (8 * i));
  SendRequest(std::move(p));
  m_nameRecords[actorId] = NameRecord();
}

std::uint32_t CGameMode::TimeSinceCharacterNameRequest(std::uint32_t characterId) const {
  return TimeSince(m_characterNameRequestTimes, characterId, kNameRequestInterval);
}

std::uint32_t CGameMode::TimeSinceNameRecordRequest(std::uint32_t actorId) const {
  return TimeSince(m_nameRecordRequestTimes, actorId, kNameRequestInterval);
}

std::uint32_t CGameMode::GetNameColor(int job, std::uint32_t accountId) {
  if (IsYellowNameAccount(accountId)) return kYellowNameColour;
  if (const int special = GetAccountNameColor(accountId); special != 0)
    return static_cast<std::uint32_t>(special);
  if (CClientState::IsNpcJob(job)) return kNpcNameColour;
  if (IsMonsterJob(job)) return kMonsterNameColour;
  return kPlainNameColour;
}

void CGameMode::ForgetNameRequests(std::multimap<std::uint32_t, std::uint32_t>& table, std::uint32_t id) {
  table.erase(id);
}

void CGameMode::TakeFriendNotice(std::uint32_t characterId, const std::string& name) {
  const auto it = m_friendNoticeWaits.find(characterId);
  if (it == m_friendNoticeWaits.end()) return;
  const int value = it->second;
  m_friendNoticeWaits.erase(it);
  // The name outlives the message: the handler copies what it keeps.
  SendMsg(kMsgFriendNotice, reinterpret_cast<std::intptr_t>(name.c_str()), value);
}

void CGameMode::ClearNameRecordTexts(NameRecord& record) {
  record.name.clear();
  record.partyName.clear();
  record.guildName.clear();
  record.positionName.clear();
}

void CGameMode::RefreshLevelAuras(bool playerOnly) {
  if (!m_world) return;
  auto refresh = [](CGameObject* object) {
    if (auto* actor = dynamic_cast<CGameActor*>(object)) {
      actor->RemoveAuraEffects();
      actor->ApplyLevelAura();
    }
  };
  if (m_world->player) refresh(m_world->player);
  if (playerOnly) return;
  for (CGameObject* object : m_world->Actors()) {
    const auto* actor = dynamic_cast<CGameActor*>(object);
    if (actor && actor->m_auraLevel != 0) refresh(object);
  }
}

void CGameMode::AddPickUpRequest(std::uint32_t itemId) {
  if (!HasPickUpRequest(itemId)) m_pickUpRequests.push_back(itemId);
}

bool CGameMode::HasPickUpRequest(std::uint32_t itemId) const {
  return std::find(m_pickUpRequests.begin(), m_pickUpRequests.end(), itemId) != m_pickUpRequests.end();
}

void CGameMode::RemovePickUpRequest(std::uint32_t itemId) {
  m_pickUpRequests.erase(std::remove(m_pickUpRequests.begin(), m_pickUpRequests.end(), itemId),
                         m_pickUpRequests.end());
}

void CGameMode::SetActorTracked(std::uint32_t actorId, int flag) {
  if (!m_world) return;
  if (auto* actor = dynamic_cast<CGameActor*>(m_world->GetActor(actorId))) actor->SetTracked(flag);
}
