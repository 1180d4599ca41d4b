#pragma once
// The chat window's switch box (window 133): two 32 x 32 icons side by side that follow the chat
// window's lower right corner, just outside it. A click on the left icon switches ONSTSUBCHAT, on the
// right one ONBTSUBCHAT (both kept in the window manager's "CHATWND" record); each icon shows its
// switch ("st_a.tga" / "st_b.tga", "bt_a.tga" / "bt_b.tga").
#include <cstdint>

#include "ui/UIFrameWnd.h"

class UISubChatMiniWnd : public UIFrameWnd {
 public:
  static constexpr int kIconSize = 32;
  enum : int {
    kIdFollow = 182,  // (x, y): the chat window's lower right corner
    kIdIcon = 187,    // (n): as a click on icon n (0 left, 1 right)
    kIdSwitched = 256,
  };

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void OnLBtnDown(int x, int y) override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  // The switch of an icon (0 left, 1 right).
  static bool SwitchOn(int icon);

 private:
  void Toggle(int icon);
};
