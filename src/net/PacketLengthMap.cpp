#include "net/PacketLengthMap.h"

namespace {
// The packed form of GetInfo's answer {kind, size}.
std::uint32_t Pack(std::pair<int, int> info) {
  if (info.second < 0 || info.second > 0xFFFF) return 0xFFFFFFFFu;
  return static_cast<std::uint32_t>(info.first + 1) << 16 | static_cast<std::uint32_t>(info.second);
}
}  // namespace

CPacketLengthMap::CPacketLengthMap() {
  entries_.reserve(2048);
  dense_.fill(Pack(InfoOf(nullptr)));
}

void CPacketLengthMap::Add(int id, int length, int minimum, int flag) {
  if (id < 0 || id > 0xFFFF || slot_[static_cast<std::size_t>(id)] != 0) return;
  if (entries_.size() >= 0xFFFF) return;
  entries_.push_back({length, minimum, flag});
  slot_[static_cast<std::size_t>(id)] = static_cast<std::uint16_t>(entries_.size());
  if (id < kDenseIds) dense_[static_cast<std::size_t>(id)] = Pack(InfoOf(&entries_.back()));
}

int CPacketLengthMap::GetFlag(int id) const {
  const PacketLengthEntry* e = Lookup(id);
  return e ? e->flag : 0;
}

bool CPacketLengthMap::Find(int id, PacketLengthEntry* entry) const {
  const PacketLengthEntry* e = Lookup(id);
  if (!e) return false;
  if (entry) *entry = *e;
  return true;
}

std::vector<int> CPacketLengthMap::Ids() const {
  std::vector<int> ids;
  ids.reserve(entries_.size());
  for (int id = 0; id <= 0xFFFF; ++id)
    if (slot_[static_cast<std::size_t>(id)]) ids.push_back(id);
  return ids;
}

const CPacketLengthMap& CPacketLengthMap::Built() {
  static CPacketLengthMap map;
  static const bool built = (map.Build(), true);
  (void)built;
  return map;
}
