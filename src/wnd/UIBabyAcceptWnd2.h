#pragma once
// The adoption confirmation (110): message text 888 about what an adopted character cannot do; OK or
// Enter accepts, cancel refuses (mode message 174 with the requester's id and 1 or 0); either closes
// it.
#include <cstdint>
#include <vector>

#include "wnd/UIExchangeAcceptWnd.h"

class UIBabyAcceptWnd2 : public UIExchangeAcceptWnd {
 public:
  static constexpr int kMsgRequest = 91;  // requester id
  static constexpr int kModeAnswer = 174;

  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;
  void GetStateRecords(std::vector<std::uint8_t>& out) override;

  static void Register();
};
