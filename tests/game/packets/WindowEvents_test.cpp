// The window events of a replay (records 0x08AE) through the game mode's packet loop during playback:
// clicks and window messages (the shop windows' button 169), windows opened and closed (251 never),
// the mode's messages (none that reads its values as texts or records), the remembered trade count,
// chat room and whisper, record lengths that do not hold their texts, and the same record from the
// server, which does nothing.
#include <cstdio>
#include <string>
#include <vector>

#include "game/packets/GamePacketsTest.h"

namespace {

// A window that logs every message with its four values.
class EventLogWnd : public UIWindow {
 public:
  EventLogWnd(int id, std::vector<std::string>& log) : id_(id), log_(log) {}
  std::int64_t SendMsg(UIWindow*, int message, std::int64_t v1, std::int64_t v2, std::int64_t v3,
                       std::int64_t v4) override {
    log_.push_back(std::to_string(id_) + " msg " + std::to_string(message) + " " + std::to_string(v1) + " " +
                   std::to_string(v2) + " " + std::to_string(v3) + " " + std::to_string(v4));
    return 0;
  }

 private:
  int id_;
  std::vector<std::string>& log_;
};

constexpr int kLogWindows[] = {41, 43, 174};

// A record: id, kind, length, then the u32 values.
Bytes Event(int kind, std::initializer_list<std::uint32_t> values) {
  Bytes p(6 + 4 * values.size(), 0);
  support::PutU16(p, 0, 0x08AE);
  support::PutU16(p, 2, static_cast<std::uint16_t>(kind));
  support::PutU16(p, 4, static_cast<std::uint16_t>(p.size()));
  std::size_t at = 6;
  for (std::uint32_t v : values) {
    GamePacketsTest::Put32(p, at, v);
    at += 4;
  }
  return p;
}

class GameWindowEventsTest : public GamePacketsTest {
 protected:
  GameWindowEventsTest() {
    for (int id : kLogWindows) {
      WindowClass c;
      c.make = [this](int windowId, int) { return new EventLogWnd(windowId, windowLog); };
      RegisterWindowClass(id, c);
    }
  }
  ~GameWindowEventsTest() override {
    Stop();
    for (int id : kLogWindows) UnregisterWindowClass(id);
  }
  // Plays the records back in one pass.
  void Play(const std::vector<Bytes>& records) {
    LoopReplay replay(connection);
    replay.state = ReplayState::kPlaying;
    ReplayPlayback = true;
    for (const Bytes& r : records) replay.due.push_back(r);
    Pass();
    ReplayPlayback = false;
  }

  std::vector<std::string> windowLog;
};

TEST_F(GameWindowEventsTest, ClicksMessagesOpeningAndClosingReachTheWindows) {
  StartLoop();
  UIWindowMgr& windows = *UIWindowMgr::GetInstance();
  for (int id : {41, 174}) windows.MakeWindow(id);
  windowLog.clear();
  Play({
      Event(909, {43}),                      // opened
      Event(900, {43, 7, 1, 2, 3}),          // a click: message 6 with the button and three values
      Event(900, {41, 169, 0, 0, 0}),        // the shop window's 169 arrives as 170
      Event(900, {174, 169, 0, 0, 0}),       // and on window 174 is dropped
      Event(913, {43, 11, 12, 13, 14, 88}),  // a window message with four values
      Event(913, {41, 169, 1, 2, 3, 60}),
      Event(900, {299, 7, 0, 0, 0}),  // a window that is not open: nothing
      Event(914, {43}),               // closed
      Event(914, {251}),              // never closed (it has no class: nothing to see)
      Event(910, {41}),               // nothing
  });
  ASSERT_FALSE(windowLog.empty());
  EXPECT_EQ(windowLog.front().compare(0, 10, "43 msg 34 "), 0);  // made: its information record
  windowLog.erase(windowLog.begin());
  EXPECT_EQ(windowLog, (std::vector<std::string>{"43 msg 6 7 1 2 3", "41 msg 6 170 0 0 0",
                                                 "43 msg 88 11 12 13 14", "41 msg 60 170 1 2 3"}));
  EXPECT_EQ(windows.GetWindow(43), nullptr);
  EXPECT_NE(windows.GetWindow(174), nullptr);
}

TEST_F(GameWindowEventsTest, ModeMessagesRunThenLeaveTheAimButNoneReadsItsValuesAsAddresses) {
  StartLoop();
  mode->m_interactionMode = 1;
  Play({Event(905, {69, 10000, 77, 1})});  // the one the recorder writes, then message 71
  EXPECT_EQ(mode->m_interactionMode, 0);

  // Any other is not done again: back to the login mode, a message that reads its value as a text.
  mode->m_interactionMode = 1;
  Play({Event(905, {141, 0, 0, 0}), Event(905, {11, 0x1000, 0, 0}), Event(905, {69, 28, 77, 1})});
  EXPECT_EQ(g_modeController.pendingType, -1);
  EXPECT_EQ(mode->m_interactionMode, 1);
}

TEST_F(GameWindowEventsTest, RememberedValuesAndTextsHeldToTheRecord) {
  StartLoop();
  // The chat room: lengths 5 and 3 ("title" "pwd"), then lengths that claim more than the record has.
  Bytes room = Event(904, {5, 3, 1, 2, 20, 4});
  for (char c : std::string("titlepwd")) room.push_back(static_cast<std::uint8_t>(c));
  Bytes bigRoom = Event(904, {0xFFFFFFF0u, 0xFFFFFFF0u, 0, 0, 0, 0});
  for (char c : std::string("abc")) bigRoom.push_back(static_cast<std::uint8_t>(c));
  Bytes whisper = Event(906, {});
  whisper.resize(31, 0);
  GamePacketsTest::PutText(whisper, 6, "Maren");
  for (char c : std::string("hello")) whisper.push_back(static_cast<std::uint8_t>(c));

  Play({Event(903, {12}), room, whisper});
  EXPECT_EQ(mode->m_lastTradeAddCount, 12);
  EXPECT_EQ(mode->m_chatRoomTitle, "title");
  EXPECT_EQ(mode->m_chatRoomPassword, "pwd");
  EXPECT_EQ(std::vector<int>(mode->m_chatRoomSettings, mode->m_chatRoomSettings + 4),
            (std::vector<int>{1, 2, 20, 4}));
  EXPECT_EQ(mode->m_lastWhisperTarget, "Maren");
  EXPECT_EQ(mode->m_lastWhisperText, "hello");

  Play({bigRoom, Event(906, {})});
  EXPECT_EQ(mode->m_chatRoomTitle, "abc");
  EXPECT_EQ(mode->m_chatRoomPassword, "");
  EXPECT_EQ(mode->m_lastWhisperTarget, "");
  EXPECT_EQ(mode->m_lastWhisperText, "");
}

TEST_F(GameWindowEventsTest, TheSameRecordFromTheServerDoesNothing) {
  StartLoop();
  mode->m_lastTradeAddCount = 3;
  // The connection frames an id it does not know by the value at 2, which is the kind here.
  for (const Bytes& event : {Event(903, {12}), Event(909, {43})}) {
    Bytes framed = event;
    framed.resize(event[2] | event[3] << 8, 0);
    FeedAndPass(framed);
  }
  EXPECT_EQ(mode->m_lastTradeAddCount, 3);
  EXPECT_EQ(UIWindowMgr::GetInstance()->GetWindow(43), nullptr);
  EXPECT_TRUE(windowLog.empty());
}

}  // namespace
