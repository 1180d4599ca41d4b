#pragma once
// The item merge question (163): message text 1584 (the items used are consumed); OK closes the
// exchange windows (160, 161), asks for the exchange (mode message 267 with 0), closes the prompt and
// empties the client state's shop lists; cancel only closes.
#include <cstdint>

#include "wnd/UIExchangeAcceptWnd.h"

class UIMixAcceptWnd : public UIExchangeAcceptWnd {
 public:
  static constexpr int kMsgAsk = 91;  // a value (not shown)
  static constexpr int kModeExchange = 267;

  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  static void Register();
};
