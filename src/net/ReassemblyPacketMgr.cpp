#include "net/ReassemblyPacketMgr.h"

std::uint16_t CReassemblyPacketMgr::Next(int reset) {
  if (reset != 0) {
    state_ = 0;
    multiplier_ = 0;
    addend_ = 0;
    return 0;
  }
  state_ = state_ * multiplier_ + addend_;
  return static_cast<std::uint16_t>((state_ >> 16) & 0x7FFF);
}

void CReassemblyPacketMgr::SetGenerator(std::uint32_t state, std::uint32_t multiplier, std::uint32_t addend) {
  state_ = state;
  multiplier_ = multiplier;
  addend_ = addend;
}

std::uint16_t NextPacketIdKey() {
  CReassemblyPacketMgr* mgr = CReassemblyPacketMgr::GetInstance();
  return mgr ? mgr->Next(0) : 0;
}
