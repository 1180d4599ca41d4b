// The ground's build: surfaces from the ground file's records, triangle and corner normals, lit vertex
// colours, and the checks on the records' indexes.
#include <cmath>

#include "GroundTest.h"
#include "render/Texture.h"

namespace {

using GroundBuild = GroundTest;

std::uint8_t Channel(std::uint32_t c, int k) {
  return static_cast<std::uint8_t>(c >> (16 - 8 * k));
}

TEST_F(GroundBuild, FlatMapLightsEveryCornerWithTheUpNormalAndItsNeighboursBaseColour) {
  mapfiles::GndFile f = Flat(3, 3);
  for (auto& s : f.surfaces) s.colour = 0xFFC08040u;
  const auto gnd = Load(f);
  C3dGround15 ground;
  Vector3 light(0.3f, 0.8f, 0.2f);
  light.Normalize();
  const Vector3 diffuse(0.5f, 0.6f, 1.2f), ambient(0.2f, 0.1f, 0.3f);
  ground.Build(*gnd, light, diffuse, ambient);
  const float lit[3] = {std::min(1.0f, diffuse.x * light.y + ambient.x),
                        std::min(1.0f, diffuse.y * light.y + ambient.y),
                        std::min(1.0f, diffuse.z * light.y + ambient.z)};
  // Corner k takes the base colour of tile (col + k % 2, row + k / 2): black past the map's edge.
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      const GroundSurface* top = ground.Cell(col, row)->top;
      ASSERT_NE(top, nullptr);
      for (int k = 0; k < 4; ++k) {
        const bool inside = col + k % 2 < 3 && row + k / 2 < 3;
        const std::uint32_t c = top->v[k].colour;
        EXPECT_EQ(c >> 24, 0xFFu);
        for (int ch = 0; ch < 3; ++ch) {
          const int want = inside ? static_cast<int>(Channel(0xFFC08040u, ch) * lit[ch]) : 0;
          EXPECT_EQ(Channel(c, ch), want)
              << "tile " << col << "," << row << " corner " << k << " channel " << ch;
        }
      }
    }
  }
}

TEST_F(GroundBuild, CornersAreSmoothedOnlyAcrossEqualHeights) {
  // Tile 0 slopes up to the right (y grows downward), tile 1 is flat at 5 or 4 units up.
  struct Case {
    float next;
    int wantRight;  // tile 0 corner 1
    int wantLeft;   // tile 1 corner 0
  };
  // Smoothed: (2 (0.447, 0.894, 0) + (0, 1, 0)) normalised has y 0.952; alone the slope has 0.894 and
  // the flat tile's own normal 1.0.
  const Case cases[] = {{-5.0f, 242, 242}, {-4.0f, 228, 255}};
  for (const Case& c : cases) {
    mapfiles::GndFile f = Flat(2, 1);
    const float slope[4] = {0.0f, -5.0f, 0.0f, -5.0f};
    std::copy(slope, slope + 4, f.tiles[0].height);
    for (float& h : f.tiles[1].height) h = c.next;
    const auto gnd = Load(f);
    C3dGround15 ground;
    Build(ground, *gnd);
    EXPECT_EQ(Channel(ground.Cell(0, 0)->top->v[1].colour, 0), c.wantRight) << "step to " << c.next;
    EXPECT_EQ(Channel(ground.Cell(1, 0)->top->v[0].colour, 0), c.wantLeft) << "step to " << c.next;
  }
}

TEST_F(GroundBuild, WallsJoinNeighboursAndFaceTheLowerSide) {
  // Tile (1, 0) 10 units up, tile (1, 1) 10 units down: a side wall between (0, 0) and (1, 0), a front
  // wall between (1, 0) and (1, 1), each along the axis with a sign set by which side is higher.
  mapfiles::GndFile f = Flat(2, 2);
  for (int i : {1, 3}) {
    for (float& h : f.tiles[static_cast<std::size_t>(i)].height) h = -10.0f;
  }
  f.surfaces.push_back({});  // 4: the side wall of tile (0, 0)
  f.surfaces.push_back({});  // 5: the front wall of tile (1, 0)
  f.tiles[0].right = 4;
  f.tiles[1].front = 5;
  for (float& h : f.tiles[3].height) h = 10.0f;  // tile (1, 1) lower than tile (1, 0)
  const auto gnd = Load(f);
  C3dGround15 ground;
  ground.Build(*gnd, Vector3(1, 0, 0), Vector3(1, 1, 1), Vector3(0, 0, 0));
  const GroundSurface* side = ground.Cell(0, 0)->side;
  ASSERT_NE(side, nullptr);
  EXPECT_FLOAT_EQ(side->v[0].x, 0.0f);  // the right edge of tile (0, 0) of a 2-wide map at x 0
  EXPECT_FLOAT_EQ(side->v[0].y, 0.0f);
  EXPECT_FLOAT_EQ(side->v[2].y, -10.0f);  // joined to the neighbour's heights
  EXPECT_FLOAT_EQ(side->v[3].y, -10.0f);
  // The neighbour is higher (smaller y is not greater): normal +x, fully lit by a light along +x.
  EXPECT_EQ(side->v[0].colour, 0xFFFFFFFFu);
  const GroundSurface* front = ground.Cell(1, 0)->front;
  ASSERT_NE(front, nullptr);
  EXPECT_FLOAT_EQ(front->v[0].z, 0.0f);
  EXPECT_FLOAT_EQ(front->v[2].y, 10.0f);
  // Normal (0, 0, -1) or (0, 0, 1): no light along +x either way.
  EXPECT_EQ(front->v[0].colour, 0xFF000000u);
  EXPECT_EQ(ground.Cell(0, 0)->front, nullptr);
}

TEST_F(GroundBuild, EdgeRowsAndColumnsHaveNoWallsTowardTheOutside) {
  struct Case {
    int w, h;
  };
  for (const Case c : {Case{3, 1}, Case{1, 3}}) {
    mapfiles::GndFile f = Flat(c.w, c.h);
    const int n = c.w * c.h;
    for (int i = 0; i < n; ++i) {
      f.surfaces.push_back({});
      f.tiles[static_cast<std::size_t>(i)].front = n + i;
      f.tiles[static_cast<std::size_t>(i)].right = n + i;
    }
    const auto gnd = Load(f);
    C3dGround15 ground;
    Build(ground, *gnd);
    for (int row = 0; row < c.h; ++row) {
      for (int col = 0; col < c.w; ++col) {
        const GroundCell* cell = ground.Cell(col, row);
        EXPECT_EQ(cell->front != nullptr, row < c.h - 1)
            << c.w << "x" << c.h << " tile " << col << "," << row;
        EXPECT_EQ(cell->side != nullptr, col < c.w - 1) << c.w << "x" << c.h << " tile " << col << "," << row;
      }
    }
  }
}

TEST_F(GroundBuild, RecordIndexesOutOfRangeAreCheckedAtBuildTime) {
  mapfiles::GndFile f = Flat(4, 1);
  f.rawLightmaps.resize(2);
  f.tiles[0].top = 4;         // no such surface: left out
  f.tiles[1].top = -1;        // none
  f.surfaces[2].texture = 7;  // no such texture name: the default texture
  f.surfaces[2].lightmap = 1;
  f.surfaces[3].lightmap = 2;  // no such lightmap: no lightmap
  const auto gnd = Load(f);
  C3dGround15 ground;
  Build(ground, *gnd);
  EXPECT_EQ(ground.Cell(0, 0)->top, nullptr);
  EXPECT_EQ(ground.Cell(1, 0)->top, nullptr);
  ASSERT_NE(ground.Cell(2, 0)->top, nullptr);
  EXPECT_EQ(ground.Cell(2, 0)->top->texture, DefaultTexture());
  EXPECT_NE(ground.Cell(2, 0)->top->lightmap, nullptr);
  const GroundSurface* noLightmap = ground.Cell(3, 0)->top;
  ASSERT_NE(noLightmap, nullptr);
  EXPECT_NE(noLightmap->texture, DefaultTexture());
  EXPECT_EQ(noLightmap->lightmap, nullptr);
  EXPECT_EQ(noLightmap->lightmapTexture, nullptr);
  EXPECT_EQ(ground.Cell(3, 0)->colour[0], 255);  // no lightmap: the cell colour stays white
}

// A ground file of no columns (or no rows) and a side in the millions builds a ground of that size
// with no cell at all: every cell query, the corners' included, finds none.
TEST_F(GroundBuild, GridWithoutTilesHasNoCellAtAnyCorner) {
  struct Case {
    int width, height;
  };
  const Case cases[] = {{0, 0x005E000C}, {0x7FFFFFFF, 0}, {0, 1}, {0, 0x7FFFFFFF}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    mapfiles::GndFile f = Flat(1, 1);
    f.width = c.width;
    f.height = c.height;
    f.tiles.clear();
    const auto gnd = Load(f);
    C3dGround15 ground;
    Build(ground, *gnd);
    EXPECT_EQ(ground.width, c.width);
    EXPECT_EQ(ground.height, c.height);
    EXPECT_TRUE(ground.cells.empty());
    for (const int col : {0, c.width - 1, c.width / 2})
      for (const int row : {0, c.height - 1, c.height / 2}) EXPECT_EQ(ground.Cell(col, row), nullptr);
    int i = 0, r = 0, g = 0, b = 0;
    ground.GetLightmapSample(0, 0, i, r, g, b);
    EXPECT_EQ(i + r + g + b, 4 * 255);
  }
}

TEST_F(GroundBuild, SetSizeResetsCellsColoursAndTheWaterCounters) {
  C3dGround15 ground;
  ground.waterFrameCounter = 7;
  ground.wavePhase = 30;
  ground.SetSize(3, 2);
  EXPECT_EQ(ground.cells.size(), 6u);
  EXPECT_EQ(ground.attrColours.size(), 6u * 4 * 3);
  EXPECT_EQ(ground.waterFrameCounter, 0);
  EXPECT_EQ(ground.wavePhase, 0);
  float r = 0, g = 0, b = 0;
  EXPECT_EQ(ground.GetAttrColour(5, 3, r, g, b), 1);
  EXPECT_EQ(r + g + b, 3.0f);
  ground.Reset();
  EXPECT_TRUE(ground.cells.empty());
  EXPECT_TRUE(ground.surfaces.empty());
}

}  // namespace
