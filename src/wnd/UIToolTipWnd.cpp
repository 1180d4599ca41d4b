#include "wnd/UIToolTipWnd.h"

#include <algorithm>

#include "ui/UIListBox.h"
#include "ui/UIWindowMgr.h"
#include "ui/WindowFactory.h"
#include "wnd/GameWindowSupport.h"
#include "wnd/ItemIconDraw.h"

using gamewnd::AddButton;

void UIToolTipWnd::OnCreate(int width, int height) {
  m_listBox = new UIListBox;
  m_listBox->Create(12, 22, std::max(width - 24, 20), std::max(height - 60, 30), 0);
  m_listBox->SetId(kIdOk);
  AddChild(m_listBox);
  m_listBox->AddItem("__________");
  m_listBox->AddItem("**********");
  AddButton(this, "btn_ok", kIdOk, width - 91, height - 24);
  AddButton(this, "btn_cancel", kIdCancel, width - 46, height - 24);
}

void UIToolTipWnd::OnDraw() {
  DrawSysBox(*this, 0, 0, 0, 0);
}

std::int64_t UIToolTipWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                   std::int64_t v3, std::int64_t v4) {
  if (message == kWndMsgNotice) {
    if (v1 == kIdOk || v1 == kIdCancel)
      if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->PostDestroyWindow(this);
    return 0;
  }
  return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
}

void UIToolTipWnd::Register() {
  WindowClass cls;
  cls.make = [](int, int) -> UIWindow* { return new UIToolTipWnd; };
  RegisterWindowClass(kToolTipWnd, std::move(cls));
}
