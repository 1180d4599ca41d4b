// The replay link as the replay windows use it: it lists the ".vrf" files of the "Replay" folder
// (folders and other files left out, the number of a "VelmoriaReplay_%04d.vrf" name kept), selects
// within the list, opens only a file that reads as a replay, and keeps the values the bars set.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "replay/ReplayLinkProvider.h"
#include "replay/ReplayManager.h"
#include "replay/ReplayStream.h"
#include "support/TempWorkFolder.h"

namespace {

using Listed = std::vector<std::pair<std::string, int>>;

Listed Sorted(const CReplayManager& manager) {
  Listed out;
  for (const CReplayManager::Entry& f : manager.Files()) out.emplace_back(f.name, f.number);
  std::sort(out.begin(), out.end());
  return out;
}

TEST(ReplayLink, ListsTheReplayFilesAndOpensOnlyReplays) {
  TempWorkFolder dir;
  ASSERT_TRUE(dir.Write("Replay/VelmoriaReplay_0042.vrf", std::string("a")));
  ASSERT_TRUE(dir.Write("Replay/match.vrf", std::string("b")));
  ASSERT_TRUE(dir.Write("Replay/VelmoriaReplay_00x7.vrf", std::string("c")));
  ASSERT_TRUE(dir.Write("Replay/notes.txt", std::string("d")));
  ASSERT_TRUE(dir.Write("Replay/folder.vrf/inside.vrf", std::string("e")));
  ASSERT_TRUE(dir.Write("other.vrf", std::string("f")));

  CReplayStream stream;
  CReplayManager manager;
  CReplayLinkProvider replay(stream, manager);
  replay.BindStream();
  replay.ScanReplayFolder();
  EXPECT_EQ(Sorted(manager),
            (Listed{{"VelmoriaReplay_0042.vrf", 42}, {"VelmoriaReplay_00x7.vrf", 0}, {"match.vrf", 0}}));
  EXPECT_EQ(replay.GetFileCount(), 3);
  EXPECT_NE(replay.GetFileName(2), nullptr);
  EXPECT_EQ(replay.GetFileName(3), nullptr);
  EXPECT_EQ(replay.GetFileName(-1), nullptr);

  EXPECT_FALSE(replay.SelectFile(-1));
  EXPECT_TRUE(replay.SelectFile(7));
  EXPECT_EQ(manager.Selected(), 2) << "past the end: the last file";
  EXPECT_EQ(replay.Open(kReplayOpenPlayback), 0) << "one byte is no replay";
  EXPECT_FALSE(stream.IsOpen());

  // A new scan starts from an empty list; without the folder it stays empty.
  ASSERT_TRUE(dir.Write("Replay/late.vrf", std::string("g")));
  replay.ScanReplayFolder();
  EXPECT_EQ(replay.GetFileCount(), 4);
  TempWorkFolder empty;
  replay.ScanReplayFolder();
  EXPECT_EQ(replay.GetFileCount(), 0);
  EXPECT_EQ(replay.GetFileName(0), nullptr);
}

TEST(ReplayLink, KeepsTheValuesTheBarsSet) {
  CReplayStream stream;
  CReplayManager manager;
  CReplayLinkProvider replay(stream, manager);
  EXPECT_EQ(replay.GetSpeed(), 1.0f);
  replay.SetSpeed(4.0f);
  EXPECT_EQ(replay.GetSpeed(), 4.0f);
  EXPECT_EQ(replay.GetSpeedDelayScale(), 0.6f);
  EXPECT_EQ(replay.GetTimeScale(), 0.25f);
  std::uint8_t flags[kReplayRecordOptionCount] = {1, 0, 1, 0, 0, 0, 0, 0, 0, 1};
  replay.SetRecordOptions(flags);
  for (int i = 0; i < kReplayRecordOptionCount; ++i) EXPECT_EQ(replay.GetRecordOption(i), flags[i]) << i;
  EXPECT_EQ(replay.GetRecordOption(kReplayRecordOptionCount), 1) << "the options past the bar's stay on";
  EXPECT_EQ(replay.GetRecordOption(30), 0);
  EXPECT_EQ(replay.GetRecordOption(-1), 0);
  replay.SetManagerOption(kReplayOptionAskName, 0);
  EXPECT_EQ(replay.GetManagerOption(kReplayOptionAskName), 0);
  replay.SetManagerOption(kReplayOptionAskName, 1);
  EXPECT_EQ(replay.GetManagerOption(kReplayOptionAskName), 1);
  EXPECT_EQ(replay.GetManagerOption(kReplayManagerOptionCount), 0);
  replay.SetSavedPosition(31, 47);
  std::int32_t x = 0, y = 0;
  replay.GetSavedPosition(x, y);
  EXPECT_EQ(x, 31);
  EXPECT_EQ(y, 47);
}

}  // namespace
