#include "net/Aes.h"

#include <cstring>

#include "net/LoginKeys.h"

// Login-field functions of CAES: the key run is the login key followed by the login chain, the chain run
// begins with the login chain.
namespace {

void LoginFieldAes(const uint8_t* in, uint8_t* out, int n, bool encrypt) {
  uint8_t key[32];
  uint8_t chain[32];
  std::memcpy(key, kLoginFieldKey.data(), 16);
  std::memcpy(key + 16, kLoginFieldChain.data(), 16);
  std::memcpy(chain, kLoginFieldChain.data(), 16);
  std::memcpy(chain + 16, kLoginFieldChain.data(), 16);

  CAES cipher;
  cipher.MakeKey(key, chain, n, n);  // throws for any n but 16, 24 and 32
  uint8_t work[128] = {};
  const size_t size = static_cast<size_t>(n);
  if (encrypt) {
    cipher.Encrypt(in, work, size, CRijndaelBase::kEcb);
  } else {
    cipher.Decrypt(in, work, size, CRijndaelBase::kEcb);
  }
  std::memcpy(out, work, size);
}

}  // namespace

void EncryptLoginFieldAes(const uint8_t* in, uint8_t* out, int n) {
  LoginFieldAes(in, out, n, true);
}
void DecryptLoginFieldAes(const uint8_t* in, uint8_t* out, int n) {
  LoginFieldAes(in, out, n, false);
}
