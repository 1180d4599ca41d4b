// The .str particle: one animation frame per Advance, layers that start late, layer 0 never drawn, the
// texture frame's animation types, the end of an animation without loop, and where its quads go.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "effect/EZ2STRParticle.h"
#include "res/EZeffectRes.h"
#include "support/effect/EffectFixture.h"
#include "writers/EffectWriters.h"

namespace {

// A key of absolute values: a 20 x 20 quad at the anchor, white, opaque, additive.
StrKeyFrame BaseKey(int frame) {
  StrKeyFrame k = fixtures::MakeStrKey(frame, 0);
  k.x = 320.0f;
  k.y = 240.0f;
  k.us = k.vs = 1.0f;
  const float xs[4] = {-10.0f, 10.0f, -10.0f, 10.0f}, ys[4] = {-10.0f, -10.0f, 10.0f, 10.0f};
  for (int i = 0; i < 4; ++i) {
    k.cornerX[i] = xs[i];
    k.cornerY[i] = ys[i];
  }
  k.red = k.green = k.blue = k.alpha = 255.0f;
  k.srcBlend = 5;
  k.destBlend = 2;
  return k;
}

fixtures::StrLayerDesc LayerOf(std::vector<StrKeyFrame> keys, int textures = 1) {
  fixtures::StrLayerDesc layer;
  for (int i = 0; i < textures; ++i) layer.textureNames.push_back("t" + std::to_string(i) + ".bmp");
  layer.keys = std::move(keys);
  return layer;
}

class StrParticleTest : public EffectFixture {
 protected:
  // Plays "fx\<name>.str" made of the layers.
  CEZ2STRParticle* Play(const std::vector<fixtures::StrLayerDesc>& layers, const std::string& name = "anim") {
    fixtures::StrFileDesc file;
    file.layers = layers;
    AddDataFile("texture\\effect\\fx\\" + name + ".str", fixtures::WriteStr(file));
    MountFiles();
    particle_ = TakeStrParticle(Vector3(), 5);
    EXPECT_NE(particle_, nullptr);
    particle_->LoadStr("fx\\" + name + ".str");
    EXPECT_NE(particle_->strRes, nullptr);
    return particle_;
  }
  ~StrParticleTest() override { GiveBackEffectParticle(particle_); }
  CEZ2STRParticle* particle_ = nullptr;
};

TEST_F(StrParticleTest, LayerStartsAtItsFirstKeyAndLayerZeroIsNeverDrawn) {
  StrKeyFrame delta = fixtures::MakeStrKey(20, 1);
  delta.x = 1.0f;
  CEZ2STRParticle* p = Play({LayerOf({BaseKey(0)}), LayerOf({BaseKey(10), delta})});
  EXPECT_EQ(p->folder, "fx\\");
  for (int i = 0; i < 10; ++i) {
    ASSERT_TRUE(p->Advance(0.0f, 0.0f, 0.0f));
    EXPECT_FALSE(p->layerDrawn[1]) << "frame " << i;
  }
  EXPECT_TRUE(p->layerDrawn[0]) << "layer 0 has values";
  ASSERT_TRUE(p->Advance(0.0f, 0.0f, 0.0f));
  EXPECT_TRUE(p->layerDrawn[1]);
  p->Draw(view_.viewMatrix);
  const std::vector<const RenderPrimitive*> quads = renderer_.ListPrimitives(kListCustomBlend);
  ASSERT_EQ(quads.size(), 1u) << "layer 0 is not drawn";
  const auto& q = *static_cast<const RenderQuad*>(quads[0]);
  // The origin lies 100 units ahead at the screen's centre; the quad's corners 10 units from it.
  const float b = renderer_.ScaleByProjection(0.01f);
  EXPECT_NEAR(q.quad[0].x, 320.0f + 10.0f * b, 1e-3f);
  EXPECT_NEAR(q.quad[1].x, 320.0f - 10.0f * b, 1e-3f);
  EXPECT_NEAR(q.quad[0].y, 240.0f + 10.0f * b, 1e-3f);
  EXPECT_NEAR(q.quad[0].rhw, 0.01f - 0.00001f, 1e-7f);
  EXPECT_EQ(q.quad[0].diffuse, 0xFFFFFFFFu);
  EXPECT_EQ(q.srcBlend, 5u);
  EXPECT_EQ(q.destBlend, 2u);
  EXPECT_NE(q.texture, nullptr);
}

TEST_F(StrParticleTest, AnimationWithoutLoopEndsOnceEveryLayerHasFinished) {
  StrKeyFrame delta = fixtures::MakeStrKey(20, 1);
  delta.x = 1.0f;
  CEZ2STRParticle* p = Play({fixtures::StrLayerDesc{}, LayerOf({BaseKey(10), delta})});
  int frames = 0;
  while (p->Advance(0.0f, 0.0f, 0.0f) && frames < 100) ++frames;
  EXPECT_EQ(frames, 21) << "frames 0 to 20, the last key's frame";
  EXPECT_EQ(p->life, -1.0f);
  EXPECT_EQ(p->layerStates[1].x, 321.0f) << "the last key was used";
  EXPECT_FALSE(p->Advance(0.0f, 0.0f, 0.0f));
}

TEST_F(StrParticleTest, LoopingAnimationStartsAgain) {
  CEZ2STRParticle* p = Play({fixtures::StrLayerDesc{}, LayerOf({BaseKey(0), BaseKey(3)})});
  p->loop = true;
  for (int i = 0; i < 20; ++i) ASSERT_TRUE(p->Advance(0.0f, 0.0f, 0.0f)) << i;
  EXPECT_LT(p->strFrame, 5);
  EXPECT_EQ(p->life, 0.0f);
}

TEST_F(StrParticleTest, LayerRestingOnItsOnlyKeyStillLetsTheAnimationEnd) {
  CEZ2STRParticle* p = Play({fixtures::StrLayerDesc{}, LayerOf({BaseKey(0)})});
  EXPECT_TRUE(p->Advance(0.0f, 0.0f, 0.0f));
  EXPECT_TRUE(p->Advance(0.0f, 0.0f, 0.0f));
  EXPECT_TRUE(p->layerDrawn[1]) << "drawn while it rests on its key";
  EXPECT_FALSE(p->Advance(0.0f, 0.0f, 0.0f)) << "an animation without loop ends";
}

TEST_F(StrParticleTest, TextureFrameMovesByTheKeysAnimationType) {
  struct Case {
    int type;
    float start, delay;
    int textures;
    float expected;
  };
  const Case cases[] = {
      {4, 0.5f, 1.0f, 5, 4.5f},   // backwards below 0: wraps to the end
      {3, 3.5f, 2.0f, 5, 0.5f},   // forwards past the end: wraps
      {2, 3.5f, 2.0f, 5, 4.0f},   // forwards past the end: stays on the last
      {1, 1.0f, 0.0f, 5, 3.0f},   // by the key's own texture frame (2)
      {5, 0.0f, 1.0f, 1, 0.0f},   // ping-pong over a single texture stays at 0
      {4, 0.5f, 1.0f, 0, -0.5f},  // no texture: nothing to wrap over
      {0, 2.0f, 1.0f, 5, 2.0f},   // no animation
  };
  for (const Case& c : cases) {
    StrKeyFrame first = BaseKey(0);
    first.textureIndex = c.start;
    StrKeyFrame step = fixtures::MakeStrKey(1, 1);
    step.textureAnimation = c.type;
    step.speed = c.delay;
    step.textureIndex = 2.0f;
    GiveBackEffectParticle(particle_);
    CEZ2STRParticle* p = Play({fixtures::StrLayerDesc{}, LayerOf({first, step}, c.textures)},
                              "type" + std::to_string(&c - cases));
    ASSERT_TRUE(p->Advance(0.0f, 0.0f, 0.0f));
    ASSERT_TRUE(p->Advance(0.0f, 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(p->layerStates[1].textureFrame, c.expected) << "type " << c.type;
    p->Draw(view_.viewMatrix);  // a frame beyond the textures draws the default texture
    renderer_.ResetRenderLists();
  }
}

TEST_F(StrParticleTest, HoldsItsAnimationLockedAndAMissingFileDrawsNothing) {
  CEZ2STRParticle* p = Play({fixtures::StrLayerDesc{}, LayerOf({BaseKey(0)})});
  CEZeffectRes* res = p->strRes;
  EXPECT_EQ(res->GetLockCount(), 1);
  p->LoadStr("fx\\missing.str");
  EXPECT_EQ(p->strRes, nullptr);
  EXPECT_EQ(res->GetLockCount(), 0);
  EXPECT_FALSE(p->Advance(0.0f, 0.0f, 0.0f));
  p->Draw(view_.viewMatrix);
  EXPECT_EQ(renderer_.ListSize(kListCustomBlend), 0u);
  p->LoadStr("fx\\anim.str");
  GiveBackEffectParticle(p);
  particle_ = nullptr;
  EXPECT_EQ(res->GetLockCount(), 0) << "given up when the particle went back to its pool";
}

TEST(StrLayerQuad, CornersMirrorByTheirOrderAndTurnByTheAngle) {
  // Corners 10 units out, texture (0.25, 0.5) to (0.75, 1.0), the layer 5 right and 7 down of the anchor.
  const struct {
    const char* what;
    float cornerX[4], cornerY[4], angle;
    float x[4], y[4], u[4], v[4];
  } cases[] = {
      {"left to right, top to bottom",
       {-10, 10, -10, 10},
       {-10, -10, 10, 10},
       0.0f,
       {15, -5, -5, 15},
       {17, -3, 17, -3},
       {0.25f, 0.25f, 0.75f, 0.75f},
       {1.0f, 0.5f, 1.0f, 0.5f}},
      {"right to left: the picture mirrored sideways",
       {10, -10, 10, -10},
       {-10, -10, 10, 10},
       0.0f,
       {15, -5, -5, 15},
       {17, -3, 17, -3},
       {0.75f, 0.75f, 0.25f, 0.25f},
       {1.0f, 0.5f, 1.0f, 0.5f}},
      {"bottom to top: the picture upside down",
       {-10, 10, -10, 10},
       {10, 10, -10, -10},
       0.0f,
       {15, -5, -5, 15},
       {17, -3, 17, -3},
       {0.25f, 0.25f, 0.75f, 0.75f},
       {0.5f, 1.0f, 0.5f, 1.0f}},
      {"a quarter turn (256 units)",
       {-10, 10, -10, 10},
       {-10, -10, 10, 10},
       256.0f,
       {-5, 15, -5, 15},
       {17, -3, -3, 17},
       {0.25f, 0.25f, 0.75f, 0.75f},
       {1.0f, 0.5f, 1.0f, 0.5f}},
  };
  for (const auto& c : cases) {
    StrLayerState s;
    s.x = 325.0f;
    s.y = 247.0f;
    s.u = 0.25f;
    s.v = 0.5f;
    s.us = s.vs = 0.5f;
    std::copy(std::begin(c.cornerX), std::end(c.cornerX), s.cornerX);
    std::copy(std::begin(c.cornerY), std::end(c.cornerY), s.cornerY);
    s.angle = c.angle;
    s.red = 1.0f;
    s.green = 2.0f;
    s.blue = 3.0f;
    s.alpha = 260.0f;  // drawn with its low 8 bits
    const strkey::LayerQuad q = strkey::MakeLayerQuad(s);
    for (int k = 0; k < 4; ++k) {
      EXPECT_NEAR(q.x[k], c.x[k], 1e-3f) << c.what << " vertex " << k;
      EXPECT_NEAR(q.y[k], c.y[k], 1e-3f) << c.what << " vertex " << k;
      EXPECT_FLOAT_EQ(q.u[k], c.u[k]) << c.what << " vertex " << k;
      EXPECT_FLOAT_EQ(q.v[k], c.v[k]) << c.what << " vertex " << k;
    }
    EXPECT_EQ(q.diffuse, 0x04010203u) << c.what;
  }
}

}  // namespace
