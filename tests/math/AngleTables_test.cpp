#include "math/AngleTables.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace {

class AngleTablesTest : public ::testing::Test {
 protected:
  void SetUp() override { BuildTrigTables(); }
};

TEST_F(AngleTablesTest, TablesUseTheShortPiAndLieBackToBack) {
  EXPECT_EQ(RadTable[180], 3.141592f);
  EXPECT_NE(RadTable[180], static_cast<float>(M_PI));
  EXPECT_EQ(&NegRadTable[0], &RadTable[0] + kAngleTableSize);
  EXPECT_EQ(&SinTable[0], &NegRadTable[0] + kAngleTableSize);
  EXPECT_EQ(&NegSinTable[0], &SinTable[0] + kAngleTableSize);
  EXPECT_EQ(&CosTable[0], &NegSinTable[0] + kAngleTableSize);
  EXPECT_EQ(&NegCosTable[0], &CosTable[0] + kAngleTableSize);
  for (int i = 0; i <= 360; ++i) {
    ASSERT_EQ(NegRadTable[i], -RadTable[i]);
    ASSERT_EQ(NegSinTable[i], -SinTable[i]);
    ASSERT_EQ(NegCosTable[i], -CosTable[i]);
  }
}

TEST_F(AngleTablesTest, WholeDegreeLookups) {
  struct Case {
    int deg;
    float sin, cos;
    float tol;
  };
  // The short pi leaves small residues where exact zeros would be.
  const Case cases[] = {
      {0, 0.0f, 1.0f, 0.0f},           {90, 1.0f, 3.1e-7f, 2e-8f},    {180, 6.3e-7f, -1.0f, 2e-8f},
      {360, -1.26e-6f, 1.0f, 1e-8f},   {30, 0.5f, 0.8660254f, 1e-6f}, {-90, -1.0f, 3.1e-7f, 2e-8f},
      {-30, -0.5f, 0.8660254f, 1e-6f}, {-360, 1.26e-6f, 1.0f, 1e-8f}, {-1, -0.0174524f, 0.9998477f, 1e-6f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.deg);
    EXPECT_NEAR(SinDeg(c.deg), c.sin, c.tol);
    EXPECT_NEAR(CosDeg(c.deg), c.cos, c.tol);
  }
  EXPECT_EQ(SinDeg(90), 1.0f);
  EXPECT_EQ(CosDeg(360), 1.0f);
}

TEST_F(AngleTablesTest, LargeAnglesReduceKeepingTheirSign) {
  EXPECT_EQ(SinDeg(725), SinDeg(5));
  EXPECT_EQ(CosDeg(725), CosDeg(5));
  EXPECT_EQ(SinDeg(-725), SinDeg(-5));
  EXPECT_EQ(CosDeg(-725), CosDeg(-5));
  EXPECT_EQ(DegToRad(725), DegToRad(5));
  EXPECT_EQ(SinDeg(720), SinDeg(0));
  // 360 itself is not reduced.
  EXPECT_EQ(SinDeg(360), SinTable[360]);
  EXPECT_NE(SinDeg(360), SinDeg(0));
  // Extremes reduce without overflow.
  EXPECT_EQ(SinDeg(INT_MIN), SinDeg(INT_MIN % 360));
  EXPECT_EQ(SinDeg(INT_MAX), SinDeg(INT_MAX % 360));
}

// Negative angles give the true value of that angle: sin(-n) = -sin(n), cos(-n) = cos(n),
// rad(-n) = -rad(n), for every n in 1..360, never reading outside the tables.
TEST_F(AngleTablesTest, NegativeDegreesGiveTheTrueValue) {
  for (int n = 1; n <= 360; ++n) {
    SCOPED_TRACE(n);
    ASSERT_EQ(SinDeg(-n), -SinDeg(n));
    ASSERT_EQ(CosDeg(-n), CosDeg(n));
    ASSERT_EQ(DegToRad(-n), -DegToRad(n));
    ASSERT_NEAR(SinDeg(-n), std::sin(-n * M_PI / 180.0), 2e-6);
  }
  EXPECT_EQ(DegToRad(-90), -1.570796f);
}

}  // namespace
