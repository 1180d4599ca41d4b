#pragma once
// A rounded note: a white box with a grey outline, a scrolling text area and a close button (message
// 3045) that takes the note away. No window id opens it.
#include <cstdint>

#include "ui/UIFrameWnd.h"

class UINoteWnd_Scroll;

class UINoteWnd : public UIFrameWnd {
 public:
  void OnCreate(int width, int height) override;
  void OnDraw() override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  UINoteWnd_Scroll* Area() const { return m_area; }

 private:
  UINoteWnd_Scroll* m_area = nullptr;
};
