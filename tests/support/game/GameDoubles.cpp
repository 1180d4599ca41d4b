#include "support/game/GameDoubles.h"

#include <algorithm>
#include <cstdio>

#include "actor/SkillEffectObject.h"
#include "core/WindowIds.h"
#include "ui/GameModeLink.h"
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
ISkillEffect* GameRecordingEffectMgr::MakeSkillEffect(CGameObject* owner, int effectId,
                                                      const Vector3& offset) {
  log_.events.push_back("effect " + std::to_string(effectId));
  return new CSkillEffectObject(owner, effectId, offset, duration);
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
