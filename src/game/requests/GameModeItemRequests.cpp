// The item messages: using (27), equipping (19 with the bind prompt, 87 without), unequipping (20),
// dropping (16, 21) and the drop of the dragged object onto the world or a window (17, 18, 134), and
// the item services that send one request each: pick-up (136), identify (121), cards (123, 124), making
// (130, 153), the cart change (154), repair (175), refine (183) and request 0x025B (208). Equip, unequip
// and drop keep 2,000 ms between requests; use and drop wait for their reply (the pending flags the
// item handlers clear).
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "actor/GameActor.h"
#include "core/CoreGlobals.h"
#include "core/MsgStringTable.h"
#include "core/WindowIds.h"
#include "core/WindowMessages.h"
#include "core/WindowMgrLink.h"
#include "game/mode/GameMode.h"
#include "game/requests/GameRequest.h"
#include "platform/api/Clock.h"
#include "state/ClientState.h"
#include "state/ItemTables.h"
#include "state/OptionBits.h"
#include "state/SkillQueries.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowMgr.h"
#include "world/World.h"

namespace {

enum : std::uint16_t {
  kReqUseItem = 0x00A7,
  kReqEquip = 0x0998,
  kReqUnequip = 0x00AB,
  kReqDrop = 0x0363,
  kReqPickUp = 0x0362,
  kReqIdentify = 0x0178,
  kReqUseCard = 0x017A,
  kReqInsertCard = 0x017C,
  kReqMakeItem = 0x018E,
  kReqMakeArrow = 0x01AE,
  kReqChangeCart = 0x01AF,
  kReqChangeCartValue = 0x0980,
  kReqRepair = 0x01FD,
  kReqRefine = 0x0222,
  kReq025B = 0x025B,
};

// The messages of the family that others run.
constexpr int kMsgDrop = 16;
constexpr int kMsgEndDrag = 18;
constexpr int kMsgEquipNoPrompt = 87;
constexpr int kMsgPickUp = 136;
constexpr int kMsgIdentify = 121;
constexpr int kMsgInsertCard = 124;
constexpr int kMsgMakeArrow = 153;
constexpr int kMsgChangeCart = 154;
constexpr int kMsgRefine = 183;
constexpr int kMsg025B = 208;

// Drag sources.
enum DragSource : std::int32_t {
  kDragNone = 0,
  kDragInventory = 1,
  kDragEquipment = 2,
  kDragShortcutBar = 7,
  kDragCartByName = 14,
  kDragQuickSlot = 16,
};
constexpr std::int32_t kDragKindSkill = 1;

constexpr std::uint32_t kItemSpacingMs = 2000;
constexpr int kTextExchangeOpen = 1699;
constexpr int kTextNotWhileSitting = 663;
constexpr int kTextDamagedSlot = 699;
constexpr int kTextItemOnBar = 1696;
constexpr int kTextNoItemWindow = 690;
constexpr int kTextEquipWindowOpen = 189;
constexpr int kTextMailOpen = 2736;
constexpr int kTextOverweight = 307;
constexpr int kTextHeldEgg = 657;
constexpr int kTextHeldEggTitle = 3574;
constexpr std::uint32_t kItemRefusalColour = 0x0000FF;
constexpr int kItemRefusalKind = 0;
// The bind prompt's window message and the drop-count window's.
constexpr int kBindPromptMsg = 91;
constexpr int kDropCountMsg = 13;
// Items not used while sitting.
constexpr std::int32_t kSittingRefusedItems[] = {601, 602, 605, 606, 611, 22547};
constexpr int kOverweightPercent = 90;
// The make request's three materials, and the repair record's size.
constexpr int kMaterialCount = 3;
constexpr std::size_t kRepairRecordSize = 13;

// The services that send one request: the message, the request and where its first and second value
// go (offset, width in bytes; width 0: not sent). Message 154 sends 0x01AF without a second value and
// 0x0980 with one.
struct ServiceField {
  std::size_t at;
  int width;
};
struct ItemServiceRequest {
  int message;
  std::uint16_t id;
  ServiceField first, second;
  bool withSecond;
};
constexpr ItemServiceRequest kItemServiceRequests[] = {
    {kMsgPickUp, kReqPickUp, {2, 4}, {0, 0}, false},
    {kMsgIdentify, kReqIdentify, {2, 2}, {0, 0}, false},
    {kMsgInsertCard, kReqInsertCard, {4, 2}, {2, 2}, false},
    {kMsgMakeArrow, kReqMakeArrow, {2, 2}, {0, 0}, false},
    {kMsgChangeCart, kReqChangeCart, {2, 2}, {0, 0}, false},
    {kMsgChangeCart, kReqChangeCartValue, {6, 1}, {2, 4}, true},
    {kMsgRefine, kReqRefine, {2, 4}, {0, 0}, false},
    {kMsg025B, kReq025B, {4, 2}, {2, 2}, false},
};

void PutServiceField(GameRequest& request, const ServiceField& field, std::uint32_t value) {
  if (field.width == 1) request.U8(field.at, value);
  if (field.width == 2) request.U16(field.at, value);
  if (field.width == 4) request.U32(field.at, value);
}

// Whether less than the spacing has passed since `since` (the clock may wrap).
bool ItemRequestTooSoon(std::uint32_t since) {
  return static_cast<std::int32_t>(plat::TimeGetTime() - since) < static_cast<std::int32_t>(kItemSpacingMs);
}

bool ItemWindowOpen(int id) {
  return WindowMgrLink().IsWindowOpen(id);
}

std::uint32_t ItemValue32(std::int64_t value) {
  return static_cast<std::uint32_t>(value);
}

CGameActor* ItemPlayerActor(CWorld* world) {
  return world ? dynamic_cast<CGameActor*>(world->player) : nullptr;
}

// Hands the drop to the window's own drop operation at the position relative to it, as the window
// manager hands a drop on a window: a recording keeps it (for a window whose drops are recorded), so
// that its playback lets the same object go on the same window.
void DropOnItemWindow(int windowId, int x, int y, const ItemDragObject& dragged) {
  UIWindowMgr* windows = UIWindowMgr::GetInstance();
  UIWindow* window = windows ? windows->GetWindow(windowId) : nullptr;
  if (!window) return;
  const int lx = x - window->X(), ly = y - window->Y();
  window->RecordReplayItemEvent(&dragged, -1, lx, ly);
  window->OnDrop(lx, ly, &dragged);
}

}  // namespace

void CGameMode::ItemRefusal(int text, bool showChat) {
  IWindowMgrLink& windows = WindowMgrLink();
  if (showChat) windows.SendMsg(kMgrShowChat, 0, 0, 0, 0);
  windows.AddChatLine(GetMessageText(text), kItemRefusalColour, kItemRefusalKind);
}

bool CGameMode::ItemUsePending() {
  return m_useItemPending != 0;
}

void CGameMode::SetItemUsePending(bool pending) {
  m_useItemPending = pending ? 1 : 0;
}

std::int64_t CGameMode::MsgUseItem(const GameMessage& message) {
  if (ItemWindowOpen(kExchangeWnd)) {
    ItemRefusal(kTextExchangeOpen, false);
    return 0;
  }
  const std::int32_t index = static_cast<std::int32_t>(message.v[0]);
  if (m_useItemPending || m_dropPending || index == 0 || m_playerDead) return 0;
  if (const CGameActor* player = ItemPlayerActor(m_world)) {
    if (IsOptionHiddenBit1(player->m_option) || player->m_bodyState == 1 || player->m_bodyState == 4)
      return 0;
    if (player->m_state == kActorSitting) {
      const std::int32_t itemId = g_clientState.GetInventoryItemByIndex(index).GetItemIdNumber();
      for (std::int32_t refused : kSittingRefusedItems) {
        if (itemId != refused) continue;
        ItemRefusal(kTextNotWhileSitting, false);
        return 0;
      }
    }
  }
  m_useItemPending = 1;
  GameRequest request(kReqUseItem);
  request.U16(2, ItemValue32(index)).U32(4, ItemValue32(g_clientState.m_accountId));
  SendFixedRequest(request);
  return 0;
}

std::int64_t CGameMode::MsgEquipItem(const GameMessage& message) {
  const bool prompt = message.id != kMsgEquipNoPrompt;
  if (prompt && ItemWindowOpen(kExchangeWnd)) {
    ItemRefusal(kTextExchangeOpen, false);
    return 0;
  }
  if (ItemRequestTooSoon(m_itemRequestTime) || m_playerDead) return 0;
  const std::int32_t index = static_cast<std::int32_t>(message.v[0]);
  const std::uint32_t location = ItemValue32(message.v[1]);
  if (prompt) {
    const int slot = CClientState::GetEquipSlotsForLocation(location)[0];
    if (slot >= 0 && g_clientState.GetEquippedItem(slot).damaged) {
      ItemRefusal(kTextDamagedSlot, false);
      return 0;
    }
    if (g_clientState.GetInventoryItemByIndex(index).bindType == 1) {
      // The bind prompt asks first and sends message 87 when the player agrees.
      if (UIWindowMgr* windows = UIWindowMgr::GetInstance())
        if (UIWindow* ask = windows->MakeWindow(kYourItemWnd))
          ask->SendMsg(nullptr, kBindPromptMsg, message.v[0], message.v[1]);
      m_itemRequestTime = plat::TimeGetTime();
      return 0;
    }
  }
  m_itemRequestTime = plat::TimeGetTime();
  GameRequest request(kReqEquip);
  request.U16(2, ItemValue32(index)).U32(4, location);
  SendFixedRequest(request);
  return 0;
}

std::int64_t CGameMode::MsgUnequipItem(const GameMessage& message) {
  if (ItemWindowOpen(kExchangeWnd)) {
    ItemRefusal(kTextExchangeOpen, false);
    return 0;
  }
  if (ItemRequestTooSoon(m_unequipTime) || m_playerDead) return 0;
  const int slot = static_cast<int>(message.v[0]);
  const InventoryItem item =
      message.v[1] != 0 ? g_clientState.GetCostumeEquipItem(slot) : g_clientState.GetEquippedItem(slot);
  if (item.index == 0 || item.count <= 0) return 0;
  m_unequipTime = plat::TimeGetTime();
  GameRequest request(kReqUnequip);
  request.U16(2, ItemValue32(item.index));
  SendFixedRequest(request);
  return 1;
}

std::int64_t CGameMode::MsgDropItem(const GameMessage& message) {
  const std::int32_t index = static_cast<std::int32_t>(message.v[0]);
  if (!ItemRequestTooSoon(m_itemRequestTime) && !m_useItemPending && !m_dropPending && index != 0 &&
      !m_playerDead) {
    m_dropPending = 1;
    GameRequest request(kReqDrop);
    request.U16(2, ItemValue32(index)).U16(4, ItemValue32(message.v[1]));
    SendFixedRequest(request);
  }
  SendMsg(kMsgEndDrag);
  return 0;
}

std::int64_t CGameMode::MsgDropDraggedCount(const GameMessage& message) {
  // The amount was asked while the stack waited in the amount window: meanwhile it may have left the
  // inventory (used, sold, taken by the server, its index given to another item) or shrunk. Only the
  // item picked up drops, and never more of it than is still held; otherwise the drag ends.
  const InventoryItem held = g_clientState.GetInventoryItemByIndex(m_dragObject.index);
  const std::int64_t amount = message.v[0];
  if (m_dragObject.sourceWindow != kDragInventory || held.index == 0 || held.itemId != m_dragObject.name ||
      amount < 1 || amount > held.count) {
    SendMsg(kMsgEndDrag);
    return 0;
  }
  return SendMsg(kMsgDrop, m_dragObject.index, amount);
}

std::int64_t CGameMode::MsgDropDragged(const GameMessage& message) {
  const int x = static_cast<int>(message.v[0]), y = static_cast<int>(message.v[1]);
  CClientState& state = g_clientState;
  const std::int32_t source = m_dragObject.sourceWindow;
  if (source == kDragNone) return 0;
  // An item that left the inventory mid-drag may have passed its index on to another: the entry must
  // still be the item picked up.
  if (source == kDragInventory &&
      (state.GetInventoryItemByIndex(m_dragObject.index).itemId != m_dragObject.name ||
       !state.HasInventoryIndex(m_dragObject.index) || ItemRequestTooSoon(m_itemRequestTime))) {
    m_dragObject.sourceWindow = kDragNone;
    return 0;
  }
  if (source == kDragEquipment && !state.IsEquippedIndex(m_dragObject.index)) {
    m_dragObject.sourceWindow = kDragNone;
    return 0;
  }
  // A window under the position takes the drop through its own drop operation.
  if (UIWindowMgr* windows = UIWindowMgr::GetInstance())
    if (windows->TakeDrop(x, y, &m_dragObject)) return 0;
  if (source == kDragQuickSlot || source == kDragShortcutBar) {
    if (m_dragObject.kind == kDragKindSkill) {
      DropOnItemWindow(source == kDragQuickSlot ? kQuikSlotWnd : kShortCutWnd, x, y, m_dragObject);
    } else if (state.HasInventoryIndex(m_dragObject.index)) {
      ItemRefusal(kTextItemOnBar, true);
    }
    SendMsg(kMsgEndDrag);
    return 0;
  }
  if (source == kDragInventory && !ItemWindowOpen(kItemWnd)) {
    ItemRefusal(kTextNoItemWindow, false);
    SendMsg(kMsgEndDrag);
    return 0;
  }
  // The inventory window's drop lock: an item dragged out of it onto the world is not dropped.
  if (source == kDragInventory && state.m_bLockItemDropFromItemWnd) {
    m_dragObject.sourceWindow = kDragNone;
    return 0;
  }
  if (!IsDropAllowed()) {
    SendMsg(kMsgEndDrag);
    if (ItemWindowOpen(kEquipWnd)) ItemRefusal(kTextEquipWindowOpen, true);
    if (ItemWindowOpen(kTarvoComposeWnd)) ItemRefusal(kTextMailOpen, true);
    return 0;
  }
  if (source != kDragInventory) {
    SendMsg(kMsgEndDrag);
    return 0;
  }
  if (RefuseHeldItemDrop()) return 0;
  if (m_dragObject.count == 1) {
    SendMsg(kMsgDrop, m_dragObject.index, 1);
  } else if (UIWindowMgr* windows = UIWindowMgr::GetInstance()) {
    // Shown, not only made: the amount window stays hidden between uses.
    windows->SetWindowVisible(kItemDropCntWnd, true);
    if (UIWindow* amount = windows->GetWindow(kItemDropCntWnd)) amount->SendMsg(nullptr, kDropCountMsg);
  }
  return 0;
}

std::int64_t CGameMode::MsgEndDrag(const GameMessage&) {
  if (ReplayPlayback && m_amountDropPending) return 0;
  m_dragObject.sourceWindow = kDragNone;
  m_dragObject.index = 0;
  m_dragObject.count = 0;
  HideAmountWindow();
  return 0;
}

bool CGameMode::RefuseHeldItemDrop() {
  const std::int32_t held = g_clientState.m_petEggIndex;
  if (held == 0 || m_dragObject.index != held || !g_clientState.HasInventoryIndex(held)) return false;
  if (ReplayPlayback) m_amountDropPending = 0;
  SendMsg(kMsgEndDrag);
  WindowMgrLink().RunModalMessageBox(GetMessageText(kTextHeldEgg), kBoxKindOk,
                                     GetMessageText(kTextHeldEggTitle));
  return true;
}

void CGameMode::BeginItemDrag(int sourceWindow, const InventoryItem& item, int count, int slotValue) {
  HideAmountWindow();
  ClearDragObject();
  if (item.index == 0) return;
  DragObject& drag = m_dragObject;
  drag.sourceWindow = sourceWindow;
  drag.kind = 0;
  // The inventory index is the dragged id; the drop code reads it as the index.
  drag.id = item.index;
  drag.index = item.index;
  drag.count = count;
  drag.slotValue = slotValue;
  drag.itemType = item.type;
  drag.location = static_cast<std::int32_t>(item.location);
  drag.price = item.price;
  drag.price2 = item.price2;
  drag.identified = item.identified;
  drag.refine = item.refine;
  std::copy(std::begin(item.card), std::end(item.card), std::begin(drag.cards));
  drag.name = item.itemId;
  const ItemTableEntry& entry = FindItemTableEntry(item.GetItemIdNumber());
  const char* shown = item.identified ? entry.name : entry.unidName;
  drag.displayName = shown ? shown : "";
  drag.optionCount = item.optionCount >= 0 && item.optionCount <= kMaxItemOptions ? item.optionCount : 0;
  for (int i = 0; i < drag.optionCount; ++i) {
    const ItemOption& option = item.options[i];
    const auto value = static_cast<std::uint16_t>(option.value);
    const std::uint8_t bytes[5] = {
        static_cast<std::uint8_t>(option.id & 0xFF), static_cast<std::uint8_t>(option.id >> 8),
        static_cast<std::uint8_t>(value & 0xFF), static_cast<std::uint8_t>(value >> 8), option.param};
    std::memcpy(drag.options[i], bytes, sizeof bytes);
  }
}

void CGameMode::BeginSkillDrag(int sourceWindow, int skillId, const char* skillName, int level,
                               int slotValue) {
  HideAmountWindow();
  ClearDragObject();
  DragObject& drag = m_dragObject;
  drag.sourceWindow = sourceWindow;
  drag.kind = kDragKindSkill;
  drag.id = skillId;
  drag.displayName = QuerySkillName(skillId);
  drag.name = skillName ? skillName : "";
  drag.skillName = drag.name;
  drag.level = level;
  drag.slotValue = slotValue;
}

void CGameMode::HideAmountWindow() {
  if (UIWindowMgr* windows = UIWindowMgr::GetInstance())
    if (UIWindow* amount = windows->GetWindow(kItemDropCntWnd)) amount->SetShow(false);
}

std::int64_t CGameMode::MsgDragByName(const GameMessage& message) {
  // A new drag, as one a window starts: the amount asked for the previous one is not asked any more
  // (confirmed, it would apply to this drag).
  HideAmountWindow();
  ClearDragObject();
  const char* name = message.Text(0);
  m_dragObject.sourceWindow = kDragCartByName;
  m_dragObject.name = name ? name : "";
  m_dragObject.spritePath = CClientState::GetItemSpritePath(m_dragObject.name.c_str(), true);
  return 0;
}

std::int64_t CGameMode::MsgItemRequest(const GameMessage& message) {
  const std::uint32_t a1 = ItemValue32(message.v[0]), a2 = ItemValue32(message.v[1]);
  for (const ItemServiceRequest& row : kItemServiceRequests) {
    if (row.message != message.id || (row.message == kMsgChangeCart && (a2 != 0) != row.withSecond)) continue;
    GameRequest request(row.id);
    PutServiceField(request, row.first, a1);
    PutServiceField(request, row.second, a2);
    SendFixedRequest(request);
    break;
  }
  return 0;
}

std::int64_t CGameMode::MsgUseCard(const GameMessage& message) {
  m_cardItemIndex = static_cast<std::int32_t>(message.v[0]);
  GameRequest request(kReqUseCard);
  request.U16(2, ItemValue32(message.v[0]));
  SendFixedRequest(request);
  return 0;
}

std::int64_t CGameMode::MsgMakeItem(const GameMessage& message) {
  const std::uint32_t itemId = ItemValue32(message.v[0]);
  GameRequest request(kReqMakeItem);
  request.U16(2, itemId);
  const InventoryItem* materials = message.Record<const InventoryItem>(1);
  if (itemId != 0 && materials) {
    for (int i = 0; i < kMaterialCount; ++i)
      request.U16(4 + 2 * static_cast<std::size_t>(i), ItemValue32(materials[i].GetItemIdNumber()));
  }
  SendFixedRequest(request);
  return 0;
}

std::int64_t CGameMode::MsgRepairItem(const GameMessage& message) {
  GameRequest request(kReqRepair);
  if (message.v[0] == -1) {
    request.U16(2, 0xFFFF);
  } else if (const auto* record = message.Record<const std::uint8_t>(0)) {
    // The record is the caller's copy of a repair-list entry; its bytes go out unchanged.
    request.Bytes(2, record, kRepairRecordSize);
  }
  SendFixedRequest(request);
  return 0;
}

bool CGameMode::IsOverweight() {
  const CClientState& state = g_clientState;
  const std::int64_t percent =
      static_cast<std::int64_t>(state.m_weight) * 100 / (state.m_maxWeight <= 1 ? 1 : state.m_maxWeight);
  if (percent < kOverweightPercent) return false;
  ItemRefusal(kTextOverweight, true);
  return true;
}
