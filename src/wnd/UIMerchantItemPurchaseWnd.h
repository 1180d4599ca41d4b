#pragma once
// The player's side of a deal with another player's stall: variant 0 (window 44,
// "MERCHANTITEMPURCHASEWNDINFO") the items chosen from a vending shop (43) with their total and a buy
// button, variant 1 (window 178, "BUYINGSTOREITEMSELLWNDINFO") the player's items chosen from the
// buying-store mirror (179) to sell to a buying store (177), with a sell button. The list is the client
// state's vending purchase list; amounts are cut to what the stall offers and to 30000, and the money
// checks never overflow.
#include <cstdint>
#include <vector>

#include "wnd/UIItemBaseWnd.h"

class UIBitmapButton;
class UIStaticText;
struct WindowInfoRecord;

class UIMerchantItemPurchaseWnd : public UIItemBaseWnd {
 public:
  static constexpr int kResizeBottom = 3;
  static constexpr int kScrollTop = 14;
  enum : int { kMsgOwner = 28 };
  enum : int { kAmountMode = 12, kSellAmountMode = 17 };
  // Mode messages: the purchase from a vending shop, the sale to a buying store, the deal's end.
  enum : int { kModeBuy = 83, kModeSell = 274, kModeEndDeal = 40 };
  enum : std::uint16_t {
    kRecordStoreBegin = 21100,
    kRecordStoreOpen = 21101,
    kRecordShopBegin = 21150,
    kRecordShopOpen = 21151,
  };

  explicit UIMerchantItemPurchaseWnd(int variant);

  void OnDrop(int x, int y, const ItemDragObject* dragObject) override;
  void StoreInfo() override;
  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void OnLBtnDown(int x, int y) override;
  void OnMouseHover(int x, int y) override;
  void OnRBtnDown(int x, int y) override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;
  void GetStateRecords(std::vector<std::uint8_t>& out) override;

  int Variant() const { return m_variant; }
  UIStaticText* TotalText() const { return m_total; }
  std::uint32_t OwnerId() const { return m_ownerId; }
  std::uint32_t StoreId() const { return m_storeId; }

  static void Register();

 private:
  void ResizeList(int width, int height);
  void Refill();
  void AddDragged();
  void Confirm();
  void CloseDeal();

  UIStaticText* m_total = nullptr;
  std::uint32_t m_ownerId = 0;
  WindowInfoRecord* m_info = nullptr;
  int m_selected = -1;
  std::uint32_t m_storeId = 0;
  int m_variant = 0;
  UIBitmapButton* m_okButton = nullptr;
  UIBitmapButton* m_cancelButton = nullptr;
};
