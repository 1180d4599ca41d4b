// The per-layer effects of the draw flags on a player character: the glow's phase and copies, the
// appear and rise fades, which flags suppress the copies, and the weapon-only flags.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "actor/Pc.h"
#include "res/ActRes.h"
#include "support/actor/PcFixture.h"

namespace {

class PcLayerEffectsTest : public PcFixture {
 protected:
  CPc* Dressed(std::uint32_t id) {
    AddLook(0, 1, 2, 0, 0, 0, 1, 0);
    return Pc(id, 0, 1, 2, 1);
  }
  // The quads of a layer in the last draw, in order.
  std::vector<QueuedSpriteQuad> Of(int layer) const {
    std::vector<QueuedSpriteQuad> out;
    for (const QueuedSpriteQuad& q : last_)
      if (q.layer == layer) out.push_back(q);
    return out;
  }
  static float Width(const SpriteQuad& q) { return q.right - q.left; }
};

TEST_F(PcLayerEffectsTest, GlowPhaseRunsTo180ThenStartsAgain) {
  CPc pc;
  pc.m_drawFlags = kDrawPulseGlow;
  SpriteQuad quad;
  LayerRect rect;
  ActLayer layer;
  struct Case {
    int before, after;
  } cases[] = {{0, 1}, {1, 2}, {179, 180}, {180, 0}};
  for (const Case& c : cases) {
    pc.m_glowPhase = static_cast<std::uint8_t>(c.before);
    int blend = kBlendNormal;
    pc.ApplyLayerEffects(quad, layer, kPcLayerBody, rect, 0.0f, nullptr, blend);
    EXPECT_EQ(pc.m_glowPhase, c.after) << c.before;
  }
  // The weapon has no glow.
  pc.m_glowPhase = 5;
  int blend = kBlendNormal;
  pc.ApplyLayerEffects(quad, layer, kPcLayerWeapon, rect, 0.0f, nullptr, blend);
  EXPECT_EQ(pc.m_glowPhase, 5);
}

TEST_F(PcLayerEffectsTest, GlowCopiesGrowByTheSineAtDistance400) {
  CPc* pc = Dressed(8001);
  pc->m_drawFlags = kDrawPulseGlow;
  pc->m_glowPhase = 89;  // the body's layer takes it to 90
  Draw(*pc, 0, 0);
  const std::vector<QueuedSpriteQuad> body = Of(kPcLayerBody);
  ASSERT_EQ(body.size(), 3u);
  const float w = Width(body[2].quad);
  EXPECT_NEAR(Width(body[0].quad) - w, 8.0f, 1.01f) << "4 pixels each side";
  EXPECT_NEAR(Width(body[1].quad) - w, 14.0f, 1.01f) << "7 pixels each side";
  EXPECT_EQ(body[0].quad.colour, 0x64FFFFFFu);
  EXPECT_EQ(body[1].quad.colour, 0x78FFFFFFu);
  EXPECT_EQ(body[0].blendMode, kBlendAdditive);
  EXPECT_NEAR(body[0].quad.bottomDepth, body[2].quad.bottomDepth - 0.00005f, 1e-7f);
}

TEST_F(PcLayerEffectsTest, AppearFadeAndWhatSuppressesTheCopies) {
  CPc* pc = Dressed(8101);
  struct Case {
    int counter;
    std::uint32_t alpha;
  } cases[] = {{0, 0}, {10, 0}, {11, 17}, {17, 119}, {25, 255}, {40, 255}};
  for (const Case& c : cases) {
    pc->m_drawFlags = 0x20000u | kDrawPulseGlow | kDrawAfterImages;
    pc->m_flashCounter = static_cast<std::uint8_t>(c.counter);
    Draw(*pc, 0, 0);
    const std::vector<QueuedSpriteQuad> body = Of(kPcLayerBody);
    ASSERT_EQ(body.size(), 1u) << "no glow or after-image copies while appearing";
    EXPECT_EQ(body[0].quad.colour >> 24, c.alpha) << c.counter;
  }

  struct Flags {
    const char* what;
    std::uint32_t flags;
    std::size_t bodyQuads;
  } flags[] = {
      {"after-images alone", kDrawAfterImages, 5},
      {"rising suppresses them", kDrawAfterImages | 0x10000u, 1},
      {"glow alone", kDrawPulseGlow, 3},
      {"rising suppresses the glow", kDrawPulseGlow | 0x10000u, 1},
  };
  for (const Flags& f : flags) {
    pc->m_drawFlags = f.flags;
    pc->m_effectTimer = 0;
    Draw(*pc, 0, 0);
    EXPECT_EQ(Of(kPcLayerBody).size(), f.bodyQuads) << f.what;
  }
}

TEST_F(PcLayerEffectsTest, WeaponFlagsTouchOnlyTheWeapon) {
  CPc* pc = Dressed(8201);
  pc->m_drawFlags = 0x2;
  Draw(*pc, 80, 0);
  for (const QueuedSpriteQuad& q : last_) {
    if (q.layer == kPcLayerWeapon)
      EXPECT_EQ(q.blendMode, kBlendAdditive);
    else
      EXPECT_NE(q.blendMode, kBlendAdditive) << q.layer;
  }
  pc->m_drawFlags = 0x4;
  const std::size_t counts[] = {2, 1, 2};
  for (std::size_t expected : counts) {
    Draw(*pc, 80, 0);
    EXPECT_EQ(Of(kPcLayerWeapon).size(), expected) << "the weapon twice every second frame";
    EXPECT_EQ(Of(kPcLayerBody).size(), 1u);
    EXPECT_EQ(Of(kPcLayerHead).size(), 1u);
  }
}

}  // namespace
