#include "wnd/UIGraffiStrboxWnd.h"

#include <cstring>
#include <string>

#include "core/MsgStringTable.h"
#include "ui/UIEditCtrl.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiState.h"
#include "ui/WindowFactory.h"
#include "wnd/GameWindowSupport.h"
#include "wnd/UITalkboxTrapInputWnd.h"

using gamewnd::AddButton;
using gamewnd::SendToMode;
using gamewnd::ValueOf;

void UIGraffiStrboxWnd::OnCreate(int, int) {
  m_edit = new UIEditCtrl;
  m_edit->UIWindow::Create(240, 16);
  m_edit->Move(22, 50);
  m_edit->maxLength = kMaxBytes;
  m_edit->SetBackColor(242, 242, 242);
  AddChild(m_edit);
  AddButton(this, "btn_ok", kIdOk, 189, 96);
  AddButton(this, "btn_cancel", kIdCancel, 234, 96);
  defaultOkId = kIdOk;
  SetFocusWindow(m_edit);
}

void UIGraffiStrboxWnd::OnDraw() {
  const int bar = DrawTitleBar(false, "", 0);
  DrawBackground(bar, 0, "");
  DrawButtonBar(2, 0, 1);
  PrintText(17, 23, GetMessageText(kTextPrompt), 0, 0, kDefaultFontHeight, 0xFFFFFF);
  PrintText(16, 22, GetMessageText(kTextPrompt), 0, 0, kDefaultFontHeight, 0x000000);
}

std::int64_t UIGraffiStrboxWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                        std::int64_t v3, std::int64_t v4) {
  switch (message) {
    case kMsgSkill:
      if (v1)
        std::memcpy(m_graffitiArgs, reinterpret_cast<const void*>(static_cast<std::intptr_t>(v1)),
                    sizeof m_graffitiArgs);
      return 0;
    case kWndMsgNotice: {
      if (v1 != kIdOk && v1 != kIdCancel) return 0;
      UIWindowMgr* mgr = UIWindowMgr::GetInstance();
      // Queued first: the mode may run a box while it takes the text; nothing of the window after it.
      if (mgr) mgr->PostDestroyWindow(this);
      if (v1 == kIdOk) {
        const std::string text = m_edit ? m_edit->GetText() : std::string();
        TrapTextRequest request;
        request.skillId = m_graffitiArgs[0];
        request.targetX = m_graffitiArgs[1];
        request.targetY = m_graffitiArgs[2];
        request.level = m_graffitiArgs[3];
        request.text = text.c_str();
        SendToMode(kModeGroundText, ValueOf(&request));
      }
      return 0;
    }
    default:
      return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
  }
}

void UIGraffiStrboxWnd::Register() {
  WindowClass cls;
  cls.make = [](int, int) -> UIWindow* {
    auto* w = new UIGraffiStrboxWnd;
    w->Create(kWidth, kHeight);
    w->Move(ScreenCenteredX(185), ScaleToScreenHeight(300) - 60);
    return w;
  };
  RegisterWindowClass(kGraffiStrboxWnd, std::move(cls));
}
