// The trade with another player, as the server reports it: the acknowledgement of the player's own
// added item or money, the partner's offered items and money, the cancellation and the final result.
// An offered item leaves the inventory only when the server acknowledges it, and goes back when the
// trade fails or is cancelled.
#include <cstdint>
#include <string>

#include "core/MsgStringTable.h"
#include "core/Trace.h"
#include "core/WindowIds.h"
#include "core/WindowMessages.h"
#include "core/WindowMgrLink.h"
#include "game/handlers/GameModeItemRecords.h"
#include "game/handlers/GamePacketHandlers.h"
#include "math/Saturating.h"
#include "state/ClientState.h"
#include "ui/UIWindowMgr.h"

namespace {

constexpr int kTradeMsgEndDrag = 18;
constexpr int kMsgCancelTrade = 53;
constexpr int kSystemLineKind = 0;
constexpr std::uint32_t kTradeFailureColour = 0x000000FF;
constexpr std::uint32_t kTradeDoneColour = 0x00FFFF00;
constexpr int kTextTradeCancelled = 74;
constexpr int kTextTradeDone = 75;
constexpr int kTextTradeFailed = 76;
constexpr int kTradeIndexMoney = 0;
constexpr std::int32_t kPartnerItemIndex = -1;
constexpr int kPartnerOptionsAt = 20;
constexpr std::uint16_t kPartnerItemWithOptions = 0x0A09;

// The refusals of an added item or amount, by the acknowledgement's result (0 is the acceptance;
// 2 is refused without a line).
struct AddRefusal {
  int result;
  int text;
};
constexpr AddRefusal kAddRefusals[] = {{1, 73}, {3, 1938}, {4, 1939}};

void CloseTradeWindow(int id) {
  if (UIWindowMgr* windows = UIWindowMgr::GetInstance()) windows->DeleteWindow(id);
}

}  // namespace

void CGameMode::ShowChatNotice(int text, std::uint32_t colour) {
  IWindowMgrLink& windows = WindowMgrLink();
  windows.SendMsg(kMgrShowChat, 0, 0, 0, 0);
  windows.AddChatLine(GetMessageText(text), colour, kSystemLineKind);
}

void CGameMode::OnTradeAddAck(const PacketView& packet) {
  // Only one add is asked for at a time: an acceptance moves the amount of that add, once. One that
  // answers no add (a repeated one, or one with no trade) would move the last amount again, out of
  // the inventory into an offer nobody sees. A playback's adds are replayed without the request.
  const bool awaited = m_tradeAddPending != 0 || IsReplayPlayback();
  m_tradeAddPending = 0;
  const int index = packet.I16(2);
  const int result = packet.U8(4);
  for (const AddRefusal& refusal : kAddRefusals)
    if (refusal.result == result) ShowChatNotice(refusal.text, kTradeFailureColour);
  if (result != 0) return;
  if (!awaited) {
    Trace("trade: acceptance of index " + std::to_string(index) + " without an add awaiting it; ignored");
    return;
  }
  CClientState& state = g_clientState;
  if (index == kTradeIndexMoney) {
    state.m_money = SaturatingSub(state.m_money, m_lastTradeAddCount);
    state.RedrawWindows();
    state.SetMyTradeMoney(SaturatingAdd(state.m_myTradeMoney, m_lastTradeAddCount));
    return;
  }
  InventoryItem item = state.GetInventoryItemByIndex(index);
  // An index the inventory does not hold offers nothing, and no more is offered than the entry
  // holds: a returned offer then never adds items the inventory did not have.
  if (item.index == 0 || item.index != index) return;
  if (m_lastTradeAddCount < item.count) item.count = m_lastTradeAddCount;
  if (item.count <= 0) return;
  state.AddMyTradeItem(item);
}

void CGameMode::OnPartnerTradeItem(const PacketView& packet) {
  const std::uint16_t itemId = packet.U16(2);
  const std::int32_t count = packet.I32(5);
  if (count < 0) SendMsg(kMsgCancelTrade);
  CClientState& state = g_clientState;
  if (itemId == 0) {
    state.SetPartnerTradeMoney(count);
    return;
  }
  if (state.CountPartnerTradeItems() >= kTradeSlotCount) {
    Trace("trade: the partner's offer holds ten items; item " + std::to_string(itemId) + " dropped");
    return;
  }
  InventoryItem item;
  item.Clear();
  item.type = packet.U8(4);
  item.SetItemId(itemId);
  item.count = count;
  item.identified = packet.U8(9);
  item.damaged = packet.U8(10);
  item.refine = packet.U8(11);
  for (int i = 0; i < 4; ++i) item.card[i] = packet.U16(12 + 2 * i);
  item.index = kPartnerItemIndex;
  if (packet.Id() == kPartnerItemWithOptions) ReadItemOptions(packet, kPartnerOptionsAt, item);
  state.AddPartnerTradeItem(item);
}

void CGameMode::OnTradeCancelled(const PacketView&) {
  m_tradeAddPending = 0;
  SendMsg(kTradeMsgEndDrag);
  CloseTradeWindow(kExchangeWnd);
  CloseTradeWindow(kExchangeAcceptWnd);
  m_tradeOpen = 0;
  g_clientState.ReturnTradeOffer();
  WindowMgrLink().RefreshItemWindows();
  ShowChatNotice(kTextTradeCancelled, kTradeFailureColour);
}

void CGameMode::OnTradeResult(const PacketView& packet) {
  SendMsg(kTradeMsgEndDrag);
  CloseTradeWindow(kExchangeWnd);
  IWindowMgrLink& windows = WindowMgrLink();
  windows.SendMsg(kMgrShowChat, 0, 0, 0, 0);
  switch (packet.U8(2)) {
    case 0:
      windows.AddChatLine(GetMessageText(kTextTradeDone), kTradeDoneColour, kSystemLineKind);
      break;
    case 1:
      m_tradeOpen = 0;
      g_clientState.ReturnTradeOffer();
      windows.RefreshItemWindows();
      windows.AddChatLine(GetMessageText(kTextTradeFailed), kTradeFailureColour, kSystemLineKind);
      break;
    default:
      break;
  }
}

void InstallTradeHandlers() {
  static constexpr GameHandlerEntry kEntries[] = {
      {0x00EA, GameHandler<&CGameMode::OnTradeAddAck>},
      {0x080F, GameHandler<&CGameMode::OnPartnerTradeItem>},
      {0x0A09, GameHandler<&CGameMode::OnPartnerTradeItem>},
      {0x00EE, GameHandler<&CGameMode::OnTradeCancelled>},
      {0x00F0, GameHandler<&CGameMode::OnTradeResult>},
  };
  InstallGameHandlers(kEntries);
}
