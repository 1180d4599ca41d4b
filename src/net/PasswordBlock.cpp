#include "net/PasswordBlock.h"

#include "net/Crypton.h"
#include "net/LoginKeys.h"

namespace {
bool g_keySet = false;
}  // namespace

void EncryptPasswordBlock(int32_t number, uint8_t out[16]) {
  if (!g_keySet) {
    uint8_t key[32];
    for (int i = 0; i < 32; ++i)
      key[i] = static_cast<uint8_t>(kPasswordBlockKeyWords[i / 4] >> (8 * (i % 4)));
    CryptonSetKey(key, 32);  // 32 bits: below the smallest band, no key word is loaded
    g_keySet = true;
  }
  const uint32_t word = static_cast<uint32_t>(number);
  uint8_t block[16] = {};
  for (int i = 0; i < 4; ++i) block[i] = static_cast<uint8_t>(word >> (8 * i));
  CryptonEncrypt(block, out);
}

void ResetPasswordBlockKey() {
  g_keySet = false;
}
