#pragma once
// The tooltip box (window 9): a framed box with a two-line list and OK and cancel buttons; either
// button queues the window for destruction. Every request makes a new window.
#include <cstdint>

#include "ui/UIFrameWnd.h"

class UIListBox;

class UIToolTipWnd : public UIFrameWnd {
 public:
  void OnCreate(int width, int height) override;
  void OnDraw() override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  UIListBox* List() const { return m_listBox; }

  static void Register();

 private:
  UIListBox* m_listBox = nullptr;
};
