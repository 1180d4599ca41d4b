#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

// MD5 message digest, fed incrementally: MD5Init, any number of MD5Update calls, MD5Final.
struct MD5Context {
  uint32_t bitCount[2];  // message bits fed so far, low word first
  uint32_t state[4];     // A, B, C, D
  uint8_t buffer[64];    // bytes of the incomplete block
};

void MD5Init(MD5Context& context);

// A `length` of 0 or less changes nothing.
void MD5Update(MD5Context& context, const void* data, int length);

// Pads the message and writes the 16-byte digest. The bytes held back in `buffer` are wiped afterwards;
// a new digest starts with MD5Init.
void MD5Final(MD5Context& context, uint8_t digest[16]);

// One-shot digest of `length` bytes.
std::array<uint8_t, 16> MD5Digest(const void* data, size_t length);

// The login answer to a password salt: the digest of the password text (without its terminating zero)
// and the salt, the password first when `passwordFirst` is set, else the salt first.
std::array<uint8_t, 16> MD5SaltedPassword(const char* password, const uint8_t* salt, int saltLength,
                                          bool passwordFirst);
