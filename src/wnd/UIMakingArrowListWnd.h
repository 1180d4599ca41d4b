#pragma once
// The crafting list (94, "LIST"): the items that can be made, by item id. OK answers with the chosen
// item's id: mode message 153 for list kind 2 (arrows), 208 with the kind for the others; cancel
// answers -1 the same way; either closes the list. It keeps no placement record.
#include <cstdint>
#include <vector>

#include "wnd/UIItemIdentifyWnd.h"

class UIMakingArrowListWnd : public UIItemIdentifyWnd {
 public:
  static constexpr int kMsgKind = 34;  // the list kind (16 bits)
  static constexpr int kArrowKind = 2;
  static constexpr int kModeArrow = 153;
  static constexpr int kModeMake = 208;

  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;
  void GetStateRecords(std::vector<std::uint8_t>& out) override;
  std::int16_t Kind() const { return m_kind; }

  static void Register();

 protected:
  void Answer(int button) override;
  // Message 31: the item id itself.
  void AddEntry(std::int64_t v1, std::int64_t v2) override;
  void RestoreState(const std::uint8_t* data, std::uint32_t length) override;
  void UpdateTitle() override;

 private:
  std::int16_t m_kind = 0;
};
