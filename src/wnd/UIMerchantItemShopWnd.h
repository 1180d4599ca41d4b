#pragma once
// Another player's stall as the player sees it: variant 0 (window 43, "MERCHANTITEMSHOPWNDINFO") the
// items a vending shop sells with their prices, variant 1 (window 177, "BUYINGSTOREITEMSHOPWNDINFO")
// the items a buying store wants with the price it pays, the amount it still buys and its zeny limit.
// The list is the client state's other-shop list; the shop's rows are dragged into the purchase window
// (44) and come back from it. The store's rows take no presses: the player's items come from the
// buying-store mirror (179).
#include <cstdint>
#include <string>
#include <vector>

#include "wnd/UIItemBaseWnd.h"

class UIStaticText;
struct WindowInfoRecord;

class UIMerchantItemShopWnd : public UIItemBaseWnd {
 public:
  static constexpr int kResizeBottom = 3;
  static constexpr int kScrollTop = 14;
  static constexpr int kBottomMargin = 21;
  enum : int { kMsgOwner = 28, kMsgZenyLimit = 119 };
  enum : int { kAmountMode = 11 };
  enum : std::uint16_t {
    kRecordShopBegin = 21200,
    kRecordShopOpen = 21201,
    kRecordStoreBegin = 21250,
    kRecordStoreOpen = 21251,
    kRecordStoreLimit = 21253,
  };

  explicit UIMerchantItemShopWnd(int variant);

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
  std::uint32_t OwnerId() const { return m_ownerId; }
  std::int32_t ZenyLimit() const { return m_zenyLimit; }
  UIStaticText* LimitText() const { return m_limitText; }
  // The heading: the owner's name after the shop's kind when the name is known.
  std::string Heading();

  static void Register();

 private:
  void ResizeList(int width, int height);
  void Refill();
  void SetZenyLimit(std::int64_t limit);

  WindowInfoRecord* m_info = nullptr;
  int m_selected = -1;
  std::uint32_t m_ownerId = 0;
  UIStaticText* m_limitText = nullptr;
  std::int32_t m_zenyLimit = 0;
  int m_variant = 0;
  int m_bottomMargin = kBottomMargin;
};
