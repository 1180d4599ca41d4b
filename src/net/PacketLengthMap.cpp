#include "net/PacketLengthMap.h"

CPacketLengthMap::CPacketLengthMap() { m_entries.reserve(2048); }

void CPacketLengthMap::Add(int id, int length, int minimum, int flag) {
  if (id < 0 || id > 0xFFFF || m_slot[static_cast<std::size_t>(id)] != 0) return;
  if (m_entries.size() >= 0xFFFF) return;
  m_entries.push_back({length, minimum, flag});
  m_slot[static_cast<std::size_t>(id)] = static_cast<std::uint16_t>(m_entries.size());
}

std::pair<int, int> CPacketLengthMap::GetInfo(int id) const {
  const PacketLengthEntry* e = Lookup(id);
  if (!e) return {kUnknown, 4};
  if (e->length == -1) return {kVariable, e->minimum};
  if (e->length < 0) return {kUnknown, 4};
  return {kFixed, e->length};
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
  ids.reserve(m_entries.size());
  for (int id = 0; id <= 0xFFFF; ++id)
    if (m_slot[static_cast<std::size_t>(id)]) ids.push_back(id);
  return ids;
}

const CPacketLengthMap& PacketLengthMap() {
  static CPacketLengthMap map;
  static const bool built = (map.Build(), true);
  (void)built;
  return map;
}
