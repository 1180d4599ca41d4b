#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "core/nlib/NIPAddr.h"
#include "core/nlib/ThreadSafeBuffer.h"
#include "platform/api/Sockets.h"
#include "support/platform/InjectingSockets.h"

namespace {

TEST(ThreadSafeBufferTest, OneBufferPerThreadReusedByItsCalls) {
  char* first = FormatToThreadBuffer("%s(%d)", "text", 5);
  EXPECT_STREQ(first, "text(5)");
  char* second = FormatToThreadBuffer("again");
  EXPECT_EQ(second, first);  // same thread, same buffer, text replaced
  EXPECT_STREQ(first, "again");
  char* other = nullptr;
  std::string otherText;
  std::thread t([&] {
    other = FormatToThreadBuffer("%d", 42);
    otherText = other;
  });
  t.join();
  EXPECT_NE(other, first);
  EXPECT_EQ(otherText, "42");
  EXPECT_STREQ(first, "again");  // untouched by the other thread
}

TEST(ThreadSafeBufferTest, LongTextIsCutTo2047Characters) {
  std::string big(3000, 'q');
  char* out = FormatToThreadBuffer("%s", big.c_str());
  EXPECT_EQ(std::string(out), std::string(2047, 'q'));
}

TEST(ThreadSafeBufferTest, BuffersStartZeroFilledAndStay) {
  ThreadSafeBuffer b;
  char* p = b.GetBuffer();
  for (std::size_t i = 0; i < kThreadBufferSize; ++i) ASSERT_EQ(p[i], 0);
  EXPECT_EQ(b.GetBuffer(), p);
  std::thread([&] { EXPECT_NE(b.GetBuffer(), p); }).join();
  EXPECT_EQ(b.BufferCount(), 2u);
}

TEST(ThreadSafeBufferTest, FormattersKeepBuffersOfTheirOwn) {
  char* plain = FormatToThreadBuffer("plain");
  char* address = FormatAddressToThreadBuffer(NIPAddr(std::string("192.168.0.7")));
  NNumberedRecord rec{31, "first", "second"};
  char* record = FormatRecordToThreadBuffer(rec);
  EXPECT_STREQ(plain, "plain");
  EXPECT_STREQ(address, "192.168.0.7");
  EXPECT_STREQ(record, "second\nfirst(31)");
}

TEST(NIPAddrTest, PrivateBlocksIncludeTheirBounds) {
  struct Case {
    const char* address;
    bool isPrivate;
  };
  const Case cases[] = {
      {"9.255.255.255", false},   {"10.0.0.0", true},    {"10.255.255.255", true},  {"11.0.0.0", false},
      {"172.15.255.255", false},  {"172.16.0.0", true},  {"172.31.255.255", true},  {"172.32.0.0", false},
      {"192.167.255.255", false}, {"192.168.0.0", true}, {"192.168.255.255", true}, {"192.169.0.0", false},
      {"8.8.8.8", false},         {"127.0.0.1", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(NIPAddr::IsPrivate(NIPAddr(std::string(c.address)).GetAddress()), c.isPrivate) << c.address;
}

TEST(NIPAddrTest, DottedTextInWrittenOrder) {
  NIPAddr a(std::string("1.2.3.4"));
  std::uint32_t v = a.GetAddress();
  const auto* vb = reinterpret_cast<const unsigned char*>(&v);
  EXPECT_EQ(vb[0], 1);
  EXPECT_EQ(vb[3], 4);
  EXPECT_STREQ(NIPAddr::ToText(v), "1.2.3.4");
  a.SetAddress(std::string("not an address"));
  EXPECT_EQ(a.GetAddress(), 0xFFFFFFFFu);
  NIPAddr b;
  EXPECT_EQ(b.GetAddress(), 0u);
  b.SetAddress(v);
  EXPECT_EQ(b.GetAddress(), v);
}

TEST(NIPAddrTest, LocalAddressByKind) {
  plat::ScopedInjectingSockets sockets;
  EXPECT_EQ(NIPAddr::GetLocalAddress(false), 0u);  // no host name
  sockets.hostName = "box";
  EXPECT_EQ(NIPAddr::GetLocalAddress(false), 0u);  // name does not resolve
  const std::uint32_t priv = NIPAddr(std::string("192.168.1.20")).GetAddress();
  const std::uint32_t pub = NIPAddr(std::string("203.0.113.9")).GetAddress();
  sockets.hostAddresses["box"] = {priv};
  EXPECT_EQ(NIPAddr::GetLocalAddress(false), priv);
  EXPECT_EQ(NIPAddr::GetLocalAddress(true), 0u);
  sockets.hostAddresses["box"] = {priv, pub, NIPAddr(std::string("10.0.0.1")).GetAddress()};
  EXPECT_EQ(NIPAddr::GetLocalAddress(false), priv);
  EXPECT_EQ(NIPAddr::GetLocalAddress(true), pub);
}

}  // namespace
