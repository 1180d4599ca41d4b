// Screen-space primitives (kinds 0 to 4): pictures placed in pixels from their effect's point on the
// screen, a rotating picture (in its status-timer mode with the cooldown overlay of one of the player's
// statuses, drawn by the windows of group B), a picture circling a point, a two-coloured kite, a
// bouncing wedge and a growing ring. Their triangles are already transformed (in front of everything)
// and go straight to the renderer's alpha-blended list.
#include <cstdint>
#include <cstdlib>

#include "effect/GroupBWindowsLink.h"
#include "effect/prim/EffectPrim.h"
#include "math/AngleTables.h"
#include "platform/api/Clock.h"
#include "render/SceneRenderer.h"
#include "ui/GameModeLink.h"
#include "ui/ReplayLink.h"

namespace {

// The depth and reciprocal depth of every screen-space vertex: in front of the scene.
constexpr float kScreenPrimDepth = 0.000001f;
constexpr float kScreenPrimRhw = 0.999999f;
// The render-list flags of the screen kinds, and the blending that list draws with.
constexpr unsigned kScreenPrimFlags = 1;
constexpr std::uint32_t kScreenPrimSrcBlend = 5, kScreenPrimDestBlend = 6;

// Whole degrees of a float angle for the tables (truncated; SinDeg and CosDeg reduce larger ones).
int ScreenPrimDegrees(float angle) {
  if (!(angle > -1e6f && angle < 1e6f)) return 0;
  return static_cast<int>(angle);
}

// A screen coordinate as a whole pixel (truncated; held within the int range).
int ScreenPrimPixel(float value) {
  if (!(value > -1e9f)) return value != value ? 0 : -1000000000;
  if (value > 1e9f) return 1000000000;
  return static_cast<int>(value);
}

// The end time of a status without end.
constexpr std::uint32_t kScreenPrimNoEnd = 999999;

int ScreenPrimClampColour(int value) {
  return value < 0 ? 0 : (value > 255 ? 255 : value);
}

void ScreenPrimVertex(TLVertex& v, float x, float y, std::uint32_t colour, float u, float tv) {
  v = TLVertex{};
  v.x = x;
  v.y = y;
  v.z = kScreenPrimDepth;
  v.rhw = kScreenPrimRhw;
  v.diffuse = colour;
  v.u = u;
  v.v = tv;
}

}  // namespace

void CEffectPrim::PlaceOnOwnerScreenPoint() {
  const Vector3 screen = m_owner ? m_owner->PrimOwnerScreenPos() : Vector3();
  m_pos.x = screen.x + m_anchorOffset.x;
  m_pos.y = screen.y + m_anchorOffset.y;
}

bool CEffectPrim::FileScreenTriangle(int* counter, CTexture* texture) {
  if (*counter < 0 || *counter >= kTriangleCount) return false;
  PrimTriangle& t = m_triangles[*counter];
  t.texture = texture;
  t.srcBlend = kScreenPrimSrcBlend;
  t.destBlend = kScreenPrimDestBlend;
  if (g_renderer) g_renderer->AddTriangle(t, kScreenPrimFlags);
  ++*counter;
  return true;
}

bool CEffectPrim::ProcessKind0() {
  if (m_frame == m_keyFrame) {
    if (m_widthSpeedTarget != kNoTarget) m_widthSpeed = m_widthSpeedTarget;
    if (m_heightSpeedTarget != kNoTarget) m_heightSpeed = m_heightSpeedTarget;
    if (m_speedTarget != kNoTarget) m_speed = m_speedTarget;
    if (m_widthAccelTarget != kNoTarget) m_widthAccel = m_widthAccelTarget;
    if (m_heightAccelTarget != kNoTarget) m_heightAccel = m_heightAccelTarget;
    if (m_speedAccelTarget != kNoTarget) m_speedAccel = m_speedAccelTarget;
  }
  if (m_flags & kFlagAbsoluteAnchor) {
    m_pos.x = m_anchorOffset.x;
    m_pos.y = m_anchorOffset.y;
  } else {
    PlaceOnOwnerScreenPoint();
  }
  m_speed += m_speedAccel;
  m_spinSpeed += m_spinAccel;
  m_widthSpeed += m_widthAccel;
  m_heightSpeed += m_heightAccel;
  if ((m_flags & kFlagStopRates) && m_frame >= m_stopFrame) {
    m_widthAccel = m_widthSpeed = 0.0f;
    m_heightAccel = m_heightSpeed = 0.0f;
  }
  if (m_flags & kFlagPulseAlpha) {
    if ((m_alphaSpeed < 0.0f && m_alpha <= m_alphaMin) || (m_alphaSpeed >= 0.0f && m_alpha >= m_alphaMax))
      m_alphaSpeed = -m_alphaSpeed;
  }
  m_width += m_widthSpeed;
  m_spin += m_spinSpeed;
  m_height += m_heightSpeed;
  const int heading = ScreenPrimDegrees(m_angle);
  m_offset.x += SinDeg(heading) * m_speed;
  m_offset.y -= CosDeg(heading) * m_speed;
  m_red = ScreenPrimClampColour(m_red + m_redStep);
  m_green = ScreenPrimClampColour(m_green + m_greenStep);
  m_blue = ScreenPrimClampColour(m_blue + m_blueStep);
  m_pos.x += m_offset.x;
  m_pos.y += m_offset.y;
  if ((m_flags & kFlagJitterHeading) && m_stopFrame != 0 && m_frame % m_stopFrame == 0) {
    m_angle += static_cast<float>(std::rand() % 16 - 8);
    m_stopFrame = 10 + std::rand() % 10;
  }
  StepAlpha();
  return StepTextureFrame();
}

bool CEffectPrim::ProcessKind1() {
  const Vector3 screen = m_owner ? m_owner->PrimOwnerScreenPos() : Vector3();
  m_anchor.x = screen.x + m_anchorOffset.x;
  m_anchor.y = screen.y + m_anchorOffset.y;
  m_angleSpeed += m_angleAccel;
  m_radiusSpeed += m_radiusAccel;
  m_widthSpeed += m_widthAccel;
  m_heightSpeed += m_heightAccel;
  m_spinSpeed += m_spinAccel;
  m_angle += m_angleSpeed;
  m_radius += m_radiusSpeed;
  m_width += m_widthSpeed;
  m_spin += m_spinSpeed;
  m_height += m_heightSpeed;
  const int a = ScreenPrimDegrees(m_angle);
  m_pos.x = m_anchor.x + SinDeg(a) * m_radius;
  m_pos.y = m_anchor.y - CosDeg(a) * m_radius;
  StepAlpha();
  return StepTextureFrame();
}

bool CEffectPrim::ProcessKind3() {
  return ProcessScreenPointSpin(m_widthSpeed);
}

bool CEffectPrim::ProcessScreenPointSpin(float segmentStep) {
  PlaceOnOwnerScreenPoint();
  if ((m_flags & kFlagStandOnAnchor) && m_height <= 0.0f) {
    m_heightSpeed = 0.0f;
    m_heightAccel = 0.0f;
  }
  if (m_frame == m_keyFrame) {
    m_heightSpeed = m_heightSpeedTarget;
    m_angleSpeed = m_speedTarget;
    m_angleAccel = m_speedAccelTarget;
  }
  if (m_height < 0.0f) {
    m_height = 0.0f;
    m_heightSpeed = -m_heightSpeed;
  }
  m_angleSpeed += m_angleAccel;
  m_heightSpeed += m_heightAccel;
  m_angle += m_angleSpeed;
  m_height += m_heightSpeed;
  m_segmentAngle += segmentStep;
  StepAlpha();
  return true;
}

bool CEffectPrim::ProcessKind4() {
  PlaceOnOwnerScreenPoint();
  m_radiusSpeed += m_radiusAccel;
  m_radius += m_radiusSpeed;
  m_size = (m_flags & kFlagStandOnAnchor) ? m_radius : (m_radius < m_radiusMax ? m_radius : m_radiusMax);
  StepAlpha();
  return true;
}

void CEffectPrim::RenderKind0(const Matrix3x4&) {
  if (m_mode == 98) m_animFrame = 0;
  const float left = -m_width, right = m_width;
  float top = -m_height, bottom = m_height;
  if (m_flags & kFlagStandOnAnchor) {
    top = -2.0f * m_height;
    bottom = 0.0f;
  }
  const int spin = ScreenPrimDegrees(m_spin);
  const float s = SinDeg(spin), c = CosDeg(spin);
  auto corner = [&](float x, float y, float& ox, float& oy) {
    ox = x * c - y * s + m_pos.x - 0.5f;
    oy = x * s + y * c + m_pos.y - 0.5f;
  };
  float blX, blY, tlX, tlY, brX, brY, trX, trY;
  corner(left, bottom, blX, blY);
  corner(left, top, tlX, tlY);
  corner(right, bottom, brX, brY);
  corner(right, top, trX, trY);
  CTexture* texture = TextureAt(m_animFrame);
  int counter = 0;
  PrimTriangle& a = m_triangles[0];
  ScreenPrimVertex(a.v[0], blX, blY, m_argb, 0.0f, 1.0f);
  ScreenPrimVertex(a.v[1], tlX, tlY, m_argb, 0.0f, 0.0f);
  ScreenPrimVertex(a.v[2], brX, brY, m_argb, 1.0f, 1.0f);
  FileScreenTriangle(&counter, texture);
  PrimTriangle& b = m_triangles[1];
  ScreenPrimVertex(b.v[0], brX, brY, m_argb, 1.0f, 1.0f);
  ScreenPrimVertex(b.v[1], tlX, tlY, m_argb, 0.0f, 0.0f);
  ScreenPrimVertex(b.v[2], trX, trY, m_argb, 1.0f, 0.0f);
  FileScreenTriangle(&counter, texture);
  if (m_mode == 98) DrawStatusCooldownOverlay();
}

void CEffectPrim::DrawStatusCooldownOverlay() {
  // The player's timed statuses of this id that still run (by the replay clock during a playback)
  // each queue the status's cooldown overlay on the picture; then the queue is filed.
  IReplayLink& replay = ReplayLink();
  const std::uint32_t now = replay.IsPlayingBack() ? replay.GetPlaybackClock() : plat::TimeGetTime();
  IGroupBWindowsLink& windows = GroupBWindowsLink();
  for (const IGameModeLink::ActiveStatus& status : GameModeLink().ActiveStatuses()) {
    if (status.id != m_statusId || status.endTime == kScreenPrimNoEnd || status.endTime == 0) continue;
    // A signed clock difference: the clock's wrap changes nothing.
    if (static_cast<std::int32_t>(status.endTime - now) <= 0) continue;
    windows.DrawStatusCooldown(m_statusId, ScreenPrimPixel(m_pos.x), ScreenPrimPixel(m_pos.y));
  }
  windows.FlushStatusCooldowns();
}

void CEffectPrim::RenderKind2(const Matrix3x4&) {
  const float w = m_width / 2.0f, h = m_height / 2.0f;
  const float d = h / 1.2f - h;
  const int spin = ScreenPrimDegrees(m_spin);
  const float s = SinDeg(spin), c = CosDeg(spin);
  auto put = [&](TLVertex& v, float x, float y, std::uint32_t colour, float u, float tv) {
    ScreenPrimVertex(v, x * c - y * s + m_pos.x, x * s + y * c + m_pos.y, colour, u, tv);
  };
  CTexture* texture = TextureAt(m_animFrame);
  int counter = 0;
  PrimTriangle& left = m_triangles[0];
  put(left.v[0], -w, d, m_argb, 0.0f, 0.5f);
  put(left.v[1], 0.0f, h, 0xFFFFFFFFu, 0.5f, 1.0f);
  put(left.v[2], 0.0f, -h, m_argb, 0.5f, 0.0f);
  FileScreenTriangle(&counter, texture);
  PrimTriangle& right = m_triangles[1];
  put(right.v[0], w, -d, m_argb, 1.0f, 0.5f);
  put(right.v[1], 0.0f, h, 0xFFFFFFFFu, 0.5f, 1.0f);
  put(right.v[2], 0.0f, -h, m_argb, 0.5f, 0.0f);
  FileScreenTriangle(&counter, texture);
}

void CEffectPrim::RenderKind3(const Matrix3x4&) {
  const int a = ScreenPrimDegrees(m_angle - m_segmentAngle);
  const int b = ScreenPrimDegrees(m_angle + m_segmentAngle);
  PrimTriangle& t = m_triangles[0];
  ScreenPrimVertex(t.v[0], m_pos.x, m_pos.y, m_argb, 0.5f, 0.0f);
  ScreenPrimVertex(t.v[1], m_pos.x + CosDeg(a) * m_height, m_pos.y - SinDeg(a) * m_height, m_argb, 1.0f,
                   1.0f);
  ScreenPrimVertex(t.v[2], m_pos.x + CosDeg(b) * m_height, m_pos.y - SinDeg(b) * m_height, m_argb, 0.0f,
                   1.0f);
  int counter = 0;
  FileScreenTriangle(&counter, TextureAt(0));
}

void CEffectPrim::RenderKind4(const Matrix3x4&) {
  // A segment angle that is not positive would never close the ring: nothing is drawn then, as for one
  // above 360.
  if (!(m_segmentAngle > 0.0f) || m_segmentAngle > 360.0f) return;
  const float inner = m_radius - m_size, outer = m_radius;
  CTexture* texture = TextureAt(0);
  int counter = 0;
  float u = 0.0f;
  for (float a = 0.0f; a <= 360.0f - m_segmentAngle; a += m_segmentAngle) {
    if (counter + 2 > kTriangleCount) break;
    const int ta = static_cast<int>(a), tb = static_cast<int>(a + m_segmentAngle);
    const float ia[2] = {m_pos.x + CosDeg(ta) * inner, m_pos.y - SinDeg(ta) * inner};
    const float ib[2] = {m_pos.x + CosDeg(tb) * inner, m_pos.y - SinDeg(tb) * inner};
    const float oa[2] = {m_pos.x + CosDeg(ta) * outer, m_pos.y - SinDeg(ta) * outer};
    const float ob[2] = {m_pos.x + CosDeg(tb) * outer, m_pos.y - SinDeg(tb) * outer};
    PrimTriangle& t1 = m_triangles[counter];
    ScreenPrimVertex(t1.v[0], ia[0], ia[1], m_argb, u, 1.0f);
    ScreenPrimVertex(t1.v[1], ob[0], ob[1], m_argb, u + 0.25f, 0.0f);
    ScreenPrimVertex(t1.v[2], oa[0], oa[1], m_argb, u, 0.0f);
    FileScreenTriangle(&counter, texture);
    PrimTriangle& t2 = m_triangles[counter];
    ScreenPrimVertex(t2.v[0], ia[0], ia[1], m_argb, u, 1.0f);
    ScreenPrimVertex(t2.v[1], ib[0], ib[1], m_argb, u + 0.25f, 1.0f);
    ScreenPrimVertex(t2.v[2], ob[0], ob[1], m_argb, u + 0.25f, 0.0f);
    FileScreenTriangle(&counter, texture);
    u += 0.25f;
    if (u >= 1.0f) u = 0.0f;
  }
}
