#pragma once
// The classes the window manager makes by window id. Each window class registers itself beside its
// own code (the windows' layer) with a maker and the hooks through which it reaches what lies above
// the UI framework (the client state, the connection); the manager's rule of the id (WindowRules.h)
// says how the window is sized, placed and kept. An id without a registered class makes no window.
#include <cstdint>
#include <functional>

class UIWindow;
struct WindowRule;

// Requests the manager passes to a window class through its hook, for operations that belong to the
// class rather than to a window message.
enum class WindowRequest : int {
  kSetVariant,        // a1: the variant (kind) an open window is shown again with
  kSaveLogs,          // manager message 6: the chat window saves its logs
  kSaveChatLog,       // manager message 7: the chat room (or the second chat window) saves its log
  kRefreshChatInput,  // the chat window empties its first edit line and re-applies the second's text
  kKeyInput,          // the hotkey window takes a key: a1 the key class, a2 the key, a3 the modifier
  kSetSubChatIndex,   // a1: the index of a detached chat window
  kToggleInputBar,    // the chat window shows or hides its input bar (the chat-input hot key)
  kWhisperName,       // a1: a whisper partner's name for the chat window's list; a2: 1 to select it
  kReapplyLayout,     // the basic information window lays itself out again in its current layout
  kBookingMatches,    // a1: a PartyBookingEntry*; the booking list window answers 1 when it fits the search
  kBookingAlarm,      // the booking list window sounds its alarm for a new recruitment
};

struct WindowClass {
  // Constructs the window (not yet created); the variant comes from the id's rule.
  std::function<UIWindow*(int id, int variant)> make;
  // Whether a window may be made now (for instance only where a map property allows it).
  std::function<bool(int id)> canMake;
  // After the window was created, placed, listed and shown (and before message 34).
  std::function<void(UIWindow* window, int id)> afterMake;
  // Before the window of the id is closed through the manager (effects on the client state or the
  // connection), before its StoreInfo.
  std::function<void(UIWindow* window, int id)> beforeClose;
  // Class operations asked for by the manager; answers the operation's result.
  std::function<std::int64_t(UIWindow* window, WindowRequest request, std::int64_t a1, std::int64_t a2,
                             std::int64_t a3)>
      request;
  // Drawn right after the window's surface (screen drawing that must lie over the surface; a window
  // whose screen drawing lies under its surface files it through DrawScreenBoxes instead).
  std::function<void(UIWindow* window)> afterRender;
  // The rule of an id the manager has none for (windows of tools and tests); ignored for the game's
  // own ids.
  const WindowRule* rule = nullptr;
};

// Registers the class of an id (replacing one registered before); UnregisterWindowClass removes it.
void RegisterWindowClass(int id, WindowClass windowClass);
void UnregisterWindowClass(int id);
// The class registered for an id, or null.
const WindowClass* FindWindowClass(int id);
// Every registration removed (tests).
void ClearWindowClasses();

// Windows made without an id. The message box of RunModalMessageBox and PushMessageBox: its maker
// builds, sizes and places the box from the request; the box's buttons set the manager's modal result.
struct MessageBoxRequest {
  const char* text = "";
  int kind = 0;  // 0 OK, 2 yes/no, 4 cancel, 1 no button
  bool defaultYes = false;
  const char* title = "";
  int width = 280, height = 120;
  int mark = 0;
};
using MessageBoxMaker = std::function<UIWindow*(const MessageBoxRequest& request)>;
void SetMessageBoxMaker(MessageBoxMaker maker);
const MessageBoxMaker& GetMessageBoxMaker();
// The modal e-mail (character name) window of MakeEmailAddressWnd, made 280 x 48.
using EmailAddressWndMaker = std::function<UIWindow*()>;
void SetEmailAddressWndMaker(EmailAddressWndMaker maker);
const EmailAddressWndMaker& GetEmailAddressWndMaker();
// The whisper windows: opens or raises the window of a partner (manager message 14: the name, a label
// text or null, the display code text or null) and answers 1 when a window is open for it;
// OpenWhisperWindow gives a line to the partner's window (name, line, colour, id) and answers 1 when it
// took it.
struct WhisperHooks {
  std::function<std::int64_t(const char* name, const char* label, const char* code)> open;
  std::function<int(const char* name, const char* line, std::uint32_t colour, int id)> line;
};
void SetWhisperHooks(WhisperHooks hooks);
const WhisperHooks& GetWhisperHooks();
// UIWindowMgr::SendToWhisperWindow: a window message to the partner's open whisper window, answering
// 0 when none is open.
using WhisperMessageHook = std::function<std::int64_t(const char* name, int message)>;
void SetWhisperMessageHook(WhisperMessageHook hook);
const WhisperMessageHook& GetWhisperMessageHook();
// UIWindowMgr::OpenAmountPrompt: the amount prompt (a text, a number field, OK) made, placed and added
// to the window list; OK sends the current mode the message with the number typed.
using AmountPromptMaker = std::function<UIWindow*(int modeMessage, const char* text)>;
void SetAmountPromptMaker(AmountPromptMaker maker);
const AmountPromptMaker& GetAmountPromptMaker();
