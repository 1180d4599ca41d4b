// The NPC shop and point shop packets: the items an NPC sells (0x00C6), the prices it pays for the
// player's items (0x00C7), the result of a sale (0x00CB), the point shop's list with its balances
// (0x0287), the items a shop takes by kind (0x07E3), a cash shop tab's items (0x08CA) and the cash
// shop's values (0x08D3). The lists live in the client state; the shop windows are made by id and told
// to read them again.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>

#include "core/MsgStringTable.h"
#include "core/WindowIds.h"
#include "core/WindowMessages.h"
#include "game/handlers/GamePacketHandlers.h"
#include "game/mode/GameMode.h"
#include "state/ClientState.h"
#include "state/InventoryItem.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowMgr.h"

namespace {

constexpr int kNpcShopMsgMode = 36;         // window message: buy (0) or sell (1), and the point-shop flag
constexpr int kNpcShopMsgCashValues = 122;  // window message: the cash shop's two values
constexpr int kNpcShopOfferRecord = 11;     // price, second price, type, item id
constexpr int kNpcShopPriceRecord = 10;     // index, price, second price
constexpr int kNpcShopTabRecord = 6;        // item id, price
constexpr int kNpcShopPointHeader = 12;
constexpr int kNpcShopTabHeader = 8;
constexpr std::uint32_t kNpcShopSoldColour = 0xFFFF00, kNpcShopFailColour = 0xFF;
constexpr int kNpcShopTextSold = 54, kNpcShopTextNotSold = 57;
constexpr std::int32_t kNpcShopCashItemType = 4;
// The point shop is not open to accounts that logged in through a partner portal.
constexpr const char kNpcShopPartnerRefusal[] = "The point shop is not available to partner portal accounts.";

// The record count of a variable list: whole records between the header and the length the packet
// gives, bounded by the bytes that arrived.
int NpcShopRecordCount(const PacketView& packet, int header, int record) {
  const int length = std::min<int>(packet.U16(2), packet.Length());
  return length > header ? (length - header) / record : 0;
}

ShopOfferEntry NpcShopEntry(std::int32_t index, std::int32_t price, std::int32_t price2, std::int32_t type,
                            std::uint8_t identified, std::int32_t itemId) {
  ShopOfferEntry entry;
  entry.index = index;
  entry.price = price;
  entry.price2 = price2;
  entry.type = type;
  entry.identified = identified;
  std::snprintf(entry.itemId, sizeof entry.itemId, "%d", itemId);
  return entry;
}

// The entries of the offer records of 0x00C6 and 0x0287 from `at`.
void NpcShopAddOffers(const PacketView& packet, int at, int count) {
  for (int i = 0; i < count; ++i, at += kNpcShopOfferRecord)
    g_clientState.AddShopOfferItem(NpcShopEntry(-1, packet.U32Held(at), packet.U32Held(at + 4),
                                                packet.U8(at + 8), 1, packet.U16(at + 9)),
                                   false);
}

// Makes the window (or finds it open) and sends it the shop mode, then has it read its list again.
void NpcShopShow(int windowId, int mode, int pointShop) {
  UIWindowMgr* windows = UIWindowMgr::GetInstance();
  UIWindow* window = windows ? windows->MakeWindow(windowId) : nullptr;
  if (!window) return;
  window->SendMsg(nullptr, kNpcShopMsgMode, mode, pointShop, 0, 0);
  window->SendMsg(nullptr, kWndMsgReadDataAgain, 0, 0, 0, 0);
}

void NpcShopRefresh(int windowId, std::int64_t value) {
  UIWindowMgr* windows = UIWindowMgr::GetInstance();
  if (UIWindow* window = windows ? windows->MakeWindow(windowId) : nullptr)
    window->SendMsg(nullptr, kWndMsgReadDataAgain, value, 0, 0, 0);
}

bool NpcShopWindowOpen(int windowId) {
  UIWindowMgr* windows = UIWindowMgr::GetInstance();
  return windows && windows->GetWindow(windowId);
}

// Whether a shop that takes items by kind takes this item id (kind 1 and 2: their four ids only).
bool NpcShopKindTakes(std::uint32_t kind, std::int32_t itemId) {
  if (kind == 1) return itemId >= 994 && itemId <= 997;
  if (kind == 2) return itemId >= 990 && itemId <= 993;
  return true;
}

}  // namespace

void CGameMode::OnNpcShopItems(const PacketView& packet) {
  g_clientState.ClearShopLists();
  NpcShopAddOffers(packet, 4, NpcShopRecordCount(packet, 4, kNpcShopOfferRecord));
  NpcShopShow(kItemShopWnd, 0, 0);
  NpcShopShow(kItemPurchaseWnd, 0, 0);
}

void CGameMode::OnNpcShopPrices(const PacketView& packet) {
  g_clientState.ClearShopLists();
  const int count = NpcShopRecordCount(packet, 4, kNpcShopPriceRecord);
  for (int i = 0, at = 4; i < count; ++i, at += kNpcShopPriceRecord) {
    const std::int32_t index = packet.I16(at);
    const int held = g_clientState.GetInventoryCount();
    for (int n = 0; n < held; ++n) {
      const InventoryItem item = g_clientState.GetInventoryItemAt(n);
      if (item.index != index) continue;
      g_clientState.AddShopOfferItem(NpcShopEntry(index, packet.U32Held(at + 2), packet.U32Held(at + 6),
                                                  item.type, item.identified, item.GetItemIdNumber()),
                                     true);
      break;
    }
  }
  NpcShopShow(kItemShopWnd, 1, 0);
  NpcShopRefresh(kItemSellWnd, 0);
}

void CGameMode::OnNpcShopSold(const PacketView& packet) {
  const int result = packet.U8(2);
  if (result == 0) ShowChatLine(GetMessageText(kNpcShopTextSold), kNpcShopSoldColour);
  if (result == 1) ShowChatLine(GetMessageText(kNpcShopTextNotSold), kNpcShopFailColour);
  g_clientState.ClearShopLists();
  if (UIWindowMgr* windows = UIWindowMgr::GetInstance())
    for (int id : {kItemShopWnd, kItemSellWnd}) windows->DeleteWindow(id);
}

void CGameMode::OnPointShopItems(const PacketView& packet) {
  if (NpcShopWindowOpen(kZCashWnd)) return;
  g_clientState.ClearShopLists();
  if (g_clientState.m_partnerPortalLogin == 1) {
    ShowChatLine(kNpcShopPartnerRefusal, kNpcShopFailColour);
    return;
  }
  NpcShopAddOffers(packet, kNpcShopPointHeader,
                   NpcShopRecordCount(packet, kNpcShopPointHeader, kNpcShopOfferRecord));
  g_clientState.m_cashPoints = packet.U32Held(4);
  g_clientState.m_freeCashPoints = packet.U32Held(8);
  m_worldClickLock = 1;  // the shop flag: world clicks wait while a shop window is open
  NpcShopShow(kItemShopWnd, 0, 1);
  NpcShopShow(kItemPurchaseWnd, 1, 0);
}

void CGameMode::OnNpcShopSellByKind(const PacketView& packet) {
  const std::uint32_t kind = packet.U32(2);
  g_clientState.ClearShopLists();
  const int held = g_clientState.GetInventoryCount();
  for (int n = 0; n < held; ++n) {
    const InventoryItem item = g_clientState.GetInventoryItemAt(n);
    if (item.index == g_clientState.m_equippedAmmoIndex) continue;
    if (!NpcShopKindTakes(kind, item.GetItemIdNumber())) continue;
    g_clientState.AddShopOfferItem(
        NpcShopEntry(item.index, 1, 2, item.type, item.identified, item.GetItemIdNumber()), true);
  }
  NpcShopShow(kItemShopWnd2, 1, 0);
  NpcShopRefresh(kItemSellWnd2, kind);
}

void CGameMode::OnCashShopTab(const PacketView& packet) {
  // The count field is the server's: no more records than the packet holds are read.
  const int fit = NpcShopRecordCount(packet, kNpcShopTabHeader, kNpcShopTabRecord);
  const int count = std::clamp<int>(packet.I16(4), 0, fit);
  const int tab = packet.I16(6);
  for (int i = 0, at = kNpcShopTabHeader; i < count; ++i, at += kNpcShopTabRecord) {
    InventoryItem item;
    item.type = kNpcShopCashItemType;
    item.index = -1;
    item.identified = 1;
    item.price = item.price2 = packet.U32Held(at + 2);
    item.bindType = static_cast<std::int16_t>(tab);
    item.SetItemId(packet.U16(at));
    std::string name;
    item.GetBaseName(name);
    item.SetExtraText(name);
    if (tab >= 0 && tab < kCashShopTabCount) g_clientState.AddCashShopItem(tab, item);
  }
}

void CGameMode::OnCashShopValues(const PacketView& packet) {
  UIWindowMgr* windows = UIWindowMgr::GetInstance();
  if (UIWindow* shop = windows ? windows->GetWindow(kZCashWnd) : nullptr)
    shop->SendMsg(nullptr, kNpcShopMsgCashValues, packet.U32(2), packet.U32(6), 0, 0);
}

void InstallNpcShopHandlers() {
  static constexpr GameHandlerEntry kEntries[] = {
      {0x00C6, GameHandler<&CGameMode::OnNpcShopItems>},
      {0x00C7, GameHandler<&CGameMode::OnNpcShopPrices>},
      {0x00CB, GameHandler<&CGameMode::OnNpcShopSold>},
      {0x0287, GameHandler<&CGameMode::OnPointShopItems>},
      {0x07E3, GameHandler<&CGameMode::OnNpcShopSellByKind>},
      {0x08CA, GameHandler<&CGameMode::OnCashShopTab>},
      {0x08D3, GameHandler<&CGameMode::OnCashShopValues>},
  };
  InstallGameHandlers(kEntries);
}
