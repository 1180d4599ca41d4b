#include "wnd/UIBabyAcceptWnd2.h"

#include "core/MsgStringTable.h"
#include "core/WindowIds.h"
#include "ui/WindowFactory.h"
#include "wnd/DialogWindowSupport.h"
#include "wnd/GameWindowSupport.h"

namespace {

constexpr int kTextAdoptionLimits = 888;
enum : std::uint16_t {
  kAdoptConfirmRecordBegin = 21550,
  kAdoptConfirmRecordEnd = 21551,
};

}  // namespace

std::int64_t UIBabyAcceptWnd2::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                       std::int64_t v3, std::int64_t v4) {
  switch (message) {
    case kMsgRequest:
      m_storedValue = static_cast<std::int32_t>(v1);
      ShowQuestion(GetMessageText(kTextAdoptionLimits));
      return 0;
    case kWndMsgNotice: {
      if (v1 != kIdOk && v1 != kIdCancel) return 0;
      RecordReplayWindowEvent(static_cast<int>(v1));
      const std::int32_t requester = m_storedValue;
      dialogwnd::CloseWindow(kBabyAcceptWnd2);
      gamewnd::SendToMode(kModeAnswer, requester, v1 == kIdOk ? 1 : 0);
      return 0;
    }
    case kWndMsgStateRecords:
      return 0;
    default:
      return PromptMsg(sender, message, v1, v2, v3, v4);
  }
}

void UIBabyAcceptWnd2::GetStateRecords(std::vector<std::uint8_t>& out) {
  dialogwnd::AppendRecord(out, kAdoptConfirmRecordBegin);
  dialogwnd::AppendRecord(out, kAdoptConfirmRecordEnd);
}

void UIBabyAcceptWnd2::Register() {
  WindowClass cls;
  cls.make = [](int id, int) -> UIWindow* { return MakePrompt(new UIBabyAcceptWnd2, id); };
  RegisterWindowClass(kBabyAcceptWnd2, std::move(cls));
}
