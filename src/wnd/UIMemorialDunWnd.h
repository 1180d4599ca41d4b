#pragma once
// The memorial dungeon window (window 137): the player's memorial dungeon as the memorial packets keep
// it in the client state (name, place in the queue, the two times, the state), redrawn on message 60.
// Its close button hides it; OK (shown only outside the states 0 to 2) closes it; button 170 asks the
// server to leave the queue (0x02CF with command 0 while waiting, 1 while the dungeon runs). It stays
// on the screen and remembers where it was.
#include "ui/UIFrameWnd.h"

class UIBitmapButton;

class UIMemorialDunWnd : public UIFrameWnd {
 public:
  enum : int { kIdLeave = 170 };
  static constexpr int kOffScreenY = 310;

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void Move(int x, int y) override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  static void Register();

 private:
  void UpdateOkButton();

  UIBitmapButton* m_ok = nullptr;
};
