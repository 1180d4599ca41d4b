#pragma once
// The restart window (window 19) of a dead character: revive at the save point (game mode message 25
// with 0), back to the character selection (25 with 1; Enter), leave the game (the window closes, then
// 88) or cancel (it only closes). Large bitmap buttons on the message-box picture.
#include <cstdint>

#include "ui/UIFrameWnd.h"

class UIRestartWnd : public UIFrameWnd {
 public:
  static constexpr int kWidth = 280, kHeight = 120;
  static constexpr int kIdRevive = 205, kIdCharSelect = 237, kIdLeave = 236;
  static constexpr int kModeRestart = 25, kModeLeave = 88;

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  static void Register();
};
