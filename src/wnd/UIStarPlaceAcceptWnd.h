#pragma once
// The star place question (119): message text 1263 for place kind 10, message text 1028 for any other;
// OK or Enter confirms (mode message 191 with the kind), cancel only closes; either closes the prompt.
#include <cstdint>
#include <vector>

#include "wnd/UIExchangeAcceptWnd.h"

class UIStarPlaceAcceptWnd : public UIExchangeAcceptWnd {
 public:
  static constexpr int kMsgKind = 91;  // place kind
  static constexpr int kModeAnswer = 191;

  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;
  void GetStateRecords(std::vector<std::uint8_t>& out) override;
  std::int32_t PlaceKind() const { return m_placeKind; }

  static void Register();

 private:
  std::int32_t m_placeKind = 0;
};
