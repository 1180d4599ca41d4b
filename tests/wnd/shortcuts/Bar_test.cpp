// The shortcut bar's geometry and frame: which point hits which slot, the rectangle it is handed
// (checked, or reset), the grip that adds and takes rows, the tooltips, and the quick slots' own hit
// test and rectangle.
#include <string>
#include <vector>

#include "ShortcutsTest.h"
#include "ui/UITransBalloonText.h"
#include "ui/WindowInfoStore.h"

namespace {

using Lines = std::vector<std::string>;

class ShortcutBarTest : public ShortcutsTest {
 protected:
  // The text the mode's balloon shows, and where.
  std::string BalloonText() const {
    const auto* balloon = static_cast<const UITransBalloonText*>(mode->balloon);
    if (!balloon) return "";
    std::string text;
    for (int i = 0; i < balloon->LineCount(); ++i) text += (i ? "|" : "") + balloon->GetLine(i);
    return text;
  }
  void Hover(int x, int y) {
    mouse.Move(x, y);
    windows->ProcessMouse();
    mouse.Idle();
    windows->ProcessMouse();
  }
};

TEST_F(ShortcutBarTest, PointsHitTheSlotsButNotTheGapsAndEdges) {
  Enter();
  Key(plat::kVkF12);  // two rows
  struct Case {
    int x, y;
    int column, hoveredRow, currentRow;
  };
  const Case cases[] = {
      {3, 10, -1, -1, 0},  {4, 10, 0, 0, 0},   {30, 10, 0, 0, 0},    {31, 10, -1, 0, 0}, {32, 10, -1, 0, 0},
      {33, 10, 1, 0, 0},   {261, 10, 8, 0, 0}, {262, 10, -1, -1, 0}, {10, 3, -1, -1, 0}, {10, 30, 0, 0, 0},
      {10, 31, 0, -1, 0},  {10, 36, 0, -1, 0}, {10, 37, 0, 1, 1},    {40, 64, 1, -1, 1}, {10, 65, 0, -1, 1},
      {10, 66, -1, -1, 1},  // below the second row
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    g_clientState.m_shortcutRow = 0;
    if (c.y >= 37) g_clientState.m_shortcutRow = 1;  // kept by a miss outside the slots' area
    EXPECT_EQ(Bar()->HitTest(c.x, c.y), c.column);
    EXPECT_EQ(Bar()->HoveredRow(), c.hoveredRow);
    EXPECT_EQ(g_clientState.m_shortcutRow, c.currentRow);
  }
  // A drop in the gap below a row still lands in that row, at the pointed column.
  GiveSkill(28, 10, "AL_HEAL");
  mode->BeginSkillDrag(kSkillListSource, 28, "AL_HEAL", 2, -1);
  Drop(Bar()->X() + 40, Bar()->Y() + 31 + 33);
  EXPECT_EQ(ShortcutRequests(), Lines{"10 1 28 2"});
  int x = 0, y = 0;
  EXPECT_TRUE(Bar()->GetSlotPos(10, x, y));
  EXPECT_EQ(x, 34);
  EXPECT_EQ(y, 37);
  EXPECT_FALSE(Bar()->GetSlotPos(18, x, y)) << "the third row is not shown";
  EXPECT_EQ(x, -1);
}

TEST_F(ShortcutBarTest, TheRectangleItIsHandedIsCheckedOrResetToTheDefault) {
  Enter();
  struct Case {
    WindowInfoRecord record;
    int x, y, height, rows;
  };
  auto rect = [](int x, int y, int w, int h) {
    WindowInfoRecord r;
    r.x = x;
    r.y = y;
    r.width = w;
    r.height = h;
    r.extra[0] = 7;
    return r;
  };
  const Case cases[] = {
      {rect(10, 20, 280, 99), 10, 20, 99, 3},     {rect(10, 20, 280, 132), 10, 20, 132, 4},
      {rect(10, 20, 281, 99), 185, 300, 34, 1},   {rect(10, 20, 280, 137), 185, 300, 34, 1},
      {rect(745, 20, 280, 34), 185, 300, 34, 1},  {rect(10, 735, 280, 34), 185, 300, 34, 1},
      {rect(-1, 20, 280, 34), 185, 300, 34, 1},   {rect(10, 20, 280, 0), 185, 300, 34, 1},
      {rect(744, 734, 280, 34), 744, 734, 34, 1},
  };
  // The window manager's own record, as it hands it over.
  WindowInfoRecord& record = *windows->InfoStore().Find("SHORTCUTWNDINFO");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.record.x) + " " + std::to_string(c.record.y) + " " +
                 std::to_string(c.record.width) + " " + std::to_string(c.record.height));
    record = c.record;
    Bar()->SendMsg(nullptr, kWndMsgInfoRecord, PointerValue(&record));
    EXPECT_EQ(Bar()->X(), c.x);
    EXPECT_EQ(Bar()->Y(), c.y);
    EXPECT_EQ(Bar()->Height(), c.height);
    EXPECT_EQ(Bar()->Width(), 280);
    EXPECT_EQ(Bar()->Rows(), c.rows);
    EXPECT_EQ(record.x, c.x) << "a reset record holds the default";
    if (c.x == 185) {
      EXPECT_EQ(record.extra[0], 0);
    }
    // The bar writes its place back before it goes.
    Bar()->Move(50, 60);
    Bar()->StoreInfo();
    EXPECT_EQ(record.x, 50);
    EXPECT_EQ(record.y, 60);
  }
  // No record: the bar keeps the one it has.
  Bar()->SendMsg(nullptr, kWndMsgInfoRecord, 0);
  Bar()->Move(70, 80);
  Bar()->StoreInfo();
  EXPECT_EQ(record.x, 70);
}

TEST_F(ShortcutBarTest, TheGripAddsARowForEveryWhole33PixelsAndKeepsOneToFour) {
  Enter();
  int gx = 0, gy = 0;
  auto grip = [&] {
    gx = Bar()->X() + Bar()->Width() - 15 + 5;
    gy = Bar()->Y() + Bar()->Height() - 15 + 5;
  };
  auto pull = [&](int dy) {
    grip();
    mouse.Press(gx, gy);
    windows->ProcessMouse();
    mouse.Move(gx, gy + dy);
    windows->ProcessMouse();
    mouse.Release(gx, gy + dy);
    windows->ProcessMouse();
    return std::to_string(Bar()->Rows()) + " " + std::to_string(Bar()->Height());
  };
  EXPECT_EQ(pull(32), "1 33") << "32 pixels add no row (the height comes to the one row's)";
  EXPECT_EQ(pull(33), "2 66");
  EXPECT_EQ(pull(500), "4 132") << "at most four rows";
  EXPECT_EQ(pull(-40), "3 99");
  EXPECT_EQ(pull(-2000), "1 33") << "far up: one row";
  EXPECT_EQ(Bar()->Width(), 280) << "the width never changes";
}

TEST_F(ShortcutBarTest, TooltipsNameTheSlotsKeyAndContent) {
  Enter();
  GiveSkill(28, 10, "AL_HEAL");
  GiveSkill(2039, 3, "PERCENT");  // its SP cost is a percentage
  GiveItem(2, kPotion, 0, 7);
  FeedShortcutList(
      {{1, 1, 28, 10}, {2, 1, 2039, 3}, {3, 0, kPotion, 0}, {36, 1, 28, 10}, {37, 0, kPotion, 0}});
  struct Case {
    bool quick;
    int slot;
    std::string text;
  };
  const Case cases[] = {
      {false, 1, "F2 Skill28 Use Lv 10 (Sp : 30)"},
      {false, 2, "F3 Skill2039 Use Lv 3 (Sp : 9%)"},
      {false, 3, "[F4] Red Potion x 7"},
      {false, 4, "F5"},  // an empty slot: its key alone
      {true, 0, "Skill28 Use Lv 10 (Sp : 30)"},
      {true, 1, "Red Potion x 7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    int x = 0, y = 0;
    if (c.quick) {
      QuickPoint(c.slot, x, y);
    } else {
      SlotPoint(c.slot, x, y);
    }
    Hover(x, y);
    EXPECT_EQ(BalloonText(), c.text);
    const auto* balloon = static_cast<const UITransBalloonText*>(mode->balloon);
    ASSERT_NE(balloon, nullptr);
    // Just above the window, at the slot's column.
    UIWindow* window = c.quick ? static_cast<UIWindow*>(Quick()) : Bar();
    if (!c.quick) {
      EXPECT_EQ(balloon->X(), window->X() + 4 + 29 * (c.slot % 9));
    }
    EXPECT_LT(balloon->Y(), window->Y());
  }
}

TEST_F(ShortcutBarTest, TheQuickSlotsHitOnlyTheirTwoSlotsAndKeepTheirPlaceOnTheScreen) {
  Enter();
  struct Case {
    int x, y, slot;
  };
  const Case cases[] = {{0, 5, 0},   {30, 23, 0},  {31, 5, -1},  {32, 5, -1},  {33, 5, 1}, {58, 5, 1},
                        {59, 5, -1}, {10, 24, -1}, {-10, 5, -1}, {10, -5, -1}, {80, 5, -1}};
  for (const Case& c : cases) EXPECT_EQ(Quick()->HitTest(c.x, c.y), c.slot) << c.x << "," << c.y;
  EXPECT_EQ(UIQuikSlotWnd::GetSlotX(0), 5);
  EXPECT_EQ(UIQuikSlotWnd::GetSlotX(1), 34);
  // The rectangle: a valid one moves it (never sizes it); one off the screen is reset to the corner.
  WindowInfoRecord& record = *windows->InfoStore().Find("QUICKSLOTWNDINFO");
  record.x = 100;
  record.y = 200;
  record.width = 90;
  record.height = 40;
  Quick()->SendMsg(nullptr, kWndMsgInfoRecord, PointerValue(&record));
  EXPECT_EQ(Quick()->X(), 100);
  EXPECT_EQ(Quick()->Y(), 200);
  EXPECT_EQ(Quick()->Width(), 77);
  record.x = 1000;
  Quick()->SendMsg(nullptr, kWndMsgInfoRecord, PointerValue(&record));
  EXPECT_EQ(Quick()->X(), 1024 - 124);
  EXPECT_EQ(Quick()->Y(), 0);
  EXPECT_EQ(record.width, 77);
  EXPECT_EQ(record.height, 34);
}

}  // namespace
