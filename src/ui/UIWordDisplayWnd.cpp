#include "ui/UIWordDisplayWnd.h"

#include "core/WindowMessages.h"
#include "render/DCBitmap.h"
#include "ui/GameModeLink.h"
#include "ui/UiState.h"

std::int64_t UIWordDisplayWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                       std::int64_t v3, std::int64_t v4) {
  if (message == kWndMsgInfoRecord) {
    actorId_ = static_cast<std::uint32_t>(v1);
    OnProcess();
    return 0;
  }
  return UIWindow::SendMsg(sender, message, v1, v2, v3, v4);
}

bool UIWordDisplayWnd::IsHitTestable() {
  return false;
}

void UIWordDisplayWnd::OnProcess() {
  IGameModeLink& link = GameModeLink();
  const std::string word = link.ActorWord(actorId_);
  if (word != word_) {
    word_ = word;
    if (!word_.empty()) Resize(GetTextWidth(word_.c_str()) + 2, kDefaultFontHeight + 2);
    Invalidate();
  }
  int x = 0, y = 0;
  const bool seen = !word_.empty() && link.GetActorAnchor(actorId_, x, y);
  SetShow(seen);
  if (seen) Move(x - width_ / 2, y + ScaleToScreenHeight(kDrop));
}

void UIWordDisplayWnd::OnDraw() {
  ClearSurface(kDCColorKey);
  PrintTextOutlined(1, 1, word_.c_str(), 0, kWordColour, kOutlineColour);
}
