#include "wnd/UICntWnd.h"

#include <climits>

#include "ui/UIEditCtrl.h"
#include "ui/UIStaticText.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiState.h"
#include "ui/WindowFactory.h"
#include "wnd/GameWindowSupport.h"
#include "wnd/ItemIconDraw.h"

using gamewnd::AddButton;
using gamewnd::SendToMode;
using gamewnd::TextOf;
using gamewnd::ValueOf;

std::int32_t UICntWnd::ParseAmount(const std::string& text) {
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  long long value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + (text[i] - '0');
    if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
  }
  if (negative) value = -value;
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<std::int32_t>(value);
}

void UICntWnd::OnCreate(int width, int height) {
  m_number = new UIEditCtrl;
  m_number->UIWindow::Create(80, 16);
  m_number->Move(15, 22);
  m_number->maxLength = 6;
  m_number->SetBackColor(232, 232, 232);
  AddChild(m_number);
  m_prompt = new UIStaticText;
  m_prompt->UIWindow::Create(width - 30, 15);
  m_prompt->Move(15, 6);
  AddChild(m_prompt);
  AddButton(this, "btn_ok", kIdOk, width - 55, height - 32);
  defaultOkId = kIdOk;
  SetFocusWindow(m_number);
  m_number->SelectAll();
}

void UICntWnd::OnDraw() {
  DrawSysBox(*this, 0, 0, 0, 0);
}

std::int64_t UICntWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                               std::int64_t v3, std::int64_t v4) {
  switch (message) {
    case kWndMsgSetAnswer:
      m_modeMessage = static_cast<int>(v1);
      return 0;
    case kWndMsgSetText:
      if (m_prompt) m_prompt->SetText(v1 ? TextOf(v1) : "", 0);
      return 0;
    case kMsgSetNumber:
      // Selected, as the line is when made: the first key typed replaces the number offered.
      if (m_number) {
        m_number->SetText(std::to_string(v1).c_str());
        m_number->SelectAll();
      }
      return 0;
    case kWndMsgNotice:
      // The number line tells of every change with this message too: only a button ends the prompt.
      if (sender && sender == m_number) return 0;
      if (v1 == kIdOk) SendToMode(m_modeMessage, ParseAmount(m_number ? m_number->GetText() : std::string()));
      if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->PostDestroyWindow(this);
      return 0;
    case kWndMsgEnter:
      return SendMsg(this, kWndMsgNotice, defaultOkId);
    case kWndMsgEscape:
      return SendMsg(this, kWndMsgNotice, defaultCancelId);
    default:
      return UIWindow::SendMsg(sender, message, v1, v2, v3, v4);
  }
}

void UICntWnd::Register() {
  SetAmountPromptMaker(
      [](int modeMessage, const char* text) -> UIWindow* { return Open(modeMessage, text); });
}

void UICntWnd::Unregister() {
  SetAmountPromptMaker(nullptr);
}

UICntWnd* UICntWnd::Open(int modeMessage, const char* text) {
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  if (!mgr) return nullptr;
  auto* w = new UICntWnd;
  w->Create(kWidth, kHeight);
  w->Move(ScreenCenteredX(200), ScaleToScreenHeight(200));
  mgr->AddWindow(w);
  w->SendMsg(nullptr, kWndMsgSetAnswer, modeMessage);
  w->SendMsg(nullptr, kWndMsgSetText, ValueOf(text));
  w->SendMsg(nullptr, kMsgSetNumber, 1);
  return w;
}
