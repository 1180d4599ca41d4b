// The small world as a new player sees it over a minute and a half near the start: the whole program
// against the in-process test server on the fake clock, through the login road onto the sample map,
// where the player mostly stands and looks. Every frame a watcher notes what the client holds and
// draws: the monster's cell on its walk round the pond, the potion that falls beside the player, Tova's
// facing and the balloon over her, the numbers over the monster and its cast bar, and when each chat
// line came. The steps then check those notes against what the player should have seen, and type a
// command and a line as the player does.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "actor/Item.h"
#include "actor/MsgEffect.h"
#include "actor/RenderObject.h"
#include "support/app/GameE2E.h"
#include "ui/UIRechargeGage.h"
#include "ui/UITransBalloonText.h"
#include "ui/UiState.h"
#include "wnd/UIShortCutWnd.h"

namespace e2e {
namespace {

using testserver::kMaren;
using testserver::kPondMonsterId;
using testserver::kTova;

// The style of the numbers that rise over an actor, and the green of a heal's.
constexpr int kWorldRisingNumber = 114;
constexpr std::uint32_t kWorldGreen = 0x00FF00;
// The cell toward the pond the player walks to, from where the monster's loop is in view.
constexpr int kWorldLookoutX = 36, kWorldLookoutY = 36;
// How far apart, in fake time, two things the server times together may be seen: a few frames.
constexpr std::int32_t kWorldSlackMs = 5 * static_cast<std::int32_t>(kE2EFrameMs);

// One greeting of Tova's as the watcher saw it: when, the balloon's text and place, and where she
// faced against where the player stood.
struct WorldGreeting {
  std::uint32_t at;
  std::string text;
  float facing, towardPlayer;
  int playerX, playerY;
  bool overHer;
};
// One number over the monster: when it came, its digits (left to right), colour, the height of its
// digits when it came and the last seen, the monster's feet height.
struct WorldNumber {
  std::uint32_t at;
  std::string digits;
  std::uint32_t colour;
  float firstY, lastY, feetY;
  bool onScreen;
};
// One cast bar over the monster: when it came and went, the total time the client holds, how far it
// was seen filled, and the cast end time against its start.
struct WorldCastBar {
  std::uint32_t at = 0, endedAt = 0;
  std::int64_t total = 0, mostDone = 0;
  std::int32_t endAfterMs = 0;
  int frames = 0, framesOver = 0;
  std::set<std::pair<int, int>> cells;  // where the monster stood meanwhile
};

float WorldAngleGap(float a, float b) {
  const float d = std::fmod(std::fabs(a - b), 360.0f);
  return d > 180.0f ? 360.0f - d : d;
}

std::string WorldBalloonText(const UITransBalloonText& balloon) {
  std::string text;
  for (int i = 0; i < balloon.LineCount(); ++i) text += (i ? " " : "") + balloon.GetLine(i);
  return text;
}

// Whether a cell lies on the loop round the pond (the rectangle through its four corners).
bool WorldOnLoop(int x, int y) {
  const int x0 = testserver::kPondLoop[0][0], y0 = testserver::kPondLoop[0][1];
  const int x1 = testserver::kPondLoop[2][0], y1 = testserver::kPondLoop[2][1];
  const bool inX = x >= x0 && x <= x1, inY = y >= y0 && y <= y1;
  return ((x == x0 || x == x1) && inY) || ((y == y0 || y == y1) && inX);
}

// Whether an actor's feet are on the screen.
bool WorldOnScreen(const CGameActor* a) {
  return a->m_screenX >= 0 && a->m_screenX < UiScreenWidth() && a->m_screenY >= 0 &&
         a->m_screenY < UiScreenHeight();
}

class GameE2EWorld : public GameE2E {
 protected:
  void SetUp() override {
    GameE2E::SetUp();
    SetPumpHook(&GameE2EWorld::OnWatchedPump);
  }

  static void OnWatchedPump(int frame) {
    auto* self = static_cast<GameE2EWorld*>(self_);
    if (!self) return;
    self->Pump(frame);
    self->Watch();
  }

  void Watch() {
    CGameMode* mode = Game();
    if (!mode || !mode->m_world || !mode->m_world->player || !mode->m_world->attr) return;
    const std::uint32_t now = clock.Peek();
    if (!entered_) {
      entered_ = true;
      entryAt = now;
    }
    for (; linesSeen_ < chat.lines.size(); ++linesSeen_) lineAt.push_back(now);
    WatchMonster(now);
    WatchTova();
    WatchPotion(now);
  }

  void WatchMonster(std::uint32_t now) {
    CGameActor* monster = Actor(kPondMonsterId);
    if (!monster) {
      numberShown_ = false;
      barShown_ = false;
      return;
    }
    int x = 0, y = 0;
    if (CellOf(monster, x, y) && (monsterCells.empty() || monsterCells.back() != std::pair{x, y})) {
      monsterCells.emplace_back(x, y);
      monsterCellAt.push_back(g_clientState.GetTicksSinceStamp());
      if (WorldOnScreen(monster)) ++monsterCellsOnScreen;
    }
    // The rising number: its digits attached to the monster.
    std::vector<const CMsgEffect*> digits;
    for (CGameObject* o : monster->m_attached)
      if (auto* d = dynamic_cast<const CMsgEffect*>(o); d && d->Kind() == kWorldRisingNumber)
        digits.push_back(d);
    if (digits.empty()) {
      numberShown_ = false;
    } else {
      std::sort(digits.begin(), digits.end(),
                [](const CMsgEffect* a, const CMsgEffect* b) { return a->m_offsetX < b->m_offsetX; });
      if (!numberShown_) {
        numberShown_ = true;
        std::string text;
        for (const CMsgEffect* d : digits) text += static_cast<char>('0' + d->m_curFrame);
        numbers.push_back({now, text, digits.front()->m_color, digits.front()->m_pos.y,
                           digits.front()->m_pos.y, monster->m_pos.y, WorldOnScreen(monster)});
      }
      numbers.back().lastY = digits.front()->m_pos.y;
    }
    // The cast bar over it.
    auto* bar = dynamic_cast<UIRechargeGage*>(monster->m_castGaugeWnd);
    if (!bar) {
      if (barShown_) bars.back().endedAt = now;
      barShown_ = false;
      return;
    }
    if (!barShown_) {
      barShown_ = true;
      WorldCastBar seen;
      seen.at = now;
      seen.endAfterMs = static_cast<std::int32_t>(monster->m_castEndTime - monster->m_castStartTime);
      bars.push_back(seen);
    }
    WorldCastBar& b = bars.back();
    b.total = bar->Total();
    b.mostDone = std::max(b.mostDone, bar->Done());
    ++b.frames;
    if (bar->Y() + bar->Height() <= monster->m_screenY &&
        std::abs(bar->X() + bar->Width() / 2 - monster->m_screenX) <= 1)
      ++b.framesOver;
    if (!monsterCells.empty()) b.cells.insert(monsterCells.back());
  }

  void WatchTova() {
    CGameActor* tova = Actor(kTova.id);
    CGameActor* player = Player();
    if (!tova || !player) return;
    if (!tovaSeen_) {
      tovaSeen_ = true;
      tovaFirstFacing = tova->m_angle;
      tovaFirstToward = AngleBetweenPoints(tova->m_pos.x, tova->m_pos.z, player->m_pos.x, player->m_pos.z);
    }
    auto* balloon = dynamic_cast<UITransBalloonText*>(tova->m_balloonWnd);
    if (!balloon || tova->m_balloonTime == balloonTime_) return;
    balloonTime_ = tova->m_balloonTime;
    // Stamped when the client took the line (the frame that brought it may have run long at the start).
    WorldGreeting g{tova->m_balloonTime, WorldBalloonText(*balloon), tova->m_angle, 0.0f, 0, 0, false};
    g.towardPlayer = AngleBetweenPoints(tova->m_pos.x, tova->m_pos.z, player->m_pos.x, player->m_pos.z);
    CellOf(player, g.playerX, g.playerY);
    g.overHer = balloon->Y() + balloon->Height() <= tova->m_screenY &&
                std::abs(balloon->X() + balloon->Width() / 2 - tova->m_screenX) <= 1;
    greetings.push_back(g);
  }

  void WatchPotion(std::uint32_t now) {
    CGameMode* mode = Game();
    auto* item = dynamic_cast<CItem*>(mode->m_world->GetGroundItem(testserver::kSampleGroundItemId));
    if (!item) return;
    const float above = mode->m_world->attr->GetHeight(item->m_pos.x, item->m_pos.z) - item->m_pos.y;
    if (potionHeights.empty()) {
      potionAt = now;
      mode->WorldToCell(item->m_pos.x, item->m_pos.z, potionX, potionY);
    }
    if (potionHeights.empty() || item->m_isFalling) potionHeights.push_back(above);
    if (!item->m_isFalling && !potionLanded) {
      potionLanded = true;
      potionHeights.push_back(above);
    }
  }

  // The time the first chat line with this text came, or -1.
  std::int64_t LineAt(const std::string& text) const {
    for (std::size_t i = 0; i < chat.lines.size() && i < lineAt.size(); ++i)
      if (chat.lines[i].text == text) return lineAt[i];
    return -1;
  }
  std::int32_t SinceEntry(std::uint32_t at) const { return static_cast<std::int32_t>(at - entryAt); }

  // What the watcher saw.
  bool entered_ = false, tovaSeen_ = false, numberShown_ = false, barShown_ = false;
  std::uint32_t entryAt = 0;
  std::size_t linesSeen_ = 0;
  std::vector<std::uint32_t> lineAt;
  std::vector<std::pair<int, int>> monsterCells;
  std::vector<std::uint32_t> monsterCellAt;  // the client's server clock when each was first seen
  int monsterCellsOnScreen = 0;
  std::vector<WorldNumber> numbers;
  std::vector<WorldCastBar> bars;
  std::uint32_t balloonTime_ = 0;
  float tovaFirstFacing = 0.0f, tovaFirstToward = 0.0f;
  std::vector<WorldGreeting> greetings;
  std::uint32_t potionAt = 0;
  int potionX = -1, potionY = -1;
  std::vector<float> potionHeights;
  bool potionLanded = false;
};

TEST_F(GameE2EWorld, WhatTheNewPlayerSeesNearTheStart) {
  LoginRoad(true);
  Then(
      "the map entered", [this] { return Game() && Traced("game init 22: done") && Count(0x0360) >= 1; },
      [this] {
        SetWindowMgrLink(&chat);
        SetEffectMgrLink(&effects);
      });

  // Tova and Maren stand a few cells from the player, on the screen.
  Then(
      "Tova and Maren", [] { return Actor(kTova.id) && Actor(kMaren.id) && Player(); },
      [] {
        int px = 0, py = 0;
        ASSERT_TRUE(CellOf(Player(), px, py));
        EXPECT_EQ(px, testserver::kStartCellX);
        EXPECT_EQ(py, testserver::kStartCellY);
        for (std::uint32_t id : {kTova.id, kMaren.id}) {
          CGameActor* a = Actor(id);
          int x = 0, y = 0;
          ASSERT_TRUE(CellOf(a, x, y));
          EXPECT_LE(std::max(std::abs(x - px), std::abs(y - py)), 5) << id << " near the start";
          EXPECT_TRUE(WorldOnScreen(a)) << id << " on the screen at " << a->m_screenX << ", " << a->m_screenY;
        }
      });

  // The sample potion falls beside the player as the map comes up: seen in the air over several
  // frames, then on the ground of the cell next to the start.
  Then(
      "the potion fell", [this] { return potionLanded; },
      [this] {
        EXPECT_LE(SinceEntry(potionAt), 1000) << "right after the entry";
        EXPECT_EQ(potionX, testserver::kStartCellX + 1);
        EXPECT_EQ(potionY, testserver::kStartCellY);
        ASSERT_GE(potionHeights.size(), 4u) << "seen falling";
        EXPECT_GE(potionHeights.front(), CItem::kDropHeight - 1.0f) << "it starts above the ground";
        EXPECT_GT(*std::max_element(potionHeights.begin(), potionHeights.end() - 1), 1.0f);
        EXPECT_NEAR(potionHeights.back(), 0.0f, 0.01f) << "it lies on the ground";
        const auto* item =
            dynamic_cast<CItem*>(Game()->m_world->GetGroundItem(testserver::kSampleGroundItemId));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->m_itemId, testserver::kSamplePotionId);
      });

  // Tova turns toward the player and greets it in a balloon over her head.
  Then(
      "Tova's greeting",
      [this] { return !greetings.empty() && greetings.back().text != "Tova : Hello, traveller!"; },
      [this] {
        EXPECT_GT(WorldAngleGap(tovaFirstFacing, tovaFirstToward), 90.0f) << "she first looks away";
        const WorldGreeting& g = greetings.back();
        EXPECT_EQ(g.text, testserver::kTovaGreeting);
        EXPECT_LE(WorldAngleGap(g.facing, g.towardPlayer), 45.0f)
            << "facing " << g.facing << ", the player at " << g.towardPlayer;
        EXPECT_TRUE(g.overHer);
        EXPECT_NEAR(SinceEntry(g.at), testserver::kTovaFirstGreetingMs, 1000);
      });

  // "/where" names the map and the cell in the chat.
  TypeLine("/where");
  Then(
      "the place",
      [this] {
        return std::any_of(chat.lines.begin(), chat.lines.end(),
                           [](const E2EChatLine& l) { return l.text.find("(sample)") != std::string::npos; });
      },
      [this] {
        const std::string where = "Sample Field(sample) : " + std::to_string(testserver::kStartCellX) + ", " +
                                  std::to_string(testserver::kStartCellY);
        EXPECT_TRUE(std::any_of(chat.lines.begin(), chat.lines.end(), [&](const E2EChatLine& l) {
          return l.text == where;
        })) << chat.lines.back().text;
        EXPECT_EQ(Count(0x008C), 0u) << "a command is no chat line";
      });

  // The monster's loop lies off the first view, to the left: a walk toward the pond brings it in.
  Then(
      "the monster not yet in view", [] { return true; }, [this] { EXPECT_EQ(monsterCellsOnScreen, 0); });
  // The shortcut bar lies on the way: its close button puts it aside.
  Then(
      "the shortcut bar closed", [] { return true; },
      [this] { EXPECT_TRUE(ClickIn(kShortCutWnd, UIShortCutWnd::kWidth - 7, 3)); });
  Then(
      "a click on a cell toward the pond",
      [] { return Player()->m_state == kActorIdle && !Mgr()->GetWindow(kShortCutWnd)->IsShown(); },
      [this] {
        int sx = 0, sy = 0;
        ASSERT_TRUE(ScreenOfCell(kWorldLookoutX, kWorldLookoutY, sx, sy));
        Click(sx, sy);
      });
  Then(
      "the walk done", [] { return StandsOn(Player(), kWorldLookoutX, kWorldLookoutY); }, [] {});

  // "hello": the server's log shows the line it got.
  TypeLine("hello");
  Then(
      "the line in the server's log", [this] { return Count(0x008C) >= 1; },
      [this] {
        const std::vector<std::string>& log = server.Log();
        EXPECT_NE(std::find(log.begin(), log.end(), "map: 0x008C line \"Aria : hello\""), log.end());
      });

  // 15 s after the entry the status's line.
  Then(
      "the warm breeze", [this] { return LineAt(GetMessageText(626)) >= 0; },
      [this] {
        EXPECT_NEAR(SinceEntry(static_cast<std::uint32_t>(LineAt(GetMessageText(626)))),
                    testserver::kStatusAfterEntryMs, 1000);
      });

  // Every 30 s the monster heals itself: a cast bar fills over it for 1.5 s, then a green 120 rises.
  for (std::size_t heal = 1; heal <= 2; ++heal) {
    Then(
        "heal " + std::to_string(heal), [this, heal] { return numbers.size() >= heal && !numberShown_; },
        [this, heal] {
          const WorldNumber& n = numbers[heal - 1];
          EXPECT_EQ(n.digits, std::to_string(testserver::kPondHealAmount));
          EXPECT_EQ(n.colour & 0xFFFFFF, kWorldGreen) << "green (the alpha fades)";
          EXPECT_LT(n.firstY, n.feetY) << "over the monster";
          EXPECT_LT(n.lastY, n.firstY - 10.0f) << "it rises";
          if (heal == 2) {
            EXPECT_NEAR(static_cast<std::int32_t>(n.at - numbers[0].at), 30000, kWorldSlackMs)
                << "30 s apart";
            EXPECT_TRUE(n.onScreen) << "in view from the lookout";
          }
          ASSERT_EQ(bars.size(), heal) << "a cast bar before each heal";
          const WorldCastBar& b = bars[heal - 1];
          EXPECT_EQ(b.total, static_cast<std::int64_t>(testserver::kPondCastMs));
          EXPECT_EQ(b.endAfterMs, static_cast<std::int32_t>(testserver::kPondCastMs));
          EXPECT_GE(b.mostDone * 10, b.total * 9) << "it fills";
          EXPECT_GE(b.framesOver, b.frames - 1) << "over it (the last frame may lag its first step)";
          EXPECT_EQ(b.cells.size(), 1u) << "it stands while it casts";
          EXPECT_NEAR(static_cast<std::int32_t>(b.endedAt - b.at),
                      static_cast<std::int32_t>(testserver::kPondCastMs), kWorldSlackMs);
          EXPECT_NEAR(static_cast<std::int32_t>(n.at - b.endedAt), 0, kWorldSlackMs)
              << "the heal ends the cast";
        });
  }

  // A minute after her first greeting Tova turns toward where the player stands now and greets again.
  Then(
      "Tova's second greeting",
      [this] {
        return std::count_if(greetings.begin(), greetings.end(),
                             [](const WorldGreeting& g) { return g.text == testserver::kTovaGreeting; }) >= 2;
      },
      [this] {
        const WorldGreeting& g = greetings.back();
        EXPECT_EQ(g.playerX, kWorldLookoutX);
        EXPECT_EQ(g.playerY, kWorldLookoutY);
        EXPECT_LE(WorldAngleGap(g.facing, g.towardPlayer), 45.0f)
            << "facing " << g.facing << ", the player at " << g.towardPlayer;
        EXPECT_TRUE(g.overHer);
        const WorldGreeting& first =
            *std::find_if(greetings.begin(), greetings.end(),
                          [](const WorldGreeting& w) { return w.text == testserver::kTovaGreeting; });
        // The first came among the map's first frames, which may run long on the fake clock.
        EXPECT_NEAR(static_cast<std::int32_t>(g.at - first.at), testserver::kTovaGreetingEveryMs, 1000);
      });

  // A minute after it came the status ends with its line.
  Then(
      "the breeze passed", [this] { return LineAt(GetMessageText(627)) >= 0; },
      [this] {
        const auto on = static_cast<std::uint32_t>(LineAt(GetMessageText(626)));
        const auto off = static_cast<std::uint32_t>(LineAt(GetMessageText(627)));
        EXPECT_NEAR(static_cast<std::int32_t>(off - on), testserver::kStatusLastsMs, kWorldSlackMs);
      });

  // All the while the monster walked its loop round the pond, every corner passed, in view from the
  // lookout, never faster than a walk by the client's estimate of the server's clock (which walks are
  // shown by: it catches up with the server's at once when it finds itself behind, and a walk the client
  // shows late goes at 10/13 of the time a cell).
  Then(
      "the monster's walk", [] { return true; },
      [this] {
        ASSERT_GE(monsterCells.size(), 100u);
        EXPECT_GE(monsterCellsOnScreen, 20);
        for (std::size_t i = 0; i < monsterCells.size(); ++i) {
          const auto [x, y] = monsterCells[i];
          EXPECT_TRUE(WorldOnLoop(x, y)) << "cell " << x << ", " << y;
          if (i > 0) {
            const auto [px, py] = monsterCells[i - 1];
            const int step = std::max(std::abs(x - px), std::abs(y - py));
            const std::uint32_t ms = monsterCellAt[i] - monsterCellAt[i - 1];
            EXPECT_LE(step, 1 + static_cast<int>(ms) * 13 / (10 * testserver::kPondMonsterSpeed))
                << step << " cells from " << px << ", " << py << " in " << ms << " ms of the server's clock";
          }
        }
        for (const auto& corner : testserver::kPondLoop)
          EXPECT_NE(std::find(monsterCells.begin(), monsterCells.end(), std::pair{corner[0], corner[1]}),
                    monsterCells.end())
              << "corner " << corner[0] << ", " << corner[1];
      });

  RunAllSteps();
}

}  // namespace
}  // namespace e2e
