#pragma once
// The protocol's packet-length table: for each known packet id, a fixed total length or a variable
// length (the 16-bit value at offset 2) with its minimum, and whether a received packet of that id may
// be recorded into a replay file. Filled once from the built-in table and read-only afterwards.
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

struct PacketLengthEntry {
  std::int32_t length = 0;   // fixed total length, header included; -1 for a variable packet
  std::int32_t minimum = 0;  // smallest legal total length
  std::int32_t flag = 0;     // non-zero: may be recorded into a replay file
};

class CPacketLengthMap {
 public:
  // Kinds that GetInfo answers.
  enum : int { kUnknown = -1, kVariable = 0, kFixed = 1 };

  // An empty map; Build() fills it with the protocol's table.
  CPacketLengthMap();
  void Build();
  // The one program-wide table, built on its first call.
  static const CPacketLengthMap& Built();

  // Inserts one entry; an id that is present keeps its first entry. Ids are 16-bit on the wire:
  // others are ignored.
  void Add(int id, int length, int minimum, int flag);

  // {kind, size}: absent {-1, 4}; variable {0, minimum}; any other negative length {-1, 4};
  // fixed {1, length}.
  std::pair<int, int> GetInfo(int id) const {
    if (id >= 0 && id < kDenseIds) {
      std::uint32_t packed = dense_[static_cast<std::size_t>(id)];
      if (packed != kSlowPath) return {static_cast<int>(packed >> 16) - 1, static_cast<int>(packed & 0xFFFF)};
    }
    return InfoOf(Lookup(id));
  }
  int GetFlag(int id) const;
  bool Find(int id, PacketLengthEntry* entry) const;

  int Count() const { return static_cast<int>(entries_.size()); }
  // The ids held, in ascending order.
  std::vector<int> Ids() const;

 private:
  // Ids below kDenseIds (every id the protocol uses) answer GetInfo from one packed word each: a small
  // table that stays in the first-level cache while a receive buffer is framed.
  static constexpr int kDenseIds = 0x1000;
  static constexpr std::uint32_t kSlowPath = 0xFFFFFFFFu;

  static std::pair<int, int> InfoOf(const PacketLengthEntry* e) {
    if (!e) return {kUnknown, 4};
    if (e->length == -1) return {kVariable, e->minimum};
    if (e->length < 0) return {kUnknown, 4};
    return {kFixed, e->length};
  }

  const PacketLengthEntry* Lookup(int id) const {
    if (id < 0 || id > 0xFFFF) return nullptr;
    std::uint16_t slot = slot_[static_cast<std::size_t>(id)];
    return slot ? &entries_[slot - 1u] : nullptr;
  }

  // Slot (index + 1) of each id's entry, 0 for an absent id: a look-up never searches or allocates.
  std::array<std::uint16_t, 0x10000> slot_{};
  std::vector<PacketLengthEntry> entries_;
  // (kind + 1) << 16 | size for each id below kDenseIds, or kSlowPath when the size needs more bits.
  std::array<std::uint32_t, kDenseIds> dense_;
};

// The program's table, built on first use.
inline const CPacketLengthMap& PacketLengthMap() {
  static const CPacketLengthMap& map = CPacketLengthMap::Built();
  return map;
}
