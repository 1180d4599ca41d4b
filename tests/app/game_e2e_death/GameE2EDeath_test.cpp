// Death and return, end to end: the test server's monster strikes back (--monster-strikes), the player
// attacks it and is killed by its second blow. The player's character lies dead, the Esc menu opens with
// the return to the save point, its button and the yes of its question send the restart (0x00B2 type 0),
// and the map comes back with the character standing on the start cell with full HP. Nothing on the way
// shows a box (the hit's sound and the death's effect are in the sample data). A program of its own: the
// client's run keeps process-wide state, so one run per program.
#include <gtest/gtest.h>

#include "support/app/GameE2E.h"
#include "wnd/UIMessageBox.h"

namespace e2e {
namespace {

constexpr int kStrike = 100;  // two blows kill: 180, 80, 0
// The Esc menu's button of the return to the save point.
constexpr int kSavePointButton = 357;
// The yes button of the question it asks.
constexpr int kYesButton = 172;

TEST_F(GameE2E, KilledByTheMonsterTheCharacterComesBackAtTheSavePoint) {
  using testserver::kPondMonsterId;
  server.GetSettings().monsterStrikes = kStrike;
  LoginRoad(true);
  Then(
      "the map entered", [this] { return Game() && Traced("game init 22: done"); }, [] {});
  Then(
      "the probes", [this] { return Traced("game packet 0x0074 (3 bytes) unknown"); }, [] {});
  CloseTipOfTheDay();
  // The button held down: the attack goes on until the player falls.
  Aim("a click on the monster", kPondMonsterId, kE2ECursorAttack, true);
  Then(
      "the attack", [this] { return Count(0x0437) >= 1; },
      [this] { window.Push(plat::kWmLButtonUp, 0, At(window.cursorX, window.cursorY)); });
  Then(
      "the death", [] { return Game()->m_playerDead != 0 && Mgr()->GetWindow(kEscOptionWnd); },
      [this] {
        EXPECT_EQ(g_clientState.m_hp, 0);
        EXPECT_TRUE(Traced("game packet 0x0080"));
        EXPECT_NE(Game()->m_worldClickLock, 0) << "no world clicks while dead";
        ASSERT_TRUE(ClickOnButton(kEscOptionWnd, kSavePointButton)) << "the menu offers the save point";
      });
  Then(
      "lying dead", [] { return Player() && Player()->m_state == kActorDead && Player()->m_isFlat; }, [] {});
  // Its question, answered with its yes button.
  Then(
      "the question", [] { return Mgr()->IsModalRunning() && Mgr()->GetModalBox(); },
      [this] {
        const UIWindow* box = Mgr()->GetModalBox();
        const UIWindow* yes = nullptr;
        for (const UIWindow* child : box->Children())
          if (child && child->Id() == kYesButton) yes = child;
        const auto* shown = dynamic_cast<const UIMessageBox*>(box);
        ASSERT_NE(yes, nullptr) << "a yes button in the box: " << (shown ? shown->ShownText() : "?");
        Click(box->X() + yes->X() + yes->Width() / 2, box->Y() + yes->Y() + yes->Height() / 2);
      });
  Then(
      "the restart request", [this] { return Count(0x00B2) >= 1; },
      [this] {
        const Bytes restart = server.Of(0x00B2).front();
        ASSERT_GE(restart.size(), 3u);
        EXPECT_EQ(restart[2], 0) << "to the save point";
      });
  Then(
      "back at the save point",
      [this] {
        return Count(0x007D) >= 2 && Game() && !Game()->m_playerDead &&
               StandsOn(Player(), testserver::kStartCellX, testserver::kStartCellY) &&
               g_clientState.m_hp == testserver::kPlayerMaxHp;
      },
      [] {
        EXPECT_EQ(Game()->m_worldClickLock, 0);
        EXPECT_EQ(Mgr()->GetWindow(kEscOptionWnd), nullptr);
      });
  RunAllSteps();
}

}  // namespace
}  // namespace e2e
