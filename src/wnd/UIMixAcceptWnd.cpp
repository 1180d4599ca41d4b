#include "wnd/UIMixAcceptWnd.h"

#include "core/MsgStringTable.h"
#include "core/WindowIds.h"
#include "state/ClientState.h"
#include "ui/WindowFactory.h"
#include "wnd/DialogWindowSupport.h"
#include "wnd/GameWindowSupport.h"

namespace {
constexpr int kTextMergeConsumes = 1584;
}  // namespace

std::int64_t UIMixAcceptWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                     std::int64_t v3, std::int64_t v4) {
  switch (message) {
    case kMsgAsk:
      m_storedValue = static_cast<std::int32_t>(v1);
      ShowQuestion(GetMessageText(kTextMergeConsumes));
      return 0;
    case kWndMsgNotice:
      if (v1 == kIdCancel) {
        dialogwnd::CloseWindow(kMixAcceptWnd);
      } else if (v1 == kIdOk) {
        dialogwnd::CloseWindow(kItemShopWnd2);
        dialogwnd::CloseWindow(kItemSellWnd2);
        gamewnd::SendToMode(kModeExchange, 0);
        dialogwnd::CloseWindow(kMixAcceptWnd);
        g_clientState.ClearShopLists();
      }
      return 0;
    case kWndMsgStateRecords:
      return 0;
    default:
      return PromptMsg(sender, message, v1, v2, v3, v4);
  }
}

void UIMixAcceptWnd::Register() {
  WindowClass cls;
  cls.make = [](int id, int) -> UIWindow* { return MakePrompt(new UIMixAcceptWnd, id); };
  RegisterWindowClass(kMixAcceptWnd, std::move(cls));
}
