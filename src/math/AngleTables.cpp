#include "math/AngleTables.h"

#include "math/FloatMath.h"

namespace {

// One block so the tables lie back to back in the documented order.
float g_tables[6][kAngleTableSize];

// Reduces |n| > 360 to the remainder with the sign of n; returns the table index and whether n < 0.
int TableIndex(int degrees, bool& negative) {
  if (degrees > 360 || degrees < -360) degrees %= 360;  // C++ keeps the dividend's sign
  negative = degrees < 0;
  return negative ? -degrees : degrees;
}

}  // namespace

const float (&RadTable)[kAngleTableSize] = g_tables[0];
const float (&NegRadTable)[kAngleTableSize] = g_tables[1];
const float (&SinTable)[kAngleTableSize] = g_tables[2];
const float (&NegSinTable)[kAngleTableSize] = g_tables[3];
const float (&CosTable)[kAngleTableSize] = g_tables[4];
const float (&NegCosTable)[kAngleTableSize] = g_tables[5];

void BuildTrigTables() {
  for (int i = 0; i < kAngleTableSize; ++i) {
    const float ratio = static_cast<float>(i) / 180.0f;
    const float r = ratio * kTablePi;
    const float s = FloatSin(r);
    const float c = FloatCos(r);
    g_tables[0][i] = r;
    g_tables[1][i] = -r;
    g_tables[2][i] = s;
    g_tables[3][i] = -s;
    g_tables[4][i] = c;
    g_tables[5][i] = -c;
  }
}

float SinDeg(int degrees) {
  bool negative;
  const int i = TableIndex(degrees, negative);
  return negative ? NegSinTable[i] : SinTable[i];
}

float CosDeg(int degrees) {
  bool negative;
  const int i = TableIndex(degrees, negative);
  return CosTable[i];  // cosine is even
}

float DegToRad(int degrees) {
  bool negative;
  const int i = TableIndex(degrees, negative);
  return negative ? NegRadTable[i] : RadTable[i];
}
