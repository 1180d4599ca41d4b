// The packets that open, fill or close one window: the buy-or-sell choice of an NPC shop, the warp and
// place lists, the spell lists, the cash shop, the special place's accept prompt, the collection and
// mail box notices; the target modes the server starts, the player's signal and the ping answered at
// once.
#include <cstdint>
#include <string>

#include "core/WindowIds.h"
#include "game/handlers/GamePacketHandlers.h"
#include "game/requests/GameRequest.h"
#include "ui/UIWindowMgr.h"
#include "world/World.h"

namespace {

constexpr int kWinPktMsgNpcId = 28;
constexpr int kWinPktMsgItem = 27;
constexpr int kWinPktMsgSkill = 59;
constexpr int kWinPktMsgPlace = 34;
constexpr int kWinPktMsgSpell = 31;
constexpr int kWinPktMsgCash = 120;
constexpr int kWinPktMsgPlaceNumber = 91;
constexpr int kWinPktMsgCollection = 80;
constexpr int kWinPktActorMsgSignal = 149;
constexpr int kWinPktNameWidth = 16;
constexpr int kWinPktNameCut = 15;
constexpr int kWinPktTargetSubMode = 2;
constexpr std::uint16_t kWinPktCashShopFailed = 0x0844;
constexpr std::uint16_t kWinPktPingAnswer = 0x0A2A;
constexpr std::uint16_t kWinPktWarpListEx = 0x0ABE;

// The pseudo skill and value of each target mode.
struct WinPktTargetMode {
  std::uint16_t id;
  std::int32_t skill;
  std::int32_t aux;
};
constexpr WinPktTargetMode kWinPktTargetModes[] = {
    {0x019E, 10000, 5}, {0x01E4, 20000, 5}, {0x01F8, 20001, 5}, {0x08B4, 40000, 1}};

UIWindowMgr* WinPktWindows() {
  return UIWindowMgr::GetInstance();
}

UIWindow* WinPktReopen(int id) {
  UIWindowMgr* windows = WinPktWindows();
  if (!windows) return nullptr;
  windows->DeleteWindow(id);
  return windows->MakeWindow(id);
}

void WinPktText(UIWindow* window, int message, const std::string& text) {
  window->SendMsg(nullptr, message, reinterpret_cast<std::int64_t>(text.c_str()), 0, 0, 0);
}

const GameHandlerEntry kWindowPacketHandlers[] = {
    {0x00C4, GameHandler<&CGameMode::OnShopChoice>},
    {0x011C, GameHandler<&CGameMode::OnWarpList>},
    {0x0ABE, GameHandler<&CGameMode::OnWarpList>},
    {0x0ABF, GameHandler<&CGameMode::OnPlaceList>},
    {0x01CD, GameHandler<&CGameMode::OnSpellList>},
    {0x0442, GameHandler<&CGameMode::OnSpellListEx>},
    {0x0845, GameHandler<&CGameMode::OnPremiumShopOpen>},
    {0x0A2B, GameHandler<&CGameMode::OnPremiumShopOpen>},
    {0x09E7, GameHandler<&CGameMode::OnMailBoxNotice>},
    {0x0253, GameHandler<&CGameMode::OnPlaceAccept>},
    {0x08B6, GameHandler<&CGameMode::OnCollectionNotice>},
    {0x019E, GameHandler<&CGameMode::OnTargetMode>},
    {0x01E4, GameHandler<&CGameMode::OnTargetMode>},
    {0x01F8, GameHandler<&CGameMode::OnTargetMode>},
    {0x08B4, GameHandler<&CGameMode::OnTargetMode>},
    {0x0AB8, GameHandler<&CGameMode::OnPlayerSignal>},
    {0x0A29, GameHandler<&CGameMode::OnPing>},
};

}  // namespace

void InstallWindowPacketHandlers() {
  InstallGameHandlers(kWindowPacketHandlers);
}

void CGameMode::OnShopChoice(const PacketView& packet) {
  m_worldClickLock = 1;
  UIWindowMgr* windows = WinPktWindows();
  if (!windows) return;
  if (UIWindow* choice = windows->MakeWindow(kChooseSellBuyWnd))
    choice->SendMsg(nullptr, kWinPktMsgNpcId, packet.U32(2), 0, 0, 0);
  for (int id : {kItemShopWnd, kItemPurchaseWnd, kItemSellWnd}) windows->DeleteWindow(id);
}

void CGameMode::OnWarpList(const PacketView& packet) {
  const bool extended = packet.Id() == kWinPktWarpListEx;
  const int skillAt = extended ? 4 : 2;
  const int namesAt = extended ? 6 : 4;
  // The fixed form holds four names; the longer one as many whole names as its length gives.
  const int count = extended ? (packet.Length() - namesAt) / kWinPktNameWidth : 4;
  UIWindow* window = WinPktReopen(kChooseWarpWnd);
  if (!window) return;
  window->SendMsg(nullptr, kWinPktMsgSkill, packet.U16(skillAt), 0, 0, 0);
  for (int i = 0; i < count; ++i) {
    const std::string name =
        packet.Text(namesAt + i * kWinPktNameWidth, extended ? kWinPktNameCut : kWinPktNameWidth);
    if (!name.empty()) WinPktText(window, kWinPktMsgItem, name);
  }
  WinPktText(window, kWinPktMsgItem, "cancel");
}

void CGameMode::OnPlaceList(const PacketView& packet) {
  const int count = (packet.Length() - 4) / kWinPktNameWidth;
  UIWindow* window = WinPktReopen(kShowWarpWnd);
  if (!window) return;
  for (int i = 0; i < count; ++i) {
    const std::string name = packet.Text(4 + i * kWinPktNameWidth, kWinPktNameCut);
    if (!name.empty()) WinPktText(window, kWinPktMsgPlace, name);
  }
}

void CGameMode::OnSpellList(const PacketView& packet) {
  constexpr int kSpellCount = 7;
  bool any = false;
  for (int i = 0; i < kSpellCount; ++i) any = any || packet.U32(2 + 4 * i) != 0;
  if (!any) return;
  UIWindowMgr* windows = WinPktWindows();
  UIWindow* window = windows ? windows->MakeWindow(kSpellListWnd) : nullptr;
  if (!window) return;
  for (int i = 0; i < kSpellCount; ++i)
    if (const std::uint32_t skill = packet.U32(2 + 4 * i))
      window->SendMsg(nullptr, kWinPktMsgSpell, skill, 0, 0, 0);
}

void CGameMode::OnSpellListEx(const PacketView& packet) {
  const int count = (packet.Length() - 8) / 2;
  if (count <= 0) return;
  UIWindowMgr* windows = WinPktWindows();
  UIWindow* window = windows ? windows->MakeWindow(kSpellListWnd) : nullptr;
  if (!window) return;
  window->SendMsg(nullptr, kWinPktMsgItem, packet.U32(4), 0, 0, 0);
  for (int i = 0; i < count; ++i) window->SendMsg(nullptr, kWinPktMsgSpell, packet.U16(8 + 2 * i), 0, 0, 0);
}

void CGameMode::OnPremiumShopOpen(const PacketView& packet) {
  UIWindowMgr* windows = WinPktWindows();
  if (windows && windows->GetWindow(kZCashWnd)) {
    windows->DeleteWindow(kZCashWnd);
    return;
  }
  UIWindow* shop = windows ? windows->MakeWindow(kZCashWnd) : nullptr;
  if (shop) {
    shop->SendMsg(nullptr, kWinPktMsgCash, packet.U32(2), packet.U32(6), 0, 0);
    return;
  }
  GameRequest request(kWinPktCashShopFailed, 2);
  SendRequestOfLength(request, 2);
}

void CGameMode::OnMailBoxNotice(const PacketView& packet) {
  UIWindowMgr* windows = WinPktWindows();
  if (!windows) return;
  if (packet.U8(2) == 1) {
    if (!windows->GetWindow(kOpenMailBoxWnd)) windows->MakeWindow(kOpenMailBoxWnd);
    return;
  }
  windows->DeleteWindow(kOpenMailBoxWnd);
}

void CGameMode::OnPlaceAccept(const PacketView& packet) {
  UIWindowMgr* windows = WinPktWindows();
  if (UIWindow* window = windows ? windows->MakeWindow(kStarPlaceAcceptWnd) : nullptr)
    window->SendMsg(nullptr, kWinPktMsgPlaceNumber, packet.U8(2), 0, 0, 0);
}

void CGameMode::OnCollectionNotice(const PacketView& packet) {
  UIWindowMgr* windows = WinPktWindows();
  if (UIWindow* window = windows ? windows->GetWindow(kCollectionSystemWnd) : nullptr)
    window->SendMsg(nullptr, kWinPktMsgCollection, 1, packet.U8(2) != 0 ? 7 : 3, 0, 0);
}

void CGameMode::OnTargetMode(const PacketView& packet) {
  for (const WinPktTargetMode& mode : kWinPktTargetModes) {
    if (mode.id != packet.Id()) continue;
    m_interactionMode = kWinPktTargetSubMode;
    m_interactionSkillId = mode.skill;
    m_interactionSkillAux = mode.aux;
    m_interactionSkillLevel = 0;
  }
}

void CGameMode::OnPlayerSignal(const PacketView&) {
  if (m_world && m_world->player) SendActorMsg(m_world->player, kWinPktActorMsgSignal);
}

void CGameMode::OnPing(const PacketView& packet) {
  GameRequest request(kWinPktPingAnswer, 6);
  request.U32(2, packet.U32(2));
  SendRequestOfLength(request, 6);
}
