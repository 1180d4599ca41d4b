#pragma once
// The mail-arrived icon (262): one bitmap button that the server shows and hides (0x09E7). A click
// closes the mail list when it is open (the icon goes with it) and opens it otherwise (the icon stays).
#include "ui/UIFrameWnd.h"

class UIOpenMailBoxWnd : public UIFrameWnd {
 public:
  static constexpr int kIdIcon = 177;

  void OnCreate(int width, int height) override;
  // Draws nothing of its own: the button is the icon.
  void OnDraw() override {}
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  static void Register();
};
