#include "wnd/UIItemCompositionWnd.h"

#include <string>

#include "core/MsgStringTable.h"
#include "core/WindowIds.h"
#include "game/handlers/PacketView.h"
#include "game/mode/GameMode.h"
#include "state/ClientState.h"
#include "ui/WindowFactory.h"
#include "wnd/DialogWindowSupport.h"
#include "wnd/GameWindowSupport.h"

namespace {

constexpr int kTextCompoundTitle = 522;
constexpr int kCompoundDefaultX = 220, kCompoundDefaultY = 140;
enum : std::uint16_t {
  kCompoundRecordBegin = 22350,
  kCompoundRecordEnd = 22351,
  kCompoundRecordPacket = 22353,
  kCompoundListPacket = 0x017B,
};

}  // namespace

void UIItemCompositionWnd::OnCreate(int width, int height) {
  UIItemIdentifyWnd::OnCreate(width, height);
  m_title = GetMessageText(kTextCompoundTitle);
  m_secondValue = 0;
}

void UIItemCompositionWnd::Answer(int button) {
  if (button != kIdOk && button != kIdCancel) return;
  bool found = false;
  const InventoryItem entry = GetSelectedEntry(found);
  const bool chosen = button == kIdOk && found;
  const std::int32_t card = m_cardIndex;
  dialogwnd::CloseWindow(kItemCompositionWnd);
  gamewnd::SendToMode(kModeCompound, chosen ? entry.index : -1, chosen ? card : -1);
}

void UIItemCompositionWnd::RestoreState(const std::uint8_t* data, std::uint32_t length) {
  std::vector<std::uint8_t> packet;
  if (!ReadListPacket(data, length, kCompoundRecordBegin, kCompoundRecordPacket, kCompoundRecordEnd, packet))
    return;
  if (CGameMode* mode = dialogwnd::GameMode())
    mode->OnCardList(PacketView(packet.data(), static_cast<int>(packet.size())));
}

std::int64_t UIItemCompositionWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                           std::int64_t v3, std::int64_t v4) {
  if (message != kMsgCard) return UIItemIdentifyWnd::SendMsg(sender, message, v1, v2, v3, v4);
  m_cardIndex = static_cast<std::int32_t>(v1);
  if (m_cardIndex != 0) {
    const InventoryItem card = g_clientState.GetInventoryItemByIndex(m_cardIndex);
    m_title = std::string(GetMessageText(kTextCompoundTitle)) + " (" + card.GetDisplayName() + ")";
    Invalidate();
  }
  return 0;
}

void UIItemCompositionWnd::GetStateRecords(std::vector<std::uint8_t>& out) {
  WriteListPacket(out, kCompoundRecordBegin, kCompoundRecordPacket, kCompoundRecordEnd, kCompoundListPacket);
}

void UIItemCompositionWnd::Register() {
  WindowClass cls;
  cls.make = [](int id, int) -> UIWindow* {
    return dialogwnd::MakeSized(new UIItemCompositionWnd, id, kWidth, kHeight, kCompoundDefaultX,
                                kCompoundDefaultY);
  };
  RegisterWindowClass(kItemCompositionWnd, std::move(cls));
}
