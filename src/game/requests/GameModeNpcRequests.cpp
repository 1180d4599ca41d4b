// The requests of an NPC conversation: the contact, the "next" button, the menu choice, the number and
// text inputs and the close; the NPC illustration the dialog shows; and the closing of the NPC dialog
// and shop windows.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "core/WindowIds.h"
#include "game/mode/GameMode.h"
#include "game/requests/GameRequest.h"
#include "platform/api/Clock.h"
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
};
constexpr int kNpcActorMsgStop = 8;
constexpr std::uint32_t kNpcServerWaitJob = 45;
constexpr int kNpcMsgIllustrationOff = 100;
constexpr std::size_t kNpcTextRequestHead = 8;
constexpr std::size_t kNpcRequestMaxLength = 0xFFFF;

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

std::int64_t CGameMode::MsgNpcIllustration(const GameMessage& message) {
  m_illustrationPlace = static_cast<std::int32_t>(message.v[1]);
  std::string name = message.Text(0) ? message.Text(0) : "";
  if (name.find(".bmp") == std::string::npos && name.find(".BMP") == std::string::npos) name += ".bmp";
  m_illustrationName = name;
  return 0;
}

std::int64_t CGameMode::MsgCloseShopWindows(const GameMessage&) {
  m_worldClickLock = 0;
  m_shopFlag = 0;
  for (int id : kNpcShopWindows) NpcRequestCloseWindow(id);
  static const char kNoIllustration[] = "";
  SendMsg(kNpcMsgIllustrationOff, reinterpret_cast<std::int64_t>(kNoIllustration), -1);
  return 0;
}
