#include "game/mode/GameMode.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <memory>
#include <thread>

#include "actor/MousePointer.h"
#include "actor/RenderObject.h"
#include "core/FrameTimer.h"
#include "core/MainWindow.h"
#include "core/ModeController.h"
#include "core/SoundMgr.h"
#include "core/Trace.h"
#include "core/WindowIds.h"
#include "core/WindowMessages.h"
#include "core/WindowMgrLink.h"
#include "game/GameGlobals.h"
#include "game/mode/MapWeather.h"
#include "net/Connection.h"
#include "net/VelConnection.h"
#include "render/Presentation.h"
#include "render/SceneRenderer.h"
#include "render/SpriteCache.h"
#include "render/TextureMgr.h"
#include "res/3dAttr.h"
#include "res/ResourceCache.h"
#include "state/ClientState.h"
#include "state/EffectMgrLink.h"
#include "state/StateWorldLink.h"
#include "ui/ReplayLink.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiState.h"
#include "world/ActorPickNode.h"
#include "world/CellPathFinder.h"
#include "world/GameObject.h"
#include "world/View.h"
#include "world/World.h"

namespace {

constexpr std::uint16_t kCooldownChunk = 17;
// Whispers of a name on the refusal list are refused again with this chat command.
constexpr int kCommandRefuseWhispers = 18;
constexpr std::uint32_t kBlack = 0xFF000000u;
constexpr std::uint32_t kAutoSaveColour = 0x0000FFFF;
constexpr int kAdminRight = 7;
// The interface folder's "map" folder, named in code page 949 as the archives name it.
constexpr const char* kMinimapFolder = "\xC0\xAF\xC0\xFA\xC0\xCE\xC5\xCD\xC6\xE4\xC0\xCC\xBD\xBA\\map\\";

}  // namespace

CGameMode::CGameMode(CConnection* connection) : connection_(connection) {}

CGameMode::~CGameMode() = default;

CView* CGameMode::MakeView() {
  return new CView();
}

CConnection* CGameMode::Connection() {
  // A replay's playback speaks to no server: no socket is polled, written, dialled or closed then.
  if (IsReplayPlayback()) return nullptr;
  return connection_ ? connection_ : CVelConnection::GetInstance();
}

void CGameMode::SendRequest(std::vector<std::uint8_t> packet) {
  if (packet.size() < 2) return;
  Trace("request 0x" +
        [&] {
          char hex[8];
          std::snprintf(hex, sizeof hex, "%04X", packet[0] | packet[1] << 8);
          return std::string(hex);
        }() +
        " (" + std::to_string(packet.size()) + " bytes)");
  if (CConnection* connection = Connection())
    connection->Send(static_cast<int>(packet.size()), packet.data());
}

void CGameMode::OpenWindow(int id) {
  if (UIWindowMgr* windows = UIWindowMgr::GetInstance()) windows->MakeWindow(id);
}

void CGameMode::DestroyMapWindows() {
  if (UIWindowMgr* windows = UIWindowMgr::GetInstance()) windows->DestroyWindowsForMapChange();
}

// ---- Init ----

void CGameMode::OnInit(const char* worldName) {
  CClientState& state = g_clientState;
  // 1. The chat history restarts; the player's own name is known under its id.
  m_chatHistoryCount = 0;
  const auto self = static_cast<std::uint32_t>(state.m_accountId);
  if (m_actorNames.find(self) == m_actorNames.end()) m_actorNames[self] = state.GetCharName();
  // 2. No boss marker.
  m_bossMarkerX = m_bossMarkerY = -1;
  m_bossMarkerShown = 0;
  Trace("game init 2: boss marker hidden");
  // 3. At the start of a playback the cooldowns come back first, before the world exists.
  if (ReplayLink().GetState() == ReplayState::kPlayStopped) {
    RestoreCooldownSnapshot(ReplayLink().ReadChunk(kCooldownChunk));
    Trace("game init 3: cooldown snapshot");
  }
  // 4. The first appearance override goes.
  state.ResetAppearanceOverrides(1, 0, 0);
  // 5. The world and the view.
  m_world = new CWorld();
  m_world->gameMode = this;
  m_view = MakeView();
  m_view->world = m_world;
  // 6. The world name (at most 39 bytes) and the minimap's bitmap.
  const char* name = worldName ? worldName : "";
  std::strncpy(m_worldName, name, sizeof m_worldName - 1);
  m_worldName[sizeof m_worldName - 1] = '\0';
  const std::size_t nameLength = std::strlen(m_worldName);
  const std::string base(m_worldName, nameLength > 4 ? nameLength - 4 : 0);
  std::snprintf(m_minimapBitmapName, sizeof m_minimapBitmapName, "%s%s.bmp", kMinimapFolder, base.c_str());
  Trace(std::string("game init 6: world ") + m_worldName);
  // 7. The loading screen shows while the map loads.
  if (g_renderer) g_renderer->ClearBeforeDraw(kBlack);
  state.m_weight = 0;
  state.RedrawWindows();
  state.m_maxWeight = 0;
  state.RedrawWindows();
  UIWindowMgr* windows = UIWindowMgr::GetInstance();
  if (windows) windows->SetWallpaper(nullptr);
  DestroyMapWindows();
  if (!ReplayLink().IsSeeking()) OpenWindow(kLoadingWnd);
  WindowMgrLink().SendMsg(kMgrLoadingValue, 0, 0, 0, 0);
  WindowMgrLink().RecenterWallpaper();
  WindowMgrLink().RenderWindows();
  if (g_renderer) g_renderer->DrawScene();
  g_presenter.Present(true);
  Trace("game init 7: loading window");
  // 8. The camera back to its start, then the map.
  m_view->ResetCamera();
  m_world->LoadMap();
  m_pickFlag = 0;
  Trace("game init 8: map loaded");
  // 9. The camera of this map and the ground cursor.
  SetupCamera();
  CreateMousePointer();
  Trace("game init 9: camera and mouse pointer");
  // 10. The map's music.
  if (CSoundMgr* sound = GetSoundMgr()) sound->SetMapBgm(state.GetMapBgmName(m_worldName));
  // 11. Model lighting on (the light table is read, its value not used).
  (void)state.GetMapObjLight(m_worldName);
  g_mapWeather.modelLightingFlag = 1;
  // 12. Background colour and fog.
  m_backgroundColour = BackgroundColourFor(m_worldName);
  if (g_renderer) g_renderer->backgroundColour = m_backgroundColour;
  ApplyFog(state.m_isFogOn != 0);
  Trace("game init 12: background colour and fog");
  // 13. The replay's per-map counters start again, unless recording or playing is held.
  const ReplayState replay = ReplayLink().GetState();
  if (replay != ReplayState::kRecordingHeld && replay != ReplayState::kPlayingHeld)
    ReplayLink().ResetPlayCounters();
  // 14. Attachments of an unfinished mail go back to the inventory.
  state.ReturnMailAttachments();
  state.ClearMailAttachments();
  // 15. Map entry.
  EnterMap();
  Trace("game init 15: map entered");
  // 16. The server refuses the whispers of the refused names again. (A copy: the command may change
  //     the list.)
  const std::list<std::string> refused = state.GetWhisperBlockList();
  for (const std::string& name : refused) {
    const std::string args[3] = {name, std::string(), std::string()};
    ExecuteChatCommand(kCommandRefuseWhispers, args);
  }
  // 17. The frame timer and the per-run counters.
  ResetFrameTimer();
  m_continuousAttack = 0;
  m_chatBurstCount = 0;
  m_timerDisplayStart = 0;
  // 18. Automatic chat saving announced to its administrators.
  if (state.m_isAutoSaveChat && state.IsAdminFor(kAdminRight))
    WindowMgrLink().AddChatLine("Now Auto chat Save System is ENABLED.", kAutoSaveColour);
  // 19. The guild window made once and closed (it settles its tab).
  OpenWindow(kGuildAuxWnd);
  if (windows) windows->DeleteWindow(kGuildAuxWnd);
  // 20. The world map's rectangles fit the screen, once a run.
  if (!state.m_mapPosTable.scaled) {
    state.m_mapPosTable.scaled = state.ScaleMapPosTable(UiScreenWidth(), UiScreenHeight());
    Trace("game init 20: map position table scaled");
  }
  // 21. The cash shop's lists, when none came yet.
  if (state.AreMiscListsEmpty()) SendRequest({0xC9, 0x08});
  // 22. At the start of a playback, the rest of the snapshot.
  if (ReplayLink().GetState() == ReplayState::kPlayStopped) {
    RestoreReplaySnapshots();
    // The playback starts unpaused: its first resume starts the clock rather than shifting it.
    m_replayPauseTime = 0;
    Trace("game init 22: replay snapshot");
  }
  Trace("game init 22: done");
}

// ---- Run ----

int CGameMode::Run() {
  while (loopFlag) {
    if (g_mainWindow.windowClosed) break;
    UIWindowMgr* windows = UIWindowMgr::GetInstance();
    if (!windows || !windows->IsModalRunning()) {
      if (nextSubState != -1) {
        const int next = nextSubState;
        subState = next;
        subStateCounter = 0;
        nextSubState = -1;
        OnChangeState(next);
      }
    }
    OnUpdate();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  FadeOut(0);
  m_lastMouseX = m_lastMouseY = 0;
  return 1;
}

void CGameMode::OnChangeState(int) {}

// ---- Exit ----

void CGameMode::OnExit() {
  CClientState& state = g_clientState;
  // 1. A recording is finished and closed before anything it reads goes. One held over a map change
  //    goes on in the next map's game mode; it is closed here only when the game is left.
  StopReplayRecording();
  const bool nextMapFollows = g_modeController.running == 1 && g_modeController.pendingType == kModeGame;
  if (ReplayLink().GetState() == ReplayState::kRecordingHeld && !nextMapFollows) ReplayLink().Close();
  Trace("game exit 1: recording closed");
  // 2. Silence.
  if (CSoundMgr* sound = GetSoundMgr()) sound->StopAllSamples();
  // 3. The world (its loader joined first) and the view go; from here the mode answers no world and no
  //    view.
  CWorld* world = m_world;
  CView* view = m_view;
  const float elevation = view ? view->latitude : -45.0f, distance = view ? view->distance : 300.0f;
  m_world = nullptr;
  m_view = nullptr;
  m_mousePointer = nullptr;
  if (world) {
    world->WaitModelLoader();
    world->ExitMap();
    delete world;
  }
  delete view;
  Trace("game exit 3: world and view deleted");
  // 4. No picks remain; the path finder forgets the cells of the world that went.
  g_actorPickRoot.Clear();
  g_cellPathFinder.attr = nullptr;
  // 5. The map's resources and cached textures.
  CResourceCache& cache = GetResourceCache();
  cache.UnloadByExtension("rsm");
  cache.UnloadByExtension("rsw");
  cache.UnloadByExtension("gat");
  cache.UnloadExpired();
  g_texMgr.PurgeUnused();
  // The map's minimap bitmap, loaded at full size for this map, goes with it.
  if (CTexture* minimap = g_texMgr.FindTexture(m_minimapBitmapName)) g_texMgr.ReleaseTexture(minimap);
  if (g_renderer) g_renderer->ResetRenderLists();
  ReleaseCachedTextures();
  // 6. The shortcut bar's items and the skills' use levels are saved.
  if (UIWindowMgr* windows = UIWindowMgr::GetInstance()) {
    windows->SaveShortcutItems();
    windows->SaveSkillUseLevels();
    Trace("game exit 6: shortcut items and skill levels saved");
  }
  // 7. The name balloon's place.
  WriteNameBalloonPos();
  // 8. The camera of this kind of map is kept for the next one.
  if (m_isOutdoorMap) {
    state.m_outdoorViewLatitude = elevation;
    state.m_outdoorViewDistance = distance;
  } else {
    state.m_indoorViewLatitude = elevation;
    state.m_indoorViewDistance = distance;
  }
  // 9. The automatic chat log ends with the map.
  if (m_chatLogFile) {
    m_chatLogFile.reset();
    Trace("game exit 9: chat log closed");
  }
  // 10. The effects and the per-map lists (the skill levels still expected from the server).
  EffectMgrLink().Clear();
  state.ClearSkillRaiseTables();
  // 11. What the character keeps over map changes goes when the game is left (for the character
  //     selection, the login or the end of the program): the next character starts without it.
  if (!nextMapFollows) ForgetCharacterValues();
  Trace("game exit 10: done");
}

// ---- Helpers ----

void CGameMode::ForgetCharacterValues() {
  s_skillCooldowns.clear();
  s_status824Value = 0;
  CRenderObject::monsterLook = false;
  // The rank the player held: the next character's first rank packet is compared with none.
  g_gameGlobals.PlayerRank = 0;
  g_gameGlobals.RankOneTime = 0;
}

void CGameMode::ClearDragObject() {
  m_dragObject = DragObject();
}

void CGameMode::CreateMousePointer() {
  if (!m_world) return;
  auto pointer = std::make_unique<CMousePointer>();
  m_mousePointer = pointer.get();
  m_world->AddObject(std::move(pointer));
}

void CGameMode::ResetWorldForSameMap() {
  if (!m_world) return;
  m_mousePointer = nullptr;
  m_world->ClearObjects();
  m_world->CreatePlayer();
  m_world->CreateMapObjects();
  g_mapWeather.ForgetWeather();
  CreateMousePointer();
  Vector3 at;
  if (m_view && m_world->player && m_world->player->GetWorldPos(at))
    m_view->target = m_view->requestedTarget = at;
}

void CGameMode::RefreshPlayerWindows() {
  if (*m_playerGauge) (*m_playerGauge)->Invalidate();
  if (WindowMgrLink().IsWindowOpen(kMessengerGroupWnd))
    WindowMgrLink().SendToWindow(kMessengerGroupWnd, kWndMsgNotice, kMessengerGroupWnd,
                                 g_clientState.m_accountId);
}

// ---- What the layers below ask ----

bool CGameMode::IsRunning() {
  return loopFlag && m_world != nullptr;
}

void CGameMode::SetIdValue(int id, std::int32_t first, std::int32_t second) {
  m_idValues[id] = {first, second};
}

ChatRoomInfo* CGameMode::GetChatRoomInfo() {
  return &m_chatRoom;
}

std::string CGameMode::FindActorName(int actorId) {
  const auto it = m_actorNames.find(static_cast<std::uint32_t>(actorId));
  return it == m_actorNames.end() ? std::string() : it->second;
}

IStateActor* CGameMode::PlayerActor() {
  return m_world ? dynamic_cast<IStateActor*>(m_world->player) : nullptr;
}

void CGameMode::WorldToCell(float x, float z, int& cellX, int& cellY) {
  ::WorldToCell(m_world, x, z, cellX, cellY);
}

void CGameMode::CellToWorld(int cellX, int cellY, float& x, float& z) {
  ::CellToWorld(m_world, cellX, cellY, x, z);
}

void CGameMode::CellToWorldFine(int cellX, int cellY, int subX, int subY, float& x, float& z) {
  ::CellToWorldFine(m_world, cellX, cellY, subX, subY, x, z);
}

void CGameMode::WorldToCellFine(float x, float z, int& cellX, int& cellY, int& subX, int& subY) {
  ::WorldToCellFine(m_world, x, z, cellX, cellY, subX, subY);
}

float CGameMode::GroundHeight(float x, float z) {
  if (!m_world || !m_world->attr) return 0.0f;
  const C3dAttr& attr = *m_world->attr;
  // A place off the grid has the height of the nearest edge cell.
  const float s = static_cast<float>(attr.cellSize);
  const float halfW = static_cast<float>(attr.width) * s * 0.5f,
              halfH = static_cast<float>(attr.height) * s * 0.5f;
  const float inset = s * 0.001f;
  if (attr.width > 0 && attr.height > 0 && std::isfinite(x) && std::isfinite(z)) {
    x = std::clamp(x, -halfW, halfW - inset);
    z = std::clamp(z, -halfH, halfH - inset);
  }
  return attr.GetHeight(x, z);
}

void CGameMode::SetPendingTarget(int first, int second) {
  if (first != -1) m_pendingTarget[0] = first;
  if (second != -1) m_pendingTarget[1] = second;
}

bool CGameMode::EffectsEnabled() {
  return true;
}

// The simplified-effects switch is map flag A: the player's own setting (option 229) on each map, forced
// on by the map kinds and types that ask for it.
bool CGameMode::SimplifiedEffects() {
  return g_clientState.m_mapFlags[0] != 0;
}

// The level aura's form is the "/aura" option of the client state: 1 the full aura, 0 the lighter one.
int CGameMode::AuraOption() {
  return g_clientState.m_isAuraOn;
}

// The "/miss" switch: a hit that does no damage shows its marker over the actor.
bool CGameMode::ZeroDamageMarkerShown() {
  return g_clientState.m_bMakeMissEffect != 0;
}

bool CGameMode::ClientOption229() {
  return Option229 != 0;
}

// Statuses 149 and 160 darken the map: the weather's night tint fades the models toward half light
// while set and back when cleared.
void CGameMode::SetMapDarkness(bool dark) {
  m_mapDarkness = dark;
  g_mapWeather.SetNight(dark);
}

std::string CGameMode::GetWorldFileName() {
  return m_worldName;
}

void CGameMode::SetMapBounds(const std::int32_t bounds[4]) {
  for (int i = 0; i < 4; ++i) m_mapBounds[i] = bounds[i];
}

void CGameMode::GetStartCell(int& cellX, int& cellY) {
  cellX = g_clientState.m_posX;
  cellY = g_clientState.m_posY;
}

int CGameMode::GetTicksInFrame() {
  return g_frameTicks;
}

CView* CGameMode::GetView() {
  return m_view;
}

CWorld* CGameMode::GetWorld() {
  return m_world;
}
