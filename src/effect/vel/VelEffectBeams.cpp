// Sprays, beams and particles: a shock aimed at the target point, crossed slashes and bursts of lines
// toward it, a cross of shock waves, a storm bolt, spheres around the owner, sparks rising from the
// ground, streaks rising from where the owner stood, a shock field that never ends, wedding sparkles
// and electric arcs and spokes. Each routine spawns layered primitives at fixed frames and fills their
// layer records; the primitive kinds move, fade and draw them.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "effect/vel/VelEffect.h"
#include "math/AngleTables.h"
#include "render/TextureMgr.h"

namespace {

constexpr const char* kVelBeamElectric = "effect\\elec1.tga";
constexpr const char* kVelBeamEmpShock = "effect\\emp shock.tga";

// rand() % n.
int VelBeamRand(int n) {
  return std::rand() % n;
}

// rand() % n as a float.
float VelBeamDraw(int n) {
  return static_cast<float>(std::rand() % n);
}

// The whole-degree heading from the effect to its target point (the offset).
int VelBeamHeading(const CVelEffect* e) {
  std::int16_t a = 0;
  VectorToDegrees(e->m_offset.x - e->m_pos.x, e->m_offset.z - e->m_pos.z, a);
  return a;
}

// A 16-bit layer angle, saturated.
std::int16_t VelBeamShort(int v) {
  return static_cast<std::int16_t>(std::clamp(v, -32768, 32767));
}

// The whole part of a value that came with the effect's message, saturated to 0..limit (NaN is 0).
int VelBeamWholeClamped(float v, int limit) {
  if (!(v > 0.0f)) return 0;
  if (v >= static_cast<float>(limit)) return limit;
  return static_cast<int>(v);
}

// One layer of the electric kinds 101 and 102.
void VelBeamElectricLayer(PrimSlot& s, int tilt, float speed, const Vector3& at, int style) {
  s.active = 1;
  s.age = 0;
  s.heightMax = 0.1f;
  s.alpha = 0;
  s.tilt = VelBeamShort(tilt);
  s.radius = 0.0f;
  s.corners[1].x = speed;
  s.corners[0] = at;
  s.corners[1].y = 20.0f;
  s.param = VelBeamShort(style);
}

// The spokes of 781 and 888: four electric lines 45 degrees apart from the effect, turned by `angle`.
void VelBeamSpokes(CVelEffect* e, int style, int angle, float lift, std::int16_t arc) {
  CEffectPrim* p = e->SpawnStandard(101, kVelBeamElectric);
  if (!p) return;
  p->m_size = 0.0f;
  const Vector3 at(e->m_pos.x, e->m_pos.y - lift, e->m_pos.z);
  for (int i = 0; i < 4; ++i) {
    PrimSlot& s = p->m_slots[i];
    const int tilt = 45 * i + angle;
    s.heights[0] = 0.0f;
    VelBeamElectricLayer(s, tilt, 0.01f * VelBeamDraw(11), at, style);
    s.arc = arc;
  }
}

}  // namespace

void CVelEffect::ProcAimedShock(const char* texture) {
  MoveToOwner();
  if (m_frame != 0) return;
  CEffectPrim* p = SpawnStandard(98, texture);
  if (!p) return;
  p->m_size = 0.0f;
  PrimSlot& s = p->m_slots[0];
  s.active = 1;
  s.age = 0;
  s.radius = 5.0f;
  s.alpha = 0;
  s.corners[0] = m_offset;
  s.arc = VelBeamShort(VelBeamRand(360));
  int tilt = VelBeamHeading(this) + 90;
  if (tilt >= 360) tilt -= 360;
  s.tilt = VelBeamShort(tilt);
}

void CVelEffect::ProcCrossSlash(int side) {
  MoveToOwner();
  if (m_frame != 40) return;
  CEffectPrim* p = SpawnStandard(55, "effect\\slash01.tga");
  if (!p) return;
  // The primitive's own default (1) with the bit of the late render list.
  p->m_blend = 1 + 0x200;
  m_pos.y -= 9.0f;
  for (int i = 0; i < 4; ++i) {
    PrimSlot& s = p->m_slots[i];
    s.active = 1;
    s.age = 0;
    s.radius = 100.0f;
    s.heightMax = 1.0f;
    const float spread = 2.5f * static_cast<float>(i) + 15.0f;
    s.heights[0] = side == 0 ? -spread : spread;
    s.tilt = VelBeamShort(VelBeamHeading(this));
    s.alpha = 0;
  }
}

void CVelEffect::ProcLineBurst(int style) {
  MoveToOwner();
  if (m_frame != 0) return;
  CEffectPrim* p = SpawnStandard(56, style < 10 ? "effect\\line3.tga" : "effect\\line3y.tga");
  if (!p) return;
  p->m_blend = 513;
  const int side = style % 10;
  for (PrimSlot& s : p->m_slots) {
    s.active = 1;
    s.age = 0;
    s.radius = 100.0f;
    if (side == 0) s.heights[0] = -15.0f - VelBeamDraw(11);
    if (side == 1) s.heights[0] = 15.0f + VelBeamDraw(11);
    s.heights[1] = VelBeamDraw(200);
    if (style < 10) {
      s.heightMax = 0.3f + 0.1f * VelBeamDraw(4);
      s.heights[2] = 20.0f + VelBeamDraw(31);
      s.pointFlags[0] = static_cast<std::uint8_t>(VelBeamRand(3));
      s.heights[3] = 1.5f + 0.1f * VelBeamDraw(21);
    } else if (style >= 20) {
      s.heightMax = 0.4f + 0.1f * VelBeamDraw(4);
      s.heights[2] = 30.0f + VelBeamDraw(31);
      s.pointFlags[0] = static_cast<std::uint8_t>(20 + VelBeamRand(3));
      s.heights[3] = 1.5f + 0.1f * VelBeamDraw(21);
    } else {
      s.heightMax = 0.5f + 0.1f * VelBeamDraw(6);
      s.heights[2] = 40.0f + VelBeamDraw(31);
      s.pointFlags[0] = static_cast<std::uint8_t>(10 + VelBeamRand(3));
      s.heights[3] = 1.0f + 0.1f * VelBeamDraw(11);
    }
    s.tilt = VelBeamShort(VelBeamHeading(this));
    s.alpha = 0;
  }
}

void CVelEffect::ProcShockwaveCross(int angle) {
  MoveToOwner();
  if (m_frame != 0) return;
  CEffectPrim* p = SpawnStandard(54, "effect\\shockwave_c.bmp");
  if (!p) return;
  m_pos.y -= 9.0f;
  for (int i = 0; i < 4; ++i) {
    PrimSlot& s = p->m_slots[i];
    s.active = 1;
    s.age = 0;
    s.radius = 100.0f;
    s.tilt = VelBeamShort(90 * i + angle);
    s.alpha = 0;
  }
}

void CVelEffect::ProcStormBolt() {
  MoveToOwner();
  if (m_frame != 0) return;
  // The bolt's height comes with message 46; anything not above 1 (or not a number) falls back to 50.
  float h = m_param1;
  if (!(h > 1.0f) || !std::isfinite(h)) h = 50.0f;
  // "effect\썬더스톰파티클.tga"
  CEffectPrim* p = SpawnStandard(127, "effect\\\xBD\xE3\xB4\xF5\xBD\xBA\xC5\xE8\xC6\xC4\xC6\xBC\xC5\xAC.tga");
  if (!p) return;
  p->m_size = 0.0f;
  PrimSlot& s = p->m_slots[0];
  s.active = 1;
  s.age = 0;
  s.radius = 1.0f;
  s.alpha = 0;
  s.corners[2] = Vector3(0.0f, -h, 0.0f);
  s.startAngle = 0;
  s.heights[1] = 1.0f;
  s.arc = VelBeamShort(VelBeamRand(360));
  s.pointFlags[0] = 0;
  s.pointFlags[2] = 2;
  // The mode byte holds the whole height; a taller bolt keeps the largest height a byte holds.
  s.pointFlags[4] = static_cast<std::uint8_t>(VelBeamWholeClamped(h, 255));
  for (int i = 1; i < 4; ++i) {
    p->m_slots[i].active = 1;
    p->m_slots[i].alpha = 0;
  }
}

void CVelEffect::ProcSpheres(int style) {
  MoveToOwner();
  if (m_frame != 0) return;
  // The sphere count comes as the offset's x; at most five spheres are drawn.
  const float c = m_offset.x;
  const int n = VelBeamWholeClamped(c, 5);
  const bool element = style >= 10 && style <= 13;
  const char* texture = style == 10   ? "effect\\fire-1.bmp"
                        : style == 11 ? "effect\\lightning-1.bmp"
                        : style == 12 ? "effect\\water-1.bmp"
                        : style == 13 ? "effect\\stone-1.bmp"
                                      : "effect\\thunder_center.bmp";
  for (int k = 0; k < n; ++k) {
    CEffectPrim* p = SpawnStandard(32, texture);
    if (!p) return;
    PrimSlot& s = p->m_slots[0];
    s.active = 1;
    for (int a = 0; a < 6; ++a) s.heights[a] = VelBeamDraw(360);
    const float kf = static_cast<float>(k);
    const bool leading = c > 5.0f && c - kf >= 6.0f;
    if (style == 1) {
      s.heights[6] = 72.0f * kf;
      s.heights[7] = -14.0f;
      s.radius = 1.3f;
      s.heights[10] = 1.0f;
      s.pointFlags[0] = 0;
    } else if (style == 3) {
      s.heights[6] = c > 5.0f ? 72.0f * kf : 360.0f * kf / c;
      s.heights[7] = -15.0f;
      s.radius = leading ? 2.0f : 1.0f;
      s.heights[10] = 0.0f;
      s.pointFlags[0] = 1;
    } else {
      s.heights[6] = 72.0f * kf;
      s.heights[7] = -15.0f;
      s.radius = 2.0f;
      s.heights[10] = 0.0f;
      std::uint8_t mode = 0;
      if (c > 10.0f)
        mode = c - kf < 11.0f ? 20 : 21;
      else if (leading)
        mode = 20;
      s.pointFlags[0] = mode;
    }
    if (element) {
      s.heights[6] += VelBeamDraw(360);
      if (s.heights[6] >= 360.0f) s.heights[6] -= 360.0f;
      s.pointFlags[0] = static_cast<std::uint8_t>(style);
      s.radius = 6.0f;
    }
    s.heights[8] = VelBeamDraw(360);
    s.alpha = 0;
    s.age = 0;
  }
}

void CVelEffect::ProcRisingSparks(int style) {
  MoveToOwner();
  ProjectOwnerToScreen();
  if (m_frame == 0) {
    // "effect\소울 체인지.wav"
    PlayWaveAtEffect(style == 3 ? "effect\\\xBC\xD2\xBF\xEF \xC3\xBC\xC0\xCE\xC1\xF6.wav"
                                : "effect\\EF_IncAgility.wav");
  }
  if (m_frame % 2 != 0) return;
  CEffectPrim* p = SpawnPrimitive(16, 0.0f, 0.0f, 0.0f);
  if (!p) return;
  p->m_duration = 50;
  // A point a few units out from the owner in a random ground direction, then the spark turned upright.
  p->m_partMatrix.MakeRotationY(DegToRad(VelBeamRand(360)));
  const float d = 2.0f + VelBeamDraw(7);
  p->m_anchorOffset = p->m_partMatrix.TransformPoint(Vector3(0.0f, 0.0f, d));
  p->m_partMatrix.MakeRotationX(DegToRad(90));
  if (style < 2) {
    p->m_speed = (20.0f + VelBeamDraw(50)) / 100.0f;
    p->m_width = (20.0f + VelBeamDraw(100)) / 10.0f;
    p->m_height = 0.1f + 0.1f * VelBeamDraw(4);
  } else {
    p->m_speed = (40.0f + VelBeamDraw(50)) / 100.0f;
    p->m_width = (40.0f + VelBeamDraw(100)) / 10.0f;
    p->m_height = 0.1f + 0.05f * VelBeamDraw(6);
  }
  p->m_alpha = 0.0f;
  p->m_alphaMax = 60.0f;
  p->m_alphaSpeed = p->m_alphaMax / 20.0f;
  p->m_fadeOutFrame = p->m_duration - 20;
  p->m_frameCount = 1;
  p->m_textures.assign(1, g_texMgr.GetTexture("effect\\ac_center2.tga", false));
}

void CVelEffect::ProcUpwardStreaks(const char* texture, int mode) {
  if (m_frame != 0) return;
  // Only the start frame takes the owner's place: the streaks rise from where the owner stood.
  MoveToOwner();
  CEffectPrim* p = SpawnStandard(129, texture);
  if (!p) return;
  const Vector3 top(m_pos.x, m_pos.y - 40.0f, m_pos.z);
  for (int i = 0; i < 3; ++i) {
    PrimSlot& s = p->m_slots[i];
    s.active = 1;
    s.age = 0;
    s.alpha = 30;
    s.radius = 0.0f;
    s.heightMax = 3.0f + 0.5f * static_cast<float>(i);
    s.heights[0] = s.heightMax;
    s.startAngle = VelBeamShort(25 * i);
    s.corners[1] = m_pos;
    s.corners[3] = top;
    m_offset = top;
    s.pointFlags[0] = static_cast<std::uint8_t>(mode);
  }
}

void CVelEffect::ProcLoopingShockField(const char* texture, int style) {
  MoveToOwner();
  if (m_frame > 99999997) {
    // Never ends by itself: starts over with the same long life.
    m_frame = 0;
    m_duration = 99999999;
  }
  if (m_frame != 0 && m_frame != 10) return;
  CEffectPrim* p = SpawnStandard(132, texture);
  if (!p) return;
  p->m_blend = 0;
  p->m_blend |= 1;
  p->m_blend |= 5;
  p->m_size = 1.0f;
  for (int i = 0; i < 4; ++i) {
    PrimSlot& s = p->m_slots[i];
    s.active = 1;
    s.age = -20 * i;
    s.arc = VelBeamShort(VelBeamRand(360));
    s.heightMax = 10.0f;
    s.startAngle = VelBeamShort(VelBeamRand(360));
    s.alpha = 200;
    s.heights[4] = 10.0f;
    s.heights[3] = static_cast<float>(i);
    s.heights[5] = static_cast<float>(style);
  }
}

void CVelEffect::ProcWeddingSparkles(const char* texture, int quiet) {
  MoveToOwner();
  if (m_frame != 0) return;
  if (quiet == 0) PlayWaveAtEffect("effect\\wedding.wav");
  CEffectPrim* p = SpawnStandard(78, texture);
  if (!p) return;
  for (int i = 0; i < 4; ++i) {
    PrimSlot& s = p->m_slots[i];
    s.active = 1;
    s.age = 0;
    s.heightMax = 0.3f + 0.01f * VelBeamDraw(31);
    s.startAngle = VelBeamShort(VelBeamRand(360));
    s.tilt = VelBeamShort(45 * i);
    s.alpha = 0;
    for (int a = 0; a < 3; ++a) s.heights[a] = VelBeamDraw(360);
    const float x = VelBeamDraw(101) - 50.0f;
    const float y = -110.0f - VelBeamDraw(50);
    const float z = VelBeamDraw(101) - 50.0f;
    s.corners[0] = Vector3(x, y, z);
    s.radius = 0.25f + 0.01f * VelBeamDraw(26);
    s.arc = 0;
  }
}

void CVelEffect::ProcElectricArcs(int style, int) {
  MoveToOwner();
  if (m_frame != 0) return;
  CEffectPrim* p = SpawnStandard(102, kVelBeamElectric);
  if (!p) return;
  p->m_size = 0.0f;
  for (int i = 0; i < 4; ++i) {
    PrimSlot& s = p->m_slots[i];
    s.heights[0] = i % 2 == 0 ? 0.0f : 180.0f;
    VelBeamElectricLayer(s, VelBeamHeading(this), 0.2f + 0.01f * VelBeamDraw(6), m_pos, style);
  }
}

void CVelEffect::ProcQuickElectricSpokes(int style, int angle) {
  MoveToOwner();
  if (m_frame < 0 || m_frame > 3) return;
  VelBeamSpokes(this, style, angle, 5.0f, 3);
}

void CVelEffect::ProcDelayedElectricSpokes(int style, int angle) {
  MoveToOwner();
  if (m_frame < 11 || m_frame > 14) return;
  VelBeamSpokes(this, style, angle, 0.0f, 0);
}

bool CVelEffect::ProcessBeamEntry() {
  switch (m_effectId) {
    case 416:
      ProcAimedShock(kVelBeamEmpShock);
      return true;
    case 303:
      ProcCrossSlash(0);
      ProcCrossSlash(1);
      return true;
    case 439:
    case 512:
    case 835:
    case 623: {
      // Four pairs of bursts, one to each side.
      const int style = m_effectId == 439 ? 0 : (m_effectId == 623 ? 20 : 10);
      for (int i = 0; i < 4; ++i) {
        ProcLineBurst(style);
        ProcLineBurst(style + 1);
      }
      return true;
    }
    case 300:
      ProcShockwaveCross(30);
      ProcShockwaveCross(60);
      return true;
    case 665:
      ProcStormBolt();
      return true;
    case 228:
      ProcSpheres(0);
      return true;
    case 504:
      ProcSpheres(1);
      return true;
    case 629:
      ProcSpheres(3);
      return true;
    case 735:
    case 736:
    case 737:
    case 738:
      ProcSpheres(10 + m_effectId - 735);
      return true;
    case 456:
      ProcRisingSparks(0);
      return true;
    case 777:
      ProcRisingSparks(2);
      return true;
    case 779:
      ProcRisingSparks(3);
      return true;
    case 757:
      ProcLoopingShockField(kVelBeamEmpShock, 0);
      return true;
    case 347:
      for (int i = 0; i < 50; ++i) ProcWeddingSparkles("effect\\white02.bmp", 0);
      return true;
    case 433:
      ProcElectricArcs(0, 0);
      ProcElectricArcs(0, 0);
      return true;
    case 781:
      ProcQuickElectricSpokes(0, 0);
      ProcQuickElectricSpokes(0, 180);
      return true;
    case 888:
      ProcDelayedElectricSpokes(0, 0);
      ProcDelayedElectricSpokes(0, 180);
      return true;
    default:
      return false;
  }
}
