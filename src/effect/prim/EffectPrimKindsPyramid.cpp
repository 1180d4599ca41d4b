// Moving pyramids (kinds 9 and 117): a small textured four-sided pyramid that flies from its owner
// along a direction with a changing speed; kind 9 can stop or change speed near its end, kind 117
// pulses its speed in a six-tick rhythm.
#include <cstdint>
#include <cstdlib>

#include "effect/prim/EffectPrim.h"
#include "render/SceneRenderer.h"

void CEffectPrim::FlyPyramid() {
  m_speed += m_speedAccel;
  m_velocity = DirectionPoint(m_speed);
  m_offset.x += m_velocity.x;
  m_offset.y += m_velocity.y;
  m_offset.z += m_velocity.z;
  m_pos = Vector3(m_anchor.x + m_offset.x, m_anchor.y + m_offset.y, m_anchor.z + m_offset.z);
}

bool CEffectPrim::ProcessKind9() {
  const Vector3 owner = OwnerPosition();
  m_anchor = Vector3(owner.x + m_anchorOffset.x, owner.y + m_anchorOffset.y, owner.z + m_anchorOffset.z);
  if (m_frame == m_keyFrame) {
    m_speed = m_speedTarget;
    m_speedAccel = m_speedAccelTarget;
  }
  FlyPyramid();
  if ((m_flags & kFlagStandOnAnchor) && m_frame == m_stopFrame) {
    m_speed = 0.0f;
    m_speedAccel = 0.0f;
  }
  if (m_flags & kFlagStopRates) {
    if (m_frame == m_duration - 30) {
      m_speed = m_velocityTarget.y;
      m_speedAccel = m_accelTarget.y;
    }
  } else {
    StepAlpha();
  }
  return true;
}

bool CEffectPrim::ProcessKind117() {
  const Vector3 owner = OwnerPosition();
  m_anchor = Vector3(owner.x + m_anchorOffset.x, owner.y + m_anchorOffset.y, owner.z + m_anchorOffset.z);
  if ((m_frame < 550 && m_frame % 6 == 2) || m_frame == 550) {
    m_speed = m_speedTarget;
    m_speedAccel = m_speedAccelTarget;
  } else if (m_frame < 550 && m_frame % 6 == 5) {
    m_speed = 1.18f;
    m_speedAccel = 0.01f;
  }
  FlyPyramid();
  StepAlpha();
  return true;
}

void CEffectPrim::RenderKind9(const Matrix3x4& view) {
  const bool glow = m_slots[0].pointFlags[0] == 3;
  if (glow) {
    const std::uint32_t red = 40 + static_cast<std::uint32_t>(std::rand() % 11);
    const std::uint32_t green = 40 + static_cast<std::uint32_t>(std::rand() % 11);
    m_argb = 0xFF000000u | (red << 16) | (green << 8) | 0xFFu;
  }
  const float s = m_size, h = m_height;
  const Vector3 apex(0.0f, 0.0f, h);
  const Vector3 faces[4][2] = {
      {Vector3(-s, -s, 0.0f), Vector3(s, -s, 0.0f)},
      {Vector3(-s, -s, 0.0f), Vector3(-s, s, 0.0f)},
      {Vector3(-s, s, 0.0f), Vector3(s, s, 0.0f)},
      {Vector3(s, s, 0.0f), Vector3(s, -s, 0.0f)},
  };
  auto place = [&](const Vector3& p) {
    const Vector3 r = TransformPoint(p, m_rotation);
    return Vector3(r.x + m_pos.x, r.y + m_pos.y, r.z + m_pos.z);
  };
  float u = 0.0f;
  for (int f = 0; f < 4; ++f) {
    PrimTriangle& t = m_triangles[f];
    const Vector3 points[3] = {place(faces[f][0]), place(apex), place(faces[f][1])};
    const float uv[3][2] = {{u, 1.0f}, {u, 0.0f}, {u + 0.2f, 1.0f}};
    for (int i = 0; i < 3; ++i) {
      TLVertex& v = MakeProjectedVertex(t.v[i], view, points[i]);
      v.diffuse = m_argb;
      v.u = uv[i][0];
      v.v = uv[i][1];
    }
    t.texture = TextureAt(0);
    // The glowing variant blends additively through the per-primitive list; the ordinary one goes to
    // the alpha-blended list, whose blending these factors name.
    t.srcBlend = 5;
    t.destBlend = glow ? 2 : 6;
    if (g_renderer) g_renderer->AddTriangle(t, glow ? 5u : 1u);
    u += 0.2f;
  }
}
