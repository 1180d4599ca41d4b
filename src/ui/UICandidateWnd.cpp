#include "ui/UICandidateWnd.h"

#include <algorithm>
#include <string>

#include "ui/Language.h"
#include "ui/UIEditCtrl.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiState.h"

std::int64_t UICandidateWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                     std::int64_t v3, std::int64_t v4) {
  if (message != kWndMsgImeCandidates) return UIWindow::SendMsg(sender, message, v1, v2, v3, v4);
  const auto* page = reinterpret_cast<const ImeCandidatePage*>(static_cast<std::intptr_t>(v1));
  if (!page) return 0;
  texts_ = page->texts;
  if (texts_.size() > 9) texts_.resize(9);
  selectedOnPage_ = page->selectedOnPage;
  selectedPage_ = page->selectedPage;
  pages_ = page->pages;
  countOnPage_ = page->countOnPage;
  // Sized to the longest "n. text" and the page line, under the focused edit's caret.
  int width = GetTextWidth("9 / 99") + 2 * kPadding;
  for (std::size_t i = 0; i < texts_.size(); ++i) {
    const std::string row = std::to_string(i + 1) + ". " + texts_[i];
    width = std::max(width, GetTextWidth(row.c_str()) + 2 * kPadding);
  }
  const int height = static_cast<int>(texts_.size() + 1) * kRowHeight + 2 * kPadding;
  if (width != width_ || height != height_) Resize(width, height);
  if (UIEditCtrl* edit = Language().GetFocusedEdit()) {
    int ex = 0, ey = 0;
    edit->GetAbsolutePos(ex, ey);
    int x = ex + edit->CaretX();
    int y = ey + 2 * edit->Height() + 2;  // below the keystroke window
    if (y + height > UiScreenHeight()) y = ey - height - 1;
    Move(std::max(0, std::min(x, UiScreenWidth() - width)), std::max(0, y));
  }
  Invalidate();
  return 0;
}

void UICandidateWnd::OnProcess() {
  if (Language().HasCandidates()) return;
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance(); mgr && mgr->GetWindow(kCandidateWnd) == this)
    mgr->DeleteWindow(kCandidateWnd);
}

void UICandidateWnd::OnDraw() {
  ClearSurface(kBackColour);
  DrawRectOutline(0, 0, width_, height_, kBorderColour);
  for (std::size_t i = 0; i < texts_.size(); ++i) {
    const int y = kPadding + static_cast<int>(i) * kRowHeight;
    if (static_cast<int>(i) == selectedOnPage_) FillRect(1, y, width_ - 2, kRowHeight, kSelectedColour);
    const std::string row = std::to_string(i + 1) + ". " + texts_[i];
    PrintText(kPadding, y + 2, row.c_str(), 0, 0, kDefaultFontHeight, 0x000000);
  }
  const std::string pages = std::to_string(selectedPage_) + " / " + std::to_string(pages_);
  PrintText(kPadding, kPadding + static_cast<int>(texts_.size()) * kRowHeight + 2, pages.c_str(), 0, 0,
            kDefaultFontHeight, 0x606060);
}
