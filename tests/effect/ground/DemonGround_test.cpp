// The evil land's grid of two-texture cells (which cells, cut at the map's edge, their texture tiles
// and the creeping ground texture) and the evil's paw with its looping animation and script restart.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "effect/MultiTexParticle.h"
#include "effect/classes/EvilLandEffect.h"
#include "effect/classes/EvilsPawEffect.h"
#include "effect/ground/GroundEffectFixture.h"
#include "render/TextureMgr.h"
#include "res/GndRes.h"
#include "world/3dGround15.h"
#include "writers/GndWriter.h"

namespace {

class DemonGroundTest : public GroundEffectTest {
 protected:
  DemonGroundTest() {
    // A flat ground of 10 x 10 tiles of 10 units over the 20 x 20 attribute cells, each attribute cell
    // at a height of its own so that the quads tell the cells apart.
    mapfiles::GndFile f;
    f.minor = 7;
    f.width = f.height = 10;
    f.textures = {"ground.bmp"};
    for (int i = 0; i < 100; ++i) {
      f.surfaces.emplace_back();
      mapfiles::GndTileRec t;
      t.top = i;
      f.tiles.push_back(t);
    }
    const std::vector<std::uint8_t> bytes = mapfiles::WriteGnd(f);
    EXPECT_TRUE(gnd_.LoadFromMemory(bytes.data(), bytes.size()));
    world_.ground = std::make_unique<C3dGround15>();
    world_.ground->Build(gnd_, Vector3(0, 1, 0), Vector3(1, 1, 1), Vector3(0, 0, 0));
    world_.ground->attr = &attr_;
    for (int row = 0; row < 20; ++row)
      for (int col = 0; col < 20; ++col) {
        const float h = -0.1f * static_cast<float>(col + 20 * row);
        ShapeCell(col, row, h, h, h, h);
      }
  }
  ~DemonGroundTest() override {
    world_.ClearObjects();
    world_.ground.reset();
  }
  // Whether the cell particle's ground quad lies on attribute cell (a, b).
  bool DrawnOn(const CMultiTexParticle& p, int a, int b) {
    Vector3 c[4];
    if (!world_.ground->GetAttrCellCorners(c, a, b)) return false;
    for (int k = 0; k < 4; ++k) {
      float v[4];
      renderer_.ProjectVertex(c[k], view_.viewMatrix, v);
      const TLVertex2& drawn = p.groundQuad.vertices[k];
      if (std::abs(drawn.x - v[0]) > 1e-3f || std::abs(drawn.y - v[1]) > 1e-3f) return false;
    }
    return true;
  }

  CGndRes gnd_;
};

TEST_F(DemonGroundTest, GridCoversTheCellsAroundTheEffectsCell) {
  struct Case {
    int size;
    int first, last;  // the cells covered in both directions
  } cases[] = {{3, 9, 11}, {4, 8, 11}, {1, 10, 10}};
  for (const Case& c : cases) {
    auto* e = Launch<CEvilLandEffect>(1555, 0, Vector3(2.5f, 0.0f, 2.5f), c.size);  // cell (10, 10)
    ASSERT_NE(e, nullptr);
    const int n = c.last - c.first + 1;
    ASSERT_EQ(e->particles.size(), static_cast<std::size_t>(n * n));
    Tick();
    Frame();
    EXPECT_EQ(renderer_.MultiTextureListSize(), static_cast<std::size_t>(n * n)) << c.size;
    for (int r = 0; r < n; ++r)
      for (int col = 0; col < n; ++col) {
        const CMultiTexParticle* p = e->particles[static_cast<std::size_t>(r * n + col)];
        EXPECT_TRUE(DrawnOn(*p, c.first + col, c.first + r)) << c.size << ": " << col << ", " << r;
      }
    EndFrame();
    manager_->Clear();
  }
  ExpectAllBack(kPoolMultiTex);
}

TEST_F(DemonGroundTest, TilesCoverEachPictureOnceAndTheGroundTextureCreeps) {
  auto* e = Launch<CEvilLandEffect>(1555, 0, Vector3(2.5f, 0.0f, 2.5f), 2);
  ASSERT_EQ(e->particles.size(), 4u);
  const CMultiTexParticle* last = e->particles[3];  // column 1, row 1
  CTexture* ground = Tex("effect\\EVILLAND\\demonground.tga");
  EXPECT_EQ(last->stageTexture0, ground);
  EXPECT_EQ(last->stageTexture1, Tex("effect\\EVILLAND\\demonground_alpha_translucent.tga"));
  EXPECT_FLOAT_EQ(last->stageUv0[0][0], 0.5f * ImageRatioU(ground));
  EXPECT_FLOAT_EQ(last->stageUv0[3][0], ImageRatioU(ground));
  EXPECT_FLOAT_EQ(last->stageUv0[3][1], ImageRatioV(ground));
  Tick(1000);
  Frame();
  EXPECT_NEAR(last->groundQuad.vertices[3].v, ImageRatioV(ground) + 1.0f, 1e-3f);
  EXPECT_FLOAT_EQ(last->groundQuad.vertices[3].v2, last->stageUv1[3][1]) << "the mask stays put";
  EndFrame();
}

TEST_F(DemonGroundTest, GridIsCutAtTheMapsEdgeAndNeedsAPositiveSize) {
  auto* e = Launch<CEvilLandEffect>(1555, 0, Vector3(-47.5f, 0.0f, -47.5f), 3);  // cell (0, 0)
  ASSERT_EQ(e->particles.size(), 9u);
  Tick();
  Frame();
  EXPECT_EQ(renderer_.MultiTextureListSize(), 4u) << "cells -1 are off the map";
  EndFrame();
  for (int size : {-1, 0}) {
    auto* none = Launch<CEvilLandEffect>(1555, 0, Vector3(), size);
    EXPECT_TRUE(none->particles.empty()) << size;
  }
  auto* unset = Launch<CEvilLandEffect>(1555);
  EXPECT_TRUE(unset->particles.empty()) << "no launch parameter";
  auto* huge = Launch<CEvilLandEffect>(1555, 0, Vector3(), 1 << 30);
  EXPECT_EQ(huge->particles.size(), 64u * 64u) << "held to the widest grid";
  Tick();
  EXPECT_NE(manager_->FindEffect(0, 1555), nullptr) << "lives by its owner";
  manager_->Clear();
  ExpectAllBack(kPoolMultiTex);
}

TEST_F(DemonGroundTest, PawLoopsItsTwentyFramesSixTicksEach) {
  auto* e = Launch<CEvilsPawEffect>(1039, 0, Vector3(1.0f, -2.0f, 3.0f));
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(manager_->FindScriptEffect(1039, 0), e);
  ASSERT_EQ(e->particles.size(), 1u);
  ASSERT_EQ(e->frameNames.size(), 20u);
  EXPECT_EQ(e->frameNames[9], "effect\\1-10.tga");
  EXPECT_EQ(e->frameNames[10], "effect\\2-1.tga");
  CParticle* paw = e->particles[0];
  std::vector<CTexture*> shown;
  for (int tick = 1; tick <= 126; ++tick) {
    Tick();
    shown.push_back(paw->texture);
  }
  for (int tick = 1; tick <= 6; ++tick) EXPECT_EQ(shown[tick - 1], Tex("effect\\1-1.tga")) << tick;
  EXPECT_EQ(shown[6], Tex("effect\\1-2.tga"));
  EXPECT_EQ(shown[114], Tex("effect\\2-10.tga"));
  EXPECT_EQ(shown[120], Tex("effect\\1-1.tga")) << "from tick 121 the animation loops";
  EXPECT_FLOAT_EQ(paw->position.y, -42.0f) << "40 units above the effect";
  EXPECT_NEAR(paw->transform.TransformPoint(Vector3(1.0f, 0.0f, 0.0f)).x, -50.0f, 1e-3f) << "half a turn";
  const auto quads = Frame();
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_EQ(quads[0]->destBlend, 6u);
  EndFrame();
  // A script's restart brings the first frame back for six ticks.
  Tick(2);
  e->Restart();
  for (int tick = 1; tick <= 7; ++tick) {
    Tick();
    EXPECT_EQ(paw->texture, Tex(tick <= 6 ? "effect\\1-1.tga" : "effect\\1-2.tga")) << tick;
  }
  paw->alpha = 0;
  Tick();
  EXPECT_EQ(manager_->FindEffect(0, 1039), nullptr) << "dead with no visible paw";
  EndFrame();
  ExpectAllBack(kPoolParticle);
}

TEST_F(DemonGroundTest, PawWithoutAParticleIsDeadAtItsFirstCheck) {
  CEffectMemoryMgr::GetInstance()->Pool(kPoolParticle)->SetLimit(0);
  auto* e = Launch<CEvilsPawEffect>(1039);
  ASSERT_NE(e, nullptr);
  EXPECT_TRUE(e->particles.empty());
  Tick();
  EXPECT_EQ(manager_->FindEffect(0, 1039), nullptr);
}

}  // namespace
