// Ivy, storm swirls, sparkles and glows: ivy strands and leaves that grow round the owner, a storm
// swirl, lens and thunder sparkles, a flash turned toward the camera, blue quads, a pair of wings, a
// rising soul and drifting white orbs. Each routine spawns one primitive of its kind at frame 0 and sets
// its layer records; several ids call their routine many times in one frame.
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "effect/vel/VelEffect.h"
#include "render/TextureMgr.h"
#include "ui/GameModeLink.h"
#include "world/View.h"

namespace {

constexpr const char* kVelIvyStorm = "effect\\storm2.tga";
constexpr const char* kVelIvyAlphaCentre = "effect\\alpha_center.tga";
constexpr const char* kVelIvyWhiteLight = "effect\\whitelight.tga";
// The base angles of the five calls of the ivy effects, 9 degrees apart.
constexpr int kVelIvyBaseAngles[5] = {0, 9, 18, 27, 36};

int VelIvyRand(int n) {
  return std::rand() % n;
}

// 360 less the whole part of the camera's heading (0 without a view); a heading outside any sensible
// range counts as 0.
int VelIvyFacingAngle() {
  const CView* view = GameModeLink().GetView();
  const float heading = view ? view->longitude : 0.0f;
  const float whole = std::isfinite(heading) && std::fabs(heading) < 32767.0f ? std::trunc(heading) : 0.0f;
  return 360 - static_cast<int>(whole);
}

// The ivy layers shared by the fire ivy and the leaves: strands fanned 45 degrees apart from the base
// angle.
void VelIvyStrand(PrimSlot& s, int index, int angle) {
  s.startAngle = static_cast<std::int16_t>(VelIvyRand(360));
  s.tilt = static_cast<std::int16_t>(45 * index + angle);
}

// The lens sparkle layers of a row: age base and spread, first segment, spread speed and frames.
void VelIvyLensLayers(CEffectPrim* p, int ageBase, int ageSpread, float segment, float spread, int mode,
                      int frames) {
  for (PrimSlot& s : p->m_slots) {
    s.active = 1;
    s.age = ageBase - VelIvyRand(ageSpread);
    s.radius = -10.0f;
    s.heights[0] = segment;
    s.tilt = static_cast<std::int16_t>(VelIvyRand(360));
    s.arc = static_cast<std::int16_t>(VelIvyRand(360));
    s.heights[1] = spread;
    s.alpha = 0;
    s.pointFlags[0] = static_cast<std::uint8_t>(mode);
    s.pointFlags[1] = static_cast<std::uint8_t>(frames);
  }
}

}  // namespace

void CVelEffect::ProcFireIvy(const char* texture, int angle, int) {
  MoveToOwner();
  if (m_frame != 0) return;
  CEffectPrim* p = SpawnStandard(91, texture, true);
  if (!p) return;
  p->m_size = 10.0f;
  for (int i = 0; i < 4; ++i) {
    PrimSlot& s = p->m_slots[i];
    s.active = 1;
    s.age = -VelIvyRand(20);
    s.heightMax = 2.0f + 0.2f * static_cast<float>(VelIvyRand(11));
    s.radius = 5.0f;
    s.heights[0] = -10.0f;
    VelIvyStrand(s, i, angle);
    s.alpha = 0;
    s.arc = static_cast<std::int16_t>(180 + VelIvyRand(91));
    s.heights[1] = 3.0f + static_cast<float>(VelIvyRand(4));
  }
}

void CVelEffect::ProcIvyLeaves(const char* texture, int angle, int style) {
  MoveToOwner();
  if (m_frame != 0) return;
  CEffectPrim* p = SpawnStandard(77, texture, true);
  if (!p) return;
  p->m_size = style == 1 ? 10.0f : 4.0f;
  for (int i = 0; i < 4; ++i) {
    PrimSlot& s = p->m_slots[i];
    s.active = 1;
    s.age = 0;
    s.heightMax = 4.0f + 0.2f * static_cast<float>(VelIvyRand(11));
    s.radius = 14.0f;
    s.heights[0] = -14.0f;
    VelIvyStrand(s, i, angle);
    s.alpha = 100;
    s.arc = static_cast<std::int16_t>(180 + VelIvyRand(91));
    s.heights[1] = 3.0f + static_cast<float>(VelIvyRand(4));
  }
}

void CVelEffect::ProcStormSwirl(const char* texture, int style) {
  MoveToOwner();
  if (m_frame != 0) return;
  CEffectPrim* p = SpawnStandard(103, texture, true);
  if (!p) return;
  p->m_size = 0.0f;
  PrimSlot& s = p->m_slots[0];
  s.active = 1;
  s.age = 0;
  s.heightMax = 40.0f;
  s.alpha = 0;
  s.startAngle = static_cast<std::int16_t>(VelIvyRand(360));
  s.radius = 2.0f;
  s.heights[0] = 50.0f;
  s.heights[1] = 5.0f;
  s.pointFlags[0] = 10;
  s.pointFlags[4] = static_cast<std::uint8_t>(style);
  s.pointFlags[5] = 0;
  if (style == 10) {
    // The narrow column of 796.
    s.heightMax = 14.0f;
    s.heights[0] = 70.0f;
    s.pointFlags[0] = 14;
    s.radius = 0.0f;
    s.pointFlags[5] = 1;
  } else if (style == 2) {
    s.pointFlags[5] = 10;
  }
}

void CVelEffect::ProcLensSparkles(const char* texture, int mode) {
  MoveToOwner();
  if (m_frame != 0) return;
  CEffectPrim* p = SpawnStandard(44, texture, true);
  if (!p) return;
  // Lowered until the next call follows the owner again.
  m_pos.y -= 9.0f;
  VelIvyLensLayers(p, -10, 25, 3.0f, 0.7f, mode, 24);
}

void CVelEffect::ProcLateLensSparkles(const char* texture, int mode) {
  if (m_frame != 0) return;
  // Placed once: the effect stays where the owner was, 9 lower.
  MoveToOwner();
  CEffectPrim* p = SpawnStandard(44, texture, true);
  if (!p) return;
  m_pos.y -= 9.0f;
  VelIvyLensLayers(p, -20, 10, 2.0f, 1.0f, mode, 16);
}

void CVelEffect::ProcThunderSparkles() {
  MoveToOwner();
  if (m_frame != 0) return;
  CEffectPrim* p = SpawnStandard(45, "effect\\thunder_center.bmp", true);
  if (!p) return;
  p->m_size = 0.0f;
  p->m_offset = m_offset;
  p->m_pos = m_pos;
  for (PrimSlot& s : p->m_slots) {
    s.active = 1;
    s.age = -40 + VelIvyRand(10);
    s.radius = 0.1f + 0.05f * static_cast<float>(VelIvyRand(16));
    s.heights[8] = 0.0f;
    s.alpha = 0;
    s.corners[0] = Vector3(m_offset.x, m_offset.y - 8.0f, m_offset.z);
    s.startAngle = 0;
    s.heights[1] = 0.75f + 0.01f * static_cast<float>(VelIvyRand(50));
    s.heights[2] = 0.01f * static_cast<float>(VelIvyRand(200)) - 1.0f;
    s.arc = 0;
    s.pointFlags[0] = 0;
    s.pointFlags[1] = 0;
    s.pointFlags[2] = 2;
    s.heights[7] = 0.0f;
  }
}

void CVelEffect::ProcCameraFacingFlash(const char* texture) {
  if (m_frame != 0) return;
  MoveToOwner();
  CEffectPrim* p = SpawnStandard(93, texture, true);
  if (!p) return;
  // The camera is read once: the flash keeps the orientation it had at its spawn.
  const int facing = VelIvyFacingAngle();
  PrimSlot& s = p->m_slots[0];
  s.param = static_cast<std::int16_t>(facing);
  s.active = 1;
  s.age = 0;
  s.alpha = 0;
  s.radius = 50.0f;
  s.arc = 180;
  s.startAngle = 0;
  s.tilt = static_cast<std::int16_t>(facing);
}

bool CVelEffect::ProcBlueQuads(int angle) {
  MoveToOwner();
  if (m_frame != 0) return true;
  CEffectPrim* p = SpawnStandard(75, "effect\\magic_blue.tga", true);
  if (!p) return true;
  p->m_size = 4.0f;
  for (int i = 0; i < 4; ++i) {
    PrimSlot& s = p->m_slots[i];
    s.active = 1;
    s.age = 0;
    s.radius = 2.0f;
    s.heights[0] = 1.0f;
    s.heightMax = 0.0f;
    s.startAngle = static_cast<std::int16_t>(90 * i + angle);
    s.alpha = 0;
    s.pointFlags[0] = 1;
  }
  return true;
}

void CVelEffect::ProcWingPair(const char* texture) {
  MoveToOwner();
  if (m_frame != 0) return;
  CEffectPrim* p = SpawnStandard(76, texture, true);
  if (!p) return;
  p->m_size = 4.0f;
  for (int i = 0; i < 2; ++i) {
    PrimSlot& s = p->m_slots[i];
    s.active = 1;
    s.age = 0;
    s.heightMax = 10.0f;
    s.radius = 2.0f;
    s.heights[0] = -8.0f;
    s.startAngle = 0;
    s.arc = 0;
    s.alpha = 200;
    s.tilt = 0;
  }
}

void CVelEffect::ProcSoulRise(const char* texture) {
  MoveToOwner();
  if (m_frame != 0) return;
  CEffectPrim* p = SpawnStandard(109, texture, true);
  if (!p) return;
  p->m_size = 0.0f;
  PrimSlot& s = p->m_slots[0];
  s.active = 1;
  s.age = 0;
  s.radius = 2.5f;
  s.heights[10] = m_offset.y;
  s.heights[13] = s.heights[14] = s.heights[15] = 0.0f;
  for (int k = 0; k < 4; ++k) s.heights[k] = static_cast<float>(VelIvyRand(360));
  s.corners[1].x = 0.0f;
  s.corners[2] = Vector3(-30.0f, -40.0f, 0.0f);
}

void CVelEffect::ProcWhiteLightOrbs(const char* texture, int mode) {
  MoveToOwner();
  if (m_frame != 0) return;
  CEffectPrim* p = SpawnStandard(111, texture, true);
  if (!p) return;
  p->m_size = 0.0f;
  for (int i = 0; i < 2; ++i) {
    PrimSlot& s = p->m_slots[i];
    s.active = 1;
    s.heightMax = 0.07f;
    s.radius = 1.0f + 0.1f * static_cast<float>(VelIvyRand(11));
    s.age = 0;
    // Three points, each with four random turns and a phase of 0.
    s.corners[2] = m_offset;
    for (int k = 0; k < 4; ++k) s.heights[k] = static_cast<float>(VelIvyRand(360));
    s.heights[12] = 0.0f;
    s.corners[0] = m_offset;
    for (int k = 4; k < 8; ++k) s.heights[k] = static_cast<float>(VelIvyRand(360));
    s.heights[13] = 0.0f;
    s.corners[3] = m_offset;
    for (int k = 8; k < 12; ++k) s.heights[k] = static_cast<float>(VelIvyRand(360));
    s.heights[14] = 0.0f;
    s.heights[15] = mode == 2 ? 4.0f : (mode == 3 ? 1.0f + static_cast<float>(VelIvyRand(3)) : 0.0f);
  }
}

bool CVelEffect::ProcessIvyGlowEntry() {
  switch (m_effectId) {
    case 408:
      for (int a : kVelIvyBaseAngles) ProcFireIvy("effect\\fire_ivy.bmp", a, 0);
      return true;
    case 346:
      for (int a : kVelIvyBaseAngles) ProcIvyLeaves("effect\\blue_ivy.bmp", a, 0);
      return true;
    case 394:
      for (int a : kVelIvyBaseAngles) ProcIvyLeaves("effect\\fire_ivy.bmp", a, 1);
      return true;
    // The storms: the swirl, then its two cloud rings.
    case 435:
      ProcStormSwirl(kVelIvyStorm, 0);
      ProcCloudRing(2);
      ProcCloudRing(3);
      return true;
    case 459:
      ProcStormSwirl(kVelIvyStorm, 1);
      ProcCloudRing(2);
      ProcCloudRing(3);
      return true;
    case 460:
      ProcStormSwirl(kVelIvyStorm, 6);
      ProcCloudRing(2);
      ProcCloudRing(3);
      return true;
    case 461:
      ProcStormSwirl(kVelIvyStorm, 3);
      ProcCloudRing(2);
      ProcCloudRing(3);
      return true;
    case 464:
      ProcStormSwirl(kVelIvyStorm, 11);
      ProcCloudRing(2);
      ProcCloudRing(3);
      return true;
    case 465:
      ProcStormSwirl(kVelIvyStorm, 2);
      ProcCloudRing(2);
      ProcCloudRing(3);
      return true;
    case 262:
      for (int k = 0; k < 20; ++k) ProcLensSparkles(kVelIvyAlphaCentre, 0);
      return true;
    case 266:
      for (int k = 0; k < 24; ++k) ProcLensSparkles("effect\\lens1.tga", 1);
      return true;
    case 889:
      for (int k = 0; k < 20; ++k) ProcLensSparkles(kVelIvyAlphaCentre, 2);
      return true;
    case 276:
      for (int k = 0; k < 20; ++k) ProcLateLensSparkles("effect\\lens2.tga", 2);
      return true;
    case 264:
      for (int k = 0; k < 5; ++k) ProcThunderSparkles();
      return true;
    case 275:
      for (int k = 0; k < 20; ++k) ProcThunderSparkles();
      return true;
    case 410:
      ProcCameraFacingFlash(kVelIvyAlphaCentre);
      return true;
    case 444:
      ProcBlueQuads(0);
      ProcBlueQuads(45);
      return true;
    case 345:
      ProcWingPair("effect\\wing003.bmp");
      return true;
    case 503:
      ProcSoulRise(kVelIvyWhiteLight);
      return true;
    case 506:
      ProcWhiteLightOrbs(kVelIvyWhiteLight, 0);
      return true;
    case 850:
      ProcWhiteLightOrbs(kVelIvyWhiteLight, 2);
      return true;
    case 932:
      ProcWhiteLightOrbs(kVelIvyWhiteLight, 3);
      return true;
    default:
      return false;
  }
}
