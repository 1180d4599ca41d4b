#include "effect/classes/QuandorControlEffect.h"

#include <algorithm>

#include "actor/RenderObject.h"
#include "core/SoundMgr.h"
#include "effect/EffectMemoryMgr.h"
#include "effect/classes/EffectClassMath.h"
#include "res/3dAttr.h"
#include "world/World.h"

namespace {

// "effect\t_<attack power>.wav" in the client's code page.
constexpr char kQuandorEndWave[] = "effect\\t_\xB0\xF8\xB0\xDD\xB7\xC2.wav";

float QuandorGroundHeight(const CWorld& world, const Vector3& at) {
  return world.attr ? world.attr->GetHeight(at.x, at.z) : 0.0f;
}

}  // namespace

CQuandorControlEffect::CQuandorControlEffect() : CEffect(kEffectId) {}

CQuandorControlEffect::~CQuandorControlEffect() = default;

void CQuandorControlEffect::Init() {
  CEZ2STRParticle* p = TakeStrParticle(position, CParticle::kDefaultRenderFlags);
  if (!p) return;
  p->loop = true;
  p->LoadStr("WL_TELEKINESIS_INTENSE.str");
  p->userData[kLift].f = 0.0f;
  CParticle::SetDefaultCorners(p->corners);
  strParticle = p;
}

CRenderObject* CQuandorControlEffect::FindOwner() const {
  const CWorld* world = EffectWorld();
  if (!world || ownerId == 0) return nullptr;
  return dynamic_cast<CRenderObject*>(world->GetActorOrPlayer(static_cast<std::uint32_t>(ownerId)));
}

void CQuandorControlEffect::Process() {
  if (!strParticle) return;
  Lift(strParticle);
  ++strParticle->age;
}

void CQuandorControlEffect::Lift(CEZ2STRParticle* p) {
  if (!p) return;
  CRenderObject* owner = FindOwner();
  if (!owner) return;
  float& lift = p->userData[kLift].f;
  lift = std::max(lift - 0.5f, maxLift);
  owner->m_pos.y = QuandorGroundHeight(*EffectWorld(), owner->m_pos) + lift;
  p->Advance(0.0f, 0.0f, 0.0f);
  p->position = position;
}

void CQuandorControlEffect::Render() {
  const CView* view = EffectView();
  if (strParticle && view) strParticle->Draw(view->viewMatrix);
}

void CQuandorControlEffect::Release() {
  if (CRenderObject* owner = FindOwner()) {
    const CWorld& world = *EffectWorld();
    owner->m_pos.y = QuandorGroundHeight(world, owner->m_pos);
    Vector3 player = GetEffectListenerPosition();
    if (world.player) world.player->GetWorldPos(player);
    if (CSoundMgr* sound = GetSoundMgr())
      sound->PlayWave(kQuandorEndWave, position.x - player.x, 0.0f, position.z - player.z, 250, 40, 1.0f);
  }
  GiveBackEffectParticle(strParticle);
  strParticle = nullptr;
}

bool CQuandorControlEffect::IsAlive() {
  return IsOwnerAlive();
}
