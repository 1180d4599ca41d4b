#pragma once
// The party settings (window 53): the party's sharing rules as three pairs of radio buttons, how
// experience is shared, how items are picked up and how they are distributed. In a party (the tall
// layout, 245 high) only its leader may change them, and OK sends game mode message 260 only when a
// value differs from the party's; outside a party (180 high, without the experience pair) OK asks the
// game mode to form the party with the two item rules (message 169). Its place is kept in its saved
// rectangle.
#include <cstdint>

#include "ui/UIFrameWnd.h"

class UIRadioBtn;
struct WindowInfoRecord;

class UIPartySettingWnd : public UIFrameWnd {
 public:
  static constexpr int kWidth = 280, kPartyHeight = 245, kNoPartyHeight = 180;
  static constexpr int kPartyOffset = 70, kNoPartyOffset = 5;
  static constexpr int kModeMakeParty = 169, kModePartyOptions = 260;
  static constexpr int kTextLeaderOnly = 294;
  static constexpr std::uint32_t kLeaderOnlyColour = 0xFFFF64;

  void StoreInfo() override;
  void OnCreate(int width, int height) override;
  void OnDraw() override;
  // Only a press on the title strip moves the window.
  void OnLBtnDown(int x, int y) override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  // The party's current options as the radios show them: experience (2 shows as 0), pick-up and
  // distribution, each 0 or 1.
  static void ReadPartyOptions(int& exp, int& pickup, int& distribute);

  bool InPartyLayout() const { return m_layoutOffset == kPartyOffset; }
  int ExpShare() const { return m_expShare; }
  int ItemPickup() const { return m_itemPickup; }
  int ItemDistribute() const { return m_itemDistribute; }
  UIRadioBtn* Radio(int pair, int index) const;

  static void Register();

 private:
  void CheckPair(int pair);
  void Confirm();

  UIRadioBtn* m_expRadios[2] = {};
  int m_expShare = 0;
  UIRadioBtn* m_pickupRadios[2] = {};
  int m_itemPickup = 0;
  UIRadioBtn* m_distributeRadios[2] = {};
  int m_itemDistribute = 0;
  WindowInfoRecord* m_rectInfo = nullptr;
  int m_layoutOffset = 0;
};
