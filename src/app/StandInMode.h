#pragma once
// The mode that runs where the game mode is not built yet: each frame it pumps the
// window messages, updates the mouse and routes it to the windows, restores the surfaces after an
// activation, runs the windows' per-frame work, draws the scene (black, or the test scene), the
// windows, the overlays and the cursor, presents, and writes a requested screenshot; it ends when its
// loop flag drops or the window is closed. A framed notice window names the world and the player's
// cell it was started on, says that the game mode is not built yet, and holds an edit line to type
// into, which has the keyboard focus.
#include "core/Mode.h"

class UIWindow;

class CStandInMode : public CMode {
 public:
  explicit CStandInMode(int modeType) : modeType_(modeType) {}
  int Run() override;
  void OnInit(const char* worldName) override;
  void OnUpdate() override;
  void OnExit() override;
  int frames = 0;

  // The notice's size and title.
  static constexpr int kNoticeWidth = 420;
  static constexpr int kNoticeHeight = 96;
  static const char* const kNoticeTitle;

 private:
  int modeType_;
  UIWindow* notice_ = nullptr;
};
