// The name replies (an actor's name, with its party and guild; a character's name; a chat-ban name)
// that fill the name tables and release their requests, and the small packets that touch one object:
// a ground item gone, an item count falling in storage or the cart, another player's position note,
// an actor's HP gauge, an actor's progress bar and the player's own notice.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <list>
#include <string>

#include "core/Trace.h"
#include "core/WindowIds.h"
#include "core/WindowMessages.h"
#include "core/WindowMgrLink.h"
#include "game/handlers/GamePacketHandlers.h"
#include "game/handlers/PacketView.h"
#include "game/mode/GameMode.h"
#include "net/PacketTable.h"
#include "state/ClientState.h"
#include "world/GameObject.h"
#include "world/World.h"

namespace {

constexpr int kNameField = 24;
constexpr int kMsgPositionNote = 171;
constexpr int kActorMsgHpGauge = 34;
constexpr int kActorMsgProgress = 82;
constexpr int kActorMsgPlayerNotice = 83;

// Lowers the count of the listed item of the index; an item left with fewer than 1 goes, one that
// stays loses its pending mark. The count is taken at 64 bits: no packet count wraps it around.
void LowerItemCount(std::list<InventoryItem>& items, std::int32_t index, std::uint32_t count) {
  const auto it =
      std::find_if(items.begin(), items.end(), [index](const InventoryItem& e) { return e.index == index; });
  if (it == items.end()) return;
  const std::int64_t left = static_cast<std::int64_t>(it->count) - count;
  if (left < 1) {
    items.erase(it);
    return;
  }
  it->count = static_cast<std::int32_t>(left);
  it->damaged = 0;
}

}  // namespace

void InstallNameReplyHandlers() {
  static constexpr GameHandlerEntry kEntries[] = {
      {0x0095, GameHandler<&CGameMode::OnActorName>},
      {0x0195, GameHandler<&CGameMode::OnActorNameFull>},
      {0x0194, GameHandler<&CGameMode::OnCharacterName>},
      {0x01E0, GameHandler<&CGameMode::OnChatBanName>},
      {0x00A1, GameHandler<&CGameMode::OnGroundItemGone>},
      {0x00F6, GameHandler<&CGameMode::OnStorageItemLess>},
      {0x0125, GameHandler<&CGameMode::OnCartItemLess>},
      {0x01EB, GameHandler<&CGameMode::OnPositionNote>},
      {0x0A0E, GameHandler<&CGameMode::OnActorHp>},
      {0x09D1, GameHandler<&CGameMode::OnActorProgress>},
      {0x02F2, GameHandler<&CGameMode::OnPlayerNotice>},
  };
  InstallGameHandlers(kEntries);
}

// ---- Names ----

void CGameMode::OnActorName(const PacketView& packet) {
  const std::uint32_t id = packet.U32(2);
  const std::string name = packet.Text(6, kNameField);
  m_actorNames[id] = name;
  m_nameRecords[id].name = name;
  ForgetNameRequests(m_nameRecordRequestTimes, id);
  CClientState& state = g_clientState;
  if (state.m_petId == 0 || static_cast<std::uint32_t>(state.m_petId) != id) return;
  std::memset(state.m_petName, 0, sizeof state.m_petName);
  std::memcpy(state.m_petName, name.data(), std::min(name.size(), sizeof state.m_petName - 1));
  WindowMgrLink().SendToWindow(kPetInfoWnd, kWndMsgSetText, reinterpret_cast<std::intptr_t>(state.m_petName));
}

void CGameMode::OnActorNameFull(const PacketView& packet) {
  const std::uint32_t id = packet.U32(2);
  const std::string name = packet.Text(6, kNameField);
  m_actorNames[id] = name;
  NameRecord& record = m_nameRecords[id];
  record.name = name;
  ForgetNameRequests(m_nameRecordRequestTimes, id);
  record.partyName = packet.Text(30, kNameField);
  record.guildName = packet.Text(54, kNameField);
  record.positionName = packet.Text(78, kNameField);
}

void CGameMode::OnCharacterName(const PacketView& packet) {
  const std::uint32_t id = packet.U32(2);
  const std::string name = packet.Text(6, kNameField);
  m_characterNames[id] = name;
  ForgetNameRequests(m_characterNameRequestTimes, id);
  TakeFriendNotice(id, name);
}

void CGameMode::OnChatBanName(const PacketView& packet) {
  CClientState& state = g_clientState;
  const std::int32_t id = packet.I32(2);
  auto& unanswered = state.m_prohibitLog3;
  // One reply an id, for ids asked for: a repeated reply renews the name, one nobody asked for is
  // dropped. (The replies are read for every chat-ban record at every pass: appending each would
  // grow that list, and its walk, with every repeated or stray reply.)
  auto& replies = state.m_chatBanNameReplies;
  const auto known =
      std::find_if(replies.begin(), replies.end(), [id](const auto& reply) { return reply.first == id; });
  if (known != replies.end()) {
    known->second = packet.Text(6, kNameField);
  } else if (std::any_of(unanswered.begin(), unanswered.end(),
                         [id](const auto& e) { return e.first == id; })) {
    replies.emplace_back(id, packet.Text(6, kNameField));
  } else {
    Trace("chat ban: name reply for id " + std::to_string(id) + " not asked for; dropped");
  }
  unanswered.erase(
      std::remove_if(unanswered.begin(), unanswered.end(), [id](const auto& e) { return e.first == id; }),
      unanswered.end());
}

// ---- Items ----

void CGameMode::OnGroundItemGone(const PacketView& packet) {
  const std::uint32_t id = packet.U32(2);
  if (m_world) m_world->RemoveGroundItem(id);
  RemovePickUpRequest(id);
}

void CGameMode::OnStorageItemLess(const PacketView& packet) {
  LowerItemCount(g_clientState.m_storage, packet.I16(2), packet.U32(4));
  ReadWindowAgain(kItemStoreWnd);
}

void CGameMode::OnCartItemLess(const PacketView& packet) {
  LowerItemCount(g_clientState.m_cart, packet.I16(2), packet.U32(4));
  ReadWindowAgain(kMerchantItemWnd);
}

// ---- Actors ----

void CGameMode::OnPositionNote(const PacketView& packet) {
  const std::int32_t account = packet.I32(2);
  if (account == g_clientState.m_accountId) return;
  SendMsg(kMsgPositionNote, account, packet.I16(6), packet.I16(8));
}

void CGameMode::OnActorHp(const PacketView& packet) {
  const std::uint32_t id = packet.U32(2);
  if (g_clientState.IsMyCompanion(static_cast<std::int32_t>(id)) || !m_world) return;
  if (CGameObject* actor = m_world->GetActor(id))
    actor->SendMsg(nullptr, kActorMsgHpGauge, packet.I32(6), packet.I32(10), 0, 0);
}

void CGameMode::OnActorProgress(const PacketView& packet) {
  if (!m_world) return;
  // Seconds from the packet become milliseconds, held at the largest count that fits.
  const std::int64_t ms = std::min<std::int64_t>(static_cast<std::int64_t>(packet.U32(10)) * 1000, INT32_MAX);
  if (CGameObject* actor = m_world->GetActor(packet.U32(2)))
    actor->SendMsg(nullptr, kActorMsgProgress, ms, 0, 0, 0);
}

void CGameMode::OnPlayerNotice(const PacketView&) {
  if (m_world && m_world->player) m_world->player->SendMsg(nullptr, kActorMsgPlayerNotice, 0, 0, 0, 0);
}
