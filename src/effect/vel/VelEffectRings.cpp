// Rings and waves: sets of four textured rings, shockwaves that sweep out over a few frames, stacked
// glow rings, twin flat discs, flashes scattered on a sphere around the owner, small rings scattered
// on the ground, rings that spread out every 100 frames and a white magic circle. Each routine spawns
// layered ring primitives at fixed frames; the ring kinds draw and animate the layers.
#include <algorithm>
#include <cstdlib>

#include "effect/vel/VelEffect.h"
#include "math/AngleTables.h"
#include "render/TextureMgr.h"

namespace {

constexpr const char* kVelRingWhite = "effect\\ring_white.tga";

// The shape of one sweeping shockwave.
struct VelShockwave {
  int kind;
  float radius, length;
  std::int16_t alpha;
  bool secondSegment;  // sets layerSegments[1] to 0
  bool coreSegment;    // sets layerSegments[10] to 0
};

void VelRingShockwave(CVelEffect* e, const char* texture, const VelShockwave& w) {
  const int f = e->m_frame;
  if (f < 0 || f > 2) return;
  CEffectPrim* p = e->SpawnStandard(w.kind, texture, true);
  if (!p) return;
  for (int i = 0; i < 4; ++i) {
    PrimSlot& s = p->m_slots[i];
    s.active = 1;
    s.age = 0;
    s.radius = w.radius;
    s.alpha = w.alpha;
    s.tilt = static_cast<std::int16_t>(30 * i + 120 * f);
    s.startAngle = 0;
    s.heights[0] = -5.0f;
    if (w.secondSegment) s.heights[1] = 0.0f;
    if (w.coreSegment) s.heights[10] = 0.0f;
    s.heightMax = w.length;
  }
}

}  // namespace

void CVelEffect::ProcFourRings(int opacity, const char* texture, int style) {
  MoveToOwner();
  if (m_frame != 0) return;
  m_duration = std::max(m_duration, 56);
  CEffectPrim* p = SpawnStandard(139, texture, true);
  if (!p) return;
  p->m_size = 4.0f;
  const float longest = style == 2 ? 25.0f : (style == 22 ? 15.0f : 20.0f);
  static constexpr std::int16_t kAngle[4] = {180, 270, 0, 90};
  for (int i = 0; i < 4; ++i) {
    PrimSlot& s = p->m_slots[i];
    s.active = 1;
    s.age = 0;
    s.arc = 360;
    s.heightMax = longest - static_cast<float>(i);
    s.startAngle = kAngle[i];
    s.alpha = static_cast<std::int16_t>(std::clamp(opacity + 45 * (3 - i), -32768, 32767));
    s.radius = 4.1f;
    s.tilt = 80;
    s.param = static_cast<std::int16_t>(style);
    if (m_duration <= 60) {
      // A short effect fades its rings in one after another.
      s.alpha = 0;
      s.age = -5 * i;
    }
  }
}

void CVelEffect::ProcShockwaveWide(const char* texture, int, int) {
  MoveToOwner();
  VelRingShockwave(this, texture, {163, 50.0f, 0.0f, 255, true, false});
}

void CVelEffect::ProcShockwaveTall(const char* texture, int, int) {
  MoveToOwner();
  VelRingShockwave(this, texture, {164, 100.0f, 15.0f, 255, true, false});
}

void CVelEffect::ProcShockwaveCore(const char* texture, int, int) {
  MoveToOwner();
  VelRingShockwave(this, texture, {165, 0.0f, 15.0f, 0, true, true});
}

void CVelEffect::ProcCenterBurst(const char* texture, int, int) {
  MoveToOwner();
  VelRingShockwave(this, texture, {162, 100.0f, 0.0f, 255, false, false});
}

void CVelEffect::ProcDoubleShockwave(const char* texture, int, int) {
  MoveToOwner();
  const int f = m_frame;
  if (f != 0 && f != 1) return;
  for (int n = 0; n < 2; ++n) {
    CEffectPrim* p = SpawnStandard(166, texture, true);
    if (!p) return;
    for (int i = 0; i < 4; ++i) {
      PrimSlot& s = p->m_slots[i];
      s.active = 1;
      s.age = 0;
      s.radius = n == 0 ? 6.0f : 10.5f;
      s.alpha = n == 0 ? 205 : 255;
      s.tilt = static_cast<std::int16_t>(45 * i + 180 * f);
      s.startAngle = 0;
      s.heights[0] = -5.0f;
      s.heights[1] = 0.0f;
      s.heights[9] = 0.0f;
      s.heights[2] = n == 0 ? 0.01f : 0.015f;
      s.heights[3] = n == 0 ? 0.0f : 1.0f;
    }
  }
}

void CVelEffect::ProcTripleGlowRings(const char* texture) {
  MoveToOwner();
  if (m_frame != 0) return;
  CEffectPrim* p = SpawnStandard(60, texture, true);
  if (!p) return;
  p->m_size = 16.0f;
  static constexpr float kLength[3] = {74.0f, 77.0f, 80.0f};
  static constexpr float kRadius[3] = {1.3f, 1.0f, 0.7f};
  for (int i = 0; i < 3; ++i) {
    PrimSlot& s = p->m_slots[i];
    s.active = 1;
    s.age = 0;
    s.arc = 360;
    s.heightMax = kLength[i];
    s.startAngle = static_cast<std::int16_t>(std::rand() % 360);
    s.alpha = 0;
    s.radius = kRadius[i];
    s.tilt = 90;
    s.param = 3080;
  }
}

void CVelEffect::ProcWhiteMagicCircle() {
  MoveToOwner();
  if (m_frame != 0) return;
  PlayWaveAtEffect("effect\\EF_BeginSpell.wav", -100.0f);
  SpawnCastArcs(45, kVelRingWhite, 15);
  SpawnCastArcs(25, kVelRingWhite, 15);
}

void CVelEffect::ProcTwinDiscs(const char* texture, int style) {
  MoveToOwner();
  if (m_frame != 0) return;
  CEffectPrim* p = SpawnStandard(161, texture, true);
  if (!p) return;
  p->m_size = style == 1 ? 15.0f : style == 2 ? 17.0f : style == 3 ? 18.0f : 4.0f;
  for (int i = 0; i < 2; ++i) {
    PrimSlot& s = p->m_slots[i];
    s.active = 1;
    s.radius = style == 3 ? 24.0f : 15.0f;
    s.age = 0;
    s.tilt = static_cast<std::int16_t>(180 * i);
    s.alpha = 200;
    s.heights[0] = -1.0f;
  }
}

void CVelEffect::ProcSphereFlashes(const char* texture, int style, int) {
  MoveToOwner();
  if (m_frame != 0) return;
  CEffectPrim* p = SpawnStandard(159, texture, true);
  if (!p) return;
  for (PrimSlot& s : p->m_slots) {
    s.active = 1;
    s.heights[4] = 0.0f;
    s.age = -(std::rand() % 101);
    s.radius = 4.0f;
    s.alpha = 0;
    const int t = std::rand() % 360;
    const int g = std::rand() % 360;
    s.tilt = static_cast<std::int16_t>(t);
    s.startAngle = static_cast<std::int16_t>(g);
    s.heights[0] = -5.0f;
    s.heights[1] = 0.5f;
    s.pointFlags[0] = 0;
    s.pointFlags[1] = 0;
    s.pointFlags[2] = static_cast<std::uint8_t>(style);
    s.corners[0] =
        Vector3(CosDeg(g) * CosDeg(t) * 70.0f, SinDeg(g) * CosDeg(t) * 70.0f - 5.0f, SinDeg(t) * 70.0f);
  }
}

void CVelEffect::RunRingScatter(const char* texture, int style, bool aimed) {
  if (m_frame != 0) return;
  MoveToOwner();
  CEffectPrim* p = SpawnStandard(137, texture, true);
  if (!p) return;
  // Style 12 of the aimed scatter keeps the default size and the values of the other styles.
  const bool dense = style == 12 && !aimed;
  switch (style) {
    case 0:
    case 1:
      p->m_size = 4.0f;
      break;
    case 2:
      p->m_size = 7.0f;
      break;
    case 3:
      p->m_size = 6.0f;
      break;
    case 10:
      p->m_size = static_cast<float>(4 + std::rand() % 5);
      break;
    case 11:
      p->m_size = 5.0f;
      break;
    case 12:
      if (dense) {
        const int r = std::rand() % 3;
        p->m_size = r == 0 ? 4.0f : (r == 1 ? 40.0f : 41.0f);
      }
      break;
    default:
      break;
  }
  for (int i = 0; i < 4; ++i) {
    PrimSlot& s = p->m_slots[i];
    s.active = 1;
    s.arc = 360;
    s.startAngle = static_cast<std::int16_t>(90 * i);
    if (style == 11) {
      s.alpha = 50;
      s.heightMax = 60.0f + 20.0f * static_cast<float>(i);
    } else if (dense) {
      s.alpha = 130;
      s.heightMax = 30.0f + 30.0f * static_cast<float>(i);
    } else {
      s.alpha = 150;
      s.heightMax = 120.0f;
    }
    float d = 5.0f;
    if (style == 10) {
      s.age = std::rand() % 100;
      d = static_cast<float>(std::rand() % 41);
    } else if (dense) {
      s.age = 50 + std::rand() % 50;
      d = static_cast<float>(std::rand() % 17);
    } else {
      s.age = 60 + std::rand() % 40;
      if (style == 11) d = 6.0f + 0.1f * static_cast<float>(std::rand() % 31);
    }
    const int t = std::rand() % 360;
    s.corners[0].x = CosDeg(t) * d;
    s.corners[0].z = SinDeg(t) * d;
    s.radius = 0.15f + 0.015f * static_cast<float>(std::rand() % 11);
    s.param = 0;
    s.tilt = 90;
    s.corners[3] = aimed ? m_offset - m_pos : Vector3();
  }
}

void CVelEffect::ProcRingScatter(const char* texture, int style) {
  RunRingScatter(texture, style, false);
}

void CVelEffect::ProcAimedRingScatter(const char* texture, int style) {
  RunRingScatter(texture, style, true);
}

void CVelEffect::RunSpreadingRings(float drawSize, int lastFade) {
  if (m_frame % 100 != 0) return;
  CEffectPrim* p = SpawnStandard(63, kVelRingWhite, true);
  if (!p) return;
  p->m_size = drawSize;
  for (int i = 0; i < 3; ++i) {
    PrimSlot& s = p->m_slots[i];
    s.active = 1;
    s.age = -10 * i;
    s.arc = 360;
    s.heightMax = 6.001f;
    s.startAngle = static_cast<std::int16_t>(25 * i);
    s.alpha = 0;
    s.radius = 0.0f;
    s.tilt = static_cast<std::int16_t>(2 + i);
    s.param = 100;
    std::fill(std::begin(s.heights), std::end(s.heights), 0.0f);
    std::fill(std::begin(s.pointFlags), std::end(s.pointFlags), std::uint8_t{1});
  }
  PrimSlot& last = p->m_slots[3];
  last.active = 0;
  last.age = 0;
  last.param = static_cast<std::int16_t>(lastFade);
}

void CVelEffect::ProcSpreadingRings(int style) {
  RunSpreadingRings(style == 1 ? 8.0f : (style == 2 ? 6.0f : 4.0f), 4);
}

void CVelEffect::ProcSizedSpreadingRings(int size) {
  RunSpreadingRings(static_cast<float>(size), size == 29 ? 5 : 1);
}

bool CVelEffect::ProcessRingEntry() {
  constexpr const char* kShock = "effect\\shockwave_c.bmp";
  const int id = m_effectId;
  switch (id) {
    case 805:
      ProcFourRings(25, kVelRingWhite, 0);
      ProcFourRings(45, kVelRingWhite, 0);
      return true;
    case 896:
      ProcShockwaveWide(kShock, 0, 0);
      return true;
    case 897:
      ProcShockwaveTall(kShock, 0, 0);
      return true;
    case 898:
      ProcShockwaveCore(kShock, 0, 0);
      return true;
    case 895:
      ProcCenterBurst("effect\\alpha_center.tga", 0, 0);
      return true;
    case 900:
      ProcDoubleShockwave(kShock, 0, 0);
      return true;
    case 884:
      ProcTripleGlowRings("effect\\white02.bmp");
      return true;
    case 911:
      ProcWhiteMagicCircle();
      return true;
    case 882:
    case 908:
    case 909:
    case 910:
      for (int i = 0; i < 40; ++i) ProcSphereFlashes("effect\\alpha_center.tga", id == 882 ? 0 : id - 907, 0);
      return true;
    case 800:
      for (int i = 0; i < 3; ++i) ProcRingScatter("effect\\ring_red.tga", 3);
      return true;
    case 899:
      for (int i = 0; i < 6; ++i) ProcRingScatter("effect\\ring_blue.tga", 12);
      return true;
    case 804:
    case 970:
    case 971:
    case 972:
    case 973:
      for (int i = 0; i < 7; ++i) ProcAimedRingScatter("effect\\ring_red.tga", 10);
      return true;
    case 822:
    case 825:
      ProcSpreadingRings(0);
      return true;
    case 828:
      ProcSpreadingRings(2);
      return true;
    case 1569:
      ProcSizedSpreadingRings(28);
      return true;
    default:
      return false;
  }
}
