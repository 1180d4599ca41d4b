#include "net/PasswordBlock.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Hex.h"
#include "net/Crypton.h"

namespace {

class PasswordBlock : public ::testing::Test {
 protected:
  void SetUp() override {
    CryptonResetKeyState();
    ResetPasswordBlockKey();
  }
  void TearDown() override { SetUp(); }

  static std::string Block(int32_t number) {
    uint8_t out[16];
    EncryptPasswordBlock(number, out);
    return ToHex(out, 16);
  }
};

TEST_F(PasswordBlock, ZeroIsTheAllZeroCryptonBlock) {
  EXPECT_EQ(Block(0), "ec62e539bb6bbc811a60c06faccb7ec8");
}

TEST_F(PasswordBlock, FirstAndLaterCallsAgree) {
  const std::string first = Block(1234);
  EXPECT_EQ(Block(1234), first);
  Block(-7);
  EXPECT_EQ(Block(1234), first);
}

// The number is the low four bytes, least significant first, of an otherwise zero block.
TEST_F(PasswordBlock, NumberLayout) {
  struct Case {
    int32_t number;
    uint8_t bytes[4];
  };
  const Case cases[] = {{1, {1, 0, 0, 0}},
                        {256, {0, 1, 0, 0}},
                        {-1, {0xFF, 0xFF, 0xFF, 0xFF}},
                        {0x12345678, {0x78, 0x56, 0x34, 0x12}}};
  Block(0);  // sets the key
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    uint8_t plain[16] = {};
    std::memcpy(plain, c.bytes, 4);
    uint8_t expected[16];
    CryptonEncrypt(plain, expected);
    EXPECT_EQ(Block(c.number), ToHex(expected, 16));
  }
  EXPECT_NE(Block(1), Block(256));
  EXPECT_NE(Block(1), Block(0));
  EXPECT_NE(Block(256), Block(0));
}

TEST_F(PasswordBlock, ZeroNumberStillFillsAllSixteenBytes) {
  uint8_t out[20];
  std::memset(out, 0xAB, sizeof out);
  EncryptPasswordBlock(0, out);
  EXPECT_EQ(ToHex(out, 16), "ec62e539bb6bbc811a60c06faccb7ec8");
  for (int i = 16; i < 20; ++i) EXPECT_EQ(out[i], 0xAB);
}

}  // namespace
