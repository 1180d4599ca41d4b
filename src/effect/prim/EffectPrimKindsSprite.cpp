// Sprite particles (kinds 5, 6, 7, 8 and 21): an .act/.spr animation at a moving 3D point, with an
// optional fading trail of earlier positions: a spray with wander and drift, a bouncing drop, a rise
// spiralling round the owner and a corkscrew. RenderKind5 draws them and the scripted sprite kinds.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "effect/prim/EffectPrim.h"
#include "math/AngleTables.h"
#include "render/RenderGlobals.h"
#include "render/SceneRenderer.h"
#include "res/3dAttr.h"
#include "res/ActRes.h"
#include "res/SprRes.h"
#include "ui/GameModeLink.h"
#include "world/View.h"
#include "world/World.h"

namespace {

// A random whole number from a to b.
int SpritePrimRandom(int a, int b) {
  return a + std::rand() % (b - a + 1);
}

// Whole degrees of a float angle (truncated) for the tables.
int SpritePrimDegrees(float angle) {
  if (!(angle > -1e6f && angle < 1e6f)) return 0;
  return static_cast<int>(angle);
}

Vector3 SpritePrimAdd(const Vector3& a, const Vector3& b) {
  return Vector3(a.x + b.x, a.y + b.y, a.z + b.z);
}

// The ground height of the current map at a point; none without a map.
bool SpritePrimGroundHeight(float x, float z, float& height) {
  CWorld* world = GameModeLink().GetWorld();
  if (!world || !world->attr) return false;
  height = world->attr->GetHeight(x, z);
  return true;
}

}  // namespace

Vector3 CEffectPrim::DirectionPoint(float distance) const {
  const float* m = m_partMatrix.m;
  return Vector3(m[6] * distance + m[9], m[7] * distance + m[10], m[8] * distance + m[11]);
}

Vector3 CEffectPrim::OwnerPosition() const {
  return m_owner ? m_owner->PrimOwnerPosition() : m_anchor;
}

bool CEffectPrim::ProcessSpray(bool followsOwner) {
  // Kind 5 follows its owner; kind 21 stays where its owner was at attach time.
  const Vector3 base =
      followsOwner ? SpritePrimAdd(OwnerPosition(), m_anchorOffset) : SpritePrimAdd(m_anchor, m_anchorOffset);
  if (followsOwner) m_anchor = base;
  if (m_frame == m_keyFrame) {
    m_velocity = m_velocityTarget;
    m_acceleration = m_accelTarget;
  }
  m_speed += m_speedAccel;
  m_sizeSpeed += m_sizeAccel;
  if (m_flags & kFlagBallistic) {
    m_velocity = SpritePrimAdd(m_velocity, m_acceleration);
    m_offset = SpritePrimAdd(m_offset, m_velocity);
    m_spin += m_spinSpeed;
    m_size += m_sizeSpeed;
  } else if ((m_flags & kFlagStandOnAnchor) || m_frame > m_moveStartFrame) {
    m_velocity = DirectionPoint(m_speed);
    m_offset = SpritePrimAdd(m_offset, m_velocity);
    m_spin += m_spinSpeed;
    m_size += m_sizeSpeed;
  }
  // A period of 0 never comes round: the drift, wander and jitter keep their values then.
  const bool periodTick = m_stopFrame != 0 && m_frame % m_stopFrame == 0;
  if (m_flags & kFlagDrift) {
    if (periodTick) {
      m_stopFrame = SpritePrimRandom(12, 19);
      m_drift.x = static_cast<float>(SpritePrimRandom(5, 9)) / 100.0f;
      if (std::rand() % 2) m_drift.x = -m_drift.x;
    }
    m_offset.x += m_drift.x;
  }
  if ((m_flags & kFlagWander) && m_stopFrame != 0 && m_frame % m_stopFrame == 0) {
    m_speed = static_cast<float>(SpritePrimRandom(15, 49)) / 100.0f;
    m_angle += static_cast<float>(SpritePrimRandom(-40, 39));
    m_pitch += static_cast<float>(SpritePrimRandom(-40, 39));
    m_partMatrix.MakeRotationY(DegToRad(SpritePrimDegrees(m_angle)));
    m_partMatrix.RotateX(DegToRad(SpritePrimDegrees(m_pitch)));
    m_stopFrame = SpritePrimRandom(5, 14);
  }
  if ((m_flags & kFlagJitterHeading) && m_stopFrame != 0 && m_frame % m_stopFrame == 0) {
    m_angle += static_cast<float>(SpritePrimRandom(-5, 4));
    m_pitch += static_cast<float>(SpritePrimRandom(-5, 4));
    m_partMatrix.MakeRotationX(DegToRad(SpritePrimDegrees(m_pitch)));
    m_partMatrix.RotateY(DegToRad(SpritePrimDegrees(m_angle)));
    m_stopFrame = SpritePrimRandom(5, 19);
  }
  m_pos = SpritePrimAdd(base, m_offset);
  if (followsOwner && (m_flags & kFlagHoming) && m_owner) {
    const Vector3 goal = m_owner->PrimOwnerOffset();
    if (DistanceTo(goal.x, goal.z) <= 3.0f) return false;
  }
  if (m_flags & kFlagFaceCamera) {
    const CView* view = GameModeLink().GetView();
    m_spin = m_angle - (view ? view->longitude : 0.0f);
  }
  StepAlpha();
  ShiftTrail();
  return StepActFrame();
}

bool CEffectPrim::ProcessKind5() {
  return ProcessSpray(true);
}

bool CEffectPrim::ProcessKind21() {
  return ProcessSpray(false);
}

bool CEffectPrim::ProcessKind6() {
  m_anchor = SpritePrimAdd(OwnerPosition(), m_anchorOffset);
  m_speed += m_speedAccel;
  if (m_speed < 0.0f) m_speed = 0.0f;
  m_riseSpeed += m_riseAccel;
  m_velocity = DirectionPoint(m_speed);
  m_offset.x += m_velocity.x;
  m_offset.z += m_velocity.z;
  m_offset.y += m_riseSpeed;
  m_pos = SpritePrimAdd(m_anchor, m_offset);
  m_size += m_sizeSpeed;
  float ground = 0.0f;
  if (m_riseSpeed > 0.0f && SpritePrimGroundHeight(m_pos.x, m_pos.z, ground) && m_pos.y > ground) {
    m_riseSpeed /= -1.5f;
    if (m_bounceSound == 1) {
      const std::string wave = "effect\\EF_Coin" + std::to_string(SpritePrimRandom(1, 3)) + ".wav";
      PlayWaveFromHere(wave.c_str());
    }
  }
  StepAlpha();
  ShiftTrail();
  return StepActFrame();
}

bool CEffectPrim::ProcessKind7() {
  m_radiusSpeed += m_radiusAccel;
  m_radius += m_radiusSpeed;
  m_angleSpeed += m_angleAccel;
  m_angle += m_angleSpeed;
  m_riseSpeed += m_riseAccel;
  m_anchorOffset.y += m_riseSpeed;
  m_anchor = SpritePrimAdd(OwnerPosition(), m_anchorOffset);
  m_spin += m_spinSpeed;
  if (m_frame == m_keyFrame) {
    m_riseSpeed = m_speedTarget;
    m_riseAccel = m_speedAccelTarget;
  }
  if (m_radiusKeysOn) {
    const std::size_t keys =
        std::min(m_alphaKeyTimes.size(), std::min(m_alphaKeyValues.size(), m_alphaKeyMaxValues.size()));
    if (keys > 0) {
      if (m_alphaKeyIndex < 0 || static_cast<std::size_t>(m_alphaKeyIndex) >= keys) m_alphaKeyIndex = 0;
      const std::size_t i = static_cast<std::size_t>(m_alphaKeyIndex);
      if (static_cast<float>(m_frame) == m_alphaKeyTimes[i]) {
        m_radiusSpeed = m_alphaKeyValues[i];
        m_radiusAccel = m_alphaKeyMaxValues[i];
        ++m_alphaKeyIndex;
      }
    }
  }
  m_partMatrix.MakeRotationY(DegToRad(SpritePrimDegrees(m_angle)));
  m_offset = DirectionPoint(m_radius);
  m_pos = SpritePrimAdd(m_anchor, m_offset);
  m_size += m_sizeSpeed;
  StepAlpha();
  ShiftTrail();
  return StepActFrame();
}

bool CEffectPrim::ProcessKind8() {
  m_anchor = SpritePrimAdd(OwnerPosition(), m_anchorOffset);
  m_pitch += m_pitchSpeed;
  m_pitchSpeed += m_pitchAccel;
  m_speed += m_speedAccel;
  m_riseSpeed += m_riseAccel;
  m_velocity = DirectionPoint(m_speed - m_riseSpeed);
  m_rotation.MakeAxisAngle(m_spinAxis, DegToRad(SpritePrimDegrees(m_spin)));
  m_drift = TransformPoint(Vector3(m_pitch, 0.0f, 0.0f), m_rotation);
  m_size += m_sizeSpeed;
  m_offset.x -= m_velocity.x;
  m_offset.y -= m_velocity.y;
  m_offset.z -= m_velocity.z;
  m_pos = SpritePrimAdd(SpritePrimAdd(m_anchor, m_offset), m_drift);
  StepAlpha();
  ShiftTrail();
  StepActFrame();
  return true;
}

void CEffectPrim::RenderKind5(const Matrix3x4& view) {
  const CActRes* act = GetActRes();
  const CSprRes* spr = GetSprRes();
  if (!g_renderer || !act || !spr) return;
  if (act->GetAction(m_curAction).empty()) return;
  const CActFrame& frame = act->GetFrame(m_curAction, m_animFrame);
  const int layers = static_cast<int>(frame.layers.size());
  const double width = g_renderer->screenWidth, height = g_renderer->screenHeight;
  const float* m = view.m;
  const int parts = m_partCount < 1 ? 1 : (m_partCount > kMaxParts ? kMaxParts : m_partCount);
  for (int p = 0; p < parts; ++p) {
    const PrimPart& part = m_parts[p];
    float sx = 0.0f, sy = 0.0f, rhw = 0.0f;
    g_renderer->ProjectPoint(part.position, view, sx, sy, rhw);
    if (rhw == 0.0f) continue;  // behind the eye: nothing to draw
    const double scale = g_renderer->ScaleByProjection(rhw);
    const double depth = static_cast<double>(part.position.x) * m[2] +
                         static_cast<double>(part.position.y) * m[5] +
                         static_cast<double>(part.position.z) * m[8] + m[11];
    for (int i = 0; i < layers; ++i) {
      const ActLayer& layer = frame.layers[static_cast<std::size_t>(i)];
      if (layer.imageIndex < 0 || layer.imageKind < 0 || layer.imageKind > 1) continue;
      const std::vector<SprImage>& list = spr->images[layer.imageKind];
      if (static_cast<std::size_t>(layer.imageIndex) >= list.size()) continue;
      const SprImage& image = list[static_cast<std::size_t>(layer.imageIndex)];
      const double ys = static_cast<double>(part.size) * layer.scaleY * scale;
      const double xs = static_cast<double>(part.size) * layer.scaleX * scale;
      const double top = sy + layer.y * ys;
      const double bottom = sy + (layer.y + image.FullHeight()) * ys;
      if (top >= height || bottom <= 0.0) continue;
      const double nearX = sx + layer.x * xs;
      const double farX = sx + (layer.x + image.FullWidth()) * xs;
      if (nearX >= width || farX <= 0.0) continue;
      SpriteQuad quad;
      quad.top = static_cast<float>(top);
      quad.bottom = static_cast<float>(bottom);
      const bool mirrored = (layer.mirror & 1) != 0;
      quad.left = static_cast<float>(mirrored ? farX : nearX);
      quad.right = static_cast<float>(mirrored ? nearX : farX);
      const double slope = SpriteTiltSlope;
      quad.bottomDepth = static_cast<float>(1.0 / ((bottom - sy) * slope + depth) + 0.0001);
      quad.topDepth = static_cast<float>(1.0 / ((top - sy) * slope + depth) + 0.0001);
      if (m_flags & kFlagLayerColour) {
        quad.colour = layer.Argb();
      } else {
        quad.colour = part.argb;
      }
      quad.angle = static_cast<float>(layer.angle) + m_spin;
      quad.image = &image;
      DrawQuad(quad, &spr->palette, m_blend);
    }
  }
}
