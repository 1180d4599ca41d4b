#pragma once
// The guild invitation prompt (70): "(guild name)" and message text 377, the name cut to 259 bytes; OK
// or Enter joins, cancel refuses (mode message 114 with the guild's id and 1 or 0); either closes the
// prompt.
#include <cstdint>
#include <vector>

#include "wnd/UIExchangeAcceptWnd.h"

class UIJoinGuildAcceptWnd : public UIExchangeAcceptWnd {
 public:
  static constexpr int kMsgInvite = 73;  // guild id, guild name
  static constexpr int kModeAnswer = 114;

  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;
  void GetStateRecords(std::vector<std::uint8_t>& out) override;
  std::int32_t GuildId() const { return m_storedValue; }

  static void Register();
};
