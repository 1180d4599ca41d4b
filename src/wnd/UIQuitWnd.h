#pragma once
// The quit window (window 48) that Escape brings up in play: back to the character selection (game
// mode message 25 with 1), leave the game (88; Enter) or cancel, each closing the window after its
// message. Large bitmap buttons on the message-box picture.
#include <cstdint>

#include "ui/UIFrameWnd.h"

class UIQuitWnd : public UIFrameWnd {
 public:
  static constexpr int kWidth = 280, kHeight = 120;
  static constexpr int kIdCharSelect = 205, kIdLeave = 206;
  static constexpr int kModeRestart = 25, kModeLeave = 88;

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  static void Register();
};
