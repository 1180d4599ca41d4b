#include "wnd/UISubChatMiniWnd.h"

#include <string>

#include "render/DC.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiResources.h"
#include "ui/WindowInfoStore.h"

namespace {

std::int32_t* MwSwitch(int icon) {
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  WindowInfoRecord* record = mgr ? mgr->InfoStore().Find(kChatWindowRecord) : nullptr;
  return record ? &record->Field(icon == 0 ? kChatSubTopField : kChatSubBottomField) : nullptr;
}

}  // namespace

bool UISubChatMiniWnd::SwitchOn(int icon) {
  const std::int32_t* value = MwSwitch(icon);
  return value && *value != 0;
}

void UISubChatMiniWnd::OnCreate(int width, int height) {
  UIFrameWnd::OnCreate(width, height);
  if (width != 2 * kIconSize || height != kIconSize) Resize(2 * kIconSize, kIconSize);
}

void UISubChatMiniWnd::Toggle(int icon) {
  if (std::int32_t* value = MwSwitch(icon)) *value = *value ? 0 : 1;
  SendMsg(this, kWndMsgNotice, kIdSwitched);
  Invalidate();
}

void UISubChatMiniWnd::OnLBtnDown(int x, int) {
  Toggle(x > 0 && x <= kIconSize ? 0 : 1);
}

void UISubChatMiniWnd::OnDraw() {
  ClearSurface(kDCColorKey);
  const std::string folder = "basic_interface\\";
  DrawBitmap(0, 0, LoadUiBitmap(UiPath(folder + (SwitchOn(0) ? "st_a.tga" : "st_b.tga"))), true);
  DrawBitmap(kIconSize, 0, LoadUiBitmap(UiPath(folder + (SwitchOn(1) ? "bt_a.tga" : "bt_b.tga"))), true);
}

std::int64_t UISubChatMiniWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                       std::int64_t v3, std::int64_t v4) {
  if (message == kWndMsgNotice && v1 == kIdFollow) {
    Move(static_cast<int>(v2), static_cast<int>(v3) - kIconSize);
    return 0;
  }
  if (message == kWndMsgNotice && v1 == kIdIcon) {
    Toggle(v2 == 0 ? 0 : 1);
    return 0;
  }
  if (message == kWndMsgNotice) return 0;
  return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
}
