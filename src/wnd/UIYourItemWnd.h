#pragma once
// The bind-on-equip question (138): message text 1327; OK sends the equip request 0x0998 (the item's
// inventory index, 16 bits, and its equip location, 32 bits) itself through the connection, cancel
// only closes; either closes the prompt.
#include <cstdint>
#include <vector>

#include "wnd/UIExchangeAcceptWnd.h"

class UIYourItemWnd : public UIExchangeAcceptWnd {
 public:
  static constexpr int kMsgItem = 91;  // inventory index, equip location
  static constexpr std::uint16_t kEquipRequest = 0x0998;
  static constexpr int kEquipRequestLength = 8;

  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;
  // The request's bytes.
  static std::vector<std::uint8_t> EquipRequest(std::int32_t index, std::int32_t location);

  static void Register();

 private:
  std::int32_t m_itemIndex = 0;
  std::int32_t m_equipLocation = 0;
};
