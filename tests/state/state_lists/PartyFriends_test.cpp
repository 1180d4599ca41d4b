// The party and friend lists: colours by position, the world file name of a member's map, look-ups,
// friends' online notices and the look-alike friend test.
#include <gtest/gtest.h>

#include "ListsFixture.h"

using namespace lists;

namespace {

PartyMemberInfo Member(std::int32_t accountId, const std::string& name, const std::string& map = "abc.gat",
                       std::uint32_t state = 0) {
  PartyMemberInfo m;
  m.valid = 1;
  m.accountId = accountId;
  m.charId = accountId + 1000;
  m.name = name;
  m.mapName = map;
  m.role = 1;
  m.state = state;
  return m;
}

std::vector<std::string> Names(const std::list<PartyMemberInfo>& list) {
  std::vector<std::string> out;
  for (const PartyMemberInfo& m : list) out.push_back(m.name);
  return out;
}

}  // namespace

TEST(PartyFriends, ColoursByPosition) {
  const std::uint32_t expected[] = {0xFF0A3278, 0xFF007878, 0xFF000000, 0xFF780000, 0xFF007800, 0xFF787800,
                                    0xFF780078, 0xFF783200, 0xFF787878, 0xFF000078, 0xFF003232, 0xFF320000,
                                    0xFF003200, 0xFF323200, 0xFF320032, 0xFF780000, 0xFF323232, 0xFF323232};
  for (int position = 0; position < 18; ++position)
    EXPECT_EQ(CClientState::GetPartyMemberColor(position), expected[position]) << position;
  EXPECT_EQ(CClientState::GetPartyMemberColor(15), CClientState::GetPartyMemberColor(3));
  EXPECT_EQ(CClientState::GetPartyMemberColor(1000), 0xFF323232u);

  // The seventeenth member and every later one.
  ListsFixture f;
  for (int i = 0; i < 18; ++i) f.S().AddOrUpdatePartyMember(Member(i + 1, "m" + std::to_string(i)));
  EXPECT_EQ(f.S().GetPartyMemberAt(16).color, 0xFF323232u);
  EXPECT_EQ(f.S().GetPartyMemberAt(17).color, 0xFF323232u);
  EXPECT_EQ(f.S().GetPartyMemberAt(15).color, 0xFF780000u);
}

// An update keeps the member's position and the colour of that position; erasing a member does not
// recolour the others; a new member gets the colour of the list length.
TEST(PartyFriends, AddOrUpdateKeepsPositions) {
  ListsFixture f;
  f.S().AddOrUpdatePartyMember(Member(1, "Ann"));
  f.S().AddOrUpdatePartyMember(Member(2, "Bob"));
  f.S().AddOrUpdatePartyMember(Member(3, "Cid"));
  PartyMemberInfo moved = Member(2, "Bob", "xyz.gat", 1);
  moved.color = 0x12345678;
  const PartyMemberInfo stored = f.S().AddOrUpdatePartyMember(moved);
  EXPECT_EQ(stored.color, CClientState::GetPartyMemberColor(1));
  EXPECT_EQ(stored.mapName, "xyz.rsw");
  EXPECT_EQ(Names(f.S().m_partyMembers), (std::vector<std::string>{"Ann", "Bob", "Cid"}));
  EXPECT_EQ(f.S().GetPartyMemberAt(1).state, 1u);

  f.S().RemovePartyMemberByName("Ann");
  EXPECT_EQ(f.S().GetPartyMemberAt(0).color, CClientState::GetPartyMemberColor(1));
  const PartyMemberInfo added = f.S().AddOrUpdatePartyMember(Member(4, "Dan"));
  EXPECT_EQ(added.color, CClientState::GetPartyMemberColor(2));
  f.S().RemovePartyMemberByName("Nobody");
  EXPECT_EQ(f.S().GetPartyMemberCount(), 3);
}

TEST(PartyFriends, MapNamesBecomeWorldFileNames) {
  const struct {
    const char* given;
    const char* stored;
  } rows[] = {
      {"abc.gat", "abc.rsw"}, {"prontera.gat", "prontera.rsw"}, {"abcd", "abcd"}, {"ab", "ab"}, {"", ""},
      {"abcde", "abrsw"}};
  for (const auto& row : rows) {
    ListsFixture f;
    EXPECT_EQ(f.S().AddOrUpdatePartyMember(Member(1, "Ann", row.given)).mapName, row.stored) << row.given;
    EXPECT_STREQ(CClientState::MakeRswName(row.given), row.stored);
  }
  EXPECT_STREQ(CClientState::MakeRswName(nullptr), "");
  // Friends keep their map name as given.
  ListsFixture f;
  EXPECT_EQ(f.S().AddOrUpdateFriend(Member(1, "Ann", "abc.gat")).mapName, "abc.gat");
}

TEST(PartyFriends, PartyLookUps) {
  ListsFixture f;
  f.S().AddOrUpdatePartyMember(Member(1, "Ann", "a.gat", 0));
  f.S().AddOrUpdatePartyMember(Member(2, "Bob", "a.gat", 1));
  f.S().AddOrUpdatePartyMember(Member(3, "Cid", "a.gat", 0));
  EXPECT_EQ(f.S().GetPartyMemberIdByName("Bob"), 2);
  EXPECT_EQ(f.S().GetPartyMemberIdByName("bob"), 0);
  EXPECT_EQ(f.S().FindPartyMemberById(3).name, "Cid");
  const PartyMemberInfo missing = f.S().FindPartyMemberById(9);
  EXPECT_EQ(missing.valid, 0);
  EXPECT_TRUE(missing.name.empty());
  EXPECT_EQ(f.S().FindPartyMemberByName("Ann").accountId, 1);
  EXPECT_EQ(f.S().GetPartyMemberAt(3).valid, 0);
  EXPECT_EQ(f.S().CountActivePartyMembers(), 2);
  EXPECT_TRUE(f.S().IsPartyMember(2, false));
  EXPECT_FALSE(f.S().IsPartyMember(2, true));
  EXPECT_TRUE(f.S().IsPartyMember(1, true));
  EXPECT_FALSE(f.S().IsPartyMember(9, false));
  f.S().SetPartyMemberRole(2, 0);
  f.S().SetPartyMemberRole(9, 0);
  EXPECT_EQ(f.S().FindPartyMemberById(2).role, 0u);

  f.S().m_isPartyLeader = 1;
  f.S().m_partyName = "Heroes";
  f.S().ClearPartyList();
  EXPECT_EQ(f.S().GetPartyMemberCount(), 0);
  EXPECT_EQ(f.S().m_isPartyLeader, 0);
  EXPECT_TRUE(f.S().m_partyName.empty());
  f.S().RefreshPartyList();
  f.S().RefreshFriendList();
  EXPECT_EQ(f.windows.events, (Events{"send 23 to 34", "send 23 to 34"}));
}

TEST(PartyFriends, Friends) {
  ListsFixture f;
  f.S().AddOrUpdateFriend(Member(1, "Ann"));
  f.S().AddOrUpdateFriend(Member(2, "Bob"));
  EXPECT_EQ(f.S().AddOrUpdateFriend(Member(5, "Bob")).color, CClientState::GetPartyMemberColor(1));
  EXPECT_EQ(f.S().GetFriendCount(), 2);
  EXPECT_EQ(f.S().GetFriendAt(1).accountId, 5);
  EXPECT_EQ(f.S().GetFriendAt(2).valid, 0);
  EXPECT_TRUE(f.S().IsFriendName("Ann"));
  EXPECT_FALSE(f.S().IsFriendName("Ann "));
  EXPECT_EQ(f.S().RemoveFriend(4242), 0);
  EXPECT_EQ(f.S().RemoveFriend(1001), 1);
  EXPECT_EQ(Names(f.S().m_friends), (std::vector<std::string>{"Bob"}));
  f.S().ClearFriendList();
  EXPECT_EQ(f.S().GetFriendCount(), 0);
  EXPECT_TRUE(f.windows.events.empty());
}

// The online byte is stored; with the log-in notices on, message 1042 (online) or 1041 is formatted
// with the name (the name is a value, never a template) in 0xFFFF00.
TEST(PartyFriends, FriendOnlineState) {
  const struct {
    const char* what;
    std::int32_t accountId, charId;
    int online, notices;
    int result;
    std::uint32_t state;
    Events events;
  } rows[] = {
      {"online", 1, 1001, 1, 1, 1, 1, {"chat 100%s logged in"}},
      {"offline", 1, 1001, 0, 1, 1, 0, {"chat 100%s logged out"}},
      {"notices off", 1, 1001, 1, 0, 1, 1, {}},
      {"character id differs", 1, 1002, 1, 1, 0, 7, {}},
      {"a byte", 1, 1001, 0x102, 1, 1, 2, {"chat 100%s logged in"}},
  };
  for (const auto& row : rows) {
    ListsFixture f;
    f.S().AddOrUpdateFriend(Member(1, "100%s", "a.gat", 7));
    f.S().m_isLoginOutMsg = row.notices;
    EXPECT_EQ(f.S().SetFriendOnline(row.accountId, row.charId, row.online), row.result) << row.what;
    EXPECT_EQ(f.S().GetFriendAt(0).state, row.state) << row.what;
    EXPECT_EQ(f.windows.events, row.events) << row.what;
    for (std::uint32_t colour : f.windows.chatColours) EXPECT_EQ(colour, 0xFFFF00u) << row.what;
  }
}

// A name that looks like a friend's but is not it.
TEST(PartyFriends, LookalikeFriend) {
  ListsFixture f;
  f.S().AddOrUpdateFriend(Member(1, "Bill"));
  f.S().AddOrUpdateFriend(Member(2, "Mary"));
  EXPECT_EQ(f.S().IsLookalikeFriend("BiIl"), 1);
  EXPECT_EQ(f.S().IsLookalikeFriend("xxMary"), 1);
  EXPECT_EQ(f.S().IsLookalikeFriend("Bill"), 0);
  EXPECT_EQ(f.S().IsLookalikeFriend("Zed"), 0);
  EXPECT_EQ(f.S().IsLookalikeFriend(nullptr), 0);
  f.S().ClearFriendList();
  EXPECT_EQ(f.S().IsLookalikeFriend("BiIl"), 0);
}
