#include "wnd/UICombinedCardItemCollectionWnd.h"

#include "core/WindowIds.h"
#include "ui/WindowFactory.h"

void UICombinedCardItemCollectionWnd::OnCreate(int width, int height) {
  UIItemCollectionWnd::OnCreate(width, height);
  windowId_ = kCombinedCardItemCollectionWnd;
}

std::int64_t UICombinedCardItemCollectionWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1,
                                                      std::int64_t v2, std::int64_t v3, std::int64_t v4) {
  if (message == kWndMsgInfoRecord) return TakeInfoRecord(v1);
  return UIItemCollectionWnd::SendMsg(sender, message, v1, v2, v3, v4);
}

void UICombinedCardItemCollectionWnd::Register() {
  WindowClass cls;
  cls.make = [](int, int) -> UIWindow* { return new UICombinedCardItemCollectionWnd; };
  RegisterWindowClass(kCombinedCardItemCollectionWnd, std::move(cls));
}
