// The ground's drawing into the render lists: blocks with their frame stamps, the three submission
// paths of a surface, tint and see-through, clipping, the plain block, the grid and cell textures.
#include "GroundTest.h"
#include "render/Texture.h"

namespace {

class GroundDraw : public GroundTest {
 protected:
  void SetUp() override {
    mapfiles::GndFile f = Flat(4, 4);
    f.rawLightmaps.resize(16);
    for (auto& s : f.surfaces) s.colour = 0xFF808080u;
    f.tiles[5].top = -1;  // tile (1, 1) has no top surface
    gnd = Load(f);
    Build(ground, *gnd);
  }
  std::size_t Ground() const { return renderer.ListSize(kListGround); }
  std::unique_ptr<CGndRes> gnd;
  C3dGround15 ground;
};

TEST_F(GroundDraw, ATileInTwoRectanglesIsSubmittedOnceAFrame) {
  LightmapSwitch = false;
  ground.DrawBlock(View(), {0, 0, 2, 2}, 0);
  ground.DrawBlock(View(), {1, 1, 3, 3}, 0);  // shares tiles (1..2, 1..2) with the first
  EXPECT_EQ(Ground(), 14u - 1u);              // each tile once; tile (1, 1) has nothing to draw
  renderer.ResetRenderLists();
  ground.DrawBlock(View(), {0, 0, 3, 3}, 0);  // same frame: only the two tiles in neither rectangle
  EXPECT_EQ(Ground(), 2u);
  renderer.ResetRenderLists();
  g_presenter.frameNumber = 1;
  ground.DrawBlock(View(), {2, 2, 3, 3}, 0);
  EXPECT_EQ(Ground(), 4u);
}

TEST_F(GroundDraw, RectanglesReachingPastTheGridDrawOnlyTheTilesInside) {
  LightmapSwitch = false;
  ground.DrawBlock(View(), {-5, -5, 100, 1}, 0);
  EXPECT_EQ(Ground(), 8u - 1u);
  ground.DrawBlock(View(), {10, 10, 20, 20}, 0);
  ground.DrawBlockPlain(View(), {-3, 3, 50, 50}, 0);
  EXPECT_EQ(Ground(), 8u - 1u + 4u);
}

TEST_F(GroundDraw, SubmissionFollowsTheLightmapOptionAndTheTwoTextureCapability) {
  struct Case {
    bool lightmaps;
    unsigned char twoTextures;
    std::size_t lightmapList, groundLight, ground;
  };
  const Case cases[] = {{true, 1, 1, 0, 0}, {true, 0, 0, 1, 1}, {false, 1, 0, 0, 1}, {false, 0, 0, 0, 1}};
  for (const Case& c : cases) {
    LightmapSwitch = c.lightmaps;
    LightmapStageSupported = c.twoTextures;
    renderer.ResetRenderLists();
    ++g_presenter.frameNumber;
    ground.DrawBlock(View(), {0, 0, 0, 0}, 0);
    EXPECT_EQ(renderer.ListSize(kListLightmap), c.lightmapList) << c.lightmaps << " " << int{c.twoTextures};
    EXPECT_EQ(renderer.ListSize(kListGroundLight), c.groundLight) << c.lightmaps << " " << int{c.twoTextures};
    EXPECT_EQ(Ground(), c.ground) << c.lightmaps << " " << int{c.twoTextures};
    if (c.groundLight) {
      const RenderPrimitive* light = renderer.ListPrimitives(kListGroundLight)[0];
      const GroundSurface& s = *ground.Cell(0, 0)->top;
      EXPECT_EQ(light->texture, s.lightmapTexture);
      EXPECT_EQ(light->vertices[3].u, s.v[3].lu);
      EXPECT_EQ(light->vertices[3].v, s.v[3].lv);
      EXPECT_EQ(renderer.ListPrimitives(kListGround)[0]->texture, s.texture);
    }
  }
}

TEST_F(GroundDraw, TwoTextureQuadsReachTheDeviceAsOneDrawEach) {
  ground.DrawBlock(View(), {0, 0, 1, 0}, 0);
  device.ClearRecords();
  ASSERT_TRUE(renderer.DrawScene());
  int twoTexture = 0;
  for (const std::string& line : device.Lines())
    if (line.rfind("draw ", 0) == 0 && line.find(" 2c4 ") != std::string::npos) ++twoTexture;
  EXPECT_EQ(twoTexture, 2);
}

TEST_F(GroundDraw, ColoursAreTintedUnlessSeeThroughAndBlindnessWinsOverSeeThrough) {
  LightmapSwitch = false;
  SceneTint[0] = 0.5f;
  SceneTint[1] = 1.0f;
  SceneTint[2] = 0.25f;
  GroundSurface& s = *ground.Cell(0, 0)->top;
  const std::uint32_t stored = s.v[0].colour;  // 0xFF808080: the grey base, fully lit
  ASSERT_EQ(stored, 0xFF808080u);
  struct Case {
    int seeThrough;
    bool blind;
    std::uint32_t want;
  };
  const Case cases[] = {
      {0, false, 0xFF408020u}, {1, false, 0x80808080u}, {1, true, 0xFF408020u}, {0, true, 0xFF408020u}};
  for (const Case& c : cases) {
    s.seeThrough = c.seeThrough;
    PlayerBlind = c.blind;
    renderer.ResetRenderLists();
    ground.DrawSurface(View(), s, 0);
    ASSERT_EQ(Ground(), 1u);
    EXPECT_EQ(renderer.ListPrimitives(kListGround)[0]->vertices[0].diffuse, c.want)
        << "see-through " << c.seeThrough << " blind " << c.blind;
  }
  EXPECT_EQ(s.v[0].colour, stored);  // the stored colours never change
}

TEST_F(GroundDraw, ClippingDropsSurfacesWhollyOffScreen) {
  LightmapSwitch = false;
  Matrix3x4 away;  // the camera looks at a point far to the side of the map
  away.MakeLookAt(Vector3(2000, -200, -200), Vector3(2000, 0, 0), Vector3(0, 1, 0));
  ground.DrawBlock(away, {0, 0, 3, 3}, 1);
  EXPECT_EQ(Ground(), 0u);
  ++g_presenter.frameNumber;
  ground.DrawBlock(away, {0, 0, 3, 3}, 0);
  EXPECT_EQ(Ground(), 15u);
  renderer.ResetRenderLists();
  ++g_presenter.frameNumber;
  ground.DrawBlock(View(), {0, 0, 3, 3}, 1);  // in view: all kept
  EXPECT_EQ(Ground(), 15u);
}

TEST_F(GroundDraw, PlainBlocksUseTheStoredColoursAtHalfAlphaWithoutWaterOrLightmaps) {
  SceneTint[0] = 0.5f;
  ground.SetWater(-10.0f, 0, 3, 50, 2, 0.0f);  // the water stands over everything
  ground.DrawBlockPlain(View(), {0, 0, 0, 0}, 0);
  EXPECT_EQ(renderer.ListSize(kListLightmap), 0u);
  EXPECT_EQ(renderer.ListSize(kListSortedBlend), 0u);
  ASSERT_EQ(Ground(), 1u);
  EXPECT_EQ(renderer.ListPrimitives(kListGround)[0]->vertices[0].diffuse, 0x80808080u);
  ++g_presenter.frameNumber;
  ground.DrawBlock(View(), {0, 0, 0, 0}, 0);
  EXPECT_EQ(renderer.ListSize(kListSortedBlend), 1u);  // the water quad
}

TEST_F(GroundDraw, GridIsDrawnOnTheAttributeCellOverTilesWithATop) {
  const auto attr = Attr(8, 8, -1.0f);
  ground.attr = attr.get();
  struct Case {
    int a, b;
    bool drawn;
  };
  const Case cases[] = {{0, 0, true},   {3, 2, false}, {2, 3, false},  // tile (1, 1) has no top
                        {-1, 0, false}, {8, 0, false}, {7, 7, true}};
  for (const Case& c : cases) {
    renderer.ResetRenderLists();
    ground.DrawGrid(View(), c.a, c.b, 0xFEFF0000u);
    EXPECT_EQ(renderer.ListSize(kListSortedBlend), c.drawn ? 1u : 0u) << c.a << "," << c.b;
  }
  ground.attr = nullptr;
}

TEST_F(GroundDraw, CellTextureCoversItsQuarterOfTheTileJustInFrontOfTheGround) {
  const auto attr = Attr(8, 8, -1.0f);
  ground.attr = attr.get();
  CTexture* texture = g_texMgr.GetTexture("mark.tga");
  const float uv[8] = {0, 0, 1, 0, 0, 1, 1, 1};
  const Matrix3x4 view = View();
  for (int a : {4, 5}) {
    renderer.ResetRenderLists();
    ground.DrawCellTexture(view, a, 0, 0x80FFFFFFu, texture, uv);  // tile (2, 0): x 0..10, z -20..-10
    ASSERT_EQ(renderer.ListSize(kListSortedBlend), 1u);
    const RenderPrimitive* q = renderer.ListPrimitives(kListSortedBlend)[0];
    EXPECT_EQ(q->texture, texture);
    EXPECT_EQ(q->srcBlend, plat::kBlendSrcAlpha);
    EXPECT_EQ(q->destBlend, plat::kBlendInvSrcAlpha);
    EXPECT_EQ(q->vertices[2].diffuse, 0x80FFFFFFu);
    const float x0 = a == 4 ? 0.0f : 5.0f;
    const Vector3 corners[4] = {{x0, -1, -20}, {x0 + 5, -1, -20}, {x0, -1, -15}, {x0 + 5, -1, -15}};
    for (int i = 0; i < 4; ++i) {
      float p[4];
      renderer.ProjectVertex(corners[i], view, p);
      EXPECT_FLOAT_EQ(q->vertices[i].x, p[0]) << "a " << a << " corner " << i;
      EXPECT_FLOAT_EQ(q->vertices[i].y, p[1]) << "a " << a << " corner " << i;
      EXPECT_FLOAT_EQ(q->vertices[i].z, p[2] - 0.000030517578f);
    }
  }
  ground.attr = nullptr;
}

}  // namespace
