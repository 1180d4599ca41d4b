#include "wnd/UIAllyGuildAcceptWnd.h"

#include <string>

#include "core/MsgStringTable.h"
#include "ui/UIWindowMgr.h"
#include "ui/WindowFactory.h"
#include "wnd/GameWindowSupport.h"

using gamewnd::SendToMode;
using gamewnd::TextOf;

namespace {
constexpr int kTextAllianceAsk = 393;
}  // namespace

std::int64_t UIAllyGuildAcceptWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                           std::int64_t v3, std::int64_t v4) {
  switch (message) {
    case kMsgRequest:
      m_requesterId = static_cast<std::uint32_t>(v1);
      m_shownName = v2 ? TextOf(v2) : "";
      ShowQuestion("(" + m_shownName + ")" + GetMessageText(kTextAllianceAsk));
      return 0;
    case kWndMsgNotice:
      if (v1 != kIdOk && v1 != kIdCancel) return 0;
      if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->DeleteWindow(kAllyGuildAcceptWnd);
      SendToMode(kModeAnswer, m_requesterId, v1 == kIdOk ? 1 : 0);
      return 0;
    case kWndMsgStateRecords:
      return 0;
    default:
      return PromptMsg(sender, message, v1, v2, v3, v4);
  }
}

void UIAllyGuildAcceptWnd::Register() {
  WindowClass cls;
  cls.make = [](int id, int) -> UIWindow* { return MakePrompt(new UIAllyGuildAcceptWnd, id); };
  RegisterWindowClass(kAllyGuildAcceptWnd, std::move(cls));
}
