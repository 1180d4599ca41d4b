#pragma once
// The guild's skill page (window 63, page 3): the guild's skills seven rows at a time with icon, name,
// level and SP cost, and the guild's unspent skill points. The master raises a skill while points
// remain (a level-up button per row); a member uses a learned skill (the use button) or opens its
// description through the pop-up menu. The list is the client state's guild skill list, read again on
// message 23.
#include <cstdint>
#include <vector>

#include "state/SkillEntry.h"
#include "wnd/UIGuildWnd.h"

class UIBitmapButton;

class UIGuildSkillWnd : public UIGuildWnd {
 public:
  static constexpr int kMaxRows = 7, kRowHeight = 34, kFirstRowY = 41;
  static constexpr int kIdFirstRaise = 224;
  static constexpr int kModeRaise = 67, kModeUseSkill = 113;
  static constexpr int kWndMsgUseSkill = 58;
  static constexpr int kCmdDescribe = 3, kTextDescribe = 322;
  static constexpr int kTextPoints = 284, kTextPassive = 286;
  static constexpr int kWndMsgShowSkill = 61;

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void OnLBtnDown(int x, int y) override;
  void OnRBtnDown(int x, int y) override;
  void OnRBtnUp(int x, int y) override;
  void OnWheel(int delta) override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;
  int GetPageIndex() const override { return 3; }

  int HitTestRow(int x, int y) const;
  void PlaceSkillButtons();
  const std::vector<SkillEntry>& Skills() const { return skills_; }
  int Hovered() const { return list_.hovered; }
  int VisibleRows() const { return list_.visible; }
  UIBitmapButton* RaiseButton(int row) const {
    return row >= 0 && row < kMaxRows ? raiseButtons_[row] : nullptr;
  }

 private:
  void Reload();
  void Raise(int row);
  void UseHovered();
  void BuildMenu();
  void RunMenuCommand(std::int64_t index);

  UIBitmapButton* useButton_ = nullptr;
  UIBitmapButton* closeButton_ = nullptr;
  UIBitmapButton* raiseButtons_[kMaxRows] = {};
  ListState list_;
  std::vector<SkillEntry> skills_;
  std::vector<MenuEntry> menu_;
};
