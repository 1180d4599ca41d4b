// Putting items on and taking them off as the server confirms it: the equipment and costume slots,
// the equipped ammunition (which stays in the inventory and is only named by its index), the chat
// lines that announce it and the windows that show equipment.
#include "core/MsgStringTable.h"
#include "core/TextTemplate.h"
#include "core/WindowMgrLink.h"
#include "state/ClientState.h"

namespace {

constexpr int kMsgEquipped = 170;
constexpr int kMsgUnequipped = 171;
constexpr std::uint32_t kEquippedColour = 0xC8FF00;
constexpr std::uint32_t kUnequippedColour = 0x0000FF;
constexpr int kEquipLineKind = 6;  // the chat tabs' equipment line kind

// Bind type 1 turns into 2 once the item is worn (its name is then drawn yellow).
constexpr std::int16_t kBindOnEquip = 1, kBound = 2;

constexpr std::uint32_t kCostumeLocations[] = {0x400,   0x800,   0xC00,    0x1000,  0x1400,
                                               0x1800,  0x1C00,  0x2000,   0x10000, 0x20000,
                                               0x40000, 0x80000, 0x100000, 0x200000};

// The item's shown name followed by a message.
void AnnounceItem(const InventoryItem& item, int message, std::uint32_t colour) {
  const std::string line = item.GetDisplayName() + FormatDataTemplate(GetMessageText(message), "", {});
  WindowMgrLink().AddChatLine(line.c_str(), colour, kEquipLineKind);
}

void RefreshEquipWnd() {
  WindowMgrLink().SendToWindow(kEquipWnd, kWndMsgRefresh);
}

bool IsSlot(int slot) {
  return slot >= 0 && slot < kEquipSlotCount;
}

// Takes the item of the location's first slot off: a chat line, back into the inventory, and the
// location's slots cleared. A location that covers no slot of the ten changes nothing, and neither
// does one with nothing worn (a repeated or stray reply): its empty record would otherwise enter the
// inventory as an entry of index 0 with a nameless line.
void TakeOff(CClientState& state, InventoryItem (&slots)[kEquipSlotCount], std::uint32_t location) {
  const EquipSlots covered = CClientState::GetEquipSlotsForLocation(location);
  if (!IsSlot(covered[0])) return;
  InventoryItem item = slots[covered[0]];
  if (item.itemId.empty()) return;
  AnnounceItem(item, kMsgUnequipped, kUnequippedColour);
  item.wearLocation = 0;
  state.AddInventoryItem(item, true);
  for (int slot : covered)
    if (IsSlot(slot)) slots[slot].Clear();
}

}  // namespace

void FillEquipSlots(InventoryItem (&slots)[kEquipSlotCount], const InventoryItem& item) {
  for (int slot : CClientState::GetEquipSlotsForLocation(item.wearLocation)) {
    if (!IsSlot(slot)) continue;
    slots[slot] = item;
    slots[slot].count = 1;
  }
}

bool CClientState::IsCostumeLocation(std::uint32_t location) {
  for (std::uint32_t costume : kCostumeLocations)
    if (location == costume) return true;
  return false;
}

bool CClientState::OnEquipItem(InventoryItem item) {
  AnnounceItem(item, kMsgEquipped, kEquippedColour);
  if (item.bindType == kBindOnEquip) item.bindType = kBound;
  if (IsCostumeLocation(item.wearLocation))
    EquipCostumeItem(item);
  else
    EquipItem(item);
  if (item.wearLocation != kAmmoLocation) RemoveInventoryItem(item.index, 1);
  RefreshEquipWnd();
  return true;
}

bool CClientState::OnUnequipItem(std::uint32_t location, std::int32_t index) {
  if (location == kAmmoLocation) {
    if (HasInventoryIndex(index))
      AnnounceItem(GetInventoryItemByIndex(index), kMsgUnequipped, kUnequippedColour);
    SetEquippedAmmoIndex(0);
  } else {
    TakeOff(*this, m_equipSlots, location);
  }
  RedrawWindows();
  RefreshEquipWnd();
  return true;
}

void CClientState::SetEquippedAmmoIndex(std::int32_t index) {
  m_equippedAmmoIndex = index;
  RedrawWindows();
}

bool CClientState::AddMyTradeItem(const InventoryItem& item) {
  if (IsMyTradeFull()) return false;
  RemoveInventoryItem(item.index, item.count);
  AddToMyTradeSlots(item);
  return true;
}

// ---- Costume slots ----

bool CClientState::EquipCostumeItem(const InventoryItem& item) {
  FillEquipSlots(m_costumeSlots, item);
  RedrawWindows();
  return true;
}

bool CClientState::SetViewedCostumeItem(const InventoryItem& item) {
  FillEquipSlots(m_viewedCostumeSlots, item);
  return true;
}

void CClientState::ClearViewedCostumeEquipment() {
  for (InventoryItem& item : m_viewedCostumeSlots) item.Clear();
}

InventoryItem CClientState::GetCostumeEquipItem(int slot) const {
  return IsSlot(slot) ? m_costumeSlots[slot] : InventoryItem();
}

InventoryItem CClientState::GetViewedCostumeItem(int slot) const {
  return IsSlot(slot) ? m_viewedCostumeSlots[slot] : InventoryItem();
}

bool CClientState::OnUnequipCostumeItem(std::uint32_t location) {
  if (location == kAmmoLocation)
    SetEquippedAmmoIndex(0);
  else
    TakeOff(*this, m_costumeSlots, location);
  RedrawWindows();
  WindowMgrLink().SendToWindow(kItemParamChangeDisplayWnd, kWndMsgRefresh);
  return true;
}
