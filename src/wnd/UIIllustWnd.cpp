#include "wnd/UIIllustWnd.h"

#include <cstring>

#include "core/MsgStringTable.h"
#include "core/WindowIds.h"
#include "core/WindowMessages.h"
#include "res/BitmapRes.h"
#include "res/ResourceCache.h"
#include "ui/UIBitmapButton.h"
#include "ui/UiResources.h"
#include "ui/WindowFactory.h"
#include "wnd/GameWindowSupport.h"

namespace {

constexpr char kIllustFolder[] = "Illust\\";
constexpr char kCardFolder[] = "cardbmp\\";
constexpr char kIllustTitleBar[] = "basic_interface\\titlebar_left.bmp";
constexpr std::int64_t kIllustBare = -1;
constexpr std::int64_t kIllustTitled = -2;
constexpr int kIllustCloseFromRight = 16, kIllustCloseY = 3;
constexpr std::uint32_t kIllustColourKey = 0xFFFF00FFu;
// The longest file name taken from a message.
constexpr std::size_t kIllustNameMax = 255;

// A file name stays a plain name inside its folder: no folder part, no drive, no parent step.
bool IsPlainFileName(const std::string& name) {
  return !name.empty() && name.find_first_of("\\/:") == std::string::npos && name != "." && name != "..";
}

}  // namespace

bool UIIllustWnd::IsHitTestable() {
  return titled_ != 0 || closable_ != 0;
}

void UIIllustWnd::OnCreate(int, int) {}

void UIIllustWnd::OnDestroy() {
  // The picture does not stay in memory once its window is gone.
  if (path_.empty()) return;
  if (CBitmapRes* bitmap = LoadUiBitmap(path_)) GetResourceCache().Unload(bitmap);
}

void UIIllustWnd::OnDraw() {
  ClearSurface(kIllustColourKey);
  CBitmapRes* bitmap = LoadUiBitmap(path_);
  int y = 0;
  if (titled_) y = DrawTitleBar(false, "", 0);
  if (bitmap) DrawBitmap(0, y, bitmap, true);
}

void UIIllustWnd::OnMouseMove(int x, int y) {
  if (closable_) UIFrameWnd::OnMouseMove(x, y);
}

void UIIllustWnd::ShowBitmap(const char* text) {
  const std::string name = text ? std::string(text, strnlen(text, kIllustNameMax)) : std::string();
  if (!IsPlainFileName(name)) {
    // A name with a folder part names no illustration: nothing is shown.
    path_.clear();
    Invalidate();
    return;
  }
  CBitmapRes* bitmap = nullptr;
  path_ = UiPath(kIllustFolder + name);
  if (GetResourceCache().Exists(path_.c_str())) bitmap = LoadUiBitmap(path_);
  if (!bitmap) {
    path_ = UiPath(kCardFolder + name);
    bitmap = LoadUiBitmap(path_);
  }
  if (bitmap && (Width() != bitmap->width || Height() != bitmap->height)) {
    int height = bitmap->height;
    if (titled_) {
      const CBitmapRes* bar = LoadUiBitmap(UiPath(kIllustTitleBar));
      height += bar ? bar->height : 0;
    }
    Resize(bitmap->width, height);
  }
  Invalidate();
}

std::int64_t UIIllustWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                  std::int64_t v3, std::int64_t v4) {
  switch (message) {
    case kMsgShowBitmap:
    case kWndMsgSetText:
      ShowBitmap(gamewnd::TextOf(v1));
      return 0;
    case kMsgPlacement:
      if (v1 == kIllustBare) {
        titled_ = 0;
        closable_ = 0;
        DeleteChildren();
      } else if (v1 == kIllustTitled) {
        titled_ = 1;
      } else {
        if (!closable_) {
          if (UIBitmapButton* close = AddCloseButton("", 0))
            close->Move(Width() - kIllustCloseFromRight, kIllustCloseY);
        }
        closable_ = 1;
      }
      Invalidate();
      return 0;
    case kWndMsgNotice:
      if (v1 == kIdClose) gamewnd::SendToMode(kModeIllustration, gamewnd::ValueOf(""), -1);
      return 0;
    default:
      if (closable_) return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
      return UIWindow::SendMsg(sender, message, v1, v2, v3, v4);
  }
}

void UIIllustWnd::Register() {
  WindowClass cls;
  cls.make = [](int, int) -> UIWindow* { return new UIIllustWnd; };
  RegisterWindowClass(kIllustWnd, std::move(cls));
}
