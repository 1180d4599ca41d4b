// The window manager's part of what a playback must leave as the player had it: the saved rectangles
// and window records (the window-state snapshot's windows, replayed clicks and every playback window's
// StoreInfo change only a copy of them), the shop windows' move-all box (chunk 19), the chat target and
// the memorial window's reopening; the registry gets the player's records, also when the program ends
// during a playback.
#include <cstdint>
#include <string>
#include <vector>

#include "core/WindowIds.h"
#include "platform/api/Registry.h"
#include "platform/headless/ScopedFixedTextPort.h"
#include "support/platform/ScopedHeadlessWindow.h"
#include "support/platform/ScopedMemoryRegistry.h"
#include "support/replay/ReplayTestBase.h"
#include "support/res/ScopedEmptyResources.h"
#include "support/ui/UiFixture.h"
#include "support/ui/WindowMgrDoubles.h"
#include "ui/ReplayRecords.h"
#include "ui/UIWindow.h"
#include "ui/WindowInfoStore.h"
#include "ui/WindowRules.h"

namespace {

class ReplayPlayerWindowsTest : public ReplayTestBase {
 protected:
  ReplayPlayerWindowsTest() {
    for (int id : {kStatusWnd, kMessengerGroupWnd, kMemorialDunWnd}) RegisterJournalClass(id, &journal_);
  }
  ~ReplayPlayerWindowsTest() override {
    stream_.Close();
    stream_.SetState(ReplayState::kIdle);
  }

  // The recorder's snapshot: the status window open (chunk 18) and the move-all box ticked (chunk 19).
  static vrf::Fixture Recording() {
    std::vector<std::uint8_t> windows = MakeReplayRecord(kWindowChunkBegin, nullptr, 0);
    const std::uint8_t state[4] = {1, 2, 3, 4};
    AppendBytes(windows, MakeReplayRecord(
                             static_cast<std::uint16_t>(kWindowRecordFirst + static_cast<int>(kStatusWnd)),
                             state, sizeof state));
    AppendBytes(windows, MakeReplayRecord(kWindowChunkEnd, nullptr, 0));
    std::vector<std::uint8_t> shop = MakeReplayRecord(kShopChunkBegin, nullptr, 0);
    const std::uint8_t moveAll[4] = {1, 0, 0, 0};
    AppendBytes(shop, MakeReplayRecord(kMoveAllRecord, moveAll, sizeof moveAll));
    AppendBytes(shop, MakeReplayRecord(kShopChunkEnd, nullptr, 0));
    vrf::Fixture f;
    f.chunks.push_back({19, shop});
    f.chunks.push_back({18, windows});
    return f;
  }
  // The playback's start as the game mode makes it, and what its windows do meanwhile: the status
  // window put where the recorder had it, the item window's tab changed by a replayed click, the
  // messenger and the memorial window opened, the chat target changed. A playback played again after
  // leaving it goes on with the playback's copy of the records.
  void Play(bool first = true) {
    ASSERT_TRUE(stream_.OpenFile(Put("w.vrf", Recording().Build()), ReplayOpenMode::kPlay));
    stream_.SetState(ReplayState::kPlayStopped);
    for (int chunk : {19, 18})
      ASSERT_GT(mgr->RestoreReplaySnapshot(chunk, stream_.ReadChunk(static_cast<std::uint16_t>(chunk))), 0);
    stream_.SetState(ReplayState::kPlaying);
    EXPECT_EQ(mgr->moveAllFlag, 1);
    UIWindow* status = mgr->GetWindow(kStatusWnd);
    ASSERT_NE(status, nullptr);
    if (first) {
      EXPECT_EQ(status->X(), 120) << "placed by the player's record";
    }
    status->Move(400, 300);
    mgr->InfoStore().Find("ITEMWNDINFO")->Field(5) = 3;
    mgr->MakeWindow(kMessengerGroupWnd);
    mgr->MakeWindow(kMemorialDunWnd);
    EXPECT_TRUE(mgr->memorialReopen);
    mgr->chatTarget = 2;
  }
  std::int32_t Saved(const std::string& name) {
    std::uint32_t v = 0;
    EXPECT_TRUE(plat::RegGetDword(plat::RegRoot::kLocalMachine, CWindowInfoStore::RegistryKey(), name, v))
        << name;
    return static_cast<std::int32_t>(v);
  }
  void ExpectPlayersRecords() {
    const WindowInfoRecord* status = mgr->InfoStore().Find("STATUSWNDINFO");
    EXPECT_EQ(status->x, 120);
    EXPECT_EQ(status->y, 130);
    EXPECT_EQ(mgr->InfoStore().Find("ITEMWNDINFO")->Field(5), 1);
    EXPECT_EQ(mgr->InfoStore().Find("MESSENGERGROUPWNDINFO")->Field(kMessengerShowField), 0);
    EXPECT_EQ(Saved("STATUSWNDINFO.X"), 120);
    EXPECT_EQ(Saved("STATUSWNDINFO.Y"), 130);
    EXPECT_EQ(Saved("ITEMWNDINFO.CURTAB"), 1);
    EXPECT_EQ(Saved("MESSENGERGROUPWNDINFO.SHOW"), 0);
  }

  plat::ScopedFixedTextPort port_;
  plat::ScopedMemoryRegistry registry_;
  plat::ScopedHeadlessWindow window_;
  ScopedEmptyResources resources_;
  std::vector<std::string> journal_;
  ScopedWindowMgr mgr;
  UiFixture ui_;
};

TEST_F(ReplayPlayerWindowsTest, ThePlayersRecordsAndWindowValuesComeBackWhenThePlaybackEnds) {
  enum class End { kClose, kLeaveAndPlayAgain, kQuitDuringPlayback };
  const struct {
    const char* what;
    End end;
  } rows[] = {
      {"the replay closed, then its windows go with the game mode", End::kClose},
      {"left to be played again, then closed", End::kLeaveAndPlayAgain},
      {"the program ends during the playback", End::kQuitDuringPlayback},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    WindowInfoRecord* status = mgr->InfoStore().Find("STATUSWNDINFO");
    *status = WindowInfoRecord{};
    status->x = 120;
    status->y = 130;
    status->width = 280;
    status->height = 103;
    mgr->InfoStore().Find("ITEMWNDINFO")->Field(5) = 1;
    mgr->InfoStore().Find("MESSENGERGROUPWNDINFO")->Field(kMessengerShowField) = 0;
    mgr->moveAllFlag = 0;
    mgr->chatTarget = 1;
    mgr->memorialReopen = false;

    Play();
    EXPECT_TRUE(mgr->PlayerRecordsKept());
    switch (row.end) {
      case End::kClose:
        stream_.SetState(ReplayState::kIdle);
        mgr->DestroyAllWindows();  // the game mode's end: every window stores itself
        break;
      case End::kLeaveAndPlayAgain:
        stream_.SetState(ReplayState::kPlayStopped);
        mgr->DestroyAllWindows();
        stream_.Close();
        Play(false);
        stream_.SetState(ReplayState::kIdle);
        mgr->DestroyAllWindows();
        break;
      case End::kQuitDuringPlayback:
        mgr->DestroyAllWindows();  // the shut-down's order: windows, then the records saved
        ASSERT_TRUE(mgr->SaveRectInfo());
        EXPECT_EQ(Saved("STATUSWNDINFO.X"), 120);
        EXPECT_EQ(Saved("ITEMWNDINFO.CURTAB"), 1);
        EXPECT_EQ(Saved("MESSENGERGROUPWNDINFO.SHOW"), 0);
        stream_.SetState(ReplayState::kIdle);
        break;
    }
    stream_.Close();
    EXPECT_FALSE(mgr->PlayerRecordsKept());
    ASSERT_TRUE(mgr->SaveRectInfo());
    ExpectPlayersRecords();
    EXPECT_EQ(mgr->moveAllFlag, 0);
    EXPECT_EQ(mgr->chatTarget, 1);
    EXPECT_FALSE(mgr->memorialReopen);

    // The player's own windows store into the player's records again.
    UIWindow* own = mgr->MakeWindow(kStatusWnd);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->X(), 120);
    own->Move(50, 60);
    mgr->DestroyAllWindows();
    EXPECT_EQ(mgr->InfoStore().Find("STATUSWNDINFO")->x, 50);
    ASSERT_TRUE(mgr->SaveRectInfo());
    EXPECT_EQ(Saved("STATUSWNDINFO.X"), 50);
  }
}

TEST_F(ReplayPlayerWindowsTest, StatesOutsidePlaybackKeepNothing) {
  for (ReplayState state : {ReplayState::kIdle, ReplayState::kRecording, ReplayState::kRecordingHeld}) {
    stream_.SetState(state);
    EXPECT_FALSE(mgr->PlayerRecordsKept()) << static_cast<int>(state);
  }
  mgr->InfoStore().Find("ITEMWNDINFO")->Field(5) = 2;  // changed while recording: the player's own
  stream_.SetState(ReplayState::kIdle);
  EXPECT_EQ(mgr->InfoStore().Find("ITEMWNDINFO")->Field(5), 2);
}

}  // namespace
