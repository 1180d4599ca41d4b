// The login mode's packet loop: the raw account id, unknown ids, replies read and dropped, the passes
// that end at the map server's accept, a broken connection and replay playback.
#include <regex>

#include "LoginFixture.h"
#include "LoginOnWindowsFixture.h"
#include "login/LoginGlobals.h"
#include "net/PacketLengthMap.h"
#include "net/PacketTable.h"
#include "platform/api/FileSystem.h"
#include "support/TempWorkFolder.h"
#include "ui/GameModeLink.h"

namespace login_test {
namespace {

TEST_F(LoginOnWindowsTest, RawAccountIdIsReadWholeThenPacketsAreFramed) {
  RawAccountIdWait = true;
  connection.InjectReceived("\x01\x02", 2);
  mode.ProcessPackets();  // 2 of the 4 bytes: still waiting
  EXPECT_TRUE(RawAccountIdWait);
  EXPECT_EQ(connection.GetReceiveQueue().GetSize(), 2);

  connection.ResetQueues();
  const Bytes six = {0x01, 0x02, 0x03, 0x04, 0xBE, 0x01};  // the account id, then 0x01BE
  Feed(six);
  EXPECT_FALSE(RawAccountIdWait);
  EXPECT_EQ(connection.GetReceiveQueue().GetSize(), 2);
  EXPECT_TRUE(NothingShown());
  mode_->answers = {kIdYes};
  mode.ProcessPackets();
  EXPECT_EQ(BoxEvents(), std::vector<std::string>{"yesno M691"});
  EXPECT_EQ(connection.Ids(), std::vector<int>{0x01BF});
}

// Every row of the packet table that names the login mode reaches one of its handlers, and no other id
// does: a packet the loop does not know (a request, a row of the game mode only) empties the queues.
TEST_F(LoginOnWindowsTest, EveryRowOfTheLoginModeHasItsHandler) {
  int rows = 0;
  for (const PacketRow& row : PacketTable().Rows()) {
    const bool named = (row.owners & kOwnedByLogin) != 0;
    EXPECT_EQ(PacketTable().Handler(PacketOwner::kLogin, row.id) != nullptr, named) << std::hex << row.id;
    rows += named ? 1 : 0;
  }
  EXPECT_EQ(rows, 61);
  for (std::uint16_t id : {0x0064, 0x0066, 0x0102}) {
    Feed(login_packets::Concat(
        {login_packets::Fixed(id, PacketLengthMap().GetInfo(id).second), login_packets::Fixed(0x023D, 6)}));
    EXPECT_TRUE(Boxes().empty()) << std::hex << id;
    EXPECT_EQ(connection.GetReceiveQueue().GetSize(), 0) << std::hex << id;
  }
}

TEST_F(LoginOnWindowsTest, UnknownIdDropsEverythingReceived) {
  Bytes unknown = login_packets::Variable(0x7F7F, 8);
  Feed(login_packets::Concat({login_packets::Fixed(0x023D, 6), unknown, login_packets::Fixed(0x01BE, 2)}));
  EXPECT_EQ(Boxes(), std::vector<std::string>{"M1020"});
  EXPECT_EQ(connection.GetReceiveQueue().GetSize(), 0);
  mode.ProcessPackets();
  EXPECT_EQ(Boxes().size(), 1u);
}

TEST_F(LoginOnWindowsTest, RepliesReadAndDropped) {
  const Bytes dropped =
      login_packets::Concat({login_packets::Variable(0x0069, 47), login_packets::Fixed(0x0187, 6),
                             login_packets::Fixed(0x0283, 6), login_packets::Variable(0x0A79, 67),
                             login_packets::Fixed(0x0AE0, 30), login_packets::Fixed(0x023D, 6)});
  Feed(dropped);
  EXPECT_EQ(BoxEvents(), std::vector<std::string>{"box M1020"});
  EXPECT_TRUE(OpenWindows().empty());
  EXPECT_TRUE(connection.sent.empty());
  EXPECT_EQ(mode.nextSubState, -1);
}

TEST_F(LoginOnWindowsTest, HandOverPacketsAreDispatched) {
  // The map-server hand-over is dispatched, never taken as unknown: an empty map text is refused as
  // the map server's refusal is, and a map-state list with a state-0 record offers the choice.
  Bytes states = login_packets::Variable(0x0840, 24);
  login_packets::PutText(states, 8, "sample.gat");
  Feed(login_packets::Concat({login_packets::Fixed(0x0071, 28), login_packets::Fixed(0x0AC5, 156), states}));
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"M9", "M9"}));
  EXPECT_TRUE(connection.sent.empty());
  EXPECT_EQ(mode.nextSubState, kLoginStateMapStates);
  ASSERT_EQ(mode.mapStates.size(), 1u);
  EXPECT_EQ(mode.mapStates[0].mapName, "sample.gat");
}

TEST_F(LoginOnWindowsTest, MapServerAcceptEndsThePass) {
  for (std::uint16_t id : {0x0073, 0x02EB}) {
    mode_->boxes.clear();
    const Bytes accept = login_packets::Fixed(id, id == 0x0073 ? 11 : 13);
    Feed(login_packets::Concat({login_packets::Fixed(0x023D, 6), accept, login_packets::Fixed(0x023D, 6)}));
    EXPECT_EQ(Boxes().size(), 1u) << id;
    mode.ProcessPackets();
    EXPECT_EQ(Boxes().size(), 2u) << id;
  }
}

// The second accept form keeps its byte 11 and sets the game mode's entry 11 to {1, 0}; either form
// marks the game mode's first frames on the new map.
struct RecordingNeighbours : IGameModeLink {
  std::vector<std::string> calls;
  void SetIdValue(int id, std::int32_t first, std::int32_t second) override {
    calls.push_back(std::to_string(id) + " " + std::to_string(first) + " " + std::to_string(second));
  }
};

TEST_F(LoginOnWindowsTest, MapServerAcceptMarksTheMapEntry) {
  RecordingNeighbours neighbours;
  SetGameModeLink(&neighbours);
  for (std::uint16_t id : {0x0073, 0x02EB}) {
    SCOPED_TRACE(id);
    g_clientState.m_enteringMap = 0;
    g_clientState.m_mapAcceptFlag = 0;
    neighbours.calls.clear();
    Bytes accept = login_packets::Fixed(id, id == 0x0073 ? 11 : 13);
    if (id == 0x02EB) accept[11] = 0x5A;
    Feed(accept);
    EXPECT_EQ(g_clientState.m_enteringMap, 1);
    EXPECT_EQ(g_clientState.m_mapAcceptFlag, id == 0x02EB ? 0x5A : 0);
    EXPECT_EQ(neighbours.calls,
              id == 0x02EB ? std::vector<std::string>{"11 1 0"} : std::vector<std::string>{});
  }
  SetGameModeLink(nullptr);
  g_clientState.m_enteringMap = 0;
  g_clientState.m_mapAcceptFlag = 0;
}

// With ping logging on, the accept appends the server, the address, the map and the local time as the
// C library's ctime prints it (its own line feed included) and an empty line; with it off there is no
// file.
TEST_F(LoginOnWindowsTest, MapServerAcceptWritesThePingLog) {
  TempWorkFolder folder;
  g_clientState.m_serverName = "Sample";
  std::strcpy(g_clientState.m_mapServerAddress.ip, "10.0.0.1");
  std::strcpy(g_clientState.m_currentMapName, "abc");
  for (bool on : {false, true}) {
    SCOPED_TRACE(on);
    ScopedValue<bool> ping(PingLogEnabled, on);
    Feed(login_packets::Fixed(0x0073, 11));
    std::vector<std::uint8_t> bytes;
    ASSERT_EQ(plat::ReadWholeFile("PingLog.txt", bytes), on);
  }
  std::vector<std::uint8_t> bytes;
  ASSERT_TRUE(plat::ReadWholeFile("PingLog.txt", bytes));
  const std::string text(bytes.begin(), bytes.end());
  const std::regex form(
      R"(\nserver:Sample\nip:10\.0\.0\.1\nmap:abc\.gat\n)"
      R"(time:[A-Z][a-z]{2} [A-Z][a-z]{2} [0-9 ][0-9] [0-9]{2}:[0-9]{2}:[0-9]{2} [0-9]{4}\n\n\n)");
  EXPECT_TRUE(std::regex_match(text, form)) << text;
  g_clientState.m_serverName.clear();
  g_clientState.m_mapServerAddress = ServerAddress();
  std::memset(g_clientState.m_currentMapName, 0, sizeof g_clientState.m_currentMapName);
}

TEST_F(LoginOnWindowsTest, ShortRepliesHandedInAreDropped) {
  const Bytes cut = login_packets::Fixed(0x006D, 20);
  EXPECT_TRUE(mode.DispatchPacket(cut.data(), 20));
  const Bytes accept = login_packets::Fixed(0x0AC9, 30);
  EXPECT_TRUE(mode.DispatchPacket(accept.data(), 30));
  EXPECT_EQ(mode.charCount, 0);
  EXPECT_EQ(mode.nextSubState, -1);
  EXPECT_TRUE(mode.DispatchPacket(nullptr, 0));
}

TEST_F(LoginOnWindowsTest, BrokenConnectionGoesBackToTheLoginWindow) {
  connection.SetMaxPacketLength(64);
  Feed(login_packets::Variable(0x0448, 4 + 145));  // longer than the connection takes: it breaks
  EXPECT_TRUE(NothingShown());
  RawAccountIdWait = true;
  mode.ProcessPackets();
  EXPECT_EQ(Boxes(), std::vector<std::string>{"M2"});
  EXPECT_FALSE(RawAccountIdWait);
  EXPECT_EQ(mode.nextSubState, kLoginStateLogin);
}

TEST_F(LoginOnWindowsTest, ReplayPlaybackReadsNothing) {
  ScopedValue<bool> replay(ReplayPlayback, true);
  Feed(login_packets::Fixed(0x023D, 6));
  EXPECT_TRUE(NothingShown());
  EXPECT_EQ(connection.GetReceiveQueue().GetSize(), 6);
}

// A box runs the mode's frames, which read further packets: the reply that opened the box keeps its
// own bytes. The reply read during the box cannot open a box of its own while one runs (the manager
// runs one at a time); had it been read after the box, its box would show.
TEST_F(LoginOnWindowsTest, BoxesThatRunFramesKeepTheirReply) {
  onBox = [this] { mode.ProcessPackets(); };
  OpenOnly({kSelectCharWnd});
  Bytes check = login_packets::Fixed(0x028E, 4);
  check[2] = 0;  // box M10, then on OK the select window presses 336
  Feed(login_packets::Concat({check, login_packets::Fixed(0x023D, 6)}));
  EXPECT_EQ(windows.events, (std::vector<std::string>{"box M10", "send 5 6 336"}));
  EXPECT_EQ(connection.GetReceiveQueue().GetSize(), 0);
}

}  // namespace
}  // namespace login_test
