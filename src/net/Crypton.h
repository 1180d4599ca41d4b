#pragma once
#include <cstdint>

// CRYPTON block cipher: 16-byte blocks, 12 rounds, keys of up to 256 bits. The expanded key is one
// process-wide state: every set-up replaces it and every encryption uses the last one. Main thread only.

// Expands the key into the process-wide key state and returns its 52 words. `keyBits` picks how many key
// bytes are read: 65-128 bits read 16 bytes, 129-192 read 24, 193-256 read 32. Any other length reads
// nothing and expands from the first words the state already holds (all zero until a key is set).
const uint32_t* CryptonSetKey(const uint8_t* key, unsigned keyBits);

// Enciphers the 16 bytes at `in` into the 16 bytes at `out` (may be the same buffer) with the current key.
void CryptonEncrypt(const uint8_t* in, uint8_t* out);

// The S-box and its inverse, for checks.
const uint8_t* CryptonSbox();
const uint8_t* CryptonInverseSbox();

// Puts the key state back to its process-start value (all zero), so each test starts as a new process.
void CryptonResetKeyState();
