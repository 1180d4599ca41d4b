// Standing shapes and ground decal (kinds 98, 112, 114, 132, 142 and 143): single objects that stay in
// place: an upright diamond that flares and fades (98), a turning magic circle painted on the ground
// cells (112), a spinning, bobbing cube (114), upright squares that grow, fade and reappear (132), a
// waterfall of animated sheets with a pool and bubbles (142) and a spinning, pulsing flat animation
// above the ground (143).
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "effect/prim/EffectPrim.h"
#include "math/AngleTables.h"
#include "render/TextureMgr.h"
#include "ui/GameModeLink.h"
#include "world/3dGround15.h"
#include "world/World.h"

namespace {

// An angle brought into 0..359 (angles from the spawn may lie anywhere).
int StandingWrap(int angle) {
  angle %= 360;
  return angle < 0 ? angle + 360 : angle;
}

// An angle advanced by a step and wrapped at 360.
std::int16_t StandingTurn(std::int16_t angle, int by) {
  return static_cast<std::int16_t>(StandingWrap(static_cast<int>(angle) + by));
}

float StandingCos(int angle) {
  return CosTable[StandingWrap(angle)];
}

float StandingSin(int angle) {
  return SinTable[StandingWrap(angle)];
}

// A slot's tick counter plus one, held at its largest value.
void StandingAge(PrimSlot& slot) {
  if (slot.age < std::numeric_limits<std::int32_t>::max()) ++slot.age;
}

// The whole part of a float kept by a slot; 0 for a value without one.
int StandingWhole(float value) {
  if (!(value > -1e6f && value < 1e6f)) return 0;
  return static_cast<int>(value);
}

// A texture slot from a float frame: its integer part, low 8 bits as a signed index.
int StandingTextureSlot(float frame) {
  return static_cast<std::int8_t>(StandingWhole(frame) & 0xFF);
}

Vector3 StandingAdd(const Vector3& a, const Vector3& b) {
  return Vector3(a.x + b.x, a.y + b.y, a.z + b.z);
}

}  // namespace

// ---- Kind 98: an upright diamond at the target ----

bool CEffectPrim::ProcessKind98() {
  PrimSlot& s = m_slots[0];
  if (s.active != 1) return true;
  StandingAge(s);
  if (s.age < 50) s.radius += 0.1f;
  const int alpha = s.age <= 5 ? s.alpha + 50 : s.alpha - 3;
  s.alpha = static_cast<std::int16_t>(std::clamp(alpha, 0, 32767));
  return true;
}

void CEffectPrim::RenderKind98(const Matrix3x4& view) {
  int counter = 0;
  for (const PrimSlot& s : m_slots) {
    if (s.active != 1 || s.alpha < 1) continue;
    const float r = s.radius, ca = StandingCos(s.tilt), sa = StandingSin(s.tilt);
    const Vector3& c = s.corners[0];
    AddQuad(&counter, s.alpha, StandingAdd(c, Vector3(0.0f, r, 0.0f)),
            StandingAdd(c, Vector3(-ca * r, 0.0f, -sa * r)), StandingAdd(c, Vector3(0.0f, -r, 0.0f)),
            StandingAdd(c, Vector3(ca * r, 0.0f, sa * r)), view, 0, 0, true, 60, 60, 255, 0.0f, 1.0f, 0.0f,
            1.0f, 0);
  }
}

// ---- Kind 112: a magic circle on the ground ----

bool CEffectPrim::ProcessKind112() {
  for (PrimSlot& s : m_slots) {
    if (s.active != 1) continue;
    s.startAngle = StandingTurn(s.startAngle, 1);
    s.heightMax = 0.5f * StandingSin(s.startAngle) + 1.5f;
  }
  return true;
}

void CEffectPrim::RenderKind112(const Matrix3x4& view) {
  CWorld* world = GameModeLink().GetWorld();
  if (!world || !world->ground) return;
  CTexture* texture = g_texMgr.GetTexture("effect\\magic_target.tga");
  for (const PrimSlot& s : m_slots) {
    if (s.active != 1) continue;
    int cx = 0, cy = 0;
    GameModeLink().WorldToCell(m_pos.x, m_pos.z, cx, cy);
    cx -= 3;
    cy -= 3;
    const float ca = StandingCos(s.startAngle), sa = StandingSin(s.startAngle);
    // The texture over the 7 x 7 cells, turned about their centre and shrunk by the scale; drawn strong,
    // then faint and a little smaller.
    struct Pass {
      std::uint32_t colour;
      float scale;
    };
    const Pass passes[2] = {{0xAA9999FFu, s.heightMax}, {0x559999FFu, s.heightMax + 0.1f}};
    for (int i = 0; i < 7; ++i) {
      for (int j = 0; j < 7; ++j) {
        for (const Pass& pass : passes) {
          float uv[8];
          const int corners[4][2] = {{j, i}, {j + 1, i}, {j, i + 1}, {j + 1, i + 1}};
          for (int k = 0; k < 4; ++k) {
            const float gx = static_cast<float>(corners[k][0]) - 3.5f;
            const float gy = static_cast<float>(corners[k][1]) - 3.5f;
            uv[2 * k] = (pass.scale * (gx * ca + gy * sa) + 3.5f) / 7.0f;
            uv[2 * k + 1] = (pass.scale * (gy * ca - gx * sa) + 3.5f) / 7.0f;
          }
          world->ground->DrawCellTexture(view, cx + j, cy + i, pass.colour, texture, uv);
        }
      }
    }
  }
}

// ---- Kind 114: a spinning, bobbing cube ----

bool CEffectPrim::ProcessKind114() {
  if (m_owner) m_pos = m_owner->PrimOwnerPosition();
  PrimSlot& s = m_slots[0];  // whether active or not
  if (s.alpha < 140) s.alpha = static_cast<std::int16_t>(s.alpha + 2);
  s.tilt = StandingTurn(s.tilt, 1);
  s.startAngle = StandingTurn(s.startAngle, 1);
  return true;
}

void CEffectPrim::RenderKind114(const Matrix3x4& view) {
  int counter = 0;
  for (PrimSlot& s : m_slots) {
    if (s.active != 1) continue;
    const float size = s.radius;
    const float r = 0.8f * size + (StandingSin(s.tilt) + 1.0f) * 0.1f * size;
    const float y = s.heights[0] + 2.0f * StandingSin(s.startAngle);
    Vector3 top[4];
    for (int k = 0; k < 4; ++k) {
      const int a = s.startAngle + 90 * k;
      s.corners[k] = Vector3(StandingCos(a) * r, y, StandingSin(a) * r);
      top[k] = Vector3(s.corners[k].x, y - size, s.corners[k].z);
    }
    const Vector3* c = s.corners;
    const int g = s.pointFlags[0];
    const auto face = [&](const Vector3& p1, const Vector3& p2, const Vector3& p3, const Vector3& p4,
                          int blue) {
      AddQuad(&counter, s.alpha, p1, p2, p3, p4, view, 0, 0, false, g, g, blue, 0.0f, 1.0f, 0.0f, 1.0f, 0);
    };
    face(c[0], c[1], c[2], c[3], 250);
    face(c[0], c[1], top[1], top[0], 220);
    face(c[1], c[2], top[2], top[1], 190);
    face(c[2], c[3], top[3], top[2], 130);
    face(c[3], c[0], top[0], top[3], 160);
    face(top[0], top[1], top[2], top[3], 250);
  }
}

// ---- Kind 132: upright squares that grow, fade and reappear ----

bool CEffectPrim::ProcessKind132() {
  if (m_owner) m_pos = m_owner->PrimOwnerPosition();
  for (PrimSlot& s : m_slots) {
    if (s.active != 1) continue;
    StandingAge(s);
    if (s.age <= 0) continue;  // a delayed square
    s.arc = StandingTurn(s.arc, 1);
    s.heightMax *= 1.02f;
    if (s.heightMax > 20.0f) {
      s.alpha = static_cast<std::int16_t>(std::max(s.alpha - 3, -32768));
      if (s.alpha <= 0) {
        const bool late = StandingWhole(s.heights[5]) >= 2;
        if (late && s.age > 300) {  // switched off for good
          s.alpha = 0;
          s.active = 0;
        } else {
          s.heightMax = 10.0f;
          s.startAngle = static_cast<std::int16_t>(std::rand() % 360);
          s.alpha = late ? 100 : 200;
        }
      }
    }
    const float g = s.heightMax;
    s.heights[2] = std::max(g * 0.9f + 0.1f * g * StandingSin(s.arc), 0.0f);
  }
  return true;
}

void CEffectPrim::RenderKind132(const Matrix3x4& view) {
  int counter = 0;
  static constexpr int kShade[4] = {105, 5, 55, 155};
  for (const PrimSlot& s : m_slots) {
    const float v = s.heights[2];
    if (s.active != 1 || s.alpha < 1 || s.age < 1 || !(v > 0.0f)) continue;
    const float h = v / 2.0f, o = s.heights[4];
    const int a = s.startAngle;
    const Vector3 pa(h * StandingCos(a), h - o, h * StandingSin(a));
    const Vector3 pb(h * StandingCos(a + 180), h - o, h * StandingSin(a + 180));
    // A colour index outside 0..3 takes the first shade.
    const int index = StandingWhole(s.heights[3]);
    const int c = index >= 0 && index <= 3 ? kShade[index] : kShade[0];
    int red = c, green = c, blue = 255, depth = 1;
    switch (StandingWhole(s.heights[5])) {
      case 2:
        green = 255, blue = c;
        break;
      case 3:
        break;
      case 4:
        red = 255, green = 255, blue = c;
        break;
      case 5:
        red = 255;
        blue = c;
        break;
      case 6:
        red = 255;
        break;
      case 7:
        green = 255;
        break;
      case 8:
        red = green = blue = index == 3 ? 255 : c;
        break;
      default:
        depth = 0;
        break;
    }
    AddQuad(&counter, s.alpha, pa, pb, Vector3(pb.x, pb.y - v, pb.z), Vector3(pa.x, pa.y - v, pa.z), view, 0,
            0, false, red, green, blue, 0.0f, 1.0f, 0.0f, 1.0f, depth);
  }
}

// ---- Kind 142: a waterfall ----

bool CEffectPrim::ProcessKind142() {
  for (PrimSlot& s : m_slots)
    if (s.active > 0) StandingAge(s);
  return true;
}

void CEffectPrim::RenderKind142(const Matrix3x4& view) {
  int counter = 0;
  for (const PrimSlot& s : m_slots) {
    if (s.active != 1 || s.alpha < 1) continue;
    const float size = s.radius;
    const int f = s.age % 30;
    const float ca = StandingCos(s.startAngle), sa = StandingSin(s.startAngle);
    const auto at = [ca, sa](float u, float w, float y) {
      return Vector3(ca * u - sa * w, y, sa * u + ca * w);
    };
    const auto sheet = [&](const Vector3& p1, const Vector3& p2, const Vector3& p3, const Vector3& p4,
                           int slot) {
      AddQuad(&counter, s.alpha, p1, p2, p3, p4, view, 1, slot, false, 255, 255, 255, 0.0f, 1.0f, 0.0f, 1.0f,
              0);
    };
    const float half = size / 2.0f;
    sheet(at(half, 0.0f, -2.0f * size), at(-half, 0.0f, -2.0f * size), at(-half, size, -2.0f * size),
          at(half, size, -2.0f * size), 87 + f);
    sheet(at(half, 0.0f, 0.0f), at(-half, 0.0f, 0.0f), at(-half, 0.0f, -size), at(half, 0.0f, -size), f);
    sheet(at(half, 0.0f, -size), at(-half, 0.0f, -size), at(-half, 0.0f, -2.0f * size),
          at(half, 0.0f, -2.0f * size), 30 + f);
    const float b = 0.47f * size;
    sheet(at(b, -1.0f, 0.0f), at(-b, -1.0f, 0.0f), at(-b, -1.0f, -0.6f * size), at(b, -1.0f, -0.6f * size),
          60 + s.age % 27);
  }
}

// ---- Kind 143: a spinning, pulsing flat animation ----

bool CEffectPrim::ProcessKind143() {
  if (m_owner) m_pos = m_owner->PrimOwnerPosition();
  for (PrimSlot& s : m_slots) {
    if (s.active != 1) continue;
    StandingAge(s);
    if (s.heights[2] == 0.0f) {
      s.startAngle = StandingTurn(s.startAngle, 6);
      s.tilt = StandingTurn(s.tilt, 3);
    }
    if (s.age % 4 == 0) {
      s.heights[1] += 1.0f;
      if (s.heights[1] >= static_cast<float>(m_frameCount)) s.heights[1] -= static_cast<float>(m_frameCount);
    }
  }
  return true;
}

void CEffectPrim::RenderKind143(const Matrix3x4& view) {
  int counter = 0;
  for (PrimSlot& s : m_slots) {
    if (s.active != 1) continue;
    const double size = s.radius;
    const float r = static_cast<float>(0.8 * size + (StandingSin(s.tilt) + 1.0) * 0.1 * size);
    for (int k = 0; k < 4; ++k) {
      const int a = s.startAngle + 90 * k;
      s.corners[k] = Vector3(StandingCos(a) * r, s.heights[0], StandingSin(a) * r);
    }
    AddQuad(&counter, s.alpha, s.corners[0], s.corners[1], s.corners[2], s.corners[3], view,
            s.heights[2] == 1.0f ? 1 : 0, StandingTextureSlot(s.heights[1]), false, 255, 255, 255, 0.0f, 1.0f,
            0.0f, 1.0f, 0);
  }
}
