#include "net/Crypton.h"

#include <cstring>

namespace {

constexpr uint8_t kP0[16] = {15, 9, 6, 8, 9, 9, 4, 12, 6, 2, 6, 10, 1, 3, 5, 15};
constexpr uint8_t kP1[16] = {10, 15, 4, 7, 5, 2, 14, 6, 9, 3, 12, 8, 13, 1, 11, 0};
constexpr uint8_t kP2[16] = {0, 4, 8, 4, 2, 15, 8, 13, 1, 1, 15, 7, 2, 11, 14, 15};

constexpr uint32_t kM[4] = {0x3FCFF3FC, 0xFC3FCFF3, 0xF3FC3FCF, 0xCFF3FC3F};
constexpr uint32_t kN[4] = {0x3FF33FF3, 0xCFFCCFFC, 0xF33FF33F, 0xFCCFFCCF};
constexpr uint32_t kC[8] = {0xBB67AE85, 0x3C6EF372, 0xA54FF53A, 0x510E527F,
                            0x9B05688C, 0x1F83D9AB, 0x5BE0CD19, 0xCBBB9D5D};

struct Tables {
  uint8_t s[256] = {};
  uint8_t sInv[256] = {};
  uint32_t t[4][256] = {};  // t[k][x]: the S-box (k even) or inverse S-box (k odd) byte of x repeated, masked
};

constexpr Tables BuildTables() {
  Tables tb;
  for (int x = 0; x < 256; ++x) {
    const int lo = x & 15;
    const int hi = x >> 4;
    const int a = kP0[lo];
    const int b = kP1[a ^ hi];
    const int v = (b ^ lo) | ((kP2[b ^ lo] ^ a ^ hi) << 4);
    tb.s[x] = static_cast<uint8_t>(v);
    tb.sInv[v] = static_cast<uint8_t>(x);
  }
  for (int k = 0; k < 4; ++k) {
    for (int x = 0; x < 256; ++x) {
      const uint32_t byte = (k % 2 == 0) ? tb.s[x] : tb.sInv[x];
      tb.t[k][x] = (byte * 0x01010101u) & kM[k];
    }
  }
  return tb;
}

constexpr Tables kTables = BuildTables();

// Key expansion steps: for each group g = 1..6 the XOR constant and, per word j, a left rotation (8, 16,
// 24) or 0 for an XOR with the constant.
struct ExpandRow {
  uint32_t constant;
  int op[8];
};
constexpr ExpandRow kExpand[6] = {
    {0x01010101, {8, 0, 16, 0, 0, 16, 0, 24}}, {0x02020202, {0, 24, 0, 8, 8, 0, 16, 0}},
    {0x04040404, {16, 0, 24, 0, 0, 24, 0, 8}}, {0x08080808, {0, 8, 0, 16, 16, 0, 24, 0}},
    {0x10101010, {24, 0, 8, 0, 0, 8, 0, 16}},  {0x20202020, {0, 16, 0, 24, 0, 0, 0, 0}},
};

constexpr int kKeyWords = 52;
uint32_t g_key[kKeyWords] = {};  // the expanded encryption key K[0..51], process-wide

inline uint32_t Rotl(uint32_t w, int n) {
  return n == 0 ? w : (w << n) | (w >> (32 - n));
}
inline uint32_t ByteOf(uint32_t w, int i) {
  return (w >> (8 * i)) & 0xFF;
}

inline uint32_t LoadLe(const uint8_t* p) {
  return uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
}

inline void StoreLe(uint8_t* p, uint32_t w) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(w >> (8 * i));
}

// S for even m, inverse S for odd m.
inline uint8_t SubEven(int m, uint32_t x) {
  return (m % 2 == 0) ? kTables.s[x] : kTables.sInv[x];
}
// Inverse S for even m, S for odd m.
inline uint8_t SubOdd(int m, uint32_t x) {
  return (m % 2 == 0) ? kTables.sInv[x] : kTables.s[x];
}

}  // namespace

const uint32_t* CryptonSetKey(const uint8_t* key, unsigned keyBits) {
  uint32_t* k = g_key;
  // U0..U3 are words 0..3, V0..V3 words 4..7.
  k[2] = k[3] = k[6] = k[7] = 0;
  const uint64_t bands = (uint64_t{keyBits} + 63) / 64;
  if (bands >= 2 && bands <= 4) {
    k[0] = LoadLe(key);
    k[4] = LoadLe(key + 4);
    k[1] = LoadLe(key + 8);
    k[5] = LoadLe(key + 12);
    if (bands >= 3) {
      k[2] = LoadLe(key + 16);
      k[6] = LoadLe(key + 20);
    }
    if (bands == 4) {
      k[3] = LoadLe(key + 24);
      k[7] = LoadLe(key + 28);
    }
  }

  uint32_t w[4], x[4];
  for (int j = 0; j < 4; ++j) {
    w[j] = kC[j];
    x[j] = kC[4 + j];
    for (int i = 0; i < 4; ++i) {
      w[j] ^= k[i] & kM[(j + i) % 4];
      x[j] ^= k[4 + i] & kM[(j + i + 1) % 4];
    }
  }
  uint32_t u[4] = {}, v[4] = {};
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      u[i] |= uint32_t{SubEven(i + j, ByteOf(w[j], i))} << (8 * j);
      v[i] |= uint32_t{SubOdd(i + j, ByteOf(x[j], i))} << (8 * j);
    }
  }
  const uint32_t zu = u[0] ^ u[1] ^ u[2] ^ u[3];
  const uint32_t zv = v[0] ^ v[1] ^ v[2] ^ v[3];
  for (int i = 0; i < 4; ++i) {
    k[i] = u[i] ^ zv;
    k[4 + i] = v[i] ^ zu;
  }

  for (int g = 1; g <= 6; ++g) {
    const ExpandRow& row = kExpand[g - 1];
    for (int j = 0; j < 8 && 8 * g + j < kKeyWords; ++j) {
      const uint32_t prev = k[8 * (g - 1) + j];
      k[8 * g + j] = row.op[j] == 0 ? prev ^ row.constant : Rotl(prev, row.op[j]);
    }
  }

  // Fold the output transformation into the last round key.
  for (int i = 0; i < 4; ++i) {
    uint32_t folded = 0;
    for (int m = 0; m < 4; ++m) folded ^= Rotl(k[48 + i], 8 * m) & kN[(m - i + 4) % 4];
    k[48 + i] = folded;
  }
  return g_key;
}

void CryptonEncrypt(const uint8_t* in, uint8_t* out) {
  const uint32_t* k = g_key;
  const auto& t = kTables.t;
  uint32_t x[4];
  for (int j = 0; j < 4; ++j) x[j] = LoadLe(in + 4 * j) ^ k[j];
  for (int r = 1; r <= 11; ++r) {
    const int e = (r % 2 == 0) ? 1 : 0;
    uint32_t y[4];
    for (int i = 0; i < 4; ++i) {
      y[i] = k[4 * r + i] ^ t[(i + e) % 4][ByteOf(x[0], i)] ^ t[(i + 1 + e) % 4][ByteOf(x[1], i)] ^
             t[(i + 2 + e) % 4][ByteOf(x[2], i)] ^ t[(i + 3 + e) % 4][ByteOf(x[3], i)];
    }
    std::memcpy(x, y, sizeof x);
  }
  for (int i = 0; i < 4; ++i) {
    uint32_t o = 0;
    for (int j = 0; j < 4; ++j) o |= uint32_t{SubOdd(i + j, ByteOf(x[j], i))} << (8 * j);
    StoreLe(out + 4 * i, o ^ k[48 + i]);
  }
}

const uint8_t* CryptonSbox() {
  return kTables.s;
}
const uint8_t* CryptonInverseSbox() {
  return kTables.sInv;
}

void CryptonResetKeyState() {
  std::memset(g_key, 0, sizeof g_key);
}
