#pragma once
// The friend request prompt (109): message text 818 with the requester's name; OK or Enter accepts,
// cancel refuses (mode message 176 with the requester's account and character ids and 1 or 0); either
// closes the prompt.
#include <cstdint>
#include <vector>

#include "wnd/UIExchangeAcceptWnd.h"

class UIJoinFriendAcceptWnd : public UIExchangeAcceptWnd {
 public:
  static constexpr int kMsgRequest = 95;  // account id, character id, name
  static constexpr int kModeAnswer = 176;

  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;
  void GetStateRecords(std::vector<std::uint8_t>& out) override;

  static void Register();

 private:
  std::int32_t m_requesterAccountId = 0;
  std::int32_t m_requesterCharId = 0;
};
