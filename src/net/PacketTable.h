#pragma once
// The protocol's packet table: one row for every packet id of the length table, with what the client
// knows of it: its name, the way it travels, the modes (owners) whose packet loops handle it when it
// arrives, the shortest length its handlers and its field description read, and the field description
// itself (PacketText.h). The length rule of a row is the length table's (PacketLengthMap.h).
//
// The rows are written once, by family, in the PacketRows*.cpp files. A handler belongs to a higher
// layer than this one: each owner installs its handlers into the table (Install) and its
// packet loop hands every packet to Dispatch with itself as the context, so a handler reaches its owner
// through that context. A row that names an owner whose handler is not installed is listed as not
// handled (`velmoria-tool packet list`), and its packets are unknown to that owner's loop. Main thread.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

class CPacketLengthMap;

// The modes whose packet loops handle received packets.
enum class PacketOwner : std::uint8_t { kLogin = 0, kGame = 1 };
inline constexpr int kPacketOwnerCount = 2;
const char* PacketOwnerName(PacketOwner owner);  // "login", "game"

// Bits of PacketRow::owners.
enum : std::uint8_t {
  kOwnedByLogin = 1u << static_cast<int>(PacketOwner::kLogin),
  kOwnedByGame = 1u << static_cast<int>(PacketOwner::kGame),
};

// The way a packet travels: sent by the servers to the client, by the client to the servers, or both.
enum PacketWay : std::uint8_t { kWayUnknown = 0, kToClient = 1, kToServer = 2, kBothWays = 3 };

// A handler reads one whole packet in place. `owner` is the context its owner's loop passed to Dispatch
// (the owning mode). It answers false when the loop must end its pass (the mode is being switched).
using PacketHandler = bool (*)(void* owner, const std::uint8_t* packet, int length);

// The family of a packet the game mode takes from the map server: what kind of packet it is and so
// which part of the game handles it. Ignored ids are consumed without effect, empty ones reach a
// handler that does nothing, echo ids are answered at once (id + 0x2A), the in-loop ids are handled by
// the packet loop itself; the others name the handler family. kNone: not a game packet.
enum class PacketFamily : std::uint8_t {
  kNone,
  kIgnored,
  kEmpty,
  kEcho,
  kSnapshotRestore,
  kWindowEvents,
  kMapTransitions,
  kCharacterParameters,
  kNpcDialogs,
  kNotices,
  kWindowPackets,
  kNameReplies,
  kBookingAndStoreSearch,
  kActorAppearance,
  kActorMovement,
  kStatuses,
  kLooks,
  kActorEffects,
  kSmallActorPackets,
  kSkillLists,
  kSkillUse,
  kGroundSkills,
  kCasting,
  kRecovery,
  kItemLists,
  kItemChanges,
  kCartAndStorage,
  kGroundItems,
  kTrade,
  kNpcShops,
  kItemServices,
  kVending,
  kShortcuts,
  kChat,
  kChatRooms,
  kPartyAndFriends,
  kGuild,
  kCompanions,
  kMail,
  kQuests,
  kBroadcasts,
  kSmallNotices,
  kEntryQueue,
  kInLoop,
};
// The family's short name ("map transitions", "statuses"; "" for kNone).
const char* PacketFamilyName(PacketFamily family);

struct PacketRow {
  std::uint16_t id = 0;
  PacketWay way = kWayUnknown;
  std::uint8_t owners = 0;  // kOwnedBy... bits
  // The shortest packet that the handlers and the field description read: a shorter one handed to
  // Dispatch is dropped. 0 in a written row: the length rule's size (the fixed length, or the minimum of
  // a variable packet); the table's rows hold the value in force.
  std::uint16_t reads = 0;
  const char* name = "";    // "" while nothing is known of the packet
  const char* fields = "";  // the field description (PacketText.h)
  PacketFamily family = PacketFamily::kNone;
};

// The written rows of each family (PacketRows*.cpp).
std::span<const PacketRow> LoginPacketRows();
std::span<const PacketRow> GamePacketRows();
std::span<const PacketRow> CompanionPacketRows();
std::span<const PacketRow> MapServerPacketRows();

class CPacketTable {
 public:
  // What Dispatch did with a packet.
  enum class Dispatched {
    kHandled,   // its owner's handler read it
    kEndPass,   // the handler read it and asks the loop to end its pass
    kTooShort,  // shorter than the handler reads: dropped
    kUnknown,   // no handler of that owner: the loop treats the id as unknown
  };

  CPacketTable();
  // A row for every id of the length table and of the written rows, in ascending order. A written row
  // whose id is already present, an id the length table lacks and a field description that does not
  // parse are noted in Problems().
  void Build(const CPacketLengthMap& lengths, std::initializer_list<std::span<const PacketRow>> families);
  // The program's table, built from the length table and every family on first use.
  static CPacketTable& Built();

  int Count() const { return static_cast<int>(rows_.size()); }
  // Every row, by ascending id.
  const std::vector<PacketRow>& Rows() const { return rows_; }
  // The row of an id, or null for an id the table does not hold.
  const PacketRow* Find(int id) const;
  const std::vector<std::string>& Problems() const { return problems_; }

  // Installs (or, with null, removes) an owner's handler of an id; false when the table holds no row of
  // the id or its row does not name that owner.
  bool Install(PacketOwner owner, int id, PacketHandler handler);
  PacketHandler Handler(PacketOwner owner, int id) const;
  // Whether every owner that the row names has its handler installed (false for a row without owner).
  bool Handled(const PacketRow& row) const;

  // Hands one whole packet (id at offset 0) to the owner's handler with its context.
  Dispatched Dispatch(PacketOwner owner, void* context, const std::uint8_t* packet, int length) const;

 private:
  int SlotOf(int id) const;

  std::vector<PacketRow> rows_;
  std::vector<std::array<PacketHandler, kPacketOwnerCount>> handlers_;
  // Slot (row index + 1) of each id, 0 for an id without a row.
  std::vector<std::uint16_t> slot_;
  std::vector<std::string> problems_;
};

// The program's table.
CPacketTable& PacketTable();
