#pragma once
// The NPC shop's sell window (window 24, "ITEMSELLWNDINFO"): the client state's sell list (the
// player's items chosen from the offer list in sell mode, window 22), the total the NPC pays and the
// sell and cancel buttons. Rows dropped here from the offer list move whole with the move-all box, at
// once for a single item, otherwise through the amount window (mode 2); a double click with the
// move-all box gives a row back whole. Selling sends the list (mode message 35) only while the
// inventory still holds every count asked; the deal then ends either way.
#include <cstdint>
#include <string>
#include <vector>

#include "wnd/UIItemBaseWnd.h"

class UIBitmapButton;
class UIStaticText;
struct WindowInfoRecord;

class UIItemSellWnd : public UIItemBaseWnd {
 public:
  static constexpr int kResizeBottom = 3;
  static constexpr int kScrollTop = 14;
  static constexpr int kLeastHeight = 120, kMostHeight = 336;
  // Mode messages: the sale, the exchange confirmed or refused (with the exchange kind), the deal's end.
  enum : int { kModeSell = 35, kModeExchange = 267, kModeNoExchange = 268, kModeEndDeal = 40 };
  enum : std::uint16_t {
    kRecordBegin = 20750,
    kRecordOpen = 20751,
    kRecordExchangeBegin = 20800,
    kRecordExchangeOpen = 20801,
    kRecordExchangeKind = 20802,
  };

  UIItemSellWnd();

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
  void GetStateRecords(std::vector<std::uint8_t>& out) override;

  UIStaticText* TotalText() const { return m_total; }
  std::int32_t ExchangeKind() const { return m_exchangeKind; }

  static void Register();

 protected:
  // The exchange deal's window (161): no prices and no total, the exchange kind of packet 0x07E3, a
  // confirmation before its request, its offer list window 160.
  explicit UIItemSellWnd(bool exchange);

 private:
  int OfferWindowId() const;
  void ResizeList(int width, int height);
  void Refill();
  void AddDragged();
  void Sell();
  void Exchange();
  void Cancel();
  void Restore(std::int64_t bytes, std::int64_t length);

  bool m_exchange = false;
  UIStaticText* m_total = nullptr;
  WindowInfoRecord* m_info = nullptr;
  int m_selected = -1;
  std::int32_t m_exchangeKind = 0;
  UIBitmapButton* m_sellButton = nullptr;
  UIBitmapButton* m_cancelButton = nullptr;
};
