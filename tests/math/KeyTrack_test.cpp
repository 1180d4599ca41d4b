#include "math/KeyTrack.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "math/SpanReader.h"

namespace {

// A matrix no evaluation writes, to see when the output is left untouched.
Matrix3x4 Marker() {
  Matrix3x4 m;
  for (int i = 0; i < 12; ++i) m.m[i] = 100.0f + static_cast<float>(i);
  return m;
}

bool IsMarker(const Matrix3x4& m) {
  for (int i = 0; i < 12; ++i)
    if (m.m[i] != 100.0f + static_cast<float>(i)) return false;
  return true;
}

TEST(KeyTrackTest, PositionTrackBeforeBetweenAndAfterItsKeys) {
  PosKeyTrack track;
  track.AddKey(0, 0, 0, 0);
  track.AddKey(10, 10, 20, 0);
  track.AddKey(20, 10, 20, 30);
  struct Case {
    int frame;
    bool untouched;
    float x, y, z;
  };
  const Case cases[] = {
      {5, false, 5, 10, 0},    {-5, false, -5, -10, 0},  // before the first key: extrapolated backwards
      {0, false, 0, 0, 0},     {10, false, 10, 20, 0},   // an inner key starts its segment with t = 0
      {15, false, 10, 20, 15}, {20, true, 0, 0, 0},      // at and after the last key: untouched
      {21, true, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frame);
    Matrix3x4 out = Marker();
    track.Evaluate(c.frame, out);
    if (c.untouched) {
      EXPECT_TRUE(IsMarker(out));
      continue;
    }
    EXPECT_FLOAT_EQ(out.m[9], c.x);
    EXPECT_FLOAT_EQ(out.m[10], c.y);
    EXPECT_FLOAT_EQ(out.m[11], c.z);
    EXPECT_EQ(out.m[0], 1.0f);
    EXPECT_EQ(out.m[1], 0.0f);
  }
}

TEST(KeyTrackTest, EmptyAndSingleKeyTracks) {
  Matrix3x4 out = Marker();
  PosKeyTrack().Evaluate(3, out);
  EXPECT_TRUE(out.IsIdentity());
  out = Marker();
  RotKeyTrack().Evaluate(3, out);
  EXPECT_TRUE(out.IsIdentity());
  out = Marker();
  ScaleKeyTrack().Evaluate(3, out);
  EXPECT_TRUE(out.IsIdentity());

  PosKeyTrack pos;
  pos.AddKey(50, 1, 2, 3);
  ScaleKeyTrack scale;
  scale.AddKey(50, 2, 3, 4, 0, 1, 0, 1.0f);
  RotKeyTrack rot;
  rot.AddKey(50, 0, 1, 0, 0.5f);
  Matrix3x4 ry;
  ry.MakeRotationY(0.5f);
  for (int frame : {-100, 0, 50, 1000}) {
    SCOPED_TRACE(frame);
    pos.Evaluate(frame, out);
    EXPECT_EQ(out.m[9], 1.0f);
    EXPECT_EQ(out.m[11], 3.0f);
    scale.Evaluate(frame, out);
    EXPECT_EQ(out.m[0], 2.0f);
    EXPECT_EQ(out.m[4], 3.0f);
    EXPECT_EQ(out.m[8], 4.0f);
    EXPECT_EQ(out.m[2], 0.0f);  // the axis quaternion plays no part
    rot.Evaluate(frame, out);
    for (int i = 0; i < 12; ++i) EXPECT_NEAR(out.m[i], ry.m[i], 1e-6f);
  }
  // Two or more scale keys never change the output.
  scale.AddKey(60, 5, 5, 5, 0, 1, 0, 0);
  out = Marker();
  scale.Evaluate(55, out);
  EXPECT_TRUE(IsMarker(out));
}

TEST(KeyTrackTest, RotationTrackCases) {
  RotKeyTrack ident;  // both w exactly 1: the identity without trigonometry
  ident.keys.push_back({0, 0.3f, 0, 0, 1.0f});
  ident.keys.push_back({10, 0, 0.3f, 0, 1.0f});
  Matrix3x4 out = Marker();
  ident.Evaluate(5, out);
  EXPECT_TRUE(out.IsIdentity());

  RotKeyTrack turn;  // 0 to 1 radian about y; halfway is half a radian
  turn.AddKey(0, 0, 1, 0, 0.0f);
  turn.AddKey(10, 0, 1, 0, 1.0f);
  Matrix3x4 expect;
  expect.MakeRotationY(0.5f);
  turn.Evaluate(5, out);
  for (int i = 0; i < 12; ++i) EXPECT_NEAR(out.m[i], expect.m[i], 1e-6f);

  // The second key stored with the opposite sign is the same rotation: still the short arc.
  RotKeyTrack flipped = turn;
  RotKey& k = flipped.keys[1];
  k.x = -k.x, k.y = -k.y, k.z = -k.z, k.w = -k.w;
  flipped.Evaluate(5, out);
  for (int i = 0; i < 12; ++i) EXPECT_NEAR(out.m[i], expect.m[i], 1e-6f);

  // Nearly equal keys blend linearly with weights 1 - t and t.
  RotKey a{0, 0, 0.001f, 0, 0.9999995f}, b{10, 0, 0.0011f, 0, 0.9999994f}, r;
  r.Slerp(0.25f, a, b, 0);
  EXPECT_EQ(r.y, 0.001f * 0.75f + 0.0011f * 0.25f);
  EXPECT_EQ(r.frame, 0);
}

TEST(KeyTrackTest, KeysSharingAFrameNeverDivideByZero) {
  PosKeyTrack pos;
  pos.AddKey(10, 1, 0, 0);
  pos.AddKey(10, 2, 0, 0);
  pos.AddKey(20, 3, 0, 0);
  Matrix3x4 out;
  pos.Evaluate(5, out);  // before both shared keys
  EXPECT_EQ(out.m[9], 1.0f);
  pos.Evaluate(15, out);
  EXPECT_FLOAT_EQ(out.m[9], 2.5f);
  RotKeyTrack rot;
  rot.AddKey(10, 0, 1, 0, 0.2f);
  rot.AddKey(10, 0, 1, 0, 0.4f);
  rot.Evaluate(-1000, out);
  for (float e : out.m) EXPECT_TRUE(std::isfinite(e));
  // Frames far apart do not overflow the frame difference.
  PosKeyTrack wide;
  wide.AddKey(INT32_MIN, 0, 0, 0);
  wide.AddKey(INT32_MAX, 1, 0, 0);
  wide.Evaluate(0, out);
  EXPECT_NEAR(out.m[9], 0.5f, 1e-6f);
}

TEST(KeyTrackTest, ReadAppendsStoredKeysAndRefusesShortCounts) {
  std::vector<std::uint8_t> bytes;
  auto put = [&](const void* p, std::size_t n) {
    bytes.insert(bytes.end(), static_cast<const std::uint8_t*>(p), static_cast<const std::uint8_t*>(p) + n);
  };
  const std::int32_t two = 2;
  put(&two, 4);
  for (std::int32_t f : {0, 10}) {
    const float xyz[3] = {static_cast<float>(f), 1, 2};
    const std::uint32_t pad = 0xDEADBEEF;
    put(&f, 4);
    put(xyz, 12);
    put(&pad, 4);
  }
  PosKeyTrack track;
  track.AddKey(-5, 9, 9, 9);
  SpanReader in(bytes.data(), bytes.size());
  ASSERT_TRUE(track.Read(in));
  ASSERT_EQ(track.keys.size(), 3u);  // appended, not replaced
  EXPECT_EQ(track.keys[2].frame, 10);
  EXPECT_EQ(track.keys[2].x, 10.0f);
  EXPECT_EQ(in.Remaining(), 0u);

  for (std::int32_t count : {3, 0x7FFFFFFF}) {
    std::vector<std::uint8_t> bad = bytes;
    std::memcpy(bad.data(), &count, 4);
    SpanReader r(bad.data(), bad.size());
    PosKeyTrack t;
    EXPECT_FALSE(t.Read(r));
    EXPECT_TRUE(t.keys.empty());
  }
  const std::int32_t negative = -4;
  SpanReader r(reinterpret_cast<const std::uint8_t*>(&negative), 4);
  RotKeyTrack rt;
  EXPECT_TRUE(rt.Read(r));
  EXPECT_TRUE(rt.keys.empty());
}

}  // namespace
