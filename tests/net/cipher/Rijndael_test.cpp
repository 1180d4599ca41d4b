#include "net/Rijndael.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Hex.h"
#include "net/Aes.h"
#include "net/LoginKeys.h"

namespace {

// Both classes must behave the same; every table below runs through each.
std::unique_ptr<CRijndaelBase> MakeCipher(bool aes) {
  if (aes) return std::make_unique<CAES>();
  return std::make_unique<CRijndael>();
}

std::string ErrorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "(no error)";
}

class BothClasses : public ::testing::TestWithParam<bool> {};
INSTANTIATE_TEST_SUITE_P(Cipher, BothClasses, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "CAES" : "CRijndael"; });

// FIPS-197 appendix C: plaintext 00112233..ff under the keys 000102.. of 128, 192 and 256 bits.
TEST_P(BothClasses, MatchesAesKnownAnswers) {
  struct Case {
    int keyLength;
    const char* cipher;
  };
  const Case cases[] = {{16, "69c4e0d86a7b0430d8cdb78070b4c55a"},
                        {24, "dda97ca4864cdfe06eaf70a0ec0d7191"},
                        {32, "8ea2b7ca516745bfeafc49904b496089"}};
  const auto plain = FromHex("00112233445566778899aabbccddeeff");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keyLength);
    auto cipher = MakeCipher(GetParam());
    const auto key = Counting(static_cast<size_t>(c.keyLength), 0);
    cipher->MakeKey(key.data(), nullptr, c.keyLength, 16);
    uint8_t out[16];
    cipher->EncryptBlock(plain.data(), out);
    EXPECT_EQ(ToHex(out, 16), c.cipher);
    cipher->DecryptBlock(out, out);  // in place
    EXPECT_EQ(ToHex(out, 16), "00112233445566778899aabbccddeeff");
  }
}

// FIPS-197 appendix B: the worked AES-128 example.
TEST_P(BothClasses, MatchesAesWorkedExample) {
  auto cipher = MakeCipher(GetParam());
  const auto key = FromHex("2b7e151628aed2a6abf7158809cf4f3c");
  const auto plain = FromHex("3243f6a8885a308d313198a2e0370734");
  cipher->MakeKey(key.data(), nullptr, 16, 16);
  uint8_t out[16];
  cipher->EncryptBlock(plain.data(), out);
  EXPECT_EQ(ToHex(out, 16), "3925841d02dc09fbdc118597196a0b32");
}

// Every block/key pair: the fixed answer (block 00 01 02 .., key 64 65 66 .., computed once with a
// byte-by-byte implementation of the cipher's definition that also reproduces the FIPS-197 answers),
// the round count, the round trip through both block and multi-block calls, and agreement of the classes.
TEST(RijndaelSizes, AllNinePairs) {
  struct Case {
    int blockSize;
    int keyLength;
    int rounds;
    const char* cipher;
  };
  const Case cases[] = {
      {16, 16, 10, "b47a9582cb53c4f78750542bb26f748d"},
      {16, 24, 12, "f5d19e0bac56cc7ce9c03a398029ce67"},
      {16, 32, 14, "08d2bd0b8c324259659323c916820567"},
      {24, 16, 12, "731463840dfe078a21a2579d4172ce628e7cade76f4d7b06"},
      {24, 24, 12, "7c2a452635be4df068d32323fee576a2de040e3afb87b518"},
      {24, 32, 14, "70cb40556fcbe6b80f9cb75ee099d02121f2cb29d8eaac46"},
      {32, 16, 14, "3d7185f07a819a0345b4fb0ed1247096e1880c3d6a679d102f5f3ab0865ec07d"},
      {32, 24, 14, "cabc71b837f02d7347845193ec291a757fbd30f96985569780d3f23bbd22ce62"},
      {32, 32, 14, "3e2c642fa048f9273a0e27d34050d2c965bf81a43a00b0b29c9a8b3b910a14dc"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.blockSize) + "/" + std::to_string(c.keyLength));
    const size_t bs = static_cast<size_t>(c.blockSize);
    const auto key = Counting(static_cast<size_t>(c.keyLength), 100);
    const auto chain = Counting(bs, 200);
    const auto plain = Counting(bs, 0);
    CRijndael rijndael;
    CAES aes;
    rijndael.MakeKey(key.data(), chain.data(), c.keyLength, c.blockSize);
    aes.MakeKey(key.data(), chain.data(), c.keyLength, c.blockSize);
    EXPECT_EQ(rijndael.GetRounds(), c.rounds);
    EXPECT_EQ(aes.GetRounds(), c.rounds);

    std::vector<uint8_t> a(bs), b(bs);
    rijndael.EncryptBlock(plain.data(), a.data());
    aes.EncryptBlock(plain.data(), b.data());
    EXPECT_EQ(ToHex(a.data(), bs), c.cipher);
    EXPECT_EQ(a, b);
    rijndael.DecryptBlock(a.data(), a.data());
    EXPECT_EQ(a, plain);

    // Three blocks of varied data through each mode and back, both classes giving the same bytes.
    const auto message = Counting(3 * bs, 37);
    for (int mode : {0, 1, 2, 7}) {
      SCOPED_TRACE(mode);
      rijndael.MakeKey(key.data(), chain.data(), c.keyLength, c.blockSize);
      aes.MakeKey(key.data(), chain.data(), c.keyLength, c.blockSize);
      std::vector<uint8_t> x(message.size()), y(message.size());
      rijndael.Encrypt(message.data(), x.data(), x.size(), mode);
      aes.Encrypt(message.data(), y.data(), y.size(), mode);
      EXPECT_EQ(x, y);
      EXPECT_NE(x, message);
      rijndael.MakeKey(key.data(), chain.data(), c.keyLength, c.blockSize);
      rijndael.Decrypt(x.data(), x.data(), x.size(), mode);  // in place
      EXPECT_EQ(x, message);
    }
  }
}

// The mode equations on a 24-byte block, built from the single-block operations.
TEST(RijndaelModes, FollowTheChainEquations) {
  const auto key = Counting(24, 1);
  const auto chain = Counting(24, 50);
  const auto message = Counting(48, 90);
  CRijndael ecb;
  ecb.MakeKey(key.data(), chain.data(), 24, 24);

  auto xorInto = [](std::vector<uint8_t> a, const uint8_t* b) {
    for (size_t i = 0; i < a.size(); ++i) a[i] ^= b[i];
    return a;
  };
  auto encrypt = [&](std::vector<uint8_t> block) {
    ecb.EncryptBlock(block.data(), block.data());
    return block;
  };
  const std::vector<uint8_t> p0(message.begin(), message.begin() + 24);
  const std::vector<uint8_t> p1(message.begin() + 24, message.end());

  // ECB
  std::vector<uint8_t> out(48);
  ecb.Encrypt(message.data(), out.data(), 48, CRijndaelBase::kEcb);
  EXPECT_EQ(std::vector<uint8_t>(out.begin(), out.begin() + 24), encrypt(p0));
  EXPECT_EQ(std::vector<uint8_t>(out.begin() + 24, out.end()), encrypt(p1));

  // CBC: C0 = E(P0 ^ IV), C1 = E(P1 ^ C0)
  CRijndael cbc;
  cbc.MakeKey(key.data(), chain.data(), 24, 24);
  cbc.Encrypt(message.data(), out.data(), 48, CRijndaelBase::kCbc);
  const auto c0 = encrypt(xorInto(p0, chain.data()));
  EXPECT_EQ(std::vector<uint8_t>(out.begin(), out.begin() + 24), c0);
  EXPECT_EQ(std::vector<uint8_t>(out.begin() + 24, out.end()), encrypt(xorInto(p1, c0.data())));

  // CFB: C0 = E(IV) ^ P0, C1 = E(C0) ^ P1
  CRijndael cfb;
  cfb.MakeKey(key.data(), chain.data(), 24, 24);
  cfb.Encrypt(message.data(), out.data(), 48, CRijndaelBase::kCfb);
  const auto f0 = xorInto(encrypt(chain), p0.data());
  EXPECT_EQ(std::vector<uint8_t>(out.begin(), out.begin() + 24), f0);
  EXPECT_EQ(std::vector<uint8_t>(out.begin() + 24, out.end()), xorInto(encrypt(f0), p1.data()));
}

TEST_P(BothClasses, ChainCarriesAcrossCallsAndMakeKeyRestartsIt) {
  const auto key = Counting(32, 9);
  const auto chain = Counting(32, 77);
  const auto message = Counting(64, 3);
  for (int mode : {CRijndaelBase::kCbc, CRijndaelBase::kCfb}) {
    SCOPED_TRACE(mode);
    auto whole = MakeCipher(GetParam());
    whole->MakeKey(key.data(), chain.data(), 32, 32);
    std::vector<uint8_t> once(64), pieces(64), again(64);
    whole->Encrypt(message.data(), once.data(), 64, mode);

    auto split = MakeCipher(GetParam());
    split->MakeKey(key.data(), chain.data(), 32, 32);
    split->Encrypt(message.data(), pieces.data(), 32, mode);
    split->Encrypt(message.data() + 32, pieces.data() + 32, 32, mode);
    EXPECT_EQ(once, pieces);

    split->MakeKey(key.data(), chain.data(), 32, 32);
    split->Encrypt(message.data(), again.data(), 64, mode);
    EXPECT_EQ(once, again);

    // Decrypting in two calls carries the chain too.
    split->MakeKey(key.data(), chain.data(), 32, 32);
    split->Decrypt(once.data(), again.data(), 32, mode);
    split->Decrypt(once.data() + 32, again.data() + 32, 32, mode);
    EXPECT_EQ(again, message);
  }
}

TEST_P(BothClasses, ArgumentErrorsInCheckOrder) {
  const auto key = Counting(32, 0);
  uint8_t buf[64] = {};
  auto fresh = MakeCipher(GetParam());
  struct Case {
    const char* what;
    std::function<void(CRijndaelBase&)> call;
    const char* text;
  };
  const Case cases[] = {
      {"null key before bad lengths", [](CRijndaelBase& c) { c.MakeKey(nullptr, nullptr, 17, 17); },
       "Empty key"},
      {"key length 0", [&](CRijndaelBase& c) { c.MakeKey(key.data(), nullptr, 0, 16); },
       "Incorrect key length"},
      {"key length 20 before bad block", [&](CRijndaelBase& c) { c.MakeKey(key.data(), nullptr, 20, 17); },
       "Incorrect key length"},
      {"key length -16", [&](CRijndaelBase& c) { c.MakeKey(key.data(), nullptr, -16, 16); },
       "Incorrect key length"},
      {"block 8", [&](CRijndaelBase& c) { c.MakeKey(key.data(), nullptr, 16, 8); }, "Incorrect block length"},
      {"block 64", [&](CRijndaelBase& c) { c.MakeKey(key.data(), nullptr, 32, 64); },
       "Incorrect block length"},
      {"EncryptBlock unkeyed", [&](CRijndaelBase& c) { c.EncryptBlock(buf, buf); }, "Object not Initialized"},
      {"DecryptBlock unkeyed", [&](CRijndaelBase& c) { c.DecryptBlock(buf, buf); }, "Object not Initialized"},
      {"XorBlock unkeyed", [&](CRijndaelBase& c) { c.XorBlock(buf, buf); }, "Object not Initialized"},
      {"Encrypt unkeyed, key state before length", [&](CRijndaelBase& c) { c.Encrypt(buf, buf, 0, 0); },
       "Object not Initialized"},
      {"Decrypt unkeyed, key state before length", [&](CRijndaelBase& c) { c.Decrypt(buf, buf, 5, 1); },
       "Object not Initialized"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto cipher = MakeCipher(GetParam());
    EXPECT_EQ(ErrorOf([&] { c.call(*cipher); }), c.text);
    EXPECT_FALSE(cipher->IsKeyed());
  }

  // Length errors on a keyed object with a 24-byte block.
  auto keyed = MakeCipher(GetParam());
  keyed->MakeKey(key.data(), nullptr, 24, 24);
  for (size_t n : {size_t{0}, size_t{25}, size_t{16}, size_t{47}}) {
    SCOPED_TRACE(n);
    EXPECT_EQ(ErrorOf([&] { keyed->Encrypt(buf, buf, n, 0); }), "Data not multiple of Block Size");
    EXPECT_EQ(ErrorOf([&] { keyed->Decrypt(buf, buf, n, 2); }), "Data not multiple of Block Size");
  }
}

TEST_P(BothClasses, FailedMakeKeyKeepsThePreviousKey) {
  const auto key = Counting(16, 5);
  const auto chain = Counting(16, 40);
  const auto plain = Counting(32, 0);
  auto cipher = MakeCipher(GetParam());
  cipher->MakeKey(key.data(), chain.data(), 16, 16);
  std::vector<uint8_t> before(32), after(32);
  cipher->Encrypt(plain.data(), before.data(), 16, CRijndaelBase::kCbc);

  cipher->MakeKey(key.data(), chain.data(), 16, 16);
  EXPECT_EQ(ErrorOf([&] { cipher->MakeKey(key.data(), nullptr, 32, 20); }), "Incorrect block length");
  EXPECT_EQ(ErrorOf([&] { cipher->Encrypt(plain.data(), after.data(), 15, CRijndaelBase::kCbc); }),
            "Data not multiple of Block Size");
  EXPECT_TRUE(cipher->IsKeyed());
  EXPECT_EQ(cipher->GetKeyLength(), 16);
  EXPECT_EQ(cipher->GetBlockSize(), 16);
  cipher->Encrypt(plain.data(), after.data(), 16, CRijndaelBase::kCbc);
  EXPECT_EQ(before, after);
}

TEST(RijndaelXorBlock, TouchesOnlyBlockSizeBytes) {
  const auto key = Counting(16, 0);
  CAES cipher;
  cipher.MakeKey(key.data(), nullptr, 16, 24);
  std::vector<uint8_t> buffer(32, 0xF0);
  const auto other = Counting(32, 1);
  cipher.XorBlock(buffer.data(), other.data());
  for (size_t i = 0; i < 32; ++i) EXPECT_EQ(buffer[i], i < 24 ? (0xF0 ^ other[i]) : 0xF0) << i;
}

// A 64-byte password field as the login mode holds it: the text, its zero, then whatever follows.
std::vector<uint8_t> PasswordField() {
  std::vector<uint8_t> field(64);
  std::memcpy(field.data(), "hunter2", 8);
  for (size_t i = 8; i < 64; ++i) field[i] = static_cast<uint8_t>(0x40 + i - 8);
  return field;
}

// Fixed answers computed once with the byte-by-byte implementation of the definition (see AllNinePairs)
// and the login key material as the servers use it.
TEST(LoginField, FixedAnswers) {
  const auto field = PasswordField();
  uint8_t out[32];

  EncryptLoginField192(field.data(), out);
  EXPECT_EQ(ToHex(out, 24), "196fd7ffbb06b2433a7ce2b0e4a18a5c106b3a85b4ecf86f");
  DecryptLoginField192(out, out);
  EXPECT_EQ(std::vector<uint8_t>(out, out + 24), std::vector<uint8_t>(field.begin(), field.begin() + 24));

  EncryptLoginField256(field.data(), out);
  EXPECT_EQ(ToHex(out, 32), "21714d80aecab94475c39e148e31fb6f9ba307c0ac3b7fa018719185567818ba");
  DecryptLoginField256(out, out);
  EXPECT_EQ(std::vector<uint8_t>(out, out + 32), std::vector<uint8_t>(field.begin(), field.begin() + 32));

  struct AesCase {
    int n;
    const char* cipher;
  };
  const AesCase aes[] = {{24, "f01b8900363a3c9818990cea386c80bbc9e9392859e3637a"},
                         {16, "ffa64b752379babebe6ba3649763be75"},
                         {32, "6c223c3e1eecf1bff330ef9295b9bcbd91259916c4f99d0a6e06b94e22fcd524"}};
  for (const AesCase& c : aes) {
    SCOPED_TRACE(c.n);
    const size_t n = static_cast<size_t>(c.n);
    std::memset(out, 0xAA, sizeof out);
    EncryptLoginFieldAes(field.data(), out, c.n);
    EXPECT_EQ(ToHex(out, n), c.cipher);
    for (size_t i = n; i < sizeof out; ++i) EXPECT_EQ(out[i], 0xAA) << "wrote past n at " << i;
    DecryptLoginFieldAes(out, out, c.n);
    EXPECT_EQ(std::vector<uint8_t>(out, out + n), std::vector<uint8_t>(field.begin(), field.begin() + c.n));
  }
}

TEST(LoginField, HelpersMatchTheirCipherClasses) {
  const auto field = PasswordField();
  uint8_t key192[24], key256[32], keyAes[24];
  std::memcpy(key192, kLoginFieldKey.data(), 16);
  std::memcpy(key192 + 16, kLoginFieldKey.data(), 8);
  std::memcpy(key256, kLoginFieldKey.data(), 16);
  std::memcpy(key256 + 16, kLoginFieldKey.data(), 16);
  std::memcpy(keyAes, kLoginFieldKey.data(), 16);
  std::memcpy(keyAes + 16, kLoginFieldChain.data(), 8);

  uint8_t viaHelper[32], viaClass[32];
  CAES aes;  // the classes agree, so either may check either helper
  aes.MakeKey(key192, nullptr, 24, 24);
  aes.EncryptBlock(field.data(), viaClass);
  EncryptLoginField192(field.data(), viaHelper);
  EXPECT_EQ(ToHex(viaHelper, 24), ToHex(viaClass, 24));

  CRijndael rijndael;
  rijndael.MakeKey(key256, nullptr, 32, 32);
  rijndael.EncryptBlock(field.data(), viaClass);
  EncryptLoginField256(field.data(), viaHelper);
  EXPECT_EQ(ToHex(viaHelper, 32), ToHex(viaClass, 32));

  rijndael.MakeKey(keyAes, nullptr, 24, 24);
  rijndael.EncryptBlock(field.data(), viaClass);
  EncryptLoginFieldAes(field.data(), viaHelper, 24);
  EXPECT_EQ(ToHex(viaHelper, 24), ToHex(viaClass, 24));

  // Same field, keys differing in their last 8 bytes: different blocks.
  uint8_t a[24], b[24];
  EncryptLoginField192(field.data(), a);
  EncryptLoginFieldAes(field.data(), b, 24);
  EXPECT_NE(ToHex(a, 24), ToHex(b, 24));
}

TEST(LoginField, AesRejectsOtherSizesWithoutWriting) {
  const auto field = PasswordField();
  for (int n : {0, 8, 20, 48, 64, 128, -24}) {
    SCOPED_TRACE(n);
    uint8_t out[16];
    std::memset(out, 0x5C, sizeof out);
    EXPECT_EQ(ErrorOf([&] { EncryptLoginFieldAes(field.data(), out, n); }), "Incorrect key length");
    EXPECT_EQ(ErrorOf([&] { DecryptLoginFieldAes(field.data(), out, n); }), "Incorrect key length");
    for (uint8_t byte : out) EXPECT_EQ(byte, 0x5C);
  }
}

TEST(LoginKeys, HoldTheValuesTheServersUse) {
  EXPECT_EQ(ToHex(kLoginFieldKey.data(), 16), "7c15e8f2904bd6a3c0571e9f28b46d3a");
  EXPECT_EQ(ToHex(kLoginFieldChain.data(), 16), "e4d27b90c13f5a86d8e2097b4ca51f36");
}

}  // namespace
