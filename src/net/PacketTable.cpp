#include "net/PacketTable.h"

#include <algorithm>
#include <cstdio>

#include "net/PacketLengthMap.h"
#include "net/PacketText.h"

namespace {

constexpr int kIds = 0x10000;

std::string Hex(int id) {
  char text[8];
  std::snprintf(text, sizeof text, "0x%04X", id & 0xFFFF);
  return text;
}

}  // namespace

const char* PacketOwnerName(PacketOwner owner) {
  return owner == PacketOwner::kLogin ? "login" : "game";
}

const char* PacketFamilyName(PacketFamily family) {
  static constexpr const char* kNames[] = {
      "",
      "ignored",
      "empty",
      "echo",
      "snapshot restore",
      "replayed window events",
      "map transitions",
      "character parameters",
      "NPC dialogs",
      "notices",
      "window packets",
      "name replies",
      "party booking and store search",
      "actor appearance",
      "actor movement",
      "statuses",
      "looks",
      "effects on actors",
      "small actor packets",
      "skill lists",
      "skill use",
      "ground skills",
      "casting and cooldowns",
      "recovery and value effects",
      "item lists",
      "item changes",
      "cart and storage",
      "ground items",
      "trade",
      "NPC shops",
      "item services",
      "vending",
      "shortcuts and mail attachments",
      "chat",
      "chat rooms",
      "party and friends",
      "guild",
      "companions",
      "mail",
      "quests",
      "broadcasts",
      "small notices",
      "entry queue",
      "in the loop",
  };
  const auto index = static_cast<std::size_t>(family);
  return index < std::size(kNames) ? kNames[index] : "";
}

CPacketTable::CPacketTable() : slot_(kIds, 0) {}

void CPacketTable::Build(const CPacketLengthMap& lengths,
                         std::initializer_list<std::span<const PacketRow>> families) {
  rows_.clear();
  handlers_.clear();
  problems_.clear();
  std::fill(slot_.begin(), slot_.end(), std::uint16_t{0});

  std::vector<PacketRow> written;
  for (std::span<const PacketRow> family : families)
    written.insert(written.end(), family.begin(), family.end());
  std::stable_sort(written.begin(), written.end(),
                   [](const PacketRow& a, const PacketRow& b) { return a.id < b.id; });
  for (std::size_t i = 1; i < written.size(); ++i) {
    if (written[i].id == written[i - 1].id) problems_.push_back(Hex(written[i].id) + ": written twice");
  }
  written.erase(std::unique(written.begin(), written.end(),
                            [](const PacketRow& a, const PacketRow& b) { return a.id == b.id; }),
                written.end());

  // Merge the length table's ids with the written rows, both ascending.
  const std::vector<int> ids = lengths.Ids();
  auto next = written.begin();
  auto add = [this, &lengths](PacketRow row) {
    if (row.reads == 0) row.reads = static_cast<std::uint16_t>(std::max(lengths.GetInfo(row.id).second, 2));
    rows_.push_back(row);
    slot_[row.id] = static_cast<std::uint16_t>(rows_.size());
  };
  // The replayed window events come only out of replay files, where each record carries its length:
  // their row has no length rule.
  auto lacksLength = [this](const PacketRow& row) {
    if (row.family != PacketFamily::kWindowEvents)
      problems_.push_back(Hex(row.id) + ": not in the length table");
  };
  for (int id : ids) {
    for (; next != written.end() && next->id < id; ++next) {
      lacksLength(*next);
      add(*next);
    }
    if (next != written.end() && next->id == id) {
      add(*next++);
    } else {
      PacketRow row;
      row.id = static_cast<std::uint16_t>(id);
      add(row);
    }
  }
  for (; next != written.end(); ++next) {
    lacksLength(*next);
    add(*next);
  }
  handlers_.assign(rows_.size(), {});

  std::vector<PacketField> fields;
  for (const PacketRow& row : rows_) {
    std::string error;
    if (!ParsePacketFields(row.fields, &fields, &error)) problems_.push_back(Hex(row.id) + ": " + error);
    if (row.owners != 0 && (row.way & kToClient) == 0)
      problems_.push_back(Hex(row.id) + ": handled, but not sent to the client");
  }
}

CPacketTable& CPacketTable::Built() {
  static CPacketTable table;
  static const bool built = (table.Build(PacketLengthMap(), {LoginPacketRows(), GamePacketRows(),
                                                             CompanionPacketRows(), MapServerPacketRows()}),
                             true);
  (void)built;
  return table;
}

int CPacketTable::SlotOf(int id) const {
  if (id < 0 || id >= kIds) return -1;
  return static_cast<int>(slot_[static_cast<std::size_t>(id)]) - 1;
}

const PacketRow* CPacketTable::Find(int id) const {
  const int slot = SlotOf(id);
  return slot < 0 ? nullptr : &rows_[static_cast<std::size_t>(slot)];
}

bool CPacketTable::Install(PacketOwner owner, int id, PacketHandler handler) {
  const int slot = SlotOf(id);
  if (slot < 0) return false;
  const int bit = 1 << static_cast<int>(owner);
  if ((rows_[static_cast<std::size_t>(slot)].owners & bit) == 0) return false;
  handlers_[static_cast<std::size_t>(slot)][static_cast<std::size_t>(owner)] = handler;
  return true;
}

PacketHandler CPacketTable::Handler(PacketOwner owner, int id) const {
  const int slot = SlotOf(id);
  return slot < 0 ? nullptr : handlers_[static_cast<std::size_t>(slot)][static_cast<std::size_t>(owner)];
}

bool CPacketTable::Handled(const PacketRow& row) const {
  if (row.owners == 0) return false;
  for (int owner = 0; owner < kPacketOwnerCount; ++owner) {
    if ((row.owners & (1 << owner)) != 0 && !Handler(static_cast<PacketOwner>(owner), row.id)) return false;
  }
  return true;
}

CPacketTable::Dispatched CPacketTable::Dispatch(PacketOwner owner, void* context, const std::uint8_t* packet,
                                                int length) const {
  if (!packet || length < 2) return Dispatched::kTooShort;
  const int slot = SlotOf(packet[0] | (packet[1] << 8));
  if (slot < 0) return Dispatched::kUnknown;
  const PacketHandler handler = handlers_[static_cast<std::size_t>(slot)][static_cast<std::size_t>(owner)];
  if (!handler) return Dispatched::kUnknown;
  if (length < rows_[static_cast<std::size_t>(slot)].reads) return Dispatched::kTooShort;
  return handler(context, packet, length) ? Dispatched::kHandled : Dispatched::kEndPass;
}

CPacketTable& PacketTable() {
  static CPacketTable& table = CPacketTable::Built();
  return table;
}
