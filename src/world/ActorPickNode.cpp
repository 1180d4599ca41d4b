#include "world/ActorPickNode.h"

#include <cmath>
#include <utility>

CActorPickNode g_actorPickRoot;

namespace {
enum : int { kTopLeft = 0, kTopRight = 1, kBottomRight = 2, kBottomLeft = 3 };

// A point's pixel, truncated toward zero; points beyond the int range count as its ends.
int Pixel(float v) {
  if (!(v > -2147483520.0f)) return std::isnan(v) ? 0 : -2147483647;
  if (v >= 2147483520.0f) return 2147483647;
  return static_cast<int>(v);
}
}  // namespace

CActorPickNode::~CActorPickNode() {
  Clear();
}

void CActorPickNode::Clear() {
  boxes.clear();
  for (auto& child : children) child.reset();
}

void CActorPickNode::Build(int levels, int l, int t, int r, int b) {
  Clear();
  left = l;
  top = t;
  right = r;
  bottom = b;
  if (levels <= 0) return;
  // The halves are those of the right and bottom coordinates themselves (the midpoint for a rectangle
  // that starts at the origin).
  const int mx = right / 2, my = bottom / 2;
  const int rects[4][4] = {{left, top, mx, my},
                           {mx + 1, top, right, my},
                           {mx + 1, my + 1, right, bottom},
                           {left, my + 1, mx, bottom}};
  for (int i = 0; i < 4; ++i) {
    children[i] = std::make_unique<CActorPickNode>();
    children[i]->Build(levels - 1, rects[i][0], rects[i][1], rects[i][2], rects[i][3]);
  }
}

int CActorPickNode::ChildFor(float x, float y) const {
  const int px = Pixel(x), py = Pixel(y);
  const int mx = right / 2, my = bottom / 2;
  if (px > mx) return py > my ? kBottomRight : kTopRight;
  return py > my ? kBottomLeft : kTopLeft;
}

void CActorPickNode::Insert(std::unique_ptr<PickBox> box) {
  if (!box) return;
  CActorPickNode* node = this;
  while (node->children[0]) node = node->children[node->ChildFor(box->left, box->top)].get();
  node->boxes.push_back(std::move(box));
}

const PickBox* CActorPickNode::Query(float x, float y) const {
  if (!children[0]) {
    const PickBox* best = nullptr;
    float bestScore = 0.0f;
    for (const auto& box : boxes) {
      if (!(box->left < x && x < box->right && box->top < y && y < box->bottom)) continue;
      const float score = box->depth1 + box->depth2;
      if (score > bestScore) {
        bestScore = score;
        best = box.get();
      }
    }
    return best;
  }
  const int first = ChildFor(x, y);
  if (const PickBox* found = children[first]->Query(x, y)) return found;
  for (int i = 0; i < 4; ++i) {
    if (i == first) continue;
    if (const PickBox* found = children[i]->Query(x, y)) return found;
  }
  return nullptr;
}
