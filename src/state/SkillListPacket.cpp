#include "state/SkillListPacket.h"

#include <algorithm>
#include <cstring>

#include "state/ClientState.h"

namespace {
void Put(std::uint8_t* p, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}
}  // namespace

std::vector<std::uint8_t> BuildSkillListPacket(std::uint16_t id, const std::list<SkillEntry>& skills) {
  std::vector<std::uint8_t> out(4 + kSkillListEntrySize * skills.size(), 0);
  Put(out.data(), id, 2);
  Put(out.data() + 2, static_cast<std::uint32_t>(out.size()), 2);
  std::size_t at = 4;
  for (const SkillEntry& s : skills) {
    std::uint8_t* e = out.data() + at;
    Put(e, s.skillId, 2);
    Put(e + 2, s.targetType, 4);
    Put(e + 6, static_cast<std::uint32_t>(s.level), 2);
    Put(e + 8, static_cast<std::uint32_t>(s.spCost), 2);
    Put(e + 10, static_cast<std::uint32_t>(s.range), 2);
    std::memcpy(e + 12, s.idName.data(), std::min<std::size_t>(s.idName.size(), 24));
    e[12 + 23] = 0;
    e[36] = s.upgradable != 0 ? 1 : 0;
    at += kSkillListEntrySize;
  }
  return out;
}

std::vector<std::uint8_t> CClientState::MakeSkillListPacket(std::uint16_t id) const {
  switch (id) {
    case 0x010F:
      return BuildSkillListPacket(id, m_playerSkills);
    case 0x0235:
      return BuildSkillListPacket(id, m_homunSkills);
    case 0x029D:
      return BuildSkillListPacket(id, m_mercSkills);
    default:
      return {};
  }
}

std::vector<std::uint8_t> CClientState::MakeCartStatusPacket() const {
  std::vector<std::uint8_t> out(kCartStatusPacketSize, 0);
  Put(out.data(), kCartStatusPacketId, 2);
  Put(out.data() + 2, 673, 2);
  Put(out.data() + 4, static_cast<std::uint32_t>(m_accountId), 4);
  out[8] = 1;
  Put(out.data() + 9, 9999, 4);
  Put(out.data() + 13, 9999, 4);
  Put(out.data() + 17, static_cast<std::uint32_t>(m_cartState), 4);
  return out;
}
