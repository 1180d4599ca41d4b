// Sprite primitives in shapes around the owner: a ring of small effect sprites, the looping digital
// space, a swarm of mavka images, fists and fireball volleys flying to the target point, and summoned
// monster images standing on the ground around the owner. Each routine loads a .spr/.act pair into its
// primitives and sets their motion and layer records; the sprite kinds move and animate them.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "actor/AbleToMakeEffect.h"
#include "effect/vel/VelEffect.h"
#include "math/AngleTables.h"
#include "res/3dAttr.h"
#include "ui/GameModeLink.h"
#include "world/View.h"
#include "world/World.h"

namespace {

#define VEL_SHAPE_FOLDER "\xC0\xCC\xC6\xD1\xC6\xAE\\"

void VelShapeSprite(CEffectPrim* p, const char* spr, const char* act) {
  p->LoadSprRes(spr);
  p->LoadActRes(act);
}

}  // namespace

void CVelEffect::ProcSpriteRing(int variant) {
  MoveToOwner();
  const int f = m_frame;
  if (f != 0 && f != 1) return;
  CEffectPrim* p = SpawnPrimitive(167, 0.0f, 0.0f, 0.0f);
  if (!p) return;
  p->m_duration = m_duration;
  p->m_anchorOffset.y = 0.0f;
  p->m_blend = 5;
  p->m_flags |= 0x200;
  p->m_loop = 0;
  p->m_frameDelay = 4;
  if (variant == 20)
    VelShapeSprite(p, VEL_SHAPE_FOLDER "m_ef05.spr", VEL_SHAPE_FOLDER "m_ef05.act");
  else
    VelShapeSprite(p, VEL_SHAPE_FOLDER "m_ef03.spr", VEL_SHAPE_FOLDER "m_ef03.act");
  for (int i = 0; i < 4; ++i) {
    PrimSlot& s = p->m_slots[i];
    const int a = 45 * i + 180 * f;
    s.active = 1;
    s.startAngle = static_cast<std::int16_t>(a);
    s.heights[0] = 0.3f;
    s.corners[0] = Vector3(5.0f * CosDeg(a), -5.0f, 5.0f * SinDeg(a));
    s.pointFlags[0] = variant == 9 ? 0 : (variant == 10 ? 1 : 4);
  }
  p->CopyStateToParts();
}

void CVelEffect::ProcDigitalSpace(int id) {
  MoveToOwner();
  if (m_frame == 0) {
    CEffectPrim* p = SpawnPrimitive(168, 0.0f, 0.0f, 0.0f);
    if (p) {
      p->m_duration = m_duration;
      if (id == 1240) {
        VelShapeSprite(p, VEL_SHAPE_FOLDER "digital_space\\digital_space.spr",
                       VEL_SHAPE_FOLDER "digital_space\\digital_space.act");
        p->m_loop = 1;
        p->m_frameDelay = 8;
        p->m_blend = 521;
        p->m_flags |= 0x200;
      }
    }
  }
  // Starts the effect and its primitive over one update before the end: it never ends by itself.
  if (m_duration == m_frame + 1) {
    m_frame = 0;
    if (m_lastPrim) m_lastPrim->m_frame = 0;
  }
}

void CVelEffect::ProcMavkaSwarm(int style) {
  MoveToOwner();
  if (m_frame < 0 || m_frame > 9) return;
  CEffectPrim* p = SpawnPrimitive(152, 0.0f, 0.0f, 0.0f);
  if (!p) return;
  p->m_duration = m_duration;
  for (PrimSlot& s : p->m_slots) {
    s.age = 0;
    s.active = 1;
    s.corners[2].x = s.corners[2].y = 0.0f;
    s.corners[0].x = s.corners[0].y = 0.0f;
    s.corners[3].x = s.corners[3].y = 0.0f;
    s.startAngle = 0;
    s.tilt = 0;
    s.radius = 2.0f;
    for (int k = 0; k < 12; ++k) s.heights[k] = static_cast<float>(std::rand() % 360);
    s.pointFlags[0] = static_cast<std::uint8_t>(style);
  }
  p->m_size = 0.3f;
  p->m_alpha = 0.0f;
  // "몬스터\mavka", the mavka monster sprite.
  VelShapeSprite(p, "\xB8\xF3\xBD\xBA\xC5\xCD\\mavka.spr", "\xB8\xF3\xBD\xBA\xC5\xCD\\mavka.act");
  p->m_frameDelay = 8;
  p->m_blend |= 0x200;
  p->SetAction(0, 16, 1);
  p->CopyStateToParts();
}

// ---- Flying fists, fireball volleys and summoned monster images ----

namespace {

// The flight of a kind-5 sprite toward the effect's offset point: 20 updates, ending within 3 units of
// the target (0x100), 15 units up. `turn` turns the facing first. The heading (minus the facing toward
// the target) builds the part matrix; the facing stays in m_angle for the caller. Answers the sprite.
CEffectPrim* VelShapeFlight(CVelEffect* e, int turn) {
  CEffectPrim* p = e->SpawnPrimitive(5, 0.0f, 0.0f, 0.0f);
  if (!p) return nullptr;
  p->m_duration = 20;
  p->m_flags |= 0x100;
  p->m_anchorOffset = Vector3(0.0f, -15.0f, 0.0f);
  p->FaceToward(e->m_offset.x, e->m_offset.z);
  if (turn != 0) {
    p->m_angle = std::fmod(p->m_angle + static_cast<float>(turn), 360.0f);
    if (p->m_angle < 0.0f) p->m_angle += 360.0f;
  }
  const float yaw = -p->m_angle;
  p->m_speed = -p->DistanceTo(e->m_offset.x, e->m_offset.z) / static_cast<float>(p->m_duration);
  p->m_partMatrix.MakeRotationY(DegToRad(static_cast<int>(yaw)));
  return p;
}

// The action of a fist by its direction on the screen: from the target to the effect, turned by the
// camera, in quarters 0 (0 to 89), 6, 4 and 2.
int VelShapeFistAction(const CVelEffect* e) {
  std::int16_t d = 0;
  VectorToDegrees(e->m_pos.x - e->m_offset.x, e->m_pos.z - e->m_offset.z, d);
  int camera = 0;
  if (const CView* view = GameModeLink().GetView()) {
    if (std::isfinite(view->longitude)) camera = static_cast<int>(std::fmod(view->longitude, 360.0f));
  }
  int a = (d + camera) % 360;
  if (a < 0) a += 360;
  static constexpr int kActions[4] = {0, 6, 4, 2};
  return kActions[a / 90];
}

// The fists of 806 and 935 (green): four at frames 0, 2, 4 and 6, each fainter than the one before.
void VelShapeRocketPunch(CVelEffect* e, bool green) {
  const int f = e->m_frame;
  if (f != 0 && f != 2 && f != 4 && f != 6) return;
  CEffectPrim* p = VelShapeFlight(e, 0);
  if (!p) return;
  if (p->m_angle < 0.0f) p->m_angle += 360.0f;
  p->m_size = 1.0f;
  p->m_frameDelay = 1;
  if (f == 0) p->m_flags |= 0x200;
  // The later fists at 70, 60 and 50: 10 less for each fist (every second update).
  if (f > 0) p->m_alpha = static_cast<float>(80 - 10 * (f / 2));
  if (green) {
    p->m_blend = 5;
    p->m_red = 105;
    p->m_green = 255;
    p->m_blue = 105;
    // The last one (-40) is held at 0 by the primitive's alpha step.
    p->m_alpha = static_cast<float>(200 - 40 * f);
  }
  // "이팩트\남_로켓트펀치"
  VelShapeSprite(p, VEL_SHAPE_FOLDER "\xB3\xB2_\xB7\xCE\xC4\xCF\xC6\xAE\xC6\xDD\xC4\xA1.spr",
                 VEL_SHAPE_FOLDER "\xB3\xB2_\xB7\xCE\xC4\xCF\xC6\xAE\xC6\xDD\xC4\xA1.act");
  p->SetAction(VelShapeFistAction(e), 16, 1);
  p->CopyStateToParts();
}

// Three volleys of four fireballs: frames 0 to 3 straight, 6 to 9 turned 5 degrees less, 12 to 15 five
// more, each fading in steps of 40 from 200; `redGreen` gives the red and green of each volley.
void VelShapeFireballVolley(CVelEffect* e, const int (&redGreen)[3]) {
  const int f = e->m_frame;
  if (f == 5) CVelEffect::PlayWaveAtListener("effect\\EF_FireBall.wav");
  if (f < 0 || f > 15 || f % 6 > 3) return;
  const int volley = f / 6;
  static constexpr int kTurns[3] = {0, -5, 5};
  CEffectPrim* p = VelShapeFlight(e, kTurns[volley]);
  if (!p) return;
  p->m_blend = 5;
  p->m_flags |= 0x120;
  float direction = 180.0f - p->m_angle;
  if (direction < 0.0f) direction += 360.0f;
  p->m_angle = direction;
  p->m_size = 1.0f;
  p->m_frameDelay = 1;
  p->m_red = p->m_green = redGreen[volley];
  p->m_blue = 255;
  p->m_alpha = static_cast<float>(200 + 240 * volley - 40 * f);
  VelShapeSprite(p, VEL_SHAPE_FOLDER "fireball.spr", VEL_SHAPE_FOLDER "fireball.act");
  p->CopyStateToParts();
}

// "몬스터\" monster sprites.
#define VEL_SHAPE_MONSTER "\xB8\xF3\xBD\xBA\xC5\xCD\\"

// The monster of a summon variant: its sprite name (without the extension).
const char* VelShapeMonster(int variant) {
  switch (variant) {
    case 0:
    case 1:
      return VEL_SHAPE_MONSTER "geographer";
    case 2:
      return VEL_SHAPE_MONSTER "\xBF\xF6\xB1\xD7";  // "워그"
    case 3:
      return VEL_SHAPE_MONSTER "violy";
    case 4:
      return VEL_SHAPE_MONSTER "succubus";
    case 5:
      return VEL_SHAPE_MONSTER "mineral";
    case 6:
      return VEL_SHAPE_MONSTER "ktullanux";
    case 7:
      return VEL_SHAPE_MONSTER "garm";
    case 8:
      return VEL_SHAPE_MONSTER "miyabi_ningyo";
    case 9:
      return VEL_SHAPE_MONSTER "garden_keeper";
    case 13:
      return VEL_SHAPE_MONSTER "ginseng_bullet";
    case 14:
      return VEL_SHAPE_MONSTER "nepenthes2_bullet";
    case 15:
      return VEL_SHAPE_MONSTER "imp";
    default:
      return VEL_SHAPE_MONSTER "ifrit";
  }
}

// The updates of a summon variant that spawn an image.
int VelShapeSummonLimit(int variant) {
  if (variant <= 1) return 50;
  if (variant <= 8) return 10;
  if (variant == 13 || variant == 14) return 30;
  return 20;
}

}  // namespace

void CVelEffect::ProcRocketPunch() {
  VelShapeRocketPunch(this, false);
}

void CVelEffect::ProcGreenRocketPunch() {
  VelShapeRocketPunch(this, true);
}

void CVelEffect::ProcFireballVolley() {
  static constexpr int kRedGreen[3] = {55, 30, 5};
  VelShapeFireballVolley(this, kRedGreen);
}

void CVelEffect::ProcPaleFireballVolley() {
  static constexpr int kRedGreen[3] = {155, 130, 105};
  VelShapeFireballVolley(this, kRedGreen);
}

void CVelEffect::ProcMonsterSummon(int variant) {
  MoveToOwner();
  const int f = m_frame;
  const int c = variant;
  if (f < 0 || f >= VelShapeSummonLimit(c)) return;
  CEffectPrim* p = SpawnPrimitive(153, 0.0f, 0.0f, 0.0f);
  if (!p) return;
  p->m_duration = m_duration - f;
  for (PrimSlot& s : p->m_slots) s.active = 0;
  p->m_slots[0].active = 1;
  p->m_slots[0].age = 0;
  // Size, angle and distance from the effect.
  float size = 1.0f;
  int t = 0;
  float u = 0.0f;
  const bool even = f % 2 == 0;
  switch (c) {
    case 0:
    case 1:
      size = 0.7f;
      t = std::rand() % 360;
      u = static_cast<float>(5 + std::rand() % 45);
      break;
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
      size = c == 2 ? 0.6f : 1.0f;
      t = 36 * f;
      u = 40.0f;
      break;
    case 9:
      size = even ? 0.85f : 0.95f;
      t = 18 * f;
      u = even ? 12.0f : 24.0f;
      break;
    case 13:
    case 14: {
      static constexpr float kSizes[2][3] = {{0.9f, 1.0f, 1.1f}, {0.5f, 0.65f, 0.8f}};
      static constexpr float kDistances[2][3] = {{8.0f, 15.0f, 22.0f}, {8.0f, 14.0f, 20.0f}};
      size = kSizes[c - 13][f % 3];
      t = 12 * f;
      u = kDistances[c - 13][f % 3];
      break;
    }
    case 15:
      size = (even ? 1.5f : 2.0f) + 0.05f * static_cast<float>(std::rand() % 11);
      t = 18 * f;
      u = even ? 4.0f : 10.0f;
      break;
    default:  // 10 to 12 and any later variant
      size = (even ? 0.4f : 0.5f) + 0.03f * static_cast<float>(std::rand() % 11);
      t = 18 * f;
      u = even ? 6.0f : 12.0f;
      break;
  }
  p->m_size = size;
  p->m_pos = m_pos;
  p->m_pos.x += SinDeg(t) * u;
  p->m_pos.z += CosDeg(t) * u;
  const CWorld* world = GameModeLink().GetWorld();
  if (world && world->attr) p->m_pos.y = world->attr->GetHeight(p->m_pos.x, p->m_pos.z);
  std::uint8_t style = static_cast<std::uint8_t>(c);
  if (c == 5 || c == 10) style = 4;
  if (c == 11) style = 6;
  if (c == 12 || c == 14 || c == 15) style = 8;
  p->m_slots[0].pointFlags[0] = style;
  p->m_slots[0].pointFlags[2] = c == 15 ? 1 : 0;
  p->m_alpha = 0.0f;
  p->m_slots[1].pointFlags[1] = static_cast<std::uint8_t>(std::rand() % 3);
  // The succubus picks her row of actions before the sprite is loaded.
  int succubusRow = 0;
  if (c == 4) succubusRow = std::rand() % 3;
  const std::string name = VelShapeMonster(c);
  VelShapeSprite(p, (name + ".spr").c_str(), (name + ".act").c_str());
  int action = 0;
  if (c >= 2 && c <= 8) {
    p->m_frameDelay = 6 + std::rand() % 3;
    action = std::rand() % 8;
    if (c == 4) action += succubusRow == 0 ? 56 : (succubusRow == 1 ? 48 : 40);
    if (c == 8) action += 48;
  } else if (c == 0 || c == 1 || c == 14) {
    p->m_frameDelay = 4;
  } else if (c == 13) {
    p->m_frameDelay = 3;
    action = std::rand() % 8;
  } else if (c == 9) {
    p->m_frameDelay = 4;
    action = 16 + std::rand() % 8;
  } else if (c == 15) {
    p->m_frameDelay = 4;
    action = std::rand() % 8;
  } else {
    p->m_frameDelay = 4;
    action = 32 + std::rand() % 8;
  }
  p->SetAction(action, 16, 1);
  p->CopyStateToParts();
}

#undef VEL_SHAPE_MONSTER

bool CVelEffect::ProcessSpriteShapeEntry() {
  switch (m_effectId) {
    case 901:
      ProcSpriteRing(9);
      return true;
    case 923:
      ProcSpriteRing(10);
      return true;
    case 941:
      ProcSpriteRing(20);
      return true;
    case 1240:
      ProcDigitalSpace(1240);
      return true;
    case 851:
      ProcMavkaSwarm(0);
      return true;
    case 852:
      ProcMavkaSwarm(2);
      return true;
    case 806:
      ProcRocketPunch();
      return true;
    case 935:
      ProcGreenRocketPunch();
      return true;
    case 891:
      ProcFireballVolley();
      return true;
    case 913:
      ProcPaleFireballVolley();
      return true;
    default:
      break;
  }
  // The summoned monster images: the variant of each id.
  static constexpr int kSummons[][2] = {{853, 0},  {866, 2},  {868, 3},  {870, 4},  {872, 5},
                                        {874, 6},  {876, 7},  {878, 8},  {915, 9},  {916, 10},
                                        {917, 11}, {918, 12}, {922, 13}, {927, 14}, {929, 15}};
  for (const auto& summon : kSummons) {
    if (summon[0] != m_effectId) continue;
    ProcMonsterSummon(summon[1]);
    return true;
  }
  return false;
}
