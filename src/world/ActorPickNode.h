#pragma once
// The boxes under the mouse. While the view draws a frame, every pickable actor, ground item and skill
// object registers the screen rectangle it covered as a PickBox; the game mode then asks for the box
// under the mouse: among the boxes that hold the point strictly, the one with the highest positive sum
// of its two depths (the earlier of equal ones).
//
// The tree is a quadtree over the screen: a node's children split its rectangle into four quadrants
// (top-left, top-right, bottom-right, bottom-left); a box goes to the leaf of its top-left corner. The
// game mode builds one level at map entry and clears the root before each drawn frame, which also
// drops the quadrants, so the boxes of a frame all stand in the root.
#include <cstdint>
#include <list>
#include <memory>

struct PickBox {
  float left = 0, top = 0, depth1 = 0;
  float right = 0, bottom = 0, depth2 = 0;
  std::uint32_t id = 0;
  std::uint32_t job = 0;
  std::uint32_t kind = 0;
  std::uint32_t extra = 0;
};

class CActorPickNode {
 public:
  CActorPickNode() = default;
  virtual ~CActorPickNode();
  CActorPickNode(const CActorPickNode&) = delete;
  CActorPickNode& operator=(const CActorPickNode&) = delete;

  // Clears the node, takes the rectangle and, for levels above 0, makes the four quadrants and builds
  // each with levels - 1.
  void Build(int levels, int left, int top, int right, int bottom);
  // Appends the box to the leaf of its top-left corner; the tree owns it from then on.
  void Insert(std::unique_ptr<PickBox> box);
  // The box under the point, or null.
  const PickBox* Query(float x, float y) const;
  // Deletes the node's boxes and its children.
  void Clear();

  int left = 0, top = 0, right = 0, bottom = 0;
  std::unique_ptr<CActorPickNode> children[4];  // top-left, top-right, bottom-right, bottom-left
  std::list<std::unique_ptr<PickBox>> boxes;

 private:
  // The child whose quadrant holds the point (truncated to whole pixels).
  int ChildFor(float x, float y) const;
};

// The tree of the game mode.
extern CActorPickNode g_actorPickRoot;
