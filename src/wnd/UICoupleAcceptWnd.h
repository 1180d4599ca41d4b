#pragma once
// The marriage proposal prompt (104): "(name)" and message text 737; OK or Enter accepts, cancel
// refuses (mode message 168 with the requester's id and 1 or 0); either closes the prompt.
#include <cstdint>

#include "wnd/UIExchangeAcceptWnd.h"

class UICoupleAcceptWnd : public UIExchangeAcceptWnd {
 public:
  static constexpr int kMsgProposal = 90;  // requester id, name
  static constexpr int kModeAnswer = 168;

  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  static void Register();
};
