#pragma once
// The subsystems that are not built yet, each answered by one stand-in here. The first time a stand-in
// is used it says so in --trace ("stand-in: game mode"). As a subsystem is built, its stand-in
// goes and the application calls (or installs) the real one instead.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "actor/ActorObjectFactory.h"
#include "actor/GameActor.h"
#include "math/Vector3.h"
#include "platform/api/Window.h"
#include "res/3dWorldRes.h"
#include "state/EffectMgrLink.h"
#include "state/GroupDWindowsLink.h"
#include "state/StateWorldLink.h"
#include "ui/GameModeLink.h"
#include "ui/WindowMgrCoreLink.h"
#include "wnd/GroupBWindows.h"
#include "wnd/GroupCWindows.h"
#include "wnd/GroupDWindows.h"
#include "world/GameObject.h"
#include "world/WorldObjectFactory.h"
#include "world/WorldStateLink.h"

// The game mode as the map viewer (velmoria-tool map) and the tests of the world's stand-ins ask for it,
// where no CGameMode runs: no game runs, messages reach nobody, no names are known, no whisper awaits an
// answer, no actor is on the screen, no effect is launched, the view does not shake, the ground is
// flat at height 0 and its cells are those of the world it is given, the room is an empty one, the
// id-keyed value table keeps nothing. As the world and the view ask for it, it answers the values its
// caller feeds it: the world file, the start cell, the camera values, the cell marks and the ticks of
// the frame; it keeps the map bounds it is given.
class CStandInGameMode : public IGameModeLink {
 public:
  bool IsRunning() override;
  std::int64_t SendMsg(int message, std::int64_t v1, std::int64_t v2, std::int64_t v3,
                       std::int64_t v4) override;
  void SetIdValue(int id, std::int32_t first, std::int32_t second) override;
  ChatRoomInfo* GetChatRoomInfo() override;
  void RefreshStatusDisplays() override;
  void ClearActiveStatuses() override;
  bool HasStatus(int statusId) override;
  std::string FindActorName(int actorId) override;
  std::string GetCharacterName(int characterId) override;
  int WhispersAwaiting() override;
  void SetWhispersAwaiting(int count) override;
  bool GetActorAnchor(std::uint32_t actorId, int& x, int& y) override;
  std::string EmblemName(std::int32_t guildId, std::int32_t version) override;
  std::string ActorWord(std::uint32_t actorId) override;

  IStateActor* PlayerActor() override;
  void LaunchEffectAt(const Vector3& position, int effectId, int frames, int angle = 0) override;
  void LaunchEffectBetween(int effectId, IStateActor* source, IStateActor* target) override;
  void ShootArrowToGround(const Vector3& from, const Vector3& to, float speed) override;
  float GroundHeight(float x, float z) override;
  // World x and z to the cell of the world's attribute grid (cells of 5 units centred on the origin
  // without a world), and the centre of a cell.
  void WorldToCell(float x, float z, int& cellX, int& cellY) override;
  void CellToWorld(int cellX, int cellY, float& x, float& z) override;
  void CellToWorldFine(int cellX, int cellY, int subX, int subY, float& x, float& z) override;
  void WorldToCellFine(float x, float z, int& cellX, int& cellY, int& subX, int& subY) override;
  void ShakeView() override;
  // No corpse, arrow or root attack is made; the pending targets are kept.
  void SpawnCorpse(const Vector3& position, const std::string& actName, const std::string& sprName,
                   int action, int frame, float angle) override;
  // A 3D actor's corpse is put in the world.
  void SpawnGrannyCorpse(const Vector3& position, float yaw, const std::string& modelName) override;
  void ShootArrowAtActor(const Vector3& from, std::uint32_t targetId, int delayTicks,
                         int shooterJob) override;
  void SpawnMandraAttack(std::uint32_t targetId, int displayJob, float value) override;
  void SetPendingTarget(int first, int second) override;
  // Effects are shown; no pick preference is set.
  bool EffectsEnabled() override;
  bool PickPreference(int index) override;
  // The sprites over actors: real CMsgEffects, put in the world.
  CGameObject* ShowSpriteEffect(int kind, const Vector3* position, std::uint32_t ownerId,
                                bool shown) override;
  CGameObject* ShowEmotion(const Vector3* position, int emotion, std::uint32_t ownerId) override;
  CGameObject* ShowMessageEffect(const Vector3& position, std::uint32_t colour,
                                 std::uint32_t ownerId) override;
  bool AddWorldObject(CGameObject* object) override;

  std::string GetWorldFileName() override;
  void SetMapBounds(const std::int32_t bounds[4]) override;
  void GetStartCell(int& cellX, int& cellY) override;
  float GetCameraDistance() override;
  bool GetCameraSnap() override;
  CellMarks GetCellMarks() override;
  int GetTicksInFrame() override;
  CView* GetView() override;
  CWorld* GetWorld() override;

  std::string worldFileName;
  int startX = 0, startY = 0;
  std::int32_t mapBounds[4] = {0, 0, 0, 0};
  float cameraDistance = 300.0f;
  bool cameraSnap = false;
  CellMarks cellMarks;
  int ticksInFrame = 0;
  CView* view = nullptr;
  CWorld* world = nullptr;
  ChatRoomInfo room;  // the room the chat room window reads and restores into
  int pendingTarget[2] = {0, 0};
};
CStandInGameMode& StandInGameMode();
