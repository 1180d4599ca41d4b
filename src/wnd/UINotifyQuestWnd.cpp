#include "wnd/UINotifyQuestWnd.h"

#include "core/WindowIds.h"
#include "ui/UiState.h"
#include "ui/WindowFactory.h"
#include "wnd/UINotifyLevelUpWnd.h"

void UINotifyQuestWnd::OnCreate(int, int) {
  m_button = UINotifyLevelUpWnd::AddIconButton(this, "quest");
}

std::int64_t UINotifyQuestWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                       std::int64_t v3, std::int64_t v4) {
  if (message == kWndMsgNotice) {
    if (v1 == UINotifyLevelUpWnd::kIdIcon) UINotifyLevelUpWnd::OpenOnTop(kQuestWnd, false);
    return 0;
  }
  return UIWindow::SendMsg(sender, message, v1, v2, v3, v4);
}

void UINotifyQuestWnd::Register() {
  WindowClass cls;
  cls.make = [](int, int) -> UIWindow* {
    auto* w = new UINotifyQuestWnd;
    constexpr int kSide = UINotifyLevelUpWnd::kSide;
    w->Create(kSide, kSide);
    w->Move(UiScreenWidth() - kSide, UiScreenHeight() - kSide);
    return w;
  };
  RegisterWindowClass(kNotifyQuestWnd, std::move(cls));
}
