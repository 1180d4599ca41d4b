// The party and friend packets through the game mode's connection: the party lists with the leader
// flag, member updates with their minimap marks and tracking, positions, the leader change, the
// options lines, pick-up and damaged-equipment notices, invitations; the friend list, states, added
// and removed friends and friend requests with their refusal under "/notrade" or a yellow-name account.
#include <string>
#include <vector>

#include "core/ClientInfo.h"
#include "game/packets/social/SocialTest.h"
#include "support/ScopedValue.h"

namespace {

constexpr std::int32_t kMemberA = 3001;
constexpr std::int32_t kMemberB = 3002;
constexpr std::int32_t kStranger = 3999;

using Lines = std::vector<std::string>;

struct PartyRecord {
  std::int32_t account;
  std::string name, map;
  int role, state;
};

class PartyTest : public SocialTest {
 protected:
  // 0x00FB (46-byte records) or 0x0AE5 (54-byte records, character id = account id + 100), with
  // `extra` bytes of a record cut short.
  static Bytes List(bool newer, const std::vector<PartyRecord>& members, int extra = 0) {
    const int size = newer ? 54 : 46;
    Bytes p = Make(newer ? 0x0AE5 : 0x00FB, 28 + size * static_cast<int>(members.size()) + extra, true);
    PutText(p, 4, "Wanderers");
    int at = 28;
    for (const PartyRecord& m : members) {
      Put(p, at, 4, m.account);
      const int nameAt = at + (newer ? 8 : 4);
      if (newer) Put(p, at + 4, 4, m.account + 100);
      PutText(p, static_cast<std::size_t>(nameAt), m.name);
      PutText(p, static_cast<std::size_t>(nameAt + 24), m.map);
      Put(p, nameAt + 40, 1, m.role);
      Put(p, nameAt + 41, 1, m.state);
      at += size;
    }
    return p;
  }
  static Bytes Update(bool newer, const PartyRecord& m, int pickup = 0, int sharing = 0) {
    const int shift = newer ? 8 : 0;
    Bytes p = Make(newer ? 0x0AE4 : 0x0104, newer ? 89 : 79, false);
    Put(p, 2, 4, m.account);
    if (newer) Put(p, 6, 4, m.account + 100);
    Put(p, newer ? 10 : 6, 4, m.role);
    Put(p, 14 + shift, 1, m.state);
    PutText(p, static_cast<std::size_t>(15 + shift), "Wanderers");
    PutText(p, static_cast<std::size_t>(39 + shift), m.name);
    PutText(p, static_cast<std::size_t>(63 + shift), m.map);
    if (newer) {
      Put(p, 87, 1, pickup);
      Put(p, 88, 1, sharing);
    }
    return p;
  }
  static Bytes TwoIds(int id, int length, std::int32_t a, std::int32_t b) {
    Bytes p = Make(id, length, false);
    Put(p, 2, 4, a);
    Put(p, 6, 4, b);
    return p;
  }
  // The player (leader), A and B on the world's map.
  void MakeParty() {
    FeedAndPass(List(false, {{kOwnAccount, kOwnName, "prontera.gat", 0, 0},
                             {kMemberA, "Ana", "prontera.gat", 1, 0},
                             {kMemberB, "Bo", "geffen.gat", 1, 0}}));
    Clear();
  }
};

TEST_F(PartyTest, PartyListsSetTheLeaderFlagFromThePlayersRole) {
  StartSocial();
  Open(kMessengerGroupWnd);
  struct Case {
    const char* what;
    bool newer;
    int ownRole;
    int extra;
    int leader;
  };
  const Case cases[] = {
      {"old list, player at role 0", false, 0, 0, 1},
      {"a later list at role 1 leaves the flag clear", false, 1, 0, 0},
      {"new list, player at role 0, a record cut short", true, 0, 30, 1},
      {"new list at role 1", true, 1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Clear();
    FeedAndPass(List(
        c.newer, {{kMemberA, "Ana", "prontera.gat", 0, 1}, {kOwnAccount, kOwnName, "x.gat", c.ownRole, 0}},
        c.extra));
    EXPECT_EQ(g_clientState.m_isPartyLeader, c.leader);
    EXPECT_EQ(g_clientState.m_partyName, "Wanderers");
    ASSERT_EQ(g_clientState.GetPartyMemberCount(), 2);
    const PartyMemberInfo ana = g_clientState.GetPartyMemberAt(0);
    EXPECT_EQ(ana.name, "Ana");
    EXPECT_EQ(ana.mapName, "prontera.rsw");
    EXPECT_EQ(ana.state, 1u);
    EXPECT_EQ(ana.charId, c.newer ? kMemberA + 100 : 0);
    EXPECT_TRUE(log.Has("send 34 23 0")) << "the messenger window redraws";
  }
}

TEST_F(PartyTest, MemberUpdatesDropTheMarksOfOfflineMembersAndOtherMaps) {
  StartSocial();
  Open(kMessengerGroupWnd);
  StandPc(static_cast<std::uint32_t>(kMemberA), 22, 22);
  struct Case {
    const char* what;
    bool newer;
    PartyRecord record;
    bool unmarked;
    int leader;
  };
  const Case cases[] = {
      {"same map but the last three characters", false, {kMemberA, "Ana", "prontera.gat", 1, 0}, false, 0},
      {"another map", false, {kMemberA, "Ana", "geffen.gat", 1, 0}, true, 0},
      {"offline", true, {kMemberA, "Ana", "prontera.gat", 1, 1}, true, 0},
      {"a short map name is compared whole", false, {kMemberA, "Ana", "pron", 1, 0}, true, 0},
      {"the player at role 0", true, {kOwnAccount, kOwnName, "geffen.gat", 0, 1}, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g_clientState.ClearPartyList();
    Actor(static_cast<std::uint32_t>(kMemberA))->SetTracked(0);
    Clear();
    FeedAndPass(Update(c.newer, c.record, 1, 0));
    EXPECT_EQ(ModeMessages(64).size(), c.unmarked ? 1u : 0u);
    EXPECT_EQ(g_clientState.m_isPartyLeader, c.leader);
    const PartyMemberInfo stored = g_clientState.FindPartyMemberByName(c.record.name);
    EXPECT_EQ(stored.accountId, c.record.account);
    EXPECT_EQ(stored.charId, c.newer ? c.record.account + 100 : 0);
    EXPECT_EQ(g_clientState.m_partyName, "Wanderers");
    EXPECT_TRUE(log.Has("send 34 23 0"));
    if (c.newer) {
      EXPECT_EQ(g_clientState.m_partyFlags[1], 1);
      EXPECT_EQ(g_clientState.m_partyFlags[2], 0);
    }
    EXPECT_EQ(Actor(static_cast<std::uint32_t>(kMemberA))->m_isTracked,
              c.newer && c.record.account == kMemberA ? 1u : 0u);
  }
}

TEST_F(PartyTest, PositionsLeaderChangesAndInvitations) {
  StartSocial({{1552, "%s leads"}});
  MakeParty();
  Bytes position = Make(0x0107, 10, false);
  Put(position, 2, 4, kMemberA);
  Put(position, 6, 2, 31);
  Put(position, 8, 2, 17);
  FeedAndPass(position);
  EXPECT_EQ(ModeMessages(63), (Lines{"63 3001"}));

  // An unknown new leader changes nothing and writes nothing.
  FeedAndPass(TwoIds(0x07FC, 10, kOwnAccount, kStranger));
  EXPECT_TRUE(chat.empty());
  EXPECT_EQ(g_clientState.m_isPartyLeader, 1);
  EXPECT_EQ(g_clientState.FindPartyMemberById(kOwnAccount).role, 0u);
  FeedAndPass(TwoIds(0x07FC, 10, kOwnAccount, kMemberA));
  EXPECT_EQ(ChatLines(), (Lines{"Ana leads FFFF 11"}));
  EXPECT_EQ(g_clientState.m_isPartyLeader, 0);
  EXPECT_EQ(g_clientState.FindPartyMemberById(kOwnAccount).role, 1u);
  EXPECT_EQ(g_clientState.FindPartyMemberById(kMemberA).role, 0u);

  for (int id : {0x00FE, 0x02C6}) {
    SCOPED_TRACE(id);
    UIWindowMgr::GetInstance()->DeleteWindow(kJoinPartyAcceptWnd);
    Clear();
    Bytes invite = Make(id, 30, false);
    Put(invite, 2, 4, 555);
    PutText(invite, 6, std::string(30 - 6, 'P'));
    FeedAndPass(invite);
    EXPECT_EQ(windowEvents, (Lines{"make 35", "35 invite 555 " + std::string(24, 'P')}));
    EXPECT_EQ(g_clientState.m_partyName, std::string(24, 'P'));
  }
}

TEST_F(PartyTest, OptionsWriteALinePerOptionWithAText) {
  StartSocial({{373, "%s split %s"}});
  Open(kPartySettingWnd);
  struct Case {
    const char* what;
    Bytes packet;
    Lines lines;
    int flags[3];
  };
  Bytes old2 = Make(0x0101, 6, false);
  Put(old2, 2, 4, 2);
  Bytes old1 = Make(0x0101, 6, false);
  Put(old1, 2, 4, 1);
  Bytes old7 = Make(0x0101, 6, false);
  Put(old7, 2, 4, 7);
  const auto full = [](int exp, int pickup, int sharing) {
    Bytes p = Make(0x07D8, 8, false);
    Put(p, 2, 4, exp);
    Put(p, 6, 1, pickup);
    Put(p, 7, 1, sharing);
    return p;
  };
  const Case cases[] = {
      {"0x0101 value 2", old2, {"M292 split M288 FFFF 11"}, {2, 0, 0}},
      {"0x0101 value 1", old1, {"M291 - M292 : M288 FFFF 11"}, {1, 0, 0}},
      {"0x0101 value 7 has no text", old7, {}, {7, 0, 0}},
      {"0x07D8 all off",
       full(0, 0, 0),
       {"M291 - M292 : M287 FFFF 11", "M291 - M293 : M287 FFFF 11", "M291 - M738 : M287 FFFF 11"},
       {0, 0, 0}},
      {"0x07D8 value 2 and both rules on",
       full(2, 1, 1),
       {"M291 - M292 : M287(M1535) FFFF 11", "M291 - M293 : M290 FFFF 11", "M291 - M738 : M288 FFFF 11"},
       {2, 1, 1}},
      {"0x07D8 values without texts", full(3, 2, 9), {}, {3, 2, 9}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Clear();
    FeedAndPass(c.packet);
    EXPECT_EQ(ChatLines(), c.lines);
    EXPECT_TRUE(log.Has("wndmgr 3"));
    EXPECT_EQ(windowEvents, (Lines{"53 options"}));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(g_clientState.m_partyFlags[i], c.flags[i]) << i;
  }
}

TEST_F(PartyTest, PickupAndDamagedEquipmentNotices) {
  StartSocial({{1276, "%s got %s"}, {1300, "my %s broke"}, {1301, "%s: %s"}});
  MakeParty();
  InventoryItem worn;
  worn.index = 9;
  worn.SetItemId(1201);
  worn.identified = 1;
  worn.location = 2;
  worn.wearLocation = 2;
  worn.type = 4;
  FillEquipSlots(g_clientState.m_equipSlots, worn);
  const std::string wornName = worn.GetDisplayName();
  const auto damaged = [](int location, std::int32_t account) {
    Bytes p = Make(0x02BB, 8, false);
    Put(p, 2, 2, location);
    Put(p, 4, 4, account);
    return p;
  };
  struct Case {
    const char* what;
    Bytes packet;
    Lines lines;
  };
  const Case cases[] = {
      {"a member's weapon", damaged(2, kMemberA), {"Ana: M1302 FF 12"}},
      {"a member's armour", damaged(16, kMemberA), {"Ana: M1303 FF 12"}},
      {"a member's shield", damaged(32, kMemberB), {"Bo: M1302 FF 12"}},
      {"a member's other location", damaged(8, kMemberA), {}},
      {"a stranger", damaged(2, kStranger), {}},
      {"a zero location", damaged(0, kOwnAccount), {}},
      {"the player's worn weapon", damaged(2, kOwnAccount), {"my " + wornName + " broke FF 12"}},
      {"the player's empty slot", damaged(16, kOwnAccount), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Clear();
    FeedAndPass(c.packet);
    EXPECT_EQ(ChatLines(), c.lines);
    EXPECT_EQ(log.Has("wndmgr 3"), !c.lines.empty());
  }
  const auto picked = [](std::int32_t account) {
    Bytes p = Make(0x02B8, 22, false);
    Put(p, 2, 4, account);
    Put(p, 6, 2, 1201);
    Put(p, 8, 1, 1);
    Put(p, 19, 2, 2);
    Put(p, 21, 1, 4);
    return p;
  };
  for (const auto& [account, lines] : {std::pair{kMemberA, Lines{"Ana got " + wornName + " FFFF00 8"}},
                                       std::pair{kOwnAccount, Lines{}}, std::pair{kStranger, Lines{}}}) {
    SCOPED_TRACE(account);
    Clear();
    FeedAndPass(picked(account));
    EXPECT_EQ(ChatLines(), lines);
  }
}

TEST_F(PartyTest, TheFriendListStatesAdditionsAndRemovals) {
  StartSocial({{821, "%s is a friend"}, {822, "%s said no"}, {820, "%s has too many"}});
  Open(kMessengerGroupWnd);
  const auto list = [](int friends, int extra) {
    Bytes p = Make(0x0201, 4 + 32 * friends + extra, true);
    for (int i = 0; i < friends; ++i) {
      Put(p, 4 + 32 * i, 4, 500 + i);
      Put(p, 8 + 32 * i, 4, 600 + i);
      PutText(p, static_cast<std::size_t>(12 + 32 * i), "F" + std::to_string(i));
    }
    return p;
  };
  FeedAndPass(list(2, 31));
  ASSERT_EQ(g_clientState.GetFriendCount(), 2);
  EXPECT_EQ(g_clientState.GetFriendAt(1).name, "F1");
  EXPECT_EQ(g_clientState.GetFriendAt(1).state, 1u);
  EXPECT_TRUE(log.Has("send 34 23 0"));
  // An empty list empties it and does not redraw.
  Clear();
  FeedAndPass(list(0, 0));
  EXPECT_EQ(g_clientState.GetFriendCount(), 0);
  EXPECT_FALSE(log.Has("send 34 23 0"));

  struct Case {
    int result;
    Lines lines;
    int friends;
  };
  const Case added[] = {
      {0, {"Cy is a friend FFFF00 0"}, 1},
      {1, {"Cy said no FF 0"}, 0},
      {2, {"M819 FF 0"}, 0},
      {3, {"Cy has too many FF 0"}, 0},
      {4, {}, 0},
  };
  for (const Case& c : added) {
    SCOPED_TRACE(c.result);
    g_clientState.ClearFriendList();
    Clear();
    Bytes p = Make(0x0209, 36, false);
    Put(p, 2, 2, c.result);
    Put(p, 4, 4, 700);
    Put(p, 8, 4, 701);
    PutText(p, 12, "Cy");
    FeedAndPass(p);
    EXPECT_EQ(ChatLines(), c.lines);
    EXPECT_EQ(g_clientState.GetFriendCount(), c.friends);
    EXPECT_TRUE(log.Has("wndmgr 3"));
  }
  g_clientState.AddOrUpdateFriend({1, 700, 701, "Cy", "", 0, 1, 0});
  Clear();
  Bytes state = Make(0x0206, 11, false);
  Put(state, 2, 4, 700);
  Put(state, 6, 4, 701);
  Put(state, 10, 1, 0);
  FeedAndPass(state);
  EXPECT_EQ(g_clientState.GetFriendAt(0).state, 0u);
  EXPECT_TRUE(log.Has("send 34 23 0"));
  Clear();
  FeedAndPass(TwoIds(0x020A, 10, 700, 999));
  EXPECT_EQ(g_clientState.GetFriendCount(), 1) << "removed by character id only";
  EXPECT_FALSE(log.Has("send 34 23 0"));
  FeedAndPass(TwoIds(0x020A, 10, 0, 701));
  EXPECT_EQ(g_clientState.GetFriendCount(), 0);
  EXPECT_TRUE(log.Has("send 34 23 0"));
}

TEST_F(PartyTest, AFriendRequestIsRefusedAtOnceUnderNoTradeOrAYellowName) {
  StartSocial();
  ClientInfoValues& info = ClientInfo();
  struct Case {
    const char* what;
    int noTrade;
    bool yellow;
    bool prompt;
  };
  const Case cases[] = {
      {"asked", 0, false, true},
      {"/notrade", 1, false, false},
      {"a yellow-name account", 0, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UIWindowMgr::GetInstance()->DeleteWindow(kJoinFriendAcceptWnd);
    ScopedValue<std::vector<std::uint32_t>> yellow(
        info.yellowList, c.yellow ? std::vector<std::uint32_t>{kOwnAccount} : std::vector<std::uint32_t>{});
    g_clientState.m_isNoTrade = c.noTrade;
    Clear();
    Bytes p = Make(0x0207, 34, false);
    Put(p, 2, 4, 800);
    Put(p, 6, 4, 801);
    PutText(p, 10, "Dee");
    FeedAndPass(p);
    if (c.prompt) {
      EXPECT_EQ(windowEvents, (Lines{"make 109", "109 friend 800 801 Dee"}));
      EXPECT_TRUE(connection.Of(0x0208).empty());
      continue;
    }
    EXPECT_TRUE(windowEvents.empty());
    ASSERT_EQ(connection.Of(0x0208).size(), 1u);
    const Bytes answer = connection.Of(0x0208)[0];
    EXPECT_EQ(answer, (Bytes{0x08, 0x02, 0x20, 0x03, 0, 0, 0x21, 0x03, 0, 0, 0, 0, 0, 0}));
  }
}

}  // namespace
