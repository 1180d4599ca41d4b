// Petal, angel and valentine sprites: falling cherry petals, angels with their wings and feathers, and
// the valentine hearts. Each routine spawns a sprite primitive, loads a .spr/.act pair of the effect
// sprite folder into it, sets its action and copies its state into its parts; the sprite kinds move and
// animate them. Only the fields the routines name are set: the rest keep the primitive's defaults.
#include <cstdint>
#include <cstdlib>

#include "effect/vel/VelEffect.h"
#include "render/TextureMgr.h"

// "이팩트\", the effect sprite folder.
#define VEL_ANGEL_FOLDER "\xC0\xCC\xC6\xD1\xC6\xAE\\"

namespace {

// The petals fall again from this frame count on: it goes back to 0.
constexpr int kVelAngelSakuraRewind = 99999998;
constexpr int kVelAngelSakuraDuration = 99999999;
// Petals fall on the even frames below this one.
constexpr int kVelAngelSakuraFrames = 300;

int VelAngelRand(int n) {
  return std::rand() % n;
}

void VelAngelSprite(CEffectPrim* p, const char* spr, const char* act) {
  p->LoadSprRes(spr);
  p->LoadActRes(act);
}

// The sprite pair of an angel style (null names for a style without one), with the height above the
// effect it starts at.
struct VelAngelLook {
  int style;
  const char* spr;
  const char* act;
  float lift;
};

constexpr VelAngelLook kVelAngelLooks[] = {
    // "천사": the angel.
    {0, VEL_ANGEL_FOLDER "\xC3\xB5\xBB\xE7.spr", VEL_ANGEL_FOLDER "\xC3\xB5\xBB\xE7.act", 40.0f},
    // "천사날개": its wings.
    {1, VEL_ANGEL_FOLDER "\xC3\xB5\xBB\xE7\xB3\xAF\xB0\xB3.spr",
     VEL_ANGEL_FOLDER "\xC3\xB5\xBB\xE7\xB3\xAF\xB0\xB3.act", 40.0f},
    // "깃털1" to "깃털3": feathers.
    {2,
     VEL_ANGEL_FOLDER "\xB1\xEA\xC5\xD0"
                      "1.spr",
     VEL_ANGEL_FOLDER "\xB1\xEA\xC5\xD0"
                      "1.act",
     40.0f},
    {3,
     VEL_ANGEL_FOLDER "\xB1\xEA\xC5\xD0"
                      "2.spr",
     VEL_ANGEL_FOLDER "\xB1\xEA\xC5\xD0"
                      "2.act",
     40.0f},
    {4,
     VEL_ANGEL_FOLDER "\xB1\xEA\xC5\xD0"
                      "3.spr",
     VEL_ANGEL_FOLDER "\xB1\xEA\xC5\xD0"
                      "3.act",
     40.0f},
    // "한복천사": the angel in a hanbok, and "한복천사(날개)" her wings.
    {10, VEL_ANGEL_FOLDER "\xC7\xD1\xBA\xB9\xC3\xB5\xBB\xE7.spr",
     VEL_ANGEL_FOLDER "\xC7\xD1\xBA\xB9\xC3\xB5\xBB\xE7.act", 30.0f},
    {11, VEL_ANGEL_FOLDER "\xC7\xD1\xBA\xB9\xC3\xB5\xBB\xE7(\xB3\xAF\xB0\xB3).spr",
     VEL_ANGEL_FOLDER "\xC7\xD1\xBA\xB9\xC3\xB5\xBB\xE7(\xB3\xAF\xB0\xB3).act", 30.0f},
};

const VelAngelLook* VelAngelLookOf(int style) {
  for (const VelAngelLook& look : kVelAngelLooks)
    if (look.style == style) return &look;
  return nullptr;
}

// Four blue quads round the effect, turned by `angle`, at the end of the angels.
void VelAngelRingQuads(CVelEffect* e, int angle) {
  CEffectPrim* p = e->SpawnPrimitive(75, 0.0f, 0.0f, 0.0f);
  if (!p) return;
  p->m_blend = 5;
  p->m_duration = e->m_duration;
  p->m_frameCount = 1;
  p->m_textures.assign(1, g_texMgr.GetTexture("effect\\ring_blue.tga", false));
  p->m_size = 4.0f;
  for (int i = 0; i < 4; ++i) {
    PrimSlot& s = p->m_slots[i];
    s.active = 1;
    s.age = 0;
    s.heightMax = 2.0f;
    s.startAngle = static_cast<std::int16_t>(90 * i + angle);
    s.alpha = 0;
    s.radius = 2.0f;
    s.heights[0] = 1.0f;
    s.pointFlags[0] = 0;
  }
}

}  // namespace

void CVelEffect::ProcFallingSakura() {
  MoveToOwner();
  if (m_frame == kVelAngelSakuraRewind) {
    m_frame = 0;
    m_duration = kVelAngelSakuraDuration;
  }
  if (m_frame < 0 || m_frame >= kVelAngelSakuraFrames || m_frame % 2 != 0) return;
  CEffectPrim* p = SpawnPrimitive(40, 0.0f, 0.0f, 0.0f);
  if (!p) return;
  p->m_duration = m_duration;
  PrimSlot& s = p->m_slots[0];
  s.active = 1;
  s.heightMax = 0.1f * static_cast<float>(2 + VelAngelRand(2));
  p->m_size = static_cast<float>(22 + VelAngelRand(6)) / 100.0f;
  for (int k = 0; k < 4; ++k) s.heights[k] = static_cast<float>(VelAngelRand(360));
  // A square of 300 by 300 round the owner, 200 above it.
  const float dx = static_cast<float>(VelAngelRand(300) - 150);
  const float dz = static_cast<float>(VelAngelRand(300) - 150);
  s.corners[2] = Vector3(m_pos.x + dx, m_pos.y - 200.0f, m_pos.z + dz);
  s.pointFlags[0] = 0;
  p->m_alpha = 200.0f;
  VelAngelSprite(p, VEL_ANGEL_FOLDER "sakura01.spr", VEL_ANGEL_FOLDER "sakura01.act");
  p->SetAction(VelAngelRand(3), 36, 0);
  p->CopyStateToParts();
  for (int i = 1; i < 4; ++i) p->m_slots[i].active = 0;
}

void CVelEffect::ProcAngelSprites(int style, int) {
  MoveToOwner();
  const int f = m_frame;
  // The wings (styles 1 and 11) come again every third frame up to 18.
  const bool again = (style == 1 || style == 11) && f > 0 && f <= 18 && f % 3 == 0;
  if (f == 0 || again) {
    CEffectPrim* p = SpawnPrimitive(85, 0.0f, 0.0f, 0.0f);
    if (p) {
      p->m_duration = m_duration;
      PrimSlot& s = p->m_slots[0];
      s.age = 0;
      s.active = 1;
      p->m_size = 1.0f;
      s.corners[0] = Vector3(m_pos.x, m_pos.y - 40.0f, m_pos.z);
      s.pointFlags[0] = static_cast<std::uint8_t>(style);
      s.pointFlags[1] = static_cast<std::uint8_t>(f & 0xFF);
      p->m_alpha = 0.0f;
      if (const VelAngelLook* look = VelAngelLookOf(style)) {
        // The angel in a hanbok draws each .act layer in its own colour; the others blend.
        p->m_blend = style == 10 ? (1 | 0x200) : 5;
        s.corners[0].y = m_pos.y - look->lift;
        VelAngelSprite(p, look->spr, look->act);
      }
      p->SetAction(0, 16, 1);
      p->CopyStateToParts();
      p->m_loop = 1;
      p->m_curAction = 0;
      for (int i = 1; i < 4; ++i) p->m_slots[i].active = 0;
    }
  }
  if (style == 0 || style == 10) {
    if (f == 65) VelAngelRingQuads(this, 0);
    if (f == 66) VelAngelRingQuads(this, 45);
  }
}

void CVelEffect::ProcValentineSprite(int style) {
  MoveToOwner();
  if (m_frame != 0) return;
  PlayWaveAtEffect("effect\\vallentine.wav");
  CEffectPrim* p = SpawnPrimitive(5, 0.0f, 0.0f, 0.0f);
  if (!p) return;
  p->m_flags |= CEffectPrim::kFlagLayerColour;
  p->m_duration = m_duration;
  p->m_anchorOffset.y = 0.0f;
  p->m_frameDelay = 2;
  p->m_loop = 0;
  int action = 0;
  switch (style) {
    case 2:
      VelAngelSprite(p, VEL_ANGEL_FOLDER "05vallentine.spr", VEL_ANGEL_FOLDER "05vallentine.act");
      break;
    case 3:
      VelAngelSprite(p, VEL_ANGEL_FOLDER "fast.spr", VEL_ANGEL_FOLDER "fast.act");
      p->m_frameDelay = 4;
      break;
    case 4:
      p->m_blend |= 0x200;
      VelAngelSprite(p, VEL_ANGEL_FOLDER "vo2effect.spr", VEL_ANGEL_FOLDER "vo2effect.act");
      p->m_frameDelay = 4;
      break;
    default:
      // One heart of the valentine sprite by the style.
      VelAngelSprite(p, VEL_ANGEL_FOLDER "vallentine.spr", VEL_ANGEL_FOLDER "vallentine.act");
      action = style;
      break;
  }
  p->SetAction(action, 16, 1);
  p->CopyStateToParts();
}

bool CVelEffect::ProcessAngelSpriteEntry() {
  switch (m_effectId) {
    case 163:
      ProcFallingSakura();
      return true;
    case 338:
      for (int s = 0; s < 4; ++s) ProcAngelSprites(s, 0);
      return true;
    case 582:
      ProcAngelSprites(11, 0);
      ProcAngelSprites(10, 0);
      return true;
    case 363:
      ProcValentineSprite(0);
      return true;
    case 364:
      ProcValentineSprite(1);
      return true;
    case 509:
      ProcValentineSprite(2);
      return true;
    case 519:
      ProcValentineSprite(3);
      return true;
    case 545:
      ProcValentineSprite(4);
      return true;
    default:
      return false;
  }
}

#undef VEL_ANGEL_FOLDER
