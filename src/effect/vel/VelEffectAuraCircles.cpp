// Lasting auras on an actor (tilted rings, a flashing disc, drifting wisps), the casting circles built
// from a turning disc, a flat flash, a ring of three arcs and columns of rising wisps, and the tinted
// after-images an owner leaves behind.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "actor/AbleToMakeEffect.h"
#include "actor/BlurPC.h"
#include "effect/vel/VelEffect.h"
#include "render/TextureMgr.h"
#include "ui/GameModeLink.h"
#include "world/World.h"

namespace {

// A primitive of the kind at the effect, drawn with render flags 5 for the effect's duration, with one
// texture and every layer off.
CEffectPrim* VelAcSpawn(CVelEffect& e, int kind, const char* texture) {
  CEffectPrim* p = e.SpawnStandard(kind, texture);
  if (p) CVelEffect::ClearLayers(p);
  return p;
}

PrimSlot& VelAcLayer(CEffectPrim* p, int k) {
  PrimSlot& s = p->m_slots[k];
  s = PrimSlot{};
  s.active = 1;
  return s;
}

float VelAcRandom(int below) {
  return static_cast<float>(std::rand() % below);
}

// The start offset of wisp w of a layer of the wisp kinds 27 and 29.
Vector3& VelAcWisp(PrimSlot& s, int w) {
  static constexpr int kCorner[4] = {2, 0, 3, 1};
  return s.corners[kCorner[w]];
}

// Three tilted open rings a quarter turn apart.
void VelAcArcRings(CEffectPrim* p, std::int16_t alpha, float radius0) {
  static constexpr float kLength[3] = {15.0f, 13.0f, 11.0f};
  static constexpr int kTilt[3] = {55, 50, 45};
  for (int k = 0; k < 3; ++k) {
    PrimSlot& s = VelAcLayer(p, k);
    s.arc = 315;
    s.heightMax = kLength[k];
    s.startAngle = static_cast<std::int16_t>(90 * k);
    s.alpha = alpha;
    s.radius = radius0 + 0.2f * static_cast<float>(k);
    s.tilt = static_cast<std::int16_t>(kTilt[k]);
  }
}

}  // namespace

void CVelEffect::KeepAuraAlive() {
  if (m_frame >= 99999998) {
    m_frame = 0;
    m_duration = 99999999;
  }
}

void CVelEffect::ProcessEffect200(const char* texture, int large) {
  MoveToOwner();
  KeepAuraAlive();
  if (m_frame != 0) return;
  CEffectPrim* p = VelAcSpawn(*this, 23, texture);
  if (!p) return;
  p->m_size = large == 1 ? 7.0f : 4.0f;
  VelAcArcRings(p, 120, 3.9f);
}

void CVelEffect::ProcessEffect201(const char* texture, int style) {
  MoveToOwner();
  KeepAuraAlive();
  if (m_frame != 0) return;
  CEffectPrim* p = VelAcSpawn(*this, 28, texture);
  if (!p) return;
  p->m_blend = 13;
  p->m_size = style == 1 ? 15.0f : (style == 2 ? 17.0f : (style == 3 ? 18.0f : 4.0f));
  for (int k = 0; k < 2; ++k) {
    PrimSlot& s = VelAcLayer(p, k);
    s.radius = style == 3 ? 24.0f : 15.0f;
    s.tilt = static_cast<std::int16_t>(180 * k);
    s.alpha = 200;
    s.heights[0] = -1.0f;
  }
}

void CVelEffect::ProcessEffect202(int variant) {
  MoveToOwner();
  KeepAuraAlive();
  if (m_frame != 0) return;
  const char* texture = variant == 3
                            ? "effect\\ghost.bmp"
                            : (variant == 0 ? "effect\\freezing_circle.bmp" : "effect\\whitelight.tga");
  CEffectPrim* p = VelAcSpawn(*this, 29, texture);
  if (!p) return;
  p->m_size = variant == 2 ? 7.0f : 0.0f;
  const int on = variant == 3 ? 1 : (variant == 7 ? 2 : 4);
  const bool wide = variant == 1 || (variant >= 4 && variant <= 6);
  for (int k = 0; k < 4; ++k) {
    PrimSlot& s = p->m_slots[k];
    s = PrimSlot{};
    s.active = k < on ? 1 : 0;
    s.heightMax = variant == 3 ? 0.6f : 0.15f;
    s.radius = variant == 3 ? 3.2f : (wide ? 2.4f : 0.8f);
    for (int w = 0; w < 4; ++w) {
      Vector3& at = VelAcWisp(s, w);
      if (variant == 3) {
        at.x = VelAcRandom(15) - 8.0f;
        at.z = VelAcRandom(15) - 8.0f;
      } else if (variant == 6) {
        at.x = VelAcRandom(35) - 17.0f;
      }
      at.y = VelAcRandom(100);
      for (int a = 0; a < 4; ++a) s.heights[4 * w + a] = VelAcRandom(360);
    }
    for (int w = 0; w < 4; ++w) {
      Vector3& at = VelAcWisp(s, w);
      if (variant == 4) at.y = -40.0f - 10.0f * static_cast<float>(w);
      if (variant == 5 || variant == 7) at.y = 0.0f;
      if (variant == 6) at.y = -40.0f - VelAcRandom(40);
    }
    static constexpr std::uint8_t kMode[8] = {0, 1, 0, 11, 14, 15, 16, 15};
    s.pointFlags[0] = kMode[variant >= 0 && variant < 8 ? variant : 0];
    if (variant == 5) s.pointFlags[5] = 5;
    if (variant == 7) s.pointFlags[5] = 7;
  }
}

void CVelEffect::ProcessEffect650Disc(const char* texture, int style) {
  MoveToOwner();
  if (m_frame != 0) return;
  CEffectPrim* p = VelAcSpawn(*this, 26, texture);
  if (!p) return;
  p->m_size = style == 4 || style == 14 ? 111.0f : (style == 5 ? 112.0f : 110.0f);
  PrimSlot& s = VelAcLayer(p, 0);
  if (style == 2 || style == 3) {
    s.radius = 40.0f;
  } else if (style == 4 || style == 14) {
    // The radius comes from the launcher's parameters; a missing or non-positive one keeps 40.
    s.radius = std::isfinite(m_param1) && m_param1 > 0.0f ? m_param1 : 40.0f;
  } else {
    s.radius = 30.0f;
  }
  if (style == 0 || style == 2) {
    s.startAngle = 0;
    s.heights[0] = -0.5f;
    s.alpha = 200;
  } else if (style == 4 || style == 5 || style == 14) {
    s.startAngle = 0;
    s.heights[0] = -0.5f;
    s.alpha = 250;
  } else {
    s.startAngle = 358;
    s.heights[0] = -0.4f;
    s.alpha = 50;
  }
  s.heights[4] = static_cast<float>(style);
}

void CVelEffect::ProcessEffect650Flash(const char* texture) {
  MoveToOwner();
  if (m_frame != 0) return;
  CEffectPrim* p = VelAcSpawn(*this, 28, texture);
  if (!p) return;
  p->m_size = 4.0f;
  for (int k = 0; k < 2; ++k) {
    PrimSlot& s = VelAcLayer(p, k);
    s.radius = 46.0f;
    s.tilt = static_cast<std::int16_t>(180 * k);
    s.alpha = 25;
    s.heights[0] = -1.0f;
  }
}

void CVelEffect::ProcessEffect650Rings(const char* texture) {
  MoveToOwner();
  if (m_frame != 0) return;
  CEffectPrim* p = VelAcSpawn(*this, 23, texture);
  if (!p) return;
  p->m_size = 0.0f;
  VelAcArcRings(p, 50, 12.9f);
  for (int k = 0; k < 3; ++k) p->m_slots[k].param = 1;
}

void CVelEffect::ProcessEffect651Wisps(const char* texture, int step, int style) {
  MoveToOwner();
  if (m_frame != 0) return;
  CEffectPrim* p = VelAcSpawn(*this, 27, texture);
  if (!p) return;
  p->m_size = 0.0f;
  for (int k = 0; k < 4; ++k) {
    PrimSlot& s = VelAcLayer(p, k);
    s.heightMax = 0.15f;
    s.radius = 1.0f;
    for (int a = 0; a < 4; ++a) s.heights[a] = VelAcRandom(360);
    for (int w = 0; w < 4; ++w) {
      VelAcWisp(s, w) = Vector3(0.0f, -2.0f * static_cast<float>(step), 0.0f);
      s.heights[4 + w] = VelAcRandom(360);
    }
    s.pointFlags[0] = 1;
    s.pointFlags[1] = style == 2 ? 2 : 0;
  }
}

void CVelEffect::LeaveAfterImages(int red, int green, int blue, int every) {
  if (m_frame >= 9998) m_frame = 0;
  // The effect's position holds the colour for the after-images.
  m_pos = Vector3(static_cast<float>(red), static_cast<float>(green), static_cast<float>(blue));
  if (m_owner) m_owner->SetColor(-1, red, green, blue);
  if (m_frame % every != 0) return;
  const CPc* pc = dynamic_cast<const CPc*>(m_owner);
  CWorld* world = GameModeLink().GetWorld();
  if (!pc || !world) return;
  auto blur = std::make_unique<CBlurPC>(*pc);
  blur->SendMsg(nullptr, 0, red, green, blue, 0);
  world->AddObject(std::move(blur));
}

bool CVelEffect::ProcessAuraCircleEntry(int id) {
  switch (id) {
    case 200:
    case 397:
      ProcessEffect200("effect\\ring_blue.tga", 0);
      return true;
    case 679:
      ProcessEffect200("effect\\ring_white.tga", 1);
      return true;
    case 201:
    case 398:
      ProcessEffect201("effect\\pikapika2.bmp", 0);
      return true;
    case 680:
      ProcessEffect201("effect\\pikapika2.bmp", 1);
      return true;
    case 881:
      ProcessEffect201("effect\\emp shock.tga", 2);
      ProcessEffect201("effect\\cir0002.bmp", 3);
      return true;
    case 202:
    case 362:
    case 678:
    case 692:
    case 710:
    case 712: {
      // 703 and 711 (variants 4 and 6) call the wisps from their own entries, after their streaks and
      // waterfall.
      static constexpr int kIds[8] = {202, 362, 678, 692, 703, 710, 711, 712};
      for (int v = 0; v < 8; ++v)
        if (kIds[v] == id) ProcessEffect202(v);
      return true;
    }
    case 650:
      ProcessEffect650Disc("effect\\mjin2.tga", 0);
      ProcessEffect650Disc("effect\\mjin.tga", 1);
      ProcessEffect650Flash("effect\\pikapika2.bmp");
      ProcessEffect650Rings("effect\\ring_blue.tga");
      return true;
    case 651:
    case 695:
      if (id == 651) {
        ProcessEffect650Disc("effect\\mjin2.tga", 2);
        ProcessEffect650Disc("effect\\mjin.tga", 3);
      } else {
        ProcessEffect650Disc("effect\\glow04.bmp", 5);
      }
      for (int a = 2; a <= 20; a += 2) ProcessEffect651Wisps("effect\\mpa3.tga", a, id == 651 ? 0 : 2);
      return true;
    case 687:
      ProcessEffect650Disc(
          "effect\\\xB8\xB6\xB9\xFD\xC1\xF8"
          "1-1.bmp",
          4);  // "effect\마법진1-1.bmp"
      ProcessEffect650Disc(
          "effect\\\xB8\xB6\xB9\xFD\xC1\xF8"
          "1-2.bmp",
          14);  // "effect\마법진1-2.bmp"
      ProcessEffect650Disc(
          "effect\\\xB8\xB6\xB9\xFD\xC1\xF8"
          "1-3.bmp",
          4);  // "effect\마법진1-3.bmp"
      return true;
    case 688:
      ProcessEffect650Disc(
          "effect\\\xB8\xB6\xB9\xFD\xC1\xF8"
          "2-1.bmp",
          4);  // "effect\마법진2-1.bmp"
      ProcessEffect650Disc(
          "effect\\\xB8\xB6\xB9\xFD\xC1\xF8"
          "2-2.bmp",
          14);  // "effect\마법진2-2.bmp"
      ProcessEffect650Disc(
          "effect\\\xB8\xB6\xB9\xFD\xC1\xF8"
          "2-3.bmp",
          4);  // "effect\마법진2-3.bmp"
      return true;
    case 617:
      LeaveAfterImages(155, 155, 255, 20);
      return true;
    case 752:
      LeaveAfterImages(225, 225, 255, 10);
      return true;
    default:
      return false;
  }
}
