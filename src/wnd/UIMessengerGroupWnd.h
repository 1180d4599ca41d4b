#pragma once
// The messenger (window 34): the friend list and the party list on two tabs chosen by radio buttons.
// Each row shows an online mark (the leader's mark on the party tab), the name and, while online, the
// map; the party tab puts an HP gauge under every online member whose actor is known (the player, or an
// actor of the world). Seven buttons and a pop-up menu give
// the actions: whisper, delete a friend, expel a party member, leave the party, hand over the lead,
// invite a friend into the party, and the side window of the tab (friend options, party settings). The
// window resizes in steps of a row from its grip and keeps its place in its record (the tab there is the
// one the hot keys chose).
#include <cstdint>
#include <string>
#include <vector>

#include "state/PartyMemberInfo.h"
#include "ui/UIFrameWnd.h"
#include "ui/UiText.h"

class UIBitmapButton;
class UIPcGage;
class UIRadioBtn;
class UIResizer;
class UIScrollBar;
class UIStaticText;
struct WindowInfoRecord;

class UIMessengerGroupWnd : public UIFrameWnd {
 public:
  static constexpr int kRowHeight = 23, kListTop = 17, kGauges = 40, kMaxFriends = 40;
  static constexpr int kMinWidth = 166, kMinHeight = 180;
  static constexpr int kIdHp = 34, kIdWhisper = 217, kIdInfo = 218, kIdSide = 219, kIdRemove = 220,
                       kIdLeave = 221, kIdLock = 362, kIdFirstButton = 216;
  static constexpr int kModeDeleteFriend = 177, kModeExpel = 62, kModeLeave = 61, kModeHandOver = 261,
                       kModeInvite = 59, kModeCommand58 = 269;
  static constexpr int kTextFriends = 102, kTextParty = 103;
  enum : int { kFriendTab = 0, kPartyTab = 1 };

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void StoreInfo() override;
  void OnLBtnDown(int x, int y) override;
  void OnLBtnUp(int x, int y) override;
  // While the window is dragged its side window follows it.
  void OnMouseMove(int x, int y) override;
  void OnLBtnDblClk(int x, int y) override;
  void OnRBtnUp(int x, int y) override;
  void OnWheel(int delta) override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  // The entry under a point (its name's width decides), or -1.
  int HitTestEntry(int x, int y) const;
  int Tab() const { return tab_; }
  int Selected() const { return selected_; }
  int VisibleRows() const { return visible_; }
  const std::vector<PartyMemberInfo>& Entries() const { return entries_; }
  std::string Title() const;
  UIBitmapButton* Button(int k) const { return k >= 0 && k < 7 ? buttons_[k] : nullptr; }
  UIRadioBtn* Radio(int k) const { return k >= 0 && k < 2 ? radios_[k] : nullptr; }
  UIPcGage* Gauge(int index) const { return index >= 0 && index < kGauges ? gauges_[index] : nullptr; }
  const std::vector<MenuEntry>& MenuEntries() const { return menu_; }

  static void Register();

 private:
  void Reload();
  void UpdateScroll();
  void PlaceGauges();
  void ResizeTo(int width, int height);
  void SelectTab(UIWindow* sender, std::int64_t which);
  void RunButton(int id, UIWindow* sender);
  void BuildMenu();
  void RunMenuCommand(std::int64_t index);
  const PartyMemberInfo* SelectedEntry() const;
  UIWindow* SideWindow() const;
  void PlaceSideWindow() const;
  void PlaceLockButtons();

  WindowInfoRecord* record_ = nullptr;
  std::vector<PartyMemberInfo> entries_;
  std::vector<MenuEntry> menu_;
  int first_ = 0, visible_ = 5, selected_ = -1;
  bool scrollable_ = false;
  int tab_ = kPartyTab;
  UIPcGage* gauges_[kGauges] = {};
  UIScrollBar* bar_ = nullptr;
  UIRadioBtn* radios_[2] = {};
  UIStaticText* title_ = nullptr;
  UIBitmapButton* close_ = nullptr;
  UIBitmapButton* buttons_[7] = {};
  UIResizer* grip_ = nullptr;
};
