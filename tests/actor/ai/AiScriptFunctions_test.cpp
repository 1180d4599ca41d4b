// The AI scripts' functions, called from a companion's script: the world they read, the command
// records they fetch once, and the request packets they send through the connection.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <lua.hpp>
#include <memory>
#include <string>
#include <vector>

#include "actor/ActorGlobals.h"
#include "actor/MercenaryAI.h"
#include "actor/Npc.h"
#include "net/VelConnection.h"
#include "platform/headless/RecordingMessageBoxPort.h"
#include "samples/IngameSampleFiles.h"
#include "state/ClientState.h"
#include "state/PartyMemberInfo.h"
#include "state/SkillEntry.h"
#include "support/ScriptedPeer.h"
#include "support/TempWorkFolder.h"
#include "support/actor/NpcFixture.h"
#include "support/net/DialPeer.h"
#include "world/World.h"

namespace {

class AiFunctionsTest : public NpcFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(support::DialVelConnection(peer_));
    ResetActorGlobals();
    g_clientState.m_accountId = 2000001;
    g_clientState.m_homunId = 600001;
    g_clientState.m_mercId = 600002;
    ASSERT_TRUE(folder_.Write("AI/AI.lua", "function AI(id) end\n"));
    ASSERT_EQ(homunAi_.Load("./AI/AI.lua"), 0);
    ASSERT_EQ(mercAi_.Load("./AI/AI.lua"), 0);
  }
  void TearDown() override {
    CVelConnection::GetInstance()->Disconnect();
    ResetActorGlobals();
  }
  support::Bytes SentBytes() {
    CVelConnection::GetInstance()->Poll();
    return peer_.ReadAvailable(30);
  }
  // Runs a chunk in a host's state and answers what it returned, as text ("" for nothing).
  static std::string Eval(CMercenaryAI& ai, const std::string& expression) {
    lua_State* L = ai.State();
    const std::string chunk =
        "local function show(v) if type(v) ~= 'table' then return tostring(v) end local s = '{' "
        "for i, x in ipairs(v) do s = s .. (i > 1 and ', ' or '') .. tostring(x) end return s .. '}' end "
        "return show(" +
        expression + ")";
    if (luaL_loadstring(L, chunk.c_str()) != 0 || lua_pcall(L, 0, 1, 0) != 0) {
      std::string e = std::string("error: ") + lua_tostring(L, -1);
      lua_pop(L, 1);
      return e;
    }
    std::string r = lua_tostring(L, -1);
    lua_pop(L, 1);
    return r;
  }
  // An actor of a job at a cell with an option word.
  CNpc* At(int job, std::uint32_t id, int cellX, int cellY, std::uint32_t option = 0) {
    CNpc* npc = Npc(job, id);
    sprites_.CellToWorld(cellX, cellY, npc->m_pos.x, npc->m_pos.z);
    npc->m_option = option;
    return npc;
  }
  // The local player as the world's player, at a cell.
  CGameActor* Player(int cellX, int cellY) {
    auto made = std::make_unique<CGameActor>();
    made->m_actorId = static_cast<std::uint32_t>(g_clientState.m_accountId);
    made->SetJob(7);
    sprites_.CellToWorld(cellX, cellY, made->m_pos.x, made->m_pos.z);
    CGameActor* player = made.get();
    world_.player = world_.AddObject(std::move(made));
    sprites_.player = player;
    return player;
  }
  static void KnowHomunSkill(std::uint32_t id, int range) {
    SkillEntry e;
    e.valid = 1;
    e.skillId = id;
    e.range = range;
    g_clientState.UpdateHomunSkill(e, false);
  }
  CNpc* Companion(std::uint32_t id, int cellX, int cellY) {
    CNpc* npc = Npc(id == 600001 ? 6001 : 6020, id);
    sprites_.CellToWorld(cellX, cellY, npc->m_pos.x, npc->m_pos.z);
    return npc;
  }

  support::ScriptedPeer peer_;
  TempWorkFolder folder_;
  plat::ScopedMessageBoxRecorder boxes_;
  CMercenaryAI homunAi_{0};
  CMercenaryAI mercAi_{1};
};

TEST_F(AiFunctionsTest, GetActorsListsTheWorldThenThePlayer) {
  EXPECT_EQ(Eval(homunAi_, "GetActors()"), "{2000001}") << "an empty world";
  Npc(1002, 600010);
  Npc(1002, 600011);
  EXPECT_EQ(Eval(homunAi_, "GetActors()"), "{600010, 600011, 2000001}");
}

TEST_F(AiFunctionsTest, MessagesAreFetchedOnce) {
  CNpc* homun = Companion(600001, 5, 5);
  AiCommand ground;
  ground.type = 8;
  ground.args[0] = 100;
  ground.args[1] = 120;
  ground.args[2] = 3;
  ground.args[3] = 8013;
  homun->SetAiMsg(ground, 0);
  EXPECT_EQ(Eval(homunAi_, "GetMsg(600001)"), "{8, 3, 8013, 100, 120}");
  EXPECT_EQ(Eval(homunAi_, "GetMsg(600001)"), "{0}") << "delivered once";
  AiCommand follow;
  follow.type = 3;
  follow.args[4] = 777;
  homun->SetAiResMsg(follow, 0);
  EXPECT_EQ(Eval(homunAi_, "GetResMsg(600001)"), "{3, 777}");
  EXPECT_EQ(Eval(homunAi_, "GetMsg(600099)"), "nil") << "not the player's companion";
  EXPECT_EQ(Eval(homunAi_, "GetMsg(0/0)"), "nil");
}

TEST_F(AiFunctionsTest, MoveSendsItsPackedCellWithin24Cells) {
  Companion(600001, 290, 190);
  struct Case {
    const char* call;
    bool sends;
  } cases[] = {
      {"Move(600001, 300, 204)", true},    // 10 + 14 = 24 cells
      {"Move(600001, 300, 205)", false},   // 25 cells
      {"Move(600003, 300, 200)", false},   // not the player's companion
      {"Move(600001, 0/0, 200)", false},   // not a number
      {"Move(600001, 1e12, 200)", false},  // beyond the int's range
  };
  for (const Case& c : cases) {
    Eval(homunAi_, c.call);
    EXPECT_EQ(SentBytes().empty(), !c.sends) << c.call;
  }
  Eval(homunAi_, "Move(600001, 300, 200)");
  EXPECT_EQ(SentBytes(), (support::Bytes{0x32, 0x02, 0xC1, 0x27, 0x09, 0x00, 0x4B, 0x0C, 0x80}));
  sprites_.walkable = false;
  Eval(homunAi_, "Move(600001, 300, 200)");
  EXPECT_TRUE(SentBytes().empty()) << "no walkable cell, nothing sent";
}

TEST_F(AiFunctionsTest, AttacksArePacedByTheAttackDelay) {
  Companion(600001, 5, 5);
  Companion(600002, 6, 6);
  Npc(1002, 600020);
  g_actorGlobals.CompanionAttackDelay[0] = 500;
  Eval(homunAi_, "Attack(600001, 600020)");
  Eval(homunAi_, "Attack(600001, 600020)");
  EXPECT_EQ(SentBytes(), (support::Bytes{0x33, 0x02, 0xC1, 0x27, 0x09, 0x00, 0xD4, 0x27, 0x09, 0x00, 0x00}))
      << "one packet within the delay";
  clock_.Advance(501);
  Eval(homunAi_, "Attack(600001, 600020)");
  EXPECT_EQ(SentBytes().size(), 11u);
  clock_.Advance(1000);
  Eval(homunAi_, "Attack(600001, 600002)");
  EXPECT_TRUE(SentBytes().empty()) << "the homunculus does not attack the mercenary";
  Eval(mercAi_, "Attack(600001, 600020)");
  EXPECT_TRUE(SentBytes().empty()) << "the mercenary's variant moves only the mercenary";
  Eval(homunAi_, "MoveToOwner(600001)");
  EXPECT_EQ(SentBytes(), (support::Bytes{0x34, 0x02, 0xC1, 0x27, 0x09, 0x00}));
}

// The pacing is a signed clock difference: near the clock's wrap an attack neither comes early nor waits
// for the next wrap.
TEST_F(AiFunctionsTest, AttackPacingHoldsAcrossTheClockWrap) {
  Companion(600001, 5, 5);
  Npc(1002, 600020);
  const struct {
    std::uint32_t first, after;
    bool again;
  } rows[] = {
      {0xFFFFFF00u, 400, false}, {0xFFFFFF00u, 500, false}, {0xFFFFFF00u, 501, true},
      {0xFFFFFE80u, 100, false}, {0xFFFFFE80u, 501, true},  {0x7FFFFF00u, 501, true},
      {0x80000000u, 501, true},  {0xFFFFFFFFu, 1, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::to_string(row.first) + " then " + std::to_string(row.after));
    ResetActorGlobals();
    g_actorGlobals.CompanionAttackDelay[0] = 500;
    clock_.Set(row.first);
    Eval(homunAi_, "Attack(600001, 600020)");
    EXPECT_EQ(SentBytes().size(), 11u) << "the first attack goes at once";
    clock_.Advance(row.after);
    Eval(homunAi_, "Attack(600001, 600020)");
    EXPECT_EQ(SentBytes().size(), row.again ? 11u : 0u);
  }
}

// Bit 1 of the option word: a hiding bit.
constexpr std::uint32_t kHiddenOption = 1u << 1;

TEST_F(AiFunctionsTest, GetVAnswersEachValueOfBothVariants) {
  Player(3, 4);
  Companion(600001, 5, 5);                                 // the homunculus, job 6001
  Companion(600002, 6, 6);                                 // the mercenary, job 6020
  At(6017, 600012, 7, 7);                                  // a mercenary job outside the centred ones
  CNpc* monster = At(1002, 600010, 10, 5);                 // a visible monster, east of the homunculus
  CNpc* hidden = At(1002, 600011, 12, 12, kHiddenOption);  // a hidden one, dead
  At(1002, 600013, 9, 8);                                  // 4 west and 3 south of it
  monster->m_targetId = 600001;
  hidden->m_state = kActorDead;
  hidden->m_targetId = 7;
  g_clientState.m_hp = 50, g_clientState.m_maxSp = 51;
  g_clientState.m_homunValues.hp = 30, g_clientState.m_homunValues.maxSp = 31;
  g_clientState.m_mercValues.hp = 40;
  g_clientState.m_homunValues.aiQueryValue = 2;  // the homunculus's attack range
  KnowHomunSkill(8013, 3);
  sprites_.skillRanges = {{8013, 5}, {8014, 2}};
  struct Case {
    int host;  // 0 the homunculus's script, 1 the mercenary's
    const char* call;
    const char* result;
  } cases[] = {
      {0, "GetV(0, 999999)", "{2000001}"},  // the owner, whatever the actor
      {0, "GetV(2, 600010)", "{600010}"},
      {0, "GetV(15, 600010)", "{}"},
      {0, "GetV(-1, 600010)", "{}"},
      {0, "GetV(0/0, 600010)", "{}"},
      {0, "GetV(1, 1/0)", "{}"},
      {0, "GetV(1, 600010)", "{10, 5}"},            // no skill, no commanded target: not moved
      {0, "GetV(1, 600011)", "{-1, -1}"},           // hidden
      {0, "GetV(1, 600099)", "{-1, -1}"},           // not in the world
      {0, "GetV(1, 2000001)", "{3, 4}"},            // the player itself
      {0, "GetV(13, 600010, 8014, 1)", "{8, 5}"},   // 2 cells toward the homunculus
      {0, "GetV(13, 600013, 8014, 1)", "{7, 6}"},   // (9 - 1.6, 8 - 1.2) truncated
      {0, "GetV(13, 2000001, 8014, 1)", "{3, 4}"},  // the player's cell is never moved
      {0, "GetV(3, 600011)", "{3}"},
      {0, "GetV(3, 600099)", "{-1}"},
      {0, "GetV(4, 600010)", "{2}"},
      {1, "GetV(4, 600010)", "{-1}"},  // the mercenary has no range yet
      {0, "GetV(4, 600099)", "{-1}"},
      {0, "GetV(5, 600010)", "{600001}"},
      {0, "GetV(5, 600011)", "{7}"},
      {1, "GetV(5, 600011)", "{-1}"},  // the mercenary variant: none of a dead actor
      {0, "GetV(6, 600010, 8013)", "{3}"},
      {0, "GetV(6, 600010, 8015)", "{1}"},  // a skill the homunculus lacks
      {0, "GetV(14, 600010, 8013, 1)", "{5}"},
      {0, "GetV(7, 600001)", "{1}"},
      {1, "GetV(7, 600001)", "{}"},
      {0, "GetV(7, 600099)", "{-1}"},
      {0, "GetV(12, 600002)", "{}"},
      {1, "GetV(12, 600002)", "{4}"},
      {1, "GetV(12, 600012)", "{1}"},
      {1, "GetV(12, 600099)", "{-1}"},
      {0, "GetV(8, 2000001)", "{50}"},
      {0, "GetV(11, 2000001)", "{51}"},
      {0, "GetV(8, 600001)", "{30}"},
      {0, "GetV(11, 600001)", "{31}"},
      {0, "GetV(8, 600002)", "{-1}"},  // the homunculus variant knows no mercenary
      {1, "GetV(8, 600002)", "{40}"},
      {1, "GetV(8, 600077)", "{-1}"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Eval(c.host == 0 ? homunAi_ : mercAi_, std::string("{") + c.call + "}"), c.result)
        << (c.host == 0 ? "homunculus " : "mercenary ") << c.call;
  sprites_.walkable = false;
  EXPECT_EQ(Eval(homunAi_, "{GetV(13, 600010, 8014, 1)}"), "{5, 5}")
      << "no reachable cell there: the homunculus's own cell";
}

TEST_F(AiFunctionsTest, IsMonsterTellsEnemiesByJobMapAndGuild) {
  CGameActor* me = Player(3, 3);
  me->m_guildId = 5;
  At(1002, 600010, 8, 8);
  At(1002, 600011, 8, 9, kHiddenOption);
  At(1002, 600013, 8, 10)->m_objectType = 9;
  At(1002, 600014, 8, 11)->m_actorKind = 'd';
  At(7, 600020, 9, 8)->m_guildId = 5;   // a player of the own guild
  At(7, 600021, 9, 9)->m_guildId = 6;   // of another guild, in the party
  At(7, 600022, 9, 10)->m_guildId = 0;  // of none
  At(45, 600030, 9, 11);                // a portal
  PartyMemberInfo member;
  member.valid = 1;
  member.accountId = 600021;
  g_clientState.m_partyMembers.push_back(member);
  enum Map { kField, kBattle, kGuildWar };
  struct Case {
    Map map;
    const char* id;
    const char* result;
  } cases[] = {
      {kField, "600010", "1"},    {kField, "600011", "0"},    {kField, "600013", "0"},
      {kField, "600014", "0"},    {kField, "600020", "0"},    {kField, "600021", "0"},
      {kField, "600030", "0"},    {kField, "600099", "0"},    {kField, "0/0", "nil"},
      {kBattle, "600020", "1"},   {kBattle, "600021", "0"},   {kBattle, "600010", "1"},
      {kGuildWar, "600020", "0"}, {kGuildWar, "600021", "1"}, {kGuildWar, "600022", "1"},
      {kGuildWar, "600030", "0"},
  };
  for (const Case& c : cases) {
    world_.SetMapFlag(CWorld::kFlagMapMode, c.map == kBattle);
    world_.SetMapFlag(CWorld::kFlagGuildWar, c.map == kGuildWar);
    EXPECT_EQ(Eval(homunAi_, std::string("IsMonster(") + c.id + ")"), c.result)
        << "map " << c.map << ", actor " << c.id;
  }
  world_.SetMapFlag(CWorld::kFlagGuildWar, 0);
  world_.SetMapFlag(CWorld::kFlagMode2, 1);
  EXPECT_EQ(Eval(homunAi_, "IsMonster(600022)"), "1") << "the fourth map-mode flag is a battle map too";
}

TEST_F(AiFunctionsTest, CompanionSkillsGoToTheGameMode) {
  CNpc* homun = Companion(600001, 5, 5);
  At(1002, 600010, 8, 8);
  At(1002, 600011, 8, 9, kHiddenOption);
  KnowHomunSkill(8013, 3);  // an attack
  KnowHomunSkill(8021, 3);  // a support skill
  using Ids = std::vector<int>;
  const auto sentIds = [this] {
    Ids ids;
    for (const auto& m : sprites_.messages) ids.push_back(m.id);
    sprites_.messages.clear();
    return ids;
  };
  struct Case {
    int homunState;
    const char* call;
    const char* result;
    Ids messages;
  } cases[] = {
      {kActorIdle, "SkillObject(600001, 2, 8021, 600010)", "1", {69, 26}},
      {kActorIdle, "SkillObject(600001, 2, 8013, 600010)", "nil", {69, 26}},
      {kActorHit, "SkillObject(600001, 2, 8013, 600010)", "nil", {69, 26}},
      {kActorAttacking, "SkillObject(600001, 2, 8013, 600010)", "nil", {26}},  // busy: only the clear
      {kActorIdle, "SkillObject(600001, 2, 8021, 600099)", "1", {26}},         // no target in the world
      {kActorIdle, "SkillObject(600001, 2, 8021, 600011)", "nil", {}},         // a hidden target
      {kActorIdle, "SkillObject(600001, 2, 8030, 600010)", "nil", {}},         // a skill it does not know
      {kActorIdle, "SkillObject(600010, 2, 8013, 600001)", "nil", {}},         // not the player's companion
      {kActorIdle, "SkillObject(600001, 1/0, 8013, 600010)", "nil", {}},
      {kActorIdle, "SkillGround(600001, 3, 8013, 7, 8)", "nil", {70, 26}},
      {kActorAttacking, "SkillGround(600001, 3, 8013, 7, 8)", "nil", {26}},
      {kActorIdle, "SkillGround(600001, 3, 28, 7, 8)", "nil", {}},  // a player's skill
      {kActorIdle, "SkillGround(600010, 3, 8013, 7, 8)", "nil", {}},
  };
  for (const Case& c : cases) {
    homun->m_state = c.homunState;
    sprites_.messages.clear();
    EXPECT_EQ(Eval(homunAi_, c.call), c.result) << c.call;
    EXPECT_EQ(sentIds(), c.messages) << c.call;
  }
  homun->m_state = kActorIdle;
  Eval(homunAi_, "SkillObject(600001, 4, 8013, 600010)");
  ASSERT_FALSE(sprites_.Of(69).empty());
  EXPECT_EQ(sprites_.Of(69)[0].v1, 8013);
  EXPECT_EQ(sprites_.Of(69)[0].v2, 600010);
  EXPECT_EQ(sprites_.Of(69)[0].v3, 4);
  EXPECT_EQ(sprites_.Of(26)[0].v1, 0);
  sprites_.groundUses.clear();
  Eval(homunAi_, "SkillGround(600001, 3, 8013, 7, 8)");
  ASSERT_EQ(sprites_.groundUses.size(), 1u);
  const IGameModeLink::GroundSkillUse& use = sprites_.groundUses[0];
  EXPECT_EQ(std::vector<int>({use.skillId, use.cellX, use.cellY, use.level}),
            std::vector<int>({8013, 7, 8, 3}));
  EXPECT_TRUE(SentBytes().empty()) << "skills go to the game mode, not to the server directly";
}

TEST_F(AiFunctionsTest, TheSampleScriptFollowsTheOwnerAndFightsBack) {
  ASSERT_TRUE(folder_.Write("AI/AI.lua", fixtures::SampleAiScript("homunculus")));
  CMercenaryAI ai(0);
  ASSERT_EQ(ai.Load("./AI/AI.lua"), 0);
  Player(5, 5);
  CNpc* homun = Companion(600001, 12, 5);
  const auto step = [&] {
    clock_.Advance(200);
    EXPECT_EQ(ai.Step(600001), 0);
    return SentBytes();
  };
  const auto id = [](const support::Bytes& b) { return b.size() < 2 ? 0 : b[0] | b[1] << 8; };
  EXPECT_EQ(id(step()), 0x0234) << "7 cells from its owner: back to the owner";
  sprites_.CellToWorld(6, 5, homun->m_pos.x, homun->m_pos.z);
  EXPECT_TRUE(step().empty()) << "beside its owner, nobody fighting: it stays";
  CNpc* monster = At(1002, 600010, 9, 5);
  monster->m_targetId = 2000001;
  const support::Bytes move = step();
  EXPECT_EQ(id(move), 0x0232) << "a monster attacks the owner: the homunculus goes for it";
  ASSERT_EQ(move.size(), 9u);
  EXPECT_EQ(move[6], 9 >> 2) << "toward the monster's cell";
  sprites_.CellToWorld(8, 5, homun->m_pos.x, homun->m_pos.z);
  EXPECT_EQ(id(step()), 0x0233) << "in reach: it attacks";
  EXPECT_TRUE(boxes_.shown.empty()) << "the script ran without an error";
}

}  // namespace
