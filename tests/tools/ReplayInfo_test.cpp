// velmoria-tool replay info on replay files made by the test fixture: what it prints for a whole file
// (with and without --records), and the reason for each file the playback refuses.
#include <gtest/gtest.h>

#include <string>

#include "net/PacketTable.h"
#include "support/ProcessRun.h"
#include "support/TempWorkFolder.h"
#include "support/replay/VrfFixture.h"

namespace {

const std::string kReplayTool = std::string(VELMORIA_BINARY_DIR) + "/tools/velmoria-tool";

vrf::Fixture InfoFixture() {
  vrf::Fixture f;
  f.chunks = {{3, {0xEC, 0x03, 0, 0, 0, 0, 0xED, 0x03, 0, 0, 0, 0}}};
  f.records = {
      {0, 0, vrf::Packet(0x0087, 12)}, {3, 250, vrf::Packet(0x0091, 22)}, {4, 300, vrf::Event(909, 10)}};
  return f;
}

std::string NameOf(int id) {
  const PacketRow* row = PacketTable().Find(id);
  return row && row->name[0] ? row->name : "-";
}

TEST(ReplayInfo, PrintsTheHeaderInformationChunksAndRecords) {
  TempWorkFolder dir;
  dir.Write("whole.vrf", InfoFixture().Build());
  const std::string head =
      "magic: 05 4C 45 56 (finished)\n"
      "magic copy: 05 4C 45 56 (finished)\n"
      "recorded: 2026-12-14 17:41:30\n"
      "service type: 0\n"
      "server type: 1\n"
      "sex: 1\n"
      "name: Tester\n"
      "map: prontera\n"
      "map type: 0\n"
      "cell: 150, 180\n"
      "direction: 4\n"
      "total time: 300 ms (0:00:00)\n"
      "record count: 3\n"
      "end offset: 702\n"
      "options: 111111111111111111111111111111\n"
      "chunk 1: offset 628, length 0, first 0x0087, records 3\n"
      "chunk 2: offset 374, length 254, first 950, records 16\n"
      "chunk 3: offset 362, length 12, first 1004, records 2\n";
  ProcessRun r = RunInFolder(dir.Path(), kReplayTool, "replay info whole.vrf");
  EXPECT_EQ(0, r.status);
  EXPECT_EQ(head, r.out);
  r = RunInFolder(dir.Path(), kReplayTool, "replay info whole.vrf --records");
  EXPECT_EQ(0, r.status);
  EXPECT_EQ(head + "record 0: frames 0, ms 0, 0x0087 " + NameOf(0x0087) + ", length 12\n" +
                "record 1: frames 3, ms 250, 0x0091 " + NameOf(0x0091) + ", length 22\n" +
                "record 2: frames 4, ms 300, 0x08AE replay event 909, length 10\n",
            r.out);
}

TEST(ReplayInfo, AnUnfinishedFileIsTimedByItsRecords) {
  TempWorkFolder dir;
  vrf::Fixture f = InfoFixture();
  f.infoMagic = vrf::kUnfinished;
  f.totalTime = 99999;
  f.recordCount = 2;
  dir.Write("cut.vrf", f.Build());
  const ProcessRun r = RunInFolder(dir.Path(), kReplayTool, "replay info cut.vrf");
  EXPECT_EQ(0, r.status);
  EXPECT_NE(std::string::npos, r.out.find("magic copy: 05 4B 44 55 (unfinished)\n")) << r.out;
  EXPECT_NE(std::string::npos, r.out.find("total time: 250 ms")) << r.out;
  EXPECT_NE(std::string::npos, r.out.find("first 0x0087, records 2\n")) << r.out;
}

TEST(ReplayInfo, RefusedFilesSayWhy) {
  struct Row {
    const char* what;
    void (*damage)(vrf::Fixture&);
    const char* out;
  };
  const Row rows[] = {
      {"wrong magic", [](vrf::Fixture& f) { f.headerMagic = 0x12345678; },
       "rejected: not a replay file (wrong magic)\n"},
      {"empty directory", [](vrf::Fixture& f) { f.emptyDirectory = true; },
       "rejected: no information block\n"},
      {"information past the end", [](vrf::Fixture& f) { f.infoOffset = 0xFFFFFF00u; },
       "rejected: no information block\n"},
      {"not opening with 950", [](vrf::Fixture& f) { f.infoFirstId = 961; },
       "rejected: the information block does not open with record 950\n"},
      {"map ..\\x", [](vrf::Fixture& f) { f.map = "..\\x"; },
       "rejected: the map name is empty or names a path\n"},
  };
  TempWorkFolder dir;
  for (const Row& row : rows) {
    vrf::Fixture f = InfoFixture();
    row.damage(f);
    dir.Write("bad.vrf", f.Build());
    const ProcessRun r = RunInFolder(dir.Path(), kReplayTool, "replay info bad.vrf");
    EXPECT_EQ(1, r.status) << row.what;
    EXPECT_EQ(row.out, r.out) << row.what;
  }
  dir.Write("short.vrf", std::string("<< short"));
  EXPECT_EQ("rejected: shorter than its header\n",
            RunInFolder(dir.Path(), kReplayTool, "replay info short.vrf").out);
  EXPECT_EQ("rejected: cannot open the file\n",
            RunInFolder(dir.Path(), kReplayTool, "replay info missing.vrf").out);
  EXPECT_EQ(2, RunInFolder(dir.Path(), kReplayTool, "replay list").status);
}

}  // namespace
