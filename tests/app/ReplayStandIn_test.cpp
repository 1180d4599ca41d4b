// The replay stand-in as the replay windows use it: it lists the ".vrf" files of the "Replay" folder
// (folders and other files left out, the number of a "VelmoriaReplay_%04d.vrf" name kept), selects
// within the list, opens nothing and says so once in the trace.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/StandIns.h"
#include "support/TempWorkFolder.h"
#include "support/core/CoreLinkDoubles.h"

namespace {

using Listed = std::vector<std::pair<std::string, int>>;

Listed Sorted(const CStandInReplay& replay) {
  Listed out;
  for (const CStandInReplay::ListedFile& f : replay.Files()) out.emplace_back(f.name, f.number);
  std::sort(out.begin(), out.end());
  return out;
}

TEST(ReplayStandIn, ListsTheReplayFilesAndOpensNone) {
  TempWorkFolder dir;
  TraceCatcher trace;
  ASSERT_TRUE(dir.Write("Replay/VelmoriaReplay_0042.vrf", std::string("a")));
  ASSERT_TRUE(dir.Write("Replay/match.vrf", std::string("b")));
  ASSERT_TRUE(dir.Write("Replay/VelmoriaReplay_00x7.vrf", std::string("c")));
  ASSERT_TRUE(dir.Write("Replay/notes.txt", std::string("d")));
  ASSERT_TRUE(dir.Write("Replay/folder.vrf/inside.vrf", std::string("e")));
  ASSERT_TRUE(dir.Write("other.vrf", std::string("f")));

  CStandInReplay replay;
  replay.ScanReplayFolder();
  EXPECT_EQ(Sorted(replay),
            (Listed{{"VelmoriaReplay_0042.vrf", 42}, {"VelmoriaReplay_00x7.vrf", 0}, {"match.vrf", 0}}));
  EXPECT_EQ(replay.GetFileCount(), 3);
  EXPECT_NE(replay.GetFileName(2), nullptr);
  EXPECT_EQ(replay.GetFileName(3), nullptr);
  EXPECT_EQ(replay.GetFileName(-1), nullptr);

  EXPECT_FALSE(replay.SelectFile(-1));
  EXPECT_TRUE(replay.SelectFile(7));
  EXPECT_EQ(replay.Selected(), 2) << "past the end: the last file";
  EXPECT_EQ(replay.Open(kReplayOpenPlayback), 0) << "nothing opens";
  EXPECT_TRUE(trace.Logged("stand-in: replay"));

  // A new scan starts from an empty list; without the folder it stays empty.
  ASSERT_TRUE(dir.Write("Replay/late.vrf", std::string("g")));
  replay.ScanReplayFolder();
  EXPECT_EQ(replay.GetFileCount(), 4);
  TempWorkFolder empty;
  replay.ScanReplayFolder();
  EXPECT_EQ(replay.GetFileCount(), 0);
  EXPECT_EQ(replay.GetFileName(0), nullptr);
}

TEST(ReplayStandIn, KeepsTheValuesTheBarsSet) {
  CStandInReplay replay;
  EXPECT_EQ(replay.GetSpeed(), 1.0f);
  replay.SetSpeed(4.0f);
  EXPECT_EQ(replay.GetSpeed(), 4.0f);
  std::uint8_t flags[kReplayRecordOptionCount] = {1, 0, 1, 0, 0, 0, 0, 0, 0, 1};
  replay.SetRecordOptions(flags);
  for (int i = 0; i < kReplayRecordOptionCount; ++i) EXPECT_EQ(replay.GetRecordOption(i), flags[i]) << i;
  EXPECT_EQ(replay.GetRecordOption(kReplayRecordOptionCount), 0);
  EXPECT_EQ(replay.GetRecordOption(-1), 0);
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
