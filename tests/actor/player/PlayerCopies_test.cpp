// The player copies: the after-image's fade, the hallucination's closing effect, the plant's life, and
// the look copy a skill object makes of its owner.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "actor/BlurPC.h"
#include "actor/HalluPC.h"
#include "actor/HalluPC2.h"
#include "actor/HalluPlant.h"
#include "support/actor/PlayerFixture.h"

namespace {

class PlayerCopiesTest : public PlayerFixture {
 protected:
  // Every update of these tests is one logic tick unless a test says otherwise.
  PlayerCopiesTest() { playerMode_.ticks = 1; }
};

// The number of ticks until the object asks to be removed (its last tick included), at most `limit`.
int TicksToEnd(CGameObject& o, int limit) {
  for (int t = 1; t <= limit; ++t)
    if (!o.OnProcess()) return t;
  return -1;
}

TEST_F(PlayerCopiesTest, CopiesFadeByTheirStep) {
  CPc* source = Pc(9301, 0, 1, 2, 1);
  struct Case {
    const char* what;
    bool colour;  // message 0 sent
    std::uint32_t firstAlpha;
    int ticks;
  } cases[] = {
      {"message 0: from 180 by 8", true, 172, 23},
      {"the default step from full", false, 239, 16},
  };
  for (const Case& c : cases) {
    CBlurPC blur(*source);
    EXPECT_EQ(blur.GetLayerActNames(), source->GetLayerActNames()) << c.what;
    if (c.colour) {
      blur.SendMsg(nullptr, 0, 200, 200, 255, 0);
      EXPECT_EQ(blur.m_color, 0xB4C8C8FFu) << c.what;
    }
    ASSERT_TRUE(blur.OnProcess());
    EXPECT_EQ(blur.m_color >> 24, c.firstAlpha) << c.what;
    EXPECT_EQ(TicksToEnd(blur, 100) + 1, c.ticks) << c.what;
  }
  CHalluPC2 red(*source);
  red.SendMsg(nullptr, 0, 1, 2, 3, 0);
  EXPECT_EQ(red.m_color, 0xB4FF3737u) << "the reddish copy's own colour";
}

TEST_F(PlayerCopiesTest, CopiesLastTheirTicksAtAnyFrameRate) {
  // At about 30, 60 and 144 frames a second (the frame's tick count from 16 ms periods of the clock,
  // the world's update once per tick, or once in a frame that ran none) each copy ends on the same tick.
  CPc* source = Pc(9501, 0, 1, 2, 1);
  struct Case {
    const char* what;
    std::function<std::unique_ptr<CGameObject>()> make;
  } cases[] = {
      {"after-image", [&] { return std::make_unique<CBlurPC>(*source); }},
      {"hallucination", [&] { return std::make_unique<CHalluPC>(*source); }},
      {"red copy", [&] { return std::make_unique<CHalluPC2>(*source); }},
      {"plant", [] { return std::make_unique<CHalluPlant>(); }},
  };
  for (const Case& c : cases) {
    std::vector<int> endTicks;
    for (std::uint32_t frameMs : {16u, 32u, 7u}) {
      const std::unique_ptr<CGameObject> copy = c.make();
      copy->SendMsg(nullptr, 0, 200, 200, 255, 0);
      std::uint32_t carried = 0;
      int ticksRun = 0;
      int endAt = -1;
      while (ticksRun < 1000 && endAt < 0) {
        clock_.Advance(frameMs);
        carried += frameMs;
        const int ticks = static_cast<int>(carried / 16);
        carried %= 16;
        playerMode_.ticks = ticks;
        for (int i = 0; i < (ticks > 0 ? ticks : 1) && endAt < 0; ++i)
          if (!copy->OnProcess()) endAt = ticksRun + (ticks > 0 ? i + 1 : 0);
        ticksRun += ticks;
      }
      endTicks.push_back(endAt);
    }
    EXPECT_GT(endTicks[0], 0) << c.what;
    EXPECT_EQ(endTicks[1], endTicks[0]) << c.what << " at 32 ms frames";
    EXPECT_EQ(endTicks[2], endTicks[0]) << c.what << " at 7 ms frames";
  }
  playerMode_.ticks = 1;
}

TEST_F(PlayerCopiesTest, HallucinationLaunchesItsClosingEffectOnce) {
  CPc* source = Pc(9401);
  CHalluPC hallu(*source);
  hallu.SendMsg(nullptr, 0, 255, 255, 255, 0);
  int firstAt = -1, launched = 0;
  for (int t = 1; t <= 400; ++t) {
    const std::size_t before = effects_.made.size();
    const bool alive = hallu.OnProcess();
    for (std::size_t i = before; i < effects_.made.size(); ++i) {
      if (effects_.made[i].id != CHalluPC::kClosingEffect) continue;
      ++launched;
      if (firstAt < 0) firstAt = t;
    }
    if (!alive) break;
  }
  EXPECT_EQ(firstAt, 110);
  EXPECT_EQ(launched, 1);
}

TEST_F(PlayerCopiesTest, PlantEndsAfterSixtyTicks) {
  CHalluPlant plant;
  plant.SendMsg(nullptr, 0, 0, 0, 0, 0);
  plant.SendMsg(nullptr, 1, 0, 0, 0, 0);
  EXPECT_EQ(plant.m_color >> 24, 0u);
  EXPECT_EQ(TicksToEnd(plant, 100), 61) << "alive for 60 ticks whatever its colour";
}

TEST_F(PlayerCopiesTest, LookCopyIsAHallucinationOfTheOwnersLook) {
  const Vector3 at = Centre(4, 5);
  CGameObject* made = CGameActor::SpawnPlayerLookCopy(0, 1, 2, at, 180);
  auto* copy = dynamic_cast<CHalluPC*>(made);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->m_sex, 1);
  EXPECT_EQ(copy->GetDisplayJob(), 0);
  int hair = 2;
  EXPECT_EQ(copy->GetLayerActNames()[kPcLayerHead], g_clientState.GetHeadActName(0, 1, hair));
  EXPECT_EQ(copy->m_color, 0xB4FFFFFFu);
  EXPECT_FLOAT_EQ(copy->m_pos.x, at.x);
  bool listed = false;
  for (const auto& o : world_.Objects()) listed = listed || o.get() == made;
  EXPECT_TRUE(listed);

  // Without a world the copy is not kept.
  playerMode_.world = nullptr;
  EXPECT_EQ(CGameActor::SpawnPlayerLookCopy(0, 1, 2, at, -1), nullptr);
  playerMode_.world = &world_;
}

}  // namespace
