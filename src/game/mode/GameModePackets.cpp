// The game mode's packet loop: one pass polls the connection, takes every whole packet (during a
// replay's playback every due recorded one), offers it to the replay recorder and hands it to its
// handler through the packet table. The table's rows say which family each id belongs to; ids the
// game mode does not own empty the connection's queues, as the protocol asks.
#include <bitset>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "core/CoreGlobals.h"
#include "core/FrameTimer.h"
#include "core/ModeController.h"
#include "core/MsgStringTable.h"
#include "core/Trace.h"
#include "core/WindowIds.h"
#include "core/WindowMessages.h"
#include "core/WindowMgrLink.h"
#include "game/GameGlobals.h"
#include "game/handlers/GamePacketHandlers.h"
#include "game/handlers/PacketView.h"
#include "game/mode/GameMode.h"
#include "net/Connection.h"
#include "net/NetGlobals.h"
#include "net/PacketTable.h"
#include "platform/api/Clock.h"
#include "render/RenderGlobals.h"
#include "res/ErrorSink.h"
#include "state/ClientState.h"
#include "state/GroupDWindowsLink.h"
#include "ui/ReplayLink.h"
#include "ui/UIWindowMgr.h"
#include "world/World.h"

namespace {

constexpr int kLoopPacketBytes = CConnection::kPacketBufferSize;
// An echo id is answered with the id this much higher.
constexpr int kLoopEchoReplyOffset = 0x2A;
// The mode's messages the loop and the connection packets send.
constexpr int kLoopMsgBackToCharSelect = 1;
constexpr int kLoopMsgToLoginMode = 141;
// The replay windows' per-pass messages.
constexpr int kLoopReplayControlPass = 60;
constexpr int kLoopReplayRecordPass = 116;
constexpr int kLoopBoxWidth = 280, kLoopBoxHeight = 120;
constexpr int kLoopTextBoxCaption = 3574;
constexpr int kLoopTextBackToCharSelect = 2;
constexpr int kLoopLoginSubStateLogin = 3;

// The storage-password handlers serve two forms of the window: the loop sets which before they run.
constexpr std::pair<std::uint16_t, std::int32_t> kStoragePasswordKinds[] = {
    {0x023A, 0}, {0x023C, 0}, {0x02AA, 1}, {0x02AC, 1}};

CGameMode& ModeOf(void* mode) {
  return *static_cast<CGameMode*>(mode);
}

bool Consume(void*, const std::uint8_t*, int) {
  return true;
}

// ---- The packets the loop handles itself ----

void OnServerWaitOver(CGameMode& mode, const PacketView&) {
  mode.m_serverWait = 0;
}
void OnTradeOfferReturned(CGameMode& mode, const PacketView&) {
  mode.m_tradeOpen = 0;
  g_clientState.ReturnTradeOffer();
}
void OnSkillObjectRemoved(CGameMode& mode, const PacketView& p) {
  if (mode.m_world) mode.m_world->RemoveSkillObject(p.U32(2));
}
void OnAttackRange(CGameMode&, const PacketView& p) {
  g_clientState.m_attackRange = p.I16(2);
}
void OnGuildTabMask(CGameMode&, const PacketView& p) {
  g_clientState.m_guildTabMask = p.U32(2);
}
void OnNoPacketEncryption(CGameMode&, const PacketView&) {
  ShowErrorBox("No Packet Encryption !!!");  // the error box is titled "Error"
}
void OnSideScores(CGameMode&, const PacketView& p) {
  // The client state keeps them (the replay snapshots carry them); the score overlay draws them.
  for (int side = 0; side < 2; ++side)
    TeamScores[side] = g_clientState.m_battleScores[side] = p.I16(2 + 2 * side);
}
void OnSkillRemoved(CGameMode&, const PacketView& p) {
  g_clientState.RemovePlayerSkill(p.U16(2));
}
void OnStoreSearchValues(CGameMode&, const PacketView& p) {
  g_clientState.m_storeSearchValues[0] = p.I16(2);
  g_clientState.m_storeSearchValues[1] = p.I16(4);
}

// The entry-queue packets go whole to the entry-queue manager of the windows of group D.
bool ToEntryQueue(void*, const std::uint8_t* packet, int length) {
  GroupDWindowsLink().OnEntryQueuePacket(static_cast<std::uint16_t>(packet[0] | packet[1] << 8), packet,
                                         length);
  return true;
}

template <void (*Operation)(CGameMode&, const PacketView&)>
bool InLoop(void* mode, const std::uint8_t* packet, int length) {
  Operation(ModeOf(mode), PacketView(packet, length));
  return true;
}

struct HandlerEntry {
  std::uint16_t id;
  PacketHandler handler;
};
constexpr HandlerEntry kInLoopHandlers[] = {
    {0x0093, InLoop<OnServerWaitOver>},     {0x00F1, InLoop<OnTradeOfferReturned>},
    {0x0120, InLoop<OnSkillObjectRemoved>}, {0x013A, InLoop<OnAttackRange>},
    {0x014E, InLoop<OnGuildTabMask>},       {0x01C7, InLoop<OnNoPacketEncryption>},
    {0x02DE, InLoop<OnSideScores>},         {0x0441, InLoop<OnSkillRemoved>},
    {0x083D, InLoop<OnStoreSearchValues>},
};

std::string Hex4(int id) {
  char text[8];
  std::snprintf(text, sizeof text, "0x%04X", id & 0xFFFF);
  return text;
}

// The family of a packet for the game mode: its row's when the row names the game mode, else none.
PacketFamily UndispatchedFamily(const PacketRow* row) {
  return row && (row->owners & kOwnedByGame) != 0 ? row->family : PacketFamily::kNone;
}

// A family whose handlers are not built yet: its packets are consumed, and said once per id.
void NotHandledYet(int id, PacketFamily family) {
  std::bitset<0x10000>& said = g_gameGlobals.NotHandledSaid;
  if (said.test(static_cast<std::size_t>(id))) return;
  said.set(static_cast<std::size_t>(id));
  Trace("game packet " + Hex4(id) + " (" + PacketFamilyName(family) + ") not handled yet");
}

void SetStoragePasswordKind(int id) {
  for (const auto& [kindId, kind] : kStoragePasswordKinds) {
    if (kindId == id) g_clientState.m_storagePasswordKind = kind;
  }
}

// Keeps the loop's nesting depth while a pass runs (a handler's modal box runs another pass inside).
class DepthGuard {
 public:
  explicit DepthGuard(int& depth) : depth_(depth) { ++depth_; }
  ~DepthGuard() { --depth_; }
  DepthGuard(const DepthGuard&) = delete;
  DepthGuard& operator=(const DepthGuard&) = delete;

 private:
  int& depth_;
};

}  // namespace

void InstallGameHandlers(std::span<const GameHandlerEntry> entries) {
  for (const GameHandlerEntry& e : entries) {
    if (PacketTable().Install(PacketOwner::kGame, e.id, e.handler)) continue;
    char line[80];
    std::snprintf(line, sizeof line, "game handler of 0x%04X: its packet row does not name the game mode",
                  e.id);
    Trace(line);
  }
}

void CGameMode::InstallPacketHandlers() {
  static const bool installed = [] {
    CPacketTable& table = PacketTable();
    for (const PacketRow& row : table.Rows()) {
      if ((row.owners & kOwnedByGame) == 0) continue;
      if (row.family == PacketFamily::kIgnored || row.family == PacketFamily::kEmpty)
        table.Install(PacketOwner::kGame, row.id, Consume);
      else if (row.family == PacketFamily::kEcho)
        table.Install(PacketOwner::kGame, row.id, GameHandler<&CGameMode::OnEchoRequest>);
      else if (row.family == PacketFamily::kEntryQueue)
        table.Install(PacketOwner::kGame, row.id, ToEntryQueue);
    }
    for (const HandlerEntry& e : kInLoopHandlers) table.Install(PacketOwner::kGame, e.id, e.handler);
    // A playback's window events (a record from the server is consumed without effect).
    table.Install(PacketOwner::kGame, kReplayEventPacketId, GameHandler<&CGameMode::OnReplayWindowEvent>);
    InstallTransitionHandlers();
    InstallParameterHandlers();
    InstallNameReplyHandlers();
    InstallAppearHandlers();
    InstallMovementHandlers();
    InstallSkillListHandlers();
    InstallLookHandlers();
    InstallSmallActorHandlers();
    InstallActorEffectHandlers();
    InstallItemListHandlers();
    InstallGroundItemHandlers();
    InstallItemChangeHandlers();
    InstallCartStorageHandlers();
    InstallTradeHandlers();
    InstallSkillUseHandlers();
    InstallChatHandlers();
    InstallBroadcastHandlers();
    InstallNoticeHandlers();
    InstallNpcDialogHandlers();
    InstallWindowPacketHandlers();
    InstallStatusHandlers();
    // Social: chat rooms, party and friends.
    InstallChatRoomHandlers();
    InstallPartyHandlers();
    InstallCompanionHandlers();
    InstallSmallNoticeHandlers();
    InstallShortcutHandlers();
    InstallVendingHandlers();
    InstallItemServiceHandlers();
    InstallBookingHandlers();
    InstallGuildHandlers();
    InstallMailHandlers();
    InstallQuestHandlers();
    InstallCastingHandlers();
    InstallNpcShopHandlers();
    InstallSnapshotHandlers();
    return true;
  }();
  (void)installed;
}

bool CGameMode::IsLeavingGame() const {
  return !loopFlag && (g_modeController.running != 1 || g_modeController.pendingType == kModeLogin);
}

void CGameMode::OnEchoRequest(const PacketView& packet) {
  const int reply = packet.Id() + kLoopEchoReplyOffset;
  SendRequest({static_cast<std::uint8_t>(reply), static_cast<std::uint8_t>(reply >> 8)});
}

void CGameMode::ProcessPackets() {
  InstallPacketHandlers();
  CConnection* connection = Connection();
  const bool playback = IsReplayPlayback();
  if (!playback) {
    if (!connection) return;
    if (!connection->Poll()) SendMsg(kLoopMsgBackToCharSelect);
    // The character server's raw account id: 4 bytes, all or none, and nothing else this pass.
    if (RawAccountIdWait) {
      std::uint8_t accountId[4];
      if (connection->Receive(accountId, 4, true) == 4) RawAccountIdWait = false;
      return;
    }
  }
  IReplayLink& replay = ReplayLink();
  const ReplayState state = replay.GetState();
  if (state == ReplayState::kPlaying) {
    WindowMgrLink().SendToWindow(kReplayControlWnd, kLoopReplayControlPass);
  } else if (state == ReplayState::kRecording) {
    replay.WritePeriodicHeader();
    if (WindowMgrLink().IsWindowOpen(kReplayRECControlWnd))
      WindowMgrLink().SendToWindow(kReplayRECControlWnd, kLoopReplayRecordPass);
  }

  // This depth's buffer: a pass inside a handler's modal box reads into its own.
  const auto depth = static_cast<std::size_t>(m_packetDepth);
  if (m_packetBuffers.size() <= depth) {
    m_packetBuffers.emplace_back(static_cast<std::size_t>(kLoopPacketBytes), std::uint8_t{0});
    m_packetBufferUsed.push_back(0);
  }
  const DepthGuard guard(m_packetDepth);
  const CPacketTable& table = PacketTable();
  for (;;) {
    if (IsLeavingGame()) {
      // The game is being left (back to the login or the character selection, or the program ends):
      // what the closed session delivered is not handled any more, so that a later map change cannot
      // bring the game back on a connection that is gone.
      if (connection && !playback) connection->ResetQueues();
      Trace("game packets: the game is being left, the rest of the pass is dropped");
      break;
    }
    // The buffer's bytes stay where they are when a nested pass adds a buffer of its own.
    std::uint8_t* bytes = m_packetBuffers[depth].data();
    std::uint16_t length = 0;
    std::uint16_t id = 0;
    if (playback) {
      // A seek's catch-up: the world goes through the time between two records made apart as the
      // passes between them would have taken it (not inside a handler's modal box).
      if (depth == 0 && loopFlag && replay.CatchUpToNextRecord() != 0) {
        g_frameTicks = GetElapsedFrameTicks();
        RunLogicTicks(g_frameTicks);
      }
      if (!replay.ReadNextRecord(bytes, kLoopPacketBytes, id, length)) break;
    } else {
      if (!connection->ReadPacket(bytes, &length)) break;
      id = static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8);
      // The state is read for every packet: a map change of this pass holds the recording, and what
      // arrives while it is held is not recorded.
      if (replay.GetState() == ReplayState::kRecording)
        replay.WriteRecord(length, bytes, RecordStamp::kElapsed, 0);
      replay.KeepLatestPacket(id, length, bytes);
    }
    // Bytes past this packet read as 0: clear what a longer packet of this pass left there.
    int& used = m_packetBufferUsed[depth];
    if (used > length) std::memset(bytes + length, 0, static_cast<std::size_t>(used - length));
    used = length;

    SetStoragePasswordKind(id);
    const CPacketTable::Dispatched result = table.Dispatch(PacketOwner::kGame, this, bytes, length);
    if (TraceOn()) {
      const PacketFamily family = UndispatchedFamily(table.Find(id));
      Trace("game packet " + Hex4(id) + " (" +
            (family == PacketFamily::kNone ? "not a game packet" : PacketFamilyName(family)) + ") " +
            std::to_string(length) + " bytes");
    }
    if (result != CPacketTable::Dispatched::kUnknown) continue;
    if (const PacketFamily family = UndispatchedFamily(table.Find(id)); family != PacketFamily::kNone) {
      NotHandledYet(id, family);
      continue;
    }
    // Not a packet of the game mode: the stream after it cannot be trusted, and play goes on.
    Trace("game packet " + Hex4(id) + " (" + std::to_string(length) +
          " bytes) unknown: the connection's queues are emptied");
    if (connection) connection->ResetQueues();
  }
  replay.FinishPacketPass();
}

bool CGameMode::HandleConnectionMsg(int message) {
  if (message == kLoopMsgBackToCharSelect) {
    m_serverWait = 1;
    m_serverWaitTime = plat::TimeGetTime();
    if (CConnection* connection = Connection()) connection->Disconnect();
    int answer = kIdOk;
    if (UIWindowMgr* windows = UIWindowMgr::GetInstance())
      answer =
          windows->RunModalMessageBox(GetMessageText(kLoopTextBackToCharSelect), kBoxKindOk, false, false, 0,
                                      GetMessageText(kLoopTextBoxCaption), kLoopBoxWidth, kLoopBoxHeight, 0);
    if (answer != kBoxClosed) HandleConnectionMsg(kLoopMsgToLoginMode);
    return true;
  }
  if (message == kLoopMsgToLoginMode) {
    RawAccountIdWait = false;
    FirstLoginSubState = kLoopLoginSubStateLogin;
    g_modeController.SwitchMode(kModeLogin, "login.rsw");
    return true;
  }
  return false;
}
