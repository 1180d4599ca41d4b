#pragma once
// The mode that runs where the login and the game mode are not built yet: each frame it pumps the
// window messages, updates the mouse, restores the surfaces after an activation, draws the scene (black,
// or the test scene), the overlays and the cursor, presents, and writes a requested screenshot; it ends
// when its loop flag drops or the window is closed.
#include "app/core/Mode.h"

class CStandInMode : public CMode {
 public:
  explicit CStandInMode(int modeType) : modeType_(modeType) {}
  int Run() override;
  void OnInit(const char* worldName) override;
  void OnUpdate() override;
  void OnExit() override;
  int frames = 0;

 private:
  int modeType_;
};
