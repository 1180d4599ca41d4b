#include "wnd/UIEmailAddressWnd.h"

#include <string>

#include "core/LoginModeMessages.h"
#include "core/MsgStringTable.h"
#include "ui/UIEditCtrl.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiState.h"
#include "ui/WindowFactory.h"
#include "wnd/GameWindowSupport.h"
#include "wnd/ItemIconDraw.h"

using gamewnd::AddButton;
using gamewnd::SendToMode;
using gamewnd::ValueOf;

void UIEmailAddressWnd::OnCreate(int width, int height) {
  SendToMode(kLoginMsgGetRequestText);
  m_edit = new UIEditCtrl;
  m_edit->UIWindow::Create(width - 77, 16);
  m_edit->Move(15, 22);
  m_edit->maxLength = kMaxBytes;
  m_edit->SetBackColor(232, 232, 232);
  AddChild(m_edit);
  AddButton(this, "btn_ok", kIdOk, width - 55, height - 28);
  defaultOkId = kIdOk;
  SetFocusWindow(m_edit);
  m_edit->SelectAll();
}

void UIEmailAddressWnd::OnDraw() {
  DrawSysBox(*this, 0, 0, 0, 0);
  PrintText(15, 6, GetMessageText(kTextPrompt), 0, 0, kDefaultFontHeight, 0x000000);
}

std::int64_t UIEmailAddressWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                        std::int64_t v3, std::int64_t v4) {
  if (message != kWndMsgNotice) return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
  // The edit line tells of every change with message 6 too: only a button ends the box.
  if (sender && sender == m_edit) return 0;
  if (v1 == kIdOk) {
    const std::string text = m_edit ? m_edit->GetText() : std::string();
    SendToMode(kLoginMsgSetRequestText, ValueOf(text.c_str()));
  }
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->SetModalResult(static_cast<int>(v1));
  return 0;
}

void UIEmailAddressWnd::Register() {
  SetEmailAddressWndMaker([]() -> UIWindow* { return new UIEmailAddressWnd; });
}

void UIEmailAddressWnd::Unregister() {
  SetEmailAddressWndMaker(nullptr);
}
