// The spikes and shards: bursts, fields, walls and the two trails that run toward the target point.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "effect/vel/VelFixture.h"
#include "render/TextureMgr.h"

namespace {

class VelSpikeTest : public VelFixture {
 protected:
  static std::vector<CEffectPrim*> Spikes(const CVelEffect* e) {
    std::vector<CEffectPrim*> out;
    for (CEffectPrim* p : e->m_primitives)
      if (p->m_kind == 9) out.push_back(p);
    return out;
  }
  // A trail effect at the owner's place whose target lies `distance` units along +x.
  CVelEffect* Trail(int id, float distance) {
    CVelEffect* e = Launch(id);
    e->SetDuration(1000);
    e->m_pos = owner_->m_pos;
    e->m_offset = Vector3(owner_->m_pos.x + distance, 0.0f, owner_->m_pos.z);
    return e;
  }
  // The spikes' start points lie at the trail heads along +x, each within its own scatter.
  static void ExpectHeadsAlongX(const CVelEffect* e, const std::vector<float>& heads, float scatter) {
    const std::vector<CEffectPrim*> spikes = Spikes(e);
    ASSERT_EQ(spikes.size(), heads.size());
    for (std::size_t i = 0; i < heads.size(); ++i) {
      EXPECT_NEAR(spikes[i]->m_anchorOffset.x, heads[i], scatter + 1e-3f) << i;
      EXPECT_NEAR(spikes[i]->m_anchorOffset.z, 0.0f, scatter + 1e-3f) << i;
    }
  }
};

TEST_F(VelSpikeTest, EarthSpikeBurstWithShakeAndStrengths) {
  CVelEffect* e = Launch(79);
  Step(e, 3);
  const std::vector<CEffectPrim*> spikes = Spikes(e);
  ASSERT_EQ(spikes.size(), 7u) << "one centre and six outer spikes, on the first update only";
  EXPECT_EQ(waves_.Count("effect\\wizard_earthspike.wav"), 1);
  ASSERT_EQ(game_.Of(122).size(), 1u);
  EXPECT_EQ(game_.Of(122)[0].v1, 1) << "the short shake";
  EXPECT_EQ(game_.Of(135).size(), 1u);
  EXPECT_EQ(spikes[0]->m_flags, 0x3);
  EXPECT_EQ(spikes[0]->m_keyFrame, 12);
  for (std::size_t i = 1; i < 7; ++i) {
    const int k = 60 * static_cast<int>(i);
    EXPECT_EQ(spikes[i]->m_flags, 0x1);
    EXPECT_GE(spikes[i]->m_angle, static_cast<float>(k - 60));
    EXPECT_LE(spikes[i]->m_angle, 360.0f) << "held at 360";
    EXPECT_TRUE(HasTexture(spikes[i], "effect\\stone.bmp"));
  }
  EXPECT_LT(spikes[1]->m_angle, 60.0f);
  CVelEffect* ice = Launch(619);
  Step(ice);
  EXPECT_TRUE(HasTexture(Spikes(ice)[0], "effect\\ice.tga"));
}

TEST_F(VelSpikeTest, FieldWallShardsAndStones) {
  CVelEffect* field = Launch(142);
  field->SetDuration(100);
  Step(field);
  EXPECT_EQ(field->m_duration, 150);
  const std::vector<CEffectPrim*> grid = Spikes(field);
  ASSERT_EQ(grid.size(), 25u);
  EXPECT_FLOAT_EQ(grid[0]->m_anchorOffset.x, -10.0f);
  EXPECT_FLOAT_EQ(grid[24]->m_anchorOffset.z, 10.0f);
  for (const CEffectPrim* p : grid) {
    EXPECT_GE(p->m_duration, 140);
    EXPECT_LT(p->m_duration, 170);
    EXPECT_EQ(p->m_fadeOutFrame, -1) << "the field sets no fade-out";
    EXPECT_FLOAT_EQ(p->m_velocityTarget.y, -1.0f);
  }
  EXPECT_EQ(game_.Of(122).size(), 1u);
  // A duration from outside at the top of the range stays there.
  CVelEffect* endless = Launch(142);
  endless->SetDuration(INT32_MAX - 5);
  Step(endless);
  EXPECT_EQ(endless->m_duration, INT32_MAX);
  for (const CEffectPrim* p : Spikes(endless)) EXPECT_GE(p->m_duration, INT32_MAX - 10);

  CVelEffect* wall = Launch(732);
  Step(wall, 2);
  EXPECT_EQ(wall->m_duration, 9999);
  ASSERT_EQ(Spikes(wall).size(), 3u);
  EXPECT_EQ(Spikes(wall)[0]->m_duration, 9999);
  EXPECT_TRUE(HasTexture(Spikes(wall)[0], "effect\\stone.bmp"));

  CVelEffect* shards = Launch(28);
  Step(shards);
  ASSERT_EQ(Spikes(shards).size(), 8u);
  EXPECT_EQ(Spikes(shards)[0]->m_fadeOutFrame, 30);

  CVelEffect* stones = Launch(132);
  Step(stones);
  EXPECT_EQ(stones->m_duration, 1000);
  const std::vector<CEffectPrim*> s = Spikes(stones);
  ASSERT_EQ(s.size(), 3u);
  EXPECT_FLOAT_EQ(s[2]->m_angle, 480.0f);
  EXPECT_NE(s[0]->m_blend & 0x200, 0);
}

TEST_F(VelSpikeTest, IceTrailRunsFiveSevenNineAndStops) {
  CVelEffect* e = Trail(27, 10.0f);
  Step(e, 6);
  EXPECT_EQ(e->m_workFlag, 1);
  ExpectHeadsAlongX(e, {5.0f, 7.0f, 9.0f}, 1.4f);
  for (const CEffectPrim* p : Spikes(e)) EXPECT_EQ(p->m_slots[0].pointFlags[0], 0);
  CVelEffect* glowing = Trail(801, 10.0f);
  Step(glowing);
  EXPECT_EQ(Spikes(glowing)[0]->m_slots[0].pointFlags[0], 3);
}

TEST_F(VelSpikeTest, StoneTrailEveryThirdUpdate) {
  CVelEffect* e = Trail(123, 10.0f);
  Step(e, 8);
  EXPECT_EQ(waves_.Count("effect\\EF_FrostDiver.wav"), 1);
  ExpectHeadsAlongX(e, {2.0f, 8.0f}, 0.0f);
  EXPECT_EQ(Spikes(e)[0]->m_stopFrame, 6);
}

TEST_F(VelSpikeTest, NearTargetIsPassedAndMinimalEffectsHideTheIceTrail) {
  CVelEffect* e = Trail(27, 2.0f);
  Step(e, 10);
  EXPECT_EQ(e->m_workFlag, 0) << "its head starts 5 units out and never comes back";
  EXPECT_EQ(Spikes(e).size(), 10u);
  game_.simplified = true;
  CVelEffect* hidden = Trail(27, 10.0f);
  Step(hidden, 5);
  EXPECT_TRUE(hidden->m_primitives.empty());
  CVelEffect* stones = Trail(123, 10.0f);
  Step(stones);
  EXPECT_EQ(Spikes(stones).size(), 1u) << "the stone trail still runs";
}

}  // namespace
