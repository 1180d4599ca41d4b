#include "wnd/UIExchangeAcceptWnd.h"

#include "ui/UITextViewer.h"
#include "ui/UiResources.h"
#include "ui/WindowInfoStore.h"
#include "wnd/GameWindowSupport.h"

using gamewnd::AddButton;
using gamewnd::ValueOf;

namespace {
constexpr int kExchangeViewerBytes = 38;
}  // namespace

void UIExchangeAcceptWnd::OnCreate(int width, int height) {
  AddButton(this, "btn_ok", kIdOk, 189, 96);
  AddButton(this, "btn_cancel", kIdCancel, 234, 96);
  defaultOkId = kIdOk;
  m_viewer = new UITextViewer;
  m_viewer->Create(10, 22, width - 20, height - 55, 0);
  m_viewer->SetBackgroundColor(ColorChipArgb(2, 2));
  AddChild(m_viewer);
  m_viewer->SendMsg(this, kWndMsgSetText, ValueOf("deal"), kExchangeViewerBytes);
}

void UIExchangeAcceptWnd::OnDraw() {
  DrawBitmap(0, 0, LoadUiBitmap(UiPath("win_msgbox.bmp")), false);
}

void UIExchangeAcceptWnd::StoreInfo() {
  if (!m_info) return;
  m_info->x = x_;
  m_info->y = y_;
}

std::int64_t UIExchangeAcceptWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                          std::int64_t v3, std::int64_t v4) {
  if (message == kWndMsgInfoRecord) {
    m_info = reinterpret_cast<WindowInfoRecord*>(static_cast<std::intptr_t>(v1));
    return 0;
  }
  return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
}
