#pragma once
// Doubles of what the login mode reaches: the windows and the interface language (every box, window,
// window message and language switch as one ordered list of events) and the connection (every request
// it sends, every disconnect). Each installs itself for its lifetime where it has a link.
#include <cstdint>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/UiLink.h"
#include "core/WindowMgrLink.h"
#include "net/Connection.h"

// Events: "box <text>", "yesno <text>", "make <id>", "delete <id>", "send <id> <message> <v1>" (v2 as
// text for the list's answer message, v1 as text for a menu entry: "send <id> <message> <v1> <text>"),
// "line <id> <text> | <tooltip>", "move <id> <x> <y>", "wait <text>", "shortcuts", "skill levels",
// "language <flag> <number> <folder>", "destroy all".
struct RecordingLoginWindows : IWindowMgrLink, IUiLink {
  RecordingLoginWindows() {
    SetWindowMgrLink(this);
    SetUiLink(this);
  }
  ~RecordingLoginWindows() override {
    SetWindowMgrLink(nullptr);
    SetUiLink(nullptr);
  }
  RecordingLoginWindows(const RecordingLoginWindows&) = delete;
  RecordingLoginWindows& operator=(const RecordingLoginWindows&) = delete;

  int RunModalMessageBox(const char* text, int kind, const char* caption) override;
  bool MakeWindow(int windowId) override;
  bool IsWindowOpen(int windowId) override { return open.count(windowId) != 0; }
  void DeleteWindow(int windowId) override;
  std::int64_t SendToWindow(int windowId, int message, std::int64_t v1, std::int64_t v2,
                            std::int64_t v3) override;
  void AddListLine(int windowId, const std::string& text, const std::string& tooltip) override;
  void MoveWindow(int windowId, int x, int y) override;
  bool GetWindowSize(int windowId, int& width, int& height) override;
  void SetWaitMessage(const std::string& text) override { events.push_back("wait " + text); }
  void LoadShortcutItems() override { events.push_back("shortcuts"); }
  void LoadSkillUseLevels() override { events.push_back("skill levels"); }
  void SetInterfaceLanguage(bool flag, int number, const std::string& folder) override;
  void DestroyAllWindows() override {
    events.push_back("destroy all");
    open.clear();
  }
  bool IsModalBoxOpen() override { return modalOpen; }
  void SetWallpaper(const std::string& fileName) override { wallpaper = fileName; }

  // The events that start with `prefix`, in order.
  std::vector<std::string> With(const std::string& prefix) const;
  // The texts of the boxes (both kinds), in order.
  std::vector<std::string> Boxes() const;

  std::vector<std::string> events;
  std::vector<std::string> captions;
  std::deque<int> boxAnswers;  // answered in order; then 169 (OK) for a box and 172 (yes) for yes/no
  std::set<int> open;
  std::map<int, std::pair<int, int>> sizes;
  bool modalOpen = false;
  std::string wallpaper;  // window sizes GetWindowSize answers (open windows only)
};

// A connection that records the requests sent through it (as the caller built them) and counts the
// disconnects; it never opens a socket.
class RecordingConnection : public CConnection {
 public:
  bool Send(int length, void* packet) override;
  void Disconnect() override;

  // The requests of one id, in order.
  std::vector<std::vector<std::uint8_t>> Of(int id) const;
  std::vector<int> Ids() const;

  std::vector<std::vector<std::uint8_t>> sent;
  int disconnects = 0;
};
