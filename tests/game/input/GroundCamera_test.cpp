// Ground clicks (the held-button repeat, drags, the tinted ground cursor), following another character,
// the camera under the right button and the wheel, and the timed chores of the input pass; what the
// layers below read of them through the game mode (the camera distance, the hovered-cell mark, the
// shake of a skill hit).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/WindowIds.h"
#include "game/GameGlobals.h"
#include "game/input/InputTest.h"
#include "support/ScopedValue.h"
#include "ui/GameModeLink.h"
#include "ui/UIWindowMgr.h"
#include "ui/WindowFactory.h"
#include "world/View.h"
#include "world/World.h"
#include "world/WorldGlobals.h"

namespace {

constexpr std::uint32_t kGroundTargetId = 3100;

class InputGroundTest : public InputTest {
 protected:
  // A character under the pointer, and the player following it after Shift and a right click.
  CGameActor* StartFollowing(InputGameMode& m) {
    CGameActor* target = Add(7, kGroundTargetId, 24, 24);
    PickAt(kGroundTargetId, 7, 0);
    Pass();
    EXPECT_EQ(m.m_hoverPlayerId, kGroundTargetId);
    Keys({plat::kVkShift});
    RightClick();
    Keys({});
    EXPECT_EQ(g_followTargetId, kGroundTargetId);
    return target;
  }
};
using InputCameraTest = InputTest;

TEST_F(InputGroundTest, AHeldButtonRepeatsTheWalkAfter600MsAndAfterARelease) {
  struct Case {
    const char* name;
    bool afterAttack;  // the press attacked a monster that then died
    std::uint32_t held;
    int walks;  // walks while held (the press's own walk not counted)
  };
  const Case cases[] = {{"held 300 ms", false, 300, 0},
                        {"held 600 ms", false, 600, 0},
                        {"held 601 ms", false, 601, 1},
                        {"held 700 ms after an attack click", true, 700, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InputGameMode& m = StartOnGrid();
    if (c.afterAttack) {
      Add(1002, kGroundTargetId, 22, 22);
      PickAt(kGroundTargetId, 1002, 0);
      Pass();
    } else {
      NothingPicked();
    }
    Mouse(plat::kWmLButtonDown);
    Pass();
    const int pressWalks = Walks(PlayerMsgs());
    EXPECT_EQ(pressWalks, c.afterAttack ? 0 : 1);
    if (c.afterAttack) {
      // The target died: the player actor ends the attack.
      m.SendMsg(26, 0);
      NothingPicked();
    }
    clock.Advance(c.held);
    Pass();
    EXPECT_EQ(Walks(PlayerMsgs()) - pressWalks, c.walks);
    Stop();
  }
}

TEST_F(InputGroundTest, AfterAReleaseAHeldButtonRepeatsAgain) {
  StartOnGrid();
  Add(1002, kGroundTargetId, 22, 22);
  PickAt(kGroundTargetId, 1002, 0);
  Pass();
  LeftClick();  // the attack
  mode->SendMsg(26, 0);
  NothingPicked();
  Clear();
  Mouse(plat::kWmLButtonDown);
  Pass();
  clock.Advance(601);
  Pass();
  EXPECT_EQ(Walks(PlayerMsgs()), 2) << "the press and one repeat";
}

// The window loses the focus while a button is held: the mouse releases it then, off the client area.
// The held left button walks no more and ends the player's press, an item dragged is dropped nowhere
// (the drag ends), the right button turns the camera no more.
TEST_F(InputGroundTest, AButtonHeldWhenTheFocusGoesIsReleased) {
  struct Case {
    const char* name;
    bool right, dragging;
  };
  const Case cases[] = {{"left held over the ground", false, false},
                        {"left held dragging an item", false, true},
                        {"right held turning the camera", true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InputGameMode& m = StartOnGrid();
    NothingPicked();
    m.m_isOutdoorMap = 1;
    m.m_view->requestedLongitude = 0;
    Mouse(c.right ? plat::kWmRButtonDown : plat::kWmLButtonDown);
    Pass();
    if (c.dragging) {
      m.m_dragObject.sourceWindow = 1;  // the inventory
      m.m_dragObject.index = 5;
      m.m_dragObject.count = 1;
    }
    Clear();
    g_mouse.OnFocusLost();
    Pass();
    EXPECT_EQ(g_mouse.GetX(), -100);
    const std::vector<std::string> sent = PlayerMsgs();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "15 0 0 0"), c.right ? 0 : 1) << "the press ended";
    EXPECT_FALSE(ModeSent("17 -100")) << "nothing dropped";
    EXPECT_EQ(ModeSent("18 0"), c.dragging) << "the drag ended";
    EXPECT_EQ(m.m_dragObject.sourceWindow, 0);
    // Away long enough for a repeat and a turn: none comes, the focus back or not.
    clock.Advance(1000);
    Pass();
    g_mouse.OnFocusRegained(0);
    Move(kInputX + 100, kInputY);
    Pass();
    clock.Advance(1000);
    Pass();
    EXPECT_EQ(Walks(PlayerMsgs()), 0);
    EXPECT_FLOAT_EQ(m.m_view->requestedLongitude, 0);
    EXPECT_TRUE(connection.sent.empty());
    Stop();
  }
}

// A press a window took is the window's while it is held: slid off the window onto the ground, or left
// there when the window closed under it, it repeats no walk.
TEST_F(InputGroundTest, APressAWindowTookRepeatsNoWalkOverTheGround) {
  for (const bool closes : {false, true}) {
    SCOPED_TRACE(closes ? "the window closes" : "the pointer slides off the window");
    StartOnGrid();
    NothingPicked();
    auto* window = new UIWindow;
    window->Create(100, 100);
    window->Move(kInputX - 50, kInputY - 50);
    UIWindowMgr::GetInstance()->AddWindow(window);
    Pass();
    Clear();
    Mouse(plat::kWmLButtonDown);
    Pass();
    if (closes)
      UIWindowMgr::GetInstance()->PostDestroyWindow(window);
    else
      Move(kInputX + 200, kInputY);
    Pass();
    clock.Advance(700);
    Pass();
    clock.Advance(700);
    Pass();
    EXPECT_EQ(Walks(PlayerMsgs()), 0);
    // The next press on the ground walks, and held, repeats.
    Mouse(plat::kWmLButtonUp);
    Pass();
    clock.Advance(1000);
    Mouse(plat::kWmLButtonDown);
    Pass();
    clock.Advance(601);
    Pass();
    EXPECT_EQ(Walks(PlayerMsgs()), 2) << "the press and one repeat";
    Stop();
  }
}

TEST_F(InputGroundTest, ADragCtrlOrAServerWaitGivesNoOrder) {
  for (int blocker : {0, 1, 2}) {
    SCOPED_TRACE(blocker);
    InputGameMode& m = StartOnGrid();
    NothingPicked();
    if (blocker == 0) m.m_dragObject.sourceWindow = 8;
    if (blocker == 1) Keys({plat::kVkControl});
    if (blocker == 2) m.m_serverWait = 1, m.m_serverWaitTime = clock.NowMs();
    LeftClick();
    Keys({});
    EXPECT_EQ(Walks(PlayerMsgs()), 0);
    Stop();
  }
}

TEST_F(InputGroundTest, AServerWaitIsDroppedByAPressFiveSecondsLater) {
  InputGameMode& m = StartOnGrid();
  NothingPicked();
  m.m_serverWait = 1;
  m.m_serverWaitTime = clock.NowMs();
  clock.Advance(5000);
  LeftClick();
  EXPECT_EQ(m.m_serverWait, 1) << "not more than 5000 ms";
  clock.Advance(1);
  LeftClick();
  EXPECT_EQ(m.m_serverWait, 0);
  EXPECT_EQ(Walks(PlayerMsgs()), 0) << "the press that dropped it still found it set";
  LeftClick();
  EXPECT_EQ(Walks(PlayerMsgs()), 1);
}

TEST_F(InputGroundTest, TheGroundCursorIsTintedByTheCellAndBlockedCellsWalkToTheNearest) {
  struct Case {
    int type;
    std::uint32_t tint;
    int blocked;
    bool exactCell;
  };
  const Case cases[] = {{0, 0x6600FFAAu, 0, true}, {5, 0xFEFFFF00u, 1, false}, {1, 0xFEFF0000u, 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    InputGameMode& m = StartOnGrid();
    g_clientState.m_isGroundCursorOn = 1;
    grid.GetCell(25, 22)->type = c.type;
    NothingPicked();
    LeftClick();
    EXPECT_EQ(g_groundCursorX, 25);
    EXPECT_EQ(g_groundCursorY, 22);
    EXPECT_EQ(g_groundCursorColor, c.tint);
    EXPECT_EQ(g_groundCursorBlocked, c.blocked);
    const std::vector<std::string> sent = PlayerMsgs();
    ASSERT_EQ(Walks(sent), 1);
    for (const std::string& msg : sent) {
      if (msg.rfind("17 ", 0) != 0) continue;
      int x = 0, y = 0;
      ASSERT_EQ(std::sscanf(msg.c_str(), "17 %d %d", &x, &y), 2);
      EXPECT_EQ(x == 25 && y == 22, c.exactCell) << msg;
      EXPECT_EQ(m.GetCellType(x, y), 0) << msg;
    }
    grid.GetCell(25, 22)->type = 0;
    g_clientState.m_isGroundCursorOn = 0;
    Stop();
  }
}

TEST_F(InputGroundTest, ShiftOrTheChatRoomTurnsInsteadOfWalking) {
  StartOnGrid();
  NothingPicked();
  Keys({plat::kVkShift});
  LeftClick();
  Keys({});
  const std::vector<std::string> sent = PlayerMsgs();
  EXPECT_NE(std::find(sent.begin(), sent.end(), "16 25 22 0"), sent.end());
  EXPECT_EQ(Walks(sent), 0);
}

TEST_F(InputGroundTest, FollowStartsWithShiftRightAndEndsOutOfSightOrOnAPress) {
  struct Case {
    const char* name;
    bool leaves;          // the target leaves the world
    std::uint32_t after;  // ms since it left
    bool press;           // a left press
    bool kept;
  };
  const Case cases[] = {{"present", false, 0, false, true},
                        {"gone 10 s", true, 10000, false, true},
                        {"gone 10 s and 1 ms", true, 10001, false, false},
                        {"a left press", false, 0, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InputGameMode& m = StartOnGrid();
    CGameActor* target = StartFollowing(m);
    ASSERT_EQ(g_followTargetId, kGroundTargetId);
    EXPECT_TRUE(ModeSent("26 1"));
    Clear();
    m.PollFollowTarget();
    EXPECT_EQ(Walks(PlayerMsgs()), 1) << "the first order at once";
    clock.Advance(500);
    m.PollFollowTarget();
    EXPECT_EQ(Walks(PlayerMsgs()), 1) << "one order a second";
    if (c.leaves) {
      target->m_actorId = 1;  // no longer found by its id
      m.PollFollowTarget();
      clock.Advance(c.after);
      m.PollFollowTarget();
    }
    if (c.press) {
      Mouse(plat::kWmLButtonDown);
      Pass();
      m.PollFollowTarget();
    }
    EXPECT_EQ(g_followTargetId != 0, c.kept);
    Stop();
  }
}

TEST_F(InputGroundTest, EmblemsAreAskedEveryFiveSeconds) {
  InputGameMode& m = StartOnGrid();
  // Each request takes its guild off the list.
  m.m_emblemRequests = {77, 78};
  clock.Advance(5001);
  Pass();
  EXPECT_TRUE(ModeSent("108 77"));
  Clear();
  clock.Advance(5000);
  Pass();
  EXPECT_FALSE(ModeSent("108 78"));
  clock.Advance(1);
  Pass();
  EXPECT_TRUE(ModeSent("108 78"));
  EXPECT_TRUE(m.m_emblemRequests.empty());
}

// The first follow order and the first emblem request come at once, also when the clock has run past
// half its range (a machine up for more than 24.8 days).
TEST_F(InputGroundTest, FirstTimedOrdersComeAtOnceWhateverTheClock) {
  struct Case {
    const char* name;
    std::uint32_t clockAhead;  // ms the clock moves on before the map is entered
  };
  const Case cases[] = {{"a fresh clock", 0}, {"past half the range", 0x80000000u}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clock.Advance(c.clockAhead);
    InputGameMode& m = StartOnGrid();
    StartFollowing(m);
    ASSERT_EQ(g_followTargetId, kGroundTargetId);
    Clear();
    m.PollFollowTarget();
    EXPECT_EQ(Walks(PlayerMsgs()), 1) << "the first follow order";
    m.m_emblemRequests = {77};
    Pass();
    EXPECT_TRUE(ModeSent("108 77")) << "the first emblem request";
    Stop();
  }
}

// ---- The camera ----

TEST_F(InputCameraTest, TheWheelTiltsWithShiftAndZoomsWithin) {
  const unsigned shift = plat::kVkShift, ctrl = plat::kVkControl;
  struct Case {
    const char* name;
    bool outdoor;
    std::vector<unsigned> keys;
    float latitude, distance;
    int wheel;
    float wantLatitude, wantDistance;
  };
  const std::vector<Case> cases = {
      {"tilt up", true, {shift}, -60, 300, 120, -55, 300},
      {"tilt stops at -50", true, {shift}, -52, 300, 120, -50, 300},
      {"tilt stops at -65", true, {shift}, -63, 300, -120, -65, 300},
      {"tilt with ctrl to -25", true, {shift, ctrl}, -28, 300, 120, -25, 300},
      {"ctrl and far: -50 again", true, {shift, ctrl}, -48, 401, 120, -50, 401},
      {"indoors always -60", false, {shift}, -60, 300, 120, -60, 300},
      {"indoors always -60 down", false, {shift}, -60, 300, -120, -60, 300},
      {"zoom out", true, {}, -45, 300, 120, -45, 324.3f},
      {"zoom stops at 400", true, {}, -45, 390, 120, -45, 400},
      {"zoom stops at 230", true, {}, -45, 240, -120, -45, 230},
      {"indoors zoom stops at 300", false, {}, -45, 290, 120, -45, 300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InputGameMode& m = StartOnGrid();
    m.m_isOutdoorMap = c.outdoor ? 1 : 0;
    m.m_view->requestedLatitude = c.latitude;
    m.m_view->requestedDistance = c.distance;
    Keys(c.keys);
    Wheel(c.wheel);
    Pass();
    Keys({});
    EXPECT_FLOAT_EQ(m.m_view->requestedLatitude, c.wantLatitude);
    EXPECT_FLOAT_EQ(m.m_view->requestedDistance, c.wantDistance);
    Stop();
  }
}

TEST_F(InputCameraTest, SittingInJob4047LetsTheCameraGoThreeTimesFurther) {
  InputGameMode& m = StartOnGrid();
  g_clientState.m_job = 4047;
  factory.player->m_state = 6;
  m.m_view->requestedLatitude = -40;
  m.m_view->requestedDistance = 1190;
  Wheel(120);
  Pass();
  EXPECT_FLOAT_EQ(m.m_view->requestedDistance, 1200);
  EXPECT_FLOAT_EQ(m.m_view->requestedLatitude, -50) << "beyond 400 the camera looks down at least 50";
  factory.player->m_state = 0;
  Wheel(120);
  Pass();
  EXPECT_FLOAT_EQ(m.m_view->requestedDistance, 400) << "standing: the usual bound";
}

TEST_F(InputCameraTest, OverAWindowOnlyCtrlZoomsAndShiftStillTilts) {
  struct Case {
    std::vector<unsigned> keys;
    float latitude, distance;
  };
  const std::vector<Case> cases = {
      {{}, -60, 300}, {{plat::kVkControl}, -60, 324.3f}, {{plat::kVkShift}, -55, 300}};
  for (const Case& c : cases) {
    InputGameMode& m = StartOnGrid();
    m.m_view->requestedLatitude = -60;
    m.m_view->requestedDistance = 300;
    Keys(c.keys);
    Wheel(120);
    g_mouse.Update();
    m.ProcessMouseWheel(1);
    Keys({});
    EXPECT_FLOAT_EQ(m.m_view->requestedLatitude, c.latitude);
    EXPECT_FLOAT_EQ(m.m_view->requestedDistance, c.distance);
    Stop();
  }
}

TEST_F(InputCameraTest, TheQuickSpellOptionUsesAShortcutAndTheAimedWheelChangesTheLevel) {
  InputGameMode& m = StartOnGrid();
  // The shortcut bar, a recording window of its id.
  WindowClass bar;
  bar.make = [this](int, int) { return new GameRecordingWnd(kShortCutWnd, log); };
  RegisterWindowClass(kShortCutWnd, bar);
  ASSERT_NE(UIWindowMgr::GetInstance()->MakeWindow(kShortCutWnd), nullptr);
  g_clientState.m_isQuickSpell2 = 1;
  m.m_view->requestedDistance = 300;
  Wheel(120);
  Pass();
  EXPECT_FLOAT_EQ(m.m_view->requestedDistance, 300);
  EXPECT_EQ(g_clientState.m_skipNextWheel, 1);
  EXPECT_TRUE(log.Has("send 36 41 7")) << "the shortcut bar uses its slot 7";
  // A skill aimed now: the turn already used is not a level change, the next one is.
  m.m_interactionMode = 2;
  Pass();
  EXPECT_EQ(g_clientState.m_skipNextWheel, 0);
  Wheel(120);
  Pass();
  EXPECT_TRUE(ModeSent("93 1"));
  Wheel(-120);
  Pass();
  EXPECT_TRUE(ModeSent("94 1"));
  g_clientState.m_isQuickSpell2 = 0;
  Stop();
  UnregisterWindowClass(kShortCutWnd);
}

TEST_F(InputCameraTest, TheRightButtonTurnsTiltsAndZooms) {
  const unsigned shift = plat::kVkShift, ctrl = plat::kVkControl;
  struct Case {
    const char* name;
    bool outdoor;
    std::vector<unsigned> keys;
    int dx, dy;
    float rotation, latitude, distance;  // from 0 (45 indoors), -55 and 300
  };
  const std::vector<Case> cases = {
      {"outdoors without bound", true, {}, 100, 0, 100, -55, 300},
      {"indoors within 45 + 20", false, {}, 100, 0, 65, -55, 300},
      {"indoors within 45 - 20", false, {}, -100, 0, 25, -55, 300},
      {"shift tilts by half the move", true, {shift}, 0, -8, 0, -51, 300},
      {"ctrl zooms by half the move", true, {ctrl}, 0, 41, 0, -55, 280},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InputGameMode& m = StartOnGrid();
    m.m_isOutdoorMap = c.outdoor ? 1 : 0;
    m.m_cameraBaseAngle = c.outdoor ? 0.0f : 45.0f;
    m.m_view->requestedLongitude = m.m_cameraBaseAngle;
    m.m_view->requestedLatitude = -55;
    m.m_view->requestedDistance = 300;
    Keys(c.keys);
    Mouse(plat::kWmRButtonDown);
    Pass();
    EXPECT_TRUE(ModeSent("18 0"));
    EXPECT_TRUE(ModeSent("71 0"));
    Move(kInputX + c.dx, kInputY + c.dy);
    Pass();
    Keys({});
    EXPECT_FLOAT_EQ(m.m_view->requestedLongitude, c.rotation);
    EXPECT_FLOAT_EQ(m.m_view->requestedLatitude, c.latitude);
    EXPECT_FLOAT_EQ(m.m_view->requestedDistance, c.distance);
    if (c.keys.empty()) {
      EXPECT_EQ(Cursor(), 4);
    }
    Stop();
  }
}

TEST_F(InputCameraTest, ARightDoubleClickWithShiftLooksDownAt50) {
  InputGameMode& m = StartOnGrid();
  m.m_view->requestedLatitude = -60;
  Keys({plat::kVkShift});
  Mouse(plat::kWmRButtonDown);
  Pass();
  Mouse(plat::kWmRButtonUp);
  Pass();
  Mouse(plat::kWmRButtonDown);
  Pass();
  Keys({});
  EXPECT_FLOAT_EQ(m.m_view->requestedLatitude, -50);
}

// ---- What the layers below read of the camera and the ground cursor ----

TEST_F(InputCameraTest, TheZoomedDistanceIsTheCameraDistanceTheViewAndTheActorsRead) {
  const unsigned ctrl = plat::kVkControl;
  struct Case {
    const char* name;
    int wheel;       // a wheel turn (0: none)
    int dragY;       // a right-button drag with Ctrl (0: none)
    float distance;  // the requested distance after it, from 300
  };
  const std::vector<Case> cases = {{"as the map starts", 0, 0, 300},
                                   {"wheel out", 120, 0, 324.3f},
                                   {"wheel in", -120, 0, 275.7f},
                                   {"ctrl drag in", 0, 41, 280}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InputGameMode& m = StartOnGrid();
    m.m_isOutdoorMap = 1;
    m.m_view->distance = m.m_view->requestedDistance = 300;
    if (c.wheel != 0) {
      Wheel(c.wheel);
      Pass();
    }
    if (c.dragY != 0) {
      Keys({ctrl});
      Mouse(plat::kWmRButtonDown);
      Pass();
      Move(kInputX, kInputY + c.dragY);
      Pass();
      Keys({});
    }
    ASSERT_FLOAT_EQ(m.m_view->requestedDistance, c.distance);
    // The actors ask through the link, the view through its world's game mode.
    EXPECT_FLOAT_EQ(GameModeLink().GetCameraDistance(), c.distance);
    ASSERT_EQ(m.m_world->gameMode, &m);
    EXPECT_FLOAT_EQ(m.m_world->gameMode->GetCameraDistance(), c.distance);
    // One tick of the view: its depth factors scale by the camera distance over the gliding distance.
    {
      ScopedValue<std::int32_t> tick{g_frameTicks, 1};
      m.m_view->Process();
    }
    const float gliding = 300 + (c.distance - 300) / 10;
    EXPECT_FLOAT_EQ(m.m_view->distance, gliding);
    EXPECT_NEAR(SpriteDepthBiasScale, c.distance / gliding * 0.000036f, 1e-9f);
    Stop();
  }
}

TEST_F(InputGroundTest, TheTintedGroundCursorIsTheHoveredCellMarkTheViewDraws) {
  struct Case {
    const char* name;
    bool option;    // the ground-cursor option
    bool overCell;  // a pass with the cursor over the ground
    int type;       // the cell's walk type
    bool shown;
    std::uint32_t colour;
  };
  const Case cases[] = {{"option off", false, true, 0, false, 0},
                        {"option on, no pass over the ground yet", true, false, 0, false, 0},
                        {"option on, an open cell", true, true, 0, true, 0x6600FFAAu},
                        {"option on, a blocked cell", true, true, 1, true, 0xFEFF0000u}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetGameGlobals();
    InputGameMode& m = StartOnGrid();
    g_clientState.m_isGroundCursorOn = c.option ? 1 : 0;
    grid.GetCell(25, 22)->type = c.type;
    NothingPicked();
    if (c.overCell) Pass();
    const CellMarks marks = m.m_world->gameMode->GetCellMarks();
    EXPECT_EQ(!marks.hoverHidden, c.shown);
    if (c.shown) {
      EXPECT_EQ(marks.hoverX, 25);
      EXPECT_EQ(marks.hoverY, 22);
      EXPECT_EQ(marks.hoverColour, c.colour);
    }
    EXPECT_FALSE(marks.destinationShown) << "no walk-destination mark is kept";
    grid.GetCell(25, 22)->type = 0;
    g_clientState.m_isGroundCursorOn = 0;
    Stop();
  }
  ResetGameGlobals();
}

TEST_F(InputCameraTest, ASkillHitsShakeIsModeMessage122) {
  InputGameMode& m = StartOnGrid();
  CGameActor* source = Add(7, 3200, 21, 20);
  CGameActor* target = Add(1002, 3201, 22, 20);
  ASSERT_EQ(m.m_view->shaking, 0);
  // Skill 2257's presentation: a shake and a sound.
  g_clientState.PlaySkillHitEffects(2257, 1, source, target);
  EXPECT_TRUE(ModeSent("122 0"));
  EXPECT_EQ(m.m_view->shaking, 1);
  EXPECT_EQ(m.m_view->shakeDuration, 650u);
  Stop();
}

}  // namespace
