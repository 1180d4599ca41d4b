// The window manager's part in replays: the record walk, the snapshot chunks of the open windows (18),
// the move-all flag (19) and the spare chunk (20) written and restored, the window-flag table, the
// recording options and the window events 909, 914 and 902.
#include <cstring>

#include "InputTest.h"
#include "ui/ReplayRecords.h"
#include "ui/UIEditCtrl.h"
#include "ui/WindowFactory.h"

namespace {

// A journal window with state of its own: it answers its state bytes and keeps what message 123 hands
// it.
class StateWindow : public JournalWindow {
 public:
  using JournalWindow::JournalWindow;
  void GetStateRecords(std::vector<std::uint8_t>& out) override { out = state; }
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2, std::int64_t v3,
                       std::int64_t v4) override {
    if (message == kWndMsgStateRecords) {
      const auto* p = reinterpret_cast<const std::uint8_t*>(static_cast<std::intptr_t>(v1));
      received.emplace_back(p, p + v2);
    }
    return JournalWindow::SendMsg(sender, message, v1, v2, v3, v4);
  }
  std::vector<std::uint8_t> state;
  std::vector<std::vector<std::uint8_t>> received;
};

// The snapshot record id of a window.
std::uint16_t WindowRecord(int id) {
  return static_cast<std::uint16_t>(kWindowRecordFirst + id);
}

std::vector<std::uint16_t> Ids(const std::vector<std::uint8_t>& chunk, std::uint16_t begin,
                               std::uint16_t end) {
  std::vector<std::uint16_t> ids{begin};
  WalkReplayRecords(chunk, begin, end,
                    [&ids](std::uint16_t id, const std::uint8_t*, std::uint32_t) { ids.push_back(id); });
  return ids;
}

class Replay : public InputTest {
 protected:
  // Registers StateWindow for an id (with a test rule where the game has none).
  StateWindow* MakeState(int id, std::vector<std::uint8_t> state = {}) {
    WindowClass cls;
    cls.make = [this](int, int) -> UIWindow* { return new StateWindow(&journal, ""); };
    static std::map<int, WindowRule> rules;
    if (!FindWindowRule(id)) cls.rule = &(rules[id] = MakeTestRule(id, 100, 60, 10, 10));
    RegisterWindowClass(id, std::move(cls));
    auto* w = dynamic_cast<StateWindow*>(mgr->MakeWindow(id));
    if (w) w->state = std::move(state);
    return w;
  }
  void CloseAll() {
    for (int id : mgr->GetWindowIdList()) mgr->DeleteWindow(id);
    mgr->ProcessWindows();
  }
};

TEST_F(Replay, WalkStopsAtTheEndOrAtARecordRunningPast) {
  std::vector<std::uint8_t> seq = MakeReplayRecord(100, nullptr, 0);
  AppendBytes(seq, MakeReplayRecord(5, "abc", 3));
  AppendBytes(seq, MakeReplayRecord(101, nullptr, 0));
  AppendBytes(seq, MakeReplayRecord(6, "after", 5));
  std::vector<std::string> seen;
  auto visit = [&seen](std::uint16_t id, const std::uint8_t* data, std::uint32_t length) {
    seen.push_back(std::to_string(id) + " " + std::string(reinterpret_cast<const char*>(data), length));
  };
  EXPECT_EQ(WalkReplayRecords(seq, 100, 101, visit), 6 + 9 + 6);
  EXPECT_EQ(seen, (std::vector<std::string>{"5 abc", "101 "}));
  // A wrong begin id, an empty vector, a vector shorter than a header: -1, nothing visited.
  seen.clear();
  EXPECT_EQ(WalkReplayRecords(seq, 99, 101, visit), -1);
  EXPECT_EQ(WalkReplayRecords(std::vector<std::uint8_t>{}, 100, 101, visit), -1);
  EXPECT_EQ(WalkReplayRecords(std::vector<std::uint8_t>{100, 0, 0}, 100, 101, visit), -1);
  EXPECT_TRUE(seen.empty());
  // A record whose length runs past the vector (by one byte, or by 4 GB) is not visited.
  for (std::uint32_t length : {4u, 0xFFFFFFFFu}) {
    std::vector<std::uint8_t> bad = MakeReplayRecord(100, nullptr, 0);
    AppendBytes(bad, MakeReplayRecord(5, "abc", 3));
    std::memcpy(bad.data() + 8, &length, 4);  // little-endian on every target here
    seen.clear();
    EXPECT_EQ(WalkReplayRecords(bad, 100, 101, visit), static_cast<long>(bad.size()));
    EXPECT_TRUE(seen.empty()) << length;
  }
  // Half a header at the end.
  std::vector<std::uint8_t> half = MakeReplayRecord(100, nullptr, 0);
  half.push_back(5);
  half.push_back(0);
  seen.clear();
  EXPECT_EQ(WalkReplayRecords(half, 100, 101, visit), 8);
  EXPECT_TRUE(seen.empty());
}

TEST_F(Replay, WindowChunkListsTheRecordedWindowsBottomFirst) {
  MakeState(kSayDialogWnd, {1, 2, 3});
  MakeState(kChooseWnd);
  MakeState(kWindowFlagIds);  // 347: beyond the table
  MakeState(kMerchantItemWnd, {9});
  mgr->SetWindowFlag(kMerchantItemWnd, kFlagSnapshot, false);
  Make(kKeyStrokeWnd);  // the input method's window is never recorded
  ASSERT_EQ(mgr->GetWindowIdList(),
            (std::vector<int>{kSayDialogWnd, kChooseWnd, kWindowFlagIds, kMerchantItemWnd, kKeyStrokeWnd}));
  const std::vector<std::uint8_t> chunk = mgr->WriteReplaySnapshot(18);
  EXPECT_EQ(Ids(chunk, 20000, 20001), (std::vector<std::uint16_t>{20000, WindowRecord(kSayDialogWnd),
                                                                  WindowRecord(kChooseWnd), 20001}));
  // Window 16's record holds its bytes, window 17's none.
  std::vector<std::uint8_t> expected = MakeReplayRecord(20000, nullptr, 0);
  AppendBytes(expected, MakeReplayRecordFromBytes(WindowRecord(kSayDialogWnd), {1, 2, 3}));
  AppendBytes(expected, MakeReplayRecord(WindowRecord(kChooseWnd), nullptr, 0));
  AppendBytes(expected, MakeReplayRecord(20001, nullptr, 0));
  EXPECT_EQ(chunk, expected);
  EXPECT_TRUE(mgr->WriteReplaySnapshot(17).empty());
}

TEST_F(Replay, RestoreMakesTheWindowsAndHandsThemTheirBytes) {
  const std::vector<std::uint8_t> bytes{0x10, 0x00, 0x00, 0x00, 0x00, 0x00, 'x', 'y'};
  MakeState(kSayDialogWnd, bytes);
  MakeState(kChooseWnd);
  const std::vector<std::uint8_t> chunk = mgr->WriteReplaySnapshot(18);
  CloseAll();
  ASSERT_TRUE(mgr->GetWindowIdList().empty());
  EXPECT_EQ(mgr->RestoreReplaySnapshot(18, chunk), static_cast<int>(chunk.size()));
  auto* w16 = dynamic_cast<StateWindow*>(mgr->GetWindow(kSayDialogWnd));
  auto* w17 = dynamic_cast<StateWindow*>(mgr->GetWindow(kChooseWnd));
  ASSERT_NE(w16, nullptr);
  ASSERT_NE(w17, nullptr);
  EXPECT_EQ(w16->received, std::vector<std::vector<std::uint8_t>>{bytes});
  EXPECT_TRUE(w17->received.empty()) << "no message 123 without data";
  // Written again: the same bytes.
  w16->state = bytes;
  EXPECT_EQ(mgr->WriteReplaySnapshot(18), chunk);
}

TEST_F(Replay, RestoreTakesWindowRecordsOnlyAndSurvivesBadData) {
  MakeState(kSelectCharWnd);
  MakeState(kWindowFlagIds);
  CloseAll();
  Take();
  struct Row {
    const char* what;
    std::vector<std::uint8_t> chunk;
    int result;
    std::vector<int> windows;
    int stateMessages;  // messages 123 sent
  };
  std::vector<std::uint8_t> outside = MakeReplayRecord(20000, nullptr, 0);
  AppendBytes(outside, MakeReplayRecord(20099, "a", 1));
  AppendBytes(outside, MakeReplayRecord(20450, "a", 1));
  AppendBytes(outside, MakeReplayRecord(WindowRecord(kSelectCharWnd), "a", 1));
  AppendBytes(outside, MakeReplayRecord(20100 + kWindowFlagIds, nullptr, 0));
  AppendBytes(outside, MakeReplayRecord(20001, nullptr, 0));
  std::vector<std::uint8_t> truncated = MakeReplayRecord(20000, nullptr, 0);
  AppendBytes(truncated, MakeReplayRecord(WindowRecord(kSelectCharWnd), "abcdef", 6));
  truncated.resize(truncated.size() - 2);
  std::vector<std::uint8_t> wrongBegin = MakeReplayRecord(25000, nullptr, 0);
  AppendBytes(wrongBegin, MakeReplayRecord(WindowRecord(kSelectCharWnd), nullptr, 0));
  std::vector<Row> rows = {
      {"ids 20100 to 20449 only",
       outside,
       static_cast<int>(outside.size()),
       {kSelectCharWnd, kWindowFlagIds},
       1},
      {"empty", {}, -1, {}, 0},
      {"a truncated record", truncated, static_cast<int>(truncated.size()), {}, 0},
      {"a wrong begin id", wrongBegin, -1, {}, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    EXPECT_EQ(mgr->RestoreReplaySnapshot(18, r.chunk), r.result);
    EXPECT_EQ(mgr->GetWindowIdList(), r.windows);
    int stateMessages = 0;
    for (const std::string& line : Take()) stateMessages += line.find("msg 123") != std::string::npos;
    EXPECT_EQ(stateMessages, r.stateMessages);
    CloseAll();
    Take();
  }
}

TEST_F(Replay, MoveAllFlagAndSpareChunk) {
  mgr->moveAllFlag = 0x01020304;
  const std::vector<std::uint8_t> shop = mgr->WriteReplaySnapshot(19);
  EXPECT_EQ(Ids(shop, 25000, 25001), (std::vector<std::uint16_t>{25000, 25010, 25001}));
  const std::vector<std::uint8_t> spare = mgr->WriteReplaySnapshot(20);
  EXPECT_EQ(spare, (std::vector<std::uint8_t>{0x90, 0x65, 0, 0, 0, 0, 0x91, 0x65, 0, 0, 0, 0}));
  mgr->moveAllFlag = 0;
  EXPECT_EQ(mgr->RestoreReplaySnapshot(19, shop), static_cast<int>(shop.size()));
  EXPECT_EQ(mgr->moveAllFlag, 0x01020304);
  EXPECT_EQ(mgr->RestoreReplaySnapshot(20, spare), 12);
  EXPECT_EQ(mgr->RestoreReplaySnapshot(20, shop), -1);
  EXPECT_EQ(mgr->RestoreReplaySnapshot(21, spare), -1);
  // A move-all record shorter than 4 bytes is not read.
  std::vector<std::uint8_t> shortFlag = MakeReplayRecord(25000, nullptr, 0);
  AppendBytes(shortFlag, MakeReplayRecord(25010, "\x07", 1));
  mgr->RestoreReplaySnapshot(19, shortFlag);
  EXPECT_EQ(mgr->moveAllFlag, 0x01020304);
}

TEST_F(Replay, WindowFlagTable) {
  struct Row {
    int id, column, value;
  } rows[] = {{-1, 0, 0},
              {kWindowFlagIds, 0, 0},
              {kBasicInfoWnd, -1, 0},
              {kBasicInfoWnd, 8, 0},
              {1000, 3, 0},
              {kSayDialogWnd, 0, 1},
              {kKeyStrokeWnd, 0, 0},
              {kHotKeyWnd, 0, 0},
              {kSelectCharWnd, 3, 1},
              {kItemDropCntWnd, 6, 1},
              {kSayDialogWnd, 6, 0}};
  for (const Row& r : rows) EXPECT_EQ(mgr->GetWindowFlag(r.id, r.column), r.value) << r.id << " " << r.column;
  // Column 3 is the table's own only during playback.
  replay.state = ReplayState::kPlaying;
  EXPECT_EQ(mgr->GetWindowFlag(kSelectCharWnd, kFlagUsable), 0);
  EXPECT_EQ(mgr->GetWindowFlag(kNewChatWnd, kFlagUsable), 1);
  mgr->SetWindowFlag(kWindowFlagIds, 0, true);  // outside: ignored
  EXPECT_EQ(mgr->GetWindowFlag(kWindowFlagIds, 0), 0);
}

TEST_F(Replay, OpenAndCloseEventsOnlyWithTheirOptions) {
  replay.state = ReplayState::kRecording;
  struct Row {
    std::vector<int> on;
    bool written;
  } rows[] = {{{0, 2, 8}, true}, {{0, 2}, false}, {{0, 8}, false},
              {{2, 8}, false},   {{}, false},     {{0, 1, 2, 7, 8, 29}, true}};
  for (const Row& r : rows) {
    // The recording's own choices decide; the copy a played file leaves in the manager does not.
    std::uint8_t played[kReplayOptionBytes] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    ASSERT_TRUE(mgr->SetReplayOptions(played, sizeof played));
    for (std::uint8_t& o : replay.recordOptions) o = 0;
    for (int i : r.on)
      if (i < kReplayRecordOptionCount) replay.recordOptions[i] = 1;
    replay.records.clear();
    EXPECT_EQ(mgr->RecordReplayOpenEvent(kSayDialogWnd), r.written);
    EXPECT_EQ(mgr->RecordReplayEvent(kUnnamedWnd321), r.written);
    EXPECT_FALSE(mgr->RecordReplayEvent(320)) << "only 315, 321 and 322 close with a record";
    EXPECT_EQ(replay.records.size(), r.written ? 2u : 0u);
  }
  ASSERT_EQ(replay.records.size(), 2u);
  EXPECT_EQ(replay.records[0].bytes, (std::vector<std::uint8_t>{0xAE, 0x08, 0x8D, 0x03, 10, 0, 16, 0, 0, 0}));
  EXPECT_EQ(replay.records[1].bytes,
            (std::vector<std::uint8_t>{0xAE, 0x08, 0x92, 0x03, 10, 0, 0x41, 1, 0, 0}));
  EXPECT_EQ(replay.records[0].stamp, RecordStamp::kElapsed);
  // A window made through the manager writes its event.
  replay.records.clear();
  Make(kSayDialogWnd);
  ASSERT_EQ(replay.records.size(), 1u);
  // Not recording: nothing.
  replay.state = ReplayState::kIdle;
  EXPECT_FALSE(mgr->RecordReplayOpenEvent(kSayDialogWnd));
  // Fewer than 30 option bytes change nothing.
  std::uint8_t none[kReplayOptionBytes] = {};
  EXPECT_FALSE(mgr->SetReplayOptions(none, kReplayOptionBytes - 1));
  EXPECT_FALSE(mgr->SetReplayOptions(nullptr, kReplayOptionBytes));
  EXPECT_EQ(mgr->ReplayOption(8), 1);
  EXPECT_EQ(mgr->ReplayOption(30), 0);
  EXPECT_EQ(mgr->ReplayOption(-1), 0);
}

TEST_F(Replay, EditTextsOnlyFromWindowsWithColumnSix) {
  replay.state = ReplayState::kRecording;
  for (int id : {kItemDropCntWnd, kSayDialogWnd}) {
    JournalWindow* w = Make(id);
    ASSERT_NE(w, nullptr);
    auto* first = new UIEditCtrl;
    first->Create(80, 18);
    w->AddChild(first);
    first->SetText("12");
    auto* secret = new UIEditCtrl;
    secret->Create(80, 18);
    secret->maskChar = '*';
    w->AddChild(secret);
    secret->SetText("pw");
  }
  replay.records.clear();
  EXPECT_TRUE(mgr->GetWindow(kItemDropCntWnd)->RecordReplayEditTexts());
  EXPECT_FALSE(mgr->GetWindow(kSayDialogWnd)->RecordReplayEditTexts()) << "column 6 clear";
  ASSERT_EQ(replay.records.size(), 1u);
  // 0x08AE, 902, length 18, window 15, two texts: "12" and the masked line's text left out.
  EXPECT_EQ(replay.records[0].bytes, (std::vector<std::uint8_t>{0xAE, 0x08, 0x86, 0x03, 18, 0, 15, 0, 0, 0, 2,
                                                                0, 2, 0, '1', '2', 0, 0}));
  mgr->SetWindowFlag(kSayDialogWnd, kFlagEditTexts, true);
  EXPECT_TRUE(mgr->GetWindow(kSayDialogWnd)->RecordReplayEditTexts());
  replay.state = ReplayState::kPlaying;
  EXPECT_FALSE(mgr->GetWindow(kItemDropCntWnd)->RecordReplayEditTexts()) << "only while recording";
}

}  // namespace
