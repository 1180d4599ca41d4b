#pragma once
// The pet window (window 88): the pet's name, level, fullness, intimacy, accessory and picture, with
// the rename button and the command list (window 26). Requests go to the current mode (145 rename,
// 150 command 1 to 4); command 3 gives the pet back to its egg and closes the window.
#include "wnd/CompanionWindowBase.h"

class UINoneVisibleButton;

class UIPetInfoWnd : public CompanionWindowBase {
 public:
  enum : int { kIdCommandList = 253 };
  enum : int { kModeRename = 145, kModeCommand = 150 };

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  static int FullnessText(int fullness);
  // riding: the player's riding-adjusted job is 4050 to 4052.
  static int IntimacyText(int intimacy, bool riding);

  static void Register();

 private:
  void OnButton(int id) override;
  void OnCommand(int line);
  void OpenCommandList();
  void DrawPicture();
};
