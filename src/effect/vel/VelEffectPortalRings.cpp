// Rings, ring columns, portal circles and ground clouds: violet rings with clouds, cloud rings round the
// owner, a burst of yellow rings, the ready-portal and white pulse rings, target rings, the teleport
// rings, ring columns, the heal cloud and the ring aura with its rising sparks. Each routine spawns
// layered ring or cloud primitives at fixed frames (a few again at a fixed period) and sets one ring or
// cloud wall per layer; the ring kinds draw and animate the layers.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>

#include "effect/vel/VelEffect.h"
#include "math/AngleTables.h"
#include "render/TextureMgr.h"

namespace {

constexpr const char* kVelPortalCloud = "effect\\cloud11.tga";
constexpr const char* kVelPortalRingRed = "effect\\ring_red.tga";
constexpr const char* kVelPortalRingBlue = "effect\\ring_blue.tga";
constexpr const char* kVelPortalRingWhite = "effect\\ring_white.tga";
// Frames an aura runs before its counter goes back to 0.
constexpr int kVelPortalAuraRewind = 99999998;
constexpr int kVelPortalAuraLife = 99999999;
// The life of one rising spark of the ring aura.
constexpr int kVelPortalSparkLife = 70;

// The standard spawn (renderFlags 5, the effect's duration) with one texture and a draw size.
CEffectPrim* VelPortalSpawn(CVelEffect& e, int kind, const char* texture, float drawSize) {
  CEffectPrim* p = e.SpawnStandard(kind, texture);
  if (p) p->m_size = drawSize;
  return p;
}

// Every segment length and every segment mode of a layer.
void VelPortalSegments(PrimSlot& s, float length, std::uint8_t mode) {
  std::fill(std::begin(s.heights), std::end(s.heights), length);
  std::fill(std::begin(s.pointFlags), std::end(s.pointFlags), mode);
}

// One closed ring of a ring wall: on, age 0, the full circle, layerPosition y 0.
PrimSlot& VelPortalRing(CEffectPrim* p, int i, std::int16_t arc) {
  PrimSlot& s = p->m_slots[i];
  s.active = 1;
  s.age = 0;
  s.arc = arc;
  s.corners[0].y = 0.0f;
  return s;
}

// The three rings that rise from the ground of the portal kinds, layer 3 off (the ready portal, the
// white pulse and the second primitive of the violet rings).
void VelPortalRisingRings(CEffectPrim* p, const std::array<int, 3>& ages, std::int16_t fade,
                          std::int16_t lastFade) {
  static constexpr std::int16_t kAngle[3] = {0, 25, 50};
  for (int i = 0; i < 3; ++i) {
    PrimSlot& s = VelPortalRing(p, i, 360);
    s.age = ages[static_cast<std::size_t>(i)];
    s.heightMax = 6.001f;
    s.startAngle = kAngle[i];
    s.alpha = 0;
    s.radius = 0.0f;
    s.tilt = static_cast<std::int16_t>(2 + i);
    s.param = fade;
    VelPortalSegments(s, 0.0f, 1);
  }
  PrimSlot& last = p->m_slots[3];
  last.active = 0;
  last.age = 0;
  last.param = lastFade;
}

// Three upright walls of a violet ring (layer 3 off), each turned at random.
void VelPortalVioletWalls(CEffectPrim* p, float length, const float (&radius)[3], std::int16_t fade,
                          std::uint8_t mode) {
  for (int i = 0; i < 3; ++i) {
    PrimSlot& s = VelPortalRing(p, i, 360);
    s.heightMax = length;
    s.startAngle = static_cast<std::int16_t>(std::rand() % 360);
    s.alpha = 0;
    s.radius = radius[i];
    s.tilt = 90;
    s.param = fade;
    VelPortalSegments(s, 0.0f, mode);
  }
  p->m_slots[3].active = 0;
}

// A ground cloud of four arcs a quarter apart.
void VelPortalCloudArcs(CEffectPrim* p, const float (&length)[4], const float (&radius)[4],
                        std::int16_t fade) {
  for (int i = 0; i < 4; ++i) {
    PrimSlot& s = VelPortalRing(p, i, 30);
    s.heightMax = length[i];
    s.startAngle = static_cast<std::int16_t>(90 * i);
    s.alpha = 0;
    s.radius = radius[i];
    s.tilt = 90;
    s.param = fade;
    std::fill(std::begin(s.heights), std::end(s.heights), 1.5f);
  }
}

// The four rings of a ring column, one unit wider each.
void VelPortalColumnRings(CEffectPrim* p, float length, std::int16_t tilt, int style) {
  for (int i = 0; i < 4; ++i) {
    PrimSlot& s = VelPortalRing(p, i, 360);
    s.heightMax = length;
    s.startAngle = static_cast<std::int16_t>(90 * i);
    s.alpha = 0;
    s.radius = static_cast<float>(i + 1);
    s.tilt = tilt;
    s.param = static_cast<std::int16_t>(style);
    VelPortalSegments(s, 0.0f, 0);
  }
}

// One of the two leaning ring sets of the ring aura.
void VelPortalAuraRings(CEffectPrim* p, const std::int16_t (&angle)[4], const float (&radius)[4],
                        const std::int16_t (&tilt)[4]) {
  for (int i = 0; i < 4; ++i) {
    PrimSlot& s = VelPortalRing(p, i, 360);
    s.startAngle = angle[i];
    s.alpha = 0;
    s.radius = radius[i];
    s.heightMax = radius[i];
    s.tilt = tilt[i];
    VelPortalSegments(s, 0.0f, 0);
  }
}

// Three open rings round the target point (the offset) leaning inward, layer 3 off; rings round a
// target on the ground (the second point's y 0) are wider than those round a raised one.
CEffectPrim* VelPortalTargetRings(CVelEffect& e, const char* texture) {
  CEffectPrim* p = VelPortalSpawn(e, 121, texture, 4.0f);
  if (!p) return nullptr;
  p->m_offset = e.m_offset;
  p->m_anchorOffset = e.m_targetPos;
  static constexpr float kLength[3] = {13.0f, 11.0f, 9.0f};
  static constexpr float kGroundRadius[3] = {3.4f, 3.6f, 3.8f};
  static constexpr float kRaisedRadius[3] = {2.4f, 2.6f, 2.8f};
  const bool ground = e.m_targetPos.y == 0.0f;
  for (int i = 0; i < 3; ++i) {
    PrimSlot& s = VelPortalRing(p, i, 315);
    s.heightMax = kLength[i];
    s.startAngle = static_cast<std::int16_t>(90 * i);
    s.alpha = 0;
    s.radius = ground ? kGroundRadius[i] : kRaisedRadius[i];
    s.tilt = static_cast<std::int16_t>(55 - 5 * i);
  }
  p->m_slots[3].active = 0;
  for (PrimSlot& s : p->m_slots) VelPortalSegments(s, 0.0f, 0);
  return p;
}

}  // namespace

void CVelEffect::ProcVioletRingsAndClouds(int style) {
  const bool red = style == 3;
  const float drawSize = red ? 10.0f : 4.0f;
  if (m_frame == 0) {
    if (CEffectPrim* p =
            VelPortalSpawn(*this, 60, red ? kVelPortalRingRed : "effect\\magic_violet.tga", drawSize))
      VelPortalVioletWalls(p, 50.0f, {4.0f, 3.0f, 2.0f}, 1400, 1);
  } else if (m_frame == 1) {
    MoveToOwner();
    if (CEffectPrim* p = VelPortalSpawn(*this, 63, red ? kVelPortalRingRed : kVelPortalRingBlue, drawSize))
      VelPortalRisingRings(p, red ? std::array<int, 3>{0, -20, -40} : std::array<int, 3>{0, -10, -20}, 3111,
                           static_cast<std::int16_t>(style));
  } else if (m_frame == 2) {
    if (CEffectPrim* p = VelPortalSpawn(*this, 62, kVelPortalCloud, drawSize))
      VelPortalCloudArcs(p, {1.5f, 3.5f, 5.5f, 7.5f}, {9.0f, 7.5f, 6.0f, 4.5f}, 0);
  }
}

void CVelEffect::ProcVioletRingCloud(int style) {
  if (m_frame == 0) {
    if (CEffectPrim* p = VelPortalSpawn(*this, 60, "effect\\magic_violet.tga", 4.0f))
      VelPortalVioletWalls(p, 80.0f, {7.0f, 5.5f, 4.0f}, style == 0 ? 1400 : -1, 3);
  } else if (m_frame == 2) {
    if (CEffectPrim* p = VelPortalSpawn(*this, 62, kVelPortalCloud, 4.0f))
      VelPortalCloudArcs(p, {2.5f, 5.0f, 7.5f, 10.0f}, {13.0f, 11.0f, 9.0f, 8.0f}, 3);
  }
}

void CVelEffect::ProcCloudRing(int style) {
  MoveToOwner();
  if (m_frame != 0) return;
  CEffectPrim* p = VelPortalSpawn(*this, 62, kVelPortalCloud, style == 1 ? 8.0f : 5.0f);
  if (!p) return;
  for (int i = 0; i < 4; ++i) {
    PrimSlot& s = VelPortalRing(p, i, 30);
    const float k = static_cast<float>(i);
    s.heightMax = style == 1   ? 3.0f + 2.0f * k
                  : style == 2 ? 48.0f - 5.0f * k
                  : style == 3 ? 28.0f - 5.0f * k
                               : 5.0f + 2.0f * k;
    s.startAngle = static_cast<std::int16_t>(90 * i);
    s.alpha = 0;
    s.param = style == 0 || style == 1 ? 1 : 2;
    if (style == 1)
      s.radius = 2.5f + 0.01f * static_cast<float>(std::rand() % 101);
    else if (style == 2)
      s.radius = 14.0f - 2.0f * k;
    else if (style == 3)
      s.radius = 6.0f - k;
    else
      s.radius = 4.5f + 0.03f * static_cast<float>(std::rand() % 101);
    s.tilt = static_cast<std::int16_t>(80 + std::rand() % 21);
    VelPortalSegments(s, 1.0f, 0);
  }
}

void CVelEffect::ProcYellowRingBurst(const char* texture, int style) {
  MoveToOwner();
  if (m_frame != 0) return;
  CEffectPrim* p = VelPortalSpawn(*this, 41, texture, 5.0f);
  if (!p || style != 0) return;
  for (int i = 0; i < 4; ++i) {
    PrimSlot& s = VelPortalRing(p, i, 360);
    s.age = 200;
    s.heightMax = 120.0f;
    s.startAngle = static_cast<std::int16_t>(90 * i);
    s.alpha = 40;
    s.radius = 6.0f + 0.5f * static_cast<float>(i);
    s.tilt = static_cast<std::int16_t>(83 - i);
    s.param = 1;
    VelPortalSegments(s, 0.0f, 0);
  }
}

void CVelEffect::ProcReadyPortal() {
  if (m_frame % 14 == 0) {
    MoveToOwner();
    PlayWaveAtEffect("effect\\EF_ReadyPortal.wav");
  }
  if (m_frame != 0) return;
  if (CEffectPrim* p = VelPortalSpawn(*this, 63, kVelPortalRingBlue, 5.0f))
    VelPortalRisingRings(p, {0, -10, -20}, 100, 1);
}

void CVelEffect::ProcWhiteRingPulse() {
  if (m_frame % 100 != 0) return;
  if (CEffectPrim* p = VelPortalSpawn(*this, 63, kVelPortalRingWhite, 16.0f))
    VelPortalRisingRings(p, {0, -10, -20}, 100, 1);
}

void CVelEffect::ProcTargetRings(const char* texture) {
  if (m_frame == 0) VelPortalTargetRings(*this, texture);
}

void CVelEffect::ProcBlueTargetRings() {
  if (m_frame != 0) return;
  if (CEffectPrim* p = VelPortalTargetRings(*this, kVelPortalRingBlue))
    for (int i = 0; i < 3; ++i) p->m_slots[i].param = 99;
}

void CVelEffect::ProcTeleportRings(const char* texture, int step) {
  if (m_frame != 0) return;
  MoveToOwner();
  PlayWaveAtEffect("effect\\EF_Teleportation.wav");
  CEffectPrim* p = VelPortalSpawn(*this, 57, texture, 4.0f);
  if (!p) return;
  static constexpr float kLength[4] = {100.0f, 70.0f, 40.0f, 15.0f};
  static constexpr std::int16_t kAngle[4] = {180, 270, 0, 90};
  static constexpr std::int16_t kAlpha[4] = {100, 80, 60, 40};
  static constexpr float kRadius[4] = {1.5f, 3.0f, 4.0f, 5.0f};
  const float s60 = 60.0f * static_cast<float>(step);
  for (int i = 0; i < 4; ++i) {
    PrimSlot& s = VelPortalRing(p, i, 360);
    s.heightMax = s60 + kLength[i];
    s.startAngle = kAngle[i];
    s.alpha = kAlpha[i];
    s.radius = kRadius[i] - 2.0f * static_cast<float>(step);
    s.tilt = static_cast<std::int16_t>(90 - i);
    VelPortalSegments(s, 0.0f, 0);
    // The whole length in the second mode byte, held within a byte for long rings.
    s.pointFlags[1] = static_cast<std::uint8_t>(std::clamp(s.heightMax, 0.0f, 255.0f));
  }
}

void CVelEffect::ProcAcceleratedRingColumn(const char* texture, int style) {
  MoveToOwner();
  if (m_frame != 0) return;
  CEffectPrim* p = VelPortalSpawn(*this, 31, texture, 0.0f);
  if (!p) return;
  p->m_speedAccel = 99.0f;
  VelPortalColumnRings(p, 25.0f, 80, style);
}

void CVelEffect::ProcRingColumn(const char* texture, int style) {
  MoveToOwner();
  if (m_frame != 0) return;
  CEffectPrim* p = VelPortalSpawn(*this, 31, texture, style == 3 ? 17.0f : 0.0f);
  if (!p) return;
  VelPortalColumnRings(p, style == 2 ? 15.0f : 25.0f, style == 2 ? 70 : 80, style);
}

void CVelEffect::ProcHealCloud() {
  MoveToOwner();
  if (m_frame != 0) return;
  if (CEffectPrim* p = VelPortalSpawn(*this, 62, kVelPortalCloud, 4.0f)) {
    static constexpr float kRadius[4] = {3.0f, 3.2f, 3.4f, 3.6f};
    for (int i = 0; i < 4; ++i) {
      const float k = static_cast<float>(i);
      PrimSlot& s = VelPortalRing(p, i, static_cast<std::int16_t>(90 - 20 * i));
      s.heightMax = 8.0f;
      s.startAngle = static_cast<std::int16_t>(10 * i);
      s.alpha = 0;
      s.radius = kRadius[i];
      s.tilt = 90;
      VelPortalSegments(s, 3.0f - 0.5f * k, 0);
      s.param = 0;
    }
  }
  PlayWaveAtEffect("_heal_effect.wav");
}

void CVelEffect::ProcRingAura(const char* texture, int style) {
  // An aura never reaches its duration.
  if (m_frame == kVelPortalAuraRewind) m_frame = 0;
  if (m_frame == 0) {
    if (CEffectPrim* p = SpawnPrimitive(12, 0.0f, 0.0f, 0.0f)) {
      p->m_duration = kVelPortalAuraLife;
      p->m_flags |= CEffectPrim::kFlagStandOnAnchor;
      p->m_radius = 15.0f;
      p->m_anchorOffset.y -= 1.5f;
      p->m_pitch = 90.0f;
      p->m_alpha = 0.0f;
      p->m_alphaMax = 128.0f;
      p->m_alphaSpeed = p->m_alphaMax / 10.0f;
      p->m_fadeOutFrame = p->m_duration - 10;
      p->CopyStateToParts();
      p->m_frameCount = 1;
      p->m_textures.assign(1, g_texMgr.GetTexture("effect\\alpha_down.tga", false));
    }
  } else if (m_frame == 1) {
    MoveToOwner();
    if (CEffectPrim* p = VelPortalSpawn(*this, 65, texture, style == 1 ? 18.0f : 11.0f))
      VelPortalAuraRings(p, {270, 0, 90, 180}, {2.5f, 5.0f, 7.5f, 10.0f}, {53, 60, 55, 50});
  } else if (m_frame == 2) {
    MoveToOwner();
    if (CEffectPrim* p = VelPortalSpawn(*this, 65, texture, style == 1 ? 18.0f : 4.0f))
      VelPortalAuraRings(p, {271, 1, 91, 181}, {2.7f, 5.2f, 7.7f, 10.2f}, {52, 59, 54, 49});
  }
  if (m_frame % 10 != 0) return;
  // A spark that circles up round the aura.
  CEffectPrim* p = SpawnPrimitive(7, 0.0f, 0.0f, 0.0f);
  if (!p) return;
  p->m_radius = 4.5f + 0.75f * static_cast<float>(std::rand() % 200 / 100);
  p->m_radiusSpeed = 0.0005f;
  p->m_duration = kVelPortalSparkLife;
  const int yaw = std::rand() % 360;
  p->m_angle = static_cast<float>(yaw);
  if (std::rand() % 2 == 0)
    p->m_angleSpeed = 2.5f - 0.1f * static_cast<float>(std::rand() % 11);
  else
    p->m_angleSpeed = 0.1f * static_cast<float>(std::rand() % 11) - 2.5f;
  p->m_riseSpeed = -0.3f;
  p->m_riseAccel = (-0.3f / static_cast<float>(kVelPortalSparkLife)) / -1.5f;
  p->m_partMatrix.MakeRotationY(DegToRad(yaw));
  p->m_anchorOffset = p->m_partMatrix.TransformPoint(Vector3(0.0f, 0.0f, p->m_radius));
  p->m_size = 0.7f;
  static_cast<void>(std::rand());  // drawn, and not used
  p->m_fadeOutFrame = p->m_duration - p->m_duration / 3;
  p->LoadSprRes("\xC0\xCC\xC6\xD1\xC6\xAE\\particle1.spr");  // "이팩트\particle1.spr"
  p->LoadActRes("\xC0\xCC\xC6\xD1\xC6\xAE\\particle1.act");  // "이팩트\particle1.act"
  p->CopyStateToParts();
}

bool CVelEffect::ProcessPortalRingEntry() {
  const int id = m_effectId;
  switch (id) {
    case 317:
      ProcVioletRingsAndClouds(0);
      return true;
    case 341:
      ProcVioletRingsAndClouds(3);
      return true;
    case 561:
      ProcVioletRingCloud(0);
      return true;
    case 562:
      ProcVioletRingCloud(1);
      return true;
    case 389:
      ProcCloudRing(0);
      return true;
    case 402:
      ProcCloudRing(1);
      return true;
    case 248:
      ProcYellowRingBurst("effect\\ring_yellow.tga", 0);
      return true;
    case 316:
      ProcReadyPortal();
      return true;
    case 552:
      ProcTargetRings(kVelPortalRingBlue);
      return true;
    case 1205:
      ProcBlueTargetRings();
      return true;
    case 304:
      ProcTeleportRings("effect\\Magic_Violet.tga", 0);
      return true;
    case 261:
      ProcAcceleratedRingColumn("effect\\ring_yellow.tga", 0);
      return true;
    case 224:
      ProcHealCloud();
      return true;
    case 321:
      ProcRingAura(kVelPortalRingBlue, 0);
      return true;
    case 1185:
      ProcRingAura(kVelPortalRingRed, 1);
      return true;
    default:
      break;
  }
  // The ring columns: the texture and style of each id.
  struct Column {
    int id;
    const char* texture;
    int style;
  };
  static constexpr Column kColumns[] = {
      {223, kVelPortalRingWhite, 2},       {225, kVelPortalRingRed, 0},
      {236, kVelPortalRingBlue, 0},        {237, "effect\\magic_green.tga", 0},
      {238, kVelPortalRingWhite, 0},       {263, "effect\\ring_yellow.tga", 1},
      {773, "effect\\ring_purple.tga", 1}, {886, kVelPortalRingBlue, 3},
      {934, kVelPortalRingWhite, 4},       {936, kVelPortalRingRed, 4},
      {937, "effect\\ring_yellow.tga", 4}, {938, "effect\\ring_brown.tga", 4}};
  for (const Column& c : kColumns) {
    if (c.id != id) continue;
    ProcRingColumn(c.texture, c.style);
    return true;
  }
  return false;
}
