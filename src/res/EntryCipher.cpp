#include "res/EntryCipher.h"

#include <cstdio>
#include <cstring>

#include "res/QPakFormat.h"

namespace entry_cipher {
namespace {

const std::uint8_t kIP[64] = {58, 50, 42, 34, 26, 18, 10, 2, 60, 52, 44, 36, 28, 20, 12, 4,
                              62, 54, 46, 38, 30, 22, 14, 6, 64, 56, 48, 40, 32, 24, 16, 8,
                              57, 49, 41, 33, 25, 17, 9,  1, 59, 51, 43, 35, 27, 19, 11, 3,
                              61, 53, 45, 37, 29, 21, 13, 5, 63, 55, 47, 39, 31, 23, 15, 7};
const std::uint8_t kFP[64] = {40, 8, 48, 16, 56, 24, 64, 32, 39, 7, 47, 15, 55, 23, 63, 31,
                              38, 6, 46, 14, 54, 22, 62, 30, 37, 5, 45, 13, 53, 21, 61, 29,
                              36, 4, 44, 12, 52, 20, 60, 28, 35, 3, 43, 11, 51, 19, 59, 27,
                              34, 2, 42, 10, 50, 18, 58, 26, 33, 1, 41, 9,  49, 17, 57, 25};
const std::uint8_t kE[48] = {32, 1,  2,  3,  4,  5,  4,  5,  6,  7,  8,  9,  8,  9,  10, 11,
                             12, 13, 12, 13, 14, 15, 16, 17, 16, 17, 18, 19, 20, 21, 20, 21,
                             22, 23, 24, 25, 24, 25, 26, 27, 28, 29, 28, 29, 30, 31, 32, 1};
const std::uint8_t kP[32] = {16, 7, 20, 21, 29, 12, 28, 17, 1,  15, 23, 26, 5,  18, 31, 10,
                             2,  8, 24, 14, 32, 27, 3,  9,  19, 13, 30, 6,  22, 11, 4,  25};
const std::uint8_t kPC1[56] = {57, 49, 41, 33, 25, 17, 9,  1,  58, 50, 42, 34, 26, 18, 10, 2,  59, 51, 43,
                               35, 27, 19, 11, 3,  60, 52, 44, 36, 63, 55, 47, 39, 31, 23, 15, 7,  62, 54,
                               46, 38, 30, 22, 14, 6,  61, 53, 45, 37, 29, 21, 13, 5,  28, 20, 12, 4};
const std::uint8_t kPC2[48] = {14, 17, 11, 24, 1,  5,  3,  28, 15, 6,  21, 10, 23, 19, 12, 4,
                               26, 8,  16, 7,  27, 20, 13, 2,  41, 52, 31, 37, 47, 55, 30, 40,
                               51, 45, 33, 48, 44, 49, 39, 56, 34, 53, 46, 42, 50, 36, 29, 32};
const std::uint8_t kShifts[16] = {1, 1, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 1};
const std::uint8_t kS[8][64] = {
    {14, 4,  13, 1, 2,  15, 11, 8, 3, 10, 6, 12, 5,  9,  0,  7,  0,  15, 7,  4,  14, 2,
     13, 1,  10, 6, 12, 11, 9,  5, 3, 8,  4, 1,  14, 8,  13, 6,  2,  11, 15, 12, 9,  7,
     3,  10, 5,  0, 15, 12, 8,  2, 4, 9,  1, 7,  5,  11, 3,  14, 10, 0,  6,  13},
    {15, 1,  8,  14, 6,  11, 3,  4, 9,  7,  2, 13, 12, 0,  5,  10, 3,  13, 4,  7, 15, 2,
     8,  14, 12, 0,  1,  10, 6,  9, 11, 5,  0, 14, 7,  11, 10, 4,  13, 1,  5,  8, 12, 6,
     9,  3,  2,  15, 13, 8,  10, 1, 3,  15, 4, 2,  11, 6,  7,  12, 0,  5,  14, 9},
    {10, 0,  9,  14, 6, 3,  15, 5,  1,  13, 12, 7, 11, 4,  2,  8,  13, 7, 0,  9, 3, 4,
     6,  10, 2,  8,  5, 14, 12, 11, 15, 1,  13, 6, 4,  9,  8,  15, 3,  0, 11, 1, 2, 12,
     5,  10, 14, 7,  1, 10, 13, 0,  6,  9,  8,  7, 4,  15, 14, 3,  11, 5, 2,  12},
    {7, 13, 14, 3, 0, 6,  9, 10, 1,  2, 8,  5, 11, 12, 4,  15, 13, 8,  11, 5, 6, 15,
     0, 3,  4,  7, 2, 12, 1, 10, 14, 9, 10, 6, 9,  0,  12, 11, 7,  13, 15, 1, 3, 14,
     5, 2,  8,  4, 3, 15, 0, 6,  10, 1, 13, 8, 9,  4,  5,  11, 12, 7,  2,  14},
    {2,  12, 4, 1,  7,  10, 11, 6, 8, 5,  3, 15, 13, 0,  14, 9,  14, 11, 2,  12, 4,  7,
     13, 1,  5, 0,  15, 10, 3,  9, 8, 6,  4, 2,  1,  11, 10, 13, 7,  8,  15, 9,  12, 5,
     6,  3,  0, 14, 11, 8,  12, 7, 1, 14, 2, 13, 6,  15, 0,  9,  10, 4,  5,  3},
    {12, 1,  10, 15, 9,  2,  6, 8,  0, 13, 3,  4,  14, 7,  5, 11, 10, 15, 4, 2, 7, 12,
     9,  5,  6,  1,  13, 14, 0, 11, 3, 8,  9,  14, 15, 5,  2, 8,  12, 3,  7, 0, 4, 10,
     1,  13, 11, 6,  4,  3,  2, 12, 9, 5,  15, 10, 11, 14, 1, 7,  6,  0,  8, 13},
    {4, 11, 2,  14, 15, 0,  8,  13, 3, 12, 9,  7, 5,  10, 6,  1,  13, 0,  11, 7,  4, 9,
     1, 10, 14, 3,  5,  12, 2,  15, 8, 6,  1,  4, 11, 13, 12, 3,  7,  14, 10, 15, 6, 8,
     0, 5,  9,  2,  6,  11, 13, 8,  1, 4,  10, 7, 9,  5,  0,  15, 14, 2,  3,  12},
    {13, 2, 8,  4, 6, 15, 11, 1,  10, 9,  3, 14, 5,  0,  12, 7,  1,  15, 13, 8, 10, 3,
     7,  4, 12, 5, 6, 11, 0,  14, 9,  2,  7, 11, 4,  1,  9,  12, 14, 2,  0,  6, 10, 13,
     15, 3, 5,  8, 2, 1,  14, 7,  4,  10, 8, 13, 15, 12, 9,  0,  3,  5,  6,  11}};

// Applies a permutation table whose entries number the input bits from 1 (most significant) of an
// `inBits`-wide value; the result is `n` bits wide.
std::uint64_t Permute(std::uint64_t in, int inBits, const std::uint8_t* table, int n) {
  std::uint64_t out = 0;
  for (int i = 0; i < n; ++i) out = (out << 1) | ((in >> (inBits - table[i])) & 1u);
  return out;
}

std::uint32_t RoundFunction(std::uint32_t right, std::uint64_t subkey) {
  std::uint64_t x = Permute(right, 32, kE, 48) ^ subkey;
  std::uint32_t s = 0;
  for (int i = 0; i < 8; ++i) {
    unsigned six = static_cast<unsigned>((x >> (42 - 6 * i)) & 0x3F);
    unsigned row = ((six & 0x20) >> 4) | (six & 1);
    unsigned col = (six >> 1) & 0xF;
    s = (s << 4) | kS[i][row * 16 + col];
  }
  return static_cast<std::uint32_t>(Permute(s, 32, kP, 32));
}

std::uint64_t Load(const std::uint8_t b[8]) {
  std::uint64_t v = 0;
  for (int i = 0; i < 8; ++i) v = (v << 8) | b[i];
  return v;
}

void Store(std::uint64_t v, std::uint8_t b[8]) {
  for (int i = 7; i >= 0; --i) {
    b[i] = static_cast<std::uint8_t>(v);
    v >>= 8;
  }
}

std::uint8_t Substitute(std::uint8_t b) {
  for (const auto& pair : qpak::kSubstPairs) {
    if (b == pair[0]) return pair[1];
    if (b == pair[1]) return pair[0];
  }
  return b;
}

void Shuffle(const std::uint8_t* in, std::uint8_t* out) {
  for (int k = 0; k < 7; ++k) out[k] = in[qpak::kShuffleOrder[k]];
  out[7] = Substitute(in[7]);
}

void Unshuffle(const std::uint8_t* in, std::uint8_t* out) {
  for (int k = 0; k < 7; ++k) out[qpak::kShuffleOrder[k]] = in[k];
  out[7] = Substitute(in[7]);
}

void Mixed(const std::uint8_t* in, std::uint8_t* out, std::size_t len, std::uint32_t compressedSize,
           std::uint64_t subkey, bool decipher) {
  const std::uint32_t cycle = qpak::MixedCycle(DecimalDigits(compressedSize));
  std::size_t blocks = len / 8;
  if (blocks == 0) blocks = 1;  // callers pass whole blocks; never less than one
  std::int64_t copied = -1;     // the first run of copied blocks is one longer
  for (std::size_t i = 0; i < blocks && (i + 1) * 8 <= len; ++i) {
    const std::uint8_t* src = in + i * 8;
    std::uint8_t* dst = out + i * 8;
    if (i < qpak::kHeadBlocks || i % cycle == 0) {
      std::memcpy(dst, src, 8);
      OneRound(dst, subkey);
    } else if (copied == static_cast<std::int64_t>(qpak::kCopyRun)) {
      if (decipher) {
        Unshuffle(src, dst);
      } else {
        Shuffle(src, dst);
      }
      copied = 0;
    } else {
      std::memcpy(dst, src, 8);
      ++copied;
    }
  }
}

void Header(const std::uint8_t* in, std::uint8_t* out, std::size_t len, std::uint64_t subkey) {
  std::memcpy(out, in, len);
  for (std::size_t i = 0; i < qpak::kHeadBlocks && (i + 1) * 8 <= len; ++i) OneRound(out + i * 8, subkey);
}

}  // namespace

void KeySchedule(const std::uint8_t key[8], std::uint64_t subkeys[16]) {
  std::uint64_t cd = Permute(Load(key), 64, kPC1, 56);
  std::uint32_t c = static_cast<std::uint32_t>(cd >> 28) & 0x0FFFFFFF;
  std::uint32_t d = static_cast<std::uint32_t>(cd) & 0x0FFFFFFF;
  for (int r = 0; r < 16; ++r) {
    for (int s = 0; s < kShifts[r]; ++s) {
      c = ((c << 1) | (c >> 27)) & 0x0FFFFFFF;
      d = ((d << 1) | (d >> 27)) & 0x0FFFFFFF;
    }
    subkeys[r] = Permute((static_cast<std::uint64_t>(c) << 28) | d, 56, kPC2, 48);
  }
}

std::uint64_t LastSubkey(const std::uint8_t key[8]) {
  std::uint64_t sub[16];
  KeySchedule(key, sub);
  return sub[15];
}

void OneRound(std::uint8_t block[8], std::uint64_t subkey) {
  std::uint64_t v = Permute(Load(block), 64, kIP, 64);
  std::uint32_t l = static_cast<std::uint32_t>(v >> 32);
  std::uint32_t r = static_cast<std::uint32_t>(v);
  l ^= RoundFunction(r, subkey);
  Store(Permute((static_cast<std::uint64_t>(l) << 32) | r, 64, kFP, 64), block);
}

void DesEncryptBlock(std::uint8_t block[8], const std::uint8_t key[8]) {
  std::uint64_t sub[16];
  KeySchedule(key, sub);
  std::uint64_t v = Permute(Load(block), 64, kIP, 64);
  std::uint32_t l = static_cast<std::uint32_t>(v >> 32);
  std::uint32_t r = static_cast<std::uint32_t>(v);
  for (int i = 0; i < 16; ++i) {
    std::uint32_t next = l ^ RoundFunction(r, sub[i]);
    l = r;
    r = next;
  }
  Store(Permute((static_cast<std::uint64_t>(r) << 32) | l, 64, kFP, 64), block);
}

void MakeEntryKey(std::string_view loweredName, std::uint8_t key[8]) {
  std::size_t cut = loweredName.find_last_of("\\/");
  std::string_view base = cut == std::string_view::npos ? loweredName : loweredName.substr(cut + 1);
  // The base name followed by its terminator and zero bytes; a short name repeats itself.
  std::uint8_t padded[16] = {};
  std::memcpy(padded, base.data(), base.size() < 8 ? base.size() : 8);
  key[0] = qpak::kEntryKeyFirst;
  if (base.size() > 5) {
    std::memcpy(key + 1, padded, 6);
  } else {
    std::size_t n = base.size();
    std::memcpy(key + 1, padded, n);
    std::memcpy(key + 1 + n, padded, 6 - n);
  }
  key[7] = qpak::kEntryKeyLast;
}

void MakeV1NameKey(std::uint32_t version, std::uint32_t index, std::uint8_t key[8]) {
  std::uint64_t mul = version == qpak::kVersion101 ? qpak::kV1Mul101 : qpak::kV1Mul102;
  std::uint64_t add = version == qpak::kVersion101 ? qpak::kV1Add101 : qpak::kV1Add102;
  std::uint32_t n = static_cast<std::uint32_t>((mul * index + add) % 100000u);
  if (n < 10000) n += qpak::kV1DigitOffset;
  char digits[8];
  std::snprintf(digits, sizeof digits, "%05u", n);
  key[0] = static_cast<std::uint8_t>(qpak::kV1KeyHead[0]);
  key[1] = static_cast<std::uint8_t>(qpak::kV1KeyHead[1]);
  std::memcpy(key + 2, digits, 5);
  key[7] = static_cast<std::uint8_t>(qpak::kV1KeyTail);
}

std::uint32_t DecimalDigits(std::uint32_t value) {
  std::uint32_t n = 1;
  while (value >= 10) {
    value /= 10;
    ++n;
  }
  return n;
}

void DecipherMixed(const std::uint8_t* in, std::uint8_t* out, std::size_t len, std::uint32_t compressedSize,
                   std::uint64_t subkey) {
  Mixed(in, out, len, compressedSize, subkey, true);
}

void EncipherMixed(const std::uint8_t* in, std::uint8_t* out, std::size_t len, std::uint32_t compressedSize,
                   std::uint64_t subkey) {
  Mixed(in, out, len, compressedSize, subkey, false);
}

void DecipherHeader(const std::uint8_t* in, std::uint8_t* out, std::size_t len, std::uint64_t subkey) {
  Header(in, out, len, subkey);
}

void EncipherHeader(const std::uint8_t* in, std::uint8_t* out, std::size_t len, std::uint64_t subkey) {
  Header(in, out, len, subkey);
}

}  // namespace entry_cipher
