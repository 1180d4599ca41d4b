#include "wnd/UIRebirthWnd.h"

#include "core/WindowIds.h"
#include "core/WindowMessages.h"
#include "render/DC.h"
#include "res/BitmapRes.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiResources.h"
#include "ui/WindowFactory.h"
#include "wnd/GameWindowSupport.h"

void UIRebirthWnd::OnCreate(int, int) {
  // Sized by its background; the plain size stays when the bitmap is missing.
  if (const CBitmapRes* background = LoadUiBitmap(UiPath("win_msgbox1.bmp")))
    Resize(background->width, background->height);
  struct Button {
    const char* base;
    int id, y;
  };
  static constexpr Button kButtons[] = {{"esc_05", kIdRevive, 22},
                                        {"esc_04", kIdSavePoint, 45},
                                        {"esc_01", kIdCharSelect, 68},
                                        {"esc_03", kIdQuit, 91},
                                        {"esc_02", kIdCancelMenu, 119}};
  for (const Button& b : kButtons) {
    const std::string base = b.base;
    gamewnd::AddButton3(this, base + "a", base + "b", base + "c", b.id, 29, b.y);
  }
  defaultOkId = kIdCharSelect;
}

void UIRebirthWnd::OnDraw() {
  ClearSurface(kDCColorKey);
  DrawBitmap(0, 0, LoadUiBitmap(UiPath("win_msgbox1.bmp")), false);
}

std::int64_t UIRebirthWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                   std::int64_t v3, std::int64_t v4) {
  if (message != kWndMsgNotice) return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
  const int id = static_cast<int>(v1);
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  switch (id) {
    case kIdRevive:
      gamewnd::SendToMode(kModeRevive);
      break;
    case kIdSavePoint:
      gamewnd::SendToMode(kModeRestart, 0);
      break;
    case kIdCharSelect:
      gamewnd::SendToMode(kModeRestart, 1);
      break;
    case kIdQuit:
      // Closed first: the quit request may end the game mode's windows.
      if (mgr) mgr->DeleteWindow(kRebirthWnd);
      gamewnd::SendToMode(kModeQuit);
      return 0;
    case kIdCancelMenu:
      break;
    default:
      return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
  }
  if (mgr) mgr->DeleteWindow(kRebirthWnd);
  return 0;
}

void UIRebirthWnd::Register() {
  WindowClass cls;
  // The window manager has no size for it: the class makes it at its own.
  cls.make = [](int, int) -> UIWindow* {
    auto* w = new UIRebirthWnd;
    w->Create(kPlainWidth, kPlainHeight);
    return w;
  };
  RegisterWindowClass(kRebirthWnd, std::move(cls));
}
