#include "wnd/UIAutoMessageWnd.h"

#include <string>

#include "core/MsgStringTable.h"
#include "state/ClientState.h"
#include "ui/UIEditCtrl.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiState.h"
#include "ui/WindowFactory.h"
#include "wnd/GameWindowSupport.h"
#include "wnd/ItemIconDraw.h"

using gamewnd::AddButton;
using gamewnd::ValueOf;

void UIAutoMessageWnd::OnCreate(int width, int height) {
  m_edit = new UIEditCtrl;
  m_edit->UIWindow::Create(width - 77, 16);
  m_edit->Move(15, 22);
  m_edit->maxLength = kMaxBytes;
  m_edit->SetBackColor(232, 232, 232);
  AddChild(m_edit);
  m_edit->SetText(g_clientState.m_autoReplyText.c_str());
  m_edit->SelectAll();
  AddButton(this, "btn_ok", kIdOk, width - 55, height - 32);
  defaultOkId = kIdOk;
}

void UIAutoMessageWnd::OnDraw() {
  DrawSysBox(*this, 0, 0, 0, 0);
  PrintText(15, 6, GetMessageText(kTextPrompt), 0, 0, kDefaultFontHeight, 0x000000);
}

std::int64_t UIAutoMessageWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                       std::int64_t v3, std::int64_t v4) {
  if (message != kWndMsgNotice) return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
  if (v1 != kIdOk) return 0;
  g_clientState.m_autoReplyText = m_edit ? m_edit->GetText() : std::string();
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  if (!mgr) return 0;
  mgr->SendMsg(kMgrChatLine, ValueOf(GetMessageText(kTextSet)), kSetColour);
  mgr->FocusFirstEditControl();
  mgr->DeleteWindow(kAutoMessageWnd);
  return 0;
}

void UIAutoMessageWnd::Register() {
  WindowClass cls;
  cls.make = [](int, int) -> UIWindow* {
    auto* w = new UIAutoMessageWnd;
    w->Create(kWidth, kHeight);
    w->Move(ScreenCenteredX(185), ScreenCenteredY(180));
    return w;
  };
  RegisterWindowClass(kAutoMessageWnd, std::move(cls));
}
