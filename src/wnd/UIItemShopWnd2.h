#pragma once
// The item-exchange deal's list (window 160, "ITEMSHOPWNDINFO" like window 22): the offer list of the
// player's items the exchange takes (packet 0x07E3), always in sell mode, without prices; its rows go
// to the exchange window (161) and come back from it, through the amount window (mode 15) for part of
// a stack. The move-all box only keeps the shared move-all flag.
#include "wnd/UIItemShopWnd.h"

class UIItemShopWnd2 : public UIItemShopWnd {
 public:
  UIItemShopWnd2();

  static void Register();
};
