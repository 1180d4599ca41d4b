// Sparks and flying particles (kinds 27, 32, 52, 78, 86 and 92): sparkles circling their owner with a
// wobble, a glowing wisp orbiting its owner with halos, embers that rise and burst outward, squares
// tumbling down and fading at the ground, and flat darts flying out along the ground.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "effect/prim/EffectPrim.h"
#include "math/AngleTables.h"

namespace {

int ParticleWhole(float value) {
  if (!(value > -1e6f && value < 1e6f)) return 0;
  return static_cast<int>(value);
}

int ParticleWrap(int angle) {
  angle %= 360;
  return angle < 0 ? angle + 360 : angle;
}

// A wandering value (v, t): a degree a tick toward its target, a new target on the other side once
// passed.
void ParticleWander(float& value, float& target) {
  if (target > value) {
    value = std::min(value + 1.0f, 359.0f);
    if (value > target) {
      const int whole = ParticleWhole(value);
      target = whole > 0 ? static_cast<float>(std::rand() % whole) : 0.0f;
    }
  } else {
    value = std::max(value - 1.0f, 0.0f);
    if (value <= target) {
      const int whole = ParticleWhole(value);
      target = whole > 0 ? static_cast<float>(359 - std::rand() % whole) : 359.0f;
    }
  }
}

float ParticleSin(float degrees) {
  return SinDeg(ParticleWhole(degrees));
}

void ParticleFadeOut(std::int16_t& alpha, int step) {
  alpha = static_cast<std::int16_t>(std::max(alpha - step, 0));
}

}  // namespace

void CEffectPrim::FacingSquareAt(int* counter, const Vector3& at, float r, int firstAngle, int alpha,
                                 const Matrix3x4& view, int blendChoice, int texture, bool absolute, int red,
                                 int green, int blue) {
  Vector3 c[4];
  for (int i = 0; i < 4; ++i) {
    const int theta = firstAngle + 90 * i;
    c[i] = Vector3(CosDeg(theta) * r, 0.0f, SinDeg(theta) * r);
  }
  RotateQuad(c[0], c[1], c[2], c[3], m_viewYaw, m_viewPitch);
  for (Vector3& p : c) p = Vector3(p.x + at.x, p.y + at.y, p.z + at.z);
  AddQuad(counter, alpha, c[0], c[1], c[2], c[3], view, blendChoice, texture, absolute, red, green, blue,
          0.0f, 1.0f, 0.0f, 1.0f, 0);
}

// ---- Kind 27: circling sparkles ----

bool CEffectPrim::ProcessKind27() {
  BeginFacingTick();
  static constexpr int kCorner[4] = {2, 0, 3, 1};
  static constexpr float kSign[4][2] = {{1.0f, 1.0f}, {-1.0f, -1.0f}, {1.0f, -1.0f}, {-1.0f, 1.0f}};
  for (PrimSlot& s : m_slots) {
    if (s.active != 1) continue;
    ParticleWander(s.heights[0], s.heights[1]);
    ParticleWander(s.heights[2], s.heights[3]);
    const float w1 = 2.5f * ParticleSin(s.heights[0]), w2 = 2.5f * ParticleSin(s.heights[2]);
    for (int k = 0; k < 4; ++k) {
      float& angle = s.heights[4 + k];
      angle = static_cast<float>(ParticleWrap(ParticleWhole(angle) - 1));
      Vector3& p = s.corners[kCorner[k]];
      p.x = 20.0f * ParticleSin(angle);
      p.z = 20.0f * CosDeg(ParticleWhole(angle));
      if (p.y < 0.0f) {
        p.x += kSign[k][0] * w1;
        p.z += kSign[k][1] * w2;
      }
    }
  }
  return true;
}

void CEffectPrim::RenderKind27(const Matrix3x4& view) {
  static constexpr int kCorner[4] = {2, 0, 3, 1};
  int counter = 0;
  for (const PrimSlot& s : m_slots) {
    if (s.active != 1) continue;
    const bool green = s.pointFlags[1] == 2;
    for (int k = 0; k < 4; ++k) {
      const Vector3& p = s.corners[kCorner[k]];
      if (p.y > 0.0f) continue;
      float alpha = green ? 150.0f : 130.0f;
      if (p.y < -1.0f) alpha = (p.y + 1.0f) * 4.0f + 130.0f;
      const int a = alpha > 0.0f ? static_cast<int>(alpha) : 0;
      FacingSquareAt(&counter, p, s.radius, 45, a, view, 0, 0, false, green ? 155 : 255, 255,
                     green ? 155 : 255);
    }
  }
}

// ---- Kind 32: orbiting wisp ----

bool CEffectPrim::ProcessKind32() {
  BeginFacingTick();
  PrimSlot& s = m_slots[0];
  if (s.active != 1) return true;
  ++s.age;
  if (s.age < 201) ++s.alpha;
  ParticleWander(s.heights[0], s.heights[1]);
  ParticleWander(s.heights[2], s.heights[3]);
  ParticleWander(s.heights[4], s.heights[5]);
  const int c = static_cast<std::int8_t>(s.pointFlags[0]);
  float& orbit = s.heights[6];
  if (c == 0 || c >= 20) {
    orbit += 1.0f;
  } else if (c >= 1 && c <= 9) {
    if (s.age % 2 == 0) orbit += 1.0f;
  } else if (c >= 10 && c <= 19) {
    const int period = c - 9;
    if (m_variant == 0) {
      if (s.age % period == 0) orbit += 1.0f;
      s.radius = 6.0f;
      s.heights[7] = -15.0f;
    } else if (m_variant == 1) {
      if (s.age % period == 0) orbit += 15.0f;
      s.heights[7] = std::max(s.heights[7] - 0.1f, -30.0f);
      s.radius = std::min(s.radius + 0.02f, 10.0f);
    }
  }
  if (orbit >= 360.0f) orbit -= 360.0f;
  const float w1 = ParticleSin(s.heights[0]), w2 = ParticleSin(s.heights[2]), w3 = ParticleSin(s.heights[4]);
  const float so = ParticleSin(orbit), co = CosDeg(ParticleWhole(orbit));
  Vector3& p = s.corners[0];
  if (s.heights[10] == 1.0f) {
    p = Vector3(0.7f * w1 + 5.5f * so, 0.7f * w3, 0.7f * w2 + 5.5f * co);
  } else {
    const float k = (c == 0 || c >= 20) ? 1.0f : 0.5f;
    p = Vector3(k * w1 + 7.0f * so, k * w3, k * w2 + 7.0f * co);
  }
  p.y += s.heights[7];
  s.heights[8] += static_cast<float>(5 + std::rand() % 5);
  if (s.heights[8] >= 360.0f) s.heights[8] -= 360.0f;
  return true;
}

void CEffectPrim::RenderKind32(const Matrix3x4& view) {
  const PrimSlot& s = m_slots[0];
  if (s.active != 1 || s.alpha < 1) return;
  const int c = static_cast<std::int8_t>(s.pointFlags[0]);
  const float pulse = 0.05f * s.radius * ParticleSin(s.heights[8]);
  int counter = 0;
  auto diamond = [&](float k, int alpha, int blend, int red, int green, int blue) {
    FacingSquareAt(&counter, s.corners[0], k * s.radius + pulse, 0, alpha, view, blend, 0, false, red, green,
                   blue);
  };
  if (c == 21) {
    diamond(3.0f, s.alpha / 2, 0, 0, 0, 255);
    diamond(1.7f, s.alpha, 0, 0, 0, 255);
  } else if (c == 20) {
    diamond(1.3f, s.alpha, 0, 0, 0, 255);
  }
  const int bodyBlend = m_variant == 1 ? 0 : 10;
  switch (c) {
    case 1:
      diamond(1.0f, s.alpha, 0, 68, 42, 30);
      break;
    case 10:
      diamond(1.0f, s.alpha, bodyBlend, 255, 50, 50);
      break;
    case 11:
      diamond(1.0f, s.alpha, bodyBlend, 200, 200, 50);
      break;
    case 12:
      diamond(1.0f, s.alpha, bodyBlend, 50, 50, 255);
      break;
    case 13:
      diamond(1.0f, s.alpha, bodyBlend, 255, 255, 255);
      break;
    case 20:
    case 21:
      diamond(1.0f, s.alpha, 0, 40, 40, 255);
      break;
    default:
      diamond(1.0f, s.alpha, 0, 0, 0, 255);
      break;
  }
  switch (c) {
    case 1:
      diamond(0.5f, s.alpha, 0, 255, 255, 255);
      break;
    case 10:
      diamond(0.5f, s.alpha, 0, 255, 50, 50);
      break;
    case 11:
      diamond(0.5f, s.alpha, 0, 200, 200, 50);
      break;
    case 12:
      diamond(0.5f, s.alpha, 0, 50, 50, 255);
      break;
    case 13:
      diamond(0.5f, s.alpha, 0, 100, 150, 100);
      break;
    case 20:
      diamond(0.5f, s.alpha, 0, 150, 150, 255);
      break;
    case 21:
      diamond(0.5f, s.alpha, 0, 250, 250, 255);
      break;
    default:
      diamond(0.5f, s.alpha, 0, 255, 255, 0);
      break;
  }
}

// ---- Kind 52: embers ----

bool CEffectPrim::ProcessKind52() {
  BeginFacingTick();
  for (PrimSlot& s : m_slots) {
    if (s.active != 1) continue;
    if (++s.age <= 0) continue;
    if (s.age % 3 == 0) {
      s.corners[3] = s.corners[1];
      s.corners[1] = s.corners[2];
      s.corners[2] = s.corners[0];
    }
    const int start = static_cast<std::int8_t>(s.pointFlags[2]);
    std::uint8_t flicker = 0;
    if (s.age >= start + 160 && s.age <= start + 180) {
      const int m = s.age % 20;
      flicker = (m == 15 || m == 19) ? 1 : (m == 17 ? 2 : 0);
    }
    s.pointFlags[3] = flicker;
    s.startAngle = static_cast<std::int16_t>(ParticleWrap(s.startAngle + 5));
    Vector3& p = s.corners[0];
    if (s.pointFlags[1] == 0) {
      p.y -= 0.25f;
      if (s.age > 154) {
        s.pointFlags[1] = 1;
        s.alpha = 250;
      }
    } else {
      const float speed = s.radius;
      p.y += SinDeg(s.arc) * speed + 0.02f;
      p.x += CosDeg(s.arc) * speed * CosDeg(s.tilt);
      p.z += CosDeg(s.arc) * speed * SinDeg(s.tilt);
      s.radius *= 0.98f;
      ParticleFadeOut(s.alpha, 1 + (std::rand() % 2 == 0 ? 1 : 0));
    }
    if (s.age > 2000) {
      s.age = 0;
      s.pointFlags[1] = 0;
      s.tilt = static_cast<std::int16_t>(std::rand() % 360);
      s.corners[0] = Vector3(m_pos.x - 15.0f, m_pos.y, m_pos.z);
      s.radius = 0.4f + 0.004f * static_cast<float>(std::rand() % 100);
    }
  }
  return true;
}

void CEffectPrim::RenderKind52(const Matrix3x4& view) {
  int counter = 0;
  for (const PrimSlot& s : m_slots) {
    if (s.active != 1 || s.alpha <= 0) continue;
    int red = 255, green = 70, blue = 255;
    switch (s.pointFlags[0]) {
      case 0:
        red = 70, green = 70, blue = 255;
        break;
      case 1:
        red = 255, green = 70, blue = 70;
        break;
      case 2:
        red = 70, green = 255, blue = 70;
        break;
      case 3:
        red = 255, green = 255, blue = 90;
        break;
      default:
        break;
    }
    int texture = 0, head = s.alpha, trail = s.alpha / 2;
    if (s.pointFlags[3] != 0) {
      texture = s.pointFlags[3];
      red = green = blue = 255;
      head /= 4;
      trail /= 4;
    }
    FacingSquareAt(&counter, s.corners[0], s.heightMax, s.startAngle, head, view, 0, texture, true, red,
                   green, blue);
    FacingSquareAt(&counter, s.corners[2], s.heightMax - 0.5f, s.startAngle, trail, view, 0, texture, true,
                   red, green, blue);
  }
}

// ---- Kind 78: tumbling squares ----

bool CEffectPrim::ProcessKind78() {
  for (PrimSlot& s : m_slots) {
    if (s.active != 1) continue;
    ++s.age;
    s.tilt = static_cast<std::int16_t>(ParticleWrap(s.tilt + 2));
    Vector3& p = s.corners[0];
    p.y += s.radius;
    if (p.y > -10.0f) {
      s.alpha = static_cast<std::int16_t>(s.alpha - 10);
      if (s.alpha < 0) {
        s.alpha = 0;
        // The fall count stops at 3: counted on for ever it would wrap round and start the falls again.
        if (s.arc < 3) ++s.arc;
        if (s.arc < 3) {
          p.x = static_cast<float>(std::rand() % 101 - 50);
          p.z = static_cast<float>(std::rand() % 101 - 50);
          p.y = -110.0f - static_cast<float>(std::rand() % 50);
          s.age = 0;
        }
      }
    }
    if (s.age < 60 && s.alpha < 250) s.alpha = static_cast<std::int16_t>(std::min(s.alpha + 5, 250));
  }
  return true;
}

void CEffectPrim::RenderKind78(const Matrix3x4& view) {
  int counter = 0;
  for (const PrimSlot& s : m_slots) {
    if (s.active != 1) continue;
    const float r = s.heightMax, ct = CosDeg(s.tilt), st = SinDeg(s.tilt);
    Vector3 c[4];
    for (int i = 0; i < 4; ++i) {
      const int theta = s.startAngle + 90 * i;
      c[i] = Vector3(CosDeg(theta) * r + s.corners[0].x, SinDeg(theta) * r * ct + s.corners[0].y,
                     SinDeg(theta) * r * st + s.corners[0].z);
    }
    AddQuad(&counter, s.alpha, c[0], c[1], c[2], c[3], view, 0, 0, false, ParticleWhole(s.heights[0]) & 0xFF,
            ParticleWhole(s.heights[1]) & 0xFF, ParticleWhole(s.heights[2]) & 0xFF, 0.0f, 1.0f, 0.0f, 1.0f,
            0);
  }
}

// ---- Kinds 86 and 92: darts ----

void CEffectPrim::FlyDarts(bool aim) {
  for (PrimSlot& s : m_slots) {
    if (s.active != 1) continue;
    if (++s.age <= 0) continue;
    if (s.age == 1 && aim) {
      std::int16_t heading = 0;
      VectorToDegrees(m_offset.x - m_pos.x, m_offset.z - m_pos.z, heading);
      const int turn = s.pointFlags[1] == 1 ? std::rand() % 11 - 5 : std::rand() % 31 - 15;
      s.startAngle = static_cast<std::int16_t>(ParticleWrap(heading + turn));
    }
    float& speed = s.heights[1];
    if (s.age >= 2 && s.age <= 10) {
      s.alpha = static_cast<std::int16_t>(s.alpha + 10);
      speed *= 1.02f;
    } else if (s.age >= 11) {
      s.alpha = static_cast<std::int16_t>(s.alpha - 5);
      speed *= 1.04f;
      if (s.alpha < 0) {
        s.alpha = 0;
        s.active = 0;
      }
    }
    s.corners[0].x += CosDeg(s.startAngle) * speed;
    s.corners[0].z += SinDeg(s.startAngle) * speed;
  }
}

bool CEffectPrim::ProcessKind86() {
  FlyDarts(true);
  return true;
}

bool CEffectPrim::ProcessKind92() {
  FlyDarts(false);
  return true;
}

void CEffectPrim::RenderKind86(const Matrix3x4& view) {
  int counter = 0;
  for (const PrimSlot& s : m_slots) {
    if (s.active != 1 || s.alpha <= 0) continue;
    Vector3 c[4];
    for (int i = 0; i < 4; ++i) {
      const int theta = s.startAngle + 45 + 90 * i;
      c[i] = Vector3(s.corners[0].x + CosDeg(theta) * s.radius, s.corners[0].y,
                     s.corners[0].z + SinDeg(theta) * s.radius);
    }
    const bool animated = s.pointFlags[1] == 1;
    const int texture = animated && s.age > 0 ? (s.age / 6) % 4 : 0;
    AddQuad(&counter, s.alpha, c[0], c[1], c[2], c[3], view, 1, texture, true, animated ? 205 : 200,
            animated ? 205 : 200, 255, 0.0f, 1.0f, 0.0f, 1.0f, 0);
  }
}
