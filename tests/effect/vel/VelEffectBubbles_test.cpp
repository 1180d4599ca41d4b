// The particle sprite effects: bubble frames and sounds, the drifting glow, the smoke and the breath.
#include <gtest/gtest.h>

#include <vector>

#include "effect/vel/VelFixture.h"

namespace {

class VelBubbleTest : public VelFixture {
 protected:
  static std::vector<CEffectPrim*> Sprites(const CVelEffect* e) {
    std::vector<CEffectPrim*> out;
    for (CEffectPrim* p : e->m_primitives)
      if (p->m_kind == 5) out.push_back(p);
    return out;
  }
  // Frames on which the effect's own update spawned a sprite, and on which it played `sound`.
  std::vector<int> SpawnFrames(CVelEffect* e, int updates) {
    std::vector<int> frames;
    for (int i = 0; i < updates; ++i) {
      const std::size_t before = Sprites(e).size();
      const int frame = e->m_frame;
      e->OnProcess();
      if (Sprites(e).size() > before) frames.push_back(frame);
    }
    return frames;
  }
};

TEST_F(VelBubbleTest, BubbleFramesAndSoundsById) {
  const struct {
    int id;
    bool minimal;
    std::vector<int> frames;
    const char* sound;
    int sounds;
  } cases[] = {
      {21, false, {0, 5, 10, 15, 20}, "effect\\EF_Detoxication.wav", 1},
      {21, true, {0, 15}, "effect\\EF_Detoxication.wav", 1},
      {493, false, {0, 3, 6, 9, 12, 15, 18, 21, 24}, "effect\\assasin_enchantpoison.wav", 4},
      {20, false, {0, 5, 10, 15, 20}, "effect\\EF_PoisonAttack.wav", 1},
      {772, false, {0, 9, 18}, "effect\\assasin_enchantpoison.wav", 0},
      {924, true, {0, 9, 18}, "effect\\EF_PoisonAttack.wav", 0},
  };
  for (const auto& c : cases) {
    waves_.placed.clear();
    game_.simplified = c.minimal;
    CVelEffect* e = Launch(c.id);
    e->SetDuration(1000);
    EXPECT_EQ(SpawnFrames(e, 25), c.frames) << c.id;
    EXPECT_EQ(waves_.Count(c.sound), c.sounds) << c.id;
    const CEffectPrim* b = Sprites(e).front();
    EXPECT_EQ(b->m_duration, 40);
    EXPECT_EQ(b->m_fadeOutFrame, 32);
    EXPECT_FLOAT_EQ(b->m_spinSpeed, 3.0f);
  }
}

TEST_F(VelBubbleTest, PoisonSoundComesBeforeItsFirstBubble) {
  CVelEffect* e = Launch(20);
  e->OnProcess();
  ASSERT_EQ(waves_.placed.size(), 2u);
  EXPECT_EQ(waves_.placed[0].name, "effect\\assasin_enchantpoison.wav");
  EXPECT_EQ(waves_.placed[1].name, "effect\\EF_PoisonAttack.wav");
  EXPECT_EQ(Sprites(e).size(), 1u);
}

TEST_F(VelBubbleTest, GlowSmokeAndBreathOnTheFirstUpdate) {
  CVelEffect* glow = Launch(45);
  glow->OnProcess();
  glow->OnProcess();
  ASSERT_EQ(Sprites(glow).size(), 1u);
  EXPECT_EQ(glow->m_duration, 140);
  EXPECT_EQ(Sprites(glow)[0]->m_flags & 0x84, 0x84);
  EXPECT_EQ(Sprites(glow)[0]->m_alphaKeyValues, (std::vector<float>{120.0f, 0.0f}));
  CVelEffect* smoke = Launch(373, 1.0f, -2.0f, 3.0f);
  smoke->OnProcess();
  ASSERT_EQ(Sprites(smoke).size(), 1u);
  EXPECT_FLOAT_EQ(Sprites(smoke)[0]->m_anchorOffset.y, -9.0f);
  EXPECT_FLOAT_EQ(Sprites(smoke)[0]->m_size, 1.5f);
  CVelEffect* breath = Launch(212);
  breath->OnProcess();
  ASSERT_EQ(Sprites(breath).size(), 1u);
  EXPECT_EQ(Sprites(breath)[0]->m_red, 255);
  EXPECT_EQ(Sprites(breath)[0]->m_green, 0);
  EXPECT_EQ(Sprites(breath)[0]->m_fadeOutFrame, 60);
}

}  // namespace
