#pragma once
// The quest notice icon (window 143) in the screen's lower right corner: a click opens the quest list
// (134) and brings it to the top; the icon stays. One button covers the icon.
#include <cstdint>

#include "ui/UIFrameWnd.h"

class UIBitmapButton;

class UINotifyQuestWnd : public UIFrameWnd {
 public:
  void OnCreate(int width, int height) override;
  void OnDraw() override {}
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  UIBitmapButton* IconButton() const { return m_button; }

  static void Register();

 private:
  UIBitmapButton* m_button = nullptr;
};
