#pragma once
// The minimap zoom buttons (window 14) beside the minimap: plus multiplies the window manager's minimap
// zoom by 4/3, at most 4; minus by 3/4, at least 1.
#include <cstdint>

#include "ui/UIFrameWnd.h"

class UIMinimapZoomWnd : public UIFrameWnd {
 public:
  static constexpr int kIdZoomIn = 201, kIdZoomOut = 202;
  static constexpr float kMinZoom = 1.0f, kMaxZoom = 4.0f;

  void OnCreate(int width, int height) override;
  void OnDraw() override {}
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  // One step in (true) or out of a zoom factor.
  static float ZoomIn(float zoom);
  static float ZoomOut(float zoom);

  static void Register();
};
