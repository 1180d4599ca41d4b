#include "wnd/UIEntryQueueHelpWnd.h"

#include <string>

#include "core/MsgStringTable.h"
#include "core/WindowIds.h"
#include "ui/UITextViewer.h"
#include "ui/UIWindowMgr.h"
#include "ui/WindowFactory.h"
#include "wnd/GameWindowSupport.h"

namespace {

constexpr int kTextHelpTitle = 2125, kTextHelpFirst = 2116, kTextHelpLast = 2124;

}  // namespace

void UIEntryQueueHelpWnd::OnCreate(int, int) {
  Resize(280, 280);
  viewer_ = new UITextViewer;
  viewer_->Create(10, 22, 270, 225, 0);
  viewer_->SetBackgroundColor(ColorChipArgb(2, 2));
  AddChild(viewer_);
  for (int n = kTextHelpFirst; n <= kTextHelpLast; ++n) {
    const std::string line = gamewnd::CutText(GetMessageText(n), 259);
    viewer_->AddText(line.c_str(), UITextViewer::kFixedWidthMarker, false, false);
  }
  gamewnd::AddButton(this, "btn_close", kIdCloseHelp, 234, 256);
}

void UIEntryQueueHelpWnd::OnDraw() {
  DrawTitleBar(true, GetMessageText(kTextHelpTitle), width_);
  DrawBackground(kTitleBarHeight, 0, "");
}

std::int64_t UIEntryQueueHelpWnd::SendMsg(UIWindow*, int message, std::int64_t v1, std::int64_t, std::int64_t,
                                          std::int64_t) {
  if (message == kWndMsgNotice && v1 == kIdCloseHelp) {
    if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->DeleteWindow(kEntryQueueHelpWnd);
  }
  return 0;
}

void UIEntryQueueHelpWnd::Register() {
  WindowClass cls;
  cls.make = [](int, int) -> UIWindow* { return new UIEntryQueueHelpWnd; };
  RegisterWindowClass(kEntryQueueHelpWnd, std::move(cls));
}
