// The game mode's packet loop: the raw account id, replay playback and recording, the packets handled
// in the loop, echo ids, families not handled yet, unknown ids, nested passes inside a handler's box.
#include <algorithm>
#include <chrono>
#include <thread>

#include "core/Trace.h"
#include "game/handlers/GamePacketHandlers.h"
#include "game/handlers/PacketView.h"
#include "game/packets/GamePacketsTest.h"
#include "net/Connection.h"
#include "render/RenderGlobals.h"
#include "state/SkillEntry.h"

namespace {

Bytes AttackRange(std::int16_t range) {
  Bytes p = GamePacketsTest::Packet(0x013A, 4);
  support::PutU16(p, 2, static_cast<std::uint16_t>(range));
  return p;
}

// Catches the trace lines of a scope.
struct TraceLines {
  TraceLines() {
    SetTraceCatcher([this](const std::string& line) { lines.push_back(line); });
  }
  ~TraceLines() { SetTraceCatcher(nullptr); }
  TraceLines(const TraceLines&) = delete;
  TraceLines& operator=(const TraceLines&) = delete;
  int Count(const std::string& line) const {
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
  }
  std::vector<std::string> lines;
};

using GamePacketLoopTest = GamePacketsTest;

TEST_F(GamePacketLoopTest, RawAccountIdIsTakenWholeAndDispatchWaitsForTheNextPass) {
  StartLoop();
  g_clientState.m_attackRange = 0;
  RawAccountIdWait = true;
  FeedAndPass({0x01, 0x02, 0x03});
  EXPECT_TRUE(RawAccountIdWait);
  EXPECT_EQ(connection.GetReceiveQueue().GetSize(), 3);

  Bytes rest = {0x04};
  const Bytes range = AttackRange(7);
  rest.insert(rest.end(), range.begin(), range.end());
  FeedAndPass(rest);
  EXPECT_FALSE(RawAccountIdWait);
  EXPECT_EQ(connection.GetReceiveQueue().GetSize(), 4);  // exactly the id's 4 bytes were taken
  EXPECT_EQ(g_clientState.m_attackRange, 0);

  Pass();
  EXPECT_EQ(g_clientState.m_attackRange, 7);
}

TEST_F(GamePacketLoopTest, PlaybackDispatchesRecordedPacketsAndLeavesTheConnectionAlone) {
  StartLoop();
  LoopReplay replay(connection);
  replay.state = ReplayState::kPlaying;
  ReplayPlayback = true;
  UIWindowMgr::GetInstance()->MakeWindow(kReplayControlWnd);
  log.events.clear();
  replay.due.push_back(AttackRange(9));
  Bytes scores = Packet(0x02DE, 6);
  support::PutU16(scores, 2, 3);
  Feed(scores);
  RawAccountIdWait = true;  // not read during playback either

  Pass();
  EXPECT_EQ(g_clientState.m_attackRange, 9);
  EXPECT_EQ(connection.GetReceiveQueue().GetSize(), 6);
  EXPECT_NE(g_clientState.m_battleScores[0], 3);
  EXPECT_TRUE(RawAccountIdWait);
  EXPECT_TRUE(log.Has("send 187 60 0"));
  EXPECT_EQ(replay.finishedPasses, 1);
  EXPECT_TRUE(replay.records.empty());
}

TEST_F(GamePacketLoopTest, RecordingWritesEachPacketBeforeItsHandlerRuns) {
  StartLoop();
  LoopReplay replay(connection);
  replay.state = ReplayState::kRecording;
  UIWindowMgr::GetInstance()->MakeWindow(kReplayRECControlWnd);
  log.events.clear();
  Feed(Packet(0x085A, 2));
  FeedAndPass(AttackRange(4));

  ASSERT_EQ(replay.records.size(), 2u);
  EXPECT_EQ(replay.records[0], Packet(0x085A, 2));
  EXPECT_EQ(replay.sentAtRecord[0], 0u);  // the echo's answer came after its record
  EXPECT_EQ(replay.sentAtRecord[1], 1u);
  EXPECT_EQ(replay.kept, (std::vector<int>{0x085A, 0x013A}));
  EXPECT_EQ(replay.periodicHeaders, 1);
  EXPECT_TRUE(log.Has("send 198 116 0"));
  EXPECT_EQ(replay.finishedPasses, 1);

  // Not recording: nothing is written, the latest packets are still offered.
  replay.state = ReplayState::kIdle;
  FeedAndPass(AttackRange(5));
  EXPECT_EQ(replay.records.size(), 2u);
  EXPECT_EQ(replay.kept.size(), 3u);
}

TEST_F(GamePacketLoopTest, PacketsHandledInTheLoopStoreTheirValues) {
  StartLoop();
  struct Case {
    const char* what;
    std::function<Bytes()> packet;
    std::function<void()> before;
    std::function<void()> check;
  };
  CClientState& state = g_clientState;
  const Case cases[] = {
      {"attack range, signed", [] { return AttackRange(-3); }, [] {},
       [&] { EXPECT_EQ(state.m_attackRange, -3); }},
      {"side scores",
       [] {
         Bytes p = Packet(0x02DE, 6);
         support::PutU16(p, 2, 12);
         support::PutU16(p, 4, 0xFFFE);
         return p;
       },
       [] {},
       [&] {
         EXPECT_EQ(state.m_battleScores[0], 12);
         EXPECT_EQ(state.m_battleScores[1], -2);
         // The score overlay draws the same pair.
         EXPECT_EQ(TeamScores[0], 12);
         EXPECT_EQ(TeamScores[1], -2);
       }},
      {"store search values",
       [] {
         Bytes p = Packet(0x083D, 6);
         support::PutU16(p, 2, 40);
         support::PutU16(p, 4, 50);
         return p;
       },
       [] {},
       [&] {
         EXPECT_EQ(state.m_storeSearchValues[0], 40);
         EXPECT_EQ(state.m_storeSearchValues[1], 50);
       }},
      {"guild tab mask",
       [] {
         Bytes p = Packet(0x014E, 6);
         Put32(p, 2, 0x93);
         return p;
       },
       [] {}, [&] { EXPECT_EQ(state.m_guildTabMask, 0x93u); }},
      {"server wait over", [] { return Packet(0x0093, 2); }, [this] { mode->m_serverWait = 1; },
       [this] { EXPECT_EQ(mode->m_serverWait, 0); }},
      {"skill removed",
       [] {
         Bytes p = Packet(0x0441, 4);
         support::PutU16(p, 2, 28);
         return p;
       },
       [&] {
         SkillEntry skill;
         skill.skillId = 28;
         state.m_skillTreeMaps[0].push_back(skill);
       },
       [&] { EXPECT_TRUE(state.m_skillTreeMaps[0].empty()); }},
      {"no packet encryption", [] { return Packet(0x01C7, 2); }, [] {},
       [this] {
         ASSERT_FALSE(errors.texts.empty());
         EXPECT_EQ(errors.texts.back(), "No Packet Encryption !!!");
       }},
      {"trade offer returned", [] { return Packet(0x00F1, 2); },
       [&, this] {
         mode->m_tradeOpen = 1;
         state.m_money = 100;
         InventoryItem item;
         item.index = 5;
         item.itemId = "501";
         item.count = 3;
         state.m_myTradeItems[0] = item;
         state.m_myTradeMoney = 40;
       },
       [&, this] {
         EXPECT_EQ(mode->m_tradeOpen, 0);
         EXPECT_EQ(state.m_money, 140);
         EXPECT_EQ(state.m_myTradeMoney, 0);
         EXPECT_EQ(state.m_myTradeItems[0].count, 0);
         EXPECT_EQ(state.GetInventoryItemByIndex(5).count, 3);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.before();
    FeedAndPass(c.packet());
    c.check();
    EXPECT_EQ(connection.GetReceiveQueue().GetSize(), 0);
  }
}

TEST_F(GamePacketLoopTest, TradeMoneyComesBackSaturated) {
  StartLoop();
  g_clientState.m_money = 2147483000;
  g_clientState.m_myTradeMoney = 1000000;
  FeedAndPass(Packet(0x00F1, 2));
  EXPECT_EQ(g_clientState.m_money, 2147483647);
}

TEST_F(GamePacketLoopTest, EchoIdsAreAnsweredWithTheIdPlus0x2AAndNothingElse) {
  StartLoop();
  const std::pair<int, int> cases[] = {
      {0x085A, 0x0884}, {0x0883, 0x08AD}, {0x0917, 0x0941}, {0x0940, 0x096A}};
  for (const auto& [id, answer] : cases) {
    SCOPED_TRACE(id);
    connection.sent.clear();
    FeedAndPass(Packet(id, 2));
    ASSERT_EQ(connection.sent.size(), 1u);
    EXPECT_EQ(connection.sent[0], Packet(answer, 2));
  }
}

TEST_F(GamePacketLoopTest, FamiliesNotBuiltYetAreConsumedAndSaidOnce) {
  StartLoop();
  // A row of the game mode whose handler is not installed stands for a family not built yet.
  PacketTable().Install(PacketOwner::kGame, 0x02F0, nullptr);
  TraceLines trace;
  Feed(AtTableLength(0x02F0));
  Feed(AtTableLength(0x02F0));
  FeedAndPass(AttackRange(6));
  PacketTable().Install(PacketOwner::kGame, 0x02F0, GameHandler<&CGameMode::OnProgressNotice>);
  EXPECT_EQ(trace.Count("game packet 0x02F0 (snapshot restore) not handled yet"), 1);
  EXPECT_EQ(g_clientState.m_attackRange, 6);  // the queue was not emptied
}

TEST_F(GamePacketLoopTest, UnknownIdsEmptyTheQueuesAndSaySo) {
  StartLoop();
  struct Case {
    int id;
    const char* line;
  };
  const Case cases[] = {
      {0x0074, "game packet 0x0074 (3 bytes) unknown: the connection's queues are emptied"},
      {0x0884, "game packet 0x0884 (2 bytes) unknown: the connection's queues are emptied"},
      {0x0400, "game packet 0x0400 (4 bytes) unknown: the connection's queues are emptied"},
      {0xFFFF, "game packet 0xFFFF (4 bytes) unknown: the connection's queues are emptied"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    TraceLines trace;
    g_clientState.m_attackRange = 0;
    Feed(AtTableLength(c.id));
    FeedAndPass(AttackRange(8));
    EXPECT_EQ(g_clientState.m_attackRange, 0);
    EXPECT_EQ(connection.GetReceiveQueue().GetSize(), 0);
    EXPECT_EQ(trace.Count(c.line), 1);
  }
}

TEST_F(GamePacketLoopTest, AnUnknownIdDropsARequestNotSentYet) {
  support::ScriptedPeer peer;
  CConnection live;
  StartLoop("prontera.rsw", &live);
  ServerAddress address;
  std::snprintf(address.ip, sizeof address.ip, "127.0.0.1");
  address.port = peer.Port();
  const std::pair<int, bool> cases[] = {{0x0093, true}, {0x0074, false}};
  for (const auto& [id, sent] : cases) {
    SCOPED_TRACE(id);
    ASSERT_TRUE(live.Connect(address));
    ASSERT_TRUE(peer.Accept());
    live.SetSendNotBefore(clock.NowMs() + 500);
    mode->SendTickRequest(true);  // queued: the connection waits before sending
    live.InjectReceived(AtTableLength(id).data(), static_cast<int>(AtTableLength(id).size()));
    Pass();
    clock.Advance(600);
    for (int i = 0; i < 5; ++i) {
      live.Poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    const Bytes arrived = peer.ReadAvailable(100);
    EXPECT_EQ(arrived.size(), sent ? 6u : 0u);
    live.Disconnect();
    peer.CloseClient();
  }
}

TEST_F(GamePacketLoopTest, APacketInsideADisconnectBoxHasItsOwnBuffer) {
  StartLoop();
  Bytes outer = Packet(0x0081, 3);
  outer[2] = 2;
  Bytes inner = Packet(0x0081, 3);
  inner[2] = 9;
  insideBox = [&] {
    Feed(AttackRange(11));
    Feed(inner);
  };
  FeedAndPass(outer);
  // The box of the outer packet showed its own reason; the inner packets ran in a pass of its own
  // buffer (the inner notice's box was refused while the outer one ran) and left the outer packet
  // intact. The inner notice left the game: it was the last packet that pass read.
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "M5");
  EXPECT_EQ(g_clientState.m_attackRange, 11);
  ASSERT_GE(mode->m_packetBuffers.size(), 2u);
  EXPECT_EQ(mode->m_packetBuffers[0][2], 2);
  EXPECT_EQ(mode->m_packetBuffers[1][0], 0x81);  // the inner notice came last there
  EXPECT_EQ(mode->m_packetBuffers[1][2], 9);
  EXPECT_EQ(mode->m_packetDepth, 0);
}

TEST_F(GamePacketLoopTest, BytesPastAShortPacketReadAsZero) {
  StartLoop();
  // A long packet of ones, then a short one: its bytes past its length are 0 again.
  Bytes first = AtTableLength(0x0196, 0x11);
  Feed(first);
  FeedAndPass(AttackRange(1));
  const std::vector<std::uint8_t>& buffer = mode->m_packetBuffers[0];
  for (std::size_t i = 4; i < first.size() + 8; ++i) EXPECT_EQ(buffer[i], 0) << i;
}

}  // namespace

namespace {

TEST(GamePacketView, ReadsStopAtThePacketsEndAndTextsAtTheirField) {
  const std::uint8_t bytes[] = {0x91, 0x00, 'a', 'b', 'c', 0x00, 'x', 0xFE, 0xFF, 0x7F, 0x11};
  const PacketView view(bytes, 9);  // the last two bytes lie past the packet
  struct Case {
    const char* what;
    std::int64_t got, expected;
  };
  const Case cases[] = {
      {"id", view.Id(), 0x0091},
      {"u16 across the end", view.U16(8), 0xFF},
      {"u32 past the end", view.U32(9), 0},
      {"i16", view.I16(7), -2},
      {"negative offset", view.U8(-1), 0},
      {"i32 within", view.I32(5), static_cast<std::int32_t>(0xFFFE7800u)},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
  EXPECT_EQ(view.Text(2, 24), "abc");
  EXPECT_EQ(view.Text(2, 2), "ab");          // a full field has no terminator of its own
  EXPECT_EQ(view.Text(6, 24), "x\xFE\xFF");  // cut at the packet's end
  EXPECT_EQ(view.Text(20, 4), "");
  EXPECT_EQ(PacketView(nullptr, 5).U8(0), 0);
  const PacketView::Position at = PacketView(bytes, 9).PackedPosition(2);
  EXPECT_EQ(at.x, 'a' << 2 | 'b' >> 6);
}

}  // namespace
