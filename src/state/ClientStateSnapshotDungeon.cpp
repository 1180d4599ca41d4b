// The dungeon, empty, entry-queue and shortcut snapshots (chunks 10 to 13): the memorial dungeon values
// (the dungeon window opened again when it was open), a chunk that is always empty, the entry-queue
// manager with its open queue windows (asked through the snapshot window link), and the shortcut
// slots.
#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>

#include "state/ClientState.h"
#include "state/ClientStateSnapshot.h"
#include "state/GroupDWindowsLink.h"
#include "ui/ReplayRecords.h"

#define VM_SNAP_AT(member) +[](void* o) -> void* { return &static_cast<CClientState*>(o)->member; }

namespace {

constexpr SnapshotKind kDungeonFixed = SnapshotKind::kFixed;
constexpr SnapshotKind kQueueCustom = SnapshotKind::kCustom;

enum : std::uint16_t {
  kQueueEntry = 6511,
  kQueueFlag = 6512,
  kQueueName = 6513,
  kQueueReadyName = 6514,
  kQueueLine = 6515,
  kQueueStandByName = 6516,
  kQueuePersons = 6517,
  kQueueWaiting = 6518,
};
constexpr std::size_t kQueueNameMax = 23;        // what a queue name holds
constexpr std::size_t kQueueNameRead = 24;       // what the manager takes of a recorded name
constexpr std::size_t kStandByNameBuffer = 100;  // the stand-by window's name is read through 100 bytes

const SnapshotField kDungeonFields[] = {
    {5510, 4, kDungeonFixed, VM_SNAP_AT(m_memorialWndOpen), "dungeon window open"},
    {5511, 4, kDungeonFixed, VM_SNAP_AT(m_memorialWndX), "dungeon window x"},
    {5512, 4, kDungeonFixed, VM_SNAP_AT(m_memorialWndY), "dungeon window y"},
    {5513, 4, kDungeonFixed, VM_SNAP_AT(m_memorialState), "dungeon state"},
    {5514, 4, kDungeonFixed, VM_SNAP_AT(m_snapValue5514), "kept value"},
    {5515, 260, SnapshotKind::kBufferText, VM_SNAP_AT(m_memorialName), "dungeon name"},
    {5516, 4, kDungeonFixed, VM_SNAP_AT(m_memorialQueuePosition), "place in line"},
    {5517, 4, kDungeonFixed, VM_SNAP_AT(m_memorialTime1), "first time"},
    {5518, 4, kDungeonFixed, VM_SNAP_AT(m_memorialTime2), "second time"},
};

// The queue lives in the manager and its windows: the records are read and written by the code below.
const SnapshotField kEntryQueueFields[] = {
    {kQueueEntry, 4, kQueueCustom, nullptr, "current entry"},
    {kQueueFlag, 1, kQueueCustom, nullptr, "queued"},
    {kQueueName, 48, kQueueCustom, nullptr, "queue name"},
    {kQueueReadyName, 48, kQueueCustom, nullptr, "ready name"},
    {kQueueLine, 4, kQueueCustom, nullptr, "selected line"},
    {kQueuePersons, 4, kQueueCustom, nullptr, "stand-by persons"},
    {kQueueWaiting, 4, kQueueCustom, nullptr, "stand-by waiting number"},
    {kQueueStandByName, 100, kQueueCustom, nullptr, "stand-by queue name"},
};

const SnapshotField kShortcutFields[] = {
    {7100, 252, SnapshotKind::kClearedFixed, VM_SNAP_AT(m_shortcutSlots[0]), "shortcut slots"},
    {7101, 14, SnapshotKind::kClearedFixed, VM_SNAP_AT(m_shortcutSlots[kShortcutBarSlots]), "quick slots"},
};

const SnapshotTable kDungeonTable{10, 5500, kDungeonFields, std::size(kDungeonFields), "dungeon"};
const SnapshotTable kEmptyTable{11, 0, nullptr, 0, "empty"};
const SnapshotTable kEntryQueueTable{12, 6500, kEntryQueueFields, std::size(kEntryQueueFields),
                                     "entry queue"};
const SnapshotTable kShortcutTable{13, 7000, kShortcutFields, std::size(kShortcutFields), "shortcut"};

static_assert(sizeof(ShortcutSlot) * kShortcutBarSlots == 252, "the bar's slots fill record 7100");
static_assert(sizeof(ShortcutSlot) * (kShortcutSlotCount - kShortcutBarSlots) == 14, "and the rest 7101");

std::int32_t ReadI32(const std::uint8_t* data, std::size_t length) {
  std::uint8_t b[4] = {};
  if (length) std::memcpy(b, data, std::min<std::size_t>(length, 4));
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
                                   static_cast<std::uint32_t>(b[2]) << 16 |
                                   static_cast<std::uint32_t>(b[3]) << 24);
}

std::string ReadName(const std::uint8_t* data, std::size_t length, std::size_t limit) {
  const char* text = reinterpret_cast<const char*>(data);
  const std::size_t n = std::min(length, limit);
  return std::string(text, static_cast<std::size_t>(std::find(text, text + n, '\0') - text));
}

void AppendI32(std::vector<std::uint8_t>& out, std::uint16_t id, std::int32_t v) {
  AppendBytes(out, MakeReplayRecord(id, &v, 4));
}

void AppendText(std::vector<std::uint8_t>& out, std::uint16_t id, const std::string& text, std::size_t max) {
  AppendBytes(out, MakeReplayRecord(id, text.data(), static_cast<std::uint32_t>(std::min(text.size(), max))));
}

// The queue records as they come: the two stand-by numbers are kept until the stand-by name, which
// the writer puts after them.
struct EntryQueueReader : SnapshotCustomReader {
  void Read(std::uint16_t id, const std::uint8_t* data, std::size_t length) override {
    IGroupDWindowsLink& link = GroupDWindowsLink();
    switch (id) {
      case kQueueEntry:
        link.SelectEntryById(ReadI32(data, length));
        break;
      case kQueueFlag:
        link.SetQueuedFlag(length ? data[0] : 1);
        break;
      case kQueueName:
        link.SetQueueName(ReadName(data, length, kQueueNameRead));
        break;
      case kQueueReadyName:
        link.SetReadyName(ReadName(data, length, kQueueNameRead));
        break;
      case kQueueLine:
        link.ChooseEntryWindowLine(ReadI32(data, length));
        break;
      case kQueuePersons:
        persons = ReadI32(data, length);
        break;
      case kQueueWaiting:
        waiting = ReadI32(data, length);
        break;
      case kQueueStandByName:
        link.SetStandByInfo(ReadName(data, length, kStandByNameBuffer - 1), persons, waiting);
        break;
      default:
        break;
    }
  }
  std::int32_t persons = 0;
  std::int32_t waiting = 0;
};

}  // namespace

#undef VM_SNAP_AT

const SnapshotTable& DungeonSnapshotTable() {
  return kDungeonTable;
}
const SnapshotTable& EmptySnapshotTable() {
  return kEmptyTable;
}
const SnapshotTable& EntryQueueSnapshotTable() {
  return kEntryQueueTable;
}
const SnapshotTable& ShortcutSnapshotTable() {
  return kShortcutTable;
}

std::vector<std::uint8_t> CClientState::MakeDungeonSnapshot() const {
  return MakeSnapshotRecords(kDungeonTable, this);
}

int CClientState::RestoreDungeonSnapshot(const std::vector<std::uint8_t>& chunk) {
  const long read = ReadSnapshotRecords(kDungeonTable, this, chunk.data(), chunk.size());
  if (read >= 0 && m_memorialWndOpen == 1) GroupDWindowsLink().OpenMemorialDungeonWindow();
  return static_cast<int>(read);
}

std::vector<std::uint8_t> CClientState::MakeEmptySnapshot() const {
  return {};
}

int CClientState::RestoreEmptySnapshot(const std::vector<std::uint8_t>&) {
  return 0;
}

std::vector<std::uint8_t> CClientState::MakeEntryQueueSnapshot() const {
  IGroupDWindowsLink& link = GroupDWindowsLink();
  std::vector<std::uint8_t> out = MakeReplayRecord(kEntryQueueTable.beginId, nullptr, 0);
  std::int32_t entry = 0;
  if (link.GetCurrentEntryId(entry)) AppendI32(out, kQueueEntry, entry);
  const std::uint8_t queued = link.GetQueuedFlag();
  AppendBytes(out, MakeReplayRecord(kQueueFlag, &queued, 1));
  const std::string queueName = link.GetQueueName(), readyName = link.GetReadyName();
  if (!queueName.empty()) AppendText(out, kQueueName, queueName, kQueueNameMax);
  if (!readyName.empty()) AppendText(out, kQueueReadyName, readyName, kQueueNameMax);
  std::int32_t line = -1;
  if (link.GetEntryWindowLine(line)) AppendI32(out, kQueueLine, line);
  std::int32_t persons = 0, waiting = 0;
  std::string standByName;
  if (link.GetStandByInfo(persons, waiting, standByName)) {
    AppendI32(out, kQueuePersons, persons);
    AppendI32(out, kQueueWaiting, waiting);
    AppendText(out, kQueueStandByName, standByName, kStandByNameBuffer - 1);
  }
  AppendBytes(out, MakeReplayRecord(static_cast<std::uint16_t>(kEntryQueueTable.beginId + 1), nullptr, 0));
  return out;
}

int CClientState::RestoreEntryQueueSnapshot(const std::vector<std::uint8_t>& chunk) {
  EntryQueueReader reader;
  return static_cast<int>(ReadSnapshotRecords(kEntryQueueTable, this, chunk.data(), chunk.size(), &reader));
}

std::vector<std::uint8_t> CClientState::MakeShortcutSnapshot() const {
  return MakeSnapshotRecords(kShortcutTable, this);
}

int CClientState::RestoreShortcutSnapshot(const std::vector<std::uint8_t>& chunk) {
  return static_cast<int>(ReadSnapshotRecords(kShortcutTable, this, chunk.data(), chunk.size()));
}
