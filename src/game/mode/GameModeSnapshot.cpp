// The snapshot chunks a replay begins with, read back while the playback is at its start: cooldowns
// before the world exists, then (after map entry) the stored packets of the actors, ground items and
// skill objects in sight, the world-click lock, and the client state's and the window manager's chunks.
//
// A chunk is a sequence of records (u16 id, u32 payload length, payload). It must begin with its start
// record (whose length is not used) and ends at its end record or at its last whole record. Every
// payload is copied into a zeroed buffer of its record's size before it is used, and a stored packet
// reaches only the handler of a packet id its record names, and only when it keeps the packet's length
// rule, through the packet table (which also drops a packet shorter than its handler reads).
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/WindowIds.h"
#include "effect/GroupBWindowsLink.h"
#include "game/handlers/GamePacketHandlers.h"
#include "game/handlers/PacketView.h"
#include "game/mode/GameMode.h"
#include "game/mode/ReplayChunks.h"
#include "net/PacketLengthMap.h"
#include "net/PacketTable.h"
#include "state/ClientState.h"
#include "ui/ReplayLink.h"
#include "ui/UIWindowMgr.h"
#include "world/GameObject.h"
#include "world/World.h"

namespace {

constexpr std::size_t kRecordHeader = 6;
constexpr std::size_t kCooldownBytes = 20;
constexpr std::size_t kDeathFlagsBytes = 8;

std::uint16_t U16(const std::uint8_t* p) {
  return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}
std::uint32_t U32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

// Walks a chunk's records after its start record and hands each (but the end record) to `use`; the
// offset where it stopped (past the end record, or the end of the chunk), or -1.
template <typename Use>
int ReadRecords(const std::vector<std::uint8_t>& chunk, std::uint16_t start, Use use) {
  if (chunk.size() < kRecordHeader || U16(chunk.data()) != start) return -1;
  std::size_t at = kRecordHeader;
  while (chunk.size() - at >= kRecordHeader) {
    const std::uint16_t id = U16(chunk.data() + at);
    const std::uint32_t length = U32(chunk.data() + at + 2);
    if (id == start + 1) return static_cast<int>(at + kRecordHeader);
    if (length > chunk.size() - at - kRecordHeader) break;  // the last whole record was read
    use(id, chunk.data() + at + kRecordHeader, static_cast<std::size_t>(length));
    at += kRecordHeader + length;
  }
  return static_cast<int>(std::min(at, chunk.size()));
}

// The payload in a zeroed buffer of the record's size (bytes beyond it are ignored).
std::vector<std::uint8_t> RecordBuffer(const std::uint8_t* payload, std::size_t length, std::size_t size) {
  std::vector<std::uint8_t> buffer(size, 0);
  std::memcpy(buffer.data(), payload, std::min(length, size));
  return buffer;
}

// A stored packet record: the chunk that holds it (by its start record), the packet ids it may hold
// and the size of its record (0: the payload's).
struct StoredPacketKind {
  std::uint16_t start;
  std::uint16_t record;
  std::vector<std::uint16_t> ids;
  std::size_t size;
};

const std::vector<StoredPacketKind>& StoredPacketKinds() {
  static const std::vector<StoredPacketKind> kinds = {
      {replaychunk::kPacketsStart, 201, {0x00D7}, 0},
      {replaychunk::kPacketsStart, 202, {0x0131}, 0},
      {replaychunk::kPacketsStart, 203, {0x02F0}, 0},
      {replaychunk::kPacketsStart, 204, {0x0814}, 0},
      {replaychunk::kPacketsStart, 208, {0x02EC, 0x07F7, 0x0856}, 0},
      {replaychunk::kPacketsStart, 210, {0x07F9, 0x0857}, 0},
      {replaychunk::kPacketsStart, 213, {0x09DB}, 0},
      {replaychunk::kPacketsStart, 214, {0x09FD}, 0},
      {replaychunk::kPacketsStart, 216, {0x09DD}, 0},
      {replaychunk::kPacketsStart, 217, {0x09FF}, 0},
      {replaychunk::kGroundItemsStart, 207, {0x009D}, 17},
      {replaychunk::kSkillObjectsStart, 205, {0x011F}, 16},
      {replaychunk::kSkillObjectsStart, 206, {0x01C9}, 97},
  };
  return kinds;
}

// Whether a stored packet keeps its length rule: a fixed packet its length, a variable one at least
// its minimum with its own length field telling the truth.
bool StoredPacketFits(const std::vector<std::uint8_t>& packet) {
  const auto [kind, size] = PacketLengthMap().GetInfo(U16(packet.data()));
  if (kind == CPacketLengthMap::kFixed) return packet.size() == static_cast<std::size_t>(size);
  if (kind != CPacketLengthMap::kVariable || packet.size() < 4) return false;
  return U16(packet.data() + 2) == packet.size() && packet.size() >= static_cast<std::size_t>(size);
}

}  // namespace

int CGameMode::RestoreCooldownSnapshot(const std::vector<std::uint8_t>& chunk) {
  m_replayCooldowns.clear();
  const int stopped = ReadRecords(chunk, replaychunk::kStatusTimesStart,
                                  [this](std::uint16_t id, const std::uint8_t* data, std::size_t n) {
                                    if (id != replaychunk::kStatusTimesRecord) return;
                                    const std::vector<std::uint8_t> b = RecordBuffer(data, n, kCooldownBytes);
                                    ReplayCooldown c;
                                    c.id = U32(&b[0]);
                                    c.a = U32(&b[4]);
                                    c.unused = U32(&b[8]);
                                    c.b = U32(&b[12]);
                                    c.c = U32(&b[16]);
                                    if (c.a != replaychunk::kNoEnd)
                                      GroupBWindowsLink().SetCooldown(static_cast<std::int32_t>(c.id), c.b,
                                                                      c.a - c.c, c.b - c.c);
                                    m_replayCooldowns.push_back(c);
                                  });
  if (stopped >= 0) m_cooldownsRestored = 1;
  return stopped;
}

int CGameMode::SkipSnapshotChunk(const std::vector<std::uint8_t>& chunk) {
  return ReadRecords(chunk, replaychunk::kSkippedStart,
                     [](std::uint16_t, const std::uint8_t*, std::size_t) {});
}

namespace {

// Hands the stored packets of the kinds a chunk holds to their handlers; a record of another chunk's
// kind is skipped.
template <typename Dispatch>
int RestoreStoredPackets(const std::vector<std::uint8_t>& chunk, std::uint16_t start, Dispatch dispatch) {
  return ReadRecords(chunk, start,
                     [start, &dispatch](std::uint16_t record, const std::uint8_t* data, std::size_t n) {
                       for (const StoredPacketKind& kind : StoredPacketKinds()) {
                         if (kind.start != start || kind.record != record) continue;
                         const std::size_t size = kind.size ? kind.size : n;
                         if (size < 2 || size > 0xFFFF) return;
                         std::vector<std::uint8_t> packet = RecordBuffer(data, n, size);
                         const std::uint16_t id = U16(packet.data());
                         if (std::find(kind.ids.begin(), kind.ids.end(), id) == kind.ids.end()) return;
                         if (!StoredPacketFits(packet)) return;
                         dispatch(packet.data(), static_cast<int>(packet.size()));
                         return;
                       }
                     });
}

}  // namespace

void CGameMode::DispatchStoredPacket(const std::uint8_t* packet, int length) {
  // The snapshot is read at init, before the packet loop's first pass installed the handlers.
  InstallPacketHandlers();
  PacketTable().Dispatch(PacketOwner::kGame, this, packet, length);
}

int CGameMode::RestorePacketSnapshot(const std::vector<std::uint8_t>& chunk) {
  return RestoreStoredPackets(chunk, replaychunk::kPacketsStart,
                              [this](const std::uint8_t* p, int n) { DispatchStoredPacket(p, n); });
}

int CGameMode::RestoreGroundItemSnapshot(const std::vector<std::uint8_t>& chunk) {
  return RestoreStoredPackets(chunk, replaychunk::kGroundItemsStart,
                              [this](const std::uint8_t* p, int n) { DispatchStoredPacket(p, n); });
}

int CGameMode::RestoreSkillObjectSnapshot(const std::vector<std::uint8_t>& chunk) {
  return RestoreStoredPackets(chunk, replaychunk::kSkillObjectsStart,
                              [this](const std::uint8_t* p, int n) { DispatchStoredPacket(p, n); });
}

int CGameMode::RestoreDeathFlagsSnapshot(const std::vector<std::uint8_t>& chunk) {
  return ReadRecords(chunk, replaychunk::kClickLockStart,
                     [this](std::uint16_t id, const std::uint8_t* data, std::size_t n) {
                       if (id != replaychunk::kClickLockRecord) return;
                       // The record carries the world-click lock and then the death flag, 4 bytes each; a
                       // record of 4 bytes (as recordings write it) leaves the death flag as it is.
                       if (n >= 4) m_worldClickLock = static_cast<std::int32_t>(U32(data));
                       if (n >= kDeathFlagsBytes) m_playerDead = static_cast<std::int32_t>(U32(data + 4));
                     });
}

void CGameMode::RestoreReplaySnapshots() {
  IReplayLink& replay = ReplayLink();
  CClientState& state = g_clientState;
  replay.SetSpeed(1.0f);
  state.RestoreQuestSnapshot(replay.ReadChunk(6));
  state.RestoreStatusSnapshot(replay.ReadChunk(4));
  state.RestoreItemSnapshot(replay.ReadChunk(8));
  state.RestoreCompanionSnapshot(replay.ReadChunk(9));
  state.RestorePartySnapshot(replay.ReadChunk(7));
  state.RestoreDungeonSnapshot(replay.ReadChunk(10));
  state.RestoreEmptySnapshot(replay.ReadChunk(11));
  state.RestoreEntryQueueSnapshot(replay.ReadChunk(12));
  state.RestoreShortcutSnapshot(replay.ReadChunk(13));
  SkipSnapshotChunk(replay.ReadChunk(replaychunk::kSkipped));
  RestorePacketSnapshot(replay.ReadChunk(replaychunk::kPackets));
  RestoreGroundItemSnapshot(replay.ReadChunk(replaychunk::kGroundItems));
  RestoreSkillObjectSnapshot(replay.ReadChunk(replaychunk::kSkillObjects));
  RestoreDeathFlagsSnapshot(replay.ReadChunk(replaychunk::kClickLock));
  if (UIWindowMgr* windows = UIWindowMgr::GetInstance()) {
    for (int chunk : {19, 18, 20})
      windows->RestoreReplaySnapshot(chunk, replay.ReadChunk(static_cast<std::uint16_t>(chunk)));
  }
  replay.SeekToRecords();
  if (UIWindowMgr* windows = UIWindowMgr::GetInstance())
    windows->SetWindowVisible(kNewChatWnd, replay.GetRecordOption(replaychunk::kOptionChat) != 0);
}

namespace {

// The player's progress display takes milliseconds.
constexpr int kSnapshotActorMsgProgress = 82;

}  // namespace

void InstallSnapshotHandlers() {
  static constexpr GameHandlerEntry kEntries[] = {
      {0x02F0, GameHandler<&CGameMode::OnProgressNotice>},
  };
  InstallGameHandlers(kEntries);
}

void CGameMode::OnProgressNotice(const PacketView& packet) {
  CGameObject* player = m_world ? m_world->player : nullptr;
  if (!player) return;
  // Seconds become milliseconds, held at the largest count that fits.
  const std::int64_t ms = std::min<std::int64_t>(static_cast<std::int64_t>(packet.U32(6)) * 1000, INT32_MAX);
  SendActorMsg(player, kSnapshotActorMsgProgress, ms, 0, 0, 0);
  g_clientState.m_progressFlag = 1;
}
