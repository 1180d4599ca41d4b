#pragma once
#include <cstdint>

// One 16-byte number field of the password requests: `number` as a 32-bit little-endian word followed by
// twelve zero bytes, enciphered with CRYPTON. The first call of the process sets the CRYPTON key; the
// key length it passes loads no key word, so every block is computed under the all-zero key.
void EncryptPasswordBlock(int32_t number, uint8_t out[16]);

// Forgets that the key was set, so the next call sets it again (tests start each case as a new process).
void ResetPasswordBlockKey();
