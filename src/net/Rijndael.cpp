#include "net/Rijndael.h"

#include <array>
#include <cstring>
#include <stdexcept>

#include "net/LoginKeys.h"

namespace {

// ---- AesTables, derived at compile time from the field GF(2^8) with the polynomial 0x11B ----

constexpr uint8_t Xtime(uint8_t a) {
  return static_cast<uint8_t>((a << 1) ^ ((a & 0x80) ? 0x1B : 0));
}

constexpr uint8_t Mul(uint8_t a, uint8_t b) {
  uint8_t r = 0;
  while (b) {
    if (b & 1) r ^= a;
    a = Xtime(a);
    b >>= 1;
  }
  return r;
}

constexpr uint8_t Rotl8(uint8_t v, int n) {
  return static_cast<uint8_t>((v << n) | (v >> (8 - n)));
}

constexpr uint32_t Rotr32(uint32_t v, int n) {
  return n == 0 ? v : (v >> n) | (v << (32 - n));
}

// Column word of four row bytes, row 0 in the most significant byte.
constexpr uint32_t Word(uint8_t r0, uint8_t r1, uint8_t r2, uint8_t r3) {
  return (uint32_t{r0} << 24) | (uint32_t{r1} << 16) | (uint32_t{r2} << 8) | r3;
}

struct AesTables {
  uint8_t sbox[256] = {};
  uint8_t inverseSbox[256] = {};
  // Forward round tables: SubBytes and MixColumns of the byte in row k of a column.
  uint32_t forward[4][256] = {};
  // Inverse round tables: InvSubBytes and InvMixColumns of the byte in row k.
  uint32_t inverse[4][256] = {};
  // InvMixColumns alone of the byte in row k, for turning encryption round keys into decryption ones.
  uint32_t invMix[4][256] = {};
  uint8_t roundConstants[30] = {};
};

constexpr AesTables BuildAesTables() {
  AesTables t;
  // Powers and logarithms of the generator 3, so that inverses cost one look-up each (compilers bound
  // the steps of a constant evaluation).
  uint8_t power[255] = {};
  uint8_t log[256] = {};
  uint8_t g = 1;
  for (int i = 0; i < 255; ++i) {
    power[i] = g;
    log[g] = static_cast<uint8_t>(i);
    g = static_cast<uint8_t>(g ^ Xtime(g));  // g * 3
  }
  for (int x = 0; x < 256; ++x) {
    // Multiplicative inverse (0 maps to 0), then the affine map.
    const uint8_t inv = x == 0 ? 0 : power[(255 - log[x]) % 255];
    const uint8_t s =
        static_cast<uint8_t>(inv ^ Rotl8(inv, 1) ^ Rotl8(inv, 2) ^ Rotl8(inv, 3) ^ Rotl8(inv, 4) ^ 0x63);
    t.sbox[x] = s;
    t.inverseSbox[s] = static_cast<uint8_t>(x);
  }
  for (int x = 0; x < 256; ++x) {
    const uint8_t s = t.sbox[x];
    const uint8_t si = t.inverseSbox[x];
    const uint8_t b = static_cast<uint8_t>(x);
    const uint32_t fwd = Word(Mul(s, 2), s, s, Mul(s, 3));
    const uint32_t inv = Word(Mul(si, 14), Mul(si, 9), Mul(si, 13), Mul(si, 11));
    const uint32_t mix = Word(Mul(b, 14), Mul(b, 9), Mul(b, 13), Mul(b, 11));
    for (int k = 0; k < 4; ++k) {
      t.forward[k][x] = Rotr32(fwd, 8 * k);
      t.inverse[k][x] = Rotr32(inv, 8 * k);
      t.invMix[k][x] = Rotr32(mix, 8 * k);
    }
  }
  uint8_t rc = 1;
  for (auto& c : t.roundConstants) {
    c = rc;
    rc = Xtime(rc);
  }
  return t;
}

constexpr AesTables kAesTables = BuildAesTables();

// Row shifts 1, 2, 3 for 4- and 6-column blocks and 1, 3, 4 for 8-column blocks.
constexpr int ShiftOf(int columns, int row) {
  if (row == 0) return 0;
  if (columns == 8) return row == 1 ? 1 : row + 1;
  return row;
}

constexpr int RoundsFor(int keyLength, int blockSize) {
  const int nk = keyLength / 4;
  const int nb = blockSize / 4;
  return (nk > nb ? nk : nb) + 6;
}

inline uint32_t Load(const uint8_t* p) {
  return Word(p[0], p[1], p[2], p[3]);
}

inline void Store(uint8_t* p, uint32_t w) {
  p[0] = static_cast<uint8_t>(w >> 24);
  p[1] = static_cast<uint8_t>(w >> 16);
  p[2] = static_cast<uint8_t>(w >> 8);
  p[3] = static_cast<uint8_t>(w);
}

inline uint8_t B0(uint32_t w) {
  return static_cast<uint8_t>(w >> 24);
}
inline uint8_t B1(uint32_t w) {
  return static_cast<uint8_t>(w >> 16);
}
inline uint8_t B2(uint32_t w) {
  return static_cast<uint8_t>(w >> 8);
}
inline uint8_t B3(uint32_t w) {
  return static_cast<uint8_t>(w);
}

inline uint32_t SubWord(uint32_t w) {
  const auto& s = kAesTables.sbox;
  return Word(s[B0(w)], s[B1(w)], s[B2(w)], s[B3(w)]);
}

inline uint32_t InvMixColumn(uint32_t w) {
  const auto& m = kAesTables.invMix;
  return m[0][B0(w)] ^ m[1][B1(w)] ^ m[2][B2(w)] ^ m[3][B3(w)];
}

[[noreturn]] void Fail(const char* text) {
  throw std::runtime_error(text);
}

}  // namespace

CRijndaelBase::~CRijndaelBase() = default;

void CRijndaelBase::RequireKey() const {
  if (!keyReady_) Fail("Object not Initialized");
}

void CRijndaelBase::MakeKey(const uint8_t* key, const uint8_t* chain, int keyLength, int blockSize) {
  if (key == nullptr) Fail("Empty key");
  if (keyLength != 16 && keyLength != 24 && keyLength != 32) Fail("Incorrect key length");
  if (blockSize != 16 && blockSize != 24 && blockSize != 32) Fail("Incorrect block length");

  keyLength_ = keyLength;
  blockSize_ = blockSize;
  std::memset(initialChain_, 0, sizeof initialChain_);
  if (chain != nullptr) std::memcpy(initialChain_, chain, static_cast<size_t>(blockSize));
  std::memcpy(chain_, initialChain_, sizeof chain_);
  rounds_ = RoundsFor(keyLength, blockSize);

  // Key expansion from nk words to (rounds + 1) * nb words.
  const int nk = keyLength / 4;
  const int nb = blockSize / 4;
  const int total = (rounds_ + 1) * nb;
  uint32_t w[(kMaxRounds + 1) * kMaxColumns];
  for (int i = 0; i < nk; ++i) w[i] = Load(key + 4 * i);
  for (int i = nk; i < total; ++i) {
    uint32_t temp = w[i - 1];
    if (i % nk == 0) {
      temp = SubWord(Rotr32(temp, 24)) ^ (uint32_t{kAesTables.roundConstants[i / nk - 1]} << 24);
    } else if (nk == 8 && i % nk == 4) {
      temp = SubWord(temp);
    }
    w[i] = w[i - nk] ^ temp;
  }

  std::memset(encryptKeys_, 0, sizeof encryptKeys_);
  std::memset(decryptKeys_, 0, sizeof decryptKeys_);
  for (int t = 0; t < total; ++t) {
    encryptKeys_[t / nb][t % nb] = w[t];
    decryptKeys_[rounds_ - t / nb][t % nb] = w[t];
  }
  // Decryption runs as the equivalent inverse cipher: its inner round keys go through InvMixColumns.
  for (int r = 1; r < rounds_; ++r) {
    for (int c = 0; c < nb; ++c) decryptKeys_[r][c] = InvMixColumn(decryptKeys_[r][c]);
  }
  std::memset(w, 0, sizeof w);
  keyReady_ = true;
}

void CRijndaelBase::EncryptBlock(const uint8_t* in, uint8_t* out) {
  RequireKey();
  if (blockSize_ == 16) {
    EncryptBlock16(in, out);
  } else {
    EncryptBlockN(in, out);
  }
}

void CRijndaelBase::DecryptBlock(const uint8_t* in, uint8_t* out) {
  RequireKey();
  if (blockSize_ == 16) {
    DecryptBlock16(in, out);
  } else {
    DecryptBlockN(in, out);
  }
}

// The 16-byte block with the four columns unrolled; same results as the general path.
void CRijndaelBase::EncryptBlock16(const uint8_t* in, uint8_t* out) const {
  const auto& te = kAesTables.forward;
  const auto& s = kAesTables.sbox;
  uint32_t s0 = Load(in) ^ encryptKeys_[0][0];
  uint32_t s1 = Load(in + 4) ^ encryptKeys_[0][1];
  uint32_t s2 = Load(in + 8) ^ encryptKeys_[0][2];
  uint32_t s3 = Load(in + 12) ^ encryptKeys_[0][3];
  for (int r = 1; r < rounds_; ++r) {
    const uint32_t* k = encryptKeys_[r];
    const uint32_t t0 = te[0][B0(s0)] ^ te[1][B1(s1)] ^ te[2][B2(s2)] ^ te[3][B3(s3)] ^ k[0];
    const uint32_t t1 = te[0][B0(s1)] ^ te[1][B1(s2)] ^ te[2][B2(s3)] ^ te[3][B3(s0)] ^ k[1];
    const uint32_t t2 = te[0][B0(s2)] ^ te[1][B1(s3)] ^ te[2][B2(s0)] ^ te[3][B3(s1)] ^ k[2];
    const uint32_t t3 = te[0][B0(s3)] ^ te[1][B1(s0)] ^ te[2][B2(s1)] ^ te[3][B3(s2)] ^ k[3];
    s0 = t0;
    s1 = t1;
    s2 = t2;
    s3 = t3;
  }
  const uint32_t* k = encryptKeys_[rounds_];
  Store(out, Word(s[B0(s0)], s[B1(s1)], s[B2(s2)], s[B3(s3)]) ^ k[0]);
  Store(out + 4, Word(s[B0(s1)], s[B1(s2)], s[B2(s3)], s[B3(s0)]) ^ k[1]);
  Store(out + 8, Word(s[B0(s2)], s[B1(s3)], s[B2(s0)], s[B3(s1)]) ^ k[2]);
  Store(out + 12, Word(s[B0(s3)], s[B1(s0)], s[B2(s1)], s[B3(s2)]) ^ k[3]);
}

void CRijndaelBase::DecryptBlock16(const uint8_t* in, uint8_t* out) const {
  const auto& td = kAesTables.inverse;
  const auto& si = kAesTables.inverseSbox;
  uint32_t s0 = Load(in) ^ decryptKeys_[0][0];
  uint32_t s1 = Load(in + 4) ^ decryptKeys_[0][1];
  uint32_t s2 = Load(in + 8) ^ decryptKeys_[0][2];
  uint32_t s3 = Load(in + 12) ^ decryptKeys_[0][3];
  for (int r = 1; r < rounds_; ++r) {
    const uint32_t* k = decryptKeys_[r];
    const uint32_t t0 = td[0][B0(s0)] ^ td[1][B1(s3)] ^ td[2][B2(s2)] ^ td[3][B3(s1)] ^ k[0];
    const uint32_t t1 = td[0][B0(s1)] ^ td[1][B1(s0)] ^ td[2][B2(s3)] ^ td[3][B3(s2)] ^ k[1];
    const uint32_t t2 = td[0][B0(s2)] ^ td[1][B1(s1)] ^ td[2][B2(s0)] ^ td[3][B3(s3)] ^ k[2];
    const uint32_t t3 = td[0][B0(s3)] ^ td[1][B1(s2)] ^ td[2][B2(s1)] ^ td[3][B3(s0)] ^ k[3];
    s0 = t0;
    s1 = t1;
    s2 = t2;
    s3 = t3;
  }
  const uint32_t* k = decryptKeys_[rounds_];
  Store(out, Word(si[B0(s0)], si[B1(s3)], si[B2(s2)], si[B3(s1)]) ^ k[0]);
  Store(out + 4, Word(si[B0(s1)], si[B1(s0)], si[B2(s3)], si[B3(s2)]) ^ k[1]);
  Store(out + 8, Word(si[B0(s2)], si[B1(s1)], si[B2(s0)], si[B3(s3)]) ^ k[2]);
  Store(out + 12, Word(si[B0(s3)], si[B1(s2)], si[B2(s1)], si[B3(s0)]) ^ k[3]);
}

namespace {

// General path for `Nb` columns: column c takes its row-k byte from column c + shift_k (modulo Nb) when
// enciphering and from column c - shift_k when deciphering. A template on Nb so the column indices are
// constants.
template <int Nb, bool Forward>
void RunBlock(const uint32_t (*keys)[8], int rounds, const uint8_t* in, uint8_t* out) {
  const auto& table = Forward ? kAesTables.forward : kAesTables.inverse;
  const auto& box = Forward ? kAesTables.sbox : kAesTables.inverseSbox;
  constexpr auto From = [](int c, int row) {
    return Forward ? (c + ShiftOf(Nb, row)) % Nb : (c + Nb - ShiftOf(Nb, row)) % Nb;
  };
  uint32_t s[Nb], t[Nb];
  for (int c = 0; c < Nb; ++c) s[c] = Load(in + 4 * c) ^ keys[0][c];
  for (int r = 1; r < rounds; ++r) {
    const uint32_t* k = keys[r];
#pragma GCC unroll 8
    for (int c = 0; c < Nb; ++c) {
      t[c] = table[0][B0(s[c])] ^ table[1][B1(s[From(c, 1)])] ^ table[2][B2(s[From(c, 2)])] ^
             table[3][B3(s[From(c, 3)])] ^ k[c];
    }
    for (int c = 0; c < Nb; ++c) s[c] = t[c];
  }
  const uint32_t* k = keys[rounds];
  for (int c = 0; c < Nb; ++c) {
    t[c] = Word(box[B0(s[c])], box[B1(s[From(c, 1)])], box[B2(s[From(c, 2)])], box[B3(s[From(c, 3)])]) ^ k[c];
  }
  for (int c = 0; c < Nb; ++c) Store(out + 4 * c, t[c]);
}

}  // namespace

void CRijndaelBase::EncryptBlockN(const uint8_t* in, uint8_t* out) const {
  if (blockSize_ == 24) {
    RunBlock<6, true>(encryptKeys_, rounds_, in, out);
  } else {
    RunBlock<8, true>(encryptKeys_, rounds_, in, out);
  }
}

void CRijndaelBase::DecryptBlockN(const uint8_t* in, uint8_t* out) const {
  if (blockSize_ == 24) {
    RunBlock<6, false>(decryptKeys_, rounds_, in, out);
  } else {
    RunBlock<8, false>(decryptKeys_, rounds_, in, out);
  }
}

void CRijndaelBase::XorBlock(uint8_t* buffer, const uint8_t* other) const {
  RequireKey();
  for (int i = 0; i < blockSize_; ++i) buffer[i] ^= other[i];
}

void CRijndaelBase::Encrypt(const uint8_t* in, uint8_t* out, size_t n, int mode) {
  RequireKey();
  const size_t bs = static_cast<size_t>(blockSize_);
  if (n == 0 || n % bs != 0) Fail("Data not multiple of Block Size");
  uint8_t block[32];
  for (size_t off = 0; off < n; off += bs) {
    const uint8_t* p = in + off;
    uint8_t* c = out + off;
    switch (mode) {
      case kCbc:
        XorBlock(chain_, p);
        EncryptBlock(chain_, chain_);
        std::memcpy(c, chain_, bs);
        break;
      case kCfb:
        EncryptBlock(chain_, block);
        XorBlock(block, p);
        std::memcpy(c, block, bs);
        std::memcpy(chain_, block, bs);
        break;
      default:
        EncryptBlock(p, c);
        break;
    }
  }
}

void CRijndaelBase::Decrypt(const uint8_t* in, uint8_t* out, size_t n, int mode) {
  RequireKey();
  const size_t bs = static_cast<size_t>(blockSize_);
  if (n == 0 || n % bs != 0) Fail("Data not multiple of Block Size");
  uint8_t cipher[32];
  uint8_t block[32];
  for (size_t off = 0; off < n; off += bs) {
    // The cipher block is saved first: it becomes the chain, and `out` may overwrite `in`.
    std::memcpy(cipher, in + off, bs);
    uint8_t* p = out + off;
    switch (mode) {
      case kCbc:
        DecryptBlock(cipher, block);
        XorBlock(block, chain_);
        std::memcpy(p, block, bs);
        std::memcpy(chain_, cipher, bs);
        break;
      case kCfb:
        EncryptBlock(chain_, block);
        XorBlock(block, cipher);
        std::memcpy(p, block, bs);
        std::memcpy(chain_, cipher, bs);
        break;
      default:
        DecryptBlock(cipher, p);
        break;
    }
  }
}

// ---- Login-field functions of CRijndael: the key run holds the login key twice ----

namespace {

struct Runs {
  uint8_t key[32];
  uint8_t chain[32];
};

Runs RijndaelRuns() {
  Runs r{};
  std::memcpy(r.key, kLoginFieldKey.data(), 16);
  std::memcpy(r.key + 16, kLoginFieldKey.data(), 16);
  std::memcpy(r.chain, kLoginFieldChain.data(), 16);
  std::memcpy(r.chain + 16, kLoginFieldChain.data(), 16);
  return r;
}

void LoginField(const uint8_t* in, uint8_t* out, int size, bool encrypt) {
  const Runs runs = RijndaelRuns();
  CRijndael cipher;
  cipher.MakeKey(runs.key, runs.chain, size, size);
  if (encrypt) {
    cipher.EncryptBlock(in, out);
  } else {
    cipher.DecryptBlock(in, out);
  }
}

}  // namespace

void EncryptLoginField192(const uint8_t* in, uint8_t* out) {
  LoginField(in, out, 24, true);
}
void DecryptLoginField192(const uint8_t* in, uint8_t* out) {
  LoginField(in, out, 24, false);
}
void EncryptLoginField256(const uint8_t* in, uint8_t* out) {
  LoginField(in, out, 32, true);
}
void DecryptLoginField256(const uint8_t* in, uint8_t* out) {
  LoginField(in, out, 32, false);
}
