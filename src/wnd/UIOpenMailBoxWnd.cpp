#include "wnd/UIOpenMailBoxWnd.h"

#include "core/WindowIds.h"
#include "core/WindowMessages.h"
#include "ui/UIBitmapButton.h"
#include "ui/UIWindowMgr.h"
#include "ui/WindowFactory.h"
#include "wnd/GameWindowSupport.h"
#include "wnd/MailWindowsLink.h"

void UIOpenMailBoxWnd::OnCreate(int, int) {
  const std::string icon = mailwnd::Folder("icon_noti_gotmail");
  gamewnd::AddButton3(this, icon, icon, icon, kIdIcon, 0, 0);
}

std::int64_t UIOpenMailBoxWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                       std::int64_t v3, std::int64_t v4) {
  if (message != kWndMsgNotice) return UIWindow::SendMsg(sender, message, v1, v2, v3, v4);
  if (v1 != kIdIcon) return 0;
  // Closing the list closes this icon too: nothing of it is used after.
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  if (mgr && !mgr->DeleteWindow(kTarvoInboxWnd)) mgr->MakeWindow(kTarvoInboxWnd);
  return 0;
}

void UIOpenMailBoxWnd::Register() {
  WindowClass cls;
  cls.make = [](int, int) -> UIWindow* { return new UIOpenMailBoxWnd; };
  RegisterWindowClass(kOpenMailBoxWnd, std::move(cls));
}
