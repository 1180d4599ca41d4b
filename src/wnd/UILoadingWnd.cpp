#include "wnd/UILoadingWnd.h"

#include <algorithm>
#include <cstdlib>

#include "core/ClientInfo.h"
#include "game/GameGlobals.h"
#include "ui/UIBarGraph.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiResources.h"
#include "ui/WindowFactory.h"
#include "wnd/WndGlobals.h"

std::string UILoadingWnd::ChooseLoadingPicture() {
  const std::vector<std::string>& pictures = ClientInfo().loadingImages;
  const int count = static_cast<int>(pictures.size());
  if (LoadingScreenFlag) {
    if (count == 0) return UiPath(kFixedPicture);
    return pictures[static_cast<std::size_t>(std::rand() % count)];
  }
  if (LoadingPictureTurn >= 0 && LoadingPictureTurn < count)
    return pictures[static_cast<std::size_t>(LoadingPictureTurn++)];
  LoadingPictureTurn = 0;
  return UiPath(kFixedPicture);
}

void UILoadingWnd::OnCreate(int, int) {
  m_progressBar = new UIBarGraph2;
  m_progressBar->UIWindow::Create(kBarWidth, kBarHeight);
  m_progressBar->Move(0, 0);
  m_progressBar->SetProgress(0);
  m_progressBar->SetColor(ColorChipArgb(22, 2));
  AddChild(m_progressBar);
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->SetWallpaper(LoadUiBitmap(ChooseLoadingPicture()));
}

std::int64_t UILoadingWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                   std::int64_t v3, std::int64_t v4) {
  if (message == kWndMsgLoadingProgress) {
    if (m_progressBar) m_progressBar->SetProgress(static_cast<int>(std::clamp<std::int64_t>(v1, 0, 100)));
    return 0;
  }
  return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
}

void UILoadingWnd::Register() {
  WindowClass cls;
  cls.make = [](int, int) -> UIWindow* { return new UILoadingWnd; };
  RegisterWindowClass(kLoadingWnd, std::move(cls));
}
