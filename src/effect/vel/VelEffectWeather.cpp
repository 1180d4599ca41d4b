// Weather and ambient pictures: clouds, ground fog and stars drifting around the owner (an effect that
// never ends by itself), gusts of snow blown from the target point toward the owner, and a waterfall of
// stacked, scrolling layers. Each routine spawns layered picture primitives at frame 0; the kinds move,
// scroll and fade them.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "effect/vel/VelEffect.h"
#include "render/TextureMgr.h"
#include "res/3dAttr.h"
#include "ui/GameModeLink.h"
#include "world/World.h"

namespace {

// Standard spawn (renderFlags 5, the effect's duration); the layers start cleared.
CEffectPrim* VelWeatherSpawn(CVelEffect* e, int kind) {
  CEffectPrim* p = e->SpawnPrimitive(kind, 0.0f, 0.0f, 0.0f);
  if (!p) return nullptr;
  p->m_blend = 5;
  p->m_duration = e->m_duration;
  return p;
}

// The textures of a primitive by name; a null name leaves its entry empty.
template <std::size_t N>
void VelWeatherTextures(CEffectPrim* p, const char* const (&names)[N]) {
  p->m_frameCount = static_cast<int>(N);
  p->m_textures.assign(N, nullptr);
  for (std::size_t i = 0; i < N; ++i)
    if (names[i]) p->m_textures[i] = g_texMgr.GetTexture(names[i], false);
}

// rand() % n as a float.
float VelWeatherDraw(int n) {
  return static_cast<float>(std::rand() % n);
}

bool VelWeatherEven() {
  return std::rand() % 2 == 0;
}

// The ground height of the current map at a point (0 without a map).
float VelWeatherGround(float x, float z) {
  const CWorld* world = GameModeLink().GetWorld();
  return world && world->attr ? world->attr->GetHeight(x, z) : 0.0f;
}

// The colour code of the cloud kind by style.
std::uint8_t VelWeatherCloudLook(int style) {
  switch (style) {
    case 3:
      return 12;
    case 5:
      return 14;
    case 7:
      return 16;
    case 8:
      return 17;
    case 9:
      return 23;
    case 15:
      return 25;
    default:
      return 0;
  }
}

// The point of one cloud layer relative to the effect, its random numbers drawn in the style's order.
Vector3 VelWeatherCloudPoint(const CVelEffect* e, int style) {
  Vector3 v;
  switch (style) {
    case 0:
    case 2:
    case 5:
      v.y = VelWeatherDraw(10) + (style == 0 ? -125.0f : (style == 5 ? 20.0f : 0.0f));
      v.x = VelWeatherDraw(300) - 150.0f;
      v.z = VelWeatherDraw(300) - 150.0f;
      break;
    case 3: {
      // Fog lies just above the ground under its own point.
      v.x = VelWeatherDraw(300) - 150.0f;
      v.z = VelWeatherDraw(300) - 150.0f;
      const float sink = VelWeatherDraw(5);
      v.y = VelWeatherGround(e->m_pos.x + v.x, e->m_pos.z + v.z) - 20.0f - sink;
      break;
    }
    case 9:
    case 15:
      v.y = VelWeatherDraw(10) + 80.0f;
      v.x = VelWeatherDraw(200) + 25.0f;
      v.z = VelWeatherDraw(200) + 25.0f;
      if (VelWeatherEven()) v.x = -v.x;
      if (VelWeatherEven()) v.z = -v.z;
      break;
    default:
      v.y = VelWeatherDraw(10) + 40.0f;
      v.x = VelWeatherDraw(200) + 25.0f;
      if (VelWeatherEven()) v.x = -v.x;
      v.z = VelWeatherDraw(200) + 25.0f;
      if (VelWeatherEven()) v.z = -v.z;
      break;
  }
  v.x += e->m_pos.x;
  v.z += e->m_pos.z;
  return v;
}

}  // namespace

void CVelEffect::ProcAmbientClouds(int style) {
  MoveToOwner();
  if (m_frame == 99999998) {
    // Never ends by itself: starts over with the same long life and a new set of clouds.
    m_frame = 0;
    m_duration = 99999999;
  }
  if (m_frame != 0) return;
  CEffectPrim* p = VelWeatherSpawn(this, 33);
  if (!p) return;
  p->m_blend = 0;
  p->m_blend |= 1;
  p->m_blend |= 5;
  if (style == 3) {
    static constexpr const char* kFog[3] = {"effect\\fog1.tga", "effect\\fog2.tga", "effect\\fog3.tga"};
    const char* const names[3] = {kFog[std::rand() % 3], nullptr, nullptr};
    VelWeatherTextures(p, names);
  } else if (style == 9 || style == 15) {
    static constexpr const char* kStars[6] = {"effect\\star01.bmp", "effect\\star02.bmp",
                                              "effect\\star03.bmp", "effect\\star04.bmp",
                                              "effect\\star05.bmp", "effect\\star06.bmp"};
    VelWeatherTextures(p, kStars);
  } else {
    static constexpr const char* kCloud[3] = {"effect\\cloud4.tga", "effect\\cloud1.tga",
                                              "effect\\cloud2.tga"};
    const char* const names[3] = {kCloud[std::rand() % 3], nullptr, nullptr};
    VelWeatherTextures(p, names);
  }
  for (PrimSlot& s : p->m_slots) {
    s.active = 1;
    s.age = 0;
    s.heights[7] = static_cast<float>(style);
    s.arc = 45;
    if (style == 0) {
      s.heights[6] = -152.0f;
      // Below the cloud layer's height the clouds start further on in their drift.
      if (m_pos.y > -152.0f) s.age = 300;
    }
    s.alpha = 0;
    s.pointFlags[0] = 0;
    s.startAngle = static_cast<std::int16_t>(300 + std::rand() % 200);
    s.corners[0] = VelWeatherCloudPoint(this, style);
    for (int a = 0; a < 4; ++a) s.heights[a] = VelWeatherDraw(360);
    s.radius = style == 3 ? 35.0f + VelWeatherDraw(10) : 30.0f + VelWeatherDraw(20);
    s.heights[8] = VelWeatherDraw(360);
    s.pointFlags[2] = VelWeatherCloudLook(style);
  }
}

void CVelEffect::ProcSnowGust(int style) {
  MoveToOwner();
  if (m_frame != 0) return;
  CEffectPrim* p = VelWeatherSpawn(this, 134);
  if (!p) return;
  static constexpr const char* kSnow[4] = {"effect\\E9_snow.tga", "effect\\E9_snow01.tga",
                                           "effect\\E9_snow02.tga", "effect\\E9_snow03.tga"};
  VelWeatherTextures(p, kSnow);
  p->m_size = 0.0f;
  for (PrimSlot& s : p->m_slots) {
    s.active = 1;
    s.age = 0;
    s.radius = 2.5f + 0.08f * VelWeatherDraw(21);
    s.corners[2].y = m_pos.y - 12.0f;
    s.pointFlags[2] = static_cast<std::uint8_t>(std::rand() % 4);
    s.heights[10] = 0.0f;
    s.arc = static_cast<std::int16_t>(std::rand() % 360);
    s.heights[8] = 0.0f;
    s.alpha = 0;
    p->m_offset = m_offset;
    // Blown from the target toward the owner, spread 20 degrees either side.
    std::int16_t back = 0;
    VectorToDegrees(m_pos.x - m_offset.x, m_pos.z - m_offset.z, back);
    int tilt = back + 160 + std::rand() % 41;
    if (tilt >= 360) tilt -= 360;
    s.tilt = static_cast<std::int16_t>(tilt);
    s.corners[0] = Vector3(m_offset.x, s.corners[2].y, m_offset.z);
    s.startAngle = static_cast<std::int16_t>(std::rand() % 360);
    s.pointFlags[0] = 3;
    s.pointFlags[4] = static_cast<std::uint8_t>(style);
    s.pointFlags[5] = static_cast<std::uint8_t>(60 - std::rand() % 21);
  }
}

void CVelEffect::ProcStackedWaterfall(int mode, int heightStyle, int textureSet) {
  if (m_frame != 0) return;
  // Only the start frame takes the owner's place: the waterfall stays where it began.
  MoveToOwner();
  CEffectPrim* p = VelWeatherSpawn(this, 79);
  if (!p) return;
  static constexpr const char* kFall1[3] = {"effect\\waterfall11.tga", "effect\\waterfall12.tga",
                                            "effect\\waterfall13.tga"};
  static constexpr const char* kFall3[3] = {"effect\\waterfall31.tga", "effect\\waterfall32.tga",
                                            "effect\\waterfall33.tga"};
  static constexpr const char* kStreak[3] = {"effect\\alpha_down.tga", "effect\\alpha_down.tga",
                                             "effect\\alpha_down.tga"};
  VelWeatherTextures(p, textureSet == 10 ? kStreak : (textureSet == 1 ? kFall3 : kFall1));
  static constexpr float kTall[4] = {80.0f, 67.0f, 54.0f, 41.0f};
  static constexpr float kShort[4] = {30.0f, 24.0f, 18.0f, 12.0f};
  for (int i = 0; i < 4; ++i) {
    PrimSlot& s = p->m_slots[i];
    s.active = 1;
    s.age = 0;
    s.alpha = 120;
    s.pointFlags[0] = static_cast<std::uint8_t>(mode);
    s.radius = 36.0f + static_cast<float>(i);
    s.pointFlags[2] = 10;
    for (int k = 0; k < 20; ++k) s.heights[k] = 40.0f * static_cast<float>(k);
    s.corners[0].z = 0.25f * static_cast<float>(i) - 1.0f;
    if (heightStyle == 0 || heightStyle == 1) {
      s.heightMax = heightStyle == 0 ? kTall[i] : kShort[i];
      s.pointFlags[1] = 1;
    } else if (heightStyle == 10) {
      s.heightMax = 0.0f;
      s.alpha = 70;
      s.pointFlags[1] = 10;
    }
  }
}

bool CVelEffect::ProcessWeatherEntry() {
  // The cloud ids, their styles and how many sets each update asks for.
  struct Clouds {
    int id, style, calls;
  };
  static constexpr Clouds kClouds[] = {{229, 0, 40}, {230, 1, 60},  {233, 2, 40}, {515, 3, 80},
                                       {516, 4, 80}, {592, 5, 80},  {697, 7, 80}, {698, 8, 80},
                                       {945, 9, 65}, {1145, 15, 65}};
  for (const Clouds& c : kClouds) {
    if (c.id != m_effectId) continue;
    for (int i = 0; i < c.calls; ++i) ProcAmbientClouds(c.style);
    return true;
  }
  switch (m_effectId) {
    case 791:
    case 928:
      for (int i = 0; i < 3; ++i) ProcSnowGust(0);
      return true;
    case 557:
    case 558:
    case 559:
    case 560: {
      const int n = m_effectId - 557;
      ProcStackedWaterfall(n & 1, n >> 1, 0);
      return true;
    }
    default:
      return false;
  }
}
