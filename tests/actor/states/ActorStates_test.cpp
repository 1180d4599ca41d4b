// Actor states: the state tables, entering states, the per-tick work (attack, death, the hit slide,
// the removal fade, the pet's talk), and walking a planned path in step with the server clock.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "actor/GameActor.h"
#include "res/3dAttr.h"
#include "state/ClientState.h"
#include "support/actor/ActorFixture.h"
#include "world/CellPathFinder.h"

namespace {

class ActorStateTest : public ActorFixture {
 protected:
  ActorStateTest() {
    attr_.SetSize(20, 20);
    world_.attr = &attr_;
    g_cellPathFinder.attr = &attr_;
  }
  ~ActorStateTest() override { g_cellPathFinder.attr = nullptr; }

  // An actor in the world on an action file of `shape` (made once per test).
  CGameActor* Actor(int job, const ActShape& shape = ActShape{}) {
    if (!mounted_) {
      AddFile("t\\actor.act", MakeAct(shape));
      MountFiles();
      mounted_ = true;
    }
    auto a = std::make_unique<CGameActor>();
    a->LoadActRes("t\\actor.act");
    EXPECT_NE(a->GetActRes(), nullptr);
    a->SetJob(job);
    a->m_actorId = nextId_++;
    return AddActor(std::move(a));
  }
  // The world centre of a cell, as the game mode gives it.
  Vector3 Centre(int x, int y) {
    Vector3 p;
    game_.CellToWorld(x, y, p.x, p.z);
    return p;
  }
  std::uint32_t ServerNow() const { return g_clientState.GetTicksSinceStamp(); }
  std::uint32_t Alpha(const CGameActor& a) const { return a.m_color >> 24; }

  C3dAttr attr_;
  bool mounted_ = false;
  std::uint32_t nextId_ = 5000;
};

TEST_F(ActorStateTest, AFreshActor) {
  CGameActor fresh;
  EXPECT_EQ(fresh.m_actorId, 0xFFFFFFFFu);
  EXPECT_EQ(fresh.m_pathIndex, -1);
  EXPECT_FLOAT_EQ(fresh.m_attackFrame, -1.0f);
  EXPECT_EQ(fresh.m_state, kActorIdle);
  EXPECT_EQ(fresh.m_hasShadow, 1);
  EXPECT_EQ(fresh.m_objectType, 4);
  EXPECT_EQ(fresh.GetAiMsg(2), nullptr);
  AiCommand record;
  record.type = 3;
  fresh.SetAiMsg(record, 2);  // ignored
  fresh.SetAiResMsg(record, 1);
  EXPECT_EQ(fresh.GetAiMsg(0)->type, 0);
  EXPECT_EQ(fresh.GetAiMsg(1)->type, 0);
  EXPECT_EQ(fresh.GetAiResMsg(1)->type, 3);
}

TEST_F(ActorStateTest, StateTables) {
  struct Case {
    int state, action, transformed;
  } cases[] = {{0, 0, 0},    {1, 8, 8},    {2, 80, 16},  {3, 64, 32},  {4, 48, 24},
               {5, 24, 16},  {9, 88, 16},  {11, 32, 16}, {12, 40, 16}, {16, 96, 16},
               {26, 40, 16}, {43, 80, 16}, {6, 0, 16},   {99, 0, 16}};
  for (const Case& c : cases) {
    EXPECT_EQ(CGameActor::GetStateAction(c.state, 1002, 0, -1), c.action) << c.state;
    EXPECT_EQ(CGameActor::GetTransformStateAction(c.state), c.transformed) << c.state;
  }
  EXPECT_EQ(CGameActor::GetStateAction(26, 4049, 0, -1), 88);
}

TEST_F(ActorStateTest, AttackFrame) {
  struct Case {
    const char* what;
    std::vector<int> frames;
    int atkFrame;  // -1: no "atk" event
    int expected;
  } cases[] = {{"four frames, no atk", {4}, -1, 2},
               {"atk on frame 1", {4}, 1, 1},
               {"one frame", {1}, -1, 0},
               {"no frames", {0}, -1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScopedEmptyResources fresh;
    mounted_ = false;
    ActShape shape;
    shape.frames = c.frames;
    shape.events = {"atk"};
    if (c.atkFrame >= 0) {
      shape.eventIds.assign(88, {});
      for (int a = 80; a < 88; ++a) {
        shape.eventIds[static_cast<std::size_t>(a)].assign(static_cast<std::size_t>(c.frames[0]), -1);
        shape.eventIds[static_cast<std::size_t>(a)][static_cast<std::size_t>(c.atkFrame)] = 0;
      }
    }
    shape.actions = 104;
    CGameActor* a = Actor(1002, shape);
    a->SetState(kActorAttacking, 0);
    EXPECT_EQ(a->m_baseAction, 80);
    EXPECT_FLOAT_EQ(a->m_attackFrame, static_cast<float>(c.expected));
    // Any later action clears it, with the face lock.
    a->m_faceLock = 1;
    a->SetAction(0, 0, 0);
    EXPECT_FLOAT_EQ(a->m_attackFrame, -1.0f);
    EXPECT_EQ(a->m_faceLock, 0);
    world_.DeleteObject(a);  // before its action file goes with the resources
  }
}

TEST_F(ActorStateTest, DeadStaysDeadAndSitToAttackChangesNothing) {
  CGameActor* a = Actor(0);
  a->SetState(kActorDead, 0);
  a->SetState(kActorIdle, 0);
  EXPECT_EQ(a->m_state, kActorDead);
  EXPECT_EQ(a->m_baseAction, 64);

  CGameActor* b = Actor(0);
  b->SetState(kActorSitting, 0);
  const std::uint32_t start = b->m_motionStartTime;
  const int action = b->m_baseAction;
  clock_.Advance(500);
  b->SetState(kActorAttackFromSit, 0);
  EXPECT_EQ(b->m_state, kActorSitting);
  EXPECT_EQ(b->m_motionStartTime, start);
  EXPECT_EQ(b->m_baseAction, action);
  // From standing, 7 attacks.
  b->SetState(kActorIdle, 0);
  b->SetState(kActorAttackFromSit, 0);
  EXPECT_EQ(b->m_state, kActorAttackFromSit);
  EXPECT_EQ(b->m_prevState, kActorIdle);
  // A locked state and -1 change nothing either.
  b->m_isStateLocked = 1;
  b->SetState(kActorIdle, 0);
  EXPECT_EQ(b->m_state, kActorAttackFromSit);
}

TEST_F(ActorStateTest, AnyStateChangeCancelsTheCompanionsPendingMotions) {
  CGameActor* a = Actor(1002);
  g_clientState.m_homunValues.aiAction = 29;
  g_clientState.m_mercValues.aiAction = 29;
  a->SetState(-1, 0);
  EXPECT_EQ(g_clientState.m_homunValues.aiAction, 0);
  EXPECT_EQ(g_clientState.m_mercValues.aiAction, 0);
}

TEST_F(ActorStateTest, PlanPathLateAndInReplay) {
  struct Case {
    const char* what;
    bool replay;
    float speed;
    std::int32_t startAgo;  // how long before now the move started
    int cellMs;
  } cases[] = {{"on time", false, 1.0f, 0, 150},
               {"a late move is shown at 10/13 of the time", false, 1.0f, 5000, 150 * 10 / 13},
               {"replay at 2", true, 2.0f, 0, 75},
               {"replay at 0.5", true, 0.5f, 0, 300}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    replay_.playingBack = c.replay;
    replay_.speed = c.speed;
    CGameActor* a = Actor(1002);
    a->m_pathStartTime = ServerNow() - static_cast<std::uint32_t>(c.startAgo);
    ASSERT_TRUE(a->PlanPath(10, 10, 8, 8, 14, 10, 150));
    ASSERT_EQ(a->m_path.steps.size(), 5u);
    for (std::size_t i = 1; i < a->m_path.steps.size(); ++i)
      EXPECT_EQ(a->m_path.steps[i].time - a->m_path.steps[i - 1].time, static_cast<std::uint32_t>(c.cellMs));
    if (c.startAgo) {
      EXPECT_EQ(a->m_pathStartTime, ServerNow());
    }
  }
  // No path: false, the actor stays.
  attr_.GetCell(12, 10)->type = 1;
  attr_.GetCell(12, 11)->type = 1;
  attr_.GetCell(12, 9)->type = 1;
  for (int y = 0; y < 20; ++y) attr_.GetCell(12, y)->type = 1;
  CGameActor* a = Actor(1002);
  a->m_pathStartTime = ServerNow();
  EXPECT_FALSE(a->PlanPath(10, 10, 8, 8, 14, 10, 150));
}

TEST_F(ActorStateTest, WalkFollowsThePathByServerTime) {
  CGameActor* a = Actor(1002);
  const Vector3 start = Centre(5, 10);
  a->m_pos = start;
  a->m_pathStartTime = ServerNow();
  a->m_lastServerTime = ServerNow();
  ASSERT_TRUE(a->PlanPath(5, 10, 8, 8, 12, 10, 150));
  a->SetState(kActorWalking, 0);
  EXPECT_EQ(game_.Of(IGameModeLink::kMsgClearCell).size(), 1u);
  const std::vector<PathStep> steps = a->m_path.steps;
  const std::uint32_t t0 = steps.front().time;
  for (int tick = 1; tick <= 80; ++tick) {
    clock_.Advance(16);
    ASSERT_TRUE(a->ProcessState());
    const std::uint32_t s = ServerNow();
    if (s >= steps.back().time) break;
    // Where the path says the walker is: between the centres of the step cells, by time.
    std::size_t i = 1;
    while (i + 1 < steps.size() && steps[i].time <= s) ++i;
    const Vector3 from = Centre(steps[i - 1].x, steps[i - 1].y), to = Centre(steps[i].x, steps[i].y);
    const float f =
        static_cast<float>(s - steps[i - 1].time) / static_cast<float>(steps[i].time - steps[i - 1].time);
    EXPECT_NEAR(a->m_pos.x, from.x + (to.x - from.x) * f, 1e-4f) << tick;
    EXPECT_NEAR(a->m_pos.z, from.z + (to.z - from.z) * f, 1e-4f) << tick;
    EXPECT_EQ(a->m_state, kActorWalking);
  }
  EXPECT_GT(ServerNow() - t0, 0u);
  // Arrived: at the goal's centre, standing, the pending targets cleared.
  clock_.Advance(200);
  ASSERT_TRUE(a->ProcessState());
  const Vector3 goal = Centre(12, 10);
  EXPECT_FLOAT_EQ(a->m_pos.x, goal.x);
  EXPECT_FLOAT_EQ(a->m_pos.z, goal.z);
  EXPECT_EQ(a->m_state, kActorIdle);
  EXPECT_EQ(game_.pendingTargets, (std::vector<std::pair<int, int>>{{0, 0}}));
  // Seven cells of 5 units; the arriving tick counts the step it takes before it stands on the goal.
  EXPECT_GE(a->m_walkDistance, 35.0f - 1e-3f);
  EXPECT_LT(a->m_walkDistance, 36.0f);
}

TEST_F(ActorStateTest, AFaceLockedWalkerKeepsItsFacingAndFrame) {
  CGameActor* a = Actor(1002);
  a->m_pos = Centre(5, 10);
  a->m_pathStartTime = a->m_lastServerTime = ServerNow();
  ASSERT_TRUE(a->PlanPath(5, 10, 8, 8, 12, 10, 150));
  a->SetState(kActorWalking, 0);
  a->m_angle = 123.0f;
  a->m_curFrame = 3;
  a->m_faceLock = 1;
  for (int tick = 0; tick < 10; ++tick) {
    clock_.Advance(16);
    a->ProcessState();
  }
  EXPECT_GT(a->m_pos.x, Centre(5, 10).x);
  EXPECT_FLOAT_EQ(a->m_angle, 123.0f);
  EXPECT_EQ(a->m_curFrame, 3);
}

TEST_F(ActorStateTest, TheRemovalFade) {
  CGameActor* a = Actor(1002);
  const std::uint32_t start = clock_.NowMs();
  a->BeginRemoval();
  EXPECT_EQ(a->m_actorId, 0xFFFFFFFFu);
  EXPECT_EQ(a->m_hasShadow, 0);
  const struct { std::uint32_t at, alpha; } steps[] = {{0, 255}, {10, 250}, {255, 127}, {500, 5}, {509, 0}};
  for (const auto& s : steps) {
    clock_.Set(start + s.at);
    ASSERT_TRUE(a->ProcessState()) << s.at;
    EXPECT_EQ(Alpha(*a), s.alpha) << s.at;
  }
  clock_.Set(start + 510);
  EXPECT_FALSE(a->ProcessState());
  // A fade end that would be 0 is 1, so the fade still runs.
  clock_.Set(0u - 510u);
  CGameActor b;
  b.BeginRemoval();
  EXPECT_EQ(b.m_fadeEndTime, 1u);
  EXPECT_TRUE(b.UpdateFade());
}

TEST_F(ActorStateTest, TheDeadLeaveACorpseOnceTheirHitsArePlayed) {
  ActShape shape;
  shape.actions = 104;
  shape.frames = {4};
  shape.delay = 1.0f;
  CGameActor* monster = Actor(1002, shape);
  CGameActor* player = Actor(0, shape);
  CGameActor* npc = Actor(100, shape);
  for (CGameActor* a : {monster, player, npc}) a->SetState(kActorDead, 0);
  monster->m_delayedMsgs.push_back(DamageRecord{});
  clock_.Advance(1000);  // the death action has played
  EXPECT_TRUE(monster->ProcessState());
  EXPECT_TRUE(game_.corpses.empty());
  monster->m_delayedMsgs.clear();
  EXPECT_FALSE(monster->ProcessState());
  ASSERT_EQ(game_.corpses.size(), 1u);
  EXPECT_EQ(game_.corpses[0].action, 64);
  EXPECT_EQ(game_.corpses[0].actName, "sprite\\t\\actor.act");
  EXPECT_TRUE(player->ProcessState());
  EXPECT_TRUE(player->ProcessState());
  EXPECT_EQ(game_.corpses.size(), 1u);
  EXPECT_FALSE(npc->ProcessState());
  EXPECT_EQ(game_.corpses.size(), 2u);
  EXPECT_GE(game_.Of(IGameModeLink::kMsgClearCell).size(), 3u);
}

// A monster whose action file has no death action (or that has no action file) is taken out of the
// world at its first tick in the dead state: its death has nothing to play, and waiting for it kept one
// unseen actor per death until the map was left.
TEST_F(ActorStateTest, ADeathTheDataHasNoFramesForIsOverAtOnce) {
  ActShape shape;
  shape.actions = 8;  // idle only: the death actions 64-71 are missing
  shape.frames = {4};
  shape.delay = 1.0f;
  CGameActor* noDeath = Actor(1002, shape);
  CGameActor* noFile = Actor(1002, shape);
  noFile->LoadActRes("t\\missing.act");
  for (CGameActor* a : {noDeath, noFile}) {
    a->SetState(kActorDead, 0);
    a->m_delayedMsgs.push_back(DamageRecord{});
    EXPECT_TRUE(a->ProcessState()) << "its hits are still to show";
    a->m_delayedMsgs.clear();
    EXPECT_FALSE(a->ProcessState()) << "then it leaves, with no wait for frames that never come";
  }
}

TEST_F(ActorStateTest, TheHitSlideEndsAtItsEndPoint) {
  ActShape shape;
  shape.actions = 104;
  shape.frames = {8};
  shape.delay = 100.0f;  // the hit action outlasts the slide
  CGameActor* a = Actor(1002, shape);
  a->m_pos = Vector3(0, 0, 0);
  a->m_slideDestX = 8.0f;
  a->m_slideDestZ = 4.0f;
  a->SetState(kActorHit, 0);
  const std::uint32_t start = a->m_motionStartTime;
  a->m_lastProcessTime = start;
  clock_.Set(start + 40);  // 40 ms of the 160 left: a quarter of the way
  a->ProcessState();
  EXPECT_NEAR(a->m_pos.x, 2.0f, 1e-4f);
  EXPECT_NEAR(a->m_pos.z, 1.0f, 1e-4f);
  clock_.Set(start + 190);  // 150 ms for the 10 left: never past the end point
  a->ProcessState();
  EXPECT_FLOAT_EQ(a->m_pos.x, 8.0f);
  a->m_pos = Vector3(0, 0, 0);
  clock_.Set(start + 200);  // nothing left to divide by: at the end point
  a->ProcessState();
  EXPECT_FLOAT_EQ(a->m_pos.x, 8.0f);
  EXPECT_FLOAT_EQ(a->m_pos.z, 4.0f);
  EXPECT_EQ(a->m_state, kActorHit);
  // Leaving the hit state with flag 1 puts the actor at the end point too.
  a->m_pos = Vector3(0, 0, 0);
  a->SetState(kActorIdle, 1);
  EXPECT_FLOAT_EQ(a->m_pos.x, 8.0f);
}

TEST_F(ActorStateTest, ThePetTalksAtMostOnce) {
  struct Case {
    const char* what;
    int draw;
    std::uint32_t idleFor;
    std::size_t talks;
  } cases[] = {{"a lucky draw", 124, 3001, 2},
               {"an unlucky draw", 125, 3001, 0},
               {"not idle long enough", 0, 3000, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    random_.values = {c.draw};
    random_.drawn = 0;
    game_.messages.clear();
    CGameActor* pet = Actor(1002);
    g_clientState.m_petId = static_cast<std::int32_t>(pet->m_actorId);
    pet->m_actorKind = 'd';
    pet->SetState(kActorIdle, 0);
    pet->m_motionType = 0;
    pet->m_petIdleTime = clock_.NowMs() - c.idleFor;
    pet->ProcessState();
    pet->ProcessState();
    EXPECT_EQ(game_.Of(IGameModeLink::kMsgPetTalk).size(), c.talks);
    EXPECT_EQ(pet->m_petIdleTime == 0, c.idleFor > 3000);
  }
}

TEST_F(ActorStateTest, RangedAttacksByJob) {
  struct Case {
    int job;
    std::size_t arrows, roots;
  } cases[] = {{1016, 1, 0}, {20279, 1, 0}, {1020, 0, 1}, {20491, 0, 1}, {1002, 0, 0}};
  for (const Case& c : cases) {
    game_.arrows.clear();
    game_.roots.clear();
    CGameActor* a = Actor(c.job);
    a->LaunchRangedAttack(77, 28.0f);
    EXPECT_EQ(game_.arrows.size(), c.arrows) << c.job;
    EXPECT_EQ(game_.roots.size(), c.roots) << c.job;
  }
  // The emblem guardian shoots as it attacks.
  game_.arrows.clear();
  CGameActor* guardian = Actor(1285);
  guardian->m_targetId = 77;
  guardian->SetState(kActorAttacking, 0);
  ASSERT_EQ(game_.arrows.size(), 1u);
  EXPECT_EQ(game_.arrows[0].delay, 28);
  EXPECT_EQ(game_.arrows[0].targetId, 77u);
}

TEST_F(ActorStateTest, TimedMotionsAndRandomOnes) {
  CGameActor* a = Actor(0);
  a->SetState(27, 0);
  EXPECT_EQ(a->m_fixedMotion.holdActive, 1u);
  EXPECT_EQ(a->m_fixedMotion.action, 96);
  EXPECT_EQ(a->m_fixedMotion.frame, 5);
  random_.values = {1, 0};
  random_.drawn = 0;
  a->SetState(41, 0);
  EXPECT_EQ(a->m_fixedMotion.frame, 2);
  a->SetState(41, 0);
  EXPECT_EQ(a->m_fixedMotion.frame, 1);
  a->SetState(31, 0);
  EXPECT_EQ(a->m_fixedMotion.sequenceActive, 1u);
  EXPECT_EQ(a->m_fixedMotion.seqAction[0], 80);
  EXPECT_EQ(a->m_fixedMotion.ticksPerFrame, 5);
}

TEST_F(ActorStateTest, EveryTimedMotionProgram) {
  constexpr int kA = -1;  // the state's own action
  struct Case {
    int state, job, bit;  // bit: the random bit drawn (-1: none may be drawn)
    int ticks;
    bool sequence;
    int first, last, endAction, endFrame;  // a held pose
    int actions[5], frames[5];             // a sequence
    std::uint32_t ms;
    bool loop;
  } cases[] = {
      {16, 0, -1, 10, false, 1, 3, 0, 0, {}, {}, 99999999, true},
      {17, 0, -1, 10, false, 1, 3, kA, 1, {}, {}, 99999999, true},
      {18, 0, -1, 10, false, 0, 0, kA, 0, {}, {}, 3000, false},
      {19, 0, -1, 10, true, 0, 0, 0, 0, {kA, kA, kA, kA, kA}, {0, 0, 0, 1, 1}, 3000, false},
      {20, 0, -1, 10, true, 0, 0, 0, 0, {kA, kA, kA, kA, 8}, {1, 1, 1, 1, 5}, 3000, false},
      {21, 0, -1, 10, false, 0, 0, kA, 0, {}, {}, 2000, false},
      {22, 0, -1, 10, false, 2, 2, kA, 2, {}, {}, 2000, false},
      {23, 0, -1, 10, false, 3, 3, kA, 3, {}, {}, 2000, false},
      {24, 0, -1, 10, false, 4, 4, kA, 4, {}, {}, 2000, false},
      {25, 0, -1, 10, false, 1, 1, kA, 1, {}, {}, 2000, false},
      {26, 4049, -1, 4, true, 0, 0, 0, 0, {kA, kA, kA, kA, kA}, {4, 5, 6, 7, 2}, 500, false},
      {26, 0, -1, 4, true, 0, 0, 0, 0, {kA, kA, kA, kA, kA}, {2, 3, 4, 4, 4}, 500, false},
      {27, 0, -1, 10, false, 5, 5, kA, 5, {}, {}, 3000, false},
      {28, 0, -1, 10, true, 0, 0, 0, 0, {kA, kA, kA, kA, kA}, {0, 1, 2, 3, 4}, 1000, false},
      {30, 0, -1, 10, false, 1, 1, kA, 1, {}, {}, 2000, false},
      {31, 0, -1, 5, true, 0, 0, 0, 0, {80, 80, 80, 80, 80}, {3, 5, 7, 8, 2}, 500, false},
      {32, 0, -1, 5, true, 0, 0, 0, 0, {kA, kA, kA, kA, kA}, {4, 5, 6, 7, 2}, 500, false},
      {33, 0, -1, 10, false, 2, 2, kA, 2, {}, {}, 1000, false},
      {34, 0, -1, 10, false, 3, 3, kA, 3, {}, {}, 1000, false},
      {35, 0, -1, 6, false, 0, 1, kA, 1, {}, {}, 500, false},
      {36, 0, -1, 6, false, 2, 5, kA, 5, {}, {}, 1000, false},
      {37, 0, 1, 10, false, 3, 3, kA, 3, {}, {}, 500, false},
      {37, 0, 0, 10, false, 2, 2, kA, 2, {}, {}, 500, false},
      {38, 0, 1, 6, true, 0, 0, 0, 0, {kA, kA, kA, kA, kA}, {3, 2, 1, 0, 0}, 1000, false},
      {38, 0, 0, 6, false, 0, 3, kA, 3, {}, {}, 1000, false},
      {39, 0, -1, 6, false, 4, 5, kA, 5, {}, {}, 500, false},
      {40, 0, -1, 6, false, 0, 2, kA, 2, {}, {}, 500, false},
      {41, 0, 1, 10, false, 2, 2, kA, 2, {}, {}, 500, false},
      {41, 0, 0, 10, false, 1, 1, kA, 1, {}, {}, 500, false},
      {42, 0, -1, 10, false, 0, 0, kA, 0, {}, {}, 500, false},
      {43, 0, -1, 10, false, 5, 5, kA, 5, {}, {}, 500, false},
      {44, 0, -1, 10, false, 4, 4, kA, 4, {}, {}, 500, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "state " << c.state << " job " << c.job << " bit " << c.bit);
    CGameActor* a = Actor(c.job);
    random_.values = {c.bit < 0 ? 1 : c.bit};
    random_.drawn = 0;
    const int own = CGameActor::GetStateAction(c.state, a->GetDisplayJob(), a->m_sex, a->GetWeapon());
    const auto action = [own](int v) { return v == kA ? own : v; };
    a->SetState(c.state, 0);
    EXPECT_EQ(random_.drawn, c.bit < 0 ? 0u : 1u);
    const FixedMotion& f = a->m_fixedMotion;
    EXPECT_EQ(f.ticksPerFrame, c.ticks);
    EXPECT_EQ(f.sequenceActive, c.sequence ? 1u : 0u);
    EXPECT_EQ(f.holdActive, c.sequence ? 0u : 1u);
    EXPECT_EQ(f.timed, 1u);
    EXPECT_EQ(f.loop, c.loop ? 1u : 0u);
    EXPECT_EQ(f.endTime, clock_.NowMs() + c.ms);
    if (c.sequence) {
      for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(f.seqAction[k], action(c.actions[k])) << k;
        EXPECT_EQ(f.seqFrame[k], c.frames[k]) << k;
      }
    } else {
      EXPECT_EQ(f.action, own);
      EXPECT_EQ(f.startFrame, c.first);
      EXPECT_EQ(f.frame, c.first);
      EXPECT_EQ(f.lastFrame, c.last);
      EXPECT_EQ(f.endAction, action(c.endAction));
      EXPECT_EQ(f.endFrame, c.endFrame);
    }
  }
  // States without a program leave it alone.
  for (int state : {29, 14, 15}) {
    CGameActor* a = Actor(0);
    random_.drawn = 0;
    a->SetState(state, 0);
    EXPECT_EQ(a->m_fixedMotion.holdActive + a->m_fixedMotion.sequenceActive, 0u) << state;
    EXPECT_EQ(random_.drawn, 0u) << state;
  }
}

}  // namespace
