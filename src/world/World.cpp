// The world's objects and lists, its per-tick update and the unloading of the map.
#include "world/World.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "render/Presentation.h"
#include "render/TextureMgr.h"
#include "res/3dAttr.h"
#include "res/3dWorldRes.h"
#include "res/ResourceCache.h"
#include "state/ClientState.h"
#include "state/EffectMgrLink.h"
#include "world/3dGround15.h"
#include "world/3dModelInstance.h"
#include "world/GameObject.h"
#include "world/WorldObjectFactory.h"

namespace {

CGameObject* FindById(const std::list<CGameObject*>& list, std::uint32_t id) {
  for (CGameObject* o : list)
    if (o->GetServerId() == id) return o;
  return nullptr;
}

void EraseFirst(std::list<CGameObject*>& list, const CGameObject* object) {
  const auto it = std::find(list.begin(), list.end(), object);
  if (it != list.end()) list.erase(it);
}

}  // namespace

CWorld::CWorld() {
  TeamScores[0] = TeamScores[1] = -1;
}

CWorld::~CWorld() {
  WaitModelLoader();
  // Objects first, while the lists they might look at are already empty; then the instances (in the
  // tree, which goes with the root) and the ground.
  std::list<std::unique_ptr<CGameObject>> objects;
  objects.swap(objects_);
  actors_.clear();
  actorIndex_.clear();
  actorIndexKey_.clear();
  groundItems_.clear();
  skillObjects_.clear();
  player = nullptr;
  objects.clear();
  FreeSceneTree();
  instances_.clear();
  ground.reset();
  ReleaseResources();
  MapShowsTeamScores = false;
}

// ---- Objects ----

void CWorld::CreatePlayer() {
  std::unique_ptr<CGameObject> made = WorldObjectFactory().CreatePlayer(*this);
  if (!made) return;
  player = made.get();
  objects_.push_back(std::move(made));
}

CGameObject* CWorld::AddObject(std::unique_ptr<CGameObject> object) {
  if (!object) return nullptr;
  objects_.push_back(std::move(object));
  return objects_.back().get();
}

CGameObject* CWorld::AddActor(std::unique_ptr<CGameObject> actor) {
  CGameObject* o = AddObject(std::move(actor));
  if (o) actors_.push_back(o);
  return o;
}

CGameObject* CWorld::AddGroundItem(std::unique_ptr<CGameObject> item) {
  CGameObject* o = AddObject(std::move(item));
  if (o) groundItems_.push_back(o);
  return o;
}

CGameObject* CWorld::AddSkillObject(std::unique_ptr<CGameObject> skill) {
  CGameObject* o = AddObject(std::move(skill));
  if (o) skillObjects_.push_back(o);
  return o;
}

CGameObject* CWorld::GetActor(std::uint32_t id) const {
  // The index remembers where an id was found; an actor whose id changed since is looked for again.
  const auto it = actorIndex_.find(id);
  if (it != actorIndex_.end() && it->second->GetServerId() == id) return it->second;
  CGameObject* found = FindById(actors_, id);
  if (it != actorIndex_.end()) {
    actorIndexKey_.erase(it->second);
    actorIndex_.erase(it);
  }
  if (found) {
    if (const auto old = actorIndexKey_.find(found); old != actorIndexKey_.end()) {
      actorIndex_.erase(old->second);
      actorIndexKey_.erase(old);
    }
    actorIndex_[id] = found;
    actorIndexKey_[found] = id;
  }
  return found;
}

void CWorld::ForgetIndexed(const CGameObject* object) const {
  const auto key = actorIndexKey_.find(object);
  if (key == actorIndexKey_.end()) return;
  actorIndex_.erase(key->second);
  actorIndexKey_.erase(key);
}

bool CWorld::UnlistActor(std::uint32_t id) {
  CGameObject* actor = GetActor(id);
  if (!actor) return false;
  ForgetIndexed(actor);
  EraseFirst(actors_, actor);
  return true;
}

CGameObject* CWorld::GetActorOrPlayer(std::uint32_t id) const {
  if (player && id == static_cast<std::uint32_t>(g_clientState.m_accountId)) return player;
  return GetActor(id);
}

CGameObject* CWorld::GetGroundItem(std::uint32_t id) const {
  return FindById(groundItems_, id);
}

CGameObject* CWorld::GetSkillObject(std::uint32_t id) const {
  return FindById(skillObjects_, id);
}

void CWorld::DeleteObject(CGameObject* object) {
  if (!object) return;
  const auto it = std::find_if(objects_.begin(), objects_.end(),
                               [object](const std::unique_ptr<CGameObject>& o) { return o.get() == object; });
  if (it == objects_.end()) return;
  if (object == ticking_) {  // deleted from its own tick: the walk deletes it when the tick returns
    tickingDeleted_ = true;
    return;
  }
  if (object == player) player = nullptr;
  // The node leaves the list before the object's destructor runs, so the destructor sees a whole list.
  std::unique_ptr<CGameObject> owned = std::move(*it);
  objects_.erase(it);
  owned.reset();
}

bool CWorld::RemoveActor(std::uint32_t id) {
  const auto it = std::find_if(actors_.begin(), actors_.end(),
                               [id](const CGameObject* o) { return o->GetServerId() == id; });
  if (it == actors_.end()) return false;
  CGameObject* actor = *it;
  ForgetIndexed(actor);
  actors_.erase(it);
  DeleteObject(actor);
  return true;
}

bool CWorld::RemoveGroundItem(std::uint32_t id) {
  const auto it = std::find_if(groundItems_.begin(), groundItems_.end(),
                               [id](const CGameObject* o) { return o->GetServerId() == id; });
  if (it == groundItems_.end()) return false;
  CGameObject* item = *it;
  groundItems_.erase(it);
  DeleteObject(item);
  return true;
}

bool CWorld::RemoveSkillObject(std::uint32_t id) {
  const auto it = std::find_if(skillObjects_.begin(), skillObjects_.end(),
                               [id](const CGameObject* o) { return o->GetServerId() == id; });
  if (it == skillObjects_.end()) return false;
  CGameObject* skill = *it;
  if (!skill->HasDelayedMsgs()) {
    skillObjects_.erase(it);
    DeleteObject(skill);
    return true;
  }
  if (std::find(pendingSkillRemovals_.begin(), pendingSkillRemovals_.end(), id) ==
      pendingSkillRemovals_.end())
    pendingSkillRemovals_.push_back(id);
  return false;
}

bool CWorld::CancelSkillRemoval(std::uint32_t id) {
  const auto at = std::find(pendingSkillRemovals_.begin(), pendingSkillRemovals_.end(), id);
  if (at == pendingSkillRemovals_.end()) return false;
  pendingSkillRemovals_.erase(at);
  return true;
}

void CWorld::ForgetTyped(const CGameObject* object) {
  ForgetIndexed(object);
  EraseFirst(actors_, object);
  EraseFirst(groundItems_, object);
  EraseFirst(skillObjects_, object);
}

void CWorld::ClearObjects() {
  // The lists are emptied before any destructor runs, so no destructor finds a deleted object in them.
  std::list<std::unique_ptr<CGameObject>> objects;
  objects.swap(objects_);
  player = nullptr;
  actors_.clear();
  actorIndex_.clear();
  actorIndexKey_.clear();
  groundItems_.clear();
  skillObjects_.clear();
  objects.clear();
  EffectMgrLink().Clear();
  pendingSkillRemovals_.clear();
}

// ---- Per tick ----

void CWorld::InsertIntoTree(C3dModelInstance* instance) {
  if (!instance) return;
  for (auto& child : root.children)
    if (child && OrientedBoxOverlapsBox(instance->box, child->boxMin, child->boxMax))
      child->Insert(instance, 1);
}

void CWorld::Process() {
  // 1. The far models the loader published since the last tick, nearest first.
  const int published = pendingInstances_.load();
  for (int k = 0; k < published; ++k) {
    InsertIntoTree(instances_[static_cast<std::size_t>(treeInsertIndex_)].get());
    pendingInstances_.fetch_sub(1);
    ++treeInsertIndex_;
  }

  // 2. Every object's tick; an object that answers false leaves every list and is deleted.
  for (auto it = objects_.begin(); it != objects_.end();) {
    CGameObject* object = it->get();
    ticking_ = object;
    tickingDeleted_ = false;
    const bool keep = object->OnProcess();
    ticking_ = nullptr;
    if (keep && !tickingDeleted_) {
      ++it;
      continue;
    }
    ForgetTyped(object);
    if (object == player) player = nullptr;
    std::unique_ptr<CGameObject> owned = std::move(*it);
    it = objects_.erase(it);
    owned.reset();
  }

  // 3. The deferred skill-object removals. An id leaves the list once its object is gone, so a later
  // skill object with the same id is not taken for it.
  for (std::size_t i = 0; i < pendingSkillRemovals_.size();) {
    const std::uint32_t id = pendingSkillRemovals_[i];
    if (!GetSkillObject(id) || RemoveSkillObject(id)) {
      const auto at = std::find(pendingSkillRemovals_.begin(), pendingSkillRemovals_.end(), id);
      if (at != pendingSkillRemovals_.end()) pendingSkillRemovals_.erase(at);
      continue;
    }
    ++i;
  }
}

// ---- Flags ----

int CWorld::GetMapFlag(int index) const {
  return index >= 0 && index < 4 ? mapFlags_[index] : 0;
}

void CWorld::SetMapFlag(int index, int value) {
  if (index < 0 || index >= 4) return;
  mapFlags_[index] = value;
  if (index == kFlagProperty19) MapShowsTeamScores = value != 0;
}

// ---- Models ----

C3dModelInstance* CWorld::TreeInstance(int index) const {
  if (index < 0 || index >= treeInsertIndex_) return nullptr;
  return instances_[static_cast<std::size_t>(index)].get();
}

bool CWorld::IsLoadingModels() const {
  return loaderRunning_.load() || pendingInstances_.load() > 0;
}

void CWorld::FreeSceneTree() {
  ::FreeSceneTree(root);
}

void CWorld::BuildSceneTree() {
  std::vector<C3dModelInstance*> placed;
  placed.reserve(static_cast<std::size_t>(nearCount_));
  for (int i = 0; i < nearCount_; ++i) placed.push_back(instances_[static_cast<std::size_t>(i)].get());
  ::BuildSceneTree(root, placed, ground.get(), attr, storedTree);
}

// ---- Unloading ----

void CWorld::ReleaseResources() {
  if (attr) attr->Unlock();
  if (worldRes_) worldRes_->Unlock();
  attr = nullptr;
  worldRes_ = nullptr;
  storedTree = nullptr;
}

void CWorld::ExitMap() {
  WaitModelLoader();
  FreeSceneTree();
  ClearObjects();
  instances_.clear();
  treeInsertIndex_ = 0;
  nearCount_ = farCount_ = 0;
  ground.reset();
  ReleaseResources();
  MapShowsTeamScores = false;
  GetResourceCache().UnloadExpired();
  g_texMgr.PurgeUnused();
}

// ---- The attribute grid's cells ----

namespace {

struct Grid {
  int width = 0, height = 0;
  float size = 5.0f;
};
Grid GridOf(const CWorld* world) {
  Grid g;
  if (world && world->attr) {
    g.width = world->attr->width;
    g.height = world->attr->height;
    g.size = static_cast<float>(world->attr->cellSize);
  }
  return g;
}

}  // namespace

void WorldToCell(const CWorld* world, float x, float z, int& cellX, int& cellY) {
  const Grid g = GridOf(world);
  cellX = static_cast<int>(std::floor(static_cast<float>(g.width / 2) + x / g.size));
  cellY = static_cast<int>(std::floor(static_cast<float>(g.height / 2) + z / g.size));
}

void CellToWorld(const CWorld* world, int cellX, int cellY, float& x, float& z) {
  const Grid g = GridOf(world);
  x = static_cast<float>(cellX - g.width / 2) * g.size + g.size / 2.0f;
  z = static_cast<float>(cellY - g.height / 2) * g.size + g.size / 2.0f;
}

void CellToWorldFine(const CWorld* world, int cellX, int cellY, int subX, int subY, float& x, float& z) {
  CellToWorld(world, cellX, cellY, x, z);
  const Grid g = GridOf(world);
  x += (static_cast<float>(subX) / 16.0f - 0.5f) * g.size;
  z += (static_cast<float>(subY) / 16.0f - 0.5f) * g.size;
}

void WorldToCellFine(const CWorld* world, float x, float z, int& cellX, int& cellY, int& subX, int& subY) {
  WorldToCell(world, x, z, cellX, cellY);
  const Grid g = GridOf(world);
  const float fx = static_cast<float>(g.width / 2) + x / g.size,
              fz = static_cast<float>(g.height / 2) + z / g.size;
  subX = static_cast<int>(std::floor((fx - std::floor(fx)) * 16.0f)) % 16;
  subY = static_cast<int>(std::floor((fz - std::floor(fz)) * 16.0f)) % 16;
}
