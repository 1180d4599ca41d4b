#include "net/Md5.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Hex.h"

namespace {

std::string Digest(const void* data, size_t n) {
  const auto d = MD5Digest(data, n);
  return ToHex(d.data(), d.size());
}

std::string Digest(const std::string& s) {
  return Digest(s.data(), s.size());
}

std::string DigestInPieces(const std::vector<uint8_t>& message, const std::vector<int>& pieces) {
  MD5Context context;
  MD5Init(context);
  size_t pos = 0;
  for (size_t i = 0; pos < message.size(); ++i) {
    const size_t want = static_cast<size_t>(pieces[i % pieces.size()]);
    const size_t n = std::min(want, message.size() - pos);
    MD5Update(context, message.data() + pos, static_cast<int>(n));
    pos += n;
  }
  uint8_t digest[16];
  MD5Final(context, digest);
  return ToHex(digest, 16);
}

std::vector<uint8_t> Pattern(size_t n) {
  std::vector<uint8_t> v(n);
  for (size_t i = 0; i < n; ++i) v[i] = static_cast<uint8_t>(i * 7 + 3);
  return v;
}

TEST(Md5, Rfc1321Suite) {
  struct Case {
    const char* message;
    const char* digest;
  };
  const Case cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    EXPECT_EQ(Digest(c.message), c.digest);
  }
}

// Lengths around the padding boundary: 55 bytes pad within their block, 56 need a second one.
TEST(Md5, PaddingBoundaries) {
  struct Case {
    size_t length;
    const char* digest;
  };
  const Case cases[] = {
      {55, "52c0e574e1198de5fe3f8f11440dcb1b"},  {56, "46c9907fc908ee68b1e7b8e71286a518"},
      {57, "1c805dd236c35cab25fcb1bc73802c51"},  {63, "a62f6d59e837867693f042f5b8f5a236"},
      {64, "7160b8fb5e9e4023d549c3971fbaeead"},  {65, "70bd662e7aefbda85a0f7244167b7897"},
      {119, "e84905d4214f4d1ca56c2cdcc152b143"}, {120, "e3eb5a6c8669ea01a8c185b8abc8a5dc"},
      {128, "10b2da1a82f16d99a81a7203fe9f02cb"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    const auto message = Pattern(c.length);
    EXPECT_EQ(Digest(message.data(), message.size()), c.digest);
  }
}

TEST(Md5, PiecewiseFeedingEqualsOneUpdate) {
  const auto message = Pattern(1000);
  const std::string whole = DigestInPieces(message, {1000});
  const std::vector<std::vector<int>> splits = {{1},     {63}, {64}, {65}, {1, 63, 64, 65}, {65, 1, 64, 63},
                                                {3, 200}};
  for (const auto& split : splits) {
    SCOPED_TRACE(::testing::PrintToString(split));
    EXPECT_EQ(DigestInPieces(message, split), whole);
  }
  EXPECT_EQ(whole, Digest(message.data(), message.size()));
}

TEST(Md5, EmptyAndNegativeUpdatesChangeNothing) {
  MD5Context a;
  MD5Init(a);
  MD5Update(a, "partial", 7);
  MD5Context b = a;
  MD5Update(b, "ignored", 0);
  MD5Update(b, "ignored", -5);
  MD5Update(b, nullptr, 0);
  EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0);
}

TEST(Md5, BitCountCarriesIntoHighWord) {
  MD5Context context;
  MD5Init(context);
  context.bitCount[0] = 0xFFFFFFF8u;  // one byte short of a carry
  context.bitCount[1] = 0;
  MD5Update(context, "x", 1);
  EXPECT_EQ(context.bitCount[0], 0u);
  EXPECT_EQ(context.bitCount[1], 1u);
  MD5Update(context, "xy", 2);
  EXPECT_EQ(context.bitCount[0], 16u);
  EXPECT_EQ(context.bitCount[1], 1u);
}

TEST(Md5, FinalWipesHeldBackBytes) {
  MD5Context context;
  MD5Init(context);
  MD5Update(context, "secret-password", 15);
  uint8_t digest[16];
  MD5Final(context, digest);
  for (uint8_t byte : context.buffer) EXPECT_EQ(byte, 0);
  EXPECT_EQ(ToHex(digest, 16), Digest("secret-password"));
}

TEST(Md5, SaltedPasswordOrderAndEmptySalt) {
  const uint8_t salt[] = {0x10, 0x00, 0xFF, 0x7A, 0x33};
  const std::string password = "hunter2";
  auto hex = [](const std::array<uint8_t, 16>& d) { return ToHex(d.data(), d.size()); };
  EXPECT_EQ(hex(MD5SaltedPassword(password.c_str(), salt, 5, true)),
            Digest(password + std::string(reinterpret_cast<const char*>(salt), 5)));
  EXPECT_EQ(hex(MD5SaltedPassword(password.c_str(), salt, 5, false)),
            Digest(std::string(reinterpret_cast<const char*>(salt), 5) + password));
  // A salt reply carrying no payload: the digest of the password alone, in either order.
  EXPECT_EQ(hex(MD5SaltedPassword(password.c_str(), salt, 0, true)), Digest(password));
  EXPECT_EQ(hex(MD5SaltedPassword(password.c_str(), salt, 0, false)), Digest(password));
}

}  // namespace
