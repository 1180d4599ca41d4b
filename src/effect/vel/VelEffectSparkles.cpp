// Small pieces scattered around the owner: white sparkles, orbiting spheres, ice shards, rising healing
// sparkles, falling stones and sparks, snow, puffs of dust toward the target point, white glows and
// freezing sticks. Each routine spawns layered particle primitives at fixed frames and fills their
// layer records with start points, speeds and random spreads; the primitive kinds move and fade them.
#include <algorithm>
#include <cstdlib>

#include "effect/vel/VelEffect.h"
#include "math/AngleTables.h"
#include "render/TextureMgr.h"

namespace {

// Standard spawn (renderFlags 5, the effect's duration) with one texture and a draw size.
CEffectPrim* VelSparkleSpawn(CVelEffect* e, int kind, const char* texture, float drawSize) {
  CEffectPrim* p = e->SpawnStandard(kind, texture);
  if (p) p->m_size = drawSize;
  return p;
}

void VelSparkleSecondTexture(CEffectPrim* p, const char* first, const char* second) {
  p->m_frameCount = 2;
  p->m_textures = {g_texMgr.GetTexture(first, false), g_texMgr.GetTexture(second, false)};
}

// A whole number drawn from -n to n.
float VelSparkleSpread(int n) {
  return static_cast<float>(std::rand() % (2 * n + 1) - n);
}

// A whole number drawn from 0 to n.
float VelSparkleDraw(int n) {
  return static_cast<float>(std::rand() % (n + 1));
}

// The point of sparkle d of a layer: layerPosition2, layerPosition, layerPosition3, then the triple
// layerSpeed, layerSize, layerValue3.
Vector3& VelSparklePoint(PrimSlot& s, int d) {
  static constexpr int kCorner[4] = {2, 0, 3, 1};
  return s.corners[kCorner[d]];
}

// A sphere count from the offset's x: its whole part, at most 5 (0 for NaN or negative values).
int VelSparkleSphereCount(float x) {
  if (!(x >= 1.0f)) return 0;
  return x >= 5.0f ? 5 : static_cast<int>(x);
}

}  // namespace

void CVelEffect::ProcSparkleCloud(int style) {
  MoveToOwner();
  if (m_frame == 99999998) {
    m_frame = 0;
    m_duration = 99999999;
  }
  if (m_frame != 0) return;
  CEffectPrim* p = VelSparkleSpawn(this, 130, "effect\\whitelight.tga", 0.0f);
  if (!p) return;
  for (int i = 0; i < 4; ++i) {
    PrimSlot& s = p->m_slots[i];
    s.active = style == 1 && i > 0 ? 0 : 1;
    s.heightMax = 0.15f;
    s.radius = 2.4f;
    for (int d = 0; d < 4; ++d) {
      Vector3& pt = VelSparklePoint(s, d);
      if (!(style == 1 && d == 0)) {
        pt.x = VelSparkleSpread(20);
        pt.z = VelSparkleSpread(20);
      }
      pt.y = VelSparkleDraw(99);
      for (int k = 0; k < 4; ++k) s.heights[d * 4 + k] = VelSparkleDraw(359);
    }
    for (int d = 0; d < 4; ++d) VelSparklePoint(s, d).y = 0.0f;
    s.pointFlags[0] = static_cast<std::uint8_t>(style);
    s.pointFlags[5] = style == 2 ? 10 : 8;
  }
}

void CVelEffect::ProcOrbitingSpheres(int) {
  MoveToOwner();
  if (m_frame != 0) return;
  const int n = VelSparkleSphereCount(m_offset.x);
  for (int k = 0; k < n; ++k) {
    CEffectPrim* p = SpawnPrimitive(145, 0.0f, 0.0f, 0.0f);
    if (!p) return;
    p->m_blend = 5;
    p->m_duration = m_duration;
    VelSparkleSecondTexture(p, "effect\\thunder_center.bmp", "effect\\freeze_a.bmp");
    PrimSlot& l0 = p->m_slots[0];
    l0.active = 1;
    for (int i = 0; i < 6; ++i) l0.heights[i] = VelSparkleDraw(359);
    l0.heights[6] = 360.0f * static_cast<float>(k) / m_offset.x;
    l0.heights[7] = -15.0f;
    l0.heights[8] = VelSparkleDraw(359);
    l0.heights[10] = 0.0f;
    l0.radius = 1.0f;
    l0.pointFlags[0] = 1;
    l0.alpha = 0;
    for (int j = 0; j < 4; ++j) {
      PrimSlot& s = p->m_slots[j];
      s.age = -20 * j;
      s.arc = static_cast<std::int16_t>(std::rand() % 360);
      s.heightMax = 3.0f;
      s.startAngle = static_cast<std::int16_t>(std::rand() % 360);
      s.tilt = 200;
    }
  }
}

void CVelEffect::ProcIceShards(const char* texture, int count) {
  MoveToOwner();
  if (m_frame != 0 && m_frame != 10) return;
  CEffectPrim* p = VelSparkleSpawn(this, 132, texture, 1.0f);
  if (!p) return;
  for (int i = 0; i < 4; ++i) {
    PrimSlot& s = p->m_slots[i];
    s.active = 1;
    s.age = -20 * i;
    s.arc = static_cast<std::int16_t>(std::rand() % 360);
    s.heightMax = 10.0f;
    s.startAngle = static_cast<std::int16_t>(std::rand() % 360);
    s.alpha = 100;
    s.heights[3] = static_cast<float>(i);
    s.heights[4] = 10.0f;
    s.heights[5] = static_cast<float>(count);
  }
}

void CVelEffect::ProcRisingSparkles(const char* texture, int style) {
  MoveToOwner();
  if (m_frame == 0 && style == 0) PlayWaveAtEffect("_heal_effect.wav", -40.0f);
  if (m_frame == 0 && style == 1) PlayWaveAtEffect("effect\\\xC8\xED\xB1\xE2.wav", -80.0f);
  if (m_frame > 20 || m_frame % 4 != 0) return;
  CEffectPrim* p = VelSparkleSpawn(this, 59, texture, 0.0f);
  if (!p) return;
  if (style == 2)
    VelSparkleSecondTexture(p, texture, texture);
  else
    VelSparkleSecondTexture(p, "effect\\pok1.tga", "effect\\pok3.tga");
  p->m_pos = m_pos;
  for (int i = 0; i < 4; ++i) {
    PrimSlot& s = p->m_slots[i];
    s.active = 1;
    s.age = 0;
    if (style == 2) {
      if (i < 2)
        s.radius = 2.0f + 0.1f * VelSparkleDraw(10);
      else
        s.active = 0;
      s.corners[0].x = m_pos.x + VelSparkleSpread(9);
      s.corners[0].z = m_pos.z + VelSparkleSpread(9);
    } else {
      s.radius = 1.5f + 0.1f * VelSparkleDraw(9);
      s.corners[0].x = m_pos.x + VelSparkleSpread(3);
      s.corners[0].z = m_pos.z + VelSparkleSpread(3);
    }
    s.alpha = 0;
    s.corners[0].y = m_pos.y - 6.0f;
    s.startAngle = 0;
    s.heights[1] = 0.0f;
    s.heights[2] = 0.2f + 0.01f * VelSparkleDraw(19);
    s.arc = 0;
    s.pointFlags[1] = 1;
    s.pointFlags[2] = style == 0 || style == 2 ? 11 : (style == 3 ? 18 : 1);
  }
}

void CVelEffect::ProcFallingPieces(const char* texture, int) {
  MoveToOwner();
  if (m_frame >= 1000 || m_frame % 10 != 0) return;
  CEffectPrim* p = VelSparkleSpawn(this, 157, texture, 0.0f);
  if (!p) return;
  for (PrimSlot& s : p->m_slots) {
    s.active = 1;
    s.heightMax = 2.5f + 0.01f * VelSparkleDraw(50);
    s.radius = 7.0f + 0.1f * VelSparkleDraw(30);
    s.age = 0;
    s.arc = static_cast<std::int16_t>(std::rand() % 360);
    s.heights[0] = VelSparkleDraw(32);
    s.corners[0].y = VelSparkleDraw(20) - 80.0f;
    s.alpha = 0;
    s.pointFlags[0] = static_cast<std::uint8_t>(std::rand() % 3);
  }
}

void CVelEffect::ProcSnowfall(const char*, int style) {
  MoveToOwner();
  if (m_frame > 100 || m_frame % 8 != 0) return;
  CEffectPrim* p = VelSparkleSpawn(this, 59, "effect\\E9_snow03.tga", 0.0f);
  if (!p) return;
  VelSparkleSecondTexture(p, "effect\\E9_snow03.tga", "effect\\E9_snow02.tga");
  p->m_pos = m_pos;
  for (PrimSlot& s : p->m_slots) {
    s.active = 1;
    s.age = 0;
    s.radius = 1.5f + 0.1f * VelSparkleDraw(5);
    s.heights[8] = 0.0f;
    s.alpha = 0;
    const float r = VelSparkleDraw(40);
    const int t = std::rand() % 360;
    s.corners[0].x = m_pos.x + CosDeg(t) * r;
    s.corners[0].z = m_pos.z + SinDeg(t) * r;
    s.corners[0].y = m_pos.y - 6.0f - VelSparkleDraw(30);
    s.arc = 0;
    s.heights[1] = 0.0f;
    s.heights[2] = 0.1f + 0.01f * VelSparkleDraw(19);
    s.startAngle = 0;
    s.pointFlags[1] = 1;
    if (style == 0) s.pointFlags[2] = 11;
    if (style == 3) s.pointFlags[2] = 13;
    if (style == 1 || style == 2) s.pointFlags[2] = 1;
  }
}

void CVelEffect::ProcWhiteLightGlow(const char* texture, int style) {
  MoveToOwner();
  if (m_frame != 0) return;
  CEffectPrim* p = VelSparkleSpawn(this, 151, texture, 0.0f);
  if (!p) return;
  PrimSlot& s = p->m_slots[0];
  s.active = 1;
  s.age = 0;
  s.radius = 2.5f;
  s.heights[10] = m_offset.y;
  s.heights[13] = s.heights[14] = s.heights[15] = 0.0f;
  for (int k = 0; k < 4; ++k) s.heights[k] = VelSparkleDraw(359);
  s.corners[1].x = 5.0f;
  s.corners[2] = Vector3(-30.0f, -40.0f, 0.0f);
  s.pointFlags[0] = static_cast<std::uint8_t>(style);
}

void CVelEffect::ProcFreezingSticks(const char* texture, int value) {
  MoveToOwner();
  if (m_frame != 0) return;
  CEffectPrim* p = VelSparkleSpawn(this, 141, texture, 0.0f);
  if (!p) return;
  for (int i = 0; i < 4; ++i) {
    PrimSlot& s = p->m_slots[i];
    s.active = 1;
    s.age = -10 * i;
    s.radius = 20.0f;
    s.pointFlags[2] = 2;
    s.corners[2].y = m_pos.y - 30.0f + 10.0f * static_cast<float>(i);
    s.arc = 215;
    s.heights[8] = 0.0f;
    s.alpha = 255;
    s.corners[0].x = m_pos.x;
    s.corners[0].z = m_pos.z;
    s.startAngle = 0;
    s.pointFlags[0] = 0;
    s.pointFlags[4] = static_cast<std::uint8_t>(value);
  }
}

void CVelEffect::RunDustBurst(bool wide) {
  MoveToOwner();
  if (m_frame == 10) PlayWaveAtEffect("effect\\EF_hit2.wav");
  if (m_frame == 20) PlayWaveAtEffect("effect\\EF_hit4.wav");
  if (m_frame != 0 && m_frame != 1) return;
  CEffectPrim* p = VelSparkleSpawn(this, 69, "effect\\cloud11.tga", 0.0f);
  if (!p) return;
  p->m_offset = m_offset;
  std::int16_t h = 0;
  VectorToDegrees(m_offset.x - m_pos.x, m_offset.z - m_pos.z, h);
  const float spread = wide ? 0.3f : 0.06f, half = wide ? 15.0f : 3.0f;
  for (PrimSlot& s : p->m_slots) {
    s.active = 1;
    s.age = -(std::rand() % 20);
    s.startAngle = h;
    s.alpha = 0;
    s.corners[0].x = m_pos.x + spread * VelSparkleDraw(99) - half;
    s.corners[0].z = m_pos.z + spread * VelSparkleDraw(99) - half;
    s.corners[0].y = m_pos.y;
    s.heights[1] = wide ? 100.0f : 0.15f * VelSparkleDraw(99);
    s.corners[0].x -= CosDeg(h) * s.heights[1];
    s.corners[0].z -= SinDeg(h) * s.heights[1];
    s.corners[1] = Vector3(s.corners[0].x, m_pos.y, s.corners[0].z);
    s.heightMax = 0.25f;
    s.heights[0] = 8.0f + 0.04f * VelSparkleDraw(99);
    s.radius = wide ? 100.0f + 0.5f * VelSparkleDraw(99) : 20.0f + 0.2f * VelSparkleDraw(99);
    s.heights[4] = wide ? 5.0f : 4.0f;
  }
}

void CVelEffect::ProcDustBurst() {
  RunDustBurst(false);
}

void CVelEffect::ProcWideDustBurst() {
  RunDustBurst(true);
}

void CVelEffect::ProcGlowSpot(const char* texture, int) {
  MoveToOwner();
  if (m_frame != 0) return;
  CEffectPrim* p = VelSparkleSpawn(this, 136, texture, 0.0f);
  if (!p) return;
  p->m_pos = m_pos;
  PrimSlot& s = p->m_slots[0];
  s.active = 1;
  s.age = 0;
  s.radius = 1.0f;
  s.heights[8] = 0.0f;
  s.alpha = 0;
  s.corners[0] = m_pos;
  s.startAngle = 0;
  s.heights[1] = 0.0f;
  s.heights[2] = 0.1f + 0.01f * VelSparkleDraw(19);
  s.arc = 45;
  s.pointFlags[1] = 1;
  s.pointFlags[2] = 1;
}

bool CVelEffect::ProcessSparkleEntry() {
  constexpr const char* kWhite02 = "effect\\white02.bmp";
  constexpr const char* kWhiteLight = "effect\\whitelight.tga";
  switch (m_effectId) {
    case 713:
      ProcSparkleCloud(0);
      return true;
    case 714:
      ProcSparkleCloud(1);
      return true;
    case 946:
      ProcSparkleCloud(2);
      return true;
    case 833:
      ProcOrbitingSpheres(3);
      return true;
    case 861:
    case 865:
    case 867:
    case 871:
    case 873:
    case 875:
    case 877: {
      static constexpr int kIds[7] = {861, 865, 867, 871, 873, 875, 877};
      const int n = static_cast<int>(std::find(kIds, kIds + 7, m_effectId) - kIds) + 2;
      ProcIceShards("effect\\freeze_a.bmp", n);
      return true;
    }
    case 331:
      ProcRisingSparkles(kWhite02, 0);
      return true;
    case 332:
      ProcRisingSparkles(kWhite02, 1);
      return true;
    case 753:
      ProcRisingSparkles(kWhite02, 1);
      ProcStormSwirl("effect\\storm2.tga", 8);
      return true;
    case 785:
      // "유저인터페이스\item\스패너.bmp", the spanner.
      ProcRisingSparkles(
          "\xC0\xAF\xC0\xFA\xC0\xCE\xC5\xCD\xC6\xE4\xC0\xCC\xBD\xBA\\item\\\xBD\xBA\xC6\xD0\xB3\xCA.bmp", 2);
      return true;
    case 793:
      ProcRisingSparkles(kWhite02, 3);
      return true;
    case 857:
      // "effect\번개1.bmp", the lightning spark.
      ProcFallingPieces(
          "effect\\\xB9\xF8\xB0\xB3"
          "1.bmp",
          0);
      return true;
    case 944:
      ProcFallingPieces("effect\\stone_part.bmp", 0);
      return true;
    case 726:
      ProcSnowfall("", 1);
      return true;
    case 849:
      ProcWhiteLightGlow(kWhiteLight, 0);
      return true;
    case 931:
      ProcWhiteLightGlow(kWhiteLight, 2);
      ProcWhiteLightGlow(kWhiteLight, 1);
      return true;
    case 811:
      ProcFreezingSticks("effect\\freezing_stick.bmp", 0);
      return true;
    case 892:
      ProcDustBurst();
      return true;
    case 1030:
      ProcWideDustBurst();
      return true;
    case 796:
      ProcStormSwirl("effect\\storm2.tga", 10);
      ProcGlowSpot("effect\\white01.bmp", 0);
      return true;
    default:
      return false;
  }
}
