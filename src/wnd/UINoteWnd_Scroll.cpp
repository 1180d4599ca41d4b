#include "wnd/UINoteWnd_Scroll.h"

#include "core/WindowMessages.h"
#include "ui/UIScrollBar.h"
#include "wnd/UIStaticText_LF.h"

namespace {

constexpr std::uint32_t kNoteAreaFill = 0xFFF7F7F7u;
constexpr int kNoteContentInset = 13;
constexpr int kNoteContentStartHeight = 12;
constexpr int kNoteWheelStep = 12;

}  // namespace

void UINoteWnd_Scroll::SetText(const char* text) {
  auto* content = new UIStaticText_LF;
  content->Create(Width() - kNoteContentInset, kNoteContentStartHeight);
  content->Move(0, 0);
  content->SetText(text);
  SetContent(content);  // the previous text goes
  m_text = content;
  if (UIScrollBar* bar = VerticalBar()) bar->SetShow(false);
  if (UIScrollBar* bar = HorizontalBar()) bar->SetShow(false);
  Invalidate();
}

void UINoteWnd_Scroll::OnDraw() {
  ClearSurface(kNoteAreaFill);
}

void UINoteWnd_Scroll::OnLBtnDown(int x, int y) {
  if (UIWindow* parent = Parent()) parent->OnLBtnDown(x + kParentShiftX, y + kParentShiftY);
}

void UINoteWnd_Scroll::OnLBtnUp(int x, int y) {
  if (UIWindow* parent = Parent()) parent->OnLBtnUp(x + kParentShiftX, y + kParentShiftY);
}

void UINoteWnd_Scroll::OnWheel(int delta) {
  // Only a text taller than the area scrolls.
  if (!m_text || m_text->Height() <= ViewHeight()) return;
  SendMsg(VerticalBar(), kWndMsgScrollRows, delta < 0 ? kNoteWheelStep : -kNoteWheelStep);
}
