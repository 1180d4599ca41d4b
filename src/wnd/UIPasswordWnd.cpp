#include "wnd/UIPasswordWnd.h"

#include <string>

#include "core/MsgStringTable.h"
#include "core/WindowIds.h"
#include "core/WindowMessages.h"
#include "ui/UIEditCtrl.h"
#include "ui/UIStaticText.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiState.h"
#include "ui/WindowFactory.h"
#include "wnd/GameWindowSupport.h"
#include "wnd/ItemIconDraw.h"

void UIPasswordWnd::OnCreate(int width, int height) {
  m_passwordEdit = new UIEditCtrl;
  m_passwordEdit->UIWindow::Create(90, 16);
  m_passwordEdit->Move(15, 22);
  m_passwordEdit->maxLength = kPasswordMaxBytes;
  m_passwordEdit->SetBackColor(232, 232, 232);
  m_passwordEdit->maskChar = '*';
  m_passwordEdit->SetText("");
  AddChild(m_passwordEdit);
  SetFocusWindow(m_passwordEdit);
  m_promptText = new UIStaticText;
  m_promptText->UIWindow::Create(width - 30, 15);
  m_promptText->Move(15, 6);
  m_promptText->SetText(GetMessageText(kTextPrompt));
  AddChild(m_promptText);
  gamewnd::AddButton(this, "btn_ok", kIdOk, width - 55, height - 32);
  defaultOkId = kIdOk;
  m_roomId = 0;
}

void UIPasswordWnd::OnDraw() {
  DrawSysBox(*this, 0, 0, 0, 0);
}

void UIPasswordWnd::SetShow(bool shown) {
  UIWindow::SetShow(shown);
}

std::int64_t UIPasswordWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                    std::int64_t v3, std::int64_t v4) {
  switch (message) {
    case kMsgSetRoom:
      m_roomId = static_cast<std::int32_t>(v1);
      return 0;
    case kWndMsgNotice:
      if (v1 != kIdOk) return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
      {
        const std::string password = m_passwordEdit ? m_passwordEdit->GetText() : std::string();
        gamewnd::SendToMode(kModeJoinRoom, m_roomId, gamewnd::ValueOf(password.c_str()));
      }
      if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->DeleteWindow(kPasswordWnd);
      return 0;
    default:
      return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
  }
}

void UIPasswordWnd::Register() {
  WindowClass cls;
  cls.make = [](int, int) -> UIWindow* { return new UIPasswordWnd; };
  RegisterWindowClass(kPasswordWnd, std::move(cls));
}
