// Wings and frontal dome (kinds 61 and 76): shapes turned to the way an actor faces: a half dome of
// fifteen tiles in front of the launcher in three layers, and two fans of planes behind the local player
// that flap as their pitch breathes.
#include <algorithm>
#include <cstdint>

#include "effect/prim/EffectPrim.h"
#include "math/AngleTables.h"
#include "ui/GameModeLink.h"
#include "world/World.h"

namespace {

int WingWrap(int angle) {
  angle %= 360;
  return angle < 0 ? angle + 360 : angle;
}

int WingWhole(float value) {
  if (!(value > -1e6f && value < 1e6f)) return 0;
  return static_cast<int>(value);
}

// The facing angle of a game object drawn as a render object; 0 for any other or none.
float WingFacing(CGameObject* object) {
  const auto* drawn = dynamic_cast<const CRenderObject*>(object);
  return drawn ? drawn->m_angle : 0.0f;
}

}  // namespace

bool CEffectPrim::ProcessKind61() {
  FollowOwnerPosition();
  const float facing = WingFacing(m_owner ? m_owner->PrimOwnerLauncher() : nullptr);
  for (PrimSlot& s : m_slots) {
    if (s.active != 1) continue;
    ++s.age;
    if (s.age < 2 || s.pointFlags[0] != 1)
      s.startAngle = static_cast<std::int16_t>(WingWrap(WingWhole(facing + 270.0f)));
    else
      s.startAngle = static_cast<std::int16_t>(WingWrap(s.startAngle + 10));
    if (s.age < 10 && s.alpha < 100) s.alpha = static_cast<std::int16_t>(s.alpha + 20);
    if (s.age >= 27) {
      s.heights[0] += 0.1f;
      if (s.alpha > 0) s.alpha = static_cast<std::int16_t>(std::max(s.alpha - 6, 0));
    }
  }
  return true;
}

void CEffectPrim::RenderKind61(const Matrix3x4& view) {
  int counter = 0;
  for (PrimSlot& s : m_slots) {
    if (s.active != 1) continue;
    const float r = s.heightMax;
    int colours[3][3] = {{205, 255, 205}, {155, 255, 155}, {225, 255, 225}};
    if (s.pointFlags[0] == 2 || s.pointFlags[0] == 4) {
      for (auto& c : colours) {
        c[0] = 255;
        c[1] = s.pointFlags[0] == 2 ? 155 : 150;
        c[2] = s.pointFlags[0] == 2 ? 0 : 255;
      }
    }
    const float rho[3] = {r, r + 0.2f, r + 0.4f + s.heights[0]};
    const float shift[3] = {-(r + 2.0f), -r, -r};
    for (int row = 0; row < 3; ++row) {
      const int phi = -45 + 45 * row;
      s.radius = row == 1 ? 3.0f : 2.0f;
      const float half = s.radius;
      for (int lambda = -90; lambda <= 90; lambda += 45) {
        const int theta = WingWrap(s.startAngle + lambda);
        const Vector3 side(CosDeg(theta - 90) * half, 0.0f, SinDeg(theta - 90) * half);
        const Vector3 up(CosDeg(theta) * CosDeg(phi + 90) * half, SinDeg(phi + 90) * half,
                         SinDeg(theta) * CosDeg(phi + 90) * half);
        for (int layer = 0; layer < 3; ++layer) {
          const Vector3 c(CosDeg(theta) * CosDeg(phi) * rho[layer], SinDeg(phi) * rho[layer] + shift[layer],
                          SinDeg(theta) * CosDeg(phi) * rho[layer]);
          const Vector3 p1(c.x - side.x - up.x, c.y - side.y - up.y, c.z - side.z - up.z);
          const Vector3 p2(c.x + side.x - up.x, c.y + side.y - up.y, c.z + side.z - up.z);
          const Vector3 p3(c.x + side.x + up.x, c.y + side.y + up.y, c.z + side.z + up.z);
          const Vector3 p4(c.x - side.x + up.x, c.y - side.y + up.y, c.z - side.z + up.z);
          AddQuad(&counter, s.alpha, p1, p2, p3, p4, view, layer == 2 ? 1 : 0, layer == 2 ? 1 : 0, false,
                  colours[layer][0], colours[layer][1], colours[layer][2], 0.0f, 1.0f, 0.0f, 1.0f, 0);
        }
      }
    }
  }
}

bool CEffectPrim::ProcessKind76() {
  UpdateViewAngles();
  FollowOwnerPosition();
  CWorld* world = GameModeLink().GetWorld();
  const float facing = WingFacing(world ? world->player : nullptr);
  for (int k = 0; k < 4; ++k) {
    PrimSlot& s = m_slots[k];
    if (s.active != 1) continue;
    ++s.age;
    s.tilt = static_cast<std::int16_t>(WingWrap(s.tilt + 1));
    s.heights[0] = -9.0f - 0.17f * static_cast<float>(m_viewPitch - 115);
    s.arc = static_cast<std::int16_t>(WingWhole(20.0f * SinDeg(s.tilt) + 20.0f));
    s.startAngle =
        static_cast<std::int16_t>(WingWrap(WingWhole(facing + (k == 0 || k == 2 ? 135.0f : 45.0f))));
  }
  return true;
}

void CEffectPrim::RenderKind76(const Matrix3x4& view) {
  int counter = 0;
  for (int k = 0; k < 2; ++k) {
    const PrimSlot& s = m_slots[k];
    if (s.active != 1) continue;
    const int theta = s.startAngle;
    const float w = s.radius, base = s.heights[0];
    const Vector3 left(CosDeg(theta - 65) * w, base, SinDeg(theta - 65) * w);
    const Vector3 right(CosDeg(theta + 65) * w, base, SinDeg(theta + 65) * w);
    for (int j = 0; j < 10; ++j) {
      const float rho = j < 5 ? s.heightMax : s.heightMax + 0.5f + 0.5f * SinDeg(s.tilt);
      const int psi = j < 5 ? 3 * j + s.arc : 3 * (j + 10);
      const Vector3 d(CosDeg(theta) * CosDeg(psi) * rho, -SinDeg(psi) * rho,
                      SinDeg(theta) * CosDeg(psi) * rho);
      const Vector3 rightTop(right.x + d.x, right.y + d.y, right.z + d.z);
      const Vector3 leftTop(left.x + d.x, left.y + d.y, left.z + d.z);
      const int m = j % 5;
      if (m == 4) {
        AddQuad(&counter, s.alpha, left, right, rightTop, leftTop, view, 1, 0, false, 205, 205, 255, 0.0f,
                1.0f, 0.0f, 1.0f, 0);
      } else {
        int alpha = s.alpha;
        for (int step = 0; step < 4 - m; ++step) alpha = static_cast<int>(static_cast<float>(alpha) * 0.7f);
        AddQuad(&counter, alpha, left, right, rightTop, leftTop, view, 0, 0, false, 105, 105, 255, 0.0f, 1.0f,
                0.0f, 1.0f, 0);
      }
    }
  }
}
