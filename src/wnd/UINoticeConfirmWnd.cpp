#include "wnd/UINoticeConfirmWnd.h"

#include "core/Mode.h"
#include "core/MsgStringTable.h"
#include "core/WindowIds.h"
#include "ui/UITextViewer.h"
#include "ui/UiResources.h"
#include "ui/WindowFactory.h"
#include "wnd/GameWindowSupport.h"

using gamewnd::AddButton;
using gamewnd::SendToMode;
using gamewnd::ValueOf;

void UINoticeConfirmWnd::OnCreate(int width, int height) {
  AddButton(this, "btn_ok", kIdOk, 189, 96);
  AddButton(this, "btn_cancel", kIdCancel, 234, 96);
  defaultOkId = kIdOk;
  m_textViewer = new UITextViewer;
  m_textViewer->Create(10, 22, width - 20, height - 55, 0);
  m_textViewer->SetBackgroundColor(ColorChipArgb(2, 2));
  AddChild(m_textViewer);
  m_textViewer->SendMsg(this, kWndMsgSetText, ValueOf(GetMessageText(kTextQuestion)), kWrapBytes);
}

void UINoticeConfirmWnd::OnDraw() {
  DrawBitmap(0, 0, LoadUiBitmap(UiPath("win_msgbox.bmp")), false);
}

std::int64_t UINoticeConfirmWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                         std::int64_t v3, std::int64_t v4) {
  switch (message) {
    case kWndMsgSetAnswer:
      m_answerMsg = static_cast<int>(v1);
      return 0;
    case kWndMsgNotice:
      // The mode may close every window while it takes the answer: nothing of this window after it.
      if (v1 == kIdOk) {
        m_answered = true;
        SendToMode(m_answerMsg);
      } else if (v1 == kIdCancel) {
        m_answered = true;
        SendToMode(kModeMsgQuit);
      }
      return 0;
    default:
      return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
  }
}

void UINoticeConfirmWnd::Register() {
  WindowClass cls;
  cls.make = [](int, int) -> UIWindow* { return new UINoticeConfirmWnd; };
  cls.beforeClose = [](UIWindow* window, int) {
    auto* notice = dynamic_cast<UINoticeConfirmWnd*>(window);
    if (notice && !notice->m_answered) notice->SendMsg(nullptr, kWndMsgNotice, kIdOk);
  };
  RegisterWindowClass(kNoticeConfirmWnd, std::move(cls));
}
