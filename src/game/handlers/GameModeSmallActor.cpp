// The small actor packets: each hands one or two values to an actor (a direction, a text over its
// head) as an actor message. The actor is the world's player for the own account id, else the actor
// list's actor of the id; an actor not found takes nothing.
#include <cstdint>
#include <string>

#include "actor/GameActor.h"
#include "game/handlers/GamePacketHandlers.h"
#include "game/mode/GameMode.h"
#include "net/PacketTable.h"
#include "state/ClientState.h"
#include "world/World.h"

namespace {

// Actor messages of this family.
constexpr int kSmallMsgBalloon = 7;
constexpr int kSmallMsg36 = 36;
constexpr int kSmallMsg83 = 83, kSmallMsg84 = 84, kSmallMsg87 = 87;
constexpr int kSmallMsgHeadDirection = 100;
// The talk text of 0x08B3: after the 8-byte head, at most 255 bytes.
constexpr int kTalkTextAt = 8;
constexpr int kTalkTextMax = 255;

}  // namespace

CGameObject* CGameMode::FindSmallPacketActor(std::uint32_t id) const {
  if (!m_world) return nullptr;
  if (id == static_cast<std::uint32_t>(g_clientState.m_accountId)) return m_world->player;
  return m_world->GetActor(id);
}

void CGameMode::OnActorDirection(const PacketView& packet) {
  CGameObject* actor = FindSmallPacketActor(packet.U32(2));
  if (!actor) return;
  if (auto* drawn = dynamic_cast<CRenderObject*>(actor))
    drawn->m_angle = static_cast<float>(packet.U8(8)) * 45.0f + 180.0f;
  SendActorMsg(actor, kSmallMsgHeadDirection, packet.I16(6));
}

void CGameMode::OnActorMsg36(const PacketView& packet) {
  if (CGameObject* actor = FindSmallPacketActor(packet.U32(2))) SendActorMsg(actor, kSmallMsg36);
}

void CGameMode::OnActorMsgs84_87_83(const PacketView& packet) {
  CGameObject* actor = FindSmallPacketActor(packet.U32(2));
  if (!actor) return;
  for (int message : {kSmallMsg84, kSmallMsg87, kSmallMsg83}) SendActorMsg(actor, message);
}

void CGameMode::OnActorTalkText(const PacketView& packet) {
  if (packet.Length() <= kTalkTextAt) return;
  CGameObject* actor = FindSmallPacketActor(packet.U32(4));
  if (!actor) return;
  // The text is bounded by the packet and by the balloon's 255 bytes; the string keeps it terminated.
  const std::string text = packet.Text(kTalkTextAt, kTalkTextMax);
  SendActorMsg(actor, kSmallMsgBalloon, reinterpret_cast<std::intptr_t>(text.c_str()),
               static_cast<std::int64_t>(text.size()));
}

// ---- Install ----

void InstallSmallActorHandlers() {
  static constexpr GameHandlerEntry kEntries[] = {
      {0x009C, GameHandler<&CGameMode::OnActorDirection>},
      {0x010C, GameHandler<&CGameMode::OnActorMsg36>},
      {0x01B9, GameHandler<&CGameMode::OnActorMsgs84_87_83>},
      {0x08B3, GameHandler<&CGameMode::OnActorTalkText>},
  };
  InstallGameHandlers(kEntries);
}
