#pragma once
// The repair list (window 107) of packet 0x01FC: one row per item as its 13-byte entry came; OK
// asks the game mode to repair the chosen entry (mode message 175 with the entry, request 0x01FD),
// Cancel and OK on an empty list answer -1.
#include <array>
#include <cstdint>
#include <vector>

#include "wnd/UIItemListRequestWnd.h"

class UIItemRepairWnd : public UIItemListRequestWnd {
 public:
  static constexpr std::uint32_t kEntrySize = 13;
  using RepairEntry = std::array<std::uint8_t, kEntrySize>;
  static constexpr int kModeRepair = 175;

  UIItemRepairWnd();

  const std::vector<RepairEntry>& Entries() const { return m_entries; }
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
  std::vector<RepairEntry> m_entries;
  std::vector<std::int32_t> m_indexes;
};
