#include "wnd/UIGuildTotalInfoWnd.h"

#include <cstdio>

#include "core/MsgStringTable.h"
#include "state/GuildInfo.h"
#include "ui/UIStaticText.h"

namespace {
constexpr int kTotalColumns = 4;
constexpr int kTotalColumnWidths[kTotalColumns] = {151, 82, 70, 70};
constexpr int kTotalHeaders[kTotalColumns] = {517, 518, 519, 520};
}  // namespace

int UIGuildTotalInfoWnd::EntryCount() {
  return static_cast<int>(g_guildInfo.m_totalInfo.size());
}

void UIGuildTotalInfoWnd::OnCreate(int, int) {
  CreateTabs();
  list_.visible = kRows;
  list_.hovered = 0;
  list_.bar = AddScrollBar(width_ - 15, 63, height_ - 87);
  for (int i = 0; i < kRows; ++i) names_[i] = AddLabel(78, 15);
  UpdateScroll(list_, EntryCount());
  RequestPages({kSummaryRequest});
}

void UIGuildTotalInfoWnd::OnDraw() {
  UIGuildWnd::OnDraw();
  for (UIStaticText* name : names_) Park(name);
  FillRect(4, 45, width_ - 22, height_ - 69, ColorChipArgb(14, 6));
  for (int r = 0; r <= kRows; ++r) {
    int x = 5;
    for (int c = 0; c < kTotalColumns; ++c) {
      FillRect(x, 46 + kRowHeight * r, kTotalColumnWidths[c], 18, ColorChipArgb(2, 2));
      if (r == 0) PrintText(x + 3, 49, GetMessageText(kTotalHeaders[c]));
      x += kTotalColumnWidths[c] + 1;
    }
  }
  const auto& entries = g_guildInfo.m_totalInfo;
  for (int r = 0; r < list_.visible; ++r) {
    const int index = list_.first + r;
    if (index < 0 || index >= static_cast<int>(entries.size())) break;
    const GuildSummaryRecord& e = entries[static_cast<std::size_t>(index)];
    if (index == list_.hovered)
      FillRect(5, kFirstRowY + kRowHeight * r, width_ - 24, 18, ColorChipArgb(6, 2));
    const int y = 68 + kRowHeight * r;
    SetRowText(names_[r], e.name);
    names_[r]->Move(8, y);
    char number[32];
    std::snprintf(number, sizeof number, "%d", e.a);
    PrintText(160, y, number);
    std::snprintf(number, sizeof number, "%d/%d", e.b, e.c);
    PrintText(243, y, number);
    std::snprintf(number, sizeof number, "%d", e.d);
    PrintText(314, y, number);
  }
}

int UIGuildTotalInfoWnd::HitTestEntry(int x, int y) const {
  if (x < 4 || x > width_ - 14 || y < kFirstRowY || y > kRowHeight * (list_.visible + 1) + 46 - 1) return -1;
  const int index = list_.first + (y - kFirstRowY) / kRowHeight;
  return index < EntryCount() ? index : -1;
}

void UIGuildTotalInfoWnd::OnLBtnDown(int x, int y) {
  SetHovered(list_, HitTestEntry(x, y));
  UIGuildWnd::OnLBtnDown(x, y);
}

void UIGuildTotalInfoWnd::OnWheel(int delta) {
  WheelList(list_, delta);
}

std::int64_t UIGuildTotalInfoWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                          std::int64_t v3, std::int64_t v4) {
  switch (message) {
    case kWndMsgScrollRows:
    case kWndMsgPageUp:
    case kWndMsgPageDown:
      return ScrollList(list_, message, v1, EntryCount());
    case kWndMsgRefresh:
      // The scroll range stays until the list is scrolled.
      RefreshAll();
      return 0;
    default:
      return UIGuildWnd::SendMsg(sender, message, v1, v2, v3, v4);
  }
}
