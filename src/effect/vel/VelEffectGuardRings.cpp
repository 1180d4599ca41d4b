// Marks on the ground and shells round the owner, each one primitive of a flat or ring kind: footprints,
// cloud rings, the cross rings with the grand cross, the target mark, the sword and guard shells, the
// green and blue magic rings, a stack of delayed rings, the magnum burst of shrinking ring pairs and the
// poison glow.
#include <cstdint>
#include <cstdlib>

#include "effect/vel/VelEffect.h"
#include "render/TextureMgr.h"

namespace {

// A primitive of the kind at the effect, drawn with render flags 5 for the effect's duration, with its
// textures and every layer off.
CEffectPrim* VelGrSpawn(CVelEffect& e, int kind, const char* first, const char* second = nullptr) {
  CEffectPrim* p = second ? e.SpawnStandard(kind, {first, second}) : e.SpawnStandard(kind, {first});
  if (p) CVelEffect::ClearLayers(p);
  return p;
}

PrimSlot& VelGrLayer(CEffectPrim* p, int k) {
  PrimSlot& s = p->m_slots[k];
  s = PrimSlot{};
  s.active = 1;
  return s;
}

// A signed point code as the byte the kinds read back as signed.
std::uint8_t VelGrSigned(int code) {
  return static_cast<std::uint8_t>(static_cast<std::int8_t>(code));
}

// A float cut toward zero to a 16-bit angle; a value outside the range (it may come from outside) gives 0.
std::int16_t VelGrWholeAngle(float v) {
  if (!(v > -32768.0f && v < 32768.0f)) return 0;
  return static_cast<std::int16_t>(v);
}

}  // namespace

void CVelEffect::ProcessEffect326(const char* texture, int large) {
  MoveToOwner();
  if (m_frame != 0) return;
  CEffectPrim* p = VelGrSpawn(*this, 67, texture);
  if (!p) return;
  p->m_blend = 1;
  p->m_size = large == 1 ? 100.0f : 0.0f;
  PrimSlot& s = VelGrLayer(p, 0);
  s.radius = large == 1 ? 6.0f : 5.0f;
  s.tilt = 0;
  s.startAngle = VelGrWholeAngle(m_offset.x);
  s.alpha = 150;
  s.heights[0] = -0.2f;
}

void CVelEffect::ProcessEffect307(const char* texture, int style) {
  if (m_frame != 0) return;
  MoveToOwner();
  CEffectPrim* p = VelGrSpawn(*this, 66, texture);
  if (!p) return;
  const bool faint = style == 2 || style == 12 || style == 13;
  const bool wide = style == 1 || style == 11;
  const std::int16_t alpha = faint ? 30 : (style == 10 ? 25 : (style == 11 ? 0 : 40));
  for (int k = 0; k < 4; ++k) {
    PrimSlot& s = VelGrLayer(p, k);
    s.age = k == 3 ? 180 : 0;
    s.alpha = alpha;
    const float fk = static_cast<float>(k);
    if (k < 3)
      s.heightMax = wide ? 4.0f + 2.0f * fk : (faint ? 1.0f + 0.5f * fk : 2.0f + fk);
    else
      s.heightMax = wide ? 4.0f : (faint ? 1.0f : 2.0f);
    s.heights[0] = s.heightMax;
    s.startAngle = static_cast<std::int16_t>(25 * k);
    s.corners[1] = m_pos;
    // The tube runs from the effect down to a point below and beside it.
    m_offset = style == 10 ? Vector3(m_pos.x - 15.0f, m_pos.y - 60.0f, m_pos.z - 15.0f)
                           : Vector3(m_pos.x - 70.0f, m_pos.y - 300.0f, m_pos.z - 70.0f);
    s.corners[3] = m_offset;
    s.pointFlags[0] = VelGrSigned(style);
  }
}

void CVelEffect::SpawnKind37Rings(int dark) {
  MoveToOwner();
  if (m_frame != 0) return;
  CEffectPrim* p = VelGrSpawn(*this, 37, dark == 1 ? "effect\\ring_black.tga" : "effect\\ring_yellow.tga");
  if (!p) return;
  p->m_size = 1.0f;
  for (int k = 0; k < 2; ++k) {
    PrimSlot& s = VelGrLayer(p, k);
    s.heightMax = 60.0f;
    s.startAngle = static_cast<std::int16_t>(90 * k);
    s.heights[0] = 24.0f;
    s.heights[1] = 3.2f;
  }
}

void CVelEffect::ProcessEffect226(int opacity, int dark) {
  MoveToOwner();
  if (m_frame != 0) return;
  PlayWaveAtEffect("effect\\cru_grand cross.wav");
  CEffectPrim* p = VelGrSpawn(*this, 34, dark == 1 ? "effect\\ring_black.tga" : "effect\\ring_white.tga");
  if (!p) return;
  p->m_size = dark == 1 ? 12.0f : 1.0f;
  static constexpr int kAngle[4] = {180, 90, 0, 270};
  static constexpr int kCodes[4][2] = {{23, 23}, {23, -23}, {-23, -23}, {-23, 23}};
  for (int k = 0; k < 4; ++k) {
    PrimSlot& s = VelGrLayer(p, k);
    s.arc = 90;
    s.heightMax = 120.0f;
    s.alpha = static_cast<std::int16_t>(opacity);
    s.radius = 19.9f;
    s.tilt = 90;
    s.pointFlags[4] = VelGrSigned(dark);
    s.startAngle = static_cast<std::int16_t>(kAngle[k]);
    s.pointFlags[0] = VelGrSigned(kCodes[k][0]);
    s.pointFlags[1] = VelGrSigned(kCodes[k][1]);
  }
}

void CVelEffect::ProcessEffect513() {
  MoveToOwner();
  if (m_frame != 0) return;
  if (CEffectPrim* p = VelGrSpawn(*this, 112, "effect\\magic_target.tga")) VelGrLayer(p, 0).startAngle = 0;
}

// The shell of kind 61: one layer of a given height, with its two pictures.
void CVelEffect::SpawnGuardShell(const char* sound, const char* texture, const char* second, float length,
                                 int code) {
  MoveToOwner();
  if (m_frame != 0) return;
  PlayWaveAtEffect(sound);
  CEffectPrim* p = VelGrSpawn(*this, 61, texture, second);
  if (!p) return;
  p->m_size = 11.0f;
  PrimSlot& s = VelGrLayer(p, 0);
  s.heightMax = length;
  s.radius = 1.0f;
  s.pointFlags[0] = VelGrSigned(code);
}

void CVelEffect::ProcessEffect496(const char* texture) {
  SpawnGuardShell("effect\\black_maximize_power_sword_bic.wav", texture, "effect\\a01.bmp", 10.0f, 1);
}

void CVelEffect::ProcessEffect336(const char* texture, int style) {
  const int code = style == 2 || style == 4 || style == 5 ? style : 0;
  SpawnGuardShell("effect\\kyrie_guard.wav", texture, "effect\\guardK2.tga", 7.8f, code);
}

// Four magic rings a quarter turn apart from the start angle.
void CVelEffect::SpawnMagicRings(const char* texture, float drawSize, float length, int angle) {
  CEffectPrim* p = VelGrSpawn(*this, 75, texture);
  if (!p) return;
  p->m_size = drawSize;
  for (int k = 0; k < 4; ++k) {
    PrimSlot& s = VelGrLayer(p, k);
    s.heightMax = length;
    s.startAngle = static_cast<std::int16_t>(angle + 90 * k);
    s.radius = 2.0f;
    s.heights[0] = 1.0f;
  }
}

bool CVelEffect::ProcessEffect337(int angle) {
  MoveToOwner();
  if (m_frame == 5) SpawnMagicRings("effect\\magic_green.tga", 9.0f, 2.0f, angle);
  if (angle == 0) return ProcessStrAnimation(0.0f, 0.0f, 0.0f);
  return true;
}

void CVelEffect::ProcessEffect590(int angle) {
  MoveToOwner();
  SpawnMagicRings("effect\\magic_blue.tga", 4.0f, 1.5f, angle);
}

void CVelEffect::ProcessEffect231(const char* texture, int style) {
  if (m_frame != 0) return;
  MoveToOwner();
  CEffectPrim* p = VelGrSpawn(*this, 41, texture);
  if (!p) return;
  p->m_size = style == 2 ? 7.0f : (style == 3 ? 6.0f : 4.0f);
  for (int k = 0; k < 4; ++k) {
    PrimSlot& s = VelGrLayer(p, k);
    const float fk = static_cast<float>(k);
    s.age = 30 * k;
    s.arc = 360;
    s.heightMax = 120.0f;
    s.startAngle = static_cast<std::int16_t>(90 * k);
    s.alpha = style == 1 ? 70 : 50;
    s.radius = style == 1 ? 11.0f + 0.5f * fk : 2.0f + 0.5f * fk;
    s.param = 0;
    s.tilt = 89;
  }
}

void CVelEffect::ProcessEffect339(const char* texture) {
  MoveToOwner();
  const int n = m_frame;
  if (n == 0) m_stepCounter = 0;
  if (n == 20) PlayWaveAtEffect("permeter_attack.wav");
  if (n == 30) PlayWaveAtEffect("effect\\EF_MagnumBreak.wav");
  // Every third frame from 25 (25, 28, ... 55); the eleventh, at 55, is past the count.
  if (n < 25 || n > 55 || (n - 25) % 3 != 0) return;
  ++m_stepCounter;
  if (m_stepCounter > 10) return;
  CEffectPrim* p = VelGrSpawn(*this, 73, texture);
  if (!p) return;
  p->m_size = 5.0f;
  const float t = static_cast<float>(n - 25);
  for (int d = 0; d < 2; ++d) {
    PrimSlot& s = VelGrLayer(p, d);
    s.arc = 360;
    s.heightMax = 20.0f - 0.7f * t;
    s.startAngle = static_cast<std::int16_t>(6 * n + 9 * d - 150);
    s.radius = 5.0f + 0.2f * t;
    s.tilt = static_cast<std::int16_t>(120 - 2 * n - 8 * d);
    s.param = static_cast<std::int16_t>(d);
  }
}

void CVelEffect::ProcessEffect335(int white) {
  MoveToOwner();
  if (m_frame >= 99999998) {
    // Endless until stopped or the owner goes.
    m_frame = 0;
    m_duration = 99999999;
  }
  if (m_frame != 0) return;
  CEffectPrim* p = VelGrSpawn(*this, 72, white != 0 ? "effect\\white02.bmp" : "effect\\poison_f.bmp");
  if (!p) return;
  p->m_blend = 1 | 0x200;
  m_pos.y -= 9.0f;
  PrimSlot& s = VelGrLayer(p, 0);
  s.radius = 30.0f;
  s.heightMax = 0.0f;
  s.pointFlags[10] = VelGrSigned(white);
}

bool CVelEffect::ProcessGuardRingEntry(int id) {
  switch (id) {
    case 326:
      ProcessEffect326("effect\\foot_l_b.tga", 0);
      return true;
    case 327:
      ProcessEffect326("effect\\foot_r_b.tga", 0);
      return true;
    case 447:
      ProcessEffect326("effect\\foot_l2.tga", 1);
      return true;
    case 448:
      ProcessEffect326("effect\\foot_r2.tga", 1);
      return true;
    case 307:
    case 322:
    case 323:
    case 324:
    case 581:
    case 719:
    case 825: {
      static constexpr int kIds[7] = {307, 322, 323, 324, 581, 719, 825};
      static constexpr int kStyles[7] = {0, 1, 2, 10, 11, 12, 13};
      for (int i = 0; i < 7; ++i)
        if (kIds[i] == id) ProcessEffect307("effect\\cloud11.tga", kStyles[i]);
      return true;
    }
    case 226:
    case 450:
      ProcessEffect226(0, id == 450 ? 1 : 0);
      SpawnKind37Rings(id == 450 ? 1 : 0);
      return true;
    case 513:
      ProcessEffect513();
      return true;
    case 496:
      ProcessEffect496("effect\\a01.bmp");
      return true;
    case 782:
      ProcessEffect496("effect\\\xBC\xBA\xC3\xBC\xB0\xAD\xBA\xB9.tga");  // "effect\성체강복.tga"
      return true;
    case 336:
    case 675:
    case 1149:
    case 1600:
      ProcessEffect336("effect\\guardK.tga", id == 336 ? 0 : (id == 675 ? 2 : (id == 1149 ? 4 : 5)));
      return true;
    case 337:
    case 834:
      ProcessEffect337(0);
      ProcessEffect337(45);
      return true;
    case 590:
      if (m_frame == 15) {
        ProcessEffect590(0);
        ProcessEffect590(45);
      }
      return true;
    case 231:
      ProcessEffect231("effect\\ring_blue.tga", 0);
      return true;
    case 247:
      ProcessEffect231("effect\\ring_blue.tga", 1);
      return true;
    case 259:
      ProcessEffect231("effect\\magic_green.tga", 2);
      return true;
    case 260:
      ProcessEffect231("effect\\ring_red.tga", 3);
      return true;
    case 339:
      ProcessEffect339("effect\\ring_yellow.tga");
      return true;
    case 335:
      ProcessEffect335(0);
      return true;
    case 669:
      ProcessEffect335(1);
      return true;
    case 673:
      ProcessEffect335(2);
      return true;
    default:
      return false;
  }
}
