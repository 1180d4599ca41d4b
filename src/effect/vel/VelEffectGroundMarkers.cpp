// Flat quads lying on the ground under a character or rising from it: the party and lock-on markers,
// which last until stopped, and the rising water.
#include <algorithm>
#include <cstdint>

#include "actor/AbleToMakeEffect.h"
#include "effect/vel/VelEffect.h"
#include "render/TextureMgr.h"
#include "res/3dAttr.h"
#include "ui/GameModeLink.h"
#include "world/World.h"

namespace {

void VelMarkerTexture(CEffectPrim* p, const char* name) {
  p->m_textures.assign(static_cast<std::size_t>(std::max(1, p->m_frameCount)), nullptr);
  p->m_textures[0] = g_texMgr.GetTexture(name, false);
}

// The flat marker quad under the owner.
CEffectPrim* VelMarkerQuad(CVelEffect* e) {
  CEffectPrim* p = e->SpawnPrimitive(15, 0.0f, 0.0f, 0.0f);
  if (!p) return nullptr;
  p->m_duration = 9999;
  p->m_angle = 0.0f;
  p->m_spin = 90.0f;
  p->m_width = 4.0f;
  p->m_height = 4.0f;
  return p;
}

}  // namespace

bool CVelEffect::RunGroundMarker(bool lockOn) {
  MoveToOwner();
  if (m_frame == 9998) m_frame = 0;
  if (m_frame == 0) {
    if (CEffectPrim* p = VelMarkerQuad(this)) {
      if (lockOn) {
        p->m_angleSpeed = 4.5f;
        if (m_level == 11) {
          p->m_red = 0;
          p->m_green = 250;
          p->m_blue = 0;
        } else {
          // Only the low 8 bits of the channel are drawn.
          const std::int64_t v = (10 - static_cast<std::int64_t>(m_level)) * 25;
          p->m_red = 250;
          p->m_green = p->m_blue = static_cast<int>(static_cast<std::uint8_t>(v & 0xFF));
        }
        VelMarkerTexture(p, "effect\\LockOn128.tga");
      } else {
        p->m_red = 50;
        p->m_blue = 253;
        p->m_green = 50;
        VelMarkerTexture(p, "effect\\party.tga");
      }
    }
  }
  const CWorld* world = GameModeLink().GetWorld();
  if (world && world->attr) m_pos.y = world->attr->GetHeight(m_pos.x, m_pos.z) - 2.0f;
  return true;
}

void CVelEffect::ProcessEffect116() {
  if (m_frame != 0) return;
  PlayWaveAtEffect("effect\\wizard_waterball_chulung.wav");
  CEffectPrim* p = SpawnPrimitive(15, 0.0f, 0.0f, 0.0f);
  if (!p) return;
  p->m_duration = m_duration;
  p->m_flags = 0x40 | 0x100;
  p->m_blend += 2;
  p->m_loop = 1;
  p->m_width = 3.5f;
  p->m_height = 3.5f;
  p->m_velocity.y = p->m_duration > 0 ? -25.0f / static_cast<float>(p->m_duration) : 0.0f;
  p->m_anchorOffset = Vector3(0.0f, -5.0f, 0.0f);
  p->m_frameDelay = 5;
  p->m_frameCount = 3;
  p->m_textures = {g_texMgr.GetTexture("effect\\water_out_a.bmp", false),
                   g_texMgr.GetTexture("effect\\water_out_b.bmp", false),
                   g_texMgr.GetTexture("effect\\water_out_c.bmp", false)};
}
