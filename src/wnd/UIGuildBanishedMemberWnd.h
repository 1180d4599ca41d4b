#pragma once
// The guild's expelled-member page (window 64, page 4): the expelled members eleven rows at a time with
// the reason given, read from the guild record at every drawing.
#include <cstdint>

#include "wnd/UIGuildWnd.h"

class UIStaticText;

class UIGuildBanishedMemberWnd : public UIGuildWnd {
 public:
  static constexpr int kRows = 11, kRowHeight = 19, kFirstRowY = 65;

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void OnLBtnDown(int x, int y) override;
  void OnWheel(int delta) override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;
  int GetPageIndex() const override { return 4; }

  int HitTestEntry(int x, int y) const;
  int Hovered() const { return list_.hovered; }
  int FirstRow() const { return list_.first; }
  UIStaticText* NameText(int row) const { return row >= 0 && row < kRows ? names_[row] : nullptr; }
  UIStaticText* ReasonText(int row) const { return row >= 0 && row < kRows ? reasons_[row] : nullptr; }

 private:
  static int EntryCount();

  UIStaticText* names_[kRows] = {};
  UIStaticText* reasons_[kRows] = {};
  ListState list_;
};
