#pragma once
// A text control that breaks its rich text ("^RRGGBB" colours, "^b" ... "^/b") into lines at its width
// and takes the height of those lines; presses, releases and the wheel go on to its parent.
#include <string>

#include "ui/UIWindow.h"

class UIStaticText_LF : public UIWindow {
 public:
  void SetText(const char* text);
  const std::string& Text() const { return m_text; }
  int LineCount() const { return m_lines; }

  void OnDraw() override;
  void OnLBtnDown(int x, int y) override;
  void OnLBtnUp(int x, int y) override;
  void OnWheel(int delta) override;

 private:
  std::string m_text;
  int m_lineGap = 0;
  int m_fontHeight = kDefaultFontHeight;
  int m_lines = 0;
  int m_textWidth = 0;  // the width the lines break at (kept when no line leaves the control empty)
};
