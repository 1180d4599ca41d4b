// Kinds 17 to 22 that no effect of this system spawns but the kind table lists: an invisible moving
// point (18), a screen wedge (19), a falling streak (20) and a screen-aligned quad on a moving point
// (22). Kind 17 has no routine; kind 20's fall is the dispatcher's own.
#include <algorithm>
#include <cstdint>

#include "effect/prim/EffectPrim.h"
#include "math/AngleTables.h"
#include "render/SceneRenderer.h"
#include "res/3dAttr.h"
#include "ui/GameModeLink.h"
#include "world/World.h"

namespace {

int MiscDegrees(float angle) {
  if (!(angle > -1e6f && angle < 1e6f)) return 0;
  return static_cast<int>(angle);
}

}  // namespace

void CEffectPrim::StepPanelColour() {
  if (m_flags & kFlagHoldLastFrame) {
    bool step = m_red != 254 && m_green != 254 && m_blue != 254;
    if (!step) {
      if (m_colourHold > 0) ++m_colourHoldCount;
      if (m_colourHoldCount >= m_colourHold) {
        m_colourHoldCount = 0;
        step = true;
      }
    }
    if (step) {
      m_red += m_redStep;
      m_green += m_greenStep;
      m_blue += m_blueStep;
    }
    for (int* c : {&m_red, &m_green, &m_blue}) {
      if (*c > 254) *c = 0;
      if (*c < 0) *c = 254;
    }
  } else {
    m_red = std::clamp(m_red + m_redStep, 0, 255);
    m_green = std::clamp(m_green + m_greenStep, 0, 255);
    m_blue = std::clamp(m_blue + m_blueStep, 0, 255);
  }
}

bool CEffectPrim::ProcessKind18() {
  const Vector3 owner = OwnerPosition();
  m_anchor = Vector3(owner.x + m_anchorOffset.x, owner.y + m_anchorOffset.y, owner.z + m_anchorOffset.z);
  m_speed += m_speedAccel;
  m_heightSpeed += m_heightAccel;
  m_partMatrix.MakeRotationX(DegToRad(MiscDegrees(m_pitch)));
  m_partMatrix.RotateY(DegToRad(MiscDegrees(m_angle)));
  m_velocity = TransformPoint(Vector3(0.0f, -m_speed, 0.0f), m_partMatrix);
  m_offset = Vector3(m_offset.x + m_velocity.x, m_offset.y + m_velocity.y, m_offset.z + m_velocity.z);
  m_pos = Vector3(m_anchor.x + m_offset.x, m_anchor.y + m_offset.y, m_anchor.z + m_offset.z);
  m_angle += m_angleSpeed;
  m_height = std::min(m_height + m_heightSpeed, m_heightMax);
  StepAlpha();
  StepTextureFrame();
  return true;
}

bool CEffectPrim::ProcessKind19() {
  return ProcessScreenPointSpin(m_width);
}

void CEffectPrim::RenderKind19(const Matrix3x4& view) {
  // The same wedge as kind 3's.
  RenderKind3(view);
}

void CEffectPrim::RenderKind20(const Matrix3x4& view) {
  PrimTriangle& t = m_triangles[0];
  TLVertex foot, top;
  MakeProjectedVertex(foot, view, m_pos);
  MakeProjectedVertex(top, view, Vector3(m_pos.x, m_pos.y - 10.0f, m_pos.z));
  t.v[0] = foot;
  t.v[0].diffuse = 0x9CFFFFFFu;
  t.v[1] = foot;
  t.v[1].x += 1.0f;
  t.v[1].diffuse = 0x9BFFFFFFu;
  t.v[2] = top;
  t.v[2].diffuse = 0x9BFFFFFFu;
  for (TLVertex& v : t.v) v.rhw = 0.999999f;
  t.texture = nullptr;
  // Filed where per-triangle factors apply: alpha blending suits the streak's colours.
  t.srcBlend = 5;
  t.destBlend = 6;
  if (g_renderer) g_renderer->AddTriangle(t, 5);
}

bool CEffectPrim::ProcessKind22() {
  if (m_frame == m_keyFrame) {
    auto apply = [](float target, float& live) {
      if (target != kNoTarget) live = target;
    };
    apply(m_widthSpeedTarget, m_widthSpeed);
    apply(m_heightSpeedTarget, m_heightSpeed);
    apply(m_speedTarget, m_speed);
    apply(m_widthAccelTarget, m_widthAccel);
    apply(m_heightAccelTarget, m_heightAccel);
    apply(m_speedAccelTarget, m_speedAccel);
    apply(m_velocityTarget.x, m_velocity.x);
    apply(m_velocityTarget.y, m_velocity.y);
    apply(m_velocityTarget.z, m_velocity.z);
    apply(m_accelTarget.x, m_acceleration.x);
    apply(m_accelTarget.y, m_acceleration.y);
    apply(m_accelTarget.z, m_acceleration.z);
  }
  m_velocity = Vector3(m_velocity.x + m_acceleration.x, m_velocity.y + m_acceleration.y,
                       m_velocity.z + m_acceleration.z);
  m_speed += m_speedAccel;
  m_widthSpeed += m_widthAccel;
  m_heightSpeed += m_heightAccel;
  m_angleSpeed += m_angleAccel;
  m_pitchSpeed += m_pitchAccel;
  if (m_flags & (kFlagPanelHoming | kFlagPanelBallistic)) m_velocity = DirectionPoint(m_speed);
  m_offset = Vector3(m_offset.x + m_velocity.x, m_offset.y + m_velocity.y, m_offset.z + m_velocity.z);
  if ((m_flags & kFlagPanelHoming) && m_owner) {
    const Vector3 goal = m_owner->PrimOwnerOffset();
    if (DistanceTo(goal.x, goal.z) <= 3.0f) {
      m_arrived = 1;
      return false;
    }
  }
  m_pos = Vector3(m_anchor.x + m_anchorOffset.x + m_offset.x, m_anchor.y + m_anchorOffset.y + m_offset.y,
                  m_anchor.z + m_anchorOffset.z + m_offset.z);
  m_width += m_widthSpeed;
  m_height += m_heightSpeed;
  m_angle += m_angleSpeed;
  m_pitch += m_pitchSpeed;
  if (m_height > m_heightMax) {
    m_heightSpeed = 0.0f;
    m_heightAccel = 0.0f;
  }
  if ((m_flags & kFlagPanelTellOffset) && m_owner)
    m_owner->SetPrimOwnerOffset(
        Vector3(m_offset.x + m_anchorOffset.x, m_offset.y + m_anchorOffset.y, m_offset.z + m_anchorOffset.z));
  if (m_flags & kFlagAbsoluteAnchor) {
    CWorld* world = GameModeLink().GetWorld();
    if (world && world->attr && world->attr->GetHeight(m_pos.x, m_pos.z) < m_pos.y) {
      m_flags &= ~kFlagAbsoluteAnchor;
      m_frame = m_duration - 25;
      m_speed = 0.0f;
      if (m_owner) m_owner->SetPrimOwnerWorkFlag(1);
    }
  }
  if ((m_flags & kFlagFaceCamera) && m_bobPeriod != 0 && m_frame % m_bobPeriod == 0)
    m_heightSpeed = -m_heightSpeed;
  StepPanelColour();
  StepAlpha();
  return StepTextureFrame();
}

void CEffectPrim::RenderKind22(const Matrix3x4& view) {
  if (!g_renderer) return;
  float x = 0.0f, y = 0.0f, rhw = 0.0f;
  g_renderer->ProjectPoint(m_pos, view, x, y, rhw);
  const float scale = g_renderer->ScaleByProjection(rhw);
  const float w = m_width * scale, h = m_height * scale;
  auto put = [&](TLVertex& v, float vx, float vy, float u, float tv) {
    v = TLVertex{};
    v.x = vx;
    v.y = vy;
    v.z = 0.8f;
    v.rhw = 1.0f;
    v.diffuse = m_argb;
    v.u = u;
    v.v = tv;
  };
  PrimTriangle& a = m_triangles[0];
  put(a.v[0], x, y, 0.0f, 0.0f);
  put(a.v[1], x + w, y, 1.0f, 0.0f);
  put(a.v[2], x, y - h, 0.0f, 1.0f);
  PrimTriangle& b = m_triangles[1];
  put(b.v[0], x + w, y, 1.0f, 0.0f);
  put(b.v[1], x, y - h, 0.0f, 1.0f);
  put(b.v[2], x + w, y - h, 1.0f, 1.0f);
  for (PrimTriangle* t : {&a, &b}) {
    t->texture = TextureAt(m_animFrame);
    t->srcBlend = 5;
    t->destBlend = (m_blend & 0x4) ? 2u : 6u;
    g_renderer->AddTriangle(*t, static_cast<unsigned>(m_blend));
  }
}
