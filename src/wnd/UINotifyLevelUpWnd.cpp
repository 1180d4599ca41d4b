#include "wnd/UINotifyLevelUpWnd.h"

#include <string>

#include "ui/UIBitmapButton.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiResources.h"
#include "ui/UiState.h"
#include "ui/WindowFactory.h"

UIBitmapButton* UINotifyLevelUpWnd::AddIconButton(UIWindow* icon, const char* name) {
  const std::string base = UiPath(std::string("basic_interface\\") + name);
  auto* button = new UIBitmapButton;
  button->SetBitmap((base + "_off.bmp").c_str(), 0);
  button->SetBitmap((base + "_off.bmp").c_str(), 1);
  button->SetBitmap((base + "_on.bmp").c_str(), 2);
  button->Move(0, 0);
  button->SetId(kIdIcon);
  icon->AddChild(button);
  return button;
}

void UINotifyLevelUpWnd::OnCreate(int, int) {
  m_button = AddIconButton(this, "lv_up");
}

UIWindow* UINotifyLevelUpWnd::OpenOnTop(int id, bool unroll) {
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  UIWindow* w = mgr ? mgr->MakeWindow(id) : nullptr;
  if (!w) return nullptr;
  if (unroll && w->Height() == kTitleBarHeight) {
    w->SendMsg(nullptr, kWndMsgNotice, kIdMinimize);
    w = mgr->GetWindow(id);  // its handler may have closed it
    if (!w) return nullptr;
  }
  mgr->BringToTop(w);
  return w;
}

std::int64_t UINotifyLevelUpWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                         std::int64_t v3, std::int64_t v4) {
  if (message == kWndMsgNotice) {
    if (v1 == kIdIcon) OpenOnTop(kEquipWnd, true);
    return 0;
  }
  return UIWindow::SendMsg(sender, message, v1, v2, v3, v4);
}

std::int64_t UINotifyJobLevelUpWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                            std::int64_t v3, std::int64_t v4) {
  if (message == kWndMsgNotice) {
    if (v1 == kIdIcon) OpenOnTop(kNewSkillListWnd, false);
    return 0;
  }
  return UIWindow::SendMsg(sender, message, v1, v2, v3, v4);
}

void UINotifyLevelUpWnd::Register() {
  WindowClass base;
  base.make = [](int, int) -> UIWindow* {
    auto* w = new UINotifyLevelUpWnd;
    w->Create(kSide, kSide);
    w->Move(UiScreenWidth() - kSide, UiScreenHeight() - kSide);
    return w;
  };
  RegisterWindowClass(kNotifyLevelUpWnd, std::move(base));
  WindowClass job;
  job.make = [](int, int) -> UIWindow* {
    auto* w = new UINotifyJobLevelUpWnd;
    w->Create(kSide, kSide);
    w->Move(0, UiScreenHeight() - kSide);
    return w;
  };
  RegisterWindowClass(kNotifyJobLevelUpWnd, std::move(job));
}
