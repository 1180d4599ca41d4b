#include "wnd/ChatWindows.h"

#include <utility>

#include "core/WindowIds.h"
#include "ui/UIWindowMgr.h"
#include "ui/WindowFactory.h"
#include "ui/WindowInfoStore.h"
#include "wnd/UIBattleMsgOptionWnd.h"
#include "wnd/UINewChatWnd.h"
#include "wnd/UISubChatHisWnd.h"
#include "wnd/UISubChatMiniWnd.h"

namespace {

const char* CwText(std::int64_t v) {
  return reinterpret_cast<const char*>(static_cast<std::intptr_t>(v));
}

}  // namespace

void RegisterChatWindows() {
  WindowClass chat;
  chat.make = [](int, int) -> UIWindow* { return new UINewChatWnd; };
  // Its saved values: place, height, step and switches (message 34 with the manager's record).
  chat.afterMake = [](UIWindow* window, int) {
    if (UIWindowMgr* mgr = UIWindowMgr::GetInstance())
      window->SendMsg(nullptr, kWndMsgInfoRecord,
                      reinterpret_cast<std::intptr_t>(mgr->InfoStore().Find(kChatWindowRecord)));
  };
  chat.request = [](UIWindow* window, WindowRequest request, std::int64_t a1, std::int64_t a2,
                    std::int64_t) -> std::int64_t {
    auto* w = dynamic_cast<UINewChatWnd*>(window);
    if (!w) return 0;
    switch (request) {
      case WindowRequest::kSaveLogs:
        return w->SaveChatLogs();
      case WindowRequest::kRefreshChatInput:
        w->RefreshChatInput();
        return 0;
      case WindowRequest::kToggleInputBar:
        w->ToggleInputBar();
        return 0;
      case WindowRequest::kWhisperName:
        w->AddWhisperName(CwText(a1), a2 != 0);
        return 0;
      default:
        return 0;
    }
  };
  RegisterWindowClass(kNewChatWnd, std::move(chat));

  WindowClass sub;
  sub.make = [](int, int) -> UIWindow* { return new UISubChatHisWnd; };
  sub.request = [](UIWindow* window, WindowRequest request, std::int64_t a1, std::int64_t,
                   std::int64_t) -> std::int64_t {
    auto* w = dynamic_cast<UISubChatHisWnd*>(window);
    if (w && request == WindowRequest::kSetSubChatIndex) w->SetIndex(static_cast<int>(a1));
    return 0;
  };
  RegisterWindowClass(kSubChatHisWnd, std::move(sub));

  WindowClass filter;
  filter.make = [](int, int) -> UIWindow* { return new UIBattleMsgOptionWnd; };
  RegisterWindowClass(kBattleMsgOptionWnd, std::move(filter));

  WindowClass mini;
  mini.make = [](int, int) -> UIWindow* {
    auto* w = new UISubChatMiniWnd;
    w->Create(2 * UISubChatMiniWnd::kIconSize, UISubChatMiniWnd::kIconSize);
    return w;
  };
  RegisterWindowClass(kSubChatMiniWnd, std::move(mini));
}

void UnregisterChatWindows() {
  for (int id : {kNewChatWnd, kSubChatHisWnd, kBattleMsgOptionWnd, kSubChatMiniWnd})
    UnregisterWindowClass(id);
}
