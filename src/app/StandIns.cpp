#include "app/StandIns.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>

#include "actor/ArrowEffect.h"
#include "actor/DummyEffectLauncher.h"
#include "actor/GrannyCorpse3d.h"
#include "actor/MandraAttackEffect.h"
#include "actor/MsgEffect.h"
#include "core/Trace.h"
#include "core/WindowIds.h"
#include "core/WindowMessages.h"
#include "core/WindowMgrLink.h"
#include "platform/api/FileSystem.h"
#include "state/ClientState.h"
#include "ui/UIWindowMgr.h"
#include "world/World.h"

namespace {

CStandInGameMode g_gameMode;

void GameMode() {
  TraceStandIn("game mode");
}

}  // namespace

CStandInGameMode& StandInGameMode() {
  return g_gameMode;
}
// ---- Game mode ----

bool CStandInGameMode::IsRunning() {
  GameMode();
  return false;
}
std::int64_t CStandInGameMode::SendMsg(int, std::int64_t, std::int64_t, std::int64_t, std::int64_t) {
  GameMode();
  return 0;
}
void CStandInGameMode::RefreshStatusDisplays() {
  GameMode();
}
void CStandInGameMode::ClearActiveStatuses() {
  GameMode();
}
bool CStandInGameMode::HasStatus(int) {
  GameMode();
  return false;
}
std::string CStandInGameMode::FindActorName(int) {
  GameMode();
  return std::string();
}
std::string CStandInGameMode::GetCharacterName(int) {
  GameMode();
  return std::string();
}
int CStandInGameMode::WhispersAwaiting() {
  GameMode();
  return 0;
}
void CStandInGameMode::SetWhispersAwaiting(int) {
  GameMode();
}
void CStandInGameMode::SetIdValue(int, std::int32_t, std::int32_t) {
  GameMode();
}
ChatRoomInfo* CStandInGameMode::GetChatRoomInfo() {
  GameMode();
  return &room;
}
bool CStandInGameMode::GetActorAnchor(std::uint32_t, int&, int&) {
  GameMode();
  return false;
}
std::string CStandInGameMode::EmblemName(std::int32_t, std::int32_t) {
  GameMode();
  return std::string();
}
std::string CStandInGameMode::ActorWord(std::uint32_t) {
  GameMode();
  return std::string();
}

// ---- The game mode's effects, cells and view ----

IStateActor* CStandInGameMode::PlayerActor() {
  GameMode();
  return nullptr;
}
void CStandInGameMode::LaunchEffectAt(const Vector3& position, int effectId, int frames, int angle) {
  GameMode();
  if (!world) return;
  auto launcher = std::make_unique<CDummyEffectLauncher>();
  launcher->SendMsg(nullptr, CDummyEffectLauncher::kMsgStart, reinterpret_cast<std::intptr_t>(&position),
                    effectId, frames, angle);
  world->AddObject(std::move(launcher));
}
void CStandInGameMode::LaunchEffectBetween(int, IStateActor*, IStateActor*) {
  GameMode();
}
void CStandInGameMode::ShootArrowToGround(const Vector3& from, const Vector3& to, float) {
  GameMode();
  if (world) CArrowEffect::ShootToGround(*world, from, to);
}
float CStandInGameMode::GroundHeight(float, float) {
  GameMode();
  return 0.0f;
}
void CStandInGameMode::WorldToCell(float x, float z, int& cellX, int& cellY) {
  GameMode();
  ::WorldToCell(world, x, z, cellX, cellY);
}
void CStandInGameMode::CellToWorldFine(int cellX, int cellY, int subX, int subY, float& x, float& z) {
  GameMode();
  ::CellToWorldFine(world, cellX, cellY, subX, subY, x, z);
}
void CStandInGameMode::WorldToCellFine(float x, float z, int& cellX, int& cellY, int& subX, int& subY) {
  GameMode();
  ::WorldToCellFine(world, x, z, cellX, cellY, subX, subY);
}
void CStandInGameMode::ShakeView() {
  GameMode();
}
void CStandInGameMode::SpawnCorpse(const Vector3&, const std::string&, const std::string&, int, int, float) {
  GameMode();
}
void CStandInGameMode::SpawnGrannyCorpse(const Vector3& position, float yaw, const std::string& modelName) {
  GameMode();
  if (!world) return;
  auto corpse = std::make_unique<CGrannyCorpse3d>(modelName.c_str());
  corpse->m_pos = position;
  corpse->m_yaw = yaw;
  world->AddObject(std::move(corpse));
}
void CStandInGameMode::ShootArrowAtActor(const Vector3& from, std::uint32_t targetId, int delayTicks,
                                         int shooterJob) {
  GameMode();
  if (world) CArrowEffect::ShootAtActor(*world, from, targetId, delayTicks, shooterJob);
}
void CStandInGameMode::SpawnMandraAttack(std::uint32_t targetId, int displayJob, float value) {
  GameMode();
  if (!world) return;
  auto root = std::make_unique<CMandraAttackEffect>();
  root->SendMsg(nullptr, CMandraAttackEffect::kMsgStart, targetId, reinterpret_cast<std::intptr_t>(&value),
                displayJob, 0);
  world->AddObject(std::move(root));
}
void CStandInGameMode::SetPendingTarget(int first, int second) {
  GameMode();
  if (first != -1) pendingTarget[0] = first;
  if (second != -1) pendingTarget[1] = second;
}
bool CStandInGameMode::EffectsEnabled() {
  GameMode();
  return true;
}
bool CStandInGameMode::PickPreference(int) {
  GameMode();
  return false;
}

// ---- The sprites over actors ----

CGameObject* CStandInGameMode::ShowSpriteEffect(int kind, const Vector3* position, std::uint32_t ownerId,
                                                bool shown) {
  GameMode();
  if (!world) return nullptr;
  return world->AddObject(MakeSpriteEffect(kind, position, ownerId, shown));
}
CGameObject* CStandInGameMode::ShowEmotion(const Vector3* position, int emotion, std::uint32_t ownerId) {
  GameMode();
  if (!world) return nullptr;
  return world->AddObject(MakeEmotionEffect(position, EmotionAction(emotion), ownerId));
}
CGameObject* CStandInGameMode::ShowMessageEffect(const Vector3& position, std::uint32_t,
                                                 std::uint32_t ownerId) {
  GameMode();
  if (!world) return nullptr;
  return world->AddObject(MakeMessageEffect(position, ownerId));
}
bool CStandInGameMode::AddWorldObject(CGameObject* object) {
  if (!world || !object) return false;
  world->AddObject(std::unique_ptr<CGameObject>(object));
  return true;
}

// ---- The game mode's values for the world ----

std::string CStandInGameMode::GetWorldFileName() {
  GameMode();
  return worldFileName;
}
void CStandInGameMode::SetMapBounds(const std::int32_t bounds[4]) {
  GameMode();
  for (int i = 0; i < 4; ++i) mapBounds[i] = bounds[i];
}
void CStandInGameMode::CellToWorld(int cellX, int cellY, float& x, float& z) {
  GameMode();
  ::CellToWorld(world, cellX, cellY, x, z);
}
void CStandInGameMode::GetStartCell(int& cellX, int& cellY) {
  GameMode();
  cellX = startX;
  cellY = startY;
}
float CStandInGameMode::GetCameraDistance() {
  return cameraDistance;
}
bool CStandInGameMode::GetCameraSnap() {
  return cameraSnap;
}
CellMarks CStandInGameMode::GetCellMarks() {
  return cellMarks;
}
int CStandInGameMode::GetTicksInFrame() {
  return ticksInFrame;
}
CView* CStandInGameMode::GetView() {
  return view;
}
CWorld* CStandInGameMode::GetWorld() {
  return world;
}

// ---- Game objects ----

// ---- Managers ----
