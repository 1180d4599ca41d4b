#include "math/BezierCurve.h"

#include <cmath>

namespace {
double Factorial(int n) {
  double f = 1.0;
  for (int i = 2; i <= n; ++i) f *= i;
  return f;
}
}  // namespace

void CBezierCurve::AddPoint(int x, int y) {
  points_.push_back(BezierPoint{static_cast<float>(x), static_cast<float>(y)});
}

BezierPoint CBezierCurve::Evaluate(double t) const {
  BezierPoint out;
  if (points_.empty()) return out;
  const int n = static_cast<int>(points_.size()) - 1;
  const double nFactorial = Factorial(n);
  for (int i = 0; i <= n; ++i) {
    const double weight =
        nFactorial / (Factorial(i) * Factorial(n - i)) * std::pow(t, i) * std::pow(1.0 - t, n - i);
    out.x += static_cast<float>(weight * points_[static_cast<std::size_t>(i)].x);
    out.y += static_cast<float>(weight * points_[static_cast<std::size_t>(i)].y);
  }
  return out;
}
