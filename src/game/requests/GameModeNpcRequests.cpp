// The requests of an NPC conversation: the contact, the "next" button, the menu choice, the number and
// text inputs and the close; the NPC shop's buy-or-sell choice and its purchase and sell lists; the NPC
// illustration the dialog shows; and the closing of the NPC dialog and shop windows.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "core/WindowIds.h"
#include "game/mode/GameMode.h"
#include "game/requests/GameRequest.h"
#include "platform/api/Clock.h"
#include "state/ClientState.h"
#include "state/InventoryItem.h"
#include "ui/UIWindowMgr.h"
#include "world/GameObject.h"
#include "world/World.h"

namespace {

enum : std::uint16_t {
  kReqNpcContact = 0x0090,
  kReqNpcMenuChoice = 0x00B8,
  kReqNpcNext = 0x00B9,
  kReqNpcNumber = 0x0143,
  kReqNpcClose = 0x0146,
  kReqNpcText = 0x01D5,
  kReqNpcShopChoice = 0x00C5,
  kReqNpcShopBuy = 0x00C8,
  kReqNpcShopSell = 0x00C9,
};
constexpr int kNpcActorMsgStop = 8;
// The shop messages: buy the purchase list, sell the sell list; the choice of selling.
constexpr int kMsgNpcShopBuyList = 34;
constexpr int kMsgNpcShopSell = 37;
constexpr std::uint32_t kNpcServerWaitJob = 45;
constexpr int kNpcMsgIllustrationOff = 100;
constexpr std::size_t kNpcTextRequestHead = 8;
constexpr std::size_t kNpcRequestMaxLength = 0xFFFF;
// A shop list request holds a 4-byte head and 4 bytes per entry, 2048 bytes at most.
constexpr std::size_t kNpcShopListHead = 4;
constexpr std::size_t kNpcShopListEntry = 4;
constexpr std::size_t kNpcShopListMax = 2048;

// The windows message 40 closes.
constexpr int kNpcShopWindows[] = {kSayDialogWnd,
                                   kChooseWnd,
                                   kChooseSellBuyWnd,
                                   kItemShopWnd,
                                   kItemPurchaseWnd,
                                   kItemSellWnd,
                                   kMerchantItemShopWnd,
                                   kMerchantItemPurchaseWnd,
                                   kItemCollectionWnd,
                                   kItemParamChangeDisplayWnd,
                                   kBuyingStoreItemShopWnd,
                                   kBuyingStoreItemSellWnd,
                                   kBuyingStoreMirrorSellListWnd};

std::uint32_t NpcRequestValue32(std::int64_t value) {
  return static_cast<std::uint32_t>(value);
}

void NpcRequestCloseWindow(int id) {
  if (UIWindowMgr* windows = UIWindowMgr::GetInstance()) windows->DeleteWindow(id);
}

// The numeric item id of a list entry's id text (0 for a text that is no number).
std::uint32_t NpcShopItemNumber(const std::string& idText) {
  return static_cast<std::uint32_t>(std::strtoul(idText.c_str(), nullptr, 10));
}

}  // namespace

std::int64_t CGameMode::MsgNpcContact(const GameMessage& message) {
  const auto* contact = message.Record<const NpcContact>(0);
  if (!contact) return 0;
  if (m_world && m_world->player) m_world->player->SendMsg(nullptr, kNpcActorMsgStop, 0, 0, 0, 0);
  if (contact->job == kNpcServerWaitJob) {
    if (m_serverWait == 1) return 0;
    m_serverWait = 1;
    m_serverWaitTime = plat::TimeGetTime();
  }
  GameRequest request(kReqNpcContact, 7);
  request.U32(2, contact->targetId).U8(6, contact->type);
  SendFixedRequest(request);
  return 0;
}

std::int64_t CGameMode::MsgNpcNext(const GameMessage& message) {
  GameRequest request(kReqNpcNext, 6);
  request.U32(2, NpcRequestValue32(message.v[0]));
  SendFixedRequest(request);
  return 0;
}

std::int64_t CGameMode::MsgNpcMenuChoice(const GameMessage& message) {
  GameRequest request(kReqNpcMenuChoice, 7);
  request.U32(2, NpcRequestValue32(message.v[1])).U8(6, NpcRequestValue32(message.v[0]));
  SendFixedRequest(request);
  return 0;
}

std::int64_t CGameMode::MsgNpcClose(const GameMessage& message) {
  m_worldClickLock = 0;
  NpcRequestCloseWindow(kSayDialogWnd);
  NpcRequestCloseWindow(kChooseWnd);
  GameRequest request(kReqNpcClose, 6);
  request.U32(2, NpcRequestValue32(message.v[0]));
  SendFixedRequest(request);
  return 0;
}

std::int64_t CGameMode::MsgNpcNumberInput(const GameMessage& message) {
  const std::uint32_t npcId = NpcRequestValue32(message.v[0]);
  if (!m_world || !m_world->GetActor(npcId)) return 0;
  GameRequest request(kReqNpcNumber, 10);
  request.U32(2, npcId).U32(6, NpcRequestValue32(message.v[1]));
  SendFixedRequest(request);
  return 0;
}

std::int64_t CGameMode::MsgNpcTextInput(const GameMessage& message) {
  const std::uint32_t npcId = NpcRequestValue32(message.v[0]);
  if (npcId != 0 && (!m_world || !m_world->GetActor(npcId))) return 0;
  std::string_view text = message.Text(1) ? message.Text(1) : "";
  // The length field is 16 bits: a longer text is cut so that it still tells the truth.
  const std::size_t room = kNpcRequestMaxLength - kNpcTextRequestHead - 1;
  if (text.size() > room) text = text.substr(0, room);
  const std::size_t length = kNpcTextRequestHead + text.size() + 1;
  GameRequest request(kReqNpcText, length);
  request.U32(4, npcId).Text(kNpcTextRequestHead, text, text.size() + 1);
  SendVariableRequest(request, static_cast<int>(length));
  return 0;
}

std::int64_t CGameMode::MsgNpcShopChoice(const GameMessage& message) {
  if (m_playerDead) return 0;
  GameRequest request(kReqNpcShopChoice, 7);
  request.U32(2, NpcRequestValue32(message.v[0])).U8(6, message.id == kMsgNpcShopSell ? 1 : 0);
  SendFixedRequest(request);
  return 0;
}

std::int64_t CGameMode::MsgNpcShopBuyOrSell(const GameMessage& message) {
  const bool buying = message.id == kMsgNpcShopBuyList;
  const int count = buying ? g_clientState.GetPurchaseItemCount() : g_clientState.GetShopSellItemCount();
  const std::size_t length = kNpcShopListHead + kNpcShopListEntry * static_cast<std::size_t>(count);
  // A list too long for one request is neither sent nor dropped: lists and windows stay.
  if (length > kNpcShopListMax) return 0;
  GameRequest request(buying ? kReqNpcShopBuy : kReqNpcShopSell, length);
  request.U16(2, static_cast<std::uint32_t>(length));
  for (int n = 0; n < count; ++n) {
    const std::size_t at = kNpcShopListHead + kNpcShopListEntry * static_cast<std::size_t>(n);
    if (buying) {
      const InventoryItem item = g_clientState.GetPurchaseItemAt(n);
      request.U16(at, static_cast<std::uint32_t>(item.count)).U16(at + 2, NpcShopItemNumber(item.itemId));
    } else {
      const InventoryItem item = g_clientState.GetShopSellItemAt(n);
      request.U16(at, static_cast<std::uint32_t>(item.index))
          .U16(at + 2, static_cast<std::uint32_t>(item.count));
    }
  }
  if (count > 0 && !m_playerDead) SendVariableRequest(request, static_cast<int>(length));
  g_clientState.ClearShopLists();
  for (int id : {kChooseSellBuyWnd, kItemShopWnd, buying ? kItemPurchaseWnd : kItemSellWnd})
    NpcRequestCloseWindow(id);
  return 0;
}

std::int64_t CGameMode::MsgNpcIllustration(const GameMessage& message) {
  m_illustrationPlace = static_cast<std::int32_t>(message.v[1]);
  std::string name = message.Text(0) ? message.Text(0) : "";
  if (name.find(".bmp") == std::string::npos && name.find(".BMP") == std::string::npos) name += ".bmp";
  m_illustrationName = name;
  return 0;
}

std::int64_t CGameMode::MsgCloseShopWindows(const GameMessage&) {
  m_worldClickLock = 0;
  for (int id : kNpcShopWindows) NpcRequestCloseWindow(id);
  static const char kNoIllustration[] = "";
  SendMsg(kNpcMsgIllustrationOff, reinterpret_cast<std::int64_t>(kNoIllustration), -1);
  return 0;
}
