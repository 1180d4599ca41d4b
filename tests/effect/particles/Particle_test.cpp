// The plain particle: its colour and texture coordinates, its billboard turned toward the camera, its
// depth, and what it files into the renderer's lists.
#include "effect/Particle.h"

#include <gtest/gtest.h>

#include <cmath>

#include "effect/MultiTexParticle.h"
#include "support/effect/EffectFixture.h"

namespace {

using ParticleTest = EffectFixture;

const RenderQuad& OnlyQuad(const CSceneRenderer& renderer, RenderListId list) {
  const std::vector<const RenderPrimitive*> filed = renderer.ListPrimitives(list);
  EXPECT_EQ(filed.size(), 1u);
  return *static_cast<const RenderQuad*>(filed.front());
}

TEST_F(ParticleTest, SetColorKeepsTheChannelsGivenAsMinusOne) {
  CParticle p(Vector3(), 5);
  p.SetColor(10, 20, 30);
  p.SetColor(-1, 128, -1);
  EXPECT_EQ(p.red, 10);
  EXPECT_EQ(p.green, 128);
  EXPECT_EQ(p.blue, 30);
  // Channels outside 0 to 255 are held within them in the colour word.
  p.SetColor(300, -5, 7);
  p.alpha = 128;
  EXPECT_EQ(p.Colour(), 0x80FF0007u);
}

TEST_F(ParticleTest, FilesItsOwnQuadWithColourTextureCoordinatesAndBlends) {
  CParticle p(Vector3(), 5);
  p.SetTexture("effect\\ring_blue.tga");
  p.SetColor(255, 0, 0);
  p.alpha = 200;
  p.destBlend = 6;
  p.Render(false, 0.2f, 0.8f, 0.1f, 0.9f, 1, true);
  const RenderQuad& q = OnlyQuad(renderer_, kListCustomBlend);
  EXPECT_EQ(&q, &p.quad);
  EXPECT_EQ(q.texture, p.texture);
  EXPECT_NE(q.texture, nullptr);
  EXPECT_EQ(q.srcBlend, 5u);
  EXPECT_EQ(q.destBlend, 6u);
  EXPECT_EQ(q.quad[0].diffuse, 0xC8FF0000u);
  EXPECT_EQ(q.quad[0].u, 0.1f);
  EXPECT_EQ(q.quad[0].v, 0.2f);
  EXPECT_EQ(q.quad[3].u, 0.9f);
  EXPECT_EQ(q.quad[3].v, 0.8f);
  EXPECT_EQ(p.drawFlag, 1);
}

TEST_F(ParticleTest, CornersAllAtTheOriginDrawNothing) {
  CParticle p(Vector3(), 5);
  for (TLVertex& c : p.corners) c.x = c.y = c.z = 0.0f;
  p.Render(false, 0.0f, 1.0f, 0.0f, 1.0f, 0, true);
  EXPECT_EQ(renderer_.ListSize(kListCustomBlend), 0u);
  CParticle::SetDefaultCorners(p.corners);
  p.Render(false, 0.0f, 1.0f, 0.0f, 1.0f, 0, true);
  EXPECT_EQ(renderer_.ListSize(kListCustomBlend), 1u);
}

TEST_F(ParticleTest, DepthBiasMovesTheRhwAndTheDepthFollowsOnlyWhenAsked) {
  // The eye looks at the origin from 100 units: a corner at z 1 lies at depth 101.
  CParticle p(Vector3(), 1);
  p.Render(false, 0.0f, 1.0f, 0.0f, 1.0f, 0, false);
  EXPECT_NEAR(p.quad.quad[0].rhw, 1.0f / 101.0f, 1e-7f);
  EXPECT_EQ(p.quad.quad[0].z, 0.0f);
  renderer_.ResetRenderLists();
  p.depthBias = 0.25f;
  p.Render(false, 0.0f, 1.0f, 0.0f, 1.0f, 0, true);
  EXPECT_NEAR(p.quad.quad[0].rhw, 1.0f / 101.0f + 0.25f, 1e-6f);
  EXPECT_FLOAT_EQ(p.quad.quad[0].z, RhwToDepth(p.quad.quad[0].rhw));
  EXPECT_EQ(renderer_.ListSize(kListSortedBlend), 1u) << "render flags 1: the depth-sorted list";
}

TEST_F(ParticleTest, BillboardStaysTurnedTowardTheCameraAsItTurns) {
  CParticle p(Vector3(), 5);
  float first[4][2] = {};
  for (float longitude : {0.0f, 30.0f, 90.0f, 215.0f}) {
    view_.longitude = longitude;
    Matrix3x4 turn;
    turn.MakeRotationY(-longitude * 3.141592f / 180.0f);
    turn.Translate(Vector3(0.0f, 0.0f, 100.0f));
    view_.viewMatrix = turn;
    p.Render(false, 0.0f, 1.0f, 0.0f, 1.0f, 0, true);
    for (int k = 0; k < 4; ++k) {
      if (longitude == 0.0f) {
        first[k][0] = p.quad.quad[k].x;
        first[k][1] = p.quad.quad[k].y;
      }
      EXPECT_NEAR(p.quad.quad[k].x, first[k][0], 1e-3f) << longitude;
      EXPECT_NEAR(p.quad.quad[k].y, first[k][1], 1e-3f) << longitude;
    }
    renderer_.ResetRenderLists();
  }
  EXPECT_GT(first[1][0], first[0][0]) << "corner 1 right of corner 0";
}

TEST_F(ParticleTest, WorldSpaceQuadTakesItsPlaceFromItsTransformAlone) {
  CParticle p(Vector3(50.0f, 0.0f, 0.0f), 5);  // the position is not used in world space
  p.transform.MakeTranslation(0.0f, 0.0f, 0.0f);
  p.Render(true, 0.0f, 1.0f, 0.0f, 1.0f, 0, true);
  CParticle centred(Vector3(), 5);
  centred.Render(false, 0.0f, 1.0f, 0.0f, 1.0f, 0, true);
  for (int k = 0; k < 4; ++k) EXPECT_NEAR(p.quad.quad[k].x, centred.quad.quad[k].x, 1e-3f);
}

TEST_F(ParticleTest, GroundQuadNeedsAGroundAndFourVertices) {
  CMultiTexParticle* p = TakeMultiTexParticle(Vector3(), 0);
  ASSERT_NE(p, nullptr);
  p->RenderOnCell(3, 4);
  p->SetVertexCount(4);
  ASSERT_EQ(p->groundQuad.vertexCount, 4);
  EXPECT_EQ(p->groundQuad.vertices[2].diffuse, 0xFFFFFFFFu);
  p->RenderOnCell(3, 4);  // the world has no ground
  EXPECT_EQ(renderer_.MultiTextureListSize(), 0u);
  p->stageTexture0 = p->texture = DefaultTexture();
  p->uvScroll[0] = 0.5f;
  GiveBackEffectParticle(p);
  CMultiTexParticle* again = TakeMultiTexParticle(Vector3(), 0);
  ASSERT_EQ(again, p);
  EXPECT_EQ(again->stageTexture0, nullptr);
  EXPECT_EQ(again->uvScroll[0], 0.0f);
  again->SetVertexCount(0);
  EXPECT_EQ(again->groundQuad.vertices, nullptr);
  GiveBackEffectParticle(again);
}

}  // namespace
