#include "effect/classes/CellRangeEffect.h"

#include <algorithm>

#include "actor/Skill.h"
#include "effect/EffectMemoryMgr.h"
#include "effect/classes/EffectClassMath.h"
#include "res/3dAttr.h"
#include "world/World.h"

CCellRangeEffect::CCellRangeEffect() : CEffect(-1) {}

CCellRangeEffect::~CCellRangeEffect() = default;

void CCellRangeEffect::Init() {
  CGameObject* owner = ResolveEffectOwner(ownerId);
  if (!owner) return;
  // Only a ground skill object has a range; the server's value is held to the largest grid the client
  // knows, so that a wild range cannot ask for millions of markers.
  const auto* skill = dynamic_cast<const CSkill*>(owner);
  if (!skill || skill->m_range < 0) return;
  const int n = std::min(skill->m_range, CSkill::kMaxGridRange);
  for (int dy = -n; dy <= n; ++dy) {
    for (int dx = -n; dx <= n; ++dx) {
      CParticle* p = TakeEffectParticle(position, CParticle::kDefaultRenderFlags);
      if (!p) continue;
      p->tags[0] = effectId;
      p->tags[1] = 1;
      p->tags[2] = dx;
      p->tags[3] = dy;
      p->alpha = 255;
      p->SetColor(255, 255, 255);
      p->SetTexture("effect\\torch_violet08.bmp");
      p->size = 8.0f;
      particles.push_back(p);
    }
  }
}

void CCellRangeEffect::Process() {
  for (CParticle* p : particles) {
    if (!p) continue;
    p->position = position;
    PlaceMarker(p);
    ++p->age;
  }
}

void CCellRangeEffect::PlaceMarker(CParticle* p) {
  if (!p) return;
  const float x = static_cast<float>(p->tags[2]) * cellSize + position.x;
  const float z = static_cast<float>(p->tags[3]) * cellSize + position.z;
  const CWorld* world = EffectWorld();
  const float ground = world && world->attr ? world->attr->GetHeight(x, z) : 0.0f;
  p->position = Vector3(x, ground - 1.2f, z);
  Matrix3x4 scale, turn;
  scale.MakeScale(p->size, p->size, 1.0f);
  turn.MakeRotationX(EffectCameraLatitude());
  turn.RotateX(3.141592f);
  p->transform.Multiply(scale, turn);
}

void CCellRangeEffect::ApplyMarkerLook(CParticle* p) {
  if (!p || effectId != kEffectId) return;
  p->SetTexture("effect\\makibishi.bmp");
  p->size = 2.5f;
  p->destBlend = 6;
}

void CCellRangeEffect::Render() {
  for (CParticle* p : particles) {
    if (!p) continue;
    ApplyMarkerLook(p);
    p->Render(false, 0.0f, 1.0f, 0.0f, 1.0f, 0, true);
  }
}

void CCellRangeEffect::Release() {
  for (CParticle* p : particles) GiveBackEffectParticle(p);
  particles.clear();
}

bool CCellRangeEffect::IsAlive() {
  return IsOwnerAlive();
}
