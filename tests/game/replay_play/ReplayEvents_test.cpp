// The window events of a playback (records 0x08AE) through their packet row, as ONE table: each record
// is played back on the same open windows and what changed is compared (window messages and drops,
// windows opened or closed, the aim left, the chat room remembered, an amount asked for). A record
// from a file never makes an address: only the mode message the recorder writes, window messages with
// number values, windows of a known class; shop button 169, window 251, drop records and their option
// count, an overrunning chat room record.
#include <algorithm>
#include <string>
#include <vector>

#include "game/packets/GamePacketsTest.h"
#include "ui/ItemDragObject.h"
#include "ui/ReplayRecords.h"
#include "ui/UIWindowMgr.h"

namespace {

// A window that logs its messages (but its information record) and the drops it takes.
class ReplayLogWnd : public UIWindow {
 public:
  ReplayLogWnd(int id, std::vector<std::string>& log) : id_(id), log_(log) {}
  std::int64_t SendMsg(UIWindow*, int message, std::int64_t v1, std::int64_t v2, std::int64_t v3,
                       std::int64_t v4) override {
    if (message == kWndMsgInfoRecord) return 0;
    log_.push_back(std::to_string(id_) + " msg " + std::to_string(message) + " " + std::to_string(v1) + " " +
                   std::to_string(v2) + " " + std::to_string(v3) + " " + std::to_string(v4));
    return 0;
  }
  void OnDrop(int x, int y, const ItemDragObject* d) override {
    log_.push_back(std::to_string(id_) + " drop " + std::to_string(x) + " " + std::to_string(y) + " from " +
                   std::to_string(d->sourceWindow) + " " + d->name + " options " +
                   std::to_string(d->optionCount) + " " + std::to_string(d->options[0][0]));
  }

 private:
  int id_;
  std::vector<std::string>& log_;
};

constexpr int kReplayLogWindows[] = {41, 43, 174, 251};
constexpr int kReplayUnknownWnd = 4321;

Bytes ReplayEvent(int kind, std::initializer_list<std::uint32_t> values) {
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

Bytes ReplayDrop(int window, int source, int kind, int options) {
  ItemDragObject item;
  item.sourceWindow = source;
  item.kind = kind;
  item.name = "501";
  item.optionCount = std::min(options, 5);
  item.options[0][0] = 5;
  Bytes record = MakeItemDropEvent(item, window, 7, 9);
  GamePacketsTest::Put32(record, 372, static_cast<std::uint32_t>(options));  // as a file may hold it
  return record;
}

class ReplayEventsTest : public GamePacketsTest {
 protected:
  ReplayEventsTest() {
    for (int id : kReplayLogWindows) {
      WindowClass c;
      c.make = [this](int windowId, int) { return new ReplayLogWnd(windowId, seen); };
      RegisterWindowClass(id, c);
    }
  }
  ~ReplayEventsTest() override {
    Stop();
    for (int id : kReplayLogWindows) UnregisterWindowClass(id);
  }

  // Plays one record on windows 41, 174 and 251 open (43 closed) and says what changed.
  std::vector<std::string> PlayOne(const Bytes& record) {
    UIWindowMgr& windows = *UIWindowMgr::GetInstance();
    windows.DeleteWindow(43);
    for (int id : {41, 174, 251})
      if (!windows.GetWindow(id)) windows.MakeWindow(id);
    mode->m_interactionMode = 1;
    mode->m_chatRoomTitle = mode->m_chatRoomPassword = "-";
    mode->m_amountDropPending = 0;
    seen.clear();
    std::vector<int> open;
    for (int id : {41, 43, 174, 251, kReplayUnknownWnd})
      if (windows.GetWindow(id)) open.push_back(id);

    LoopReplay replay(connection);
    replay.state = ReplayState::kPlaying;
    replay.due.push_back(record);
    Pass();

    for (int id : {41, 43, 174, 251, kReplayUnknownWnd}) {
      const bool was = std::find(open.begin(), open.end(), id) != open.end();
      const bool is = windows.GetWindow(id) != nullptr;
      if (was != is) seen.push_back((is ? "opened " : "closed ") + std::to_string(id));
    }
    if (mode->m_interactionMode == 0) seen.push_back("aim left");
    if (mode->m_chatRoomTitle != "-")
      seen.push_back("room " + mode->m_chatRoomTitle + "/" + mode->m_chatRoomPassword);
    if (mode->m_amountDropPending) seen.push_back("amount asked");
    if (g_modeController.pendingType != -1) seen.push_back("mode switch");
    return seen;
  }

  std::vector<std::string> seen;
};

TEST_F(ReplayEventsTest, EachRecordDoesWhatTheRecorderMeantAndNothingFromOutside) {
  StartLoop();
  Bytes room = ReplayEvent(904, {5, 3, 1, 2, 20, 4});
  for (char c : std::string("titlepwd")) room.push_back(static_cast<std::uint8_t>(c));
  Bytes overrunningRoom = ReplayEvent(904, {0xFFFFFFF0u, 9, 0, 0, 0, 0});
  for (char c : std::string("abc")) overrunningRoom.push_back(static_cast<std::uint8_t>(c));
  Bytes shortDrop = ReplayDrop(41, 1, 0, 1);
  shortDrop.resize(100);
  struct Case {
    const char* name;
    Bytes record;
    std::vector<std::string> seen;
  };
  const Case cases[] = {
      {"a click", ReplayEvent(900, {41, 7, 1, 2, 3}), {"41 msg 6 7 1 2 3"}},
      {"button 169 on window 41 arrives as 170",
       ReplayEvent(900, {41, 169, 0, 0, 0}),
       {"41 msg 6 170 0 0 0"}},
      {"button 169 on window 174 is dropped", ReplayEvent(900, {174, 169, 1, 2, 3}), {}},
      {"a click on a closed window", ReplayEvent(900, {43, 7, 0, 0, 0}), {}},
      {"window 251 is never closed", ReplayEvent(914, {251}), {}},
      {"another window closes", ReplayEvent(914, {174}), {"closed 174"}},
      {"a window of a known class opens", ReplayEvent(909, {43}), {"opened 43"}},
      {"an unknown window id makes nothing", ReplayEvent(909, {kReplayUnknownWnd}), {}},
      {"the skill the recorder writes", ReplayEvent(905, {69, 10000, 77, 1}), {"aim left"}},
      {"another skill is not done again", ReplayEvent(905, {69, 28, 77, 1}), {}},
      {"another mode message is not done again", ReplayEvent(905, {141, 0, 0, 0}), {}},
      {"a window message of numbers", ReplayEvent(913, {41, 5, 6, 7, 8, 60}), {"41 msg 60 5 6 7 8"}},
      {"a window message's 169 on window 41",
       ReplayEvent(913, {41, 169, 0, 0, 0, 60}),
       {"41 msg 60 170 0 0 0"}},
      {"a window message carrying an address", ReplayEvent(913, {41, 0x1000, 0, 0, 0, kWndMsgSetText}), {}},
      {"a window message no window shares", ReplayEvent(913, {41, 1, 0, 0, 0, 55}), {}},
      {"the chat room", room, {"room title/pwd"}},
      {"an overrunning chat room is cut to the record", overrunningRoom, {"room abc/"}},
      {"a drop", ReplayDrop(41, 11, 0, 2), {"41 drop 7 9 from 11 501 options 2 5", "amount asked"}},
      {"a drop with 6 options restores none",
       ReplayDrop(41, 1, 0, 6),
       {"41 drop 7 9 from 1 501 options 0 0"}},
      {"a drop on a closed window", ReplayDrop(43, 1, 0, 0), {}},
      {"a drop record shorter than its layout", shortDrop, {}},
      {"a window message as the window's writer makes it",
       UIWindow::MakeReplayWindowMessageEvent(41, kWndMsgRefresh, 5, 6, 7, 8),
       {"41 msg 60 5 6 7 8"}},
      {"a window's fields as its writer makes them pass by",
       UIWindow::MakeReplayFieldsEvent(41, "abc", 3),
       {}},
      {"kinds 908 and 910 to 912", ReplayEvent(910, {41, 1, 2, 3, 4}), {}},
      {"a kind past 914", ReplayEvent(999, {41, 1, 2, 3, 4}), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PlayOne(c.record), c.seen);
    // A drop always ends the drag.
    EXPECT_EQ(mode->m_dragObject.sourceWindow, 0);
  }
}

TEST_F(ReplayEventsTest, TheSameRecordOutsideAPlaybackDoesNothing) {
  StartLoop();
  UIWindowMgr::GetInstance()->MakeWindow(41);
  seen.clear();
  mode->m_lastTradeAddCount = 3;
  for (const Bytes& record : {ReplayEvent(903, {12}), ReplayEvent(900, {41, 7, 0, 0, 0})}) {
    ASSERT_EQ(PacketTable().Dispatch(PacketOwner::kGame, mode.get(), record.data(),
                                     static_cast<int>(record.size())),
              CPacketTable::Dispatched::kHandled);
  }
  EXPECT_EQ(mode->m_lastTradeAddCount, 3);
  EXPECT_TRUE(seen.empty());
}

TEST_F(ReplayEventsTest, AmountDropsArePairsOfTargetAndSourceWindows) {
  StartLoop();
  struct Case {
    int target, source;
    bool asks;
    bool asksWithMoveAll;  // while the shop windows' move-all box is ticked
  };
  const Case cases[] = {
      {8, 6, true, true},   {8, 7, false, false},   {22, 5, true, false},  {22, 4, true, false},
      {23, 3, true, true},  {161, 3, true, true},   {24, 3, true, false},  {33, 9, true, true},
      {44, 22, true, true}, {178, 12, true, true},  {184, 6, true, true},  {184, 5, false, false},
      {7, 6, false, false}, {185, 4, false, false}, {175, 21, true, true}, {42, 11, false, false},
      {160, 4, true, true}, {24, 4, false, false},
  };
  UIWindowMgr& windows = *UIWindowMgr::GetInstance();
  for (const std::int32_t moveAll : {0, 1, -1}) {
    windows.moveAllFlag = moveAll;
    for (const Case& c : cases)
      EXPECT_EQ(mode->IsAmountDrop(c.target, c.source), moveAll ? c.asksWithMoveAll : c.asks)
          << c.target << " from " << c.source << " move-all " << moveAll;
  }
  windows.moveAllFlag = 0;
}

TEST_F(ReplayEventsTest, AReplayedDropOntoTheShopAsksNoAmountOnceTheMoveAllBoxCameBack) {
  StartLoop();
  UIWindowMgr& windows = *UIWindowMgr::GetInstance();
  windows.moveAllFlag = 0;
  const auto drop = [&] {
    mode->m_amountDropPending = 0;
    LoopReplay replay(connection);
    replay.state = ReplayState::kPlaying;
    replay.due.push_back(ReplayDrop(22, 4, 0, 0));
    Pass();
    return mode->m_amountDropPending != 0;
  };
  EXPECT_TRUE(drop());
  // The playback's window chunk 19 brings the box's state back as it stood when recording began.
  std::vector<std::uint8_t> chunk = MakeReplayRecord(kShopChunkBegin, nullptr, 0);
  const std::uint8_t ticked[4] = {1, 0, 0, 0};
  AppendBytes(chunk, MakeReplayRecord(kMoveAllRecord, ticked, 4));
  AppendBytes(chunk, MakeReplayRecord(kShopChunkEnd, nullptr, 0));
  ASSERT_GE(windows.RestoreReplaySnapshot(19, chunk), 0);
  ASSERT_EQ(windows.moveAllFlag, 1);
  EXPECT_FALSE(drop());
  windows.moveAllFlag = 0;
}

TEST_F(ReplayEventsTest, TheDropAndTextRecordsKeepTheirLayout) {
  ItemDragObject item;
  item.sourceWindow = 3;
  item.id = 4;
  item.kind = 1;
  item.itemType = 7;
  item.identified = 1;
  item.displayName = std::string(150, 'd');
  item.name = "1201";
  item.skillName = "Bash";
  item.optionCount = 1;
  item.options[0][1] = 9;
  const Bytes drop = MakeItemDropEvent(item, 41, -2, 5);
  ASSERT_EQ(drop.size(), 401u);
  const PacketView v(drop.data(), static_cast<int>(drop.size()));
  EXPECT_EQ(v.U16(0), 0x08AE);
  EXPECT_EQ(v.U16(2), 901);
  EXPECT_EQ(v.U16(4), 401);
  EXPECT_EQ(v.I32(6), 41);
  EXPECT_EQ(v.I32(10), -2);
  EXPECT_EQ(v.I32(18), 3);  // the source window first
  EXPECT_EQ(v.I32(34), 1);  // the fifth value: the kind
  EXPECT_EQ(v.I32(42), 7);  // the seventh: the item type
  EXPECT_EQ(v.U8(50), 1);
  EXPECT_EQ(v.Text(51, 100), std::string(99, 'd'));  // cut, and ended within its field
  EXPECT_EQ(v.Text(151, 100), "1201");
  EXPECT_EQ(v.Text(251, 100), "Bash");
  EXPECT_EQ(v.U32(372), 1u);
  EXPECT_EQ(v.U8(377), 9);

  ItemDropEvent back;
  ASSERT_TRUE(ReadItemDropEvent(drop.data(), drop.size(), back));
  EXPECT_EQ(back.windowId, 41);
  EXPECT_EQ(back.item.name, "1201");
  EXPECT_EQ(back.item.options[0][1], 9);
  EXPECT_FALSE(ReadItemDropEvent(drop.data(), 400, back));

  const Bytes text = MakeWindowTextEvent(174, 2, std::string(300, 't').c_str());
  const PacketView t(text.data(), static_cast<int>(text.size()));
  EXPECT_EQ(t.U16(2), 907);
  EXPECT_EQ(t.U16(4), text.size());
  EXPECT_EQ(t.I32(6), 174);
  EXPECT_EQ(t.I32(10), 2);
  EXPECT_EQ(text.size(), 14u + 100u + 1u);
  EXPECT_EQ(text.back(), 0);
}

}  // namespace
