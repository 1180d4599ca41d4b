#include "net/ReassemblyPacketMgr.h"

std::uint16_t CReassemblyPacketMgr::Next(int reset) {
  if (reset != 0) {
    m_state = 0;
    m_multiplier = 0;
    m_addend = 0;
    return 0;
  }
  m_state = m_state * m_multiplier + m_addend;
  return static_cast<std::uint16_t>((m_state >> 16) & 0x7FFF);
}

void CReassemblyPacketMgr::SetGenerator(std::uint32_t state, std::uint32_t multiplier, std::uint32_t addend) {
  m_state = state;
  m_multiplier = multiplier;
  m_addend = addend;
}

std::uint16_t NextPacketIdKey() {
  CReassemblyPacketMgr* mgr = CReassemblyPacketMgr::GetInstance();
  return mgr ? mgr->Next(0) : 0;
}
