// The appear and move messages: where an actor stands and faces, how it starts walking or sliding, how
// it arrives, stands up alive, leaves, and is knocked back.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "actor/ActorMsg.h"
#include "actor/GameActor.h"
#include "support/actor/MessageFixture.h"

namespace {

class AppearTest : public MessageFixture {
 protected:
  AppearTest() { g_clientState.m_accountId = 1; }
  ActorMoveAppearRecord Moving(int subX, int subY) {
    ActorMoveAppearRecord r;
    r.actorId = 6100;
    r.job = 1002;
    r.startTick = static_cast<std::int32_t>(g_clientState.GetTicksSinceStamp());
    r.startX = r.startY = 5;
    r.startSubX = subX;
    r.startSubY = subY;
    r.destX = 9;
    r.destY = 5;
    r.speed = 150;
    return r;
  }
  ActorStandRecord Standing(int direction, std::int32_t option = 0) {
    ActorStandRecord r;
    r.actorId = 6200;
    r.job = 1002;
    r.cellX = 7;
    r.cellY = 3;
    r.direction = direction;
    r.speed = 200;
    r.option = option;
    r.pickTag = 9;
    return r;
  }
};

TEST_F(AppearTest, ANewActorMovingStandsOnItsSixteenths) {
  struct Case {
    int subX, subY;
    float dx, dz;  // from the start cell's centre
  } cases[] = {{8, 8, 0.0f, 0.0f}, {0, 0, -2.5f, -2.5f}, {15, 4, 2.1875f, -1.25f}};
  for (const Case& c : cases) {
    for (int id : {kActorMsgMoveNew, kActorMsgMoveNewPacked}) {
      CGameActor* a = Actor(0, 1);
      ActorMoveAppearRecord r = Moving(c.subX, c.subY);
      r.destX = 5;  // no path: it stays where it appeared
      a->SendMsg(nullptr, id, Ptr(&r), 0, 0, 0);
      const Vector3 centre = Centre(5, 5);
      EXPECT_FLOAT_EQ(a->m_pos.x, centre.x + c.dx) << c.subX << " " << id;
      EXPECT_FLOAT_EQ(a->m_pos.z, centre.z + c.dz) << c.subY << " " << id;
      EXPECT_EQ(a->m_actorId, 6100u);
      EXPECT_EQ(a->m_moveSpeed, 150);
    }
  }
  // With a path it walks.
  CGameActor* a = Actor(0, 1);
  ActorMoveAppearRecord r = Moving(8, 8);
  a->SendMsg(nullptr, kActorMsgMoveNew, Ptr(&r), 0, 0, 0);
  EXPECT_EQ(a->m_state, kActorWalking);
  EXPECT_EQ(a->m_destCellX, 9);
  EXPECT_EQ(a->m_pathIndex, 0);
}

TEST_F(AppearTest, AKnownActorMovingKeepsItsPlaceWithoutAPath) {
  CGameActor* a = Actor(1002, 6100);
  a->m_pos = Centre(2, 2);
  ActorMoveAppearRecord r = Moving(8, 8);
  r.destX = 50;  // off the grid
  a->SendMsg(nullptr, kActorMsgMoveKnown, Ptr(&r), 0, 0, 0);
  EXPECT_EQ(a->m_state, kActorIdle);
  EXPECT_FLOAT_EQ(a->m_pos.x, Centre(2, 2).x);
  r.destX = 9;
  a->SendMsg(nullptr, kActorMsgMoveKnownPacked, Ptr(&r), 0, 0, 0);
  EXPECT_EQ(a->m_state, kActorWalking);
  EXPECT_EQ(a->m_destCellX, 9);
}

TEST_F(AppearTest, StandingActorsFaceAndArrive) {
  struct Case {
    const char* what;
    int message, direction;
    std::int64_t arrival;
    std::int32_t option;
    float angle;
    std::uint32_t alpha;
    bool effect344;
  } cases[] = {{"known, direction 0", kActorMsgStandKnown, 0, 0, 0, 180.0f, 0xFF, false},
               {"known, direction 4", kActorMsgStandKnown, 4, 0, 0, 360.0f, 0xFF, false},
               {"new, translucent arrival", kActorMsgStandNew, 2, 1, 0, 270.0f, 0x44, false},
               {"new, arrival with effect 344", kActorMsgStandNew, 0, 2, 0, 180.0f, 0xFF, true},
               {"new, arrival hidden by bit 6", kActorMsgStandNew, 0, 2, 0x40, 180.0f, 0xFF, false},
               {"new, plain arrival", kActorMsgStandNew, 0, 0, 0, 180.0f, 0xFF, false}};
  for (const Case& c : cases) {
    CGameActor* a = Actor(1002, 1);
    const std::size_t made = effects_.made.size();
    ActorStandRecord r = Standing(c.direction, c.option);
    a->SendMsg(nullptr, c.message, Ptr(&r), c.arrival, 0, 0);
    EXPECT_FLOAT_EQ(a->m_angle, c.angle) << c.what;
    EXPECT_EQ(a->m_color >> 24, c.alpha) << c.what;
    EXPECT_EQ(effects_.made.size() > made && effects_.made.back().id == 344, c.effect344) << c.what;
    EXPECT_FLOAT_EQ(a->m_pos.x, Centre(7, 3).x) << c.what;
    EXPECT_EQ(a->m_destCellX, 7);
    EXPECT_EQ(a->m_state, kActorIdle);
    EXPECT_EQ(a->m_option, static_cast<std::uint32_t>(c.option));
    if (c.message == kActorMsgStandNew) {
      EXPECT_EQ(a->m_actorId, 6200u);
      EXPECT_EQ(a->m_pickTag, 9);
      EXPECT_EQ(a->m_moveSpeed, 200);
    }
  }
}

TEST_F(AppearTest, TheGuildOfAnEmblemGuardianIsRebuilt) {
  CGameActor* a = Actor(722, 1);
  ActorStandRecord r = Standing(0);
  r.job = 722;
  r.shield = 3;        // the emblem version
  r.headTop = 0x12;    // high half
  r.headMid = 0x3456;  // low half
  a->SendMsg(nullptr, kActorMsgStandNew, Ptr(&r), 0, 0, 0);
  EXPECT_EQ(r.guildId, 0x123456);
  EXPECT_EQ(r.emblemVersion, 3);
  EXPECT_EQ(a->GetGuildId(), 0x123456);
}

TEST_F(AppearTest, MovesSlidesAndJumps) {
  CGameActor* a = Actor(1002, 6300);
  a->m_pos = Centre(5, 5);
  a->m_moveSpeed = 100;
  ActorMoveRecord move{static_cast<std::int32_t>(g_clientState.GetTicksSinceStamp()), 5, 5, 8, 8, 8, 5};
  a->SendMsg(nullptr, kActorMsgMove, Ptr(&move), 0, 0, 0);
  EXPECT_EQ(a->m_state, kActorWalking);
  EXPECT_EQ(a->m_destCellX, 8);

  // Slides: ms per cell from t, or 2 (55 with the special walk) for t = 0.
  struct Case {
    const char* what;
    std::uint32_t specialWalk;
    std::int64_t t, flag;
    std::uint32_t msForFourCells;
    std::uint8_t faceLock, frozen;
  } cases[] = {{"t = 0: 2 ms a cell", 0, 0, 0, 8, 1, 0},
               {"t = 0, special walk: 55 ms a cell", 1, 0, 0, 220, 1, 0},
               {"t = 40", 0, 40, 1, 160, 0, 1}};
  for (const Case& c : cases) {
    CGameActor* s = Actor(1002, 6400);
    s->m_pos = Centre(5, 5);
    s->m_specialWalk = c.specialWalk;
    s->SendMsg(nullptr, kActorMsgSlide, 9, 5, c.t, c.flag);
    EXPECT_EQ(s->m_state, kActorWalking) << c.what;
    EXPECT_EQ(s->m_destCellX, 9);
    EXPECT_FLOAT_EQ(s->m_pos.x, Centre(9, 5).x) << c.what;  // jumps to the goal, walks from the path
    EXPECT_NEAR(static_cast<double>(s->m_path.GetLastStepTime() - s->m_pathStartTime), c.msForFourCells, 4.0)
        << c.what;
    EXPECT_EQ(s->m_faceLock, c.faceLock) << c.what;
    EXPECT_EQ(s->m_motionFrozen, c.frozen) << c.what;
  }
  // A slide with no path stands.
  CGameActor* stuck = Actor(1002, 6500);
  stuck->m_pos = Centre(5, 5);
  stuck->SendMsg(nullptr, kActorMsgSlide, 500, 5, 0, 0);
  EXPECT_EQ(stuck->m_state, kActorIdle);
  EXPECT_FLOAT_EQ(stuck->m_pos.x, Centre(5, 5).x);

  // The cell jump keeps the height.
  a->m_pos.y = -3.0f;
  a->SendMsg(nullptr, kActorMsgCellJump, 2, 12, 0, 0);
  EXPECT_FLOAT_EQ(a->m_pos.x, Centre(2, 12).x);
  EXPECT_FLOAT_EQ(a->m_pos.z, Centre(2, 12).z);
  EXPECT_FLOAT_EQ(a->m_pos.y, -3.0f);
  EXPECT_EQ(a->m_destCellY, 12);
}

TEST_F(AppearTest, StandUpAliveAndLeave) {
  CGameActor* a = Actor(1002, 6600);
  a->SetState(kActorDead, 1);
  ASSERT_EQ(a->m_state, kActorDead);
  a->SetState(kActorIdle, 1);
  EXPECT_EQ(a->m_state, kActorDead) << "the dead state keeps";
  a->m_isFlat = 1;
  a->m_isPickable = 0;
  a->SendMsg(nullptr, kActorMsgStandUp, 0, 0, 0, 0);
  EXPECT_EQ(a->m_state, kActorIdle);
  EXPECT_EQ(a->m_isFlat, 0);
  EXPECT_EQ(a->m_isPickable, 1);

  a->SendMsg(nullptr, kActorMsgRemove, 0, 0, 0, 0);
  EXPECT_EQ(a->m_actorId, 0xFFFFFFFFu);
}

TEST_F(AppearTest, KnockBack) {
  struct Case {
    int job;
    bool effect166;
  } cases[] = {{0, true}, {1002, false}};
  for (const Case& c : cases) {
    CGameActor* a = Actor(c.job, 6700);
    a->m_isPlayerChar = c.effect166 ? 1 : 0;  // as a player character's class sets it
    a->m_pos = Centre(5, 5);
    effects_.log->clear();
    a->SendMsg(nullptr, kActorMsgKnockBack, 8, 5, 0, 0);
    EXPECT_EQ(a->HasEffect(166), c.effect166) << c.job;
    if (c.effect166) {
      ASSERT_FALSE(effects_.log->empty());
      EXPECT_EQ(effects_.log->front(), "44 of 166 (65535, 243)");
    }
    EXPECT_EQ(a->m_destCellX, 8);
    EXPECT_EQ(a->m_curFrame, 7);
    EXPECT_EQ(a->m_motionFrozen, 1);
    EXPECT_EQ(a->m_motionType, 1);
    EXPECT_NEAR(static_cast<double>(a->m_path.GetLastStepTime() - a->m_pathStartTime), 45.0, 4.0);
  }
}

}  // namespace
