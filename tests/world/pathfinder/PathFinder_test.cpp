// The cell path finder and the actor path: the paths and times of the edge cases, the refused steps
// and searches, the position queries, and the same paths as a search written straight from the rules
// with the standard library's heap and an ordered map.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <vector>

#include "res/3dAttr.h"
#include "world/ActorPath.h"
#include "world/CellPathFinder.h"

namespace {

struct Cell {
  int x, y;
};

class PathFinder : public ::testing::Test {
 protected:
  PathFinder() {
    attr.SetSize(40, 40);
    finder.attr = &attr;
  }
  void Block(int x, int y, int type = 1) { attr.GetCell(x, y)->type = type; }
  std::vector<Cell> Cells(const CActorPath& p) const {
    std::vector<Cell> out;
    for (const PathStep& s : p.steps) out.push_back({s.x, s.y});
    return out;
  }

  C3dAttr attr;
  CCellPathFinder finder;
  CActorPath path;
};

bool operator==(const Cell& a, const Cell& b) {
  return a.x == b.x && a.y == b.y;
}

TEST_F(PathFinder, AStraightPathOfThreeCellsTimedBySpeed) {
  ASSERT_TRUE(finder.FindPath(1000, 10, 10, 8, 8, 12, 10, 150, path));
  ASSERT_EQ(path.steps.size(), 3u);
  EXPECT_EQ(Cells(path), (std::vector<Cell>{{10, 10}, {11, 10}, {12, 10}}));
  EXPECT_EQ(path.steps[1].direction, 6);
  EXPECT_EQ(path.steps[2].direction, 6);
  EXPECT_EQ(path.steps[0].direction, 6) << "the start step takes step 1's direction";
  EXPECT_EQ(path.steps[0].time, 1000u);
  EXPECT_EQ(path.steps[1].time, 1150u);
  EXPECT_EQ(path.steps[2].time, 1300u);
  EXPECT_EQ(path.startX, 10.0f);
  EXPECT_EQ(path.startY, 10.0f);
  EXPECT_EQ(path.GetLastStepTime(), 1300u);
}

TEST_F(PathFinder, DiagonalStepsTakeSpeedTimesOnePointFourOneFour) {
  struct Row {
    int speed;
    std::uint32_t straight, diagonal;
  } rows[] = {{150, 150, 212}, {100, 100, 141}, {1, 1, 1}, {7, 7, 9}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.speed);
    ASSERT_TRUE(finder.FindPath(500, 10, 10, 8, 8, 13, 13, r.speed, path));
    ASSERT_EQ(path.steps.size(), 4u);
    for (int k = 1; k < 4; ++k) EXPECT_EQ(path.steps[k].direction, 7);
    EXPECT_EQ(path.steps[2].time - path.steps[1].time, r.diagonal);
    EXPECT_EQ(path.steps[3].time - path.steps[2].time, r.diagonal);
    // The first step is timed by the distance from the walker's exact start: sqrt 2 cells.
    EXPECT_EQ(path.steps[1].time - 500u,
              static_cast<std::uint32_t>(static_cast<float>(r.speed) * std::sqrt(2.0f)));
    ASSERT_TRUE(finder.FindPath(500, 10, 10, 8, 8, 11, 10, r.speed, path));
    EXPECT_EQ(path.steps[1].time - path.steps[0].time, r.straight);
  }
  // A speed from a packet beyond every sensible value is held at the int range (no overflow).
  ASSERT_TRUE(finder.FindPath(500, 10, 10, 8, 8, 13, 13, 2000000000, path));
  EXPECT_EQ(path.steps[2].time - path.steps[1].time, 2147483647u);
  EXPECT_EQ(path.steps[1].time - 500u, 2147483647u);
}

TEST_F(PathFinder, ADiagonalMayNotCutPastABlockedCell) {
  struct Row {
    std::vector<Cell> blocked;
    bool passable;
    std::size_t steps;
  } rows[] = {
      {{}, true, 2}, {{{11, 10}}, false, 3}, {{{10, 11}}, false, 3}, {{{11, 10}, {10, 11}}, false, 0}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.blocked.size());
    attr.SetSize(40, 40);
    for (const Cell& c : r.blocked) Block(c.x, c.y);
    EXPECT_EQ(finder.IsPassable(10, 10, 11, 11), r.passable);
    ASSERT_TRUE(finder.FindPath(0, 10, 10, 8, 8, 11, 11, 100, path));
    if (r.steps)
      EXPECT_EQ(path.steps.size(), r.steps) << "around the corner instead";
    else
      EXPECT_GT(path.steps.size(), 3u) << "the long way round";
    for (std::size_t k = 1; k < path.steps.size(); ++k)
      EXPECT_TRUE(
          finder.IsPassable(path.steps[k - 1].x, path.steps[k - 1].y, path.steps[k].x, path.steps[k].y));
  }
  // Straight steps need only their own cell; cells off the grid block.
  attr.SetSize(40, 40);
  EXPECT_TRUE(finder.IsPassable(10, 10, 11, 10));
  EXPECT_FALSE(finder.IsPassable(0, 0, -1, 0));
  EXPECT_FALSE(finder.IsPassable(39, 39, 40, 39));
}

TEST_F(PathFinder, UnreachableGoalsAndLongSearchesAnswerFalse) {
  // Goals of type 1 and 5 are never reached; the search runs out of cells or nodes.
  for (const int type : {1, 5}) {
    attr.SetSize(40, 40);
    Block(15, 15, type);
    path.steps = {{1, 1, 0, 1}};
    EXPECT_FALSE(finder.FindPath(0, 10, 10, 8, 8, 15, 15, 100, path)) << type;
    ASSERT_EQ(path.steps.size(), 1u) << "the steps stay as they were";
  }
  // Type 5 blocks walking on the way too; other types do not.
  attr.SetSize(40, 40);
  Block(11, 10, 5);
  Block(11, 9, 5);
  Block(11, 11, 5);
  Block(12, 10, 3);
  ASSERT_TRUE(finder.FindPath(0, 10, 10, 8, 8, 12, 10, 100, path));
  EXPECT_GT(path.steps.size(), 3u);
  // A walled-in start: the heap runs empty.
  attr.SetSize(40, 40);
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy)
      if (dx || dy) Block(20 + dx, 20 + dy);
  EXPECT_FALSE(finder.FindPath(0, 20, 20, 8, 8, 30, 30, 100, path));
  // A goal that needs more than 149 cells touched is not found; a near one is.
  attr.SetSize(200, 200);
  EXPECT_TRUE(finder.FindPath(0, 10, 10, 8, 8, 40, 10, 100, path));
  EXPECT_FALSE(finder.FindPath(0, 10, 10, 8, 8, 150, 10, 100, path));
  // Start and goal in one cell.
  path.segmentCache = 3;
  EXPECT_FALSE(finder.FindPath(0, 10, 10, 8, 8, 10, 10, 100, path));
  EXPECT_EQ(path.segmentCache, 3);
  // Cells the server names far off the grid: no path, and no distance that overflows.
  attr.SetSize(40, 40);
  struct Far {
    int sx, sy, gx, gy;
  } far[] = {{10, 10, INT_MAX, 10},
             {10, 10, INT_MIN, INT_MIN},
             {INT_MIN, 10, 12, 10},
             {INT_MAX, INT_MAX, 10, 10},
             {10, 10, -1, 10}};
  for (const Far& f : far)
    EXPECT_FALSE(finder.FindPath(0, f.sx, f.sy, 8, 8, f.gx, f.gy, 100, path)) << f.sx << " " << f.gx;
  ASSERT_TRUE(finder.FindPath(0, 10, 10, 8, 8, 12, 10, 100, path)) << "the finder still works";
}

TEST_F(PathFinder, AStartOnTheGridBorderUsesTheSubCellAlone) {
  ASSERT_TRUE(finder.FindPath(100, 0, 5, 4, 12, 2, 5, 100, path));
  EXPECT_EQ(path.startX, 0.25f);
  EXPECT_EQ(path.startY, 5.0f - 0.5f + 0.75f);
  ASSERT_TRUE(finder.FindPath(100, 5, 0, 4, 12, 5, 2, 100, path));
  EXPECT_EQ(path.startX, 5.0f - 0.5f + 0.25f);
  EXPECT_EQ(path.startY, 0.75f);
}

TEST_F(PathFinder, StepQueriesFollowTheArrivalTimes) {
  ASSERT_TRUE(finder.FindPath(1000, 10, 10, 8, 8, 13, 10, 100, path));  // 1000, 1100, 1200, 1300
  std::uint32_t next = 0;
  float nx = 0, ny = 0;
  EXPECT_EQ(path.GetStepAtTime(999, next, nx, ny), 0) << "before step 0: step 1 next";
  EXPECT_EQ(next, 1100u);
  EXPECT_EQ(nx, 11.0f);
  EXPECT_EQ(path.GetStepAtTime(1000, next, nx, ny), 0);
  EXPECT_EQ(path.GetStepAtTime(1150, next, nx, ny), 1);
  EXPECT_EQ(next, 1200u);
  EXPECT_EQ(path.GetStepAtTime(1299, next, nx, ny), 2);
  EXPECT_EQ(path.GetStepAtTime(1300, next, nx, ny), -1) << "over";
  EXPECT_EQ(next, 1300u);
  EXPECT_EQ(nx, 13.0f);
  // Untimed paths and a path of one step answer -1 with their last step next, without reading past
  // their steps.
  CActorPath untimed = path;
  untimed.steps[0].time = 0;
  EXPECT_EQ(untimed.GetStepAtTime(5, next, nx, ny), -1);
  EXPECT_EQ(next, 1300u);
  EXPECT_EQ(nx, 13.0f);
  CActorPath one;
  one.steps = {{3, 4, 0, 100}};
  for (std::uint32_t t : {50u, 100u, 150u}) {
    next = 0, nx = ny = 0;
    EXPECT_EQ(one.GetStepAtTime(t, next, nx, ny), -1) << t;
    EXPECT_EQ(next, 100u) << t;
    EXPECT_EQ(nx, 3.0f) << t;
    EXPECT_EQ(ny, 4.0f) << t;
  }
  float x = -1, y = -1;
  int dir = -1;
  EXPECT_EQ(one.GetPositionAtTime(50, x, y, dir), -1);
  EXPECT_EQ(x, -1.0f) << "no position";
  CActorPath empty;
  EXPECT_EQ(empty.GetPositionAtTime(50, x, y, dir), -1);
  EXPECT_EQ(empty.GetLastStepTime(), 0u);
  EXPECT_TRUE(empty.IsEmpty());
}

// The server's millisecond counter wraps after 2^32 ms: a path that runs across the wrap answers the
// same steps and places, time for time, as one that does not.
TEST_F(PathFinder, PathsAcrossTheServerCounterWrapAnswerAsAnyOther) {
  CActorPath plain, wrapped;
  ASSERT_TRUE(finder.FindPath(1000, 10, 10, 12, 8, 12, 11, 100, plain));  // 1000, 1125, 1225
  constexpr std::uint32_t kShift = 0xFFFFFFB0u - 1000u;                   // step 0 at 0xFFFFFFB0
  ASSERT_TRUE(finder.FindPath(1000 + kShift, 10, 10, 12, 8, 12, 11, 100, wrapped));
  ASSERT_EQ(wrapped.steps[1].time, 1125u + kShift);  // 0x0000002D, past the wrap
  for (std::uint32_t t :
       {900u, 999u, 1000u, 1050u, 1079u, 1080u, 1124u, 1125u, 1174u, 1175u, 1224u, 1225u, 1300u}) {
    SCOPED_TRACE(t);
    std::uint32_t next[2] = {};
    float nx[2] = {}, ny[2] = {};
    EXPECT_EQ(wrapped.GetStepAtTime(t + kShift, next[1], nx[1], ny[1]),
              plain.GetStepAtTime(t, next[0], nx[0], ny[0]));
    EXPECT_EQ(next[1], next[0] + kShift);
    EXPECT_EQ(nx[1], nx[0]);
    EXPECT_EQ(ny[1], ny[0]);
    plain.segmentCache = wrapped.segmentCache = 0;
    float x[2] = {}, y[2] = {};
    int dir[2] = {-1, -1};
    EXPECT_EQ(wrapped.GetPositionAtTime(t + kShift, x[1], y[1], dir[1]),
              plain.GetPositionAtTime(t, x[0], y[0], dir[0]));
    EXPECT_FLOAT_EQ(x[1], x[0]);
    EXPECT_FLOAT_EQ(y[1], y[0]);
    EXPECT_EQ(dir[1], dir[0]);
  }
}

TEST_F(PathFinder, PositionsInterpolateAndTurnAtTheSegmentsMiddle) {
  // Start inside the cell at (10.25, 10.0); a north-east step then an east one.
  ASSERT_TRUE(finder.FindPath(1000, 10, 10, 12, 8, 12, 11, 100, path));
  ASSERT_EQ(Cells(path), (std::vector<Cell>{{10, 10}, {11, 11}, {12, 11}}));
  ASSERT_EQ(path.steps[1].time, 1125u);  // 1.25 cells from the exact start
  ASSERT_EQ(path.steps[2].time, 1225u);
  float x, y;
  int dir;
  EXPECT_EQ(path.GetPositionAtTime(900, x, y, dir), 0);
  EXPECT_EQ(x, 10.0f) << "before the start: the start cell";
  EXPECT_EQ(dir, 7);
  EXPECT_EQ(path.GetPositionAtTime(1000, x, y, dir), 0);
  EXPECT_FLOAT_EQ(x, 10.25f);
  EXPECT_FLOAT_EQ(y, 10.0f);
  EXPECT_EQ(path.GetPositionAtTime(1050, x, y, dir), 0);
  EXPECT_NEAR(x, 10.25f + 0.75f * 0.4f, 1e-5f);
  EXPECT_NEAR(y, 10.4f, 1e-5f);
  EXPECT_EQ(path.GetPositionAtTime(1145, x, y, dir), 1);
  EXPECT_NEAR(x, 11.2f, 1e-5f);
  EXPECT_EQ(y, 11.0f);
  EXPECT_EQ(path.GetPositionAtTime(1174, x, y, dir), 1);
  EXPECT_EQ(dir, 7) << "before the middle (1125 + 50)";
  EXPECT_EQ(path.GetPositionAtTime(1175, x, y, dir), 1);
  EXPECT_EQ(dir, 6);
  EXPECT_EQ(path.GetPositionAtTime(1225, x, y, dir), -1);
  EXPECT_EQ(x, 12.0f);
  EXPECT_EQ(y, 11.0f);
  // The scan goes on from the last segment found: an earlier time then gives the path's end.
  EXPECT_EQ(path.segmentCache, 1);
  EXPECT_EQ(path.GetPositionAtTime(1010, x, y, dir), -1);
}

// ---- The rules written straight, with std::push_heap, std::pop_heap and std::map ----

struct RefNode {
  int x, y;
  RefNode* parent;
  int cost, total, state, direction;
};

bool ReferencePath(const C3dAttr& attr, int sx, int sy, int gx, int gy, std::vector<Cell>& out,
                   std::vector<int>& dirs) {
  if (sx == gx && sy == gy) return false;
  std::vector<RefNode> pool(149);
  int used = 0;
  std::map<int, RefNode*> nodes;
  std::vector<RefNode*> heap;
  auto cmp = [](const RefNode* a, const RefNode* b) { return a->total > b->total; };
  auto h = [&](int x, int y) { return 10 * (std::abs(x - gx) + std::abs(y - gy)); };
  auto open = [&](int x, int y) {
    const AttrCell* c = attr.GetCell(x, y);
    return c && c->type != 1 && c->type != 5;
  };
  auto lookup = [&](int x, int y) -> RefNode* {
    const int key = y * attr.width + x;
    auto it = nodes.find(key);
    if (it != nodes.end()) return it->second;
    if (used == 149) return nullptr;
    RefNode* n = &pool[static_cast<std::size_t>(used++)];
    *n = RefNode{x, y, nullptr, 0, 0, 0, 0};
    nodes[key] = n;
    return n;
  };
  RefNode* s = lookup(sx, sy);
  s->total = h(sx, sy);
  s->state = 1;
  heap.push_back(s);
  const int nb[8][4] = {{1, -1, 14, 5}, {1, 0, 10, 6},  {1, 1, 14, 7},   {0, 1, 10, 0},
                        {-1, 1, 14, 1}, {-1, 0, 10, 2}, {-1, -1, 14, 3}, {0, -1, 10, 4}};
  while (!heap.empty()) {
    std::pop_heap(heap.begin(), heap.end(), cmp);
    RefNode* n = heap.back();
    heap.pop_back();
    if (n->x == gx && n->y == gy) {
      out.clear();
      dirs.clear();
      for (RefNode* p = n; p; p = p->parent) {
        out.insert(out.begin(), {p->x, p->y});
        dirs.insert(dirs.begin(), p->direction);
      }
      return true;
    }
    for (const auto& d : nb) {
      const int x = n->x + d[0], y = n->y + d[1];
      if (!open(x, y)) continue;
      if (x != n->x && y != n->y && !(open(n->x, y) && open(x, n->y))) continue;
      const int g = n->cost + d[2];
      RefNode* m = lookup(x, y);
      if (!m) return false;
      if (m->state == 0) {
        *m = RefNode{x, y, n, g, g + h(x, y), 1, d[3]};
        heap.push_back(m);
        std::push_heap(heap.begin(), heap.end(), cmp);
      } else if (g < m->cost) {
        m->parent = n;
        m->cost = g;
        m->total = g + h(x, y);
        m->direction = d[3];
        if (m->state == 1) {
          auto it = std::find(heap.begin(), heap.end(), m);
          if (it != heap.end()) std::push_heap(heap.begin(), it + 1, cmp);
        } else {
          m->state = 1;
        }
      }
    }
    n->state = 2;
  }
  return false;
}

TEST_F(PathFinder, EqualCostsGiveThePathsOfTheStandardHeapOrder) {
  std::uint32_t seed = 12345;
  auto next = [&seed](int n) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 16) % static_cast<std::uint32_t>(n));
  };
  int found = 0;
  for (int map = 0; map < 20; ++map) {
    attr.SetSize(48, 48);
    for (int i = 0; i < 48 * 48 * (map % 4) / 10; ++i) Block(next(48), next(48));
    for (int pair = 0; pair < 50; ++pair) {
      const int sx = next(48), sy = next(48);
      const int gx = std::clamp(sx + next(25) - 12, 0, 47), gy = std::clamp(sy + next(25) - 12, 0, 47);
      std::vector<Cell> cells;
      std::vector<int> dirs;
      const bool expected = ReferencePath(attr, sx, sy, gx, gy, cells, dirs);
      CActorPath p;
      ASSERT_EQ(finder.FindPath(100, sx, sy, 8, 8, gx, gy, 150, p), expected)
          << sx << "," << sy << " -> " << gx << "," << gy;
      if (!expected) continue;
      ++found;
      ASSERT_EQ(Cells(p), cells) << sx << "," << sy << " -> " << gx << "," << gy;
      for (std::size_t k = 1; k < dirs.size(); ++k) EXPECT_EQ(p.steps[k].direction, dirs[k]);
    }
  }
  EXPECT_GT(found, 500);
}

}  // namespace
