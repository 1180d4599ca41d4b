// The sprite particle: its frame by frame delay and loop mode, one quad per layer of the frame, mirrored
// layers, the layers' own colours, the blend by render flags, and the resources it holds.
#include "effect/SpriteParticle.h"

#include <gtest/gtest.h>

#include <vector>

#include "res/ActRes.h"
#include "res/SprRes.h"
#include "support/effect/EffectFixture.h"

namespace {

class SpriteParticleTest : public EffectFixture {
 protected:
  // "t\fx.spr" with one 8 x 8 image and "t\fx.act" with one action of `frames` frames.
  CSpriteParticle* Particle(int frames, int renderFlags = 5) {
    ActShape shape;
    shape.actions = 1;
    shape.frames = {frames};
    AddFile("t\\fx.act", MakeAct(shape));
    AddFile("t\\fx.spr", MakeSpr({{8, 8}}));
    MountFiles();
    return Held(renderFlags);
  }
  // A particle holding "t\fx.spr" and "t\fx.act" as they are mounted.
  CSpriteParticle* Held(int renderFlags) {
    CSpriteParticle* p = TakeSpriteParticle(Vector3(), renderFlags);
    EXPECT_NE(p, nullptr);
    p->SetSpr("t\\fx.spr");
    p->SetAct("t\\fx.act");
    EXPECT_NE(p->spriteRes, nullptr);
    EXPECT_NE(p->actionRes, nullptr);
    held_.push_back(p);
    return p;
  }
  ~SpriteParticleTest() override {
    for (CParticle* p : held_) GiveBackEffectParticle(p);
  }
  std::vector<CParticle*> held_;
};

TEST_F(SpriteParticleTest, FrameAdvancesWhenTheAgeIsAMultipleOfTheDelay) {
  CSpriteParticle* p = Particle(8);
  p->frameDelay = 3.0f;
  std::vector<int> frames;
  for (int age : {0, 1, 2, 3, 6}) {
    p->age = age;
    p->Render();
    frames.push_back(p->actionFrame);
  }
  EXPECT_EQ(frames, (std::vector<int>{0, 0, 0, 1, 2}));
}

TEST_F(SpriteParticleTest, LoopModesDecideWhatFollowsTheLastFrame) {
  struct Case {
    int mode;
    std::vector<int> frames;
    std::size_t quads;
    float life;
  };
  const Case cases[] = {
      {CSpriteParticle::kLoopWrap, {1, 2, 3, 0, 1}, 5, 0.0f},
      {CSpriteParticle::kLoopOnce, {1, 2, 3, 4, 4}, 3, -1.0f},
      {CSpriteParticle::kLoopHold, {1, 2, 3, 3, 3}, 5, 0.0f},
      {CSpriteParticle::kLoopStill, {0, 0, 0, 0, 0}, 5, 0.0f},
  };
  bool mounted = false;
  for (const Case& c : cases) {
    CSpriteParticle* p = mounted ? Held(5) : Particle(4);
    mounted = true;
    p->loopMode = c.mode;
    std::vector<int> frames;
    for (int i = 0; i < 5; ++i) {
      p->Render();
      frames.push_back(p->actionFrame);
    }
    EXPECT_EQ(frames, c.frames) << c.mode;
    EXPECT_EQ(renderer_.ListSize(kListCustomBlend), c.quads) << c.mode;
    EXPECT_EQ(p->life, c.life) << c.mode;
    renderer_.ResetRenderLists();
  }
}

TEST_F(SpriteParticleTest, OneQuadPerDrawnLayerAndMirroredLayersSwapTheirTextureCoordinates) {
  AddFile("t\\fx.spr", MakeSpr({{8, 8}}));
  // The image drawn plain and mirrored, then a layer of no image and one of an image the file lacks.
  AddFile("t\\fx.act", MakeLayers({Layer(0, -4, -4, 0), Layer(0, -4, -4, 1), Layer(-1), Layer(5)}));
  MountFiles();
  CSpriteParticle* p = Held(5);
  p->loopMode = CSpriteParticle::kLoopStill;
  p->Render();
  const std::vector<const RenderPrimitive*> quads = renderer_.ListPrimitives(kListCustomBlend);
  ASSERT_EQ(quads.size(), 2u);
  const auto& plain = *static_cast<const RenderQuad*>(quads[0]);
  const auto& mirrored = *static_cast<const RenderQuad*>(quads[1]);
  for (int k = 0; k < 4; ++k) {
    EXPECT_NEAR(plain.quad[k].x, mirrored.quad[k].x, 1e-3f) << k;
    EXPECT_NEAR(plain.quad[k].y, mirrored.quad[k].y, 1e-3f) << k;
  }
  EXPECT_EQ(plain.quad[0].u, mirrored.quad[1].u);
  EXPECT_EQ(plain.quad[1].u, mirrored.quad[0].u);
  EXPECT_NE(plain.quad[0].u, plain.quad[1].u);
  EXPECT_GT(mirrored.quad[0].rhw, plain.quad[0].rhw) << "each layer a little in front of the one before";
  EXPECT_EQ(plain.srcBlend, 5u);
  EXPECT_EQ(plain.destBlend, 2u) << "render flags 5 add";
}

TEST_F(SpriteParticleTest, LayerColoursAndOrdinaryBlendingOutsideTheAdditiveList) {
  AddFile("t\\fx.spr", MakeSpr({{8, 8}}));
  fixtures::ActLayerDesc tinted = Layer(0);
  tinted.colour[0] = 10;
  tinted.colour[1] = 20;
  tinted.colour[2] = 30;
  AddFile("t\\fx.act", MakeLayers({tinted}));
  MountFiles();
  CSpriteParticle* p = Held(1);
  p->loopMode = CSpriteParticle::kLoopStill;
  p->SetColor(200, 200, 200);
  p->Render();
  const std::vector<const RenderPrimitive*> quads = renderer_.ListPrimitives(kListSortedBlend);
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_EQ(static_cast<const RenderQuad*>(quads[0])->quad[0].diffuse, 0xFFC8C8C8u)
      << "the particle's colour";
  EXPECT_EQ(quads[0]->destBlend, 6u) << "flags other than 5 blend ordinarily";
  renderer_.ResetRenderLists();
  p->flags |= CSpriteParticle::kFlagLayerColours;
  p->Render();
  EXPECT_EQ(static_cast<const RenderQuad*>(renderer_.ListPrimitives(kListSortedBlend)[0])->quad[3].diffuse,
            0xFF0A141Eu);
}

TEST_F(SpriteParticleTest, HoldsItsResourcesLockedUntilItGoesBackToItsPool) {
  CSpriteParticle* p = Particle(4);
  CSprRes* spr = p->spriteRes;
  CActRes* act = p->actionRes;
  EXPECT_EQ(spr->GetLockCount(), 1);
  EXPECT_EQ(act->GetLockCount(), 1);
  p->SetSpr("t\\fx.spr");  // the same file again: still one lock
  EXPECT_EQ(spr->GetLockCount(), 1);
  p->SetAct("t\\missing.act");
  EXPECT_EQ(p->actionRes, nullptr);
  EXPECT_EQ(act->GetLockCount(), 0);
  p->Render();  // without an action nothing is drawn
  EXPECT_EQ(renderer_.ListSize(kListCustomBlend), 0u);
  held_.clear();
  GiveBackEffectParticle(p);
  EXPECT_EQ(spr->GetLockCount(), 0);
  EXPECT_EQ(p->spriteRes, nullptr);
}

}  // namespace
