#include "effect/EffectMgr.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "actor/AbleToMakeEffect.h"
#include "core/LuaBridge.h"
#include "effect/EmitterEffect.h"
#include "effect/classes/EnergyOrbEffect.h"
#include "state/ClientState.h"

namespace {

constexpr int kScriptEffectIds[] = {974, 1025, 1039, 1073};

bool IsLaunchableEffectId(int effectId) {
  return (effectId >= 0 && effectId <= kMaxManagedEffectId) ||
         CAbleToMakeEffect::IsAlwaysShownEffect(effectId);
}

// The number of hat effects the client's Lua data counts (0 when it cannot be asked), so many that
// their ids stay within the managed range.
int HatEffectCount() {
  int count = 0;
  CLuaBridge* lua = g_clientState.m_luaHost;
  if (!lua || !lua->CallFunction("GetTableSizeForC", "s>d", "hatEffectTable", &count)) return 0;
  return std::clamp(count, 0, kMaxManagedEffectId - kHatEffectBase);
}

}  // namespace

bool IsScriptEffectId(int effectId) {
  return std::find(std::begin(kScriptEffectIds), std::end(kScriptEffectIds), effectId) !=
         std::end(kScriptEffectIds);
}

CEffectMgr::CEffectMgr() {
  initOk = Init();
}

CEffectMgr::CEffectMgr(const std::vector<EffectIdRow>& rows) {
  initOk = RegisterIdTable(rows);
}

CEffectMgr::~CEffectMgr() {
  allocators.clear();
  Clear();
}

// ---- The id table ----

bool CEffectMgr::Init() {
  return RegisterIdTable(EffectIdTable());
}

bool CEffectMgr::RegisterIdTable(const std::vector<EffectIdRow>& rows) {
  for (const EffectIdRow& row : rows) {
    if (!row.makeAllocator) continue;  // the class is not built yet
    const auto add = [&](int id) { return RegisterAllocator(id, row.makeAllocator()); };
    for (const EffectIdRange& range : row.ids)
      for (int id = range.first; id <= range.last; ++id)
        if (!add(id)) return false;
    if (!row.servesHatEffects) continue;
    const int hats = HatEffectCount();
    for (int i = 1; i <= hats; ++i)
      if (!add(kHatEffectBase + i)) return false;
  }
  return true;
}

bool CEffectMgr::RegisterAllocator(int effectId, std::unique_ptr<CAllocator> allocator) {
  if (!allocator || allocators.count(effectId)) return false;
  allocators.emplace(effectId, std::move(allocator));
  return true;
}

bool CEffectMgr::HasEffectType(int effectId) {
  return allocators.count(effectId) != 0;
}

CEffect* CEffectMgr::CreateEffectObject(int effectId) {
  const auto it = allocators.find(effectId);
  return it == allocators.end() ? nullptr : it->second->Allocate();
}

// ---- Launching and stopping ----

CEffect* CEffectMgr::LaunchEffect(int ownerId, int effectId, const Vector3& position, int attachId,
                                  int launchParam, bool reuse) {
  if (!IsLaunchableEffectId(effectId)) return nullptr;
  if (ownerId != 0) {
    CEffect* running = FindEffect(ownerId, effectId);
    if (running && (running->singleInstance || reuse)) return running;
  }
  CEffect* effect = CreateEffectObject(effectId);
  if (!effect) return nullptr;
  effect->SetOwnerId(ownerId);
  effect->AttachToOwner(attachId);
  effect->position = position;
  effect->effectId = effectId;
  if (launchParam != -1) effect->launchParam = launchParam;
  effect->Init();
  effect->StartSounds();
  AddRunningEffect(ownerId, effect);
  return effect;
}

IStateEffect* CEffectMgr::LaunchEffect(IStateActor* owner, int effectId, const Vector3& position,
                                       IStateActor* target) {
  return LaunchEffect(owner ? owner->Id() : 0, effectId, position, target ? target->Id() : 0, -1, false);
}

// The owner is found by its id on every tick (the object may go while its effects run), not through the
// pointer handed in.
IStateEffect* CEffectMgr::LaunchEffectFor(int ownerId, int effectId, const Vector3& position,
                                          IStateEffectActor*, int parameter, bool single) {
  return LaunchEffect(ownerId, effectId, position, 0, parameter, single);
}

IStateEffect* CEffectMgr::LaunchEmitter(const Vector3& position, const EmitterSetup& setup) {
  auto* emitter =
      dynamic_cast<CEmitterEffect*>(LaunchEffect(0, EmitterSetup::kEffectId, position, 0, -1, false));
  if (!emitter) return nullptr;
  emitter->velocityFrom = setup.vectors[0];
  emitter->velocityTo = setup.vectors[1];
  emitter->acceleration = setup.vectors[2];
  emitter->spread = setup.vectors[3];
  const auto channel = [&](int shift) { return static_cast<int>((setup.colour >> shift) & 0xFFu); };
  emitter->SetColor(channel(24), channel(16), channel(8), channel(0));
  emitter->rateFrom = setup.pairs[0][0];
  emitter->rateTo = setup.pairs[0][1];
  emitter->sizeFrom = setup.pairs[1][0];
  emitter->sizeTo = setup.pairs[1][1];
  emitter->lifeFrom = setup.pairs[2][0];
  emitter->lifeTo = setup.pairs[2][1];
  emitter->blendSource = setup.blendSource;
  emitter->blendDest = setup.blendDestination;
  emitter->SetSpeedScale(setup.particleValue);
  emitter->SetParticleCount(setup.count);
  emitter->SetTextureName(
      std::string(setup.texture, std::find(setup.texture, setup.texture + sizeof setup.texture, '\0')));
  emitter->lifetime = setup.lifetimeFrames;
  return emitter;
}

void CEffectMgr::AddRunningEffect(int ownerId, CEffect* effect) {
  runningEffects[ownerId].push_back(effect);
  effect->listed_ = true;
  if (IsScriptEffectId(effect->effectId)) scriptEffects[effect->effectId].push_back(effect);
}

void CEffectMgr::Queue(CEffect* effect) {
  if (effect->queued_) return;
  effect->queued_ = true;
  releasedEffects.push_back(effect);
}

void CEffectMgr::Unlist(CEffect* effect) {
  if (!effect->listed_) return;
  effect->listed_ = false;
  const auto it = runningEffects.find(effect->ownerId);
  if (it != runningEffects.end()) {
    const std::size_t before = it->second.size();
    it->second.remove(effect);
    if (it->second.size() != before) return;
  }
  // Listed under another id than the one it holds now: every list is searched.
  for (auto& [owner, list] : runningEffects) list.remove(effect);
}

void CEffectMgr::StopEffect(int ownerId, int effectId) {
  if (CEffect* effect = FindEffect(ownerId, effectId)) {
    Queue(effect);
    Unlist(effect);
  }
}

void CEffectMgr::ReleaseEffect(IStateEffect* released, bool unlist) {
  auto* effect = dynamic_cast<CEffect*>(released);
  if (!effect || effect->queued_) return;
  Queue(effect);
  if (unlist) Unlist(effect);
}

void CEffectMgr::ReleaseOwnerEffects(int ownerId) {
  const auto it = runningEffects.find(ownerId);
  if (it == runningEffects.end()) return;
  std::list<CEffect*> effects;
  effects.swap(it->second);
  for (CEffect* effect : effects) {
    effect->listed_ = false;
    Queue(effect);
  }
}

void CEffectMgr::Clear() {
  std::vector<int> owners;
  for (const auto& [owner, list] : runningEffects) owners.push_back(owner);
  for (int owner : owners) ReleaseOwnerEffects(owner);
  runningEffects.clear();
  scriptEffects.clear();
  DestroyReleased();
}

// ---- Queries ----

void CEffectMgr::SetOrbCount(int ownerId, int count) {
  const auto it = runningEffects.find(ownerId);
  if (it == runningEffects.end()) return;
  for (auto e = it->second.rbegin(); e != it->second.rend(); ++e) {
    auto* orbs = dynamic_cast<CEnergyOrbEffect*>(*e);
    if (orbs && !orbs->queued_) {
      orbs->SetOrbCount(count);
      return;
    }
  }
}

CEffect* CEffectMgr::FindEffect(int ownerId, int effectId) {
  const auto it = runningEffects.find(ownerId);
  if (it == runningEffects.end()) return nullptr;
  for (CEffect* effect : it->second)
    if (effect->effectId == effectId && !effect->queued_) return effect;
  return nullptr;
}

bool CEffectMgr::IsEffectRunning(int ownerId, int effectId) {
  return FindEffect(ownerId, effectId) != nullptr;
}

CEffect* CEffectMgr::FindScriptEffect(int effectId, std::uint32_t index) {
  const auto it = scriptEffects.find(effectId);
  if (it == scriptEffects.end() || index >= it->second.size()) return nullptr;
  return it->second[index];
}

std::size_t CEffectMgr::RunningCount() const {
  std::size_t n = 0;
  for (const auto& [owner, list] : runningEffects) n += list.size();
  return n;
}

// ---- Per tick and per frame ----

void CEffectMgr::Update() {
  ++busy_;
  // Owners in ascending id, each list as it stood when its turn came: an effect may launch, stop or
  // release effects while it is ticked (an owner entry made meanwhile is visited when its id comes).
  // Effects queued meanwhile are not ticked again.
  std::vector<CEffect*> effects;
  for (auto it = runningEffects.begin(); it != runningEffects.end();) {
    const int owner = it->first;
    effects.assign(it->second.begin(), it->second.end());
    for (CEffect* effect : effects) {
      if (effect->queued_ || effect->CheckAlive()) {
        Queue(effect);
        Unlist(effect);
      }
    }
    if (const auto again = runningEffects.find(owner); again != runningEffects.end()) {
      effects.assign(again->second.begin(), again->second.end());
      for (CEffect* effect : effects)
        if (!effect->queued_) effect->Tick(owner);
    }
    it = runningEffects.upper_bound(owner);
  }
  --busy_;
}

void CEffectMgr::SetShowEffects(bool shown) {
  g_clientState.isEffectOn = shown ? 1 : 0;
}

bool CEffectMgr::ShowEffects() {
  return g_clientState.isEffectOn != 0;
}

void CEffectMgr::Render(const Matrix3x4&) {
  if (!ShowEffects()) return;
  ++busy_;
  for (const auto& [owner, list] : runningEffects)
    for (CEffect* effect : list) effect->RenderIfVisible();
  --busy_;
}

void CEffectMgr::DestroyReleased() {
  if (busy_ > 0) return;
  while (!releasedEffects.empty()) {
    CEffect* effect = releasedEffects.front();
    releasedEffects.pop_front();
    Unlist(effect);
    for (auto& [id, list] : scriptEffects)
      std::replace(list.begin(), list.end(), effect, static_cast<CEffect*>(nullptr));
    effect->Release();
    delete effect;
  }
  // An owner left without effects gives up its entry here, where nothing walks the lists: on a long stay
  // on one map every actor that ever had an effect (each monster hit) would keep one, and every tick
  // walks them all.
  for (auto it = runningEffects.begin(); it != runningEffects.end();)
    it = it->second.empty() ? runningEffects.erase(it) : std::next(it);
}

// ---- Skill effect objects ----

ISkillEffect* CEffectMgr::MakeSkillEffect(CGameObject* owner, int effectId, const Vector3& offset) {
  return skillEffectMaker_ ? skillEffectMaker_(owner, effectId, offset) : nullptr;
}
