// The messages of a trade with another player (request, answer, items and money offered, confirm,
// cancel, commit), of the storage (put in, take out, close) and of the cart (moves between the
// inventory, the cart and the storage, removing the cart); and the closing of the NPC dialog and shop
// windows that a trade request or answer runs first (requests/GameModeNpcRequests.cpp).
#include <cstdint>

#include "core/MsgStringTable.h"
#include "core/WindowIds.h"
#include "core/WindowMgrLink.h"
#include "game/mode/GameMode.h"
#include "game/requests/GameRequest.h"
#include "res/ServiceSettings.h"
#include "state/ClientState.h"
#include "ui/ReplayLink.h"
#include "ui/UIWindowMgr.h"

namespace {

enum : std::uint16_t {
  kReqTradeRequest = 0x00E4,
  kReqTradeAnswer = 0x00E6,
  kReqTradeAdd = 0x00E8,
  kReqTradeConfirm = 0x00EB,
  kReqTradeCancel = 0x00ED,
  kReqTradeCommit = 0x00EF,
  kReqStorageClose = 0x00F7,
  kReqCartRemove = 0x012A,
  kReqInventoryToStorage = 0x0364,
  kReqStorageToInventory = 0x0365,
  kReqInventoryToCart = 0x0126,
  kReqCartToInventory = 0x0127,
  kReqStorageToCart = 0x0128,
  kReqCartToStorage = 0x0129,
};
constexpr int kMsgCloseShops = 40;
constexpr int kTradeServiceWithPrompt = 6;
constexpr int kTextTradePromptOpen = 72;
constexpr int kTextAlreadyOffered = 51;
constexpr int kTextOfferFull = 297;
constexpr std::uint32_t kTradeRefusalColour = 0x000000FF;
// The replay's event of an add to the trade: its count.
constexpr std::uint16_t kReplayEventTradeAdd = 903;
constexpr std::uint16_t kReplayTradeAddEventLength = 10;

// The requests that carry nothing but their id, by message.
struct BareRequest {
  int message;
  std::uint16_t id;
};
constexpr BareRequest kBareRequests[] = {
    {52, kReqTradeConfirm}, {53, kReqTradeCancel}, {54, kReqTradeCommit}, {57, kReqStorageClose},
    {80, kReqCartRemove},   {132, kReqCartRemove}, {133, kReqCartRemove},
};

// The transfers: the request of each message and the list its index names.
enum class SourceList : std::uint8_t { kInventory, kStorage, kCart };
struct Transfer {
  int message;
  std::uint16_t id;
  SourceList source;
};
constexpr Transfer kTransfers[] = {
    {55, kReqInventoryToStorage, SourceList::kInventory}, {56, kReqStorageToInventory, SourceList::kStorage},
    {76, kReqInventoryToCart, SourceList::kInventory},    {77, kReqCartToInventory, SourceList::kCart},
    {78, kReqStorageToCart, SourceList::kStorage},        {79, kReqCartToStorage, SourceList::kCart},
};

std::uint32_t TradeValue32(std::int64_t value) {
  return static_cast<std::uint32_t>(value);
}

}  // namespace

std::int64_t CGameMode::MsgTradeRequest(const GameMessage& message) {
  if (ServiceType == kTradeServiceWithPrompt && WindowMgrLink().IsWindowOpen(kExchangeAcceptWnd)) {
    ShowChatNotice(kTextTradePromptOpen, kTradeRefusalColour);
    return 0;
  }
  SendMsg(kMsgCloseShops);
  g_clientState.ClearShopLists();
  const std::string name = FindActorName(static_cast<int>(message.v[0]));
  if (name.empty()) return 0;
  m_tradePartnerName = name;
  GameRequest request(kReqTradeRequest, 6);
  request.U32(2, TradeValue32(message.v[0]));
  SendFixedRequest(request);
  return 0;
}

std::int64_t CGameMode::MsgTradeAnswer(const GameMessage& message) {
  SendMsg(kMsgCloseShops);
  g_clientState.ClearShopLists();
  GameRequest request(kReqTradeAnswer, 3);
  request.U8(2, TradeValue32(message.v[0]));
  SendFixedRequest(request);
  return 0;
}

std::int64_t CGameMode::MsgTradeAddItem(const GameMessage& message) {
  const auto index = static_cast<std::int32_t>(message.v[0]);
  const auto count = static_cast<std::int32_t>(message.v[1]);
  CClientState& state = g_clientState;
  if (state.IsInMyTrade(index)) {
    ShowChatNotice(kTextAlreadyOffered, kTradeRefusalColour);
    return 0;
  }
  if (state.IsMyTradeFull() && index != 0) {
    ShowChatNotice(kTextOfferFull, kTradeRefusalColour);
    return 0;
  }
  if (m_tradeAddPending) return 0;
  GameRequest request(kReqTradeAdd, 8);
  request.U16(2, static_cast<std::uint32_t>(index)).U32(4, static_cast<std::uint32_t>(count));
  SendFixedRequest(request);
  m_lastTradeAddCount = count;
  m_tradeAddPending = 1;
  IReplayLink& replay = ReplayLink();
  if (replay.GetState() == ReplayState::kRecording) {
    GameRequest record(kReplayEventPacketId, kReplayTradeAddEventLength);
    record.U16(2, kReplayEventTradeAdd).U16(4, kReplayTradeAddEventLength);
    record.U32(6, static_cast<std::uint32_t>(m_lastTradeAddCount));
    replay.WriteRecord(kReplayTradeAddEventLength, record.Data(kReplayTradeAddEventLength),
                       RecordStamp::kElapsed, 0);
  }
  return 0;
}

std::int64_t CGameMode::MsgTradeBareRequest(const GameMessage& message) {
  for (const BareRequest& bare : kBareRequests) {
    if (bare.message != message.id) continue;
    GameRequest request(bare.id, 2);
    SendFixedRequest(request);
    return 0;
  }
  return 0;
}

std::int64_t CGameMode::MsgItemTransfer(const GameMessage& message) {
  const Transfer* transfer = nullptr;
  for (const Transfer& t : kTransfers)
    if (t.message == message.id) transfer = &t;
  if (!transfer) return 0;
  const auto index = static_cast<std::int32_t>(message.v[0]);
  // The entry shows as in transit until the server answers; an index the list does not hold marks
  // nothing, and the request goes out all the same.
  CClientState& state = g_clientState;
  switch (transfer->source) {
    case SourceList::kInventory:
      state.MarkInventoryItem(index);
      break;
    case SourceList::kStorage:
      state.MarkStorageItem(index);
      break;
    case SourceList::kCart:
      state.MarkCartItem(index);
      break;
  }
  GameRequest request(transfer->id, 8);
  request.U16(2, static_cast<std::uint32_t>(index)).U32(4, TradeValue32(message.v[1]));
  SendFixedRequest(request);
  return 0;
}
