#include "wnd/CEntryQueueMgr.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <lua.hpp>
#include <new>

#include "core/LuaBridge.h"
#include "core/MsgStringTable.h"
#include "core/ScriptBudget.h"
#include "core/ScriptFunctions.h"
#include "core/SoundMgr.h"
#include "core/Trace.h"
#include "core/WindowIds.h"
#include "core/WindowMessages.h"
#include "net/Connection.h"
#include "net/VelConnection.h"
#include "state/ClientState.h"
#include "ui/UIWindowMgr.h"
#include "wnd/GameWindowSupport.h"
#include "wnd/UIEntryQueueStandByWnd.h"

namespace {

CEntryQueueMgr* g_entryQueueMgr = nullptr;

constexpr int kQueueApply = 0x08D7, kQueueCancel = 0x08DA, kQueueReadyReply = 0x08E0, kQueueQuery = 0x090A;
constexpr int kQueueApplyResult = 0x08D8, kQueueStatus = 0x08D9, kQueueCancelResult = 0x08DB;
constexpr int kQueueUnread = 0x08DC, kQueueError = 0x08DE, kQueueEntryReady = 0x08DF;
constexpr int kQueueReadyReplyResult = 0x08E1, kQueueClearedId = 0x090E;
// The longest queue packet (0x08E1); shorter packets are read from a zero-filled copy of this size.
constexpr std::size_t kQueuePacketMax = 51;

constexpr int kTextQueueAccepted = 2099, kTextCancelled = 2110, kTextBadName = 2111;
constexpr int kTextNotQueued = 2112, kQueueTextUnavailable = 2113, kTextCancelLine = 2114;
constexpr int kTextEnterAsk = 2115;
constexpr std::uint32_t kQueueLineColour = 0x4763FF, kQueueCancelColour = 0x0000FF;

constexpr const char* kWaveRequest = "se_btg_request.wav";
constexpr const char* kWaveReady = "se_btg_ready.wav";
constexpr const char* kWaveForward = "se_btg_forward.wav";
constexpr int kQueueSoundFar = 250, kQueueSoundNear = 40;

// The texts of the apply results that show a box.
struct ApplyResultText {
  std::uint8_t result;
  int text;
};
constexpr ApplyResultText kApplyResultTexts[] = {{2, 2100}, {3, 2101}, {4, 2102}, {5, 2103},  {6, 2104},
                                                 {7, 2105}, {8, 2106}, {9, 2108}, {10, 2107}, {15, 2109}};

// A 24-byte name field of a packet: the bytes up to its first NUL, at most 23.
void CopyQueueName(char (&to)[CEntryQueueMgr::kNameSize], const std::uint8_t* field) {
  std::size_t n = 0;
  while (n + 1 < CEntryQueueMgr::kNameSize && field[n] != 0) ++n;
  std::memcpy(to, field, n);
  std::memset(to + n, 0, CEntryQueueMgr::kNameSize - n);
}

std::string QueueFieldText(const std::uint8_t* field) {
  char name[CEntryQueueMgr::kNameSize];
  CopyQueueName(name, field);
  return name;
}

// A name into a request's 24-byte field: at most 23 bytes and a terminator, zero-filled.
void PutQueueName(std::uint8_t* at, const char* name) {
  const std::size_t n = name ? strnlen(name, CEntryQueueMgr::kNameSize - 1) : 0;
  std::memset(at, 0, CEntryQueueMgr::kNameSize);
  if (n) std::memcpy(at, name, n);
}

void SendQueueRequest(int id, std::uint8_t* buffer) {
  buffer[0] = static_cast<std::uint8_t>(id);
  buffer[1] = static_cast<std::uint8_t>(id >> 8);
  CVelConnection::GetInstance()->Send(CConnection::GetPacketSize(id), buffer);
}

void PlayQueueSound(const char* wave) {
  if (CSoundMgr* sound = GetSoundMgr())
    sound->PlayWave(wave, 0.0f, 0.0f, 0.0f, kQueueSoundFar, kQueueSoundNear, 1.0f);
}

void QueueBox(int textNumber) {
  gamewnd::RunBox(GetMessageText(textNumber), kBoxKindOk);
}

void CloseQueueWindow(int id) {
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->DeleteWindow(id);
}

// A number argument truncated toward zero and held within the 32-bit range (NaN reads as 0).
std::int64_t ScriptWhole(lua_State* L, int index) {
  const double v = lua_tonumber(L, index);
  if (!(v == v)) return 0;
  constexpr double kLow = static_cast<double>(std::numeric_limits<std::int64_t>::min());
  constexpr double kHigh = 9.2e18;
  return static_cast<std::int64_t>(std::trunc(std::clamp(v, kLow, kHigh)));
}
std::int32_t ScriptInt32(lua_State* L, int index) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(ScriptWhole(L, index), INT32_MIN, INT32_MAX));
}

// A text argument into a 260-byte field: numbers become their text, nil and other values an empty
// text, longer texts are cut at 259 bytes.
void ScriptText(lua_State* L, int index, char (&to)[EntryQueueRecord::kTextSize]) {
  std::size_t length = 0;
  const char* text = lua_type(L, index) == LUA_TNIL ? nullptr : lua_tolstring(L, index, &length);
  const std::size_t n = text ? std::min(strnlen(text, length), sizeof to - 1) : 0;
  if (n) std::memcpy(to, text, n);
  to[n] = 0;
}

void StoreEntry(const EntryQueueRecord& record) {
  EntryQueueTableType& table = EntryQueueTable();
  const auto key = static_cast<std::uint32_t>(record.id);
  if (table.size() >= CEntryQueueMgr::kMaxEntries || table.count(key)) return;
  try {
    table.emplace(key, std::make_unique<EntryQueueRecord>(record));
  } catch (const std::bad_alloc&) {
    // Out of memory: the battleground is left out, as one past the table's limit is.
  }
}

}  // namespace

EntryQueueTableType& EntryQueueTable() {
  static EntryQueueTableType table;
  return table;
}

int AddEntryQueue(lua_State* L) {
  // The record the call makes counts against the script's budget before anything is built, so a
  // script calling this without end is stopped like one that allocates without end.
  ChargeScriptSteps(L, (sizeof(EntryQueueRecord) + 63) / 64);
  EntryQueueRecord record;
  record.id = ScriptInt32(L, 1);
  ScriptText(L, 2, record.name);
  ScriptText(L, 3, record.displayName);
  record.teamSize1 = ScriptInt32(L, 4);
  record.teamSize2 = ScriptInt32(L, 5);
  for (int i = 0; i < 4; ++i) record.values[i] = static_cast<std::uint8_t>(ScriptWhole(L, 6 + i) & 0xFF);
  record.levelRule = static_cast<std::uint8_t>(ScriptWhole(L, 10) & 0xFF);
  record.level1 = ScriptInt32(L, 11);
  record.level2 = ScriptInt32(L, 12);
  ScriptText(L, 13, record.winReward);
  ScriptText(L, 14, record.drawReward);
  ScriptText(L, 15, record.loseReward);
  ScriptText(L, 16, record.goal);
  ScriptText(L, 17, record.imageName);
  StoreEntry(record);
  return 0;
}

void InstallEntryQueueScript() {
  SetDelegatedScriptFunction("AddEntryQueue", &AddEntryQueue);
  CLuaBridge& bridge = GetLuaBridge();
  if (bridge.IsOpen()) bridge.SetGlobalFunction("AddEntryQueue", &AddEntryQueue);
}

void RemoveEntryQueueScript() {
  SetDelegatedScriptFunction("AddEntryQueue", nullptr);
}

CEntryQueueMgr::CEntryQueueMgr() {
  CLuaBridge* lua = g_clientState.m_luaHost;
  if (lua && lua->IsOpen()) lua->CallFunction("ReadEntryQueueList", "");
  Trace("entry queue: " + std::to_string(EntryQueueTable().size()) + " battlegrounds");
}

CEntryQueueMgr::~CEntryQueueMgr() {
  EntryQueueTable().clear();
}

bool CEntryQueueMgr::CreateInstance() {
  if (g_entryQueueMgr) return false;
  g_entryQueueMgr = new (std::nothrow) CEntryQueueMgr;
  return g_entryQueueMgr != nullptr;
}

void CEntryQueueMgr::DestroyInstance() {
  delete g_entryQueueMgr;
  g_entryQueueMgr = nullptr;
}

CEntryQueueMgr* CEntryQueueMgr::GetInstance() {
  return g_entryQueueMgr;
}

const EntryQueueRecord* CEntryQueueMgr::FindEntry(std::int32_t id) {
  const EntryQueueTableType& table = EntryQueueTable();
  const auto it = table.find(static_cast<std::uint32_t>(id));
  return it == table.end() ? nullptr : it->second.get();
}

const EntryQueueRecord* CEntryQueueMgr::FirstEntry() {
  const EntryQueueTableType& table = EntryQueueTable();
  return table.empty() ? nullptr : table.begin()->second.get();
}

const char* CEntryQueueMgr::CurrentName() const {
  return currentEntry ? currentEntry->name : "";
}

void CEntryQueueMgr::SendApply(int kind, const char* entryName) {
  std::uint8_t p[28] = {};
  p[2] = static_cast<std::uint8_t>(kind);
  p[3] = static_cast<std::uint8_t>(kind >> 8);
  PutQueueName(p + 4, entryName);
  SendQueueRequest(kQueueApply, p);
}

void CEntryQueueMgr::SendCancel() {
  std::uint8_t p[26] = {};
  PutQueueName(p + 2, CurrentName());
  SendQueueRequest(kQueueCancel, p);
}

void CEntryQueueMgr::SendReadyReply(int choice) {
  if (choice == kReplyDecline) queued = false;
  std::uint8_t p[51] = {};
  p[2] = static_cast<std::uint8_t>(choice);
  PutQueueName(p + 3, CurrentName());
  PutQueueName(p + 27, readyName_);
  SendQueueRequest(kQueueReadyReply, p);
}

void CEntryQueueMgr::SendQueueQuery() {
  std::uint8_t p[26] = {};
  PutQueueName(p + 2, CurrentName());
  SendQueueRequest(kQueueQuery, p);
}

bool CEntryQueueMgr::HandlePacket(const std::uint8_t* packet, int length) {
  if (!packet || length < 2) return false;
  std::uint8_t p[kQueuePacketMax] = {};
  std::memcpy(p, packet, std::min<std::size_t>(static_cast<std::size_t>(length), sizeof p));
  switch (p[0] | p[1] << 8) {
    case kQueueApplyResult:
      OnApplyResult(p);
      return true;
    case kQueueStatus:
      OnQueueStatus(p);
      return true;
    case kQueueCancelResult:
      OnCancelResult(p);
      return true;
    case kQueueUnread:
      return true;
    case kQueueError:
      OnQueueError(p);
      return true;
    case kQueueEntryReady:
      OnEntryReady(p);
      return true;
    case kQueueReadyReplyResult:
      OnReadyReplyResult(p);
      return true;
    case kQueueClearedId:
      OnQueueCleared();
      return true;
    default:
      return false;
  }
}

void CEntryQueueMgr::ChatLine(int textNumber, std::uint32_t colour) const {
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  if (!mgr) return;
  const std::string line =
      std::string("[") + (currentEntry ? currentEntry->displayName : "") + "]" + GetMessageText(textNumber);
  mgr->SendMsg(kMgrChatLine, gamewnd::ValueOf(line.c_str()), colour);
}

void CEntryQueueMgr::OnApplyResult(const std::uint8_t* packet) {
  const std::uint8_t result = packet[2];
  if (result == 1) {
    if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) {
      if (mgr->GetWindow(kEntryQueueStandByWnd))
        mgr->DeleteWindow(kEntryQueueStandByWnd);
      else
        mgr->MakeWindow(kEntryQueueStandByWnd);
    }
    CopyQueueName(queueName_, packet + 3);
    PlayQueueSound(kWaveRequest);
    ChatLine(kTextQueueAccepted, kQueueLineColour);
    queued = true;
    return;
  }
  for (const ApplyResultText& r : kApplyResultTexts) {
    if (r.result == result) {
      QueueBox(r.text);
      return;
    }
  }
}

void CEntryQueueMgr::OnQueueStatus(const std::uint8_t* packet) {
  queued = true;
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  UIWindow* standBy = mgr ? mgr->GetWindow(kEntryQueueStandByWnd) : nullptr;
  if (mgr && !standBy) standBy = mgr->MakeWindow(kEntryQueueStandByWnd);
  const std::string name = QueueFieldText(packet + 2);
  if (!currentEntry) {
    for (const auto& [key, record] : EntryQueueTable()) {
      if (name == record->name) {
        currentEntry = record.get();
        break;
      }
    }
  }
  std::int32_t waiting = 0;
  std::memcpy(&waiting, packet + 26, sizeof waiting);
  if (auto* wnd = dynamic_cast<UIEntryQueueStandByWnd*>(standBy); wnd && currentEntry) {
    // The sum of two team sizes from the data file, held within the 32-bit range.
    const std::int64_t persons = static_cast<std::int64_t>(currentEntry->teamSize1) + currentEntry->teamSize2;
    wnd->SetInfo(name.c_str(),
                 static_cast<std::int32_t>(std::clamp<std::int64_t>(persons, INT32_MIN, INT32_MAX)), waiting);
  }
  CloseQueueWindow(kEntryQueueWnd);
}

void CEntryQueueMgr::OnCancelResult(const std::uint8_t* packet) {
  switch (packet[2]) {
    case 1:
      QueueBox(kTextCancelled);
      CloseQueueWindow(kEntryQueueStandByWnd);
      queued = false;
      break;
    case 3:
      QueueBox(kTextBadName);
      break;
    case 11:
      QueueBox(kTextNotQueued);
      break;
    case 14:
      QueueBox(kQueueTextUnavailable);
      CloseQueueWindow(kEntryQueueStandByWnd);
      queued = false;
      break;
    default:
      break;
  }
  ChatLine(kTextCancelLine, kQueueCancelColour);
  currentEntry = nullptr;
}

void CEntryQueueMgr::OnQueueError(const std::uint8_t* packet) {
  if (packet[2] == 3)
    QueueBox(kTextBadName);
  else if (packet[2] == 11)
    QueueBox(kTextNotQueued);
}

void CEntryQueueMgr::OnEntryReady(const std::uint8_t* packet) {
  CopyQueueName(queueName_, packet + 2);
  CopyQueueName(readyName_, packet + 26);
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  if (!mgr) return;
  if (mgr->GetWindow(kEntryQueueRequestWnd)) {
    mgr->DeleteWindow(kEntryQueueRequestWnd);
    return;
  }
  mgr->MakeWindow(kEntryQueueRequestWnd);
  PlayQueueSound(kWaveReady);
  ChatLine(kTextEnterAsk, kQueueLineColour);
}

void CEntryQueueMgr::OnReadyReplyResult(const std::uint8_t* packet) {
  if (packet[2] == 1) PlayQueueSound(kWaveForward);
}

void CEntryQueueMgr::OnQueueCleared() {
  currentEntry = nullptr;
  queued = false;
}

void CEntryQueueMgr::Clear() {
  currentEntry = nullptr;
  queued = false;
}

void CEntryQueueMgr::SetQueueName(const char* name) {
  PutQueueName(reinterpret_cast<std::uint8_t*>(queueName_), name);
}

void CEntryQueueMgr::SetReadyName(const char* name) {
  PutQueueName(reinterpret_cast<std::uint8_t*>(readyName_), name);
}

std::string CEntryQueueMgr::QueueName() const {
  return gamewnd::FieldText(queueName_, sizeof queueName_);
}

std::string CEntryQueueMgr::ReadyName() const {
  return gamewnd::FieldText(readyName_, sizeof readyName_);
}
