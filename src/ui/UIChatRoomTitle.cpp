#include "ui/UIChatRoomTitle.h"

#include "core/WindowMessages.h"
#include "render/DCBitmap.h"
#include "ui/UIFrameWnd.h"

namespace {
constexpr int kTitleMargin = 4;
}

std::int64_t UIChatRoomTitle::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                      std::int64_t v3, std::int64_t v4) {
  if (message == kWndMsgInfoRecord) {
    const char* text = reinterpret_cast<const char*>(v1);
    title_ = text ? text : "";
    style_ = static_cast<int>(v2);
    Invalidate();
    return 0;
  }
  return UIWindow::SendMsg(sender, message, v1, v2, v3, v4);
}

bool UIChatRoomTitle::IsHitTestable() {
  return false;
}

std::uint32_t UIChatRoomTitle::FrameColour() const {
  return ColorChipArgb(14, 6);
}

std::uint32_t UIChatRoomTitle::FillColour() const {
  return style_ == 1 ? ColorChipArgb(30, 2) : ColorChipArgb(2, 2);
}

void UIChatRoomTitle::OnDraw() {
  ClearSurface(kDCColorKey);
  DrawRoundBox(0, 0, width_, height_, FrameColour());
  DrawRoundBox(2, 2, width_ - 4, height_ - 4, FillColour());
  const std::string shown = FitTextWithEllipsis(title_.c_str(), width_ - 2 * kTitleMargin);
  PrintTextCentred(0, (height_ - kDefaultFontHeight) / 2, shown.c_str(), width_, 0, kDefaultFontHeight,
                   0x000000);
}

std::int64_t UIMerchantShopTitle::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                          std::int64_t v3, std::int64_t v4) {
  if (message == kWndMsgGaugeActor) {
    actorId_ = static_cast<std::uint32_t>(v1);
    return 0;
  }
  return UIChatRoomTitle::SendMsg(sender, message, v1, v2, v3, v4);
}

std::uint32_t UIMerchantShopTitle::FrameColour() const {
  return kind_ == kBuyingStore ? ColorChipArgb(22, 2) : ColorChipArgb(2, 6);
}
