#pragma once
// The NPC shop's offer list (window 22, "ITEMSHOPWNDINFO"): one column of the client state's shop
// offer list with a price on each row. In buy mode it lists what the NPC sells (the list price and the
// price the player pays); its rows are dragged into the purchase window (23) and come back from it. In
// sell mode it lists the player's items the NPC buys; they are dragged, or double-clicked while the
// move-all box is ticked, into the sell window (24). The points shop is buy mode with a second
// currency: the player's two balances are shown under the list. The shop packets set the mode
// (message 36 with sell mode and the points-shop flag) and have the list read again (message 23).
//
// The move-all box is the window manager's `moveAllFlag`, shared by the shop and sell windows and the
// game mode: with it set a sell-mode stack moves whole, without the amount window.
#include <cstdint>
#include <string>
#include <vector>

#include "wnd/UIItemBaseWnd.h"

class UICheckBox;
class UIStaticText;
struct WindowInfoRecord;

class UIItemShopWnd : public UIItemBaseWnd {
 public:
  static constexpr int kBottomMargin = 29;
  static constexpr int kPointsMargin = 20;
  static constexpr int kScrollTop = 14;
  static constexpr int kLeastHeight = 120, kMostHeight = 336;
  // Messages of the shop deal.
  enum : int { kMsgShopMode = 36 };
  // The amount modes of the drops it takes: back from the purchase list, back from the sell list.
  enum : int { kAmountFromPurchase = 3, kAmountFromSell = 4 };

  UIItemShopWnd();

  void OnDrop(int x, int y, const ItemDragObject* dragObject) override;
  void StoreInfo() override;
  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void OnLBtnDown(int x, int y) override;
  void OnLBtnDblClk(int x, int y) override;
  void OnMouseHover(int x, int y) override;
  void OnRBtnDown(int x, int y) override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  bool SellMode() const { return m_sellMode; }
  bool PointsShop() const { return m_pointsShop; }
  int Selected() const { return m_selected; }
  UICheckBox* MoveAllBox() const { return m_moveAll; }
  UIStaticText* Title() const { return m_title; }
  // The price text a row shows (right-aligned in the row), and the hover balloon's text of an item.
  std::string RowPriceText(const InventoryItem& item) const;
  std::string BalloonText(const InventoryItem& item) const;

  static void Register();

 protected:
  // The exchange deal's list (window 160): always sell mode, no prices, its partner window 161.
  explicit UIItemShopWnd(bool exchange);
  int SellWindowId() const;

 private:
  void SetMode(bool sell, bool points);
  void ResizeList(int width, int height);
  void Refill();
  void TakeBack(std::int64_t fromSellList);
  int ListHeight() const;

  bool m_exchange = false;
  UIStaticText* m_title = nullptr;
  UICheckBox* m_moveAll = nullptr;
  bool m_sellMode = false;
  WindowInfoRecord* m_info = nullptr;
  int m_selected = -1;
  int m_bottomMargin = kBottomMargin;
  int m_extraBottomMargin = 0;
  bool m_pointsShop = false;
};
