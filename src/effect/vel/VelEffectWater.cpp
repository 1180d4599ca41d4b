// Water effects: the waterfalls with their falling drops, rings and columns of rising bubbles, a bubble
// spiral toward the target point, animated plumes and water columns, a spray of drops and the water
// burst. Each routine spawns one layered primitive on the effect's first update and fills its four
// layer records; the primitive kind animates them.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <limits>

#include "effect/vel/VelEffect.h"
#include "math/AngleTables.h"
#include "render/TextureMgr.h"

namespace {

constexpr const char* kVelWaterBubble = "effect\\W_bubble%02d.tga";
constexpr const char* kVelWaterDrop = "effect\\waterp1.tga";
constexpr const char* kVelWaterIce = "effect\\freeze_a_small.bmp";

// The whole part of a parameter, saturated to the int range (0 for NaN).
int VelWaterWhole(float v) {
  if (std::isnan(v)) return 0;
  if (v >= 2147483647.0f) return std::numeric_limits<int>::max();
  if (v <= -2147483648.0f) return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}

// A 16-bit layer value, saturated.
std::int16_t VelWaterShort(int v) {
  return static_cast<std::int16_t>(std::clamp(v, -32768, 32767));
}

// The standard spawn: renderFlags 5 and the effect's duration.
CEffectPrim* VelWaterSpawn(CVelEffect* e, int kind) {
  CEffectPrim* p = e->SpawnPrimitive(kind, 0.0f, 0.0f, 0.0f);
  if (!p) return nullptr;
  p->m_blend = 5;
  p->m_duration = e->m_duration;
  return p;
}

void VelWaterTextures(CEffectPrim* p, std::initializer_list<const char*> names) {
  p->m_frameCount = static_cast<int>(names.size());
  p->m_textures.clear();
  for (const char* n : names) p->m_textures.push_back(g_texMgr.GetTexture(n, false));
}

// Appends the names of a numbered set: the pattern printed with first, first + step, ... last.
void VelWaterAddSet(CEffectPrim* p, const char* pattern, int first, int last, int step = 1) {
  char name[64];
  for (int i = first; i <= last; i += step) {
    std::snprintf(name, sizeof(name), pattern, i);
    p->m_textures.push_back(g_texMgr.GetTexture(name, false));
  }
  p->m_frameCount = static_cast<int>(p->m_textures.size());
}

// One texture: the drop with a chance of 1 in 10, else the small ice; answers whether it is the drop.
bool VelWaterDropTexture(CEffectPrim* p) {
  const bool drop = std::rand() % 10 == 0;
  VelWaterTextures(p, {drop ? kVelWaterDrop : kVelWaterIce});
  return drop;
}

// The point and the four angles of drop d of a layer.
Vector3& VelWaterDropPoint(PrimSlot& s, int d) {
  static constexpr int kCorner[4] = {2, 0, 3, 1};
  return s.corners[kCorner[d]];
}

// One drop: x (spread -half..half), y 0..29, z -5..5, then four angles; `yFirst` draws y and the angles
// before x and z.
void VelWaterDrawDrop(PrimSlot& s, int d, int half, bool yFirst) {
  Vector3& pt = VelWaterDropPoint(s, d);
  auto angles = [&s, d] {
    for (int k = 0; k < 4; ++k) s.heights[d * 4 + k] = static_cast<float>(std::rand() % 360);
  };
  if (yFirst) {
    pt.y = static_cast<float>(std::rand() % 30);
    angles();
    pt.x = static_cast<float>(std::rand() % (2 * half + 1) - half);
    pt.z = static_cast<float>(std::rand() % 11 - 5);
    return;
  }
  pt.x = static_cast<float>(std::rand() % (2 * half + 1) - half);
  pt.y = static_cast<float>(std::rand() % 30);
  pt.z = static_cast<float>(std::rand() % 11 - 5);
  angles();
}

// Layer records of the bubble rings (kinds 158 and 144).
void VelWaterBubbleRingLayers(CEffectPrim* p, int a, int c, float radius) {
  static constexpr float kLength[4] = {30.0f, 29.0f, 28.0f, 27.0f};
  static constexpr int kAngle[4] = {180, 270, 0, 90};
  static constexpr int kAlpha[4] = {135, 90, 45, 0};
  for (int i = 0; i < 4; ++i) {
    PrimSlot& s = p->m_slots[i];
    s.active = 1;
    s.age = 0;
    s.arc = 360;
    s.heightMax = kLength[i];
    s.startAngle = static_cast<std::int16_t>(kAngle[i]);
    s.alpha = VelWaterShort(a + kAlpha[i]);
    s.radius = radius;
    s.tilt = 80;
    s.param = VelWaterShort(c);
  }
}

// Radius and angle of the plume and plane layers from the first two parameters.
float VelWaterParamRadius(float v) {
  return v >= 5.0f ? v : 20.0f;
}
std::int16_t VelWaterParamAngle(float v) {
  return v >= 0.0f && v < 360.0f ? static_cast<std::int16_t>(v) : std::int16_t{45};
}

}  // namespace

void CVelEffect::ProcWaterfall(const char*, int mirror, int narrow, int set) {
  if (m_frame != 0) return;
  MoveToOwner();
  CEffectPrim* p = VelWaterSpawn(this, 79);
  if (!p) return;
  if (set == 1)
    VelWaterTextures(p, {"effect\\waterfall31.tga", "effect\\waterfall32.tga", "effect\\waterfall33.tga"});
  else
    VelWaterTextures(p, {"effect\\waterfall11.tga", "effect\\waterfall12.tga", "effect\\waterfall13.tga"});
  for (int i = 0; i < 4; ++i) {
    PrimSlot& s = p->m_slots[i];
    s.active = 1;
    s.age = 0;
    s.alpha = 80;
    s.pointFlags[0] = static_cast<std::uint8_t>(mirror);
    s.pointFlags[1] = 0;
    s.pointFlags[2] = static_cast<std::uint8_t>(VelWaterWhole(m_param1));
    s.radius = static_cast<float>((narrow == 0 ? 36 : 18) + i);
    for (int k = 0; k < 20; ++k) s.heights[k] = static_cast<float>(40 * k);
    s.corners[0].z = static_cast<float>(i - 1);
    s.heightMax = static_cast<float>(80 - 13 * i);
  }
}

void CVelEffect::ProcWaterfallDrops(int mirror, int narrow) {
  if (m_frame != 0) return;
  MoveToOwner();
  CEffectPrim* p = VelWaterSpawn(this, 80);
  if (!p) return;
  const bool drop = VelWaterDropTexture(p);
  p->m_size = 4.0f;
  const int half = narrow == 0 ? 22 : 11;
  for (PrimSlot& s : p->m_slots) {
    s.active = 1;
    s.heightMax = 0.05f;
    s.pointFlags[11] = static_cast<std::uint8_t>(mirror);
    s.pointFlags[12] = static_cast<std::uint8_t>(narrow);
    s.radius = drop ? 7.0f : 4.5f;
    for (int d = 0; d < 4; ++d) {
      VelWaterDrawDrop(s, d, half, false);
      if (mirror == 1) {
        Vector3& pt = VelWaterDropPoint(s, d);
        const float x = std::trunc(pt.x);
        pt.x = pt.z;
        pt.z = x;
      }
    }
    s.pointFlags[0] = 2;
  }
}

void CVelEffect::ProcBubbleRings(int opacity, const char*, int variant) {
  MoveToOwner();
  if (m_frame != 0) return;
  m_duration = std::max(m_duration, 100);
  CEffectPrim* p = VelWaterSpawn(this, 158);
  if (!p) return;
  VelWaterAddSet(p, kVelWaterBubble, 1, 27);
  p->m_size = variant == 1 ? 4.0f : 0.0f;
  VelWaterBubbleRingLayers(p, opacity, variant, 3.5f);
}

void CVelEffect::ProcBubbleTopRings(int opacity, const char*, int variant) {
  MoveToOwner();
  if (m_frame != 0) return;
  m_duration = std::max(m_duration, 100);
  CEffectPrim* p = VelWaterSpawn(this, 144);
  if (!p) return;
  if (variant >= 2)
    VelWaterAddSet(p, "effect\\W_A_top%02d.tga", 1, 29);
  else
    VelWaterAddSet(p, kVelWaterBubble, 1, 27);
  p->m_size = variant == 1 || variant == 3 ? 4.0f : 0.0f;
  VelWaterBubbleRingLayers(p, opacity, variant, 4.1f);
}

void CVelEffect::ProcBubbleColumn(int, const char*, int variant) {
  MoveToOwner();
  if (m_frame != 0) return;
  PlayWaveAtEffect("effect\\EF_BeginSpell.wav", -100.0f);
  m_duration = std::max(m_duration, 120);
  CEffectPrim* p = VelWaterSpawn(this, 149);
  if (!p) return;
  if (variant == 10)
    VelWaterAddSet(p, "effect\\YBfire_%02d.bmp", 1, 4);
  else
    VelWaterAddSet(p, kVelWaterBubble, 1, 27);
  p->m_size = 0.0f;
  static constexpr int kAngle[4] = {180, 270, 0, 90};
  static constexpr int kTilt[4] = {75, 63, 52, 40};
  for (int i = 0; i < 4; ++i) {
    PrimSlot& s = p->m_slots[i];
    s.active = 1;
    s.age = 0;
    s.arc = 360;
    s.heightMax = 23.0f;
    s.startAngle = static_cast<std::int16_t>(kAngle[i]);
    s.alpha = 0;
    s.radius = 4.3f;
    s.tilt = static_cast<std::int16_t>(kTilt[i]);
    s.param = VelWaterShort(variant);
  }
}

void CVelEffect::ProcAnimatedPlume(const char*, int set, int angle) {
  MoveToOwner();
  if (m_frame != 0) return;
  CEffectPrim* p = VelWaterSpawn(this, 143);
  if (!p) return;
  if (set == 1)
    VelWaterAddSet(p, "effect\\torch_red%02d.bmp", 1, 13);
  else if (set == 2)
    VelWaterAddSet(p, "effect\\W_c_%02d.tga", 0, 50);
  else
    VelWaterAddSet(p, "effect\\dust%02d.bmp", 1, 9);
  PrimSlot& s = p->m_slots[0];
  s.active = 1;
  s.age = 0;
  s.alpha = 200;
  s.tilt = static_cast<std::int16_t>(std::rand() % 360);
  s.heights[0] = -2.0f;
  s.heights[1] = 0.0f;
  if (set == 2) {
    s.radius = VelWaterParamRadius(m_param1);
    s.startAngle = VelWaterParamAngle(m_param2);
    s.heights[2] = 1.0f;
  } else {
    s.radius = 18.0f;
    s.startAngle = VelWaterShort(angle);
    s.heights[2] = 0.0f;
  }
}

void CVelEffect::ProcWaterCompPlane(const char* first, const char* second) {
  MoveToOwner();
  if (m_frame != 0) return;
  CEffectPrim* p = VelWaterSpawn(this, 148);
  if (!p) return;
  VelWaterTextures(p, {first, second});
  PrimSlot& s = p->m_slots[0];
  s.active = 1;
  s.age = 0;
  s.radius = VelWaterParamRadius(m_param1);
  s.startAngle = VelWaterParamAngle(m_param2);
  s.tilt = static_cast<std::int16_t>(std::rand() % 360);
  s.heights[0] = -2.0f;
  s.heights[1] = 0.0f;
}

void CVelEffect::ProcBubbleSpiral(const char*, int flag) {
  if (m_frame != 0) return;
  MoveToOwner();
  CEffectPrim* p = VelWaterSpawn(this, 146);
  if (!p) return;
  VelWaterAddSet(p, kVelWaterBubble, 2, 26, 2);
  std::int16_t toward = 0;
  VectorToDegrees(m_offset.x - m_pos.x, m_offset.z - m_pos.z, toward);
  int angle = toward + 195;
  if (angle >= 360) angle -= 360;
  for (int i = 0; i < 4; ++i) {
    PrimSlot& s = p->m_slots[i];
    s.active = 1;
    s.age = -8 * i;
    s.heightMax = 30.0f;
    s.startAngle = static_cast<std::int16_t>(angle);
    s.arc = 315;
    s.alpha = 0;
    s.radius = 3.0f - 0.1f * static_cast<float>(i);
    s.tilt = static_cast<std::int16_t>(70 - 5 * i);
    s.corners[1].x = 0.0f;
    s.corners[1].z = 0.0f;
    s.corners[3].x = flag == 1 ? 7.0f : 0.0f;
  }
}

void CVelEffect::ProcWaterSpray(int, int) {
  if (m_frame != 0) return;
  MoveToOwner();
  if (!(m_param1 >= 10.0f)) m_param1 = 10.0f;
  CEffectPrim* p = VelWaterSpawn(this, 150);
  if (!p) return;
  const bool drop = VelWaterDropTexture(p);
  p->m_size = 4.0f;
  const int d = VelWaterWhole(m_param3) % 1000000;
  const std::int16_t arc = static_cast<std::int16_t>(VelWaterWhole(m_param2) % 360);
  const std::int16_t tilt = VelWaterShort(VelWaterWhole(m_param1));
  const float e = static_cast<float>(tilt) / 10.0f;
  const float c = CosDeg(arc), sn = SinDeg(arc);
  for (PrimSlot& s : p->m_slots) {
    s.arc = arc;
    s.tilt = tilt;
    s.pointFlags[10] = static_cast<std::uint8_t>(d / 10000);
    s.pointFlags[11] = static_cast<std::uint8_t>((d / 100) % 100);
    s.pointFlags[12] = static_cast<std::uint8_t>(d % 100);
    s.active = 1;
    s.heightMax = 0.05f;
    s.radius = (drop ? 7.0f : 4.5f) * e;
    for (int k = 0; k < 4; ++k) {
      VelWaterDrawDrop(s, k, 22, k == 0);
      Vector3& pt = VelWaterDropPoint(s, k);
      const float x = pt.x * e, z = pt.z * e;
      pt.y *= e;
      pt.x = x * c - z * sn;
      pt.z = x * sn + z * c;
    }
    s.pointFlags[0] = 2;
  }
}

void CVelEffect::ProcWaterBurst(int) {
  if (m_frame != 0) return;
  MoveToOwner();
  CEffectPrim* p = VelWaterSpawn(this, 142);
  if (!p) return;
  p->m_textures.clear();
  VelWaterAddSet(p, "effect\\W_C_water_%02d.tga", 0, 29);
  VelWaterAddSet(p, "effect\\W_B_water_%02d.tga", 0, 29);
  VelWaterAddSet(p, kVelWaterBubble, 1, 27);
  VelWaterAddSet(p, "effect\\W_A_water_%02d.tga", 0, 29);
  PrimSlot& s = p->m_slots[0];
  s.active = 1;
  s.age = 0;
  s.alpha = 230;
  s.corners[0].z = 0.0f;
  s.radius = m_param1 >= 20.0f ? m_param1 : 40.0f;
  s.startAngle = m_param2 < 360.0f ? VelWaterShort(VelWaterWhole(m_param2)) : std::int16_t{0};
}

bool CVelEffect::ProcessWaterEntry() {
  const int id = m_effectId;
  if (id >= 349 && id <= 356) {
    const int k = id - 349, a = k % 2, b = (k / 2) % 2, c = (k / 4) % 2;
    ProcWaterfall("", a, b, c);
    for (int i = 0; i < (b == 0 ? 40 : 20); ++i) ProcWaterfallDrops(a, b);
    return true;
  }
  if (id >= 840 && id <= 845) {
    ProcBubbleColumn(45, "", id - 837);
    return true;
  }
  switch (id) {
    case 880:
      ProcBubbleRings(45, "", 1);
      ProcBubbleRings(25, "", 1);
      return true;
    case 830:
      ProcBubbleTopRings(45, "", 1);
      ProcBubbleTopRings(25, "", 0);
      return true;
    case 831:
      ProcBubbleColumn(45, "", 0);
      ProcTwinDiscs("effect\\cir0002.bmp", 3);
      return true;
    case 1656:
      ProcBubbleColumn(45, "", 9);
      return true;
    case 903:
      ProcBubbleColumn(45, "", 10);
      return true;
    case 827:
      ProcAnimatedPlume("", 0, 0);
      ProcSpreadingRings(1);
      return true;
    case 829:
      for (int a : {0, 120, 240}) ProcAnimatedPlume("", 1, a);
      ProcSpreadingRings(2);
      return true;
    case 838:
      ProcAnimatedPlume("", 2, 0);
      return true;
    case 839:
      ProcWaterCompPlane("effect\\W_Comp_00.tga", "effect\\W_Comp_24.tga");
      return true;
    case 832:
      ProcBubbleSpiral("effect\\ring_white.tga", 0);
      return true;
    case 943:
      ProcBubbleSpiral("effect\\ring_white.tga", 1);
      return true;
    case 846:
      for (int i = 0; i < 40; ++i) ProcWaterSpray(0, 0);
      return true;
    case 821:
      ProcWaterBurst(0);
      return true;
    default:
      return false;
  }
}
