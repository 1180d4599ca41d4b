#pragma once
// The window port: one main window whose input arrives as Win32-numbered messages (WM_* numbers,
// VK_* key codes, lparam bit layouts), queued and removed one at a time by the message pump and
// handed to the window procedure. The real backend is an SDL2 window whose events are translated;
// the headless backend is a queue that tests and `--headless` runs fill themselves.
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace plat {

using WindowHandle = std::uintptr_t;  // 0: no window
using WndProc = std::intptr_t (*)(WindowHandle window, unsigned message, std::uintptr_t wparam,
                                  std::intptr_t lparam);

// Message numbers.
enum : unsigned {
  kWmCreate = 0x0001,
  kWmDestroy = 0x0002,
  kWmMove = 0x0003,
  kWmActivate = 0x0006,
  kWmSetFocus = 0x0007,
  kWmKillFocus = 0x0008,
  kWmPaint = 0x000F,
  kWmClose = 0x0010,
  kWmQuit = 0x0012,
  kWmEraseBkgnd = 0x0014,
  kWmSetCursor = 0x0020,
  kWmNcActivate = 0x0086,
  kWmKeyDown = 0x0100,
  kWmKeyUp = 0x0101,
  kWmChar = 0x0102,
  kWmSysKeyDown = 0x0104,
  kWmSysKeyUp = 0x0105,
  kWmSysChar = 0x0106,
  kWmSysCommand = 0x0112,
  kWmMouseMove = 0x0200,
  kWmLButtonDown = 0x0201,
  kWmLButtonUp = 0x0202,
  kWmLButtonDblClk = 0x0203,
  kWmRButtonDown = 0x0204,
  kWmRButtonUp = 0x0205,
  kWmRButtonDblClk = 0x0206,
  kWmMouseWheel = 0x020A,
  kWmEnterMenuLoop = 0x0211,
  kWmExitMenuLoop = 0x0212,
  kWmEnterSizeMove = 0x0231,
  kWmExitSizeMove = 0x0232,
  kWmImeSetContext = 0x0281,
  // The input method: a composition starts, changes (lparam: kGcs* flags of what changed) and ends;
  // notifications (wparam: kImn*) of the candidate list; the input language changed (wparam: the new
  // language's GDI character set).
  kWmInputLangChange = 0x0051,
  kWmImeStartComposition = 0x010D,
  kWmImeEndComposition = 0x010E,
  kWmImeComposition = 0x010F,
  kWmImeNotify = 0x0282,
};

// What a WM_IME_COMPOSITION changed, and the candidate-list notifications of WM_IME_NOTIFY.
enum : unsigned { kGcsCompStr = 0x0008, kGcsCursorPos = 0x0080, kGcsResultStr = 0x0800 };
enum : unsigned { kImnChangeCandidate = 0x0003, kImnCloseCandidate = 0x0004, kImnOpenCandidate = 0x0005 };

// System commands (wparam of WM_SYSCOMMAND, low four bits masked off).
enum : unsigned {
  kScSize = 0xF000,
  kScMove = 0xF010,
  kScMinimize = 0xF020,
  kScMaximize = 0xF030,
  kScClose = 0xF060,
  kScMouseMenu = 0xF090,
  kScKeyMenu = 0xF100,
  kScRestore = 0xF120,
  kScScreenSave = 0xF140,
  kScMonitorPower = 0xF170,
};

// Show commands, activation states, hit-test codes and mouse-key flags.
enum : int { kSwHide = 0, kSwShowNormal = 1, kSwShowMaximized = 3, kSwShow = 5, kSwMinimize = 6 };
enum : unsigned { kWaInactive = 0, kWaActive = 1, kWaClickActive = 2 };
enum : int { kHtNowhere = 0, kHtClient = 1, kHtCaption = 2 };
enum : unsigned { kMkLButton = 0x1, kMkRButton = 0x2, kMkShift = 0x4, kMkControl = 0x8 };

// Virtual-key codes ('0'..'9' and 'A'..'Z' are their ASCII codes).
enum : unsigned {
  kVkBack = 0x08,
  kVkTab = 0x09,
  kVkReturn = 0x0D,
  kVkShift = 0x10,
  kVkControl = 0x11,
  kVkMenu = 0x12,
  kVkPause = 0x13,
  kVkCapital = 0x14,
  kVkEscape = 0x1B,
  kVkSpace = 0x20,
  kVkPrior = 0x21,
  kVkNext = 0x22,
  kVkEnd = 0x23,
  kVkHome = 0x24,
  kVkLeft = 0x25,
  kVkUp = 0x26,
  kVkRight = 0x27,
  kVkDown = 0x28,
  kVkSnapshot = 0x2C,
  kVkInsert = 0x2D,
  kVkDelete = 0x2E,
  kVkNumpad0 = 0x60,
  kVkMultiply = 0x6A,
  kVkAdd = 0x6B,
  kVkSubtract = 0x6D,
  kVkDecimal = 0x6E,
  kVkDivide = 0x6F,
  kVkF1 = 0x70,
  kVkF4 = 0x73,
  kVkF10 = 0x79,
  kVkF12 = 0x7B,
  kVkNumLock = 0x90,
  kVkScroll = 0x91,
  kVkOem1 = 0xBA,
  kVkOemPlus = 0xBB,
  kVkOemComma = 0xBC,
  kVkOemMinus = 0xBD,
  kVkOemPeriod = 0xBE,
  kVkOem2 = 0xBF,
  kVkOem3 = 0xC0,
  kVkOem4 = 0xDB,
  kVkOem5 = 0xDC,
  kVkOem6 = 0xDD,
  kVkOem7 = 0xDE,
  kVkProcessKey = 0xE5,
};

// lparam of key messages: repeat count in bits 0-15, scan code 16-23, extended key 24, Alt held 29,
// key was already down 30, key going up 31.
std::intptr_t MakeKeyLparam(unsigned scanCode, bool extended, bool altDown, bool wasDown, bool goingUp);
// lparam of mouse messages: x in the low word, y in the high word (both signed 16-bit).
std::intptr_t MakePointLparam(int x, int y);
inline int LowWord(std::uintptr_t v) {
  return static_cast<int>(v & 0xFFFF);
}
inline int HighWord(std::uintptr_t v) {
  return static_cast<int>((v >> 16) & 0xFFFF);
}

// Where the game's picture goes in a window of another size (a full-screen window has the desktop's
// size, and a window manager may resize the window): as large as the window allows with its proportions
// kept, centred, the bars beside or above and below it black. A size of 0 or less gives the whole
// window.
struct PictureRect {
  int x = 0, y = 0, width = 0, height = 0;
};
PictureRect FitPictureInWindow(int pictureWidth, int pictureHeight, int windowWidth, int windowHeight);

struct Msg {
  WindowHandle window = 0;
  unsigned message = 0;
  std::uintptr_t wparam = 0;
  std::intptr_t lparam = 0;
};

// What the input method shows while the player composes text: the composition (not yet part of the
// text), the caret in it and the clause being converted (UTF-16 units), and the candidate list. A
// committed text arrives as WM_CHAR messages after the composition ended.
struct ImeComposition {
  std::u16string text;
  int cursor = 0;
  int clauseStart = 0;
  int clauseLength = 0;
};
struct ImeCandidateList {
  std::vector<std::u16string> texts;
  int selected = 0;
};
struct ImeState {
  bool composing = false;
  ImeComposition composition;
  bool candidatesOpen = false;
  ImeCandidateList candidates;
};

// Whether a message brings a new input-method state (the composition and candidate messages).
bool IsImeStateMessage(unsigned message);

// The input-method messages of a port's queue with the state each brings: a state becomes the port's
// current one when its message is taken from the queue, so the window procedure sees, message by
// message, the state that message announced (however many were queued at once).
class ImeMessageQueue {
 public:
  // Appends the message to the queue and notes the state it brings.
  void Post(std::deque<Msg>& queue, const Msg& msg, const ImeState& state);
  // Called with every message taken from the queue.
  void Taken(const Msg& msg);
  // The state the window procedure sees now.
  const ImeState& Current() const { return current_; }
  // The state after every queued message (what the next posted state builds on).
  const ImeState& Last() const { return last_; }
  // The composition dropped at once (queued states included): the input method was reset.
  void Cancel();
  void Clear();

 private:
  std::deque<ImeState> pending_;
  ImeState current_;
  ImeState last_;
};

struct WindowDesc {
  std::string title;
  int x = 0, y = 0;               // top-left corner on the screen
  int width = 640, height = 480;  // client size
  WndProc proc = nullptr;
};

class IWindowPort {
 public:
  virtual ~IWindowPort() = default;
  // Creates and registers the window; WM_CREATE goes to the procedure. 0 on failure.
  virtual WindowHandle CreateWindow(const WindowDesc& desc) = 0;
  // WM_DESTROY goes to the procedure, then the window is gone.
  virtual void DestroyWindow(WindowHandle window) = 0;
  virtual void ShowWindow(WindowHandle window, int showCmd) = 0;
  // Removes the oldest queued message; false when the queue is empty.
  virtual bool PeekMessage(Msg& out) = 0;
  virtual void PostMessage(const Msg& msg) = 0;
  // Calls the procedure of the message's window; 0 when it has none.
  virtual std::intptr_t DispatchMessage(const Msg& msg) = 0;
  // What the system does with a message the procedure passes on (the few system-command
  // derivations of the keyboard, moving to minimised and restored).
  virtual std::intptr_t DefWindowProc(WindowHandle window, unsigned message, std::uintptr_t wparam,
                                      std::intptr_t lparam) = 0;
  virtual void GetScreenSize(int& width, int& height) = 0;
  // The pointer in client coordinates of the window.
  virtual void GetCursorClientPos(WindowHandle window, int& x, int& y) = 0;
  // true: the standard arrow; false: no system cursor.
  virtual void SetSystemCursor(bool arrow) = 0;
  // Confines the pointer to the client area (true) or lets it go (false).
  virtual void ClipCursorToClient(WindowHandle window, bool confine) = 0;
  // true: normal priority; false: idle priority.
  virtual void SetProcessPriority(bool normal) = 0;
  virtual bool IsMinimized(WindowHandle window) = 0;
  virtual bool IsForeground(WindowHandle window) = 0;
  virtual void SetFocus(WindowHandle window) = 0;
  virtual bool IsKeyDown(unsigned vk) = 0;
  // The key that the input method processed for a VK_PROCESSKEY message.
  virtual unsigned ImeVirtualKey(WindowHandle window) = 0;
  // The window's top-left corner on the screen, as CreateWindow takes it; false without the window.
  virtual bool GetWindowPosition(WindowHandle window, int& x, int& y) = 0;

  // Text input: while it is on, typed text arrives as WM_CHAR and the input method may compose (the
  // composition and candidate messages). Off by default; the UI turns it on while an edit control holds
  // the keyboard focus. The rectangle (client coordinates) is where the input method shows its own
  // panels (the candidate list when the port offers none).
  virtual void SetTextInput(WindowHandle window, bool on);
  virtual bool IsTextInputOn(WindowHandle window);
  virtual void SetTextInputRect(WindowHandle window, int x, int y, int width, int height);
  // The input method's state as the message being handled announced it.
  virtual ImeState GetImeState(WindowHandle window);
  // Drops the composition without committing it (the focus moved away).
  virtual void CancelComposition(WindowHandle window);
};

IWindowPort& WindowPort();
void SetWindowPort(IWindowPort* port);  // nullptr restores the default headless port

// Derives what Windows' default handling would post for a system key: Alt+Space opens the system
// menu (SC_KEYMENU with lparam ' '), Alt released alone or F10 the menu bar (SC_KEYMENU with 0),
// Alt+F4 closes (SC_CLOSE). Answers false when the message derives nothing.
bool DeriveSystemCommand(const Msg& in, Msg& out);

// The headless window: the caller posts the messages; the port keeps only those still pending and
// answers the screen, cursor and key state it is given.
class HeadlessWindowPort : public IWindowPort {
 public:
  WindowHandle CreateWindow(const WindowDesc& desc) override;
  void DestroyWindow(WindowHandle window) override;
  void ShowWindow(WindowHandle window, int showCmd) override;
  bool PeekMessage(Msg& out) override;
  void PostMessage(const Msg& msg) override;
  std::intptr_t DispatchMessage(const Msg& msg) override;
  std::intptr_t DefWindowProc(WindowHandle window, unsigned message, std::uintptr_t wparam,
                              std::intptr_t lparam) override;
  void GetScreenSize(int& width, int& height) override;
  void GetCursorClientPos(WindowHandle window, int& x, int& y) override;
  void SetSystemCursor(bool arrow) override;
  void ClipCursorToClient(WindowHandle window, bool confine) override;
  void SetProcessPriority(bool normal) override;
  bool IsMinimized(WindowHandle window) override;
  bool IsForeground(WindowHandle window) override;
  void SetFocus(WindowHandle window) override;
  bool IsKeyDown(unsigned vk) override;
  unsigned ImeVirtualKey(WindowHandle window) override;
  bool GetWindowPosition(WindowHandle window, int& x, int& y) override;
  void SetTextInput(WindowHandle window, bool on) override;
  bool IsTextInputOn(WindowHandle window) override;
  void SetTextInputRect(WindowHandle window, int x, int y, int width, int height) override;
  ImeState GetImeState(WindowHandle window) override;
  void CancelComposition(WindowHandle window) override;

  // Script: messages to the main window (window 0 means the current main window).
  void Push(unsigned message, std::uintptr_t wparam = 0, std::intptr_t lparam = 0);
  // Script: an input-method message with the state it brings.
  void PushIme(unsigned message, std::uintptr_t wparam, std::intptr_t lparam, const ImeState& state);

  int screenWidth = 1024, screenHeight = 768;
  int cursorX = 0, cursorY = 0;
  bool minimized = false, foreground = true;
  std::vector<unsigned> keysDown;
  unsigned imeKey = 0;
  bool textInput = false;
  int textInputRect[4] = {0, 0, 0, 0};  // x, y, width, height
  ImeMessageQueue ime;
  WindowDesc desc;
  WindowHandle window = 0;
  std::deque<Msg> queue;
};

HeadlessWindowPort& DefaultHeadlessWindow();

}  // namespace plat
