// The window manager's drawing: the wallpaper, the windows in list order, bitmaps on the screen, and
// the refreshes.
#include <algorithm>

#include "render/DCBitmap.h"
#include "render/ScreenDraw.h"
#include "res/BitmapRes.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiState.h"
#include "ui/WindowFactory.h"

namespace {

// A picture's pixels in a device-context bitmap of its size (null without pixels).
std::unique_ptr<CDCBitmap> BitmapOf(const CBitmapRes* picture) {
  if (!picture || picture->width <= 0 || picture->height <= 0 || picture->width > CDCBitmap::kMaxSide ||
      picture->height > CDCBitmap::kMaxSide ||
      picture->pixels.size() <
          static_cast<std::size_t>(picture->width) * static_cast<std::size_t>(picture->height))
    return nullptr;
  auto bitmap = std::make_unique<CDCBitmap>(picture->width, picture->height);
  bitmap->CopyPixels(0, 0, picture->width, picture->height, picture->pixels.data(), false);
  return bitmap;
}

constexpr std::uint32_t kOpaqueWhite = 0xFFFFFFFFu;

}  // namespace

void UIWindowMgr::SetWallpaper(const CBitmapRes* picture) {
  wallpaper_ = BitmapOf(picture);
  RecenterWallpaper();
}

void UIWindowMgr::RecenterWallpaper() {
  if (!wallpaper_) return;
  wallpaperX_ = (UiScreenWidth() - wallpaper_->Width()) / 2;
  wallpaperY_ = (UiScreenHeight() - wallpaper_->Height()) / 2;
}

void UIWindowMgr::DrawLoginBackground() {
  if (!wallpaper_) return;
  const int w = wallpaper_->Width(), h = wallpaper_->Height();
  for (int y = 0; y < UiScreenHeight(); y += h) {
    for (int x = 0; x < UiScreenWidth(); x += w) wallpaper_->DrawToScreen(x, y, w, h, kOpaqueWhite);
  }
}

void UIWindowMgr::DrawBitmapAt(int x, int y, const CBitmapRes* bitmap) {
  // The bitmap drawn last frame is no longer queued for the screen: its copy can go.
  drawnBitmap_ = BitmapOf(bitmap);
  if (drawnBitmap_)
    drawnBitmap_->DrawToScreen(x, y, drawnBitmap_->Width(), drawnBitmap_->Height(), kOpaqueWhite);
}

void UIWindowMgr::RefreshAllWindows() {
  Pass pass(*this);
  for (UIWindow* w : pass.windows) {
    if (w) w->RefreshAll();
  }
}

void UIWindowMgr::RenderWindows() {
  Pass pass(*this);
  if (dataRefreshPending_) {
    dataRefreshPending_ = false;
    for (UIWindow* w : pass.windows) {
      if (w && w->ListensToDataChange()) w->RefreshAll();
    }
  }
  if (wallpaper_)
    wallpaper_->DrawToScreen(wallpaperX_, wallpaperY_, wallpaper_->Width(), wallpaper_->Height(),
                             kOpaqueWhite);
  for (std::size_t i = 0; i < pass.windows.size(); ++i) {
    UIWindow* w = pass.windows[i];
    if (!w || !w->IsShown()) continue;
    TransBoxInfo box;
    if (w->GetTransBoxInfo(box)) DrawScreenRect(box.x, box.y, box.width, box.height, box.colour);
    // Screen boxes are drawn by the manager for the windows that ask for them (GetScreenBoxInfo).
    if (pass.windows[i] && w->GetScreenBoxInfo()) w->DrawScreenBoxes();
    if (!pass.windows[i]) continue;
    w->DrawToScreen();
    if (!pass.windows[i]) continue;
    if (const WindowClass* cls = ClassOf(w); cls && cls->afterRender) cls->afterRender(w);
    if (pass.windows[i] && afterWindowHook_) afterWindowHook_(w);
  }
}

namespace {
void CollectDrawnTexts(const UIWindow* w, std::vector<std::string>& out) {
  if (!w || !w->IsShown()) return;
  out.insert(out.end(), w->DrawnTexts().begin(), w->DrawnTexts().end());
  for (const UIWindow* child : w->Children()) CollectDrawnTexts(child, out);
}
}  // namespace

std::vector<std::string> UIWindowMgr::DrawnTexts() const {
  std::vector<std::string> out;
  for (const UIWindow* w : windows_) CollectDrawnTexts(w, out);
  return out;
}

void UIWindowMgr::RefreshDataWindows() {
  dataRefreshPending_ = true;
}

void UIWindowMgr::RefreshItemWindows() {
  for (int id : {kItemWnd, kShortCutWnd, kQuikSlotWnd}) {
    if (UIWindow* w = GetWindow(id)) w->SendMsg(nullptr, kWndMsgReadDataAgain);
  }
}

void UIWindowMgr::RefreshGuildWindows() {
  for (int id = 60; id <= 66; ++id) {
    if (UIWindow* w = GetWindow(id)) w->SendMsg(nullptr, kWndMsgRefresh);
  }
}

void UIWindowMgr::AddPendingRefresh(UIWindow* window) {
  if (window && std::find(pendingRefresh_.begin(), pendingRefresh_.end(), window) == pendingRefresh_.end())
    pendingRefresh_.push_back(window);
}

void UIWindowMgr::FlushWindowRefreshes() {
  while (!pendingRefresh_.empty()) {
    // A window closed by another's refresh leaves the list before it is reached.
    UIWindow* w = pendingRefresh_.front();
    pendingRefresh_.erase(pendingRefresh_.begin());
    w->SendMsg(nullptr, kWndMsgRefresh);
  }
}
