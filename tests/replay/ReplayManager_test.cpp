// The replay manager: the listing and its numbers, the selection, the player's own names, the next
// file name, and opening through the stream; and the link the layers below see.
#include "replay/ReplayManager.h"

#include <algorithm>

#include "replay/ReplayLinkProvider.h"
#include "support/replay/ReplayTestBase.h"

namespace {

class ReplayManagerTest : public ReplayTestBase {
 protected:
  ReplayManagerTest() { manager_.SetStream(&stream_); }
  void Files(const std::vector<std::string>& names) {
    for (const std::string& n : names) work_.Write("Replay/" + n, std::string("x"));
  }
  CReplayManager manager_;
};

TEST_F(ReplayManagerTest, TheNextAutomaticNumberIsTheSmallestFree) {
  struct Row {
    std::vector<std::string> files;
    const char* next;
  };
  const Row rows[] = {
      {{}, "Replay\\VelmoriaReplay_0001.vrf"},
      {{"VelmoriaReplay_0001.vrf", "VelmoriaReplay_0003.vrf"}, "Replay\\VelmoriaReplay_0002.vrf"},
      {{"VelmoriaReplay_0003.vrf", "VelmoriaReplay_0002.vrf", "VelmoriaReplay_0001.vrf"},
       "Replay\\VelmoriaReplay_0004.vrf"},
      {{"VelmoriaReplay_0002.vrf", "mine.vrf", "VelmoriaReplay_00012.vrf"},
       "Replay\\VelmoriaReplay_0001.vrf"},
      {{"VelmoriaReplay_0001.VRF"}, "Replay\\VelmoriaReplay_0001.vrf"},
  };
  for (const Row& row : rows) {
    TempWorkFolder work;
    work.Write("Replay/.keep", std::string());
    for (const std::string& n : row.files) work.Write("Replay/" + n, std::string("x"));
    CReplayManager manager;
    manager.ownNameFlag = 0;
    EXPECT_EQ(1, manager.MakeFileName());
    EXPECT_EQ(row.next, manager.NameBuffer());
  }
}

TEST_F(ReplayManagerTest, ListsLowerCaseFilesOnly) {
  Files({"VelmoriaReplay_0007.vrf", "x.VRF", "mine.vrf", "notes.txt"});
  work_.Write("Replay/folder.vrf/inside", std::string("x"));
  EXPECT_TRUE(manager_.RefreshList());
  std::vector<std::pair<std::string, int>> listed;
  for (const CReplayManager::Entry& e : manager_.Files()) listed.emplace_back(e.name, e.number);
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ((std::vector<std::pair<std::string, int>>{{"VelmoriaReplay_0007.vrf", 7}, {"mine.vrf", 0}}),
            listed);
  EXPECT_EQ(-1, manager_.Selected());
  EXPECT_EQ(nullptr, manager_.GetFileName(2));
  EXPECT_EQ(nullptr, manager_.GetFileName(-1));
}

TEST_F(ReplayManagerTest, Selection) {
  EXPECT_TRUE(manager_.Select(3));
  EXPECT_EQ(-1, manager_.Selected()) << "an empty list";
  Files({"a.vrf", "b.vrf", "c.vrf"});
  manager_.RefreshList();
  struct Row {
    int index;
    bool result;
    int selected;
  };
  for (const Row& row : {Row{1, true, 1}, Row{7, true, 2}, Row{-1, false, 2}, Row{0, true, 0}}) {
    EXPECT_EQ(row.result, manager_.Select(row.index)) << row.index;
    EXPECT_EQ(row.selected, manager_.Selected()) << row.index;
  }
  manager_.RefreshList();
  EXPECT_EQ(-1, manager_.Selected());
}

TEST_F(ReplayManagerTest, OwnNameRules) {
  struct Row {
    std::string name;
    bool accepted;
  };
  const Row rows[] = {
      {"run-2_b", true},
      {"\xB0\xA1\xB3\xAA", true},  // Hangul in code page 949
      {std::string(248, 'a'), true},
      {std::string(249, 'a'), false},
      {"", false},
      {"../x", false},
      {"a/b", false},
      {"a\\b", false},
      {"C:x", false},
      {".hidden", false},
      {"tab\there", false},
      {"cut\xB0", false},  // a lead byte without its trail byte
  };
  for (const Row& row : rows) {
    EXPECT_EQ(row.accepted, manager_.SetName(row.name.c_str()) != nullptr) << row.name;
    EXPECT_EQ(row.accepted ? row.name : std::string(), manager_.NameBuffer()) << row.name;
    if (!row.accepted) {
      EXPECT_EQ(-2, manager_.MakeFileName()) << row.name;
      continue;
    }
    EXPECT_EQ(1, manager_.MakeFileName());
    EXPECT_EQ("Replay\\" + row.name + ".vrf", manager_.NameBuffer());
    EXPECT_LE(manager_.NameBuffer().size(), 259u);
  }
  EXPECT_EQ(nullptr, manager_.SetName(nullptr));
  manager_.ownNameFlag = 0;
  EXPECT_EQ(nullptr, manager_.SetName("fine"));
}

TEST_F(ReplayManagerTest, AnExistingOwnNameIsRefusedOrReused) {
  const std::vector<std::uint8_t> old = {'o', 'l', 'd'};
  Put("mine.vrf", old);
  // Refused: no file is touched.
  manager_.SetName("mine");
  EXPECT_EQ(-2, manager_.Open(ReplayOpenMode::kRecord));
  EXPECT_EQ("", manager_.NameBuffer());
  EXPECT_EQ(old, Bytes("mine.vrf"));
  EXPECT_FALSE(stream_.IsOpen());
  // Case counts: "Mine" is another name.
  manager_.SetName("Mine");
  EXPECT_FALSE((manager_.RefreshList(), manager_.NameExists()));
  // Overwriting allowed: the file is emptied and reused.
  manager_.noOverwriteFlag = 0;
  manager_.SetName("mine");
  EXPECT_EQ(1, manager_.Open(ReplayOpenMode::kRecord));
  EXPECT_TRUE(stream_.IsOpen());
  stream_.ResetHeader();  // no recording began: nothing more is written
  EXPECT_TRUE(Bytes("mine.vrf").size() < 362u);
}

TEST_F(ReplayManagerTest, ARecordingKeepsTheWindowsOpenAsItBegins) {
  const int ids[] = {0, 8, 15, 187};
  struct Case {
    const char* what;
    bool ownName;  // the own name "mine", which exists (overwriting off): refused
    int count;
    const int* windows;
    int answer;
    std::vector<int> kept;
  };
  Put("mine.vrf", {'o', 'l', 'd'});
  const Case cases[] = {
      {"all of them", false, 4, ids, 1, {0, 8, 15, 187}},
      {"the first two", false, 2, ids, 1, {0, 8}},
      {"none open", false, 0, ids, 1, {}},
      {"a negative count", false, -3, ids, 1, {}},
      {"a count without an array", false, 4, nullptr, 1, {}},
      {"a refused name keeps none", true, 4, ids, -2, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    manager_.ownNameFlag = c.ownName ? 1 : 0;
    if (c.ownName) manager_.SetName("mine");
    EXPECT_EQ(c.answer, manager_.Open(ReplayOpenMode::kRecord, c.count, c.windows));
    EXPECT_EQ(c.kept, manager_.RecordingWindowIds());
    stream_.ResetHeader();  // no recording began: nothing more is written
  }
  // Through the link the layers below use; a playback open keeps none.
  manager_.ownNameFlag = 0;
  CReplayLinkProvider link(stream_, manager_);
  ASSERT_EQ(1, link.Open(kReplayOpenRecord, 3, ids));
  EXPECT_EQ((std::vector<int>{0, 8, 15}), manager_.RecordingWindowIds());
  stream_.ResetHeader();
  link.Open(kReplayOpenPlayback, 3, ids);
  EXPECT_TRUE(manager_.RecordingWindowIds().empty());
}

TEST_F(ReplayManagerTest, OpensTheSelectedFileForItsHeader) {
  vrf::Fixture f;
  f.name = "Hero";
  f.map = "payon";
  f.serverType = 1;
  f.sex = 0;
  f.records = {{0, 3723999, vrf::Packet(0x0087, 12)}};
  Put("good.vrf", f.Build());
  f.headerMagic = 0;
  Put("bad.vrf", f.Build());

  EXPECT_EQ(0, manager_.Open(ReplayOpenMode::kPlay)) << "nothing selected";
  CReplayManager unbound;
  EXPECT_EQ(0, unbound.Open(ReplayOpenMode::kPlay));
  EXPECT_EQ(0, unbound.Open(ReplayOpenMode::kRecord));

  CReplayLinkProvider link(stream_, manager_);
  link.ScanReplayFolder();
  ASSERT_EQ(2, link.GetFileCount());
  const int good = std::string(link.GetFileName(0)) == "good.vrf" ? 0 : 1;
  ASSERT_TRUE(link.SelectFile(1 - good));
  EXPECT_EQ(0, link.Open(kReplayOpenPlayback));
  ASSERT_TRUE(link.SelectFile(good));
  ASSERT_EQ(1, link.Open(kReplayOpenPlayback));
  link.Close();
  const ReplayHeader h = link.GetHeader();
  EXPECT_EQ(1, h.serverType);
  EXPECT_STREQ("Hero", h.characterName);
  EXPECT_STREQ("payon", h.mapName);
  EXPECT_EQ(2026, h.year);
  EXPECT_EQ(12, h.month);
  EXPECT_EQ(14, h.day);
  EXPECT_EQ(17, h.hour);
  EXPECT_EQ(41, h.minute);
  EXPECT_EQ(30, h.second);
  EXPECT_EQ(1u | 2u << 16 | 3u << 24, link.GetTotalTimeHms());
  EXPECT_EQ("Replay\\good.vrf", manager_.NameBuffer());
}

TEST_F(ReplayManagerTest, TheLinkKeepsTheLoginValues) {
  CReplayLinkProvider link(stream_, manager_);
  link.SetAccount(2000123, 1);
  std::int32_t account = 0, sex = 0;
  link.GetReplayAccount(account, sex);
  EXPECT_EQ(2000123, account);
  EXPECT_EQ(1, sex);
  std::vector<ServerRecord> servers(3);
  servers[1].Bytes()[6] = 'S';
  link.SetReplayServers(servers.data(), 3);
  std::vector<ServerRecord> back(100);
  EXPECT_EQ(3, link.GetReplayServers(back.data(), 100));
  EXPECT_EQ('S', back[1].Bytes()[6]);
  std::vector<ServerRecord> many(101);
  link.SetReplayServers(many.data(), 101);
  EXPECT_EQ(0, link.GetReplayServers(back.data(), 100)) << "a count above 100 is taken as 0";
  EXPECT_EQ(1, link.GetManagerOption(kReplayOptionAskName));
  link.SetManagerOption(kReplayOptionAskName, 0);
  EXPECT_EQ(0, manager_.ownNameFlag);
  const std::uint8_t options[kReplayRecordOptionCount] = {1, 0, 1, 0, 1, 0, 0, 1, 1, 0};
  link.SetRecordOptions(options);
  EXPECT_EQ(0, link.GetRecordOption(6));
  EXPECT_EQ(1, link.GetRecordOption(8));
  EXPECT_EQ(1, link.GetRecordOption(20));
  link.SetState(ReplayState::kPlaying);
  EXPECT_TRUE(link.IsPlayingBack());
  link.SetState(ReplayState::kIdle);
  EXPECT_FALSE(link.IsPlayingBack());
}

}  // namespace
