// The item grid every item window shares: cells and look-ups, hidden pet eggs, scrolling by the scroll
// bar, the messages and the wheel, and the standard resize from the grip.
#include <algorithm>
#include <string>
#include <vector>

#include "ItemWindowsTest.h"
#include "ui/UIResizer.h"
#include "ui/UIScrollBar.h"
#include "ui/UIWindowMgr.h"
#include "wnd/UIItemBaseWnd.h"

namespace {

// A plain grid window: the grip, the scroll bar and a list the test fills.
class GridWnd : public UIItemBaseWnd {
 public:
  void OnCreate(int, int) override {
    MakeGripAndScrollBar(kGridTop);
    SetGridFromSize();
  }
  // Entries with indices from 2 on and the potion's id; the positions listed become damaged pet eggs.
  void Fill(int count, std::vector<int> eggs = {}) {
    m_items.clear();
    for (int i = 0; i < count; ++i) {
      InventoryItem item;
      item.Clear();
      item.index = i + 2;
      item.count = 1;
      item.SetItemId(501);
      if (std::find(eggs.begin(), eggs.end(), i) != eggs.end()) {
        item.SetItemId(9001);
        item.damaged = 1;
      }
      m_items.push_back(item);
    }
    UpdateScrollBar();
  }
};

class ItemGrid : public ItemWindowsTest {
 protected:
  GridWnd* MakeGrid(int width, int height) {
    auto* w = new GridWnd;
    w->Create(width, height);
    w->Move(100, 100);
    UIWindowMgr::GetInstance()->AddWindow(w);
    return w;
  }
  static std::int64_t Msg(GridWnd* w, int message, std::int64_t v1 = 0) {
    return w->SendMsg(w->ScrollBar(), message, v1);
  }
};

TEST_F(ItemGrid, AnEmptyGridHasNothingToScrollOrFind) {
  GridWnd* w = MakeGrid(280, 134);
  w->Fill(0);
  EXPECT_EQ(w->Columns(), 7);
  EXPECT_EQ(w->VisibleRows(), 3);
  EXPECT_FALSE(w->Scrollable());
  EXPECT_EQ(w->HitTestIndex(50, 30), -1);
  EXPECT_EQ(w->GetItemAtPoint(50, 30).index, 0);
  EXPECT_EQ(Msg(w, kWndMsgScrollRows, 1), 0);
  EXPECT_EQ(w->FirstRow(), 0);
  // As many entries as cells: still nothing to scroll.
  w->Fill(21);
  EXPECT_FALSE(w->Scrollable());
  w->Fill(22);
  EXPECT_TRUE(w->Scrollable());
  EXPECT_EQ(w->ScrollBar()->GetMax(), 1);
}

TEST_F(ItemGrid, PointsFindTheirCellsEntries) {
  GridWnd* w = MakeGrid(280, 134);
  w->Fill(10);
  struct Case {
    int x, y;
    int position;  // HitTestIndex
    int index;     // GetItemAtPoint's item index, 0 for none
  };
  const Case cases[] = {
      {40, 17, 0, 2},
      {71, 48, 0, 2},
      {72, 17, 1, 3},
      {40, 49, 7, 9},
      {104, 49, 9, 11},
      {136, 49, -1, 0},
      {39, 20, -1, 0},
      {50, 16, -1, 0},
      {50, 113, -1, 0},
      // Right of the last column: the look-up clamps to it, the item finder refuses it.
      {270, 20, 6, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    EXPECT_EQ(w->HitTestIndex(c.x, c.y), c.position);
    EXPECT_EQ(w->GetItemAtPoint(c.x, c.y).index, c.index);
  }
}

TEST_F(ItemGrid, HiddenPetEggsLeaveNoGapButCountInTheRange) {
  GridWnd* w = MakeGrid(280, 102);  // 7 columns, 2 rows
  w->Fill(15, {1});
  // The egg at position 1 takes no cell: cell 1 holds position 2.
  EXPECT_EQ(w->HitTestIndex(72 + 5, 20), 2);
  EXPECT_EQ(w->GetItemAtPoint(72 + 5, 20).index, 4);
  // 15 entries in rows of 7 are 3 rows with the egg counted: one row to scroll.
  EXPECT_TRUE(w->Scrollable());
  EXPECT_EQ(w->ScrollBar()->GetMax(), 1);
  EXPECT_EQ(Msg(w, kWndMsgScrollRows, 1), 1);
  // The first row skips 7 positions, the egg among them: the next cell is position 7.
  EXPECT_EQ(w->HitTestIndex(45, 20), 7);
}

TEST_F(ItemGrid, ScrollingStopsAtBothEndsAndAnswersTheChangeMade) {
  GridWnd* w = MakeGrid(280, 134);  // 7 columns, 3 rows
  w->Fill(70);                      // 10 rows: 7 to scroll
  struct Step {
    int message;
    int v1;
    int change;
    int first;
  };
  const Step steps[] = {
      {kWndMsgScrollRows, -1, 0, 0},    {kWndMsgPageDown, 0, 2, 2},   {kWndMsgScrollRows, 4, 4, 6},
      {kWndMsgPageDown, 0, 1, 7},       {kWndMsgScrollRows, 1, 0, 7}, {kWndMsgPageUp, 0, -2, 5},
      {kWndMsgScrollRows, -100, -5, 0},
  };
  for (const Step& s : steps) {
    EXPECT_EQ(Msg(w, s.message, s.v1), s.change);
    EXPECT_EQ(w->FirstRow(), s.first);
    EXPECT_EQ(w->ScrollBar()->GetPos(), s.first);
  }
  // The bar's own arrow, clicked: one row down.
  UIScrollBar* bar = w->ScrollBar();
  int x = 0, y = 0;
  ScreenPoint(bar, 5, bar->Height() - 5, x, y);
  Click(x, y);
  EXPECT_EQ(w->FirstRow(), 1);
  EXPECT_EQ(bar->GetPos(), 1);
}

TEST_F(ItemGrid, TheWheelStepsAtMostThreeRowsAndLessInSmallWindows) {
  struct Case {
    int height, step;
  };
  for (const Case c : {Case{102, 1}, Case{230, 3}, Case{134, 2}}) {
    SCOPED_TRACE(c.height);
    GridWnd* w = MakeGrid(280, c.height);
    w->Fill(200);
    int x = 0, y = 0;
    ScreenPoint(w, 60, 30, x, y);
    Wheel(x, y, -120);
    EXPECT_EQ(w->FirstRow(), c.step);
    Wheel(x, y, 120);
    EXPECT_EQ(w->FirstRow(), 0);
    UIWindowMgr::GetInstance()->PostDestroyWindow(w);
  }
}

TEST_F(ItemGrid, TheGripResizesInWholeCells) {
  GridWnd* w = MakeGrid(280, 134);
  w->Fill(30);
  struct Case {
    int direction, width, height;
    int wantWidth, wantHeight;
  };
  const Case cases[] = {
      {7, 1000, 1000, 312, 230}, {7, 10, 10, 248, 102},   {7, 300, 200, 280, 198},
      {7, 240, 150, 248, 134},   {3, 312, 230, 248, 134},
  };
  for (const Case& c : cases) {
    w->SendMsg(w->Resizer(), kWndMsgResize, c.direction, c.width, c.height);
    EXPECT_EQ(w->Width(), c.wantWidth);
    EXPECT_EQ(w->Height(), c.wantHeight);
    EXPECT_EQ(w->Columns(), (c.wantWidth - 40) / 32);
    EXPECT_EQ(w->VisibleRows(), (c.wantHeight - 38) / 32);
    EXPECT_EQ(w->Resizer()->X(), c.wantWidth - 15);
    EXPECT_EQ(w->ScrollBar()->Height(), c.wantHeight - 38);
  }
  // Dragged by the player: the grip asks for the size under the pointer.
  UIResizer* grip = w->Resizer();
  int x = 0, y = 0;
  ScreenPoint(grip, 8, 8, x, y);
  Drag(x, y, x + 500, y + 500);
  EXPECT_EQ(w->Width(), 312);
  EXPECT_EQ(w->Height(), 230);
  EXPECT_EQ(w->VisibleRows(), 6);
  EXPECT_FALSE(w->Scrollable()) << "30 entries fit 8 x 6 cells";
}

}  // namespace
