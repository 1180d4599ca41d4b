// The connection and map transition packets, fed through the game mode's connection: map accept, map
// change, server move and its reconnect, the server clock, disconnect reasons, the return to the
// character selection, the memorial dungeon, the map kind, type and property packets, and the base
// job reduction.
#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <limits>
#include <thread>

#include "actor/Player.h"
#include "core/Mode.h"
#include "game/handlers/BaseJob.h"
#include "game/mode/MapWeather.h"
#include "game/packets/GamePacketsTest.h"
#include "net/Connection.h"
#include "support/platform/InjectingSockets.h"

namespace {

Bytes MapChange(const std::string& name, int x, int y) {
  Bytes p = GamePacketsTest::Packet(0x0091, 22);
  GamePacketsTest::PutText(p, 2, name.substr(0, 16));
  support::PutU16(p, 18, static_cast<std::uint16_t>(x));
  support::PutU16(p, 20, static_cast<std::uint16_t>(y));
  return p;
}

Bytes ServerMove(const std::string& name, std::uint32_t address, std::uint16_t port) {
  Bytes p = GamePacketsTest::Packet(0x0092, 28);
  GamePacketsTest::PutText(p, 2, name);
  support::PutU16(p, 18, 33);
  support::PutU16(p, 20, 44);
  GamePacketsTest::Put32(p, 22, address);
  support::PutU16(p, 26, port);
  return p;
}

Bytes WithByte(int id, std::size_t length, std::size_t at, std::uint8_t value) {
  Bytes p = GamePacketsTest::Packet(id, length);
  p[at] = value;
  return p;
}

// 127.0.0.1 as the packet carries it: the first number in the first byte.
constexpr std::uint32_t kLoopback = 0x0100007Fu;

// What the peer reads of the first `count` bytes the connection sends, polling it between reads.
support::Bytes ReadSent(CConnection& live, support::ScriptedPeer& peer, std::size_t count) {
  support::Bytes got;
  for (int i = 0; i < 50 && got.size() < count; ++i) {
    live.Poll();
    const support::Bytes more = peer.ReadAvailable(10);
    got.insert(got.end(), more.begin(), more.end());
  }
  return got;
}

class GameTransitionsTest : public GamePacketsTest {
 protected:
  GameTransitionsTest() {
    std::memset(g_clientState.m_currentMapName, 0, sizeof g_clientState.m_currentMapName);
    std::strcpy(g_clientState.m_currentMapName, "prontera");
  }
};

TEST_F(GameTransitionsTest, MapChangeToTheSameMapEntersItAgain) {
  StartLoop("prontera.rsw");
  clock.step = 1;  // the fade-out waits on the clock
  // The fade's start is shared by every mode; a value the fake clock never shows tells whether this
  // map change started it, whatever ran before.
  CMode::fadeStartTime = 0xFFFF0000u;
  const std::uint32_t fadeBefore = CMode::fadeStartTime;
  FeedAndPass(MapChange("prontera.gat", 120, 87));
  clock.step = 0;
  EXPECT_EQ(g_modeController.pendingType, -1);
  EXPECT_TRUE(waitLog.empty());
  EXPECT_EQ(connection.Of(0x007D).size(), 1u);
  EXPECT_NE(CMode::fadeStartTime, fadeBefore);
  EXPECT_TRUE(mode->fadeInPending) << "the picture and the music fade in again at the next frame";
  EXPECT_EQ(g_clientState.m_posX, 120);
  EXPECT_EQ(g_clientState.m_posY, 87);
}

TEST_F(GameTransitionsTest, MapEntryForgetsThePickUpsAskedForOnTheMapBefore) {
  StartLoop("prontera.rsw");
  mode->AddPickUpRequest(70);
  mode->AddPickUpRequest(71);
  clock.step = 1;
  FeedAndPass(MapChange("prontera.gat", 120, 87));
  clock.step = 0;
  ASSERT_EQ(connection.Of(0x007D).size(), 1u) << "the map was entered again";
  EXPECT_FALSE(mode->HasPickUpRequest(70)) << "the same id may name another item here";
  EXPECT_FALSE(mode->HasPickUpRequest(71));
}

TEST_F(GameTransitionsTest, MapChangeToAnotherMapSwitchesTheModeBehindTheWaitWindow) {
  StartLoop("prontera.rsw");
  FeedAndPass(MapChange("other.gat", 5, 6));
  EXPECT_EQ(g_modeController.pendingType, kModeGame);
  EXPECT_STREQ(g_modeController.pendingWorld, "other.rsw");
  EXPECT_STREQ(g_clientState.m_currentMapName, "other");
  EXPECT_EQ(waitLog, (std::vector<std::string>{"wait opened", "wait M121 17 1"}));
  EXPECT_EQ(UIWindowMgr::GetInstance()->GetModalResult(), 170);
  EXPECT_TRUE(connection.Of(0x007D).empty());
}

TEST_F(GameTransitionsTest, MapNamesThatAreNoPlainFileNameAreRefused) {
  const std::string sixteen = "abcdefghijkl.gat";
  struct Case {
    std::string name;
    bool taken;
  };
  const Case cases[] = {
      {"other.gat", true},
      {sixteen, true},
      {"a.gat", true},
      {"abc", false},
      {".gat", false},
      {"../x.gat", false},
      {"a/b.gat", false},
      {"a\\b.gat", false},
      {"c:xy.gat", false},
      {"ab\x01"
       "cd.gat",
       false},
      {"ab..c.gat", false},
      {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartLoop("prontera.rsw");
    g_modeController.pendingType = -1;
    std::strcpy(g_clientState.m_currentMapName, "prontera");
    FeedAndPass(MapChange(c.name, 1, 2));
    EXPECT_EQ(g_modeController.pendingType, c.taken ? kModeGame : -1);
    if (c.taken) {
      EXPECT_EQ(std::string(g_modeController.pendingWorld), c.name.substr(0, c.name.size() - 4) + ".rsw");
    }
    Stop();
  }
}

TEST_F(GameTransitionsTest, MapChangeEndsOneMapStatusEntryAndAServerMoveAllOfThem) {
  using Entry = UIWindowMgr::StatusIconEntry;
  auto kinds = [] {
    std::vector<int> out;
    for (const Entry& e : UIWindowMgr::GetInstance()->statusIcons) out.push_back(e.kind);
    return out;
  };
  struct Case {
    const char* map;
    std::vector<int> before, after;
  };
  const Case cases[] = {
      {"prontera.gat", {5, 201, 200, 201}, {5, 200, 201}},  // the same map: the first of 200 or 201 goes
      {"other.gat", {200, 7}, {7}},                         // another map too
      {"other.gat", {5, 7}, {5, 7}},                        // none of them: nothing goes
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.map);
    std::strcpy(g_clientState.m_currentMapName, "prontera");
    StartLoop("prontera.rsw");
    clock.step = 1;  // a same-map change fades out on the clock
    auto& icons = UIWindowMgr::GetInstance()->statusIcons;
    icons.clear();
    for (int kind : c.before) icons.push_back(Entry{kind, {}});
    FeedAndPass(MapChange(c.map, 10, 10));
    clock.step = 0;
    EXPECT_EQ(kinds(), c.after);
    Stop();
  }

  plat::ScopedInjectingSockets sockets;
  sockets.failOpen = true;
  StartLoop();
  answers = {kBoxClosed};  // the refused connect's box, closed: the mode stays
  UIWindowMgr::GetInstance()->statusIcons.assign(3, Entry{201, {}});
  FeedAndPass(ServerMove("sample.gat", kLoopback, 6000));
  EXPECT_TRUE(UIWindowMgr::GetInstance()->statusIcons.empty());
  Stop();
}

TEST_F(GameTransitionsTest, TheMarkedShopCellStaysOnlyOnTheMapItWasFoundOn) {
  // The store search marks the cell of a shop it found (0x083D); the cell names a place on that map.
  struct Case {
    const char* map;  // null: a move to another map server
    std::int16_t x, y;
  };
  const Case cases[] = {{"prontera.gat", 61, 72}, {"other.gat", -1, -1}, {nullptr, -1, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.map ? c.map : "server move");
    std::strcpy(g_clientState.m_currentMapName, "prontera");
    plat::ScopedInjectingSockets sockets;
    sockets.failOpen = true;
    StartLoop("prontera.rsw");
    clock.step = 1;          // a same-map change fades out on the clock
    answers = {kBoxClosed};  // the refused connect's box, closed: the mode stays
    Bytes marked = Packet(0x083D, 6);
    support::PutU16(marked, 2, 61);
    support::PutU16(marked, 4, 72);
    FeedAndPass(marked);
    ASSERT_EQ(g_clientState.m_storeSearchValues[0], 61);
    ASSERT_EQ(g_clientState.m_storeSearchValues[1], 72);
    FeedAndPass(c.map ? MapChange(c.map, 10, 10) : ServerMove("sample.gat", kLoopback, 6000));
    clock.step = 0;
    EXPECT_EQ(g_clientState.m_storeSearchValues[0], c.x);
    EXPECT_EQ(g_clientState.m_storeSearchValues[1], c.y);
    Stop();
  }
}

TEST_F(GameTransitionsTest, EntryQueuePacketsGoWholeToTheEntryQueueManager) {
  GameRecordingGroupDWindows groupD{log};
  StartLoop();
  const int ids[] = {0x08D8, 0x08D9, 0x08DB, 0x08DC, 0x08DE, 0x08DF, 0x08E1, 0x090E};
  for (int id : ids) {
    SCOPED_TRACE(id);
    log.events.clear();
    Bytes p = AtTableLength(id, 0x5A);
    FeedAndPass(p);
    char hex[8];
    std::snprintf(hex, sizeof hex, "%04X", id);
    std::string expected = std::string("entry queue ") + hex;
    for (std::uint8_t b : p) {
      std::snprintf(hex, sizeof hex, " %02X", b);
      expected += hex;
    }
    EXPECT_EQ(log.With("entry queue"), std::vector<std::string>{expected});
    EXPECT_TRUE(connection.sent.empty());  // consumed: nothing answered, the queues kept
  }
}

TEST_F(GameTransitionsTest, ServerMoveReconnectsAndHoldsRequestsUntilTheAccept) {
  support::ScriptedPeer peer;
  CConnection live;
  StartLoop("prontera.rsw", &live);
  g_clientState.m_accountId = 2000001;
  g_clientState.m_charId = 150001;
  g_clientState.m_loginId1 = 77;
  live.InjectReceived(ServerMove("sample.gat", kLoopback, peer.Port()).data(), 28);
  Pass();
  ASSERT_EQ(mode->m_connected, 1);
  ASSERT_TRUE(peer.Accept());
  EXPECT_EQ(mode->m_serverWait, 1);
  EXPECT_STREQ(g_clientState.m_currentMapName, "sample");
  EXPECT_STREQ(g_clientState.m_mapServerAddress.ip, "127.0.0.1");
  EXPECT_EQ(g_clientState.m_mapServerAddress.port, peer.Port());
  EXPECT_EQ(g_clientState.m_posX, 33);
  EXPECT_EQ(waitLog, (std::vector<std::string>{"wait opened", "wait M122 16 1"}));

  // The enter request goes out a second later; a request made meanwhile waits for the accept.
  mode->SendTickRequest(true);
  clock.Advance(1001);
  const support::Bytes enter = ReadSent(live, peer, 19);
  ASSERT_EQ(enter.size(), 19u);
  EXPECT_EQ(enter[0] | enter[1] << 8, 0x0436);
  EXPECT_EQ(enter[2] | enter[3] << 8 | enter[4] << 16 | enter[5] << 24, 2000001);
  EXPECT_EQ(enter[6] | enter[7] << 8 | enter[8] << 16 | enter[9] << 24, 150001);
  EXPECT_EQ(enter[10], 77);

  Bytes accept = Packet(0x0073, 11);
  peer.Send(accept);
  support::Bytes held;
  for (int i = 0; i < 100 && held.size() < 6; ++i) {
    Pass();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    const support::Bytes more = peer.ReadAvailable(5);
    held.insert(held.end(), more.begin(), more.end());
  }
  ASSERT_EQ(held.size(), 6u);
  EXPECT_EQ(held[0] | held[1] << 8, 0x0360);
  EXPECT_EQ(g_modeController.pendingType, kModeGame);
  EXPECT_STREQ(g_modeController.pendingWorld, "sample.rsw");
}

// A server move to a host name whose resolver answers late: the mode waits behind the wait window with
// its packet loop running and the connection under way, and the enter request goes out to the address
// the answer gave once the connect is made.
TEST_F(GameTransitionsTest, ServerMoveToAHostNameWaitsForTheLookUpWithoutHoldingUpTheLoop) {
  support::ScriptedPeer peer;
  plat::ScopedInjectingSockets sockets;
  sockets.slowHosts = {"map.velmoria.test"};
  CConnection live;
  StartLoop("prontera.rsw", &live);
  g_clientState.m_accountId = 2000001;
  Bytes move = AtTableLength(0x0AC7, 0);
  ASSERT_EQ(move.size(), 156u);
  PutText(move, 2, "sample.gat");
  Put32(move, 22, 0x01FFFF0Au);  // 10.255.255.1, which the answer overrides
  support::PutU16(move, 26, 1);
  PutText(move, 28, "map.velmoria.test:" + std::to_string(peer.Port()));
  live.InjectReceived(move.data(), static_cast<int>(move.size()));
  Pass();
  ASSERT_EQ(mode->m_connected, 1);
  EXPECT_EQ(waitLog, (std::vector<std::string>{"wait opened", "wait M122 16 1"}));
  clock.Advance(1001);
  for (int i = 0; i < 5; ++i) Pass();
  EXPECT_TRUE(live.IsLookingUp());
  EXPECT_TRUE(sockets.connects.empty());
  EXPECT_TRUE(boxes.empty());

  sockets.AnswerLookUps("map.velmoria.test", "127.0.0.1");
  Pass();
  ASSERT_EQ(sockets.connects.size(), 1u);
  EXPECT_EQ(sockets.connects[0].address, kLoopback);
  ASSERT_TRUE(peer.Accept());
  const support::Bytes enter = ReadSent(live, peer, 19);
  ASSERT_EQ(enter.size(), 19u);
  EXPECT_EQ(enter[0] | enter[1] << 8, 0x0436);
  EXPECT_EQ(enter[2] | enter[3] << 8 | enter[4] << 16 | enter[5] << 24, 2000001);
}

TEST_F(GameTransitionsTest, ServerMoveDuringPlaybackShowsTheWaitWindowOnly) {
  plat::ScopedInjectingSockets sockets;
  StartLoop();
  LoopReplay replay(connection);
  replay.state = ReplayState::kPlaying;
  ReplayPlayback = true;
  replay.due.push_back(ServerMove("sample.gat", kLoopback, 6000));
  Pass();
  EXPECT_TRUE(sockets.connects.empty());
  EXPECT_EQ(sockets.startCalls + static_cast<int>(sockets.sendSizes.size()), 0);
  EXPECT_EQ(waitLog, (std::vector<std::string>{"wait opened", "wait M122 16 1"}));
  EXPECT_EQ(replay.state, ReplayState::kPlaying);
}

TEST_F(GameTransitionsTest, RefusedReconnectGoesBackToTheLoginWindowUnlessTheBoxIsClosed) {
  const std::pair<int, bool> cases[] = {{kIdOk, true}, {kBoxClosed, false}};
  for (const auto& [answer, toLogin] : cases) {
    SCOPED_TRACE(answer);
    plat::ScopedInjectingSockets sockets;
    sockets.failOpen = true;
    StartLoop();
    answers = {answer};
    boxes.clear();
    g_modeController.pendingType = -1;
    FirstLoginSubState = 0;
    FeedAndPass(ServerMove("sample.gat", kLoopback, 6000));
    EXPECT_EQ(mode->m_connected, 0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "M1");
    EXPECT_EQ(boxes[0].caption, "M3574");
    EXPECT_EQ(g_modeController.pendingType, toLogin ? kModeLogin : -1);
    if (toLogin) {
      EXPECT_STREQ(g_modeController.pendingWorld, "login.rsw");
      EXPECT_EQ(FirstLoginSubState, 3);
    }
    Stop();
  }
}

TEST_F(GameTransitionsTest, ServerTickSetsTheClockFirstAndCorrectsItLater) {
  StartLoop();
  Bytes tick = Packet(0x007F, 6);
  Put32(tick, 2, 5000);
  const std::uint32_t now = clock.NowMs();
  mode->m_lastTickRequestTime = now - 30;
  mode->m_tickReplyPending = 0;
  FeedAndPass(tick);
  EXPECT_EQ(g_clientState.m_serverTickBase, now - 5000);
  EXPECT_EQ(mode->m_tickReplyPending, 1);
  EXPECT_EQ(mode->m_tickReplyCount, 1);
  EXPECT_EQ(g_clientState.m_pingSamples.back(), 30u);
  // A later stamp behind the local clock is one late stamp: the clock stays.
  Put32(tick, 2, 1000);
  FeedAndPass(tick);
  EXPECT_EQ(g_clientState.m_serverTickBase, now - 5000);
  EXPECT_EQ(mode->m_tickReplyCount, 2);
}

TEST_F(GameTransitionsTest, DisconnectReasonsChooseTheirTextAndReturnToTheLoginWindow) {
  struct Case {
    int reason;
    int service;
    const char* text;  // null: no box
  };
  const Case cases[] = {
      {1, 1, "M4"},   {2, 1, "M5"},    {3, 1, "M241"},    {4, 1, "M264"},    {5, 1, "M305"},
      {9, 1, "M529"}, {10, 1, "M530"}, {110, 1, "M1589"}, {113, 1, "M2021"}, {7, 1, "M3"},
      {0, 0, "M3"},   {15, 4, "M579"}, {15, 1, nullptr},  {15, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    ServiceType = c.service;
    StartLoop();
    boxes.clear();
    g_modeController.pendingType = -1;
    FeedAndPass(WithByte(0x0081, 3, 2, static_cast<std::uint8_t>(c.reason)));
    if (c.text) {
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_EQ(boxes[0].text, c.text);
      EXPECT_EQ(boxes[0].kind, kBoxKindOk);
      EXPECT_EQ(boxes[0].caption, "M3574");
    } else {
      EXPECT_TRUE(boxes.empty());
    }
    EXPECT_EQ(g_modeController.pendingType, kModeLogin);
    EXPECT_STREQ(g_modeController.pendingWorld, "login.rsw");
    Stop();
  }
}

TEST_F(GameTransitionsTest, ReturnToCharacterSelectionOnlyForTypeOne) {
  const std::pair<int, int> cases[] = {{1, kModeLogin}, {0, -1}, {2, -1}};
  for (const auto& [type, pending] : cases) {
    SCOPED_TRACE(type);
    StartLoop();
    g_modeController.pendingType = -1;
    FirstLoginSubState = 0;
    FeedAndPass(WithByte(0x00B3, 3, 2, static_cast<std::uint8_t>(type)));
    EXPECT_EQ(g_modeController.pendingType, pending);
    EXPECT_EQ(FirstLoginSubState, pending == kModeLogin ? 5 : 0);
    Stop();
  }
}

// A packet that leaves the game ends the pass: what the closed session sent after it is dropped, so a
// map change cannot bring the game back on a connection that is gone. A notice with a box runs the
// loop in the box's frames: whatever those handle, the game is still left once the box is answered.
TEST_F(GameTransitionsTest, WhatFollowsLeavingTheGameInOnePassCannotBringTheGameBack) {
  struct Case {
    const char* name;
    Bytes leaving;
    Bytes after;
    std::size_t boxes;
    bool memorialWindow;
    bool leftBefore = false;  // the game was left before the pass (a lost connection's box)
  };
  const Case cases[] = {
      {"left before the pass, then a map change", {}, MapChange("geffen.gat", 5, 6), 0, false, true},
      {"character selection, then a map change", WithByte(0x00B3, 3, 2, 1), MapChange("geffen.gat", 5, 6), 0,
       false},
      {"character selection, then a server move", WithByte(0x00B3, 3, 2, 1),
       ServerMove("geffen.gat", kLoopback, 6000), 0, false},
      {"disconnect notice, then a map change", WithByte(0x0081, 3, 2, 1), MapChange("geffen.gat", 5, 6), 1,
       false},
      {"disconnect notice twice", WithByte(0x0081, 3, 2, 1), WithByte(0x0081, 3, 2, 2), 1, false},
      {"memorial dungeon closed, then a map change", Packet(0x02D5, 2), MapChange("geffen.gat", 5, 6), 1,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    plat::ScopedInjectingSockets sockets;
    std::strcpy(g_clientState.m_currentMapName, "prontera");
    StartLoop();
    if (c.memorialWindow) UIWindowMgr::GetInstance()->MakeWindow(kMemorialDunWnd);
    boxes.clear();
    waitLog.clear();
    g_modeController.pendingType = -1;
    if (c.leftBefore) g_modeController.SwitchMode(kModeLogin, "login.rsw");
    Bytes both = c.leaving;
    both.insert(both.end(), c.after.begin(), c.after.end());
    FeedAndPass(both);
    EXPECT_EQ(boxes.size(), c.boxes);
    EXPECT_EQ(g_modeController.pendingType, kModeLogin);
    EXPECT_STREQ(g_modeController.pendingWorld, "login.rsw");
    EXPECT_EQ(connection.GetReceiveQueue().GetSize(), 0);
    EXPECT_TRUE(sockets.connects.empty());
    if (c.boxes == 0) {
      // Without a box nothing after the packet ran.
      EXPECT_STREQ(g_clientState.m_currentMapName, "prontera");
      EXPECT_TRUE(waitLog.empty());
    }
    Stop();
  }
}

TEST_F(GameTransitionsTest, MemorialDungeonClosesOnlyWhileItsWindowIsOpen) {
  StartLoop();
  FeedAndPass(Packet(0x02D5, 2));
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(g_modeController.pendingType, -1);

  UIWindowMgr::GetInstance()->MakeWindow(kMemorialDunWnd);
  FeedAndPass(Packet(0x02D5, 2));
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "M1349");
  EXPECT_EQ(UIWindowMgr::GetInstance()->GetWindow(kMemorialDunWnd), nullptr);
  EXPECT_EQ(g_modeController.pendingType, kModeLogin);
}

TEST_F(GameTransitionsTest, MapAcceptSwitchesToTheMapAndPausesARecordingOnlyInItsSecondForm) {
  struct Case {
    int id;
    std::size_t length;
    ReplayState before, after;
    bool windowClosed;
  };
  const Case cases[] = {
      {0x0073, 11, ReplayState::kRecording, ReplayState::kRecording, false},
      {0x02EB, 13, ReplayState::kRecording, ReplayState::kRecordingHeld, true},
      {0x02EB, 13, ReplayState::kPlaying, ReplayState::kPlayingHeld, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    StartLoop();
    LoopReplay replay(connection);
    replay.state = c.before;
    if (c.before == ReplayState::kPlaying) {
      ReplayPlayback = true;
      Bytes p = Packet(c.id, c.length);
      if (c.length > 11) p[11] = 0x5A;
      replay.due.push_back(p);
    }
    UIWindowMgr::GetInstance()->MakeWindow(kReplayRECControlWnd);
    log.events.clear();
    g_modeController.pendingType = -1;
    Bytes p = Packet(c.id, c.length);
    // The packed cell (100, 200), direction 3.
    p[6] = 100 >> 2;
    p[7] = static_cast<std::uint8_t>((100 & 3) << 6 | 200 >> 4);
    p[8] = static_cast<std::uint8_t>((200 & 0xF) << 4 | 3);
    if (c.length > 11) p[11] = 0x5A;
    if (c.before != ReplayState::kPlaying) Feed(p);
    Pass();
    EXPECT_EQ(replay.state, c.after);
    EXPECT_EQ(g_modeController.pendingType, kModeGame);
    EXPECT_STREQ(g_modeController.pendingWorld, "prontera.rsw");
    EXPECT_EQ(log.Has("send 198 87 0"), c.windowClosed);
    EXPECT_EQ(UIWindowMgr::GetInstance()->GetWindow(kReplayRECControlWnd) == nullptr, c.windowClosed);
    if (c.id == 0x02EB) {
      EXPECT_EQ(g_clientState.m_mapAcceptFlag, 0x5A);
    }
    if (c.before != ReplayState::kPlaying) {
      EXPECT_EQ(g_clientState.m_posX, 100);
      EXPECT_EQ(g_clientState.m_posY, 200);
      EXPECT_EQ(g_clientState.m_posDir, 3);
    }
    ReplayPlayback = false;
    Stop();
  }
}

TEST_F(GameTransitionsTest, MapPropertiesSetTheirBitsFlagsAndAnswer) {
  StartLoop();
  struct Case {
    int bit;
    int property;
  };
  const Case cases[] = {{0, 7},  {1, 8},  {2, 9},  {3, 15}, {4, 16}, {5, 17},
                        {6, 18}, {7, 19}, {8, 20}, {9, 40}, {10, 41}};
  CMapPropertyMgr& properties = *CMapPropertyMgr::GetInstance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.property);
    connection.sent.clear();
    mode->m_world->SetMapFlag(CWorld::kFlagGuildWar, 0);
    mode->m_world->SetMapFlag(CWorld::kFlagProperty19, 0);
    Bytes p = Packet(0x099B, 8);
    support::PutU16(p, 2, 21);
    Put32(p, 4, 1u << c.bit);
    FeedAndPass(p);
    for (const Case& other : cases)
      EXPECT_EQ(properties.GetProperty(21, other.property), other.bit == c.bit ? 1 : 0) << other.property;
    EXPECT_EQ(g_clientState.m_mapType, 21);
    EXPECT_EQ(g_clientState.m_mapFlags[0], c.property == 15 ? 1 : 0);
    EXPECT_EQ(g_clientState.m_mapFlags[1], c.property == 16 ? 1 : 0);
    EXPECT_EQ(g_clientState.m_mapFlags[2], c.property == 17 ? 1 : 0);
    EXPECT_EQ(g_clientState.m_mapFlags[3], c.property == 18 ? 1 : 0);
    EXPECT_EQ(mode->m_world->GetMapFlag(CWorld::kFlagGuildWar), c.property == 9 ? 1 : 0);
    EXPECT_EQ(mode->m_world->GetMapFlag(CWorld::kFlagProperty19), c.property == 19 ? 1 : 0);
    EXPECT_EQ(log.Has("chat M1772 FFFF64"), c.property == 20);
    log.events.clear();
    EXPECT_EQ(connection.Ids(), (std::vector<int>{0x0447}));
  }
}

TEST_F(GameTransitionsTest, MapKindAndTypeSetTheWorldAndMapFlags) {
  struct Case {
    int id;
    int value;
    std::array<int, 4> world;  // W1 to W4
    int flagA;
    const char* chat;
  };
  const Case cases[] = {
      {0x0199, 1, {1, 0, 0, 0}, 0, nullptr},
      {0x0199, 5, {1, 0, 0, 0}, 0, nullptr},
      {0x0199, 2, {0, 0, 0, 1}, 0, nullptr},
      {0x0199, 3, {0, 1, 0, 0}, 1, nullptr},
      {0x0199, 4, {0, 0, 0, 0}, 0, "chat M855 9B9BFF"},
      {0x01D6, 5, {1, 0, 0, 0}, 0, nullptr},
      {0x01D6, 8, {0, 1, 0, 0}, 1, nullptr},
      {0x01D6, 18, {0, 1, 0, 0}, 1, nullptr},
      {0x01D6, 19, {1, 0, 1, 0}, 0, nullptr},
      {0x01D6, 11, {0, 0, 0, 0}, 0, nullptr},
      {0x01D6, 2, {0, 0, 0, 0}, 0, nullptr},
  };
  const int indices[4] = {CWorld::kFlagMapMode, CWorld::kFlagGuildWar, CWorld::kFlagProperty19,
                          CWorld::kFlagMode2};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " " + std::to_string(c.value));
    StartLoop();
    g_clientState.m_mapType = 0;
    g_clientState.m_mapFlags[0] = 1;
    Bytes p = Packet(c.id, 4);
    support::PutU16(p, 2, static_cast<std::uint16_t>(c.value));
    FeedAndPass(p);
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(mode->m_world->GetMapFlag(indices[i]), c.world[static_cast<std::size_t>(i)]) << i;
    EXPECT_EQ(g_clientState.m_mapFlags[0], c.flagA);
    if (c.chat) {
      EXPECT_TRUE(log.Has(c.chat));
    }
    if (c.id == 0x01D6) {
      EXPECT_EQ(g_clientState.m_mapType, c.value);
    }
    Stop();
  }
}

// "/mineffect" is the player's own simplified-effects setting: it turns the switch the effects read at
// once, each map starts from it, and the map types that ask for it force the switch on over it.
TEST_F(GameTransitionsTest, TheMinEffectCommandIsEachMapsSimplifiedEffects) {
  StartLoop();
  auto mapType = [&](int type) {
    Bytes p = Packet(0x01D6, 4);
    support::PutU16(p, 2, static_cast<std::uint16_t>(type));
    FeedAndPass(p);
  };
  mode->ExecuteChatCommand(229, nullptr);
  EXPECT_TRUE(mode->SimplifiedEffects());
  EXPECT_TRUE(mode->ClientOption229());
  mapType(2);
  EXPECT_TRUE(mode->SimplifiedEffects()) << "a plain map starts from the setting";
  mode->ExecuteChatCommand(229, nullptr);
  EXPECT_FALSE(mode->SimplifiedEffects());
  EXPECT_FALSE(mode->ClientOption229());
  mapType(8);
  EXPECT_TRUE(mode->SimplifiedEffects()) << "map type 8 forces it";
  mapType(2);
  EXPECT_FALSE(mode->SimplifiedEffects());
  Stop();
}

TEST_F(GameTransitionsTest, MapPropertiesWarnAJobOf4047WhereProperty41IsOff) {
  StartLoop();
  struct Case {
    int job;
    std::uint32_t bits;
    bool warned;
  };
  const Case cases[] = {{4047, 0, true}, {4047, 1u << 10, false}, {4046, 0, false}, {0, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.job);
    g_clientState.m_job = c.job;
    log.events.clear();
    Bytes p = Packet(0x099B, 8);
    support::PutU16(p, 2, 3);
    Put32(p, 4, c.bits);
    FeedAndPass(p);
    EXPECT_EQ(log.Has("chat M2381 FFFF64"), c.warned);
  }
  g_clientState.m_job = 0;
}

TEST_F(GameTransitionsTest, MapTypeWithProperty9SetsFlagsWhateverTheType) {
  StartLoop();
  CMapPropertyMgr::GetInstance()->SetProperty(30, 9, 1);
  CMapPropertyMgr::GetInstance()->SetProperty(30, 15, 1);
  Bytes p = Packet(0x01D6, 4);
  support::PutU16(p, 2, 30);
  FeedAndPass(p);
  EXPECT_EQ(mode->m_world->GetMapFlag(CWorld::kFlagGuildWar), 1);
  EXPECT_EQ(g_clientState.m_mapFlags[0], 1);
}

TEST_F(GameTransitionsTest, MapTypeReappliesThePlayersStatusesUnlessTheGuardIsSet) {
  const std::pair<std::uint8_t, bool> cases[] = {{0, true}, {1, false}};
  for (const auto& [guard, reapplied] : cases) {
    SCOPED_TRACE(guard);
    StartLoop();
    auto player = std::make_unique<CPlayer>();
    CPlayer* raw = player.get();
    mode->m_world->AddObject(std::move(player));
    mode->m_world->player = raw;
    mode->m_statusesRestored = false;
    mode->m_mapDarkness = true;
    g_clientState.m_statusRefreshGuard = guard;
    Bytes p = Packet(0x01D6, 4);
    support::PutU16(p, 2, 2);
    FeedAndPass(p);
    // Re-applying the statuses lifts the darkness first and marks them restored at its end.
    EXPECT_EQ(mode->m_statusesRestored, reapplied);
    EXPECT_EQ(mode->m_mapDarkness, !reapplied);
    g_clientState.m_statusRefreshGuard = 0;
    Stop();
  }
}

TEST_F(GameTransitionsTest, MapTypeDarkensTheMapForTheDarkeningStatuses) {
  // Re-applying the player's statuses passes each status's darkness to the map weather's night tint.
  struct Case {
    std::uint32_t status;  // 0: none
    std::uint8_t nightBefore;
    std::uint8_t night;
  };
  const Case cases[] = {{149, 0, 1}, {160, 0, 1}, {2, 1, 0}, {0, 1, 0}};
  ScopedValue<std::uint8_t> night{g_mapWeather.nightFlag, 0};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    StartLoop();
    auto player = std::make_unique<CPlayer>();
    CPlayer* raw = player.get();
    mode->m_world->AddObject(std::move(player));
    mode->m_world->player = raw;
    mode->m_statusesRestored = false;
    if (c.status != 0) {
      CGameMode::PlayerStatus status;
      status.id = c.status;
      mode->m_playerStatuses.push_back(status);
    }
    g_mapWeather.nightFlag = c.nightBefore;
    Bytes p = Packet(0x01D6, 4);
    support::PutU16(p, 2, 2);
    FeedAndPass(p);
    EXPECT_EQ(g_mapWeather.nightFlag, c.night);
    mode->m_playerStatuses.clear();
    Stop();
  }
}

TEST(GameBaseJob, JobsShareTheRulesOfTheirBaseJob) {
  const std::pair<int, int> cases[] = {
      {0, 0},       {7, 7},       {4008, 7},    {4030, 7},    {4054, 7},      {4060, 7},  {4096, 7},
      {4026, 3},    {4004, 3},    {4190, 23},   {4045, 23},   {23, 23},       {4211, 25}, {13, 13},
      {4014, 4014}, {4036, 4036}, {4047, 4047}, {4101, 12},   {4105, 20},     {4043, 20}, {21, 21},
      {-1, -1},     {4001, 0},    {4023, 0},    {4022, 4022}, {99999, 99999},
  };
  for (const auto& [job, base] : cases) EXPECT_EQ(GetBaseJob(job), base) << job;
  // Any job id the server may send, the lowest and the highest too, is its own base.
  for (int job : {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()})
    EXPECT_EQ(GetBaseJob(job), job);
}

}  // namespace
