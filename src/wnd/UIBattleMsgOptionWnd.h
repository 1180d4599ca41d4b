#pragma once
// The chat filter window (window 132): the twenty chat-kind switches of one chat tab, a row each with
// its label and an on or off icon, scrolled by a bar, and an "all" check box. The chat window and the
// detached windows open it for a tab with their button 178 (message 6 with 178, the tab's index, 1 for
// a docked or 0 for a detached tab, and a mode: 0 open or close, 1 a tab was closed, 2 show again). A
// click on a row switches that kind for the tab at once, in the window and in the tab's record; the
// window only ever changes a record that exists.
#include <cstdint>
#include <string>

#include "ui/UIFrameWnd.h"

class UICheckBox;
class UIScrollBar;
struct SubChatWndDefinition;

class UIBattleMsgOptionWnd : public UIFrameWnd {
 public:
  static constexpr int kRowCount = 20;
  static constexpr int kRowHeight = 20;
  static constexpr int kFirstRowY = 22;
  static constexpr int kTitleText = 1289;
  static constexpr int kTitleSuffixText = 1777;
  static constexpr int kAllText = 3073;
  enum : int { kIdShowTab = 178 };
  // The label of row k.
  static int RowText(int row);

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void OnLBtnDown(int x, int y) override;
  void OnLBtnDblClk(int x, int y) override;
  void OnMouseMove(int x, int y) override;
  void OnWheel(int delta) override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  // The row under a point (-1 none).
  int HitTest(int x, int y) const;
  int VisibleRows() const;
  int FirstRow() const { return first_; }
  bool Scrolls() const { return scrolls_; }
  int ShownIndex() const { return index_; }
  bool ShownDocked() const { return docked_; }
  bool Flag(int row) const { return row >= 0 && row < kRowCount && flags_[row]; }
  bool AllOn() const { return all_; }
  const std::string& Title() const { return title_; }
  UICheckBox* AllBox() const { return allBox_; }
  UIScrollBar* ScrollBar() const { return bar_; }

 private:
  SubChatWndDefinition* ShownRecord() const;
  void ShowTab(int index, bool docked, int mode);
  void SetAll(bool on);
  void ToggleRow(int row);
  void UpdateAll();
  void RefreshScroll();
  int ScrollBy(int delta);

  bool docked_ = true;
  int index_ = -1;
  bool flags_[kRowCount] = {};
  bool all_ = false;
  bool settingBox_ = false;
  int hovered_ = -1;
  int first_ = 0;
  bool scrolls_ = false;
  std::string title_;
  UIScrollBar* bar_ = nullptr;
  UICheckBox* allBox_ = nullptr;
};
