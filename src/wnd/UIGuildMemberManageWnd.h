#pragma once
// The guild's member page (window 61, page 1): the members five rows at a time (name, position, job,
// level, memo, contribution and contributed experience), online members on a green band. The master
// gives members other positions through a position button per row and the choice window; the changes
// are collected and sent together with OK (they are dropped by a refresh). A member's pop-up menu holds
// the actions the player may take on that member: the member query, leaving (own row, not the master),
// expelling (the master, or a member holding the expel right, on anyone but the master) and the party
// invitation. Online members show their head beside the name. Leaving and expelling ask for a reason in
// windows 75 and 76.
#include <cstdint>
#include <map>
#include <vector>

#include "state/GuildInfo.h"
#include "wnd/UIGuildWnd.h"

class UIBitmapButton;
class UIStaticText;

class UIGuildMemberManageWnd : public UIGuildWnd {
 public:
  static constexpr int kRows = 5, kRowHeight = 35, kFirstRowY = 81;
  static constexpr int kIdPosition = 258;
  static constexpr int kModePositionChanges = 103, kModeMemberQuery = 109, kModePartyInvite = 59;
  static constexpr int kCmdPartyInvite = 5, kCmdExpel = 16, kCmdLeave = 17, kCmdQuery = 18;
  static constexpr int kTextQuery = 129, kTextLeave = 508, kTextExpel = 509, kTextInvite = 1330;
  static constexpr std::uint32_t kOnlineBand = 0xFFE4FFE2;  // the colour value 0xE4FFE2, opaque
  // A pending change: the member's account and character and the new position.
  struct PendingPosition {
    std::int32_t accountId = 0, charId = 0, positionId = 0;
  };

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void OnLBtnDown(int x, int y) override;
  void OnRBtnDown(int x, int y) override;
  void OnRBtnUp(int x, int y) override;
  void OnWheel(int delta) override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;
  int GetPageIndex() const override { return 1; }

  // The member under a point of the page, or -1.
  int HitTestMember(int x, int y) const;
  int Hovered() const { return list_.hovered; }
  int FirstRow() const { return list_.first; }
  const std::vector<GuildMemberInfo>& Members() const { return members_; }
  const std::map<std::int32_t, PendingPosition>& Pending() const { return pending_; }
  const std::vector<MenuEntry>& MenuEntries() const { return menu_; }
  UIBitmapButton* PositionButton(int row) const;
  UIBitmapButton* OkButton() const { return okButton_; }
  UIStaticText* NameText(int row) const { return row >= 0 && row < kRows ? names_[row] : nullptr; }
  UIStaticText* MemoText(int row) const { return row >= 0 && row < kRows ? memos_[row] : nullptr; }

 private:
  void Reload();
  void PlaceOkButton();
  // The head of an online member at (8, y): frame 0 of action 0 of its head sprite, layer 1, in its
  // hair colour; nothing when that layer has no image.
  void DrawPortrait(const GuildMemberInfo& m, int y);
  const GuildMemberInfo* HoveredMember() const;
  void ChoosePositionFor(int row);
  void TakePosition(std::int64_t position);
  void SendChanges();
  void BuildMenu();
  void RunMenuCommand(std::int64_t index);

  UIStaticText* memos_[kRows] = {};
  UIStaticText* names_[kRows] = {};
  UIStaticText* titles_[kRows] = {};
  UIStaticText* jobs_[kRows] = {};
  UIBitmapButton* positionButtons_[kRows] = {};
  UIBitmapButton* okButton_ = nullptr;
  std::vector<MenuEntry> menu_;
  ListState list_;
  int changing_ = -1;
  std::vector<GuildMemberInfo> members_;
  std::map<std::int32_t, PendingPosition> pending_;
};
