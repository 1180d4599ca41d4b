#pragma once
// The level-up icons in the screen's lower corners: after a base level-up (window 21, lower right) a
// click opens the equipment window (10), unrolled first when it is rolled up to its title bar; after a
// job level-up (window 49, lower left) the skill list (37). Either is brought to the top; the icon
// stays. One button covers the icon.
#include <cstdint>

#include "ui/UIFrameWnd.h"

class UIBitmapButton;

class UINotifyLevelUpWnd : public UIFrameWnd {
 public:
  static constexpr int kSide = 43;
  static constexpr int kIdIcon = 177;

  void OnCreate(int width, int height) override;
  void OnDraw() override {}
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  UIBitmapButton* IconButton() const { return m_button; }

  static void Register();

  // The icon's button (id 177, at (0, 0)) from "basic_interface\<name>_off.bmp" (normal and hover)
  // and "_on.bmp" (pressed), added to the icon window (the quest icon's too).
  static UIBitmapButton* AddIconButton(UIWindow* icon, const char* name);
  // Opens the window of the id (unrolled first when asked and rolled up) and brings it to the top; the
  // open window, or null.
  static UIWindow* OpenOnTop(int id, bool unroll);

 protected:
  UIBitmapButton* m_button = nullptr;
};

class UINotifyJobLevelUpWnd : public UINotifyLevelUpWnd {
 public:
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;
};
