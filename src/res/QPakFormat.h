#pragma once
// Constants of the resource archive format (".qrf"), in one place for the reader, the writer and
// the entry cipher. The cipher and version-1 table constants are this client's own choice: the
// reader and the writer (tools/qrf, the tests) share them.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "res/LowerNameKey.h"

namespace qpak {

inline constexpr char kMagic[16] = "Dirudo ro Zezuv";  // 15 characters and a zero byte
inline constexpr std::uint32_t kHeaderSize = 46;
inline constexpr std::uint32_t kOffTableOffset = 30;
inline constexpr std::uint32_t kOffCountBaseA = 34;
inline constexpr std::uint32_t kOffCountBaseB = 38;
inline constexpr std::uint32_t kOffVersion = 42;
inline constexpr std::uint32_t kCountBias = 7;  // entries = B - A - 7

inline constexpr std::uint32_t kVersion100 = 0x100;
inline constexpr std::uint32_t kVersion101 = 0x101;
inline constexpr std::uint32_t kVersion102 = 0x102;
inline constexpr std::uint32_t kVersion103 = 0x103;
inline constexpr std::uint32_t kVersion200 = 0x200;

// Entry flags.
inline constexpr std::uint8_t kFlagCompressed = 1;
inline constexpr std::uint8_t kFlagMixedCipher = 2;
inline constexpr std::uint8_t kFlagHeaderCipher = 4;

// Smallest table records: a version-2 record with an empty name (terminator and 17 bytes of
// fields), and a version-1 record with an empty name field (length, 17 bytes of fields).
inline constexpr std::uint32_t kMinRecordV2 = 1 + 17;
inline constexpr std::uint32_t kMinRecordV1 = 4 + 17;

// A key holds up to 251 bytes of name; longer names are refused.
inline constexpr std::uint32_t kMaxNameLength = 251;

// zlib cannot expand data by more than about 1032 to 1; a real size beyond this bound for its
// compressed size cannot be genuine.
inline constexpr std::uint64_t kMaxInflateRatio = 1032;
inline constexpr std::uint64_t kInflateSlack = 64;

// ---- Entry cipher ----
// The first and last byte of an entry key (six bytes of the base name stand between them).
inline constexpr std::uint8_t kEntryKeyFirst = 0x56;  // 'V'
inline constexpr std::uint8_t kEntryKeyLast = 0x6D;   // 'm'
// Blocks below this number are always one-round deciphered (mixed and header mode).
inline constexpr std::uint32_t kHeadBlocks = 20;
// Mixed mode: a block whose number is a multiple of the cycle is deciphered; the cycle grows with
// the number of decimal digits n of the compressed size.
constexpr std::uint32_t MixedCycle(std::uint32_t digits) {
  return digits < 3 ? 1 : 2 * digits + 1;
}
// Mixed mode: after this many copied blocks the next one is shuffled (the first run is one longer).
inline constexpr std::uint32_t kCopyRun = 6;
// Shuffle of a block's first seven bytes: output byte k is input byte kShuffleOrder[k].
inline constexpr std::uint8_t kShuffleOrder[7] = {3, 6, 0, 4, 1, 5, 2};
// The eighth byte of a shuffled block goes through this self-inverse substitution of seven pairs.
inline constexpr std::uint8_t kSubstPairs[7][2] = {{0x00, 0x9A}, {0x34, 0xBC}, {0x56, 0xDE}, {0x78, 0xF0},
                                                   {0x0F, 0xE1}, {0x2D, 0xC3}, {0x4B, 0xA5}};

// ---- Version-1 tables ----
// first size field = compressed size + real size + kV1SizeBiasA; second = stored size + kV1SizeBiasB
inline constexpr std::uint32_t kV1SizeBiasA = 0x2E4B;
inline constexpr std::uint32_t kV1SizeBiasB = 0x5A17;
// The per-entry name key of versions 0x101 to 0x103: two fixed bytes, five decimal digits of
// (mul * index + add) mod 100000 (plus kV1DigitOffset when that has fewer than five digits), and a
// fixed last byte.
inline constexpr char kV1KeyHead[2] = {'Q', 'n'};
inline constexpr char kV1KeyTail = '#';
inline constexpr std::uint32_t kV1Mul101 = 7, kV1Add101 = 31;
inline constexpr std::uint32_t kV1Mul102 = 13, kV1Add102 = 5;
inline constexpr std::uint32_t kV1DigitOffset = 10000;

// Version-1 tables store each byte of a name with its two halves swapped.
constexpr std::uint8_t SwapHalves(std::uint8_t b) {
  return static_cast<std::uint8_t>((b << 4) | (b >> 4));
}
// Version-1 archives encipher every entry: header mode for the map and animation files (".gnd",
// ".gat", ".act", ".str", in any case), mixed mode for the rest.
inline std::uint8_t V1CipherFlag(std::string_view name) {
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return kFlagMixedCipher;
  std::string ext(name.substr(dot));
  LowerAsciiInPlace(ext);
  const bool header = ext == ".gnd" || ext == ".gat" || ext == ".act" || ext == ".str";
  return header ? kFlagHeaderCipher : kFlagMixedCipher;
}

}  // namespace qpak
