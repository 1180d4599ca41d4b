// The guild packets through the game mode's connection: the guild's values and the player's position,
// the member, position, relation and expelled lists with the page gate on additions and removals,
// members and the player leaving or expelled, on-line states with their lines and marks, the notice,
// emblems kept in the emblem cache (a hostile server name stays inside it), the prompts and the
// result notices.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "actor/Player.h"
#include "game/packets/ActorPacketsTest.h"
#include "state/GuildInfo.h"
#include "support/TempWorkFolder.h"

namespace {

namespace fs = std::filesystem;

constexpr std::uint32_t kGuildTestId = 700;
constexpr const char* kGuildTestPlayer = "Ilsa";

// A prompt or guild page that keeps the refresh and prompt messages it gets, with a copy of the text of
// the second value for the prompts' messages.
class GuildTestWnd : public UIWindow {
 public:
  GuildTestWnd(int id, std::vector<std::string>& seen) : id_(id), seen_(seen) {}
  std::int64_t SendMsg(UIWindow*, int message, std::int64_t v1, std::int64_t v2, std::int64_t,
                       std::int64_t) override {
    if (message != 60 && message != 73 && message != 74) return 0;  // the refresh and the prompts' messages
    std::string line = std::to_string(id_) + " " + std::to_string(message) + " " + std::to_string(v1);
    if (message == 73 || message == 74) line += std::string(" ") + reinterpret_cast<const char*>(v2);
    seen_.push_back(line);
    return 0;
  }

 private:
  int id_;
  std::vector<std::string>& seen_;
};

// One member record of the member list's layout.
struct GuildTestMember {
  std::uint32_t accountId = 0, charId = 0;
  std::uint32_t contribution = 0;
  std::uint32_t online = 0;
  std::uint32_t positionId = 0;
  std::string name;
};

class GuildPacketsTest : public ActorPacketsTest {
 protected:
  GuildPacketsTest() {
    for (int id : {kGuildInfoManageWnd, kJoinGuildAcceptWnd, kAllyGuildAcceptWnd}) {
      WindowClass c;
      c.make = [this](int windowId, int) { return new GuildTestWnd(windowId, seen); };
      RegisterWindowClass(id, c);
    }
    WindowClass chatLines;
    chatLines.make = [this](int, int) { return new RecordingChatLines(chat); };
    RegisterWindowClass(kNewChatWnd, chatLines);
  }
  ~GuildPacketsTest() override {
    Stop();
    for (int id : {kGuildInfoManageWnd, kJoinGuildAcceptWnd, kAllyGuildAcceptWnd, kNewChatWnd})
      UnregisterWindowClass(id);
  }

  // Starts the mode with the player's own actor, the chat window open and the texts given.
  CPlayer& StartGuild(const std::map<int, std::string>& texts = {}) {
    LoadLoopTexts(texts);
    StartLoop();
    g_clientState.SetCharName(kGuildTestPlayer);
    auto made = std::make_unique<CPlayer>();
    CPlayer* player = made.get();
    mode->m_world->AddObject(std::move(made));
    mode->m_world->player = player;
    UIWindowMgr::GetInstance()->MakeWindow(kNewChatWnd);
    Reset();
    return *player;
  }
  void Reset() {
    chat.clear();
    seen.clear();
    log.events.clear();
    mode->modeMessages.clear();
  }
  CPlayer& PlayerActor() const { return *static_cast<CPlayer*>(mode->m_world->player); }
  static bool IsOpen(int id) { return UIWindowMgr::GetInstance()->GetWindow(id) != nullptr; }
  // The chat window's lines as "<text> <colour hex> <kind>".
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    for (const SeenChatLine& l : chat) {
      char colour[16];
      std::snprintf(colour, sizeof colour, "%X", l.colour);
      lines.push_back(l.text + " " + colour + " " + std::to_string(l.kind));
    }
    return lines;
  }

  static void PutMember(Bytes& p, int at, const GuildTestMember& m) {
    Put(p, at, 4, m.accountId);
    Put(p, at + 4, 4, m.charId);
    Put(p, at + 8, 2, 5);   // hair style
    Put(p, at + 10, 2, 2);  // hair colour
    Put(p, at + 12, 2, 1);  // sex
    Put(p, at + 14, 2, 4);  // job
    Put(p, at + 16, 2, 60);
    Put(p, at + 18, 4, m.contribution);
    Put(p, at + 22, 4, m.online);
    Put(p, at + 26, 4, m.positionId);
    PutText(p, static_cast<std::size_t>(at + 30), "memo");
    PutText(p, static_cast<std::size_t>(at + 80), m.name);
  }
  static Bytes MemberList(const std::vector<GuildTestMember>& members, int extra = 0) {
    Bytes p = Make(0x0154, 4 + 104 * static_cast<int>(members.size()) + extra, true);
    for (std::size_t i = 0; i < members.size(); ++i) PutMember(p, 4 + 104 * static_cast<int>(i), members[i]);
    return p;
  }
  static Bytes MemberAdded(const GuildTestMember& m) {
    Bytes p = Make(0x0182, 106, false);
    PutMember(p, 2, m);
    return p;
  }
  static Bytes NameAndReason(int id, const std::string& name, const std::string& reason,
                             const std::string& account = "") {
    Bytes p = Make(id, id == 0x015A ? 66 : 90, false);
    PutText(p, 2, name);
    PutText(p, 26, reason);
    if (id == 0x015C) PutText(p, 66, account);
    return p;
  }
  static Bytes RelationAdded(int kind, std::uint32_t guildId, const std::string& name) {
    Bytes p = Make(0x0185, 34, false);
    Put(p, 2, 4, kind);
    Put(p, 6, 4, guildId);
    PutText(p, 10, name);
    return p;
  }
  static Bytes RelationRemoved(std::uint32_t guildId, int kind) {
    Bytes p = Make(0x0184, 10, false);
    Put(p, 2, 4, guildId);
    Put(p, 6, 4, kind);
    return p;
  }
  static Bytes PositionsChanged(std::uint32_t positionId, const std::string& title) {
    Bytes p = Make(0x0174, 44, true);
    Put(p, 4, 4, positionId);
    Put(p, 8, 4, 0x11);
    Put(p, 12, 4, 3);
    Put(p, 16, 4, 10);
    PutText(p, 20, title);
    return p;
  }
  static Bytes Result(int id, int length, std::uint32_t value, int width) {
    Bytes p = Make(id, length, false);
    Put(p, 2, width, value);
    return p;
  }
  static Bytes Emblem(std::uint32_t guildId, std::uint32_t emblemId, const std::string& data) {
    Bytes p = Make(0x0152, 12 + static_cast<int>(data.size()), true);
    Put(p, 4, 4, guildId);
    Put(p, 8, 4, emblemId);
    PutText(p, 12, data);
    return p;
  }

  std::vector<SeenChatLine> chat;
  std::vector<std::string> seen;
};

// The guild's members as "name share title".
std::vector<std::string> GuildTestMembers() {
  std::vector<std::string> members;
  for (const GuildMemberInfo& m : g_guildInfo.m_members) {
    char share[16];
    std::snprintf(share, sizeof share, "%g", static_cast<double>(m.expShare));
    members.push_back(m.charName + " " + share + " " + m.positionName);
  }
  return members;
}

TEST_F(GuildPacketsTest, GuildValuesAndThePlayersPositionReachTheRecordAndTheActor) {
  CPlayer& player = StartGuild();
  for (const int id : {0x0150, 0x01B6}) {
    SCOPED_TRACE(id);
    for (const char* master : {kGuildTestPlayer, "Brann"}) {
      Bytes p = Make(id, id == 0x0150 ? 110 : 114, false);
      for (int at = 2; at <= 42; at += 4) Put(p, at, 4, at);
      PutText(p, 46, "Wolves");
      PutText(p, 70, master);
      if (id == 0x01B6) Put(p, 110, 4, 5000);
      g_guildInfo.m_memberCount2 = -1;
      FeedAndPass(p);
      const CGuildInfo& g = g_guildInfo;
      EXPECT_EQ(g.m_guildId, 2);
      EXPECT_EQ(g.m_level, 6);
      EXPECT_EQ(g.m_memberCount, 10);
      EXPECT_EQ(g.m_memberLimit, 14);
      EXPECT_EQ(g.m_averageLevel, 18);
      EXPECT_EQ(g.m_exp, 22);
      EXPECT_EQ(g.m_taxPoints, 30);
      EXPECT_EQ(g.m_tendency1, 34);
      EXPECT_EQ(g.m_tendency2, 38);
      EXPECT_EQ(g.m_emblemId, 42);
      EXPECT_EQ(g.m_guildName, "Wolves");
      EXPECT_EQ(g.m_masterName, master);
      EXPECT_EQ(g.m_isMaster, std::string(master) == kGuildTestPlayer ? 1 : 0);
      EXPECT_EQ(g.m_memberCount2, id == 0x01B6 ? 10 : -1) << "the online count of 0x01B6 only";
      EXPECT_EQ(g.m_extraValue, id == 0x01B6 ? 5000 : 0);
    }
  }

  struct Case {
    std::uint32_t rights;
    int master;
    int rightA, rightB;
  };
  const Case cases[] = {{0x00, 0, 0, 0}, {0x01, 1, 1, 0}, {0x10, 0, 0, 1}, {0xFFFFFFFF, 1, 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rights);
    Bytes p = Make(0x016C, 43, false);
    Put(p, 2, 4, kGuildTestId);
    Put(p, 6, 4, 9);
    Put(p, 10, 4, c.rights);
    Put(p, 14, 1, c.master);
    FeedAndPass(p);
    EXPECT_EQ(g_guildInfo.m_guildId, static_cast<std::int32_t>(kGuildTestId));
    EXPECT_EQ(g_guildInfo.m_ownPositionValues[0], c.rightA);
    EXPECT_EQ(g_guildInfo.m_ownPositionValues[1], c.rightB);
    EXPECT_EQ(g_guildInfo.m_isMaster, c.master);
    EXPECT_EQ(player.GetGuildId(), static_cast<int>(kGuildTestId));
  }
}

TEST_F(GuildPacketsTest, TheMemberListGivesSharesOfTheContributionsAndTitles) {
  StartGuild();
  Bytes titles = Make(0x0166, 4 + 3 * 28, true);
  Put(titles, 4, 4, 1);
  PutText(titles, 8, "Captain");
  Put(titles, 32, 4, 2);
  PutText(titles, 36, std::string(24, 'T'));  // a title filling its field, the next record after it
  Put(titles, 60, 4, 3);
  FeedAndPass(titles);
  EXPECT_EQ(g_guildInfo.m_positionNames[2], std::string(24, 'T'));

  struct Case {
    const char* what;
    std::vector<GuildTestMember> members;
    int extra;  // bytes of a trailing partial record
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"one and three", {{1, 11, 1, 1, 1, "Ana"}, {2, 12, 3, 0, 7, "Bo"}}, 0, {"Ana 25 Captain", "Bo 75 "}},
      {"all zero", {{1, 11, 0, 1, 1, "Ana"}, {2, 12, 0, 0, 1, "Bo"}}, 0, {"Ana 0 Captain", "Bo 0 Captain"}},
      {"a partial record", {{1, 11, 2, 1, 1, "Ana"}}, 103, {"Ana 100 Captain"}},
      {"none", {}, 50, {}},
      {"a contribution past the signed range",
       {{1, 11, 0xFFFFFFFF, 1, 1, "Ana"}, {2, 12, 1, 1, 1, "Bo"}},
       0,
       {"Ana 100 Captain", "Bo 4.65661e-08 Captain"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FeedAndPass(MemberList(c.members, c.extra));
    EXPECT_EQ(GuildTestMembers(), c.expected);
    EXPECT_EQ(g_guildInfo.m_memberCount, static_cast<int>(c.expected.size()));
  }
  FeedAndPass(MemberList({{1, 11, 2, 1, 1, "Ana"}}));
  const GuildMemberInfo& ana = g_guildInfo.m_members.front();
  EXPECT_EQ(ana.look[0], 5);
  EXPECT_EQ(ana.look[1], 2);
  EXPECT_EQ(ana.look[2], 1);
  EXPECT_EQ(ana.job, 4);
  EXPECT_EQ(ana.level, 60);
  EXPECT_EQ(ana.memo, "memo");

  // The position list, and members taking new positions.
  Bytes list = Make(0x0160, 4 + 16 + 10, true);
  Put(list, 4, 4, 2);
  Put(list, 8, 4, 0x11);
  Put(list, 12, 4, 1);
  Put(list, 16, 4, 40);
  FeedAndPass(list);
  ASSERT_EQ(g_guildInfo.m_positions.size(), 1u);
  const GuildPositionInfo& position = g_guildInfo.m_positions.front();
  EXPECT_EQ(position.name, std::string(24, 'T'));
  EXPECT_EQ(position.values[0], 0x11);
  EXPECT_EQ(position.values[1], 1);
  EXPECT_EQ(position.values[2], 40);

  Bytes moves = Make(0x0156, 4 + 12 + 12, true);
  Put(moves, 4, 4, 1);
  Put(moves, 8, 4, 11);
  Put(moves, 12, 4, 2);
  Put(moves, 16, 4, 1);  // the same account, another character: no one
  Put(moves, 20, 4, 99);
  Put(moves, 24, 4, 1);
  FeedAndPass(moves);
  EXPECT_EQ(g_guildInfo.m_members.front().positionId, 2);
  EXPECT_EQ(g_guildInfo.m_members.front().positionName, std::string(24, 'T'));
}

TEST_F(GuildPacketsTest, AdditionsAndRemovalsTouchOnlyPagesThatWereAskedFor) {
  struct Case {
    const char* what;
    int page;
    Bytes packet;
    std::function<bool()> changed;
  };
  const GuildTestMember newcomer{3, 13, 4, 1, 1, "Cai"};
  const Case cases[] = {
      {"member added", 1, MemberAdded(newcomer), [] { return g_guildInfo.m_members.size() == 3; }},
      {"member left", 1, NameAndReason(0x015A, "Bo", "bored"),
       [] { return g_guildInfo.m_members.size() == 1; }},
      {"member expelled", 1, NameAndReason(0x015C, "Bo", "rude", "bo01"),
       [] { return g_guildInfo.m_members.size() == 1; }},
      {"relation added", 0, RelationAdded(1, 900, "Crows"),
       [] { return g_guildInfo.m_relatedGuilds.size() == 2; }},
      {"relation removed", 0, RelationRemoved(800, 0), [] { return g_guildInfo.m_relatedGuilds.empty(); }},
      {"positions changed", 2, PositionsChanged(2, "Scout"),
       [] {
         return g_guildInfo.m_positions.front().name == "Scout" && g_guildInfo.m_positionNames[2] == "Scout";
       }},
  };
  for (const bool asked : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (asked ? " (asked)" : ""));
      StartGuild();
      FeedAndPass(MemberList({{1, 11, 1, 1, 1, "Ana"}, {2, 12, 3, 1, 1, "Bo"}}));
      Bytes relations = Make(0x014C, 4 + 32, true);
      Put(relations, 4, 4, 0);
      Put(relations, 8, 4, 800);
      PutText(relations, 12, "Owls");
      FeedAndPass(relations);
      Bytes positions = Make(0x0160, 4 + 16, true);
      Put(positions, 4, 4, 2);
      FeedAndPass(positions);
      g_guildInfo.m_windowFlags[c.page] = asked ? 1 : 0;
      FeedAndPass(c.packet);
      EXPECT_EQ(c.changed(), asked);
      Stop();
      g_guildInfo.Reset();
    }
  }

  StartGuild();
  g_guildInfo.m_windowFlags[1] = 1;
  FeedAndPass(MemberAdded(newcomer));
  EXPECT_EQ(mode->m_actorNames[13], "Cai") << "the newcomer's name is known";
  EXPECT_EQ(GuildTestMembers(), (std::vector<std::string>{"Cai 100 "}));
}

// A member or a related guild reported again is one entry brought up to date, not a second one.
TEST_F(GuildPacketsTest, RepeatedAdditionsKeepOneEntry) {
  struct Case {
    const char* what;
    std::vector<Bytes> packets;
    std::vector<std::string> members;
    std::vector<std::string> relations;  // "guild relation name"
  };
  const Case cases[] = {
      {"a member twice",
       {MemberAdded({3, 13, 4, 1, 1, "Cai"}), MemberAdded({3, 13, 4, 1, 1, "Cai"})},
       {"Ana 20 ", "Cai 80 "},
       {"800 0 Owls"}},
      {"a member again, renamed",
       {MemberAdded({3, 13, 4, 1, 1, "Cai"}), MemberAdded({3, 13, 4, 1, 1, "Cy"})},
       {"Ana 20 ", "Cy 80 "},
       {"800 0 Owls"}},
      {"another character of the same account",
       {MemberAdded({1, 14, 1, 1, 1, "Alt"})},
       {"Ana 50 ", "Alt 50 "},
       {"800 0 Owls"}},
      {"a listed relation again", {RelationAdded(0, 800, "Owls2")}, {"Ana 100 "}, {"800 0 Owls2"}},
      {"a relation twice",
       {RelationAdded(1, 900, "Crows"), RelationAdded(1, 900, "Crows")},
       {"Ana 100 "},
       {"800 0 Owls", "900 1 Crows"}},
      {"the same guild in the other relation",
       {RelationAdded(1, 800, "Owls")},
       {"Ana 100 "},
       {"800 0 Owls", "800 1 Owls"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartGuild();
    FeedAndPass(MemberList({{1, 11, 1, 1, 1, "Ana"}}));
    Bytes relations = Make(0x014C, 4 + 32, true);
    Put(relations, 4, 4, 0);
    Put(relations, 8, 4, 800);
    PutText(relations, 12, "Owls");
    FeedAndPass(relations);
    g_guildInfo.m_windowFlags[0] = g_guildInfo.m_windowFlags[1] = 1;
    for (const Bytes& p : c.packets) FeedAndPass(p);
    EXPECT_EQ(GuildTestMembers(), c.members);
    std::vector<std::string> related;
    for (const RelatedGuildInfo& r : g_guildInfo.m_relatedGuilds)
      related.push_back(std::to_string(r.guildId) + " " + std::to_string(r.relation) + " " + r.guildName);
    EXPECT_EQ(related, c.relations);
    Stop();
    g_guildInfo.Reset();
  }
}

TEST_F(GuildPacketsTest, ARelationIsRemovedOnlyByItsGuildAndKind) {
  StartGuild();
  Bytes relations = Make(0x014C, 4 + 2 * 32 + 31, true);
  Put(relations, 4, 4, 0);
  Put(relations, 8, 4, 800);
  PutText(relations, 12, "Owls");
  Put(relations, 36, 4, 1);
  Put(relations, 40, 4, 801);
  PutText(relations, 44, "Crows");
  FeedAndPass(relations);
  ASSERT_EQ(g_guildInfo.m_relatedGuilds.size(), 2u) << "a trailing partial record is not read";
  EXPECT_EQ(g_guildInfo.m_relatedGuilds.back().guildName, "Crows");
  EXPECT_EQ(g_guildInfo.m_relatedGuilds.back().relation, 1);
  g_guildInfo.m_windowFlags[0] = 1;
  const std::pair<std::uint32_t, int> cases[] = {{800, 1}, {801, 0}, {802, 0}};
  for (const auto& [guildId, kind] : cases) {
    FeedAndPass(RelationRemoved(guildId, kind));
    EXPECT_EQ(g_guildInfo.m_relatedGuilds.size(), 2u) << guildId;
  }
  FeedAndPass(RelationRemoved(800, 0));
  ASSERT_EQ(g_guildInfo.m_relatedGuilds.size(), 1u);
  EXPECT_EQ(g_guildInfo.m_relatedGuilds.front().guildId, 801);
}

TEST_F(GuildPacketsTest, ThePlayerLeavingResetsTheGuildAndBeingExpelledOnlyClearsItsId) {
  const std::map<int, std::string> texts = {{364, "%s left"}, {365, "(%s)"}, {370, "%s out"}, {371, "[%s]"}};
  struct Case {
    int id;
    std::string name;
    std::vector<std::string> lines;
    bool reset;        // the whole record is reset
    bool idCleared;    // the guild id is 0
    bool actorLeft;    // the player actor's guild is cleared
    bool marksGone;    // message 173 dropped every mark
    bool windowGone;   // the guild page is closed
    int expelledMore;  // records the expelled list gained
  };
  const Case cases[] = {
      {0x015A, kGuildTestPlayer, {"M489 FF 4"}, true, true, true, true, true, 0},
      {0x015C, kGuildTestPlayer, {"M490 FF 4"}, false, true, false, true, true, 0},
      {0x015A, "Bo", {"Bo left FFFF 4", "(why) FFFF 4"}, false, false, false, false, false, 0},
      {0x015C, "Bo", {"Bo out FFFF 4", "[why] FFFF 4"}, false, false, false, false, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " " + c.name);
    CPlayer& player = StartGuild(texts);
    player.SetGuild(static_cast<int>(kGuildTestId), 3);
    g_guildInfo.m_guildId = static_cast<std::int32_t>(kGuildTestId);
    g_guildInfo.m_guildName = "Wolves";
    g_guildInfo.m_windowFlags[1] = 1;
    FeedAndPass(MemberList({{1, 11, 1, 1, 1, "Ana"}, {2, 12, 3, 1, 1, "Bo"}}));
    mode->m_actorStateMapA[1] = {};
    mode->m_actorStateMapA[2] = {};
    UIWindowMgr::GetInstance()->MakeWindow(kGuildInfoManageWnd);
    Reset();
    FeedAndPass(NameAndReason(c.id, c.name, "why", "bo01"));
    EXPECT_EQ(Lines(), c.lines);
    EXPECT_EQ(g_guildInfo.m_guildName.empty(), c.reset);
    EXPECT_EQ(g_guildInfo.m_guildId == 0, c.idCleared);
    EXPECT_EQ(player.GetGuildId() == 0, c.actorLeft);
    EXPECT_EQ(mode->m_actorStateMapA.empty(), c.marksGone);
    EXPECT_EQ(!IsOpen(kGuildInfoManageWnd), c.windowGone);
    EXPECT_EQ(static_cast<int>(g_guildInfo.m_expelledMembers.size()), c.expelledMore);
    if (c.expelledMore) {
      EXPECT_EQ(g_guildInfo.m_expelledMembers.back().accountName, "bo01");
      EXPECT_EQ(g_guildInfo.m_expelledMembers.back().reason, "why");
    }
    Stop();
    g_guildInfo.Reset();
  }
}

TEST_F(GuildPacketsTest, OnlineStatesWriteTheLoginLineAndDropMarksOfMembersGoingOffline) {
  struct Case {
    int id;
    std::uint32_t online;
    bool nameKnown;
    int loginOut;
    std::vector<std::string> lines;
    bool markKept;
  };
  const Case cases[] = {
      {0x01F2, 1, true, 1, {"Bo is on FFFF00 4"}, true},
      {0x01F2, 0, true, 1, {"Bo is off FFFF00 4"}, false},
      {0x016D, 1, true, 1, {"Bo is on FFFF00 4"}, true},
      {0x016D, 0, true, 0, {}, false},
      {0x016D, 0, false, 1, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " " + std::to_string(c.online));
    StartGuild({{485, "%s is on"}, {486, "%s is off"}});
    FeedAndPass(MemberList({{1, 11, 1, 1, 1, "Ana"}, {2, 12, 3, 0, 1, "Bo"}}));
    g_clientState.m_isLoginOutMsg = c.loginOut;
    if (c.nameKnown) mode->m_characterNames[12] = "Bo";
    mode->m_actorStateMapA[2] = {};
    Reset();
    Bytes p = Make(c.id, c.id == 0x01F2 ? 20 : 14, false);
    Put(p, 2, 4, 2);
    Put(p, 6, 4, 12);
    Put(p, 10, 4, c.online);
    if (c.id == 0x01F2) {
      Put(p, 14, 2, 1);
      Put(p, 16, 2, 8);
      Put(p, 18, 2, 3);
    }
    FeedAndPass(p);
    const GuildMemberInfo& bo = g_guildInfo.m_members.back();
    EXPECT_EQ(bo.online, static_cast<std::int32_t>(c.online));
    if (c.id == 0x01F2) {
      EXPECT_EQ(bo.look[0], 8);
      EXPECT_EQ(bo.look[1], 3);
      EXPECT_EQ(bo.look[2], 1);
    }
    EXPECT_EQ(Lines(), c.lines);
    EXPECT_EQ(mode->m_actorStateMapA.count(2) == 1, c.markKept);
    Stop();
  }
}

TEST_F(GuildPacketsTest, TheNoticeIsCutAndShownOnlyWithTheLoginOutOption) {
  struct Case {
    std::string subject, text;
    int loginOut;
    std::vector<std::string> lines;
  };
  const std::string subject59(59, 's'), text119(119, 't');
  const Case cases[] = {
      {"Meet", "At noon", 0, {}},
      {"Meet", "At noon", 1, {"[ Meet ] 80FFFF 0", "[ At noon ] 80FFFF 0"}},
      {"", "At noon", 1, {"[ At noon ] 80FFFF 0"}},
      {std::string(60, 's'),
       std::string(120, 't'),
       1,
       {"[ " + subject59 + " ] 80FFFF 0", "[ " + text119 + " ] 80FFFF 0"}},
  };
  StartGuild();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.subject);
    Reset();
    g_clientState.m_isLoginOutMsg = c.loginOut;
    Bytes p = Make(0x016F, 182, false);
    PutText(p, 2, c.subject);
    PutText(p, 62, c.text);
    FeedAndPass(p);
    EXPECT_EQ(g_guildInfo.m_noticeSubject, c.subject.substr(0, 59));
    EXPECT_EQ(g_guildInfo.m_noticeBody, c.text.substr(0, 119));
    EXPECT_EQ(Lines(), c.lines);
  }
}

// Every file below a folder with its bytes.
std::map<std::string, std::string> GuildTestFiles(const fs::path& root) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    files[fs::relative(entry.path(), root).generic_string()] =
        std::string(std::istreambuf_iterator<char>(in), {});
  }
  return files;
}

TEST_F(GuildPacketsTest, EmblemsAreKeptInTheCacheAndOnlyTheOwnGuildsChangeTheGuildAndActor) {
  TempWorkFolder folder;
  const fs::path root(folder.Path());
  CPlayer& player = StartGuild();
  g_clientState.m_serverName = "Iris";
  g_guildInfo.m_guildId = static_cast<std::int32_t>(kGuildTestId);
  g_guildInfo.m_emblemId = 1;
  player.SetGuild(static_cast<int>(kGuildTestId), 1);
  UIWindowMgr::GetInstance()->MakeWindow(kGuildInfoManageWnd);
  folder.Write("_tmpEmblem/Iris_700_1.ebm", std::string("old"));
  folder.Write("_tmpEmblem/Iris_701_1.ebm", std::string("other"));
  Reset();

  struct Case {
    std::uint32_t guildId, emblemId;
    std::string data;
    std::map<std::string, std::string> files;
    int guildEmblem;
    int pageRefreshes;
  };
  const Case cases[] = {
      {701, 5, "AAA", {{"_tmpEmblem/Iris_700_1.ebm", "old"}, {"_tmpEmblem/Iris_701_5.ebm", "AAA"}}, 1, 0},
      {700, 2, "BB", {{"_tmpEmblem/Iris_700_2.ebm", "BB"}, {"_tmpEmblem/Iris_701_5.ebm", "AAA"}}, 2, 1},
      {700, 3, "", {{"_tmpEmblem/Iris_700_3.ebm", ""}, {"_tmpEmblem/Iris_701_5.ebm", "AAA"}}, 3, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.guildId);
    seen.clear();
    FeedAndPass(Emblem(c.guildId, c.emblemId, c.data));
    EXPECT_EQ(GuildTestFiles(root), c.files);
    EXPECT_EQ(g_guildInfo.m_emblemId, c.guildEmblem);
    EXPECT_EQ(player.GetGuildId(), static_cast<int>(kGuildTestId));
    EXPECT_EQ(player.GetEmblemVersion(), c.guildEmblem);
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(c.pageRefreshes));
    if (c.pageRefreshes) {
      EXPECT_EQ(seen.front(), "60 60 0");
    }
  }
}

TEST_F(GuildPacketsTest, AHostileServerNameKeepsTheEmblemInsideTheCacheUnderASafeName) {
  TempWorkFolder folder;
  const fs::path root(folder.Path());
  StartGuild();
  folder.Write("x_700_1.ebm", std::string("outside"));
  folder.Write("_tmpEmblem/Iris_700_1.ebm", std::string("kept"));
  folder.Write("data/x_700_1.ebm", std::string("data"));
  const std::map<std::string, std::string> before = GuildTestFiles(root);
  g_clientState.m_serverName = "..\\x*";
  FeedAndPass(Emblem(700, 2, "EMB"));
  std::map<std::string, std::string> expected = before;
  expected["_tmpEmblem/___x__700_2.ebm"] = "EMB";
  EXPECT_EQ(GuildTestFiles(root), expected);
}

TEST_F(GuildPacketsTest, InvitationsAndAllianceRequestsOpenTheirPromptsWithACopyOfTheName) {
  StartGuild();
  Bytes invite = Make(0x016A, 30, false);
  Put(invite, 2, 4, 700);
  PutText(invite, 6, std::string(24, 'W'));  // the whole field, no end
  FeedAndPass(invite);
  Bytes ally = Make(0x0171, 30, false);
  Put(ally, 2, 4, 4242);
  PutText(ally, 6, "Crows");
  FeedAndPass(ally);
  EXPECT_TRUE(IsOpen(kJoinGuildAcceptWnd));
  EXPECT_TRUE(IsOpen(kAllyGuildAcceptWnd));
  EXPECT_EQ(seen, (std::vector<std::string>{"70 73 700 " + std::string(24, 'W'), "72 74 4242 Crows"}));
}

TEST_F(GuildPacketsTest, ResultNoticesWriteTheirTextsInTheirColoursAndKinds) {
  struct Case {
    int id;
    int length;
    int width;
    std::uint32_t value;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {0x014A, 6, 4, 0, {"M854 FFFF00 0"}},
      {0x014A, 6, 4, 3, {"M830 FFFF 0"}},
      {0x014A, 6, 4, 1, {}},
      {0x014B, 27, 1, 1, {}},
      {0x015E, 6, 4, 1, {"M401 FFFF 0"}},
      {0x015E, 6, 4, 2, {"M402 FFFF 4"}},
      {0x0167, 3, 1, 4, {"M2687 FFFF 4"}},
      {0x0167, 3, 1, 5, {}},
      {0x0169, 3, 1, 2, {"M380 FFFF00 4"}},
      {0x0169, 3, 1, 4, {"M2090 FF 4"}},
      {0x0173, 3, 1, 5, {"M1717 FFFF 4"}},
      {0x0181, 3, 1, 3, {"M1718 FF 4"}},
      {0x0189, 4, 2, 0, {"M500 FF 0"}},
      {0x0189, 4, 2, 3, {"M1335 FFFF00 0"}},
      {0x0189, 4, 2, 0x0103, {}},
      {0x01B8, 3, 1, 1, {}},
      {0x01B8, 3, 1, 4, {"M694 2323FA 0"}},
  };
  StartGuild();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " " + std::to_string(c.value));
    Reset();
    FeedAndPass(Result(c.id, c.length, c.value, c.width));
    EXPECT_EQ(Lines(), c.lines);
  }
}

TEST_F(GuildPacketsTest, ResultNoticesWithTheirOwnSteps) {
  StartGuild({{387, "%s joined"}, {367, "because %s"}});

  // 0x014B names the member; 0x015F gives a reason.
  Bytes named = Make(0x014B, 27, false);
  PutText(named, 3, "Cai");
  FeedAndPass(named);
  Bytes reason = Make(0x015F, 42, false);
  PutText(reason, 2, std::string(40, 'r'));  // the whole field, no end
  FeedAndPass(reason);
  EXPECT_EQ(Lines(),
            (std::vector<std::string>{"Cai joined FFFF00 0", "because " + std::string(40, 'r') + " FFFF 4"}));

  // 0x0169 shows the chat window before its line, for every value.
  for (const std::uint32_t value : {0u, 9u}) {
    Reset();
    FeedAndPass(Result(0x0169, 3, value, 1));
    EXPECT_EQ(log.events.front(), "wndmgr 3") << value;
  }

  // 0x0189 with 3 releases the pending item use; other values keep it.
  mode->m_useItemPending = 1;
  FeedAndPass(Result(0x0189, 4, 2, 2));
  EXPECT_EQ(mode->m_useItemPending, 1);
  FeedAndPass(Result(0x0189, 4, 3, 2));
  EXPECT_EQ(mode->m_useItemPending, 0);

  // 0x01B8 with 1 refreshes the open guild info page.
  UIWindowMgr::GetInstance()->MakeWindow(kGuildInfoManageWnd);
  Reset();
  FeedAndPass(Result(0x01B8, 3, 1, 1));
  EXPECT_EQ(seen, (std::vector<std::string>{"60 60 0"}));

  // 0x015E with 0 resets the guild and closes its window before its line.
  g_guildInfo.m_guildId = static_cast<std::int32_t>(kGuildTestId);
  g_guildInfo.m_guildName = "Wolves";
  Reset();
  FeedAndPass(Result(0x015E, 6, 0, 4));
  EXPECT_EQ(g_guildInfo.m_guildId, 0);
  EXPECT_TRUE(g_guildInfo.m_guildName.empty());
  EXPECT_FALSE(IsOpen(kGuildInfoManageWnd));
  EXPECT_EQ(Lines(), (std::vector<std::string>{"M400 FFFF 4"}));
}

TEST_F(GuildPacketsTest, TheExpelledListReadsWholeRecordsWithinTheirFields) {
  StartGuild();
  g_guildInfo.m_expelledMembers.push_back({"old", "old", "old"});
  Bytes p = Make(0x0163, 4 + 2 * 88 + 87, true);
  PutText(p, 4, std::string(24, 'n'));
  PutText(p, 28, "acc");
  PutText(p, 52, std::string(40, 'r'));
  PutText(p, 92, "Bo");
  FeedAndPass(p);
  ASSERT_EQ(g_guildInfo.m_expelledMembers.size(), 2u);
  const ExpelledMemberInfo& first = g_guildInfo.m_expelledMembers.front();
  EXPECT_EQ(first.charName, std::string(24, 'n'));
  EXPECT_EQ(first.accountName, "acc");
  EXPECT_EQ(first.reason, std::string(40, 'r'));
  EXPECT_EQ(g_guildInfo.m_expelledMembers.back().charName, "Bo");
}

}  // namespace
