#include "net/PacketQueue.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

std::vector<std::uint8_t> Counting(int n, int start = 0) {
  std::vector<std::uint8_t> v(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) v[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>((start + i) * 7);
  return v;
}

TEST(PacketQueue, TakingMoreThanQueuedChangesNothingAndExactCountEmpties) {
  CPacketQueue q;
  q.Reset(64);
  auto bytes = Counting(10);
  ASSERT_TRUE(q.Insert(10, bytes.data()));
  std::uint8_t out[16] = {};
  EXPECT_FALSE(q.Get(11, out));
  EXPECT_FALSE(q.Peek(11, out));
  EXPECT_FALSE(q.Consume(11));
  EXPECT_EQ(q.GetSize(), 10);
  EXPECT_EQ(out[0], 0);

  EXPECT_TRUE(q.Peek(10, out));
  EXPECT_EQ(q.GetSize(), 10);
  EXPECT_TRUE(q.Get(0, out));
  EXPECT_TRUE(q.Consume(0));
  EXPECT_TRUE(q.Insert(0, nullptr));
  EXPECT_EQ(q.GetSize(), 10);
  EXPECT_TRUE(q.Get(10, out));
  EXPECT_EQ(q.GetSize(), 0);
  EXPECT_EQ(std::vector<std::uint8_t>(out, out + 10), bytes);

  ASSERT_TRUE(q.Insert(10, bytes.data()));
  EXPECT_TRUE(q.Consume(10));
  EXPECT_EQ(q.GetSize(), 0);
  EXPECT_FALSE(q.Insert(-1, bytes.data()));
  EXPECT_FALSE(q.Get(-1, out));
}

TEST(PacketQueue, AppendCompactsWithoutGrowingWhenTheReadHeadMakesRoom) {
  CPacketQueue q;
  q.Reset(40960);
  auto first = Counting(40960);
  ASSERT_TRUE(q.Insert(40960, first.data()));
  ASSERT_TRUE(q.Consume(30000));
  ASSERT_EQ(q.GetSize(), 10960);

  auto second = Counting(20000, 5);
  ASSERT_TRUE(q.Insert(20000, second.data()));
  EXPECT_EQ(q.GetBufferSize(), 40960);
  EXPECT_EQ(q.GetReadOffset(), 0);
  EXPECT_EQ(q.GetWriteOffset(), 30960);

  std::vector<std::uint8_t> out(30960);
  ASSERT_TRUE(q.Get(30960, out.data()));
  EXPECT_TRUE(std::equal(first.begin() + 30000, first.end(), out.begin()));
  EXPECT_TRUE(std::equal(second.begin(), second.end(), out.begin() + 10960));
}

TEST(PacketQueue, GrowsOnlyByDoublingAndResetShrinks) {
  struct Case {
    int read, unread, append, expectedSize;
  };
  const Case cases[] = {
      {0, 0, 50000, 81920},           // empty queue, too many bytes: doubles once
      {0, 0, 40960, 40960},           // exactly fits
      {10000, 30000, 60000, 163840},  // doubles until backlog and new bytes fit
      {30000, 10960, 30000, 40960},   // compaction alone suffices (exactly full)
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.append);
    CPacketQueue q;
    q.Reset(40960);
    auto head = Counting(c.read + c.unread);
    ASSERT_TRUE(q.Insert(c.read + c.unread, head.data()));
    ASSERT_TRUE(q.Consume(c.read));
    auto tail = Counting(c.append, 3);
    ASSERT_TRUE(q.Insert(c.append, tail.data()));
    EXPECT_EQ(q.GetBufferSize(), c.expectedSize);
    EXPECT_EQ(q.GetSize(), c.unread + c.append);
    std::vector<std::uint8_t> out(static_cast<std::size_t>(q.GetSize()));
    ASSERT_TRUE(q.Get(q.GetSize(), out.data()));
    EXPECT_TRUE(std::equal(head.begin() + c.read, head.end(), out.begin()));
    EXPECT_TRUE(std::equal(tail.begin(), tail.end(), out.begin() + c.unread));

    q.Reset(40960);
    EXPECT_EQ(q.GetBufferSize(), 40960);
    EXPECT_EQ(q.GetReadOffset(), 0);
    EXPECT_EQ(q.GetWriteOffset(), 0);
  }
}

TEST(PacketQueue, RefusesAnAppendBeyondWhatItCanEverHold) {
  CPacketQueue q;
  q.Reset(16);
  std::uint8_t b[4] = {1, 2, 3, 4};
  ASSERT_TRUE(q.Insert(4, b));
  // Refused before any byte is read from the source or the buffer grows.
  EXPECT_FALSE(q.Insert(CPacketQueue::kMaxSize - 3, b));
  EXPECT_EQ(q.GetSize(), 4);
  EXPECT_EQ(q.GetBufferSize(), 16);
}

TEST(PacketQueue, AnUnsizedQueueStillGrows) {
  CPacketQueue q;
  std::uint8_t b[3] = {9, 8, 7};
  ASSERT_TRUE(q.Insert(3, b));
  EXPECT_GE(q.GetBufferSize(), 3);
  std::uint8_t out[3];
  ASSERT_TRUE(q.Get(3, out));
  EXPECT_EQ(out[2], 7);
}

}  // namespace
