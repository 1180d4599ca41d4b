#pragma once
// Input that the program's own switches script (`velmoria --screenshot-at N`): keys posted to the main
// window at a given frame, and keys reported held, over whichever window port is installed (the
// headless queue or the real window). Everything else goes to that port unchanged.
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/api/Window.h"

class CScriptedInput : public plat::IWindowPort {
 public:
  // Puts itself in front of the window port in use; Remove puts that port back.
  void Install();
  void Remove();
  bool Installed() const { return inner_ != nullptr; }

  // From the given frame (message pump) on: Print Screen is released once, with Ctrl held from then on
  // when bmp is set (the mode writes a BMP file while Ctrl is down, else a JPEG file). 0: never.
  void ScreenshotAt(int frame, bool bmp);
  // Called by the message pump with the number of the frame it pumps, before it reads the queue.
  void OnPump(int frame);

  // A whole-program script (`velmoria --input FILE`), one event a line, posted to the main window at
  // the frame it names:
  //   "<frame> key <VK number> [shift] [ctrl] [alt]": pressed and released, with the named modifiers
  //     pressed before it (Alt first) and released in the next frame in the reverse order (held for
  //     IsKeyDown between); with alt the keys come as system keys, as the desktop sends them;
  //   "<frame> click <x> <y>", "<frame> rclick <x> <y>": the pointer moves there and the left (right)
  //     button goes down; it comes up one frame later;
  //   "<frame> drag <x> <y> <x2> <y2>", "<frame> rdrag ...": the button goes down at the first point,
  //     the pointer moves to the second one frame later and the button comes up there a frame after;
  //   "<frame> move <x> <y>": the pointer moves there;
  //   "<frame> wheel <delta>": the wheel turns (120 a notch; below 0 toward the player);
  //   "<frame> text <UTF-8 text>": one character message per character;
  //   "<frame> wait <ms>": the events of the later frames move on by the frames that pass until the
  //     clock port has moved that long;
  //   "<frame> until <text>": the events of the later frames, and the run's end (SetFrameLimit), move
  //     on by the frames that pass until a trace line holding the text has come (OnTrace): the script
  //     waits for the client instead of assuming its speed. The untils take their lines in turn: each
  //     counts the lines from the one its predecessor took on (or from the start), so a line that came
  //     before the until's frame counts. After kUntilTimeoutMs of the clock port without the line the
  //     script goes on and says so on stderr.
  // Blank lines and lines starting with '#' are skipped. False with the line's number and the reason
  // when a line cannot be read.
  bool LoadScript(const std::string& script, std::string& error);
  bool HasScript() const { return !events_.empty(); }
  // Whether the script has an until, which needs the trace lines (OnTrace).
  bool NeedsTrace() const { return !untilTexts_.empty(); }
  // A trace line of the run: it ends the wait of the next until whose text it holds. Any thread may
  // trace.
  void OnTrace(const std::string& line);
  static constexpr std::uint32_t kUntilTimeoutMs = 60000;

  void HoldKey(unsigned vk);
  bool IsKeyDown(unsigned vk) override;

  plat::WindowHandle CreateWindow(const plat::WindowDesc& desc) override {
    return inner_->CreateWindow(desc);
  }
  void DestroyWindow(plat::WindowHandle w) override { inner_->DestroyWindow(w); }
  void ShowWindow(plat::WindowHandle w, int showCmd) override { inner_->ShowWindow(w, showCmd); }
  bool PeekMessage(plat::Msg& out) override { return inner_->PeekMessage(out); }
  void PostMessage(const plat::Msg& msg) override { inner_->PostMessage(msg); }
  std::intptr_t DispatchMessage(const plat::Msg& msg) override { return inner_->DispatchMessage(msg); }
  std::intptr_t DefWindowProc(plat::WindowHandle w, unsigned m, std::uintptr_t wp,
                              std::intptr_t lp) override {
    return inner_->DefWindowProc(w, m, wp, lp);
  }
  void GetScreenSize(int& width, int& height) override { inner_->GetScreenSize(width, height); }
  void GetCursorClientPos(plat::WindowHandle w, int& x, int& y) override;
  void SetSystemCursor(bool arrow) override { inner_->SetSystemCursor(arrow); }
  void ClipCursorToClient(plat::WindowHandle w, bool confine) override {
    inner_->ClipCursorToClient(w, confine);
  }
  void SetProcessPriority(bool normal) override { inner_->SetProcessPriority(normal); }
  bool IsMinimized(plat::WindowHandle w) override { return inner_->IsMinimized(w); }
  bool IsForeground(plat::WindowHandle w) override { return inner_->IsForeground(w); }
  void SetFocus(plat::WindowHandle w) override { inner_->SetFocus(w); }
  unsigned ImeVirtualKey(plat::WindowHandle w) override { return inner_->ImeVirtualKey(w); }
  bool GetWindowPosition(plat::WindowHandle w, int& x, int& y) override {
    return inner_->GetWindowPosition(w, x, y);
  }
  void SetTextInput(plat::WindowHandle w, bool on) override { inner_->SetTextInput(w, on); }
  bool IsTextInputOn(plat::WindowHandle w) override { return inner_->IsTextInputOn(w); }
  void SetTextInputRect(plat::WindowHandle w, int x, int y, int width, int height) override {
    inner_->SetTextInputRect(w, x, y, width, height);
  }
  plat::ImeState GetImeState(plat::WindowHandle w) override { return inner_->GetImeState(w); }
  void CancelComposition(plat::WindowHandle w) override { inner_->CancelComposition(w); }

 private:
  plat::IWindowPort* inner_ = nullptr;
  std::vector<unsigned> held_;
  struct Event {
    int frame = 0;
    // kPress, kMoveTo and kRelease carry a button (0 left, 1 right); kModsUp ends a key's modifiers.
    enum Kind { kKey, kPress, kMoveTo, kRelease, kMove, kWheel, kText, kWait, kUntil, kModsUp } kind = kKey;
    std::uint32_t ms = 0;
    std::size_t until = 0;  // an until's index in untilTexts_
    unsigned vk = 0;
    unsigned mods = 0;  // a key's modifiers: 1 Shift, 2 Ctrl, 4 Alt
    int button = 0;
    int x = 0, y = 0;
    int x2 = -1, y2 = -1;  // a drag's end
    int delta = 0;
    std::u32string text;
  };
  // The pointer to (x, y) with the buttons held so far.
  void MovePointer(int x, int y);
  // The events that follow a posted one in the next frame (a button's release, a drag's move, a key's
  // modifiers let go).
  void FollowUp(const Event& e, int frame, std::vector<Event>& later) const;
  void Post(const Event& e);
  std::vector<Event> events_;
  std::vector<unsigned> modsHeld_;  // a scripted key's modifiers, until the next frame
  unsigned buttons_ = 0;            // the scripted buttons down (kMkLButton, kMkRButton)
  bool pointerSet_ = false;
  int pointerX_ = 0, pointerY_ = 0;
  int screenshotFrame_ = 0;
  bool waiting_ = false;
  std::uint32_t waitUntil_ = 0;
  bool screenshotBmp_ = true;
  // The untils' texts in the script's order; how many of them have seen their line; the one whose
  // line the script waits for, and since when (clock port).
  std::vector<std::string> untilTexts_;
  std::atomic<std::size_t> untilsMet_{0};
  bool untilWaiting_ = false;
  std::size_t untilIndex_ = 0;
  std::uint32_t untilSince_ = 0;
};

extern CScriptedInput g_scriptedInput;
