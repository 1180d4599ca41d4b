#include "effect/EffectMemoryMgr.h"

#include "platform/api/MessageBox.h"

CEffectMemoryMgr::CEffectMemoryMgr() {
  initialized = Init();
}

CEffectMemoryMgr::~CEffectMemoryMgr() = default;

template <class T>
bool CEffectMemoryMgr::AddPool(int index) {
  if (static_cast<int>(pools.size()) != index) {
    plat::MessageBoxPort().Show("CEffectMemoryMgr error", "Input sequence is incorrect.", plat::kMbOk, false);
    return false;
  }
  pools.push_back(std::make_unique<CEffectMemoryPool<T>>());
  return true;
}

bool CEffectMemoryMgr::Init() {
  return AddPool<CParticle>(kPoolParticle) && AddPool<CSpriteParticle>(kPoolSprite) &&
         AddPool<CEZ2STRParticle>(kPoolStr) && AddPool<CMultiTexParticle>(kPoolMultiTex);
}

IEffectMemoryPool* CEffectMemoryMgr::Pool(int poolIndex) const {
  if (poolIndex < 0 || poolIndex >= static_cast<int>(pools.size())) return nullptr;
  return pools[static_cast<std::size_t>(poolIndex)].get();
}

CParticle* CEffectMemoryMgr::TakeParticle(int poolIndex) {
  IEffectMemoryPool* pool = Pool(poolIndex);
  return pool ? pool->Take() : nullptr;
}

bool CEffectMemoryMgr::GiveBackParticle(int poolIndex, CParticle* particle) {
  IEffectMemoryPool* pool = Pool(poolIndex);
  return pool && pool->GiveBack(particle);
}

namespace {

template <class T>
T* TakeFromPool(int poolIndex, const Vector3& position, int renderFlags) {
  CEffectMemoryMgr* pools = CEffectMemoryMgr::GetInstance();
  CParticle* taken = pools ? pools->TakeParticle(poolIndex) : nullptr;
  T* particle = static_cast<T*>(taken);  // the pool of that index makes only T
  if (!particle) return nullptr;
  particle->poolIndex = poolIndex;
  particle->position = position;
  particle->renderFlags = renderFlags;
  return particle;
}

}  // namespace

CParticle* TakeEffectParticle(const Vector3& position, int renderFlags) {
  return TakeFromPool<CParticle>(kPoolParticle, position, renderFlags);
}

CSpriteParticle* TakeSpriteParticle(const Vector3& position, int renderFlags) {
  return TakeFromPool<CSpriteParticle>(kPoolSprite, position, renderFlags);
}

CEZ2STRParticle* TakeStrParticle(const Vector3& position, int renderFlags) {
  return TakeFromPool<CEZ2STRParticle>(kPoolStr, position, renderFlags);
}

CMultiTexParticle* TakeMultiTexParticle(const Vector3& position, int renderFlags) {
  return TakeFromPool<CMultiTexParticle>(kPoolMultiTex, position, renderFlags);
}

void GiveBackEffectParticle(CParticle* particle) {
  if (!particle || particle->pooled) return;
  CEffectMemoryMgr* pools = CEffectMemoryMgr::GetInstance();
  if (pools && pools->GiveBackParticle(particle->poolIndex, particle)) return;
  delete particle;
}
