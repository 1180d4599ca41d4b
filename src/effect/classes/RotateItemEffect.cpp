#include "effect/classes/RotateItemEffect.h"

#include "actor/RenderObject.h"
#include "effect/EffectMemoryMgr.h"
#include "effect/classes/EffectClassMath.h"

namespace {

// The interface's item picture of the poison kunai, in the client's code page.
constexpr char kRotateItemPicture[] =
    "\xC0\xAF\xC0\xFA\xC0\xCE\xC5\xCD\xC6\xE4\xC0\xCC\xBD\xBA\\item\\\xC4\xED\xB3\xAA\xC0\xCC_\xB5\xB6.bmp";

}  // namespace

CRotateItemEffect::CRotateItemEffect() : CEffect(-1) {}

CRotateItemEffect::~CRotateItemEffect() = default;

void CRotateItemEffect::Init() {
  for (int i = 0; i < 4; ++i) {
    CParticle* p = TakeEffectParticle(position, CParticle::kDefaultRenderFlags);
    if (!p) continue;
    p->tags[0] = effectId;
    p->tags[1] = 1;
    p->tags[2] = i;
    p->tags[3] = 0;
    p->SetTexture(kRotateItemPicture);
    p->size = 2.5f;
    p->SetColor(255, 200, 255);
    p->angle = 360.0f;
    p->speed = 0.4f;
    p->alpha = 255;
    p->userData[kRadius].f = 13.0f;
    p->destBlend = 6;
    items.push_back(p);
  }
}

void CRotateItemEffect::Process() {
  for (CParticle* p : items) {
    if (!p) continue;
    p->position = position;
    UpdateItem(p);
    ++p->age;
  }
}

void CRotateItemEffect::UpdateItem(CParticle* p) {
  if (!p || frameCount < 5) return;
  const float turn = p->speed * 45.0f;
  if (p->tags[2] == 0) {
    p->angle = static_cast<float>(EffectTrunc(p->angle + turn) % 360);
    if (auto* owner = dynamic_cast<CRenderObject*>(ResolveEffectOwner(ownerId)))
      owner->m_angle = static_cast<float>(EffectTrunc(owner->m_angle + turn) % 360);
  } else {
    trailAlpha -= p->tags[2] == 1 ? 150 : 25;
    p->alpha = trailAlpha;
    p->angle = trailAngle;
  }
  const int a = EffectTrunc(p->angle);
  const float radius = p->userData[kRadius].f;
  p->offset = Vector3(CosDeg(a) * radius, -8.0f, SinDeg(a) * radius);
  trailAngle = static_cast<float>(EffectWrapDegrees(static_cast<std::int64_t>(a) - 5));
  trailAlpha = p->alpha;
  if (p->alpha <= 0) return;
  Matrix3x4 scale, turned, scaled, move;
  scale.MakeScale(p->size, p->size, 1.0f);
  turned.MakeRotationX(EffectCameraLatitude());
  turned.RotateY(DegToRad(EffectWrapDegrees(static_cast<std::int64_t>(a) + 45)));
  scaled.Multiply(scale, turned);
  move.MakeTranslation(p->offset.x, p->offset.y, p->offset.z);
  p->transform.Multiply(scaled, move);
}

void CRotateItemEffect::Render() {
  for (CParticle* p : items)
    if (p) p->Render(false, 0.0f, 1.0f, 0.0f, 1.0f, 0, true);
}

void CRotateItemEffect::Release() {
  for (CParticle* p : items) GiveBackEffectParticle(p);
  items.clear();
}

bool CRotateItemEffect::IsAlive() {
  return !IsTimeUp();
}
