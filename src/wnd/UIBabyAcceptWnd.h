#pragma once
// The adoption request prompt (105): "(name)" and message text 794. OK does not answer yet: it opens
// the confirmation (110) with the requester's id and name; cancel refuses at once (mode message 174
// with the id and 0). Either closes this prompt.
#include <cstdint>
#include <vector>

#include "wnd/UIExchangeAcceptWnd.h"

class UIBabyAcceptWnd : public UIExchangeAcceptWnd {
 public:
  static constexpr int kMsgRequest = 91;  // requester id, name
  static constexpr int kModeAnswer = 174;

  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;
  void GetStateRecords(std::vector<std::uint8_t>& out) override;

  static void Register();
};
