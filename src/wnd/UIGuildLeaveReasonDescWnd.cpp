#include "wnd/UIGuildLeaveReasonDescWnd.h"

#include <string>

#include "core/MsgStringTable.h"
#include "core/WindowIds.h"
#include "ui/UIEditCtrl.h"
#include "ui/UIStaticText.h"
#include "ui/UIWindowMgr.h"
#include "wnd/GameWindowSupport.h"
#include "wnd/ItemIconDraw.h"

using gamewnd::SendToMode;
using gamewnd::ValueOf;

void UIGuildLeaveReasonDescWnd::OnCreate(int width, int height) {
  edit_ = new UIEditCtrl;
  edit_->Create(width - 32, 16);
  edit_->Move(15, 22);
  edit_->maxLength = kMaxReason;
  edit_->SetBackColor(232, 232, 232);
  AddChild(edit_);
  label_ = new UIStaticText;
  label_->Create(width - 30, 15);
  label_->Move(15, 6);
  label_->SetText(GetMessageText(kTextLeave));
  AddChild(label_);
  gamewnd::AddButton(this, "btn_ok", kIdOk, width - 101, height - 32);
  gamewnd::AddButton(this, "btn_cancel", kIdCancel, width - 55, height - 32);
  defaultOkId = kIdOk;
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->SetFocusWindow(edit_);
}

void UIGuildLeaveReasonDescWnd::OnDraw() {
  DrawSysBox(*this, 0, 0, 0, 0);
}

int UIGuildLeaveReasonDescWnd::WindowId() const {
  return kGuildLeaveReasonDescWnd;
}

void UIGuildLeaveReasonDescWnd::Close() const {
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->DeleteWindow(WindowId());
}

void UIGuildLeaveReasonDescWnd::Confirm() {
  const std::string reason = edit_ ? edit_->GetText() : std::string();
  SendToMode(kModeLeave, ValueOf(reason.c_str()));
  Close();
}

std::int64_t UIGuildLeaveReasonDescWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1,
                                                std::int64_t v2, std::int64_t v3, std::int64_t v4) {
  if (message == kWndMsgNotice && v1 == kIdOk) {
    Confirm();
    return 0;
  }
  if (message == kWndMsgNotice && (v1 == kIdCancel || v1 == kIdClose)) {
    Close();
    return 0;
  }
  return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
}
