#include <gtest/gtest.h>

#include "platform/api/Device3D.h"
#include "render/SceneRenderer.h"
#include "render/Texture.h"

namespace {

struct FlagCase {
  unsigned flags;
  RenderListId list;
};

TEST(RenderLists, FlagWordChoosesTheList) {
  const FlagCase cases[] = {
      {0x0, kListOpaque},
      {0x800, kListGround},
      {0x1800, kListGround},
      {0x1000, kListGroundLight},
      {0x801, kListSortedBlend},
      {0x1, kListSortedBlend},
      {0x101, kListDepthSorted},
      {0x201, kListScreen},
      {0x209, kListDepthFree},
      {0x205, kListCustomBlend},
      {0x5, kListCustomBlend},
      {0xD, kListEarlyCustomBlend},
      {0x20D, kListEarlyCustomBlend},
      {0x3, kListAdditive},
      {0x13, kListAdditive},
      {0x103, kListDepthAdditive},
      {0x303, kListDepthAdditive},
      {0x203, kListScreenAdditive},
      {0x11, kListAlphaTested},
      {0x311, kListAlphaTested},
      {0x111, kListAlphaTested},
      {0x301, kListDepthSorted},
      {0x9, kListSortedBlend},
      {0x8000001, kListSortedBlend},
  };
  for (const FlagCase& c : cases)
    EXPECT_EQ(CSceneRenderer::ListForFlags(c.flags), c.list) << std::hex << c.flags;
}

TEST(RenderLists, DepthKeysAverageTheFirstTwoVerticesButSortedBlendUsesTheFirst) {
  CSceneRenderer r;
  TLVertex v[3];
  v[0].rhw = 0.2f;
  v[1].rhw = 0.4f;
  RenderPrimitive additive(v, 3), blend(v, 3), single(v, 1), empty(nullptr, 0);
  r.AddPrimitive(&additive, 0x3);
  r.AddPrimitive(&blend, 0x1);
  r.AddPrimitive(&single, 0x3);
  r.AddPrimitive(&empty, 0x3);  // no vertices: nothing is read, key 0
  EXPECT_FLOAT_EQ(r.ListKeys(kListAdditive)[0], 0.3f);
  EXPECT_FLOAT_EQ(r.ListKeys(kListAdditive)[1], 0.2f);
  EXPECT_FLOAT_EQ(r.ListKeys(kListAdditive)[2], 0.0f);
  EXPECT_FLOAT_EQ(r.ListKeys(kListSortedBlend)[0], 0.2f);
  // An indexed primitive's first two vertices are the first two it draws.
  TLVertex w[4];
  for (int i = 0; i < 4; ++i) w[i].rhw = 0.1f * static_cast<float>(i + 1);
  std::uint16_t indices[3] = {3, 1, 0};
  RenderPrimitive indexed(w, 4), indexedBlend(w, 4);
  indexed.indices = indexedBlend.indices = indices;
  indexed.indexCount = indexedBlend.indexCount = 3;
  r.AddPrimitive(&indexed, 0x3);
  r.AddPrimitive(&indexedBlend, 0x1);
  EXPECT_FLOAT_EQ(r.ListKeys(kListAdditive)[3], 0.3f);
  EXPECT_FLOAT_EQ(r.ListKeys(kListSortedBlend)[1], 0.4f);
}

TEST(RenderLists, PoolsHandOutTheSameElementsEachFrameAndGrowByOne) {
  CSceneRenderer r;
  EXPECT_EQ(r.PrimitivePoolSize(), 1024u);
  EXPECT_EQ(r.QuadPoolSize(), 512u);
  EXPECT_EQ(r.LightmapQuadPoolSize(), 8192u);
  std::vector<RenderPrimitive*> first;
  for (int i = 0; i < 1025; ++i) first.push_back(r.NewPrimitive());
  EXPECT_EQ(r.PrimitivePoolSize(), 1025u);
  r.ResetRenderLists();
  for (int i = 0; i < 1025; ++i) ASSERT_EQ(r.NewPrimitive(), first[i]);
  EXPECT_EQ(r.PrimitivePoolSize(), 1025u);
  for (int i = 0; i < 513; ++i) r.NewQuad();
  EXPECT_EQ(r.QuadPoolSize(), 513u);
}

TEST(RenderLists, ReusedPoolElementsAreResetWhole) {
  CSceneRenderer r;
  CTexture texture;
  RenderPrimitive* p = r.NewPrimitive();
  p->texture = &texture;
  p->vertexCount = 7;
  p->indexCount = 3;
  p->primitiveType = 5;
  p->srcBlend = 9;
  RenderQuad* q = r.NewQuad();
  q->texture = &texture;
  q->vertices[2].u = 0.5f;
  q->vertices[2].specular = 0;
  r.ResetRenderLists();
  RenderPrimitive* again = r.NewPrimitive();
  ASSERT_EQ(again, p);
  EXPECT_EQ(again->texture, nullptr);
  EXPECT_EQ(again->vertexCount, 0);
  EXPECT_EQ(again->indexCount, 0u);
  EXPECT_EQ(again->primitiveType, 4u);
  EXPECT_EQ(again->srcBlend, 0u);
  RenderQuad* quad = r.NewQuad();
  ASSERT_EQ(quad, q);
  EXPECT_EQ(quad->texture, nullptr);
  EXPECT_EQ(quad->vertices, quad->quad);
  EXPECT_EQ(quad->vertexCount, 4);
  EXPECT_EQ(quad->primitiveType, 5u);
  EXPECT_EQ(quad->vertices[2].u, 0.0f);
  EXPECT_EQ(quad->vertices[2].specular, 0xFF000000u);
}

TEST(RenderLists, VertexArrayGrowthMovesNothingAndIsKeptAcrossFrames) {
  CSceneRenderer r;
  const std::size_t initial = r.VertexCapacity();
  EXPECT_EQ(initial, 10240u);
  TLVertex* a = r.AllocVertices(10000);
  a[9999].x = 42.0f;
  RenderPrimitive* p = r.NewPrimitive();
  p->vertices = a;
  TLVertex* b = r.AllocVertices(1000);  // does not fit: a new block, the first stays where it is
  b[999].x = 7.0f;
  EXPECT_EQ(p->vertices, a);
  EXPECT_EQ(a[9999].x, 42.0f);
  EXPECT_GE(r.VertexCapacity(), 2 * initial);
  TLVertex* big = r.AllocVertices(100000);  // larger than everything before: exactly what is asked at least
  big[99999].x = 1.0f;
  const std::size_t grown = r.VertexCapacity();
  r.ResetRenderLists();
  EXPECT_EQ(r.VertexCapacity(), grown);  // merged, capacity kept
  TLVertex* again = r.AllocVertices(grown);
  EXPECT_NE(again, nullptr);
  EXPECT_EQ(r.VertexCapacity(), grown);  // the frame fits without growing
  // The index array grows the same way: what was handed out stays where it is.
  std::uint16_t* first = r.AllocIndices(30000);
  first[29999] = 9;
  std::uint16_t* second = r.AllocIndices(70000);
  second[69999] = 8;
  EXPECT_EQ(first[29999], 9);
  EXPECT_NE(second, first + 30000);
}

TEST(RenderLists, VertexArrayGrowsGeometrically) {
  CSceneRenderer r;
  int blocks = 0;
  std::size_t last = r.VertexCapacity();
  for (int i = 0; i < 20000; ++i) {
    r.AllocVertices(16);
    if (r.VertexCapacity() != last) {
      ++blocks;
      last = r.VertexCapacity();
    }
  }
  EXPECT_LE(blocks, 6);  // 320 000 vertices in a handful of doublings, not one copy per call
}

TEST(RenderLists, LightmapKindsAndResets) {
  CSceneRenderer r;
  LightmapPrimitive a, b, c;
  r.AddLightmapPrimitive(&a, 0);
  r.AddLightmapPrimitive(&b, 1);
  r.AddLightmapPrimitive(&c, 2);
  EXPECT_EQ(r.ListSize(kListLightmap), 1u);
  EXPECT_EQ(r.ListSize(kListSecondLightmap), 1u);
  RenderMesh m0, m1, m2;
  r.AddMesh(&m0, 0);
  r.AddMesh(&m1, 2);
  r.AddMesh(&m2, 4);
  EXPECT_EQ(r.ListSize(kListMesh), 1u);
  EXPECT_EQ(r.ListSize(kListBlendedMesh), 1u);
  EXPECT_EQ(r.ListSize(kListThirdMesh), 1u);
  int destroyed = 0;
  static int* counter = nullptr;
  counter = &destroyed;
  r.destroyReleasedEffects = [] { ++*counter; };
  r.ResetRenderLists();
  EXPECT_EQ(destroyed, 1);
  for (int l = 0; l < kRenderListCount; ++l) EXPECT_EQ(r.ListSize(static_cast<RenderListId>(l)), 0u);
  // Filed after the reset: still there for the next flush.
  RenderPrimitive p;
  r.AddPrimitive(&p, 0x201);
  EXPECT_EQ(r.ListSize(kListScreen), 1u);
}

TEST(RenderLists, VertexFogIsWrittenWhenFiledOnlyWhenOn) {
  CSceneRenderer r;
  TLVertex v[2];
  v[0].rhw = 1.0f / 1500.0f;
  v[1].rhw = 0.1f;
  v[0].specular = v[1].specular = 0x12345678;
  RenderPrimitive p(v, 2);
  r.AddPrimitive(&p, 0);
  EXPECT_EQ(v[0].specular, 0x12345678u);
  r.vertexFogOn = true;
  r.AddPrimitive(&p, 0);
  EXPECT_EQ(v[0].specular, 0x00000000u);
  EXPECT_EQ(v[1].specular, 0xFF000000u);
  TLVertex2 w[1];
  w[0].rhw = 0.1f;
  w[0].specular = 0;
  LightmapPrimitive lp;
  lp.vertices = w;
  lp.vertexCount = 1;
  r.vertexFogOn = false;
  r.AddMultiTexturePrimitive(&lp);  // always fogged
  EXPECT_EQ(w[0].specular, 0xFF000000u);
}

}  // namespace
