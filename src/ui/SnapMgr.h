#pragma once
// Window snapping: the registry of snapping frame windows (one snap object each). A dragged snapping
// window snaps its edges to the screen's edges and to the edges of the other snapping windows that lie
// within kSnapDistance pixels; after a size change the windows that touch an edge of the changed window
// follow it (ResetWindow). Entering a map clears the registry.
#include <memory>
#include <vector>

class UIWindow;

class CSnapMgr {
 public:
  // How near (in pixels) an edge must come to another edge to snap to it.
  static constexpr int kSnapDistance = 8;
  // Edges, numbered as the resize grips number them.
  enum Edge : int { kEdgeLeft = 0, kEdgeRight = 1, kEdgeTop = 2, kEdgeBottom = 3 };

  // Adds a window (once); RemoveWindow drops its snap object; Clear drops them all.
  void AddWindow(UIWindow* window);
  void RemoveWindow(UIWindow* window);
  void Clear();
  bool IsSnapping(const UIWindow* window) const;
  std::size_t Count() const { return snaps_.size(); }

  // Where a registered window being dragged to (x, y) comes to rest: each of x and y moved onto the
  // nearest edge within reach (screen edges, and the edges of the other registered windows that face it
  // or line up with it). Unregistered windows are not moved.
  void Snap(const UIWindow* window, int& x, int& y) const;
  // After window's size changed by (dx, dy): the registered windows that touched the given edge of its
  // old rectangle are moved by (dx, dy), and in turn the windows that touched them. The right and the
  // bottom edge move with a size change; edges 0 and 2 move nothing.
  void ResetWindow(UIWindow* window, int dx, int dy, int edge);

 private:
  struct SnapObject {
    UIWindow* window;
  };
  std::vector<SnapObject> snaps_;
};

// The snapping registry of the process, made on first use.
CSnapMgr& GetSnapMgr();
