#include "wnd/UIEntryQueueStandByWnd.h"

#include "core/MsgStringTable.h"
#include "core/WindowIds.h"
#include "ui/UITextViewer.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiState.h"
#include "ui/WindowFactory.h"
#include "wnd/CEntryQueueMgr.h"
#include "wnd/GameWindowSupport.h"

namespace {

constexpr int kTextStandByTitle = 2135, kTextStandByName = 2136, kTextStandByPersons = 2137;
constexpr int kTextStandByWaiting = 2138;
constexpr std::size_t kStandByLineBytes = 259;

}  // namespace

bool UIEntryQueueStandByWnd::Init() {
  Resize(kWidth, kHeight);
  AddBaseButton();
  Create(kWidth, kHeight);
  Move((UiScreenWidth() - 640) / 2 + 185, (UiScreenHeight() - 480) / 2 + 180);
  viewer_ = new UITextViewer;
  viewer_->Create(10, 22, 260, 65, 0);
  viewer_->SetBackgroundColor(ColorChipArgb(2, 2));
  AddChild(viewer_);
  gamewnd::AddButton(this, "cancel_waiting", kIdCancelWaiting, 159, 96);
  gamewnd::AddButton(this, "btn_close", kIdCloseWindow, 234, 96);
  return true;
}

void UIEntryQueueStandByWnd::SetInfo(const char* queueName, std::int32_t persons, std::int32_t waiting) {
  queueName_ = queueName ? queueName : "";
  persons_ = persons;
  waiting_ = waiting;
  lines_[0] = gamewnd::FormatText(kTextStandByName, "s", {queueName_.c_str()}, kStandByLineBytes);
  lines_[1] = gamewnd::FormatText(kTextStandByPersons, "d", {persons_}, kStandByLineBytes);
  lines_[2] = gamewnd::FormatText(kTextStandByWaiting, "d", {waiting_}, kStandByLineBytes);
  if (!viewer_) return;
  viewer_->ResetContent();
  for (const std::string& line : lines_)
    viewer_->AddText(line.c_str(), UITextViewer::kFixedWidthMarker, false, false);
}

void UIEntryQueueStandByWnd::OnDraw() {
  DrawTitleBar(true, GetMessageText(kTextStandByTitle), width_);
  DrawBackground(kTitleBarHeight, 0, "");
}

std::int64_t UIEntryQueueStandByWnd::SendMsg(UIWindow*, int message, std::int64_t v1, std::int64_t v2,
                                             std::int64_t v3, std::int64_t v4) {
  if (message != kWndMsgNotice) return 0;
  RecordReplayWindowEvent(static_cast<int>(v1), static_cast<int>(v2), static_cast<int>(v3),
                          static_cast<int>(v4));
  switch (v1) {
    case kIdCancelWaiting:
      if (CEntryQueueMgr* queue = CEntryQueueMgr::GetInstance()) queue->SendCancel();
      break;
    case kIdCloseWindow:
      if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->DeleteWindow(kEntryQueueStandByWnd);
      break;
    default:
      break;
  }
  return 0;
}

void UIEntryQueueStandByWnd::Register() {
  WindowClass cls;
  cls.make = [](int, int) -> UIWindow* {
    auto* w = new UIEntryQueueStandByWnd;
    w->Init();
    return w;
  };
  RegisterWindowClass(kEntryQueueStandByWnd, std::move(cls));
}
