#pragma once
// The amount window (window 15): the amount prompt's box (UICntWnd: the item's name, an amount field
// of six characters, OK) asking how many of a dragged stack to drop, move, buy, sell or offer. An item
// window that takes a drop of more than one shows it and sends it message 13 with the amount mode,
// which names the target window and the list the amount is checked against. OK (or Enter) reads the
// amount, keeps it within what the source list holds, writes it into the game mode's drag object and
// sends the target message 38 (the target then sends its request); the drag then ends and the box
// hides. It lives from its first showing until the window manager deletes it; between uses it is only
// hidden, and every showing takes the amount and the name from the current drag.
#include <cstdint>
#include <string>

#include "wnd/UICntWnd.h"

struct ItemDragObject;

class UIItemDropCntWnd : public UICntWnd {
 public:
  // The amount modes (message 13) and their targets are listed in the window's code; these few are
  // named where other windows send them.
  enum : int {
    kModeGround = 0,
    kModeIntoInventory = 6,
    kModeIntoStorage = 7,
    kModeIntoCart = 8,
    kModeCashBuy = 19,
    kModeCashList = 20,
  };
  // Purchases stop at this many; the cash shop refuses this many or more.
  static constexpr std::int32_t kMaxPurchase = 30000;
  static constexpr std::int32_t kCashShopLimit = 100;
  // The window event a confirmation is recorded with (button 169, this marker, amount, mode).
  static constexpr int kReplayMarker = 100;
  // Message 13: the amount mode (in mode 20 also the amount shown).
  static constexpr int kMsgSelectMode = 13;
  // Its own message to the chat window when the amount field gives the focus up.
  static constexpr int kChatMsgTakeFocus = 54;

  // Deleted while it still asks (Escape closes it as the newest window), it lets the drag go as a
  // refused amount does: nothing is moved and the item leaves the cursor.
  ~UIItemDropCntWnd() override;
  void OnCreate(int width, int height) override;
  void SetShow(bool shown) override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  int AmountMode() const { return m_amountMode; }
  // The name the label shows for a drag: the item of its id text (for a drag from the equipment
  // window the equipped item its extra value names) with its identified flag; empty without an id.
  static std::string DraggedItemName(const ItemDragObject& drag);

  static void Register();

 private:
  // Edit text and label from the current drag.
  void FillFromDrag();
  // OK with the amount typed (or recorded) in a mode.
  void Apply(std::int32_t amount, int mode);

  int m_amountMode = 0;
};
