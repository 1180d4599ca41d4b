#include "ui/SnapMgr.h"

#include <algorithm>
#include <cstdlib>

#include "ui/UIWindow.h"
#include "ui/UiState.h"

namespace {

struct Rect {
  int x, y, w, h;
  int Right() const { return x + w; }
  int Bottom() const { return y + h; }
};

Rect RectOf(const UIWindow* w) {
  int x = 0, y = 0;
  w->GetAbsolutePos(x, y);
  return Rect{x, y, w->Width(), w->Height()};
}

// Whether [a0, a1) and [b0, b1) overlap or come within d of each other.
bool Near(int a0, int a1, int b0, int b1, int d) {
  return a0 <= b1 + d && b0 <= a1 + d;
}

// Moves value by the smallest change that puts one of the edges (value + offset) onto a target, when it
// is within reach.
void Nearest(int& best, int edge, int target) {
  const int delta = target - edge;
  if (std::abs(delta) <= CSnapMgr::kSnapDistance && std::abs(delta) < std::abs(best)) best = delta;
}

}  // namespace

CSnapMgr& GetSnapMgr() {
  static CSnapMgr mgr;
  return mgr;
}

void CSnapMgr::AddWindow(UIWindow* window) {
  if (!window || IsSnapping(window)) return;
  snaps_.push_back(SnapObject{window});
}

void CSnapMgr::RemoveWindow(UIWindow* window) {
  snaps_.erase(
      std::remove_if(snaps_.begin(), snaps_.end(), [&](const SnapObject& s) { return s.window == window; }),
      snaps_.end());
}

void CSnapMgr::Clear() {
  snaps_.clear();
}

bool CSnapMgr::IsSnapping(const UIWindow* window) const {
  return std::any_of(snaps_.begin(), snaps_.end(), [&](const SnapObject& s) { return s.window == window; });
}

void CSnapMgr::Snap(const UIWindow* window, int& x, int& y) const {
  if (!window || !IsSnapping(window)) return;
  const int w = window->Width(), h = window->Height();
  constexpr int kNone = kSnapDistance + 1;
  int bestX = kNone, bestY = kNone;
  // Screen edges.
  Nearest(bestX, x, 0);
  Nearest(bestX, x + w, UiScreenWidth());
  Nearest(bestY, y, 0);
  Nearest(bestY, y + h, UiScreenHeight());
  for (const SnapObject& s : snaps_) {
    if (s.window == window || !s.window->IsShown()) continue;
    const Rect o = RectOf(s.window);
    if (Near(y, y + h, o.y, o.Bottom(), kSnapDistance)) {
      for (int target : {o.x, o.Right()}) {
        Nearest(bestX, x, target);
        Nearest(bestX, x + w, target);
      }
    }
    if (Near(x, x + w, o.x, o.Right(), kSnapDistance)) {
      for (int target : {o.y, o.Bottom()}) {
        Nearest(bestY, y, target);
        Nearest(bestY, y + h, target);
      }
    }
  }
  if (bestX != kNone) x += bestX;
  if (bestY != kNone) y += bestY;
}

void CSnapMgr::ResetWindow(UIWindow* window, int dx, int dy, int edge) {
  if (!window || (edge != kEdgeRight && edge != kEdgeBottom) || (dx == 0 && dy == 0)) return;
  std::vector<UIWindow*> moved{window};
  // Each entry: a window and its rectangle before the change.
  std::vector<std::pair<UIWindow*, Rect>> pending;
  Rect old = RectOf(window);
  if (edge == kEdgeRight) old.w -= dx;
  if (edge == kEdgeBottom) old.h -= dy;
  pending.emplace_back(window, old);
  while (!pending.empty()) {
    const Rect r = pending.back().second;
    pending.pop_back();
    for (const SnapObject& s : snaps_) {
      UIWindow* other = s.window;
      if (std::find(moved.begin(), moved.end(), other) != moved.end()) continue;
      const Rect o = RectOf(other);
      const bool touches = edge == kEdgeBottom ? (o.y == r.Bottom() && o.x < r.Right() && r.x < o.Right())
                                               : (o.x == r.Right() && o.y < r.Bottom() && r.y < o.Bottom());
      if (!touches) continue;
      moved.push_back(other);
      other->Move(other->X() + dx, other->Y() + dy);
      pending.emplace_back(other, o);
    }
  }
}
