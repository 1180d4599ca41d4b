#include "net/Crypton.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "Hex.h"

namespace {

// Every case starts with the key state of a fresh process.
class Crypton : public ::testing::Test {
 protected:
  void SetUp() override { CryptonResetKeyState(); }
  void TearDown() override { CryptonResetKeyState(); }

  static std::vector<uint32_t> Expand(const uint8_t* key, unsigned bits) {
    const uint32_t* k = CryptonSetKey(key, bits);
    return std::vector<uint32_t>(k, k + 52);
  }
};

constexpr const char* kZeroKeyZeroBlock = "ec62e539bb6bbc811a60c06faccb7ec8";

std::string EncryptHex(const std::vector<uint8_t>& block) {
  uint8_t out[16];
  CryptonEncrypt(block.data(), out);
  return ToHex(out, 16);
}

TEST_F(Crypton, SboxIsAPermutationWithItsInverse) {
  const uint8_t* s = CryptonSbox();
  const uint8_t* inv = CryptonInverseSbox();
  std::vector<bool> seen(256, false);
  for (int x = 0; x < 256; ++x) {
    EXPECT_FALSE(seen[s[x]]) << x;
    seen[s[x]] = true;
    EXPECT_EQ(inv[s[x]], x);
  }
}

TEST_F(Crypton, AllZeroKeyAndBlock) {
  const uint8_t key[32] = {};
  CryptonSetKey(key, 128);
  EXPECT_EQ(EncryptHex(std::vector<uint8_t>(16, 0)), kZeroKeyZeroBlock);
}

TEST_F(Crypton, EncryptsInPlace) {
  const auto key = Counting(32, 1);
  CryptonSetKey(key.data(), 256);
  const auto block = Counting(16, 9);
  uint8_t separate[16], inPlace[16];
  CryptonEncrypt(block.data(), separate);
  std::memcpy(inPlace, block.data(), 16);
  CryptonEncrypt(inPlace, inPlace);
  EXPECT_EQ(ToHex(separate, 16), ToHex(inPlace, 16));
  EXPECT_NE(ToHex(separate, 16), ToHex(block.data(), 16));
}

// On a process's first set-up, lengths outside 65..256 bits load nothing: the all-zero key.
TEST_F(Crypton, LengthsOutsideTheBandsGiveTheZeroKeyFirst) {
  const auto key = Counting(32, 0x31);
  for (unsigned bits : {0u, 1u, 32u, 64u, 257u, 320u, 1024u, 0xFFFFFFFFu}) {
    SCOPED_TRACE(bits);
    CryptonResetKeyState();
    CryptonSetKey(key.data(), bits);
    EXPECT_EQ(EncryptHex(std::vector<uint8_t>(16, 0)), kZeroKeyZeroBlock);
  }
}

TEST_F(Crypton, KeyLengthBands) {
  const auto key = Counting(32, 0x31);
  struct Band {
    unsigned low;
    unsigned high;
  };
  const Band bands[] = {{65, 128}, {129, 192}, {193, 256}};
  std::vector<std::vector<uint32_t>> perBand;
  for (const Band& b : bands) {
    SCOPED_TRACE(b.low);
    const auto low = Expand(key.data(), b.low);
    const auto mid = Expand(key.data(), (b.low + b.high) / 2);
    const auto high = Expand(key.data(), b.high);
    EXPECT_EQ(low, high);
    EXPECT_EQ(low, mid);
    perBand.push_back(low);
  }
  // Each band reads more of the key: the three expansions differ.
  EXPECT_NE(perBand[0], perBand[1]);
  EXPECT_NE(perBand[1], perBand[2]);
  EXPECT_NE(perBand[0], perBand[2]);
}

TEST_F(Crypton, ShortKeyEqualsLongKeyWithZeroTail) {
  auto key = Counting(32, 0x80);
  for (size_t i = 16; i < 32; ++i) key[i] = 0;
  EXPECT_EQ(Expand(key.data(), 128), Expand(key.data(), 256));
  for (size_t i = 24; i < 32; ++i) key[i] = 0;
  key[16] = 0x44;
  EXPECT_EQ(Expand(key.data(), 192), Expand(key.data(), 256));
}

TEST_F(Crypton, DifferentKeysAndBlocksGiveDifferentOutputs) {
  const auto keyA = Counting(16, 0);
  auto keyB = keyA;
  keyB[15] ^= 1;
  const auto block = Counting(16, 0x20);
  CryptonSetKey(keyA.data(), 128);
  const std::string a = EncryptHex(block);
  auto other = block;
  other[0] ^= 1;
  EXPECT_NE(EncryptHex(other), a);
  CryptonSetKey(keyB.data(), 128);
  EXPECT_NE(EncryptHex(block), a);
  // Each set-up replaces the key: back to A gives A's answer.
  CryptonSetKey(keyA.data(), 128);
  EXPECT_EQ(EncryptHex(block), a);
}

}  // namespace
