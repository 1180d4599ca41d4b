#include "wnd/UIJoinFriendAcceptWnd.h"

#include <string>

#include "core/WindowIds.h"
#include "ui/WindowFactory.h"
#include "wnd/DialogWindowSupport.h"
#include "wnd/GameWindowSupport.h"

namespace {

constexpr int kTextFriendAsk = 818;
enum : std::uint16_t {
  kFriendAskRecordBegin = 21600,
  kFriendAskRecordEnd = 21601,
  kFriendAskRecordName = 21602,
};

}  // namespace

std::int64_t UIJoinFriendAcceptWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                            std::int64_t v3, std::int64_t v4) {
  switch (message) {
    case kMsgRequest:
      m_requesterAccountId = static_cast<std::int32_t>(v1);
      m_requesterCharId = static_cast<std::int32_t>(v2);
      m_shownName = v3 ? gamewnd::TextOf(v3) : "";
      ShowQuestion(gamewnd::FormatText(kTextFriendAsk, "s", {m_shownName}));
      return 0;
    case kWndMsgNotice: {
      if (v1 != kIdOk && v1 != kIdCancel) return 0;
      RecordReplayWindowEvent(static_cast<int>(v1));
      const std::int32_t account = m_requesterAccountId, character = m_requesterCharId;
      dialogwnd::CloseWindow(kJoinFriendAcceptWnd);
      gamewnd::SendToMode(kModeAnswer, account, character, v1 == kIdOk ? 1 : 0);
      return 0;
    }
    case kWndMsgStateRecords: {
      std::string name;
      if (ReadNameRecord(v1, v2, kFriendAskRecordBegin, kFriendAskRecordName, kFriendAskRecordEnd, name))
        SendMsg(this, kMsgRequest, 0, 0, gamewnd::ValueOf(name.c_str()));
      return 0;
    }
    default:
      return PromptMsg(sender, message, v1, v2, v3, v4);
  }
}

void UIJoinFriendAcceptWnd::GetStateRecords(std::vector<std::uint8_t>& out) {
  WriteNameRecords(out, kFriendAskRecordBegin, kFriendAskRecordName, kFriendAskRecordEnd);
}

void UIJoinFriendAcceptWnd::Register() {
  WindowClass cls;
  cls.make = [](int id, int) -> UIWindow* { return MakePrompt(new UIJoinFriendAcceptWnd, id); };
  RegisterWindowClass(kJoinFriendAcceptWnd, std::move(cls));
}
