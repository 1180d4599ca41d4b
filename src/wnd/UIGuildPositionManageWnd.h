#pragma once
// The guild's position page (window 62, page 2): the positions eleven rows at a time with ranking,
// title, the invite and expel rights and the tax. The master edits titles, rights and taxes in place
// (edit boxes and check boxes); edited positions are collected and sent together with OK (a refresh
// keeps them). Other members see the same values as texts.
#include <cstdint>
#include <map>
#include <vector>

#include "state/GuildInfo.h"
#include "wnd/UIGuildWnd.h"

class UIBitmapButton;
class UICheckBox;
class UIEditCtrl;
class UIStaticText;

class UIGuildPositionManageWnd : public UIGuildWnd {
 public:
  static constexpr int kRows = 11, kRowHeight = 19, kFirstRowY = 65;
  static constexpr int kIdTitle = 260, kIdTax = 261;
  static constexpr int kModePositionEdits = 104;
  static constexpr int kMaxTax = 50;
  static constexpr int kTextTaxRange = 3486;
  static constexpr std::uint32_t kRightInvite = 0x01, kRightExpel = 0x10;
  // The position record's values: the rights word, the ranking and the tax.
  enum : int { kRightsValue = 0, kRankingValue = 1, kTaxValue = 2 };

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void OnLBtnDown(int x, int y) override;
  void OnRBtnDown(int x, int y) override;
  void OnWheel(int delta) override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;
  int GetPageIndex() const override { return 2; }

  int HitTestPosition(int x, int y) const;
  int Hovered() const { return list_.hovered; }
  const std::vector<GuildPositionInfo>& Positions() const { return positions_; }
  const std::map<std::int32_t, GuildPositionInfo>& Pending() const { return pending_; }
  UIEditCtrl* TitleEdit(int row) const { return row >= 0 && row < kRows ? titleEdits_[row] : nullptr; }
  UIEditCtrl* TaxEdit(int row) const { return row >= 0 && row < kRows ? taxEdits_[row] : nullptr; }
  UICheckBox* InviteBox(int row) const { return row >= 0 && row < kRows ? inviteBoxes_[row] : nullptr; }
  UICheckBox* ExpelBox(int row) const { return row >= 0 && row < kRows ? expelBoxes_[row] : nullptr; }
  UIStaticText* TitleText(int row) const { return row >= 0 && row < kRows ? titleTexts_[row] : nullptr; }
  UIBitmapButton* OkButton() const { return okButton_; }

 private:
  void Reload();
  void PlaceOkButton();
  // The row of a control among its column (-1 when none).
  template <class T>
  static int RowOf(T* const (&column)[kRows], const UIWindow* sender);
  GuildPositionInfo* PositionAtRow(int row);
  void Edited(GuildPositionInfo& position);
  void OnCheck(const UIWindow* sender, std::int64_t state);
  void OnTitle(const UIWindow* sender, std::int64_t id);
  void OnTax(const UIWindow* sender, std::int64_t id);
  void SendChanges();

  UICheckBox* inviteBoxes_[kRows] = {};
  UICheckBox* expelBoxes_[kRows] = {};
  UIEditCtrl* titleEdits_[kRows] = {};
  UIEditCtrl* taxEdits_[kRows] = {};
  UIStaticText* titleTexts_[kRows] = {};
  UIStaticText* taxTexts_[kRows] = {};
  UIBitmapButton* okButton_ = nullptr;
  ListState list_;
  std::vector<GuildPositionInfo> positions_;
  std::map<std::int32_t, GuildPositionInfo> pending_;
};
