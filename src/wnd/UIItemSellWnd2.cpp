#include "wnd/UIItemSellWnd2.h"

#include "core/WindowIds.h"
#include "ui/WindowFactory.h"

UIItemSellWnd2::UIItemSellWnd2() : UIItemSellWnd(true) {}

void UIItemSellWnd2::Register() {
  WindowClass cls;
  cls.make = [](int, int) -> UIWindow* { return new UIItemSellWnd2; };
  RegisterWindowClass(kItemSellWnd2, std::move(cls));
}
