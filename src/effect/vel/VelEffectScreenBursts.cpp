// Effects drawn in screen space around the owner: the agility pillars with sparkles drifting up or down,
// the endurance ring with sparks rushing inward, the spinning ring of fire and the cluster of animated
// explosions. The screen primitives (kind 0) sit at pixel offsets from the effect's screen point, which
// follows the owner on every update.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "actor/AbleToMakeEffect.h"
#include "effect/vel/VelEffect.h"
#include "math/AngleTables.h"
#include "render/TextureMgr.h"

namespace {

void VelScreenTexture(CEffectPrim* p, const char* name) {
  p->m_textures.assign(static_cast<std::size_t>(std::max(1, p->m_frameCount)), nullptr);
  p->m_textures[0] = g_texMgr.GetTexture(name, false);
}

struct VelPillar {
  const char* sound;
  const char* texture;
  float anchorY, angle, speed, speedFactor, width, height;
  int tilt;
  bool falling;  // sparkles sink (lowered by 20, accelerating from rest)
  int mode;
};

constexpr VelPillar kVelAgilityUp = {
    "effect\\EF_IncAgility.wav", "effect\\agi_up.bmp", 0.0f, 0.0f, 1.5f, -1.2f, 40.0f, 20.0f, 90, false, 99};
constexpr VelPillar kVelAgilityDexUp = {"effect\\EF_IncAgiDex.wav",
                                        "effect\\dex_agi_up.bmp",
                                        0.0f,
                                        0.0f,
                                        1.5f,
                                        -1.2f,
                                        40.0f,
                                        20.0f,
                                        90,
                                        false,
                                        0};
constexpr VelPillar kVelAgilityDown = {
    "effect\\EF_DecAgility.wav", "effect\\slow.bmp", -80.0f, 180.0f, 1.0f, -1.0f, 40.0f, 10.0f, -90, true, 0};

}  // namespace

void CVelEffect::RunAgilityPillar(int which) {
  const VelPillar& v = which == 43 ? kVelAgilityDexUp : which == 38 ? kVelAgilityDown : kVelAgilityUp;
  ProjectOwnerToScreen();
  MoveToOwner();
  if (m_frame == 0) {
    PlayWaveAtEffect(v.sound);
    if (CEffectPrim* p = SpawnPrimitive(0, 0.0f, 0.0f, 0.0f)) {
      p->m_duration = m_duration;
      p->m_alpha = 0.0f;
      p->m_alphaMax = 200.0f;
      p->m_alphaSpeed = p->m_alphaMax / 15.0f;
      p->m_fadeOutFrame = p->m_duration - 15;
      p->m_anchorOffset.y = v.anchorY;
      p->m_angle = v.angle;
      p->m_speed = v.speed;
      p->m_speedAccel = v.speedFactor * p->m_speed / static_cast<float>(std::max(1, p->m_duration));
      p->m_width = v.width;
      p->m_height = v.height;
      VelScreenTexture(p, v.texture);
      p->m_mode = static_cast<std::int8_t>(v.mode);
    }
  }
  if (m_frame % 2 != 0) return;
  CEffectPrim* p = SpawnPrimitive(16, 0.0f, 0.0f, 0.0f);
  if (!p) return;
  p->m_duration = 50;
  p->m_partMatrix.MakeRotationY(DegToRad(std::rand() % 360));
  p->m_anchorOffset =
      p->m_partMatrix.TransformPoint(Vector3(0.0f, 0.0f, static_cast<float>(2 + std::rand() % 7)));
  if (v.falling) p->m_anchorOffset.y -= 20.0f;
  p->m_partMatrix.MakeRotationX(DegToRad(v.tilt));
  p->m_width = static_cast<float>(30 + std::rand() % 60) / 10.0f;
  p->m_height = 0.18f;
  p->m_alpha = 0.0f;
  p->m_alphaMax = 200.0f;
  p->m_alphaSpeed = p->m_alphaMax / 20.0f;
  p->m_fadeOutFrame = p->m_duration - 20;
  if (v.falling) {
    p->m_speed = 0.0f;
    p->m_speedAccel = 0.015f;
  } else {
    p->m_speed = static_cast<float>(20 + std::rand() % 50) / 100.0f;
  }
  VelScreenTexture(p, "effect\\ac_center2.tga");
  p->m_mode = static_cast<std::int8_t>(v.mode);
}

void CVelEffect::ProcessEffect37() {
  RunAgilityPillar(37);
}
void CVelEffect::ProcessEffect43() {
  RunAgilityPillar(43);
}
void CVelEffect::ProcessEffect38() {
  RunAgilityPillar(38);
}

void CVelEffect::ProcessEffect11() {
  ProjectOwnerToScreen();
  if (m_frame == 0) {
    PlayWaveAtEffect("effect\\EF_Endure.wav");
    if (CEffectPrim* p = SpawnPrimitive(0, 0.0f, 0.0f, 0.0f)) {
      p->m_duration = m_duration;
      p->m_flags |= 0x2;
      p->m_anchorOffset.y = -20.0f;
      p->m_width = 150.0f;
      p->m_height = 150.0f;
      p->m_widthSpeed = -5.0f;
      p->m_heightSpeed = -5.0f;
      p->m_stopFrame = p->m_duration - 35;
      // A life of 35 updates or less would stop the shrinking before it starts: no slowing then.
      const float stop = p->m_stopFrame > 0 ? static_cast<float>(p->m_stopFrame) : 0.0f;
      p->m_widthAccel = stop > 0.0f ? -p->m_widthSpeed / stop : 0.0f;
      p->m_heightAccel = stop > 0.0f ? -p->m_heightSpeed / stop : 0.0f;
      p->m_alpha = 0.0f;
      p->m_alphaSpeed = p->m_alphaMax / 20.0f;
      p->m_fadeOutFrame = p->m_duration - p->m_duration / 3;
      VelScreenTexture(p, "effect\\endure.tga");
      p->m_mode = 0;
    }
  }
  if (m_frame > 49) return;
  CEffectPrim* p = SpawnPrimitive(0, 0.0f, 0.0f, 0.0f);
  if (!p) return;
  p->m_duration = 40;
  const int r = std::rand() % 360;
  p->m_angle = static_cast<float>(r);
  p->m_spin = static_cast<float>(r);
  p->m_speed = -4.0f;
  p->m_speedAccel = -p->m_speed / static_cast<float>(p->m_duration);
  p->m_width = static_cast<float>(60 + std::rand() % 100) / 100.0f;
  p->m_height = static_cast<float>(30 + std::rand() % 20);
  p->m_alpha = 0.0f;
  p->m_alphaSpeed = p->m_alphaMax / 20.0f;
  p->m_fadeOutFrame = p->m_duration - p->m_duration / 3;
  const float u = static_cast<float>(100 + std::rand() % 40);
  p->m_anchorOffset.x = u * SinDeg(r);
  p->m_anchorOffset.y = -u * CosDeg(r) - 20.0f;
  VelScreenTexture(p, "effect\\alpha_down.tga");
  p->m_mode = 0;
}

void CVelEffect::ProcessEffect50() {
  ProjectOwnerToScreen();
  if (m_frame != 0) return;
  CEffectPrim* p = SpawnPrimitive(0, 0.0f, 0.0f, 0.0f);
  if (!p) return;
  p->m_duration = 30;
  p->m_anchorOffset.y = -20.0f;
  p->m_width = 10.0f;
  p->m_height = 10.0f;
  p->m_widthSpeed = 5.7f;
  p->m_heightSpeed = 5.7f;
  p->m_spin = static_cast<float>(std::rand() % 360);
  p->m_spinSpeed = -18.0f;
  p->m_spinAccel = p->m_spinSpeed / static_cast<float>(p->m_duration) / -2.5f;
  p->m_fadeOutFrame = p->m_duration - p->m_duration / 2;
  VelScreenTexture(p, "effect\\FireRing.tga");
  p->m_mode = 0;
}

void CVelEffect::ProcessEffect32() {
  ProjectOwnerToScreen();
  if (m_frame == 0) PlayWaveAtEffect("effect\\EF_NapalmBeat.wav");
  if (m_frame > 14) return;
  CEffectPrim* p = SpawnPrimitive(0, 0.0f, 0.0f, 0.0f);
  if (!p) return;
  p->m_duration = 30;
  const int c = std::rand() % 360;
  const float e = static_cast<float>(10 + std::rand() % 50);
  p->m_anchorOffset.x = e * SinDeg(c);
  p->m_anchorOffset.y = -e * CosDeg(c) - 20.0f;
  p->m_width = static_cast<float>(20 + std::rand() % 40);
  p->m_height = p->m_width;
  p->m_alpha = 0.0f;
  p->m_alphaSpeed = p->m_alphaMax / 10.0f;
  p->m_fadeOutFrame = p->m_duration - p->m_duration / 3;
  p->m_loop = 0;
  p->m_frameDelay = 2;
  p->m_frameCount = 8;
  p->m_textures.assign(8, nullptr);
  char name[32];
  for (int i = 0; i < 8; ++i) {
    // "effect\폭발N.TGA"
    std::snprintf(name, sizeof name, "effect\\\xC6\xF8\xB9\xDF%d.TGA", i + 1);
    p->m_textures[static_cast<std::size_t>(i)] = g_texMgr.GetTexture(name, false);
  }
  p->m_mode = 0;
}
