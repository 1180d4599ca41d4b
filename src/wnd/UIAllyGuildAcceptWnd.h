#pragma once
// The alliance prompt (window 72): another guild asks for an alliance (packet 0x0171, message 74 with
// the requester id and the guild name); OK or Enter accepts, cancel refuses (mode message 120 with the
// requester id and 1 or 0). Escape leaves it open.
#include <cstdint>

#include "wnd/UIExchangeAcceptWnd.h"

class UIAllyGuildAcceptWnd : public UIExchangeAcceptWnd {
 public:
  static constexpr int kMsgRequest = 74;
  static constexpr int kModeAnswer = 120;

  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;
  std::uint32_t RequesterId() const { return m_requesterId; }

  static void Register();

 private:
  std::uint32_t m_requesterId = 0;
};
