// Map entry and the settings each map takes from its world name: camera, background colour, fog,
// windows, the map server's announcement and the weather.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/Mouse.h"
#include "core/MsgStringTable.h"
#include "core/SetupRegistry.h"
#include "core/SoundMgr.h"
#include "core/Trace.h"
#include "core/WindowIds.h"
#include "core/WindowMessages.h"
#include "core/WindowMgrLink.h"
#include "game/GameGlobals.h"
#include "game/mode/GameMode.h"
#include "game/mode/MapWeather.h"
#include "platform/api/Clock.h"
#include "render/RenderGlobals.h"
#include "render/SceneRenderer.h"
#include "res/RegistryKey.h"
#include "res/RemakeGlobal.h"
#include "res/ServiceSettings.h"
#include "state/ClientState.h"
#include "state/GuildInfo.h"
#include "state/StateGlobals.h"
#include "state/TipOfTheDay.h"
#include "ui/ReplayLink.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiState.h"
#include "world/ActorPickNode.h"
#include "world/CellPathFinder.h"
#include "world/GameObject.h"
#include "world/View.h"
#include "world/World.h"
#include "world/WorldGlobals.h"

namespace {

constexpr float kIndoorRotation = 45.0f;
constexpr float kIndoorMargin = 10.0f;
constexpr float kOutdoorMargin = 20.0f;
constexpr float kBaseElevation = -45.0f;
constexpr std::uint32_t kWelcomeColour = 0xFFE6E6;
constexpr int kWelcomeText = 22;
constexpr int kModeMsgGauge = 41;
constexpr int kModeMsgChat = 42;
constexpr int kModeMsgMapEntryNotice = 162;
constexpr std::uint32_t kRequestGrace = 2000;
// The pick tree at map entry: the root and its four quadrants.
constexpr int kPickTreeLevels = 1;
// The chat commands whose option flags the option commands set: the sound manager's two, the game
// layer's own, and those of the client state.
enum : int {
  kOptionMusic = 7,
  kOptionSound = 11,
  kOptionFixedCamera = 54,
  kOptionTextDraw = 108,
  kOptionLightmap = 119,
  kOption197 = 197,
  kOption229 = 229,
};
constexpr int kStateOptionCommands[] = {8,   45,  46,  47,  53,  60,  105, 106, 109, 113, 114,
                                        120, 121, 136, 141, 148, 164, 165, 167, 174, 201};
const char* const kNameBalloonKey = "NameBaloon";
const char* const kNameBalloonValue = "POS";

// One colour and the world names that take it; "~" names compare by their base name.
struct ColourRow {
  std::uint32_t colour;
  std::vector<const char*> worlds;
};

const std::vector<ColourRow>& ColourRows() {
  static const std::vector<ColourRow> rows = {
      {0xFF99CCFF, {"yuno.rsw",        "valkyrie.rsw",   "rwc01.rsw",      "himinn.rsw",     "airplane.rsw",
                    "airplane_01.rsw", "sch_gld.rsw",    "bat_fild02.rsw", "que_qsch01.rsw", "gld2_ald.rsw",
                    "que_qsch02.rsw",  "que_qsch03.rsw", "que_qsch04.rsw", "que_qsch05.rsw", "que_qaru01.rsw",
                    "que_qaru02.rsw",  "que_qaru03.rsw", "que_qaru04.rsw", "que_qaru05.rsw", "bat_b01.rsw",
                    "bat_b02.rsw",     "bat_b03.rsw",    "bat_b04.rsw",    "bat_b05.rsw",    "2009rwc_03.rsw",
                    "2009rwc_07.rsw"}},
      {0xFF6699CC,
       {"gonryun.rsw", "gon_dun02.rsw", "ra_temsky.rsw", "que_temsky.rsw", "sky1.rsw", "defence02.rsw"}},
      {0xFFE0D5C2, {"thana_boss.rsw"}},
      {0xFF290086, {"bif_dun01.rsw"}},
      {0xFF0F3A93, {"bif_fild01.rsw"}},
      {0xFF061523, {"ecl_fild01.rsw", "dali.rsw", "dali02.rsw"}},
      {0xFF13003B, {"bif_fild02.rsw"}},
  };
  return rows;
}

bool IsOneOf(const char* name, const std::vector<const char*>& names) {
  return std::any_of(names.begin(), names.end(), [name](const char* n) { return std::strcmp(n, name) == 0; });
}

// The weather table: the first row whose names hold the world decides.
enum class WeatherCall { kSnow, kType, kTypeThen9, kCrack, kFirstSp };
struct WeatherRow {
  std::vector<const char*> worlds;
  WeatherCall call;
  int type;
};

const std::vector<WeatherRow>& WeatherRows() {
  static const std::vector<WeatherRow> rows = {
      {{"xmas_fild01.rsw", "xmas.rsw"}, WeatherCall::kSnow, 0},
      {{"gef_fild07.rsw", "mjolnir_01.rsw"}, WeatherCall::kType, 0},
      {{"yuno.rsw", "gonryun.rsw", "gon_dun02.rsw", "ra_temsky.rsw", "que_temsky.rsw", "sch_gld.rsw",
        "bat_fild02.rsw", "bat_b01.rsw", "bat_b02.rsw", "bat_b03.rsw", "bat_b04.rsw", "bat_b05.rsw",
        "gld2_ald.rsw", "2009rwc_03.rsw", "2009rwc_07.rsw", "sky1.rsw"},
       WeatherCall::kType,
       1},
      {{"valkyrie.rsw", "rwc01.rsw", "himinn.rsw", "que_qsch01.rsw", "que_qsch02.rsw", "que_qsch03.rsw",
        "que_qsch04.rsw", "que_qsch05.rsw", "que_qaru01.rsw", "que_qaru02.rsw", "que_qaru03.rsw",
        "que_qaru04.rsw", "que_qaru05.rsw"},
       WeatherCall::kType,
       2},
      {{"einbroch.rsw"}, WeatherCall::kType, 3},
      {{"thana_boss.rsw", "moc_fild22.rsw", "moc_fild22b.rsw"}, WeatherCall::kType, 5},
      {{"airplane.rsw", "airplane_01.rsw"}, WeatherCall::kType, 4},
      {{"bif_fild01.rsw", "bif_fild02.rsw", "bif_dun01.rsw", "ecl_fild01.rsw", "dali.rsw", "dali02.rsw",
        "d_mond03.rsw"},
       WeatherCall::kType,
       9},
      {{"t_crack.rsw"}, WeatherCall::kCrack, 0},
      {{"first_sp.rsw"}, WeatherCall::kFirstSp, 0},
  };
  return rows;
}

// The selected server's name as one registry key component: separators and control bytes become "_".
std::string ServerKeyComponent(const std::string& name) {
  std::string out = name;
  for (char& c : out) {
    const auto b = static_cast<unsigned char>(c);
    if (c == '\\' || c == '/' || b < 0x20 || b == 0x7F) c = '_';
  }
  return out;
}

// The first control of a window (depth first) that takes typed text and can be seen: shown, and not
// parked out of sight (the chat window moves its input line to negative places while its input bar is
// closed, when the keys are hot keys).
UIWindow* FirstTextControl(UIWindow* window) {
  for (UIWindow* child : window->Children()) {
    if (!child->IsShown()) continue;
    if (child->TakesTextInput() && child->X() >= 0 && child->Y() >= 0) return child;
    if (UIWindow* inner = FirstTextControl(child)) return inner;
  }
  return nullptr;
}

// Gives the keyboard to the chat window's edit line, when the chat window is there and shown (a hidden
// one, as a replay without its chat keeps it, would take the keys out of sight).
void FocusChatEdit(UIWindowMgr& windows) {
  UIWindow* chat = windows.GetWindow(kNewChatWnd);
  if (!chat || !chat->IsShown()) return;
  if (UIWindow* edit = FirstTextControl(chat)) windows.SetFocusWindow(edit);
}

std::string NameBalloonKeyPath() {
  return std::string(kProgramRegistryKey) + "\\" + kNameBalloonKey + "\\" +
         ServerKeyComponent(g_clientState.m_selectedServerName);
}

}  // namespace

// ---- Names ----

std::string InstanceBaseName(const char* worldName) {
  std::string name = worldName ? worldName : "";
  const std::size_t at = name.rfind('@');
  if (at != std::string::npos && at >= 4) name.erase(at - 4, 3);
  if (name.size() > 15) name.resize(15);
  return name;
}

bool WorldNameHas(const char* worldName, int from, const char* text) {
  if (!worldName || !text) return false;
  const std::size_t length = std::strlen(worldName), need = std::strlen(text);
  if (length < static_cast<std::size_t>(from) + need) return false;
  return std::memcmp(worldName + from, text, need) == 0;
}

std::uint32_t CGameMode::BackgroundColourFor(const char* worldName) {
  const char* name = worldName ? worldName : "";
  std::uint32_t colour = 0;
  for (const ColourRow& row : ColourRows())
    if (IsOneOf(name, row.worlds)) {
      colour = row.colour;
      break;
    }
  if (WorldNameHas(name, 3, "5@tower"))
    colour = 0xFF330033;
  else if (WorldNameHas(name, 3, "1@mist"))
    colour = 0xFF290086;
  else if (std::strcmp(name, "t_crack.rsw") == 0)
    colour = 0xFF172A48;
  return colour;
}

// ---- Camera ----

void CGameMode::SetupCamera() {
  CClientState& state = g_clientState;
  // 1. The view looks at the player.
  Vector3 at;
  if (m_view && m_world && m_world->player && m_world->player->GetWorldPos(at))
    m_view->target = m_view->requestedTarget = at;
  // 2. The map's view point, when it has one.
  int found = 0;
  const std::vector<std::string> point = state.GetViewPoint(m_worldName, found);
  m_hasViewPoint = found && point.size() >= 9 ? 1 : 0;
  if (m_hasViewPoint)
    for (int i = 0; i < 9; ++i) m_viewPoint[i] = static_cast<std::int16_t>(std::atoi(point[i].c_str()));
  // 3-4. Indoors or outdoors.
  m_isOutdoorMap = state.IsIndoorMap(m_worldName) ? 0 : 1;
  float elevation, distance, margin, maxDistance;
  if (!m_isOutdoorMap) {
    m_cameraBaseAngle = kIndoorRotation;
    if (m_view) m_view->longitude = m_view->requestedLongitude = kIndoorRotation;
    elevation = state.m_indoorViewLatitude;
    distance = state.m_indoorViewDistance;
    margin = kIndoorMargin;
    maxDistance = kIndoorMaxDistance;
  } else {
    elevation = state.m_outdoorViewLatitude;
    distance = state.m_outdoorViewDistance;
    margin = kOutdoorMargin;
    maxDistance = kOutdoorMaxDistance;
  }
  // 5. Within the limits.
  elevation = std::clamp(elevation, kBaseElevation - margin, margin + kBaseElevation);
  distance = std::clamp(distance, kMinDistance, maxDistance);
  // 6. A view point applies as it stands.
  if (m_hasViewPoint) {
    distance = m_viewPoint[2];
    if (m_view) m_view->longitude = m_view->requestedLongitude = m_viewPoint[5];
    elevation = m_viewPoint[8];
  }
  // 7. Into the view.
  if (m_view) {
    m_view->latitude = m_view->requestedLatitude = elevation;
    m_view->distance = m_view->requestedDistance = distance;
  }
  Trace("camera " + std::string(m_isOutdoorMap ? "outdoor" : "indoor") + " elevation " +
        std::to_string(static_cast<int>(elevation)) + " distance " +
        std::to_string(static_cast<int>(distance)));
}

// ---- Fog ----

void CGameMode::ApplyFog(bool fogOption) {
  int found = 0;
  const std::vector<std::string> row = g_clientState.GetFogParameters(m_worldName, found);
  const bool on = fogOption && found && row.size() >= 4;
  if (on) {
    FogStartFraction = static_cast<float>(std::atof(row[0].c_str()));
    FogEndFraction = static_cast<float>(std::atof(row[1].c_str()));
    // The colour: hexadecimal digits after the first two characters ("0x"); any other character is 0.
    std::uint32_t colour = 0;
    for (std::size_t i = 2; i < row[2].size(); ++i) {
      const char c = row[2][i];
      std::uint32_t digit = 0;
      if (c >= '0' && c <= '9')
        digit = static_cast<std::uint32_t>(c - '0');
      else if (c >= 'a' && c <= 'f')
        digit = static_cast<std::uint32_t>(c - 'a' + 10);
      else if (c >= 'A' && c <= 'F')
        digit = static_cast<std::uint32_t>(c - 'A' + 10);
      colour = colour << 4 | digit;
    }
    FogColor = colour;
    FogDensity = static_cast<float>(std::atof(row[3].c_str()));
  }
  if (g_renderer) g_renderer->SetFogEnabled(on);
}

// ---- The name balloon's place ----

void CGameMode::ReadNameBalloonPos() {
  m_nameBalloonPos = 0;
  RegistryKey key;
  if (!key.Open(plat::RegRoot::kLocalMachine, NameBalloonKeyPath())) return;
  const std::uint32_t value = key.ReadDword(kNameBalloonValue, 0);
  m_nameBalloonPos = value == 1 ? 1 : 0;
}

void CGameMode::WriteNameBalloonPos() {
  RegistryKey key;
  if (!key.Create(plat::RegRoot::kLocalMachine, NameBalloonKeyPath())) return;
  key.WriteDword(kNameBalloonValue, static_cast<std::uint32_t>(m_nameBalloonPos));
}

// ---- Options by chat command ----

int CGameMode::GetOptionByCommand(const char* text, std::int32_t** flag) {
  if (flag) *flag = nullptr;
  if (!text || !*text) return 0;
  CClientState& state = g_clientState;
  const int command = state.FindChatCommand(text);
  std::int32_t* target = nullptr;
  CSoundMgr* sound = GetSoundMgr();
  switch (command) {
    case kOptionMusic:
      target = sound ? sound->MusicOnFlag() : nullptr;
      break;
    case kOptionSound:
      target = sound ? sound->EffectsOnFlag() : nullptr;
      break;
    case kOptionFixedCamera:
      target = &OptionFixedCamera;
      break;
    case kOptionTextDraw:
      target = &OptionTextDraw;
      break;
    case kOptionLightmap:
      target = &OptionLightmap;
      break;
    case kOption197:
      target = &Option197;
      break;
    case kOption229:
      target = &Option229;
      break;
    default:
      // The client state's options, for the commands the game mode lets switch.
      if (std::find(std::begin(kStateOptionCommands), std::end(kStateOptionCommands), command) !=
          std::end(kStateOptionCommands))
        target = state.FindCmdOnOffVariable(text, nullptr);
      break;
  }
  if (flag) *flag = target;
  return command;
}

void CGameMode::SetOptionByCommand(const char* text, std::int32_t value) {
  std::int32_t* flag = nullptr;
  const int id = GetOptionByCommand(text, &flag);
  if (!flag) return;
  *flag = value;
  if (id == kOption229) {
    Option229Copy = value;
    g_clientState.m_mapFlagADefault = value;
    g_clientState.m_mapFlags[0] = value;
  }
  m_changedOptions.push_back({text, id, flag});
}

// ---- Weather ----

void CGameMode::StartMapWeather() {
  CMapWeather& weather = g_mapWeather;
  const bool effectsOn = g_clientState.isEffectOn != 0;
  const char* name = m_worldName;
  weather.ForgetWeather();
  weather.StartWeatherByName(name);
  for (const WeatherRow& row : WeatherRows()) {
    if (!IsOneOf(name, row.worlds)) continue;
    switch (row.call) {
      case WeatherCall::kSnow:
        if (effectsOn)
          weather.StartSnow();
        else
          weather.EndWeatherSoon();
        break;
      case WeatherCall::kType:
        if (effectsOn) weather.StartWeather(static_cast<std::uint8_t>(row.type));
        break;
      case WeatherCall::kTypeThen9:
        if (effectsOn) {
          weather.StartWeather(static_cast<std::uint8_t>(row.type));
          weather.StartWeather(9);
        }
        break;
      case WeatherCall::kCrack:
        weather.StartWeather(11);
        weather.StartWeather(9);
        break;
      case WeatherCall::kFirstSp:
        if (g_clientState.isEffectOn == 1) weather.StartWeather(15);
        break;
    }
    break;
  }
  if (effectsOn) {
    if (WorldNameHas(name, 3, "6@tower"))
      weather.StartWeather(7);
    else if (WorldNameHas(name, 3, "5@tower"))
      weather.StartWeather(8);
    else if (WorldNameHas(name, 3, "1@mist"))
      weather.StartWeather(9);
  }
  if ((ServiceType == 8 || ServiceType == 9) && std::strcmp(name, "comodo.rsw") == 0 && effectsOn)
    weather.StartFireworks();
}

// ---- Map entry ----

void CGameMode::EnterMap() {
  CClientState& state = g_clientState;
  UIWindowMgr* windows = UIWindowMgr::GetInstance();
  const std::uint32_t now = plat::TimeGetTime();
  // 1. The mode's balloon notice goes.
  ClearBalloonNotice();
  balloonTime = now;
  // 2. The per-map tables.
  m_partyMemberMap.clear();
  m_blinkMarks.clear();
  m_questMarkers.clear();
  m_npcMarks.clear();
  m_visibleSkillObjects.clear();
  // The ground items asked for: an id on this map may name another item.
  m_pickUpRequests.clear();
  // 3. The windows of the previous map go; the standard ones open.
  DestroyMapWindows();
  if (windows) windows->SetWallpaper(nullptr);
  OpenWindow(kBasicInfoWnd);
  Trace("map entry 3: window 0");
  // 4.
  if (std::strcmp(m_worldName, "new_event.rsw") != 0) OpenWindow(kZCashCallWnd);
  // The memorial dungeon window comes back while it is to reopen.
  if (windows && windows->memorialReopen) OpenWindow(kMemorialDunWnd);
  const bool playing = ReplayLink().IsPlayingBack();
  if (!playing) {
    OpenWindow(kQuikSlotWnd);
    // The shortcut bar, shown or hidden as the player left it (the quick slots with it).
    if (windows) windows->SetWindowVisible(kShortCutWnd, windows->ShortcutBarShown());
  }
  // A registered party recruitment keeps its window over the map change.
  if (state.m_partyBookingList.RegistrationWindowOpen) OpenWindow(kSeekPartyWnd);
  Trace("map entry 4: windows 190, 159 and 36");
  // 5. The loop runs; the view's sprite factors start from zero (its next pass writes them); the pick
  //    tree covers the screen; the path finder takes the map's cells.
  loopFlag = true;
  SpriteTiltSlope = SpriteTiltSlopeFlat = SpriteDepthScale = SpriteDepthBiasScale = 0.0f;
  g_actorPickRoot.Build(kPickTreeLevels, 0, 0, UiScreenWidth(), UiScreenHeight());
  g_cellPathFinder.attr = m_world ? m_world->attr : nullptr;
  // 6. Interaction and request state.
  m_snapOffsetX = m_snapOffsetY = 0;
  m_lastGroundClickTime = 0;
  m_lastMouseX = m_rightDragX = g_mouse.GetX();
  m_lastMouseY = m_rightDragY = g_mouse.GetY();
  m_serverWait = 0;
  m_worldClickLock = 0;
  m_playerDead = 0;
  ResetHoverState();
  m_statusPointPending = m_emotionPending = 0;
  m_useItemPending = m_dropPending = m_cardItemIndex = 0;
  m_skillUpPending = m_tradeAddPending = m_lastTradeAddCount = 0;
  m_hoverPlayerId = m_hoverMonsterId = 0;
  m_clickRepeatAllowed = 1;
  g_followTargetId = g_followOrderTime = g_followLostTime = 0;
  m_lastEmotionTime = now;
  // A chat-room join, a whisper refusal or an attack started on the previous map awaits nothing here,
  // and a repeat count of its lines no longer counts.
  m_chatRoomJoinPending = 0;
  m_chatRoomJoinTime = now;
  m_chatRepeatCount = 0;
  m_chatCommandFlag = 0;
  m_lastAttackTargetId = 0;
  m_statusesRestored = false;
  ClearDragObject();
  m_itemRequestTime = m_unequipTime = now - kRequestGrace;
  m_lastChatLine.clear();
  m_interactionMode = 0;
  m_interactionSkillId = 0;
  g_aimFriendly = 0;  // no skill is aimed, so none aims at a friendly actor
  m_illustrationPlace = -1;
  ReadNameBalloonPos();
  m_tickReplyPending = 1;
  m_lastTickRequestTime = now;
  m_serverWaitTime = now;
  std::fill(std::begin(m_pendingStatRaises), std::end(m_pendingStatRaises), 0);
  // 7. The listener turns with the view.
  if (CSoundMgr* sound = GetSoundMgr(); sound && m_view) sound->SetListenerDirection(m_view->longitude);
  // 8. The player's gauge opens anew.
  SendMsg(kModeMsgGauge);
  // 9. The first map after the login.
  if (FirstMapEntryAfterLogin) {
    FirstMapEntryAfterLogin = false;
    RemakeGlobal(g_guildInfo);
    if (ServiceType == 0) {
      SendMsg(kModeMsgChat, 14);
      SendMsg(kModeMsgMapEntryNotice);
    }
    WindowMgrLink().SendMsg(kMgrShowChat, 0, 0, 0, 0);
    WindowMgrLink().AddChatLine(GetMessageText(kWelcomeText), kWelcomeColour);
    Trace("map entry 9: welcome line");
  }
  // 10. The client state's per-map values.
  state.ClearForMapEntry();
  // 11. Once a run, unless a replay plays: the tips of the day, when the setting shows them.
  if (!TipsShownThisRun && !playing) {
    TipsShownThisRun = true;
    if (g_setupRegistry.showTipsAtStartup) {
      if (!g_tipOfTheDay.IsLoaded()) g_tipOfTheDay.Load();
      if (g_tipOfTheDay.GetCount() > 0) OpenWindow(kTipOfTheDayWnd);
    }
  }
  // 12-13. The map server learns the map is loaded, and the server clock is asked at once.
  SendRequest(
      {static_cast<std::uint8_t>(kReqMapLoaded & 0xFF), static_cast<std::uint8_t>(kReqMapLoaded >> 8)});
  SendTickRequest(true);
  // 14. Weather and ambience.
  StartMapWeather();
  // 15. The companions' commands start empty: no selected target, no move sent, no AI command.
  state.m_homunValues.command = CompanionCommand();
  state.m_mercValues.command = CompanionCommand();
  Trace("map entry 15: companion commands cleared");
  // 16. The chat window's edit line takes the keyboard.
  if (windows) FocusChatEdit(*windows);
  // 17. Replay windows: the playback bar while a replay plays (a playback held over the map change
  //     goes on); a recording held over the map change goes on with its bar.
  const ReplayState replay = ReplayLink().GetState();
  if (playing) {
    OpenWindow(kReplayControlWnd);
    if (replay == ReplayState::kPlayingHeld) {
      WindowMgrLink().SendToWindow(kReplayControlWnd, kWndMsgReplaySwap);
      ReplayLink().SetState(ReplayState::kPlaying);
    }
  } else if (replay == ReplayState::kRecordingHeld) {
    // The recording bar comes back where it stood before the map change.
    ReplayLink().SetState(ReplayState::kRecording);
    OpenWindow(kReplayRECControlWnd);
    if (UIWindow* bar = windows ? windows->GetWindow(kReplayRECControlWnd) : nullptr) {
      std::int32_t x = 0, y = 0;
      ReplayLink().GetSavedPosition(x, y);
      bar->Move(x, y);
    }
    WindowMgrLink().SendToWindow(kReplayRECControlWnd, kWndMsgStateRecords);
  } else if (replay == ReplayState::kPlayingHeld) {
    ReplayLink().SetState(ReplayState::kPlaying);
  }
  // 18. The notice balloons; the cooldowns count as not restored.
  *m_noticeBalloon1 = nullptr;
  m_noticeBalloon1Time = 0;
  *m_noticeBalloon2 = nullptr;
  m_noticeBalloon2Time = 0;
  m_cooldownsRestored = 0;
}
