#pragma once
// The weapon refine list (window 111) of packet 0x0221: one row per weapon; OK asks the game mode to
// refine the chosen one (mode message 183 with its inventory index, request 0x0222), Cancel and OK on
// an empty list answer -1. A second list while it is open adds its rows after the others.
#include <cstdint>
#include <vector>

#include "wnd/UIItemListRequestWnd.h"

class UIWeaponRefineWnd : public UIItemListRequestWnd {
 public:
  static constexpr std::uint32_t kEntrySize = 8;  // item id, inventory index
  static constexpr int kModeRefine = 183;

  UIWeaponRefineWnd();

  const std::vector<std::int32_t>& InventoryIndexes() const { return m_indexes; }

  static void Register();

 protected:
  void AddEntry(std::int64_t v1, std::int64_t v2) override;
  std::vector<std::uint8_t> EntryRecordData(std::size_t row) const override;
  void RestoreEntry(const std::uint8_t* data) override;
  void AnswerEmpty() override;
  void AnswerRow(std::size_t row) override;
  void AnswerCancel() override;

 private:
  std::vector<std::int32_t> m_indexes;
};
