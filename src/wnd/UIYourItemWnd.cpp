#include "wnd/UIYourItemWnd.h"

#include <algorithm>

#include "core/MsgStringTable.h"
#include "core/WindowIds.h"
#include "net/VelConnection.h"
#include "ui/WindowFactory.h"
#include "wnd/DialogWindowSupport.h"
#include "wnd/GameWindowSupport.h"

namespace {
constexpr int kTextBindOnEquip = 1327;
}  // namespace

std::vector<std::uint8_t> UIYourItemWnd::EquipRequest(std::int32_t index, std::int32_t location) {
  const auto u = [](std::int64_t v, int shift) {
    return static_cast<std::uint8_t>(static_cast<std::uint64_t>(v) >> shift);
  };
  return {u(kEquipRequest, 0), u(kEquipRequest, 8), u(index, 0),     u(index, 8),
          u(location, 0),      u(location, 8),      u(location, 16), u(location, 24)};
}

std::int64_t UIYourItemWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                    std::int64_t v3, std::int64_t v4) {
  switch (message) {
    case kMsgItem:
      m_itemIndex = static_cast<std::int32_t>(v1);
      m_equipLocation = static_cast<std::int32_t>(v2);
      ShowQuestion(GetMessageText(kTextBindOnEquip));
      return 0;
    case kWndMsgNotice: {
      if (v1 != kIdOk && v1 != kIdCancel) return 0;
      if (v1 == kIdOk) {
        std::vector<std::uint8_t> packet = EquipRequest(m_itemIndex, m_equipLocation);
        // The table's length for the id; the buffer holds at least that many bytes.
        const int length = CConnection::GetPacketSize(kEquipRequest);
        if (length > 0) {
          packet.resize(std::max<std::size_t>(packet.size(), static_cast<std::size_t>(length)), 0);
          if (CVelConnection* connection = CVelConnection::GetInstance())
            connection->Send(length, packet.data());
        }
      }
      dialogwnd::CloseWindow(kYourItemWnd);
      return 0;
    }
    case kWndMsgStateRecords:
      return 0;
    default:
      return PromptMsg(sender, message, v1, v2, v3, v4);
  }
}

void UIYourItemWnd::Register() {
  WindowClass cls;
  cls.make = [](int id, int) -> UIWindow* { return MakePrompt(new UIYourItemWnd, id); };
  RegisterWindowClass(kYourItemWnd, std::move(cls));
}
