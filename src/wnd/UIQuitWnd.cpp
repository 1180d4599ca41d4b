#include "wnd/UIQuitWnd.h"

#include "ui/UIWindowMgr.h"
#include "ui/UiResources.h"
#include "ui/UiState.h"
#include "ui/WindowFactory.h"
#include "wnd/GameWindowSupport.h"

using gamewnd::AddButton3;
using gamewnd::SendToMode;

void UIQuitWnd::OnCreate(int, int) {
  AddButton3(this, "esc_01a", "esc_01b", "esc_01c", kIdCharSelect, 29, 30);
  AddButton3(this, "esc_03a", "esc_03b", "esc_03c", kIdLeave, 29, 61);
  AddButton3(this, "esc_02a", "esc_02b", "esc_02c", kIdCancel, 29, 96);
  defaultOkId = kIdLeave;
}

void UIQuitWnd::OnDraw() {
  DrawBitmap(0, 0, LoadUiBitmap(UiPath("win_msgbox.bmp")), false);
}

std::int64_t UIQuitWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                std::int64_t v3, std::int64_t v4) {
  if (message != kWndMsgNotice) return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
  // The mode may close windows while it takes the message: the window is closed by its id afterwards.
  switch (v1) {
    case kIdCharSelect:
      SendToMode(kModeRestart, 1);
      break;
    case kIdLeave:
      SendToMode(kModeLeave, 0);
      break;
    case kIdCancel:
      break;
    default:
      return 0;
  }
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->DeleteWindow(kQuitWnd);
  return 0;
}

void UIQuitWnd::Register() {
  WindowClass cls;
  cls.make = [](int, int) -> UIWindow* {
    auto* w = new UIQuitWnd;
    w->Create(kWidth, kHeight);
    w->Move(ScreenCenteredX(185), ScaleToScreenHeight(300));
    return w;
  };
  RegisterWindowClass(kQuitWnd, std::move(cls));
}
