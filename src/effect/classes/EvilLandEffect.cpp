#include "effect/classes/EvilLandEffect.h"

#include <algorithm>

#include "effect/EffectMemoryMgr.h"
#include "effect/classes/EffectClassMath.h"
#include "render/Texture.h"
#include "render/TextureMgr.h"
#include "ui/GameModeLink.h"

CEvilLandEffect::CEvilLandEffect() : CEffect(kEffectId) {}

CEvilLandEffect::~CEvilLandEffect() = default;

int CEvilLandEffect::GridSize() const {
  return std::clamp(launchParam, 0, kMaxGrid);
}

void CEvilLandEffect::Init() {
  CTexture* ground = g_texMgr.GetTexture("effect\\EVILLAND\\demonground.tga", false);
  CTexture* mask = g_texMgr.GetTexture("effect\\EVILLAND\\demonground_alpha_translucent.tga", false);
  const int n = GridSize();
  if (n < 1) return;
  const float cells = static_cast<float>(n);
  const float uA = ImageRatioU(ground) / cells, vA = ImageRatioV(ground) / cells;
  const float uB = ImageRatioU(mask) / cells, vB = ImageRatioV(mask) / cells;
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      CMultiTexParticle* p = TakeMultiTexParticle(position, -1);
      if (!p) continue;
      p->tags[0] = effectId;
      p->tags[1] = 1;
      p->tags[2] = c;
      p->tags[3] = r;
      p->stageTexture0 = ground;
      p->stageTexture1 = mask;
      const float fc = static_cast<float>(c), fr = static_cast<float>(r);
      const float cs[4] = {fc, fc + 1.0f, fc, fc + 1.0f}, rs[4] = {fr, fr, fr + 1.0f, fr + 1.0f};
      for (int k = 0; k < 4; ++k) {
        p->stageUv0[k][0] = cs[k] * uA;
        p->stageUv0[k][1] = rs[k] * vA;
        p->stageUv1[k][0] = cs[k] * uB;
        p->stageUv1[k][1] = rs[k] * vB;
      }
      p->SetVertexCount(4);
      particles.push_back(p);
    }
  }
}

void CEvilLandEffect::Process() {
  for (CMultiTexParticle* p : particles)
    if (p) p->uvScroll[1] += 0.001f;
}

void CEvilLandEffect::Render() {
  if (!EffectWorld()) return;
  int cx = 0, cy = 0;
  GameModeLink().WorldToCell(position.x, position.z, cx, cy);
  const int half = GridSize() / 2;
  for (CMultiTexParticle* p : particles)
    if (p) p->RenderOnCell(p->tags[2] - half + cx, p->tags[3] - half + cy);
}

void CEvilLandEffect::Release() {
  for (CMultiTexParticle* p : particles) GiveBackEffectParticle(p);
  particles.clear();
}

bool CEvilLandEffect::IsAlive() {
  return IsOwnerAlive();
}
