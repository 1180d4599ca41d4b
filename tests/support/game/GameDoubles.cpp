#include "support/game/GameDoubles.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "actor/SkillEffectObject.h"
#include "core/WindowIds.h"
#include "ui/GameModeLink.h"
#include "ui/UIWindowMgr.h"
#include "ui/WindowFactory.h"
#include "world/World.h"

namespace {

std::string Hex(std::uint32_t v) {
  char text[16];
  std::snprintf(text, sizeof text, "%X", v);
  return text;
}

}  // namespace

std::vector<std::string> GameEventLog::With(const std::string& prefix) const {
  std::vector<std::string> out;
  for (const std::string& e : events)
    if (e.compare(0, prefix.size(), prefix) == 0) out.push_back(e);
  return out;
}

bool GameEventLog::Has(const std::string& event) const {
  return IndexOf(event) >= 0;
}

int GameEventLog::IndexOf(const std::string& event) const {
  const auto it = std::find(events.begin(), events.end(), event);
  return it == events.end() ? -1 : static_cast<int>(it - events.begin());
}

bool GameRecordingConnection::Send(int length, void* packet) {
  const auto* bytes = static_cast<const std::uint8_t*>(packet);
  sent.emplace_back(bytes, bytes + length);
  return true;
}

std::vector<std::vector<std::uint8_t>> GameRecordingConnection::Of(int id) const {
  std::vector<std::vector<std::uint8_t>> out;
  for (const auto& p : sent)
    if (p.size() >= 2 && (p[0] | p[1] << 8) == id) out.push_back(p);
  return out;
}

std::vector<int> GameRecordingConnection::Ids() const {
  std::vector<int> out;
  for (const auto& p : sent)
    if (p.size() >= 2) out.push_back(p[0] | p[1] << 8);
  return out;
}

GameRecordingWindowMgrLink::GameRecordingWindowMgrLink(GameEventLog& log) : log_(log) {
  SetWindowMgrLink(this);
}
GameRecordingWindowMgrLink::~GameRecordingWindowMgrLink() {
  SetWindowMgrLink(nullptr);
}
std::int64_t GameRecordingWindowMgrLink::SendMsg(int message, std::int64_t v1, std::int64_t v2,
                                                 std::int64_t v3, std::int64_t v4) {
  log_.events.push_back("wndmgr " + std::to_string(message));
  return CWindowMgrCoreLink::SendMsg(message, v1, v2, v3, v4);
}
void GameRecordingWindowMgrLink::AddChatLine(const char* text, std::uint32_t colour, int kind) {
  log_.events.push_back(std::string("chat ") + (text ? text : "") + " " + Hex(colour));
  CWindowMgrCoreLink::AddChatLine(text, colour, kind);
}

GameRecordingWnd::GameRecordingWnd(int id, GameEventLog& log) : id_(id), log_(log) {
  log_.events.push_back("make " + std::to_string(id));
}
std::int64_t GameRecordingWnd::SendMsg(UIWindow*, int message, std::int64_t v1, std::int64_t, std::int64_t,
                                       std::int64_t) {
  log_.events.push_back("send " + std::to_string(id_) + " " + std::to_string(message) + " " +
                        std::to_string(v1));
  return 0;
}

const std::vector<int>& ScopedGameRecordingWindows::Ids() {
  static const std::vector<int> ids = {kBasicInfoWnd,     kLoadingWnd,   kMessengerGroupWnd,
                                       kTipOfTheDayWnd,   kGuildAuxWnd,  kMemorialDunWnd,
                                       kQuikSlotWnd,      kSeekPartyWnd, kSerachStoreInfoWnd,
                                       kReplayControlWnd, kZCashCallWnd, kReplayRECControlWnd};
  return ids;
}

ScopedGameRecordingWindows::ScopedGameRecordingWindows(GameEventLog& log) {
  for (int id : Ids()) {
    WindowClass c;
    c.make = [&log](int windowId, int) { return new GameRecordingWnd(windowId, log); };
    RegisterWindowClass(id, c);
  }
}
ScopedGameRecordingWindows::~ScopedGameRecordingWindows() {
  for (int id : Ids()) UnregisterWindowClass(id);
}

GameRecordingEffectMgr::GameRecordingEffectMgr(GameEventLog& log) : log_(log) {
  SetEffectMgrLink(this);
}
GameRecordingEffectMgr::~GameRecordingEffectMgr() {
  SetEffectMgrLink(nullptr);
}
namespace {

// A skill effect object that logs the messages it gets.
class GameRecordingEffect : public CSkillEffectObject {
 public:
  GameRecordingEffect(CGameObject* owner, int effectId, const Vector3& offset, int duration,
                      GameEventLog& log)
      : CSkillEffectObject(owner, effectId, offset, duration), log_(log) {}
  std::int64_t SendMsg(CGameObject* sender, std::int64_t message, std::int64_t a1, std::int64_t a2,
                       std::int64_t a3, std::int64_t a4) override {
    if (message == kMsgVector || message == kMsgLevel)
      log_.events.push_back("effect " + std::to_string(EffectId()) + " msg " + std::to_string(message) + " " +
                            std::to_string(message == kMsgLevel ? a1 : a1 != 0));
    return CSkillEffectObject::SendMsg(sender, message, a1, a2, a3, a4);
  }
  using CSkillEffectObject::SendMsg;

 private:
  GameEventLog& log_;
};

}  // namespace

ISkillEffect* GameRecordingEffectMgr::MakeSkillEffect(CGameObject* owner, int effectId,
                                                      const Vector3& offset) {
  log_.events.push_back("effect " + std::to_string(effectId));
  return new GameRecordingEffect(owner, effectId, offset, duration, log_);
}
void GameRecordingEffectMgr::ReleaseEffect(IStateEffect* effect, bool unlist) {
  auto* skill = dynamic_cast<ISkillEffect*>(effect);
  log_.events.push_back("release " + std::to_string(skill ? skill->EffectId() : -1) + " " +
                        std::to_string(unlist ? 1 : 0));
}
IStateEffect* GameRecordingEffectMgr::LaunchEmitter(const Vector3&, const EmitterSetup& setup) {
  log_.events.push_back("emitter " + std::to_string(setup.count) + " " +
                        std::to_string(setup.lifetimeFrames));
  return nullptr;
}
void GameRecordingEffectMgr::SetShowEffects(bool on) {
  shown = on;
  log_.events.push_back(std::string("show effects ") + (on ? "1" : "0"));
}

GameRecordingGroupBWindows::GameRecordingGroupBWindows(GameEventLog& log) : log_(log) {
  SetGroupBWindowsLink(this);
}
GameRecordingGroupBWindows::~GameRecordingGroupBWindows() {
  SetGroupBWindowsLink(nullptr);
}
void GameRecordingGroupBWindows::SetCooldown(std::int32_t id, std::uint32_t totalMs, std::uint32_t startTime,
                                             std::uint32_t elapsedMs) {
  log_.events.push_back("cooldown " + std::to_string(id) + " " + std::to_string(totalMs) + " " +
                        std::to_string(startTime) + " " + std::to_string(elapsedMs));
}
void GameRecordingGroupBWindows::RemoveCooldown(std::int32_t id) {
  log_.events.push_back("cooldown off " + std::to_string(id));
}

GameRecordingGroupDWindows::GameRecordingGroupDWindows(GameEventLog& log) : log_(log) {
  SetGroupDWindowsLink(this);
}
GameRecordingGroupDWindows::~GameRecordingGroupDWindows() {
  SetGroupDWindowsLink(nullptr);
}
void GameRecordingGroupDWindows::ClearEntryQueue() {
  log_.events.push_back("entry queue clear");
}
void GameRecordingGroupDWindows::OnEntryQueuePacket(std::uint16_t id, const std::uint8_t* packet,
                                                    int length) {
  char hex[8];
  std::snprintf(hex, sizeof hex, "%04X", id);
  std::string event = std::string("entry queue ") + hex;
  for (int i = 0; i < length; ++i) {
    std::snprintf(hex, sizeof hex, " %02X", packet[i]);
    event += hex;
  }
  log_.events.push_back(event);
}
void GameRecordingGroupDWindows::RebuildMailInbox() {
  log_.events.push_back("mail inbox rebuild");
}
void GameRecordingGroupDWindows::NextMailInboxPage() {
  log_.events.push_back("mail inbox next page");
}
void GameRecordingGroupDWindows::UpdateMailInbox() {
  log_.events.push_back("mail inbox update");
}
void GameRecordingGroupDWindows::OpenMailContents() {
  log_.events.push_back("mail contents open");
  if (UIWindowMgr* windows = UIWindowMgr::GetInstance()) windows->MakeWindow(kTarvoContentsWnd);
}
void GameRecordingGroupDWindows::EndMailItemsRequest() {
  log_.events.push_back("mail items answered");
}
void GameRecordingGroupDWindows::EndMailMoneyRequest() {
  log_.events.push_back("mail money answered");
}
void GameRecordingGroupDWindows::MailAttachmentReceived(std::uint8_t flag) {
  log_.events.push_back("mail received " + std::to_string(flag));
}
void GameRecordingGroupDWindows::SetMailRecipient(const std::string& name) {
  log_.events.push_back("mail recipient " + name);
}
void GameRecordingGroupDWindows::ShowMailRecipient(std::uint32_t characterId, const std::string& level,
                                                   const std::string& job, const std::string& idCode,
                                                   const std::string& name) {
  log_.events.push_back("mail recipient shown " + level + "|" + job + "|" + idCode + "|" +
                        std::to_string(characterId) + "|" + name);
}

GameTestObjectFactory::GameTestObjectFactory() {
  SetWorldObjectFactory(this);
}
GameTestObjectFactory::~GameTestObjectFactory() {
  SetWorldObjectFactory(nullptr);
}
std::unique_ptr<CGameObject> GameTestObjectFactory::CreatePlayer(CWorld& world) {
  auto p = std::make_unique<GameTestPlayer>();
  if (world.gameMode) {
    int x = 0, y = 0;
    world.gameMode->GetStartCell(x, y);
    world.gameMode->CellToWorld(x, y, p->m_pos.x, p->m_pos.z);
  }
  player = p.get();
  return p;
}
std::unique_ptr<CGameObject> GameTestObjectFactory::CreateEffectMaker() {
  return nullptr;
}
std::unique_ptr<CGameObject> GameTestObjectFactory::CreateSoundMaker() {
  return nullptr;
}

GameScriptedReplay::GameScriptedReplay(GameEventLog& log) : log_(log) {
  SetReplayLink(this);
}
GameScriptedReplay::~GameScriptedReplay() {
  SetReplayLink(nullptr);
}
void GameScriptedReplay::SetState(ReplayState s) {
  state = s;
  log_.events.push_back("replay state " + std::to_string(static_cast<int>(s)));
}
bool GameScriptedReplay::IsPlayingBack() {
  return state == ReplayState::kPlayStopped || state == ReplayState::kPlaying ||
         state == ReplayState::kPlayingHeld;
}
std::vector<std::uint8_t> GameScriptedReplay::ReadChunk(std::uint16_t id) {
  const auto it = chunks.find(id);
  return it == chunks.end() ? std::vector<std::uint8_t>() : it->second;
}
void GameScriptedReplay::ResetPlayCounters() {
  log_.events.push_back("replay reset");
}
void GameScriptedReplay::SeekToRecords() {
  log_.events.push_back("replay rewind");
}
void GameScriptedReplay::SetSpeed(float speed) {
  log_.events.push_back("replay speed " + std::to_string(static_cast<int>(speed * 100.0f)));
}

namespace {

void PutRecord(std::vector<std::uint8_t>& out, std::uint16_t id, const std::vector<std::uint8_t>& payload) {
  const auto n = static_cast<std::uint32_t>(payload.size());
  const std::uint8_t header[6] = {static_cast<std::uint8_t>(id),      static_cast<std::uint8_t>(id >> 8),
                                  static_cast<std::uint8_t>(n),       static_cast<std::uint8_t>(n >> 8),
                                  static_cast<std::uint8_t>(n >> 16), static_cast<std::uint8_t>(n >> 24)};
  out.insert(out.end(), header, header + 6);
  out.insert(out.end(), payload.begin(), payload.end());
}

}  // namespace

std::vector<std::uint8_t> MakeGameChunk(
    std::uint16_t start, const std::vector<std::pair<std::uint16_t, std::vector<std::uint8_t>>>& records,
    bool withEnd) {
  std::vector<std::uint8_t> out;
  PutRecord(out, start, {});
  for (const auto& [id, payload] : records) PutRecord(out, id, payload);
  if (withEnd) PutRecord(out, static_cast<std::uint16_t>(start + 1), {});
  return out;
}

LoggedActorMsg LogActorMsg(CGameObject* actor, int message, std::int64_t a1, std::int64_t a2, std::int64_t a3,
                           std::int64_t a4) {
  LoggedActorMsg m;
  m.actor = actor;
  m.message = message;
  m.a1 = a1, m.a2 = a2, m.a3 = a3, m.a4 = a4;
  if (a1 == 0) return m;
  switch (message) {
    case 0:
      m.move = *reinterpret_cast<const ActorMoveRecord*>(a1);
      break;
    case 3:
    case 4:
    case 121:
    case 124:
      m.stand = *reinterpret_cast<const ActorStandRecord*>(a1);
      break;
    case 5:
    case 6:
    case 122:
    case 123:
      m.walk = *reinterpret_cast<const ActorMoveAppearRecord*>(a1);
      break;
    case 11:
      m.action = *reinterpret_cast<const AttackRecord*>(a1);
      break;
    case 7:
    case 117:
      m.text = reinterpret_cast<const char*>(a1);
      break;
    case 43:
      m.words = *reinterpret_cast<const StatusWordsRecord*>(a1);
      break;
    case 37:
      m.skillHit = *reinterpret_cast<const SkillHitRecord*>(a1);
      break;
    case 38:
      m.ground = *reinterpret_cast<const GroundSkillRecord*>(a1);
      break;
    case 45:
      m.object = *reinterpret_cast<const SkillObjectInfo*>(a1);
      break;
    default:
      break;
  }
  return m;
}
