#pragma once
// The making target list (window 79) of packet 0x018D: one row per item the player can make; OK opens
// the material window (80) for the chosen item at this list's place, Cancel asks the game mode for the
// making request with target 0 (mode message 130, request 0x018E all zero); OK on an empty list only
// closes it.
#include <cstdint>
#include <vector>

#include "wnd/UIItemListRequestWnd.h"

class UIMakeTargetListWnd : public UIItemListRequestWnd {
 public:
  static constexpr std::uint32_t kEntrySize = 4;  // item id
  static constexpr int kModeMakeItem = 130;
  static constexpr int kMsgTarget = 40;  // to the material window: (item id)

  UIMakeTargetListWnd();

  static void Register();

 protected:
  void AddEntry(std::int64_t v1, std::int64_t v2) override;
  std::vector<std::uint8_t> EntryRecordData(std::size_t row) const override;
  void RestoreEntry(const std::uint8_t* data) override;
  void AnswerEmpty() override;
  void AnswerRow(std::size_t row) override;
  void AnswerCancel() override;
};
