// What the game mode makes and keeps for the actors: the NPCs of non-player jobs, the sprites over
// actors (marks, emotions, message sprites), the arrows, root attacks and effect launchers, the NPC
// mark table, the companions' targets and AI switches, skill ranges and the walk-target cell tests.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <utility>

#include "actor/3dGrannyGameActor.h"
#include "actor/ArrowEffect.h"
#include "actor/Corpse.h"
#include "actor/DummyEffectLauncher.h"
#include "actor/GameActor.h"
#include "actor/GrannyCorpse3d.h"
#include "actor/MandraAttackEffect.h"
#include "actor/MsgEffect.h"
#include "actor/Npc.h"
#include "core/ClientInfo.h"
#include "game/mode/GameMode.h"
#include "game/mode/MapWeather.h"
#include "platform/api/Clock.h"
#include "platform/api/FileSystem.h"
#include "res/3dAttr.h"
#include "state/ClientState.h"
#include "state/EffectMgrLink.h"
#include "state/OptionBits.h"
#include "ui/UIEmblemWnd.h"
#include "ui/UIWindowMgr.h"
#include "ui/UIWordDisplayWnd.h"
#include "ui/UiState.h"
#include "world/ActorPath.h"
#include "world/CellPathFinder.h"
#include "world/World.h"

namespace {

// The speed the walk-target tests plan their paths with, in ms per cell.
constexpr int kProbeSpeed = 150;
// A path the finder can find never leaves this many cells around its start: cells farther from the
// player along the line to it need no test.
constexpr std::int64_t kReachCells = CCellPathFinder::kNodeLimit + 1;
// The order the neighbours of a cell are tried in.
// Effect 539 comes with effect 980.
constexpr int kPairedEffect = 539, kPairedEffectSecond = 980;
// Window message 34 sets a following window up (actor id, and the emblem's guild and version).
constexpr int kFollowingWindowSetUp = 34;
constexpr int kNeighbourSteps[8][2] = {{1, 0}, {1, 1}, {1, -1}, {-1, 0}, {-1, 1}, {-1, -1}, {0, 1}, {0, -1}};

bool CellOpen(const C3dAttr* attr, int x, int y) {
  if (!attr || x < 0 || y < 0 || x >= attr->width || y >= attr->height) return false;
  const AttrCell* cell = attr->GetCell(x, y);
  return cell && cell->type != 1 && cell->type != 5;
}

}  // namespace

// ---- Objects made for the actors ----

std::unique_ptr<CGameActor> CGameMode::CreateNpcActor(int job) {
  const char* model = g_clientState.GetJobName(job, 1);
  if (model && std::strstr(model, ".gr2")) return std::make_unique<C3dGrannyGameActor>(model);
  auto npc = std::make_unique<CNpc>();
  npc->SetJob(job);
  return npc;
}

void CGameMode::SpawnGrannyCorpse(const Vector3& position, float yaw, const std::string& modelName) {
  if (!m_world) return;
  auto corpse = std::make_unique<CGrannyCorpse3d>(modelName.c_str());
  corpse->m_pos = position;
  corpse->m_yaw = yaw;
  m_world->AddObject(std::move(corpse));
}

Vector3 CGameMode::GetShadowVector() {
  return g_mapWeather.GetShadowVector();
}

CGameObject* CGameMode::ShowSpriteEffect(int kind, const Vector3* position, std::uint32_t ownerId,
                                         bool shown) {
  if (!m_world) return nullptr;
  return m_world->AddObject(MakeSpriteEffect(kind, position, ownerId, shown));
}

CGameObject* CGameMode::ShowEmotion(const Vector3* position, int emotion, std::uint32_t ownerId) {
  if (!m_world) return nullptr;
  return m_world->AddObject(MakeEmotionEffect(position, EmotionAction(emotion), ownerId));
}

CGameObject* CGameMode::ShowMessageEffect(const Vector3& position, std::uint32_t, std::uint32_t ownerId) {
  if (!m_world) return nullptr;
  return m_world->AddObject(MakeMessageEffect(position, ownerId));
}

bool CGameMode::AddWorldObject(CGameObject* object) {
  if (!m_world || !object) return false;
  m_world->AddObject(std::unique_ptr<CGameObject>(object));
  return true;
}

void CGameMode::ShootArrowAtActor(const Vector3& from, std::uint32_t targetId, int delayTicks,
                                  int shooterJob) {
  if (m_world) CArrowEffect::ShootAtActor(*m_world, from, targetId, delayTicks, shooterJob);
}

void CGameMode::ShootArrowToGround(const Vector3& from, const Vector3& to, float) {
  if (m_world) CArrowEffect::ShootToGround(*m_world, from, to);
}

void CGameMode::SpawnMandraAttack(std::uint32_t targetId, int displayJob, float value) {
  if (!m_world) return;
  auto root = std::make_unique<CMandraAttackEffect>();
  root->SendMsg(nullptr, CMandraAttackEffect::kMsgStart, targetId, reinterpret_cast<std::intptr_t>(&value),
                displayJob, 0);
  m_world->AddObject(std::move(root));
}

void CGameMode::LaunchEffectAt(const Vector3& position, int effectId, int frames, int angle) {
  if (!m_world) return;
  auto launcher = std::make_unique<CDummyEffectLauncher>();
  CDummyEffectLauncher* raw = launcher.get();
  m_world->AddObject(std::move(launcher));
  raw->SendMsg(nullptr, CDummyEffectLauncher::kMsgStart, reinterpret_cast<std::intptr_t>(&position), effectId,
               frames, angle);
}

bool CGameMode::LaunchEffectBetween(int effectId, CGameObject* source, CGameObject* target, int extra) {
  if (!source || !target) return false;
  Vector3 from, to;
  if (!source->GetWorldPos(from) || !target->GetWorldPos(to)) return false;
  IEffectMgrLink& manager = EffectMgrLink();
  if (manager.HasEffectType(effectId)) {
    auto* owner = dynamic_cast<IStateActor*>(source);
    auto* aim = dynamic_cast<IStateActor*>(target);
    IStateEffect* effect = manager.LaunchEffect(owner, effectId, from, aim);
    if (!effect) return false;
    if (extra != -1) effect->SendMsg(IStateEffect::kMsgLevel, extra);
    // The first of a pair starts its second half the same way.
    if (effectId == kPairedEffect) manager.LaunchEffect(owner, kPairedEffectSecond, from, aim);
    return true;
  }
  auto* maker = dynamic_cast<CAbleToMakeEffect*>(source);
  ISkillEffect* effect = maker ? maker->LaunchEffect(effectId, 0.0f, 0.0f, 0.0f, 0) : nullptr;
  if (!effect) return false;
  effect->SendMsg(IStateEffect::kMsgVector, reinterpret_cast<std::intptr_t>(&to));
  if (extra != -1) effect->SendMsg(IStateEffect::kMsgLevel, extra);
  return true;
}

void CGameMode::LaunchEffectBetween(int effectId, IStateActor* source, IStateActor* target) {
  LaunchEffectBetween(effectId, dynamic_cast<CGameObject*>(source), dynamic_cast<CGameObject*>(target), -1);
}

void CGameMode::SpawnCorpse(const Vector3& position, const std::string& actName, const std::string& sprName,
                            int action, int frame, float angle) {
  if (!m_world) return;
  auto corpse = std::make_unique<CCorpse>();
  corpse->m_pos = position;
  corpse->LoadSprRes(sprName.c_str());
  corpse->LoadActRes(actName.c_str());
  corpse->m_baseAction = corpse->m_curAction = action;
  corpse->m_curFrame = frame;
  corpse->m_angle = angle;
  m_world->AddObject(std::move(corpse));
}

// ---- Windows that follow an actor ----

bool CGameMode::MayShowFollowingWindow(const CGameActor& actor) const {
  // Administrators see every actor's windows; others none over an actor that hides.
  if (IsAdminAccount(actor.m_actorId) ||
      IsAdminAccount(static_cast<std::uint32_t>(g_clientState.m_accountId)))
    return true;
  return !IsOptionHiddenBit1(actor.m_option) && !IsOptionHiddenBit2(actor.m_option) &&
         !IsOptionHiddenBit6(actor.m_option);
}

void CGameMode::AttachEmblemWnd(IStateActor* target, std::int32_t guildId, std::int32_t emblemVersion) {
  auto* actor = dynamic_cast<CGameActor*>(target);
  UIWindowMgr* windows = UIWindowMgr::GetInstance();
  if (!actor || !windows || guildId == 0 || actor->m_emblemWnd || !MayShowFollowingWindow(*actor)) return;
  auto* window = new UIEmblemWnd();
  window->SendMsg(nullptr, kFollowingWindowSetUp, actor->m_actorId, guildId, emblemVersion);
  windows->AddWindow(window);
  actor->m_emblemWnd = window;
}

void CGameMode::AttachWordDisplayWnd(CGameActor& actor) {
  UIWindowMgr* windows = UIWindowMgr::GetInstance();
  if (!windows || actor.m_wordWnd || !MayShowFollowingWindow(actor)) return;
  auto* window = new UIWordDisplayWnd();
  window->SendMsg(nullptr, kFollowingWindowSetUp, actor.m_actorId);
  windows->AddWindow(window);
  actor.m_wordWnd = window;
}

bool CGameMode::GetActorAnchor(std::uint32_t actorId, int& x, int& y) {
  if (!m_world) return false;
  const auto* actor = dynamic_cast<const CRenderObject*>(m_world->GetActorOrPlayer(actorId));
  if (!actor) return false;
  x = actor->m_screenX;
  y = actor->m_screenY;
  return x >= 0 && y >= 0 && x < UiScreenWidth() && y < UiScreenHeight();
}

std::string CGameMode::EmblemName(std::int32_t guildId, std::int32_t version) {
  return guildId > 0 ? g_clientState.MakeEmblemFileName(guildId, version) : std::string();
}

// The word under an actor of the other side on a battleground is its name: the one the appear packets
// or the name replies gave (a missing one is asked for, as a hovered actor's is). An actor of the
// player's own side, or an unknown one, has none.
std::string CGameMode::ActorWord(std::uint32_t actorId) {
  const CGameActor* actor = FindWorldActor(actorId);
  if (!actor || actor->m_battleSide == g_clientState.m_battleCamp) return std::string();
  std::string name = FindActorName(static_cast<int>(actorId));
  if (name.empty()) name = GetNameRecord(actorId).name;
  return name;
}

// ---- The NPC marks, the companions and the AI switches ----

bool CGameMode::GetNpcMark(std::uint32_t actorId, NpcMark& mark) {
  const auto it = m_npcMarks.find(actorId);
  if (it == m_npcMarks.end()) return false;
  mark = it->second;
  return true;
}

// The companions' control blocks in the client state: target id, selected cell, move-sent flag.
IGameModeLink::CompanionTarget CGameMode::GetCompanionTarget(int index) {
  if (index != 0 && index != 1) return {};
  const CompanionCommand& block = CompanionBlock(index);
  CompanionTarget t;
  t.exists = CompanionPresent(index);
  t.targetId = static_cast<std::uint32_t>(block.kind);
  t.movePending = block.pending != 0;
  t.moveX = block.targetX;
  t.moveY = block.targetY;
  return t;
}

void CGameMode::ClearCompanionMove(int index) {
  if (index != 0 && index != 1) return;
  CompanionCommand& block = CompanionBlock(index);
  block.pending = 0;
  block.targetX = block.targetY = 0;
}

// The companions' user-AI switches and the AI trace are the client state's "/hoai", "/merai" and
// "/traceai" options: they hold for the whole run, over map changes.
bool CGameMode::UserAiEnabled(int index) {
  if (index == 0) return g_clientState.onHoUserAI != 0;
  if (index == 1) return g_clientState.onMerUserAI != 0;
  return false;
}

bool CGameMode::AiTraceEnabled() {
  return g_clientState.m_isTraceAi != 0;
}

void CGameMode::SetAiTrace(bool on) {
  if (on && !m_aiTrace) {
    // The same file the scripts' "TraceAI" appends to, in the working folder.
    const std::filesystem::path file = std::filesystem::path(plat::WorkingFolder()) / "TraceAI.txt";
    std::ofstream(file, std::ios::binary | std::ios::trunc);
  }
  m_aiTrace = on;
  g_clientState.m_isTraceAi = on ? 1 : 0;
}

// ---- Skill ranges and walk targets ----

bool CGameMode::IsWalkableCell(int cellX, int cellY) {
  const C3dAttr* attr = m_world ? m_world->attr : nullptr;
  if (!CellOpen(attr, cellX, cellY) || !m_world->player) return false;
  // Free: no actor stands on it.
  for (CGameObject* object : m_world->Actors()) {
    Vector3 p;
    if (!object->GetWorldPos(p)) continue;
    int x = 0, y = 0;
    WorldToCell(p.x, p.z, x, y);
    if (x == cellX && y == cellY) return false;
  }
  // Reachable from the player's place.
  Vector3 from;
  if (!m_world->player->GetWorldPos(from)) return false;
  int px = 0, py = 0, subX = 0, subY = 0;
  WorldToCellFine(from.x, from.z, px, py, subX, subY);
  if (px == cellX && py == cellY) return true;
  g_cellPathFinder.attr = attr;
  CActorPath path;
  return g_cellPathFinder.FindPath(plat::TimeGetTime(), px, py, subX, subY, cellX, cellY, kProbeSpeed, path);
}

bool CGameMode::FindReachableCell(int& cellX, int& cellY) {
  if (!m_world || !m_world->player) return false;
  Vector3 from;
  if (!m_world->player->GetWorldPos(from)) return false;
  int px = 0, py = 0;
  WorldToCell(from.x, from.z, px, py);
  const std::int64_t dx = std::int64_t{px} - cellX, dy = std::int64_t{py} - cellY;
  const std::int64_t steps = std::max(std::llabs(dx), std::llabs(dy));
  // A cell of the line k steps before the player (rounded to the nearest cell).
  const auto back = [steps](std::int64_t player, std::int64_t d, std::int64_t k) {
    if (steps == 0) return player;
    const std::int64_t n = d * k;
    return player - (n >= 0 ? n + steps / 2 : n - steps / 2) / steps;
  };
  const auto tryCell = [this, &cellX, &cellY](std::int64_t x, std::int64_t y) {
    if (x < 0 || y < 0 || x > 0x7FFFFFFF || y > 0x7FFFFFFF) return false;
    if (!IsWalkableCell(static_cast<int>(x), static_cast<int>(y))) return false;
    cellX = static_cast<int>(x);
    cellY = static_cast<int>(y);
    return true;
  };
  // The line from the cell toward the player, step by step; its part beyond the path finder's reach
  // of the player is skipped (a script may name a cell far off the map).
  for (std::int64_t k = std::min(steps, kReachCells); k >= 0; --k) {
    const std::int64_t x = back(px, dx, k), y = back(py, dy, k);
    if (tryCell(x, y)) return true;
    for (const auto& step : kNeighbourSteps)
      if (tryCell(x + step[0], y + step[1])) return true;
  }
  return false;
}
