#include "support/login/LoginRecordingWindows.h"

#include "core/WindowIds.h"
#include "core/WindowMessages.h"
#include "ui/WindowFactory.h"

namespace {

LoginWindowEvents* g_log = nullptr;

void Log(const std::string& event) {
  if (g_log) g_log->events.push_back(event);
}

const char* TextOf(std::int64_t v) {
  const char* text = reinterpret_cast<const char*>(static_cast<std::intptr_t>(v));
  return text ? text : "";
}

}  // namespace

std::vector<std::string> LoginWindowEvents::With(const std::string& prefix) const {
  std::vector<std::string> out;
  for (const std::string& e : events)
    if (e.compare(0, prefix.size(), prefix) == 0) out.push_back(e);
  return out;
}

std::vector<std::string> LoginWindowEvents::Boxes() const {
  std::vector<std::string> out;
  for (const std::string& e : events) {
    if (e.compare(0, 4, "box ") == 0) out.push_back(e.substr(4));
    if (e.compare(0, 6, "yesno ") == 0) out.push_back(e.substr(6));
  }
  return out;
}

LoginRecordingWnd::LoginRecordingWnd(int id) : windowId_(id) {
  SetId(id);
  Log("make " + std::to_string(id));
}

std::int64_t LoginRecordingWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                        std::int64_t v3, std::int64_t v4) {
  const std::string head = "send " + std::to_string(windowId_) + " " + std::to_string(message);
  switch (message) {
    case kWndMsgWaitText:
      text_ = TextOf(v1);
      Log("wait " + text_);
      return 0;
    case kWndMsgAddLine:
      Log(head + " " + TextOf(v1));
      return 0;
    case kWndMsgSetAnswer:
      Log(head + " " + std::to_string(v1) + " " + TextOf(v2));
      return 0;
    case kWndMsgMenuFit:
      Log(head + " " + std::to_string(v1));
      if (g_log) {
        auto it = g_log->fitSizes.find(windowId_);
        if (it != g_log->fitSizes.end()) Resize(it->second.first, it->second.second);
      }
      return 0;
    default:
      Log(head + " " + std::to_string(v1));
      return UIWindow::SendMsg(sender, message, v1, v2, v3, v4);
  }
}

const std::vector<int>& LoginRecordingWindowIds() {
  static const std::vector<int> ids = {kSelectCharWnd,         kWaitWnd,       kLoadingWnd,
                                       kSayDialogWnd,          kMenuWnd,       kNoticeConfirmWnd,
                                       kStorePasswordInputWnd, kChangeNameWnd, kSecondPasswordInputWnd,
                                       kSecondPasswordEditWnd};
  return ids;
}

ScopedLoginRecordingWindows::ScopedLoginRecordingWindows(LoginWindowEvents& log) {
  g_log = &log;
  for (int id : LoginRecordingWindowIds()) {
    WindowClass cls;
    cls.make = [](int windowId, int) -> UIWindow* { return new LoginRecordingWnd(windowId); };
    cls.beforeClose = [](UIWindow*, int windowId) { Log("delete " + std::to_string(windowId)); };
    RegisterWindowClass(id, std::move(cls));
  }
}

ScopedLoginRecordingWindows::~ScopedLoginRecordingWindows() {
  for (int id : LoginRecordingWindowIds()) UnregisterWindowClass(id);
  g_log = nullptr;
}
