#include "wnd/GroupCWindows.h"

#include "core/WindowIds.h"
#include "ui/UIWindowMgr.h"
#include "wnd/UIItemStoreWnd.h"
#include "wnd/UIMerchantShopMakeWnd.h"

void CGroupCWindows::SetStorageTitle(const std::string& title) {
  UIItemStoreWnd::ShowStorageTitle(title);
}

void CGroupCWindows::PrintBuyList() {
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  if (auto* setUp = dynamic_cast<UIMerchantShopMakeWnd*>(mgr ? mgr->GetWindow(kBuyingStoreMakeWnd) : nullptr))
    setUp->PrintBuyList();
}
