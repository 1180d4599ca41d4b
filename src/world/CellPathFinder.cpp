#include "world/CellPathFinder.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "res/3dAttr.h"
#include "world/ActorPath.h"

CCellPathFinder g_cellPathFinder;

namespace {

// The eight neighbours in the order they are tried: cell offset, step cost, direction.
struct Neighbour {
  int dx, dy, cost, direction;
};
// The largest estimate: far beyond any grid, and far from overflowing when step costs are added.
constexpr std::int64_t kEstimateLimit = 1 << 28;

constexpr Neighbour kNeighbours[8] = {{1, -1, 14, 5}, {1, 0, 10, 6},  {1, 1, 14, 7},   {0, 1, 10, 0},
                                      {-1, 1, 14, 1}, {-1, 0, 10, 2}, {-1, -1, 14, 3}, {0, -1, 10, 4}};

bool Blocks(int type) {
  return type == 1 || type == 5;
}

// The heap's order: a is below b when its total is larger (the smallest total is on top).
bool Below(const PathNode* a, const PathNode* b) {
  return a->total > b->total;
}

}  // namespace

CCellPathFinder::CCellPathFinder() {
  for (int i = 0; i < kSlots; ++i) {
    slotKey_[i] = 0;
    slotNode_[i] = nullptr;
    slotGeneration_[i] = 0;
  }
  heap_.reserve(kNodeLimit * 2);
}

bool CCellPathFinder::IsOpen(int x, int y) const {
  if (!attr || x < 0 || y < 0 || x >= attr->width || y >= attr->height) return false;
  const AttrCell* cell = attr->GetCell(x, y);
  return cell && !Blocks(cell->type);
}

bool CCellPathFinder::IsPassable(int fx, int fy, int tx, int ty) const {
  if (!IsOpen(tx, ty)) return false;
  if (tx == fx || ty == fy) return true;
  return IsOpen(fx, ty) && IsOpen(tx, fy);
}

int CCellPathFinder::Estimate(int x, int y) const {
  // Cells come from the server: a distance no grid has saturates instead of overflowing.
  const std::int64_t d =
      std::llabs(static_cast<std::int64_t>(x) - goalX_) + std::llabs(static_cast<std::int64_t>(y) - goalY_);
  return static_cast<int>(std::min<std::int64_t>(10 * d, kEstimateLimit));
}

PathNode* CCellPathFinder::Lookup(int x, int y) {
  const std::int64_t key = static_cast<std::int64_t>(y) * attr->width + x;
  std::uint32_t slot =
      static_cast<std::uint32_t>((static_cast<std::uint64_t>(key) * 0x9E3779B97F4A7C15ull) >> 55);
  while (slotGeneration_[slot] == generation_) {
    if (slotKey_[slot] == key) return slotNode_[slot];
    slot = (slot + 1) & (kSlots - 1);
  }
  if (nodeCount_ >= kNodeLimit) return nullptr;
  PathNode* node = &pool_[nodeCount_++];
  node->x = x;
  node->y = y;
  node->state = 0;
  slotGeneration_[slot] = generation_;
  slotKey_[slot] = key;
  slotNode_[slot] = node;
  return node;
}

// Sift-up as a standard push_heap does it: the node rises while its parent lies strictly below it.
void CCellPathFinder::SiftUp(std::size_t hole, PathNode* node) {
  while (hole > 0) {
    const std::size_t parent = (hole - 1) / 2;
    if (!Below(heap_[parent], node)) break;
    heap_[hole] = heap_[parent];
    hole = parent;
  }
  heap_[hole] = node;
}

void CCellPathFinder::Push(PathNode* node) {
  heap_.push_back(node);
  SiftUp(heap_.size() - 1, node);
}

// Pop as a standard pop_heap does it: the top's hole sinks to the bottom along the upper child (the
// right one on a tie), then the last node rises from there.
PathNode* CCellPathFinder::Pop() {
  PathNode* top = heap_.front();
  PathNode* last = heap_.back();
  heap_.pop_back();
  const std::size_t n = heap_.size();
  if (n == 0) return top;
  std::size_t hole = 0;
  std::size_t child = 0;
  const std::size_t lastParent = (n - 1) / 2;
  while (child < lastParent) {
    child = 2 * child + 2;
    if (Below(heap_[child], heap_[child - 1])) --child;
    heap_[hole] = heap_[child];
    hole = child;
  }
  if (child == lastParent && n % 2 == 0) {
    heap_[hole] = heap_[n - 1];
    hole = n - 1;
  }
  SiftUp(hole, last);
  return top;
}

bool CCellPathFinder::Expand(PathNode* parent, int stepCost, int x, int y, int direction) {
  const int g = parent->cost + stepCost;
  PathNode* node = Lookup(x, y);
  if (!node) return false;
  if (node->state == 0) {
    node->parent = parent;
    node->cost = g;
    node->total = g + Estimate(x, y);
    node->direction = direction;
    node->state = 1;
    Push(node);
    return true;
  }
  if (g >= node->cost) return true;
  node->parent = parent;
  node->cost = g;
  node->total = g + Estimate(x, y);
  node->direction = direction;
  if (node->state == 1) {
    for (std::size_t i = 0; i < heap_.size(); ++i) {
      if (heap_[i] == node) {
        SiftUp(i, node);
        break;
      }
    }
  } else {
    node->state = 1;  // reopened, but not put back on the heap
  }
  return true;
}

bool CCellPathFinder::FindPath(std::uint32_t startTime, int startX, int startY, int subX, int subY, int goalX,
                               int goalY, int speed, CActorPath& path) {
  goalX_ = goalX;
  goalY_ = goalY;
  if (startX == goalX && startY == goalY) return false;
  path.segmentCache = 0;
  if (!attr) return false;
  // The search only enters open cells: a goal that is not one is never reached, nor is anything from
  // a start that no open cell neighbours (the cells around it would lie past the integers' range).
  if (!IsOpen(goalX, goalY)) return false;
  if (startX < -1 || startY < -1 || startX > attr->width || startY > attr->height) return false;
  heap_.clear();
  nodeCount_ = 0;
  if (++generation_ == 0) {  // the counter wrapped: forget every slot
    for (std::uint32_t& g : slotGeneration_) g = 0;
    generation_ = 1;
  }

  PathNode* start = Lookup(startX, startY);
  start->parent = nullptr;
  start->cost = 0;
  start->total = Estimate(startX, startY);
  start->state = 1;
  Push(start);

  while (!heap_.empty()) {
    PathNode* node = Pop();
    if (node->x == goalX && node->y == goalY) {
      path.startX = startX > 0 ? static_cast<float>(startX) - 0.5f + static_cast<float>(subX) / 16.0f
                               : static_cast<float>(subX) / 16.0f;
      path.startY = startY > 0 ? static_cast<float>(startY) - 0.5f + static_cast<float>(subY) / 16.0f
                               : static_cast<float>(subY) / 16.0f;
      BuildPath(node, startTime, speed, path);
      return true;
    }
    for (const Neighbour& n : kNeighbours) {
      const int x = node->x + n.dx, y = node->y + n.dy;
      if (!IsPassable(node->x, node->y, x, y)) continue;
      if (!Expand(node, n.cost, x, y, n.direction)) return false;
    }
    node->state = 2;
  }
  return false;
}

void CCellPathFinder::BuildPath(const PathNode* goal, std::uint32_t startTime, int speed,
                                CActorPath& path) const {
  std::size_t n = 0;
  for (const PathNode* p = goal; p; p = p->parent) ++n;
  path.steps.resize(n);
  if (n < 2) return;
  std::size_t i = n;
  for (const PathNode* p = goal; p; p = p->parent) {
    PathStep& step = path.steps[--i];
    step.x = p->x;
    step.y = p->y;
    step.direction = p->direction;
  }
  path.steps[0].direction = path.steps[1].direction;  // the search never sets the start's own
  // A speed from a packet may be any 32-bit value: the step times are held within the int range
  // before they become times.
  const auto toInt = [](double v) { return static_cast<int>(std::clamp(v, -2147483648.0, 2147483647.0)); };
  const int diagonal = toInt(speed * 1.414);
  path.steps[0].time = startTime;
  const float dx = static_cast<float>(path.steps[1].x) - path.startX;
  const float dy = static_cast<float>(path.steps[1].y) - path.startY;
  path.steps[1].time =
      startTime + static_cast<std::uint32_t>(toInt(static_cast<float>(speed) * std::sqrt(dx * dx + dy * dy)));
  for (std::size_t k = 2; k < n; ++k)
    path.steps[k].time =
        path.steps[k - 1].time + static_cast<std::uint32_t>(path.steps[k].direction % 2 ? diagonal : speed);
}
