// Arcs, rings and cylinder walls around the owner: cloud and wave rings, stacked and flat rings, the
// short arcs round the centre, the level aura, the downward arcs, the fire-wall rings, spinning and
// ground rings, rings that grow frame by frame, a tall ring, a late glow on the ground and the double
// magic circles. Each routine spawns layered ring primitives at fixed frames and sets their four layer
// records; the ring kinds animate and draw the layers.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "effect/vel/VelEffect.h"
#include "render/TextureMgr.h"

namespace {

constexpr const char* kVelArcBeginSpell = "effect\\EF_BeginSpell.wav";
constexpr const char* kVelArcCentre = "effect\\alpha_center.tga";
constexpr const char* kVelArcDown = "effect\\alpha_down.tga";
constexpr const char* kVelArcBlue = "effect\\ring_blue.tga";

// rand() % n as a 16-bit value (n is at most 360).
std::int16_t VelArcRand(int n) {
  return static_cast<std::int16_t>(std::rand() % n);
}

// The four layers of one kind-107 stack: angles, radii (the lengths too) and tilts.
struct VelArcStack {
  std::int16_t angle[4];
  float radius[4];
  std::int16_t tilt[4];
};

// The central arcs that one call of the centre-arc routine spawns for the style.
struct VelArcCentreCase {
  int id, style, calls;
};
constexpr VelArcCentreCase kVelArcCentreCases[] = {{366, 0, 5}, {377, 2, 8}, {386, 3, 12}, {399, 4, 6},
                                                   {400, 5, 6}, {618, 2, 2}, {628, 5, 6},  {885, 6, 8}};

}  // namespace

void CVelEffect::ProcTwinCloudRings(const char* texture) {
  MoveToOwner();
  if (m_frame != 0 && m_frame != 4) return;
  CEffectPrim* p = SpawnStandard(106, texture);
  if (!p) return;
  p->m_size = 4.0f;
  for (int i = 0; i < 4; ++i) {
    PrimSlot& s = p->m_slots[i];
    s.active = 1;
    s.age = 0;
    s.heightMax = 8.0f;
    s.alpha = 0;
    s.radius = 8.0f;
    s.arc = 360;
    s.heights[0] = 10.0f;
    s.heights[1] = 22.0f * static_cast<float>(i);
    s.tilt = static_cast<std::int16_t>(45 * i);
  }
}

void CVelEffect::ProcWaveRings(const char* texture) {
  MoveToOwner();
  if (m_frame != 0) return;
  CEffectPrim* p = SpawnStandard(105, texture);
  if (!p) return;
  p->m_blend = 513;
  p->m_size = 100.0f;
  for (int i = 0; i < 4; ++i) {
    PrimSlot& s = p->m_slots[i];
    s.active = 1;
    s.age = 0;
    s.heightMax = 8.0f;
    s.alpha = 0;
    s.radius = 8.0f;
    s.arc = 360;
    s.heights[0] = 20.0f;
    s.tilt = static_cast<std::int16_t>(45 * i);
  }
}

void CVelEffect::ProcStackedRings(const char* texture) {
  MoveToOwner();
  static constexpr VelArcStack kStacks[2] = {
      {{270, 0, 90, 180}, {2.5f, 5.0f, 7.5f, 10.0f}, {53, 60, 55, 50}},
      {{271, 1, 91, 181}, {2.7f, 5.2f, 7.7f, 10.2f}, {52, 59, 54, 49}}};
  if (m_frame != 1 && m_frame != 2) return;
  const VelArcStack& k = kStacks[m_frame - 1];
  CEffectPrim* p = SpawnStandard(107, texture);
  if (!p) return;
  p->m_size = 12.0f;
  for (int i = 0; i < 4; ++i) {
    PrimSlot& s = p->m_slots[i];
    s.active = 1;
    s.age = 0;
    s.arc = 360;
    s.alpha = 0;
    s.startAngle = k.angle[i];
    s.radius = k.radius[i];
    s.heightMax = k.radius[i];
    s.tilt = k.tilt[i];
  }
}

void CVelEffect::ProcCenterArcs(const char* texture, int index, int style) {
  MoveToOwner();
  if (m_frame != 0) return;
  CEffectPrim* p = SpawnStandard(89, texture);
  if (!p) return;
  // Styles 2, 3 and 6 start at once; the others wait 24 frames. Style 3 fans its arcs more tightly.
  const bool atOnce = style == 2 || style == 3 || style == 6;
  const int fan = style == 3 ? 7 : 22;
  for (int j = 0; j < 4; ++j) {
    PrimSlot& s = p->m_slots[j];
    s.active = 1;
    s.heights[4] = static_cast<float>(style);
    s.age = atOnce ? 0 : -24;
    s.radius = 2.0f;
    s.tilt = static_cast<std::int16_t>(90 * j + fan * index);
    s.startAngle = VelArcRand(360);
    s.alpha = 0;
    s.heights[0] = -12.0f;
  }
}

void CVelEffect::ProcLevelAura(int level) {
  MoveToOwner();
  if (m_frame != 0) return;
  CEffectPrim* p = SpawnPrimitive(71, 0.0f, 0.0f, 0.0f);
  if (!p) return;
  p->m_blend = 5 | 0x200;
  p->m_duration = m_duration;
  p->m_frameCount = 2;
  p->m_textures = {g_texMgr.GetTexture("effect\\fullb.tga", false),
                   g_texMgr.GetTexture("effect\\white02.bmp", false)};
  // Only for this frame: the next call follows the owner again.
  m_pos.y -= 9.0f;
  PrimSlot& s = p->m_slots[0];
  s.active = 1;
  s.age = 0;
  s.alpha = 0;
  s.radius = level == 0 ? 50.0f : 140.0f - 10.0f * static_cast<float>(level);
  s.pointFlags[0] = level == 0 ? 0 : 1;
}

void CVelEffect::ProcDownArcs(const char* texture, int style) {
  MoveToOwner();
  if (m_frame != 0) return;
  CEffectPrim* p = SpawnStandard(90, texture);
  if (!p) return;
  p->m_size = 0.0f;
  // Styles 0, 10 and 20 are the inner set, 1, 11 and 21 the outer one; below 10 the arcs are wider.
  const bool outer = style % 10 == 1;
  const bool wide = style < 10;
  float innerBase = 0.0f;  // the innermost arcs' first segment length
  std::int16_t innerFade = 2415;
  float outerRadius = 0.0f, outerStep = 0.0f, outerSegment = 0.0f;
  if (wide) {
    innerBase = outer ? 14.0f : 12.5f;
    innerFade = outer ? 2385 : 2415;
    outerStep = 53.2f;
    outerRadius = outer ? 26.6f : 0.0f;
    outerSegment = outer ? 14.8f : 13.3f;
  } else {
    innerBase = outer ? 8.5f : 7.0f;
    if (style >= 20)
      innerFade = outer ? 2140 : 2170;
    else
      innerFade = outer ? 2385 : 2415;
    outerStep = 30.2f;
    outerRadius = outer ? 15.1f : 0.0f;
    outerSegment = outer ? 9.3f : 7.8f;
  }
  const float lengthBase = outer ? 20.0f : 30.0f;
  for (int i = 0; i < 2; ++i) {
    PrimSlot& s = p->m_slots[i];
    s.active = 1;
    s.age = 0;
    s.heightMax = static_cast<float>(i) + lengthBase;
    s.alpha = outer ? 32 : 65;
    s.param = innerFade;
    s.heights[0] = 0.4f * static_cast<float>(i) + innerBase;
    s.heights[1] = s.heights[0];
    s.heights[4] = static_cast<float>(style);
  }
  for (int j = 0; j < 2; ++j) {
    PrimSlot& s = p->m_slots[2 + j];
    s.active = 1;
    s.age = 0;
    s.heightMax = static_cast<float>(j) + lengthBase + 2.0f;
    s.radius = outerStep * static_cast<float>(j) + outerRadius;
    s.heights[0] = outerSegment;
    s.heights[1] = outerSegment;
    s.heights[3] = wide ? 26.6f : 18.6f;
    s.alpha = 15;
    s.param = static_cast<std::int16_t>(style >= 20 ? 2170 : 2415);
    s.heights[4] = static_cast<float>(style);
  }
  if (style >= 10 && style <= 19) {
    // The arcs fade 90 frames before the effect ends (at most at frame 30000; a duration set far
    // below zero by a message is held within the 16-bit field).
    const std::int64_t duration = m_duration;
    const std::int64_t fade = duration > 30000 ? 30000 : std::max<std::int64_t>(duration - 90, -32768);
    for (PrimSlot& s : p->m_slots) s.param = static_cast<std::int16_t>(fade);
  }
}

void CVelEffect::ProcFireWallRings(const char* texture, int) {
  // Placed once, where the owner stands at the first frame.
  if (m_frame != 0) return;
  PlayWaveAtEffect("effect\\EF_FireWall.wav");
  MoveToOwner();
  CEffectPrim* p = SpawnStandard(118, texture);
  if (!p) return;
  p->m_size = 13.0f;
  static constexpr std::int16_t kArc[4] = {315, 315, 315, 360};
  static constexpr float kLength[4] = {25.0f, 22.0f, 19.0f, 30.0f};
  static constexpr std::int16_t kAngle[4] = {0, 90, 180, 0};
  static constexpr float kRadius[4] = {2.4f, 2.7f, 3.0f, 2.2f};
  static constexpr std::int16_t kTilt[4] = {70, 57, 45, 90};
  for (int i = 0; i < 4; ++i) {
    PrimSlot& s = p->m_slots[i];
    s.active = 1;
    s.age = 0;
    s.alpha = 0;
    s.arc = kArc[i];
    s.heightMax = kLength[i];
    s.startAngle = kAngle[i];
    s.radius = kRadius[i];
    s.tilt = kTilt[i];
  }
}

void CVelEffect::ProcSpinningArc(const char* texture, int size) {
  MoveToOwner();
  if (m_frame != 0) return;
  CEffectPrim* p = SpawnStandard(50, texture);
  if (!p) return;
  p->m_size = static_cast<float>(size);
  PrimSlot& s = p->m_slots[0];
  s.active = 1;
  s.age = 0;
  s.arc = 315;
  s.heightMax = 25.0f + static_cast<float>(std::rand() % 10);
  s.startAngle = VelArcRand(360);
  s.alpha = static_cast<std::int16_t>(50 - std::rand() % 10);
  s.tilt = 90;
  s.param = VelArcRand(360);
}

void CVelEffect::ProcGroundRing(const char* texture, int style) {
  MoveToOwner();
  if (m_frame != 0) return;
  CEffectPrim* p = SpawnStandard(64, texture);
  if (!p) return;
  p->m_size = 1.0f;
  PrimSlot& s = p->m_slots[0];
  s.active = 1;
  s.age = 0;
  s.arc = VelArcRand(360);
  s.startAngle = 0;
  switch (style) {
    case 0:
      s.heightMax = 50.0f;
      s.alpha = 30;
      s.param = 864;
      s.heights[0] = s.heights[1] = 5.0f;
      break;
    case 1:
      s.heightMax = 16.0f;
      s.alpha = 120;
      s.param = 1880;
      s.heights[0] = s.heights[1] = 2.5f;
      break;
    default:
      s.heightMax = 32.0f;
      s.alpha = 30;
      s.param = 29999;
      s.heights[0] = s.heights[1] = 2.5f;
      break;
  }
  s.heights[2] = 0.0f;
  s.heights[3] = static_cast<float>(style);
  s.heights[5] = s.heights[6] = 0.0f;
}

void CVelEffect::ProcExpandingRings(const char* texture, int size) {
  MoveToOwner();
  const int f = m_frame;
  if (f < 0 || f > 3) return;
  CEffectPrim* p = SpawnStandard(169, texture);
  if (!p) return;
  p->m_size = static_cast<float>(size);
  for (int i = 0; i < 4; ++i) {
    PrimSlot& s = p->m_slots[i];
    s.active = 1;
    s.age = 0;
    s.arc = 360;
    s.heightMax = 15.0f + static_cast<float>(i);
    s.startAngle = VelArcRand(360);
    s.alpha = VelArcRand(100);
    s.tilt = 80;
    // Each frame's rings start 2 further out; the speed keeps the radius before its random change.
    s.radius = 2.0f * static_cast<float>(f) + 0.5f * static_cast<float>(i + 1);
    s.corners[1].x = s.radius;
    const float change = 0.1f * static_cast<float>(std::rand() % 21);
    s.radius += i % 2 == 0 ? -change : change;
  }
}

void CVelEffect::ProcTallRing(const char* texture, int size) {
  MoveToOwner();
  if (m_frame != 0) return;
  CEffectPrim* p = SpawnStandard(36, texture);
  if (!p) return;
  p->m_size = static_cast<float>(size);
  PrimSlot& s = p->m_slots[0];
  s.active = 1;
  s.age = 0;
  s.arc = 360;
  s.heightMax = 15.0f;
  s.startAngle = VelArcRand(360);
  s.alpha = VelArcRand(100);
  s.radius = 2.6f;
  s.tilt = 80;
}

void CVelEffect::ProcLateGroundGlow(const char* texture) {
  // Laid where the owner stands at frame 100 and left there.
  if (m_frame != 100) return;
  MoveToOwner();
  CEffectPrim* p = SpawnStandard(74, texture);
  if (!p) return;
  m_pos.y -= 10.0f;
  PrimSlot& s = p->m_slots[0];
  s.active = 1;
  s.age = 0;
  s.radius = 8.0f;
  s.alpha = 0;
  s.arc = 360;
}

void CVelEffect::ProcFlatRings(const char* texture) {
  MoveToOwner();
  if (m_frame != 0) return;
  CEffectPrim* p = SpawnStandard(24, texture);
  if (!p) return;
  p->m_size = 0.0f;
  static constexpr std::int16_t kAngle[4] = {180, 270, 0, 90};
  for (int i = 0; i < 4; ++i) {
    PrimSlot& s = p->m_slots[i];
    s.active = 1;
    s.age = 0;
    s.arc = 360;
    s.heightMax = 40.0f - static_cast<float>(i);
    s.startAngle = kAngle[i];
    s.alpha = 0;
    s.radius = 8.0f - 0.1f * static_cast<float>(i);
    s.tilt = 90;
  }
}

void CVelEffect::ProcDoubleMagicCircle() {
  MoveToOwner();
  if (m_frame != 0) return;
  SpawnCastArcs(45, "effect\\ring_white.tga", 22);
  SpawnCastArcs(25, "effect\\ring_yellow.tga", 22);
}

void CVelEffect::ProcBlueMagicCircle() {
  MoveToOwner();
  if (m_frame != 0) return;
  PlayWaveAtEffect(kVelArcBeginSpell, -100.0f);
  SpawnCastArcs(45, kVelArcBlue, 5);
  SpawnCastArcs(25, kVelArcBlue, 5);
}

void CVelEffect::ProcRedMagicCircle(const char* texture) {
  MoveToOwner();
  if (m_frame != 0) return;
  PlayWaveAtEffect(kVelArcBeginSpell);
  SpawnCastArcs(45, texture, 3);
  SpawnCastArcs(25, texture, 3);
}

void CVelEffect::ProcBlackMagicCircle(int style) {
  MoveToOwner();
  if (m_frame != 0) return;
  if (style == 0) PlayWaveAtEffect(kVelArcBeginSpell);
  SpawnCastArcs(45, "effect\\ring_black.tga", 6);
  SpawnCastArcs(25, "effect\\ring_black.tga", 6);
}

bool CVelEffect::ProcessArcRingEntry(int id) {
  for (const VelArcCentreCase& c : kVelArcCentreCases) {
    if (c.id != id) continue;
    for (int i = 0; i < c.calls; ++i) ProcCenterArcs(kVelArcCentre, i, c.style);
    return true;
  }
  if (id >= 475 && id <= 484) {
    ProcLevelAura(id - 474);
    return true;
  }
  switch (id) {
    case 438:
      ProcTwinCloudRings("effect\\cloud11.tga");
      return true;
    case 437:
      ProcWaveRings(kVelArcBlue);
      return true;
    case 487:
      ProcStackedRings("effect\\ring_black.tga");
      return true;
    case 334:
      ProcLevelAura(0);
      return true;
    case 374:
      ProcDownArcs(kVelArcDown, 0);
      ProcDownArcs(kVelArcDown, 1);
      return true;
    case 715:
    case 716:
      ProcDownArcs(kVelArcBlue, 10);
      ProcDownArcs(kVelArcBlue, 11);
      return true;
    case 802:
      ProcDownArcs(kVelArcDown, 20);
      ProcDownArcs(kVelArcDown, 21);
      return true;
    case 537:
      ProcFireWallRings("effect\\ring_black.tga", 33);
      return true;
    case 280:
      ProcSpinningArc("effect\\twirl.bmp", 8);
      return true;
    case 285:
      ProcSpinningArc("effect\\twirl.bmp", 4);
      return true;
    case 783:
      ProcSpinningArc("effect\\slash01.tga", 8);
      return true;
    case 784:
      // "effect\썬더스톰파티클.tga", the thunder-storm particle.
      ProcSpinningArc("effect\\\xBD\xE3\xB4\xF5\xBD\xBA\xC5\xE8\xC6\xC4\xC6\xBC\xC5\xAC.tga", 8);
      return true;
    case 318:
      ProcGroundRing("effect\\ring_red.tga", 0);
      return true;
    case 319:
      ProcGroundRing(kVelArcDown, 1);
      return true;
    case 405:
      ProcGroundRing("effect\\ring_white.tga", 2);
      return true;
    case 939:
      ProcExpandingRings(kVelArcBlue, 0);
      return true;
    case 239:
      ProcTallRing("effect\\ring_red.tga", 0);
      return true;
    case 240:
      ProcTallRing(kVelArcBlue, 0);
      return true;
    case 241:
      ProcTallRing("effect\\magic_green.tga", 0);
      return true;
    case 620:
      ProcTallRing(kVelArcBlue, 14);
      return true;
    case 340:
      ProcLateGroundGlow("effect\\white02.bmp");
      return true;
    case 222:
      ProcFlatRings("effect\\ring_black.tga");
      return true;
    case 252:
      ProcFlatRings("effect\\ring_yellow.tga");
      return true;
    case 367:
      ProcDoubleMagicCircle();
      return true;
    case 441:
    case 837:
      ProcBlueMagicCircle();
      return true;
    case 342:
    case 564:
      ProcRedMagicCircle("effect\\ring_red.tga");
      return true;
    case 454:
      ProcBlackMagicCircle(0);
      return true;
    case 826:
      ProcBlackMagicCircle(2);
      return true;
    default:
      return false;
  }
}
