// The AI scripts' functions, called from a companion's script: the world they read, the command
// records they fetch once, and the request packets they send through the connection.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <lua.hpp>
#include <string>

#include "actor/ActorGlobals.h"
#include "actor/MercenaryAI.h"
#include "actor/Npc.h"
#include "net/ServerAddress.h"
#include "net/VelConnection.h"
#include "platform/headless/RecordingMessageBoxPort.h"
#include "state/ClientState.h"
#include "support/ScriptedPeer.h"
#include "support/TempWorkFolder.h"
#include "support/actor/NpcFixture.h"

namespace {

class AiFunctionsTest : public NpcFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(peer_.Listening());
    ServerAddress address;
    std::strncpy(address.ip, "127.0.0.1", sizeof address.ip - 1);
    address.port = peer_.Port();
    ASSERT_TRUE(CVelConnection::GetInstance()->Connect(address));
    ASSERT_TRUE(peer_.Accept());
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

}  // namespace
