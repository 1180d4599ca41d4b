#pragma once
// The item-exchange deal's window (window 161, "ITEMSELLWNDINFO" like window 24): the items chosen
// from the exchange list (window 160), without prices or total, the exchange kind that packet 0x07E3
// named (message 23 carries it) and the exchange and cancel buttons. Exchanging asks first; a refusal
// or the cancel button still answers the server with an exchange of nothing.
#include "wnd/UIItemSellWnd.h"

class UIItemSellWnd2 : public UIItemSellWnd {
 public:
  UIItemSellWnd2();

  static void Register();
};
