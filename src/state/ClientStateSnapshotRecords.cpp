// The table-driven writer and reader of the replay snapshot records, and the record groups of the
// party member and item lists. Every chunk and group is read by the one walk of the window state
// records: a begin record, field records in any order (unknown ones skipped, a later one winning),
// an end record; a record whose data would run past the sequence ends it.
#include <algorithm>
#include <cstring>
#include <iterator>

#include "state/ClientState.h"
#include "state/ClientStateSnapshot.h"
#include "ui/ReplayRecords.h"

// Where a field lives in the object a table describes (file-local to the snapshot tables).
#define VM_SNAP_AT(Type, member) +[](void* o) -> void* { return &static_cast<Type*>(o)->member; }

namespace {

constexpr std::size_t kQuestRecordSize = sizeof(QuestRecord);
constexpr std::size_t kItemArraySlots = 10;

const SnapshotField kMemberGroupFields[] = {
    {253, 4, SnapshotKind::kFixed, VM_SNAP_AT(PartyMemberInfo, valid), "first value"},
    {254, 4, SnapshotKind::kFixed, VM_SNAP_AT(PartyMemberInfo, accountId), "account id"},
    {255, 4, SnapshotKind::kFixed, VM_SNAP_AT(PartyMemberInfo, charId), "character id"},
    {258, 4, SnapshotKind::kFixed, VM_SNAP_AT(PartyMemberInfo, role), "role"},
    {259, 4, SnapshotKind::kFixed, VM_SNAP_AT(PartyMemberInfo, state), "state"},
    {260, 4, SnapshotKind::kFixed, VM_SNAP_AT(PartyMemberInfo, color), "last value"},
    {256, 260, SnapshotKind::kBufferText, VM_SNAP_AT(PartyMemberInfo, name), "name"},
    {257, 260, SnapshotKind::kBufferText, VM_SNAP_AT(PartyMemberInfo, mapName), "map name"},
};

const SnapshotField kItemGroupFields[] = {
    {kItemRecType, 4, SnapshotKind::kFixed, VM_SNAP_AT(InventoryItem, type), "item type"},
    {kItemRecLocation, 4, SnapshotKind::kFixed, VM_SNAP_AT(InventoryItem, location), "second value"},
    {kItemRecIndex, 4, SnapshotKind::kFixed, VM_SNAP_AT(InventoryItem, index), "inventory index"},
    {kItemRecWearLocation, 4, SnapshotKind::kFixed, VM_SNAP_AT(InventoryItem, wearLocation),
     "equip location"},
    {kItemRecCount, 4, SnapshotKind::kFixed, VM_SNAP_AT(InventoryItem, count), "count"},
    {kItemRecPrice, 4, SnapshotKind::kFixed, VM_SNAP_AT(InventoryItem, price), "first further value"},
    {kItemRecPrice2, 4, SnapshotKind::kFixed, VM_SNAP_AT(InventoryItem, price2), "second further value"},
    {kItemRecCards, 16, SnapshotKind::kFixed, VM_SNAP_AT(InventoryItem, card), "cards"},
    {kItemRecItemId, 4, SnapshotKind::kItemId, VM_SNAP_AT(InventoryItem, itemId), "item id"},
    {kItemRecName, 260, SnapshotKind::kBufferText, VM_SNAP_AT(InventoryItem, name), "extra text"},
    {kItemRecIdentified, 1, SnapshotKind::kFixed, VM_SNAP_AT(InventoryItem, identified), "identified"},
    {kItemRecDamaged, 1, SnapshotKind::kFixed, VM_SNAP_AT(InventoryItem, damaged), "flag byte"},
    {kItemRecRefine, 4, SnapshotKind::kFixed, VM_SNAP_AT(InventoryItem, refine), "refine"},
    {kItemRecBindType, 2, SnapshotKind::kFixed, VM_SNAP_AT(InventoryItem, bindType), "name colour value"},
    {kItemRecExpireTime, 4, SnapshotKind::kFixed, VM_SNAP_AT(InventoryItem, expireTime), "value after it"},
    {kItemRecViewSprite, 4, SnapshotKind::kFixed, VM_SNAP_AT(InventoryItem, viewSprite), "next value"},
};

const SnapshotTable kMemberGroup{0, 251, kMemberGroupFields, std::size(kMemberGroupFields), "member"};
const SnapshotTable kItemGroup{0, kItemRecBegin, kItemGroupFields, std::size(kItemGroupFields), "item"};

template <typename T>
T& As(void* object, const SnapshotField& f) {
  return *static_cast<T*>(f.field(object));
}

// The text of at most `limit` bytes of data, up to its first zero byte.
std::string TerminatedText(const std::uint8_t* data, std::size_t length, std::size_t limit) {
  const std::size_t n = std::min(length, limit);
  const char* text = reinterpret_cast<const char*>(data);
  return std::string(text, static_cast<std::size_t>(std::find(text, text + n, '\0') - text));
}

void MakeItemListRecords(std::vector<std::uint8_t>& out, std::uint16_t id,
                         const std::list<InventoryItem>& list) {
  std::vector<std::uint8_t> groups;
  for (const InventoryItem& item : list) item.MakeRecords(groups);
  AppendBytes(out, MakeReplayRecordFromBytes(id, groups));
}

// Appends one item per group; stops at a group that is rejected or uses no bytes.
void ReadItemListRecords(std::list<InventoryItem>& list, const std::uint8_t* data, std::size_t size) {
  std::size_t at = 0;
  InventoryItem work;
  while (at < size) {
    work.Clear();
    const int used = work.ReadRecords(data + at, size - at);
    if (used <= 0) return;
    list.push_back(work);
    at += static_cast<std::size_t>(used);
  }
}

// Fills the slots in order from one work item that is not cleared between slots; never past slot 9.
void ReadItemArrayRecords(InventoryItem* slots, const std::uint8_t* data, std::size_t size) {
  InventoryItem work;
  work.Clear();
  std::size_t at = 0;
  for (std::size_t slot = 0; slot < kItemArraySlots && at < size; ++slot) {
    const int used = work.ReadRecords(data + at, size - at);
    if (used <= 0) return;
    slots[slot].Assign(work);
    at += static_cast<std::size_t>(used);
  }
}

void StoreField(const SnapshotField& f, void* object, const std::uint8_t* data, std::size_t length) {
  switch (f.kind) {
    case SnapshotKind::kFixed:
      if (length) std::memcpy(f.field(object), data, std::min<std::size_t>(length, f.width));
      break;
    case SnapshotKind::kByte4:
      if (length) As<std::uint8_t>(object, f) = data[0];
      break;
    case SnapshotKind::kClearedFixed:
      std::memset(f.field(object), 0, f.width);
      if (length) std::memcpy(f.field(object), data, std::min<std::size_t>(length, f.width));
      break;
    case SnapshotKind::kCharArray: {
      char* text = static_cast<char*>(f.field(object));
      if (length) std::memcpy(text, data, std::min<std::size_t>(length, f.width));
      text[f.width - 1u] = '\0';  // a name the file did not end stays a terminated text
      break;
    }
    case SnapshotKind::kName:
      As<std::string>(object, f) = TerminatedText(data, length, f.width);
      break;
    case SnapshotKind::kText:
      As<std::string>(object, f).assign(reinterpret_cast<const char*>(data), length);
      break;
    case SnapshotKind::kBufferText:
      As<std::string>(object, f) = TerminatedText(data, length, f.width - 1u);
      break;
    case SnapshotKind::kItemId: {
      std::uint8_t bytes[4] = {};
      if (length) std::memcpy(bytes, data, std::min<std::size_t>(length, 4));
      const std::uint32_t n =
          static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
          static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
      static_cast<InventoryItem*>(object)->SetItemId(static_cast<std::int32_t>(n));
      break;
    }
    case SnapshotKind::kQuest: {
      QuestRecord quest;
      std::memcpy(&quest, data, std::min(length, kQuestRecordSize));
      As<std::list<QuestRecord>>(object, f).push_back(quest);
      break;
    }
    case SnapshotKind::kMemberList:
      ReadMemberListRecords(As<std::list<PartyMemberInfo>>(object, f), data, length);
      break;
    case SnapshotKind::kItemList:
      ReadItemListRecords(As<std::list<InventoryItem>>(object, f), data, length);
      break;
    case SnapshotKind::kItemArray:
      ReadItemArrayRecords(static_cast<InventoryItem*>(f.field(object)), data, length);
      break;
    case SnapshotKind::kCustom:
      break;
  }
}

}  // namespace

const SnapshotField* SnapshotTable::Find(std::uint16_t id) const {
  for (std::size_t i = 0; i < count; ++i)
    if (fields[i].id == id) return &fields[i];
  return nullptr;
}

const SnapshotTable& MemberGroupTable() {
  return kMemberGroup;
}

const SnapshotTable& ItemGroupTable() {
  return kItemGroup;
}

void AppendSnapshotField(std::vector<std::uint8_t>& out, const SnapshotField& f, void* object) {
  switch (f.kind) {
    case SnapshotKind::kFixed:
    case SnapshotKind::kCharArray:
    case SnapshotKind::kClearedFixed:
      AppendBytes(out, MakeReplayRecord(f.id, f.field(object), f.width));
      break;
    case SnapshotKind::kByte4: {
      const std::int32_t v = As<std::uint8_t>(object, f);
      AppendBytes(out, MakeReplayRecord(f.id, &v, 4));
      break;
    }
    case SnapshotKind::kName: {
      std::vector<std::uint8_t> padded(f.width, 0);
      const std::string& text = As<std::string>(object, f);
      std::memcpy(padded.data(), text.data(), std::min<std::size_t>(text.size(), f.width));
      AppendBytes(out, MakeReplayRecordFromBytes(f.id, padded));
      break;
    }
    case SnapshotKind::kText:
    case SnapshotKind::kBufferText: {
      const std::string& text = As<std::string>(object, f);
      AppendBytes(out, MakeReplayRecord(f.id, text.data(), static_cast<std::uint32_t>(text.size())));
      break;
    }
    case SnapshotKind::kItemId: {
      const std::int32_t n = static_cast<InventoryItem*>(object)->GetItemIdNumber();
      const std::uint8_t bytes[4] = {static_cast<std::uint8_t>(n), static_cast<std::uint8_t>(n >> 8),
                                     static_cast<std::uint8_t>(n >> 16), static_cast<std::uint8_t>(n >> 24)};
      AppendBytes(out, MakeReplayRecord(f.id, bytes, 4));
      break;
    }
    case SnapshotKind::kQuest:
      for (const QuestRecord& q : As<std::list<QuestRecord>>(object, f))
        AppendBytes(out, MakeReplayRecord(f.id, &q, static_cast<std::uint32_t>(kQuestRecordSize)));
      break;
    case SnapshotKind::kMemberList:
      AppendBytes(out, MakeReplayRecordFromBytes(
                           f.id, MakeMemberListRecords(As<std::list<PartyMemberInfo>>(object, f))));
      break;
    case SnapshotKind::kItemList:
      MakeItemListRecords(out, f.id, As<std::list<InventoryItem>>(object, f));
      break;
    case SnapshotKind::kItemArray: {
      const InventoryItem* slots = static_cast<const InventoryItem*>(f.field(object));
      MakeItemListRecords(out, f.id, std::list<InventoryItem>(slots, slots + kItemArraySlots));
      break;
    }
    case SnapshotKind::kCustom:
      break;
  }
}

std::vector<std::uint8_t> MakeSnapshotRecords(const SnapshotTable& table, const void* object) {
  // Writers only read: the accessors are shared with the readers, hence the cast.
  void* o = const_cast<void*>(object);
  std::vector<std::uint8_t> out = MakeReplayRecord(table.beginId, nullptr, 0);
  for (std::size_t i = 0; i < table.count; ++i) AppendSnapshotField(out, table.fields[i], o);
  AppendBytes(out, MakeReplayRecord(static_cast<std::uint16_t>(table.beginId + 1), nullptr, 0));
  return out;
}

long ReadSnapshotRecords(const SnapshotTable& table, void* object, const std::uint8_t* data, std::size_t size,
                         SnapshotCustomReader* custom) {
  const std::uint16_t endId = static_cast<std::uint16_t>(table.beginId + 1);
  return WalkReplayRecords(data, size, table.beginId, endId,
                           [&](std::uint16_t id, const std::uint8_t* d, std::uint32_t length) {
                             if (id == endId) return;
                             const SnapshotField* f = table.Find(id);
                             if (!f) return;
                             if (f->kind == SnapshotKind::kCustom) {
                               if (custom) custom->Read(id, d, length);
                               return;
                             }
                             StoreField(*f, object, d, length);
                           });
}

std::vector<std::uint8_t> MakeMemberListRecords(const std::list<PartyMemberInfo>& list) {
  std::vector<std::uint8_t> out;
  for (const PartyMemberInfo& m : list) AppendBytes(out, m.MakeRecords());
  return out;
}

std::size_t ReadMemberListRecords(std::list<PartyMemberInfo>& list, const std::uint8_t* data,
                                  std::size_t size) {
  std::size_t at = 0;
  while (at < size) {
    PartyMemberInfo member;
    member.valid = 1;
    const long used = member.ReadRecords(data + at, size - at);
    if (used <= 0) break;
    list.push_back(std::move(member));
    at += static_cast<std::size_t>(used);
  }
  return at;
}

std::size_t ReadMemberListRecords(std::list<PartyMemberInfo>& list, const std::vector<std::uint8_t>& chunk,
                                  std::size_t position, std::size_t length) {
  if (length == 0 || position > chunk.size() || length > chunk.size() - position) return position;
  ReadMemberListRecords(list, chunk.data() + position, length);
  return position + length;
}

#undef VM_SNAP_AT

const SnapshotTable* FindSnapshotTable(int chunk) {
  for (const SnapshotTable* t :
       {&CharacterSnapshotTable(), &StatusSnapshotTable(), &QuestSnapshotTable(), &PartySnapshotTable(),
        &ItemSnapshotTable(), &CompanionSnapshotTable(), &DungeonSnapshotTable(), &EmptySnapshotTable(),
        &EntryQueueSnapshotTable(), &ShortcutSnapshotTable()})
    if (t->chunk == chunk) return t;
  return nullptr;
}
