#pragma once
// The party invitation prompt (35): "(party name)" and message text 94; OK or Enter joins, cancel
// refuses (mode message 60 with the party's id and 1 or 0); either closes the prompt.
#include <cstdint>
#include <vector>

#include "wnd/UIExchangeAcceptWnd.h"

class UIJoinPartyAcceptWnd : public UIExchangeAcceptWnd {
 public:
  static constexpr int kMsgInvite = 56;  // party id, party name
  static constexpr int kModeAnswer = 60;

  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;
  void GetStateRecords(std::vector<std::uint8_t>& out) override;
  std::int32_t PartyId() const { return m_storedValue; }

  static void Register();
};
