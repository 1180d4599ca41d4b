#include "wnd/UIJoinPartyAcceptWnd.h"

#include <string>

#include "core/MsgStringTable.h"
#include "core/WindowIds.h"
#include "ui/WindowFactory.h"
#include "wnd/DialogWindowSupport.h"
#include "wnd/GameWindowSupport.h"

namespace {

constexpr int kTextPartyInvite = 94;
enum : std::uint16_t {
  kPartyAskRecordBegin = 21750,
  kPartyAskRecordEnd = 21751,
  kPartyAskRecordName = 21752,
};

}  // namespace

std::int64_t UIJoinPartyAcceptWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                           std::int64_t v3, std::int64_t v4) {
  switch (message) {
    case kMsgInvite:
      m_storedValue = static_cast<std::int32_t>(v1);
      m_shownName = v2 ? gamewnd::TextOf(v2) : "";
      ShowQuestion("(" + m_shownName + ")" + GetMessageText(kTextPartyInvite));
      return 0;
    case kWndMsgNotice: {
      if (v1 != kIdOk && v1 != kIdCancel) return 0;
      RecordReplayWindowEvent(static_cast<int>(v1));
      const std::int32_t party = m_storedValue;
      dialogwnd::CloseWindow(kJoinPartyAcceptWnd);
      gamewnd::SendToMode(kModeAnswer, party, v1 == kIdOk ? 1 : 0);
      return 0;
    }
    case kWndMsgStateRecords: {
      std::string name;
      if (ReadNameRecord(v1, v2, kPartyAskRecordBegin, kPartyAskRecordName, kPartyAskRecordEnd, name))
        SendMsg(this, kMsgInvite, 0, gamewnd::ValueOf(name.c_str()));
      return 0;
    }
    default:
      return PromptMsg(sender, message, v1, v2, v3, v4);
  }
}

void UIJoinPartyAcceptWnd::GetStateRecords(std::vector<std::uint8_t>& out) {
  WriteNameRecords(out, kPartyAskRecordBegin, kPartyAskRecordName, kPartyAskRecordEnd);
}

void UIJoinPartyAcceptWnd::Register() {
  WindowClass cls;
  cls.make = [](int id, int) -> UIWindow* { return MakePrompt(new UIJoinPartyAcceptWnd, id); };
  RegisterWindowClass(kJoinPartyAcceptWnd, std::move(cls));
}
