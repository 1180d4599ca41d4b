// The water: its parameters, the animation step, the wave heights and the quad laid over a tile.
#include "GroundTest.h"
#include "render/Texture.h"

namespace {

class GroundWater : public GroundTest {
 protected:
  // Four tiles in a row at height 0, tile 1 with one corner 1 unit down.
  void SetUp() override {
    mapfiles::GndFile f = Flat(4, 1);
    f.tiles[1].height[3] = 1.0f;
    gnd = Load(f);
    Build(ground, *gnd);
  }
  std::string FrameOf(CTexture* t) const { return t ? t->name : std::string(); }
  std::size_t Quads() const { return renderer.ListSize(kListSortedBlend); }
  std::unique_ptr<CGndRes> gnd;
  C3dGround15 ground;
};

TEST_F(GroundWater, FrameNamesPutTypeAndTwoDigitFrameInTheWaterFolder) {
  EXPECT_EQ(C3dGround15::WaterFrameName(1, 7), "\xBF\xF6\xC5\xCD\\water107.jpg");
  EXPECT_EQ(C3dGround15::WaterFrameName(0, 31), "\xBF\xF6\xC5\xCD\\water031.jpg");
}

TEST_F(GroundWater, SetWaterKeepsTheWaveSpeedModulo360AndAPositiveAnimationSpeed) {
  struct Case {
    int animSpeed, waveSpeed;
    int wantAnim, wantWave;
  };
  const Case cases[] = {{3, 365, 3, 5}, {5, 2, 5, 2}, {0, 720, 1, 0}, {-4, -365, 1, -5}};
  for (const Case& c : cases) {
    ground.SetWater(2.5f, 1, c.animSpeed, 50, c.waveSpeed, 0.5f);
    EXPECT_EQ(ground.waterAnimSpeed, c.wantAnim);
    EXPECT_EQ(ground.waveSpeed, c.wantWave);
  }
  EXPECT_EQ(ground.waterLevel, 2.5f);
  EXPECT_EQ(ground.waterType, 1);
  EXPECT_EQ(ground.wavePitch, 50);
  EXPECT_EQ(ground.waveHeight, 0.5f);
}

TEST_F(GroundWater, TheFrameAdvancesEveryAnimationSpeedTicksAndWrapsAfter32Frames) {
  ground.SetWater(0.0f, 1, 3, 50, 2, 1.0f);
  struct Case {
    int tick, frame;
  };
  const Case cases[] = {{1, 0},   {2, 0},   {3, 1},  {5, 1},  {6, 2},
                        {93, 31}, {95, 31}, {96, 0}, {97, 0}, {99, 1}};
  int tick = 0;
  for (const Case& c : cases) {
    while (tick < c.tick) {
      ground.StepWater();
      ++tick;
    }
    EXPECT_EQ(FrameOf(ground.waterTexture), TextureKey(C3dGround15::WaterFrameName(1, c.frame)))
        << "tick " << tick;
  }
  EXPECT_EQ(ground.waterFrameCounter, 3);
}

TEST_F(GroundWater, ThePhaseStepsByTheWaveSpeedAndWrapsAbove180) {
  ground.SetWater(0.0f, 0, 3, 50, 2, 1.0f);
  ground.wavePhase = 179;
  ground.StepWater();
  EXPECT_EQ(ground.wavePhase, -179);
  ground.wavePhase = 178;
  ground.StepWater();
  EXPECT_EQ(ground.wavePhase, 180);
}

TEST_F(GroundWater, WaveHeightsFollowTheSineOverTheTileDiagonals) {
  ground.SetWater(2.0f, 0, 3, 90, 0, 1.5f);
  ground.wavePhase = 0;
  EXPECT_FLOAT_EQ(ground.WaveHeightAt(0), 2.0f);
  EXPECT_FLOAT_EQ(ground.WaveHeightAt(1), 3.5f);
  EXPECT_FLOAT_EQ(ground.WaveHeightAt(3), 0.5f);
  ground.waveHeight = 0.0f;
  EXPECT_FLOAT_EQ(ground.WaveHeightAt(1), 2.0f);
}

TEST_F(GroundWater, AQuadOnlyWhereACornerLiesDeeperThanTheWater) {
  struct Case {
    float level;
    int col;
    bool drawn;
  };
  // Tile 0 lies at 0 everywhere, tile 1 has a corner at 1.
  const Case cases[] = {
      {0.0f, 0, false}, {0.0f, 1, true}, {-0.5f, 0, true}, {1.0f, 1, false}, {0.99f, 1, true}};
  for (const Case& c : cases) {
    ground.SetWater(c.level, 0, 3, 50, 2, 0.0f);
    renderer.ResetRenderLists();
    ++g_presenter.frameNumber;
    ground.DrawBlock(View(), {c.col, 0, c.col, 0}, 0);
    EXPECT_EQ(Quads(), c.drawn ? 1u : 0u) << "level " << c.level << " tile " << c.col;
  }
}

TEST_F(GroundWater, CornersTakeTheWaveOfTheirDiagonal) {
  ground.SetWater(-1.0f, 0, 3, 90, 0, 0.5f);
  ground.wavePhase = 0;
  ground.DrawBlock(View(), {1, 0, 1, 0}, 0);  // grid sum 1: corners at sums 0, 1, 1, 2
  const GroundCell& cell = *ground.Cell(1, 0);
  EXPECT_NEAR(cell.water[0].y, -1.0f, 1e-5);
  EXPECT_NEAR(cell.water[1].y, -0.5f, 1e-5);
  EXPECT_NEAR(cell.water[2].y, -0.5f, 1e-5);
  EXPECT_NEAR(cell.water[3].y, -1.0f, 1e-5);
  EXPECT_FLOAT_EQ(cell.water[3].x, 0.0f);  // tile 1 of 4 spans x -10..0
  EXPECT_FLOAT_EQ(cell.water[3].z, 10.0f);
}

TEST_F(GroundWater, WaterSeenFromBelowIsNotDrawn) {
  ground.SetWater(-5.0f, 0, 3, 50, 2, 0.0f);
  ground.DrawBlock(View(200.0f), {0, 0, 3, 0}, 0);  // the camera under the ground (y grows down)
  EXPECT_EQ(Quads(), 0u);
  EXPECT_EQ(renderer.ListSize(kListLightmap), 4u);  // the ground itself is still submitted
  ++g_presenter.frameNumber;
  ground.DrawBlock(View(-200.0f), {0, 0, 3, 0}, 0);
  EXPECT_EQ(Quads(), 4u);
}

TEST_F(GroundWater, ColourIsTranslucentWhiteExceptType4WhichTakesTheLightColour) {
  MapLightColour[0] = 1.0f;
  MapLightColour[1] = 0.5f;
  MapLightColour[2] = 0.2f;
  struct Case {
    int type;
    bool blind;
    std::uint32_t want;
  };
  const Case cases[] = {{0, false, 0x90FFFFFFu}, {4, false, 0xFFFF7F33u}, {4, true, 0x90FFFFFFu}};
  for (const Case& c : cases) {
    PlayerBlind = c.blind;
    ground.SetWater(-5.0f, c.type, 3, 50, 2, 0.0f);
    renderer.ResetRenderLists();
    ++g_presenter.frameNumber;
    ground.DrawBlock(View(), {2, 0, 2, 0}, 0);
    ASSERT_EQ(Quads(), 1u);
    const RenderPrimitive* q = renderer.ListPrimitives(kListSortedBlend)[0];
    EXPECT_EQ(q->vertices[0].diffuse, c.want) << "type " << c.type << " blind " << c.blind;
    // Tile 2: the texture repeats over 4 x 4 tiles.
    EXPECT_FLOAT_EQ(q->vertices[0].u, 0.5f);
    EXPECT_FLOAT_EQ(q->vertices[3].u, 0.75f);
    EXPECT_FLOAT_EQ(q->vertices[3].v, 0.25f);
    EXPECT_EQ(q->texture, ground.waterTexture);
  }
}

}  // namespace
