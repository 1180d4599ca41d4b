#include "wnd/UIWaitWnd.h"

#include "core/MsgStringTable.h"
#include "core/WindowIds.h"
#include "ui/UIBitmapButton.h"
#include "ui/UITextViewer.h"
#include "ui/UiResources.h"
#include "ui/WindowFactory.h"
#include "wnd/GameWindowSupport.h"

using gamewnd::SendToMode;
using gamewnd::TextOf;
using gamewnd::ValueOf;

namespace {
constexpr int kWaitButtonY = 50;
}  // namespace

void UIWaitWnd::OnCreate(int width, int height) {
  // The button first: the viewer added after it covers it until message 88 moves it down.
  m_cancelButton = new UIBitmapButton;
  m_cancelButton->SetBitmap(UiPath("btn_cancel.bmp").c_str(), 0);
  m_cancelButton->SetBitmap(UiPath("btn_cancel_a.bmp").c_str(), 1);
  m_cancelButton->SetBitmap(UiPath("btn_cancel_b.bmp").c_str(), 2);
  m_cancelButton->Move((width - m_cancelButton->Width()) / 2, kWaitButtonY);
  m_cancelButton->SetId(kIdCancel);
  m_cancelButton->SetToolTip("");
  AddChild(m_cancelButton);

  m_textViewer = new UITextViewer;
  m_textViewer->Create(10, 22, width - 20, height - 55, 0);
  m_textViewer->SetBackgroundColor(ColorChipArgb(2, 2));
  AddChild(m_textViewer);
  m_textViewer->Invalidate();
  m_textViewer->SendMsg(this, kWndMsgSetText, ValueOf(GetMessageText(kTextPleaseWait)), kWrapBytes);
}

void UIWaitWnd::OnDraw() {
  DrawBitmap(0, 0, LoadUiBitmap(UiPath("win_msgbox.bmp")), false);
}

void UIWaitWnd::SetMessage(const char* text) {
  if (!m_textViewer) return;
  m_textViewer->ResetContent();
  m_textViewer->SendMsg(this, kWndMsgSetText, ValueOf(text ? text : ""), kWrapBytes);
}

std::int64_t UIWaitWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                std::int64_t v3, std::int64_t v4) {
  switch (message) {
    case kWndMsgNotice:
      if (v1 == kIdCancel) SendToMode(kModeCancelWait);
      return 0;
    case kWndMsgShowExtraButton:
      if (m_cancelButton)
        m_cancelButton->Move((width_ - m_cancelButton->Width()) / 2,
                             height_ - m_cancelButton->Height() - kButtonBottomGap);
      Invalidate();
      return 0;
    case kWndMsgWaitText:
      SetMessage(v1 ? TextOf(v1) : "");
      return 0;
    default:
      return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
  }
}

void UIWaitWnd::Register() {
  WindowClass cls;
  cls.make = [](int, int) -> UIWindow* { return new UIWaitWnd; };
  RegisterWindowClass(kWaitWnd, std::move(cls));
}
