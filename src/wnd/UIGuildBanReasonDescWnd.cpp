#include "wnd/UIGuildBanReasonDescWnd.h"

#include <string>

#include "core/MsgStringTable.h"
#include "core/WindowIds.h"
#include "ui/UIEditCtrl.h"
#include "ui/UIStaticText.h"
#include "wnd/GameWindowSupport.h"

using gamewnd::SendToMode;
using gamewnd::ValueOf;

void UIGuildBanReasonDescWnd::OnCreate(int width, int height) {
  UIGuildLeaveReasonDescWnd::OnCreate(width, height);
  if (label_) label_->SetText(GetMessageText(kTextExpel));
}

int UIGuildBanReasonDescWnd::WindowId() const {
  return kGuildBanReasonDescWnd;
}

void UIGuildBanReasonDescWnd::Confirm() {
  // The prompt is only queued for destruction by the close: the copies below outlive it anyway.
  const std::string reason = edit_ ? edit_->GetText() : std::string();
  const std::uint32_t target[3] = {target_[0], target_[1], target_[2]};
  Close();
  SendToMode(kModeExpel, ValueOf(target), ValueOf(reason.c_str()));
}

std::int64_t UIGuildBanReasonDescWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                              std::int64_t v3, std::int64_t v4) {
  if (message == kWndMsgInfoRecord) {
    target_[0] = static_cast<std::uint32_t>(v1);
    target_[1] = static_cast<std::uint32_t>(v2);
    target_[2] = static_cast<std::uint32_t>(v3);
    return 0;
  }
  return UIGuildLeaveReasonDescWnd::SendMsg(sender, message, v1, v2, v3, v4);
}
