#include "wnd/UIItemShopWnd2.h"

#include "core/WindowIds.h"
#include "ui/WindowFactory.h"

UIItemShopWnd2::UIItemShopWnd2() : UIItemShopWnd(true) {}

void UIItemShopWnd2::Register() {
  WindowClass cls;
  cls.make = [](int, int) -> UIWindow* { return new UIItemShopWnd2; };
  RegisterWindowClass(kItemShopWnd2, std::move(cls));
}
