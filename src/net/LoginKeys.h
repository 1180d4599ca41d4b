#pragma once
#include <array>
#include <cstdint>

// Fixed key material of the login protocol. The account servers decipher the password field of the
// login request with exactly these bytes, so they are part of what a peer must speak and are public;
// they are kept here, in one place, so every user reads the same values.

// Key of the enciphered password field (first byte first).
inline constexpr std::array<uint8_t, 16> kLoginFieldKey = {0x7c, 0x15, 0xe8, 0xf2, 0x90, 0x4b, 0xd6, 0xa3,
                                                           0xc0, 0x57, 0x1e, 0x9f, 0x28, 0xb4, 0x6d, 0x3a};

// Chain block handed to the cipher with that key. The password field is enciphered block by block
// without chaining, so it never changes a result.
inline constexpr std::array<uint8_t, 16> kLoginFieldChain = {0xe4, 0xd2, 0x7b, 0x90, 0xc1, 0x3f, 0x5a, 0x86,
                                                             0xd8, 0xe2, 0x09, 0x7b, 0x4c, 0xa5, 0x1f, 0x36};

// Key words handed to the CRYPTON key set-up of the password block. The password block passes a key
// length of 32 bits, below the smallest length the set-up loads, so these words never reach the
// cipher; the block is always computed under the all-zero key, as the servers expect.
inline constexpr std::array<uint32_t, 8> kPasswordBlockKeyWords = {0, 0, 0, 0, 0, 0, 0, 0};
