// The map server's connection and map transition packets: its accept, a map change on the same
// server, a move to another map server with the reconnect that follows, the server clock, the
// disconnect notice, the return to the character selection, the end of a memorial dungeon stay, and
// the map kind, type and property packets with the map and world flags they set.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "actor/Player.h"
#include "core/CoreGlobals.h"
#include "core/ModeController.h"
#include "core/MsgStringTable.h"
#include "core/Trace.h"
#include "core/WindowIds.h"
#include "core/WindowMessages.h"
#include "core/WindowMgrLink.h"
#include "game/handlers/BaseJob.h"
#include "game/handlers/GamePacketHandlers.h"
#include "game/handlers/PacketView.h"
#include "game/mode/GameMode.h"
#include "net/Connection.h"
#include "net/PacketTable.h"
#include "net/ReassemblyPacketMgr.h"
#include "net/ServerAddress.h"
#include "platform/api/Clock.h"
#include "res/ServiceSettings.h"
#include "state/ClientState.h"
#include "ui/ReplayLink.h"
#include "ui/UIWindowMgr.h"
#include "world/GameObject.h"
#include "world/MapPropertyMgr.h"
#include "world/World.h"

namespace {

constexpr int kMapNameField = 16;
constexpr int kDomainField = 128;
constexpr int kMinMapNameLength = 5;  // one character and the four of the extension
constexpr int kBoxWidth = 280, kBoxHeight = 120;
constexpr int kTextCaption = 3574;
constexpr int kTextCannotConnect = 1;
constexpr int kTextMapChangeWait = 121;
constexpr int kTextServerMoveWait = 122;
constexpr int kTextMemorialDungeonClosed = 1349;
constexpr int kTextDisconnectDefault = 3;
constexpr int kMsgToLoginMode = 141;
constexpr int kModalEnd = 170;  // the result that ends a modal box still running
constexpr int kActorMsgServerMove = 8;
constexpr int kReplayRecordPaused = 87;
constexpr int kReqMapServerEnter = 0x0436;
constexpr int kReqMapPropertiesReceived = 0x0447;
constexpr std::uint32_t kSendDelayAfterReconnect = 1000;
constexpr int kLoginSubStateCharServer = 5;
constexpr std::uint32_t kMapPropertyColour = 0xFFFF64;
constexpr std::uint32_t kMapKindColour = 0x9B9BFF;
constexpr int kSystemChatLine = 0;

// The world's flags by what sets them (CWorld::SetMapFlag indices).
constexpr int kWorldW1 = CWorld::kFlagMapMode;
constexpr int kWorldW2 = CWorld::kFlagGuildWar;
constexpr int kWorldW3 = CWorld::kFlagProperty19;
constexpr int kWorldW4 = CWorld::kFlagMode2;
// The client state's map flags A to D.
enum : int { kFlagA = 0, kFlagB = 1, kFlagC = 2, kFlagD = 3 };

// The texts of the disconnect reasons (reason 15 is chosen by the service type).
constexpr std::pair<int, int> kDisconnectTexts[] = {
    {1, 4}, {2, 5}, {3, 241}, {4, 264}, {5, 305}, {9, 529}, {10, 530}, {110, 1589}, {113, 2021},
};
constexpr int kReasonForced = 15;
constexpr int kTextForced = 579;
constexpr int kForcedServiceType = 4;

// The map properties a 0x099B packet carries, by bit.
constexpr int kPropertyBits[] = {7, 8, 9, 15, 16, 17, 18, 19, 20, 40, 41};

constexpr int kJobWithoutPvpNotice = 4047;

const char* TransitionText(int n) {
  return GetMessageText(n);
}

// A map name the packet may carry: from the server, it names a world file and a minimap bitmap, so
// it must stay a plain file name within the map folders.
bool IsPlainMapName(const std::string& name) {
  if (static_cast<int>(name.size()) < kMinMapNameLength) return false;
  if (name.find("..") != std::string::npos) return false;
  return std::none_of(name.begin(), name.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F || c == '/' || c == '\\' || c == ':';
  });
}

// The map name of a transition packet without its extension; empty (logged) when it is refused.
std::string MapNameOf(const PacketView& packet) {
  const std::string name = packet.Text(2, kMapNameField);
  if (!IsPlainMapName(name)) {
    char line[80];
    std::snprintf(line, sizeof line, "game packet 0x%04X: map name refused, packet ignored", packet.Id());
    Trace(line);
    return {};
  }
  return name.substr(0, name.size() - 4);
}

int MapProperty(int mapType, int index) {
  const CMapPropertyMgr* properties = CMapPropertyMgr::GetInstance();
  return properties ? properties->GetProperty(mapType, index) : 0;
}

void SetWorldFlag(CWorld* world, int index) {
  if (world) world->SetMapFlag(index, 1);
}

void AddMapChatLine(int text, std::uint32_t colour) {
  WindowMgrLink().AddChatLine(TransitionText(text), colour, kSystemChatLine);
}

// A recording pauses and a playback holds over a map change.
void PauseReplayForMapChange() {
  IReplayLink& replay = ReplayLink();
  const ReplayState state = replay.GetState();
  if (state == ReplayState::kRecording) {
    replay.SetState(ReplayState::kRecordingHeld);
    WindowMgrLink().SendToWindow(kReplayRECControlWnd, kReplayRecordPaused);
    if (UIWindowMgr* windows = UIWindowMgr::GetInstance()) windows->DeleteWindow(kReplayRECControlWnd);
  } else if (state == ReplayState::kPlaying) {
    replay.SetState(ReplayState::kPlayingHeld);
  }
}

int RunBox(int text, int kind) {
  UIWindowMgr* windows = UIWindowMgr::GetInstance();
  if (!windows) return kIdOk;
  return windows->RunModalMessageBox(TransitionText(text), kind, false, false, 0,
                                     TransitionText(kTextCaption), kBoxWidth, kBoxHeight, 0);
}

void EndRunningBox() {
  if (UIWindowMgr* windows = UIWindowMgr::GetInstance()) windows->SetModalResult(kModalEnd);
}

void PutU32(std::vector<std::uint8_t>& p, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) p[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
}

void CopyMapName(const std::string& name) {
  char(&target)[sizeof CClientState::m_currentMapName] = g_clientState.m_currentMapName;
  std::memset(target, 0, sizeof target);
  std::memcpy(target, name.data(), std::min(name.size(), sizeof target - 1));
}

}  // namespace

void InstallTransitionHandlers() {
  static constexpr GameHandlerEntry kEntries[] = {
      {0x0073, GameHandler<&CGameMode::OnMapAccept>},
      {0x02EB, GameHandler<&CGameMode::OnMapAcceptEx>},
      {0x0091, GameHandler<&CGameMode::OnMapChange>},
      {0x0092, GameHandler<&CGameMode::OnServerMove>},
      {0x0AC7, GameHandler<&CGameMode::OnServerMoveDomain>},
      {0x007F, GameHandler<&CGameMode::OnServerTick>},
      {0x0081, GameHandler<&CGameMode::OnDisconnectReason>},
      {0x00B3, GameHandler<&CGameMode::OnReturnToCharSelect>},
      {0x02D5, GameHandler<&CGameMode::OnMemorialDungeonClosed>},
      {0x0199, GameHandler<&CGameMode::OnMapKind>},
      {0x01D6, GameHandler<&CGameMode::OnMapType>},
      {0x099B, GameHandler<&CGameMode::OnMapProperties>},
  };
  InstallGameHandlers(kEntries);
}

// ---- Map accept ----

void CGameMode::OnMapAccept(const PacketView& packet) {
  CClientState& state = g_clientState;
  state.SetServerTick(packet.U32(2));
  const PacketView::Position at = packet.PackedPosition(6);
  state.SetPlayerPos(at.x, at.y, at.direction);
  const std::string world =
      std::string(state.m_currentMapName, strnlen(state.m_currentMapName, sizeof state.m_currentMapName)) +
      ".rsw";
  g_modeController.SwitchMode(kModeGame, world.c_str());
  if (CConnection* connection = Connection()) connection->SetHold(false);
}

void CGameMode::OnMapAcceptEx(const PacketView& packet) {
  PauseReplayForMapChange();
  g_clientState.m_mapAcceptFlag = packet.U8(11);
  OnMapAccept(packet);
}

// ---- Map change on the same server ----

void CGameMode::OnMapChange(const PacketView& packet) {
  const std::string name = MapNameOf(packet);
  if (name.empty()) return;
  CClientState& state = g_clientState;
  state.m_posX = packet.I16(18);
  state.m_posY = packet.I16(20);
  PauseReplayForMapChange();
  if (name !=
      std::string(state.m_currentMapName, strnlen(state.m_currentMapName, sizeof state.m_currentMapName))) {
    CopyMapName(name);
    g_modeController.SwitchMode(kModeGame, (name + ".rsw").c_str());
    OpenWindow(kWaitWnd);
    WindowMgrLink().SendToWindow(kWaitWnd, kWndMsgWaitText,
                                 reinterpret_cast<std::intptr_t>(TransitionText(kTextMapChangeWait)), 17, 1);
    EndRunningBox();
    state.ResetMapValues();
  } else {
    ResetWorldForSameMap();
    EnterMap();
    FadeOut(0);
    fadeInPending = true;  // the same map again: the picture and the music come back at the next frame
  }
  // A map change ends the first status entry of kind 200 or 201.
  if (UIWindowMgr* windows = UIWindowMgr::GetInstance()) {
    auto& icons = windows->statusIcons;
    const auto it = std::find_if(icons.begin(), icons.end(), [](const UIWindowMgr::StatusIconEntry& e) {
      return e.kind == 200 || e.kind == 201;
    });
    if (it != icons.end()) icons.erase(it);
  }
  state.ReturnMailAttachments();
  state.ClearMailAttachments();
}

// ---- Move to another map server ----

void CGameMode::OnServerMove(const PacketView& packet) {
  const std::string name = MapNameOf(packet);
  if (name.empty()) return;
  ReconnectMapServer(name, packet.I16(18), packet.I16(20), packet.U32(22), packet.U16(26), "");
}

void CGameMode::OnServerMoveDomain(const PacketView& packet) {
  const std::string name = MapNameOf(packet);
  if (name.empty()) return;
  ReconnectMapServer(name, packet.I16(18), packet.I16(20), packet.U32(22), packet.U16(26),
                     packet.Text(28, kDomainField));
}

void CGameMode::ReconnectMapServer(const std::string& mapName, int x, int y, std::uint32_t address, int port,
                                   const std::string& domain) {
  CClientState& state = g_clientState;
  m_actorNames.clear();
  m_characterNames.clear();
  state.ResetMapValues();
  state.ClearInventoryAndEquipment();
  CopyMapName(mapName);
  state.m_posX = x;
  state.m_posY = y;
  // The address arrives in network order: its first byte is the first number of the dotted text.
  ServerAddress& server = state.m_mapServerAddress;
  server = ServerAddress();
  std::snprintf(server.ip, sizeof server.ip, "%u.%u.%u.%u", address & 0xFF, (address >> 8) & 0xFF,
                (address >> 16) & 0xFF, address >> 24);
  server.port = port;
  std::memcpy(server.domain, domain.data(), std::min(domain.size(), sizeof server.domain - 1));
  CConnection* connection = Connection();
  if (connection) connection->Disconnect();
  if (UIWindowMgr* windows = UIWindowMgr::GetInstance()) windows->statusIcons.clear();
  m_serverWait = 1;
  m_serverWaitTime = plat::TimeGetTime();
  if (m_world && m_world->player) m_world->player->SendMsg(nullptr, kActorMsgServerMove, 0, 0, 0, 0);

  auto showWait = [this] {
    OpenWindow(kWaitWnd);
    WindowMgrLink().SendToWindow(kWaitWnd, kWndMsgWaitText,
                                 reinterpret_cast<std::intptr_t>(TransitionText(kTextServerMoveWait)), 16, 1);
    EndRunningBox();
  };
  if (ReplayPlayback || !connection) {
    showWait();
    return;
  }
  m_connected = connection->Connect(server) ? 1 : 0;
  if (m_connected) {
    if (CReassemblyPacketMgr* keys = CReassemblyPacketMgr::GetInstance()) keys->Next(1);
    const std::uint32_t now = plat::TimeGetTime();
    connection->SetSendNotBefore(now + kSendDelayAfterReconnect);
    std::vector<std::uint8_t> enter(19, 0);
    enter[0] = static_cast<std::uint8_t>(kReqMapServerEnter & 0xFF);
    enter[1] = static_cast<std::uint8_t>(kReqMapServerEnter >> 8);
    PutU32(enter, 2, static_cast<std::uint32_t>(state.m_accountId));
    PutU32(enter, 6, static_cast<std::uint32_t>(state.m_charId));
    PutU32(enter, 10, static_cast<std::uint32_t>(state.m_loginId1));
    PutU32(enter, 14, now);
    enter[18] = static_cast<std::uint8_t>(state.GetCharSex());
    SendRequest(std::move(enter));
    connection->SetHold(true);
    showWait();
    return;
  }
  connection->Disconnect();
  // A box without a button could never be answered: the player gets its OK button.
  if (RunBox(kTextCannotConnect, kBoxKindOk) != kBoxClosed) SendMsg(kMsgToLoginMode);
}

// ---- Server clock ----

void CGameMode::OnServerTick(const PacketView& packet) {
  const std::uint32_t tick = packet.U32(2);
  if (m_tickReplyCount == 0) {
    g_clientState.SetServerTick(tick);
  } else {
    g_clientState.CorrectServerTick(tick);
  }
  if (m_tickReplyCount < std::numeric_limits<std::int32_t>::max()) ++m_tickReplyCount;
  m_tickReplyPending = 1;
  g_clientState.AddPingSample(plat::TimeGetTime() - m_lastTickRequestTime);
}

// ---- Disconnect, return to the character selection, memorial dungeon ----

void CGameMode::OnDisconnectReason(const PacketView& packet) {
  // The box runs the packet loop: the reason is read before it starts.
  const int reason = packet.U8(2);
  if (CConnection* connection = Connection()) connection->Disconnect();
  int text = kTextDisconnectDefault;
  for (const auto& [code, message] : kDisconnectTexts) {
    if (code == reason) text = message;
  }
  if (reason == kReasonForced) text = ServiceType == kForcedServiceType ? kTextForced : 0;
  if (text != 0) RunBox(text, kBoxKindOk);
  SendMsg(kMsgToLoginMode);
}

void CGameMode::OnReturnToCharSelect(const PacketView& packet) {
  if (packet.U8(2) != 1) return;
  if (CConnection* connection = Connection()) connection->Disconnect();
  FirstLoginSubState = kLoginSubStateCharServer;
  g_modeController.SwitchMode(kModeLogin, "login.rsw");
}

void CGameMode::OnMemorialDungeonClosed(const PacketView&) {
  if (!WindowMgrLink().IsWindowOpen(kMemorialDunWnd)) return;
  CloseMemorialWindow();
  if (CConnection* connection = Connection()) connection->Disconnect();
  if (RunBox(kTextMemorialDungeonClosed, kBoxKindOk) != kBoxClosed) SendMsg(kMsgToLoginMode);
}

// ---- Map kind, type and properties ----

void CGameMode::OnMapKind(const PacketView& packet) {
  CClientState& state = g_clientState;
  state.m_mapFlags[kFlagA] = state.m_mapFlagADefault;
  switch (packet.U16(2)) {
    case 1:
    case 5:
      SetWorldFlag(m_world, kWorldW1);
      break;
    case 2:
      SetWorldFlag(m_world, kWorldW4);
      break;
    case 3:
      SetWorldFlag(m_world, kWorldW2);
      state.m_mapFlags[kFlagA] = 1;
      break;
    case 4:
      AddMapChatLine(855, kMapKindColour);
      break;
    default:
      break;
  }
  if (MapProperty(state.m_mapType, 15)) state.m_mapFlags[kFlagA] = 1;
  if (ServiceType != 0) {
    if (CMapPropertyMgr* properties = CMapPropertyMgr::GetInstance()) properties->Clear();
  }
}

void CGameMode::OnMapType(const PacketView& packet) {
  CClientState& state = g_clientState;
  state.m_mapFlags[kFlagA] = state.m_mapFlagADefault;
  const int type = packet.U16(2);
  state.m_mapType = type;
  if (type == 5 || type == 6) {
    SetWorldFlag(m_world, kWorldW1);
  } else if (type != 11 && type != 12) {
    if (MapProperty(type, 9) || type == 8 || type == 18) {
      SetWorldFlag(m_world, kWorldW2);
      state.m_mapFlags[kFlagA] = 1;
    } else if (type == 19) {
      SetWorldFlag(m_world, kWorldW3);
      SetWorldFlag(m_world, kWorldW1);
    }
  }
  if (MapProperty(type, 15)) state.m_mapFlags[kFlagA] = 1;
  // The statuses' effects again, for the rules of the new map type.
  if (!state.m_statusRefreshGuard && m_world) {
    if (auto* player = dynamic_cast<CPlayer*>(m_world->player)) player->ReapplyStatusEffects();
  }
}

void CGameMode::OnMapProperties(const PacketView& packet) {
  CClientState& state = g_clientState;
  const int type = packet.U16(2);
  const std::uint32_t bits = packet.U32(4);
  if (CMapPropertyMgr* properties = CMapPropertyMgr::GetInstance()) {
    for (std::size_t bit = 0; bit < std::size(kPropertyBits); ++bit)
      properties->SetProperty(type, kPropertyBits[bit], static_cast<int>((bits >> bit) & 1u));
  }
  state.m_mapType = type;
  state.m_mapFlags[kFlagA] = state.m_mapFlagADefault;
  state.m_mapFlags[kFlagB] = state.m_mapFlags[kFlagC] = state.m_mapFlags[kFlagD] = 0;
  if (MapProperty(type, 15)) state.m_mapFlags[kFlagA] = 1;
  if (MapProperty(type, 16)) state.m_mapFlags[kFlagB] = 1;
  if (MapProperty(type, 17)) state.m_mapFlags[kFlagC] = 1;
  if (MapProperty(type, 18)) state.m_mapFlags[kFlagD] = 1;
  if (MapProperty(type, 9)) SetWorldFlag(m_world, kWorldW2);
  if (MapProperty(type, 19)) SetWorldFlag(m_world, kWorldW3);
  if (GetBaseJob(state.GetRidingJobId()) == kJobWithoutPvpNotice && MapProperty(type, 41) == 0)
    AddMapChatLine(2381, kMapPropertyColour);
  if (MapProperty(type, 20)) AddMapChatLine(1772, kMapPropertyColour);
  SendRequest({static_cast<std::uint8_t>(kReqMapPropertiesReceived & 0xFF),
               static_cast<std::uint8_t>(kReqMapPropertiesReceived >> 8)});
}
