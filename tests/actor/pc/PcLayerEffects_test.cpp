// The per-layer effects of the draw flags on a player character: the glow's phase and copies, the
// appear and rise fades, which flags suppress the copies, the weapon-only flags, the after-images that
// follow only a layer that is drawn, and the halo placed from the character's screen point.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "actor/Pc.h"
#include "render/SceneRenderer.h"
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
    CPc::AfterImageRecord afterImage;
    afterImage.armed = true;
    pc.ApplyLayerEffects(quad, layer, kPcLayerBody, rect, 0.0f, nullptr, blend, {}, &afterImage);
    EXPECT_EQ(pc.m_glowPhase, c.after) << c.before;
    EXPECT_FALSE(afterImage.armed) << "no after-images without their flag";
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

// Display job 4048 floats: each layer rises by the bob height even when no draw flag is set.
TEST_F(PcLayerEffectsTest, Job4048FloatsWithoutDrawFlags) {
  struct Case {
    const char* what;
    int job;
    std::uint32_t flags;
    bool rises;
  } cases[] = {
      {"job 4048 without flags", 4048, 0, true},
      {"job 4048 with a flag", 4048, 0x2, true},
      {"another job", 4047, 0, false},
  };
  for (const Case& c : cases) {
    CPc pc;
    pc.m_job = c.job;
    pc.m_state = kActorIdle;
    pc.m_drawFlags = c.flags;
    pc.m_bobAngle = 88;  // the layer takes it to 90
    pc.m_bobHeight = 20;
    SpriteQuad quad;
    quad.top = 100.0f;
    quad.bottom = 200.0f;
    LayerRect rect{0, 100, 50, 200};
    ActLayer layer;
    int blend = kBlendNormal;
    pc.ApplyLayerEffects(quad, layer, kPcLayerBody, rect, 0.0f, nullptr, blend);
    const float rise = c.rises ? 24.0f : 0.0f;  // sin 90 x 4 + 20 at the unit 1
    EXPECT_FLOAT_EQ(quad.top, 100.0f - rise) << c.what;
    EXPECT_FLOAT_EQ(quad.bottom, 200.0f - rise) << c.what;
    EXPECT_EQ(pc.m_bobAngle, c.rises ? 90 : 88) << c.what;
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

TEST_F(PcLayerEffectsTest, AfterImagesFollowTheLayerAsDrawn) {
  CPc* pc = Dressed(8301);
  pc->m_drawFlags = kDrawAfterImages;
  struct Case {
    int timer;
    std::uint32_t alpha;
  } cases[] = {{0, 150}, {4, 130}, {30, 0}, {40, 0}, {-20, 250}, {-100, 255}};
  for (const Case& c : cases) {
    pc->m_effectTimer = static_cast<std::int16_t>(c.timer);
    Draw(*pc, 0, 0);
    const std::vector<QueuedSpriteQuad> body = Of(kPcLayerBody);
    ASSERT_EQ(body.size(), 5u) << c.timer;
    const SpriteQuad& layer = body[0].quad;
    EXPECT_EQ(body[0].blendMode, kBlendNormal) << "the layer first, its copies after it";
    // Right, left, below, above by 4 pixels at the camera distance 400.
    const float dx[4] = {4.0f, -4.0f, 0.0f, 0.0f}, dy[4] = {0.0f, 0.0f, 4.0f, -4.0f};
    for (std::size_t i = 1; i < 5; ++i) {
      const SpriteQuad& copy = body[i].quad;
      EXPECT_EQ(body[i].blendMode, kBlendAfterImage);
      EXPECT_EQ(copy.colour, c.alpha << 24 | 0xFFFFFFu) << "timer " << c.timer;
      EXPECT_FLOAT_EQ(copy.left - layer.left, dx[i - 1]);
      EXPECT_FLOAT_EQ(copy.top - layer.top, dy[i - 1]);
      EXPECT_FLOAT_EQ(copy.bottom - copy.top, layer.bottom - layer.top);
      EXPECT_NEAR(copy.bottomDepth, layer.bottomDepth + 0.1f, 1e-6f);
    }
  }

  // At the camera distance 200 the copies stand twice as far off.
  view_.requestedDistance = 200.0f;
  pc->m_effectTimer = 0;
  Draw(*pc, 0, 0);
  const std::vector<QueuedSpriteQuad> body = Of(kPcLayerBody);
  ASSERT_EQ(body.size(), 5u);
  EXPECT_FLOAT_EQ(body[1].quad.left - body[0].quad.left, 8.0f);
  view_.requestedDistance = 400.0f;
}

TEST_F(PcLayerEffectsTest, HeadgearAfterImagesOnlyWhenTheHeadgearIsDrawn) {
  UseScript(
      "function GetLayerPriority(dir, layer, id)\n"
      "  if id == 9 then return -1 end\n"
      "  if id == 2 then return 2 end\n"
      "  return 1\n"
      "end\n");
  AddLook(0, 1, 2, 2, 3, 9, 0, 0);
  CPc* pc = Pc(8401, 0, 1, 2, 0, 2, 3, 9);
  pc->m_drawFlags = kDrawAfterImages;
  Draw(*pc, 0, 0);
  struct Case {
    const char* what;
    int layer;
    std::size_t quads;
  } cases[] = {
      {"the body", kPcLayerBody, 5},
      {"the head", kPcLayerHead, 5},
      {"bottom headgear, priority 2", kPcLayerHeadBottom, 5},
      {"top headgear, priority 1", kPcLayerHeadTop, 5},
      {"mid headgear without a priority: neither it nor its copies", kPcLayerHeadMid, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(Of(c.layer).size(), c.quads) << c.what;
  // The copies stand in front of their headgear at the depth the headgear group gave it.
  for (int layer : {kPcLayerHeadBottom, kPcLayerHeadTop}) {
    const std::vector<QueuedSpriteQuad> quads = Of(layer);
    ASSERT_EQ(quads.size(), 5u);
    for (std::size_t i = 1; i < quads.size(); ++i)
      EXPECT_NEAR(quads[i].quad.bottomDepth, quads[0].quad.bottomDepth + 0.1f, 1e-6f) << layer;
  }
  EXPECT_NEAR(Of(kPcLayerHeadBottom)[0].quad.bottomDepth - Of(kPcLayerHeadTop)[0].quad.bottomDepth, 0.000001f,
              2e-7f)
      << "priority 2 one step above priority 1";
}

TEST_F(PcLayerEffectsTest, HaloGrowsFromTheCharactersScreenPoint) {
  AddLook(0, 1, 2, 0, 0, 0, 0, 0);
  struct Case {
    const char* what;
    std::uint32_t flags;
    float scale;
    int offsetX;
    int layer;
    std::uint32_t rgb;
    float dy;  // the layer's extra offset: the head stands on the body's attach point
  } cases[] = {
      {"body, blue", kDrawRings, 1.0f, 0, kPcLayerBody, 0x3737FFu, 0.0f},
      {"head on the body's attach point", kDrawRings, 1.0f, 0, kPcLayerHead, 0x3737FFu, -50.0f},
      {"green, a character twice the size", kDrawGlowGreen, 2.0f, 0, kPcLayerBody, 0x056405u, 0.0f},
      {"a sprite offset to the side", kDrawRings, 1.0f, 12, kPcLayerBody, 0x3737FFu, 0.0f},
      {"a shrunk body keeps a halo of the projection's size", kDrawRings | kDrawShrink, 1.0f, 0, kPcLayerBody,
       0x3737FFu, 0.0f},
  };
  std::uint32_t id = 8500;
  for (const Case& c : cases) {
    CPc* pc = Pc(++id);
    pc->m_drawFlags = c.flags;
    pc->m_glowAlpha = 90;
    pc->m_pulseIndexA = 60;  // the shrink at its end: half size
    pc->m_scale = c.scale;
    pc->m_offsetX = c.offsetX;
    Draw(*pc, 0, 0);
    const std::vector<QueuedSpriteQuad> quads = Of(c.layer);
    ASSERT_EQ(quads.size(), 3u) << c.what;
    const SpriteQuad& layer = quads[2].quad;
    const float ax = static_cast<float>(pc->m_screenX), ay = static_cast<float>(pc->m_screenY);
    const float xOffset =
        renderer_.GetProjectionFactor() * static_cast<float>(c.offsetX) * c.scale * pc->m_screenScale;
    for (int k = 1; k <= 2; ++k) {
      const SpriteQuad& halo = quads[static_cast<std::size_t>(k - 1)].quad;
      EXPECT_EQ(quads[static_cast<std::size_t>(k - 1)].blendMode, kBlendAdditive);
      EXPECT_EQ(halo.colour, 90u << 24 | c.rgb) << c.what;
      // The 8 x 8 image at (-4, -30) from the screen point, at the projection's size for the layer's
      // depth, 1 % larger per copy, with the character's scale.
      const float g =
          renderer_.ScaleByProjection(layer.bottomDepth) * (1.0f + 0.01f * static_cast<float>(k)) * c.scale;
      EXPECT_NEAR(halo.left, -4.0f * g + ax + xOffset, 0.01f) << c.what << " copy " << k;
      EXPECT_NEAR(halo.right, 4.0f * g + ax + 1.0f + xOffset, 0.01f) << c.what << " copy " << k;
      EXPECT_NEAR(halo.top, (-30.0f + c.dy) * g + ay, 0.01f) << c.what << " copy " << k;
      EXPECT_NEAR(halo.bottom, (-22.0f + c.dy) * g + ay + 1.0f, 0.01f) << c.what << " copy " << k;
      EXPECT_NEAR(halo.bottomDepth, layer.bottomDepth + 0.000005f * static_cast<float>(3 * k) + 0.00001f,
                  1e-7f);
    }
    if (c.flags & kDrawShrink) {
      EXPECT_NEAR(quads[0].quad.right - quads[0].quad.left, 2.0f * (layer.right - layer.left), 1.5f)
          << "the halo is not shrunk with the body";
    }
  }
}

}  // namespace
