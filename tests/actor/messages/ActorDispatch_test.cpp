// The actor message handler's dispatch: which ids reach the actor's families, which go on to the effect
// owner, and which change nothing at all.
#include <gtest/gtest.h>

#include <cstdint>

#include "actor/ActorMsg.h"
#include "actor/GameActor.h"
#include "state/OptionBits.h"
#include "support/actor/MessageFixture.h"

namespace {

class ActorDispatchTest : public MessageFixture {};

TEST_F(ActorDispatchTest, IdsOutsideTheTableChangeNothing) {
  CGameActor* a = Actor(1002, 6000);
  a->m_pos = Centre(5, 5);
  ASSERT_NE(a->LaunchEffect(160, 0, 0, 0, 0), nullptr);
  ActorMoveRecord move{0, 5, 5, 8, 8, 9, 5};
  const std::int64_t high = std::int64_t{1} << 32;
  struct Case {
    const char* what;
    std::int64_t id, a1;
  } cases[] = {{"move with a high half", high | kActorMsgMove, Ptr(&move)},
               {"stop effect with a high half", high | 109, 160},
               {"the first id past the table", 154, 160},
               {"a far id", 4000, Ptr(&move)},
               {"a negative id", -1, 160},
               {"the largest id", INT64_MAX, 160}};
  for (const Case& c : cases) {
    const auto before = Snap(*a);
    EXPECT_EQ(a->SendMsg(nullptr, c.id, c.a1, 1, 2, 3), 0) << c.what;
    EXPECT_EQ(Snap(*a), before) << c.what;
  }
  EXPECT_TRUE(a->HasEffect(160));
  // The same move with a clear high half starts the walk.
  move.startTick = static_cast<std::int32_t>(g_clientState.GetTicksSinceStamp());
  a->SendMsg(nullptr, kActorMsgMove, Ptr(&move), 0, 0, 0);
  EXPECT_EQ(a->m_state, kActorWalking);
  EXPECT_EQ(a->m_destCellX, 9);
}

TEST_F(ActorDispatchTest, StopEffectReachesTheEffectOwner) {
  CGameActor* a = Actor(1002, 6000);
  ASSERT_NE(a->LaunchEffect(160, 0, 0, 0, 0), nullptr);
  ASSERT_NE(a->LaunchEffect(161, 0, 0, 0, 0), nullptr);
  a->SendMsg(nullptr, CAbleToMakeEffect::kMsgStopEffect, 160, 0, 0, 0);
  EXPECT_FALSE(a->HasEffect(160));
  EXPECT_TRUE(a->HasEffect(161));
  ASSERT_FALSE(effects_.log->empty());
  EXPECT_EQ(effects_.log->front(), "24 of 160 (0, 0)");

  // With itself as the sender, an effect the manager runs is stopped there, by the actor's id.
  effects_.managed.insert(200);
  a->SendMsg(a, CAbleToMakeEffect::kMsgStopEffect, 200, 0, 0, 0);
  ASSERT_EQ(effects_.stopped.size(), 1u);
  EXPECT_EQ(effects_.stopped[0], std::make_pair(6000, 200));

  // The running query of the effect owner also passes through.
  std::int32_t query = 161;
  a->SendMsg(nullptr, CAbleToMakeEffect::kMsgQueryEffect, Ptr(&query), 0, 0, 0);
  EXPECT_EQ(query, -1);
}

TEST_F(ActorDispatchTest, ShownToThePlayer) {
  g_clientState.m_accountId = 7000;
  CGameActor* other = Actor(0, 6000);
  CGameActor* self = Actor(0, 7000);
  struct Case {
    std::uint32_t option;
    bool other, self;
  } cases[] = {
      {0, true, true}, {0x2, false, true}, {0x4, false, true}, {0x40, false, true}, {0x8, true, true}};
  for (const Case& c : cases) {
    other->m_option = self->m_option = c.option;
    EXPECT_EQ(other->IsShownToPlayer(), c.other) << c.option;
    EXPECT_EQ(self->IsShownToPlayer(), c.self) << c.option;
  }
}

}  // namespace
