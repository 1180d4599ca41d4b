#include "wnd/UIItemStoreFindWnd.h"

#include "core/WindowIds.h"
#include "core/WindowMessages.h"
#include "state/ClientState.h"
#include "ui/UIBitmapButton.h"
#include "ui/UIWindowMgr.h"
#include "ui/WindowFactory.h"
#include "wnd/UIItemStoreWnd.h"

UIItemStoreFindWnd::UIItemStoreFindWnd() : UIItemStoreSubWnd(0) {}

void UIItemStoreFindWnd::OnCreate(int width, int height) {
  UIItemStoreSubWnd::OnCreate(width, height);
  m_closeButton = AddCloseButton("", 0);
  PlaceExtraControls();
}

void UIItemStoreFindWnd::PlaceExtraControls() {
  if (m_closeButton) m_closeButton->Move(width_ - 16, 3);
}

void UIItemStoreFindWnd::Refill() {
  m_items.clear();
  for (const InventoryItem& item : g_clientState.StorageList())
    if (item.index != 0) m_items.push_back(item);
  if (!m_searchText.empty()) UIItemStoreWnd::KeepMatching(this, m_items, m_searchText);
  if (m_sorted) UIItemStoreWnd::SortByName(this, m_items);
  Invalidate();
  UpdateScrollBar();
}

void UIItemStoreFindWnd::OnDrop(int, int, const ItemDragObject* dragObject) {
  UIItemStoreWnd::DropIntoStorage(this, dragObject);
}

std::int64_t UIItemStoreFindWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                         std::int64_t v3, std::int64_t v4) {
  switch (message) {
    case kWndMsgNotice:
      if (v1 == kIdClose)
        if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->DeleteWindow(kItemStoreFindWnd);
      return 0;
    case kMsgSearch:
      if (!m_searchText.empty()) {
        UIItemStoreWnd::KeepMatching(this, m_items, m_searchText);
        Invalidate();
        UpdateScrollBar();
      }
      return 0;
    default:
      return UIItemStoreSubWnd::SendMsg(sender, message, v1, v2, v3, v4);
  }
}

void UIItemStoreFindWnd::Register() {
  WindowClass cls;
  cls.make = [](int, int) -> UIWindow* { return new UIItemStoreFindWnd; };
  RegisterWindowClass(kItemStoreFindWnd, std::move(cls));
}
