// Plays arbitrary replay contents into a game mode on a small generated map with windows open: the
// window-event records (0x08AE) a playback's packet loop hands to their row's handler, and the
// snapshot chunks 14 to 17, 21 and 22 the mode reads at the start of a playback. The first byte picks
// what the rest is: 0 a stream of records (each as long as its own length word at 4 says, at least its
// 6 header bytes), 1 to 6 one chunk. No socket can be opened, the clock moves a millisecond at every
// reading. The loop must keep its nesting depth and take every record; a chunk reader must stop inside
// the chunk. An input is accepted when every record was taken, or when the chunk began with its start
// record.
#include <cstdint>
#include <cstring>
#include <deque>
#include <memory>
#include <utility>
#include <vector>

#include "FuzzGameMode.h"
#include "FuzzTarget.h"
#include "core/CoreGlobals.h"
#include "core/ModeController.h"
#include "core/WindowIds.h"
#include "game/mode/GameMode.h"
#include "platform/api/Clock.h"
#include "render/TextureMgr.h"
#include "res/FileStore.h"
#include "res/MemFile.h"
#include "support/TempWorkFolder.h"
#include "support/game/GameDoubles.h"
#include "support/platform/InjectingSockets.h"
#include "support/ui/UiFixture.h"
#include "support/world/TestMaps.h"
#include "ui/ItemDragObject.h"
#include "ui/ReplayLink.h"
#include "ui/UIWindowMgr.h"
#include "ui/WindowFactory.h"
#include "uidriver/ScopedWindowMgr.h"

namespace {

constexpr char kEventsMap[] = "eventmap.rsw";
// The windows every input starts with open: shops, the trade and purchase windows, one never closed.
constexpr int kEventsWindows[] = {22, 23, 41, 43, 44, 174, 251};

class EventsClock : public plat::IClock {
 public:
  std::uint32_t NowMs() override { return ++now_; }

 private:
  std::uint32_t now_ = 200000;
};

// The playback as the packet loop reads it: the records of the input, one after another.
struct EventsStream : IReplayLink {
  ReplayState GetState() override { return state; }
  void SetState(ReplayState s) override { state = s; }
  bool ReadNextRecord(std::uint8_t* buffer, std::size_t size, std::uint16_t& id,
                      std::uint16_t& length) override {
    if (due.empty() || due.front().size() > size) return false;
    const std::vector<std::uint8_t> next = std::move(due.front());
    due.pop_front();
    std::memcpy(buffer, next.data(), next.size());
    id = static_cast<std::uint16_t>(next[0] | next[1] << 8);
    length = static_cast<std::uint16_t>(next.size());
    return true;
  }
  ReplayState state = ReplayState::kIdle;
  std::deque<std::vector<std::uint8_t>> due;
};

struct EventsWorld {
  EventsWorld() {
    plat::SetClock(&clock);
    sockets.failOpen = true;
    mapfiles::LoadMapSpec layout;
    layout.name = "eventmap";
    layout.tiles = 8;
    GetFileStore().AddArchiveFile(
        std::make_unique<CMemBufferFile>(mapfiles::SampleMapArchive(mapfiles::MakeLoadMap(layout))));
    for (int id : kEventsWindows) {
      WindowClass c;
      c.make = [](int, int) { return new UIWindow; };
      RegisterWindowClass(id, c);
    }
    SetReplayLink(&stream);
  }
  ~EventsWorld() { SetReplayLink(nullptr); }
  TempWorkFolder work;
  EventsClock clock;
  plat::ScopedInjectingSockets sockets;
  ScopedWindowMgr windows;
  UiFixture ui{1024, 768};
  GameEventLog log;
  ScopedGameRecordingWindows recordingWindows{log};
  GameRecordingEffectMgr effects{log};
  GameTestObjectFactory factory;
  EventsStream stream;
};

EventsWorld& World() {
  static EventsWorld world;
  return world;
}

std::uint16_t EventsU16(const std::uint8_t* p) {
  return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

}  // namespace

extern "C" std::size_t VelmoriaFuzzSmokeRounds() {
  return 60;
}

bool VelmoriaFuzzOne(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return false;
  EventsWorld& world = World();
  static FuzzGameMode held;
  CGameMode& mode = held.On(kEventsMap);
  UIWindowMgr& windows = *UIWindowMgr::GetInstance();
  for (int id : kEventsWindows)
    if (!windows.GetWindow(id)) windows.MakeWindow(id);
  const int what = data[0] % 7;
  ++data;
  --size;
  bool accepted = false;
  if (what == 0) {
    std::size_t at = 0;
    while (size - at >= 6) {
      std::size_t n = EventsU16(data + at + 4);
      if (n < 6) n = 6;
      if (n > size - at) n = size - at;
      world.stream.due.emplace_back(data + at, data + at + n);
      // Every record is one of the window events, whatever its first word says.
      world.stream.due.back()[0] = 0xAE;
      world.stream.due.back()[1] = 0x08;
      at += n;
    }
    world.stream.state = ReplayState::kPlaying;
    for (int pass = 0; pass < 8 && !world.stream.due.empty(); ++pass) {
      mode.ProcessPackets();
      FUZZ_CHECK(mode.m_packetDepth == 0);
    }
    accepted = world.stream.due.empty() && at == size;
  } else {
    const std::vector<std::uint8_t> chunk(data, data + size);
    int stopped = -1;
    switch (what) {
      case 1:
        stopped = mode.RestorePacketSnapshot(chunk);
        break;
      case 2:
        stopped = mode.RestoreGroundItemSnapshot(chunk);
        break;
      case 3:
        stopped = mode.RestoreSkillObjectSnapshot(chunk);
        break;
      case 4:
        stopped = mode.RestoreCooldownSnapshot(chunk);
        break;
      case 5:
        stopped = mode.SkipSnapshotChunk(chunk);
        break;
      default:
        stopped = mode.RestoreDeathFlagsSnapshot(chunk);
        break;
    }
    FUZZ_CHECK(stopped == -1 || (stopped >= 6 && static_cast<std::size_t>(stopped) <= size));
    accepted = stopped >= 0;
  }
  world.stream.due.clear();
  world.stream.state = ReplayState::kIdle;
  world.log.events.clear();
  ReplayPlayback = false;
  g_modeController.running = 1;
  g_modeController.pendingType = -1;
  return accepted;
}

namespace {

void PutEventsU16(std::vector<std::uint8_t>& p, std::size_t at, std::uint32_t v) {
  p[at] = static_cast<std::uint8_t>(v);
  p[at + 1] = static_cast<std::uint8_t>(v >> 8);
}
void PutEventsU32(std::vector<std::uint8_t>& p, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) p[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
}

std::vector<std::uint8_t> EventRecord(int kind, std::initializer_list<std::uint32_t> values,
                                      const char* tail = nullptr) {
  std::vector<std::uint8_t> p(6 + 4 * values.size(), 0);
  PutEventsU16(p, 0, kReplayEventPacketId);
  PutEventsU16(p, 2, static_cast<std::uint32_t>(kind));
  std::size_t at = 6;
  for (std::uint32_t v : values) {
    PutEventsU32(p, at, v);
    at += 4;
  }
  if (tail) p.insert(p.end(), tail, tail + std::strlen(tail));
  PutEventsU16(p, 4, static_cast<std::uint32_t>(p.size()));
  return p;
}

std::vector<std::uint8_t> StoredPacket(std::uint16_t id, std::size_t length, bool variable) {
  std::vector<std::uint8_t> p(length, 0);
  PutEventsU16(p, 0, id);
  if (variable) PutEventsU16(p, 2, static_cast<std::uint32_t>(length));
  return p;
}

}  // namespace

void VelmoriaFuzzSeeds(std::vector<FuzzInput>& seeds) {
  // The window events, one seed of them all.
  FuzzInput events = {0};
  auto add = [&events](const std::vector<std::uint8_t>& r) {
    events.insert(events.end(), r.begin(), r.end());
  };
  add(EventRecord(909, {43}));
  add(EventRecord(900, {41, 169, 1, 2, 3}));
  add(EventRecord(900, {174, 169, 0, 0, 0}));
  add(EventRecord(913, {41, 5, 6, 7, 8, 60}));
  add(EventRecord(913, {41, 0x1000, 0, 0, 0, 29}));
  add(EventRecord(903, {12}));
  add(EventRecord(904, {5, 3, 1, 0, 20, 0}, "titlepwd"));
  add(EventRecord(905, {69, 10000, 1, 1}));
  add(EventRecord(905, {141, 0, 0, 0}));
  std::vector<std::uint8_t> whisper = EventRecord(906, {});
  whisper.resize(254, 0);
  std::memcpy(whisper.data() + 6, "Maren", 5);
  std::memcpy(whisper.data() + 31, "hello", 5);
  PutEventsU16(whisper, 4, 254);
  add(whisper);
  std::vector<std::uint8_t> edits = EventRecord(902, {41});
  edits.insert(edits.end(), {2, 0, 2, 0, 'a', 'b', 1, 0, 'c'});
  PutEventsU16(edits, 4, static_cast<std::uint32_t>(edits.size()));
  add(edits);
  ItemDragObject item;
  item.sourceWindow = 3;
  item.name = "501";
  item.optionCount = 2;
  for (int target : {23, 41, 44}) add(MakeItemDropEvent(item, target, 4, 4));
  item.kind = 1;
  add(MakeItemDropEvent(item, 22, 4, 4));
  add(MakeWindowTextEvent(41, 1, "my shop"));
  add(EventRecord(914, {251}));
  add(EventRecord(914, {43}));
  seeds.push_back(events);

  // The chunks, each from its start record to its end record.
  auto chunk = [&seeds](std::uint8_t what, std::uint16_t start,
                        const std::vector<std::pair<std::uint16_t, std::vector<std::uint8_t>>>& records) {
    FuzzInput in = {what};
    const std::vector<std::uint8_t> bytes = MakeGameChunk(start, records);
    in.insert(in.end(), bytes.begin(), bytes.end());
    seeds.push_back(in);
  };
  std::vector<std::uint8_t> walking = StoredPacket(0x02EC, 67, false);
  walking[4] = 5;
  walking[5] = 0x29;
  walking[19] = 0xEA;
  walking[20] = 0x03;
  std::vector<std::uint8_t> room = StoredPacket(0x00D7, 22, true);
  std::memcpy(room.data() + 17, "Hello", 5);
  std::vector<std::uint8_t> progress = StoredPacket(0x02F0, 10, false);
  progress[6] = 3;
  chunk(1, 10000,
        {{208, walking},
         {201, room},
         {203, progress},
         {213, StoredPacket(0x09DB, 90, true)},
         {216, StoredPacket(0x09DD, 84, true)},
         {999, {1, 2, 3}}});
  chunk(2, 15000, {{207, StoredPacket(0x009D, 17, false)}});
  chunk(3, 17000, {{205, StoredPacket(0x011F, 16, false)}, {206, StoredPacket(0x01C9, 97, false)}});
  std::vector<std::uint8_t> cooldown(20, 0);
  PutEventsU32(cooldown, 0, 28);
  PutEventsU32(cooldown, 4, 5000);
  PutEventsU32(cooldown, 12, 3000);
  chunk(4, 19000, {{19011, cooldown}, {19011, {0x3F, 0x42, 0x0F, 0x00}}});
  chunk(5, 13000, {{1, {1}}});
  chunk(6, 14000, {{14011, {1, 0, 0, 0}}});
}
