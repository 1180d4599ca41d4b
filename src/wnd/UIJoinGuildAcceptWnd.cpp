#include "wnd/UIJoinGuildAcceptWnd.h"

#include <string>

#include "core/MsgStringTable.h"
#include "core/WindowIds.h"
#include "ui/WindowFactory.h"
#include "wnd/DialogWindowSupport.h"
#include "wnd/GameWindowSupport.h"

namespace {

constexpr int kTextGuildInvite = 377;
enum : std::uint16_t {
  kGuildAskRecordBegin = 21800,
  kGuildAskRecordEnd = 21801,
  kGuildAskRecordName = 21802,
};

}  // namespace

std::int64_t UIJoinGuildAcceptWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                           std::int64_t v3, std::int64_t v4) {
  switch (message) {
    case kMsgInvite:
      m_storedValue = static_cast<std::int32_t>(v1);
      m_shownName = gamewnd::CutText(v2 ? gamewnd::TextOf(v2) : "", dialogwnd::kRecordTextMax);
      ShowQuestion("(" + m_shownName + ")" + GetMessageText(kTextGuildInvite));
      return 0;
    case kWndMsgNotice: {
      if (v1 != kIdOk && v1 != kIdCancel) return 0;
      RecordReplayWindowEvent(static_cast<int>(v1));
      const std::int32_t guild = m_storedValue;
      dialogwnd::CloseWindow(kJoinGuildAcceptWnd);
      gamewnd::SendToMode(kModeAnswer, guild, v1 == kIdOk ? 1 : 0);
      return 0;
    }
    case kWndMsgStateRecords: {
      std::string name;
      if (ReadNameRecord(v1, v2, kGuildAskRecordBegin, kGuildAskRecordName, kGuildAskRecordEnd, name))
        SendMsg(this, kMsgInvite, 0, gamewnd::ValueOf(name.c_str()));
      return 0;
    }
    default:
      return PromptMsg(sender, message, v1, v2, v3, v4);
  }
}

void UIJoinGuildAcceptWnd::GetStateRecords(std::vector<std::uint8_t>& out) {
  WriteNameRecords(out, kGuildAskRecordBegin, kGuildAskRecordName, kGuildAskRecordEnd);
}

void UIJoinGuildAcceptWnd::Register() {
  WindowClass cls;
  cls.make = [](int id, int) -> UIWindow* { return MakePrompt(new UIJoinGuildAcceptWnd, id); };
  RegisterWindowClass(kJoinGuildAcceptWnd, std::move(cls));
}
