#pragma once
// What the packet loop's tests start from, on top of the game mode's fixture: packets fed into the
// mode's connection and passes of its loop; message texts "M<n>"; every modal box recorded (text,
// kind, caption) and answered from a queue, with a hook that runs inside the box (the loop runs there
// too); a recording wait window; the map-property table; and a replay double that records, plays back
// and counts the loop's calls.
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/CoreGlobals.h"
#include "core/MsgStringTable.h"
#include "core/WindowIds.h"
#include "core/WindowMessages.h"
#include "game/mode/GameModeTest.h"
#include "net/NetGlobals.h"
#include "net/PacketLengthMap.h"
#include "net/PacketTable.h"
#include "res/ServiceSettings.h"
#include "support/ScriptedPeer.h"
#include "support/core/NumberedMessages.h"
#include "ui/ReplayLink.h"
#include "ui/UIWindowMgr.h"
#include "ui/WindowFactory.h"
#include "world/MapPropertyMgr.h"

using support::Bytes;

// The replay stream as the loop sees it.
struct LoopReplay : IReplayLink {
  explicit LoopReplay(const GameRecordingConnection& sentBy) : sent(sentBy) { SetReplayLink(this); }
  ~LoopReplay() override { SetReplayLink(nullptr); }
  LoopReplay(const LoopReplay&) = delete;
  LoopReplay& operator=(const LoopReplay&) = delete;

  ReplayState GetState() override { return state; }
  void SetState(ReplayState s) override { state = s; }
  bool WriteRecord(std::uint16_t length, const std::uint8_t* bytes, RecordStamp, std::uint32_t) override {
    records.emplace_back(bytes, bytes + length);
    sentAtRecord.push_back(sent.sent.size());
    return true;
  }
  void WritePeriodicHeader() override { ++periodicHeaders; }
  void KeepLatestPacket(std::uint16_t id, std::uint16_t, const std::uint8_t*) override { kept.push_back(id); }
  bool ReadNextRecord(std::uint8_t* buffer, std::size_t size, std::uint16_t& id,
                      std::uint16_t& length) override {
    if (due.empty() || due.front().size() > size) return false;
    const Bytes next = due.front();
    due.pop_front();
    std::copy(next.begin(), next.end(), buffer);
    id = static_cast<std::uint16_t>(next[0] | next[1] << 8);
    length = static_cast<std::uint16_t>(next.size());
    return true;
  }
  void FinishPacketPass() override { ++finishedPasses; }

  const GameRecordingConnection& sent;
  ReplayState state = ReplayState::kIdle;
  std::vector<Bytes> records;
  std::vector<std::size_t> sentAtRecord;  // requests sent when each record was written
  std::vector<int> kept;
  std::deque<Bytes> due;
  int periodicHeaders = 0;
  int finishedPasses = 0;
};

// The wait window: its texts and values.
class LoopWaitWnd : public UIWindow {
 public:
  explicit LoopWaitWnd(std::vector<std::string>& log) : log_(log) { log_.push_back("wait opened"); }
  std::int64_t SendMsg(UIWindow*, int message, std::int64_t v1, std::int64_t v2, std::int64_t v3,
                       std::int64_t) override {
    if (message == kWndMsgWaitText)
      log_.push_back("wait " + std::string(reinterpret_cast<const char*>(v1)) + " " + std::to_string(v2) +
                     " " + std::to_string(v3));
    return 0;
  }

 private:
  std::vector<std::string>& log_;
};

// A box that the fixture answers.
class LoopBox : public UIWindow {};

struct BoxAsk {
  std::string text;
  int kind = 0;
  std::string caption;
};

class GamePacketsTest : public GameModeTest {
 public:
  // A packet of the id at its table length (a variable one at its minimum, at least 4 bytes, with its
  // length at offset 2; an id the table lacks: 4 bytes), every other byte `fill`.
  static Bytes AtTableLength(int id, std::uint8_t fill = 0) {
    const auto [kind, size] = PacketLengthMap().GetInfo(id);
    const std::size_t n = kind == CPacketLengthMap::kFixed      ? static_cast<std::size_t>(std::max(size, 2))
                          : kind == CPacketLengthMap::kVariable ? static_cast<std::size_t>(std::max(size, 4))
                                                                : 4;
    Bytes p(n, fill);
    p[0] = static_cast<std::uint8_t>(id);
    p[1] = static_cast<std::uint8_t>(id >> 8);
    if (kind != CPacketLengthMap::kFixed) support::PutU16(p, 2, static_cast<std::uint16_t>(n));
    return p;
  }
  static Bytes Packet(int id, std::size_t length) {
    Bytes p(length, 0);
    support::PutU16(p, 0, static_cast<std::uint16_t>(id));
    return p;
  }
  static void Put32(Bytes& p, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) p[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
  }
  static void PutText(Bytes& p, std::size_t at, const std::string& text) {
    std::copy(text.begin(), text.end(), p.begin() + static_cast<std::ptrdiff_t>(at));
  }

 protected:
  GamePacketsTest() {
    LoadLoopTexts();
    CMapPropertyMgr::CreateInstance();
    WindowClass wait;
    wait.make = [this](int, int) { return new LoopWaitWnd(waitLog); };
    RegisterWindowClass(kWaitWnd, wait);
    SetMessageBoxMaker([this](const MessageBoxRequest& request) -> UIWindow* {
      boxes.push_back(BoxAsk{request.text, request.kind, request.title});
      auto* box = new LoopBox;
      box->Create(request.width, request.height);
      boxOpen = true;
      return box;
    });
  }
  ~GamePacketsTest() override {
    Stop();
    SetMessageBoxMaker(nullptr);
    UnregisterWindowClass(kWaitWnd);
    CMapPropertyMgr::DestroyInstance();
    ResetMessageTable();
  }

  // Message texts "M<n>", with some texts of a test's own in place of theirs.
  static void LoadLoopTexts(const std::map<int, std::string>& own = {}) {
    ScopedValue<int> service(ServiceType, 0);
    LoadNumberedMessages(own);
  }

  // Starts the mode on its recording connection (or another), with boxes answered from `answers`
  // (OK when empty) after `insideBox` ran once in the box's first frame.
  TestGameMode& StartLoop(const char* world = "prontera.rsw", CConnection* other = nullptr) {
    // The handlers are installed as the loop's first pass installs them, so that a test may replace one
    // or dispatch to the table directly whatever ran before it in the process.
    CGameMode::InstallPacketHandlers();
    mode = std::make_unique<TestGameMode>(other ? other : &connection);
    g_modeController.current = mode.get();
    g_modeController.currentType = kModeGame;
    g_modeController.running = 1;
    mode->OnInit(world);
    mode->beforeUpdate = [this] {
      UIWindowMgr* mgr = UIWindowMgr::GetInstance();
      if (!boxOpen || !mgr || !mgr->IsModalRunning()) return;
      boxOpen = false;
      if (insideBox) insideBox();
      int answer = kIdOk;
      if (!answers.empty()) {
        answer = answers.front();
        answers.pop_front();
      }
      mgr->SetModalResult(answer);
    };
    connection.sent.clear();
    log.events.clear();
    return *mode;
  }

  void Feed(const Bytes& bytes) { connection.InjectReceived(bytes.data(), static_cast<int>(bytes.size())); }
  void Pass() { mode->ProcessPackets(); }
  void FeedAndPass(const Bytes& bytes) {
    Feed(bytes);
    Pass();
  }

  std::vector<std::string> waitLog;
  std::vector<BoxAsk> boxes;
  std::deque<int> answers;
  std::function<void()> insideBox;
  bool boxOpen = false;
  ScopedValue<int> service{ServiceType, 1};
  ScopedValue<std::int32_t> firstSubState{FirstLoginSubState, 0};
  ScopedValue<bool> rawWait{RawAccountIdWait, false};
  ScopedValue<bool> playback{ReplayPlayback, false};
  ScopedValue<std::int32_t> pendingType{g_modeController.pendingType, -1};
};
