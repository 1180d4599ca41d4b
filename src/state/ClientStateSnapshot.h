#pragma once
// The record tables of the client state's replay snapshots: for each chunk the records it holds, in
// writing order, each with its id, its width on file, how the state keeps it and its name. The one
// table drives the chunk's writer, its reader and the tool that prints a chunk, so they cannot disagree.
// The same form describes the two record groups nested in list records: a party member (251..252) and
// an item (281..282).
#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "state/InventoryItem.h"
#include "state/PartyMemberInfo.h"

enum class SnapshotKind : std::uint8_t {
  kFixed,         // `width` bytes of the field; a record gives min(length, width) of them
  kByte4,         // a one-byte field carried widened to 4 bytes; the low byte is read back
  kCharArray,     // a char array of `width` bytes carried whole; read back with its last byte zero
  kClearedFixed,  // as kFixed, but the field is cleared before the record's bytes are copied
  kName,          // a text kept as a string, carried zero-padded in `width` bytes, read back terminated
  kText,          // a text kept as a string, carried as its bytes; read back whole
  kBufferText,    // as kText, read back through a zeroed buffer of `width` bytes (at most width - 1)
  kItemId,        // an item's id text, carried as its 4-byte number
  kQuest,         // one 196-byte quest per record, appended to the quest list
  kMemberList,    // a PartyMemberInfo list as member groups
  kItemList,      // an InventoryItem list as item groups
  kItemArray,     // ten InventoryItem slots as ten item groups
  kCustom,        // written and read by the chunk's own code
};

struct SnapshotField {
  std::uint16_t id;
  std::uint16_t width;
  SnapshotKind kind;
  void* (*field)(void* object);  // where the value lives in the object the table describes
  const char* name;
};

struct SnapshotTable {
  int chunk;              // the replay file's chunk id; 0 for a record group
  std::uint16_t beginId;  // the end record is beginId + 1
  const SnapshotField* fields;
  std::size_t count;
  const char* name;

  const SnapshotField* Find(std::uint16_t id) const;
};

// The tables of chunks 3 to 13 (chunk 11 has an empty one); null for any other chunk.
const SnapshotTable* FindSnapshotTable(int chunk);
// The record groups of a party member and of an item.
const SnapshotTable& MemberGroupTable();
const SnapshotTable& ItemGroupTable();

// The records of a table from the object it describes: begin record, every field but kCustom ones in
// table order, end record.
std::vector<std::uint8_t> MakeSnapshotRecords(const SnapshotTable& table, const void* object);
// Stores a sequence's records into the object: -1 for an empty sequence or one whose first record is
// not the table's begin record (nothing changes); otherwise the position just past the end record, or
// the sequence's size when the records run out (a record running past the end ends it). Unknown ids
// are skipped; kCustom records go to `custom` when given.
struct SnapshotCustomReader {
  virtual ~SnapshotCustomReader() = default;
  virtual void Read(std::uint16_t id, const std::uint8_t* data, std::size_t length) = 0;
};
long ReadSnapshotRecords(const SnapshotTable& table, void* object, const std::uint8_t* data, std::size_t size,
                         SnapshotCustomReader* custom = nullptr);

// One field's value written as a record (kCustom fields write nothing).
void AppendSnapshotField(std::vector<std::uint8_t>& out, const SnapshotField& field, void* object);

// ---- Record groups of the lists ----
// The member groups of every entry, one after the other (nothing for an empty list).
std::vector<std::uint8_t> MakeMemberListRecords(const std::list<PartyMemberInfo>& list);
// Appends one entry per member group of a list record's data (entries start with the first value 1
// and empty names); stops at a group that is rejected or uses no bytes. Answers the bytes read.
std::size_t ReadMemberListRecords(std::list<PartyMemberInfo>& list, const std::uint8_t* data,
                                  std::size_t size);
// The same for a list record at a position of a chunk: answers the position after its data (the
// position itself for a length of 0).
std::size_t ReadMemberListRecords(std::list<PartyMemberInfo>& list, const std::vector<std::uint8_t>& chunk,
                                  std::size_t position, std::size_t length);

// The chunk tables.
const SnapshotTable& CharacterSnapshotTable();   // chunk 3
const SnapshotTable& StatusSnapshotTable();      // chunk 4
const SnapshotTable& QuestSnapshotTable();       // chunk 6
const SnapshotTable& PartySnapshotTable();       // chunk 7
const SnapshotTable& ItemSnapshotTable();        // chunk 8
const SnapshotTable& CompanionSnapshotTable();   // chunk 9
const SnapshotTable& DungeonSnapshotTable();     // chunk 10
const SnapshotTable& EmptySnapshotTable();       // chunk 11
const SnapshotTable& EntryQueueSnapshotTable();  // chunk 12
const SnapshotTable& ShortcutSnapshotTable();    // chunk 13
