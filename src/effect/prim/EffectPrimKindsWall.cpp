// Walls, boxes and fences (kinds 37, 48, 64 and 90): upright walls raised from the ground: a bobbing
// panel between two points, a translucent box with a glowing floor, a breathing box, and a square fence
// with a light running round it that sinks when its owner moves away.
#include <algorithm>
#include <cstdint>

#include "effect/prim/EffectPrim.h"
#include "math/AngleTables.h"

namespace {

constexpr int kWallAgeCap = 29000;

int WallWrap(int angle) {
  angle %= 360;
  return angle < 0 ? angle + 360 : angle;
}

int WallWhole(float value) {
  if (!(value > -1e6f && value < 1e6f)) return 0;
  return static_cast<int>(value);
}

// The footprint corners of a box turned by its start angle, one unit above the primitive.
void WallBox(const PrimSlot& s, Vector3 (&p)[4]) {
  const float c = CosDeg(s.startAngle), sn = SinDeg(s.startAngle);
  const float a = s.heights[0], b = s.heights[1];
  auto rot = [&](float x, float z) { return Vector3(x * c - z * sn, -1.0f, x * sn + z * c); };
  p[0] = rot(a, b);
  p[1] = rot(a, -b);
  p[2] = rot(-a, -b);
  p[3] = rot(-a, b);
}

// The fence's sinking and rising height; starts the sinking when its owner moved.
void WallFenceHeight(PrimSlot& s, bool ownerMoved) {
  const float v = s.heights[4];
  if (v >= 20.0f && s.age > 200 && ownerMoved && s.param > 2000) s.param = static_cast<std::int16_t>(s.age);
  if (s.param < s.age) {
    int t;
    if (v >= 20.0f)
      t = 5 * (s.param - s.age + 18);
    else if (v >= 10.0f)
      t = s.param - s.age + 90;
    else
      t = (v == 0.0f ? 2505 : 2475) - s.age;
    t = std::clamp(t, 0, 90);
    s.heights[2] = SinDeg(t) * s.heightMax;
  } else {
    s.heights[2] = s.age < 90 ? SinDeg(s.age) * s.heightMax : s.heightMax;
  }
}

}  // namespace

void CEffectPrim::DrawWall(int* counter, const Vector3& p, const Vector3& q, float height, int alpha,
                           const Matrix3x4& view, int blendChoice, int red, int green, int blue) {
  DrawPlainQuad(counter, alpha, p, q, Vector3(q.x, q.y - height, q.z), Vector3(p.x, p.y - height, p.z), view,
                blendChoice, false, red, green, blue, 0);
}

// ---- Kind 48: bobbing wall panel ----

bool CEffectPrim::ProcessKind48() {
  FollowOwnerPosition();
  for (PrimSlot& s : m_slots) {
    if (s.active != 1) continue;
    ++s.age;
    s.arc = static_cast<std::int16_t>(WallWrap(s.arc + (s.heights[0] == 1.0f ? 4 : 2)));
    s.heightMax = 10.0f * SinDeg(s.arc) + 20.0f;
  }
  return true;
}

void CEffectPrim::RenderKind48(const Matrix3x4& view) {
  int counter = 0;
  for (const PrimSlot& s : m_slots) {
    if (s.active != 1 || s.alpha <= 0) continue;
    const Vector3 p(s.corners[0].x, 0.0f, s.corners[0].z), q(s.corners[2].x, 0.0f, s.corners[2].z);
    const float v = s.heights[0];
    if (v == 1.0f)
      DrawWall(&counter, p, q, s.heightMax, s.alpha, view, 1, 255, 155, 155);
    else if (v == 2.0f)
      DrawWall(&counter, p, q, s.heightMax, s.alpha, view, 1, 155, 255, 155);
    else if (v == 3.0f)
      DrawWall(&counter, p, q, s.heightMax, s.alpha, view, 0, 255, 255, 100);
    else if (v == 4.0f)
      DrawWall(&counter, p, q, s.heightMax, s.alpha, view, 0, 255, 150, 150);
    else
      DrawWall(&counter, p, q, s.heightMax, s.alpha, view, 0, 255, 255, 255);
  }
}

// ---- Kind 37: box with a glowing floor ----

bool CEffectPrim::ProcessKind37() {
  for (PrimSlot& s : m_slots) {
    if (s.active != 1) continue;
    ++s.age;
    if (s.age < 10) {
      s.alpha = static_cast<std::int16_t>(s.alpha + 9);
    } else {
      --s.alpha;
      if (s.alpha <= 0) {
        s.alpha = 0;
        if (s.age > 30) s.active = 0;
      }
    }
    s.heights[0] += 0.005f;
    s.heights[1] += 0.005f;
    s.heights[2] = SinDeg(s.age % 360) * s.heightMax;
  }
  return true;
}

void CEffectPrim::RenderKind37(const Matrix3x4& view) {
  int counter = 0;
  for (const PrimSlot& s : m_slots) {
    if (s.active != 1 || s.alpha <= 0) continue;
    Vector3 p[4];
    WallBox(s, p);
    for (int i = 0; i < 4; ++i)
      DrawWall(&counter, p[i], p[(i + 1) % 4], s.heights[2], s.alpha, view, 1, 255, 255, 255);
    DrawPlainQuad(&counter, s.alpha / 2, p[0], p[1], p[2], p[3], view, 0, false, 255, 255, 255, 0);
    DrawPlainQuad(&counter, s.alpha / 2, p[3], p[2], p[1], p[0], view, 0, false, 255, 255, 255, 0);
  }
}

// ---- Kind 64: breathing box ----

bool CEffectPrim::ProcessKind64() {
  for (PrimSlot& s : m_slots) {
    if (s.active != 1) continue;
    if (++s.age <= 0) continue;
    s.arc = static_cast<std::int16_t>(WallWrap(s.arc + 1));
    if (s.age > s.param) s.alpha = static_cast<std::int16_t>(std::max(s.alpha - 2, 0));
    float h = s.heightMax * (0.65f + 0.35f * SinDeg(s.arc));
    if (s.age < 90) h *= SinDeg(s.age);
    s.heights[2] = h;
    if (s.heights[3] == 4.0f) {
      if (s.heights[6] == 0.0f) {
        s.heights[5] += 1.0f;
        if (s.heights[5] > 200.0f) {
          s.heights[5] = 200.0f;
          s.heights[6] = 1.0f;
        }
      } else {
        s.heights[5] -= 1.0f;
        if (s.heights[5] < 0.0f) {
          s.heights[5] = 0.0f;
          s.heights[6] = 0.0f;
        }
      }
    }
  }
  return true;
}

void CEffectPrim::RenderKind64(const Matrix3x4& view) {
  int counter = 0;
  for (const PrimSlot& s : m_slots) {
    if (s.active != 1 || s.alpha <= 0) continue;
    const float v = s.heights[3];
    int red = 255, green = 255, blue = 255, blend = 0;
    if (v == 1.0f) {
      red = 235, blue = 235, blend = 1;
    } else if (v == 2.0f) {
      red = green = blue = 80, blend = 1;
    } else if (v == 4.0f) {
      blue = WallWhole(s.heights[4] + s.heights[5]) & 0xFF, blend = 1;
    } else if (v != 0.0f) {
      continue;  // no colour of its own: nothing is drawn
    }
    Vector3 p[4];
    WallBox(s, p);
    for (int i = 0; i < 4; ++i)
      DrawWall(&counter, p[i], p[(i + 1) % 4], s.heights[2], s.alpha, view, blend, red, green, blue);
    if (v == 2.0f) {
      const int inner = std::min(s.alpha * 2, 255);
      DrawWall(&counter, p[0], p[2], s.heights[2], inner, view, blend, red, green, blue);
      DrawWall(&counter, p[1], p[3], s.heights[2], inner, view, blend, red, green, blue);
    }
  }
}

// ---- Kind 90: fence with a running light ----

bool CEffectPrim::ProcessKind90() {
  const Vector3 owner = OwnerPosition();
  const bool moved = m_pos.x != owner.x || m_pos.z != owner.z;
  for (int k = 0; k < 4; ++k) {
    PrimSlot& s = m_slots[k];
    if (s.active != 1) continue;
    s.age = std::min(s.age + 1, kWallAgeCap);
    if (s.age < 1) continue;
    if (k >= 2) {
      s.radius += 0.5f;
      if (s.radius > 8.0f * s.heights[0]) s.radius -= 8.0f * s.heights[0];
    }
    WallFenceHeight(s, moved);
  }
  FollowOwnerPosition();
  return true;
}

void CEffectPrim::RenderKind90(const Matrix3x4& view) {
  int counter = 0;
  for (int k = 0; k < 4; ++k) {
    const PrimSlot& s = m_slots[k];
    if (s.active != 1 || s.alpha <= 0) continue;
    const float a = s.heights[0], b = s.heights[1], h = s.heights[2];
    const bool blue = s.heights[4] >= 10.0f;
    const Vector3 corner[4] = {Vector3(a, -1.0f, b), Vector3(a, -1.0f, -b), Vector3(-a, -1.0f, -b),
                               Vector3(-a, -1.0f, b)};
    if (k < 2) {
      for (int i = 0; i < 4; ++i)
        DrawWall(&counter, corner[i], corner[(i + 1) % 4], h, s.alpha, view, 0, blue ? 100 : 200,
                 blue ? 100 : 250, blue ? 250 : 200);
      continue;
    }
    // The running light: a segment of the square's perimeter (taken as 8a), continued onto the next side.
    static constexpr float kDir[4][2] = {{0.0f, -1.0f}, {-1.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 0.0f}};
    const float sideLength = 2.0f * a;
    if (!(sideLength > 0.0f)) continue;
    const float p = s.radius;
    int side = p < sideLength ? 0 : (p < 2.0f * sideLength ? 1 : (p < 3.0f * sideLength ? 2 : 3));
    float from = p - sideLength * static_cast<float>(side);
    float rest = s.heights[3];
    for (int part = 0; part < 2 && rest > 0.0f; ++part, side = (side + 1) % 4, from = 0.0f) {
      const float to = std::min(from + rest, sideLength);
      const Vector3& start = corner[side];
      const Vector3 q1(start.x + kDir[side][0] * from, -1.0f, start.z + kDir[side][1] * from);
      const Vector3 q2(start.x + kDir[side][0] * to, -1.0f, start.z + kDir[side][1] * to);
      DrawWall(&counter, q1, q2, h, s.alpha, view, 0, blue ? 50 : 150, blue ? 50 : 250, blue ? 250 : 150);
      rest -= to - from;
    }
  }
}
