// Recording a replay from the game mode, and the playback controls: messages 275 to 282 (start and stop
// a recording; resume, pause, leave, close and change the speed of a playback), the mode's own snapshot
// chunks written when a recording starts (the status list, the actors in sight with their signs, the
// ground items, the skill objects and the world-click lock), and the window-event records the requests
// write while a recording runs (the chat room's settings, the whisper).
//
// What a recording holds is shared with others: the chat room's password never goes into it, and every
// text an event record carries is cut to its field.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "actor/GameActor.h"
#include "actor/Item.h"
#include "actor/Pc.h"
#include "actor/Skill.h"
#include "core/CoreGlobals.h"
#include "core/Mode.h"
#include "core/ModeController.h"
#include "core/MsgStringTable.h"
#include "core/Trace.h"
#include "core/WindowMgrLink.h"
#include "game/handlers/ActorLayouts.h"
#include "game/mode/GameMode.h"
#include "game/mode/GameModeMessageTable.h"
#include "game/mode/ReplayChunks.h"
#include "game/requests/GameRequest.h"
#include "platform/api/Clock.h"
#include "platform/api/FileSystem.h"
#include "platform/api/LocalTime.h"
#include "res/ServiceSettings.h"
#include "state/ClientState.h"
#include "ui/ReplayLink.h"
#include "ui/ReplayRecords.h"
#include "ui/UIChatRoomTitle.h"
#include "ui/UIRechargeGage.h"
#include "ui/UIWindowMgr.h"
#include "world/World.h"

namespace {

// The messages of the recording and playback windows.
enum : int {
  kRecMsgStart = 275,
  kRecMsgStop = 276,
  kRecMsgResume = 277,
  kRecMsgPause = 278,
  kRecMsgLeave = 279,
  kRecMsgFaster = 280,
  kRecMsgSlower = 281,
  kRecMsgClose = 282,
};
// The login mode's sub-states a playback returns to: the replay's restart and the file choice.
constexpr int kRecLoginReplayRestart = 25;
constexpr int kRecLoginReplayFiles = 26;
// The replay manager's open answer that refuses the name (an own name that exists, no overwriting).
constexpr int kRecOpenRefused = -2;
// Message texts: the refused name, the started recording, the saved file; the boxes' title.
constexpr int kRecTextRefused = 1989;
constexpr int kRecTextStarted = 1990;
constexpr int kRecTextSaved = 1991;
constexpr std::size_t kRecStartedMax = 49;
constexpr std::size_t kRecPathLineMax = 259;
constexpr std::uint32_t kRecLineColour = 0x0062B0FF;
constexpr int kRecNameField = 64;

// The stored packets of chunks 14 to 16, by record.
enum : std::uint16_t {
  kRecChatRoomSign = 201,
  kRecShopSign = 202,
  kRecGaugeSign = 203,
  kRecBuyingStoreSign = 204,
  kRecSkillObject = 205,
  kRecGroundItem = 207,
  kRecWalkingActor = 213,
  kRecStandingActor = 216,
};
constexpr std::uint16_t kRecWalkingId = 0x09DB;
constexpr std::uint16_t kRecStandingId = 0x09DD;
// The sign titles' field (0x0131 and 0x0814) and the chat room title's cut.
constexpr std::size_t kRecSignTitleBytes = 80;
constexpr std::size_t kRecChatRoomTitleMax = 60;

// The window-event records the mode writes.
enum : std::uint16_t { kRecEventChatRoom = 904, kRecEventWhisper = 906 };
constexpr std::size_t kRecChatRoomHead = 30;
constexpr std::size_t kRecChatRoomTextMax = 199;
constexpr std::size_t kRecWhisperLength = 254;
constexpr std::size_t kRecWhisperNameAt = 6, kRecWhisperNameField = 25;
constexpr std::size_t kRecWhisperTextAt = 31, kRecWhisperTextField = 223;

void RecAppend(std::vector<std::uint8_t>& out, const std::vector<std::uint8_t>& more) {
  out.insert(out.end(), more.begin(), more.end());
}
void RecEmptyRecord(std::vector<std::uint8_t>& out, std::uint16_t id) {
  RecAppend(out, MakeReplayRecord(id, nullptr, 0));
}
void RecPut(std::vector<std::uint8_t>& p, std::size_t at, std::size_t width, std::uint32_t value) {
  if (at + width > p.size()) return;
  for (std::size_t i = 0; i < width; ++i) p[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}
void RecPutField(std::vector<std::uint8_t>& p, const LayoutField& field, std::int64_t value) {
  if (field.width == 0 || field.at < 0) return;
  RecPut(p, static_cast<std::size_t>(field.at), field.width, static_cast<std::uint32_t>(value));
}
// A text in a field of `width` bytes, zero-padded (not terminated when it fills the field).
void RecPutText(std::vector<std::uint8_t>& p, std::size_t at, const std::string& text, std::size_t width) {
  const std::size_t n = std::min({text.size(), std::strlen(text.c_str()), width});
  if (at + n <= p.size()) std::memcpy(p.data() + at, text.data(), n);
}
// A packed cell move: start and end cells of 10 bits and the start's sub-cell place in sixteenths.
void RecPutMove(std::vector<std::uint8_t>& p, std::size_t at, int x0, int y0, int x1, int y1, int subX,
                int subY) {
  if (at + 6 > p.size()) return;
  const auto b = [](int v) { return static_cast<std::uint8_t>(v); };
  p[at] = b(x0 >> 2);
  p[at + 1] = b((x0 & 3) << 6 | (y0 >> 4 & 0x3F));
  p[at + 2] = b((y0 & 15) << 4 | (x1 >> 6 & 15));
  p[at + 3] = b((x1 & 63) << 2 | (y1 >> 8 & 3));
  p[at + 4] = b(y1 & 255);
  p[at + 5] = b((subX & 15) << 4 | (subY & 15));
}
// A cell and a direction: x bits 9..2; x bits 1..0 and y bits 9..4; y bits 3..0 and the direction.
void RecPutPosition(std::vector<std::uint8_t>& p, std::size_t at, int x, int y, int direction) {
  if (at + 3 > p.size()) return;
  EncodePosition(x, y, direction, p.data() + at);
}

// The count a ground item's shown name ends with ("Apple 12 ea" gives 12): the digits between the last
// blank at or before the fourth-last character and the last three characters (the whole name but its
// last three characters without such a blank), at most 5 of them.
std::uint32_t RecCountOfLabel(const std::string& label) {
  if (label.size() < 3) return 0;
  const std::size_t end = label.size() - 3;
  std::size_t begin = 0;
  if (label.size() >= 4) {
    const std::size_t blank = label.find_last_of(' ', label.size() - 4);
    if (blank != std::string::npos) begin = blank + 1;
  }
  std::string digits = label.substr(begin, end > begin ? end - begin : 0);
  if (digits.size() > 5) digits.resize(5);
  std::uint32_t count = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') break;
    count = count * 10 + static_cast<std::uint32_t>(c - '0');
  }
  return count;
}

// The title of a sign window over an actor, while the window manager still lists it.
const UIChatRoomTitle* RecSignOf(UIWindow* window) {
  if (!window || !CGameActor::IsWindowListed(window)) return nullptr;
  return dynamic_cast<const UIChatRoomTitle*>(window);
}

std::vector<std::uint8_t> RecTitlePacket(std::uint16_t id, std::uint32_t actorId, const std::string& title) {
  std::vector<std::uint8_t> p(6 + kRecSignTitleBytes, 0);
  RecPut(p, 0, 2, id);
  RecPut(p, 2, 4, actorId);
  RecPutText(p, 6, title, kRecSignTitleBytes);
  return p;
}

}  // namespace

// ---- The messages ----

std::int64_t CGameMode::MsgReplay(const GameMessage& message) {
  IReplayLink& replay = ReplayLink();
  switch (message.id) {
    case kRecMsgStart:
      StartReplayRecording();
      break;
    case kRecMsgStop: {
      StopReplayRecording();
      // The line shows also when no recording ran: where the last file went.
      std::string line =
          plat::WorkingFolder() + "\\" + replay.CurrentFilePath() + GetMessageText(kRecTextSaved);
      if (line.size() > kRecPathLineMax) line.resize(kRecPathLineMax);
      WindowMgrLink().AddChatLine(line.c_str(), kRecLineColour, kChatLineSystem);
      break;
    }
    case kRecMsgResume:
      PauseReplayClock(1);
      replay.SetState(ReplayState::kPlaying);
      break;
    case kRecMsgPause:
      PauseReplayClock(0);
      replay.SetState(ReplayState::kPlayStopped);
      break;
    case kRecMsgLeave:
    case kRecMsgClose:
      replay.SetState(message.id == kRecMsgLeave ? ReplayState::kPlayStopped : ReplayState::kIdle);
      FirstLoginSubState = message.id == kRecMsgLeave ? kRecLoginReplayRestart : kRecLoginReplayFiles;
      g_modeController.SwitchMode(kModeLogin, "login.rsw");
      break;
    case kRecMsgFaster:
    case kRecMsgSlower:
      if (message.id == kRecMsgFaster)
        replay.SpeedUp();
      else
        replay.SlowDown();
      ApplyReplaySpeed();
      break;
    default:
      break;
  }
  return 0;
}

void CGameMode::StartReplayRecording() {
  IReplayLink& replay = ReplayLink();
  // Only from rest: a file being played or recorded is never replaced by a new recording.
  if (replay.GetState() != ReplayState::kIdle) return;
  replay.ResetHeader();
  const plat::LocalDateTime now = plat::LocalNow();
  ReplayHeaderInfo header;
  header.dateWord = static_cast<std::uint32_t>(now.year & 0xFFFF) |
                    static_cast<std::uint32_t>(now.month) << 16 | static_cast<std::uint32_t>(now.day) << 24;
  header.timeWord = static_cast<std::uint32_t>(now.hour) << 8 | static_cast<std::uint32_t>(now.minute) << 16 |
                    static_cast<std::uint32_t>(now.second) << 24;
  int cellX = 0, cellY = 0, direction = 0;
  if (const auto* player = m_world ? dynamic_cast<const CRenderObject*>(m_world->player) : nullptr) {
    WorldToCell(player->m_pos.x, player->m_pos.z, cellX, cellY);
    direction = DirectionFromAngle(player->m_angle);
  }
  if (UIWindowMgr* windows = UIWindowMgr::GetInstance()) windows->InitWindowFlags();
  CClientState& state = g_clientState;
  char name[kRecNameField] = {};
  if (const char* own = state.GetCharName()) std::strncpy(name, own, kRecNameField - 1);
  header.name = name;
  header.map = state.m_currentMapName;
  header.mapType = state.m_mapType;
  header.cellX = cellX;
  header.cellY = cellY;
  header.direction = direction;
  header.serviceType = ServiceType;
  header.serverType = ServerType;
  header.sex = state.GetCharSex();
  replay.SetHeaderInfo(header);
  replay.BindStream();
  // The new file is told which windows are open as it begins.
  UIWindowMgr* windowMgr = UIWindowMgr::GetInstance();
  const std::vector<int> openWindows = windowMgr ? windowMgr->GetWindowIdList() : std::vector<int>();
  const int opened = replay.Open(kReplayOpenRecord, static_cast<int>(openWindows.size()), openWindows.data());
  if (opened != kReplayOpenOk) {
    replay.SetState(ReplayState::kIdle);
    if (opened == kRecOpenRefused)
      WindowMgrLink().RunModalMessageBox(GetMessageText(kRecTextRefused), 0, GetMessageText(3574));
    return;
  }
  std::string started = GetMessageText(kRecTextStarted);
  if (started.size() > kRecStartedMax) started.resize(kRecStartedMax);
  WindowMgrLink().AddChatLine(started.c_str(), kRecLineColour, kChatLineSystem);
  replay.SetState(ReplayState::kRecording);
  // The snapshot: the client state's chunks, the mode's, the window manager's.
  const std::pair<int, std::vector<std::uint8_t>> stateChunks[] = {
      {3, state.MakeCharacterSnapshot()},   {4, state.MakeStatusSnapshot()},
      {6, state.MakeQuestSnapshot()},       {7, state.MakePartySnapshot()},
      {8, state.MakeItemSnapshot()},        {9, state.MakeCompanionSnapshot()},
      {10, state.MakeDungeonSnapshot()},    {11, state.MakeEmptySnapshot()},
      {12, state.MakeEntryQueueSnapshot()}, {13, state.MakeShortcutSnapshot()},
  };
  for (const auto& [id, bytes] : stateChunks) replay.WriteChunk(static_cast<std::uint16_t>(id), bytes);
  replay.WriteChunk(replaychunk::kSkipped, BuildEmptySnapshot());
  replay.WriteChunk(replaychunk::kStatusTimes, BuildStatusSnapshot());
  replay.WriteChunk(replaychunk::kPackets, BuildActorSnapshot());
  replay.WriteChunk(replaychunk::kGroundItems, BuildGroundItemSnapshot());
  replay.WriteChunk(replaychunk::kSkillObjects, BuildSkillObjectSnapshot());
  replay.WriteChunk(replaychunk::kClickLock, BuildDeathSnapshot());
  if (UIWindowMgr* windows = UIWindowMgr::GetInstance()) {
    for (int chunk : {19, 18, 20})
      replay.WriteChunk(static_cast<std::uint16_t>(chunk), windows->WriteReplaySnapshot(chunk));
  }
  replay.WriteStartHeader();
  replay.MarkRecordStreamStart();
  replay.WriteStartPackets();
  replay.StartClocks();
}

std::uint32_t CGameMode::StopReplayRecording() {
  IReplayLink& replay = ReplayLink();
  if (replay.GetState() != ReplayState::kRecording) return 0;
  replay.SetState(ReplayState::kIdle);
  replay.StoreTotalTime();
  const std::uint32_t hms = replay.GetTotalTimeHms();
  replay.Close();
  return hms;
}

void CGameMode::PauseReplayClock(int resume) {
  IReplayLink& replay = ReplayLink();
  const std::uint32_t now = plat::TimeGetTime();
  if (resume == 1 && m_replayPauseTime != 0) {
    // The paused span does not count; a resume while playing moves nothing.
    if (replay.GetState() != ReplayState::kPlaying) replay.MoveClockStart(now - m_replayPauseTime);
  } else if (replay.GetState() == ReplayState::kPlaying) {
    m_replayPauseTime = now;
  }
  // The first resume of a playback starts its clock.
  if (m_replayPauseTime == 0) replay.StartClocks();
}

void CGameMode::ApplyReplaySpeed() {
  // The actors read the stream's frame-delay scale (their animation) and time scale (their walks) at
  // every frame, so the new speed holds for the player and every actor from the next frame on.
  Trace("replay speed " + std::to_string(ReplayLink().GetSpeed()) + ", frame delays x" +
        std::to_string(ReplayLink().GetSpeedDelayScale()));
}

// ---- Window-event records ----

bool CGameMode::RecordChatRoomEvent() {
  IReplayLink& replay = ReplayLink();
  if (replay.GetState() != ReplayState::kRecording) return false;
  // The title is cut to what playback keeps; the password is a secret and stays out of the file.
  std::string title = m_chatRoomTitle.substr(0, std::strlen(m_chatRoomTitle.c_str()));
  if (title.size() > kRecChatRoomTextMax) title.resize(kRecChatRoomTextMax);
  const std::size_t length = kRecChatRoomHead + title.size();
  GameRequest record(kReplayEventPacketId, length);
  record.U16(2, kRecEventChatRoom).U16(4, static_cast<std::uint32_t>(length));
  record.U32(6, static_cast<std::uint32_t>(title.size())).U32(10, 0);
  for (int i = 0; i < 4; ++i)
    record.U32(14 + 4 * static_cast<std::size_t>(i), static_cast<std::uint32_t>(m_chatRoomSettings[i]));
  record.Bytes(kRecChatRoomHead, title.data(), title.size());
  return replay.WriteRecord(static_cast<std::uint16_t>(length), record.Data(length), RecordStamp::kElapsed,
                            0);
}

bool CGameMode::RecordWhisperEvent(const std::string& name, const std::string& text) {
  IReplayLink& replay = ReplayLink();
  if (replay.GetState() != ReplayState::kRecording || replay.GetRecordOption(replaychunk::kOptionChat) == 0)
    return false;
  GameRequest record(kReplayEventPacketId, kRecWhisperLength);
  record.U16(2, kRecEventWhisper).U16(4, kRecWhisperLength);
  // Each text ends inside its field: the name within 25 bytes, the text within 223.
  record.Text(kRecWhisperNameAt, name, kRecWhisperNameField);
  record.Text(kRecWhisperTextAt, text, kRecWhisperTextField);
  return replay.WriteRecord(static_cast<std::uint16_t>(kRecWhisperLength), record.Data(kRecWhisperLength),
                            RecordStamp::kElapsed, 0);
}

// ---- The mode's snapshot chunks ----

std::vector<std::uint8_t> CGameMode::BuildEmptySnapshot() const {
  std::vector<std::uint8_t> out;
  RecEmptyRecord(out, replaychunk::kSkippedStart);
  RecEmptyRecord(out, replaychunk::kSkippedStart + 1);
  return out;
}

std::vector<std::uint8_t> CGameMode::BuildStatusSnapshot() const {
  std::vector<std::uint8_t> out;
  RecEmptyRecord(out, replaychunk::kStatusTimesStart);
  const std::uint32_t now = plat::TimeGetTime();
  for (const PlayerStatus& status : m_playerStatuses) {
    // An end time becomes the time left (none left for one that passed); 999999 and 0 stay.
    std::uint32_t end = status.endTime;
    if (end != replaychunk::kNoEnd && end != 0) {
      const auto left = static_cast<std::int32_t>(end - now);
      end = left > 0 ? static_cast<std::uint32_t>(left) : 0;
    }
    std::vector<std::uint8_t> record(20, 0);
    RecPut(record, 0, 4, status.id);
    RecPut(record, 4, 4, end);
    for (std::size_t i = 0; i < 3; ++i) RecPut(record, 8 + 4 * i, 4, status.values[i]);
    RecAppend(out, MakeReplayRecord(replaychunk::kStatusTimesRecord, record.data(),
                                    static_cast<std::uint32_t>(record.size())));
  }
  RecEmptyRecord(out, replaychunk::kStatusTimesStart + 1);
  return out;
}

std::vector<std::uint8_t> CGameMode::BuildActorSnapshotPacket(CGameActor& actor, std::uint16_t id) {
  const bool walking = id == kRecWalkingId;
  const auto it = m_actorNames.find(actor.m_actorId);
  std::string name = it != m_actorNames.end() ? it->second : std::string();
  name.resize(std::min(name.size(), std::strlen(name.c_str())));
  if (name.size() > static_cast<std::size_t>(kAppearNameBytes)) name.resize(kAppearNameBytes);
  const WalkingLayout* wl = walking ? FindWalkingLayout(id) : nullptr;
  const StandingLayout* sl = walking ? nullptr : FindStandingLayout(id);
  if (!wl && !sl) return {};
  const std::size_t fixed = static_cast<std::size_t>(wl ? wl->nameAt : sl->nameAt);
  std::vector<std::uint8_t> p(fixed + name.size(), 0);
  RecPut(p, 0, 2, id);
  RecPut(p, 2, 2, static_cast<std::uint32_t>(p.size()));
  RecPutText(p, fixed, name, name.size());
  // The fields both layouts share, from the values the appear handlers set.
  const int type = actor.m_objectType;
  auto* pc = dynamic_cast<CPc*>(&actor);
  const auto put = [&](LayoutField walkingField, LayoutField standingField, std::int64_t value) {
    RecPutField(p, wl ? walkingField : standingField, value);
  };
  const WalkingLayout w = wl ? *wl : WalkingLayout{};
  const StandingLayout s = sl ? *sl : StandingLayout{};
  put(w.type, s.type, type);
  put(w.actorId, s.actorId, actor.m_actorId);
  put(w.speed, s.speed, actor.m_moveSpeed);
  put(w.bodyState, s.bodyState, actor.m_bodyState);
  put(w.healthState, s.healthState, actor.m_healthState);
  put(w.option, s.option, actor.m_option);
  put(w.job, s.job, actor.GetDisplayJob());
  put(w.guildId, s.guildId, actor.m_guildId);
  put(w.emblemVersion, s.emblemVersion, actor.m_emblemVersion);
  put(w.pkByte, s.pkByte, actor.m_pickTag != 0 ? 1 : 0);
  put(w.sex, s.sex, actor.m_sex);
  put(w.level, s.level, actor.m_level);
  put(w.font, s.font, actor.m_balloonStyle);
  put(LayoutField{}, s.xSize, actor.m_areaSpanX);
  put(LayoutField{}, s.ySize, actor.m_areaSpanY);
  if (pc) {
    put(w.hairStyle, s.hairStyle, pc->m_hairStyle);
    put(w.weapon, s.weapon, pc->m_weapon);
    put(w.headgear1, s.headgear1, pc->m_headgearBottom);
    if (type == 0) {
      put(w.headgear2, s.headgear2, pc->m_headgearTop);
      put(w.headgear3, s.headgear3, pc->m_headgearMid);
      put(w.hairPalette, s.hairPalette, pc->m_hairColor);
      put(w.headDirection, s.headDirection, pc->m_headDir);
      put(w.robe, s.robe, std::max(pc->m_garment, 0));
      put(w.honour, s.honour, pc->m_markValue);
      put(w.secondId, s.secondId, pc->m_charId);
    }
  }
  if (walking) {
    int x0 = 0, y0 = 0, subX = 0, subY = 0;
    WorldToCellFine(actor.m_pos.x, actor.m_pos.z, x0, y0, subX, subY);
    if (x0 <= 0) subX = 0;
    if (y0 <= 0) subY = 0;
    if (w.move.width != 0)
      RecPutMove(p, static_cast<std::size_t>(w.move.at), x0, y0, actor.m_destCellX, actor.m_destCellY, subX,
                 subY);
    RecPutField(p, w.moveStartTick, actor.m_pathStartTime);
  } else {
    int x = 0, y = 0;
    WorldToCell(actor.m_pos.x, actor.m_pos.z, x, y);
    if (s.position.width != 0)
      RecPutPosition(p, static_cast<std::size_t>(s.position.at), x, y, DirectionFromAngle(actor.m_angle));
    const int stance = actor.m_state == kActorDead ? 1 : actor.m_state == kActorSitting ? 2 : 0;
    RecPutField(p, s.actionState, stance);
  }
  return p;
}

std::vector<std::uint8_t> CGameMode::BuildActorSnapshot() {
  std::vector<std::uint8_t> out;
  RecEmptyRecord(out, replaychunk::kPacketsStart);
  if (m_world) {
    for (CGameObject* object : m_world->Actors()) {
      auto* actor = dynamic_cast<CGameActor*>(object);
      if (!actor) continue;
      const bool walking = actor->m_state == kActorWalking;
      const std::vector<std::uint8_t> appear =
          BuildActorSnapshotPacket(*actor, walking ? kRecWalkingId : kRecStandingId);
      RecAppend(out, MakeReplayRecord(walking ? kRecWalkingActor : kRecStandingActor, appear.data(),
                                      static_cast<std::uint32_t>(appear.size())));
      const auto room = m_chatRoomSigns.find(actor->m_actorId);
      if (room != m_chatRoomSigns.end()) {
        std::string title = room->second.title.substr(0, std::strlen(room->second.title.c_str()));
        if (title.size() > kRecChatRoomTitleMax) title.resize(kRecChatRoomTitleMax);
        std::vector<std::uint8_t> p(17 + title.size(), 0);
        RecPut(p, 0, 2, 0x00D7);
        RecPut(p, 2, 2, static_cast<std::uint32_t>(p.size()));
        RecPut(p, 4, 4, actor->m_actorId);
        RecPut(p, 8, 4, static_cast<std::uint32_t>(room->second.roomId));
        RecPut(p, 12, 2, static_cast<std::uint32_t>(room->second.userLimit));
        RecPut(p, 14, 2, static_cast<std::uint32_t>(room->second.userCount));
        RecPut(p, 16, 1, static_cast<std::uint32_t>(room->second.type));
        RecPutText(p, 17, title, title.size());
        RecAppend(out, MakeReplayRecord(kRecChatRoomSign, p.data(), static_cast<std::uint32_t>(p.size())));
      }
      if (const UIChatRoomTitle* sign = RecSignOf(actor->m_shopTitleWnd)) {
        const std::vector<std::uint8_t> p = RecTitlePacket(0x0131, actor->m_actorId, sign->Title());
        RecAppend(out, MakeReplayRecord(kRecShopSign, p.data(), static_cast<std::uint32_t>(p.size())));
      }
      if (actor->m_castGaugeWnd && CGameActor::IsWindowListed(actor->m_castGaugeWnd) &&
          dynamic_cast<const UIRechargeGage*>(actor->m_castGaugeWnd)) {
        // The gauge's whole duration in seconds.
        std::vector<std::uint8_t> p(10, 0);
        RecPut(p, 0, 2, 0x02F0);
        RecPut(p, 6, 4, (actor->m_castEndTime - actor->m_castStartTime) / 1000);
        RecAppend(out, MakeReplayRecord(kRecGaugeSign, p.data(), static_cast<std::uint32_t>(p.size())));
      }
      if (const UIChatRoomTitle* sign = RecSignOf(actor->m_buyShopTitleWnd)) {
        const std::vector<std::uint8_t> p = RecTitlePacket(0x0814, actor->m_actorId, sign->Title());
        RecAppend(out, MakeReplayRecord(kRecBuyingStoreSign, p.data(), static_cast<std::uint32_t>(p.size())));
      }
    }
  }
  RecEmptyRecord(out, replaychunk::kPacketsStart + 1);
  return out;
}

std::vector<std::uint8_t> CGameMode::BuildGroundItemSnapshot() {
  std::vector<std::uint8_t> out;
  RecEmptyRecord(out, replaychunk::kGroundItemsStart);
  if (m_world) {
    for (CGameObject* object : m_world->GroundItems()) {
      const auto* item = dynamic_cast<const CItem*>(object);
      if (!item) continue;
      int x = 0, y = 0, subX = 0, subY = 0;
      WorldToCellFine(item->m_pos.x, item->m_pos.z, x, y, subX, subY);
      std::vector<std::uint8_t> p(17, 0);
      RecPut(p, 0, 2, 0x009D);
      RecPut(p, 2, 4, item->m_objectId);
      RecPut(p, 6, 2, item->m_itemId);
      RecPut(p, 8, 1, item->m_isIdentified);
      RecPut(p, 9, 2, static_cast<std::uint32_t>(x));
      RecPut(p, 11, 2, static_cast<std::uint32_t>(y));
      RecPut(p, 13, 2, RecCountOfLabel(item->m_itemLabel));
      RecPut(p, 15, 1, static_cast<std::uint32_t>(subX));
      RecPut(p, 16, 1, static_cast<std::uint32_t>(subY));
      RecAppend(out, MakeReplayRecord(kRecGroundItem, p.data(), static_cast<std::uint32_t>(p.size())));
    }
  }
  RecEmptyRecord(out, replaychunk::kGroundItemsStart + 1);
  return out;
}

std::vector<std::uint8_t> CGameMode::BuildSkillObjectSnapshot() {
  std::vector<std::uint8_t> out;
  RecEmptyRecord(out, replaychunk::kSkillObjectsStart);
  if (m_world) {
    for (CGameObject* object : m_world->SkillObjects()) {
      auto* skill = dynamic_cast<CSkill*>(object);
      if (!skill) continue;
      int x = 0, y = 0;
      WorldToCell(skill->m_pos.x, skill->m_pos.z, x, y);
      std::vector<std::uint8_t> p(16, 0);
      RecPut(p, 0, 2, 0x011F);
      RecPut(p, 2, 4, skill->m_objectId);
      RecPut(p, 6, 4, skill->m_ownerId);
      RecPut(p, 10, 2, static_cast<std::uint32_t>(x));
      RecPut(p, 12, 2, static_cast<std::uint32_t>(y));
      RecPut(p, 14, 1, static_cast<std::uint32_t>(skill->GetDisplayJob()) & 0xFF);
      RecPut(p, 15, 1, 1);
      RecAppend(out, MakeReplayRecord(kRecSkillObject, p.data(), static_cast<std::uint32_t>(p.size())));
    }
  }
  RecEmptyRecord(out, replaychunk::kSkillObjectsStart + 1);
  return out;
}

std::vector<std::uint8_t> CGameMode::BuildDeathSnapshot() const {
  std::vector<std::uint8_t> out;
  RecEmptyRecord(out, replaychunk::kClickLockStart);
  std::vector<std::uint8_t> lock(4, 0);
  RecPut(lock, 0, 4, static_cast<std::uint32_t>(m_worldClickLock));
  RecAppend(out, MakeReplayRecord(replaychunk::kClickLockRecord, lock.data(),
                                  static_cast<std::uint32_t>(lock.size())));
  RecEmptyRecord(out, replaychunk::kClickLockStart + 1);
  return out;
}
