// The map's cells for the game mode: conversions both ways on odd and even grids, cell types off the
// grid, the nearest reachable cell toward the player, cells near a target, steps, directions, the
// ground cell under the cursor, the cells the see-through ray meets, the edge height, skill ranges and the
// location text.
#include <gtest/gtest.h>

#include "game/mode/GameModeTest.h"
#include "math/Ray.h"
#include "res/3dAttr.h"
#include "world/CellPathFinder.h"
#include "world/SceneTreeNode.h"

namespace {

class GameCellsTest : public GameModeTest {
 protected:
  ~GameCellsTest() override {
    if (mode && mode->m_world) mode->m_world->attr = nullptr;
    g_cellPathFinder.attr = nullptr;
  }
  // The mode on a w x h grid of open cells, the player on (px, py).
  TestGameMode& StartOn(int w, int h, int px, int py, const char* world = "sample.rsw") {
    Start(world);
    grid_.SetSize(w, h);
    mode->m_world->attr = &grid_;
    Player();
    mode->CellToWorld(px, py, factory.player->m_pos.x, factory.player->m_pos.z);
    return *mode;
  }
  void Wall(int x, int y) { grid_.GetCell(x, y)->type = 1; }

  C3dAttr grid_;
};

TEST_F(GameCellsTest, ConversionsGiveTheCellBackOnOddAndEvenGrids) {
  for (const auto& [w, h] : {std::pair{20, 20}, std::pair{21, 17}, std::pair{1, 3}}) {
    SCOPED_TRACE(testing::Message() << w << " x " << h);
    StartOn(w, h, 0, 0);
    for (int x = 0; x < w; ++x) {
      for (int y = 0; y < h; ++y) {
        float wx = 0, wz = 0;
        mode->CellToWorld(x, y, wx, wz);
        int cx = -1, cy = -1, sx = -1, sy = -1;
        mode->WorldToCell(wx, wz, cx, cy);
        ASSERT_EQ(cx, x);
        ASSERT_EQ(cy, y);
        mode->CellToWorldFine(x, y, 3, 12, wx, wz);
        mode->WorldToCellFine(wx, wz, cx, cy, sx, sy);
        ASSERT_EQ(cx, x);
        ASSERT_EQ(sx, 3);
        ASSERT_EQ(sy, 12);
      }
    }
    Stop();
  }
  // A place exactly on a border: sub-cell 0 of the higher cell.
  StartOn(20, 20, 5, 5);
  float wx = 0, wz = 0;
  mode->CellToWorldFine(7, 9, 0, 0, wx, wz);
  int cx = 0, cy = 0, sx = -1, sy = -1;
  mode->WorldToCellFine(wx, wz, cx, cy, sx, sy);
  EXPECT_EQ(cx, 7);
  EXPECT_EQ(cy, 9);
  EXPECT_EQ(sx, 0);
  EXPECT_EQ(sy, 0);
}

TEST_F(GameCellsTest, CellTypesAndHeightsOffTheGrid) {
  StartOn(10, 10, 5, 5);
  grid_.GetCell(3, 4)->type = 5;
  for (AttrCell& c : grid_.cells) c.height[0] = c.height[1] = c.height[2] = c.height[3] = -7.0f;
  struct Case {
    int x, y, type;
  };
  const Case cases[] = {{0, 0, 0}, {3, 4, 5}, {-1, 0, 1}, {10, 0, 1}, {0, 1023, 1}, {-2000000000, 5, 1}};
  for (const Case& c : cases) EXPECT_EQ(mode->GetCellType(c.x, c.y), c.type) << c.x << "," << c.y;
  EXPECT_FALSE(mode->IsCellReachable(3, 4));
  EXPECT_FALSE(mode->IsCellReachable(1023, 1023));
  // Off the grid the ground has the nearest edge cell's height.
  EXPECT_FLOAT_EQ(mode->GroundHeight(1000.0f, -1000.0f), -7.0f);
  EXPECT_FLOAT_EQ(mode->GroundHeight(0.0f, 0.0f), -7.0f);
}

TEST_F(GameCellsTest, TheNearestReachableCellTowardThePlayer) {
  StartOn(20, 10, 8, 5);
  int x = 8, y = 5;
  EXPECT_FALSE(mode->FindNearestReachableCell(x, y)) << "the player's own cell";
  // A wall along x = 10 with a gap at its end (10, 9), and a block of wall at 11..13 x 4..6 beyond it.
  for (int wy = 0; wy < 9; ++wy) Wall(10, wy);
  for (int wx = 11; wx <= 13; ++wx)
    for (int wy = 4; wy <= 6; ++wy) Wall(wx, wy);
  struct Case {
    const char* what;
    int x, y;
    bool found;
    int wantX, wantY;
  };
  const Case cases[] = {
      {"a free cell: itself", 6, 8, true, 6, 8},
      {"beyond the wall, reachable round it: itself", 16, 5, true, 16, 5},
      {"inside the block: the first free cell toward the player", 12, 5, true, 9, 5},
      {"far off the map: the line back onto it", 400, 5, true, 19, 5},
  };
  for (const Case& c : cases) {
    x = c.x, y = c.y;
    EXPECT_EQ(mode->FindNearestReachableCell(x, y), c.found) << c.what;
    EXPECT_EQ(x, c.wantX) << c.what;
    EXPECT_EQ(y, c.wantY) << c.what;
  }
  // The gap closed: the first free cell beyond the wall has no path, and no other cell is tried.
  Wall(10, 9);
  x = 16, y = 5;
  EXPECT_FALSE(mode->FindNearestReachableCell(x, y));
  EXPECT_EQ(x, 16);
  EXPECT_EQ(y, 5);
  // An occupied cell is passed over.
  mode->m_occupiedCells.insert({6, 8});
  x = 6, y = 8;
  EXPECT_TRUE(mode->FindNearestReachableCell(x, y));
  EXPECT_EQ(x, 7);
  EXPECT_EQ(y, 8);
}

TEST_F(GameCellsTest, CellsNearATargetStepsDirectionsAndRanges) {
  StartOn(20, 20, 5, 5);
  float tx = 0, tz = 0, fx = 0, fz = 0;
  mode->CellToWorld(10, 10, tx, tz);
  mode->CellToWorld(4, 10, fx, fz);
  int x = 0, y = 0;
  mode->FindWalkableCellNear(fx, fz, tx, tz, x, y, 2);
  EXPECT_EQ(x, 8);
  EXPECT_EQ(y, 10);
  Wall(8, 10);
  mode->FindWalkableCellNear(fx, fz, tx, tz, x, y, 2);
  EXPECT_EQ(x, 9) << "its first walkable neighbour";
  mode->FindWalkableCellNear(tx, tz, tx, tz, x, y, 2);
  EXPECT_EQ(x, 10) << "equal positions: the target's own cell";
  EXPECT_EQ(y, 10);

  x = 5, y = 5;
  mode->StepTowardCell(9, 2, x, y);
  EXPECT_EQ(x, 6);
  EXPECT_EQ(y, 4);
  Wall(7, 3);
  mode->StepTowardCell(9, 2, x, y);
  EXPECT_EQ(x, 7) << "blocked: the first walkable cell around the start";
  EXPECT_EQ(y, 4);

  EXPECT_TRUE(CGameMode::IsWithinCells(3, 3, 5, 1, 2));
  EXPECT_FALSE(CGameMode::IsWithinCells(3, 3, 6, 3, 2));
  EXPECT_FALSE(CGameMode::IsWithinCells(-2000000000, 0, 2000000000, 0, 5));
  struct Angle {
    float degrees;
    int direction;
  };
  for (const Angle& a :
       {Angle{-180.0f, 0}, Angle{0.0f, 4}, Angle{179.0f, 7}, Angle{-135.0f, 1}, Angle{90.0f, 6}})
    EXPECT_EQ(CGameMode::DirectionFromAngle(a.degrees), a.direction) << a.degrees;
}

TEST(GameCellsOnRay, TheGridDebugListsTheCellsOfTheBlocksTheRayMeetsWithinItsLength) {
  C3dAttr grid;
  grid.SetSize(4, 4);  // cells of 5 units, flat at height 0; cell (1, 2) spans x -5..0, z 0..5
  SceneTreeNode left, right;
  left.attrCells = TileRect{0, 0, 1, 3};
  right.attrCells = TileRect{2, 0, 3, 3};
  const Vector3 above(-2.5f, -50.0f, 2.5f);
  struct Case {
    const char* name;
    std::vector<const SceneTreeNode*> leaves;
    float length;
    std::vector<std::pair<int, int>> cells;
  };
  const Case cases[] = {
      {"the block holds the cell", {&left}, 100.0f, {{1, 2}}},
      {"the player stands before the ground", {&left}, 10.0f, {}},
      {"another block", {&right}, 100.0f, {}},
      {"a cell in two blocks once", {&left, &left, &right}, 100.0f, {{1, 2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const BoundedRay ray{above, Vector3(0.0f, 1.0f, 0.0f), c.length};
    EXPECT_EQ(CGameMode::CellsHitByRay(c.leaves, grid, ray), c.cells);
  }
  // Blocks whose cell ranges reach past the grid read only the grid's cells.
  SceneTreeNode wide;
  wide.attrCells = TileRect{-5, -5, 50, 50};
  const BoundedRay ray{above, Vector3(0.0f, 1.0f, 0.0f), 100.0f};
  EXPECT_EQ(CGameMode::CellsHitByRay({&wide}, grid, ray), (std::vector<std::pair<int, int>>{{1, 2}}));
}

TEST_F(GameCellsTest, TheSkyHasNoGroundCellAndTheLocationText) {
  StartOn(20, 30, 10, 20, "sample.rsw");
  int x = -1, y = -1;
  EXPECT_FALSE(mode->PickGroundCell(x, y)) << "no ground block on the ray";
  EXPECT_EQ(x, -1);
  EXPECT_EQ(mode->GetLocationText(), "Location: sample ( 10 , 20 )");
  Stop();
  StartOn(20, 30, 1, 2, "abc");
  EXPECT_EQ(mode->GetLocationText(), "Location: abc ( 1 , 2 )");
}

}  // namespace
