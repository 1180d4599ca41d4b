// Ring crowns (kinds 146, 149 and 158): rings of 20 textured quads round the primitive whose wall
// breathes in a wave or follows a bell profile: a breathing crown drawn as a white base and a coloured
// glow, an opening flower that lays its wall down and starts again, and a drifting crescent.
#include <algorithm>
#include <cstdint>

#include "effect/prim/EffectPrim.h"
#include "math/AngleTables.h"
#include "ui/GameModeLink.h"

namespace {

int CrownWrap(int angle) {
  angle %= 360;
  return angle < 0 ? angle + 360 : angle;
}

// The breathing wave of kinds 149 and 158 on slot k.
void CrownWave(PrimSlot& s, int k, float amplitude) {
  const int phase = k < 2 ? (s.age + 90 * k) % 360 : (2 * (s.age + 45 * k)) % 360;
  for (int j = 0; j < 21; ++j)
    s.heights[j] = s.heightMax + s.heightMax * amplitude * SinDeg(9 * j) * SinDeg(phase);
}

}  // namespace

template <class Points, class Quad>
void CEffectPrim::WalkCrown(const PrimSlot& s, Points points, Quad quad) {
  const int step = s.arc / 20;
  if (step <= 0) return;
  Vector3 prevFoot, prevTop;
  for (int n = 0, a = 0; a <= s.arc; ++n, a += step) {
    const int i = std::min(n, 20);
    const int theta = (s.arc == 360 && i == 20) ? s.startAngle : CrownWrap(s.startAngle + a);
    Vector3 foot, top;
    points(theta, s.heights[i], foot, top);
    if (n > 0) quad(i - 1, prevFoot, foot, top, prevTop);
    prevFoot = foot;
    prevTop = top;
  }
}

int CEffectPrim::CrownTexture(const PrimSlot& s, int divisor) const {
  if (m_frameCount <= 0) return 0;
  const int frame = (s.age / divisor) % m_frameCount;
  return frame < 0 ? frame + m_frameCount : frame;
}

// ---- Kind 149: breathing crown ----

bool CEffectPrim::ProcessKind149() {
  FollowOwnerPosition();
  for (int k = 0; k < 4; ++k) {
    PrimSlot& s = m_slots[k];
    if (s.active != 1) continue;
    if (++s.age <= 0) continue;
    s.startAngle = static_cast<std::int16_t>(CrownWrap(s.startAngle + 3));
    if (s.age < 30 && s.alpha < 100) s.alpha = static_cast<std::int16_t>(std::min(s.alpha + 3, 100));
    if (s.age > m_duration - 46) s.alpha = static_cast<std::int16_t>(std::max(s.alpha - 2, 0));
    CrownWave(s, k, 0.3f);
  }
  return true;
}

void CEffectPrim::RenderKind149(const Matrix3x4& view) {
  int counter = 0;
  for (const PrimSlot& s : m_slots) {
    if (s.active != 1 || s.arc < 0) continue;
    const int param = s.param;
    if (param > 10) continue;  // no glow of its own: nothing is drawn
    struct Glow {
      float scheme;
      int factor;
    };
    Glow glow{17.0f, 3};
    switch (param) {
      case 3:
        glow = {18.0f, 3};
        break;
      case 4:
        glow = {19.0f, 2};
        break;
      case 5:
        glow = {20.0f, 2};
        break;
      case 6:
        glow = {5.0f, 2};
        break;
      case 7:
        glow = {21.0f, 2};
        break;
      case 8:
        glow = {22.0f, 2};
        break;
      case 9:
        glow = {30.0f, GameModeLink().SimplifiedEffects() ? 1 : 2};
        break;
      case 10:
        glow = {6.0f, 3};
        break;
      default:
        break;
    }
    const int glowAlpha = std::min(s.alpha * glow.factor, 255);
    const int texture = CrownTexture(s, param == 10 ? 3 : 1);
    const float rho = s.radius + SinDeg(s.startAngle);
    const float ct = CosDeg(s.tilt), st = SinDeg(s.tilt);
    WalkCrown(
        s,
        [&](int theta, float h, Vector3& foot, Vector3& top) {
          foot = Vector3(rho * CosDeg(theta), 0.0f, rho * SinDeg(theta));
          top = Vector3(foot.x + h * ct * CosDeg(theta), -h * st, foot.z + h * ct * SinDeg(theta));
        },
        [&](int column, const Vector3& p1, const Vector3& p2, const Vector3& p3, const Vector3& p4) {
          if (param != 10) {
            m_size = 0.0f;
            AddSchemeQuad(&counter, column, s.alpha, p1, p2, p3, p4, view, texture);
          }
          m_size = glow.scheme;
          AddSchemeQuad(&counter, column, glowAlpha, p1, p2, p3, p4, view, texture);
        });
  }
}

// ---- Kind 158: opening flower ----

bool CEffectPrim::ProcessKind158() {
  FollowOwnerPosition();
  for (int k = 0; k < 4; ++k) {
    PrimSlot& s = m_slots[k];
    if (s.active != 1) continue;
    if (++s.age <= 0) continue;
    --s.tilt;
    s.radius += 0.07f;
    if (s.tilt < 10) {
      s.tilt = 10;
      s.alpha = 0;
    }
    if (s.radius < 3.5f) {
      s.alpha = static_cast<std::int16_t>(s.alpha + 10);
    } else {
      s.alpha = static_cast<std::int16_t>(s.alpha - 3);
      if (s.alpha < 1) {
        s.alpha = 0;
        s.radius = 2.87f;
        s.tilt = 74;
      }
    }
    CrownWave(s, k, 0.15f);
  }
  return true;
}

void CEffectPrim::RenderKind158(const Matrix3x4& view) {
  int counter = 0;
  for (const PrimSlot& s : m_slots) {
    if (s.active != 1 || s.age <= 0 || s.arc < 0) continue;
    const float ct = CosDeg(s.tilt), st = SinDeg(s.tilt);
    const int texture = CrownTexture(s, 1);
    WalkCrown(
        s,
        [&](int theta, float h, Vector3& foot, Vector3& top) {
          foot = Vector3(s.radius * CosDeg(theta), 5.0f, s.radius * SinDeg(theta));
          top = Vector3(foot.x + h * ct * CosDeg(theta), foot.y - h * st, foot.z + h * ct * SinDeg(theta));
        },
        [&](int column, const Vector3& p1, const Vector3& p2, const Vector3& p3, const Vector3& p4) {
          AddSchemeQuad(&counter, column, s.alpha, p1, p2, p3, p4, view, texture);
        });
  }
}

// ---- Kind 146: swept crescent ----

bool CEffectPrim::ProcessKind146() {
  static constexpr float kBell[21] = {0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f,
                                      1.0f, 1.0f, 1.0f, 1.0f, 0.9f, 0.8f, 0.7f, 0.6f, 0.5f, 0.4f};
  for (PrimSlot& s : m_slots) {
    if (s.active != 1) continue;
    if (++s.age <= 0) continue;
    const int d = CrownWrap(s.startAngle - 15);
    s.corners[1].x += CosDeg(d);
    s.corners[1].z += SinDeg(d);
    if (s.startAngle > 359) s.startAngle = static_cast<std::int16_t>(s.startAngle - 360);
    if (s.age < 10) {
      s.alpha = static_cast<std::int16_t>(std::min(s.alpha + 25, 250));
    } else {
      s.alpha = static_cast<std::int16_t>(s.alpha - 10);
      if (s.alpha < 0) {
        s.tilt = static_cast<std::int16_t>(s.tilt - 20);
        s.alpha = 0;
        s.age = 0;
        s.radius -= 0.4f;
        if (s.tilt < 41) {
          s.tilt = 40;
          s.active = 0;
        }
      }
    }
    for (int j = 0; j < 21; ++j) {
      float h = s.heightMax * kBell[j];
      if (s.age < 16) h *= SinDeg(6 * s.age);
      s.heights[j] = h < 0.0f ? 0.0f : h;
    }
  }
  return true;
}

void CEffectPrim::RenderKind146(const Matrix3x4& view) {
  const float dx = m_slots[0].corners[1].x, dz = m_slots[0].corners[1].z;
  int counter = 0;
  for (const PrimSlot& s : m_slots) {
    if (s.active != 1 || s.age <= 0 || s.arc < 0) continue;
    const float ct = CosDeg(s.tilt), st = SinDeg(s.tilt);
    const int texture = CrownTexture(s, 1);
    const float scheme = s.corners[3].x;
    WalkCrown(
        s,
        [&](int theta, float h, Vector3& foot, Vector3& top) {
          foot = Vector3(s.radius * CosDeg(theta) - 0.75f * dx, 0.0f, s.radius * SinDeg(theta) - 0.75f * dz);
          top = Vector3((s.radius + h * ct) * CosDeg(theta) - dx, -h * st,
                        (s.radius + h * ct) * SinDeg(theta) - dz);
        },
        [&](int column, const Vector3& p1, const Vector3& p2, const Vector3& p3, const Vector3& p4) {
          m_size = scheme;
          AddSchemeQuad(&counter, column, s.alpha, p1, p2, p3, p4, view, texture);
        });
  }
}
