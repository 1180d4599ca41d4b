// Item pictures, coins and thrown things: an item icon pressed down onto the owner, icons and coins that
// scatter and spin, a circling shield boomerang, objects and ivy thrown in an arc to the target point,
// and item pictures that fall around the player. Each routine spawns one icon primitive at fixed frames
// and sets its layers, one picture each; the icon kinds fly, spin and fade them.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "effect/vel/VelEffect.h"
#include "math/AngleTables.h"
#include "render/TextureMgr.h"
#include "res/3dAttr.h"
#include "ui/GameModeLink.h"
#include "world/World.h"

// The item pictures of the interface folder.
#define VEL_THROWN_UI "\xC0\xAF\xC0\xFA\xC0\xCE\xC5\xCD\xC6\xE4\xC0\xCC\xBD\xBA\\"  // "유저인터페이스\"
#define VEL_THROWN_ITEM VEL_THROWN_UI "item\\"

namespace {

constexpr const char* kVelThrownBoomerangSound = "effect\\cru_shield boomerang.wav";
constexpr const char* kVelThrownShield = "effect\\shield.bmp";
constexpr const char* kVelThrownSword = "effect\\sword.bmp";
constexpr const char* kVelThrownCoin = "effect\\coin_a.bmp";
constexpr const char* kVelThrownFirePot = VEL_THROWN_ITEM "\xC8\xAD\xBF\xB0\xBA\xB4.bmp";  // "화염병.bmp"
constexpr const char* kVelThrownAcidPot = VEL_THROWN_ITEM "\xBF\xB0\xBB\xEA\xBA\xB4.bmp";  // "염산병.bmp"

// The standard spawn (renderFlags 5, the effect's duration) with one texture (none for null).
CEffectPrim* VelThrownSpawn(CVelEffect& e, int kind, const char* texture) {
  CEffectPrim* p = texture ? e.SpawnStandard(kind, texture) : e.SpawnStandard(kind, {});
  if (p) p->m_frameCount = 1;
  return p;
}

// Layers 1 to 3 of the single-picture kinds: on, unseen.
void VelThrownQuietLayers(CEffectPrim* p) {
  for (int i = 1; i < 4; ++i) {
    p->m_slots[i].active = 1;
    p->m_slots[i].alpha = 0;
  }
}

// The distance on the ground from the effect to its target point.
float VelThrownGroundDistance(const CVelEffect& e) {
  return std::hypot(e.m_offset.x - e.m_pos.x, e.m_offset.z - e.m_pos.z);
}

// The height change a frame that reaches the target's height after `distance` / `step` frames; 0 when
// the target lies straight above or below (no distance to spread the climb over).
float VelThrownClimb(const CVelEffect& e, float step, float distance) {
  if (!(distance > 0.0f)) return 0.0f;
  return step / distance * (e.m_offset.y - e.m_pos.y);
}

// The spinning icons round the owner (and the scattered coins).
void VelThrownOrbit(CVelEffect& e, const char* texture, float lift, float value, std::uint8_t mode) {
  if (e.m_frame != 0) return;
  e.MoveToOwner();
  CEffectPrim* p = e.SpawnPrimitive(43, 0.0f, 0.0f, 0.0f);
  if (!p) return;
  p->m_blend = 5;
  p->m_duration = e.m_duration;
  p->m_frameCount = 1;
  p->m_textures.assign(1, g_texMgr.GetTexture(texture, false));
  // The effect sits 12 higher from now on.
  e.m_pos.y -= 12.0f;
  for (PrimSlot& s : p->m_slots) {
    s.active = 1;
    s.corners[0] = e.m_offset;
    s.age = -18 - std::rand() % 30;
    s.radius = 12.0f;
    s.heights[0] = lift;
    s.tilt = static_cast<std::int16_t>(std::rand() % 360);
    s.arc = static_cast<std::int16_t>(std::rand() % 360);
    s.startAngle = static_cast<std::int16_t>(std::rand() % 360);
    s.heights[2] = static_cast<float>(std::rand() % 360);
    s.heights[1] = value;
    s.alpha = 0;
    s.pointFlags[0] = mode;
  }
}

// The ivy thrown at the target point (kind 97 silent, kind 42 with its sound).
void VelThrownIvy(CVelEffect& e, int kind) {
  e.MoveToOwner();
  if (e.m_frame != 0) return;
  if (kind == 42)
    e.PlayWaveAtEffect("effect\\mon_\xC5\xBA\xC1\xF6\xBD\xC5\xC5\xEB.wav");  // "effect\mon_탄지신통.wav"
  CEffectPrim* p = VelThrownSpawn(e, kind, "effect\\blue_ivy.bmp");
  if (!p) return;
  p->m_size = 0.0f;
  p->m_offset = e.m_offset;
  const float d = VelThrownGroundDistance(e);
  PrimSlot& s = p->m_slots[0];
  s.active = 1;
  s.age = -15;
  s.heightMax = d;
  s.radius = 0.4f * static_cast<float>(e.m_level) + 2.0f;
  s.heights[8] = 0.0f;
  s.alpha = 5;
  s.corners[0] = Vector3(e.m_pos.x, e.m_pos.y - 8.0f, e.m_pos.z);
  s.startAngle = 0;
  s.heights[1] = 2.0f;
  s.heights[2] = VelThrownClimb(e, 2.0f, d);
  s.arc = 0;
  s.pointFlags[0] = 0;
  s.pointFlags[1] = 0;
  s.pointFlags[2] = 1;
  s.heights[7] = 0.0f;
  VelThrownQuietLayers(p);
}

}  // namespace

void CVelEffect::ProcIconPress(const char* texture, int style) {
  MoveToOwner();
  if (m_frame != 0) return;
  CEffectPrim* p = VelThrownSpawn(*this, 87, texture);
  if (!p) return;
  p->m_size = 0.0f;
  const bool potion = style >= 1 && style <= 3;
  PrimSlot& s = p->m_slots[0];
  s.active = 1;
  s.age = 0;
  s.radius = style == 0 ? 12.0f : style == 4 ? 14.0f : 8.0f;
  s.alpha = 0;
  // Pressed down from above the owner: lower for the potions, at random heights for the spears.
  float h = -80.0f;
  if (style == 0)
    h = -115.0f;
  else if (style == 4)
    h = -115.0f - static_cast<float>(std::rand() % 56);
  s.corners[2] = Vector3(0.0f, h, 0.0f);
  s.startAngle = 0;
  s.heights[1] = 3.0f;
  s.arc = static_cast<std::int16_t>(std::rand() % 360);
  s.pointFlags[0] = 0;
  s.pointFlags[2] = potion ? 9 : 7;
  if (style == 1) s.pointFlags[3] = 1;
  if (style == 2) s.pointFlags[3] = 3;
  if (style == 3) s.pointFlags[3] = 4;
  s.pointFlags[4] = static_cast<std::uint8_t>(style);
  VelThrownQuietLayers(p);
}

void CVelEffect::ProcOrbitingIcons(const char* texture, int value, int style) {
  const std::uint8_t mode = style == 1 ? 6 : style == 7 ? 7 : 2;
  VelThrownOrbit(*this, texture, 1.0f, static_cast<float>(value), mode);
}

void CVelEffect::ProcScatterCoins(const char* texture) {
  VelThrownOrbit(*this, texture, 1.5f, 3.5f, 1);
}

void CVelEffect::ProcBoomerangSpin(const char* texture) {
  MoveToOwner();
  if (m_frame < 0 || m_frame > 12 || m_frame % 3 != 0) return;
  if (m_frame == 0) PlayWaveAtEffect(kVelThrownBoomerangSound);
  CEffectPrim* p = VelThrownSpawn(*this, 116, texture);
  if (!p) return;
  p->m_size = 0.0f;
  PrimSlot& s = p->m_slots[0];
  s.active = 1;
  s.age = 0;
  s.corners[0] = Vector3(m_pos.x, m_pos.y - 8.0f, m_pos.z);
  s.radius = 5.0f;
  s.heights[8] = 0.0f;
  s.alpha = 25;
  const int d = std::rand() % 360;
  s.startAngle = static_cast<std::int16_t>(d);
  s.heights[1] = 2.5f;
  // Fifteen steps back along its heading, so that it passes through the owner.
  s.corners[0].x -= 2.5f * 15.0f * CosDeg(d);
  s.corners[0].z -= 2.5f * 15.0f * SinDeg(d);
  s.arc = 0;
  s.pointFlags[0] = 0;
  s.pointFlags[2] = 0;
  VelThrownQuietLayers(p);
}

void CVelEffect::ProcThrowToTarget(const char* texture) {
  MoveToOwner();
  if (m_frame != 0) return;
  PlayWaveAtEffect(kVelThrownBoomerangSound);
  CEffectPrim* p = VelThrownSpawn(*this, 42, texture);
  if (!p) return;
  p->m_size = 0.0f;
  p->m_offset = m_offset;
  const float d = VelThrownGroundDistance(*this);
  PrimSlot& s = p->m_slots[0];
  s.active = 1;
  s.age = 0;
  s.heightMax = d;
  s.radius = 7.0f;
  s.heights[8] = 0.0f;
  s.alpha = 255;
  s.corners[0] = Vector3(m_pos.x, m_pos.y - 8.0f, m_pos.z);
  s.startAngle = 0;
  s.heights[1] = 2.0f;
  s.heights[2] = VelThrownClimb(*this, 2.0f, d);
  s.arc = 0;
  s.pointFlags[0] = s.pointFlags[1] = s.pointFlags[2] = 0;
  VelThrownQuietLayers(p);
}

void CVelEffect::ProcIvyToTarget() {
  VelThrownIvy(*this, 97);
}

void CVelEffect::ProcIvyToTargetSound() {
  VelThrownIvy(*this, 42);
}

void CVelEffect::ProcThrownItem(const char* texture, int style) {
  MoveToOwner();
  if (m_frame != (style == 10 ? 5 : style == 11 ? 10 : 0)) return;
  CEffectPrim* p = VelThrownSpawn(*this, 53, texture);
  if (!p) return;
  p->m_size = 0.0f;
  p->m_offset = m_offset;
  const float d = VelThrownGroundDistance(*this);
  PrimSlot& s = p->m_slots[0];
  s.active = 1;
  s.age = 0;
  s.heightMax = d;
  s.radius = style == 2 ? 2.0f : style == 3 ? 4.0f : 3.0f;
  s.heights[8] = 0.0f;
  s.alpha = 255;
  // The flight runs on the ground; the start height is held apart.
  s.corners[0] = Vector3(m_pos.x, 0.0f, m_pos.z);
  s.corners[2].y = m_pos.y - 8.0f;
  s.startAngle = 0;
  // Most things arrive in 25 frames whatever the distance; the stones and blades fly at a fixed step.
  const float step = style == 2 ? 2.0f : style == 3 ? 3.0f : d / 25.0f;
  s.heights[1] = step;
  s.heights[2] = VelThrownClimb(*this, step, d);
  s.arc = style == 3 ? 330 : 0;
  s.pointFlags[0] = 0;
  s.heights[7] = 0.0f;
  if (style == 0) {
    s.pointFlags[2] = 8;
  } else if (style == 1) {
    s.pointFlags[2] = 9;
    s.pointFlags[3] = static_cast<std::uint8_t>(m_level & 0xFF);
  } else if (style == 2) {
    s.pointFlags[2] = 0;
  } else if (style == 3) {
    s.pointFlags[2] = 15;
  } else if (style >= 10) {
    s.pointFlags[2] = 9;
    s.pointFlags[3] = 4;
  }
  // The frames of the flight: the first n with d < n x step.
  for (int n = 0; n < 100; ++n) {
    if (d < static_cast<float>(n) * step) {
      s.pointFlags[1] = static_cast<std::uint8_t>(n);
      break;
    }
  }
  VelThrownQuietLayers(p);
}

void CVelEffect::ProcFallingItems(int style) {
  const CWorld* world = GameModeLink().GetWorld();
  if (world && world->player) world->player->GetWorldPos(m_pos);
  if (m_frame != 0) return;
  const char* texture = nullptr;
  if (style == 0) {
    texture = VEL_THROWN_ITEM "\xC7\xCF\xBE\xE1\xC7\xE3\xBA\xEA.bmp";  // "하얀허브.bmp"
  } else if (style == 1) {
    texture = VEL_THROWN_ITEM
        "\xC8\xAD\xC0\xCC\xC6\xAE\xBD\xBD\xB8\xB2\xC6\xF7\xBC\xC7.bmp";  // "화이트슬림포션.bmp"
  } else if (style == 2) {
    static constexpr const char* kBottles[3] = {kVelThrownFirePot, kVelThrownAcidPot,
                                                VEL_THROWN_ITEM
                                                "\xBE\xCB\xC4\xDA\xBF\xC3.bmp"};  // "알코올.bmp"
    texture = kBottles[std::rand() % 3];
  }
  CEffectPrim* p = VelThrownSpawn(*this, 123, texture);
  if (!p) return;
  // Counted down to 50 frames before the effect ends, held in a 16-bit field.
  const int turnFrame = m_duration - 50;
  const std::int16_t turn = static_cast<std::int16_t>(
      std::clamp(turnFrame, static_cast<int>(std::numeric_limits<std::int16_t>::min()),
                 static_cast<int>(std::numeric_limits<std::int16_t>::max())));
  for (PrimSlot& s : p->m_slots) {
    s.active = 1;
    s.age = 0;
    s.heights[7] = 3.0f;
    s.arc = static_cast<std::int16_t>(std::rand() % 360);
    s.alpha = 0;
    s.pointFlags[0] = 0;
    s.startAngle = turn;
    // Somewhere in a square of 160 round the player, 5 to 70 above the ground.
    const float u = static_cast<float>(std::rand() % 160 - 80);
    const float w = static_cast<float>(std::rand() % 160 - 80);
    const float e = static_cast<float>(std::rand() % 66);
    const float x = m_pos.x + u;
    const float z = m_pos.z + w;
    const float ground = world && world->attr ? world->attr->GetHeight(x, z) : m_pos.y;
    s.corners[0] = Vector3(x, ground - 5.0f - e, z);
    for (int k = 0; k < 4; ++k) s.heights[k] = static_cast<float>(std::rand() % 360);
    s.radius = 3.0f + 0.1f * static_cast<float>(std::rand() % 11);
    s.heights[8] = static_cast<float>(std::rand() % 360);
    s.pointFlags[2] = 7;
  }
}

// The pressed icons of 365, 906, 930 and 497 to 499 come before their explosion flashes.
bool CVelEffect::ProcessThrownIconEntry() {
  const int id = m_effectId;
  switch (id) {
    case 365:
      ProcIconPress("effect\\cross_old.bmp", 0);
      ProcExplosionFlash("effect\\explosive_1_128.bmp", -28, 0);
      return true;
    case 906:
      ProcIconPress(kVelThrownShield, 0);
      ProcExplosionFlash("effect\\explosive_1_128.bmp", -28, 0);
      return true;
    case 930:
      ProcIconPress(VEL_THROWN_ITEM "\xBD\xBA\xC7\xC7\xBE\xEE.bmp", 4);  // "스피어.bmp"
      ProcIconPress(VEL_THROWN_ITEM "\xC6\xC4\xC0\xCC\xC5\xA9.bmp", 4);  // "파이크.bmp"
      ProcIconPress(VEL_THROWN_ITEM "\xB1\xC3\xB1\xD7\xB4\xD2.bmp", 4);  // "궁그닐.bmp"
      ProcExplosionFlash("effect\\explosive_1_128.bmp", -28, 0);
      return true;
    case 497:
      ProcIconPress(VEL_THROWN_UI "\xB7\xB9\xB5\xE5\xBD\xBD\xB8\xB2\xC6\xF7\xBC\xC7.bmp",
                    1);  // "레드슬림포션.bmp"
      ProcExplosionFlash("effect\\bbbb.bmp", -16, 1);
      return true;
    case 498:
      ProcIconPress(VEL_THROWN_UI "\xBF\xBB\xB7\xCE\xBF\xEC\xBD\xBD\xB8\xB2\xC6\xF7\xBC\xC7.bmp",
                    2);  // "옐로우슬림포션.bmp"
      ProcExplosionFlash("effect\\bbbb.bmp", -16, 2);
      return true;
    case 499:
      ProcIconPress(VEL_THROWN_UI "\xC8\xAD\xC0\xCC\xC6\xAE\xBD\xBD\xB8\xB2\xC6\xF7\xBC\xC7.bmp",
                    3);  // "화이트슬림포션.bmp"
      ProcExplosionFlash("effect\\bbbb.bmp", -16, 0);
      return true;
    case 907:
    case 495: {
      const int style = id == 907 ? 7 : 0;
      // A shield, then a sword, four times over.
      for (int i = 0; i < 4; ++i) {
        ProcOrbitingIcons(kVelThrownShield, 5, style);
        ProcOrbitingIcons(kVelThrownSword, 9, style);
      }
      return true;
    }
    case 869:
      // The two notes in turn, twice over.
      for (int i = 0; i < 2; ++i) {
        ProcOrbitingIcons("effect\\melody_a.bmp", 6, 1);
        ProcOrbitingIcons("effect\\melody_b.bmp", 6, 1);
      }
      return true;
    case 820: {
      static constexpr const char* kGifts[] = {
          VEL_THROWN_ITEM "\xB0\xA5\xBB\xF6\xB9\xDD\xC1\xF6.bmp",           // "갈색반지.bmp"
          VEL_THROWN_ITEM "\xB1\xDD\xB9\xDD\xC1\xF6.bmp",                   // "금반지.bmp"
          VEL_THROWN_ITEM "\xB1\xDD\xB9\xE6\xBF\xEF.bmp",                   // "금방울.bmp"
          VEL_THROWN_ITEM "\xB2\xC9\xB9\xDD\xC1\xF6.bmp",                   // "꽃반지.bmp"
          VEL_THROWN_ITEM "\xB3\xB0\xC0\xBA\xC6\xE6\xB4\xF8\xC6\xAE.bmp",   // "낡은펜던트.bmp"
          VEL_THROWN_ITEM "\xB4\xAB\xB1\xB8\xBD\xBD\xB9\xDD\xC1\xF6.bmp",   // "눈구슬반지.bmp"
          VEL_THROWN_ITEM "\xBB\xF3\xC0\xDA.bmp",                           // "상자.bmp"
          VEL_THROWN_ITEM "\xBC\xF6\xC1\xA6\xC3\xCA\xC4\xDD\xB7\xBF.bmp"};  // "수제초콜렛.bmp"
      for (int i = 0; i < 8; ++i) ProcOrbitingIcons(kGifts[i], i == 6 ? 4 : 5, 1);
      return true;
    }
    case 770: {
      static constexpr const char* kWeapons[] = {
          VEL_THROWN_ITEM "\xB7\xE7\xB5\xE5\xB6\xF3\xC0\xC7\xC8\xB0.bmp",  // "루드라의활.bmp"
          VEL_THROWN_ITEM
          "\xBE\xC6\xC6\xAE\xB7\xCE\xBD\xBA\xC0\xC7\xC8\xE4\xB1\xE2.bmp",  // "아트로스의흉기.bmp"
          VEL_THROWN_ITEM "\xB8\xF0\xB4\xD7\xBD\xBA\xC5\xB8.bmp",          // "모닝스타.bmp"
          VEL_THROWN_ITEM "\xB9\xD9\xBD\xBA\xC5\xB8\xB5\xE5\xBC\xD2\xB5\xE5.bmp",  // "바스타드소드.bmp"
          VEL_THROWN_ITEM "\xB1\xDB\xB7\xB9\xC0\xCC\xBA\xEA.bmp",                  // "글레이브.bmp"
          VEL_THROWN_ITEM "\xBA\xED\xB7\xB9\xC0\xCC\xB5\xE5\xC8\xDB.bmp",          // "블레이드휩.bmp"
          VEL_THROWN_ITEM
          "\xB5\xE5\xB7\xA1\xB0\xEF\xBD\xBD\xB7\xB9\xC0\xCC\xBE\xEE.bmp",  // "드래곤슬레이어.bmp"
          VEL_THROWN_ITEM "\xB9\xE8\xC6\xB2\xBE\xD7\xBD\xBA.bmp"};         // "배틀액스.bmp"
      for (const char* t : kWeapons) ProcOrbitingIcons(t, 5, 0);
      return true;
    }
    case 627: {
      static constexpr const char* kGuns[] = {
          VEL_THROWN_ITEM "\xB0\xF1\xB5\xE5\xB7\xE8\xBD\xBA.bmp",  // "골드룩스.bmp"
          VEL_THROWN_ITEM "\xB4\xF5\xB0\xB3\xB8\xAE\xBD\xBC.bmp",  // "더개리슨.bmp"
          VEL_THROWN_ITEM "\xB4\xF5\xBA\xED\xBC\xA6\xB0\xC7.bmp",  // "더블샷건.bmp"
          VEL_THROWN_ITEM "\xB4\xF5\xBD\xBA\xC5\xA9.bmp"};         // "더스크.bmp"
      for (const char* t : kGuns) ProcOrbitingIcons(t, 5, 0);
      return true;
    }
    case 274:
      for (int i = 0; i < 30; ++i) ProcScatterCoins(kVelThrownCoin);
      return true;
    case 520:
      ProcBoomerangSpin("effect\\shield_boomerang.bmp");
      return true;
    case 774:
      ProcThrowToTarget(VEL_THROWN_ITEM "\xB9\xE8\xC6\xB2\xBE\xD7\xBD\xBA.bmp");  // "배틀액스.bmp"
      return true;
    case 494:
      ProcThrowToTarget("effect\\\xC5\xE4\xB8\xB6.bmp");  // "effect\토마.bmp"
      return true;
    case 249:
      ProcThrowToTarget("effect\\shield_boomerang.bmp");
      return true;
    case 412:
      ProcIvyToTarget();
      return true;
    case 265:
      ProcIvyToTargetSound();
      return true;
    case 539:
      ProcThrownItem(kVelThrownFirePot, 10);
      ProcThrownItem(kVelThrownAcidPot, 11);
      return true;
    case 573:
    case 574:
    case 575:
      for (int i = 0; i < 80; ++i) ProcFallingItems(id - 573);
      return true;
    default:
      break;
  }
  struct Thrown {
    int id;
    const char* texture;
    int style;
  };
  static constexpr Thrown kThrown[] = {
      {298, VEL_THROWN_ITEM "\xBA\xF3\xBA\xB4.bmp", 0},                          // "빈병.bmp"
      {299, VEL_THROWN_ITEM "\xBA\xF3\xC6\xF7\xBC\xC7\xBA\xB4.bmp", 1},          // "빈포션병.bmp"
      {308, VEL_THROWN_ITEM "\xB5\xB9.bmp", 2},                                  // "돌.bmp"
      {541, VEL_THROWN_ITEM "\xB9\xF6\xBC\xAD\xC5\xA9\xC6\xF7\xBC\xC7.bmp", 1},  // "버서크포션.bmp"
      {600, VEL_THROWN_ITEM "\xBA\xA3\xB3\xD1\xB3\xAA\xC0\xCC\xC7\xC1.bmp", 3},  // "베넘나이프.bmp"
      {613, VEL_THROWN_ITEM "\xBC\xF6\xB8\xAE\xB0\xCB.bmp", 3},                  // "수리검.bmp"
      {614, VEL_THROWN_ITEM "\xC4\xED\xB3\xAA\xC0\xCC_\xB5\xB6.bmp", 3},         // "쿠나이_독.bmp"
      {615, VEL_THROWN_ITEM "\xC7\xB3\xB8\xB6_\xBF\xAD\xC8\xAD.bmp", 3},         // "풍마_열화.bmp"
      {616, kVelThrownCoin, 3},
      {914, VEL_THROWN_ITEM "\xC6\xF8\xC5\xBA\xB9\xF6\xBC\xB8\xC6\xF7\xC0\xDA.bmp",
       1}};  // "폭탄버섯포자.bmp"
  for (const Thrown& t : kThrown) {
    if (t.id != id) continue;
    ProcThrownItem(t.texture, t.style);
    return true;
  }
  return false;
}

#undef VEL_THROWN_ITEM
#undef VEL_THROWN_UI
