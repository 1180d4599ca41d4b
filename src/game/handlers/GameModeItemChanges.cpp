// The single-item packets: an item obtained (six record versions with their result codes), removed,
// used by the player or by any actor, put on or taken off, the equipped ammunition and an entry's tab
// flag. They keep the inventory entry in step with the server and release what the request side holds
// (the pick-up list, the item-use and drop pending flags, the equip and unequip spacing).
#include <algorithm>
#include <cstdint>

#include "actor/ActorMsg.h"
#include "core/FormatMessageText.h"
#include "core/MsgStringTable.h"
#include "core/WindowIds.h"
#include "core/WindowMessages.h"
#include "core/WindowMgrLink.h"
#include "game/handlers/GameModeItemRecords.h"
#include "game/handlers/GamePacketHandlers.h"
#include "math/Saturating.h"
#include "platform/api/Clock.h"
#include "state/ClientState.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowMgr.h"
#include "world/World.h"

namespace {

// A reply lets the next equip request go at once: its time stamp is put this far back.
constexpr std::uint32_t kEquipSpacingMs = 2000;

// The item-obtained family: where each version keeps what follows the common fields (-1: not carried).
struct ObtainedLayout {
  std::uint16_t id;
  int equipLocations, locationWidth, type, result, timeValue, bindState, options, tabFlag;
  int lastResult;  // results above it do nothing
};
constexpr ObtainedLayout kObtainedLayouts[] = {
    {0x00A0, 19, 2, 21, 22, -1, -1, -1, -1, 6}, {0x029A, 19, 2, 21, 22, 23, -1, -1, -1, 6},
    {0x02D4, 19, 2, 21, 22, 23, 27, -1, -1, 7}, {0x0990, 19, 4, 23, 24, 25, 29, -1, -1, 8},
    {0x0A0C, 19, 4, 23, 24, 25, 29, 31, -1, 7}, {0x0A37, 19, 4, 23, 24, 25, 29, 31, 56, 8},
};
// The common fields.
constexpr int kObtainedIndexAt = 2, kObtainedCountAt = 4, kObtainedItemIdAt = 6, kObtainedIdentifiedAt = 8,
              kObtainedMarkAt = 9, kObtainedRefineAt = 10, kObtainedCardsAt = 11;
enum ObtainResult { kObtainAdded = 0, kObtainTotal = 3 };
// The failure texts by result (0: none).
constexpr int kObtainFailureTexts[] = {0, 53, 52, 0, 220, 279, 53, 1418, 3022};
// The item types carried as ammunition (stored at the ammunition location), and the equipment types
// whose equip locations a new total keeps.
constexpr int kAmmoTypes[] = {10, 16, 17, 19};
constexpr int kLocationTypes[] = {4, 5, 8, 9, 11, 12, 13, 14, 15};

constexpr int kTextObtained = 153;
constexpr int kTextRemoved = 1609;
constexpr int kTextMailDropped = 2734;
constexpr int kTextEquipRefused = 372;
constexpr int kTextEquipNotNow = 1953;
constexpr std::uint32_t kItemFailureColour = 0x0000FF;
constexpr std::uint32_t kItemObtainedColour = 0xFFFF00;
constexpr std::uint32_t kItemMailColour = 0x64FFFF;
constexpr int kItemFailureKind = 0;
constexpr int kItemObtainedKind = 5;
constexpr int kItemEquipKind = 6;
// The obtained-item window's messages and the game message that ends the mail compose.
constexpr int kObtainWndIdentified = 76, kObtainWndCount = 36, kObtainWndItem = 34;
constexpr int kMsgMailComposeEnded = 294;
constexpr std::uint16_t kRemovedWithReason = 0x07FA;

const ObtainedLayout* FindObtainedLayout(int id) {
  for (const ObtainedLayout& l : kObtainedLayouts)
    if (l.id == id) return &l;
  return nullptr;
}

template <std::size_t N>
bool ItemTypeAmong(const int (&list)[N], int value) {
  return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

void ItemFailureLine(int text, int kind) {
  IWindowMgrLink& windows = WindowMgrLink();
  windows.SendMsg(kMgrShowChat, 0, 0, 0, 0);
  windows.AddChatLine(GetMessageText(text), kItemFailureColour, kind);
}

InventoryItem ReadObtainedItem(const PacketView& packet, const ObtainedLayout& l) {
  InventoryItem item;
  item.Clear();
  item.type = packet.U8(l.type);
  item.location = l.locationWidth == 4 ? packet.U32(l.equipLocations) : packet.U16(l.equipLocations);
  item.index = packet.U16(kObtainedIndexAt);
  item.count = packet.U16(kObtainedCountAt);
  item.SetItemId(packet.U16(kObtainedItemIdAt));
  for (int i = 0; i < 4; ++i) item.card[i] = packet.U16(kObtainedCardsAt + 2 * i);
  item.identified = packet.U8(kObtainedIdentifiedAt);
  item.damaged = packet.U8(kObtainedMarkAt);
  item.refine = packet.U8(kObtainedRefineAt);
  if (l.timeValue >= 0) item.expireTime = packet.U32(l.timeValue);
  if (l.bindState >= 0) item.bindType = packet.I16(l.bindState);
  if (l.options >= 0) ReadItemOptions(packet, l.options, item);
  if (l.tabFlag >= 0) item.favoriteTab = packet.U8(l.tabFlag);
  item.wearLocation = ItemTypeAmong(kAmmoTypes, item.type) ? kAmmoLocation : 0;
  return item;
}

// The chat line and the obtained-item window of a delivery of `shown` items.
void ShowObtained(const InventoryItem& item, std::int32_t shown) {
  const std::string line = FormatMessageText(kTextObtained, {item.GetDisplayName(), shown});
  WindowMgrLink().AddChatLine(line.c_str(), kItemObtainedColour, kItemObtainedKind);
  UIWindowMgr* windows = UIWindowMgr::GetInstance();
  UIWindow* notify = windows ? windows->MakeWindow(kNotifyItemObtainWnd) : nullptr;
  if (!notify) return;
  notify->SendMsg(nullptr, kObtainWndIdentified, item.identified);
  notify->SendMsg(nullptr, kObtainWndCount, 0, shown,
                  static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(item.itemId.c_str())));
  notify->SendMsg(nullptr, kObtainWndItem, static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(&item)));
}

}  // namespace

void CGameMode::OnItemObtained(const PacketView& packet) {
  m_pickUpRequests.clear();
  const ObtainedLayout* layout = FindObtainedLayout(packet.Id());
  if (!layout) return;
  const int result = packet.U8(layout->result);
  if (result > layout->lastResult) return;
  CClientState& state = g_clientState;
  if (result == kObtainAdded) {
    const InventoryItem item = ReadObtainedItem(packet, *layout);
    state.AddInventoryItem(item, true);
    ShowObtained(item, item.count);
  } else if (result == kObtainTotal) {
    InventoryItem item = ReadObtainedItem(packet, *layout);
    if (!ItemTypeAmong(kLocationTypes, item.type)) item.location = 0;
    const InventoryItem held = state.GetInventoryItemByIndex(item.index);
    ShowObtained(item, held.index != 0 ? item.count - held.count : item.count);
    if (m_tradeOpen) {
      m_tradeOpen = 0;
      state.ReturnTradeOffer();
    }
    state.UpdateInventoryItem(item, true);
  } else {
    ItemFailureLine(kObtainFailureTexts[result], kItemFailureKind);
  }
}

void CGameMode::OnItemRemoved(const PacketView& packet) {
  const bool withReason = packet.Id() == kRemovedWithReason;
  const std::int32_t index = packet.U16(withReason ? 4 : 2);
  const std::int32_t count = packet.I16(withReason ? 6 : 4);
  CClientState& state = g_clientState;
  IWindowMgrLink& windows = WindowMgrLink();
  if (withReason && windows.IsWindowOpen(kTarvoComposeWnd)) {
    windows.AddChatLine(GetMessageText(kTextMailDropped), kItemMailColour, kItemFailureKind);
    SendMsg(kMsgMailComposeEnded);
    if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->DeleteWindow(kTarvoComposeWnd);
  }
  if (m_tradeOpen) {
    m_tradeOpen = 0;
    state.ReturnTradeOffer();
  }
  if (!withReason && count > 0) {
    const InventoryItem held = state.GetInventoryItemByIndex(index);
    if (held.index != 0) {
      const std::string line = FormatMessageText(kTextRemoved, {held.GetDisplayName(), count});
      windows.AddChatLine(line.c_str(), kItemObtainedColour, kItemObtainedKind);
    }
  }
  // A negative count from the server would add to the entry: it removes nothing.
  state.RemoveInventoryItem(index, std::max<std::int32_t>(count, 0));
  m_dropPending = 0;
}

void CGameMode::OnItemUsed(const PacketView& packet) {
  const std::int32_t index = packet.U16(2);
  const std::int32_t countLeft = packet.I16(4);
  m_useItemPending = 0;
  if (packet.U8(6) == 0) return;
  CClientState& state = g_clientState;
  const InventoryItem held = state.GetInventoryItemByIndex(index);
  if (held.index == 0) return;
  // A count left above what is held would add to the entry: nothing is removed then. The difference
  // saturates: a full stack with a negative count left is used up, not overflowed.
  if (held.count > countLeft) state.RemoveInventoryItem(index, SaturatingSub(held.count, countLeft));
  if (held.IsId501To599() && m_world && m_world->player) SendActorMsg(m_world->player, kActorMsgItemUsed);
}

void CGameMode::OnItemUsedByActor(const PacketView& packet) {
  const std::int32_t index = packet.U16(2);
  const std::int32_t itemId = packet.U16(4);
  const std::uint32_t accountId = packet.U32(6);
  const std::int32_t countLeft = packet.I16(10);
  const bool used = packet.U8(12) != 0;
  CClientState& state = g_clientState;
  if (accountId == static_cast<std::uint32_t>(state.m_accountId)) {
    m_useItemPending = 0;
    if (!used) return;
    const InventoryItem held = state.GetInventoryItemByIndex(index);
    if (held.index != 0 && held.count > countLeft)
      state.RemoveInventoryItem(index, SaturatingSub(held.count, countLeft));
  }
  if (used) ShowItemUseEffect(itemId, accountId);
}

namespace {

// The equip and unequip replies: where the location sits, its width, the result meaning success, and
// the refusal text of results 0, 1 and 2 (0: none).
struct WearReply {
  std::uint16_t id;
  int locationAt, locationWidth, lookAt, resultAt;
  int success;  // -1: any non-zero result
  int refusalTexts[3];
  bool passesIndex;  // unequip: the index names the ammunition entry
};
constexpr WearReply kEquipReplies[] = {
    {0x00AA, 4, 2, 6, 8, 1, {kTextEquipRefused, 0, kTextEquipRefused}, false},
    {0x08D0, 4, 2, 6, 8, 0, {0, kTextEquipNotNow, 0}, false},
    {0x0999, 4, 4, 8, 10, 0, {0, kTextEquipNotNow, kTextEquipRefused}, false},
};
constexpr WearReply kUnequipReplies[] = {
    {0x00AC, 4, 2, -1, 6, -1, {0, 0, 0}, false},
    {0x08D1, 4, 2, -1, 6, 0, {0, kTextEquipNotNow, 0}, false},
    {0x099A, 4, 4, -1, 8, 0, {0, kTextEquipNotNow, 0}, true},
};

template <std::size_t N>
const WearReply* FindWearReply(const WearReply (&replies)[N], int id) {
  for (const WearReply& r : replies)
    if (r.id == id) return &r;
  return nullptr;
}

// Whether the reply succeeded; a refusal prints its text.
bool WearSucceeded(const WearReply& reply, int result) {
  if (reply.success < 0 ? result != 0 : result == reply.success) return true;
  if (result >= 0 && result < 3 && reply.refusalTexts[result] != 0) {
    WindowMgrLink().AddChatLine(GetMessageText(reply.refusalTexts[result]), kItemFailureColour,
                                kItemEquipKind);
  }
  return false;
}

std::uint32_t ReadWearLocation(const PacketView& packet, const WearReply& reply) {
  return reply.locationWidth == 4 ? packet.U32(reply.locationAt) : packet.U16(reply.locationAt);
}

}  // namespace

void CGameMode::OnEquipReply(const PacketView& packet) {
  const WearReply* reply = FindWearReply(kEquipReplies, packet.Id());
  if (!reply) return;
  m_itemRequestTime = plat::TimeGetTime() - kEquipSpacingMs;
  if (!WearSucceeded(*reply, packet.U8(reply->resultAt))) return;
  CClientState& state = g_clientState;
  InventoryItem item = state.GetInventoryItemByIndex(packet.U16(2));
  if (item.index == 0) return;
  item.viewSprite = packet.U16(reply->lookAt);
  item.wearLocation = ReadWearLocation(packet, *reply);
  state.OnEquipItem(item);
}

void CGameMode::OnUnequipReply(const PacketView& packet) {
  const WearReply* reply = FindWearReply(kUnequipReplies, packet.Id());
  if (!reply) return;
  m_unequipTime = plat::TimeGetTime() - kEquipSpacingMs;
  if (!WearSucceeded(*reply, packet.U8(reply->resultAt))) return;
  const std::uint32_t location = ReadWearLocation(packet, *reply);
  if (location == 0) return;
  CClientState& state = g_clientState;
  if (CClientState::IsCostumeLocation(location))
    state.OnUnequipCostumeItem(location);
  else
    state.OnUnequipItem(location, reply->passesIndex ? packet.U16(2) : 0);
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
      {0x00A0, GameHandler<&CGameMode::OnItemObtained>},
      {0x029A, GameHandler<&CGameMode::OnItemObtained>},
      {0x02D4, GameHandler<&CGameMode::OnItemObtained>},
      {0x0990, GameHandler<&CGameMode::OnItemObtained>},
      {0x0A0C, GameHandler<&CGameMode::OnItemObtained>},
      {0x0A37, GameHandler<&CGameMode::OnItemObtained>},
      {0x00AF, GameHandler<&CGameMode::OnItemRemoved>},
      {0x07FA, GameHandler<&CGameMode::OnItemRemoved>},
      {0x01C8, GameHandler<&CGameMode::OnItemUsedByActor>},
      {0x00AA, GameHandler<&CGameMode::OnEquipReply>},
      {0x08D0, GameHandler<&CGameMode::OnEquipReply>},
      {0x0999, GameHandler<&CGameMode::OnEquipReply>},
      {0x00AC, GameHandler<&CGameMode::OnUnequipReply>},
      {0x08D1, GameHandler<&CGameMode::OnUnequipReply>},
      {0x099A, GameHandler<&CGameMode::OnUnequipReply>},
      {0x02D3, GameHandler<&CGameMode::OnItemBoundNotice>},
      {0x0299, GameHandler<&CGameMode::OnItemExpired>},
      {0x0298, GameHandler<&CGameMode::OnItemExpiring>},
      {0x010A, GameHandler<&CGameMode::OnItemNameNotice>},
      {0x07E2, GameHandler<&CGameMode::OnItemValueNotice>},
      {0x08B1, GameHandler<&CGameMode::OnItemListNotice>},
      {0x00B1, GameHandler<&CGameMode::OnCharacterValue>},
  };
  InstallGameHandlers(kEntries);
}
