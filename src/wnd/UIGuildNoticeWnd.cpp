#include "wnd/UIGuildNoticeWnd.h"

#include "core/MsgStringTable.h"
#include "state/GuildInfo.h"
#include "ui/UIBitmapButton.h"
#include "ui/UIEditCtrlVarId.h"
#include "ui/UIWindowMgr.h"
#include "wnd/GameWindowSupport.h"

using gamewnd::SendToMode;
using gamewnd::ValueOf;

namespace {

UIEditCtrl* MakeNoticeEdit(UIWindow* parent, int id, int width, int maxLength, int x, int y) {
  auto* edit = new UIEditCtrlVarId;
  edit->Create(width, 16);
  edit->Move(x, y);
  edit->maxLength = maxLength;
  edit->SetBackColor(242, 242, 242);
  edit->SetId(id);
  edit->keepText = true;
  parent->AddChild(edit);
  return edit;
}

}  // namespace

void UIGuildNoticeWnd::OnCreate(int width, int height) {
  CreateTabs();
  subject_ = MakeNoticeEdit(this, kIdSubject, width - 60, kSubjectMax, 50, 66);
  subject_->SetText(g_guildInfo.m_noticeSubject.c_str());
  for (int k = 0; k < kBodyLines; ++k)
    body_[k] = MakeNoticeEdit(this, kIdBody, width - 10, kBodyLineMax, 5, 104 + 19 * k);
  body_[0]->SetText(g_guildInfo.m_noticeBody.c_str());
  sendButton_ = gamewnd::AddButton(this, "btn_send", kIdSend, -200, -200);
  (void)height;
  PlaceSendButton();
  RequestPages({});
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->SetFocusWindow(subject_);
}

void UIGuildNoticeWnd::PlaceSendButton() {
  if (!sendButton_) return;
  if (IsMaster() && subjectChanged_ && bodyChanged_)
    sendButton_->Move(width_ - 46, height_ - 24);
  else
    Park(sendButton_);
}

void UIGuildNoticeWnd::OnDraw() {
  UIGuildWnd::OnDraw();
  PrintText(5, 67, (std::string(GetMessageText(kTextSubject)) + ":").c_str());
  PrintText(5, 86, GetMessageText(kTextBody));
}

std::string UIGuildNoticeWnd::BuildBody() const {
  std::string body;
  for (const UIEditCtrl* line : body_) {
    if (line && !line->GetText().empty()) body += line->GetText() + " ";
  }
  return body;
}

void UIGuildNoticeWnd::SendNotice() {
  const std::string body = BuildBody();
  const std::string subject = subject_ ? subject_->GetText() : std::string();
  if (IsMaster())
    SendToMode(kModeNotice, g_guildInfo.m_guildId, ValueOf(subject.c_str()), ValueOf(body.c_str()));
  subjectChanged_ = bodyChanged_ = 0;
  PlaceSendButton();
  Invalidate();
}

std::int64_t UIGuildNoticeWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                       std::int64_t v3, std::int64_t v4) {
  switch (message) {
    case kWndMsgNotice:
      if (v1 == kIdSend) {
        SendNotice();
        return 0;
      }
      if (v1 == kIdSubject || v1 == kIdBody) {
        (v1 == kIdSubject ? subjectChanged_ : bodyChanged_) = 1;
        PlaceSendButton();
        Invalidate();
        return 0;
      }
      return UIGuildWnd::SendMsg(sender, message, v1, v2, v3, v4);
    case kWndMsgRefresh:
      PlaceSendButton();
      Invalidate();
      return 0;
    default:
      return UIGuildWnd::SendMsg(sender, message, v1, v2, v3, v4);
  }
}
