// The item list packets: the whole list of normal items (0x00A3, 0x01EE, 0x02E8, 0x0900, 0x0991), of
// the equipment (0x00A4, 0x0295, 0x02D0, 0x0901, 0x0992, 0x0A0D) and another player's viewed equipment
// (0x02D7, 0x0859, 0x0906, 0x0997, 0x0A2D). Each carries a run of fixed-size item records; the record
// versions are rows of one layout table and one builder turns any of them into an InventoryItem.
#include <cstdint>
#include <cstring>

#include "core/WindowIds.h"
#include "game/handlers/GameModeItemRecords.h"
#include "game/handlers/GamePacketHandlers.h"
#include "state/ClientState.h"
#include "ui/UIWindowMgr.h"

namespace {

// Where the records start: after the id and length words, or after the viewed player's header.
constexpr int kListRecordsAt = 4;
constexpr int kViewedRecordsAt = 45;
// The viewed player's header fields.
constexpr int kViewedNameAt = 4;
constexpr int kViewedNameSize = 24;
constexpr int kViewedJobAt = 28;
constexpr int kViewedHairStyleAt = 30;
constexpr int kViewedSecondPaletteAt = 40;
constexpr int kViewedFirstPaletteAt = 42;
constexpr int kViewedSexAt = 44;

// The record version of each list packet.
struct ListPacket {
  std::uint16_t id;
  ItemRecordVersion version;
  bool costumeSlots;  // equipment lists: whether worn costume items go to the costume slots
};
constexpr ListPacket kListPackets[] = {
    {0x00A3, ItemRecordVersion::kNormalV1, false}, {0x01EE, ItemRecordVersion::kNormalV2, false},
    {0x02E8, ItemRecordVersion::kNormalV3, false}, {0x0900, ItemRecordVersion::kNormalV4, false},
    {0x0991, ItemRecordVersion::kNormalV5, false}, {0x00A4, ItemRecordVersion::kEquipV1, false},
    {0x0295, ItemRecordVersion::kEquipV2, false},  {0x02D0, ItemRecordVersion::kEquipV3, true},
    {0x0901, ItemRecordVersion::kEquipV4, true},   {0x0992, ItemRecordVersion::kEquipV5, true},
    {0x0A0D, ItemRecordVersion::kEquipV6, true},   {0x02D7, ItemRecordVersion::kEquipV3, true},
    {0x0859, ItemRecordVersion::kEquipV3, true},   {0x0906, ItemRecordVersion::kEquipV4, true},
    {0x0997, ItemRecordVersion::kEquipV5, true},   {0x0A2D, ItemRecordVersion::kEquipV6, true},
};
// The viewed-equipment packet whose handler leaves the tab flag unread.
constexpr std::uint16_t kViewedWithoutTabFlag = 0x0997;

const ListPacket* FindListPacket(int id) {
  for (const ListPacket& p : kListPackets)
    if (p.id == id) return &p;
  return nullptr;
}

// Calls `each` for every whole record from `at`; a tail shorter than a record is dropped.
template <typename Each>
void ForEachRecord(const PacketView& packet, int at, ItemRecordVersion version, Each each) {
  const int size = ItemRecordSize(version);
  for (int offset = at; offset + size <= packet.Length(); offset += size)
    each(BuildItemRecord(packet, offset, version));
}

}  // namespace

void CGameMode::OnNormalItemList(const PacketView& packet) {
  const ListPacket* list = FindListPacket(packet.Id());
  if (!list) return;
  CClientState& state = g_clientState;
  state.RemoveNormalItems();
  // The item windows reload once, after the last record: a reload per record would read the whole
  // inventory again for each of the thousands of records a packet can hold.
  ForEachRecord(packet, kListRecordsAt, list->version,
                [&](const InventoryItem& item) { state.UpdateInventoryItem(item, false); });
  if (UIWindowMgr* windows = UIWindowMgr::GetInstance()) windows->RefreshItemWindows();
}

void CGameMode::OnEquipItemList(const PacketView& packet) {
  const ListPacket* list = FindListPacket(packet.Id());
  if (!list) return;
  CClientState& state = g_clientState;
  state.RemoveEquipItems();
  state.ClearEquipment();
  if (list->costumeSlots) state.ClearCostumeEquipment();
  ForEachRecord(packet, kListRecordsAt, list->version, [&](const InventoryItem& item) {
    if (CClientState::IsPetEggItem(item.GetItemIdNumber()) && item.damaged != 0)
      state.m_petEggIndex = item.index;
    if (item.wearLocation == 0) {
      // Adding and then updating leaves the entry of that index with exactly this record's values.
      state.AddInventoryItem(item, false);
      state.UpdateInventoryItem(item, false);
    } else if (list->costumeSlots && CClientState::IsCostumeLocation(item.wearLocation)) {
      state.EquipCostumeItem(item);
    } else {
      state.EquipItem(item);
    }
  });
  // One reload after the last record, as for the normal items.
  if (UIWindowMgr* windows = UIWindowMgr::GetInstance()) windows->RefreshItemWindows();
}

void CGameMode::OnViewedEquipment(const PacketView& packet) {
  const ListPacket* list = FindListPacket(packet.Id());
  if (!list) return;
  CClientState& state = g_clientState;
  state.ClearViewedEquipment();
  state.ClearViewedCostumeEquipment();
  ForEachRecord(packet, kViewedRecordsAt, list->version, [&](InventoryItem item) {
    if (packet.Id() == kViewedWithoutTabFlag) item.favoriteTab = 0;
    if (item.wearLocation == 0) return;
    if (CClientState::IsCostumeLocation(item.wearLocation))
      state.SetViewedCostumeItem(item);
    else
      state.SetViewedEquipItem(item);
  });
  ViewedPlayer& viewed = state.m_viewedPlayer;
  viewed.job = packet.I16(kViewedJobAt);
  viewed.sex = packet.U8(kViewedSexAt);
  viewed.head = packet.I16(kViewedHairStyleAt);
  viewed.hairColor = packet.I16(kViewedSecondPaletteAt);
  viewed.clothColor = packet.I16(kViewedFirstPaletteAt);
  viewed.name = packet.Text(kViewedNameAt, kViewedNameSize);
  // A second view while the window is open closes it; otherwise the window opens on the new view.
  if (UIWindowMgr* windows = UIWindowMgr::GetInstance())
    if (!windows->DeleteWindow(kOtherEquipWnd)) windows->MakeWindow(kOtherEquipWnd);
}

void InstallItemListHandlers() {
  static constexpr GameHandlerEntry kEntries[] = {
      {0x00A3, GameHandler<&CGameMode::OnNormalItemList>},
      {0x01EE, GameHandler<&CGameMode::OnNormalItemList>},
      {0x02E8, GameHandler<&CGameMode::OnNormalItemList>},
      {0x0900, GameHandler<&CGameMode::OnNormalItemList>},
      {0x0991, GameHandler<&CGameMode::OnNormalItemList>},
      {0x00A4, GameHandler<&CGameMode::OnEquipItemList>},
      {0x0295, GameHandler<&CGameMode::OnEquipItemList>},
      {0x02D0, GameHandler<&CGameMode::OnEquipItemList>},
      {0x0901, GameHandler<&CGameMode::OnEquipItemList>},
      {0x0992, GameHandler<&CGameMode::OnEquipItemList>},
      {0x0A0D, GameHandler<&CGameMode::OnEquipItemList>},
      {0x02D7, GameHandler<&CGameMode::OnViewedEquipment>},
      {0x0859, GameHandler<&CGameMode::OnViewedEquipment>},
      {0x0906, GameHandler<&CGameMode::OnViewedEquipment>},
      {0x0997, GameHandler<&CGameMode::OnViewedEquipment>},
      {0x0A2D, GameHandler<&CGameMode::OnViewedEquipment>},
  };
  InstallGameHandlers(kEntries);
}
