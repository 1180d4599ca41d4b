// The cart and the storage: their list packets (a run of item records of one version, the later
// storage lists with the storage's name before them), the single items the server adds to either, the
// cart's removal, the storage's closing, the cart's refusal of an item, and the state values of an
// actor (whose cart state may take the cart away).
#include <cstdint>
#include <string>

#include "actor/ActorMsg.h"
#include "core/Trace.h"
#include "core/WindowIds.h"
#include "core/WindowMessages.h"
#include "core/WindowMgrLink.h"
#include "game/GroupCWindowsLink.h"
#include "game/handlers/GameModeItemRecords.h"
#include "game/handlers/GamePacketHandlers.h"
#include "state/ClientState.h"
#include "ui/UIWindowMgr.h"

namespace {

constexpr int kListHeader = 4;
constexpr int kNamedListHeader = 28;
constexpr int kStorageNameAt = 4;
constexpr int kStorageNameSize = 24;
constexpr int kStoreNoField = -1;
constexpr int kTextCartRefusedWeight = 56;
constexpr int kTextCartRefused = 221;
constexpr std::uint32_t kCartRefusalColour = 0x000000FF;

enum class ItemStore : std::uint8_t { kCart, kStorage };

// The list packets: the record version each carries, its list, and whether the storage's name comes
// before the records.
struct StoreListPacket {
  std::uint16_t id;
  ItemRecordVersion version;
  ItemStore store;
  bool named;
};
constexpr StoreListPacket kStoreLists[] = {
    {0x0123, ItemRecordVersion::kNormalV1, ItemStore::kCart, false},
    {0x01EF, ItemRecordVersion::kNormalV2, ItemStore::kCart, false},
    {0x02E9, ItemRecordVersion::kNormalV3, ItemStore::kCart, false},
    {0x0902, ItemRecordVersion::kNormalV4, ItemStore::kCart, false},
    {0x0993, ItemRecordVersion::kNormalV5, ItemStore::kCart, false},
    {0x0122, ItemRecordVersion::kEquipV1, ItemStore::kCart, false},
    {0x0297, ItemRecordVersion::kEquipV2, ItemStore::kCart, false},
    {0x02D2, ItemRecordVersion::kEquipV3, ItemStore::kCart, false},
    {0x0903, ItemRecordVersion::kEquipV4, ItemStore::kCart, false},
    {0x0994, ItemRecordVersion::kEquipV5, ItemStore::kCart, false},
    {0x0A0F, ItemRecordVersion::kEquipV6, ItemStore::kCart, false},
    {0x00A5, ItemRecordVersion::kNormalV1, ItemStore::kStorage, false},
    {0x01F0, ItemRecordVersion::kNormalV2, ItemStore::kStorage, false},
    {0x02EA, ItemRecordVersion::kNormalV3, ItemStore::kStorage, false},
    {0x0904, ItemRecordVersion::kNormalV4, ItemStore::kStorage, false},
    {0x0975, ItemRecordVersion::kNormalV4, ItemStore::kStorage, true},
    {0x0995, ItemRecordVersion::kNormalV5, ItemStore::kStorage, true},
    {0x00A6, ItemRecordVersion::kEquipV1, ItemStore::kStorage, false},
    {0x0296, ItemRecordVersion::kEquipV2, ItemStore::kStorage, false},
    {0x02D1, ItemRecordVersion::kEquipV3, ItemStore::kStorage, false},
    {0x0905, ItemRecordVersion::kEquipV4, ItemStore::kStorage, false},
    {0x0976, ItemRecordVersion::kEquipV4, ItemStore::kStorage, true},
    {0x0996, ItemRecordVersion::kEquipV5, ItemStore::kStorage, true},
    {0x0A10, ItemRecordVersion::kEquipV6, ItemStore::kStorage, true},
};

const StoreListPacket* FindStoreList(int id) {
  for (const StoreListPacket& p : kStoreLists)
    if (p.id == id) return &p;
  return nullptr;
}

// The single-item packets: where each field sits (kStoreNoField: not carried; the type then stays 0).
struct StoreItemPacket {
  std::uint16_t id;
  int type, identified, mark, refine, cards, options;
};
// index s16 at 2, count u32 at 4 and item id u16 at 8 in every layout.
constexpr StoreItemPacket kStoreItems[] = {
    {0x0124, kStoreNoField, 10, 11, 12, 13, kStoreNoField},
    {0x01C5, 10, 11, 12, 13, 14, kStoreNoField},
    {0x0A0B, 10, 11, 12, 13, 14, 22},
    {0x01C4, 10, 11, 12, 13, 14, kStoreNoField},
    {0x0A0A, 10, 11, 12, 13, 14, 22},
};

InventoryItem BuildStoreItem(const PacketView& packet) {
  InventoryItem item;
  item.Clear();
  const StoreItemPacket* layout = nullptr;
  for (const StoreItemPacket& p : kStoreItems)
    if (p.id == packet.Id()) layout = &p;
  if (!layout) return item;
  item.index = packet.I16(2);
  item.count = packet.I32(4);
  item.SetItemId(packet.U16(8));
  if (layout->type != kStoreNoField) item.type = packet.U8(layout->type);
  item.identified = packet.U8(layout->identified);
  item.damaged = packet.U8(layout->mark);
  item.refine = packet.U8(layout->refine);
  for (int i = 0; i < 4; ++i) item.card[i] = packet.U16(layout->cards + 2 * i);
  if (layout->options != kStoreNoField) ReadItemOptions(packet, layout->options, item);
  return item;
}

// The state value packets: where the option value sits, its width, and where the flag sits.
struct StateValuesPacket {
  std::uint16_t id;
  bool wideOption;
  int flag;
};
constexpr StateValuesPacket kStateValues[] = {{0x0119, false, 12}, {0x0229, true, 14}};

// An addition of no items (a count of 0 or below) adds nothing: merged into an entry it would lower
// the entry's count, appended it would be an entry of nothing.
bool AddsItems(const InventoryItem& item, const char* list) {
  if (item.count > 0) return true;
  Trace(std::string(list) + ": item added with count " + std::to_string(item.count) + "; ignored");
  return false;
}

}  // namespace

void CGameMode::OnCartList(const PacketView& packet) {
  const StoreListPacket* list = FindStoreList(packet.Id());
  if (!list) return;
  CClientState& state = g_clientState;
  // The list is not emptied first: the normal and the equipment list of one cart add up. The window
  // reloads once, after the last record: a reload per record would read the whole list again for
  // each of the thousands of records a packet can hold.
  ForEachItemRecord(packet, kListHeader, list->version,
                    [&](const InventoryItem& item) { state.AddCartItem(item, false); });
  state.RefreshMerchantItemWnd();
}

void CGameMode::OnStorageList(const PacketView& packet) {
  const StoreListPacket* list = FindStoreList(packet.Id());
  if (!list) return;
  if (UIWindowMgr* windows = UIWindowMgr::GetInstance()) windows->MakeWindow(kItemStoreWnd);
  if (list->named && packet.U8(kStorageNameAt) != 0)
    GroupCWindowsLink().SetStorageTitle(packet.Text(kStorageNameAt, kStorageNameSize));
  CClientState& state = g_clientState;
  // One reload after the last record (as the cart list does).
  ForEachItemRecord(packet, list->named ? kNamedListHeader : kListHeader, list->version,
                    [&](const InventoryItem& item) { state.AddStorageItem(item, false); });
  state.RefreshStorageWnd();
}

void CGameMode::OnCartItemAdded(const PacketView& packet) {
  const InventoryItem item = BuildStoreItem(packet);
  if (AddsItems(item, "cart")) g_clientState.AddCartItem(item);
}

void CGameMode::OnStorageItemAdded(const PacketView& packet) {
  // The storage list lives while its window is open (its list packets open it, its closing empties
  // the list). An item reported while it is closed would stay in the list and show up, or add to an
  // entry's count, the next time the storage opens.
  if (!WindowMgrLink().IsWindowOpen(kItemStoreWnd)) {
    Trace("storage: item added while the storage is closed; ignored");
    return;
  }
  const InventoryItem item = BuildStoreItem(packet);
  if (AddsItems(item, "storage")) g_clientState.AddStorageItem(item, true);
}

void CGameMode::OnCartGone(const PacketView&) {
  g_clientState.ClearCartList();
  if (UIWindowMgr* windows = UIWindowMgr::GetInstance()) windows->DeleteWindow(kMerchantItemWnd);
}

void CGameMode::OnStorageClosed(const PacketView&) {
  if (UIWindowMgr* windows = UIWindowMgr::GetInstance()) windows->DeleteWindow(kItemStoreWnd);
  g_clientState.ClearStorageList();
}

void CGameMode::OnCartRefusal(const PacketView& packet) {
  ShowChatNotice(packet.U8(2) == 0 ? kTextCartRefusedWeight : kTextCartRefused, kCartRefusalColour);
}

void CGameMode::OnStateValues(const PacketView& packet) {
  const StateValuesPacket* layout = &kStateValues[0];
  for (const StateValuesPacket& p : kStateValues)
    if (p.id == packet.Id()) layout = &p;
  const std::uint32_t id = packet.U32(2);
  StatusWordsRecord words;
  words.bodyState = packet.I16(6);
  words.healthState = packet.I16(8);
  words.option = layout->wideOption ? packet.I32(10) : packet.I16(10);
  words.pickTag = packet.U8(layout->flag);
  CClientState& state = g_clientState;
  if (id == static_cast<std::uint32_t>(state.m_accountId)) {
    state.m_bodyState = words.bodyState;
    state.m_healthState = words.healthState;
    state.m_effectState = static_cast<std::uint32_t>(words.option);
    WindowMgrLink().SendToWindow(kEquipWnd, kWndMsgRefresh);
    if (state.m_cartState < 1) {
      state.ClearCartList();
      if (UIWindowMgr* windows = UIWindowMgr::GetInstance()) windows->DeleteWindow(kMerchantItemWnd);
    }
  }
  if (CGameObject* actor = FindSmallPacketActor(id))
    SendActorMsg(actor, kActorMsgStatusWords, reinterpret_cast<std::int64_t>(&words));
}

void InstallCartStorageHandlers() {
  static constexpr GameHandlerEntry kEntries[] = {
      {0x0123, GameHandler<&CGameMode::OnCartList>},
      {0x01EF, GameHandler<&CGameMode::OnCartList>},
      {0x02E9, GameHandler<&CGameMode::OnCartList>},
      {0x0902, GameHandler<&CGameMode::OnCartList>},
      {0x0993, GameHandler<&CGameMode::OnCartList>},
      {0x0122, GameHandler<&CGameMode::OnCartList>},
      {0x0297, GameHandler<&CGameMode::OnCartList>},
      {0x02D2, GameHandler<&CGameMode::OnCartList>},
      {0x0903, GameHandler<&CGameMode::OnCartList>},
      {0x0994, GameHandler<&CGameMode::OnCartList>},
      {0x0A0F, GameHandler<&CGameMode::OnCartList>},
      {0x00A5, GameHandler<&CGameMode::OnStorageList>},
      {0x01F0, GameHandler<&CGameMode::OnStorageList>},
      {0x02EA, GameHandler<&CGameMode::OnStorageList>},
      {0x0904, GameHandler<&CGameMode::OnStorageList>},
      {0x0975, GameHandler<&CGameMode::OnStorageList>},
      {0x0995, GameHandler<&CGameMode::OnStorageList>},
      {0x00A6, GameHandler<&CGameMode::OnStorageList>},
      {0x0296, GameHandler<&CGameMode::OnStorageList>},
      {0x02D1, GameHandler<&CGameMode::OnStorageList>},
      {0x0905, GameHandler<&CGameMode::OnStorageList>},
      {0x0976, GameHandler<&CGameMode::OnStorageList>},
      {0x0996, GameHandler<&CGameMode::OnStorageList>},
      {0x0A10, GameHandler<&CGameMode::OnStorageList>},
      {0x0124, GameHandler<&CGameMode::OnCartItemAdded>},
      {0x01C5, GameHandler<&CGameMode::OnCartItemAdded>},
      {0x0A0B, GameHandler<&CGameMode::OnCartItemAdded>},
      {0x01C4, GameHandler<&CGameMode::OnStorageItemAdded>},
      {0x0A0A, GameHandler<&CGameMode::OnStorageItemAdded>},
      {0x012B, GameHandler<&CGameMode::OnCartGone>},
      {0x00F8, GameHandler<&CGameMode::OnStorageClosed>},
      {0x012C, GameHandler<&CGameMode::OnCartRefusal>},
      {0x0119, GameHandler<&CGameMode::OnStateValues>},
      {0x0229, GameHandler<&CGameMode::OnStateValues>},
  };
  InstallGameHandlers(kEntries);
}
