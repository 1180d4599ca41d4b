// The pick tree: strict containment, the highest positive depth score, the quadrant searched first,
// and the boxes of one frame only.
#include <gtest/gtest.h>

#include <memory>

#include "world/ActorPickNode.h"

namespace {

std::unique_ptr<PickBox> Box(float l, float t, float r, float b, float score, std::uint32_t id) {
  auto box = std::make_unique<PickBox>();
  box->left = l;
  box->top = t;
  box->right = r;
  box->bottom = b;
  box->depth1 = score / 2;
  box->depth2 = score / 2;
  box->id = id;
  return box;
}

std::uint32_t IdAt(const CActorPickNode& tree, float x, float y) {
  const PickBox* box = tree.Query(x, y);
  return box ? box->id : 0;
}

TEST(PickTree, APointHitsOnlyBoxesThatHoldItStrictly) {
  CActorPickNode root;
  root.Build(0, 0, 0, 640, 480);
  root.Insert(Box(100, 100, 200, 150, 10, 1));
  struct Row {
    float x, y;
    std::uint32_t id;
  } rows[] = {{150, 120, 1}, {100, 120, 0},         {200, 120, 0},         {150, 100, 0},
              {150, 150, 0}, {100.01f, 100.01f, 1}, {199.99f, 149.99f, 1}, {99, 120, 0}};
  for (const Row& r : rows) EXPECT_EQ(IdAt(root, r.x, r.y), r.id) << r.x << "," << r.y;
}

TEST(PickTree, TheHighestPositiveScoreWinsAndTheEarlierOfEqualOnes) {
  struct Row {
    float first, second;
    std::uint32_t id;
  } rows[] = {{10, 12, 2}, {12, 10, 1}, {12, 12, 1}, {0, 0, 0}, {-5, 0, 0}, {0, 3, 2}, {-1, 0.5f, 2}};
  for (const Row& r : rows) {
    CActorPickNode root;
    root.Build(0, 0, 0, 640, 480);
    root.Insert(Box(0, 0, 100, 100, r.first, 1));
    root.Insert(Box(50, 50, 150, 150, r.second, 2));
    EXPECT_EQ(IdAt(root, 75, 75), r.id) << r.first << " " << r.second;
  }
  // A box whose two depths are 0 is never returned, even alone.
  CActorPickNode root;
  root.Insert(Box(0, 0, 10, 10, 0, 9));
  EXPECT_EQ(root.Query(5, 5), nullptr);
}

TEST(PickTree, QuadrantsAreSearchedFromThePointsOwn) {
  CActorPickNode root;
  root.Build(1, 0, 0, 640, 480);
  ASSERT_NE(root.children[0], nullptr);
  // Quadrants of (0, 0, 640, 480): halves 320 and 240.
  EXPECT_EQ(root.children[1]->left, 321);
  EXPECT_EQ(root.children[2]->top, 241);
  EXPECT_EQ(root.children[3]->right, 320);
  // A box registered in the top-right quadrant (by its corner) and a higher one in the top-left, both
  // under a point of the top-right: the point's own quadrant answers first.
  root.Insert(Box(330, 10, 400, 100, 10, 1));  // top-right
  root.Insert(Box(0, 10, 400, 100, 50, 2));    // top-left
  root.Insert(Box(0, 0, 639, 479, 5, 3));      // top-left
  EXPECT_EQ(IdAt(root, 350, 50), 1) << "its own quadrant's box before a higher one elsewhere";
  EXPECT_EQ(IdAt(root, 100, 50), 2);
  EXPECT_EQ(IdAt(root, 600, 400), 3) << "nothing in the bottom-right: the others in order";
  EXPECT_EQ(root.children[0]->boxes.size(), 2u);
}

TEST(PickTree, AClearDropsTheBoxesAndTheQuadrants) {
  CActorPickNode root;
  root.Build(1, 0, 0, 640, 480);
  root.Insert(Box(10, 10, 20, 20, 4, 1));
  root.Clear();
  EXPECT_EQ(root.Query(15, 15), nullptr);
  EXPECT_EQ(root.children[0], nullptr);
  // After the per-frame clear every box of the frame stands in the root.
  root.Insert(Box(400, 300, 500, 400, 4, 7));
  EXPECT_EQ(root.boxes.size(), 1u);
  EXPECT_EQ(IdAt(root, 450, 350), 7);
}

}  // namespace
