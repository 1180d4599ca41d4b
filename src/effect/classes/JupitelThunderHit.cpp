#include "effect/classes/JupitelThunderHit.h"

#include "effect/EffectMemoryMgr.h"
#include "effect/classes/EffectClassMath.h"

CJupitelThunderHit::CJupitelThunderHit() : CEffect(-1) {}

CJupitelThunderHit::~CJupitelThunderHit() = default;

void CJupitelThunderHit::Init() {
  AddBall();
}

void CJupitelThunderHit::AddBall() {
  ballTextures = {"effect\\thunder_plazma_blast_a.bmp", "effect\\thunder_plazma_blast_b.bmp",
                  "effect\\thunder_ball_d.bmp", "effect\\thunder_ball_e.bmp", "effect\\thunder_ball_f.bmp"};
  CParticle* p = TakeEffectParticle(position, 515);
  if (!p) return;
  p->age = -10;
  p->size = 7.5f;
  p->userData[kTextureIndex].i = 0;
  p->SetTexture(ballTextures[0]);
  balls.push_back(p);
}

void CJupitelThunderHit::Process() {
  for (CParticle* p : balls) {
    if (!p) continue;
    if (++p->age >= 0) UpdateBall(p);
  }
}

void CJupitelThunderHit::UpdateBall(CParticle* p) {
  if (!p) return;
  const int next = p->userData[kTextureIndex].i + 1;
  const int index = next >= 0 && next < static_cast<int>(ballTextures.size()) ? next : 0;
  if (index < static_cast<int>(ballTextures.size()))
    p->SetTexture(ballTextures[static_cast<std::size_t>(index)]);
  p->userData[kTextureIndex].i = index;
  Matrix3x4 scale, turn;
  scale.MakeScale(p->size, p->size, 1.0f);
  turn.MakeRotationX(EffectCameraLatitude());
  p->transform.Multiply(scale, turn);
  p->position = Vector3(position.x, position.y - 5.0f, position.z);
}

void CJupitelThunderHit::Render() {
  for (CParticle* p : balls)
    if (p && p->age >= 0) p->Render(false, 0.0f, 1.0f, 0.0f, 1.0f, 0, true);
}

void CJupitelThunderHit::Release() {
  for (CParticle* p : balls) GiveBackEffectParticle(p);
  balls.clear();
}

bool CJupitelThunderHit::IsAlive() {
  return IsOwnerAlive();
}
