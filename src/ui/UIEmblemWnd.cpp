#include "ui/UIEmblemWnd.h"

#include "core/WindowMessages.h"
#include "render/DCBitmap.h"
#include "res/BitmapRes.h"
#include "ui/GameModeLink.h"
#include "ui/UiResources.h"
#include "ui/UiState.h"

std::int64_t UIEmblemWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                  std::int64_t v3, std::int64_t v4) {
  if (message == kWndMsgInfoRecord) {
    actorId_ = static_cast<std::uint32_t>(v1);
    guildId_ = static_cast<std::int32_t>(v2);
    version_ = static_cast<std::int32_t>(v3);
    emblem_.clear();
    OnProcess();
    return 0;
  }
  return UIWindow::SendMsg(sender, message, v1, v2, v3, v4);
}

bool UIEmblemWnd::IsHitTestable() {
  return false;
}

void UIEmblemWnd::OnProcess() {
  IGameModeLink& link = GameModeLink();
  const std::string emblem = link.EmblemName(guildId_, version_);
  if (emblem != emblem_) {
    emblem_ = emblem;
    if (const CBitmapRes* bitmap = LoadUiBitmap(emblem_)) {
      if (bitmap->width != width_ || bitmap->height != height_) Resize(bitmap->width, bitmap->height);
    }
    Invalidate();
  }
  int x = 0, y = 0;
  const bool seen = link.GetActorAnchor(actorId_, x, y) && LoadUiBitmap(emblem_);
  SetShow(seen);
  if (seen) Move(x - width_ / 2, y - ScaleToScreenHeight(kLift) - height_);
}

void UIEmblemWnd::OnDraw() {
  ClearSurface(kDCColorKey);
  DrawBitmap(0, 0, LoadUiBitmap(emblem_), true);
}
