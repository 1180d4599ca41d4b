#pragma once
// The archive entry cipher: DES tables and key schedule, used as a single round under the last
// subkey. A single round without the half swap is its own inverse, so enciphering and deciphering
// a block are the same operation.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace entry_cipher {

// Sixteen 48-bit subkeys of the DES key schedule (the parity bits of the key are ignored).
void KeySchedule(const std::uint8_t key[8], std::uint64_t subkeys[16]);
// The sixteenth subkey, the one the entry cipher uses.
std::uint64_t LastSubkey(const std::uint8_t key[8]);

// One round on a block in place: initial permutation, left ^= f(right, subkey), no swap, final
// permutation.
void OneRound(std::uint8_t block[8], std::uint64_t subkey);

// A full sixteen-round DES encryption of one block (used to check the tables).
void DesEncryptBlock(std::uint8_t block[8], const std::uint8_t key[8]);

// The key of an entry from its lowered name: a fixed byte, six bytes of the base name, a fixed byte.
void MakeEntryKey(std::string_view loweredName, std::uint8_t key[8]);
// The key of a version-1 table name field, from the table version and the record's position.
void MakeV1NameKey(std::uint32_t version, std::uint32_t index, std::uint8_t key[8]);

// Number of decimal digits of a size (1 for 0).
std::uint32_t DecimalDigits(std::uint32_t value);

// Mixed mode (flag 2). `len` must be a non-zero multiple of 8; `in` and `out` must not overlap.
void DecipherMixed(const std::uint8_t* in, std::uint8_t* out, std::size_t len, std::uint32_t compressedSize,
                   std::uint64_t subkey);
void EncipherMixed(const std::uint8_t* in, std::uint8_t* out, std::size_t len, std::uint32_t compressedSize,
                   std::uint64_t subkey);
// Header mode (flag 4): the leading blocks only. Same length rule.
void DecipherHeader(const std::uint8_t* in, std::uint8_t* out, std::size_t len, std::uint64_t subkey);
void EncipherHeader(const std::uint8_t* in, std::uint8_t* out, std::size_t len, std::uint64_t subkey);

}  // namespace entry_cipher
