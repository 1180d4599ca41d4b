#include "wnd/ItemWindows.h"

#include "core/WindowIds.h"
#include "ui/WindowFactory.h"
#include "wnd/UIItemDropCntWnd.h"
#include "wnd/UIItemWnd.h"
#include "wnd/UIMerchantItemWnd.h"
#include "wnd/UIzCashWnd.h"
#include "wnd/UIzCash_CallWnd.h"

void RegisterItemWindows() {
  UIItemWnd::Register();
  UIItemDropCntWnd::Register();
  UIMerchantItemWnd::Register();
  UIzCashWnd::Register();
  UIzCash_CallWnd::Register();
}

void UnregisterItemWindows() {
  for (int id : {kItemWnd, kItemDropCntWnd, kMerchantItemWnd, kZCashWnd, kZCashCallWnd})
    UnregisterWindowClass(id);
}
