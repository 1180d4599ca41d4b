// Droplets and bubbles (kinds 29 and 80): four small camera-facing squares per active slot that fall,
// rise or wander round the primitive and fade with their height; kind 29 follows its effect, kind 80
// stays where it was placed and lets its bubbles rise and start again below.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "effect/prim/EffectPrim.h"
#include "math/AngleTables.h"

namespace {

// Droplet d's corner, the indexes of its two wandering angles, and the signs of its drift.
struct DropletLayout {
  int corner;
  int angleA, angleB;
  float signX, signZ;
};
constexpr DropletLayout kDroplets[4] = {
    {2, 0, 2, 1.0f, 1.0f}, {0, 4, 6, -1.0f, -1.0f}, {3, 8, 10, 1.0f, -1.0f}, {1, 12, 14, -1.0f, 1.0f}};

int DropletDegrees(float angle) {
  if (!(angle > -1e6f && angle < 1e6f)) return 0;
  return static_cast<int>(angle);
}

// One wandering pair: down while at or above the target, up otherwise; a new target on the other
// side once it is reached.
void DropletWander(float& angleValue, float& targetValue, int down, int up) {
  int angle = DropletDegrees(angleValue);
  const int target = DropletDegrees(targetValue);
  if (angle >= target) {
    angle = std::max(angle - down, 0);
    if (angle <= target) targetValue = static_cast<float>(angle > 0 ? 359 - std::rand() % angle : 359);
  } else {
    angle = std::min(angle + up, 359);
    if (angle > target) targetValue = static_cast<float>(angle > 0 ? std::rand() % angle : 0);
  }
  angleValue = static_cast<float>(angle);
}

void DropletWanderAll(PrimSlot& s, int down, int up) {
  for (int i = 0; i < 16; i += 2) DropletWander(s.heights[i], s.heights[i + 1], down, up);
}

// A droplet's alpha by its style and height.
int DropletAlpha(int style, int droplet, float y, int fadeCounter) {
  float a;
  if (style <= 1 || style == 11) {
    const float top = (style == 11 && droplet == 0) ? -40.0f : -20.0f;
    a = y < top ? 250.0f + 25.0f * (y - top) : 250.0f;
  } else if (style == 14 || style == 16) {
    if (y > -10.0f)
      a = 150.0f - 15.0f * (y + 10.0f);
    else
      a = y >= -40.0f ? 100.0f : 0.0f;
  } else if (style == 15) {
    a = 255.0f - 2.0f * static_cast<float>(fadeCounter);
  } else if (y > -0.5f) {
    a = -100.0f * y;
  } else {
    a = y >= -4.0f ? 50.0f : 50.0f + 15.0f * (y + 4.0f);
  }
  if (!(a > 0.0f)) return 0;
  return a < 1e6f ? static_cast<int>(a) : 1000000;
}

}  // namespace

void CEffectPrim::RenderKind29(const Matrix3x4& view) {
  int counter = 0;
  for (PrimSlot& s : m_slots) {
    if (s.active != 1) continue;
    Vector3 square[4];
    for (int i = 0; i < 4; ++i)
      square[i] = Vector3(s.radius * CosDeg(45 + 90 * i), 0.0f, s.radius * SinDeg(45 + 90 * i));
    RotateQuad(square[0], square[1], square[2], square[3], m_viewYaw, m_viewPitch);
    const int style = static_cast<std::int8_t>(s.pointFlags[0]);
    for (int d = 0; d < 4; ++d) {
      const Vector3& at = s.corners[kDroplets[d].corner];
      Vector3 c[4];
      for (int i = 0; i < 4; ++i) c[i] = Vector3(square[i].x + at.x, square[i].y + at.y, square[i].z + at.z);
      const float y = c[0].y;
      const int alpha = DropletAlpha(style, d, y, s.pointFlags[1 + d]);
      auto draw = [&](int red, int green, int blue, int times) {
        for (int t = 0; t < times; ++t)
          AddQuad(&counter, alpha, c[0], c[1], c[2], c[3], view, 0, 0, false, red, green, blue, 0.0f, 1.0f,
                  0.0f, 1.0f, 0);
      };
      if (style == 15) {
        const int sub = s.pointFlags[5];
        if (sub == 7)
          draw(250, 70, 100, 1);
        else if (sub == 8)
          draw(250, 250, 10, 1);
        else
          draw(70, 120, 100, 1);
        continue;
      }
      if (y > 0.0f) continue;
      switch (style) {
        case 0:
          draw(255, 255, 255, 2);
          break;
        case 1:
          draw(80, 80, 255, 2);
          break;
        case 3:
          draw(255, 255, 55, 1);
          break;
        case 10:
        case 14:
          draw(255, 255, 255, 1);
          break;
        case 11:
          if (d == 0) draw(155, 155, 155, 1);
          break;
        default:
          draw(70, 120, 100, 1);
          break;
      }
    }
  }
}

bool CEffectPrim::ProcessKind29() {
  BeginFacingTick();
  for (PrimSlot& s : m_slots) {
    if (s.active != 1) continue;
    DropletWanderAll(s, 2, 3);
    const int style = static_cast<std::int8_t>(s.pointFlags[0]);
    for (int d = 0; d < 4; ++d) {
      const DropletLayout& l = kDroplets[d];
      Vector3& p = s.corners[l.corner];
      const float sa = SinDeg(DropletDegrees(s.heights[l.angleA]));
      const float sb = SinDeg(DropletDegrees(s.heights[l.angleB]));
      if (style == 14) {
        if (p.y > -40.0f) {
          const float sign = d == 3 ? -1.0f : 1.0f;
          p.x += sign * 0.1f * sa;
          p.z -= sign * 0.1f * sb;
        }
        if (p.y > 0.0f) p = Vector3(0.0f, -40.0f, 0.0f);
        p.y += s.heightMax;
      } else if (style == 16) {
        if (p.y > 0.0f) p = Vector3(static_cast<float>(std::rand() % 35 - 17), -40.0f, 0.0f);
        p.y += s.heightMax;
      } else if (style == 15) {
        p.x += l.signX * 0.1f * sa;
        p.z += l.signZ * 0.1f * sb;
        const int tx = std::abs(DropletDegrees(p.x)), tz = std::abs(DropletDegrees(p.z));
        std::uint8_t& fade = s.pointFlags[1 + d];
        if (tx >= 11 || (tx <= 9 && tz >= 11)) fade = static_cast<std::uint8_t>(std::min(fade + 5, 255));
        if (fade > 119) {
          fade = 0;
          p.x = 0.0f;
          p.z = 0.0f;
        }
      } else {
        if (p.y < 0.0f) {
          p.x += l.signX * 0.15f * sa;
          p.z += l.signZ * 0.15f * sb;
        }
        const float top = (style == 11 && d == 0) ? -50.0f : -30.0f;
        if (p.y < top) {
          p.y = static_cast<float>(std::rand() % 100);
          p.x = 0.0f;
          p.z = 0.0f;
          if (style == 11) {
            p.x = static_cast<float>(std::rand() % 15 - 8);
            p.z = static_cast<float>(std::rand() % 15 - 8);
          }
        }
        p.y -= s.heightMax;
      }
    }
  }
  return true;
}

bool CEffectPrim::ProcessKind80() {
  UpdateViewAngles();
  for (PrimSlot& s : m_slots) {
    if (s.active != 1) continue;
    DropletWanderAll(s, 1, 1);
    for (int d = 0; d < 4; ++d) {
      const DropletLayout& l = kDroplets[d];
      Vector3& p = s.corners[l.corner];
      if (p.y < 0.0f) {
        p.x += l.signX * 0.01f * SinDeg(DropletDegrees(s.heights[l.angleA]));
        p.z += l.signZ * 0.01f * SinDeg(DropletDegrees(s.heights[l.angleB]));
      }
      if (p.y < -8.0f) {
        const float x =
            static_cast<float>(s.pointFlags[12] != 0 ? std::rand() % 25 - 12 : std::rand() % 45 - 22);
        const float y = static_cast<float>(std::rand() % 30);
        const float z = static_cast<float>(std::rand() % 11 - 5);
        p = s.pointFlags[11] == 1 ? Vector3(z, y, x) : Vector3(x, y, z);
      }
      p.y -= s.heightMax;
    }
  }
  return true;
}
