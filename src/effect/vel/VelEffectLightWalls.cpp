// Walls of light raised round the owner from the ring-wall kinds 60, 108, 110 and 113: the portal and
// the warp column, the glass walls, the heal rings with their rising sparkles, the tilted and the open
// rings, and the heart of twenty small double rings. Each routine spawns its primitive on fixed frames
// and fills the primitive's four layer records; the primitive animates and fades by itself.
#include <cstdint>
#include <cstdlib>

#include "effect/vel/VelEffect.h"
#include "render/TextureMgr.h"

namespace {

// A primitive of the kind at the effect, drawn with render flags 5 for the effect's duration, with its
// textures and every layer cleared (off).
CEffectPrim* VelLwSpawn(CVelEffect& e, int kind, const char* first, const char* second = nullptr) {
  CEffectPrim* p = second ? e.SpawnStandard(kind, {first, second}) : e.SpawnStandard(kind, {first});
  if (p) CVelEffect::ClearLayers(p);
  return p;
}

// A layer that a routine sets: on, with everything else at zero.
PrimSlot& VelLwLayer(CEffectPrim* p, int k) {
  PrimSlot& s = p->m_slots[k];
  s = PrimSlot{};
  s.active = 1;
  return s;
}

// A closed ring layer standing on a circle.
void VelLwRing(CEffectPrim* p, int k, float length, int angle, float radius, int tilt, int fade) {
  PrimSlot& s = VelLwLayer(p, k);
  s.arc = 360;
  s.heightMax = length;
  s.startAngle = static_cast<std::int16_t>(angle);
  s.radius = radius;
  s.tilt = static_cast<std::int16_t>(tilt);
  s.param = static_cast<std::int16_t>(fade);
}

int VelLwRandomAngle() {
  return std::rand() % 360;
}

// A frame count as a 16-bit fade frame, saturated (a duration may come from outside).
std::int16_t VelLwFadeFrame(std::int64_t frame) {
  if (frame > INT16_MAX) return INT16_MAX;
  if (frame < INT16_MIN) return INT16_MIN;
  return static_cast<std::int16_t>(frame);
}

constexpr const char* kVelLwSparkleFirst = "effect\\pok1.tga";
constexpr const char* kVelLwSparkleSecond = "effect\\pok3.tga";
constexpr const char* kVelLwGlassSound = "effect\\EF_GlassWall.wav";
constexpr const char* kVelLwHealSound = "_heal_effect.wav";

// The heart's outline as x, z pairs in calling order (symmetric about x = 0).
constexpr float kVelLwHeart[20][2] = {
    {0.0f, 9.99f},    {-3.51f, 11.88f},  {-7.83f, 12.96f}, {-12.42f, 11.34f}, {-15.12f, 7.02f},
    {-15.39f, 1.62f}, {-13.77f, -3.24f}, {-10.8f, -7.02f}, {-6.75f, -10.26f}, {-2.7f, -12.69f},
    {0.0f, -16.2f},   {2.97f, -12.69f},  {7.02f, -10.26f}, {11.07f, -7.02f},  {14.04f, -3.24f},
    {15.66f, 1.62f},  {15.39f, 7.02f},   {12.69f, 11.34f}, {8.1f, 12.96f},    {3.78f, 11.88f}};

}  // namespace

// One sparkle that drifts up from around the effect: four layers, each at a random spot within 6 of the
// effect, rising by `lift` (plus a random part) a frame. `twoTextures` false keeps only the first picture
// and leaves the layers' blinking off.
void CVelEffect::SpawnHealSparkle(float radius, float lift, bool twoTextures) {
  CEffectPrim* p = twoTextures ? VelLwSpawn(*this, 59, kVelLwSparkleFirst, kVelLwSparkleSecond)
                               : VelLwSpawn(*this, 59, kVelLwSparkleFirst);
  if (!p) return;
  p->m_size = 0.0f;
  p->m_pos = m_pos;
  for (int k = 0; k < 4; ++k) {
    PrimSlot& s = VelLwLayer(p, k);
    s.radius = radius + 0.1f * static_cast<float>(std::rand() % 10);
    const float x = m_pos.x - 6.0f + static_cast<float>(std::rand() % 13);
    const float z = m_pos.z - 6.0f + static_cast<float>(std::rand() % 13);
    s.corners[0] = Vector3(x, m_pos.y, z);
    s.heights[2] = lift + 0.01f * static_cast<float>(std::rand() % 40);
    s.pointFlags[1] = twoTextures ? 1 : 0;
    s.pointFlags[2] = 11;
  }
}

void CVelEffect::ProcessEffect344() {
  MoveToOwner();
  if (m_frame != 0) return;
  PlayWaveAtEffect("effect\\EF_Portal.wav", -150.0f);
  CEffectPrim* p = VelLwSpawn(*this, 60, "effect\\ring_blue.tga");
  if (!p) return;
  p->m_size = 4.0f;
  static constexpr float kLength[4] = {30.0f, 30.0f, 4.0f, 4.0f};
  static constexpr float kRadius[4] = {3.7f, 3.4f, 3.6f, 3.7f};
  static constexpr int kTilt[4] = {90, 90, 10, 5};
  for (int k = 0; k < 4; ++k) {
    VelLwRing(p, k, kLength[k], VelLwRandomAngle(), kRadius[k], kTilt[k], 1400);
    for (std::uint8_t& mode : p->m_slots[k].pointFlags) mode = 2;
  }
}

void CVelEffect::ProcessEffect314(const char* texture) {
  MoveToOwner();
  if (m_frame != 0) return;
  PlayWaveAtEffect("effect\\EF_Teleportation.wav");
  CEffectPrim* p = VelLwSpawn(*this, 60, texture);
  if (!p) return;
  p->m_size = 4.0f;
  static constexpr float kLength[4] = {180.0f, 70.0f, 45.0f, 20.0f};
  static constexpr int kAngle[4] = {270, 180, 90, 0};
  static constexpr float kRadius[4] = {1.8f, 2.0f, 2.2f, 2.4f};
  static constexpr int kTilt[4] = {90, 88, 86, 84};
  static constexpr int kFade[4] = {58, 60, 60, 60};
  for (int k = 0; k < 4; ++k) VelLwRing(p, k, kLength[k], kAngle[k], kRadius[k], kTilt[k], kFade[k]);
}

void CVelEffect::SpawnKind108Rings(const char* texture, int drawSize, int variant) {
  MoveToOwner();
  if (m_frame != 0) return;
  CEffectPrim* p = VelLwSpawn(*this, 108, texture);
  if (!p) return;
  p->m_size = static_cast<float>(drawSize);
  struct Set {
    float radius[4];
    int tilt[4];
    float length[4];
    int angle[4];
  };
  static constexpr Set kSets[2] = {
      {{4.5f, 5.0f, 5.5f, 5.0f}, {85, 80, 70, 75}, {27.0f, 28.0f, 29.0f, 30.0f}, {0, 90, 180, 270}},
      {{5.5f, 6.0f, 6.5f, 6.0f}, {50, 55, 65, 60}, {30.0f, 29.0f, 28.0f, 27.0f}, {90, 180, 270, 0}}};
  const Set& set = kSets[variant == 0 ? 0 : 1];
  for (int k = 0; k < 4; ++k) {
    PrimSlot& s = VelLwLayer(p, k);
    s.arc = 315;
    s.radius = set.radius[k];
    s.tilt = static_cast<std::int16_t>(set.tilt[k]);
    s.heightMax = set.length[k];
    s.startAngle = static_cast<std::int16_t>(set.angle[k]);
    // The kind sways each ring's tilt and length round these starting values.
    s.corners[1].x = static_cast<float>(s.tilt);
    s.corners[1].y = s.heightMax;
  }
}

void CVelEffect::ProcessEffect514(const char* texture) {
  MoveToOwner();
  if (m_frame != 0) return;
  CEffectPrim* p = VelLwSpawn(*this, 113, texture);
  if (!p) return;
  p->m_size = 4.0f;
  static constexpr float kRadius[4] = {20.0f, 19.5f, 19.0f, 18.5f};
  for (int k = 0; k < 4; ++k) {
    PrimSlot& s = VelLwLayer(p, k);
    s.arc = 315;
    s.heightMax = 15.0f;
    s.startAngle = static_cast<std::int16_t>(VelLwRandomAngle());
    s.radius = kRadius[k];
    s.tilt = 50;
  }
}

bool CVelEffect::ProcessEffect315(const char* texture) {
  MoveToOwner();
  if (m_frame == 0) {
    PlayWaveAtEffect(kVelLwGlassSound);
    if (CEffectPrim* p = VelLwSpawn(*this, 60, texture)) {
      p->m_size = 10.0f;
      static constexpr float kLength[3] = {34.0f, 37.0f, 40.0f};
      static constexpr float kRadius[3] = {3.6f, 3.3f, 3.0f};
      static constexpr int kFade[3] = {5500, 3080, 3080};
      for (int k = 0; k < 3; ++k) VelLwRing(p, k, kLength[k], VelLwRandomAngle(), kRadius[k], 90, kFade[k]);
    }
  }
  ProcessStrAnimation(0.0f, kStrOffsetY, 0.0f);
  return m_frame != m_duration;
}

// One glass wall of three rings (layer 3 off) at a given height, radius and lean.
void CVelEffect::SpawnGlassWallRings(const char* texture, const float (&length)[3], const float (&radius)[3],
                                     int tilt) {
  CEffectPrim* p = VelLwSpawn(*this, 60, texture);
  if (!p) return;
  p->m_size = 16.0f;
  for (int k = 0; k < 3; ++k) VelLwRing(p, k, length[k], VelLwRandomAngle(), radius[k], tilt, 3080);
}

bool CVelEffect::SpawnGlassWall(const char* texture, int variant) {
  MoveToOwner();
  static constexpr float kWide[3] = {3.6f, 3.3f, 3.0f};
  if (m_frame == 0) {
    static constexpr float kLow[3] = {13.0f, 14.0f, 15.0f};
    SpawnGlassWallRings(texture, kLow, kWide, 25);
  } else if (m_frame == 30) {
    PlayWaveAtEffect(kVelLwGlassSound);
    static constexpr float kMiddle[3] = {34.0f, 37.0f, 40.0f};
    static constexpr float kShort[3] = {24.0f, 27.0f, 30.0f};
    SpawnGlassWallRings(texture, variant == 0 ? kMiddle : kShort, kWide, 90);
  } else if (m_frame == 60 && variant == 0) {
    static constexpr float kHigh[3] = {74.0f, 77.0f, 80.0f};
    static constexpr float kNarrow[3] = {1.3f, 1.0f, 0.7f};
    SpawnGlassWallRings(texture, kHigh, kNarrow, 90);
  }
  return m_frame != m_duration;
}

void CVelEffect::ProcessEffect253(const char* texture, int variant) {
  MoveToOwner();
  if (m_frame == 0) {
    if (CEffectPrim* p = VelLwSpawn(*this, 60, texture)) {
      p->m_size = variant == 2 ? 4.0f : 9.0f;
      const float low = variant != 0 ? 18.0f : 12.0f;
      const int fade = variant != 0 ? 40 : 60;
      const float length[4] = {60.0f, 60.0f, low, low};
      static constexpr float kRadius[4] = {4.6f, 5.0f, 5.0f, 5.2f};
      static constexpr int kTilt[4] = {90, 90, 50, 48};
      for (int k = 0; k < 4; ++k) {
        const int angle = k == 0 ? 0 : (k == 1 ? 180 : VelLwRandomAngle());
        VelLwRing(p, k, length[k], angle, kRadius[k], kTilt[k], fade);
      }
    }
    if (variant < 2) PlayWaveAtEffect(kVelLwHealSound);
  }
  if (variant < 2 && m_frame >= 1 && m_frame <= 50 && m_frame % 6 == 0)
    SpawnHealSparkle(2.0f, variant != 0 ? 0.6f : 0.4f, true);
  if (variant != 1) return;
  if (m_frame == 1) {
    if (CEffectPrim* p = VelLwSpawn(*this, 60, "effect\\alpha_down.tga")) {
      p->m_size = 9.0f;
      static constexpr float kLength[4] = {90.0f, 90.0f, 10.0f, 10.0f};
      static constexpr float kRadius[4] = {4.2f, 4.3f, 5.3f, 5.4f};
      static constexpr int kTilt[4] = {90, 90, 46, 44};
      static constexpr int kFade[4] = {40, 40, 30, 30};
      for (int k = 0; k < 4; ++k) {
        const int angle = k == 0 ? 0 : (k == 1 ? 90 : VelLwRandomAngle());
        VelLwRing(p, k, kLength[k], angle, kRadius[k], kTilt[k], kFade[k]);
      }
    }
  }
  if (m_frame >= 0 && m_frame <= 50 && m_frame % 9 == 2) SpawnHealSparkle(2.4f, 0.4f, true);
}

void CVelEffect::ProcessEffect312(const char* texture, int variant) {
  MoveToOwner();
  if (m_frame == 0) {
    if (CEffectPrim* p = VelLwSpawn(*this, 60, texture)) {
      if (variant == 0) p->m_size = 9.0f;
      if (variant == 1) p->m_size = 5.0f;
      for (int k = 0; k < 2; ++k) VelLwRing(p, k, 0.0f, VelLwRandomAngle(), 0.0f, 90, 0);
      PrimSlot& l0 = p->m_slots[0];
      PrimSlot& l1 = p->m_slots[1];
      if (variant == 0) {
        l0.param = l1.param = 60;
        l0.heightMax = l1.heightMax = 40.0f;
        l0.radius = 4.6f;
        l1.radius = 4.8f;
      } else if (variant == 1) {
        l0.param = l1.param = 30;
        l0.heightMax = 40.0f + static_cast<float>(std::rand() % 20);
        l0.radius = 4.5f + 0.005f * static_cast<float>(std::rand() % 100);
        l1.heightMax = l0.heightMax;
        l1.radius = l0.radius + 0.2f;
      }
    }
    PlayWaveAtEffect(kVelLwHealSound);
  }
  const int last = variant == 0 ? 50 : 25;
  if ((variant == 0 || variant == 1) && m_frame >= 6 && m_frame <= last && m_frame % 6 == 0) {
    if (variant == 0)
      SpawnHealSparkle(2.0f, 0.3f, false);
    else
      SpawnHealSparkle(2.0f, 0.4f, true);
  }
}

void CVelEffect::ProcessEffect343(const char* texture, float x, float z) {
  MoveToOwner();
  if (m_frame != 0) return;
  CEffectPrim* p = VelLwSpawn(*this, 110, texture);
  if (!p) return;
  p->m_size = 10.0f;
  static constexpr float kLength[2] = {12.0f, 25.0f};
  static constexpr float kRadius[2] = {2.3f, 2.0f};
  static constexpr int kTilt[2] = {86, 90};
  for (int k = 0; k < 2; ++k) {
    VelLwRing(p, k, kLength[k], VelLwRandomAngle(), kRadius[k], kTilt[k], 0);
    PrimSlot& s = p->m_slots[k];
    s.param = VelLwFadeFrame(static_cast<std::int64_t>(m_duration) - 25);
    // A y of exactly 1234.5 makes x and z an offset turned with the camera (recorded every frame for
    // the point code 33), so the heart always faces the viewer.
    s.corners[0] = Vector3(x, 1234.5f, z);
    for (std::uint8_t& mode : s.pointFlags) mode = 33;
  }
}

bool CVelEffect::ProcessRingWallEntry(int id) {
  switch (id) {
    case 253:
      ProcessEffect253("effect\\ring_blue.tga", 2);
      return true;
    case 313:
      ProcessEffect253("effect\\ring_white.tga", 0);
      return true;
    case 325:
      ProcessEffect253("effect\\ring_white.tga", 1);
      return true;
    case 312:
      ProcessEffect312("effect\\alpha_down.tga", 0);
      return true;
    case 320:
      ProcessEffect312("effect\\alpha_down.tga", 1);
      return true;
    case 314:
      ProcessEffect314("effect\\ring_purple.tga");
      return true;
    case 315:
      ProcessEffect315("effect\\alpha_down.tga");
      return true;
    case 343:
      if (m_frame == 0)
        for (const auto& point : kVelLwHeart) ProcessEffect343("effect\\ring_red.tga", point[0], point[1]);
      return true;
    case 344:
      ProcessEffect344();
      return true;
    case 488:
      SpawnKind108Rings("effect\\ring_blue.tga", 4, 0);
      SpawnKind108Rings("effect\\ring_blue.tga", 4, 1);
      return true;
    case 514:
      ProcessEffect514("effect\\ring_blue.tga");
      return true;
    case 754:
      SpawnGlassWall("effect\\alpha_down.tga", 0);
      return true;
    case 883:
      SpawnGlassWall("effect\\alpha_down.tga", 1);
      return true;
    default:
      return false;
  }
}
