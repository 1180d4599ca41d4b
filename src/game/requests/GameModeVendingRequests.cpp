// The requests of the street stalls and of the second-currency NPC shop: opening and closing the
// player's own vending shop and buying store, asking for another player's shop or store (one such
// request a second), buying from a vending shop and selling to a buying store, the sale for the second
// currency and its end, the purchase with it and the closing of the merchant windows. Also the
// destination chosen from a warp list.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/WindowIds.h"
#include "game/mode/GameMode.h"
#include "game/requests/GameRequest.h"
#include "platform/api/Clock.h"
#include "state/ClientState.h"
#include "state/InventoryItem.h"
#include "ui/ReplayLink.h"
#include "ui/UIWindowMgr.h"

namespace {

enum : std::uint16_t {
  kReqStallClose = 0x012E,
  kReqStallVisit = 0x0130,
  kReqStallOpen = 0x01B2,
  kReqSecondCurrencyBuy = 0x0288,
  kReqSecondCurrencySale = 0x07E4,
  kReqStallBuy = 0x0801,
  kReqBuyingStoreOpen = 0x0811,
  kReqBuyingStoreClose = 0x0815,
  kReqBuyingStoreVisit = 0x0817,
  kReqBuyingStoreSell = 0x0819,
  kReqWarpChoice = 0x011B,
};
// The messages of the buying store (the others of each pair are the vending shop's), and the end of
// the second-currency sale.
constexpr int kVendMsgBuyingStoreOpen = 272;
constexpr int kVendMsgBuyingStoreClose = 271;
constexpr int kVendMsgBuyingStoreVisit = 273;
constexpr int kVendMsgBuyingStoreSell = 274;
constexpr int kVendMsgSecondCurrencyEnd = 268;
// The value of message 82 and 272 that opens the stall; any other only announces it closed.
constexpr std::int64_t kVendOpenFlag = 1;
// Two requests for another player's stall are at least this far apart.
constexpr std::int32_t kVendVisitSpacingMs = 1000;
// A list request is sent only while it fits in this many bytes.
constexpr std::size_t kVendListMax = 2048;
// The 16-bit length field bounds what any variable request can hold.
constexpr std::size_t kVendLengthFieldMax = 0xFFFF;
constexpr std::size_t kVendTitleWidth = 80;
constexpr std::size_t kVendMapNameWidth = 16;

// The heads and entry sizes of the variable requests.
constexpr std::size_t kVendSaleHead = 12;
constexpr std::size_t kVendSaleEntry = 4;
constexpr std::size_t kVendShopHead = 85;
constexpr std::size_t kVendStoreHead = 89;
constexpr std::size_t kVendStallEntry = 8;
constexpr std::size_t kVendBuyHead = 12;
constexpr std::size_t kVendBuyEntry = 4;
constexpr std::size_t kVendSellEntry = 6;

// The windows message 246 closes: another player's vending shop and buying store, and what stands
// beside them.
constexpr int kVendMerchantWindows[] = {kMerchantItemShopWnd,    kMerchantItemPurchaseWnd,
                                        kItemCollectionWnd,      kBuyingStoreItemShopWnd,
                                        kBuyingStoreItemSellWnd, kBuyingStoreMirrorSellListWnd};

std::uint32_t VendValue32(std::int64_t value) {
  return static_cast<std::uint32_t>(value);
}

std::uint32_t VendU16(std::int32_t value) {
  return static_cast<std::uint32_t>(value) & 0xFFFFu;
}

}  // namespace

std::int64_t CGameMode::MsgCloseMerchantWindows(const GameMessage&) {
  m_worldClickLock = 0;
  if (UIWindowMgr* windows = UIWindowMgr::GetInstance()) {
    for (int id : kVendMerchantWindows) windows->DeleteWindow(id);
  }
  return 0;
}

std::int64_t CGameMode::MsgSecondCurrencySale(const GameMessage& message) {
  const std::uint32_t npcId = VendValue32(message.v[0]);
  if (message.id == kVendMsgSecondCurrencyEnd) {
    GameRequest request(kReqSecondCurrencySale, kVendSaleHead);
    request.U32(4, npcId).U32(8, 0);
    SendVariableRequest(request, static_cast<int>(kVendSaleHead));
    g_clientState.ClearShopLists();
    return 0;
  }
  const int count = g_clientState.GetShopSellItemCount();
  const std::size_t length = kVendSaleHead + kVendSaleEntry * static_cast<std::size_t>(count);
  // Too long for one request: neither sent nor dropped, the lists stay.
  if (length > kVendListMax) return 0;
  GameRequest request(kReqSecondCurrencySale, length);
  request.U32(4, npcId).U32(8, 1);
  for (int n = 0; n < count; ++n) {
    const InventoryItem item = g_clientState.GetShopSellItemAt(n);
    const std::size_t at = kVendSaleHead + kVendSaleEntry * static_cast<std::size_t>(n);
    request.U16(at, VendU16(item.index)).U16(at + 2, VendU16(item.count));
  }
  if (count > 0) SendVariableRequest(request, static_cast<int>(length));
  g_clientState.ClearShopLists();
  return 0;
}

std::int64_t CGameMode::MsgSecondCurrencyBuy(const GameMessage& message) {
  if (g_clientState.GetPurchaseItemCount() > 0 && !m_playerDead) {
    const InventoryItem item = g_clientState.GetPurchaseItemAt(0);
    GameRequest request(kReqSecondCurrencyBuy, 10);
    request.U16(2, VendU16(item.GetItemIdNumber()))
        .U16(4, VendU16(item.count))
        .U32(6, VendValue32(message.v[0]));
    SendFixedRequest(request);
  }
  g_clientState.ClearShopLists();
  return 0;
}

std::int64_t CGameMode::MsgOpenOwnStall(const GameMessage& message) {
  const bool store = message.id == kVendMsgBuyingStoreOpen;
  const int count = g_clientState.GetShopMakeItemCount();
  const bool opening = message.v[1] == kVendOpenFlag;
  const std::size_t head = store ? kVendStoreHead : kVendShopHead;
  const std::size_t titleAt = store ? 9 : 4;
  const std::size_t openAt = store ? 8 : 84;

  std::string_view title;
  if (opening && message.Text(0)) title = message.Text(0);
  title = title.substr(0, std::min(title.size(), kVendTitleWidth - 1));
  GameRequest request(store ? kReqBuyingStoreOpen : kReqStallOpen,
                      head + kVendStallEntry * static_cast<std::size_t>(std::max(count, 0)));
  request.Text(titleAt, title, kVendTitleWidth);
  if (store) request.U32(4, opening ? VendValue32(message.v[2]) : 0);
  // A played-back replay leaves the title the recording set up as it was.
  if (!ReplayLink().IsPlayingBack()) g_clientState.m_shopTitle = std::string(title);

  std::size_t length = head;
  for (int n = 0; n < count; ++n) {
    const InventoryItem item = g_clientState.GetShopMakeItemAt(n);
    if (item.index == 0) continue;
    // The length field must tell the truth: entries beyond its reach are not written.
    if (length + kVendStallEntry > kVendLengthFieldMax) break;
    // The price the stall asks or offers is the entry's second price.
    const std::uint32_t first = store ? VendU16(item.GetItemIdNumber()) : VendU16(item.index);
    request.U16(length, first)
        .U16(length + 2, VendU16(item.count))
        .U32(length + 4, static_cast<std::uint32_t>(item.price2));
    length += kVendStallEntry;
  }
  request.U8(openAt, opening && length > head ? 1 : 0);
  SendVariableRequest(request, static_cast<int>(length));
  if (!store) g_clientState.ClearShopMakeList();
  return 0;
}

std::int64_t CGameMode::MsgCloseOwnStall(const GameMessage& message) {
  GameRequest request(message.id == kVendMsgBuyingStoreClose ? kReqBuyingStoreClose : kReqStallClose, 2);
  SendFixedRequest(request);
  return 0;
}

std::int64_t CGameMode::MsgVisitStall(const GameMessage& message) {
  const bool store = message.id == kVendMsgBuyingStoreVisit;
  const std::uint32_t owner = VendValue32(message.v[0]);
  if (owner == static_cast<std::uint32_t>(g_clientState.m_accountId)) return 0;
  if (UIWindowMgr* windows = UIWindowMgr::GetInstance()) {
    if (windows->GetWindow(store ? kBuyingStoreItemShopWnd : kMerchantItemShopWnd)) return 0;
  }
  const std::uint32_t now = plat::TimeGetTime();
  // A signed difference keeps the spacing right across the clock's wrap.
  if (m_shopOpenTimeSet && static_cast<std::int32_t>(now - m_shopOpenTime) <= kVendVisitSpacingMs) return 0;
  m_shopOpenTime = now;
  m_shopOpenTimeSet = true;
  GameRequest request(store ? kReqBuyingStoreVisit : kReqStallVisit, 6);
  request.U32(2, owner);
  SendFixedRequest(request);
  return 0;
}

std::int64_t CGameMode::MsgTradeWithStall(const GameMessage& message) {
  const bool store = message.id == kVendMsgBuyingStoreSell;
  g_clientState.CopyVendingPurchaseList();
  const int count = g_clientState.GetVendingItemCount();
  const std::size_t entry = store ? kVendSellEntry : kVendBuyEntry;
  GameRequest request(store ? kReqBuyingStoreSell : kReqStallBuy, kVendBuyHead);
  request.U32(4, VendValue32(message.v[0])).U32(8, VendValue32(message.v[1]));
  std::size_t length = kVendBuyHead;
  for (int n = 0; n < count; ++n) {
    const InventoryItem item = g_clientState.GetVendingItemAt(n);
    if (item.index == 0) continue;
    // Past the limit nothing is sent anyway: stop building.
    if (length + entry > kVendListMax) return 0;
    if (store) {
      request.U16(length, VendU16(item.index))
          .U16(length + 2, VendU16(item.GetItemIdNumber()))
          .U16(length + 4, VendU16(item.count));
    } else {
      request.U16(length, VendU16(item.count)).U16(length + 2, VendU16(item.index));
    }
    length += entry;
  }
  if (length == kVendBuyHead) return 0;
  SendVariableRequest(request, static_cast<int>(length));
  return 0;
}

std::int64_t CGameMode::MsgWarpChoice(const GameMessage& message) {
  std::string_view map = message.Text(0) ? message.Text(0) : "";
  GameRequest request(kReqWarpChoice, 20);
  // The map name's field holds 16 bytes, as the warp list gave them: a longer name is cut there.
  map = map.substr(0, std::min(map.size(), kVendMapNameWidth));
  request.U16(2, VendValue32(message.v[1])).Bytes(4, map.data(), map.size());
  SendFixedRequest(request);
  return 0;
}
