#include "wnd/UICoupleAcceptWnd.h"

#include "core/MsgStringTable.h"
#include "core/WindowIds.h"
#include "ui/WindowFactory.h"
#include "wnd/DialogWindowSupport.h"
#include "wnd/GameWindowSupport.h"

namespace {
constexpr int kTextCoupleAsk = 737;
}  // namespace

std::int64_t UICoupleAcceptWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                        std::int64_t v3, std::int64_t v4) {
  switch (message) {
    case kMsgProposal:
      m_storedValue = static_cast<std::int32_t>(v1);
      m_shownName = v2 ? gamewnd::TextOf(v2) : "";
      ShowQuestion("(" + m_shownName + ")" + GetMessageText(kTextCoupleAsk));
      return 0;
    case kWndMsgNotice: {
      if (v1 != kIdOk && v1 != kIdCancel) return 0;
      const std::int32_t requester = m_storedValue;
      dialogwnd::CloseWindow(kCoupleAcceptWnd);
      gamewnd::SendToMode(kModeAnswer, requester, v1 == kIdOk ? 1 : 0);
      return 0;
    }
    case kWndMsgStateRecords:
      return 0;
    default:
      return PromptMsg(sender, message, v1, v2, v3, v4);
  }
}

void UICoupleAcceptWnd::Register() {
  WindowClass cls;
  cls.make = [](int id, int) -> UIWindow* { return MakePrompt(new UICoupleAcceptWnd, id); };
  RegisterWindowClass(kCoupleAcceptWnd, std::move(cls));
}
