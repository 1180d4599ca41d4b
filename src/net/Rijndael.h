#pragma once
#include <cstddef>
#include <cstdint>

// Rijndael block cipher: blocks and keys of 16, 24 or 32 bytes chosen independently, in ECB, CBC and CFB
// modes. With a 16-byte block it is AES. `CRijndael` and `CAES` (net/Aes.h) are two classes over this one
// implementation; each has its own login-field functions.
//
// Bad arguments throw std::runtime_error carrying one of the texts "Empty key", "Incorrect key length",
// "Incorrect block length", "Object not Initialized" or "Data not multiple of Block Size"; the object is
// left as it was.
class CRijndaelBase {
 public:
  enum Mode { kEcb = 0, kCbc = 1, kCfb = 2 };  // any other mode value works as ECB

  virtual ~CRijndaelBase();

  // Checks key, key length and block size, in that order, then keys the object and sets the chain to the
  // first `blockSize` bytes of `chain` (all zero when `chain` is null).
  void MakeKey(const uint8_t* key, const uint8_t* chain, int keyLength, int blockSize);

  // One block of `blockSize` bytes; `in` and `out` may be the same buffer.
  void EncryptBlock(const uint8_t* in, uint8_t* out);
  void DecryptBlock(const uint8_t* in, uint8_t* out);

  // `n` bytes, a whole number (at least one) of blocks. The chain carries over from call to call.
  void Encrypt(const uint8_t* in, uint8_t* out, size_t n, int mode = kEcb);
  void Decrypt(const uint8_t* in, uint8_t* out, size_t n, int mode = kEcb);

  // XORs `other` into the first `blockSize` bytes of `buffer`.
  void XorBlock(uint8_t* buffer, const uint8_t* other) const;

  bool IsKeyed() const { return keyReady_; }
  int GetKeyLength() const { return keyLength_; }
  int GetBlockSize() const { return blockSize_; }
  int GetRounds() const { return rounds_; }

 protected:
  CRijndaelBase() = default;

 private:
  void RequireKey() const;
  void EncryptBlock16(const uint8_t* in, uint8_t* out) const;
  void DecryptBlock16(const uint8_t* in, uint8_t* out) const;
  void EncryptBlockN(const uint8_t* in, uint8_t* out) const;
  void DecryptBlockN(const uint8_t* in, uint8_t* out) const;

  static constexpr int kMaxRounds = 14;
  static constexpr int kMaxColumns = 8;

  bool keyReady_ = false;
  uint32_t encryptKeys_[kMaxRounds + 1][kMaxColumns] = {};
  uint32_t decryptKeys_[kMaxRounds + 1][kMaxColumns] = {};
  int keyLength_ = 0;
  int blockSize_ = 0;
  int rounds_ = 0;
  uint8_t initialChain_[32] = {};
  uint8_t chain_[32] = {};
};

class CRijndael final : public CRijndaelBase {
 public:
  CRijndael() = default;
};

// Password-field encipherment of the login request with the fixed login key (net/LoginKeys.h): one
// 24-byte block under a 24-byte key, or one 32-byte block under a 32-byte key. `in` and `out` may be the
// same buffer.
void EncryptLoginField192(const uint8_t* in, uint8_t* out);
void DecryptLoginField192(const uint8_t* in, uint8_t* out);
void EncryptLoginField256(const uint8_t* in, uint8_t* out);
void DecryptLoginField256(const uint8_t* in, uint8_t* out);
