#pragma once
// The NPC shop's purchase window (window 23, "ITEMPURCHASEWNDINFO"): the client state's purchase list
// (the items chosen from the offer list, window 22), its total and the buy and cancel buttons. In zeny
// mode the whole list is bought at once (mode message 34); in points mode (the points shop) the list
// holds one kind of item, bonus points typed into a small edit box may pay part, and a confirmation box
// comes before the purchase (mode message 250 with the points used). Offer rows dropped here are
// counted through the amount window (mode 1) and checked against the money and the 30000 cap.
#include <cstdint>
#include <string>
#include <vector>

#include "wnd/UIItemBaseWnd.h"

class UIBitmapButton;
class UIEditCtrl;
class UIStaticText;
struct WindowInfoRecord;

class UIItemPurchaseWnd : public UIItemBaseWnd {
 public:
  static constexpr int kResizeBottom = 3;  // the grip's direction (the bottom edge)
  static constexpr int kScrollTop = 14;
  static constexpr int kLeastHeight = 120, kMostHeight = 336;
  static constexpr int kIdEnter = 256;  // the frame's default button: Enter in the points edit
  enum : int { kMsgShopMode = 36 };
  enum : int { kAmountMode = 1 };
  // Mode messages: the zeny purchase, the points purchase, the end of the deal.
  enum : int { kModeBuyList = 34, kModeBuyWithPoints = 250, kModeEndDeal = 40 };
  // State records of a replay snapshot.
  enum : std::uint16_t { kRecordBegin = 20700, kRecordOpen = 20701 };

  UIItemPurchaseWnd();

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

  bool PointsMode() const { return m_pointsMode; }
  UIStaticText* TotalText() const { return m_total; }
  UIEditCtrl* PointsEdit() const { return m_points; }

  static void Register();

 private:
  void SetMode(bool points);
  void ResizeList(int width, int height);
  void Refill();
  void AddDragged();
  void Buy();
  void TakePointsTyped();
  void Cancel();
  // The edit's number, at least 0 and at most the bonus balance.
  std::int64_t PointsTyped() const;
  void ShowPoints(std::int64_t value);
  std::string Unit() const;

  UIStaticText* m_total = nullptr;
  WindowInfoRecord* m_info = nullptr;
  int m_selected = -1;
  bool m_pointsMode = false;
  UIEditCtrl* m_points = nullptr;
  UIBitmapButton* m_buyButton = nullptr;
  UIBitmapButton* m_cancelButton = nullptr;
};
