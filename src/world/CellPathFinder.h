#pragma once
// The path finder of the walkers: A* over the map's attribute cells from a start cell to a goal cell,
// in eight directions (straight steps cost 10, diagonal ones 14 and may not cut past a blocked cell),
// estimating 10 x the Manhattan distance to the goal. A search touches at most 149 cells; a path that
// needs more is not found. The path found is timed from a walking speed in milliseconds per cell.
//
// The open list is a binary min-heap on the estimated total (a decreased node is sifted up from its
// place); its order decides between equal totals, so equal costs give the same path every time. Cells
// are found again through a small table keyed by y x width + x. One global finder serves the game
// mode and the actors; it is not re-entrant.
#include <cstdint>
#include <vector>

class C3dAttr;
class CActorPath;

struct PathNode {
  int x = 0, y = 0;
  PathNode* parent = nullptr;
  int cost = 0;   // so far
  int total = 0;  // cost so far plus the estimate to the goal
  int state = 0;  // 0 new, 1 open, 2 closed
  int direction = 0;
};

class CCellPathFinder {
 public:
  static constexpr int kNodeLimit = 149;

  CCellPathFinder();

  // (start time in server ms, start cell, the walker's place in it in sixteenths, goal cell, ms per
  // straight cell, path). True with the path filled when a path was found; false leaves the steps as
  // they were (the segment cache is reset unless start and goal are one cell).
  bool FindPath(std::uint32_t startTime, int startX, int startY, int subX, int subY, int goalX, int goalY,
                int speed, CActorPath& path);

  // True when the cell is on the grid and walkable (not of type 1 or 5).
  bool IsOpen(int x, int y) const;
  // Whether a walker may step from one cell to a neighbour.
  bool IsPassable(int fromX, int fromY, int toX, int toY) const;

  const C3dAttr* attr = nullptr;  // the current map's grid, set at each map entry

 private:
  PathNode* Lookup(int x, int y);
  // False when the pool ran out (the search ends).
  bool Expand(PathNode* parent, int stepCost, int x, int y, int direction);
  void Push(PathNode* node);
  PathNode* Pop();
  void SiftUp(std::size_t hole, PathNode* node);
  void BuildPath(const PathNode* goal, std::uint32_t startTime, int speed, CActorPath& path) const;
  int Estimate(int x, int y) const;

  int goalX_ = 0, goalY_ = 0;
  int nodeCount_ = 0;
  PathNode pool_[kNodeLimit];
  // The cell table: open addressing over 512 slots, a slot counting as empty unless its generation is
  // the search's.
  static constexpr int kSlots = 512;
  std::int64_t slotKey_[kSlots];
  PathNode* slotNode_[kSlots];
  std::uint32_t slotGeneration_[kSlots];
  std::uint32_t generation_ = 0;
  std::vector<PathNode*> heap_;
};

// The finder of the game mode and the actors.
extern CCellPathFinder g_cellPathFinder;
