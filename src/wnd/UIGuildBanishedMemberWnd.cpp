#include "wnd/UIGuildBanishedMemberWnd.h"

#include <iterator>

#include "core/MsgStringTable.h"
#include "state/GuildInfo.h"
#include "ui/UIStaticText.h"

namespace {
constexpr int kBanishedNameWidth = 82, kBanishedReasonWidth = 292;
constexpr int kBanishedHeaders[2] = {407, 462};
}  // namespace

int UIGuildBanishedMemberWnd::EntryCount() {
  return static_cast<int>(g_guildInfo.m_expelledMembers.size());
}

void UIGuildBanishedMemberWnd::OnCreate(int, int) {
  CreateTabs();
  list_.visible = kRows;
  list_.hovered = 0;
  list_.bar = AddScrollBar(width_ - 15, 63, height_ - 87);
  for (int i = 0; i < kRows; ++i) {
    names_[i] = AddLabel(78, 15);
    reasons_[i] = AddLabel(288, 15);
  }
  UpdateScroll(list_, EntryCount());
  RequestPages({4});
}

void UIGuildBanishedMemberWnd::OnDraw() {
  UIGuildWnd::OnDraw();
  for (int i = 0; i < kRows; ++i) {
    Park(names_[i]);
    Park(reasons_[i]);
  }
  FillRect(4, 45, width_ - 22, height_ - 88, ColorChipArgb(14, 6));
  for (int r = 0; r <= kRows; ++r) {
    FillRect(5, 46 + kRowHeight * r, kBanishedNameWidth, 18, ColorChipArgb(2, 2));
    FillRect(5 + kBanishedNameWidth + 1, 46 + kRowHeight * r, kBanishedReasonWidth, 18, ColorChipArgb(2, 2));
  }
  PrintText(8, 49, GetMessageText(kBanishedHeaders[0]));
  PrintText(8 + kBanishedNameWidth + 1, 49, GetMessageText(kBanishedHeaders[1]));
  const auto& list = g_guildInfo.m_expelledMembers;
  for (int r = 0; r < list_.visible; ++r) {
    const int index = list_.first + r;
    if (index < 0 || index >= static_cast<int>(list.size())) break;
    const ExpelledMemberInfo& e = *std::next(list.begin(), index);
    const int y = 68 + kRowHeight * r;
    if (index == list_.hovered)
      FillRect(5, kFirstRowY + kRowHeight * r, width_ - 24, 18, ColorChipArgb(6, 2));
    SetRowText(names_[r], e.charName);
    names_[r]->Move(8, y);
    SetRowText(reasons_[r], e.reason);
    reasons_[r]->Move(91, y);
  }
}

int UIGuildBanishedMemberWnd::HitTestEntry(int x, int y) const {
  if (x < 4 || x > width_ - 14 || y < kFirstRowY || y > kRowHeight * (list_.visible + 1) + 46 - 1) return -1;
  const int index = list_.first + (y - kFirstRowY) / kRowHeight;
  return index < EntryCount() ? index : -1;
}

void UIGuildBanishedMemberWnd::OnLBtnDown(int x, int y) {
  SetHovered(list_, HitTestEntry(x, y));
  UIGuildWnd::OnLBtnDown(x, y);
}

void UIGuildBanishedMemberWnd::OnWheel(int delta) {
  WheelList(list_, delta);
}

std::int64_t UIGuildBanishedMemberWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1,
                                               std::int64_t v2, std::int64_t v3, std::int64_t v4) {
  switch (message) {
    case kWndMsgScrollRows:
    case kWndMsgPageUp:
    case kWndMsgPageDown:
      return ScrollList(list_, message, v1, EntryCount());
    case kWndMsgRefresh:
      RefreshAll();
      UpdateScroll(list_, EntryCount());
      return 0;
    default:
      return UIGuildWnd::SendMsg(sender, message, v1, v2, v3, v4);
  }
}
