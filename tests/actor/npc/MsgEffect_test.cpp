// The attached sprite's behaviour kinds: flying and rising numbers, icons that go with their owner, and
// the falcon's swoop, tick by tick on the fake clock.
#include "actor/MsgEffect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>

#include "actor/GameActor.h"
#include "support/actor/NpcFixture.h"

namespace {

constexpr std::uint32_t kTickMs = 24;

class MsgEffectTest : public NpcFixture {
 protected:
  // A sprite of a kind, started at the point and attached to the owner, in the world.
  CMsgEffect* Make(int kind, CGameActor* owner, const Vector3& at, int action = 0) {
    auto e = std::make_unique<CMsgEffect>();
    CMsgEffect* raw = e.get();
    world_.AddObject(std::move(e));
    raw->SendMsg(nullptr, CMsgEffect::kMsgKind, owner ? owner->m_actorId : 0, kind, 0, 0);
    MsgEffectFiles files{nullptr, "t\\actor.act"};
    raw->SendMsg(nullptr, CMsgEffect::kMsgStart, Ptr(&at), Ptr(&files), action, 0);
    if (owner) {
      owner->m_attached.push_back(raw);
      raw->SendMsg(owner, CMsgEffect::kMsgAttach, 0, 0, 0, 0);
    }
    return raw;
  }
  // Every frame of these tests runs one logic tick unless a test says otherwise.
  MsgEffectTest() { sprites_.ticks = 1; }
  // One logic tick: the clock moves on and the sprite steps; false when it ends.
  bool Tick(CMsgEffect* e) {
    clock_.Advance(kTickMs);
    return e->OnProcess();
  }
};

TEST_F(MsgEffectTest, ADamageNumberDriftsByItsOwnersFacingAndFalls) {
  struct Case {
    float facing;
    float signX, signZ;
  } cases[] = {{100.0f, -1.0f, -1.0f}, {10.0f, -1.0f, 1.0f}, {200.0f, 1.0f, -1.0f}, {300.0f, 1.0f, 1.0f}};
  std::uint32_t id = 300000;
  for (const Case& c : cases) {
    CGameActor* owner = Actor(1002, ++id);
    owner->m_pos = Vector3(10.0f, 0.0f, 20.0f);
    owner->m_angle = c.facing;
    CMsgEffect* e = Make(14, owner, owner->m_pos);
    const Vector3 p(10.0f, 0.0f, 20.0f);
    e->SendMsg(nullptr, CMsgEffect::kMsgDigit, Ptr(&p), 7, 0, 0);
    EXPECT_EQ(e->m_curFrame, 7) << "the digit's frame";
    float top = 1e9f;
    int topTick = -1;
    int ticks = 0;
    while (Tick(e)) {
      ++ticks;
      if (e->m_pos.y < top) {
        top = e->m_pos.y;
        topTick = ticks;
      }
      ASSERT_LT(ticks, 200);
    }
    EXPECT_EQ(ticks, 70) << "gone after 70 ticks";
    EXPECT_EQ(topTick, 30) << "the highest point at w = 30";
    EXPECT_GT((e->m_pos.x - 10.0f) * c.signX, 0.0f) << c.facing;
    EXPECT_GT((e->m_pos.z - 20.0f) * c.signZ, 0.0f) << c.facing;
    EXPECT_GE(e->m_scale, 1.2f);
  }
}

TEST_F(MsgEffectTest, KindTwentyTwoGrowsUpToThree) {
  CGameActor* owner = Actor(1002, 310001);
  CMsgEffect* e = Make(22, owner, owner->m_pos);
  e->SendMsg(nullptr, CMsgEffect::kMsgDigit, Ptr(&owner->m_pos), 3, 0, 0);
  e->m_scale = 1.0f;
  float before = e->m_scale;
  for (int t = 1; t <= 10; ++t) {
    ASSERT_TRUE(Tick(e));
    const float w = static_cast<float>(t);
    const float want = std::min(3.0f, before + 0.18f * w);
    EXPECT_NEAR(e->m_scale, want, 1e-4f) << t;
    before = e->m_scale;
  }
  EXPECT_FLOAT_EQ(e->m_scale, 3.0f);
}

TEST_F(MsgEffectTest, IconsGoWithTheirOwnerNumbersStay) {
  CGameActor* owner = Actor(1002, 320001);
  CMsgEffect* icon = Make(9, owner, owner->m_pos);
  CMsgEffect* number = Make(14, owner, owner->m_pos);
  number->SendMsg(nullptr, CMsgEffect::kMsgDigit, Ptr(&owner->m_pos), 1, 0, 0);
  ASSERT_TRUE(Tick(icon));
  EXPECT_FLOAT_EQ(icon->m_pos.y, owner->m_pos.y - 20.0f) << "the icon sits over its owner";
  ASSERT_TRUE(world_.RemoveActor(320001));
  EXPECT_EQ(icon->Owner(), nullptr);
  EXPECT_FALSE(icon->OnProcess()) << "the stun icon goes";
  EXPECT_TRUE(number->OnProcess()) << "the flying number stays";
}

TEST_F(MsgEffectTest, TheFalconSwoopsClimbsAndFollowsAgain) {
  CGameActor* owner = Actor(11, 330001);
  owner->m_pos = Vector3(0.0f, 0.0f, 0.0f);
  CMsgEffect* falcon = Make(18, owner, owner->m_pos);
  const Vector3 point(30.0f, -10.0f, 40.0f);
  falcon->SendMsg(nullptr, CMsgEffect::kMsgFlyTo, Ptr(&point), 0, 0, 0);
  ASSERT_TRUE(falcon->IsFlying());
  for (int t = 0; t < 10; ++t) ASSERT_TRUE(Tick(falcon));
  EXPECT_NEAR(falcon->m_pos.x, point.x, 1e-3f);
  EXPECT_NEAR(falcon->m_pos.y, point.y, 1e-3f);
  EXPECT_NEAR(falcon->m_pos.z, point.z, 1e-3f) << "at the point in 10 ticks";
  for (int t = 10; t < 25; ++t) ASSERT_TRUE(Tick(falcon));
  EXPECT_NEAR(falcon->m_pos.y, point.y, 1e-3f) << "it holds its height through the swoop";
  EXPECT_FALSE(falcon->RemoveRequested());
  ASSERT_TRUE(Tick(falcon));
  EXPECT_TRUE(falcon->RemoveRequested()) << "after 24 counts it asks to go";
  EXPECT_LT(falcon->m_pos.y, point.y) << "and climbs (up is -y)";
  int ticks = 26;
  while (falcon->IsFlying()) {
    ASSERT_TRUE(Tick(falcon)) << "a flying falcon is not removed";
    ASSERT_LT(++ticks, 60);
  }
  EXPECT_EQ(ticks, 37) << "a follower again after 35 counts";
  EXPECT_FALSE(falcon->RemoveRequested());
  const float far = falcon->DistanceTo(owner->m_pos.x, owner->m_pos.z);
  ASSERT_TRUE(Tick(falcon));
  EXPECT_LT(falcon->DistanceTo(owner->m_pos.x, owner->m_pos.z), far) << "it comes back";
}

TEST_F(MsgEffectTest, AWargNearItsOwnerTakesTheOwnersMotion) {
  // Within 15 units: a hit or dead owner gives the warg's hit or dead motion; a standing owner, or one
  // within 14 units, its standing motion; a walking owner between 14 and 15 units keeps its motion.
  struct Case {
    int ownerState;
    float distance;
    int added;  // to the base action and the screen direction; -1: the action kept
  } cases[] = {{4, 14.5f, 24}, {3, 14.5f, 32}, {0, 14.5f, 0}, {1, 13.0f, 0}, {1, 14.5f, -1}, {1, 15.0f, -1}};
  std::uint32_t id = 335000;
  for (const Case& c : cases) {
    CGameActor* owner = Actor(4060, ++id);
    owner->m_pos = Vector3(0.0f, 0.0f, 0.0f);
    owner->m_state = c.ownerState;
    CMsgEffect* warg = Make(27, owner, owner->m_pos);
    warg->m_pos = Vector3(c.distance, 0.0f, 0.0f);
    const int walking = warg->m_baseAction + 8 + 3;
    warg->m_curAction = walking;
    ASSERT_TRUE(Tick(warg));
    const int s = warg->GetScreenDir(warg->m_angle);
    const int expected = c.added < 0 ? walking : warg->m_baseAction + s + c.added;
    EXPECT_EQ(warg->m_curAction, expected) << c.ownerState << " at " << c.distance;
    EXPECT_NEAR(warg->DistanceTo(0.0f, 0.0f), c.distance, 1e-4f) << "it does not move within 15";
  }
}

TEST_F(MsgEffectTest, TheRedEmotionHoldsAndTheEmotionEndsAfterOnePlay) {
  g_clientState.m_accountId = 340001;
  CGameActor* owner = Actor(1, 340001);
  CMsgEffect* red = Make(1, owner, owner->m_pos, CMsgEffect::kRedFormAction);
  CMsgEffect* plain = Make(1, owner, owner->m_pos, 2);
  int ticks = 0;
  while (Tick(plain)) ASSERT_LT(++ticks, 500);
  EXPECT_EQ(sprites_.Of(IGameModeLink::kMsgBannerEnded).size(), 1u) << "the player's emotion reports its end";
  for (int t = 0; t < 100; ++t) ASSERT_TRUE(Tick(red));
  EXPECT_EQ(red->m_curFrame, 15);
}

TEST_F(MsgEffectTest, FlightsCountLogicTicksAtAnyFrameRate) {
  // The falcon's swoop and the warg's leap, flown for 30 logic ticks at about 30, 60 and 144 frames a
  // second: the frame's tick count comes from 16 ms periods of the clock, and the world updates its
  // objects once per tick, or once in a frame that ran none, as the game mode does.
  struct Result {
    Vector3 pos;
    int frame;
    bool flying;
  };
  auto fly = [&](int kind, std::uint32_t frameMs, std::uint32_t id) {
    CGameActor* owner = Actor(11, id);
    owner->m_pos = Vector3(0.0f, 0.0f, 0.0f);
    CMsgEffect* e = Make(kind, owner, Vector3(3.0f, 0.0f, 4.0f));
    const Vector3 point(30.0f, -10.0f, 40.0f);
    e->SendMsg(nullptr, CMsgEffect::kMsgFlyTo, Ptr(&point), 0, 0, 0);
    std::uint32_t carried = 0;
    int ticksRun = 0;
    while (ticksRun < 30) {
      clock_.Advance(frameMs);
      carried += frameMs;
      const int ticks = static_cast<int>(carried / 16);
      carried %= 16;
      sprites_.ticks = ticks;
      for (int i = 0; i < (ticks > 0 ? ticks : 1); ++i) world_.Process();
      ticksRun += ticks;
    }
    EXPECT_EQ(ticksRun, 30);
    const Result r{e->m_pos, e->m_curFrame, e->IsFlying()};
    e->SendMsg(nullptr, CMsgEffect::kMsgEnd, 0, 0, 0, 0);
    return r;
  };
  struct Case {
    int kind;
    const char* what;
  } cases[] = {{18, "falcon"}, {27, "warg"}, {31, "baby warg"}};
  std::uint32_t id = 345000;
  for (const Case& c : cases) {
    const Result at60 = fly(c.kind, 16, ++id);
    for (std::uint32_t frameMs : {32u, 7u}) {
      const Result r = fly(c.kind, frameMs, ++id);
      EXPECT_NEAR(r.pos.x, at60.pos.x, 1e-3f) << c.what << " at " << frameMs << " ms frames";
      EXPECT_NEAR(r.pos.y, at60.pos.y, 1e-3f) << c.what << " at " << frameMs << " ms frames";
      EXPECT_NEAR(r.pos.z, at60.pos.z, 1e-3f) << c.what << " at " << frameMs << " ms frames";
      EXPECT_EQ(r.frame, at60.frame) << c.what << " at " << frameMs << " ms frames";
      EXPECT_EQ(r.flying, at60.flying) << c.what << " at " << frameMs << " ms frames";
    }
  }
}

TEST_F(MsgEffectTest, AFrameWithoutALogicTickLeavesTheSpriteAsItIs) {
  CGameActor* owner = Actor(11, 346001);
  owner->m_pos = Vector3(0.0f, 0.0f, 0.0f);
  CMsgEffect* falcon = Make(18, owner, owner->m_pos);
  const Vector3 point(30.0f, -10.0f, 40.0f);
  falcon->SendMsg(nullptr, CMsgEffect::kMsgFlyTo, Ptr(&point), 0, 0, 0);
  const Vector3 start = falcon->m_pos;
  sprites_.ticks = 0;
  for (int f = 0; f < 5; ++f) ASSERT_TRUE(Tick(falcon));
  EXPECT_EQ(falcon->m_pos.x, start.x) << "no tick, no step";
  EXPECT_EQ(falcon->m_pos.y, start.y) << "no tick, no step";
  EXPECT_EQ(falcon->m_pos.z, start.z) << "no tick, no step";
  CMsgEffect* ended = Make(13, owner, owner->m_pos);
  ended->SendMsg(nullptr, CMsgEffect::kMsgEnd, 0, 0, 0, 0);
  EXPECT_TRUE(Tick(ended)) << "its end waits for a frame that runs a tick";
  sprites_.ticks = 1;
  EXPECT_FALSE(Tick(ended));
}

TEST_F(MsgEffectTest, SpriteKindsChooseBehaviourAndAction) {
  struct Case {
    int kind, type, action;
  } cases[] = {{0, 2, 0},    {2, 4, 8},    {9, 10, 10},  {14, 18, 0}, {15, 0, 0}, {31, 26, 10},
               {36, 28, 80}, {38, 29, 82}, {41, 30, 85}, {42, 31, 0}, {53, 0, 0}, {60, 0, 0},
               {66, 0, 0},   {67, 37, 5},  {-3, 0, 0},   {9999, 0, 0}};
  const Vector3 at(1.0f, 2.0f, 3.0f);
  for (const Case& c : cases) {
    std::unique_ptr<CMsgEffect> e = MakeSpriteEffect(c.kind, &at, 77, c.kind != 3);
    EXPECT_EQ(e->Kind(), c.type) << c.kind;
    EXPECT_EQ(e->m_baseAction, c.action) << c.kind;
    EXPECT_EQ(e->m_ownerId, 77u);
  }
  EXPECT_EQ(MakeSpriteEffect(3, &at, 1, false)->m_drawEnabled, 0) << "the shown flag is kept";
  EXPECT_EQ(MakeEmotionEffect(&at, -1, 1)->m_baseAction, 0);
  EXPECT_EQ(MakeMessageEffect(at, 1)->Kind(), 13);
}

}  // namespace
