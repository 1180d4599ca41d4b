#pragma once
// What the chat room, party and friend tests share, on top of the actor packets' fixture: recording
// windows for the chat room (28) and its settings (30), the party invitation (35), the party settings
// (53) and the friend request (109), each keeping what it was given as plain text (the room record as
// its values, member and role changes, lines); the chat window's lines; the player's name and account
// id; message texts with conversions where a test reads the filled text.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/packets/ActorPacketsTest.h"
#include "state/ClientState.h"
#include "ui/GameModeLink.h"
#include "ui/UIWindowMgr.h"
#include "ui/WindowFactory.h"

// A window of the social tests: "make <id>" when made, and one event per message it understands.
class SocialRecordingWnd : public UIWindow {
 public:
  SocialRecordingWnd(int id, std::vector<std::string>& events) : id_(id), events_(events) {
    events_.push_back("make " + std::to_string(id));
  }
  std::int64_t SendMsg(UIWindow*, int message, std::int64_t v1, std::int64_t v2, std::int64_t v3,
                       std::int64_t) override {
    const auto text = [](std::int64_t v) {
      const char* t = reinterpret_cast<const char*>(static_cast<std::intptr_t>(v));
      return std::string(t ? t : "(null)");
    };
    const std::string prefix = std::to_string(id_) + " ";
    if (id_ == kChatRoomWnd && message == kWndMsgInfoRecord) {
      const auto* room = reinterpret_cast<const ChatRoomInfo*>(static_cast<std::intptr_t>(v1));
      events_.push_back(prefix + "room " + room->title + " kind " + std::to_string(room->type) + " " +
                        std::to_string(room->userCount) + "/" + std::to_string(room->userLimit) + " #" +
                        std::to_string(room->roomId));
    } else if (id_ == kChatRoomWnd && message == 43) {
      events_.push_back(prefix + "clear");
    } else if (id_ == kChatRoomWnd && message == 44) {
      events_.push_back(prefix + "add " + text(v1) + " " + std::to_string(v2));
    } else if (id_ == kChatRoomWnd && message == 45) {
      events_.push_back(prefix + "remove " + text(v1));
    } else if (id_ == kChatRoomWnd && message == 46) {
      events_.push_back(prefix + "role " + text(v1) + " " + std::to_string(v2));
    } else if (id_ == kChatRoomWnd && message == kWndMsgAddChatLine) {
      events_.push_back(prefix + "line " + text(v1) + " " + Hex(v2));
    } else if (id_ == kJoinPartyAcceptWnd && message == 56) {
      events_.push_back(prefix + "invite " + std::to_string(v1) + " " + text(v2));
    } else if (id_ == kJoinFriendAcceptWnd && message == 95) {
      events_.push_back(prefix + "friend " + std::to_string(v1) + " " + std::to_string(v2) + " " + text(v3));
    } else if (id_ == kPartySettingWnd && message == 60) {
      events_.push_back(prefix + "options");
    }
    return 0;
  }
  static std::string Hex(std::int64_t v) {
    char b[16];
    std::snprintf(b, sizeof b, "%llX", static_cast<unsigned long long>(v));
    return b;
  }

 private:
  int id_;
  std::vector<std::string>& events_;
};

class SocialTest : public ActorPacketsTest {
 public:
  static constexpr std::int32_t kOwnAccount = 2000001;
  static constexpr const char* kOwnName = "Ria";

 protected:
  SocialTest() {
    for (int id : Ids()) {
      WindowClass c;
      c.make = [this](int windowId, int) { return new SocialRecordingWnd(windowId, windowEvents); };
      RegisterWindowClass(id, c);
    }
    WindowClass chatWindow;
    chatWindow.make = [this](int, int) { return new RecordingChatLines(chat); };
    RegisterWindowClass(kNewChatWnd, chatWindow);
  }
  ~SocialTest() override {
    Stop();
    for (int id : Ids()) UnregisterWindowClass(id);
    UnregisterWindowClass(kNewChatWnd);
  }
  static std::vector<int> Ids() {
    return {kChatRoomWnd, kChatRoomChangeWnd, kJoinPartyAcceptWnd, kPartySettingWnd, kJoinFriendAcceptWnd};
  }

  // The mode on a small grid, the player named and with its account id, the chat window open; the
  // texts "M<n>" with the given ones in their place.
  TestGameMode& StartSocial(const std::map<int, std::string>& texts = {}) {
    LoadLoopTexts(texts);
    StartOnGrid();
    g_clientState.m_accountId = kOwnAccount;
    g_clientState.SetCharName(kOwnName);
    Player().serverId = kOwnAccount;
    UIWindowMgr::GetInstance()->MakeWindow(kNewChatWnd);
    Clear();
    return *mode;
  }
  void Clear() {
    chat.clear();
    windowEvents.clear();
    log.events.clear();
    mode->actorMessages.clear();
    mode->modeMessages.clear();
    connection.sent.clear();
  }
  static bool IsOpen(int id) { return UIWindowMgr::GetInstance()->GetWindow(id) != nullptr; }
  static void Open(int id) { UIWindowMgr::GetInstance()->MakeWindow(id); }
  // The chat lines as "<text> <colour hex> <kind>".
  std::vector<std::string> ChatLines() const {
    std::vector<std::string> lines;
    for (const SeenChatLine& line : chat)
      lines.push_back(line.text + " " + SocialRecordingWnd::Hex(line.colour) + " " +
                      std::to_string(line.kind));
    return lines;
  }
  // The mode messages of one id ("<id> <v1>").
  std::vector<std::string> ModeMessages(int id) const {
    std::vector<std::string> found;
    const std::string prefix = std::to_string(id) + " ";
    for (const std::string& m : mode->modeMessages)
      if (m.rfind(prefix, 0) == 0) found.push_back(m);
    return found;
  }

  std::vector<SeenChatLine> chat;
  std::vector<std::string> windowEvents;
};
