// The window manager's modal boxes and its messages (chat lines, whispers, the cursor values).
#include <algorithm>
#include <cstring>

#include "core/ClientStateLink.h"
#include "core/MainWindow.h"
#include "core/Mode.h"
#include "core/ModeController.h"
#include "core/Trace.h"
#include "net/VelConnection.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiState.h"
#include "ui/UiText.h"
#include "ui/WindowFactory.h"

namespace {

// The place of the message box and of the e-mail address window.
constexpr int kBoxX = 185;
constexpr int kBoxY = 180;
// The pending chat lines kept while no chat window exists: the newest pieces, so that a run without
// a chat window keeps nothing that grows.
constexpr std::size_t kMaxPendingChatPieces = 512;

bool FrameLimitReached() {
  return FrameLimit() > 0 && FramesPumped() >= FrameLimit();
}

const char* Text(std::int64_t v) {
  return reinterpret_cast<const char*>(static_cast<std::intptr_t>(v));
}

}  // namespace

// ---- Modal boxes ----

int UIWindowMgr::RunModal(UIWindow* box) {
  modalRunning_ = true;
  modalBox_ = box;
  modalResult_ = 0;
  ::SetFocusWindow(nullptr);
  int result = kIdOk;
  for (;;) {
    if (modalResult_ != 0) {
      result = modalResult_;
      break;
    }
    // The program quits, the box went, or there is no mode to run a frame of: as if OK was pressed.
    CMode* mode = g_modeController.GetCurrentMode();
    if (!modalBox_ || !mode || g_mainWindow.windowClosed || !g_modeController.running || FrameLimitReached())
      break;
    mode->OnUpdate();
  }
  UIWindow* done = modalBox_;
  modalBox_ = nullptr;
  modalRunning_ = false;
  modalResult_ = 0;
  if (done) PostDestroyWindow(done);
  return result;
}

int UIWindowMgr::RunModalMessageBox(const char* text, int kind, bool defaultYes, bool replaceText, int,
                                    const char* title, int width, int height, int mark) {
  if (modalRunning_) {
    if (replaceText && modalBox_)
      modalBox_->SendMsg(nullptr, kWndMsgReplaceText, reinterpret_cast<std::intptr_t>(text));
    return kIdCancel;
  }
  const MessageBoxMaker& maker = GetMessageBoxMaker();
  if (!maker) {
    TraceStandIn("message box");
    return kIdCancel;
  }
  MessageBoxRequest request;
  request.text = text ? text : "";
  request.kind = kind;
  request.defaultYes = defaultYes;
  request.title = title ? title : "";
  request.width = width;
  request.height = height;
  request.mark = mark;
  UIWindow* box = maker(request);
  if (!box) return kIdCancel;
  AddWindow(box);
  return RunModal(box);
}

int UIWindowMgr::RunModalLoop(UIWindow* window) {
  if (!window) return kIdCancel;
  if (modalRunning_) {
    // Refused: the window is the manager's all the same, and goes.
    if (std::find(windows_.begin(), windows_.end(), window) == windows_.end() && !window->Parent()) {
      UIWindow::Destroy(window);
    } else {
      PostDestroyWindow(window);
    }
    return kIdCancel;
  }
  AddWindow(window);
  return RunModal(window);
}

UIWindow* UIWindowMgr::PushMessageBox(const char* text, int kind, const char* title, int width, int height) {
  const MessageBoxMaker& maker = GetMessageBoxMaker();
  if (!maker) {
    TraceStandIn("message box");
    return nullptr;
  }
  MessageBoxRequest request;
  request.text = text ? text : "";
  request.kind = kind;
  request.title = title ? title : "";
  request.width = width;
  request.height = height;
  UIWindow* box = maker(request);
  if (box) AddWindow(box);
  return box;
}

int UIWindowMgr::MakeEmailAddressWnd() {
  if (modalRunning_) return kIdCancel;
  const EmailAddressWndMaker& maker = GetEmailAddressWndMaker();
  if (!maker) {
    TraceStandIn("e-mail address window");
    return kIdCancel;
  }
  UIWindow* w = maker();
  if (!w) return kIdCancel;
  w->Create(280, 48);
  w->Move(ScreenCenteredX(kBoxX), ScreenCenteredY(kBoxY));
  AddWindow(w);
  return RunModal(w);
}

// ---- Messages ----

void UIWindowMgr::AddChatLine(const char* text, std::uint32_t colour, int kind, const char* name) {
  if (UIWindow* chat = GetWindow(kNewChatWnd)) {
    chat->SendMsg(nullptr, kWndMsgAddChatLine, reinterpret_cast<std::intptr_t>(text), colour, kind,
                  reinterpret_cast<std::intptr_t>(name));
    return;
  }
  // Kept in pieces of at most 94 bytes, cut between characters, until a chat window opens (and shown
  // in the trace meanwhile).
  Trace(std::string("chat ") + text);
  const char* p = text;
  const char* end = text + std::strlen(text);
  while (p < end) {
    const char* cut = p;
    for (;;) {
      const char* next = NextUiChar(cut, end);
      if (static_cast<std::size_t>(next - p) > kChatPieceBytes) break;
      cut = next;
      if (cut >= end) break;
    }
    if (cut == p) cut = NextUiChar(p, end);  // never happens for 94 bytes; no endless loop either way
    pendingChat_.push_back(PendingChatLine{std::string(p, cut), colour, kind, name ? name : ""});
    p = cut;
  }
  if (pendingChat_.size() > kMaxPendingChatPieces)
    pendingChat_.erase(
        pendingChat_.begin(),
        pendingChat_.begin() + static_cast<std::ptrdiff_t>(pendingChat_.size() - kMaxPendingChatPieces));
}

void UIWindowMgr::DeliverPendingChat(UIWindow* chat) {
  std::vector<PendingChatLine> lines;
  lines.swap(pendingChat_);
  for (const PendingChatLine& line : lines) {
    if (GetWindow(kNewChatWnd) != chat) break;
    chat->SendMsg(nullptr, kWndMsgAddChatLine, reinterpret_cast<std::intptr_t>(line.text.c_str()),
                  line.colour, line.kind, reinterpret_cast<std::intptr_t>(line.name.c_str()));
  }
}

std::int64_t UIWindowMgr::SendMsg(int kind, std::int64_t a1, std::int64_t a2, std::int64_t a3,
                                  std::int64_t a4) {
  switch (kind) {
    case kMgrChatLine: {
      const char* text = Text(a1);
      if (!text || std::strcmp(text, "No Msg") == 0 || std::strcmp(text, "NO MSG") == 0) return 0;
      AddChatLine(text, a2 ? static_cast<std::uint32_t>(a2) : 0xFFFFFFu, static_cast<int>(a3), Text(a4));
      return 0;
    }
    case kMgrChatLine2:
      if (UIWindow* chat = GetWindow(kNewChatWnd))
        chat->SendMsg(nullptr, kWndMsgAddChatLine2, a1, a2 ? a2 : 0xFFFFFF, a3, a4);
      return 0;
    case kMgrChatSizeStep:
      if (UIWindow* chat = GetWindow(kNewChatWnd)) chat->SendMsg(nullptr, kWndMsgChatSizeStep, a1);
      return 0;
    case kMgrShowChat:
      // The chat window is made at its first show, and takes the lines sent before it was there.
      if (UIWindow* chat = GetWindow(kNewChatWnd) ? GetWindow(kNewChatWnd) : MakeWindow(kNewChatWnd)) {
        chat->SetShow(true);
        chat->SendMsg(nullptr, kWndMsgChatShown, a1, a2, a3, a4);
      }
      return 0;
    case kMgrLoadingValue:
      if (UIWindow* loading = GetWindow(kLoadingWnd)) loading->SendMsg(nullptr, kWndMsgLoadingProgress, a1);
      return 0;
    case kMgrChatRoomLine:
      if (UIWindow* room = GetWindow(kChatRoomWnd)) room->SendMsg(nullptr, kWndMsgAddChatLine, a1, a2);
      return 0;
    case kMgrSaveChatLogs:
    case kMgrSaveChatRoomLog: {
      // Kind 7: the chat room's log when a room is open, else the chat window's second save.
      UIWindow* w = kind == kMgrSaveChatRoomLog && GetWindow(kChatRoomWnd) ? GetWindow(kChatRoomWnd)
                                                                           : GetWindow(kNewChatWnd);
      const WindowClass* cls = w ? ClassOf(w) : nullptr;
      if (!cls || !cls->request) return 0;
      return cls->request(
          w, kind == kMgrSaveChatLogs ? WindowRequest::kSaveLogs : WindowRequest::kSaveChatLog, a1, a2, a3);
    }
    case kMgrOpenWhisper: {
      const WhisperHooks& hooks = GetWhisperHooks();
      return hooks.open ? hooks.open(Text(a1), Text(a2), Text(a3)) : 0;
    }
    case kMgrCursorType:
      cursorType_ = static_cast<int>(a1);
      return 0;
    case kMgrCursorFrame:
      cursorFrame_ = static_cast<int>(a1);
      return 0;
    default:
      return 0;
  }
}

int UIWindowMgr::OpenWhisperWindow(const char* name, const char* line, std::uint32_t colour, int id) {
  const WhisperHooks& hooks = GetWhisperHooks();
  return hooks.line ? hooks.line(name, line, colour, id) : 0;
}

std::int64_t UIWindowMgr::SendToWhisperWindow(const char* name, int message) {
  const WhisperMessageHook& hook = GetWhisperMessageHook();
  return hook && name ? hook(name, message) : 0;
}

UIWindow* UIWindowMgr::OpenAmountPrompt(int modeMessage, const char* text) {
  const AmountPromptMaker& maker = GetAmountPromptMaker();
  return maker ? maker(modeMessage, text ? text : "") : nullptr;
}

bool UIWindowMgr::IsFriend(const char* name) {
  return name && ClientStateLink().IsFriend(name);
}

std::vector<std::uint8_t> UIWindowMgr::MakeFriendRequest(const char* name) {
  std::vector<std::uint8_t> packet(26, 0);
  packet[0] = 0x02;
  packet[1] = 0x02;
  if (!name) return packet;
  const char* end = name + std::strlen(name);
  const char* cut = name;
  while (cut < end) {
    const char* next = NextUiChar(cut, end);
    if (next - name > 23) break;
    cut = next;
  }
  std::memcpy(packet.data() + 2, name, static_cast<std::size_t>(cut - name));
  return packet;
}

bool UIWindowMgr::SendAddFriendRequest(const char* name) {
  if (!name) return false;
  std::vector<std::uint8_t> packet = MakeFriendRequest(name);
  CVelConnection* connection = CVelConnection::GetInstance();
  return connection && connection->Send(static_cast<int>(packet.size()), packet.data());
}

void UIWindowMgr::AddWhisperPartner(const char* name) {
  if (!name || !*name || !GetWindow(kNewChatWnd)) return;
  if (std::find(whisperPartners_.begin(), whisperPartners_.end(), name) == whisperPartners_.end())
    whisperPartners_.push_back(name);
  TellChatWhisperName(name, false);
}

void UIWindowMgr::SelectWhisperName(const char* name) {
  if (!name || !*name) return;
  if (std::find(whisperPartners_.begin(), whisperPartners_.end(), name) == whisperPartners_.end())
    whisperPartners_.push_back(name);
  selectedWhisper_ = name;
  TellChatWhisperName(name, true);
}

void UIWindowMgr::TellChatWhisperName(const char* name, bool select) {
  UIWindow* chat = GetWindow(kNewChatWnd);
  const WindowClass* cls = chat ? ClassOf(chat) : nullptr;
  if (cls && cls->request)
    cls->request(chat, WindowRequest::kWhisperName, reinterpret_cast<std::intptr_t>(name), select ? 1 : 0, 0);
}
