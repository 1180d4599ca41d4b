#pragma once
// The note's text area: a scrolling area whose content is one UIStaticText_LF, with its scroll bars
// hidden; the wheel scrolls it 12 pixels a notch while the text is taller than the area.
#include "ui/UIScrollWnd.h"

class UIStaticText_LF;

class UINoteWnd_Scroll : public UIScrollWnd {
 public:
  static constexpr int kParentShiftX = 23, kParentShiftY = 27;

  void SetText(const char* text);
  UIStaticText_LF* Text() const { return m_text; }

  void OnDraw() override;
  void OnLBtnDown(int x, int y) override;
  void OnLBtnUp(int x, int y) override;
  void OnWheel(int delta) override;

 private:
  UIStaticText_LF* m_text = nullptr;
};
