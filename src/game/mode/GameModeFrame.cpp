// One pass of the game mode: packets, replay clock, input, the server tick, the logic ticks, weather,
// drawing and the stat-raise queue.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "actor/PcScriptAnswers.h"
#include "core/FrameTimer.h"
#include "core/MainWindow.h"
#include "core/SceneOverlays.h"
#include "core/SoundMgr.h"
#include "core/TimeScheduler.h"
#include "core/Trace.h"
#include "core/WindowIds.h"
#include "core/WindowMessages.h"
#include "core/WindowMgrLink.h"
#include "game/GameGlobals.h"
#include "game/mode/GameMode.h"
#include "game/mode/MapWeather.h"
#include "net/Connection.h"
#include "platform/api/Clock.h"
#include "render/DCSurface.h"
#include "render/DisplayDevice.h"
#include "render/Presentation.h"
#include "render/SceneRenderer.h"
#include "render/SpriteCache.h"
#include "render/Texture.h"
#include "state/ChatBanLog.h"
#include "state/ClientState.h"
#include "state/EffectMgrLink.h"
#include "ui/ReplayLink.h"
#include "ui/UIWindowMgr.h"
#include "world/3dGround15.h"
#include "world/ActorPickNode.h"
#include "world/GameObject.h"
#include "world/View.h"
#include "world/World.h"

namespace {

constexpr int kPositionalFar = 250;
constexpr int kPositionalNear = 40;
constexpr std::uint32_t kDebugSecond = 1000;
constexpr int kDebugLineHeight = 12;
constexpr std::uint32_t kChatBanNameRetryMs = 1000;
// The mode message that asks the server for the name behind a chat-ban record's id.
constexpr int kModeMsgChatBanName = 167;

void PutU16(std::vector<std::uint8_t>& p, std::size_t at, std::uint32_t v) {
  p[at] = static_cast<std::uint8_t>(v);
  p[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

}  // namespace

void CGameMode::OnUpdate() {
  // 1-2. Window messages, then the packets.
  PumpWindowMessages();
  ProcessPackets();
  // 3. The replay clock; the playback bar hears when the playback reached its end.
  if (!ReplayLink().Advance()) WindowMgrLink().SendToWindow(kReplayControlWnd, kWndMsgReplaySwap);
  // 4. While the mode runs: scheduler, input, following, sounds, music, the server tick, the ticks.
  if (loopFlag) {
    if (CTimeScheduler* scheduler = CTimeScheduler::GetInstance()) scheduler->Tick();
    ProcessInput();
    PollFollowTarget();
    PlayPositionalSounds();
    if (CSoundMgr* sound = GetSoundMgr(); sound && sound->restoreMapMusic && sound->IsBgmFinished()) {
      sound->restoreMapMusic = false;
      sound->SetMapBgm(g_clientState.GetMapBgmName(m_worldName));
    }
    if (g_frameTicks > 0) {
      SendTickRequest(false);
      UpdateChatBanNames();
      const std::uint32_t now = plat::TimeGetTime();
      // The first check (no expiry time yet) is due at once, however long the clock has run.
      if (TextureExpiryTime == 0 || plat::ClockReached(now, TextureExpiryTime)) {
        TextureExpiryTime = now + kTextureExpiryInterval;
        ExpireCachedTextures();
      }
    }
    const int ticks = std::min(GetElapsedFrameTicks(), MaxFrameCatchUpTicks());
    g_frameTicks = ticks;
    ProcessInput();
    RunLogicTicks(ticks);
  }
  // 5. Surfaces lost with the display come back.
  UIWindowMgr* windows = UIWindowMgr::GetInstance();
  if (g_mainWindow.restoreSurfaces) {
    g_mainWindow.restoreSurfaces = false;
    g_displayDevice.RestoreAllSurfaces();
    if (windows) windows->RefreshAllWindows();
  }
  // 6. The weather.
  g_mapWeather.Process();
  UpdateHook();
  ExpireBalloonNotice();
  // 7. An inactive full-screen window draws nothing and sends nothing.
  if (!g_mainWindow.appActive && IsFullScreenDisplay()) return;
  // 8. The frame.
  if (ShouldRenderFrame()) {
    CreatePendingTextures();
    if (g_renderer) g_renderer->ClearBeforeDraw(m_backgroundColour);
    g_actorPickRoot.Clear();
    if (m_view) {
      // The crowd's layer questions go to the script once a frame.
      CPcScriptAnswers::Scope answers;
      m_view->Render();
    }
    DrawSeeThroughCells();
    DrawOverlaysUnderWindows();
    if (windows) {
      windows->RecenterWallpaper();
      windows->RenderWindows();
    }
    DrawOverlaysOverWindows();
    DrawCursor();
    // The aimed skill's level stands over the cursor.
    m_overlayQuads.clear();
    m_overlaySprites.clear();
    DrawAimedSkillLevel();
    FlushOverlays();
    FadeIn();
    if (g_renderer && g_renderer->DrawScene()) {
      DrawDebugLine();
      DrawOverlays();
    }
    if (FrameStatsRequested) g_presenter.DrawFrameStats();
    g_presenter.Present(true);
  }
  // 9-10. A requested screenshot, then the stat raises.
  TakeScreenshot();
  SendPendingStatRaises();
}

void CGameMode::RunLogicTicks(int ticks) {
  for (int i = 0; i < ticks; ++i) {
    EffectMgrLink().Update();
    if (m_world) m_world->Process();
    if (m_world && m_world->ground) m_world->ground->StepWater();
    if (m_view) m_view->Process();
  }
  if (ticks == 0) {
    if (m_world) m_world->Process();
    if (m_view) m_view->Process();
  }
}

void CGameMode::SendTickRequest(bool force) {
  const std::uint32_t now = plat::TimeGetTime();
  if (!force && static_cast<std::int32_t>(now - (m_lastTickRequestTime + kTickRequestInterval)) <= 0) return;
  m_tickReplyPending = 0;
  m_lastTickRequestTime = now;
  std::vector<std::uint8_t> p(6);
  PutU16(p, 0, kReqServerTick);
  PutU16(p, 2, now & 0xFFFF);
  PutU16(p, 4, now >> 16);
  SendRequest(std::move(p));
}

void CGameMode::PlayPositionalSounds() {
  const std::uint32_t now = plat::TimeGetTime();
  CSoundMgr* sound = GetSoundMgr();
  for (PositionalSound& entry : m_positionalSounds) {
    if (!plat::ClockReached(now, entry.nextTime)) continue;
    // The interval is the packet's: one past the clock's signed range waits as long as it can.
    entry.nextTime = plat::ClockAfter(now, entry.interval);
    if (!sound) continue;
    if (entry.actorId == 0) {
      sound->PlayWave(entry.wave.c_str(), 0.0f, 0.0f, 0.0f, kPositionalFar, kPositionalNear, 1.0f);
      continue;
    }
    CGameObject* actor = m_world ? m_world->GetActorOrPlayer(entry.actorId) : nullptr;
    Vector3 from, player;
    if (!actor || !actor->GetWorldPos(from)) continue;
    if (!m_world->player || !m_world->player->GetWorldPos(player)) continue;
    sound->PlayWave(entry.wave.c_str(), player.x - from.x, 0.0f, player.z - from.z, kPositionalFar,
                    kPositionalNear, 1.0f);
  }
}

void CGameMode::SendPendingStatRaises() {
  for (int i = 0; i < 6; ++i) {
    if (m_pendingStatRaises[i] == 0 || m_playerDead) continue;
    std::vector<std::uint8_t> p(5);
    PutU16(p, 0, kReqStatusRaise);
    PutU16(p, 2, kStatusRaiseIds[i]);
    p[4] = 1;
    SendRequest(std::move(p));
    --m_pendingStatRaises[i];
  }
}

void CGameMode::UpdateChatBanNames() {
  CClientState& state = g_clientState;
  const std::uint32_t now = plat::TimeGetTime();
  // Names still unknown are asked for again at most once a second. (The ids are copied first: the
  // message may change the list.)
  std::vector<std::int32_t> due;
  for (auto& [id, askedAt] : state.m_prohibitLog3) {
    if (static_cast<std::int32_t>(now - askedAt) <= static_cast<std::int32_t>(kChatBanNameRetryMs)) continue;
    askedAt = now;
    due.push_back(id);
  }
  for (std::int32_t id : due) SendMsg(kModeMsgChatBanName, id);
  // Every received name goes into the records of its id.
  for (ChatBanRecord& record : state.m_prohibitLog)
    for (const auto& [id, name] : state.m_chatBanNameReplies)
      if (id == record.targetId) SetChatBanText(record.charName, name.c_str());
}

void CGameMode::DrawDebugLine() {
  if (!DebugLineOn) return;
  const std::uint32_t now = plat::TimeGetTime();
  ++m_debugFrames;
  // The first second (none begun yet) ends at once, however long the clock has run.
  if (m_debugSecondStart == 0 ||
      static_cast<std::int32_t>(now - m_debugSecondStart) >= static_cast<std::int32_t>(kDebugSecond)) {
    m_debugFramesLatched = m_debugFrames;
    m_debugFrames = 0;
    m_debugSecondStart = now;
  }
  char line[32];
  std::snprintf(line, sizeof line, "frame:%3d", m_debugFramesLatched);
  DrawTextOnBackBuffer(0, 0, line, 0);
  std::snprintf(line, sizeof line, "ping:%3d", WalkPingMs);
  DrawTextOnBackBuffer(0, kDebugLineHeight, line, 0);
  std::snprintf(line, sizeof line, "db ping:%3d", DbPingMs);
  DrawTextOnBackBuffer(0, 2 * kDebugLineHeight, line, 0);
}
