#include "wnd/UIRestartWnd.h"

#include "ui/UIWindowMgr.h"
#include "ui/UiResources.h"
#include "ui/UiState.h"
#include "ui/WindowFactory.h"
#include "wnd/GameWindowSupport.h"

using gamewnd::AddButton3;
using gamewnd::SendToMode;

void UIRestartWnd::OnCreate(int, int) {
  AddButton3(this, "esc_04a", "esc_04b", "esc_04c", kIdRevive, 29, 22);
  AddButton3(this, "esc_01a", "esc_01b", "esc_01c", kIdCharSelect, 29, 45);
  AddButton3(this, "esc_03a", "esc_03b", "esc_03c", kIdLeave, 29, 68);
  AddButton3(this, "esc_02a", "esc_02b", "esc_02c", kIdCancel, 29, 96);
  defaultOkId = kIdCharSelect;
}

void UIRestartWnd::OnDraw() {
  DrawBitmap(0, 0, LoadUiBitmap(UiPath("win_msgbox.bmp")), false);
}

std::int64_t UIRestartWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                   std::int64_t v3, std::int64_t v4) {
  if (message != kWndMsgNotice) return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  // Nothing of the window after a mode message: the mode may close windows while it takes it.
  switch (v1) {
    case kIdRevive:
    case kIdCharSelect:
      SendToMode(kModeRestart, v1 == kIdRevive ? 0 : 1);
      if (mgr) mgr->DeleteWindow(kRestartWnd);
      return 0;
    case kIdLeave:
      if (mgr) mgr->DeleteWindow(kRestartWnd);
      SendToMode(kModeLeave);
      return 0;
    case kIdCancel:
      if (mgr) mgr->DeleteWindow(kRestartWnd);
      return 0;
    default:
      return 0;
  }
}

void UIRestartWnd::Register() {
  WindowClass cls;
  cls.make = [](int, int) -> UIWindow* {
    auto* w = new UIRestartWnd;
    w->Create(kWidth, kHeight);
    w->Move(ScreenCenteredX(185), ScaleToScreenHeight(300));
    return w;
  };
  RegisterWindowClass(kRestartWnd, std::move(cls));
}
