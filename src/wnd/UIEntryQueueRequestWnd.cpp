#include "wnd/UIEntryQueueRequestWnd.h"

#include "core/MsgStringTable.h"
#include "core/WindowIds.h"
#include "platform/api/Clock.h"
#include "ui/UIStaticText.h"
#include "ui/UITextViewer.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiState.h"
#include "ui/WindowFactory.h"
#include "wnd/CEntryQueueMgr.h"
#include "wnd/GameWindowSupport.h"

namespace {

constexpr int kTextRequestTitle = 2133, kTextRequestStarts = 2126, kTextRequestMove = 2127;
constexpr int kTextRequestNote = 2128, kTextRequestNoteFirst = 2129, kTextRequestNoteLast = 2131;
constexpr int kTextRequestCountDown = 2134, kTextRequestWaitOthers = 2132;
constexpr std::uint32_t kRequestWaitColour = 0x64FFFF;

}  // namespace

bool UIEntryQueueRequestWnd::Init() {
  Resize(kWidth, kHeight);
  AddBaseButton();
  AddCloseButton("", 0);
  Create(kWidth, kHeight);
  Move((UiScreenWidth() - 640) / 2 + 185, (UiScreenHeight() - 480) / 2 + 180);
  viewer_ = new UITextViewer;
  viewer_->Create(10, 22, 280, 305, 0);
  viewer_->SetBackgroundColor(ColorChipArgb(2, 2));
  AddChild(viewer_);
  viewer_->ResetContent();
  const CEntryQueueMgr* queue = CEntryQueueMgr::GetInstance();
  const EntryQueueRecord* entry = queue ? queue->currentEntry : nullptr;
  const std::string first =
      entry ? gamewnd::FormatText(kTextRequestStarts, "s", {entry->displayName}, 259) : std::string();
  auto add = [this](const char* text) {
    // An empty text still takes its line, so that the lines after it keep their places.
    if (!*text)
      viewer_->AddItem("");
    else
      viewer_->AddText(text, UITextViewer::kFixedWidthMarker, false, false);
  };
  add(first.c_str());
  add(GetMessageText(kTextRequestMove));
  add("");
  add(GetMessageText(kTextRequestNote));
  for (int n = kTextRequestNoteFirst; n <= kTextRequestNoteLast; ++n) add(GetMessageText(n));
  gamewnd::AddButton(this, "btn_ok", kIdAccept, 209, 226);
  gamewnd::AddButton(this, "btn_cancel", kIdDecline, 254, 226);
  countDown_ = new UIStaticText;
  countDown_->Create(150, 20);
  countDown_->Move(10, height_ - 20);
  AddChild(countDown_);
  return true;
}

void UIEntryQueueRequestWnd::OnProcess() {
  const std::uint32_t now = plat::TimeGetTime();
  lastDelta_ = now - lastStepTime_;
  // A step is counted when more than a second passed since the last one (compared as a signed
  // difference, so a clock that wraps does not count a step early); one step at most, however long
  // the frame. The first pass after opening counts one step.
  if (!stepped_ || static_cast<std::int32_t>(lastDelta_) > static_cast<std::int32_t>(kStepMs)) {
    stepped_ = true;
    elapsed_ += kStepMs;
    lastStepTime_ = now;
    Invalidate();
  }
}

void UIEntryQueueRequestWnd::OnDraw() {
  DrawTitleBar(true, GetMessageText(kTextRequestTitle), width_);
  DrawBackground(kTitleBarHeight, 0, "");
  const int seconds = static_cast<int>((elapsed_ / kStepMs) % 60);
  const int remaining = kSeconds - seconds;
  // The text first: the decline below may close this window.
  if (countDown_)
    countDown_->SetText(gamewnd::FormatText(kTextRequestCountDown, "d", {remaining}, 99).c_str());
  if (remaining <= 0) SendMsg(nullptr, kWndMsgNotice, kIdDecline);
}

std::int64_t UIEntryQueueRequestWnd::SendMsg(UIWindow*, int message, std::int64_t v1, std::int64_t v2,
                                             std::int64_t v3, std::int64_t v4) {
  if (message != kWndMsgNotice) return 0;
  RecordReplayWindowEvent(static_cast<int>(v1), static_cast<int>(v2), static_cast<int>(v3),
                          static_cast<int>(v4));
  if (v1 != kIdAccept && v1 != kIdDecline) return 0;
  if (CEntryQueueMgr* queue = CEntryQueueMgr::GetInstance())
    queue->SendReadyReply(v1 == kIdAccept ? CEntryQueueMgr::kReplyAccept : CEntryQueueMgr::kReplyDecline);
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  if (!mgr) return 0;
  mgr->DeleteWindow(kEntryQueueStandByWnd);
  mgr->DeleteWindow(kEntryQueueRequestWnd);
  if (v1 == kIdAccept)
    mgr->SendMsg(kMgrChatLine, gamewnd::ValueOf(GetMessageText(kTextRequestWaitOthers)), kRequestWaitColour);
  return 0;
}

void UIEntryQueueRequestWnd::Register() {
  WindowClass cls;
  cls.make = [](int, int) -> UIWindow* {
    auto* w = new UIEntryQueueRequestWnd;
    w->Init();
    return w;
  };
  RegisterWindowClass(kEntryQueueRequestWnd, std::move(cls));
}
