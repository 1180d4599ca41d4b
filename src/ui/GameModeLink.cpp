#include "ui/GameModeLink.h"

#include "core/Mode.h"
#include "core/ModeController.h"

namespace {
IGameModeLink* g_gameModeLink = nullptr;
// The reference camera distance of a mode that never zoomed.
constexpr float kDefaultCameraDistance = 300.0f;
}  // namespace

bool IGameModeLink::IsRunning() {
  return false;
}
std::int64_t IGameModeLink::SendMsg(int, std::int64_t, std::int64_t, std::int64_t, std::int64_t) {
  return 0;
}
void IGameModeLink::SetIdValue(int, std::int32_t, std::int32_t) {}
ChatRoomInfo* IGameModeLink::GetChatRoomInfo() {
  return nullptr;
}

void IGameModeLink::RefreshStatusDisplays() {}
void IGameModeLink::ClearActiveStatuses() {}
bool IGameModeLink::HasStatus(int) {
  return false;
}
std::string IGameModeLink::FindActorName(int) {
  return std::string();
}
std::string IGameModeLink::GetCharacterName(int) {
  return std::string();
}
int IGameModeLink::WhispersAwaiting() {
  return 0;
}
void IGameModeLink::SetWhispersAwaiting(int) {}

bool IGameModeLink::GetActorAnchor(std::uint32_t, int&, int&) {
  return false;
}
std::string IGameModeLink::EmblemName(std::int32_t, std::int32_t) {
  return std::string();
}
std::string IGameModeLink::ActorWord(std::uint32_t) {
  return std::string();
}

IStateActor* IGameModeLink::PlayerActor() {
  return nullptr;
}
void IGameModeLink::LaunchEffectAt(const Vector3&, int, int, int) {}
void IGameModeLink::LaunchEffectBetween(int, IStateActor*, IStateActor*) {}
void IGameModeLink::ShootArrowToGround(const Vector3&, const Vector3&, float) {}
float IGameModeLink::GroundHeight(float, float) {
  return 0.0f;
}
void IGameModeLink::WorldToCell(float, float, int& cellX, int& cellY) {
  cellX = 0;
  cellY = 0;
}
void IGameModeLink::CellToWorld(int, int, float& x, float& z) {
  x = 0.0f;
  z = 0.0f;
}
void IGameModeLink::CellToWorldFine(int, int, int, int, float& x, float& z) {
  x = 0.0f;
  z = 0.0f;
}
void IGameModeLink::WorldToCellFine(float, float, int& cellX, int& cellY, int& subX, int& subY) {
  cellX = cellY = subX = subY = 0;
}
void IGameModeLink::ShakeView() {}
void IGameModeLink::AttachEmblemWnd(IStateActor*, std::int32_t, std::int32_t) {}
bool IGameModeLink::ItemUsePending() {
  return false;
}
void IGameModeLink::SetItemUsePending(bool) {}
int IGameModeLink::DrawEffectSuppression() {
  return 0;
}

void IGameModeLink::SpawnCorpse(const Vector3&, const std::string&, const std::string&, int, int, float) {}
void IGameModeLink::SpawnGrannyCorpse(const Vector3&, float, const std::string&) {}
void IGameModeLink::ShootArrowAtActor(const Vector3&, std::uint32_t, int, int) {}
void IGameModeLink::SpawnMandraAttack(std::uint32_t, int, float) {}
void IGameModeLink::SetPendingTarget(int, int) {}
void IGameModeLink::ClickActorFromList(std::uint32_t) {}
bool IGameModeLink::EffectsEnabled() {
  return false;
}
bool IGameModeLink::ZeroDamageMarkerShown() {
  return false;
}
int IGameModeLink::AuraOption() {
  return 0;
}
bool IGameModeLink::ClientOption229() {
  return false;
}
bool IGameModeLink::SimplifiedEffects() {
  return false;
}
bool IGameModeLink::PickPreference(int) {
  return false;
}

std::string IGameModeLink::GetWorldFileName() {
  return std::string();
}
std::string IGameModeLink::GetLocationText() {
  return std::string();
}
void IGameModeLink::SetMapBounds(const std::int32_t[4]) {}
void IGameModeLink::GetStartCell(int& cellX, int& cellY) {
  cellX = 0;
  cellY = 0;
}
float IGameModeLink::GetCameraDistance() {
  return kDefaultCameraDistance;
}
bool IGameModeLink::GetCameraSnap() {
  return false;
}
CellMarks IGameModeLink::GetCellMarks() {
  return CellMarks();
}
int IGameModeLink::GetTicksInFrame() {
  return 0;
}
CView* IGameModeLink::GetView() {
  return nullptr;
}
CWorld* IGameModeLink::GetWorld() {
  return nullptr;
}

CGameObject* IGameModeLink::ShowSpriteEffect(int, const Vector3*, std::uint32_t, bool) {
  return nullptr;
}
CGameObject* IGameModeLink::ShowEmotion(const Vector3*, int, std::uint32_t) {
  return nullptr;
}
CGameObject* IGameModeLink::ShowMessageEffect(const Vector3&, std::uint32_t, std::uint32_t) {
  return nullptr;
}
bool IGameModeLink::AddWorldObject(CGameObject*) {
  return false;
}
bool IGameModeLink::GetNpcMark(std::uint32_t, NpcMark&) {
  return false;
}
IGameModeLink::CompanionTarget IGameModeLink::GetCompanionTarget(int) {
  return CompanionTarget{};
}
void IGameModeLink::ClearCompanionMove(int) {}
bool IGameModeLink::UserAiEnabled(int) {
  return false;
}
bool IGameModeLink::AiTraceEnabled() {
  return false;
}
int IGameModeLink::GetSkillRange(int, int) {
  return 0;
}
bool IGameModeLink::IsWalkableCell(int, int) {
  return false;
}
void IGameModeLink::GetApproachCell(float, float, float, float, int&, int&, int) {}
void IGameModeLink::StepCellToward(int, int, int&, int&) {}
bool IGameModeLink::IsPickUpRequested(std::uint32_t) {
  return false;
}
void IGameModeLink::AddPickUpRequest(std::uint32_t) {}
bool IGameModeLink::RequestWait() {
  return false;
}
void IGameModeLink::SetRequestWait(bool) {}
bool IGameModeLink::StatusesRestored() {
  return false;
}
void IGameModeLink::SetStatusesRestored(bool) {}
std::vector<IGameModeLink::ActiveStatus> IGameModeLink::ActiveStatuses() {
  return {};
}
void IGameModeLink::SetMapDarkness(bool) {}
Vector3 IGameModeLink::GetShadowVector() {
  return Vector3(0.0f, -1000.0f, 0.0f);  // the map weather's light, straight down
}
bool IGameModeLink::FindReachableCell(int&, int&) {
  return false;
}

IGameModeLink& GameModeLink() {
  if (auto* running = dynamic_cast<IGameModeLink*>(g_modeController.GetGameMode())) return *running;
  static IGameModeLink none;
  return g_gameModeLink ? *g_gameModeLink : none;
}

void SetGameModeLink(IGameModeLink* link) {
  g_gameModeLink = link;
}

std::string& GetCharacterNameById(std::string& name, std::int32_t characterId) {
  name.clear();
  if (g_modeController.GetGameMode()) name = GameModeLink().GetCharacterName(characterId);
  return name;
}
