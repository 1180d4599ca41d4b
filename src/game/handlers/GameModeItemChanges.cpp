// The single-item packets that need no chat line: the player's own item use (0x00A8), the equipped
// ammunition (0x013C) and an entry's tab flag (0x0908). They keep the inventory entry in step with the
// server and release what the request side holds (the item-use pending flag, the equip spacing).
#include <cstdint>

#include "actor/ActorMsg.h"
#include "game/handlers/GamePacketHandlers.h"
#include "platform/api/Clock.h"
#include "state/ClientState.h"
#include "world/World.h"

namespace {

// A reply lets the next equip request go at once: its time stamp is put this far back.
constexpr std::uint32_t kEquipSpacingMs = 2000;

}  // namespace

void CGameMode::OnItemUsed(const PacketView& packet) {
  const std::int32_t index = packet.U16(2);
  const std::int32_t countLeft = packet.I16(4);
  m_useItemPending = 0;
  if (packet.U8(6) == 0) return;
  CClientState& state = g_clientState;
  const InventoryItem held = state.GetInventoryItemByIndex(index);
  if (held.index == 0) return;
  // A count left above what is held would add to the entry: nothing is removed then.
  if (held.count > countLeft) state.RemoveInventoryItem(index, held.count - countLeft);
  if (held.IsId501To599() && m_world && m_world->player) SendActorMsg(m_world->player, kActorMsgItemUsed);
}

void CGameMode::OnAmmoEquipped(const PacketView& packet) {
  g_clientState.SetEquippedAmmoIndex(packet.I16(2));
  m_itemRequestTime = plat::TimeGetTime() - kEquipSpacingMs;
}

void CGameMode::OnItemTabFlag(const PacketView& packet) {
  CClientState& state = g_clientState;
  InventoryItem item = state.GetInventoryItemByIndex(packet.U16(2));
  if (item.index == 0) return;
  item.favoriteTab = packet.U8(4) == 0 ? 1 : 0;
  state.UpdateInventoryItem(item, true);
}

void InstallItemChangeHandlers() {
  static constexpr GameHandlerEntry kEntries[] = {
      {0x00A8, GameHandler<&CGameMode::OnItemUsed>},
      {0x013C, GameHandler<&CGameMode::OnAmmoEquipped>},
      {0x0908, GameHandler<&CGameMode::OnItemTabFlag>},
  };
  InstallGameHandlers(kEntries);
}
