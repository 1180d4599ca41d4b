// Spikes of stone or ice out of the ground: a burst around the target, a field, a short wall, a ring of
// shards, floating stones and two trails that run along the ground toward the target. Every spike is a
// kind-9 pyramid that flies out along its own direction, stops and fades.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "actor/AbleToMakeEffect.h"
#include "effect/vel/VelEffect.h"
#include "math/AngleTables.h"
#include "render/TextureMgr.h"
#include "ui/GameModeLink.h"

namespace {

constexpr int kVelSpikeKind = 9;
constexpr int kVelSpikeFlagSharp = 0x2;

// A new spike: the flags, life, start point, size, height and direction in the order the set-up runs
// (the caller draws its random values in that order too); the part matrix and its copy follow the
// direction.
CEffectPrim* VelSpike(CVelEffect* e, bool sharp, int duration, const Vector3& start, float size, float height,
                      float angle, float pitch) {
  CEffectPrim* p = e->SpawnPrimitive(kVelSpikeKind, 0.0f, 0.0f, 0.0f);
  if (!p) return nullptr;
  p->m_flags = 0x1 | (sharp ? kVelSpikeFlagSharp : 0);
  p->m_duration = duration;
  p->m_anchorOffset = start;
  p->m_size = size;
  p->m_height = height;
  p->m_angle = angle;
  p->m_pitch = pitch;
  p->m_partMatrix.MakeRotationX(DegToRad(static_cast<int>(pitch)));
  p->m_partMatrix.RotateY(DegToRad(static_cast<int>(angle)));
  p->m_rotation = p->m_partMatrix;
  return p;
}

void VelSpikeTexture(CEffectPrim* p, const char* name) {
  p->m_textures.assign(static_cast<std::size_t>(std::max(1, p->m_frameCount)), nullptr);
  p->m_textures[0] = g_texMgr.GetTexture(name, false);
}

float VelRandF(int n) {
  return static_cast<float>(std::rand() % n);
}

}  // namespace

void CVelEffect::ProcessEffect79(int variant) {
  if (m_frame != 0) return;
  if (variant == 0) {
    PlayWaveAtEffect("effect\\wizard_earthspike.wav");
  } else {
    char sound[40];
    std::snprintf(sound, sizeof sound, "effect\\EF_IceArrow%d.wav", 1 + std::rand() % 3);
    PlayWaveAtEffect(sound);
  }
  GameModeLink().SendMsg(122, 1, 0, 0, 0);
  float strengths[3] = {1.0f, 0.24f, 0.2f};
  GameModeLink().SendMsg(135, reinterpret_cast<std::intptr_t>(&strengths[0]),
                         reinterpret_cast<std::intptr_t>(&strengths[1]),
                         reinterpret_cast<std::intptr_t>(&strengths[2]), 0);
  const char* texture = variant == 0 ? "effect\\stone.bmp" : "effect\\ice.tga";
  {
    const float size = static_cast<float>(300 + std::rand() % 50) / 100.0f;
    const float angle = VelRandF(360);
    const float pitch = 80.0f + VelRandF(20);
    if (CEffectPrim* p = VelSpike(this, true, 240, Vector3(0.0f, 10.0f, 0.0f), size, 18.0f, angle, pitch)) {
      p->m_speed = 1.0f;
      p->m_speedAccel = 0.01f;
      p->m_alpha = 250.0f;
      p->m_stopFrame = 15;
      p->m_keyFrame = 12;
      p->m_speedTarget = -1.2f;
      p->m_speedAccelTarget = 0.0f;
      p->m_fadeOutFrame = p->m_duration - 10;
      VelSpikeTexture(p, texture);
    }
  }
  for (int k = 60; k <= 360; k += 60) {
    const int d = std::rand() % 360;
    const Vector3 start(3.5f * SinDeg(d), 20.0f, -3.5f * CosDeg(d));
    const float size = static_cast<float>(400 + std::rand() % 100) / 100.0f;
    const float angle = static_cast<float>(std::min(360, k - 60 + std::rand() % k));
    CEffectPrim* p = VelSpike(this, false, 240, start, size, 20.0f, angle, 100.0f);
    if (!p) return;
    p->m_speed = 1.5f;
    p->m_speedAccel = 0.0f;
    p->m_alpha = 250.0f;
    p->m_stopFrame = 2;
    p->m_fadeOutFrame = p->m_duration - 10;
    VelSpikeTexture(p, texture);
  }
}

void CVelEffect::ProcessEffect142() {
  MoveToOwner();
  if (m_frame != 0) return;
  PlayWaveAtEffect("effect\\wizard_earthspike.wav");
  ShakeScreen();
  // A duration from outside stays within range.
  m_duration = static_cast<std::int32_t>(std::min<std::int64_t>(std::int64_t{m_duration} + 50, INT32_MAX));
  for (int z = -10; z <= 10; z += 5) {
    for (int x = -10; x <= 10; x += 5) {
      const int life = static_cast<int>(
          std::clamp<std::int64_t>(std::int64_t{m_duration} - 10 + std::rand() % 30, INT32_MIN, INT32_MAX));
      const float size = static_cast<float>(300 + std::rand() % 50) / 100.0f;
      const float height = 9.0f + static_cast<float>((1 + std::rand() % 60) / 10);
      const float angle = VelRandF(360);
      const float pitch = 80.0f + VelRandF(20);
      CEffectPrim* p =
          VelSpike(this, true, life, Vector3(static_cast<float>(x), 10.0f, static_cast<float>(z)), size,
                   height, angle, pitch);
      if (!p) return;
      p->m_speed = 1.0f;
      p->m_speedAccel = 0.01f;
      p->m_stopFrame = 14;
      p->m_keyFrame = 11;
      p->m_speedTarget = -1.2f;
      p->m_speedAccelTarget = 0.0f;
      p->m_velocityTarget.y = -1.0f;
      p->m_accelTarget.y = -0.01f;
      VelSpikeTexture(p, "effect\\stone.bmp");
    }
  }
}

void CVelEffect::SpawnSpikeWall(const char* texture) {
  if (m_frame != 0) return;
  PlayWaveAtEffect("effect\\wizard_icewall.wav");
  m_duration = 9999;
  for (int i = -2; i <= 2; i += 2) {
    const int c = std::rand() % 360;
    const Vector3 start(0.0f, 30.0f, -static_cast<float>(i) * CosDeg(c));
    const float height = static_cast<float>(300 + std::rand() % 100) / 10.0f;
    const float angle = VelRandF(360);
    const float pitch = 87.0f + VelRandF(6);
    CEffectPrim* p = VelSpike(this, false, m_duration, start, 2.5f, height, angle, pitch);
    if (!p) return;
    p->m_stopFrame = 20;
    p->m_alpha = 200.0f;
    p->m_speed = 3.0f;
    p->m_speedAccel = -0.15f;
    p->m_fadeOutFrame = p->m_duration - 10;
    VelSpikeTexture(p, texture);
  }
}

void CVelEffect::ProcessEffect74() {
  SpawnSpikeWall("effect\\ice.tga");
}
void CVelEffect::ProcessEffect732() {
  SpawnSpikeWall("effect\\stone.bmp");
}

void CVelEffect::ProcessEffect28() {
  if (m_frame != 0) return;
  PlayWaveAtEffect("effect\\EF_FrostDiver2.wav");
  for (int i = 0; i < 8; ++i) {
    const int c = std::rand() % 360;
    const float h = static_cast<float>(1 + std::rand() % 4) / 10.0f;
    const Vector3 start(h * SinDeg(c), 30.0f, -h * CosDeg(c));
    const float size = static_cast<float>(100 + std::rand() % 250) / 100.0f;
    const float height = static_cast<float>(200 + std::rand() % 100) / 10.0f;
    const float angle = VelRandF(360);
    const float pitch = 80.0f + VelRandF(20);
    CEffectPrim* p = VelSpike(this, false, 40, start, size, height, angle, pitch);
    if (!p) return;
    p->m_speed = 3.0f;
    p->m_speedAccel = -2.0f * p->m_speed / static_cast<float>(p->m_duration);
    p->m_stopFrame = 20;
    p->m_alpha = 200.0f;
    p->m_fadeOutFrame = p->m_duration - 10;
    VelSpikeTexture(p, "effect\\ice.tga");
  }
}

void CVelEffect::ProcessEffect132() {
  if (m_frame != 0) return;
  m_duration = 1000;
  const Vector3 starts[3] = {Vector3(0.0f, 40.0f, -12.0f), Vector3(12.0f, 40.0f, 6.0f),
                             Vector3(-12.0f, 40.0f, 6.0f)};
  for (int i = 0; i < 3; ++i) {
    CEffectPrim* p =
        VelSpike(this, false, 1000, starts[i], 0.9f, 25.0f, static_cast<float>(720 - 120 * i), 75.0f);
    if (!p) return;
    p->m_blend |= 0x200;
    p->m_speed = 3.5f;
    p->m_speedAccel = 0.001f;
    p->m_stopFrame = 10;
    p->m_fadeOutFrame = p->m_duration - 10;
    VelSpikeTexture(p, "effect\\stone.bmp");
  }
}

void CVelEffect::RunSpikeTrail(int variant, bool stones) {
  if (m_frame == 0) {
    FaceToward(m_offset.x, m_offset.z);
    Matrix3x4 l;
    l.MakeRotationY(DegToRad(-static_cast<int>(m_angle)));
    const Vector3 f2 = l.TransformPoint(Vector3(0.0f, 0.0f, 2.0f));
    if (stones) {
      PlayWaveAtEffect("effect\\EF_FrostDiver.wav");
      m_targetPos = f2;
      m_movePos = Vector3(m_movePos.x - f2.x, m_movePos.y - f2.y, m_movePos.z - f2.z);
    } else {
      const Vector3 f5 = l.TransformPoint(Vector3(0.0f, 0.0f, 5.0f));
      m_movePos = Vector3(m_movePos.x - f5.x, m_movePos.y - f5.y, m_movePos.z - f5.z);
      m_targetPos = f2;
    }
  }
  if (m_workFlag != 0) return;
  const bool acts = !stones || m_frame % 3 == 0;
  if (acts) {
    const float dx = m_offset.x - (m_pos.x + m_movePos.x), dz = m_offset.z - (m_pos.z + m_movePos.z);
    if (std::sqrt(dx * dx + dz * dz) <= 2.5f) m_workFlag = 1;
    Vector3 start;
    float size = 0.0f, height = 0.0f;
    if (stones) {
      start = Vector3(0.0f, 20.0f, 0.0f);
      size = static_cast<float>(60 + std::rand() % 40) / 100.0f;
      height = 10.0f;
    } else {
      const int c = std::rand() % 360;
      const float h = static_cast<float>(5 + std::rand() % 10) / 10.0f;
      start = Vector3(h * SinDeg(c), 30.0f, -h * CosDeg(c));
      size = static_cast<float>(60 + std::rand() % 40) / 100.0f;
      height = static_cast<float>(150 + std::rand() % 30) / 10.0f;
    }
    start = Vector3(start.x + m_movePos.x, start.y + m_movePos.y, start.z + m_movePos.z);
    const float angle = VelRandF(360);
    const float pitch = 75.0f + VelRandF(30);
    if (CEffectPrim* p = VelSpike(this, false, 40, start, size, height, angle, pitch)) {
      if (!stones) p->m_slots[0].pointFlags[0] = static_cast<std::uint8_t>(variant == 3 ? 3 : 0);
      p->m_speed = 3.0f;
      p->m_speedAccel = -2.0f * p->m_speed / static_cast<float>(p->m_duration);
      p->m_stopFrame = stones ? 6 : 20;
      p->m_fadeOutFrame = p->m_duration - 10;
      VelSpikeTexture(p, stones ? "effect\\stone.bmp" : "effect\\ice.tga");
    }
  }
  m_movePos = Vector3(m_movePos.x - m_targetPos.x, m_movePos.y - m_targetPos.y, m_movePos.z - m_targetPos.z);
}

void CVelEffect::ProcessEffect27(int variant) {
  if (GameModeLink().SimplifiedEffects()) return;
  RunSpikeTrail(variant, false);
}

void CVelEffect::ProcessEffect123() {
  RunSpikeTrail(0, true);
}
