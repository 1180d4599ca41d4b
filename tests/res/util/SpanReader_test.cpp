#include "math/SpanReader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

TEST(SpanReaderTest, AFailedReadLeavesItsTargetAndStopsTheRest) {
  const std::vector<std::uint8_t> bytes = {1, 0, 2, 0, 0, 0, 7};
  SpanReader in(bytes.data(), bytes.size());
  std::uint16_t a = 0;
  std::uint32_t b = 0;
  ASSERT_TRUE(in.Read(a));
  ASSERT_TRUE(in.Read(b));
  EXPECT_EQ(a, 1u);
  EXPECT_EQ(b, 2u);
  std::uint32_t past = 0xDEADBEEFu;
  EXPECT_FALSE(in.Read(past));
  EXPECT_EQ(past, 0xDEADBEEFu);
  EXPECT_EQ(in.Position(), 6u);
  EXPECT_TRUE(in.Failed());
  // The one byte left is not read after the failure: a record read whole is
  // tested once.
  EXPECT_EQ(in.U8(), 0u);
  EXPECT_FALSE(in.Skip(1));
  EXPECT_FALSE(in.Fits(0, 1));
  EXPECT_EQ(in.Position(), 6u);
}

TEST(SpanReaderTest, TextFieldsAndSeeking) {
  std::vector<std::uint8_t> bytes = {'a', 'b', 0, 'x', 'c', 'd', 'e', 'f'};
  SpanReader in(bytes.data(), bytes.size());
  EXPECT_EQ(in.FieldText(4), "ab");
  EXPECT_EQ(in.FixedText(4), "cdef");  // no zero: the whole field
  ASSERT_TRUE(in.Seek(4));
  EXPECT_EQ(in.FieldText(4),
            "cde");  // no zero: the text still ends inside the field
  EXPECT_EQ(in.Here(), bytes.data() + 8);
  EXPECT_TRUE(in.Seek(0));
  EXPECT_EQ(in.FieldText(0), "");
  EXPECT_FALSE(in.Seek(9));
  EXPECT_TRUE(in.Failed());
  EXPECT_EQ(in.FixedText(1), "");
  SpanReader empty(nullptr, 16);
  EXPECT_EQ(empty.Size(), 0u);
  EXPECT_FALSE(empty.Skip(1));
}

TEST(SpanReaderTest, Magic) {
  const std::vector<std::uint8_t> bytes = {'Q', 'R', 'S', 'M', 7};
  SpanReader in(bytes.data(), bytes.size());
  EXPECT_TRUE(in.ReadMagic("QRSM"));
  EXPECT_EQ(in.U8(), 7u);
  SpanReader other(bytes.data(), bytes.size());
  EXPECT_FALSE(other.ReadMagic("QRSW"));
  SpanReader cut(bytes.data(), 3);
  EXPECT_FALSE(cut.ReadMagic("QRSM"));
  EXPECT_TRUE(cut.Failed());
}

TEST(SpanReaderTest, CountsFromTheFileAreCheckedAgainstWhatRemains) {
  const std::vector<std::uint8_t> bytes(40);
  SpanReader in(bytes.data(), bytes.size());
  ASSERT_TRUE(in.Skip(8));
  struct Case {
    std::int64_t count;
    std::size_t recordSize;
    bool fits;
  };
  const Case cases[] = {{8, 4, true},          {9, 4, false},      {0, 100, true}, {-1, 4, false},
                        {INT64_MAX, 1, false}, {1 << 30, 0, true}, {32, 1, true},  {33, 1, false}};
  for (const Case& c : cases)
    EXPECT_EQ(in.Fits(c.count, c.recordSize), c.fits) << c.count << " x " << c.recordSize;
}

}  // namespace
