#pragma once
// The player's own stall while it is open on the map: variant 0 (window 45,
// "MERCHANTITEMMYSHOPWNDINFO") the vending shop's items still for sale, variant 1 (window 176,
// "BUYINGSTOREITEMMYSHOPWNDINFO") the buying store's items still wanted and its zeny limit. The
// window only shows the client state's own shop list (the standard grid); its close button closes the
// stall (mode message 81 or 271) and ends the deal (40).
#include <cstdint>
#include <string>
#include <vector>

#include "wnd/UIItemBaseWnd.h"

class UIBitmapButton;
class UIStaticText;
struct WindowInfoRecord;

class UIMerchantItemMyShopWnd : public UIItemBaseWnd {
 public:
  static constexpr int kScrollTop = 14;
  static constexpr int kLeastHeight = 120;
  enum : int { kMsgTitle = 36, kMsgZenyLimit = 119 };
  enum : int { kModeCloseVending = 81, kModeCloseStore = 271, kModeEndDeal = 40 };
  enum : std::uint16_t {
    kRecordShopBegin = 21000,
    kRecordShopOpen = 21001,
    kRecordStoreBegin = 21050,
    kRecordStoreOpen = 21051,
    kRecordStoreLimit = 21052,
  };

  explicit UIMerchantItemMyShopWnd(int variant);

  void StoreInfo() override;
  void OnCreate(int width, int height) override;
  void OnLBtnDown(int x, int y) override;
  void OnMouseHover(int x, int y) override;
  void OnRBtnDown(int x, int y) override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;
  void GetStateRecords(std::vector<std::uint8_t>& out) override;

  int Variant() const { return m_variant; }
  std::int32_t ZenyLimit() const { return m_zenyLimit; }
  UIStaticText* Title() const { return m_title; }
  UIStaticText* LimitText() const { return m_limitText; }

  static void Register();

 private:
  void ResizeShop(int width, int height);
  void Refill();
  void SetZenyLimit(std::int64_t limit);
  void CloseShop();

  std::int32_t m_zenyLimit = 0;
  UIStaticText* m_title = nullptr;
  WindowInfoRecord* m_info = nullptr;
  UIStaticText* m_limitText = nullptr;
  int m_variant = 0;
  UIBitmapButton* m_closeButton = nullptr;
};
