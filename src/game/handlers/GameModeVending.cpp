// The street stalls as the server reports them: the vending shop's set-up, its opening or refusal and
// its sales; another player's vending shop and the failed purchases from it; the buying store's set-up,
// opening, refusal, received items and closing; another player's buying store and the sales to it.
// The handlers fill the client state's stall lists and drive the merchant windows by id.
#include <cstdint>
#include <string>

#include "core/CoreGlobals.h"
#include "core/FormatMessageText.h"
#include "core/MsgStringTable.h"
#include "core/Trace.h"
#include "core/WindowIds.h"
#include "core/WindowMessages.h"
#include "core/WindowMgrLink.h"
#include "game/GroupCWindowsLink.h"
#include "game/handlers/GameModeItemRecords.h"
#include "game/handlers/GamePacketHandlers.h"
#include "math/Saturating.h"
#include "state/ClientState.h"
#include "ui/UIWindowMgr.h"

namespace {

// Game-mode messages: close the shop windows, the vending shop's and the buying store's set-up refused
// while a chat room is open, and the replayed own shop's opening.
constexpr int kVendMsgCloseShops = 40;
constexpr int kVendMsgCloseVending = 81;
constexpr int kVendMsgVendingReplayed = 82;
constexpr int kVendMsgCloseBuyingStore = 271;
// Window messages of the merchant windows.
constexpr int kVendWndOwner = 28;
constexpr int kVendWndListMode = 36;
constexpr int kVendWndMoneyLimit = 119;
constexpr int kVendSystemKind = 0;
constexpr int kVendBoxWidth = 280, kVendBoxHeight = 120;

constexpr int kTextVendBoxCaption = 3574;
constexpr int kTextVendChatRoomOpen = 587;
constexpr int kTextVendRefused = 2639;
constexpr int kTextVendRefusedHere = 3229;
constexpr int kTextVendSold = 231;
constexpr int kTextVendSoldOut = 311;
constexpr int kTextVendBuyFailed = 229;
constexpr int kTextVendNoMoney = 55;
constexpr int kTextVendOverweight = 56;
constexpr int kTextVendTooFew = 240;
constexpr int kTextVendChanged = 281;
constexpr int kTextVendTooMany = 1878;
constexpr int kTextVendBanned = 1695;
constexpr int kTextVendNotNow = 1797;
constexpr int kTextBuyStoreRefused = 1741;
constexpr int kTextBuyStoreWeight = 1742;
constexpr int kTextBuyStoreLimitReached = 1743;
constexpr int kTextBuyStoreItemsReached = 1744;
constexpr int kTextBuyStoreSold = 1746;
constexpr int kTextBuyStoreNoMoney = 57;
constexpr int kTextBuyStoreNotWanted = 1747;
constexpr int kTextBuyStoreSaleRefused = 1745;

constexpr std::uint32_t kVendRed = 0x0000FF;
constexpr std::uint32_t kVendSaleColour = 0xFFFF64;
constexpr std::uint32_t kVendSoldOutColour = 0x00FF00;
constexpr std::uint32_t kVendFailureColour = 0x6464FF;

// The slot counts the set-up windows allow.
constexpr int kVendSlotsLeast = 3, kVendSlotsMost = 13;
constexpr int kBuyStoreSlotsLeast = 2, kBuyStoreSlotsMost = 5;

// Vending records: 47 bytes (price, count, index, type, item id, identified, mark, refine, four cards,
// the option block); the own shop's records swap count and index.
constexpr int kVendRecordSize = 47;
constexpr int kVendOwnHeader = 8, kVendShopHeader = 12;
// Buying-store records: 9 bytes (price, count, type, item id).
constexpr int kBuyStoreRecordSize = 9;
constexpr int kBuyStoreOwnHeader = 12, kBuyStoreShopHeader = 16;

// The purchase failures by result: the text, the colour and whether the line names the item (with a
// second text, or with the count when that is 0).
struct VendBuyFailure {
  int result;
  int text;
  std::uint32_t colour;
  bool named;
  int reason;  // the second text of a named line; 0: the count
};
constexpr VendBuyFailure kVendBuyFailures[] = {
    {6, kTextVendBanned, kVendFailureColour, false, 0},
    {7, kTextVendNotNow, kVendRed, false, 0},
    {1, kTextVendBuyFailed, kVendFailureColour, true, kTextVendNoMoney},
    {2, kTextVendBuyFailed, kVendFailureColour, true, kTextVendOverweight},
    {4, kTextVendTooFew, kVendFailureColour, true, 0},
    {5, kTextVendChanged, kVendFailureColour, true, 0},
    {8, kTextVendBuyFailed, kVendFailureColour, true, kTextVendTooMany},
};

int VendClamp(int value, int least, int most) {
  return value < least ? least : value > most ? most : value;
}

void VendClose(int id) {
  if (UIWindowMgr* windows = UIWindowMgr::GetInstance()) windows->DeleteWindow(id);
}

bool VendIsOpen(int id) {
  return WindowMgrLink().IsWindowOpen(id);
}

void VendToWindow(int id, int message, std::int64_t v1 = 0, std::int64_t v2 = 0) {
  WindowMgrLink().SendToWindow(id, message, v1, v2);
}

void VendShowChat() {
  WindowMgrLink().SendMsg(kMgrShowChat, 0, 0, 0, 0);
}

void VendLine(const std::string& text, std::uint32_t colour) {
  WindowMgrLink().AddChatLine(text.c_str(), colour, kVendSystemKind);
}

// A vending record at `at`; `own` reads the own shop's order (index before count).
InventoryItem VendReadRecord(const PacketView& packet, int at, bool own) {
  InventoryItem item;
  item.Clear();
  item.price = item.price2 = packet.U32Held(at);
  item.count = packet.I16(at + (own ? 6 : 4));
  item.index = packet.I16(at + (own ? 4 : 6));
  item.type = packet.U8(at + 8);
  item.SetItemId(packet.U16(at + 9));
  item.identified = packet.U8(at + 11);
  item.damaged = packet.U8(at + 12);
  item.refine = packet.U8(at + 13);
  for (int i = 0; i < 4; ++i) item.card[i] = packet.U16(at + 14 + 2 * i);
  ReadItemOptions(packet, at + 22, item);
  return item;
}

// The buying-store record at `at`, numbered `number` and identified.
InventoryItem BuyStoreReadRecord(const PacketView& packet, int at, int number) {
  InventoryItem item;
  item.Clear();
  item.index = number;
  item.identified = 1;
  item.price = item.price2 = packet.U32Held(at);
  item.count = packet.I16(at + 4);
  item.type = packet.U8(at + 6);
  item.SetItemId(packet.U16(at + 7));
  return item;
}

// Calls `each` with the offset of every whole record from `at`; a shorter tail is dropped.
template <typename Each>
void VendForEachRecord(const PacketView& packet, int at, int size, Each each) {
  for (int offset = at; offset + size <= packet.Length(); offset += size) each(offset);
}

}  // namespace

void CGameMode::RunStallBox(const std::string& text) {
  if (UIWindowMgr* windows = UIWindowMgr::GetInstance())
    windows->RunModalMessageBox(text.c_str(), kBoxKindOk, false, false, 0,
                                GetMessageText(kTextVendBoxCaption), kVendBoxWidth, kVendBoxHeight, 0);
}

void CGameMode::OnVendingSetup(const PacketView& packet) {
  CClientState& state = g_clientState;
  state.m_vendingSlotLimit = VendClamp(packet.I16(2), kVendSlotsLeast, kVendSlotsMost);
  state.ClearShopMakeList();
  if (VendIsOpen(kChatRoomWnd) || VendIsOpen(kChatRoomMakeWnd)) {
    RunStallBox(GetMessageText(kTextVendChatRoomOpen));
    SendMsg(kVendMsgCloseVending);
    return;
  }
  OpenWindow(kMerchantShopMakeWnd);
}

void CGameMode::OnMyVendingOpened(const PacketView& packet) {
  if (ReplayPlayback) SendMsg(kVendMsgVendingReplayed);
  VendClose(kMerchantShopMakeWnd);
  CClientState& state = g_clientState;
  state.ClearMyVendingList();
  if (packet.Length() < kVendOwnHeader + kVendRecordSize) {
    SendMsg(kVendMsgCloseShops);
    VendClose(kMerchantItemShopWnd);
    VendClose(kMerchantItemPurchaseWnd);
    state.ClearVendingLists();
    return;
  }
  VendForEachRecord(packet, kVendOwnHeader, kVendRecordSize,
                    [&](int at) { state.AddMyVendingItem(VendReadRecord(packet, at, true)); });
  OpenWindow(kMerchantItemMyShopWnd);
  VendToWindow(kMerchantItemMyShopWnd, kWndMsgReadDataAgain);
  VendToWindow(kMerchantItemMyShopWnd, kVendWndListMode, 0);
  m_worldClickLock = 1;
}

void CGameMode::OnVendingRefused(const PacketView& packet) {
  const int result = packet.U8(2);
  if (result != 1 && result != 3) return;
  SendMsg(kVendMsgCloseShops);
  VendClose(kMerchantItemShopWnd);
  VendClose(kMerchantItemPurchaseWnd);
  g_clientState.ClearVendingLists();
  g_clientState.ClearMyVendingList();
  if (result == 1) RunStallBox(GetMessageText(kTextVendRefused));
  VendClose(kMerchantShopMakeWnd);
  if (result == 3) VendLine(GetMessageText(kTextVendRefusedHere), kVendRed);
}

void CGameMode::OnMyVendingSold(const PacketView& packet) {
  CClientState& state = g_clientState;
  InventoryItem sold;
  sold.Clear();
  sold.index = packet.I16(2);
  sold.count = packet.I16(4);
  sold.identified = 1;
  // A sale of an index the own shop does not hold (no shop open, or a stale report) sells nothing: no
  // nameless line, and no "sold out" that would close the shop.
  if (!state.TakeFromMyVendingList(sold)) {
    Trace("vending: sale of index " + std::to_string(sold.index) + " x" + std::to_string(sold.count) +
          " not in the own shop; ignored");
    return;
  }
  VendShowChat();
  VendLine(FormatMessageText(kTextVendSold, {sold.GetDisplayName(), sold.count}), kVendSaleColour);
  VendToWindow(kMerchantItemWnd, kWndMsgReadDataAgain);
  if (state.GetMyVendingItemCount() == 0) {
    VendLine(GetMessageText(kTextVendSoldOut), kVendSoldOutColour);
    VendToWindow(kMerchantItemMyShopWnd, kWndMsgReadDataAgain);
    VendToWindow(kMerchantItemMyShopWnd, kWndMsgNotice, kIdClose);
    return;
  }
  VendToWindow(kMerchantItemMyShopWnd, kWndMsgReadDataAgain);
}

void CGameMode::OnVendingShop(const PacketView& packet) {
  CClientState& state = g_clientState;
  state.ClearVendingShopList();
  // A packet shorter than the header is an empty shop; its missing ids read as 0.
  const std::uint32_t owner = packet.U32(4);
  const std::uint32_t shop = packet.U32(8);
  VendForEachRecord(packet, kVendShopHeader, kVendRecordSize,
                    [&](int at) { state.AddVendingShopItem(VendReadRecord(packet, at, false)); });
  m_shopWindowOwnerId = owner;
  OpenWindow(kMerchantItemShopWnd);
  VendToWindow(kMerchantItemShopWnd, kWndMsgReadDataAgain);
  VendToWindow(kMerchantItemShopWnd, kVendWndOwner, owner);
  OpenWindow(kMerchantItemPurchaseWnd);
  VendToWindow(kMerchantItemPurchaseWnd, kWndMsgReadDataAgain);
  VendToWindow(kMerchantItemPurchaseWnd, kVendWndOwner, owner, shop);
  m_worldClickLock = 1;
}

void CGameMode::OnVendingBuyFailed(const PacketView& packet) {
  VendShowChat();
  const int index = packet.I16(2);
  const int count = packet.I16(4);
  const int result = packet.U8(6);
  for (const VendBuyFailure& failure : kVendBuyFailures) {
    if (failure.result != result) continue;
    if (!failure.named) {
      VendLine(GetMessageText(failure.text), failure.colour);
      return;
    }
    const InventoryItem item = g_clientState.FindVendingPurchaseItemByIndex(index);
    if (item.itemId.empty()) return;
    const std::string name = item.GetDisplayName();
    VendLine(failure.reason ? FormatMessageText(failure.text, {name, GetMessageText(failure.reason)})
                            : FormatMessageText(failure.text, {name, count}),
             failure.colour);
    return;
  }
}

void CGameMode::OnBuyingStoreSetup(const PacketView& packet) {
  CClientState& state = g_clientState;
  state.m_buyingStoreSlotLimit = VendClamp(packet.U8(2), kBuyStoreSlotsLeast, kBuyStoreSlotsMost);
  state.ClearShopMakeList();
  if (VendIsOpen(kChatRoomWnd) || VendIsOpen(kChatRoomMakeWnd) || VendIsOpen(kMerchantShopMakeWnd)) {
    RunStallBox(GetMessageText(kTextVendChatRoomOpen));
    SendMsg(kVendMsgCloseBuyingStore);
    return;
  }
  OpenWindow(kBuyingStoreMakeWnd);
}

void CGameMode::OnBuyingStoreRefused(const PacketView& packet) {
  CClientState& state = g_clientState;
  switch (packet.I16(2)) {
    case 1:
    case 10:
      VendShowChat();
      VendLine(GetMessageText(packet.I16(2) == 1 ? kTextBuyStoreRefused : kTextVendRefusedHere), kVendRed);
      state.ClearShopMakeList();
      VendClose(kBuyingStoreMakeWnd);
      VendClose(kBuyingStoreMirrorItemWnd);
      return;
    case 2: {
      // How far the store's money would take the load past 90 % of the maximum, in whole units; the
      // factor is a single-precision one, the sum is taken wide and clamped.
      const float limit = static_cast<float>(state.m_maxWeight) * 0.9f;
      const double over = static_cast<double>(packet.I32(4) / 10) + static_cast<double>(state.m_weight) -
                          static_cast<double>(limit);
      RunStallBox(FormatMessageText(kTextBuyStoreWeight, {ClampToInt(over)}));
      return;
    }
    case 9:
      VendShowChat();
      VendLine(GetMessageText(kTextVendNotNow), kVendRed);
      return;
    default:
      return;
  }
}

void CGameMode::OnMyBuyingStoreOpened(const PacketView& packet) {
  CClientState& state = g_clientState;
  if (!ReplayPlayback && VendIsOpen(kBuyingStoreMakeWnd)) GroupCWindowsLink().PrintBuyList();
  state.ClearShopMakeList();
  VendClose(kBuyingStoreMakeWnd);
  VendClose(kBuyingStoreMirrorItemWnd);
  state.ClearMyVendingList();
  int number = 0;
  VendForEachRecord(packet, kBuyStoreOwnHeader, kBuyStoreRecordSize,
                    [&](int at) { state.AddMyVendingItem(BuyStoreReadRecord(packet, at, ++number)); });
  OpenWindow(kBuyingStoreItemMyShopWnd);
  VendToWindow(kBuyingStoreItemMyShopWnd, kWndMsgReadDataAgain);
  VendToWindow(kBuyingStoreItemMyShopWnd, kVendWndMoneyLimit, packet.U32(8));
  VendToWindow(kBuyingStoreItemMyShopWnd, kVendWndListMode, 0);
  m_worldClickLock = 1;
}

void CGameMode::OnMyBuyingStoreReceived(const PacketView& packet) {
  InventoryItem received;
  received.Clear();
  received.SetItemId(packet.U16(2));
  received.count = packet.I16(4);
  g_clientState.TakeFromMyVendingListById(received);
  VendToWindow(kItemWnd, kWndMsgReadDataAgain);
  VendToWindow(kBuyingStoreItemMyShopWnd, kVendWndMoneyLimit, packet.U32(6));
  VendToWindow(kBuyingStoreItemMyShopWnd, kWndMsgReadDataAgain);
}

void CGameMode::OnMyBuyingStoreClosed(const PacketView& packet) {
  const int result = packet.I16(2);
  if (result == 3) {
    VendShowChat();
    VendLine(GetMessageText(kTextBuyStoreLimitReached), 0);
  } else if (result == 4) {
    VendShowChat();
    VendLine(GetMessageText(kTextBuyStoreItemsReached), kVendRed);
  }
  SendMsg(kVendMsgCloseShops);
  VendClose(kBuyingStoreItemMyShopWnd);
}

void CGameMode::OnBuyingStore(const PacketView& packet) {
  CClientState& state = g_clientState;
  state.ClearVendingShopList();
  const std::uint32_t owner = packet.U32(4);
  const std::uint32_t store = packet.U32(8);
  const std::uint32_t limit = packet.U32(12);
  int number = 0;
  VendForEachRecord(packet, kBuyStoreShopHeader, kBuyStoreRecordSize,
                    [&](int at) { state.AddVendingShopItem(BuyStoreReadRecord(packet, at, ++number)); });
  OpenWindow(kBuyingStoreItemShopWnd);
  VendToWindow(kBuyingStoreItemShopWnd, kWndMsgReadDataAgain);
  VendToWindow(kBuyingStoreItemShopWnd, kVendWndOwner, owner);
  VendToWindow(kBuyingStoreItemShopWnd, kVendWndMoneyLimit, limit);
  OpenWindow(kBuyingStoreItemSellWnd);
  VendToWindow(kBuyingStoreItemSellWnd, kWndMsgReadDataAgain);
  VendToWindow(kBuyingStoreItemSellWnd, kVendWndOwner, owner, store);
  OpenWindow(kBuyingStoreMirrorSellListWnd);
  VendToWindow(kBuyingStoreMirrorSellListWnd, kWndMsgReadDataAgain);
  m_worldClickLock = 1;
}

void CGameMode::OnBuyingStoreSold(const PacketView& packet) {
  CClientState& state = g_clientState;
  const int index = packet.I16(2);
  const int count = packet.I16(4);
  // A sale of an index the inventory does not hold, or of no items, sells nothing: no nameless line,
  // and a count below 0 would add to the entry.
  const InventoryItem held = state.GetInventoryItemByIndex(index);
  if (held.index == 0 || held.index != index || count <= 0) {
    Trace("buying store: sale of index " + std::to_string(index) + " x" + std::to_string(count) +
          " not held; ignored");
    return;
  }
  // The total is taken wide: a price and a count from outside never overflow it.
  const long long total = static_cast<long long>(packet.U32(6)) * count;
  VendShowChat();
  VendLine(FormatMessageText(kTextBuyStoreSold, {held.GetDisplayName(), count, total}), kVendSaleColour);
  state.RemoveInventoryItem(index, count);
}

void CGameMode::OnBuyingStoreSaleFailed(const PacketView& packet) {
  VendShowChat();
  switch (packet.I16(2)) {
    case 5:
      VendLine(GetMessageText(kTextBuyStoreNoMoney), 0);
      break;
    case 6: {
      const InventoryItem held = g_clientState.FindInventoryItemById(packet.U16(4), false);
      VendLine(FormatMessageText(kTextBuyStoreNotWanted, {held.GetDisplayName()}), 0);
      break;
    }
    case 7:
      VendLine(GetMessageText(kTextBuyStoreSaleRefused), kVendRed);
      break;
    default:
      break;
  }
  VendClose(kBuyingStoreItemShopWnd);
  VendClose(kBuyingStoreItemSellWnd);
  VendClose(kBuyingStoreMirrorSellListWnd);
}

void InstallVendingHandlers() {
  static constexpr GameHandlerEntry kEntries[] = {
      {0x012D, GameHandler<&CGameMode::OnVendingSetup>},
      {0x0133, GameHandler<&CGameMode::OnVendingShop>},
      {0x0135, GameHandler<&CGameMode::OnVendingBuyFailed>},
      {0x0136, GameHandler<&CGameMode::OnMyVendingOpened>},
      {0x0137, GameHandler<&CGameMode::OnMyVendingSold>},
      {0x0800, GameHandler<&CGameMode::OnVendingShop>},
      {0x0810, GameHandler<&CGameMode::OnBuyingStoreSetup>},
      {0x0812, GameHandler<&CGameMode::OnBuyingStoreRefused>},
      {0x0813, GameHandler<&CGameMode::OnMyBuyingStoreOpened>},
      {0x0818, GameHandler<&CGameMode::OnBuyingStore>},
      {0x081A, GameHandler<&CGameMode::OnMyBuyingStoreClosed>},
      {0x081B, GameHandler<&CGameMode::OnMyBuyingStoreReceived>},
      {0x081C, GameHandler<&CGameMode::OnBuyingStoreSold>},
      {0x0824, GameHandler<&CGameMode::OnBuyingStoreSaleFailed>},
      {0x0A28, GameHandler<&CGameMode::OnVendingRefused>},
  };
  InstallGameHandlers(kEntries);
}
