// The packets that open, fill or close one window: the buy-or-sell choice of an NPC shop, the warp and
// place lists, the spell lists, the cash shop, the special place's accept prompt, the collection and
// mail box notices; the target modes the server starts, the player's signal and the ping answered at
// once; the repair and merge lists, the storage password's prompts and results, the memorial dungeon
// window, books, the server's music and the on-screen timer.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "core/ClientInfo.h"
#include "core/MsgStringTable.h"
#include "core/SoundMgr.h"
#include "core/Trace.h"
#include "core/WindowIds.h"
#include "core/WindowMessages.h"
#include "game/handlers/GamePacketHandlers.h"
#include "game/requests/GameRequest.h"
#include "platform/api/Clock.h"
#include "res/File.h"
#include "res/ServiceSettings.h"
#include "state/ClientState.h"
#include "ui/UIWindow.h"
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

constexpr int kWinPktRepairRecord = 13;
constexpr int kWinPktMsgRepairItem = 31;
constexpr int kWinPktMsgMergeList = 34;
constexpr int kWinPktMsgRefresh = 60;
constexpr int kWinPktMsgBook = 94;
constexpr int kWinPktBookValue = 272;
constexpr int kWinPktBookPrefixService = 10;
constexpr std::uint16_t kWinPktMergeEmpty = 0x0974;
constexpr int kWinPktTextNoRepair = 424, kWinPktTextCaption = 3574;
constexpr int kWinPktBoxWidth = 280, kWinPktBoxHeight = 120;
constexpr int kWinPktPasswordSet = 2, kWinPktPasswordEnter = 3;
constexpr std::uint32_t kWinPktMemorialColour = 0x64FFFF;
constexpr int kWinPktMemorialName = 61;
constexpr std::uint32_t kWinPktBookMissingColour = 0x0000FF;
// "책이 없습니다" in code page 949, as every text of the chat window.
constexpr const char kWinPktBookMissing[] = "\xC3\xA5\xC0\xCC \xBE\xF8\xBD\xC0\xB4\xCF\xB4\xD9";
constexpr std::uint32_t kWinPktSecond = 1000;

// A modal box with a message text and the storage caption; the answer (OK without windows).
int WinPktBox(int text, int kind) {
  UIWindowMgr* windows = UIWindowMgr::GetInstance();
  if (!windows) return kIdOk;
  return windows->RunModalMessageBox(GetMessageText(text), kind, false, false, 0,
                                     GetMessageText(kWinPktTextCaption), kWinPktBoxWidth, kWinPktBoxHeight,
                                     0);
}

// A name from the server that becomes part of a file path: a plain file name only (no separator, no
// "..", no drive colon, no control byte).
bool WinPktIsPlainName(const std::string& name) {
  if (name.empty() || name.find("..") != std::string::npos) return false;
  return std::none_of(name.begin(), name.end(), [](char c) {
    const auto b = static_cast<unsigned char>(c);
    return b < 0x20 || b == 0x7F || c == '/' || c == '\\' || c == ':';
  });
}

// The memorial dungeon's state by its second time: 2 without one (running out), else 1.
int WinPktMemorialState(std::uint32_t time2) {
  return time2 == 0 ? 2 : 1;
}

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
    {0x01FC, GameHandler<&CGameMode::OnRepairList>},
    {0x096D, GameHandler<&CGameMode::OnMergeList>},
    {0x023A, GameHandler<&CGameMode::OnStorePasswordRequest>},
    {0x02AA, GameHandler<&CGameMode::OnStorePasswordRequest>},
    {0x023C, GameHandler<&CGameMode::OnStorePasswordResult>},
    {0x02AC, GameHandler<&CGameMode::OnStorePasswordResult>},
    {0x02CB, GameHandler<&CGameMode::OnMemorialQueue>},
    {0x02CC, GameHandler<&CGameMode::OnMemorialQueuePosition>},
    {0x02CD, GameHandler<&CGameMode::OnMemorialInfo>},
    {0x02CE, GameHandler<&CGameMode::OnMemorialState>},
    {0x0294, GameHandler<&CGameMode::OnBook>},
    {0x07FE, GameHandler<&CGameMode::OnMusic>},
    {0x01B1, GameHandler<&CGameMode::OnScreenTimer>},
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

// ---- Repair and merge lists ----

void CGameMode::OnRepairList(const PacketView& packet) {
  const int length = std::min<int>(packet.U16(2), packet.Length());
  const int count = length > 4 ? (length - 4) / kWinPktRepairRecord : 0;
  if (count == 0) {
    WinPktBox(kWinPktTextNoRepair, kBoxKindOk);
    return;
  }
  // The window gets copies, which stay until the next list: never addresses in the packet buffer.
  m_repairRecords.assign(static_cast<std::size_t>(count), {});
  for (int i = 0; i < count; ++i)
    for (int b = 0; b < kWinPktRepairRecord; ++b)
      m_repairRecords[static_cast<std::size_t>(i)][static_cast<std::size_t>(b)] =
          packet.U8(4 + i * kWinPktRepairRecord + b);
  UIWindow* window = WinPktReopen(kItemRepairWnd);
  if (!window) return;
  for (const auto& record : m_repairRecords)
    window->SendMsg(nullptr, kWinPktMsgRepairItem, reinterpret_cast<std::intptr_t>(record.data()), 0, 0, 0);
}

void CGameMode::OnMergeList(const PacketView& packet) {
  const int length = std::min<int>(packet.U16(2), packet.Length());
  const int count = length > 4 ? (length - 4) / 2 : 0;
  if (count == 0) {
    GameRequest request(kWinPktMergeEmpty, 2);
    SendRequestOfLength(request, 2);
    return;
  }
  m_mergeIndexes.clear();
  for (int i = 0; i < count; ++i) m_mergeIndexes.push_back(packet.U16(4 + 2 * i));
  UIWindowMgr* windows = WinPktWindows();
  if (UIWindow* window = windows ? windows->MakeWindow(kMergeItemWnd) : nullptr)
    window->SendMsg(nullptr, kWinPktMsgMergeList, reinterpret_cast<std::intptr_t>(m_mergeIndexes.data()),
                    count, 0, 0);
}

// ---- Storage password ----

void CGameMode::OnStorePasswordRequest(const PacketView& packet) {
  // The box below runs the packet loop: everything is read from the packet first.
  const int code = packet.I16(2);
  CClientState& state = g_clientState;
  UIWindowMgr* windows = WinPktWindows();
  switch (code) {
    case 0:
      state.m_storagePasswordState = kWinPktPasswordSet;
      state.m_storagePasswordNew = 1;
      if (WinPktBox(1008, kBoxKindYesNo) == kIdYes && (windows = WinPktWindows()))
        windows->MakeWindow(kStorePasswordInputWnd);
      break;
    case 1:
      state.m_storagePasswordNew = 0;
      state.m_storagePasswordState = kWinPktPasswordEnter;
      if (windows) windows->MakeWindow(kStorePasswordInputWnd);
      break;
    case 8:
      WinPktBox(1009, kBoxKindYesNo);
      break;
    default:
      break;
  }
}

void CGameMode::OnStorePasswordResult(const PacketView& packet) {
  const int code = packet.I16(2);
  CClientState& state = g_clientState;
  auto enterAgain = [] {
    g_clientState.m_storagePasswordNew = 0;
    g_clientState.m_storagePasswordState = kWinPktPasswordEnter;
    if (UIWindowMgr* windows = WinPktWindows()) windows->MakeWindow(kStorePasswordInputWnd);
  };
  auto closeInput = [] {
    if (UIWindowMgr* windows = WinPktWindows()) windows->DeleteWindow(kStorePasswordInputWnd);
  };
  switch (code) {
    case 4:
      closeInput();
      WinPktBox(1015, kBoxKindOk);
      enterAgain();
      break;
    case 5:
      WinPktBox(1010, kBoxKindOk);
      enterAgain();
      break;
    case 6:
      closeInput();
      state.m_storagePasswordKind = 0;
      break;
    case 7:
      WinPktBox(7, kBoxKindOk);
      if (UIWindowMgr* windows = WinPktWindows()) windows->MakeWindow(kStorePasswordInputWnd);
      break;
    case 8:
      WinPktBox(1009, kBoxKindOk);
      state.m_storagePasswordKind = 0;
      break;
    default:
      state.m_storagePasswordKind = 0;
      break;
  }
}

// ---- Memorial dungeon ----

void CGameMode::RefreshMemorialWindow() {
  UIWindowMgr* windows = WinPktWindows();
  if (UIWindow* window = windows ? windows->MakeWindow(kMemorialDunWnd) : nullptr)
    window->SendMsg(nullptr, kWinPktMsgRefresh, 0, 0, 0, 0);
}

void CGameMode::CloseMemorialWindow() {
  if (UIWindowMgr* windows = WinPktWindows()) {
    windows->DeleteWindow(kMemorialDunWnd);
    windows->memorialReopen = false;
  }
}

void CGameMode::OnMemorialQueue(const PacketView& packet) {
  CClientState& state = g_clientState;
  state.m_memorialName = packet.Text(2, kWinPktMemorialName);
  state.m_memorialQueuePosition = packet.U16(63);
  state.m_memorialState = 0;
  RefreshMemorialWindow();
}

void CGameMode::OnMemorialQueuePosition(const PacketView& packet) {
  CClientState& state = g_clientState;
  state.m_memorialQueuePosition = packet.I16(2);
  UIWindowMgr* windows = WinPktWindows();
  if (!windows || !windows->MakeWindow(kMemorialDunWnd)) return;
  if (state.m_memorialQueuePosition < 0) {
    CloseMemorialWindow();
    WriteChatLine(GetMessageText(1345), kWinPktMemorialColour, kChatLineSystem);
    return;
  }
  state.m_memorialState = 0;
  RefreshMemorialWindow();
}

void CGameMode::OnMemorialInfo(const PacketView& packet) {
  CClientState& state = g_clientState;
  state.m_memorialName = packet.Text(2, kWinPktMemorialName);
  state.m_memorialTime1 = packet.U32(63);
  state.m_memorialTime2 = packet.U32(67);
  const int before = state.m_memorialState;
  state.m_memorialState = WinPktMemorialState(state.m_memorialTime2);
  if (state.m_memorialState != before || state.m_memorialTime2 != 0 || state.m_memorialRefresh != 0)
    RefreshMemorialWindow();
}

void CGameMode::OnMemorialState(const PacketView& packet) {
  CClientState& state = g_clientState;
  const std::uint32_t result = packet.U32(2);
  state.m_memorialTime2 = packet.U32(6);
  const int before = state.m_memorialState;
  state.m_memorialState = WinPktMemorialState(state.m_memorialTime2);
  if (result != 0) {
    CloseMemorialWindow();
    if (result >= 1 && result <= 3)
      WriteChatLine(GetMessageText(1345 + static_cast<int>(result)), kWinPktMemorialColour, kChatLineSystem);
    return;
  }
  if (state.m_memorialState != before || state.m_memorialTime2 != 0 || state.m_memorialRefresh != 0)
    RefreshMemorialWindow();
}

// ---- Book, music and the on-screen timer ----

void CGameMode::OnBook(const PacketView& packet) {
  const std::string id = std::to_string(packet.U32(2));
  const std::uint32_t value = packet.U32(6);
  // Service type 10 keeps its books under the client information's folder.
  const std::string folder =
      ServiceType == kWinPktBookPrefixService ? ClientInfo().folderPrefix : std::string();
  CFile file;
  if (!file.Open((folder + "book\\" + id + ".txt").c_str())) {
    ShowChatLine(kWinPktBookMissing, kWinPktBookMissingColour);
    return;
  }
  file.Close();
  UIWindowMgr* windows = WinPktWindows();
  if (UIWindow* window = windows ? windows->MakeWindow(kBookWnd) : nullptr)
    window->SendMsg(nullptr, kWinPktMsgBook, reinterpret_cast<std::intptr_t>(id.c_str()), kWinPktBookValue,
                    value, 0);
}

void CGameMode::OnMusic(const PacketView& packet) {
  CSoundMgr* sound = GetSoundMgr();
  if (!sound || !sound->IsMusicOn()) return;
  const std::string name = packet.Text(2, 24);
  if (!WinPktIsPlainName(name)) {
    Trace("music: the server's music name is no plain file name; nothing plays");
    return;
  }
  const std::string piece = "bgm\\" + name + ".mp3";
  sound->PlayBgm(piece.c_str(), 1);
  if (sound->IsInitOk() && sound->GetBgmName() == piece && !sound->GetStream()) {
    // The piece cannot be played (no such file, or none this client decodes): the map's music, which
    // it stopped, comes back at once instead of silence until the next map.
    Trace("music: " + piece + " cannot be played; the map's music goes on");
    sound->SetMapBgm(g_clientState.GetMapBgmName(m_worldName));
    return;
  }
  sound->restoreMapMusic = true;
}

void CGameMode::OnScreenTimer(const PacketView& packet) {
  CClientState& state = g_clientState;
  const int timerMode = packet.U8(2);
  const std::uint32_t value = packet.U32(3);
  const std::uint32_t now = plat::TimeGetTime();
  // The server's seconds never overflow: a time is held at what the clock counts, a distance from now
  // at what a signed clock difference can tell.
  const auto held = [](std::uint64_t v, std::uint64_t max) {
    return static_cast<std::uint32_t>(std::min(v, max));
  };
  const std::uint32_t ms = held(std::uint64_t{value} * kWinPktSecond, 0xFFFFFFFFu);
  const std::uint32_t span = std::min<std::uint32_t>(ms, 0x7FFFFFFFu);
  switch (timerMode) {
    case 0:
      state.m_screenTimerValue = ms;
      break;
    // The time each mode's drawing reads: mode 1 counts up from the value (the time since a start the
    // value's seconds ago), mode 2 down to nothing (the time left to an end the value's seconds ahead).
    case 1:
      state.m_screenTimerValue = now - span;
      break;
    case 2:
      state.m_screenTimerValue = now + span;
      break;
    case 3:
      state.m_screenTimerValue = held(std::uint64_t{value} * 30 + 29, 0xFFFFFFFFu);
      break;
    default:
      break;
  }
  if (timerMode <= 3) state.m_screenTimerMode = timerMode;
  state.m_screenTimerShown = 1;
  // A timer set anew is a new display: kind 0 shows it for its own five seconds.
  m_timerFirstDrawn = 0;
}
