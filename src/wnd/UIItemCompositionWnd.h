#pragma once
// The card compounding list (74): the items a card can go into; its title names the card. OK answers
// with the chosen item's inventory index and the card's (mode message 124), or (-1, -1) when no item is
// chosen; cancel answers (-1, -1); either closes the list.
#include <cstdint>
#include <vector>

#include "wnd/UIItemIdentifyWnd.h"

class UIItemCompositionWnd : public UIItemIdentifyWnd {
 public:
  static constexpr int kMsgCard = 77;  // the card's inventory index
  static constexpr int kModeCompound = 124;

  void OnCreate(int width, int height) override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;
  void GetStateRecords(std::vector<std::uint8_t>& out) override;
  std::int32_t CardIndex() const { return m_cardIndex; }

  static void Register();

 protected:
  void Answer(int button) override;
  void RestoreState(const std::uint8_t* data, std::uint32_t length) override;

 private:
  std::int32_t m_cardIndex = 0;
  std::int32_t m_secondValue = 0;
};
