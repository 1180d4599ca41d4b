#pragma once
// The windows the login mode opens, for the login tests on the real window manager, recorded in place
// of their classes: the wait window 6, the loading window 7, the agreement 16, the menu 18, the notice
// 20, the second-password windows 115, 128, 199 and 200, and the character selection 5 (whose class
// needs the character windows' resources). One recording class is
// registered for each; every window made, every message it takes and every window the manager closes
// goes into one ordered list of events, in which the tests' box hooks also write the boxes that ran.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "ui/UIWindow.h"

// Events: "make <id>", "delete <id>", "send <id> <message> <v1>" ("send <id> 31 <text>" for a list or
// menu line, "send <id> 80 <v1> <text>" for an answer message with its text), "wait <text>" (the wait
// window's text), and from the tests' box hook "box <text>" and "yesno <text>".
struct LoginWindowEvents {
  std::vector<std::string> events;
  // The size a window of an id takes when told to fit itself (message 30; the menu's entries).
  std::map<int, std::pair<int, int>> fitSizes;

  // The events that start with `prefix`, in order.
  std::vector<std::string> With(const std::string& prefix) const;
  // The texts of the boxes (both kinds), in order.
  std::vector<std::string> Boxes() const;
};

class LoginRecordingWnd : public UIWindow {
 public:
  explicit LoginRecordingWnd(int id);
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;
  const std::string& Text() const { return text_; }

 private:
  int windowId_;
  std::string text_;  // the wait window's
};

// The window ids the recording class is registered for.
const std::vector<int>& LoginRecordingWindowIds();

// Registers the recording class for those ids, writing into `log` (which outlives the registration);
// the destructor removes them again.
class ScopedLoginRecordingWindows {
 public:
  explicit ScopedLoginRecordingWindows(LoginWindowEvents& log);
  ~ScopedLoginRecordingWindows();
  ScopedLoginRecordingWindows(const ScopedLoginRecordingWindows&) = delete;
  ScopedLoginRecordingWindows& operator=(const ScopedLoginRecordingWindows&) = delete;
};
