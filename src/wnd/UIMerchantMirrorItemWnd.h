#pragma once
// The source list a stall of the player's is filled from: the client state's mirror list, a working
// copy of what may be offered, so that items moved into a stall leave the mirror and not the real
// inventory or cart. Variant 0 (window 42, "MERCHANTMIRRORITEMWNDINFO") copies the cart for the
// vending set-up (41); variant 1 (window 175, "BUYINGSTOREMIRRORITEMWNDINFO") lists the inventory items
// the buying-store table names, for the buying-store set-up (174); variant 2 (window 179,
// "BUYINGSTOREMIRRORSELLLISTWNDINFO") lists those another player's buying store wants, at its prices,
// for the sale to it (178). Items are dragged out to those windows and back again.
#include <cstdint>
#include <vector>

#include "wnd/UIItemBaseWnd.h"

struct WindowInfoRecord;

class UIMerchantMirrorItemWnd : public UIItemBaseWnd {
 public:
  static constexpr int kScrollTop = 14;
  static constexpr int kLeastHeight = 120;
  enum : std::uint16_t { kRecordBegin = 21400, kRecordOpen = 21401 };

  explicit UIMerchantMirrorItemWnd(int variant);

  void OnDrop(int x, int y, const ItemDragObject* dragObject) override;
  void StoreInfo() override;
  void OnCreate(int width, int height) override;
  void OnLBtnDown(int x, int y) override;
  void OnMouseHover(int x, int y) override;
  void OnRBtnDown(int x, int y) override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;
  void GetStateRecords(std::vector<std::uint8_t>& out) override;

  int Variant() const { return m_variant; }

  static void Register();

 private:
  void ResizeMirror(int width, int height);
  void Refill();
  void TakeBack();
  // Escape on the list: its set-up or sale window is cancelled as its own Escape would (the list goes
  // with it); a list without that window just closes.
  void EscapeWithPartner();

  WindowInfoRecord* m_info = nullptr;
  int m_variant = 0;
};
