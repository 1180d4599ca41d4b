// The actor's own operations: the screen direction by job and action, jobs and their fold-back, the
// head effect height, the guild emblem request, the attack speed, and the actor as the client state
// finds it in the world.
#include "actor/GameActor.h"

#include <gtest/gtest.h>

#include <memory>

#include "actor/DisplayJob.h"
#include "state/ClientState.h"
#include "support/actor/ActorFixture.h"
#include "world/WorldStateLink.h"

namespace {

class GameActorTest : public ActorFixture {
 protected:
  CGameActor* Actor(int job, std::uint32_t id = 4000) {
    auto a = std::make_unique<CGameActor>();
    a->SetJob(job);
    a->m_actorId = id;
    return AddActor(std::move(a));
  }
};

TEST_F(GameActorTest, ScreenDirectionByJobAndAction) {
  struct Case {
    const char* what;
    int job, action, expected;
  } cases[] = {{"an NPC standing faces the nearest sector", 100, 0, 0},
               {"an NPC walking faces the sector below", 100, 8, 7},
               {"a monster standing", 1002, 0, 7},
               {"a monster walking", 1002, 8, 7},
               {"a player standing", 0, 0, 0},
               {"a player walking", 0, 8, 0},
               {"a player attacking", 0, 80, 7},
               {"a centred companion walking", 6020, 8, 0}};
  view_.longitude = 0.0f;
  for (const Case& c : cases) {
    CGameActor* a = Actor(c.job);
    a->m_baseAction = c.action;
    EXPECT_EQ(a->GetScreenDir(10.0f), c.expected) << c.what;  // 350 degrees from the camera
  }
  game_.view = nullptr;
  EXPECT_EQ(Actor(100)->GetScreenDir(10.0f), 0);
}

TEST_F(GameActorTest, JobsAndTheHeadEffectHeight) {
  CGameActor* a = Actor(0);
  a->SetJob(4093);
  EXPECT_EQ(a->m_job, 4060);
  a->m_option = kOptionDragon;
  EXPECT_EQ(a->GetDisplayJob(), 4081);
  EXPECT_EQ(a->DisplayJob(), 4081);
  EXPECT_FLOAT_EQ(a->GetHeadEffectOffset(), 6.0f);
  EXPECT_EQ(CGameActor::GetDisplayJobFor(7, kOptionRiding | kOptionWedding), 13);

  // The local player's own head height follows its form flag; others' 0.
  g_clientState.m_accountId = 4000;
  a->m_option = 0;
  a->SetJob(4001);
  EXPECT_FLOAT_EQ(a->GetHeadEffectOffset(), 0.0f);
  a->SetFormFlag(1);
  EXPECT_FLOAT_EQ(a->GetHeadEffectOffset(), 6.0f);
  CGameActor* other = Actor(4001, 4001);
  other->SetFormFlag(1);
  EXPECT_FLOAT_EQ(other->GetHeadEffectOffset(), 0.0f);
  EXPECT_FLOAT_EQ(Actor(1002, 4000)->GetHeadEffectOffset(), 0.0f);

  // Transforms: the override first, then kinds 2, 1, 0; a cap only grows or resets.
  EXPECT_EQ(other->GetTransformJob(), -1);
  other->SetTransformJob(1100, 0);
  other->SetTransformJob(1200, 2);
  EXPECT_EQ(other->GetTransformJob(), 1200);
  other->SetTransformOverride(1300);
  EXPECT_EQ(other->GetTransformJob(), 1300);
  other->SetTransformCap(5);
  other->SetTransformCap(3);
  EXPECT_EQ(other->m_transformCap, 5);
  other->ClearTransforms();
  EXPECT_EQ(other->GetTransformJob(), -1);
  EXPECT_EQ(other->m_transformCap, 0);
}

TEST_F(GameActorTest, TheLocalPlayersTransformsAreKeptByTheClientStateAcrossItsActors) {
  g_clientState.m_accountId = 4000;
  CGameActor* player = Actor(0, 4000);
  CGameActor* other = Actor(1002, 4001);
  const auto status = [](CGameActor* a, int id, int on, int job) {
    a->SendMsg(nullptr, 110, id, on, job, 0);
  };
  status(player, 621, 1, 1100);  // transform kind 0
  status(player, 651, 1, 1200);  // kind 1
  status(other, 665, 1, 1300);   // kind 2 of another actor
  EXPECT_EQ(player->GetTransformJob(), 1200);
  EXPECT_EQ(other->GetTransformJob(), 1300);
  EXPECT_EQ(g_clientState.m_appearanceOverrides[0], 1100);
  EXPECT_EQ(g_clientState.m_appearanceOverrides[1], 1200);
  EXPECT_EQ(g_clientState.m_appearanceOverrides[2], -1) << "another actor's transform stays its own";

  // The map changes: its entry clears kind 2 only, and the local player's new actor shows the rest.
  status(player, 665, 1, 1400);
  EXPECT_EQ(player->GetTransformJob(), 1400);
  ASSERT_TRUE(world_.RemoveActor(4000));
  g_clientState.ResetAppearanceOverrides(1, 0, 0);
  CGameActor* again = Actor(0, 4000);
  EXPECT_EQ(again->GetTransformJob(), 1200);
  status(again, 651, 0, 0);
  EXPECT_EQ(again->GetTransformJob(), 1100);
  status(again, 621, 0, 0);
  EXPECT_EQ(again->GetTransformJob(), -1);
  again->SetTransformOverride(1500);
  EXPECT_EQ(again->GetTransformJob(), 1500) << "the override comes first";
}

TEST_F(GameActorTest, GuildEmblemIsAskedForWhenItsFileIsMissing) {
  struct Case {
    int job, guild, version;
    std::size_t requests;
    int kept;
  } cases[] = {
      {0, 12, 3, 1, 12}, {1002, 12, 3, 0, 12}, {722, 12, 0, 1, 12}, {0, 0, 3, 0, 0}, {0, 12, 0, 0, 12}};
  for (const Case& c : cases) {
    game_.messages.clear();
    CGameActor* a = Actor(c.job);
    a->SetGuild(c.guild, c.version);
    EXPECT_EQ(game_.Of(IGameModeLink::kMsgEmblemRequest).size(), c.requests) << c.job;
    EXPECT_EQ(a->GetGuildId(), c.kept) << c.job;
  }
}

TEST_F(GameActorTest, AttackSpeedAndSmallOperations) {
  CGameActor* a = Actor(1002);
  a->SetAttackSpeed(216);
  EXPECT_FLOAT_EQ(a->m_speedFactor, 0.5f);
  a->SetAttackSpeed(1000);
  EXPECT_FLOAT_EQ(a->m_attackSpeedFactor, 1.0f);
  a->SetSex(3);
  EXPECT_EQ(a->m_sex, 1);
  EXPECT_EQ(CGameActor::GetSkillVariant(651), 1);
  EXPECT_EQ(CGameActor::GetSkillVariant(665), 2);
  EXPECT_EQ(CGameActor::GetSkillVariant(1), 0);
  a->SetTracked(1);
  EXPECT_EQ(a->m_isTracked, 1u);
}

TEST_F(GameActorTest, TheClientStateFindsActorsInTheWorld) {
  CWorldStateLink link;
  SetStateWorldLink(&link);
  CGameActor* a = Actor(1002, 321);
  IStateActor* found = link.GetActor(321);
  ASSERT_EQ(found, static_cast<IStateActor*>(a));
  EXPECT_EQ(found->Id(), 321);
  EXPECT_EQ(found->DisplayJob(), 1002);
  EXPECT_EQ(link.GetActor(322), nullptr);
  EXPECT_EQ(link.GetPlayerActor(), nullptr);
  // The client state's skill presentation launches on it through its effect side.
  IStateEffect* e = found->LaunchEffect(160);
  ASSERT_NE(e, nullptr);
  EXPECT_TRUE(found->HasEffect(160));
  EXPECT_EQ(CClientState::FindActor(321), found);
  SetStateWorldLink(nullptr);
}

}  // namespace
