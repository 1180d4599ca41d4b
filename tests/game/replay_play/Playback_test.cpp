// A playback in the game mode: the snapshot chunks read at its start in their order, a stored appear
// packet reaching the appear handler, stored packets that break their length rule kept away from the
// handlers, the progress notice, and no socket polled, written, dialled or closed while it plays.
#include <string>
#include <vector>

#include "game/handlers/GamePacketHandlers.h"
#include "game/packets/ActorPacketsTest.h"
#include "net/Connection.h"
#include "net/ServerAddress.h"
#include "support/platform/InjectingSockets.h"

namespace {

// The scripted stream, logging every chunk the mode reads ("chunk <id>").
class ChunkOrderReplay : public GameScriptedReplay {
 public:
  explicit ChunkOrderReplay(GameEventLog& log) : GameScriptedReplay(log), log_(log) {}
  std::vector<std::uint8_t> ReadChunk(std::uint16_t id) override {
    log_.events.push_back("chunk " + std::to_string(id));
    return GameScriptedReplay::ReadChunk(id);
  }

 private:
  GameEventLog& log_;
};

class ReplayPlaybackTest : public ActorPacketsTest {};

TEST_F(ReplayPlaybackTest, APlaybackStartReadsItsChunksInTheirOrder) {
  ChunkOrderReplay replay(log);
  for (const bool chat : {false, true}) {
    SCOPED_TRACE(chat);
    log.events.clear();
    replay.state = ReplayState::kPlayStopped;
    replay.chatOption = chat ? 1 : 0;
    Start();
    std::vector<std::string> order;
    for (const std::string& e : log.events)
      if (e.rfind("chunk ", 0) == 0 || e == "replay speed 100" || e == "replay rewind" || e == "make 7")
        order.push_back(e);
    EXPECT_EQ(order, (std::vector<std::string>{
                         "chunk 17", "make 7",   "replay speed 100", "chunk 6",  "chunk 4",  "chunk 8",
                         "chunk 9",  "chunk 7",  "chunk 10",         "chunk 11", "chunk 12", "chunk 13",
                         "chunk 21", "chunk 14", "chunk 15",         "chunk 16", "chunk 22", "chunk 19",
                         "chunk 18", "chunk 20", "replay rewind"}));
    UIWindow* chatWnd = UIWindowMgr::GetInstance()->GetWindow(kNewChatWnd);
    if (chatWnd) {
      EXPECT_EQ(chatWnd->IsShown(), chat);
    }
    replay.state = ReplayState::kIdle;
    Stop();
  }
  // Outside a playback no chunk is read.
  log.events.clear();
  Start();
  EXPECT_EQ(log.With("chunk "), std::vector<std::string>{});
}

// The mode whose stored packets go to their handlers (the fixture's mode only keeps them).
class HandingGameMode : public TestGameMode {
 public:
  using TestGameMode::TestGameMode;

 protected:
  void DispatchStoredPacket(const std::uint8_t* packet, int length) override {
    TestGameMode::DispatchStoredPacket(packet, length);
    CGameMode::DispatchStoredPacket(packet, length);
  }
};

TEST_F(ReplayPlaybackTest, StoredPacketsReachTheirHandlersOnlyWhenTheyKeepTheirLengthRule) {
  StartOnGrid();
  // The same mode, but handing its stored packets on.
  auto handing = std::make_unique<HandingGameMode>(&connection);
  mode->OnExit();
  mode = std::move(handing);
  g_modeController.current = mode.get();
  mode->OnInit("prontera.rsw");
  mode->m_world->attr = &grid;
  Player();

  // 0x02EC (67 bytes): a walking monster.
  const auto walking = [](std::uint32_t id, std::size_t length) {
    // Built whole, then cut or grown to the length asked for.
    Bytes p = Make(0x02EC, 67, false);
    Put(p, 4, 1, 5);
    Put(p, 5, 4, id);
    Put(p, 9, 2, 150);
    Put(p, 19, 2, 1002);
    PutMove(p, 59, 20, 20, 22, 20, 8, 8);
    p.resize(length, 0);
    return p;
  };
  Bytes title = Make(0x00D7, 17 + 70, true);
  Put(title, 4, 4, 7001);
  Put(title, 8, 4, 55);
  for (std::size_t i = 17; i < title.size(); ++i) title[i] = 'x';
  Bytes lying = title;
  Put(lying, 2, 2, 200);  // its length field says more than the record holds
  struct Case {
    const char* name;
    std::uint16_t record;
    Bytes packet;
    bool reaches;
  };
  const Case cases[] = {
      {"an appear packet under 208", 208, walking(9001, 67), true},
      {"an appear packet under 201", 201, walking(9002, 67), false},
      {"an appear packet cut short", 208, walking(9003, 40), false},
      {"an appear packet grown long", 208, walking(9004, 90), false},
      {"a chat room sign", 201, title, true},
      {"a chat room sign whose length lies", 201, lying, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    mode->storedPackets.clear();
    mode->RestorePacketSnapshot(MakeGameChunk(10000, {{c.record, c.packet}}));
    EXPECT_EQ(mode->storedPackets.size(), c.reaches ? 1u : 0u);
  }
  // The appear handler made the actor.
  EXPECT_NE(Actor(9001), nullptr);
  for (std::uint32_t id : {9002u, 9003u, 9004u}) EXPECT_EQ(Actor(id), nullptr) << id;
  EXPECT_EQ(mode->m_chatRoomOwners[55], 7001u);
}

TEST_F(ReplayPlaybackTest, AProgressNoticeGivesThePlayerItsDisplayInMilliseconds) {
  StartOnGrid();
  Bytes notice = AtTableLength(0x02F0);
  ASSERT_GE(notice.size(), 10u);
  Put(notice, 6, 4, 12);
  FeedAndPass(notice);
  const std::vector<LoggedActorMsg> shown = mode->ActorMessages(82);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].actor, mode->m_world->player);
  EXPECT_EQ(g_clientState.m_progressFlag, 1);
  // A count of seconds past what fits is held at the largest.
  Put(notice, 6, 4, 0xFFFFFFFF);
  FeedAndPass(notice);
  ASSERT_EQ(mode->ActorMessages(82).size(), 2u);
}

TEST_F(ReplayPlaybackTest, NoSocketIsPolledWrittenDialledOrClosedDuringPlayback) {
  plat::ScopedInjectingSockets sockets;
  std::uint16_t port = 0;
  const plat::SocketHandle listener = sockets.ListenLoopback(&port);
  ASSERT_NE(listener, plat::kNoSocket);
  CConnection live;
  ServerAddress address;
  std::snprintf(address.ip, sizeof address.ip, "127.0.0.1");
  address.port = port;
  ASSERT_TRUE(live.Connect(address));
  StartLoop("prontera.rsw", &live);

  LoopReplay replay(connection);
  replay.state = ReplayState::kPlaying;
  // A recorded server move (to another address), the recorded skill (which sends a request), an
  // echo id (answered at once outside a playback), a disconnect reason.
  Bytes move = Packet(0x0092, 28);
  PutText(move, 2, "prontera.gat");
  Put32(move, 22, 0x0100007F);
  move[26] = 0x10;
  move[27] = 0x27;
  Bytes skill(22, 0);
  support::PutU16(skill, 0, 0x08AE);
  support::PutU16(skill, 2, 905);
  support::PutU16(skill, 4, 22);
  Put32(skill, 6, 69);
  Put32(skill, 10, 10000);
  for (const Bytes& r : {Packet(0x085A, 2), skill, move}) replay.due.push_back(r);

  const int selects = sockets.selectCalls;
  const std::size_t sends = sockets.sendSizes.size(), connects = sockets.connects.size();
  for (int pass = 0; pass < 3; ++pass) mode->OnUpdate();
  EXPECT_TRUE(replay.due.empty());
  EXPECT_EQ(sockets.selectCalls, selects);
  EXPECT_EQ(sockets.sendSizes.size(), sends);
  EXPECT_EQ(sockets.connects.size(), connects);
  EXPECT_TRUE(live.IsOpen());
  EXPECT_EQ(live.GetSendQueue().GetSize(), 0);

  // The same pass outside a playback polls its socket.
  replay.state = ReplayState::kIdle;
  mode->ProcessPackets();
  EXPECT_GT(sockets.selectCalls, selects);
  mode->OnExit();
  mode.reset();
  g_modeController.current = nullptr;
  live.Disconnect();
  sockets.Close(listener);
}

}  // namespace

namespace {

TEST_F(ReplayPlaybackTest, NothingArrivingWhileAMapChangeHoldsTheRecordingIsRecorded) {
  StartLoop();
  LoopReplay replay(connection);
  replay.state = ReplayState::kRecording;
  Bytes change = Packet(0x0091, 22);
  PutText(change, 2, "elsewhere.gat");
  Bytes tick = Packet(0x007F, 6);
  Put32(tick, 2, 1234);
  Feed(tick);
  Feed(change);
  FeedAndPass(tick);
  EXPECT_EQ(replay.state, ReplayState::kRecordingHeld);
  // The tick before the change and the change itself, not the tick after it.
  ASSERT_EQ(replay.records.size(), 2u);
  EXPECT_EQ(replay.records[0], tick);
  EXPECT_EQ(replay.records[1], change);
  // A playback crosses the same change held, and goes on once the map is entered.
  replay.state = ReplayState::kPlaying;
  Bytes third = Packet(0x0091, 22);
  PutText(third, 2, "third.gat");
  replay.due.push_back(third);
  Pass();
  EXPECT_EQ(replay.state, ReplayState::kPlayingHeld);
  EXPECT_EQ(connection.sent.size(), 0u);
}

}  // namespace
