#pragma once
// The loaded map while the game mode runs. The world owns every object on the map (the object list,
// in insertion order) and keeps typed look-up lists of the actors other than the local player, the
// items on the ground and the skill objects; it owns the ground and the map's model instances and
// holds the scene tree through which the view culls and draws and the game mode casts its rays.
//
// The game mode makes one world, sets its game mode link, loads the map (LoadMap), runs Process once
// per logic tick, and at its exit calls ExitMap before it deletes the world.
//
// Map loading builds the models within 200 units of the player's start cell on the main thread and
// leaves the others to a loader thread that builds them nearest first while the game runs. The loader
// writes each instance into a slot sized before it starts and then publishes it by raising an atomic
// count; the main thread takes the published instances into the scene tree in Process. Nothing is
// freed before the thread has ended (WaitModelLoader).
#include <atomic>
#include <cstdint>
#include <list>
#include <memory>
#include <thread>
#include <unordered_map>
#include <vector>

#include "math/Vector3.h"
#include "world/SceneTreeNode.h"

class C3dAttr;
class C3dGround15;
class C3dModelInstance;
class C3dWorldRes;
class CGameObject;
class IGameModeLink;
struct WorldModelInstance;
struct WorldQuadNode;

// The distance from the start position beyond which a model is left to the loader thread.
constexpr float kNearModelDistance = 200.0f;

class CWorld {
 public:
  // The map-mode flags: set by the map-property packets, read by the game mode, the client state, the
  // renderer and the AI scripts (the world itself never reads them).
  enum : int { kFlagMapMode = 0, kFlagGuildWar = 1, kFlagProperty19 = 2, kFlagMode2 = 3 };
  // How LoadMap builds the far models: on the loader thread, or (as when the thread cannot start) on
  // the main thread before the load returns.
  enum class LoaderMode { kThread, kMainThread };

  // Also hides the renderer's team scores (both -1).
  CWorld();
  // Waits for the loader thread, then frees what ExitMap has not (objects, instances, ground).
  virtual ~CWorld();
  CWorld(const CWorld&) = delete;
  CWorld& operator=(const CWorld&) = delete;

  // ---- Map loading ----
  // Loads the map named by the game mode: world file, light, attribute grid, ground, near models,
  // scene tree, emitters, water, the loader thread for the far models, the player. Each failure of the
  // world, attribute or ground file shows its error box and ends the load (no ground, thread or player).
  void LoadMap();
  // The emitters of the world file: effect sources (started by the effect manager when it runs their
  // id, else an effect maker, except on "xmas.rsw") and, unless the sound mode is 0, sound sources.
  void CreateMapObjects();
  // The loader thread's routine: the far models, nearest first, each written into its slot and then
  // published; answers 0.
  static int ModelLoaderThreadProc(CWorld* world);
  // Waits for the loader thread without time limit; then no thread, no far-model list, nothing pending.
  void WaitModelLoader();
  // Waits for the loader thread to end, leaving what it built to reach the tree at the next tick: for a
  // change of what the loader reads (the texture detail) while the far models still load.
  void FinishModelLoader();
  void BuildSceneTree();
  void FreeSceneTree();

  // ---- Per tick ----
  // Takes the published far models into the scene tree, runs every object's tick (deleting those that
  // answer false, out of every list), and retries the deferred skill-object removals.
  void Process();

  // ---- Objects ----
  // Makes the local player (through the object factory) and appends it to the object list.
  void CreatePlayer();
  // Appends an object to the object list (which owns it) and, for the typed ones, to its list; answers
  // the object.
  CGameObject* AddObject(std::unique_ptr<CGameObject> object);
  CGameObject* AddActor(std::unique_ptr<CGameObject> actor);
  CGameObject* AddGroundItem(std::unique_ptr<CGameObject> item);
  CGameObject* AddSkillObject(std::unique_ptr<CGameObject> skill);
  // Look-ups by server id: the first entry of the list with that id, or null. The player is in no
  // typed list; GetActorOrPlayer answers it for the account id of the client state.
  CGameObject* GetActor(std::uint32_t id) const;
  CGameObject* GetActorOrPlayer(std::uint32_t id) const;
  CGameObject* GetGroundItem(std::uint32_t id) const;
  CGameObject* GetSkillObject(std::uint32_t id) const;
  // Deletes an object of the object list (nothing for one that is not in it); the typed lists are
  // left to the caller.
  void DeleteObject(CGameObject* object);
  bool RemoveActor(std::uint32_t id);
  // Takes the actor with the id out of the actor list only (the object list keeps it until its own tick
  // ends it); false when none is listed.
  bool UnlistActor(std::uint32_t id);
  bool RemoveGroundItem(std::uint32_t id);
  // Deletes the skill object at once when no delayed message is queued for it (true); otherwise
  // defers the removal to the ticks (false).
  bool RemoveSkillObject(std::uint32_t id);
  // Calls off the deferred removal of the id (its object was shown again); false when none waits.
  bool CancelSkillRemoval(std::uint32_t id);
  // Deletes every object, empties every list, ends every effect.
  void ClearObjects();
  // Unloads the map: waits for the loader, frees the tree, the objects, the instances and the ground,
  // then lets the resource cache and the texture manager drop what nothing uses.
  void ExitMap();

  const std::list<std::unique_ptr<CGameObject>>& Objects() const { return objects_; }
  const std::list<CGameObject*>& Actors() const { return actors_; }
  const std::list<CGameObject*>& GroundItems() const { return groundItems_; }
  const std::list<CGameObject*>& SkillObjects() const { return skillObjects_; }
  const std::vector<std::uint32_t>& PendingSkillRemovals() const { return pendingSkillRemovals_; }

  // ---- Map-mode flags ----
  int GetMapFlag(int index) const;
  // Also keeps the renderer's team-score switch with the property-19 flag.
  void SetMapFlag(int index, int value);

  // ---- Models ----
  // The instances in the scene tree, in the order they entered it.
  int TreeInstanceCount() const { return treeInsertIndex_; }
  C3dModelInstance* TreeInstance(int index) const;
  // Models built on the main thread and left to the loader at the last load.
  int NearModelCount() const { return nearCount_; }
  int FarModelCount() const { return farCount_; }
  // True while the loader thread runs or far models it built wait for the scene tree.
  bool IsLoadingModels() const;
  // True while the loader thread still builds far models (what it built waits for the next tick).
  bool IsLoaderRunning() const { return loaderRunning_.load(); }

  const Vector3& LightDirection() const { return lightDirection_; }
  const Vector3& LightDiffuse() const { return diffuse_; }
  const Vector3& LightAmbient() const { return ambient_; }

  IGameModeLink* gameMode = nullptr;    // set by the game mode after construction
  std::unique_ptr<C3dGround15> ground;  // null while no map is loaded
  CGameObject* player = nullptr;        // also in the object list, which owns it
  C3dAttr* attr = nullptr;              // the map's attribute grid, held locked while the map is loaded
  SceneTreeNode root;
  const WorldQuadNode* storedTree = nullptr;  // the world file's tree, or null
  LoaderMode loaderMode = LoaderMode::kThread;

 private:
  struct FarModel {
    float distance;
    const WorldModelInstance* entry;
  };

  // The world resource named by the game mode, or null.
  C3dWorldRes* FindWorldRes() const;
  // The light, the ground and the near models; false after an error box.
  bool LoadTerrain(C3dWorldRes& world);
  void LoadModels(C3dWorldRes& world);
  void StartModelLoader();
  void ShowProgress(int percent);
  void InsertIntoTree(C3dModelInstance* instance);
  // Takes an object out of the actor, ground item and skill object lists.
  void ForgetTyped(const CGameObject* object);
  void ReleaseResources();

  std::list<std::unique_ptr<CGameObject>> objects_;
  std::list<CGameObject*> actors_;
  // Where GetActor last found each id (and the id each object is kept under), so that a look-up does
  // not walk the list; an object leaves it with the actor list.
  mutable std::unordered_map<std::uint32_t, CGameObject*> actorIndex_;
  mutable std::unordered_map<const CGameObject*, std::uint32_t> actorIndexKey_;
  void ForgetIndexed(const CGameObject* object) const;
  std::list<CGameObject*> groundItems_;
  std::list<CGameObject*> skillObjects_;
  std::vector<std::uint32_t> pendingSkillRemovals_;
  int mapFlags_[4] = {0, 0, 0, 0};
  // The object whose tick runs, and whether it was deleted meanwhile (its deletion waits for the tick's
  // end).
  CGameObject* ticking_ = nullptr;
  bool tickingDeleted_ = false;

  // One slot per model entry of the world file, sized before the loader starts: the near models from
  // slot 0, then the far ones in the order the loader builds them. The main thread reads a slot only
  // below treeInsertIndex_ + pendingInstances_.
  std::vector<std::unique_ptr<C3dModelInstance>> instances_;
  int treeInsertIndex_ = 0;
  std::atomic<int> pendingInstances_{0};
  std::atomic<bool> loaderRunning_{false};
  int loaderFilled_ = 0;             // slots filled when the loader ended (read after it ended)
  std::vector<FarModel> farModels_;  // the loader's own while it runs
  std::thread loader_;
  int nearCount_ = 0;
  int farCount_ = 0;

  C3dWorldRes* worldRes_ = nullptr;  // held locked while the map is loaded
  Vector3 lightDirection_, diffuse_, ambient_;
};

// The cells of a world's attribute grid (centred on the origin; cells of 5 units on an empty grid, and
// without a world): a world x and z to its cell, a cell to the x and z of its centre, and both with the
// place inside the cell in sixteenths, counted from the cell's low corner.
void WorldToCell(const CWorld* world, float x, float z, int& cellX, int& cellY);
void CellToWorld(const CWorld* world, int cellX, int cellY, float& x, float& z);
void CellToWorldFine(const CWorld* world, int cellX, int cellY, int subX, int subY, float& x, float& z);
void WorldToCellFine(const CWorld* world, float x, float z, int& cellX, int& cellY, int& subX, int& subY);
