// Wandering lights (kind 130): four small camera-facing lights per slot that meander round the owner,
// brighten, blink out now and then, and fade and reappear elsewhere when they stray from their box; or,
// in mode 1, a single light drifting up and down above the owner.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "effect/prim/EffectPrim.h"
#include "math/AngleTables.h"

namespace {

constexpr int kLightCorner[4] = {2, 0, 3, 1};

int LightWhole(float value) {
  if (!(value > -1e6f && value < 1e6f)) return 0;
  return static_cast<int>(value);
}

float LightSin(float degrees) {
  return SinDeg(LightWhole(degrees));
}

// The wander step of a pair (current, target): up by 3 toward a target above, down by 2 otherwise.
void LightWander(float& current, float& target) {
  if (target > current) {
    current = std::min(current + 3.0f, 359.0f);
    if (current > target) {
      const int whole = LightWhole(current);
      target = whole > 0 ? static_cast<float>(std::rand() % whole) : 0.0f;
    }
  } else {
    current = std::max(current - 2.0f, 0.0f);
    if (target >= current) {
      const int whole = LightWhole(current);
      target = whole > 0 ? static_cast<float>(359 - std::rand() % whole) : 359.0f;
    }
  }
}

// |x| truncated to 16 bits, else |z| when that is below 30: how far a light is out of its box.
int LightReach(const Vector3& p) {
  const int x = std::min(std::abs(LightWhole(p.x)), 32767);
  return x < 30 ? std::min(std::abs(LightWhole(p.z)), 32767) : x;
}

}  // namespace

void CEffectPrim::StepWanderingLight(PrimSlot& s, int light, bool out, bool single) {
  auto bright = static_cast<int>(static_cast<std::int8_t>(s.pointFlags[11 + light]));
  std::uint8_t& blink = s.pointFlags[7 + light];
  Vector3& p = s.corners[kLightCorner[light]];
  if (out) {
    bright -= 2;
    if (bright <= 1) {
      if (single) {
        s.age = 0;
        p = Vector3();
      } else {
        p.x = static_cast<float>(std::rand() % 31 - 15);
        p.z = static_cast<float>(std::rand() % 31 - 15);
      }
    }
  } else {
    const int r = single ? std::rand() % 20 : std::rand() % 125;
    if (r == 0 && bright > 100 && blink == 0) blink = 1;
    if (blink >= 1) {
      ++blink;
      if (blink <= 90)
        bright = std::max(bright - 6, 0);
      else if (blink <= 119)
        bright = std::min(bright + 4, 120);
      if (blink >= 120) blink = 0;
    }
  }
  s.pointFlags[11 + light] =
      static_cast<std::uint8_t>(static_cast<std::int8_t>(std::clamp(bright, -128, 127)));
}

bool CEffectPrim::ProcessKind130() {
  BeginFacingTick();
  for (PrimSlot& s : m_slots) {
    ++s.age;
    if (s.active != 1) continue;
    const bool single = s.pointFlags[0] == 1;
    for (int light = 0; light < (single ? 1 : 4); ++light) {
      const int bright = static_cast<std::int8_t>(s.pointFlags[11 + light]);
      if (bright < 120) s.pointFlags[11 + light] = static_cast<std::uint8_t>(bright + 1);
    }
    const float d = single ? 0.03f : 0.05f;
    for (int i = 0; i < 16; i += 2) LightWander(s.heights[i], s.heights[i + 1]);
    Vector3& a = s.corners[2];
    if (single) {
      a.y += LightSin(s.heights[0]) * d;
    } else {
      a.x += LightSin(s.heights[0]) * d;
      a.z += LightSin(s.heights[2]) * d;
    }
    StepWanderingLight(s, 0, (single && s.age > 3000) || LightReach(a) >= 30, single);
    if (single) break;
    Vector3& b = s.corners[0];
    b.x -= LightSin(s.heights[4]) * d;
    b.z -= LightSin(s.heights[6]) * d;
    StepWanderingLight(s, 1, std::abs(LightWhole(b.x)) >= 30 || std::abs(LightWhole(b.z)) >= 30, false);
    Vector3& c = s.corners[3];
    c.x += LightSin(s.heights[8]) * d;
    c.z -= LightSin(s.heights[10]) * d;
    StepWanderingLight(s, 2, LightReach(c) > 30, false);
    Vector3& dd = s.corners[1];
    dd.x -= LightSin(s.heights[12]) * d;
    dd.z += LightSin(s.heights[14]) * d;
    StepWanderingLight(s, 3, LightReach(dd) > 30, false);
  }
  return true;
}

void CEffectPrim::RenderKind130(const Matrix3x4& view) {
  int counter = 0;
  for (const PrimSlot& s : m_slots) {
    if (s.active != 1) continue;
    Vector3 diamond[4];
    for (int i = 0; i < 4; ++i)
      diamond[i] = Vector3(CosDeg(45 + 90 * i) * s.radius, 0.0f, SinDeg(45 + 90 * i) * s.radius);
    RotateQuad(diamond[0], diamond[1], diamond[2], diamond[3], m_viewYaw, m_viewPitch);
    int red = 70, green = 120, blue = 100;
    switch (s.pointFlags[5]) {
      case 7:
        red = 250, green = 70, blue = 100;
        break;
      case 8:
        red = 250, green = 250, blue = 10;
        break;
      case 10:
        red = green = blue = 250;
        break;
      default:
        break;
    }
    for (int light = 0; light < 4; ++light) {
      const Vector3& at = s.corners[kLightCorner[light]];
      Vector3 c[4];
      for (int i = 0; i < 4; ++i)
        c[i] = Vector3(diamond[i].x + at.x, diamond[i].y + at.y, diamond[i].z + at.z);
      const int alpha = std::max(2 * static_cast<int>(static_cast<std::int8_t>(s.pointFlags[11 + light])), 0);
      DrawPlainQuad(&counter, alpha, c[0], c[1], c[2], c[3], view, 0, false, red, green, blue, 0);
    }
  }
}
