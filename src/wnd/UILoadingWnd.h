#pragma once
// The loading window (window 7): the map-loading progress bar, and while it exists the loading picture
// as the screen's wallpaper. The picture: with the loading-screen flag (the chat command's switch) a
// random one of the client information's loading pictures; otherwise the pictures in turn, each map
// load the next, and after the last one the fixed "loading00.jpg" once before the first comes again.
// Message 17 sets the bar to a percentage.
#include <cstdint>
#include <string>

#include "ui/UIFrameWnd.h"

class UIBarGraph2;

class UILoadingWnd : public UIFrameWnd {
 public:
  static constexpr int kBarWidth = 240, kBarHeight = 15;
  static constexpr const char* kFixedPicture = "loading00.jpg";  // in the interface folder

  void OnCreate(int width, int height) override;
  void OnDraw() override {}
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  UIBarGraph2* ProgressBar() const { return m_progressBar; }
  // The picture of this map load (advances the turn through the pictures).
  static std::string ChooseLoadingPicture();

  static void Register();

 private:
  UIBarGraph2* m_progressBar = nullptr;
};
