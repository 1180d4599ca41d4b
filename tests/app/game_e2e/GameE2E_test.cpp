// The whole program end to end over loopback against the in-process test server, on a fake clock: the
// real start-up, the login road from the notice to the map server's accept, and the game mode on the
// sample map with the server's small world. The player's input is posted to the headless window as
// keys and mouse messages, so it takes the window procedure's and the window manager's way; every
// frame the fake clock moves on and the server serves what arrived. One run of steps, each waiting for
// what it needs and then checking what the client and the server hold.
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

namespace {

using testserver::Bytes;

constexpr std::uint32_t kE2EFrameMs = 40;  // the fake time a frame takes
constexpr int kE2EStepFrames = 1500;       // a step that waits longer has failed (a minute of fake time)
constexpr int kE2EFrameLimit = 60000;      // the run's safety net
constexpr char kE2EPassword[] = "Pw-7f3a91";
// The game mode's message of the window whose box cannot send it yet: a whisper.
constexpr int kE2EMsgWhisper = 11;
// The NPC window stand-ins' layout: buttons at the bottom, lines under the title bar.
constexpr int kE2ENpcButtonWidth = 70;
constexpr int kE2ENpcButtonHeight = 18;
constexpr int kE2ENpcFirstLineY = 17 + 4;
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
class E2EWindowMgrLink : public CStandInWindowMgrLink {
 public:
  std::int64_t SendMsg(int message, std::int64_t v1, std::int64_t v2, std::int64_t v3,
                       std::int64_t v4) override {
    if (message == kMgrChatLine && v1) {
      const char* text = reinterpret_cast<const char*>(static_cast<std::intptr_t>(v1));
      lines.push_back({text, static_cast<std::uint32_t>(v2), static_cast<int>(v3)});
    }
    return CStandInWindowMgrLink::SendMsg(message, v1, v2, v3, v4);
  }
  // The lines written straight to the chat (the quest lines among them) reach the window manager
  // without the link's SendMsg.
  void AddChatLine(const char* text, std::uint32_t colour, int kind) override {
    if (text) lines.push_back({text, colour, kind});
    CStandInWindowMgrLink::AddChatLine(text, colour, kind);
  }
  bool Has(const std::string& text, std::uint32_t colour, int kind) const {
    return std::any_of(lines.begin(), lines.end(), [&](const E2EChatLine& l) {
      return l.text == text && l.colour == colour && l.kind == kind;
    });
  }
  std::vector<E2EChatLine> lines;
};

// The effect stand-in, with the effect ids it was asked for.
class E2EEffectMgr : public CStandInEffectMgr {
 public:
  IStateEffect* LaunchEffect(IStateActor* owner, int effectId, const Vector3& position,
                             IStateActor* target) override {
    asked.push_back(effectId);
    return CStandInEffectMgr::LaunchEffect(owner, effectId, position, target);
  }
  IStateEffect* LaunchEffectFor(int ownerId, int effectId, const Vector3& position, IStateEffectActor* owner,
                                int parameter, bool single) override {
    asked.push_back(effectId);
    return CStandInEffectMgr::LaunchEffectFor(ownerId, effectId, position, owner, parameter, single);
  }
  ISkillEffect* MakeSkillEffect(CGameObject* owner, int effectId, const Vector3& offset) override {
    asked.push_back(effectId);
    return CStandInEffectMgr::MakeSkillEffect(owner, effectId, offset);
  }
  bool Asked(int id) const { return std::find(asked.begin(), asked.end(), id) != asked.end(); }
  std::vector<int> asked;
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

TEST_F(GameE2E, APlayersVisitToTheSmallWorld) {
  using testserver::kMaren;
  using testserver::kPondMonsterId;
  using testserver::kTova;
  LoginRoad(true);

  // 1. In the game mode: the map server got the entry, the loaded map and a clock request; the game mode
  //    is the real one. From here the chat lines and the effects asked for are recorded.
  Then(
      "the map entered", [this] { return Game() && Traced("game init 22: done") && Count(0x0360) >= 1; },
      [this] {
        const std::vector<int> ids = MapIds();
        ASSERT_GE(ids.size(), 3u);
        EXPECT_EQ(ids[0], 0x0436);
        const auto loaded = std::find(ids.begin(), ids.end(), 0x007D);
        EXPECT_NE(loaded, ids.end());
        EXPECT_NE(std::find(loaded, ids.end(), 0x0360), ids.end()) << "the clock asked for after the load";
        EXPECT_FALSE(Traced("stand-in: game mode"));
        EXPECT_STREQ(g_clientState.GetCharName(), "Aria");
        SetWindowMgrLink(&chat);
        SetEffectMgrLink(&effects);
      });

  // 2. After the burst: the values, the potions and the small world's actors.
  Then(
      "the burst",
      [] {
        return g_clientState.m_hp == testserver::kPlayerStartHp && ItemAt(testserver::kSamplePotionIndex) &&
               Actor(kTova.id) && Actor(kMaren.id) && Actor(kPondMonsterId);
      },
      [] {
        EXPECT_EQ(g_clientState.m_hp, 180);
        EXPECT_EQ(g_clientState.m_maxHp, 200);
        const InventoryItem* potion = ItemAt(2);
        ASSERT_NE(potion, nullptr);
        EXPECT_EQ(potion->itemId, "501");
        EXPECT_EQ(potion->count, 5);
        EXPECT_TRUE(StandsOn(Actor(kTova.id), kTova.x, kTova.y));
        EXPECT_TRUE(StandsOn(Actor(kMaren.id), kMaren.x, kMaren.y));
      });
  // The monster's first leg: 24 cells at 150 ms each from (10, 10) to (34, 10); it stands on that corner
  // once the leg's time has passed, until the server sends the next leg.
  Then(
      "the burst's time", [] { return true; }, [this] { burstAt_ = clock.Peek(); });
  Then(
      "the monster on the next corner",
      [] {
        return StandsOn(Actor(kPondMonsterId), testserver::kPondLoop[1][0], testserver::kPondLoop[1][1]);
      },
      [this] {
        EXPECT_GE(static_cast<std::int32_t>(clock.Peek() - burstAt_),
                  24 * testserver::kPondMonsterSpeed - 300)
            << "not before the leg's time";
      });

  // 3. The probes, a second after the entry: answered, and play goes on.
  Then(
      "the probes", [this] { return Count(0x0884) >= 1 && Count(0x0A2A) >= 1; },
      [this] {
        const Bytes ping = server.Of(0x0A2A).front();
        ASSERT_GE(ping.size(), 6u);
        EXPECT_EQ(GetU32(ping.data(), 2), testserver::kPingProbeValue);
        EXPECT_TRUE(Traced("game packet 0x0074 (3 bytes) unknown: the connection's queues are emptied"));
        EXPECT_TRUE(Game() != nullptr);
      });

  // 4. A click on the ground walks there.
  Then(
      "a click on cell (44, 40)", [] { return Player() && Player()->m_state == kActorIdle; },
      [this] {
        int sx = 0, sy = 0;
        ASSERT_TRUE(ScreenOfCell(44, 40, sx, sy));
        Click(sx, sy);
      });
  Then(
      "the walk request", [this] { return Count(0x035F) >= 1; },
      [this] {
        EXPECT_EQ(server.Of(0x035F).back(), (Bytes{0x5F, 0x03, 0x0B, 0x02, 0x80}));
      });
  Then(
      "the walk done", [] { return StandsOn(Player(), 44, 40); }, [] {});

  // 5. A typed line: sent, echoed in the chat and over the player; Maren's own line at 20 s.
  Then(
      "typing hello", [] { return true; },
      [this] {
        Key(plat::kVkReturn);
        Type("hello");
        Key(plat::kVkReturn);
      });
  Then(
      "the echo", [this] { return chat.Has("Aria : hello", 0xFF00, 1); },
      [this] {
        ASSERT_EQ(Count(0x008C), 1u);
        const Bytes line = server.Of(0x008C).front();
        EXPECT_EQ(line.size(), 17u);
        EXPECT_EQ(std::string(line.begin() + 4, line.begin() + 16), "Aria : hello");
        EXPECT_NE(Player()->m_balloonWnd, nullptr);
      });
  Then(
      "Maren's line",
      [this] {
        return std::any_of(chat.lines.begin(), chat.lines.end(), [](const E2EChatLine& l) {
          return l.text.rfind("Maren : ", 0) == 0 && l.colour == 0xFFFFFF && l.kind == 1;
        });
      },
      [] { EXPECT_NE(Actor(kMaren.id)->m_balloonWnd, nullptr); });

  // A whisper to Maren (message 11, with the line as the chat window's whisper field would hold it: the
  // chat window's box has no name field yet): result 0 and her whisper back.
  Then(
      "a whisper to Maren", [] { return true; },
      [] {
        Mgr()->SetChatText("hi Maren");
        GameModeLink().SendMsg(kE2EMsgWhisper, reinterpret_cast<std::intptr_t>("Maren"), 0, 0, 0);
      });
  Then(
      "her whisper",
      [this] {
        return std::any_of(chat.lines.begin(), chat.lines.end(), [](const E2EChatLine& l) {
          return l.text.find("I'm by the pond, come and say hello!") != std::string::npos;
        });
      },
      [this] {
        ASSERT_EQ(Count(0x0096), 1u);
        const Bytes whisper = server.Of(0x0096).front();
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(whisper.data() + 4)), "Maren");
        EXPECT_TRUE(Traced("game packet 0x09DF"));
      });

  // The timed status the server gives 15 s after the entry: its line in the chat.
  Then(
      "the warm breeze",
      [this] {
        return std::any_of(chat.lines.begin(), chat.lines.end(), [](const E2EChatLine& l) {
          return l.text == "You feel a warm breeze around you.";
        });
      },
      [] {});

  // 6. A double-click on the potion in the inventory uses one.
  Then(
      "the inventory", [] { return Mgr()->GetWindow(kBasicInfoWnd) != nullptr; },
      [this] {
        UIWindow* info = Mgr()->GetWindow(kBasicInfoWnd);
        ClickIn(kBasicInfoWnd, info->Width() - 2 * 90 - 8 + 10, info->Height() - 18 - 2 + 5);  // Items
      });
  Then(
      "the potion used", [] { return Mgr()->GetWindow(kItemWnd) != nullptr; },
      [this] {
        ClickIn(kItemWnd, 20, 22 + 5, true);  // the first line: the potions
      });
  Then(
      "the use request", [this] { return Count(0x00A7) >= 1; },
      [this] {
        const Bytes use = server.Of(0x00A7).front();
        ASSERT_GE(use.size(), 8u);
        EXPECT_EQ(GetU16(use.data(), 2), 2);
        EXPECT_EQ(GetU32(use.data(), 4), 2000001u);
      });
  Then(
      "the potion's effect", [] { return g_clientState.m_hp == 200; },
      [this] {
        const InventoryItem* potion = ItemAt(2);
        ASSERT_NE(potion, nullptr);
        EXPECT_EQ(potion->count, 4);
        EXPECT_EQ(Game()->m_useItemPending, 0) << "the use flag is clear";
        EXPECT_TRUE(effects.Asked(204));
      });

  // 7. Tova: a click talks to her.
  Aim("a click on Tova", kTova.id, kE2ECursorNpc);
  Then(
      "the talk request", [this] { return Count(0x0090) >= 1; },
      [this] {
        const Bytes talk = server.Of(0x0090).front();
        ASSERT_GE(talk.size(), 7u);
        EXPECT_EQ(GetU32(talk.data(), 2), kTova.id);
        EXPECT_EQ(talk[6], 1);
      });
  // The first talk gives her quest: its line in the chat.
  Then(
      "the new quest's line",
      [this] { return chat.Has("A new quest was added to your quest list.", 0xFFFF, 18); }, [] {});
  // Her dialog's Next, her menu's "Buy", the shop's buy button: clicks on the NPC windows.
  Then(
      "Tova's dialog", [this] { return Traced("game packet 0x00B5") && Mgr()->GetWindow(kSayDialogWnd); },
      [this] {
        UIWindow* dialog = Mgr()->GetWindow(kSayDialogWnd);
        ClickIn(kSayDialogWnd, dialog->Width() - 2 * kE2ENpcButtonWidth - 8 + 10,
                dialog->Height() - kE2ENpcButtonHeight - 4 + 5);  // Next
      });
  Then(
      "Tova's menu", [this] { return Traced("game packet 0x00B7") && Mgr()->GetWindow(kChooseWnd); },
      [this] {
        ASSERT_EQ(Count(0x00B9), 1u);
        EXPECT_EQ(GetU32(server.Of(0x00B9).front().data(), 2), kTova.id);
        ClickIn(kChooseWnd, 20, kE2ENpcFirstLineY + 5);  // "Buy", the first item
      });
  Then(
      "Tova's shop", [this] { return Traced("game packet 0x00C4") && Mgr()->GetWindow(kChooseSellBuyWnd); },
      [this] {
        ASSERT_EQ(Count(0x00B8), 1u);
        const Bytes choice = server.Of(0x00B8).front();
        EXPECT_EQ(GetU32(choice.data(), 2), kTova.id);
        EXPECT_EQ(choice[6], 1);
        EXPECT_TRUE(Traced("game packet 0x00B6"));
        UIWindow* shop = Mgr()->GetWindow(kChooseSellBuyWnd);
        ClickIn(kChooseSellBuyWnd, 10 + 10, shop->Height() - kE2ENpcButtonHeight - 4 + 5);  // Buy
      });
  // Her wares: a double-click on the potions' line twice puts two in the purchase list.
  Then(
      "Tova's wares",
      [] {
        return Mgr()->GetWindow(kItemShopWnd) && Mgr()->GetWindow(kItemPurchaseWnd) &&
               g_clientState.GetShopOfferItemCount() == 2;
      },
      [this] {
        ASSERT_EQ(Count(0x00C5), 1u);
        const Bytes ask = server.Of(0x00C5).front();
        ASSERT_GE(ask.size(), 7u);
        EXPECT_EQ(GetU32(ask.data(), 2), kTova.id);
        EXPECT_EQ(ask[6], 0);
        EXPECT_EQ(g_clientState.GetShopOfferItemAt(0).itemId, "501");
        ClickIn(kItemShopWnd, 20, kE2ENpcFirstLineY + 5, true);
      });
  Then(
      "one potion picked", [] { return g_clientState.GetPurchaseItemCount() == 1; },
      [this] { ClickIn(kItemShopWnd, 20, kE2ENpcFirstLineY + 5, true); });
  Then(
      "two potions picked",
      [] {
        return g_clientState.GetPurchaseItemCount() == 1 && g_clientState.GetPurchaseItemAt(0).count == 2;
      },
      [this] {
        UIWindow* list = Mgr()->GetWindow(kItemPurchaseWnd);
        ClickIn(kItemPurchaseWnd, list->Width() - kE2ENpcButtonWidth - 4 + 10,
                list->Height() - kE2ENpcButtonHeight - 4 + 5);  // Buy
      });
  Then(
      "the purchase",
      [this] {
        const InventoryItem* potion = ItemAt(2);
        return Count(0x00C8) >= 1 && potion && potion->count == 6 && g_clientState.m_money == 400;
      },
      [this] {
        ASSERT_EQ(Count(0x00C8), 1u);
        const Bytes buy = server.Of(0x00C8).front();
        ASSERT_EQ(buy.size(), 8u);
        EXPECT_EQ(GetU16(buy.data(), 2), 8);
        EXPECT_EQ(GetU16(buy.data(), 4), 2);
        EXPECT_EQ(GetU16(buy.data(), 6), testserver::kSamplePotionId);
        const std::string deal = GetMessageText(54);
        EXPECT_TRUE(std::any_of(chat.lines.begin(), chat.lines.end(), [&](const E2EChatLine& l) {
          return l.text == deal && l.colour == 0xFFFF00;
        })) << "the deal's notice";
        EXPECT_EQ(Mgr()->GetWindow(kItemShopWnd), nullptr);
        // Her dialog was ended while it stood open: it waits for its Close.
        UIWindow* dialog = Mgr()->GetWindow(kSayDialogWnd);
        ASSERT_NE(dialog, nullptr);
        ClickIn(kSayDialogWnd, dialog->Width() - kE2ENpcButtonWidth - 4 + 10,
                dialog->Height() - kE2ENpcButtonHeight - 4 + 5);  // Close
      });
  Then(
      "the dialog closed", [this] { return Count(0x0146) >= 1 && !Mgr()->GetWindow(kSayDialogWnd); },
      [this] {
        EXPECT_EQ(GetU32(server.Of(0x0146).front().data(), 2), kTova.id);
        EXPECT_EQ(Game()->m_worldClickLock, 0) << "the world takes clicks again";
      });

  // 8. The monster: a click walks into range and attacks; three hits, its fall; back 10 s later.
  // The player stands far from the pond's loop: the client walks up to the monster before it attacks.
  auto walksBefore = std::make_shared<std::size_t>(0);
  Then(
      "far from the monster", [] { return true; }, [this, walksBefore] { *walksBefore = Count(0x035F); });
  // The button held down while the player walks: the attack goes on until the monster falls.
  Aim("a click on the monster", kPondMonsterId, kE2ECursorAttack, true);
  Then(
      "the attack", [this] { return Count(0x0437) >= 1; },
      [this, walksBefore] {
        window.Push(plat::kWmLButtonUp, 0, At(window.cursorX, window.cursorY));
        const Bytes attack = server.Of(0x0437).front();
        ASSERT_GE(attack.size(), 7u);
        EXPECT_EQ(GetU32(attack.data(), 2), kPondMonsterId);
        EXPECT_EQ(attack[6], 7);
        EXPECT_GT(Count(0x035F), *walksBefore) << "the player walked into range";
        int px = 0, py = 0, mx = 0, my = 0;
        ASSERT_TRUE(CellOf(Player(), px, py));
        ASSERT_TRUE(CellOf(Actor(kPondMonsterId), mx, my));
        EXPECT_LE(std::max(std::abs(px - mx), std::abs(py - my)), kE2EReach) << "the player stands by it";
      });
  Then(
      "the fall", [] { return Actor(kPondMonsterId) == nullptr; },
      [this] {
        const auto hits = std::count_if(trace.begin(), trace.end(), [](const std::string& l) {
          return l.rfind("game packet 0x08C8", 0) == 0;
        });
        EXPECT_EQ(hits, 3);
        EXPECT_TRUE(Traced("game packet 0x0080"));
      });
  // The fall counts for Tova's quest: a hunting line with its count out of three.
  Then(
      "the hunting line",
      [this] {
        return std::any_of(chat.lines.begin(), chat.lines.end(), [](const E2EChatLine& l) {
          return l.text.find("hunted: 1 / 3") != std::string::npos && l.kind == 18;
        });
      },
      [] {});
  Wait("the monster away", testserver::kMonsterBackAfterMs - 500);
  Then(
      "still away", [] { return true; }, [] { EXPECT_EQ(Actor(kPondMonsterId), nullptr); });
  Then(
      "the monster back", [] { return Actor(kPondMonsterId) != nullptr; }, [] {});

  // 9. Escape and "Character selection": back to the selection, and OK enters the map again.
  Then(
      "Escape", [] { return true; }, [this] { Key(plat::kVkEscape); });
  Then(
      "the menu",
      [this] {
        if (!Mgr()->GetWindow(kEscOptionWnd)) Key(plat::kVkEscape);
        return Mgr()->GetWindow(kEscOptionWnd) != nullptr;
      },
      [this] { ClickIn(kEscOptionWnd, 30, 44); });
  Then(
      "the return request", [this] { return Count(0x00B2) >= 1; },
      [this] {
        const Bytes back = server.Of(0x00B2).front();
        ASSERT_GE(back.size(), 3u);
        EXPECT_EQ(back[2], 1);
      });
  LoginRoad(false);
  Then(
      "the map entered again", [this] { return Game() && Count(0x0436) >= 2 && Count(0x007D) >= 2; }, [] {});

  EXPECT_EQ(WinMain("id: pw: 1vel1 /account:e2e.xml", plat::kSwShow), 0);
  for (const plat::MessageBoxRecord& box : boxes.shown)
    ADD_FAILURE() << "a box: " << box.title << ": " << box.text;
  EXPECT_EQ(done.size(), steps.size()) << "the last step done: " << (done.empty() ? "none" : done.back());
}

}  // namespace
