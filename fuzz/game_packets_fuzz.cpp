// Feeds arbitrary server bytes through the game mode's packet loop, framed by the packet table, on a
// small generated map, with and without the raw account id awaited first. The map loads once; each
// input starts with the map's actors made again (as a server move to the same map does). No window manager
// runs (every box answers OK at once), sockets cannot be opened (a server move connects nowhere), and the
// clock moves a millisecond at every reading (a fade waits on it). The loop must keep its nesting depth
// and leave no packet it could frame unread; a stream is accepted when the loop reads it to its end.
// Every packet id of the game mode's families gives a seed of its own: one zero-filled packet at its
// table length (the replay's window events at their shortest record); a stream of character values and
// name replies at their edges.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "FuzzGameMode.h"
#include "FuzzTarget.h"
#include "core/CoreGlobals.h"
#include "core/ModeController.h"
#include "game/GameGlobals.h"
#include "game/mode/GameMode.h"
#include "net/NetGlobals.h"
#include "net/PacketLengthMap.h"
#include "net/PacketTable.h"
#include "platform/api/Clock.h"
#include "render/TextureMgr.h"
#include "res/FileStore.h"
#include "res/MemFile.h"
#include "state/ClientState.h"
#include "support/TempWorkFolder.h"
#include "support/game/GameDoubles.h"
#include "support/platform/InjectingSockets.h"
#include "support/world/TestMaps.h"
#include "ui/ReplayLink.h"

namespace {

constexpr char kFuzzMap[] = "fuzzmap.rsw";

// A clock that moves a millisecond at every reading.
class SteppingClock : public plat::IClock {
 public:
  std::uint32_t NowMs() override { return ++now_; }

 private:
  std::uint32_t now_ = 100000;
};

// What every input runs with: made once, kept for the whole run.
struct GameFuzzWorld {
  GameFuzzWorld() {
    plat::SetClock(&clock);
    sockets.failOpen = true;
    mapfiles::LoadMapSpec layout;
    layout.name = "fuzzmap";
    layout.tiles = 8;
    GetFileStore().AddArchiveFile(
        std::make_unique<CMemBufferFile>(mapfiles::SampleMapArchive(mapfiles::MakeLoadMap(layout))));
  }
  TempWorkFolder work;  // the files handlers write (guild emblems) go there, not into the run's folder
  SteppingClock clock;
  plat::ScopedInjectingSockets sockets;
  GameEventLog log;
  GameRecordingEffectMgr effects{log};
  GameTestObjectFactory factory;
};

GameFuzzWorld& FuzzWorld() {
  static GameFuzzWorld world;
  return world;
}

std::vector<std::uint8_t> ZeroPacket(int id) {
  const auto [kind, size] = PacketLengthMap().GetInfo(id);
  const std::size_t n = kind == CPacketLengthMap::kFixed      ? static_cast<std::size_t>(std::max(size, 2))
                        : kind == CPacketLengthMap::kVariable ? static_cast<std::size_t>(std::max(size, 4))
                                                              : 4;
  std::vector<std::uint8_t> p(n, 0);
  p[0] = static_cast<std::uint8_t>(id);
  p[1] = static_cast<std::uint8_t>(id >> 8);
  if (kind != CPacketLengthMap::kFixed) {
    p[2] = static_cast<std::uint8_t>(n);
    p[3] = static_cast<std::uint8_t>(n >> 8);
  }
  return p;
}

}  // namespace

extern "C" std::size_t VelmoriaFuzzSmokeRounds() {
  return 40;
}

bool VelmoriaFuzzOne(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return false;
  GameFuzzWorld& world = FuzzWorld();
  static FuzzGameMode held;
  const bool rawWait = data[0] & 1;
  ++data;
  --size;
  GameRecordingConnection& connection = held.connection;
  connection.ResetQueues();
  connection.sent.clear();
  CGameMode& mode = held.On(kFuzzMap);
  RawAccountIdWait = rawWait;
  connection.InjectReceived(data, static_cast<int>(size));
  for (int pass = 0; pass < 64; ++pass) {
    const int before = connection.GetReceiveQueue().GetSize();
    mode.ProcessPackets();
    FUZZ_CHECK(mode.m_packetDepth == 0);
    if (connection.GetReceiveQueue().GetSize() == before && !RawAccountIdWait) break;
  }
  // Whatever the loop left is less than a whole packet (or the start of a raw id still awaited).
  static std::vector<std::uint8_t> rest(CConnection::kPacketBufferSize);
  FUZZ_CHECK(RawAccountIdWait || !connection.ReadPacket(rest.data()));
  const bool accepted = size > 0 && connection.GetReceiveQueue().GetSize() == 0;
  world.log.events.clear();
  RawAccountIdWait = false;
  ReplayPlayback = false;
  g_modeController.running = 1;
  g_modeController.pendingType = 0;
  return accepted;
}

void VelmoriaFuzzSeeds(std::vector<FuzzInput>& seeds) {
  auto seed = [&seeds](std::uint8_t flags, const std::vector<std::uint8_t>& stream) {
    FuzzInput in = {flags};
    in.insert(in.end(), stream.begin(), stream.end());
    seeds.push_back(in);
  };
  for (const PacketRow& row : PacketTable().Rows()) {
    if ((row.owners & kOwnedByGame) != 0) seed(0, ZeroPacket(row.id));
  }
  // The replay's window event: its kind at 2, its length at 4; framed by its first length word.
  seed(0, {0xAE, 0x08, 0x0A, 0x00, 0x0A, 0x00, 0x8D, 0x03, 0x00, 0x00});
  // The skill lists with records (a short tail after them), a skill to use at once and a notice.
  auto skillRecord = [](std::vector<std::uint8_t>& p, std::uint16_t id, std::uint8_t kind) {
    std::vector<std::uint8_t> r(37, 0);
    r[0] = static_cast<std::uint8_t>(id);
    r[1] = static_cast<std::uint8_t>(id >> 8);
    r[2] = kind;
    r[6] = 3;
    r[36] = 1;
    p.insert(p.end(), r.begin(), r.end());
  };
  auto withLength = [](std::vector<std::uint8_t> p) {
    p[2] = static_cast<std::uint8_t>(p.size());
    p[3] = static_cast<std::uint8_t>(p.size() >> 8);
    return p;
  };
  for (std::uint16_t id : {0x010F, 0x0235, 0x029D}) {
    std::vector<std::uint8_t> list = {static_cast<std::uint8_t>(id), static_cast<std::uint8_t>(id >> 8), 0,
                                      0};
    skillRecord(list, 28, 16);
    skillRecord(list, 8001, 4);
    skillRecord(list, 8201, 1);
    list.insert(list.end(), {0x11, 0x22, 0x33});
    seed(0, withLength(list));
  }
  std::vector<std::uint8_t> guild = {0x62, 0x01, 0, 0, 5, 0};
  skillRecord(guild, 10000, 4);
  skillRecord(guild, 9999, 4);
  seed(0, withLength(guild));
  std::vector<std::uint8_t> use = ZeroPacket(0x0147);
  use[2] = 28;
  use[4] = 4;
  use[8] = 1;
  const std::vector<std::uint8_t> notice = {0xE6, 0x07, 28, 0, 0x2C, 0x01, 0, 0};
  use.insert(use.end(), notice.begin(), notice.end());
  seed(0, use);
  // The item lists: records of every version (a worn one, a carried one, a marked pet egg, options
  // with an empty first entry) and a short tail; the viewed equipment after its 45-byte header.
  auto itemRecords = [](std::vector<std::uint8_t> p, std::size_t size, int count) {
    for (int i = 0; i < count; ++i) {
      std::vector<std::uint8_t> r(size, 0);
      r[0] = static_cast<std::uint8_t>(i + 1);
      r[2] = i == 2 ? 0x29 : 0x4D;  // 9001 (a pet egg) or 1101
      r[3] = i == 2 ? 0x23 : 0x04;
      r[4] = 4;
      for (std::size_t b = 5; b < size; ++b) r[b] = static_cast<std::uint8_t>(i == 1 ? 0 : 0xFF);
      if (size == 57) {
        r[31] = 0;
        r[32] = 0;
      }
      p.insert(p.end(), r.begin(), r.end());
    }
    p.insert(p.end(), {0x11, 0x22});
    return p;
  };
  const std::pair<std::uint16_t, std::size_t> itemLists[] = {
      {0x00A3, 10}, {0x01EE, 18}, {0x02E8, 22}, {0x0900, 22}, {0x0991, 24}, {0x00A4, 20},
      {0x0295, 24}, {0x02D0, 28}, {0x0901, 27}, {0x0992, 31}, {0x0A0D, 57}, {0x02D7, 28},
      {0x0859, 28}, {0x0906, 27}, {0x0997, 31}, {0x0A2D, 57}};
  for (const auto& [id, size] : itemLists) {
    const bool viewed = id == 0x02D7 || id == 0x0859 || id == 0x0906 || id == 0x0997 || id == 0x0A2D;
    std::vector<std::uint8_t> head(viewed ? 45 : 4, 0x41);
    head[0] = static_cast<std::uint8_t>(id);
    head[1] = static_cast<std::uint8_t>(id >> 8);
    seed(0, withLength(itemRecords(head, size, 3)));
  }
  // A held potion, then its use with more left than held, its tab flag and the ammunition index.
  std::vector<std::uint8_t> held = {0x91, 0x09, 0, 0};
  const std::uint8_t potion[24] = {1, 0, 0xF5, 0x01, 0, 5, 0};
  held.insert(held.end(), potion, potion + 24);
  held = withLength(held);
  held.insert(held.end(), {0xA8, 0x00, 1, 0, 9, 0, 1, 0x08, 0x09, 1, 0, 0, 0x3C, 0x01, 0xFF, 0xFF});
  seed(0, held);
  // The held potion again, then every single-item packet with every byte set: results past the
  // version's last, a negative count, a server message number out of the table, a long name list.
  std::vector<std::uint8_t> changes = held;
  changes.resize(changes.size() - 16);
  for (std::uint16_t id :
       {0x00A0, 0x029A, 0x02D4, 0x0990, 0x0A0C, 0x0A37, 0x00AF, 0x07FA, 0x01C8, 0x00AA, 0x08D0,
        0x0999, 0x00AC, 0x08D1, 0x099A, 0x02D3, 0x0299, 0x0298, 0x010A, 0x07E2, 0x00B1}) {
    std::vector<std::uint8_t> all = ZeroPacket(id);
    std::fill(all.begin() + 2, all.end(), 0xFF);
    changes.insert(changes.end(), all.begin(), all.end());
    std::vector<std::uint8_t> first = ZeroPacket(id);
    if (first.size() < 5) continue;  // a variable packet at its shortest has no fields to set
    first[2] = 1;                    // index 1: the potion
    first[4] = 3;
    changes.insert(changes.end(), first.begin(), first.end());
  }
  std::vector<std::uint8_t> names = {0xB1, 0x08, 0, 0};
  for (int i = 0; i < 60; ++i) names.insert(names.end(), {0xF5, 0x01});
  names = withLength(names);
  changes.insert(changes.end(), names.begin(), names.end());
  seed(0, changes);
  // The raw account id, then a map change, the clock and a map type.
  std::vector<std::uint8_t> stream = {1, 2, 3, 4};
  std::vector<std::uint8_t> change = ZeroPacket(0x0091);
  const char map[] = "other.gat";
  std::copy(map, map + 9, change.begin() + 2);
  stream.insert(stream.end(), change.begin(), change.end());
  const std::vector<std::uint8_t> tick = ZeroPacket(0x007F), type = ZeroPacket(0x01D6);
  stream.insert(stream.end(), tick.begin(), tick.end());
  stream.insert(stream.end(), type.begin(), type.end());
  seed(1, stream);
  // Character values: a maximum weight, a weight over 90 %, a manner value, a level; then a name of a
  // whole 24 bytes without terminator and a storage count of every bit.
  std::vector<std::uint8_t> values;
  auto value = [&values](std::uint16_t type, std::uint32_t v) {
    const std::uint8_t p[8] = {0xB0,
                               0x00,
                               static_cast<std::uint8_t>(type),
                               static_cast<std::uint8_t>(type >> 8),
                               static_cast<std::uint8_t>(v),
                               static_cast<std::uint8_t>(v >> 8),
                               static_cast<std::uint8_t>(v >> 16),
                               static_cast<std::uint8_t>(v >> 24)};
    values.insert(values.end(), p, p + 8);
  };
  value(25, 24000);
  value(24, 0x7FFFFFFF);
  value(4, 0x80000000);
  value(11, 99);
  std::vector<std::uint8_t> name = ZeroPacket(0x0095);
  std::fill(name.begin() + 6, name.end(), 'A');
  values.insert(values.end(), name.begin(), name.end());
  std::vector<std::uint8_t> less = ZeroPacket(0x00F6);
  std::fill(less.begin() + 4, less.end(), 0xFF);
  values.insert(values.end(), less.begin(), less.end());
  seed(0, values);
  // An actor appears (0x09DD, type 5, named, on cell (3, 3) of the 8-tile map), walks (0x0086),
  // attacks (0x008A), appears again walking (0x09DB, off the grid) and leaves dying (0x0080).
  std::vector<std::uint8_t> actor(82, 0);
  actor[0] = 0xDD, actor[1] = 0x09, actor[2] = 82, actor[4] = 5;
  actor[5] = 0x11, actor[23] = 0xEA, actor[24] = 0x03;  // id 0x11, job 1002
  actor[59] = 0, actor[60] = 0xC0, actor[61] = 0x30;    // cell (3, 3)
  std::copy(map, map + 4, actor.begin() + 78);
  std::vector<std::uint8_t> walk = ZeroPacket(0x0086);
  walk[2] = 0x11;
  const std::uint8_t path[6] = {0x00, 0xC0, 0x30, 0x14, 0x05, 0x88};  // (3, 3) to (5, 5)
  std::copy(path, path + 6, walk.begin() + 6);
  std::vector<std::uint8_t> hit = ZeroPacket(0x008A);
  hit[2] = 0x11;
  std::vector<std::uint8_t> far = ZeroPacket(0x09DB);
  far[5] = 0x11;
  std::fill(far.begin() + 63, far.begin() + 68, 0xFF);
  std::vector<std::uint8_t> gone = ZeroPacket(0x0080);
  gone[2] = 0x11, gone[6] = 1;
  std::vector<std::uint8_t> actorStream;
  for (const auto* part : {&actor, &walk, &hit, &far, &gone})
    actorStream.insert(actorStream.end(), part->begin(), part->end());
  seed(0, actorStream);
  // The same actor changes its look (0x01D7 two-hand weapon, 0x00C3 job), its job and guild (0x01B0,
  // 0x01B4) and becomes the own pet with an accessory and a performance (0x01A4 kinds 0, 3 and 4).
  std::vector<std::uint8_t> looks = actor;
  auto looksPart = [&looks](int id, std::initializer_list<std::pair<int, std::uint8_t>> bytes) {
    std::vector<std::uint8_t> p = ZeroPacket(id);
    for (const auto& [at, value] : bytes) p[static_cast<std::size_t>(at)] = value;
    looks.insert(looks.end(), p.begin(), p.end());
  };
  looksPart(0x01D7, {{2, 0x11}, {6, 2}, {7, 0xB0}, {8, 0x04}, {9, 0x05}});
  looksPart(0x00C3, {{2, 0x11}, {6, 0}, {7, 0xFF}});
  looksPart(0x01B0, {{2, 0x11}, {7, 0xFF}, {8, 0xFF}, {9, 0xFF}, {10, 0xFF}});
  looksPart(0x01B4, {{2, 0x11}, {6, 7}, {10, 0xFF}, {11, 0xFF}});
  looksPart(0x01A4, {{2, 0}, {3, 0x11}});
  looksPart(0x01A4, {{2, 3}, {3, 0x11}, {7, 0xF4}, {8, 0x01}});
  looksPart(0x01A4, {{2, 4}, {3, 0x11}, {7, 0xFF}, {8, 0xFF}, {9, 0xFF}, {10, 0x7F}});
  seed(0, looks);
  // The same actor turns (0x009C), takes the small messages (0x010C, 0x01B9) and talks with a text
  // longer than its balloon and none at all (0x08B3 of 300 and 8 bytes).
  std::vector<std::uint8_t> small = actor;
  auto smallPart = [&small](std::vector<std::uint8_t> p, int idAt) {
    p[static_cast<std::size_t>(idAt)] = 0x11;
    small.insert(small.end(), p.begin(), p.end());
  };
  std::vector<std::uint8_t> turn = ZeroPacket(0x009C);
  turn[6] = 0xFF, turn[7] = 0xFF, turn[8] = 0xFF;
  smallPart(turn, 2);
  smallPart(ZeroPacket(0x010C), 2);
  smallPart(ZeroPacket(0x01B9), 2);
  std::vector<std::uint8_t> talk(300, 'x');
  talk[0] = 0xB3, talk[1] = 0x08, talk[2] = 300 & 0xFF, talk[3] = 300 >> 8, talk[5] = talk[6] = talk[7] = 0;
  smallPart(talk, 4);
  std::vector<std::uint8_t> silent(8, 0);
  silent[0] = 0xB3, silent[1] = 0x08, silent[2] = 8;
  smallPart(silent, 4);
  seed(0, small);
  // The cart and the storage: lists of every version with records and a short tail, the named storage
  // lists with a name of a whole 24 bytes, single items with options, then the state values of the own
  // account (cart state 0: the cart goes).
  const std::pair<std::uint16_t, std::size_t> storeLists[] = {
      {0x0123, 10}, {0x01EF, 18}, {0x02E9, 22}, {0x0902, 22}, {0x0993, 24}, {0x0122, 20},
      {0x0297, 24}, {0x02D2, 28}, {0x0903, 27}, {0x0994, 31}, {0x0A0F, 57}, {0x00A5, 10},
      {0x01F0, 18}, {0x02EA, 22}, {0x0904, 22}, {0x0975, 22}, {0x0995, 24}, {0x00A6, 20},
      {0x0296, 24}, {0x02D1, 28}, {0x0905, 27}, {0x0976, 27}, {0x0996, 31}, {0x0A10, 57}};
  for (const auto& [id, size] : storeLists) {
    const bool named = id == 0x0975 || id == 0x0995 || id == 0x0976 || id == 0x0996 || id == 0x0A10;
    std::vector<std::uint8_t> head(named ? 28 : 4, 'N');
    head[0] = static_cast<std::uint8_t>(id);
    head[1] = static_cast<std::uint8_t>(id >> 8);
    seed(0, withLength(itemRecords(head, size, 3)));
  }
  std::vector<std::uint8_t> store;
  for (int id : {0x0124, 0x01C5, 0x0A0B, 0x01C4, 0x0A0A, 0x012C, 0x0119, 0x0229, 0x012B, 0x00F8}) {
    std::vector<std::uint8_t> p = ZeroPacket(id);
    std::fill(p.begin() + 2, p.end(), 0xFF);
    if (id == 0x0119 || id == 0x0229) std::fill(p.begin() + 2, p.begin() + 6, 0);
    store.insert(store.end(), p.begin(), p.end());
  }
  seed(0, store);
  // A trade: a held item offered and acknowledged, money acknowledged, eleven partner items (one with
  // options, one with a negative count), money of the partner, then the failed result and a
  // cancellation.
  std::vector<std::uint8_t> trade = held;
  auto tradePart = [&trade](int id, std::initializer_list<std::pair<int, std::uint8_t>> bytes) {
    std::vector<std::uint8_t> p = ZeroPacket(id);
    for (const auto& [at, value] : bytes) p[static_cast<std::size_t>(at)] = value;
    trade.insert(trade.end(), p.begin(), p.end());
  };
  tradePart(0x00EA, {{2, 1}});
  tradePart(0x00EA, {});
  tradePart(0x00EA, {{2, 0xFF}, {3, 0xFF}, {4, 3}});
  for (int i = 0; i < 11; ++i)
    tradePart(i == 3 ? 0x0A09 : 0x080F, {{2, static_cast<std::uint8_t>(i + 1)}, {5, 1}});
  tradePart(0x080F, {{2, 7}, {8, 0x80}});
  tradePart(0x080F, {{5, 0xFF}, {6, 0xFF}, {7, 0xFF}, {8, 0x7F}});
  tradePart(0x00F0, {{2, 1}});
  tradePart(0x00EE, {});
  seed(0, trade);
  // The same actor uses skills on itself and on the player (0x011A heal, ring, ground-facing cell,
  // the clamped level of 425), hits with skills (0x0114, 0x0115 off the grid, 0x01DE dropped and not),
  // casts on a cell at the grid's corner (0x0117 arrows, cloud grid), leaves skill objects (kinds of
  // every width, graffiti with a text longer than its field, a change and a text of 21 bytes), and
  // shows recovery, value, link and sound packets (a refused wave name, a repeated one and its stop).
  std::vector<std::uint8_t> skills = actor;
  auto skillPart = [&skills](int id, std::initializer_list<std::pair<int, std::uint32_t>> fields) {
    std::vector<std::uint8_t> p = ZeroPacket(id);
    for (const auto& [at, value] : fields)
      for (int b = 0; b < 4 && at + b < static_cast<int>(p.size()); ++b)
        p[static_cast<std::size_t>(at + b)] = static_cast<std::uint8_t>(value >> (8 * b));
    skills.insert(skills.end(), p.begin(), p.end());
  };
  skillPart(0x011A, {{2, 28}, {4, 4000}, {6, 0x11}, {10, 0x11}, {14, 1}});
  skillPart(0x011A, {{2, 720}, {4, 1}, {6, 0}, {10, 0x11}, {14, 1}});
  skillPart(0x011A, {{2, 12}, {4, 1}, {6, 0xFFFFFFFF}, {10, 0x11}, {14, 1}});
  skillPart(0x011A, {{2, 425}, {4, 0x7FFF}, {6, 0x11}, {10, 0x11}, {14, 1}});
  skillPart(0x0114, {{2, 5}, {4, 0x11}, {8, 0}});
  skillPart(0x0115, {{2, 5}, {4, 0x11}, {8, 0}, {24, 0xFFFF}, {26, 0x7FFF}});
  skillPart(0x01DE, {{2, 2454}, {4, 0x11}, {8, 0x11}, {24, 0x80000000}});
  skillPart(0x01DE, {{2, 2242}, {4, 0x11}, {8, 0}});
  skillPart(0x0117, {{2, 47}, {4, 0x11}, {10, 0}, {12, 0}});
  skillPart(0x0117, {{2, 739}, {4, 0x11}, {10, 0xFFFF}, {12, 0x7FFF}});
  skillPart(0x011F, {{2, 0x21}, {6, 0x11}, {14, 140}});
  skillPart(0x099F, {{4, 0x22}, {16, 0xFFFFFFFF}, {21, 1}});
  skillPart(0x01AC, {{2, 0x21}});
  skillPart(
      0x0191,
      {{2, 0x21}, {6, 0x41414141}, {10, 0x41414141}, {14, 0x41414141}, {18, 0x41414141}, {22, 0x41414141}});
  std::vector<std::uint8_t> graffiti(120, 'g');
  graffiti[0] = 0xC7, graffiti[1] = 0x08, graffiti[2] = 120, graffiti[3] = 0, graffiti[16] = 176;
  skills.insert(skills.end(), graffiti.begin(), graffiti.end());
  skillPart(0x0A27, {{2, 5}, {4, 0xFFFFFFFF}});
  skillPart(0x013D, {{2, 7}, {4, 0x8000}});
  skillPart(0x0B69, {{2, 0x11}, {6, 0xFFFFFFFF}, {10, 1}, {14, 0x80000000}});
  skillPart(0x01CF, {{2, 0x11}, {6, 0x11}, {22, 0xFFFFFFFF}});
  skillPart(0x01D3, {{2, 0x5C2E2E}, {26, 1}});
  skillPart(0x01D3, {{2, 0x61}, {26, 1}, {27, 0xFFFFFFFF}});
  skillPart(0x01D3, {{2, 0x61}, {26, 2}});
  seed(0, skills);
  // Statuses for the player (id 0) and the actor: repeated, with special actions, an effect value past
  // the limit, a timed one without end, and the 895 list switched on and off.
  std::vector<std::uint8_t> statuses = actor;
  auto statusPart = [&statuses](int id, std::initializer_list<std::pair<int, std::uint32_t>> fields) {
    std::vector<std::uint8_t> p = ZeroPacket(id);
    for (const auto& [at, value] : fields)
      for (int b = 0; b < 4 && at + b < static_cast<int>(p.size()); ++b)
        p[static_cast<std::size_t>(at + b)] = static_cast<std::uint8_t>(value >> (8 * b));
    statuses.insert(statuses.end(), p.begin(), p.end());
  };
  statusPart(0x0196, {{2, 40}, {8, 1}});
  statusPart(0x0196, {{2, 40}, {8, 1}});
  statusPart(0x0196, {{2, 29}, {8, 1}});
  statusPart(0x0196, {{2, 12}, {4, 0x11}, {8, 1}});
  statusPart(0x0196, {{2, 0xFFFF}, {8, 0}});
  statusPart(0x043F, {{2, 339}, {8, 1}, {9, 9999}, {13, 0xFFFFFFFF}});
  statusPart(0x0983, {{2, 10}, {8, 1}, {9, 60000}, {13, 0xFFFFFFFF}});
  statusPart(0x0984, {{6, 363}, {12, 100}, {16, 0x7FFFFFFF}});
  statusPart(0x08FF, {{6, 636}, {8, 5}, {12, 0xFFFFFFFF}});
  statusPart(0x0984, {{6, 46}, {12, 0xFFFFFFFF}});
  statusPart(0x0A3B, {{8, 1}, {9, 5}});
  statusPart(0x0A3B, {{9, 5}});
  seed(0, statuses);
  // The monster casts on the player, on the ground (a negative cell) and flagged; the player's casts of
  // the marked skills; failures by cause (an item count, a text number past the table, one with a
  // conversion); delays, a delay list cut inside a record and one with progress that empties the list.
  // One packet of the id (at least `length` bytes, its length field then set) with its fields written.
  auto appendPart = [](std::vector<std::uint8_t>& out, int id, int length,
                       std::initializer_list<std::pair<int, std::uint32_t>> fields) {
    std::vector<std::uint8_t> p = ZeroPacket(id);
    if (length > static_cast<int>(p.size())) {
      p.resize(static_cast<std::size_t>(length), 0x41);
      p[2] = static_cast<std::uint8_t>(length), p[3] = static_cast<std::uint8_t>(length >> 8);
    }
    for (const auto& [at, value] : fields)
      for (int b = 0; b < 4 && at + b < static_cast<int>(p.size()); ++b)
        p[static_cast<std::size_t>(at + b)] = static_cast<std::uint8_t>(value >> (8 * b));
    out.insert(out.end(), p.begin(), p.end());
  };
  std::vector<std::uint8_t> casts = actor;
  auto castPart = [&casts, &appendPart](int id, std::initializer_list<std::pair<int, std::uint32_t>> fields) {
    appendPart(casts, id, 0, fields);
  };
  castPart(0x013E, {{2, 0x11}, {14, 28}, {20, 1500}});
  castPart(0x013E, {{2, 0x11}, {10, 0xFFFF}, {12, 0x7FFF}, {14, 21}, {20, 0xFFFFFFFF}});
  castPart(0x07FB, {{2, 0x11}, {14, 2217}, {20, 800}, {24, 1}});
  castPart(0x013E, {{14, 268}, {6, 0x11}, {20, 0xFFFFFFFF}});
  castPart(0x013E, {{14, 57}, {20, 700}});
  castPart(0x0110, {{2, 1}, {4, 7}});
  castPart(0x0110, {{2, 5}, {4, 0xFFFF0005}, {9, 71}});
  castPart(0x0110, {{2, 5}, {4, 90000}, {9, 86}});
  castPart(0x0110, {{2, 5}, {4, 0x80000000}, {9, 90}});
  castPart(0x043D, {{2, 40}, {4, 0xFFFFFFFF}});
  castPart(0x0A3A, {{2, 41}, {4, 0xFFFFFFFF}, {8, 5}});
  std::vector<std::uint8_t> delays = {0x3E, 0x04, 13, 0, 40, 0, 100, 0, 0, 0, 41, 0, 1};
  casts.insert(casts.end(), delays.begin(), delays.end());
  std::vector<std::uint8_t> progress = {0x85, 0x09, 14, 0, 40, 0, 0xFF, 0xFF, 0, 0, 1, 0, 0, 0};
  casts.insert(casts.end(), progress.begin(), progress.end());
  castPart(0x0985, {});
  seed(0, casts);
  // The shops: offers with a cut record, prices for indexes the inventory lacks, every sale result, the
  // point shop, the sell lists by kind, a cash shop tab whose count runs past its bytes and a tab past
  // the last; the window packets: repair and merge lists (empty and cut), the password codes, the
  // memorial dungeon with a long name and a negative position, a book id, music names with a path and
  // the timer modes with the largest value.
  std::vector<std::uint8_t> shops;
  auto shopPart = [&shops, &appendPart](int id, int length,
                                        std::initializer_list<std::pair<int, std::uint32_t>> fields) {
    appendPart(shops, id, length, fields);
  };
  shopPart(0x00C6, 4 + 11 * 2 + 3, {});
  shopPart(0x00C7, 4 + 10 * 2 + 1, {{4, 0xFFFF}});
  for (std::uint32_t result : {0u, 1u, 2u}) shopPart(0x00CB, 0, {{2, result}});
  shopPart(0x0287, 12 + 11 + 5, {{4, 0xFFFFFFFF}});
  for (std::uint32_t kind : {0u, 1u, 2u, 0xFFFFFFFFu}) shopPart(0x07E3, 0, {{2, kind}});
  shopPart(0x08CA, 20, {{4, 32767}, {6, 3}});
  shopPart(0x08CA, 20, {{4, 2}, {6, 0xFFFF}});
  shopPart(0x08D3, 0, {{2, 7}});
  shopPart(0x01FC, 4 + 13 + 6, {});
  shopPart(0x01FC, 0, {});
  shopPart(0x096D, 4 + 3, {});
  shopPart(0x096D, 0, {});
  for (std::uint32_t code : {0u, 1u, 8u}) shopPart(0x023A, 0, {{2, code}});
  for (std::uint32_t code : {4u, 5u, 6u, 7u, 8u, 9u}) shopPart(0x02AC, 0, {{2, code}});
  shopPart(0x02CB, 0, {{63, 0xFFFF}});
  shopPart(0x02CC, 0, {{2, 0xFFFF}});
  shopPart(0x02CD, 0, {{67, 0}});
  shopPart(0x02CE, 0, {{2, 2}});
  shopPart(0x0294, 0, {{2, 0xFFFFFFFF}});
  shopPart(0x07FE, 0, {{2, 0x5C2E2E}});
  for (std::uint32_t timer : {0u, 1u, 2u, 3u, 9u}) shopPart(0x01B1, 0, {{2, timer}, {3, 0xFFFFFF}});
  seed(0, shops);
  // The same actor takes effects: the smoke, an id past the limit, the types, the greyed pair with
  // itself, the spheres with every count bit, hidden, and its ranking number.
  std::vector<std::uint8_t> effects = actor;
  auto effectPart = [&effects](int id, std::initializer_list<std::pair<int, std::uint8_t>> bytes) {
    std::vector<std::uint8_t> p = ZeroPacket(id);
    p[2] = 0x11;
    for (const auto& [at, value] : bytes) p[static_cast<std::size_t>(at)] = value;
    effects.insert(effects.end(), p.begin(), p.end());
  };
  effectPart(0x01F3, {{6, 0xFD}, {7, 0x03}});
  effectPart(0x01F3, {{6, 0xFF}, {7, 0xFF}, {8, 0xFF}, {9, 0xFF}});
  effectPart(0x019B, {{6, 4}});
  effectPart(0x019B, {{6, 0xFF}, {9, 0xFF}});
  effectPart(0x01EA, {});
  effectPart(0x01D1, {{6, 0x11}, {10, 1}});
  effectPart(0x01D1, {{6, 0x11}});
  effectPart(0x01E1, {{6, 0xFF}, {7, 0xFF}});
  effectPart(0x01D0, {{6, 0xFF}, {7, 0x7F}});
  effectPart(0x0440, {{6, 3}, {8, 0}});
  effectPart(0x0440, {{6, 3}, {8, 1}});
  effectPart(0x08CF, {{6, 0xFF}, {7, 0xFF}, {8, 0xFF}, {9, 0x7F}});
  effectPart(0x019A, {{6, 0xFF}, {7, 0xFF}, {8, 0xFF}, {9, 0xFF}});
  effectPart(0x019A, {{6, 1}});
  seed(0, effects);
  // The rest of the small packets on the same actor: titles of 80 bytes without a terminator, a place
  // far off the map, HP values of every bit, the third companion, feeding, a party leave with a name of
  // 24 bytes, and rate notices too short for a record and with one bonus record.
  std::vector<std::uint8_t> more = actor;
  auto morePart = [&more](std::vector<std::uint8_t> p,
                          std::initializer_list<std::pair<int, std::uint8_t>> bytes) {
    for (const auto& [at, value] : bytes) p[static_cast<std::size_t>(at)] = value;
    more.insert(more.end(), p.begin(), p.end());
  };
  std::vector<std::uint8_t> title = ZeroPacket(0x0131);
  std::fill(title.begin() + 6, title.end(), 'T');
  morePart(title, {{2, 0x11}});
  title[0] = 0x14, title[1] = 0x08;
  morePart(title, {{2, 0x11}});
  for (int id : {0x0132, 0x0816, 0x0148, 0x010C}) morePart(ZeroPacket(id), {{2, 0x11}});
  morePart(ZeroPacket(0x0139), {{2, 0x11}, {6, 0xFF}, {7, 0x7F}, {14, 0xFF}, {15, 0xFF}});
  morePart(ZeroPacket(0x01FF), {{2, 0x11}, {6, 0xFF}, {7, 0x7F}, {8, 0x00}, {9, 0x80}});
  morePart(ZeroPacket(0x02EF), {{2, 0x11}, {6, 0xFF}, {7, 0xFF}});
  morePart(ZeroPacket(0x0106), {{2, 0x11}, {6, 0xFF}, {7, 0xFF}, {8, 0xFF}, {9, 0x7F}});
  morePart(ZeroPacket(0x080E), {{2, 0x11}, {9, 0xFF}, {13, 0xFF}});
  morePart(ZeroPacket(0x081E), {{2, 5}, {4, 0xFF}});
  morePart(ZeroPacket(0x081D), {{2, 0x11}, {9, 0xFF}, {21, 0xFF}});
  morePart(ZeroPacket(0x081E), {{2, 8}, {4, 0xFF}, {7, 0xFF}});
  morePart(ZeroPacket(0x01AB), {{2, 0x11}, {6, 4}, {8, 0xFF}, {11, 0xFF}});
  morePart(ZeroPacket(0x01D2), {{2, 0x11}, {6, 0xFF}, {9, 0xFF}});
  morePart(ZeroPacket(0x01EC), {{6, 0x11}, {10, 'o'}});
  morePart(ZeroPacket(0x08D2), {{2, 0x11}, {6, 0xFF}});
  morePart(ZeroPacket(0x028A), {{2, 0x11}, {6, 0xFF}, {14, 0xFF}, {15, 0xFF}});
  morePart(ZeroPacket(0x01A3), {{2, 0}, {3, 0xFF}, {4, 0xFF}});
  morePart(ZeroPacket(0x01A3), {{2, 1}});
  morePart(ZeroPacket(0x022F), {{2, 0}, {3, 0x01}});
  morePart(ZeroPacket(0x022F), {{2, 1}});
  std::vector<std::uint8_t> leave = ZeroPacket(0x0105);
  std::fill(leave.begin() + 6, leave.begin() + 30, 'N');
  morePart(leave, {{2, 0x11}, {30, 0}});
  morePart(leave, {{2, 0x11}, {30, 2}});
  std::vector<std::uint8_t> rates(15, 0xFF);
  rates[0] = 0xCB, rates[1] = 0x08, rates[2] = 15, rates[3] = 0;
  morePart(rates, {});
  rates.assign(29, 0xFF);
  rates[0] = 0x7B, rates[1] = 0x09, rates[2] = 29, rates[3] = 0, rates[16] = 2;
  morePart(rates, {});
  seed(0, more);
  // Chat, whispers, broadcasts and notices with lengths at their edges: the same actor speaks and
  // takes a side; an item announcement whose name and whose source reach past the packet's end; a
  // coloured broadcast of widths 0 and -5; a formatted message whose texts have no terminator; a
  // priority whisper; the longest plain broadcast.
  std::vector<std::uint8_t> chat = actor;
  auto chatPart = [&chat, &withLength](std::initializer_list<std::uint8_t> head, std::size_t textBytes) {
    std::vector<std::uint8_t> p(head);
    p.insert(p.end(), textBytes, 'c');
    p = withLength(p);
    chat.insert(chat.end(), p.begin(), p.end());
  };
  chatPart({0x8D, 0x00, 0, 0, 0x11, 0, 0, 0}, 300);
  chatPart({0xC1, 0x02, 0, 0, 0x11, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}, 400);
  chatPart({0xFD, 0x07, 0, 0, 1, 0xF5, 0x01, 200}, 10);
  chatPart({0xFD, 0x07, 0, 0, 1, 0xF5, 0x01, 2, 'A', 'B', 250}, 3);
  chatPart({0xC3, 0x01, 0, 0, 0, 0, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 80);
  chatPart({0xC3, 0x01, 0, 0, 0, 0, 0xFF, 0, 0, 0, 0xFB, 0xFF, 0, 0, 0, 0}, 80);
  chatPart({0xC2, 0x02, 0, 0, 0x05, 0x00}, 40);
  chatPart({0xDE, 0x09, 0,   0,   0x11, 0,   0,   0,   'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N',
            'N',  'N',  'N', 'N', 'N',  'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 1},
           20);
  std::vector<std::uint8_t> side = ZeroPacket(0x02DD);
  side[2] = 0x11, side[30] = 1;
  chat.insert(chat.end(), side.begin(), side.end());
  seed(0, chat);
  std::vector<std::uint8_t> longest(65535, 'b');
  longest[0] = 0x9A, longest[1] = 0x00, longest[2] = 0xFF, longest[3] = 0xFF;
  seed(0, longest);
  // An NPC conversation: over-long dialog and menu texts (a lead byte at the cut), short variable
  // packets, a menu of separators alone, "next", close, a path as a cut-in picture, marks of every
  // kind and a quest mark without a place.
  std::vector<std::uint8_t> npc;
  auto npcText = [&npc](std::uint16_t id, std::size_t length, std::uint8_t fill) {
    std::vector<std::uint8_t> p(length, fill);
    p[0] = static_cast<std::uint8_t>(id), p[1] = static_cast<std::uint8_t>(id >> 8);
    p[2] = static_cast<std::uint8_t>(length), p[3] = static_cast<std::uint8_t>(length >> 8);
    if (length >= 8) p[4] = 0x11, p[5] = p[6] = p[7] = 0;
    if (length > 2058) p[2058] = 0x81;
    npc.insert(npc.end(), p.begin(), p.end());
  };
  npcText(0x00B4, 2108, 'a');
  npcText(0x00B7, 2108, ':');
  npcText(0x00B7, 2108, 'm');
  npcText(0x00B4, 8, 0);
  npcText(0x00B7, 6, 0);
  npcText(0x00B4, 4, 0);
  auto npcPart = [&npc](int id, std::initializer_list<std::pair<int, std::uint8_t>> bytes) {
    std::vector<std::uint8_t> p = ZeroPacket(id);
    for (const auto& [at, value] : bytes) p[static_cast<std::size_t>(at)] = value;
    npc.insert(npc.end(), p.begin(), p.end());
  };
  npcPart(0x00B5, {{2, 0x11}});
  npcPart(0x00B6, {{2, 0x11}});
  npcPart(0x01B3, {{2, '.'}, {3, '.'}, {4, '\\'}, {5, 'x'}, {66, 255}});
  npcPart(0x0145, {{2, 'p'}, {17, 'q'}, {18, 3}});
  npcPart(0x0144, {{6, 1}, {18, 7}, {19, 0xFF}});
  npcPart(0x0144, {{6, 2}, {18, 7}});
  npcPart(0x0144, {{6, 2}, {18, 200}});
  npcPart(0x0446, {{2, 0x11}, {10, 0x0F}, {11, 0x27}});
  npcPart(0x0142, {{2, 0x11}});
  npcPart(0x01D4, {});
  npcPart(0x08D6, {});
  npcPart(0x00B6, {{2, 0x11}});
  seed(0, npc);
  // The window-driving packets: lists with a short tail and names filling their fields, the cash shop
  // twice, the target modes, the player's signal and a ping.
  npc.clear();
  npcText(0x0ABE, 6 + 16 * 3 + 5, 'w');
  npcText(0x0ABF, 4 + 16 * 2 + 3, 'p');
  npcText(0x0442, 8 + 2 * 4 + 1, 0x0E);
  npcText(0x0ABE, 4, 0);
  npcPart(0x011C, {{4, 'a'}, {52, 'z'}, {67, 'z'}});
  npcPart(0x01CD, {{6, 14}});
  npcPart(0x00C4, {{2, 0x11}});
  npcPart(0x0845, {{2, 0xFF}});
  npcPart(0x0A2B, {});
  npcPart(0x09E7, {{2, 1}});
  npcPart(0x09E7, {{2, 1}});
  npcPart(0x09E7, {});
  npcPart(0x0253, {{2, 3}});
  npcPart(0x08B6, {{2, 1}});
  for (int id : {0x019E, 0x01E4, 0x01F8, 0x08B4, 0x0AB8}) npcPart(id, {});
  npcPart(0x0A29, {{2, 0x78}, {3, 0x56}, {4, 0x34}, {5, 0x12}});
  seed(0, npc);
  // Chat rooms, party and friends: a room's sign, its settings with a title past 60 bytes, the join
  // answer with members, members in and out, the room closing; the party and friend lists with whole
  // records and one ending inside a record, names filling their fields.
  std::vector<std::uint8_t> social;
  auto socialList = [&](std::uint16_t id, int head, int record, int whole, int tail, std::uint8_t fill) {
    std::vector<std::uint8_t> p(static_cast<std::size_t>(head + record * whole + tail), fill);
    p[0] = static_cast<std::uint8_t>(id);
    p[1] = static_cast<std::uint8_t>(id >> 8);
    p[2] = static_cast<std::uint8_t>(p.size());
    p[3] = static_cast<std::uint8_t>(p.size() >> 8);
    social.insert(social.end(), p.begin(), p.end());
  };
  socialList(0x00D7, 17, 1, 70, 0, 0x07);
  socialList(0x00DF, 17, 1, 70, 0, 0x07);
  socialList(0x00DB, 8, 28, 2, 11, 0x07);
  socialList(0x00FB, 28, 46, 2, 13, 0x41);
  socialList(0x0AE5, 28, 54, 1, 53, 0x41);
  socialList(0x0201, 4, 32, 2, 31, 0x42);
  for (std::uint16_t id : {0x00DC, 0x00DD, 0x00E1, 0x0104, 0x0AE4, 0x02B8, 0x02BB, 0x0207, 0x0209, 0x00D8}) {
    std::vector<std::uint8_t> p = ZeroPacket(id);
    std::fill(p.begin() + 2, p.end(), 0x07);
    social.insert(social.end(), p.begin(), p.end());
  }
  seed(0, social);
  // Companions, small social notices and the shortcut list: the pet's and an egg's values, an egg list
  // ending inside an index, talk and emotion codes, both homunculus packets at their hunger warnings,
  // every homunculus state kind, the mercenary's values and parameters, trade prompts and answers,
  // proposals, a cell at the grid's edge and off it, a merge, rankings with full names, a cart choice
  // with data, both shortcut lists, an attachment and the party and notice results.
  std::vector<std::uint8_t> companions;
  auto companionPart = [&companions](int id, std::initializer_list<std::pair<int, std::uint8_t>> bytes) {
    std::vector<std::uint8_t> p = ZeroPacket(id);
    for (const auto& [at, value] : bytes) p[static_cast<std::size_t>(at)] = value;
    companions.insert(companions.end(), p.begin(), p.end());
  };
  auto companionList = [&companions](int id, int length, std::uint8_t fill) {
    std::vector<std::uint8_t> p(static_cast<std::size_t>(length), fill);
    p[0] = static_cast<std::uint8_t>(id);
    p[1] = static_cast<std::uint8_t>(id >> 8);
    p[2] = static_cast<std::uint8_t>(length);
    p[3] = static_cast<std::uint8_t>(length >> 8);
    companions.insert(companions.end(), p.begin(), p.end());
  };
  companionPart(0x01A2, {{2, 'P'}, {27, 0x15}, {28, 0x27}, {29, 50}});
  companionPart(0x01A2, {{2, 'Q'}, {27, 7}, {29, 10}});
  companionList(0x01A6, 4 + 2 * 3 + 1, 0x01);
  companionPart(0x01A0, {{2, 1}});
  companionPart(0x01AA, {{6, 0xD6}, {7, 0x10}});
  companionPart(0x01AA, {{6, 0xF2}, {7, 0x10}});
  companionPart(0x01AA, {{6, 0xFF}, {7, 0xFF}, {8, 0xFF}, {9, 0xFF}});
  companionPart(0x022E, {{2, 'L'}, {29, 10}, {69, 0xFF}, {70, 0x7F}});
  companionPart(0x09F7, {{2, 'L'}, {29, 5}, {51, 0xFF}, {52, 0xFF}, {53, 0xFF}, {54, 0xFF}});
  for (std::uint8_t kind = 0; kind < 5; ++kind) companionPart(0x0230, {{3, kind}});
  for (std::uint8_t parameter : {1, 5, 7, 9}) companionPart(0x07DB, {{2, parameter}, {7, 0x80}});
  companionPart(0x02A2, {{2, 5}});
  companionPart(0x029B, {{22, 'M'}, {48, 0xFF}, {49, 0xFF}, {50, 0xFF}, {51, 0xFF}});
  for (std::uint8_t parameter : {5, 41, 165, 189, 190, 200}) companionPart(0x02A2, {{2, parameter}});
  companionPart(0x00E5, {{2, 'T'}});
  companionPart(0x01F4, {{2, 'T'}, {30, 0xFF}});
  for (std::uint8_t result = 0; result < 7; ++result) {
    companionPart(0x00E7, {{2, result}});
    companionPart(0x01F5, {{2, result}});
  }
  companionPart(0x00EC, {{2, 1}});
  companionPart(0x01E2, {{10, 'C'}});
  companionPart(0x01F6, {{10, 'B'}});
  companionPart(0x01E6, {{2, 'D'}, {25, 'E'}});
  companionPart(0x0205, {{2, '%'}, {3, 's'}});
  companionPart(0x00F2, {{2, 0xFF}});
  companionPart(0x018C, {{2, 0xEA}, {3, 0x03}, {28, 0xFF}});
  companionPart(0x0192, {{2, 0x07}, {4, 0x07}, {6, 5}});
  companionPart(0x0192, {{2, 0xFF}, {3, 0xFF}, {6, 5}});
  companionPart(0x018B, {{2, 1}});
  companionPart(0x096F, {});
  companionPart(0x097D, {{2, 3}, {4, 'a'}, {243, 'z'}, {284, 0xFF}, {287, 0x7F}});
  companionPart(0x097E, {{2, 2}, {4, 0xFF}, {7, 0xFF}});
  companionList(0x097F, 8 + 5, 0x33);
  companionPart(0x02B9, {{2, 1}, {190, 0xFF}});
  companionPart(0x07D9, {{2, 1}, {267, 0xFF}});
  companionPart(0x0A05, {{3, 1}, {5, 1}, {7, 0xF5}, {8, 0x01}, {21, 1}});
  companionPart(0x0A05, {{2, 4}});
  for (std::uint8_t result = 0; result < 5; ++result) companionPart(0x00FA, {{2, result}});
  companionPart(0x00FD, {{2, 'M'}, {26, 8}});
  companionPart(0x02C5, {{2, 'M'}, {26, 18}});
  companionPart(0x011E, {{2, 3}});
  seed(0, companions);
  // The stalls, item services, booking and store search: lists of whole records with a short tail,
  // 0x0133 shorter than its 12-byte header, a sale of the last own item, counts and prices at their
  // limits, names filling their fields.
  std::vector<std::uint8_t> stalls;
  auto stallList = [&stalls](int id, std::size_t header, std::size_t record, int records, std::uint8_t fill) {
    std::vector<std::uint8_t> p(header + record * static_cast<std::size_t>(records) + 3, fill);
    p[0] = static_cast<std::uint8_t>(id), p[1] = static_cast<std::uint8_t>(id >> 8);
    p[2] = static_cast<std::uint8_t>(p.size()), p[3] = static_cast<std::uint8_t>(p.size() >> 8);
    stalls.insert(stalls.end(), p.begin(), p.end());
  };
  auto stallPart = [&stalls](int id, std::initializer_list<std::pair<int, std::uint8_t>> bytes) {
    std::vector<std::uint8_t> p = ZeroPacket(id);
    for (const auto& [at, value] : bytes) p[static_cast<std::size_t>(at)] = value;
    stalls.insert(stalls.end(), p.begin(), p.end());
  };
  stallList(0x0136, 8, 47, 2, 0x01);
  stallPart(0x0137, {{2, 0x01}, {3, 0x01}, {4, 0xFF}, {5, 0x7F}});
  stallPart(0x0133, {{4, 0x11}});
  stallList(0x0800, 12, 47, 2, 0xFF);
  stallPart(0x0135, {{2, 0xFF}, {3, 0xFF}, {6, 4}});
  stallList(0x0813, 12, 9, 3, 0xFF);
  stallList(0x0818, 16, 9, 3, 0x7F);
  stallPart(0x081B, {{2, 0xFF}, {3, 0xFF}, {4, 0xFF}, {5, 0x7F}});
  stallPart(0x081C, {{4, 0xFF}, {5, 0x7F}, {6, 0xFF}, {7, 0xFF}, {8, 0xFF}, {9, 0xFF}});
  stallPart(0x0812, {{2, 2}, {4, 0xFF}, {5, 0xFF}, {6, 0xFF}, {7, 0x7F}});
  stallList(0x0177, 4, 2, 5, 0xFF);
  stallList(0x017B, 4, 2, 5, 0x01);
  stallPart(0x017D, {{2, 1}, {4, 1}});
  stallPart(0x0188, {{2, 5}, {4, 1}, {6, 0xFF}, {7, 0x7F}});
  stallList(0x018D, 4, 8, 2, 0xFF);
  stallPart(0x018F, {{2, 2}});
  stallList(0x01AD, 4, 2, 3, 0xFF);
  stallList(0x025A, 4, 2, 3, 0xFF);
  stallList(0x0221, 4, 13, 2, 0xFF);
  stallPart(0x0223, {{2, 3}, {6, 0xFF}});
  stallList(0x0805, 5, 48, 2, 'n');
  stallPart(0x0809, {{2, 0x11}, {6, 'n'}});
  stallPart(0x080A, {{2, 0x11}, {6, 0xFF}});
  stallPart(0x080B, {{2, 0x11}});
  stallList(0x0836, 7, 131, 2, 's');
  stallPart(0x0837, {{2, 0xFF}});
  stallPart(0x083A, {{2, 0xFF}, {3, 0xFF}, {4, 0xFF}});
  seed(0, stalls);
  // The guild: every list with two records and a tail ending inside a third, texts filling their
  // fields, a member added and going off line, members leaving and expelled, the notice, an emblem with
  // data and the result notices at values past their tables.
  std::vector<std::uint8_t> guildStream;
  auto guildList = [&guildStream](std::uint16_t id, std::size_t record, std::uint8_t fill) {
    std::vector<std::uint8_t> p(4 + 2 * record + record - 1, fill);
    p[0] = static_cast<std::uint8_t>(id);
    p[1] = static_cast<std::uint8_t>(id >> 8);
    p[2] = static_cast<std::uint8_t>(p.size());
    p[3] = static_cast<std::uint8_t>(p.size() >> 8);
    guildStream.insert(guildStream.end(), p.begin(), p.end());
  };
  auto guildPart = [&guildStream](int id, std::uint8_t fill) {
    std::vector<std::uint8_t> p = ZeroPacket(id);
    std::fill(p.begin() + 2, p.end(), fill);  // fixed packets: every field
    guildStream.insert(guildStream.end(), p.begin(), p.end());
  };
  guildList(0x0166, 28, 'T');
  guildList(0x0154, 104, 0x01);
  guildList(0x0160, 16, 0x02);
  guildList(0x0174, 40, 'P');
  guildList(0x0156, 12, 0x01);
  guildList(0x014C, 32, 'R');
  guildList(0x0163, 88, 'E');
  for (int id : {0x0150, 0x01B6, 0x016C, 0x0182, 0x01F2, 0x016D, 0x015A, 0x015C, 0x016F, 0x016A, 0x0171,
                 0x0185, 0x0184}) {
    guildPart(id, 'n');
    guildPart(id, 0);
  }
  std::vector<std::uint8_t> emblem = {0x52, 0x01, 0, 0, 7, 0, 0, 0, 2, 0, 0, 0};
  emblem.insert(emblem.end(), 20, 0xEB);
  emblem = withLength(emblem);
  guildStream.insert(guildStream.end(), emblem.begin(), emblem.end());
  for (int id : {0x014A, 0x014B, 0x015E, 0x015F, 0x0167, 0x0169, 0x0173, 0x0181, 0x0189, 0x01B8}) {
    guildPart(id, 3);
    guildPart(id, 0xFF);
  }
  seed(0, guildStream);
  // Mail: a list claiming 255 records with two, titles of lengths -41 and 30000 in the new mails, a
  // contents packet whose text length runs past its end and one with seven items, then the results
  // of the mail read, the compose window and a recipient of a hidden job. Quests: one added with a hunt
  // count of 5, details with a torn record, counts with a torn record, a switch and a removal.
  std::vector<std::uint8_t> mail;
  auto mailBytes = [&mail, &withLength](std::initializer_list<std::uint8_t> head, std::size_t fill,
                                        std::uint8_t value) {
    std::vector<std::uint8_t> p(head);
    p.insert(p.end(), fill, value);
    p = withLength(p);
    mail.insert(mail.end(), p.begin(), p.end());
  };
  std::vector<std::uint8_t> record(44, 0);
  record[0] = 0x2A, record[10] = 'S', record[42] = 4;
  std::vector<std::uint8_t> list = {0xF0, 0x09, 0, 0, 0, 255, 1};
  for (std::uint8_t id : {0x2A, 0x2B}) {
    record[0] = id;
    list.insert(list.end(), record.begin(), record.end());
    list.insert(list.end(), {'T', 'i', 't', 'l'});
  }
  list = withLength(list);
  mail.insert(mail.end(), list.begin(), list.end());
  list[0] = 0x7D, list[1] = 0x0A;
  mail.insert(mail.end(), list.begin(), list.end());
  for (std::uint8_t high : {0xFF, 0x75}) {
    std::vector<std::uint8_t> fresh(5 + 41 + 41, 0);
    fresh[0] = 0xC2, fresh[1] = 0x0A, fresh[4] = 1, fresh[6] = 0x2C;
    fresh[5 + 39] = high == 0xFF ? 0xD7 : 0x30, fresh[5 + 40] = high;
    fresh = withLength(fresh);
    mail.insert(mail.end(), fresh.begin(), fresh.end());
  }
  mailBytes({0xEB, 0x09, 0, 0, 0, 0x2A, 0, 0, 0, 0, 0, 0, 0, 0x60, 0xEA, 0, 0, 0, 0, 0, 0, 0, 0, 3}, 30, 'x');
  mailBytes({0xEB, 0x09, 0, 0, 0, 0x2B, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7}, 7 * 49, 1);
  for (int id : {0x09F4, 0x09F2, 0x09F6, 0x09ED, 0x0A12, 0x0A07, 0x0A51}) {
    std::vector<std::uint8_t> p = ZeroPacket(id);
    std::fill(p.begin() + 2, p.end(), 0xFF);
    mail.insert(mail.end(), p.begin(), p.end());
  }
  std::vector<std::uint8_t> compose = ZeroPacket(0x0A12);
  compose[26] = 1;
  mail.insert(mail.end(), compose.begin(), compose.end());
  std::vector<std::uint8_t> added = ZeroPacket(0x02B3);
  added[2] = 7, added[11] = 0xFF, added[14] = 0xFF, added[15] = 5, added[17] = 9;
  std::fill(added.begin() + 23, added.begin() + 47, 'M');
  mail.insert(mail.end(), added.begin(), added.end());
  mailBytes({0xB2, 0x02, 0, 0, 0, 0, 0, 0, 7, 0, 0, 0}, 104 + 50 - 4, 0xFF);
  mailBytes({0xB5, 0x02, 0, 0, 0, 0, 7, 0, 0, 0, 9, 0, 0, 0, 0xFF, 0x7F, 0xFF, 0xFF}, 11, 0);
  mailBytes({0xB1, 0x02, 0, 0, 0, 0, 0, 0, 7, 0, 0, 0, 0}, 3, 0);
  for (int id : {0x02B7, 0x02B4}) {
    std::vector<std::uint8_t> p = ZeroPacket(id);
    p[2] = 7;
    mail.insert(mail.end(), p.begin(), p.end());
  }
  seed(0, mail);
}
