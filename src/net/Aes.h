#pragma once
#include <cstdint>

#include "net/Rijndael.h"

// The second Rijndael cipher class; same operations, errors and results as `CRijndael`.
class CAES final : public CRijndaelBase {
 public:
  CAES() = default;
};

// Password-field encipherment of the login request with the fixed login key: `n` bytes (16, 24 or 32),
// one block of `n` bytes under an `n`-byte key, ECB. Any other `n` throws "Incorrect key length" before
// anything is read or written.
void EncryptLoginFieldAes(const uint8_t* in, uint8_t* out, int n);
void DecryptLoginFieldAes(const uint8_t* in, uint8_t* out, int n);
