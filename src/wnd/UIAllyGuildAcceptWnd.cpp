#include "wnd/UIAllyGuildAcceptWnd.h"

#include <string>

#include "core/MsgStringTable.h"
#include "ui/UITextViewer.h"
#include "ui/UIWindowMgr.h"
#include "ui/WindowFactory.h"
#include "wnd/GameWindowSupport.h"

using gamewnd::SendToMode;
using gamewnd::TextOf;
using gamewnd::ValueOf;

namespace {
constexpr int kTextAllianceAsk = 393;
constexpr int kViewerBytes = 38;
}  // namespace

std::int64_t UIAllyGuildAcceptWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                           std::int64_t v3, std::int64_t v4) {
  switch (message) {
    case kMsgRequest: {
      m_requesterId = static_cast<std::uint32_t>(v1);
      if (!m_viewer) return 0;
      m_viewer->ResetContent();
      const std::string text =
          "(" + std::string(v2 ? TextOf(v2) : "") + ")" + GetMessageText(kTextAllianceAsk);
      m_viewer->SendMsg(this, kWndMsgSetText, ValueOf(text.c_str()), kViewerBytes);
      return 0;
    }
    case kWndMsgNotice:
      if (v1 != kIdOk && v1 != kIdCancel) return 0;
      if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->DeleteWindow(kAllyGuildAcceptWnd);
      SendToMode(kModeAnswer, m_requesterId, v1 == kIdOk ? 1 : 0);
      return 0;
    default:
      return UIExchangeAcceptWnd::SendMsg(sender, message, v1, v2, v3, v4);
  }
}

void UIAllyGuildAcceptWnd::Register() {
  WindowClass cls;
  cls.make = [](int, int) -> UIWindow* { return new UIAllyGuildAcceptWnd; };
  RegisterWindowClass(kAllyGuildAcceptWnd, std::move(cls));
}
