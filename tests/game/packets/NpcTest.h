#pragma once
// What the NPC dialog and window packet tests share, on top of the actor packets' fixture: windows
// that log the messages they are given ("<window> <message>", with the text of the text messages and
// the values the others carry), whether a window is open, and packets of an NPC id.
#include <set>
#include <string>
#include <vector>

#include "game/packets/ActorPacketsTest.h"

class NpcRecordingWnd : public UIWindow {
 public:
  NpcRecordingWnd(int id, std::vector<std::string>& lines, const std::set<int>& texts)
      : id_(id), lines_(lines), texts_(texts) {}
  std::int64_t SendMsg(UIWindow*, int message, std::int64_t v1, std::int64_t v2, std::int64_t,
                       std::int64_t) override {
    // The window manager's own messages (the window made, drawn ...) are not the packets'.
    static const std::set<int> kLogged = {25, 26, 27, 28, 31, 32, 34, 59, 63, 75, 80, 91, 120};
    if (!kLogged.count(message)) return 0;
    // Message 34 is also the saved-rectangle record the manager gives a window it makes; of these
    // windows only the place list takes it as a name.
    if (message == 34 && id_ != kShowWarpWnd) return 0;
    std::string line = std::to_string(id_) + " " + std::to_string(message);
    // The spell list takes a value with its message 27, where the other lists take a name.
    if (texts_.count(message) && id_ != kSpellListWnd) {
      line += " " + std::string(reinterpret_cast<const char*>(v1));
      if (message == 26) line += " " + std::to_string(v2);
    } else if (message == 27 || message == 28 || message == 31 || message == 59 || message == 91) {
      line += " " + std::to_string(v1);
    } else if (message == 80 || message == 120) {
      line += " " + std::to_string(v1) + " " + std::to_string(v2);
    }
    lines_.push_back(line);
    return 0;
  }

 private:
  int id_;
  std::vector<std::string>& lines_;
  const std::set<int>& texts_;
};

class NpcTest : public ActorPacketsTest {
 protected:
  // The windows of the test and the messages whose first value is a text.
  NpcTest(std::vector<int> ids, std::set<int> textMessages)
      : ids_(std::move(ids)), texts_(std::move(textMessages)) {
    for (int id : ids_) {
      WindowClass c;
      c.make = [this](int windowId, int) { return new NpcRecordingWnd(windowId, lines, texts_); };
      RegisterWindowClass(id, c);
    }
  }
  ~NpcTest() override {
    Stop();
    for (int id : ids_) UnregisterWindowClass(id);
  }
  void Open(int id) {
    UIWindowMgr::GetInstance()->MakeWindow(id);
    lines.clear();
  }
  static void Close(int id) { UIWindowMgr::GetInstance()->DeleteWindow(id); }
  static bool IsOpen(int id) { return UIWindowMgr::GetInstance()->GetWindow(id) != nullptr; }
  // A 6-byte packet of an NPC id (or another 32-bit value) at 2.
  void FeedNpc(int id, std::uint32_t npc) {
    Bytes p = Make(id, 6, false);
    Put(p, 2, 4, npc);
    FeedAndPass(p);
  }

  std::vector<std::string> lines;

 private:
  std::vector<int> ids_;
  std::set<int> texts_;
};
