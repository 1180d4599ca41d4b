#pragma once
// A Bézier curve over an ordered list of points, evaluated with Bernstein weights. Kept with the frame
// clock; nothing draws with it yet.
#include <vector>

struct BezierPoint {
  float x = 0, y = 0;
};

class CBezierCurve {
 public:
  void AddPoint(int x, int y);
  // The sum over i = 0..n of C(n, i) t^i (1 - t)^(n - i) P_i, n the point count minus 1; (0, 0) when the
  // list is empty.
  BezierPoint Evaluate(double t) const;
  const std::vector<BezierPoint>& Points() const { return points_; }

 private:
  std::vector<BezierPoint> points_;
};
