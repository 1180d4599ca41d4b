#include "math/FloatMath.h"

#include <cmath>

float FloatSin(float radians) {
  return static_cast<float>(std::sin(static_cast<double>(radians)));
}
float FloatCos(float radians) {
  return static_cast<float>(std::cos(static_cast<double>(radians)));
}
float FloatSqrt(float value) {
  return static_cast<float>(std::sqrt(static_cast<double>(value)));
}
float FloatAbs(float value) {
  return std::fabs(value);
}
float FloatMax(float a, float b) {
  return a > b ? a : b;
}
