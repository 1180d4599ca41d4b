// The small actor packets through the game mode's connection: the own id reaches the world's player,
// other ids the actor list, an unknown id nothing; the talk text is bounded by the packet and the
// balloon.
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "actor/Pc.h"
#include "game/packets/ActorPacketsTest.h"
#include "state/ClientState.h"
#include "support/ScopedValue.h"
#include "ui/UITransBalloonText.h"

namespace {

constexpr std::int32_t kSmallOwnId = 2000001;
constexpr std::uint32_t kSmallOtherId = 3000;

class SmallActorTest : public ActorPacketsTest {
 protected:
  SmallActorTest() {
    // The lines with values take them.
    LoadTextsWith({{591, "no %s"}, {3535, "r1 %.1f %s"}, {3536, "r3 %.1f %s"}, {3537, "r2 %.1f %s b %.1f"}});
    WindowClass c;
    c.make = [this](int windowId, int) { return new GameRecordingWnd(windowId, log); };
    RegisterWindowClass(kPartySettingWnd, c);
  }
  ~SmallActorTest() override {
    Stop();
    UnregisterWindowClass(kPartySettingWnd);
  }
  void Clear() {
    log.events.clear();
    mode->actorMessages.clear();
    mode->modeMessages.clear();
  }
  std::vector<int> Messages(CGameObject* to) const {
    std::vector<int> got;
    for (const LoggedActorMsg& m : mode->actorMessages)
      if (m.actor == to) got.push_back(m.message);
    return got;
  }
  void Stand(std::uint32_t id) {
    Bytes p = Make(0x0078, 55, false);
    Put(p, 3, 4, id);
    Put(p, 15, 2, 7);
    PutPosition(p, 47, 22, 22, 0);
    FeedAndPass(p);
  }
  static Bytes IdPacket(int id, int length, std::uint32_t actor, int at = 2) {
    Bytes p = Make(id, length, false);
    Put(p, at, 4, actor);
    return p;
  }
  static Bytes Talk(std::uint32_t actor, int length) {
    Bytes p = Make(0x08B3, length, true);
    Put(p, 4, 4, actor);
    for (int i = 8; i < length; ++i) p[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>('a' + i % 26);
    return p;
  }
  ScopedValue<std::int32_t> account{g_clientState.m_accountId, kSmallOwnId};
};

TEST_F(SmallActorTest, IdsReachThePlayerOrTheActorListAndMessagesGoInOrder) {
  StartOnGrid();
  Player().serverId = kSmallOwnId;
  Stand(kSmallOtherId);
  CGameActor* other = Actor(kSmallOtherId);
  ASSERT_NE(other, nullptr);
  struct Case {
    Bytes packet;
    CGameObject* to;
    std::vector<int> messages;
  };
  const Case cases[] = {
      {IdPacket(0x010C, 6, kSmallOtherId), other, {36}},
      {IdPacket(0x010C, 6, kSmallOwnId), mode->m_world->player, {36}},
      {IdPacket(0x010C, 6, 9999), nullptr, {}},
      {IdPacket(0x01B9, 6, kSmallOtherId), other, {84, 87, 83}},
      {IdPacket(0x01B9, 6, 9999), nullptr, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << (c.packet[0] | c.packet[1] << 8));
    mode->actorMessages.clear();
    FeedAndPass(c.packet);
    std::vector<int> got;
    for (const LoggedActorMsg& m : mode->actorMessages) {
      EXPECT_EQ(m.actor, c.to);
      got.push_back(m.message);
    }
    EXPECT_EQ(got, c.messages);
  }

  // 0x009C: body direction 2 turns the actor to 270 degrees; the head direction goes as message 100.
  Bytes turn = IdPacket(0x009C, 9, kSmallOtherId);
  Put(turn, 6, 2, 1);
  Put(turn, 8, 1, 2);
  mode->actorMessages.clear();
  FeedAndPass(turn);
  EXPECT_FLOAT_EQ(other->m_angle, 270.0f);
  const auto head = mode->ActorMessages(100);
  ASSERT_EQ(head.size(), 1u);
  EXPECT_EQ(head[0].a1, 1);
}

TEST_F(SmallActorTest, TalkTextIsBoundedByThePacketAndTheBalloon) {
  StartOnGrid();
  Stand(kSmallOtherId);
  struct Case {
    int length;
    int shown;  // -1: no balloon
  };
  const Case cases[] = {{8, -1}, {9, 1}, {263, 255}, {300, 255}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    mode->actorMessages.clear();
    const Bytes p = Talk(kSmallOtherId, c.length);
    FeedAndPass(p);
    const auto sent = mode->ActorMessages(7);
    if (c.shown < 0) {
      EXPECT_TRUE(sent.empty());
      continue;
    }
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].text, std::string(p.begin() + 8, p.begin() + 8 + c.shown));
  }
  // A text with its own terminator ends there.
  Bytes early = Talk(kSmallOtherId, 40);
  early[12] = 0;
  mode->actorMessages.clear();
  FeedAndPass(early);
  ASSERT_EQ(mode->ActorMessages(7).size(), 1u);
  EXPECT_EQ(mode->ActorMessages(7)[0].text, std::string(early.begin() + 8, early.begin() + 12));
}

TEST_F(SmallActorTest, ListedActorsTakeTitlesAndMessagesThePlayerDoesNot) {
  StartOnGrid();
  Player().serverId = kSmallOwnId;
  Stand(kSmallOtherId);
  CGameActor* other = Actor(kSmallOtherId);
  ASSERT_NE(other, nullptr);
  CGameObject* player = mode->m_world->player;
  struct Case {
    int id, length;
    std::vector<int> toOther, toPlayer;
  };
  const Case cases[] = {
      {0x0131, 86, {55}, {}}, {0x0814, 86, {141}, {}}, {0x0132, 6, {54}, {}},
      {0x0816, 6, {142}, {}}, {0x0148, 8, {98}, {98}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    Clear();
    FeedAndPass(IdPacket(c.id, c.length, kSmallOtherId));
    EXPECT_EQ(Messages(other), c.toOther);
    Clear();
    FeedAndPass(IdPacket(c.id, c.length, kSmallOwnId));
    EXPECT_EQ(Messages(player), c.toPlayer);
  }
  // A title fills its 80 bytes without a terminator: it is cut there.
  Bytes title = IdPacket(0x0131, 86, kSmallOtherId);
  for (int i = 6; i < 86; ++i) title[static_cast<std::size_t>(i)] = 'T';
  Clear();
  FeedAndPass(title);
  EXPECT_EQ(Messages(other), std::vector<int>{55});
}

TEST_F(SmallActorTest, RisingPlayerClearsTheDeathFlags) {
  StartOnGrid();
  Player().serverId = kSmallOwnId;
  mode->m_playerDead = 1;
  mode->m_worldClickLock = 1;
  FeedAndPass(IdPacket(0x0148, 8, kSmallOtherId));
  EXPECT_EQ(mode->m_playerDead, 1) << "another actor's rise";
  EXPECT_EQ(mode->m_worldClickLock, 1);
  FeedAndPass(IdPacket(0x0148, 8, kSmallOwnId));
  EXPECT_EQ(mode->m_playerDead, 0);
  EXPECT_EQ(mode->m_worldClickLock, 0);
}

TEST_F(SmallActorTest, TargetPlaceFontAndValues) {
  StartOnGrid();
  Player().serverId = kSmallOwnId;
  Stand(kSmallOtherId);
  CGameActor* other = Actor(kSmallOtherId);
  ASSERT_NE(other, nullptr);
  // 0x0139: the range, the actor's cell, the player's cell and the target id.
  Bytes target = IdPacket(0x0139, 16, kSmallOtherId);
  Put(target, 6, 2, 5), Put(target, 8, 2, 6), Put(target, 10, 2, 7), Put(target, 12, 2, 8),
      Put(target, 14, 2, 9);
  Clear();
  FeedAndPass(target);
  EXPECT_EQ(g_clientState.m_attackRange, 9);
  EXPECT_EQ(Messages(other), std::vector<int>{61});
  EXPECT_EQ(Messages(mode->m_world->player), (std::vector<int>{61, 60}));
  EXPECT_EQ(mode->actorMessages.back().a1, kSmallOtherId);

  // 0x01FF: the centre of the cell at its height; a cell off the map takes the nearest edge cell's.
  for (float& h : grid.GetCell(39, 10)->height) h = -12.0f;
  struct Place {
    int x, y;
    float height;
  };
  for (const Place& p :
       {Place{10, 10, 0.0f}, Place{39, 10, -12.0f}, Place{500, 10, -12.0f}, Place{-3, -3, 0.0f}}) {
    SCOPED_TRACE(p.x);
    Bytes place = IdPacket(0x01FF, 10, kSmallOtherId);
    Put(place, 6, 2, p.x), Put(place, 8, 2, p.y);
    FeedAndPass(place);
    float x = 0, z = 0;
    mode->CellToWorld(p.x, p.y, x, z);
    EXPECT_FLOAT_EQ(other->m_pos.x, x);
    EXPECT_FLOAT_EQ(other->m_pos.z, z);
    EXPECT_FLOAT_EQ(other->m_pos.y, p.height);
  }

  // 0x02EF: the own font's low byte to the client state, another actor's whole value.
  Bytes font = IdPacket(0x02EF, 8, kSmallOwnId);
  Put(font, 6, 2, 0x0103);
  FeedAndPass(font);
  EXPECT_EQ(g_clientState.m_fontNumber, 3);
  font = IdPacket(0x02EF, 8, kSmallOtherId);
  Put(font, 6, 2, 0x0103);
  FeedAndPass(font);
  EXPECT_EQ(other->m_balloonStyle, 0x0103);

  // 0x01AB kind 4 sets the manner value; 0x08D2 and 0x01D2 reach the actor.
  Bytes emote = IdPacket(0x01AB, 12, kSmallOtherId);
  Put(emote, 6, 2, 3), Put(emote, 8, 4, 40);
  Clear();
  FeedAndPass(emote);
  Bytes timed = IdPacket(0x01D2, 10, kSmallOtherId);
  Put(timed, 6, 4, 1500);
  FeedAndPass(timed);
  Put(timed, 6, 4, 2500);
  FeedAndPass(timed);
  ASSERT_EQ(g_clientState.m_actorDelays.size(), 1u) << "a second packet for the actor replaces its value";
  EXPECT_EQ(g_clientState.GetActorDelayValue(static_cast<std::int32_t>(kSmallOtherId)), 2500);
  EXPECT_NE(other->m_timedValueEnd, 0u);
}

TEST_F(SmallActorTest, HpPairsAndTheThirdCompanion) {
  StartOnGrid();
  Player().serverId = kSmallOwnId;
  Stand(kSmallOtherId);
  CGameActor* other = Actor(kSmallOtherId);
  ASSERT_NE(other, nullptr);
  UIWindowMgr::GetInstance()->MakeWindow(kMessengerGroupWnd);
  // 0x0106: message 34 and the messenger's message 6; not for the own mercenary.
  Bytes hp = IdPacket(0x0106, 10, kSmallOtherId);
  Put(hp, 6, 2, 40), Put(hp, 8, 2, 90);
  Clear();
  FeedAndPass(hp);
  ASSERT_EQ(mode->ActorMessages(34).size(), 1u);
  EXPECT_EQ(mode->ActorMessages(34)[0].a1, 40);
  EXPECT_EQ(mode->ActorMessages(34)[0].a2, 90);
  EXPECT_TRUE(log.Has("send 34 6 34"));
  g_clientState.m_mercId = static_cast<std::int32_t>(kSmallOtherId);
  Clear();
  FeedAndPass(hp);
  EXPECT_TRUE(mode->actorMessages.empty());
  g_clientState.m_mercId = 0;

  // 0x081E before any 0x081D: nothing.
  g_clientState.m_companionId = -1;
  Bytes bar = Make(0x081E, 8, false);
  Put(bar, 2, 2, 5), Put(bar, 4, 4, 77);
  Clear();
  FeedAndPass(bar);
  EXPECT_TRUE(mode->actorMessages.empty());
  EXPECT_EQ(g_clientState.m_companionValues[0], 0);
  // 0x081D makes the actor the third companion; 0x081E then changes one value.
  Bytes all = IdPacket(0x081D, 22, kSmallOtherId);
  Put(all, 6, 4, 10), Put(all, 10, 4, 20), Put(all, 14, 4, 30), Put(all, 18, 4, 40);
  FeedAndPass(all);
  EXPECT_EQ(g_clientState.m_companionId, static_cast<std::int32_t>(kSmallOtherId));
  EXPECT_EQ((std::array<int, 4>{g_clientState.m_companionValues[0], g_clientState.m_companionValues[1],
                                g_clientState.m_companionValues[2], g_clientState.m_companionValues[3]}),
            (std::array<int, 4>{10, 30, 20, 40}));
  Clear();
  FeedAndPass(bar);
  EXPECT_EQ(g_clientState.m_companionValues[0], 77);
  EXPECT_EQ(Messages(other), std::vector<int>{34});
  // 0x080E skips the own companions.
  Bytes wide = IdPacket(0x080E, 14, kSmallOtherId);
  Clear();
  FeedAndPass(wide);
  EXPECT_TRUE(mode->actorMessages.empty());
}

TEST_F(SmallActorTest, FeedingResults) {
  StartOnGrid();
  const auto feed = [](int id, int result) {
    Bytes p = Make(id, 5, false);
    Put(p, 2, 1, result), Put(p, 3, 2, 501);
    return p;
  };
  Clear();
  FeedAndPass(feed(0x01A3, 0));
  const auto lines = log.With("chat ");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].rfind("chat no ", 0), 0u) << lines[0];
  EXPECT_EQ(lines[0].substr(lines[0].size() - 7), " 1E1EF5");
  EXPECT_EQ(lines[0], lines[1]);
  Clear();
  FeedAndPass(feed(0x01A3, 1));
  EXPECT_TRUE(log.With("chat ").empty());
  EXPECT_EQ(mode->modeMessages.size(), 2u) << "the pet's talk and its emotion";
  FeedAndPass(feed(0x022F, 1));
  EXPECT_EQ(g_clientState.m_homunFeedValue, 29);
}

TEST_F(SmallActorTest, PartyLeaveByResult) {
  StartOnGrid();
  g_clientState.SetCharName("Ria");
  const auto leave = [](const std::string& name, int result) {
    Bytes p = Make(0x0105, 31, false);
    Put(p, 2, 4, 77);
    std::copy(name.begin(), name.end(), p.begin() + 6);
    Put(p, 30, 1, result);
    return p;
  };
  PartyMemberInfo me;
  me.valid = 1, me.accountId = kSmallOwnId, me.name = "Ria";
  PartyMemberInfo friendOf;
  friendOf.valid = 1, friendOf.accountId = 77, friendOf.name = "Ola";
  // Result 2: only text 1872.
  g_clientState.AddOrUpdatePartyMember(me);
  g_clientState.AddOrUpdatePartyMember(friendOf);
  Clear();
  FeedAndPass(leave("Ria", 2));
  EXPECT_EQ(log.With("chat "), std::vector<std::string>{"chat M1872 FF"});
  EXPECT_EQ(g_clientState.GetPartyMemberCount(), 2);
  // Result 0 for another member: that member leaves the list.
  FeedAndPass(leave("Ola", 0));
  EXPECT_EQ(g_clientState.GetPartyMemberCount(), 1);
  // Result 0 with the own name: the list is cleared, text 84, window 53 closed.
  UIWindowMgr::GetInstance()->MakeWindow(kPartySettingWnd);
  g_clientState.m_isInParty = 1;
  Clear();
  FeedAndPass(leave("Ria", 0));
  EXPECT_EQ(g_clientState.GetPartyMemberCount(), 0);
  EXPECT_EQ(g_clientState.m_isInParty, 0);
  EXPECT_TRUE(log.Has("chat M84 FFFF00"));
  EXPECT_EQ(UIWindowMgr::GetInstance()->GetWindow(kPartySettingWnd), nullptr);
  // A 24-byte name with no terminator is cut at 24 bytes and matches no one.
  Clear();
  FeedAndPass(leave("RiaRiaRiaRiaRiaRiaRiaRia", 1));
  EXPECT_FALSE(log.Has("chat M84 FFFF00"));
}

TEST_F(SmallActorTest, RateNoticeShowsThreeLines) {
  StartOnGrid();
  g_clientState.m_rateNoticeName = "event";
  const auto notice = [](int id, int length, int recordKind) {
    // Every field written, then the packet cut to its length.
    Bytes p = Make(id, 29, true);
    Put(p, 4, 4, 1500), Put(p, 8, 4, 2000), Put(p, 12, 4, 3000);
    Put(p, 16, 1, recordKind);
    Put(p, 21, 4, 500);
    p.resize(static_cast<std::size_t>(length));
    Put(p, 2, 2, length);
    return p;
  };
  for (int length : {10, 15, 16, 28}) {
    SCOPED_TRACE(length);
    Clear();
    FeedAndPass(notice(0x08CB, length, 2));
    EXPECT_TRUE(log.With("chat ").empty());
    EXPECT_EQ(*mode->m_noticeBalloon1, nullptr);
  }
  struct Case {
    int id, kind;
    const char* third;
  };
  for (const Case& c : {Case{0x08CB, 1, "r2 2.0 event b 0.0"}, Case{0x097B, 2, "r2 2.0 event b 0.5"}}) {
    SCOPED_TRACE(c.kind);
    Clear();
    FeedAndPass(notice(c.id, 29, c.kind));
    const std::string sep = "chat ================================================================== 62B0FF";
    EXPECT_EQ(log.With("chat "),
              (std::vector<std::string>{sep, "chat r1 1.5 event 62B0FF", "chat r3 3.0 event 62B0FF",
                                        std::string("chat ") + c.third + " 62B0FF", sep}));
    UITransBalloonText* balloon = *mode->m_noticeBalloon1;
    ASSERT_NE(balloon, nullptr);
    ASSERT_EQ(balloon->LineCount(), 3);
    EXPECT_EQ(balloon->GetLine(2), c.third);
    EXPECT_EQ(balloon->Y(), 51);
  }
}

TEST(CountItemOptionSlots, CountsRecordsWithAnOptionId) {
  std::uint8_t records[25] = {};
  records[5] = 7;
  records[16] = 9;  // the high byte of the fourth id
  EXPECT_EQ(CGameMode::CountItemOptionSlots(records), 2);
  EXPECT_EQ(CGameMode::CountItemOptionSlots(std::span<const std::uint8_t>(records, 10)), 1)
      << "whole records only";
  EXPECT_EQ(CGameMode::CountItemOptionSlots(std::span<const std::uint8_t>(records, 9)), 0);
  EXPECT_EQ(CGameMode::CountItemOptionSlots({}), 0);
}

}  // namespace

TEST_F(SmallActorTest, MemberOnThisMapDropsItsMarkerAndLeavesTracking) {
  StartOnGrid();
  Stand(kSmallOtherId);
  CGameActor* other = Actor(kSmallOtherId);
  ASSERT_NE(other, nullptr);
  char saved[sizeof g_clientState.m_currentMapName];
  std::memcpy(saved, g_clientState.m_currentMapName, sizeof saved);
  std::memset(g_clientState.m_currentMapName, 0, sizeof g_clientState.m_currentMapName);
  std::strcpy(g_clientState.m_currentMapName, "prontera");

  Bytes note = IdPacket(0x01EB, 10, kSmallOtherId);
  Put(note, 6, 2, 12);
  Put(note, 8, 2, 34);
  auto hidden = [](const char* map) {
    Bytes p = IdPacket(0x01EC, 26, kSmallOtherId, 6);
    for (std::size_t i = 0; map[i] != 0; ++i) p[10 + i] = static_cast<std::uint8_t>(map[i]);
    return p;
  };
  struct Case {
    const char* map;
    bool markerKept;
    std::uint32_t tracked;
  };
  const Case cases[] = {{"geffen", true, 1}, {"prontera", false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.map);
    FeedAndPass(note);
    ASSERT_EQ(mode->m_actorStateMapA.count(kSmallOtherId), 1u);
    FeedAndPass(hidden(c.map));
    EXPECT_EQ(mode->m_actorStateMapA.count(kSmallOtherId), c.markerKept ? 1u : 0u);
    EXPECT_EQ(other->m_isTracked, c.tracked);
  }
  std::memcpy(g_clientState.m_currentMapName, saved, sizeof saved);
}
