#pragma once
// The cart window (window 40): the cart's items as an item grid with the cart's item count and weight
// under it ("MERCHANTITEMWNDINFO"). Items come in from the inventory and from storage by drag and drop
// (through the amount window for stacks: amount mode 8) and go out by being dragged away (not while
// the vending set-up window is open). The list follows the cart through message 23 and the load
// figures through message 55 (after the cart-load packet).
#include <cstdint>
#include <string>

#include "wnd/UIItemBaseWnd.h"

class UIBitmapButton;
class UIStaticText;
struct WindowInfoRecord;

class UIMerchantItemWnd : public UIItemBaseWnd {
 public:
  static constexpr int kSourceKind = kDragFromCart;
  // The cart's own height steps: 120, 152, 184 or 216.
  static constexpr int kCartMinHeight = 120;
  static constexpr int kScrollTop = 14;
  static constexpr std::size_t kStatusBytes = 127;
  enum : int { kModeFromInventory = 76, kModeFromStorage = 78 };

  UIMerchantItemWnd();

  void OnDrop(int x, int y, const ItemDragObject* dragObject) override;
  void StoreInfo() override;
  void OnCreate(int width, int height) override;
  void OnLBtnDown(int x, int y) override;
  void OnMouseHover(int x, int y) override;
  void OnRBtnDown(int x, int y) override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  // Text 3744 with the cart's item count and limit and its weight and limit, at most 127 bytes.
  static std::string StatusText();
  UIStaticText* StatusLabel() const { return m_status; }

  static void Register();

 private:
  void Refill();
  void ResizeCart(int width, int height);
  void ConfirmDrop();

  UIBitmapButton* m_closeButton = nullptr;
  UIStaticText* m_status = nullptr;
  WindowInfoRecord* m_info = nullptr;
};
