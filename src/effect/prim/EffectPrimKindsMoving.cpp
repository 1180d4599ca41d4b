// Moving shapes: the spiral ribbon and the globe (kinds 10, 11 and 14), flying rings and cones (kinds 12
// and 13) and the free-moving panels (kinds 15 and 16), drawn as world triangles projected into the
// primitive's own buffer.
#include <algorithm>
#include <cstdint>

#include "effect/prim/EffectPrim.h"
#include "math/AngleTables.h"
#include "render/SceneRenderer.h"
#include "res/3dAttr.h"
#include "ui/GameModeLink.h"
#include "world/View.h"
#include "world/World.h"

namespace {

int MovingDegrees(float angle) {
  if (!(angle > -1e6f && angle < 1e6f)) return 0;
  return static_cast<int>(angle);
}

float MovingRadians(float degrees) {
  return DegToRad(MovingDegrees(degrees));
}

Vector3 MovingAdd(const Vector3& a, const Vector3& b) {
  return Vector3(a.x + b.x, a.y + b.y, a.z + b.z);
}

// The u of a ring of segments: a quarter per segment, back to 0 at 1.
void MovingNextU(float& u) {
  u += 0.25f;
  if (u >= 1.0f) u = 0.0f;
}

}  // namespace

bool CEffectPrim::FileWorldTriangle(int* counter, const Matrix3x4& view, const Vector3 (&points)[3],
                                    const float (&uv)[3][2], std::uint32_t colour, CTexture* texture,
                                    unsigned flags) {
  if (*counter < 0 || *counter >= kTriangleCount) return false;
  PrimTriangle& t = m_triangles[*counter];
  for (int i = 0; i < 3; ++i) {
    TLVertex& v = MakeProjectedVertex(t.v[i], view, points[i]);
    v.diffuse = colour;
    v.u = uv[i][0];
    v.v = uv[i][1];
  }
  t.texture = texture;
  // These shapes name no blend factors of their own: the lists that apply per-primitive factors (flag
  // 0x4) draw them additively, the others blend as their list does.
  t.srcBlend = 5;
  t.destBlend = (flags & 0x4u) ? 2u : 6u;
  if (g_renderer) g_renderer->AddTriangle(t, flags);
  ++*counter;
  return true;
}

// ---- Spiral ribbon and globe ----

bool CEffectPrim::ProcessKind10() {
  m_anchor = MovingAdd(OwnerPosition(), m_anchorOffset);
  const int a = MovingDegrees(m_angle), b = MovingDegrees(m_angle + m_angleSpeed);
  const float r = m_radius;
  Vector3* p = m_partPoints;
  p[0] = Vector3(m_anchor.x + SinDeg(a) * r, m_anchor.y, m_anchor.z - CosDeg(a) * r);
  p[1] = Vector3(m_anchor.x + SinDeg(b) * r, m_anchor.y + m_heightSpeed, m_anchor.z - CosDeg(b) * r);
  p[2] = Vector3(p[0].x, p[0].y - m_size, p[0].z);
  p[3] = Vector3(p[1].x, p[1].y - m_size, p[1].z);
  StepAlpha();
  ShiftTrail();
  m_angle += m_angleSpeed;
  m_anchorOffset.y += m_heightSpeed;
  return true;
}

void CEffectPrim::RenderKind10(const Matrix3x4& view) {
  const int parts = std::clamp(m_partCount, 1, kMaxParts);
  int counter = 0;
  for (int i = 0; i < parts; ++i) {
    const PrimPart& part = m_parts[i];
    const Vector3* p = part.points;
    const Vector3 first[3] = {p[0], p[1], p[2]};
    const Vector3 second[3] = {p[3], p[2], p[1]};
    const float uvFirst[3][2] = {{0, 1}, {1, 1}, {0, 0}};
    const float uvSecond[3][2] = {{1, 0}, {0, 0}, {1, 1}};
    FileWorldTriangle(&counter, view, first, uvFirst, part.argb, TextureAt(0), 1);
    FileWorldTriangle(&counter, view, second, uvSecond, part.argb, TextureAt(0), 1);
  }
}

bool CEffectPrim::ProcessKind14() {
  m_anchor = MovingAdd(OwnerPosition(), m_anchorOffset);
  m_pos = m_anchor;
  m_radiusSpeed += m_radiusAccel;
  m_radius += m_radiusSpeed;
  m_angle += m_angleSpeed;
  StepAlpha();
  return true;
}

void CEffectPrim::RenderKind14(const Matrix3x4& view) {
  const float s = m_segmentAngle;
  // A grid step that is not positive never closes the globe: nothing is drawn then.
  if (!(s > 0.0f)) return;
  auto corner = [&](float latitude, float longitude) {
    Matrix3x4 m;
    m.MakeRotationX(MovingRadians(latitude));
    m.RotateY(MovingRadians(longitude));
    return MovingAdd(TransformPoint(Vector3(0.0f, 0.0f, m_radius), m), m_pos);
  };
  int counter = 0;
  float v = 0.0f;
  for (float e = -90.0f; e <= 90.0f - s && counter + 2 <= kTriangleCount; e += s, v += s / 180.0f) {
    float u = 0.0f;
    for (float t = 0.0f; t <= 360.0f - s && counter + 2 <= kTriangleCount; t += s, u += s / 360.0f) {
      const float l1 = m_angle + t, l2 = m_angle + t + s;
      const Vector3 a = corner(e, l1), b = corner(e + s, l1), c = corner(e, l2), d = corner(e + s, l2);
      const float du = s / 360.0f, dv = s / 180.0f;
      const Vector3 first[3] = {a, b, c};
      const float uvFirst[3][2] = {{u, v}, {u, v + dv}, {u + du, v}};
      const Vector3 second[3] = {d, c, b};
      const float uvSecond[3][2] = {{u + du, v + dv}, {u + du, v}, {u, v + dv}};
      FileWorldTriangle(&counter, view, first, uvFirst, m_argb, TextureAt(0), 1);
      FileWorldTriangle(&counter, view, second, uvSecond, m_argb, TextureAt(0), 1);
    }
  }
}

// ---- Flying rings and cones ----

bool CEffectPrim::ProcessKind12() {
  m_anchor = MovingAdd(OwnerPosition(), m_anchorOffset);
  if (m_frame == m_keyFrame) {
    m_radiusAccel = m_speedAccelTarget;
    m_radiusSpeed = m_speedTarget;
  }
  m_speed += m_speedAccel;
  m_angleSpeed += m_angleAccel;
  m_radiusSpeed += m_radiusAccel;
  m_radiusMaxSpeed += m_radiusMaxAccel;
  m_angle += m_angleSpeed;
  m_radius += m_radiusSpeed;
  m_radiusMax += m_radiusMaxSpeed;
  m_partMatrix.MakeRotationX(MovingRadians(m_pitch));
  m_partMatrix.RotateY(MovingRadians(m_angle));
  m_velocity = TransformPoint(Vector3(0.0f, 0.0f, m_speed), m_partMatrix);
  m_offset = MovingAdd(m_offset, m_velocity);
  m_pos = MovingAdd(m_anchor, m_offset);
  m_size = (m_flags & kFlagStandOnAnchor) ? m_radius : std::min(m_radius, m_radiusMax);
  StepAlpha();
  ShiftTrail();
  return true;
}

void CEffectPrim::RenderKind12(const Matrix3x4& view) {
  const float s = m_segmentAngle;
  if (!(s > 0.0f) || s > 360.0f) return;
  const int parts = std::clamp(m_partCount, 1, kMaxParts);
  int counter = 0;
  for (int i = 0; i < parts; ++i) {
    const PrimPart& part = m_parts[i];
    const float inner = part.radius - m_size, outer = part.radius;
    auto point = [&](int t, float r) {
      return MovingAdd(TransformPoint(Vector3(CosDeg(t) * r, SinDeg(t) * r, 0.0f), m_partMatrix),
                       part.position);
    };
    float u = 0.0f;
    for (float a = 0.0f; a <= 360.0f - s && counter + 2 <= kTriangleCount; a += s) {
      const int ta = static_cast<int>(a), tb = static_cast<int>(a + s);
      const Vector3 first[3] = {point(ta, inner), point(tb, inner), point(ta, outer)};
      const float uvFirst[3][2] = {{u, 1.0f}, {u + 0.25f, 1.0f}, {u, 0.0f}};
      const Vector3 second[3] = {point(tb, outer), point(ta, outer), point(tb, inner)};
      const float uvSecond[3][2] = {{u + 0.25f, 0.0f}, {u, 0.0f}, {u + 0.25f, 1.0f}};
      FileWorldTriangle(&counter, view, first, uvFirst, part.argb, TextureAt(0),
                        static_cast<unsigned>(m_blend));
      FileWorldTriangle(&counter, view, second, uvSecond, part.argb, TextureAt(0),
                        static_cast<unsigned>(m_blend));
      MovingNextU(u);
    }
  }
}

bool CEffectPrim::ProcessKind13() {
  m_anchor = MovingAdd(OwnerPosition(), m_anchorOffset);
  m_speed += m_speedAccel;
  m_pitchSpeed += m_pitchAccel;
  m_heightSpeed += m_heightAccel;
  m_topRadiusSpeed += m_topRadiusAccel;
  m_radiusMaxSpeed += m_radiusMaxAccel;
  m_pitch += m_pitchSpeed;
  m_angleSpeed += m_angleAccel;
  m_angle += m_angleSpeed;
  m_partMatrix.MakeRotationX(MovingRadians(m_pitch));
  m_partMatrix.RotateY(MovingRadians(m_angle));
  m_velocity = TransformPoint(Vector3(0.0f, -m_speed, 0.0f), m_partMatrix);
  m_offset = MovingAdd(m_offset, m_velocity);
  m_pos = MovingAdd(m_anchor, m_offset);
  m_angle += m_angleSpeed;
  m_topRadius += m_topRadiusSpeed;
  m_radiusMax += m_radiusMaxSpeed;
  m_height = std::min(m_height + m_heightSpeed, m_heightMax);
  if ((m_flags & kFlagStandOnAnchor) && m_frame == m_fadeOutFrame)
    m_topRadiusSpeed = -(m_topRadius / static_cast<float>(m_duration - m_frame + 1));
  StepAlpha();
  StepTextureFrame();
  return true;
}

void CEffectPrim::RenderKind13(const Matrix3x4& view) {
  const float s = m_segmentAngle;
  if (!(s > 0.0f) || s > 360.0f) return;
  auto point = [&](int t, float r, float y) {
    return MovingAdd(TransformPoint(Vector3(CosDeg(t) * r, y, SinDeg(t) * r), m_partMatrix), m_pos);
  };
  CTexture* texture = TextureAt(m_animFrame);
  int counter = 0;
  float u = 0.0f;
  for (float a = 0.0f; a <= 360.0f - s && counter + 2 <= kTriangleCount; a += s) {
    const int ta = static_cast<int>(a), tb = static_cast<int>(a + s);
    const Vector3 bottomA = point(ta, m_radiusMax, 0.0f), bottomB = point(tb, m_radiusMax, 0.0f);
    const Vector3 topA = point(ta, m_topRadius, -m_height), topB = point(tb, m_topRadius, -m_height);
    const Vector3 first[3] = {bottomA, topA, bottomB};
    const float uvFirst[3][2] = {{u, 1.0f}, {u, 0.0f}, {u + 0.25f, 1.0f}};
    const Vector3 second[3] = {topB, bottomB, topA};
    const float uvSecond[3][2] = {{u + 0.25f, 0.0f}, {u + 0.25f, 1.0f}, {u, 0.0f}};
    FileWorldTriangle(&counter, view, first, uvFirst, m_argb, texture, 1);
    FileWorldTriangle(&counter, view, second, uvSecond, m_argb, texture, 1);
    MovingNextU(u);
  }
}

// ---- Free-moving panels ----

bool CEffectPrim::ProcessKind15() {
  m_anchor = MovingAdd(OwnerPosition(), m_anchorOffset);
  if (m_frame == m_keyFrame) {
    m_keyApplied = 1;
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
    m_widthSpeedTarget = m_heightSpeedTarget = m_speedTarget = kNoTarget;
    m_widthAccelTarget = m_heightAccelTarget = m_speedAccelTarget = kNoTarget;
    m_velocityTarget = Vector3(kNoTarget, kNoTarget, kNoTarget);
    m_accelTarget = Vector3(kNoTarget, kNoTarget, kNoTarget);
  }
  m_velocity = MovingAdd(m_velocity, m_acceleration);
  m_widthSpeed += m_widthAccel;
  m_speed += m_speedAccel;
  m_heightSpeed += m_heightAccel;
  m_angleSpeed += m_angleAccel;
  m_pitchSpeed += m_pitchAccel;
  if (!(m_flags & kFlagPanelBallistic)) m_velocity = DirectionPoint(m_speed);
  m_offset = MovingAdd(m_offset, m_velocity);
  if ((m_flags & kFlagPanelHoming) && m_owner) {
    const Vector3 goal = m_owner->PrimOwnerOffset();
    if (DistanceTo(goal.x, goal.z) <= 3.0f) {
      m_arrived = 1;
      return true;
    }
    // Otherwise the heading stays the object's facing angle, which m_angle is.
  }
  m_pos = MovingAdd(m_anchor, m_offset);
  m_width += m_widthSpeed;
  m_height += m_heightSpeed;
  m_angle += m_angleSpeed;
  m_pitch += m_pitchSpeed;
  if (m_height > m_heightMax) {
    m_heightSpeed = 0.0f;
    m_heightAccel = 0.0f;
  }
  const CView* view = GameModeLink().GetView();
  const float cameraTurn = view ? view->longitude : 0.0f, cameraTilt = view ? view->latitude : 0.0f;
  if (m_flags & kFlagPanelTiltToCamera) {
    m_rotation.MakeRotationZ(MovingRadians(cameraTilt));
    m_rotation.RotateY(MovingRadians(m_angle));
  } else if (m_flags & kFlagPanelFaceCamera) {
    m_angle = cameraTurn + 90.0f;
    m_spin = cameraTilt;
    m_rotation.MakeRotationX(MovingRadians(m_pitch));
    m_rotation.RotateZ(MovingRadians(m_spin));
    m_rotation.RotateY(MovingRadians(m_angle));
  } else {
    m_rotation.MakeRotationZ(MovingRadians(m_spin));
    m_rotation.RotateX(MovingRadians(m_pitch));
    m_rotation.RotateY(MovingRadians(m_angle));
  }
  if (m_flags & kFlagStopRates) {
    m_vMin = static_cast<float>(m_stopFrame) / 10.0f;
    m_vMax = m_vMin + 1.0f;
    ++m_stopFrame;
    if (m_stopFrame >= 10 || m_stopFrame < 0) m_stopFrame = 0;
  }
  if ((m_flags & kFlagPanelTellOffset) && m_owner)
    m_owner->SetPrimOwnerOffset(MovingAdd(m_anchorOffset, m_offset));
  if (m_flags & kFlagAbsoluteAnchor) {
    CWorld* world = GameModeLink().GetWorld();
    if (world && world->attr && m_pos.y > world->attr->GetHeight(m_pos.x, m_pos.z)) {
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
  StepTextureFrame();
  return true;
}

void CEffectPrim::RenderKind15(const Matrix3x4& view) {
  const float w = m_width;
  float top = -m_height, bottom = m_height;
  if (m_flags & kFlagPulseAlpha) {  // 0x80 here: the rectangle stands on its point
    top = -2.0f * m_height;
    bottom = 0.0f;
  }
  if (m_flags & kFlagJitterHeading) bottom = 0.0f;  // 0x8 here: the bottom edge at the point
  auto place = [&](float x, float y) {
    return MovingAdd(TransformPoint(Vector3(x, y, 0.0f), m_rotation), m_pos);
  };
  const Vector3 c0 = place(w, top), c1 = place(-w, top), c2 = place(w, bottom), c3 = place(-w, bottom);
  const Vector3 first[3] = {c0, c1, c2};
  const float uvFirst[3][2] = {{0.0f, m_vMin}, {1.0f, m_vMin}, {0.0f, m_vMax}};
  const Vector3 second[3] = {c3, c2, c1};
  const float uvSecond[3][2] = {{1.0f, m_vMax}, {0.0f, m_vMax}, {1.0f, m_vMin}};
  int counter = 0;
  CTexture* texture = TextureAt(m_animFrame);
  FileWorldTriangle(&counter, view, first, uvFirst, m_argb, texture, static_cast<unsigned>(m_blend));
  FileWorldTriangle(&counter, view, second, uvSecond, m_argb, texture, static_cast<unsigned>(m_blend));
}

void CEffectPrim::RenderKind16(const Matrix3x4& view) {
  const float h = m_height, w = m_width;
  const Vector3 rects[2][4] = {
      {Vector3(-h, 0.0f, w), Vector3(-h, 0.0f, -w), Vector3(h, 0.0f, w), Vector3(h, 0.0f, -w)},
      {Vector3(0.0f, -h, w), Vector3(0.0f, -h, -w), Vector3(0.0f, h, w), Vector3(0.0f, h, -w)},
  };
  CTexture* texture = TextureAt(m_animFrame);
  int counter = 0;
  for (const auto& r : rects) {
    Vector3 c[4];
    for (int i = 0; i < 4; ++i) c[i] = MovingAdd(TransformPoint(r[i], m_partMatrix), m_pos);
    const Vector3 first[3] = {c[0], c[1], c[2]};
    const float uvFirst[3][2] = {{0, 1}, {1, 1}, {0, 0}};
    const Vector3 second[3] = {c[3], c[2], c[1]};
    const float uvSecond[3][2] = {{1, 0}, {0, 0}, {1, 1}};
    FileWorldTriangle(&counter, view, first, uvFirst, m_argb, texture, 1);
    FileWorldTriangle(&counter, view, second, uvSecond, m_argb, texture, 1);
  }
}
