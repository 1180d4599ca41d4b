// The ground's questions: height ranges, tiles of world positions, attribute cell corners and quads,
// and the see-through marks of the ray pick.
#include "GroundTest.h"

namespace {

class GroundQueries : public GroundTest {
 protected:
  // 4 x 3 tiles of edge 10; tile (col, row) has its corners at -(col + row) and one lower at corner 3,
  // tile (3, 2) has no top surface.
  void SetUp() override {
    mapfiles::GndFile f = Flat(4, 3);
    for (int row = 0; row < 3; ++row) {
      for (int col = 0; col < 4; ++col) {
        auto& t = f.tiles[static_cast<std::size_t>(row) * 4 + col];
        for (float& h : t.height) h = -static_cast<float>(col + row);
        t.height[3] += 0.5f;
      }
    }
    f.tiles[11].top = -1;
    gnd = Load(f);
    Build(ground, *gnd);
  }
  std::unique_ptr<CGndRes> gnd;
  C3dGround15 ground;
};

TEST_F(GroundQueries, TileHeightRange) {
  struct Case {
    int col, row;
    float lowest, highest;
  };
  const Case cases[] = {
      {1, 1, -2.0f, -1.5f},
      {0, 0, 0.0f, 0.5f},             // lowest y (the highest point) first
      {3, 2, 999999.0f, -999999.0f},  // no top surface
      {4, 0, 0.0f, 0.0f},
      {-1, 0, 0.0f, 0.0f},
      {0, 3, 0.0f, 0.0f},  // outside
  };
  for (const Case& c : cases) {
    float lo = 1, hi = 1;
    ground.GetTileHeightRange(c.col, c.row, lo, hi);
    EXPECT_EQ(lo, c.lowest) << c.col << "," << c.row;
    EXPECT_EQ(hi, c.highest) << c.col << "," << c.row;
  }
}

TEST_F(GroundQueries, RectHeightRangeNeedsTwoColumnsAndTwoRowsInside) {
  struct Case {
    TileRect rect;
    float lowest, highest;
  };
  const Case cases[] = {
      {{1, 1, 1, 1}, 0.0f, 0.0f},  // one tile
      {{0, 0, 3, 0}, 0.0f, 0.0f},  // one row
      {{0, 0, 1, 1}, -2.0f, 0.5f},
      {{2, 1, 3, 2}, -4.0f, -2.5f},  // tile (3, 2) without a top surface adds nothing
      {{0, 0, 4, 2}, 0.0f, 0.0f},    // a bound outside
      {{-1, 0, 2, 2}, 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    float lo = 1, hi = 1;
    ground.GetRectHeightRange(c.rect, lo, hi);
    EXPECT_EQ(lo, c.lowest) << c.rect.left << "," << c.rect.top << "-" << c.rect.right << ","
                            << c.rect.bottom;
    EXPECT_EQ(hi, c.highest) << c.rect.left << "," << c.rect.top << "-" << c.rect.right << ","
                             << c.rect.bottom;
  }
}

TEST_F(GroundQueries, WorldToTileFloorsFromTheCentredGrid) {
  struct Case {
    float x, z;
    int col, row;
  };
  // The 4 x 3 map spans x -20..20 and z -10..20 (H / 2 = 1).
  const Case cases[] = {{0.0f, 0.0f, 2, 1},
                        {-0.1f, -0.1f, 1, 0},
                        {-20.0f, -10.0f, 0, 0},
                        {19.9f, 19.9f, 3, 2},
                        {-25.0f, 35.0f, -1, 4}};
  for (const Case& c : cases) {
    int col = 9, row = 9;
    ground.WorldToTile(c.x, c.z, col, row);
    EXPECT_EQ(col, c.col) << c.x << "," << c.z;
    EXPECT_EQ(row, c.row) << c.x << "," << c.z;
  }
}

TEST_F(GroundQueries, AttrCellCornersAreTheTilesCornersAtTheCellsHeights) {
  const auto attr = Attr(8, 6, -7.0f);
  ground.attr = attr.get();
  Vector3 c[4];
  ASSERT_TRUE(ground.GetAttrCellCorners(c, 3, 1));  // tile (1, 0)
  EXPECT_EQ(c[0].x, -10.0f);
  EXPECT_EQ(c[3].x, 0.0f);
  EXPECT_EQ(c[0].z, -10.0f);
  EXPECT_EQ(c[3].z, 0.0f);
  for (const Vector3& p : c) EXPECT_EQ(p.y, -7.0f);
  EXPECT_FALSE(ground.GetAttrCellCorners(c, 7, 5));  // tile (3, 2) has no top
  EXPECT_FALSE(ground.GetAttrCellCorners(c, 8, 0));  // outside
  EXPECT_FALSE(ground.GetAttrCellCorners(c, -1, 0));
  ground.attr = nullptr;  // no attribute grid: the tile's own heights stay
  ASSERT_TRUE(ground.GetAttrCellCorners(c, 3, 1));
  EXPECT_EQ(c[0].y, -1.0f);
  EXPECT_EQ(c[3].y, -0.5f);
}

TEST_F(GroundQueries, AttrCellQuadAcceptsTheFarEdgeAndLeavesItToTheAttributeGrid) {
  struct Case {
    int attrW, attrH, a, b;
    bool ok;
  };
  const Case cases[] = {
      {8, 6, 7, 5, true},  {8, 6, 8, 0, false},  // a = 2W passes the ground's test, not the grid's
      {9, 7, 8, 6, true},                        // a grid one larger has that cell
      {9, 7, 9, 0, false}, {9, 7, -1, 0, false}, {9, 7, 0, 7, false},
  };
  for (const Case& c : cases) {
    const auto attr = Attr(c.attrW, c.attrH, 3.0f);
    ground.attr = attr.get();
    Vector3 q[4];
    EXPECT_EQ(ground.GetAttrCellQuad(c.a, c.b, q), c.ok) << c.a << "," << c.b << " on " << c.attrW;
    if (c.ok) {
      EXPECT_EQ(q[0].x, static_cast<float>(c.a - 4) * 5.0f);
      EXPECT_EQ(q[1].x, q[0].x + 5.0f);
      EXPECT_EQ(q[0].z, static_cast<float>(c.b - 3) * 5.0f);
      EXPECT_EQ(q[3].z, q[0].z + 5.0f);
      EXPECT_EQ(q[2].y, 3.0f);
    }
  }
  ground.attr = nullptr;
}

TEST_F(GroundQueries, PickTileMarksSurfacesHitNearerThanTheLimit) {
  // A ray straight down through the middle of tile (1, 1) (x -10..0, z 0..10) from 50 above.
  const Ray ray{Vector3(-5.0f, -50.0f, 5.0f), Vector3(0.0f, 1.0f, 0.0f)};
  ground.PickTile(ray, 1, 1, 40.0f);  // the surface lies about 48 away
  EXPECT_EQ(ground.Cell(1, 1)->top->seeThrough, 0);
  ground.PickTile(ray, 2, 1, 100.0f);  // another tile: the ray misses it
  EXPECT_EQ(ground.Cell(2, 1)->top->seeThrough, 0);
  ground.PickTile(ray, 1, 1, 100.0f);
  EXPECT_EQ(ground.Cell(1, 1)->top->seeThrough, 1);
  ground.PickTile(ray, 9, 9, 100.0f);  // outside: nothing happens
}

}  // namespace
