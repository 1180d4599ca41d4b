#include "wnd/UIBabyAcceptWnd.h"

#include <string>

#include "core/MsgStringTable.h"
#include "core/WindowIds.h"
#include "ui/WindowFactory.h"
#include "wnd/DialogWindowSupport.h"
#include "wnd/GameWindowSupport.h"

namespace {

constexpr int kTextAdoptionAsk = 794;
enum : std::uint16_t {
  kAdoptAskRecordBegin = 21500,
  kAdoptAskRecordEnd = 21501,
  kAdoptAskRecordName = 21502,
};

}  // namespace

std::int64_t UIBabyAcceptWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                      std::int64_t v3, std::int64_t v4) {
  switch (message) {
    case kMsgRequest:
      m_storedValue = static_cast<std::int32_t>(v1);
      m_shownName = v2 ? gamewnd::TextOf(v2) : "";
      ShowQuestion("(" + m_shownName + ")" + GetMessageText(kTextAdoptionAsk));
      return 0;
    case kWndMsgNotice: {
      if (v1 != kIdOk && v1 != kIdCancel) return 0;
      RecordReplayWindowEvent(static_cast<int>(v1));
      const std::int32_t requester = m_storedValue;
      const std::string name = m_shownName;
      dialogwnd::CloseWindow(kBabyAcceptWnd);
      if (v1 == kIdCancel) {
        gamewnd::SendToMode(kModeAnswer, requester, 0);
        return 0;
      }
      // The second step asks again; only its answer is sent.
      if (UIWindow* confirm = dialogwnd::OpenWindow(kBabyAcceptWnd2))
        confirm->SendMsg(nullptr, kMsgRequest, requester, gamewnd::ValueOf(name.c_str()));
      return 0;
    }
    case kWndMsgStateRecords: {
      std::string name;
      if (ReadNameRecord(v1, v2, kAdoptAskRecordBegin, kAdoptAskRecordName, kAdoptAskRecordEnd, name))
        SendMsg(this, kMsgRequest, 0, gamewnd::ValueOf(name.c_str()));
      return 0;
    }
    default:
      return PromptMsg(sender, message, v1, v2, v3, v4);
  }
}

void UIBabyAcceptWnd::GetStateRecords(std::vector<std::uint8_t>& out) {
  WriteNameRecords(out, kAdoptAskRecordBegin, kAdoptAskRecordName, kAdoptAskRecordEnd);
}

void UIBabyAcceptWnd::Register() {
  WindowClass cls;
  cls.make = [](int id, int) -> UIWindow* { return MakePrompt(new UIBabyAcceptWnd, id); };
  RegisterWindowClass(kBabyAcceptWnd, std::move(cls));
}
