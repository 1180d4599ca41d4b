#include "wnd/UINoteWnd.h"

#include "core/MsgStringTable.h"
#include "core/WindowMessages.h"
#include "ui/UIBasicButton.h"
#include "ui/UIWindowMgr.h"
#include "wnd/UINoteWnd_Scroll.h"

namespace {

constexpr int kNoteTextClose = 3045;
constexpr int kNoteCloseWidth = 60, kNoteCloseFromRight = 68, kNoteCloseFromBottom = 26;
constexpr int kNoteAreaInsetWidth = 35, kNoteAreaInsetHeight = 59, kNoteAreaX = 16, kNoteAreaY = 16;
constexpr std::uint32_t kNoteColourKey = 0xFFFF00FFu;
constexpr std::uint32_t kNoteWhite = 0xFFFFFFFFu, kNoteOutline = 0xFFC8C8C8u, kNoteFill = 0xFFF7F7F7u;

}  // namespace

void UINoteWnd::OnCreate(int width, int height) {
  auto* close = new UIBasicButton;
  close->SetTextFitting(kNoteCloseWidth, GetMessageText(kNoteTextClose));
  close->Move(width - kNoteCloseFromRight, height - kNoteCloseFromBottom);
  close->SetId(kIdClose);
  AddChild(close);
  m_area = new UINoteWnd_Scroll;
  m_area->Create(width - kNoteAreaInsetWidth, height - kNoteAreaInsetHeight);
  m_area->Move(kNoteAreaX, kNoteAreaY);
  AddChild(m_area);
}

void UINoteWnd::OnDraw() {
  ClearSurface(kNoteColourKey);
  DrawRoundBox(0, 0, Width(), Height(), kNoteWhite);
  DrawRoundRectOutline(2, 2, Width() - 4, Height() - 4, kNoteOutline);
  FillRect(8, 8, Width() - 16, Height() - 38, kNoteFill);
}

std::int64_t UINoteWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                std::int64_t v3, std::int64_t v4) {
  if (message == kWndMsgNotice && v1 == kIdClose)
    if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->PostDestroyWindow(this);
  return UIWindow::SendMsg(sender, message, v1, v2, v3, v4);
}
