#pragma once
// The guild summary page (window 66, page 6): a read-only list of the guild record's summary entries
// (a name and the numbers a, b/c and d), twelve rows at a time. No tab leads to it: it opens only when window
// 66 itself is asked for.
#include <cstdint>

#include "wnd/UIGuildWnd.h"

class UIStaticText;

class UIGuildTotalInfoWnd : public UIGuildWnd {
 public:
  static constexpr int kRows = 12, kRowHeight = 19, kFirstRowY = 65;
  static constexpr int kSummaryRequest = 5;

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void OnLBtnDown(int x, int y) override;
  void OnWheel(int delta) override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;
  int GetPageIndex() const override { return 6; }

  int HitTestEntry(int x, int y) const;
  int Hovered() const { return list_.hovered; }
  UIStaticText* NameText(int row) const { return row >= 0 && row < kRows ? names_[row] : nullptr; }

 private:
  static int EntryCount();

  UIStaticText* names_[kRows] = {};
  ListState list_;
};
