// The whole program end to end over loopback against the in-process test server, on a fake clock: a
// fixture shared by the end-to-end runs. The player's input is posted to the headless window as keys and
// mouse messages, so it takes the window procedure's and the window manager's way; every frame the fake
// clock moves on and the server serves what arrived. A run is a list of steps, each waiting for what it
// needs and then checking what the client and the server hold.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "actor/GameActor.h"
#include "app/StandIns.h"
#include "app/Startup.h"
#include "core/MainWindow.h"
#include "core/ModeController.h"
#include "core/MsgStringTable.h"
#include "core/Trace.h"
#include "core/WindowIds.h"
#include "core/WindowMessages.h"
#include "effect/vel/VelEffect.h"
#include "game/mode/GameMode.h"
#include "login/LoginMode.h"
#include "net/PacketBytes.h"
#include "platform/api/Window.h"
#include "platform/headless/RecordingMessageBoxPort.h"
#include "render/SceneRenderer.h"
#include "res/3dAttr.h"
#include "state/ClientState.h"
#include "support/ProcessRun.h"
#include "support/TempWorkFolder.h"
#include "test-server/TestServer.h"
#include "ui/GameModeLink.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowMgr.h"
#include "world/View.h"
#include "world/World.h"

namespace e2e {

using testserver::Bytes;

constexpr std::uint32_t kE2EFrameMs = 40;  // the fake time a frame takes
constexpr int kE2EStepFrames = 1500;       // a step that waits longer has failed (a minute of fake time)
constexpr int kE2EFrameLimit = 60000;      // the run's safety net
constexpr char kE2EPassword[] = "Pw-7f3a91";
// The shop choice stand-in's layout: buttons at the bottom.
constexpr int kE2ENpcButtonHeight = 18;
// The middle of the first row's icon in the shop's one-column lists.
constexpr int kE2EShopRowX = 40 + 16, kE2EShopRowY = 17 + 16;
// The NPC menu's first row: its list's top.
constexpr int kE2EMenuFirstRowY = 26;
// The game mode's cursors over an NPC and over a monster.
constexpr int kE2ECursorNpc = 1;
constexpr int kE2ECursorAttack = 5;
// How many cells from a walking monster the player may stand when its attack goes out: the reach the
// server gave, and the cell the monster stepped on meanwhile.
constexpr int kE2EReach = testserver::kPlayerAttackRange + 1;

// The chat lines the game mode writes, recorded on their way to the window manager's link.
struct E2EChatLine {
  std::string text;
  std::uint32_t colour;
  int kind;
};
class E2EWindowMgrLink : public CWindowMgrCoreLink {
 public:
  std::int64_t SendMsg(int message, std::int64_t v1, std::int64_t v2, std::int64_t v3,
                       std::int64_t v4) override {
    if (message == kMgrChatLine && v1) {
      const char* text = reinterpret_cast<const char*>(static_cast<std::intptr_t>(v1));
      lines.push_back({text, static_cast<std::uint32_t>(v2), static_cast<int>(v3)});
    }
    return CWindowMgrCoreLink::SendMsg(message, v1, v2, v3, v4);
  }
  // The lines written straight to the chat (the quest lines among them) reach the window manager
  // without the link's SendMsg.
  void AddChatLine(const char* text, std::uint32_t colour, int kind) override {
    if (text) lines.push_back({text, colour, kind});
    CWindowMgrCoreLink::AddChatLine(text, colour, kind);
  }
  bool Has(const std::string& text, std::uint32_t colour, int kind) const {
    return std::any_of(lines.begin(), lines.end(), [&](const E2EChatLine& l) {
      return l.text == text && l.colour == colour && l.kind == kind;
    });
  }
  std::vector<E2EChatLine> lines;
};

// The effect link of the run, with the effect ids it was asked for: it runs no effect id and launches
// nothing, as the program's manager does while no effect class is built; the skill effect objects are
// the program's stand-ins.
class E2EEffectMgr : public IEffectMgrLink {
 public:
  IStateEffect* LaunchEffect(IStateActor*, int effectId, const Vector3&, IStateActor*) override {
    asked.push_back(effectId);
    return nullptr;
  }
  IStateEffect* LaunchEffectFor(int, int effectId, const Vector3&, IStateEffectActor*, int, bool) override {
    asked.push_back(effectId);
    return nullptr;
  }
  ISkillEffect* MakeSkillEffect(CGameObject* owner, int effectId, const Vector3& offset) override {
    asked.push_back(effectId);
    return MakeVelEffect(owner, effectId, offset);
  }
  void SetShowEffects(bool on) override { shown = on; }
  bool ShowEffects() override { return shown; }
  bool Asked(int id) const { return std::find(asked.begin(), asked.end(), id) != asked.end(); }
  std::vector<int> asked;
  bool shown = true;
};

// The run's clock: it moves by a frame's time in every pump, and by a millisecond for every few hundred
// reads between two pumps, so that a loop that waits for the clock without pumping (the fade at a
// mode's end) still ends. The world's loader thread reads it too.
class E2EClock : public plat::IClock {
 public:
  E2EClock() { plat::SetClock(this); }
  ~E2EClock() override { plat::SetClock(nullptr); }
  E2EClock(const E2EClock&) = delete;
  E2EClock& operator=(const E2EClock&) = delete;
  std::uint32_t NowMs() override {
    if (++reads_ >= kReadsPerMs) {
      reads_ = 0;
      now_ += 1;
    }
    return now_;
  }
  void Advance(std::uint32_t ms) {
    reads_ = 0;
    now_ += ms;
  }
  std::uint32_t Peek() const { return now_; }

 private:
  static constexpr int kReadsPerMs = 200;
  std::atomic<std::uint32_t> now_{100000};
  std::atomic<int> reads_{0};
};

// One step of the run: it waits until `ready` answers true, then `act` checks and plays the input.
struct E2EStep {
  std::string name;
  std::function<bool()> ready;
  std::function<void()> act;
};

class GameE2E : public ::testing::Test {
 protected:
  GameE2E() { self_ = this; }
  static testserver::Settings SmallWorld() {
    testserver::Settings s;
    s.smallWorld = true;
    s.probes = true;
    return s;
  }
  ~GameE2E() override {
    self_ = nullptr;
    SetPumpHook(nullptr);
    SetTraceCatcher(nullptr);
    plat::SetWindowPort(nullptr);
  }

  void SetUp() override {
    const ProcessRun data = RunInFolder(dir.Path(), VELMORIA_BINARY_DIR "/tools/sample-data", dir.Path());
    ASSERT_EQ(data.status, 0) << data.out;
    ASSERT_TRUE(server.Start());
    dir.Write("e2e.xml",
              "<?xml version=\"1.0\" encoding=\"euc-kr\" ?>\n<clientinfo><servicetype>america"
              "</servicetype><servertype>local</servertype><passwordencrypt/><connection>"
              "<display>Local test server</display><address>127.0.0.1</address><port>" +
                  std::to_string(server.AccountPort()) +
                  "</port><version>1</version></connection></clientinfo>\n");
    plat::SetWindowPort(&window);
    SetTraceCatcher([this](const std::string& line) { trace.push_back(line); });
    SetPumpHook(&GameE2E::OnPump);
    SetFrameLimit(kE2EFrameLimit);
  }
  void TearDown() override {
    if (HasFailure()) {
      for (const std::string& l : trace)
        if (l.rfind("step ", 0) != 0 && l.rfind("down ", 0) != 0 && l.rfind("client state", 0) != 0)
          std::printf("trace: %s\n", l.c_str());
      for (const std::string& l : server.Log()) std::printf("server: %s\n", l.c_str());
    }
    SetFrameLimit(0);
  }

  // ---- The run ----

  static void OnPump(int frame) {
    if (self_) self_->Pump(frame);
  }
  void Pump(int) {
    clock.Advance(kE2EFrameMs);
    server.Step(1);
    // The mouse messages of the frames after an action.
    std::vector<std::pair<int, plat::Msg>> still;
    for (auto& [frames, msg] : later_) {
      if (frames-- <= 0)
        window.Push(msg.message, msg.wparam, msg.lparam);
      else
        still.emplace_back(frames, msg);
    }
    later_.swap(still);
    if (!later_.empty()) return;
    if (next_ >= steps.size()) {
      if (!closing_) window.Push(plat::kWmClose);
      closing_ = true;
      return;
    }
    E2EStep& step = steps[next_];
    if (step.ready()) {
      SCOPED_TRACE(step.name);
      done.push_back(step.name);
      waited_ = 0;
      ++next_;
      step.act();
      return;
    }
    if (++waited_ > kE2EStepFrames) {
      ADD_FAILURE() << "step \"" << step.name << "\" never became ready";
      next_ = steps.size();
    }
  }
  void Then(std::string name, std::function<bool()> ready, std::function<void()> act) {
    steps.push_back({std::move(name), std::move(ready), std::move(act)});
  }
  // Waits the given fake time from the moment the step before it acted.
  void Wait(std::string name, std::uint32_t ms) {
    auto until = std::make_shared<std::uint32_t>(0);
    steps.push_back({"arm " + name, [] { return true; }, [this, until, ms] { *until = clock.Peek() + ms; }});
    steps.push_back({std::move(name),
                     [this, until] { return static_cast<std::int32_t>(clock.Peek() - *until) >= 0; }, [] {}});
  }

  // ---- Input, as the player gives it ----

  void Key(unsigned vk) {
    window.Push(plat::kWmKeyDown, vk, plat::MakeKeyLparam(0, false, false, false, false));
    window.Push(plat::kWmKeyUp, vk, plat::MakeKeyLparam(0, false, false, true, true));
  }
  void Type(const std::string& text) {
    for (char c : text) window.Push(plat::kWmChar, static_cast<unsigned char>(c), 1);
  }
  static std::intptr_t At(int x, int y) { return static_cast<std::intptr_t>((y << 16) | (x & 0xFFFF)); }
  void MoveTo(int x, int y) {
    window.cursorX = x;
    window.cursorY = y;
    window.Push(plat::kWmMouseMove, 0, At(x, y));
  }
  // The button goes down in this frame and comes up in the next, as a player's click does; the second
  // press of a double-click two frames later (the mouse sees two presses in a short time).
  void Later(int frames, unsigned message, std::uintptr_t wparam, std::intptr_t lparam) {
    later_.emplace_back(frames, plat::Msg{0, message, wparam, lparam});
  }
  void Click(int x, int y) {
    MoveTo(x, y);
    window.Push(plat::kWmLButtonDown, plat::kMkLButton, At(x, y));
    Later(0, plat::kWmLButtonUp, 0, At(x, y));
  }
  void DoubleClick(int x, int y) {
    Click(x, y);
    Later(1, plat::kWmLButtonDown, plat::kMkLButton, At(x, y));
    Later(2, plat::kWmLButtonUp, 0, At(x, y));
  }
  // A press, the mouse moved with the button held, and the release a frame later: a drag.
  void DragBetween(int fromX, int fromY, int toX, int toY) {
    MoveTo(fromX, fromY);
    window.Push(plat::kWmLButtonDown, plat::kMkLButton, At(fromX, fromY));
    Later(0, plat::kWmMouseMove, plat::kMkLButton, At(toX, toY));
    Later(1, plat::kWmLButtonUp, 0, At(toX, toY));
  }
  // A click on a window's point, relative to the window.
  bool ClickIn(int windowId, int x, int y, bool twice = false) {
    UIWindow* w = Mgr() ? Mgr()->GetWindow(windowId) : nullptr;
    if (!w) return false;
    if (twice)
      DoubleClick(w->X() + x, w->Y() + y);
    else
      Click(w->X() + x, w->Y() + y);
    return true;
  }

  // A click on the middle of a window's child control of that id.
  bool ClickOnButton(int windowId, int controlId) {
    UIWindow* w = Mgr() ? Mgr()->GetWindow(windowId) : nullptr;
    if (!w) return false;
    for (const UIWindow* child : w->Children())
      if (child && child->Id() == controlId)
        return ClickIn(windowId, child->X() + child->Width() / 2, child->Y() + child->Height() / 2);
    return false;
  }

  // ---- What the client holds ----

  static UIWindowMgr* Mgr() { return UIWindowMgr::GetInstance(); }
  static CLoginMode* Login() { return dynamic_cast<CLoginMode*>(g_modeController.GetLoginMode()); }
  static CGameMode* Game() { return dynamic_cast<CGameMode*>(g_modeController.GetGameMode()); }
  static bool InLoginState(int state) {
    CLoginMode* m = Login();
    return m && m->subState == state && m->nextSubState == -1 && !(Mgr() && Mgr()->IsModalRunning());
  }
  static CGameActor* Actor(std::uint32_t id) {
    CGameMode* m = Game();
    if (!m || !m->m_world) return nullptr;
    return dynamic_cast<CGameActor*>(m->m_world->GetActorOrPlayer(id));
  }
  static CGameActor* Player() {
    CGameMode* m = Game();
    return m && m->m_world ? dynamic_cast<CGameActor*>(m->m_world->player) : nullptr;
  }
  static bool CellOf(CGameActor* a, int& x, int& y) {
    CGameMode* m = Game();
    if (!a || !m) return false;
    m->WorldToCell(a->m_pos.x, a->m_pos.z, x, y);
    return true;
  }
  static bool StandsOn(CGameActor* a, int x, int y) {
    int cx = -1, cy = -1;
    return CellOf(a, cx, cy) && cx == x && cy == y && a->m_state == kActorIdle;
  }
  static const InventoryItem* ItemAt(int index) {
    for (const InventoryItem& item : g_clientState.m_inventory)
      if (item.index == index) return &item;
    return nullptr;
  }
  // The screen point of a cell's centre on the ground.
  static bool ScreenOfCell(int cellX, int cellY, int& sx, int& sy) {
    CGameMode* m = Game();
    if (!m || !m->m_world || !m->m_world->attr || !m->m_view || !g_renderer) return false;
    Vector3 p;
    m->CellToWorld(cellX, cellY, p.x, p.z);
    p.y = m->m_world->attr->GetHeight(p.x, p.z);
    float x = 0, y = 0, rhw = 0;
    g_renderer->ProjectPoint(p, m->m_view->viewMatrix, x, y, rhw);
    if (!std::isfinite(x) || !std::isfinite(y)) return false;
    sx = static_cast<int>(std::lround(x));
    sy = static_cast<int>(std::lround(y));
    return true;
  }
  std::size_t Count(int id) const { return server.Of(id).size(); }
  std::vector<int> MapIds() const {
    std::vector<int> ids;
    for (const testserver::Received& r : server.ReceivedPackets())
      if (r.role == testserver::Role::kMap) ids.push_back(r.id);
    return ids;
  }
  bool Traced(const std::string& part) const {
    return std::any_of(trace.begin(), trace.end(),
                       [&](const std::string& l) { return l.find(part) != std::string::npos; });
  }

  // The pointer follows an actor (a little above its feet) until the game mode shows the cursor it
  // has over it; then the button is pressed there (and held, when `hold`, until a later step lets go).
  void Aim(std::string name, std::uint32_t id, int cursor, bool hold = false) {
    Then(
        std::move(name),
        [this, id, cursor] {
          CGameActor* a = Actor(id);
          if (!a) return false;
          if (Game()->cursorType == cursor && window.cursorX == a->m_screenX &&
              window.cursorY == a->m_screenY - 12)
            return true;
          MoveTo(a->m_screenX, a->m_screenY - 12);
          return false;
        },
        [this, hold] {
          if (hold)
            window.Push(plat::kWmLButtonDown, plat::kMkLButton, At(window.cursorX, window.cursorY));
          else
            Click(window.cursorX, window.cursorY);
        });
  }

  // The login road from the notice to the map entry, choosing the first character.
  void LoginRoad(bool first) {
    if (first) {
      Then(
          "the notice", [] { return InLoginState(kLoginStateNotice); }, [this] { Key(plat::kVkReturn); });
      Then(
          "the connection list", [] { return InLoginState(kLoginStateConnections); },
          [this] { Key(plat::kVkReturn); });
      Then(
          "the login window", [] { return InLoginState(kLoginStateLogin); },
          [this] {
            Type("walker");
            Key(plat::kVkTab);
            Type(kE2EPassword);
            Key(plat::kVkReturn);
          });
      Then(
          "the server list", [] { return InLoginState(kLoginStateServerChoice); },
          [this] { Key(plat::kVkReturn); });
    }
    Then(
        "the selection", [] { return InLoginState(kLoginStateCharSelect); },
        [this, first] {
          CLoginMode* m = Login();
          ASSERT_GE(m->charCount, 2);
          EXPECT_EQ(m->characters[0].Name(), "Aria");
          EXPECT_EQ(m->characters[1].Name(), "Borin");
          if (!first) {
            EXPECT_EQ(server.Accepted(testserver::Role::kCharacter), 2) << "the reconnect";
          }
          Click(535, 408);  // OK with the first character chosen
        });
  }

  // ---- The whole run ----

  // Runs the program through the steps from the command line of the e2e client information; then every
  // step must have been done and no box shown.
  void RunAllSteps() {
    EXPECT_EQ(WinMain("id: pw: 1vel1 /account:e2e.xml", plat::kSwShow), 0);
    for (const plat::MessageBoxRecord& box : boxes.shown)
      ADD_FAILURE() << "a box: " << box.title << ": " << box.text;
    EXPECT_EQ(done.size(), steps.size()) << "the last step done: " << (done.empty() ? "none" : done.back());
  }

  // ---- Steps every run uses ----
  // The tip of the day that the first map entry of a run opens over the middle of the screen, closed as
  // a player closes it: Escape, which closes the newest window first (a level-up icon opened after the
  // tip goes before it).
  void CloseTipOfTheDay() {
    Then(
        "the tip of the day", [] { return Mgr() && Mgr()->GetWindow(kTipOfTheDayWnd); }, [] {});
    Then(
        "the tip of the day closed",
        [this] {
          if (!Mgr()->GetWindow(kTipOfTheDayWnd)) return true;
          Key(plat::kVkEscape);
          return false;
        },
        [] {});
  }
  // A typed chat line as a step: Enter opens the chat's input, the text is typed, Enter sends it.
  void TypeLine(const std::string& text) {
    Then(
        "typing " + text, [] { return true; },
        [this, text] {
          Key(plat::kVkReturn);
          Type(text);
          Key(plat::kVkReturn);
        });
  }

  static inline GameE2E* self_ = nullptr;
  TempWorkFolder dir;
  E2EClock clock;
  plat::ScopedMessageBoxRecorder boxes;
  testserver::TestServer server{SmallWorld()};
  plat::HeadlessWindowPort window;
  std::vector<std::string> trace;
  std::vector<E2EStep> steps;
  std::vector<std::string> done;
  std::vector<std::pair<int, plat::Msg>> later_;
  std::size_t next_ = 0;
  std::uint32_t burstAt_ = 0;
  int waited_ = 0;
  bool closing_ = false;
  E2EWindowMgrLink chat;
  E2EEffectMgr effects;
};

}  // namespace e2e
