#include "wnd/UIMinimapZoomWnd.h"

#include <algorithm>
#include <string>

#include "ui/UIBitmapButton.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiResources.h"
#include "ui/WindowFactory.h"

namespace {

void AddZoomButton(UIWindow* parent, const char* name, int id, int y) {
  const std::string base = UiPath(std::string("map\\map_") + name);
  auto* button = new UIBitmapButton;
  button->SetBitmap((base + "0.bmp").c_str(), 0);
  button->SetBitmap((base + "1.bmp").c_str(), 1);
  button->SetBitmap((base + "1.bmp").c_str(), 2);
  button->Move(0, y);
  button->SetId(id);
  parent->AddChild(button);
}

}  // namespace

float UIMinimapZoomWnd::ZoomIn(float zoom) {
  return std::min(zoom + (zoom / 3 + zoom) * 0.25f, kMaxZoom);
}

float UIMinimapZoomWnd::ZoomOut(float zoom) {
  return std::max(zoom - zoom * 0.25f, kMinZoom);
}

void UIMinimapZoomWnd::OnCreate(int, int) {
  AddZoomButton(this, "plus", kIdZoomIn, 0);
  AddZoomButton(this, "minus", kIdZoomOut, 12);
}

std::int64_t UIMinimapZoomWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                       std::int64_t v3, std::int64_t v4) {
  if (message == kWndMsgNotice && (v1 == kIdZoomIn || v1 == kIdZoomOut)) {
    if (UIWindowMgr* mgr = UIWindowMgr::GetInstance())
      mgr->minimapZoom = v1 == kIdZoomIn ? ZoomIn(mgr->minimapZoom) : ZoomOut(mgr->minimapZoom);
    return 0;
  }
  return UIWindow::SendMsg(sender, message, v1, v2, v3, v4);
}

void UIMinimapZoomWnd::Register() {
  WindowClass cls;
  cls.make = [](int, int) -> UIWindow* { return new UIMinimapZoomWnd; };
  RegisterWindowClass(kMinimapZoomWnd, std::move(cls));
}
