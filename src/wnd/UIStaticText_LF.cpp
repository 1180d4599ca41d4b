#include "wnd/UIStaticText_LF.h"

#include <vector>

namespace {

constexpr std::uint32_t kStaticTextColourKey = 0xFFFF00FFu;

}  // namespace

void UIStaticText_LF::SetText(const char* text) {
  m_text = text ? text : "";
  if (Width() > 0) m_textWidth = Width();
  std::vector<RichSegment> segments;
  m_lines = ParseRichText(m_text.c_str(), m_textWidth, 0, m_fontHeight, 0, false, segments);
  const int lines = m_lines > 0 ? m_lines : 0;
  Resize(m_textWidth, lines * m_fontHeight + (lines > 0 ? lines - 1 : 0) * m_lineGap);
  Invalidate();
}

void UIStaticText_LF::OnDraw() {
  ClearSurface(kStaticTextColourKey);
  PrintRichText(0, 0, m_text.c_str(), m_textWidth, m_lineGap, 0, 0, m_fontHeight, 0, false);
}

void UIStaticText_LF::OnLBtnDown(int x, int y) {
  if (UIWindow* parent = Parent()) parent->OnLBtnDown(x, y);
}

void UIStaticText_LF::OnLBtnUp(int x, int y) {
  if (UIWindow* parent = Parent()) parent->OnLBtnUp(x, y);
}

void UIStaticText_LF::OnWheel(int delta) {
  if (UIWindow* parent = Parent()) parent->OnWheel(delta);
}
