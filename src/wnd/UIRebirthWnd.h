#pragma once
// The rebirth menu (window 129): five buttons, four of which send their request through the game mode
// (auto-revive, return to the save point, restart to the character selection, quit) while the fifth
// cancels; the window closes after any of them.
#include "ui/UIFrameWnd.h"

class UIRebirthWnd : public UIFrameWnd {
 public:
  enum : int { kIdRevive = 338, kIdSavePoint = 205, kIdCharSelect = 237, kIdQuit = 236, kIdCancelMenu = 170 };
  enum : int { kModeRevive = 251, kModeRestart = 25, kModeQuit = 88 };
  static constexpr int kPlainWidth = 200, kPlainHeight = 150;

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  static void Register();
};
