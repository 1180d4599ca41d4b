// What the running game mode makes and keeps for the actors: NPCs of non-player jobs, the sprites over
// them from its NPC mark table and companions' targets, the arrows, root attacks and launchers, the AI
// switches, the skill ranges of the data scripts, and the walk-target cell tests on the map's grid.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <lua.hpp>
#include <memory>
#include <string>
#include <vector>

#include "actor/ArrowEffect.h"
#include "actor/DummyEffectLauncher.h"
#include "actor/MandraAttackEffect.h"
#include "actor/MsgEffect.h"
#include "actor/Npc.h"
#include "core/LuaBridge.h"
#include "game/GameGlobals.h"
#include "game/mode/GameModeTest.h"
#include "res/3dAttr.h"
#include "support/TempWorkFolder.h"
#include "ui/GameModeLink.h"
#include "world/CellPathFinder.h"

namespace {

class GameActorsTest : public GameModeTest {
 protected:
  ~GameActorsTest() override {
    if (mode && mode->m_world) mode->m_world->attr = nullptr;  // the test's own grid
    g_cellPathFinder.attr = nullptr;
    g_clientState.m_luaHost = nullptr;
  }
  // The mode running on a 20 x 20 grid of open cells, the player standing on cell (5, 5).
  TestGameMode& StartOnGrid() {
    Start();
    attr_.SetSize(20, 20);
    mode->m_world->attr = &attr_;
    Player();
    mode->CellToWorld(5, 5, factory.player->m_pos.x, factory.player->m_pos.z);
    return *mode;
  }
  CNpc* Npc(int job, std::uint32_t id, int cellX = 10, int cellY = 10) {
    auto made = CGameMode::CreateNpcActor(job);
    auto* npc = dynamic_cast<CNpc*>(made.get());
    if (!npc) return nullptr;
    npc->m_actorId = id;
    mode->CellToWorld(cellX, cellY, npc->m_pos.x, npc->m_pos.z);
    mode->m_world->AddActor(std::move(made));
    return npc;
  }
  void Wall(int x, int y) { attr_.GetCell(x, y)->type = 1; }
  // Walls round the cells 15 to 17 x 2 to 4, a pocket no path enters.
  void WallPocket() {
    for (int x = 14; x <= 18; ++x) Wall(x, 1), Wall(x, 5);
    for (int y = 1; y <= 5; ++y) Wall(14, y), Wall(18, y);
  }
  // The objects of a class in the world.
  template <class T>
  std::vector<T*> InWorld() const {
    std::vector<T*> found;
    for (const auto& o : mode->m_world->Objects())
      if (auto* t = dynamic_cast<T*>(o.get())) found.push_back(t);
    return found;
  }

  C3dAttr attr_;
};

TEST_F(GameActorsTest, NonPlayerJobsAreNpcs) {
  for (int job : {45, 111, 1002, 6001, 6017, 20021}) {
    const auto actor = CGameMode::CreateNpcActor(job);
    ASSERT_NE(dynamic_cast<CNpc*>(actor.get()), nullptr) << job;
    EXPECT_EQ(actor->GetDisplayJob(), job);
  }
}

TEST_F(GameActorsTest, TheMarkTableAndTheCompanionsTargetPutSpritesOverNpcs) {
  StartOnGrid();
  // Each world update below is one logic tick.
  ScopedValue<std::int32_t> frameTicks{g_frameTicks, 1};
  CNpc* npc = Npc(60, 150001);
  CNpc* monster = Npc(1002, 150002);
  mode->m_world->Process();
  EXPECT_TRUE(InWorld<CMsgEffect>().empty()) << "no entry, no target: nothing";

  mode->m_npcMarks[150001] = {2, 7};
  g_clientState.m_mercValues.present = 1;
  g_clientState.m_mercValues.command.kind = 150002;
  mode->m_world->Process();
  ASSERT_NE(npc->MarkEffect(), nullptr);
  auto* mark = dynamic_cast<CMsgEffect*>(npc->MarkEffect());
  ASSERT_NE(mark, nullptr) << "a real sprite in the world";
  EXPECT_EQ(mark->Owner(), npc);
  EXPECT_EQ(InWorld<CMsgEffect>().size(), 2u) << "the mark and the command-target marker";

  mode->m_npcMarks[150001] = {3, 7};
  mode->m_world->Process();
  ASSERT_NE(npc->MarkEffect(), nullptr);
  EXPECT_NE(npc->MarkEffect(), mark) << "a new type, a new mark";
  mode->m_npcMarks.erase(150001);
  g_clientState.m_mercValues.command.kind = 0;
  for (int tick = 0; tick < 3; ++tick) mode->m_world->Process();
  EXPECT_EQ(npc->MarkEffect(), nullptr);
  EXPECT_TRUE(InWorld<CMsgEffect>().empty()) << "both ended and left the world";

  g_clientState.m_homunValues.command.pending = 1;
  g_clientState.m_homunValues.command.targetX = 4;
  monster->m_state = kActorWalking;
  monster->SetState(kActorIdle, 1);
  const IGameModeLink::CompanionTarget homun = mode->GetCompanionTarget(0);
  EXPECT_FALSE(homun.movePending) << "a monster standing clears the companions' moves";
  EXPECT_EQ(homun.moveX, 0);
  EXPECT_FALSE(mode->GetCompanionTarget(7).exists);
}

TEST_F(GameActorsTest, ObjectsForTheActorsGoIntoTheWorld) {
  StartOnGrid();
  Npc(1002, 150010);
  const Vector3 from(0.0f, 0.0f, 0.0f), to(20.0f, 0.0f, 20.0f);
  mode->ShootArrowAtActor(from, 150010, 3, 1002);
  mode->ShootArrowToGround(from, to, 18.0f);
  mode->SpawnMandraAttack(150010, 1020, 0.0f);
  mode->LaunchEffectAt(to, 7, 40);
  const std::size_t emotions = InWorld<CMsgEffect>().size();
  EXPECT_NE(mode->ShowEmotion(&to, 3, 150010), nullptr);
  EXPECT_NE(mode->ShowMessageEffect(to, 0xFFFFFFFFu, 150010), nullptr);
  EXPECT_NE(mode->ShowSpriteEffect(31, &to, 150010, true), nullptr);
  EXPECT_EQ(InWorld<CArrowEffect>().size(), 2u);
  EXPECT_EQ(InWorld<CMandraAttackEffect>().size(), 1u);
  ASSERT_EQ(InWorld<CDummyEffectLauncher>().size(), 1u);
  EXPECT_EQ(InWorld<CDummyEffectLauncher>()[0]->m_duration, 40);
  EXPECT_EQ(InWorld<CMsgEffect>().size(), emotions + 3);

  auto loose = std::make_unique<CArrowEffect>();
  EXPECT_TRUE(mode->AddWorldObject(loose.release()));
  EXPECT_EQ(InWorld<CArrowEffect>().size(), 3u);
  EXPECT_FALSE(mode->AddWorldObject(nullptr));

  CWorld* world = mode->m_world;
  mode->m_world = nullptr;  // as after the exit
  EXPECT_EQ(mode->ShowEmotion(&to, 3, 150010), nullptr);
  EXPECT_EQ(mode->ShowSpriteEffect(31, &to, 150010, true), nullptr);
  auto kept = std::make_unique<CArrowEffect>();
  EXPECT_FALSE(mode->AddWorldObject(kept.get())) << "no world: the caller keeps it";
  mode->m_world = world;
}

// A hit that does no damage shows the zero-damage marker over the actor (actor message 89) while the
// "/miss" switch is on, and nothing while it is off.
TEST_F(GameActorsTest, TheZeroDamageMarkerFollowsTheMissSwitch) {
  StartOnGrid();
  CNpc* npc = Npc(1002, 150010);
  ASSERT_NE(npc, nullptr);
  constexpr int kMsgZeroDamageMarker = 89;
  for (const int on : {1, 0, 1}) {
    SCOPED_TRACE(on);
    g_clientState.m_bMakeMissEffect = on;
    const std::size_t before = InWorld<CMsgEffect>().size();
    npc->SendMsg(factory.player, kMsgZeroDamageMarker, 0xFFFFFFFF, 0, 0, 0);
    EXPECT_EQ(InWorld<CMsgEffect>().size(), before + (on ? 1 : 0));
  }
}

TEST_F(GameActorsTest, AnArrowIsShotOnlyAtAnActorInTheWorld) {
  StartOnGrid();
  Npc(1002, 150030);
  g_clientState.m_accountId = 2000001;
  struct Case {
    const char* what;
    std::uint32_t targetId;
    std::size_t arrows;
  };
  const Case cases[] = {
      {"an actor of the world", 150030, 1},
      {"the player", 2000001, 1},
      {"an actor that left", 150031, 0},
      {"no target", 0, 0},
  };
  const Vector3 from(0.0f, 0.0f, 0.0f);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::size_t before = InWorld<CArrowEffect>().size();
    mode->ShootArrowAtActor(from, c.targetId, 3, 1002);
    EXPECT_EQ(InWorld<CArrowEffect>().size() - before, c.arrows);
  }
}

TEST_F(GameActorsTest, SkillRangesComeFromTheDataScripts) {
  Start();
  EXPECT_EQ(mode->GetSkillRange(8013, 1), 1) << "no record of the skill";
  EXPECT_EQ(mode->GetSkillRange(10000, 1), 5) << "the one fixed range";
  SkillEntry record;
  record.valid = 1;
  record.skillId = 8013;
  record.level = 4;
  record.range = 3;
  g_clientState.UpdateHomunSkill(record, false);
  EXPECT_EQ(mode->GetSkillRange(8013, 1), 4) << "no scripts: the base range plus 1";
  CLuaBridge lua;
  lua.Open();
  ASSERT_EQ(luaL_dostring(lua.State(),
                          "function GetSkillAttackRange(id, level, known)\n"
                          "  if id == 8013 then return 2 + level, known end\n"
                          "  error('unknown skill')\n"
                          "end\n"),
            0);
  g_clientState.m_luaHost = &lua;
  EXPECT_EQ(mode->GetSkillRange(8013, 3), 3 + 5 - 4);
  record.skillId = 8014;
  g_clientState.UpdateHomunSkill(record, false);
  EXPECT_EQ(mode->GetSkillRange(8014, 1), 4) << "a failing call: the base range plus 1";
  g_clientState.m_luaHost = nullptr;
}

TEST_F(GameActorsTest, TheAiSwitches) {
  TempWorkFolder folder;
  ASSERT_TRUE(folder.Write("TraceAI.txt", "an old line\r\n"));
  Start();
  EXPECT_FALSE(mode->AiTraceEnabled());
  EXPECT_FALSE(mode->UserAiEnabled(0));
  g_clientState.onMerUserAI = 1;
  EXPECT_TRUE(mode->UserAiEnabled(1));
  EXPECT_FALSE(mode->UserAiEnabled(2));
  const auto content = [&folder] {
    std::ifstream in(folder.Host("TraceAI.txt"), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  mode->SetAiTrace(true);
  EXPECT_TRUE(mode->AiTraceEnabled());
  EXPECT_EQ(content(), "") << "switching on empties the trace";
  ASSERT_TRUE(folder.Write("TraceAI.txt", "a new line\r\n"));
  mode->SetAiTrace(true);
  EXPECT_EQ(content(), "a new line\r\n") << "already on: kept";
  mode->SetAiTrace(false);
  EXPECT_FALSE(mode->AiTraceEnabled());
  EXPECT_EQ(content(), "a new line\r\n");
}

TEST_F(GameActorsTest, WalkableCellsAreOnTheMapOpenFreeAndReachable) {
  StartOnGrid();
  Npc(1002, 150020, 8, 5);
  Wall(12, 12);
  WallPocket();
  struct Case {
    const char* what;
    int x, y;
    bool walkable;
  } cases[] = {
      {"an open cell", 6, 5, true},        {"the player's own cell", 5, 5, true},
      {"off the map", -1, 3, false},       {"past the edge", 20, 3, false},
      {"a wall", 12, 12, false},           {"under a monster", 8, 5, false},
      {"inside the pocket", 16, 3, false},
  };
  for (const Case& c : cases) EXPECT_EQ(mode->IsWalkableCell(c.x, c.y), c.walkable) << c.what;
}

TEST_F(GameActorsTest, AReachableCellIsSoughtTowardThePlayer) {
  StartOnGrid();
  Wall(12, 12);
  WallPocket();
  struct Case {
    const char* what;
    int x, y;
    bool found;
    int wantX, wantY;
  } cases[] = {
      {"an open cell stays", 9, 9, true, 9, 9},
      {"a wall: its first open neighbour", 12, 12, true, 13, 12},
      {"inside the pocket: the line leads out of it", 16, 3, true, 13, 3},
      {"far off the map: the line's end near the map", 2000000000, 2000000000, true, 19, 19},
      {"far below it", -2000000000, 5, true, 0, 5},
  };
  for (const Case& c : cases) {
    int x = c.x, y = c.y;
    EXPECT_EQ(mode->FindReachableCell(x, y), c.found) << c.what;
    EXPECT_EQ(x, c.wantX) << c.what;
    EXPECT_EQ(y, c.wantY) << c.what;
    EXPECT_TRUE(mode->IsWalkableCell(x, y)) << c.what;
  }
  // Without a player nothing is reachable.
  mode->m_world->DeleteObject(mode->m_world->player);
  int x = 9, y = 9;
  EXPECT_FALSE(mode->FindReachableCell(x, y));
  EXPECT_FALSE(mode->IsWalkableCell(9, 9));
}

}  // namespace

namespace {

TEST_F(GameActorsTest, TheApproachAndStepCellsAvoidBlockedCells) {
  StartOnGrid();
  float px = 0, pz = 0, tx = 0, tz = 0;
  mode->CellToWorld(5, 5, px, pz);
  mode->CellToWorld(10, 5, tx, tz);
  struct Case {
    const char* what;
    int range;
    std::vector<std::pair<int, int>> walls;
    int wantX, wantY;
  } approaches[] = {
      {"two cells toward the point", 2, {}, 8, 5},
      {"range 0: the target's cell", 0, {}, 10, 5},
      {"blocked: its first open neighbour", 2, {{8, 5}}, 9, 5},
      {"blocked and the first neighbours too", 2, {{8, 5}, {9, 5}, {9, 6}, {9, 4}}, 7, 5},
  };
  for (const Case& c : approaches) {
    attr_.SetSize(20, 20);
    for (const auto& [x, y] : c.walls) Wall(x, y);
    int x = -1, y = -1;
    mode->GetApproachCell(px, pz, tx, tz, x, y, c.range);
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(c.wantX, c.wantY)) << c.what;
  }
  // The same point as the target: no direction, the target's cell.
  int x = -1, y = -1;
  attr_.SetSize(20, 20);
  mode->GetApproachCell(tx, tz, tx, tz, x, y, 3);
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(10, 5));

  struct Step {
    const char* what;
    int fromX, fromY, toX, toY;
    std::vector<std::pair<int, int>> walls;
    int wantX, wantY;
  } steps[] = {
      {"diagonal", 10, 10, 5, 5, {}, 9, 9},
      {"straight", 10, 10, 10, 15, {}, 10, 11},
      {"at the target", 10, 10, 10, 10, {}, 10, 10},
      {"blocked: the start's first open neighbour", 10, 10, 5, 5, {{9, 9}}, 11, 10},
      {"off the map: a neighbour on it", 19, 19, 30, 30, {}, 18, 19},
  };
  for (const Step& s : steps) {
    attr_.SetSize(20, 20);
    for (const auto& [wx, wy] : s.walls) Wall(wx, wy);
    int cx = s.fromX, cy = s.fromY;
    mode->StepCellToward(s.toX, s.toY, cx, cy);
    EXPECT_EQ(std::make_pair(cx, cy), std::make_pair(s.wantX, s.wantY)) << s.what;
  }
}

}  // namespace
