#pragma once
// What the trade, storage and cart tests share, on top of the actor packets' fixture: recording windows
// for the trade, storage, cart, equipment and shop windows; the storage window's title as the windows
// of group C are asked to show it ("title <text>" in the log); items put into the inventory, the cart
// and the own offer; game messages sent as a window sends them; and whether a window is open.
#include <string>
#include <vector>

#include "game/GroupCWindowsLink.h"
#include "game/packets/ActorPacketsTest.h"
#include "state/ClientState.h"

class TradeTitleLink : public IGroupCWindowsLink {
 public:
  explicit TradeTitleLink(GameEventLog& log) : log_(log) { SetGroupCWindowsLink(this); }
  ~TradeTitleLink() override { SetGroupCWindowsLink(nullptr); }
  TradeTitleLink(const TradeTitleLink&) = delete;
  TradeTitleLink& operator=(const TradeTitleLink&) = delete;
  void SetStorageTitle(const std::string& title) override {
    log_.events.push_back("title " + title);
    titles.push_back(title);
  }
  std::vector<std::string> titles;

 private:
  GameEventLog& log_;
};

class TradeTest : public ActorPacketsTest {
 protected:
  TradeTest() {
    for (int id : WindowIds()) {
      WindowClass c;
      c.make = [this](int windowId, int) { return new GameRecordingWnd(windowId, log); };
      RegisterWindowClass(id, c);
    }
  }
  ~TradeTest() override {
    Stop();
    for (int id : WindowIds()) UnregisterWindowClass(id);
  }
  static std::vector<int> WindowIds() {
    return {kEquipWnd,
            kItemCollectionWnd,
            kSayDialogWnd,
            kChooseWnd,
            kItemShopWnd,
            kItemPurchaseWnd,
            kItemSellWnd,
            kChooseSellBuyWnd,
            kExchangeWnd,
            kExchangeAcceptWnd,
            kItemStoreWnd,
            kMerchantItemWnd,
            kMerchantItemShopWnd,
            kMerchantItemPurchaseWnd,
            kItemParamChangeDisplayWnd,
            kBuyingStoreItemShopWnd,
            kBuyingStoreItemSellWnd,
            kBuyingStoreMirrorSellListWnd};
  }

  static InventoryItem Item(int index, int itemId, int count, int type = 0) {
    InventoryItem item;
    item.index = index;
    item.SetItemId(itemId);
    item.count = count;
    item.type = type;
    return item;
  }
  static void Hold(int index, int itemId, int count) {
    g_clientState.AddInventoryItem(Item(index, itemId, count), true);
  }
  // Every one of the own ten offer slots in use (indexes 100 to 109).
  static void FillMyOffer() {
    for (int i = 0; i < kTradeSlotCount; ++i) g_clientState.m_myTradeItems[i] = Item(100 + i, 1201, 1);
  }
  static int HeldCount(int index) {
    const InventoryItem item = g_clientState.GetInventoryItemByIndex(index);
    return item.index == index ? item.count : 0;
  }

  std::int64_t Msg(int id, std::int64_t v1 = 0, std::int64_t v2 = 0) { return mode->SendMsg(id, v1, v2); }
  void Open(int id) {
    UIWindowMgr::GetInstance()->MakeWindow(id);
    log.events.clear();
  }
  static bool IsOpen(int id) { return UIWindowMgr::GetInstance()->GetWindow(id) != nullptr; }
  // The chat lines logged, in order ("chat <text> <colour>").
  std::vector<std::string> ChatLines() const { return log.With("chat "); }

  TradeTitleLink titles{log};
};
