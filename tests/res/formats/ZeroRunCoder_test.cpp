#include "res/ZeroRunCoder.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using V = std::vector<std::uint8_t>;

V Repeat(std::uint8_t v, std::size_t n) {
  return V(n, v);
}

V Cat(V a, const V& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

struct CodeCase {
  const char* what;
  V pixels;
  V coded;
};

TEST(ZeroRunCoder, CodesAndDecodesTable) {
  const CodeCase cases[] = {
      {"a run inside a row", {5, 0, 0, 0, 7}, {5, 0, 3, 7}},
      {"300 zeros split at 255", Repeat(0, 300), {0, 255, 0, 45}},
      {"exactly 255 zeros", Repeat(0, 255), {0, 255}},
      {"256 zeros", Repeat(0, 256), {0, 255, 0, 1}},
      {"a run across two rows of width 2 (0,0 / 0,4)", {0, 0, 0, 4}, {0, 3, 4}},
      {"trailing run", {9, 0}, {9, 0, 1}},
      {"no zeros", {1, 2, 3}, {1, 2, 3}},
      {"empty", {}, {}},
      {"zeros around a value", Cat(Cat(Repeat(0, 2), {200}), Repeat(0, 260)), {0, 2, 200, 0, 255, 0, 5}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ZeroRunEncode(c.pixels.data(), c.pixels.size()), c.coded);
    V out;
    EXPECT_EQ(ZeroRunDecode(c.coded.data(), c.coded.size(), c.pixels.size(), out), c.pixels.size());
    EXPECT_EQ(out, c.pixels);
  }
}

TEST(ZeroRunCoder, DecoderStopsAtBothEnds) {
  V out;
  // A count of 0 is one pixel.
  const V zeroCount = {0, 0, 7};
  EXPECT_EQ(ZeroRunDecode(zeroCount.data(), zeroCount.size(), 2, out), 2u);
  EXPECT_EQ(out, (V{0, 7}));
  // A run longer than the image is cut at width x height.
  const V longRun = {3, 0, 255, 9, 9};
  EXPECT_EQ(ZeroRunDecode(longRun.data(), longRun.size(), 4, out), 4u);
  EXPECT_EQ(out, (V{3, 0, 0, 0}));
  // A stream that ends early leaves the rest 0 and says how far it got.
  const V shortStream = {4, 5};
  EXPECT_EQ(ZeroRunDecode(shortStream.data(), shortStream.size(), 6, out), 2u);
  EXPECT_EQ(out, (V{4, 5, 0, 0, 0, 0}));
  // A 0 as the last byte, with its count missing, is one pixel.
  const V cutRun = {4, 0};
  EXPECT_EQ(ZeroRunDecode(cutRun.data(), cutRun.size(), 3, out), 2u);
  EXPECT_EQ(ZeroRunDecode(nullptr, 0, 3, out), 0u);
  EXPECT_EQ(out, (V{0, 0, 0}));
}

}  // namespace
