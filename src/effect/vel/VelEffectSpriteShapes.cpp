// Sprite primitives in shapes around the owner: a ring of small effect sprites, the looping digital
// space and a swarm of mavka images. Each routine loads a .spr/.act pair into its primitives and sets
// their layer records; the sprite kinds move and animate them.
#include <cstdlib>

#include "actor/AbleToMakeEffect.h"
#include "effect/vel/VelEffect.h"
#include "math/AngleTables.h"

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
    default:
      return false;
  }
}
