#pragma once
// The key stream XORed into the 16-bit id of every outgoing packet. A linear congruential generator
// stepped once per sent packet; after each connect the connecting code resets it (2 for the account
// and character servers, 1 for the map server) so both ends run the same stream from the start.
#include <cstdint>

#include "res/Singleton.h"

class CReassemblyPacketMgr : public TSingleton<CReassemblyPacketMgr> {
 public:
  // With reset 0: steps the generator and answers bits 16 to 30 of the new state.
  // With a non-zero reset (the server kind): state, multiplier and addend become 0; answers 0.
  std::uint16_t Next(int reset);

  // The generator's values, set directly (tests, and servers that agree on other constants).
  void SetGenerator(std::uint32_t state, std::uint32_t multiplier, std::uint32_t addend);
  std::uint32_t GetState() const { return state_; }
  bool IsReady() const { return ready_; }

  CReassemblyPacketMgr() = default;

 private:
  bool ready_ = true;
  std::uint32_t state_ = 0;
  std::uint32_t multiplier_ = 0;
  std::uint32_t addend_ = 0;
};

// The next key for an outgoing packet id: 0 when the key stream was not created.
std::uint16_t NextPacketIdKey();
