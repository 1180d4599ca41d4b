#include "effect/Effect.h"

#include <cmath>

#include "core/SoundMgr.h"
#include "effect/EffectFunctions.h"
#include "effect/EffectMgr.h"
#include "ui/GameModeLink.h"
#include "world/GameObject.h"
#include "world/World.h"

namespace {

// The game mode's message that starts the view's shake.
constexpr int kMsgShakeView = 122;

}  // namespace

CEffect::CEffect(int id) : effectId(id) {}

CEffect::~CEffect() = default;

void CEffect::Init() {}

void CEffect::UpdateVisibility() {
  culled = !IsNearListener();
}

void CEffect::Process() {}
void CEffect::Render() {}
void CEffect::Release() {}

bool CEffect::IsAlive() {
  return IsOwnerAlive();
}

void CEffect::Restart() {}
void CEffect::SetParticleColor(int, int, int) {}
void CEffect::SetParticleBlend(int) {}
void CEffect::StartSounds() {}

std::int64_t CEffect::SendMsg(int message, std::int64_t v1) {
  if (message == kMsgLevel) variant = static_cast<std::int32_t>(v1);
  return 0;
}

void CEffect::AttachToOwner(int objectId) {
  CGameObject* object = ResolveEffectOwner(objectId);
  Vector3 at;
  if (!object || !object->GetWorldPos(at)) return;
  attachId = objectId;
  attachPos = at;
}

void CEffect::AddTimedEvent(int kind, const char* name, int frame, float height) {
  TimedEvent e;
  e.kind = kind;
  e.frame = frame;
  e.height = height;
  if (name) e.name = name;
  timedEvents.push_back(std::move(e));
}

void CEffect::RunTimedEvents() {
  Vector3 player;
  if (CWorld* world = EffectWorld(); world && world->player) world->player->GetWorldPos(player);
  for (const TimedEvent& e : timedEvents) {
    if (e.frame != frameCount) continue;
    if (e.kind == TimedEvent::kSound) {
      if (e.name.empty()) continue;
      if (CSoundMgr* sound = GetSoundMgr())
        sound->PlayWave(e.name.c_str(), position.x - player.x, e.height, position.z - player.z, 250, 40,
                        1.0f);
    } else if (e.kind == TimedEvent::kCameraShake) {
      GameModeLink().SendMsg(kMsgShakeView);
    }
  }
}

void CEffect::Tick(int ownerKey) {
  Vector3 at;
  if (CGameObject* owner = ResolveEffectOwner(ownerKey); owner && owner->GetWorldPos(at)) position = at;
  UpdateVisibility();
  if (culled) return;
  RunTimedEvents();
  Process();
  ++frameCount;
}

bool CEffect::CheckAlive() {
  if (IsAlive()) return false;
  if (CEffectMgr* manager = CEffectMgr::GetInstance()) manager->ReleaseEffect(this, false);
  return true;
}

void CEffect::RenderIfVisible() {
  if (!culled) Render();
}

bool CEffect::IsOwnerAlive() const {
  return ownerId == 0 || ResolveEffectOwner(ownerId) != nullptr;
}

bool CEffect::IsNearListener() const {
  const Vector3 d = position - GetEffectListenerPosition();
  return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z) < kCullDistance;
}
