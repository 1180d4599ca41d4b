// Camera-facing streams, spiral, layered glow and sweeping bands (kinds 131, 133, 134, 136 and 141):
// many camera-facing squares in a fixed arrangement: ten nested glow layers (131), a stream of flames
// from the caster past the target (133), snow flakes flying at the target with a trail (134), a spiral
// of squares with halos climbing round a point (136) and bands sweeping across the view (141).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "effect/prim/EffectPrim.h"
#include "math/AngleTables.h"

namespace {

int StreamWrap(int angle) {
  angle %= 360;
  return angle < 0 ? angle + 360 : angle;
}

float StreamCos(int angle) {
  return CosTable[StreamWrap(angle)];
}

float StreamSin(int angle) {
  return SinTable[StreamWrap(angle)];
}

// Whole degrees (or a whole number) of a float a slot keeps; 0 for a value without one.
int StreamWhole(float value) {
  if (!(value > -1e6f && value < 1e6f)) return 0;
  return static_cast<int>(value);
}

void StreamAge(PrimSlot& slot) {
  if (slot.age < std::numeric_limits<std::int32_t>::max()) ++slot.age;
}

std::int16_t StreamClampAlpha(int alpha) {
  return static_cast<std::int16_t>(std::clamp(alpha, 0, 255));
}

Vector3 StreamAdd(const Vector3& a, const Vector3& b) {
  return Vector3(a.x + b.x, a.y + b.y, a.z + b.z);
}

}  // namespace

void CEffectPrim::ShapedSquare(const PrimSlot& slot, float size, Vector3 (&corners)[4]) const {
  static constexpr int kSteps[3][3] = {{90, 90, 90}, {60, 120, 60}, {130, 50, 130}};
  const int shape = StreamWhole(slot.heights[10]);
  int angle = StreamWrap(slot.arc);
  for (int i = 0; i < 4; ++i) {
    if (i > 0) angle = StreamWrap(angle - (shape >= 0 && shape <= 2 ? kSteps[shape][i - 1] : 0));
    corners[i] = Vector3(StreamCos(angle) * size, 0.0f, StreamSin(angle) * size);
  }
  RotateQuad(corners[0], corners[1], corners[2], corners[3], m_viewYaw, m_viewPitch);
}

// ---- Kind 131: a layered glow ----

bool CEffectPrim::ProcessKind131() {
  UpdateViewAngles();
  if (m_slots[0].pointFlags[4] == 1 && m_owner) m_pos = m_owner->PrimOwnerPosition();
  for (PrimSlot& s : m_slots) {
    if (s.active != 1) continue;
    StreamAge(s);
    if (s.age <= 0) continue;
    float* layer = s.heights;  // layer k (1..10) at index k
    if (s.age < 20)
      for (int k = 1; k <= 10; ++k)
        layer[k] = std::min(layer[k] + 13.0f, 50.0f + 20.0f * static_cast<float>(k));
    if (s.age >= 20)
      for (int k = 1; k <= 9; ++k) layer[k] = std::max(layer[k] - 5.0f, 0.0f);
    if (s.age > 100) {
      layer[10] -= 5.0f;
      if (layer[10] > 0.0f) s.radius *= 1.01f;
      if (layer[10] < 0.0f) layer[10] = 0.0f;
    }
    s.radius *= 1.01f;
  }
  return true;
}

void CEffectPrim::RenderKind131(const Matrix3x4& view) {
  int counter = 0;
  for (const PrimSlot& s : m_slots) {
    if (s.active != 1) continue;
    const bool packed = s.pointFlags[4] == 2;
    for (int k = 10; k >= 1; --k) {
      const float r = static_cast<float>(packed ? 10 - k : 3 * (10 - k)) + s.radius;
      Vector3 c[4];
      for (int i = 0; i < 4; ++i) {
        const int a = 45 + 90 * i;
        c[i] = Vector3(StreamCos(a) * r + s.heights[0], 0.0f, StreamSin(a) * r);
      }
      RotateQuad(c[0], c[1], c[2], c[3], m_viewYaw, m_viewPitch);
      for (Vector3& p : c) p.y -= packed ? 40.0f : 30.0f;
      if (StreamWhole(s.heights[k]) <= 0) continue;
      const int shade = k == 10 ? 55 : 5;
      AddQuad(&counter, StreamWhole(s.heights[k]), c[1], c[0], c[3], c[2], view, 0, s.pointFlags[0], false,
              shade, shade, 255, 0.0f, 1.0f, 0.0f, 1.0f, 0);
    }
  }
}

// ---- Kinds 133 and 134: streams toward the target ----

bool CEffectPrim::ProcessKind133() {
  UpdateViewAngles();
  PrimSlot& s = m_slots[0];
  if (s.active != 1) return true;
  StreamAge(s);
  if (s.age % 4 == 0) {
    ++s.pointFlags[0];
    if (s.pointFlags[0] >= m_frameCount) s.pointFlags[0] = 0;
  }
  int alpha = s.alpha;
  if (s.age < 30) alpha += 10;
  if (s.age > 80) alpha -= 3;
  s.alpha = StreamClampAlpha(alpha);
  return true;
}

Vector3 CEffectPrim::StreamBase() const {
  return Vector3(m_pos.x, m_pos.y - 12.0f, m_pos.z);
}

void CEffectPrim::RenderKind133(const Matrix3x4& view) {
  int counter = 0;
  const int mode = m_slots[0].pointFlags[2];
  const Vector3 base = StreamBase();
  for (const PrimSlot& s : m_slots) {
    if (s.active != 1 || s.alpha < 1) continue;
    if (mode != 0 && mode != 3 && mode != 4) continue;
    const float dist = std::hypot(s.corners[0].x - base.x, s.corners[0].z - base.z);
    const float size = s.radius, pulse = StreamSin(StreamWhole(s.heights[8]));
    for (int k = 4; k <= 17; ++k) {
      const float kf = static_cast<float>(k);
      const float f = (kf * size / 14.0f) * (kf + 46.0f) / 50.0f + 0.05f * size * pulse;
      const float t = dist / 12.0f * kf;
      const Vector3 at = StreamAdd(base, Vector3(StreamCos(s.tilt) * t, 0.0f, StreamSin(s.tilt) * t));
      Vector3 c[4];
      ShapedSquare(s, f, c);
      for (Vector3& p : c) p = StreamAdd(p, at);
      if (mode == 4) {
        const int frame = m_frameCount > 0 ? (s.pointFlags[0] + k) % m_frameCount : 0;
        AddQuad(&counter, s.alpha, c[1], c[0], c[3], c[2], view, 0, frame, true, 255, 150, 150, 0.0f, 1.0f,
                0.0f, 1.0f, 0);
      } else {
        AddQuad(&counter, s.alpha, c[0], c[1], c[2], c[3], view, 1, s.pointFlags[0], true, 255, 255, 255,
                0.0f, 1.0f, 0.0f, 1.0f, 0);
      }
    }
  }
}

bool CEffectPrim::ProcessKind134() {
  UpdateViewAngles();
  for (PrimSlot& s : m_slots) {
    if (s.active != 1) continue;
    s.arc = static_cast<std::int16_t>(StreamWrap(s.arc + 1));
    StreamAge(s);
    int alpha = s.alpha;
    if (s.age < 10) alpha += 25;
    if (s.age > 40) alpha -= 5;
    s.alpha = StreamClampAlpha(alpha);
  }
  return true;
}

void CEffectPrim::RenderKind134(const Matrix3x4& view) {
  static constexpr int kShades[4] = {55, 105, 75, 85};
  int counter = 0;
  const Vector3 base = StreamBase();
  for (const PrimSlot& s : m_slots) {
    if (s.active != 1 || s.alpha < 1) continue;
    const int code = s.pointFlags[2];
    if (code > 3) continue;
    // A travel time of 0 is taken as one tick.
    const float travel = static_cast<float>(std::max<int>(s.pointFlags[5], 1));
    const float dist = std::hypot(s.corners[0].x - base.x, s.corners[0].z - base.z);
    Vector3 shape[4];
    ShapedSquare(s, s.radius * (1.0f + 0.05f * StreamSin(StreamWhole(s.heights[8]))), shape);
    for (int j = 0; j < 5; ++j) {
      const float t =
          std::max(dist / travel * static_cast<float>(s.age) - 2.0f * static_cast<float>(j), 0.0f);
      const Vector3 at = StreamAdd(base, Vector3(StreamCos(s.tilt) * t, 0.0f, StreamSin(s.tilt) * t));
      Vector3 c[4];
      for (int i = 0; i < 4; ++i) c[i] = StreamAdd(shape[i], at);
      const int alpha = j == 0 ? s.alpha : std::max(s.alpha - 100 - 20 * j, 0);
      AddQuad(&counter, alpha, c[1], c[0], c[3], c[2], view, 0, s.pointFlags[0], true, kShades[code],
              kShades[code], 255, 0.0f, 1.0f, 0.0f, 1.0f, 0);
    }
  }
}

// ---- Kind 136: a climbing spiral ----

bool CEffectPrim::ProcessKind136() {
  UpdateViewAngles();
  if (m_owner) m_pos = m_owner->PrimOwnerPosition();
  for (PrimSlot& s : m_slots) {
    if (s.active != 1) continue;
    StreamAge(s);
    if (s.age <= 0) continue;
    s.arc = static_cast<std::int16_t>(StreamWrap(s.arc - 10));
    if (s.age == 1) s.startAngle = static_cast<std::int16_t>(std::rand() % 360);
    if (s.age >= 2 && s.age <= 10) s.alpha = static_cast<std::int16_t>(std::min(s.alpha + 10, 32767));
    if (s.age > 100) {
      s.alpha = static_cast<std::int16_t>(s.alpha - 1);
      if (s.alpha < 0) {
        s.alpha = 0;
        s.active = 0;
      }
    }
  }
  return true;
}

void CEffectPrim::RenderKind136Halo(int* counter, const PrimSlot& slot, const Matrix3x4& view, float scale,
                                    int blendChoice, int red, int green, int blue) {
  const float size = slot.radius, pulse = StreamSin(StreamWhole(slot.heights[8]));
  const float r = scale * size + 0.05f * size * pulse;
  Vector3 c[4];
  for (int i = 0; i < 4; ++i) {
    const int a = slot.arc + 90 * i;
    c[i] = Vector3(StreamCos(a) * r, 0.0f, StreamSin(a) * r);
  }
  RotateQuad(c[0], c[1], c[2], c[3], m_viewYaw, m_viewPitch);
  for (int j = 0; j < 36; ++j) {
    const int theta = static_cast<int>((45LL * j + slot.age) % 360);
    const Vector3 at =
        StreamAdd(slot.corners[0],
                  Vector3(10.0f * StreamCos(theta), -2.0f * static_cast<float>(j), 10.0f * StreamSin(theta)));
    AddQuad(counter, slot.alpha, StreamAdd(c[0], at), StreamAdd(c[1], at), StreamAdd(c[2], at),
            StreamAdd(c[3], at), view, blendChoice, slot.pointFlags[0], true, red, green, blue, 0.0f, 1.0f,
            0.0f, 1.0f, 0);
  }
}

void CEffectPrim::RenderKind136(const Matrix3x4& view) {
  int counter = 0;
  for (PrimSlot& s : m_slots) {
    if (s.active != 1 || s.alpha < 1) continue;
    if (!(s.heights[8] >= 0.0f && s.heights[8] < 360.0f)) s.heights[8] = 0.0f;
    RenderKind136Halo(&counter, s, view, 1.0f, 1, 55, 55, 255);
    RenderKind136Halo(&counter, s, view, 2.0f, 0, 25, 25, 255);
  }
}

// ---- Kind 141: sweeping bands ----

bool CEffectPrim::ProcessKind141() {
  UpdateViewAngles();
  if (m_owner) m_pos = m_owner->PrimOwnerPosition();
  for (PrimSlot& s : m_slots) {
    if (s.active != 1) continue;
    StreamAge(s);
    if (s.age <= 0) continue;
    int sweep = s.startAngle + 5;
    int alpha = s.alpha;
    if (sweep > 100) {
      sweep = 100;
      alpha -= 2;
    }
    s.startAngle = static_cast<std::int16_t>(sweep);
    s.alpha = StreamClampAlpha(alpha);
    s.corners[0] = Vector3(m_pos.x, s.corners[2].y, m_pos.z);
  }
  return true;
}

void CEffectPrim::RenderKind141(const Matrix3x4& view) {
  int counter = 0;
  for (const PrimSlot& s : m_slots) {
    if (s.active != 1 || s.alpha < 1) continue;
    const int a = s.arc;
    const float size = s.radius, half = size / 2.0f;
    const float r1 = size - static_cast<float>(s.startAngle) * size / 50.0f;
    const auto edge = [a, half](int side, float along) {
      return Vector3(StreamCos(a + side) * half + StreamCos(a) * along, 0.0f,
                     StreamSin(a + side) * half + StreamSin(a) * along);
    };
    Vector3 p[4] = {edge(-90, r1), edge(90, r1), edge(90, size), edge(-90, size)};
    RotateQuad(p[0], p[1], p[2], p[3], m_viewYaw, m_viewPitch);
    for (Vector3& q : p) q = StreamAdd(q, s.corners[0]);
    AddQuad(&counter, s.alpha, p[0], p[1], p[2], p[3], view, 0, s.pointFlags[0], true, 100, 100, 255, 0.0f,
            1.0f, 0.0f, 1.0f, 1);
  }
}
