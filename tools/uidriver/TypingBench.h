#pragma once
// Typing through the whole input path: a headless main window whose procedure is the one given (the
// program's, MainWndProc, to type as a player does), the window manager with the input method's windows (51,
// 85), and a framed window of two edit lines at the centre of an 800 x 600 screen, the first holding the
// keyboard focus. The service's text settings and language object come from a code page (949 Korean, 932
// Japanese, 936/950 Chinese, 874 Thai, 1252 Western, 1256 Arabic, 1258 Vietnamese, any other the English
// service); the keyboard and the input method are scripted through the headless port, and every call pumps
// the messages through the window procedure. Everything is put back when the bench goes.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/api/Clipboard.h"
#include "platform/api/Registry.h"
#include "platform/api/Window.h"
#include "platform/headless/FakeClock.h"
#include "platform/headless/ScopedFixedTextPort.h"
#include "uidriver/ScopedWindowMgr.h"

class UIEditCtrl;
class UIWindow;

class TypingBench {
 public:
  TypingBench(unsigned codePage, plat::WndProc proc);
  ~TypingBench();
  TypingBench(const TypingBench&) = delete;
  TypingBench& operator=(const TypingBench&) = delete;

  // A key pressed (WM_KEYDOWN) with modifiers held while it goes through; then released.
  void Key(unsigned vk, bool ctrl = false, bool shift = false, bool alt = false);
  // Typed characters (WM_CHAR per UTF-16 unit), UTF-8 or UTF-16.
  void Type(const std::string& utf8);
  void Type(const std::u16string& text);
  void Compose(const std::string& utf8, int cursor = -1, int clauseStart = 0, int clauseLength = 0);
  void Commit(const std::string& utf8);
  void Cancel();
  void Candidates(const std::vector<std::string>& utf8, int selected);
  void CloseCandidates();
  void InputLanguage(int charset);
  // The messages queued so far through the window procedure.
  void Pump();

  UIEditCtrl* Edit(int index) const { return edits_[index]; }
  UIWindow* Frame() const { return frame_; }
  void Focus(int index);
  // The focused edit's bytes as hexadecimal pairs ("b0 a1 61"), and in UTF-8.
  std::string FocusedHex() const;
  std::string FocusedUtf8() const;
  static std::string Hex(const std::string& bytes);

  plat::HeadlessWindowPort& Port() { return ports_.window; }
  UIWindowMgr& Windows() { return *mgr_; }
  plat::MemoryClipboard& Clipboard() { return ports_.clipboard; }

 private:
  // The bench's registry, clipboard and headless window, installed for its lifetime (the defaults put
  // back afterwards); the file store and the resource cache empty while it runs; the code page's text
  // settings, put back as they were.
  struct Installed {
    explicit Installed(unsigned codePage);
    ~Installed();
    Installed(const Installed&) = delete;
    Installed& operator=(const Installed&) = delete;
    plat::MemoryRegistry registry;
    plat::MemoryClipboard clipboard;
    plat::HeadlessWindowPort window;
    int service, language, codePage, multi;  // the settings before
  };

  plat::ScopedFixedTextPort text_;
  plat::ScopedFakeClock clock_{1000};
  Installed ports_;
  ScopedWindowMgr mgr_;
  UIWindow* frame_ = nullptr;
  UIEditCtrl* edits_[2] = {nullptr, nullptr};
};

// The service type whose text settings a code page stands for.
int ServiceTypeOfCodePage(unsigned codePage);
