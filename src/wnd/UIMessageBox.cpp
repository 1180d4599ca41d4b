#include "wnd/UIMessageBox.h"

#include "core/WindowMessages.h"
#include "render/DCBitmap.h"
#include "ui/UIBitmapButton.h"
#include "ui/UITextViewer.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiState.h"
#include "ui/WindowFactory.h"
#include "wnd/LoginRoadSupport.h"

namespace {

// Where every box goes on a 640 x 480 screen (centred on larger ones).
constexpr int kBoxX = 185;
constexpr int kBoxY = 180;
constexpr int kTextX = 10;
constexpr int kTextY = 22;

}  // namespace

void UIMessageBox::Setup(const char* text, int kind, bool defaultYes, const char* title, int width,
                         int height) {
  m_title = title ? title : "";
  m_textTemplate = text ? text : "";
  m_shownText = m_textTemplate;
  Create(width, height);
  Move(ScreenCenteredX(kBoxX), ScreenCenteredY(kBoxY));

  // The text area lies on the window's fill colour, colour chip (2, 2); the text is drawn in the
  // viewer's own (black) text colour.
  m_textViewer = new UITextViewer;
  m_textViewer->Create(kTextX, kTextY, width - 20, height - 55, 0);
  m_textViewer->SetBackgroundColor(ColorChipArgb(2, 2));
  AddChild(m_textViewer);
  m_textViewer->AddText(m_shownText.c_str(), LineBytes(width), false, false);

  defaultOkId = kIdCancel;
  auto button = [&](const char* base, int id, int x) {
    loginroad::AddButton(this, new UIBitmapButton, base, id, x, height - 24);
  };
  switch (kind) {
    case kBoxKindOk:
      button("btn_ok", kIdOk, width - 46);
      defaultOkId = kIdOk;
      break;
    case kBoxKindYesNo:
      button("btn_ok", kIdYes, width - 91);
      button("btn_cancel", kIdNo, width - 46);
      defaultOkId = defaultYes ? kIdYes : kIdNo;
      defaultCancelId = kIdNo;
      break;
    case kBoxKindCancel:
      button("btn_cancel", kIdCancel, width - 46);
      defaultOkId = kIdCancel;
      break;
    default:
      break;
  }
}

std::int64_t UIMessageBox::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                   std::int64_t v3, std::int64_t v4) {
  switch (message) {
    case kWndMsgEnter:
    case kWndMsgEscape:
      return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
    case kWndMsgNotice: {
      const int id = static_cast<int>(v1);
      RecordReplayWindowEvent(id);
      UIWindowMgr* mgr = UIWindowMgr::GetInstance();
      if (!mgr) return 0;
      // A box pushed without a modal loop has nobody waiting for its answer: it goes instead, and never
      // ends the loop of another box.
      if (mgr->GetModalBox() == this) {
        mgr->SetModalResult(id);
      } else {
        mgr->PostDestroyWindow(this);
      }
      return 0;
    }
    case kWndMsgReplaceText: {
      const char* text = gamewnd::TextOf(v1);
      m_shownText = text ? text : "";
      if (m_textViewer) {
        m_textViewer->ResetContent();
        m_textViewer->AddText(m_shownText.c_str(), UITextViewer::kFixedWidthMarker, false, false);
      }
      Invalidate();
      return 0;
    }
    default:
      return UIWindow::SendMsg(sender, message, v1, v2, v3, v4);
  }
}

void UIMessageBox::OnDraw() {
  ClearSurface(kDCColorKey);
  DrawTitleBar(true, m_title.c_str(), 0);
  DrawBackground(kTitleBarHeight, width_, "");
}

void UIMessageBox::Register() {
  SetMessageBoxMaker([](const MessageBoxRequest& request) -> UIWindow* {
    auto* box = new UIMessageBox;
    box->Setup(request.text, request.kind, request.defaultYes, request.title, request.width, request.height);
    return box;
  });
}

void UIMessageBox::Unregister() {
  SetMessageBoxMaker(nullptr);
}
