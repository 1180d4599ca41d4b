// Flakes, the meteor vortex and cloaking: coloured flakes released around the owner on every second
// update, the tetra vortex with its timed sounds, the owner darkened while cloaked, and the .str
// animation step of the fire wall.
#include <cstdint>
#include <cstdlib>

#include "actor/AbleToMakeEffect.h"
#include "effect/vel/VelEffect.h"
#include "math/AngleTables.h"
#include "render/TextureMgr.h"

namespace {

// One flake of kind 16, `lift` units above the effect (y grows downward), drifting at `accel`; answers
// it so that the caller gives it its colour.
CEffectPrim* VelFlakeSpawn(CVelEffect* e, float lift, float accel) {
  CEffectPrim* p = e->SpawnPrimitive(16, 0.0f, 0.0f, 0.0f);
  if (!p) return nullptr;
  p->m_duration = 50;
  p->m_partMatrix.MakeRotationY(DegToRad(std::rand() % 360));
  const float c = static_cast<float>(3 + std::rand() % 7);
  p->m_anchorOffset = p->m_partMatrix.TransformPoint(Vector3(0.0f, 0.0f, c));
  p->m_anchorOffset.y -= lift;
  p->m_partMatrix.MakeRotationX(DegToRad(-90));
  p->m_speedAccel = accel;
  p->m_width = static_cast<float>(30 + std::rand() % 60) / 10.0f;
  p->m_height = 0.18f;
  p->m_alpha = 0.0f;
  p->m_alphaMax = 200.0f;
  return p;
}

// The rest of the flake after its colour: the fade in and out and its texture, first layer off.
void VelFlakeFinish(CEffectPrim* p) {
  p->m_alphaSpeed = p->m_alphaMax / 20.0f;
  p->m_fadeOutFrame = p->m_duration - 20;
  p->m_frameCount = 1;
  p->m_textures.assign(1, g_texMgr.GetTexture("effect\\ac_center2.tga", false));
  p->m_mode = 0;
}

// The channel of a coloured flake: full with a chance of one in three, else muted.
int VelFlakeChannel() {
  return std::rand() % 3 == 0 ? 255 : 140;
}

}  // namespace

void CVelEffect::ProcColourFlakes(int) {
  MoveToOwner();
  ProjectOwnerToScreen();
  if (m_frame % 2 != 0) return;
  CEffectPrim* p = VelFlakeSpawn(this, 20.0f, 0.015f);
  if (!p) return;
  p->m_red = VelFlakeChannel();
  p->m_green = VelFlakeChannel();
  p->m_blue = VelFlakeChannel();
  VelFlakeFinish(p);
}

void CVelEffect::ProcTintedFlakes(int tint) {
  MoveToOwner();
  ProjectOwnerToScreen();
  if (m_frame % 2 != 0) return;
  CEffectPrim* p = VelFlakeSpawn(this, 5.0f, -0.015f);
  if (!p) return;
  if (tint == 2) {
    p->m_red = std::rand() % 256;
    p->m_green = p->m_red;
    p->m_blue = 255;
  } else {
    p->m_red = 255;
    p->m_green = std::rand() % 256;
    p->m_blue = p->m_green;
  }
  VelFlakeFinish(p);
}

void CVelEffect::ProcMeteorVortex(int variant) {
  MoveToOwner();
  const int f = m_frame;
  if (f == 0) {
    PlayWaveAtEffect("effect\\wizard_meteo.wav");
    PlayWaveAtEffect("effect\\hunter_blastmine.wav");
  }
  if (f == 10 || f == 20 || f == 50 || f == 80) PlayWaveAtEffect("effect\\wl_tetravortex.wav");
  if (f != 0 && f != 25 && f != 50 && f != 75) return;
  CEffectPrim* p = SpawnPrimitive(140, 0.0f, 0.0f, 0.0f);
  if (!p) return;
  p->m_blend = 5;
  p->m_duration = m_duration;
  if (variant == 4) {
    static constexpr const char* kVortexTextures[8] = {
        "effect\\tv-1.bmp", "effect\\tv-2.bmp", "effect\\tv-3.bmp", "effect\\tv-4.bmp",
        "effect\\tv-5.bmp", "effect\\tv-6.bmp", "effect\\tv-7.bmp", "effect\\tv-8.bmp"};
    p->m_frameCount = 8;
    p->m_textures.clear();
    for (const char* name : kVortexTextures) p->m_textures.push_back(g_texMgr.GetTexture(name, false));
  }
  p->m_size = 0.0f;
  for (PrimSlot& s : p->m_slots) s.active = 0;
  PrimSlot& s = p->m_slots[0];
  s.active = 1;
  s.age = 0;
  s.radius = m_param1 > 0.0f ? m_param1 : 30.0f;
  s.corners[2].y = m_pos.y - 10.0f;
  if (variant == 4) {
    // The colour scheme of the vortex by effect id; the meteor storm of 804 keeps the cleared one.
    switch (m_effectId) {
      case 970:
        s.pointFlags[2] = 20;
        break;
      case 971:
        s.pointFlags[2] = 18;
        break;
      case 972:
        s.pointFlags[2] = 17;
        break;
      case 973:
        s.pointFlags[2] = 19;
        break;
      default:
        break;
    }
    s.heights[10] = 1.0f;
    s.arc = 120;
  } else {
    s.pointFlags[2] = 17;
    s.heights[10] = 0.0f;
    s.arc = 135;
  }
  s.heights[8] = 0.0f;
  s.alpha = 200;
  s.corners[0] = Vector3(m_offset.x, m_offset.y - 35.0f, m_offset.z);
  s.startAngle = static_cast<std::int16_t>(std::rand() % 360);
  s.pointFlags[0] = 0;
  s.pointFlags[4] = static_cast<std::uint8_t>(variant);
}

void CVelEffect::ProcCloaking() {
  if (m_frame == 0) PlayWaveAtEffect("effect\\assasin_cloaking.wav");
  if (m_owner) m_owner->SetColor(50, 0, 0, 0);
}

bool CVelEffect::ProcLoweredStrAnimation() {
  return ProcessStrAnimation(0.0f, kStrOffsetY, 0.0f);
}

bool CVelEffect::ProcessFlakeEntry() {
  const int id = m_effectId;
  if (id >= 813 && id <= 818) {
    ProcColourFlakes(id - 813);
    return true;
  }
  switch (id) {
    case 847:
      ProcTintedFlakes(1);
      return true;
    case 848:
      ProcTintedFlakes(2);
      return true;
    case 864:
      ProcTintedFlakes(2);
      ProcColourFlakes(6);
      return true;
    case 804:
    case 970:
    case 971:
    case 972:
    case 973:
      ProcMeteorVortex(4);
      return true;
    default:
      return false;
  }
}
