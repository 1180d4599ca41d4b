// The chat room packets through the game mode's connection: the sign over an owner, the answers to the
// player's create and join requests, members coming and going and changing role, the room's settings
// and its closing; what window 28 (and 30) are given, the chat lines and the owners' signs.
#include <string>
#include <vector>

#include "game/packets/social/SocialTest.h"

namespace {

constexpr std::uint32_t kRoomOwnerId = 3100;
constexpr std::int32_t kRoomId = 77;

using Events = std::vector<std::string>;

class ChatRoomTest : public SocialTest {
 protected:
  static Bytes Sign(std::uint32_t owner, std::int32_t room, const std::string& title, int count = 2,
                    int limit = 20, int kind = 1) {
    Bytes p = Make(0x00D7, 17 + static_cast<int>(title.size()), true);
    Put(p, 4, 4, owner);
    Put(p, 8, 4, room);
    Put(p, 12, 2, limit);
    Put(p, 14, 2, count);
    Put(p, 16, 1, kind);
    PutText(p, 17, title);
    return p;
  }
  static Bytes Settings(std::uint32_t owner, std::int32_t room, const std::string& title, int count,
                        int limit) {
    Bytes p = Make(0x00DF, 17 + static_cast<int>(title.size()), true);
    Put(p, 4, 4, owner);
    Put(p, 8, 4, room);
    Put(p, 12, 2, limit);
    Put(p, 14, 2, count);
    Put(p, 16, 1, 1);
    PutText(p, 17, title);
    return p;
  }
  // 0x00DB with the members (role, name) and `extra` bytes of a record cut short.
  static Bytes Joined(std::int32_t room, const std::vector<std::pair<int, std::string>>& members,
                      int extra = 0) {
    Bytes p = Make(0x00DB, 8 + 28 * static_cast<int>(members.size()) + extra, true);
    Put(p, 4, 4, room);
    int at = 8;
    for (const auto& [role, name] : members) {
      Put(p, at, 4, role);
      PutText(p, static_cast<std::size_t>(at + 4), name);
      at += 28;
    }
    for (int i = 0; i < extra; ++i) p[static_cast<std::size_t>(at + i)] = 'Z';
    return p;
  }
  static Bytes Member(int id, int count, const std::string& name, int how = 0) {
    Bytes p = Make(id, id == 0x00DC ? 28 : 29, false);
    Put(p, 2, 2, count);
    PutText(p, 4, name);
    if (id == 0x00DD) Put(p, 28, 1, how);
    return p;
  }
  static Bytes Closed(std::int32_t room) {
    Bytes p = Make(0x00D8, 6, false);
    Put(p, 2, 4, room);
    return p;
  }
  int RemovedSigns(std::uint32_t owner) const {
    int n = 0;
    for (const LoggedActorMsg& m : mode->ActorMessages(33))
      if (m.actor == Actor(owner)) ++n;
    return n;
  }
};

TEST_F(ChatRoomTest, TheSignOverAnOwnerAndTheJoinAnswer) {
  StartSocial();
  StandPc(kRoomOwnerId, 22, 22);
  FeedAndPass(Sign(kRoomOwnerId, kRoomId, "Tea room", 2, 20, 1));
  ASSERT_EQ(mode->ActorMessages(32).size(), 1u);
  EXPECT_EQ(mode->m_chatRoomOwners[kRoomId], kRoomOwnerId);
  struct Case {
    const char* what;
    std::int32_t signRoom, joinedRoom;
    std::vector<std::pair<int, std::string>> members;
    int extra;
    Events events;
  };
  const Case cases[] = {
      {"no members: the window opens empty",
       kRoomId,
       kRoomId,
       {},
       0,
       {"make 28", "28 clear", "28 room Tea room kind 1 0/20 #77"}},
      {"members in packet order; a cut record is left out",
       kRoomId,
       kRoomId,
       {{0, "Owl"}, {1, "Bee"}},
       20,
       {"make 28", "28 clear", "28 room Tea room kind 1 2/20 #77", "28 add Owl 0", "28 add Bee 1"}},
      {"a sign of another room opens nothing", kRoomId + 1, kRoomId, {{0, "Owl"}}, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UIWindowMgr::GetInstance()->DeleteWindow(kChatRoomWnd);
    FeedAndPass(Sign(kRoomOwnerId, c.signRoom, "Tea room", 2, 20, 1));
    mode->m_chatRoomOwners[kRoomId] = kRoomOwnerId;
    Clear();
    mode->m_chatRoomJoinPending = 1;
    FeedAndPass(Joined(c.joinedRoom, c.members, c.extra));
    EXPECT_EQ(windowEvents, c.events);
    EXPECT_EQ(mode->m_chatRoomJoinPending, 0);
    // The owner's sign goes while the player is inside (or was going to be).
    EXPECT_EQ(RemovedSigns(kRoomOwnerId), 1);
    if (c.events.empty()) continue;
    EXPECT_EQ(mode->m_chatRoom.roomId, kRoomId);
    EXPECT_EQ(mode->m_chatRoomTitle, "Tea room");
    EXPECT_EQ(mode->m_chatRoomSettings[1], static_cast<std::int32_t>(c.members.size()));
  }
  // A room whose owner is not known opens nothing.
  UIWindowMgr::GetInstance()->DeleteWindow(kChatRoomWnd);
  Clear();
  FeedAndPass(Joined(kRoomId + 5, {{0, "Owl"}}));
  EXPECT_TRUE(windowEvents.empty());
}

TEST_F(ChatRoomTest, TheCreateAnswerOpensThePlayersRoomOrNamesTheRefusal) {
  struct Case {
    int result;
    Events lines;
    bool opened;
  };
  const Case cases[] = {
      {0, {"M64 FFFF00 0"}, true},
      {1, {"M65 FF 0"}, false},
      {2, {"M66 FF 0"}, false},
      {3, {}, false},
  };
  StartSocial();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    UIWindowMgr::GetInstance()->DeleteWindow(kChatRoomWnd);
    mode->m_chatRoomTitle = "Mine";
    mode->m_chatRoomPassword = "pw";
    mode->m_chatRoomSettings[0] = 1;
    mode->m_chatRoomSettings[1] = 0;
    mode->m_chatRoomSettings[2] = 10;
    mode->m_chatRoomSettings[3] = 0;
    mode->m_chatRoomJoinPending = 1;
    Clear();
    Bytes p = Make(0x00D6, 3, false);
    Put(p, 2, 1, c.result);
    FeedAndPass(p);
    EXPECT_EQ(mode->m_chatRoomJoinPending, 0);
    EXPECT_EQ(ChatLines(), c.lines);
    EXPECT_TRUE(log.Has("wndmgr 3"));
    if (!c.opened) {
      EXPECT_TRUE(windowEvents.empty());
      continue;
    }
    EXPECT_EQ(windowEvents, (Events{"make 28", "28 room Mine kind 1 1/10 #0", "28 clear", "28 add Ria 0"}));
    EXPECT_EQ(mode->m_chatRoom.password, "pw");
  }
}

TEST_F(ChatRoomTest, AJoinRefusalNamesItsReason) {
  const std::pair<int, std::vector<std::string>> cases[] = {
      {0, {"M67 FF 0"}},  {1, {"M7 FF 0"}},   {2, {"M68 FF 0"}},  {3, {}}, {4, {"M55 FF 0"}},
      {5, {"M432 FF 0"}}, {6, {"M433 FF 0"}}, {7, {"M434 FF 0"}}, {8, {}},
  };
  StartSocial();
  for (const auto& [reason, lines] : cases) {
    SCOPED_TRACE(reason);
    Clear();
    mode->m_chatRoomJoinPending = 1;
    Bytes p = Make(0x00DA, 3, false);
    Put(p, 2, 1, reason);
    FeedAndPass(p);
    EXPECT_EQ(ChatLines(), lines);
    EXPECT_EQ(mode->m_chatRoomJoinPending, 0);
  }
}

TEST_F(ChatRoomTest, MembersComeLeaveAndChangeRole) {
  StartSocial({{179, "%s came"}, {180, "%s left"}, {181, "%s was expelled"}});
  FeedAndPass(Settings(kRoomOwnerId, kRoomId, "Tea room", 2, 20));
  Open(kChatRoomChangeWnd);
  struct Case {
    const char* what;
    Bytes packet;
    Events events;
  };
  const Case cases[] = {
      {"came in",
       Member(0x00DC, 3, "Bee"),
       {"28 room Tea room kind 1 3/20 #77", "28 add Bee 1", "28 line Bee came 808000"}},
      {"left",
       Member(0x00DD, 2, "Bee", 0),
       {"28 room Tea room kind 1 2/20 #77", "28 remove Bee", "28 line Bee left 80"}},
      {"expelled",
       Member(0x00DD, 1, "Owl", 1),
       {"28 room Tea room kind 1 1/20 #77", "28 remove Owl", "28 line Owl was expelled 80"}},
      {"another way of leaving writes no line",
       Member(0x00DD, 1, "Cat", 7),
       {"28 room Tea room kind 1 1/20 #77", "28 remove Cat"}},
      {"a name of 24 bytes is read whole and no further",
       Member(0x00DC, 2, std::string(24, 'N')),
       {"28 room Tea room kind 1 2/20 #77", "28 add " + std::string(24, 'N') + " 1",
        "28 line " + std::string(24, 'N') + " came 808000"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Clear();
    FeedAndPass(c.packet);
    EXPECT_EQ(windowEvents, c.events);
  }
  Clear();
  Bytes role = Make(0x00E1, 30, false);
  Put(role, 2, 4, 0);
  PutText(role, 6, "Owl");
  FeedAndPass(role);
  EXPECT_EQ(windowEvents, (Events{"28 role Owl 0"}));
  // The player leaving closes both windows and writes no line.
  Clear();
  FeedAndPass(Member(0x00DD, 1, kOwnName, 1));
  EXPECT_TRUE(windowEvents.empty());
  EXPECT_TRUE(chat.empty());
  EXPECT_FALSE(IsOpen(kChatRoomWnd));
  EXPECT_FALSE(IsOpen(kChatRoomChangeWnd));
}

TEST_F(ChatRoomTest, SettingsCutTheTitleAndOpenTheWindow) {
  StartSocial();
  const std::string title(70, 'T');
  FeedAndPass(Settings(kRoomOwnerId, kRoomId, title, 4, 9));
  EXPECT_EQ(windowEvents, (Events{"make 28", "28 room " + std::string(60, 'T') + " kind 1 4/9 #77"}));
  EXPECT_EQ(mode->m_chatRoomOwners[kRoomId], kRoomOwnerId);
  // The chat room window reads the current room back through the game mode's link.
  ChatRoomInfo* current = static_cast<IGameModeLink&>(*mode).GetChatRoomInfo();
  ASSERT_NE(current, nullptr);
  EXPECT_EQ(current->title.size(), 60u);
  EXPECT_EQ(current->userLimit, 9);
}

TEST_F(ChatRoomTest, AClosedRoomTakesItsSignAndOnlyItsOwnWindow) {
  StartSocial();
  StandPc(kRoomOwnerId, 22, 22);
  FeedAndPass(Settings(kRoomOwnerId + 1, kRoomId, "Mine", 1, 5));
  Open(kChatRoomChangeWnd);
  FeedAndPass(Sign(kRoomOwnerId, kRoomId + 1, "Other"));
  Clear();
  FeedAndPass(Closed(kRoomId + 1));
  EXPECT_EQ(RemovedSigns(kRoomOwnerId), 1);
  EXPECT_TRUE(IsOpen(kChatRoomWnd));
  EXPECT_TRUE(IsOpen(kChatRoomChangeWnd));
  EXPECT_EQ(mode->m_chatRoomOwners.count(kRoomId + 1), 0u);
  FeedAndPass(Closed(kRoomId));
  EXPECT_FALSE(IsOpen(kChatRoomWnd));
  EXPECT_FALSE(IsOpen(kChatRoomChangeWnd));
}

TEST_F(ChatRoomTest, OwnersAndSignsStayBounded) {
  StartSocial();
  for (int room = 0; room < 1500; ++room)
    FeedAndPass(Sign(kRoomOwnerId + 50 + static_cast<std::uint32_t>(room), room, "x"));
  EXPECT_LE(mode->m_chatRoomOwners.size(), 1024u);
  EXPECT_TRUE(mode->m_chatRoomSigns.empty()) << "no owner stands in the world";
  EXPECT_TRUE(mode->ActorMessages(32).empty());
}

}  // namespace
