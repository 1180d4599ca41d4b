// The non-player actor: the special jobs' areas, the HP gauge of message 34, the monster states, the
// NPC marks and the command-target marker, as the game mode's tables and the appear record drive them.
#include "actor/Npc.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "actor/ActorMsg.h"
#include "state/ClientState.h"
#include "support/actor/NpcFixture.h"
#include "ui/UIPcGage.h"
#include "ui/UIPlayerGage.h"
#include "ui/UiState.h"

namespace {

class NpcTest : public NpcFixture {};

TEST_F(NpcTest, SpecialJobsTakeTheirAreasAndStayOutOfTheCellTable) {
  struct Case {
    const char* what;
    int job, spanX, spanY;
    int wantX, wantY;
    bool reportsCell;
  } cases[] = {
      {"a narrow portal is widened to 10", CNpc::kJobPortal, 4, 20, 10, 20, false},
      {"a wide portal keeps its area", CNpc::kJobPortal, 12, 14, 12, 14, false},
      {"an area NPC doubles its area", CNpc::kJobArea, 3, 5, 6, 10, false},
      {"the effect emitter keeps its area", CNpc::kJobEmitter, 2, 3, 2, 3, false},
      {"an ordinary NPC reports its cell", 60, 2, 3, 2, 3, true},
  };
  std::uint32_t id = 110000;
  for (const Case& c : cases) {
    CNpc* npc = Npc(c.job, ++id);
    npc->m_areaSpanX = c.spanX;
    npc->m_areaSpanY = c.spanY;
    npc->m_pos = Centre(10, 10);
    sprites_.messages.clear();
    npc->SetState(kActorIdle, 1);
    EXPECT_EQ(npc->m_areaSpanX, c.wantX) << c.what;
    EXPECT_EQ(npc->m_areaSpanY, c.wantY) << c.what;
    EXPECT_EQ(sprites_.Of(IGameModeLink::kMsgReportCell).size(), c.reportsCell ? 1u : 0u) << c.what;
    if (c.job == CNpc::kJobPortal) {
      EXPECT_FLOAT_EQ(npc->m_portalRect[2] - npc->m_portalRect[0], static_cast<float>(c.wantX)) << c.what;
      EXPECT_FLOAT_EQ(npc->m_portalRect[3] - npc->m_portalRect[1], static_cast<float>(c.wantY)) << c.what;
    }
  }
}

TEST_F(NpcTest, TheAppearRecordHidesThePortalsAndKeepsTheOwner) {
  struct Case {
    int job;
    std::uint8_t objectType;
    bool visible;
    std::int32_t owner;
  } cases[] = {
      {CNpc::kJobPortal, 4, false, 0}, {CNpc::kJobEmitter, 4, false, 0},
      {CNpc::kJobArea, 4, false, 0},   {1002, 4, true, 0},
      {6001, 8, true, 4242},           {6017, 9, true, 4242},
  };
  std::uint32_t id = 120000;
  for (const Case& c : cases) {
    CNpc* npc = Npc(c.job, ++id);
    npc->m_objectType = c.objectType;
    ActorStandRecord r;
    r.actorId = static_cast<std::int32_t>(id);
    r.job = c.job;
    r.cellX = r.cellY = 5;
    r.ownerValue = 4242;
    npc->SendMsg(nullptr, kActorMsgStandNew, Ptr(&r), 0, 0, 0);
    EXPECT_EQ(npc->m_isVisible != 0, c.visible) << c.job;
    EXPECT_EQ(npc->m_ownerData, c.owner) << c.job;
  }
}

TEST_F(NpcTest, MessageGaugeShowsOneBarAndUpdatesIt) {
  SetUiScreenSize(640, 480);
  CNpc* monster = Npc(1002, 130001);
  monster->m_screenX = 200;
  monster->m_screenY = 300;
  const std::size_t before = mgr_->Windows().size();
  monster->SendMsg(nullptr, CNpc::kMsgGauge, 80, 100, 0, 0);
  UIPcGage* gauge = monster->HpGauge();
  ASSERT_NE(gauge, nullptr);
  EXPECT_EQ(gauge->Hp(), 80);
  EXPECT_EQ(gauge->MaxHp(), 100);
  EXPECT_EQ(gauge->Width(), 60);
  EXPECT_EQ(gauge->Height(), 5);
  EXPECT_EQ(gauge->X(), 170);
  EXPECT_EQ(gauge->Y(), 312);
  monster->SendMsg(nullptr, CNpc::kMsgGauge, 30, 100, 0, 0);
  EXPECT_EQ(monster->HpGauge(), gauge) << "the same window";
  EXPECT_EQ(gauge->Hp(), 30);
  EXPECT_EQ(mgr_->Windows().size(), before + 1) << "one bar";

  // The player's homunculus gets the gauge that reads the client state's values.
  g_clientState.m_homunId = 130002;
  CNpc* homun = Npc(6001, 130002);
  homun->m_objectType = 8;
  homun->SendMsg(nullptr, CNpc::kMsgGauge, 1, 2, 0, 0);
  ASSERT_NE(homun->CompanionGauge(), nullptr);
  EXPECT_EQ(homun->HpGauge(), nullptr);
  EXPECT_EQ(homun->CompanionGauge()->Height(), 9);
}

TEST_F(NpcTest, AGaugeTheWindowManagerDestroyedIsNotTouchedAgain) {
  CNpc* monster = Npc(1002, 131001);
  monster->SendMsg(nullptr, CNpc::kMsgGauge, 5, 10, 0, 0);
  ASSERT_NE(monster->HpGauge(), nullptr);
  mgr_->DestroyAllWindows();  // as at a mode change
  world_.Process();
  EXPECT_EQ(monster->HpGauge(), nullptr);
  monster->SendMsg(nullptr, CNpc::kMsgGauge, 6, 10, 0, 0);
  ASSERT_NE(monster->HpGauge(), nullptr) << "a new gauge";
  EXPECT_EQ(monster->HpGauge()->Hp(), 6);
}

TEST_F(NpcTest, MonsterStatesChooseTheirActions) {
  struct Case {
    const char* what;
    int job;
    int fromAction;  // the base action the monster shows before
    int state;
    int wantAction;
    int wantState;
  } cases[] = {
      {"walk", 1002, 0, kActorWalking, 8, kActorWalking},
      {"a mercenary walks", 6020, 0, kActorWalking, 8, kActorWalking},
      {"dead", 1002, 0, kActorDead, 32, kActorDead},
      {"a dead mercenary", 6020, 0, kActorDead, 64, kActorDead},
      {"hit while standing", 1002, 0, kActorHit, 24, kActorHit},
      {"hit in action 40 keeps the state", 1002, 40, kActorHit, 40, kActorIdle},
      {"hit in action 48 keeps the state", 1002, 48, kActorHit, 48, kActorIdle},
      {"a hit mercenary", 6020, 40, kActorHit, 48, kActorHit},
      {"an NPC stands whatever it is told", 60, 0, kActorWalking, 0, kActorWalking},
  };
  std::uint32_t id = 140000;
  for (const Case& c : cases) {
    CNpc* npc = Npc(c.job, ++id);
    npc->m_state = kActorIdle;
    npc->m_baseAction = c.fromAction;
    npc->SetState(c.state, 1);
    EXPECT_EQ(npc->m_baseAction, c.wantAction) << c.what;
    EXPECT_EQ(npc->m_state, c.wantState) << c.what;
  }
}

TEST_F(NpcTest, MarksFollowTheModesTable) {
  CNpc* npc = Npc(60, 150001);
  npc->OnProcess();
  EXPECT_EQ(npc->MarkEffect(), nullptr) << "no entry, no mark";

  sprites_.marks[150001] = {2, 7};
  npc->OnProcess();
  ASSERT_NE(npc->MarkEffect(), nullptr);
  auto* first = static_cast<NotingSprite*>(npc->MarkEffect());
  EXPECT_EQ(first->Kind(), 38);
  EXPECT_EQ(first->Owner(), npc) << "attached";
  npc->OnProcess();
  EXPECT_EQ(npc->MarkEffect(), first) << "an unchanged entry keeps its mark";
  EXPECT_EQ(sprites_.CountOf(38), 1u);

  sprites_.marks[150001] = {3, 7};
  npc->OnProcess();
  EXPECT_TRUE(first->ended) << "the old mark is told to end";
  ASSERT_NE(npc->MarkEffect(), nullptr);
  EXPECT_EQ(static_cast<NotingSprite*>(npc->MarkEffect())->Kind(), 39);

  // The world deletes the ended mark; the NPC forgets it from its attached list.
  world_.Process();
  EXPECT_EQ(npc->m_attached.size(), 1u);

  // A type without a mark sprite shows nothing; no entry removes the mark.
  sprites_.marks[150001] = {40, 0};
  npc->OnProcess();
  EXPECT_EQ(npc->MarkEffect(), nullptr);
  EXPECT_EQ(npc->m_markType, IGameModeLink::kNoMark);
  sprites_.marks[150001] = {0, 0};
  npc->OnProcess();
  ASSERT_NE(npc->MarkEffect(), nullptr);
  sprites_.marks.erase(150001);
  npc->OnProcess();
  EXPECT_EQ(npc->MarkEffect(), nullptr);
  EXPECT_EQ(npc->m_markType, IGameModeLink::kNoMark);

  // Monsters have no marks.
  CNpc* monster = Npc(1002, 150002);
  sprites_.marks[150002] = {1, 0};
  monster->OnProcess();
  EXPECT_EQ(monster->MarkEffect(), nullptr);
}

TEST_F(NpcTest, TheCommandedTargetCarriesTheMarker) {
  CNpc* monster = Npc(1002, 160001);
  monster->OnProcess();
  EXPECT_EQ(sprites_.CountOf(31), 0u);
  sprites_.targets[1] = {true, 160001, false, 0, 0};
  monster->OnProcess();
  monster->OnProcess();
  EXPECT_EQ(sprites_.CountOf(31), 1u) << "one marker while targeted";
  sprites_.targets[1].targetId = 5;
  monster->OnProcess();
  ASSERT_EQ(sprites_.sprites.size(), 1u);
  EXPECT_TRUE(sprites_.sprites[0]->ended);
}

TEST_F(NpcTest, StandingClearsThePendingCompanionMoves) {
  CNpc* monster = Npc(1002, 170001);
  monster->m_state = kActorWalking;
  sprites_.targets[0].movePending = true;
  monster->SetState(kActorIdle, 1);
  EXPECT_FALSE(sprites_.targets[0].movePending);
  EXPECT_EQ(sprites_.clearedMoves, 1);
}

}  // namespace
