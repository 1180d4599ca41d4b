#include "ui/UIKeyStrokeWnd.h"

#include <algorithm>

#include "render/DC.h"
#include "ui/Language.h"
#include "ui/UIEditCtrl.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiState.h"

void UIKeyStrokeWnd::Invalidate() {
  if (!laying_) {
    laying_ = true;
    Layout();
    laying_ = false;
  }
  UIWindow::Invalidate();
}

void UIKeyStrokeWnd::OnProcess() {
  if (Language().GetKeyStrokeCount() != 0) return;
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance(); mgr && mgr->GetWindow(kKeyStrokeWnd) == this)
    mgr->DeleteWindow(kKeyStrokeWnd);
}

void UIKeyStrokeWnd::Layout() {
  CLanguage& language = Language();
  text_ = language.GetCompositionText();
  caret_ = language.GetCompositionCaret();
  language.GetCompositionClause(clauseBegin_, clauseEnd_);
  const int width =
      std::max(GetTextWidth(text_.c_str(), static_cast<int>(text_.size())) + 2 * kPadding, 2 * kPadding + 1);
  if (width != width_ || kHeight != height_) Resize(width, kHeight);
  // Under the focused edit at its caret; above it when the screen ends below; never past the right edge.
  UIEditCtrl* edit = language.GetFocusedEdit();
  if (!edit) return;
  int ex = 0, ey = 0;
  edit->GetAbsolutePos(ex, ey);
  int x = ex + edit->CaretX() - kPadding;
  int y = ey + edit->Height() + 1;
  if (y + kHeight > UiScreenHeight()) y = ey - kHeight - 1;
  x = std::max(0, std::min(x, UiScreenWidth() - width));
  y = std::max(0, y);
  Move(x, y);
}

void UIKeyStrokeWnd::OnDraw() {
  ClearSurface(kBackColour);
  DrawRectOutline(0, 0, width_, height_, kBorderColour);
  const int n = static_cast<int>(text_.size());
  const int textY = (height_ - kDefaultFontHeight) / 2;
  if (n > 0) PrintText(kPadding, textY, text_.c_str(), n, 0, kDefaultFontHeight, 0x000000);
  auto xAt = [&](int offset) {
    offset = std::clamp(offset, 0, n);
    return kPadding + (offset ? GetTextWidth(text_.c_str(), offset) : 0);
  };
  const int base = textY + kDefaultFontHeight;
  // The composition underlined, the clause being converted more heavily.
  if (n > 0) FillRect(kPadding, base, xAt(n) - kPadding, 1, 0xFF000000u);
  if (clauseEnd_ > clauseBegin_)
    FillRect(xAt(clauseBegin_), base - 1, xAt(clauseEnd_) - xAt(clauseBegin_), 2, 0xFF000000u);
  FillRect(xAt(caret_), textY, 1, kDefaultFontHeight, 0xFF000000u);
}
