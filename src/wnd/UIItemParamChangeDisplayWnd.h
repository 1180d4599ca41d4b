#pragma once
// The item comparison box (window 50): how wearing an item would change the character's total attack
// and defence: the current total, an arrow (up red, down blue, a grey bar for no change) and the new
// total of each ("ITEMPARAMCHANGEDISPLAYWNDINFO"). The two values of an item are the two of its
// parameter entry in the item tables (an entry with another number of values counts as none).
// Message 64 (item id text, value) compares an item; message 60 counts the worn items again.
#include <cstdint>
#include <string>

#include "state/InventoryItem.h"
#include "ui/UIFrameWnd.h"

struct WindowInfoRecord;

class UIItemParamChangeDisplayWnd : public UIFrameWnd {
 public:
  static constexpr int kMsgCompare = 64;
  static constexpr int kTextAttack = 269, kTextDefence = 270;
  static constexpr int kWornSlots = 8;  // equipment positions 0 to 7
  static constexpr std::size_t kItemIdBytes = 15;

  void StoreInfo() override;
  void OnCreate(int width, int height) override;
  void OnDraw() override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  // The current totals: the worn items' values, an item covering locations already counted once.
  void SumEquippedValues();
  // A copy of the first worn item whose locations share one with the mask; cleared when none (or -1).
  static InventoryItem FindReplacedItem(std::int32_t locationMask);

  std::int32_t CurrentAttack() const { return m_currentAttack; }
  std::int32_t NewAttack() const { return m_newAttack; }
  std::int32_t CurrentDefence() const { return m_currentDefence; }
  std::int32_t NewDefence() const { return m_newDefence; }
  const std::string& ItemIdText() const { return m_itemIdText; }
  // -1 lower, 0 equal, 1 higher: the arrow drawn for attack (0) or defence (1).
  int Trend(int which) const;

  static void Register();

 private:
  void Compare(bool readItem);

  std::int32_t m_currentAttack = 0, m_newAttack = 0, m_currentDefence = 0, m_newDefence = 0;
  std::int32_t m_itemAttack = 0, m_itemDefence = 0, m_replacedAttack = 0, m_replacedDefence = 0;
  std::string m_itemIdText = "512";
  std::int64_t m_value = 0;
  WindowInfoRecord* m_info = nullptr;
};
