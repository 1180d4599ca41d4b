#pragma once
// Small helpers the effect classes share: the camera's angles in radians, whole degrees of a float
// angle, and the corner points of a particle's quad.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "effect/EffectFunctions.h"
#include "math/AngleTables.h"
#include "math/Vector3.h"
#include "render/RenderPrimitive.h"
#include "world/View.h"

// The view's vertical and horizontal camera angles in radians (0 without a view).
inline float EffectCameraLatitude() {
  const CView* view = EffectView();
  return view ? DegreesToRadians(view->latitude) : 0.0f;
}
inline float EffectCameraLongitude() {
  const CView* view = EffectView();
  return view ? DegreesToRadians(view->longitude) : 0.0f;
}

// A float truncated toward zero into 32 bits (NaN gives 0, the range held within int32).
inline std::int32_t EffectTrunc(float value) {
  if (std::isnan(value)) return 0;
  return static_cast<std::int32_t>(std::clamp(value, -2147483520.0f, 2147483520.0f));
}

// A whole number of degrees brought into 0 to 359.
inline int EffectWrapDegrees(std::int64_t degrees) {
  const std::int64_t r = degrees % 360;
  return static_cast<int>(r < 0 ? r + 360 : r);
}

inline void SetEffectCorner(TLVertex& corner, const Vector3& p) {
  corner.x = p.x;
  corner.y = p.y;
  corner.z = p.z;
}
