// The item merge window: the offer through the loop fills its grid, clicks on the icons tick entries
// (with Ctrl, every entry of that item kind), OK sends the ticked indexes, Cancel gives up, the grip and
// the wheel size and scroll the grid, and the result sets the merged entry's count.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EntryQueueTest.h"
#include "state/InventoryItem.h"
#include "support/platform/ScopedHeadlessWindow.h"
#include "ui/UICheckBox.h"
#include "ui/UIScrollBar.h"
#include "wnd/CMergeItemWnd.h"

namespace {

class MergeTest : public EntryQueueTest {
 protected:
  // Inventory entries: index -> item id, each with a count of its index.
  static void Hold(const std::vector<std::pair<int, int>>& entries) {
    for (const auto& [index, id] : entries) {
      InventoryItem item;
      item.index = index;
      item.itemId = std::to_string(id);
      item.count = index;
      g_clientState.AddInventoryItem(item, false);
    }
  }
  static Bytes Offer(const std::vector<std::uint16_t>& indexes) {
    Bytes p = Packet(0x096D, 4 + 2 * indexes.size());
    support::PutU16(p, 2, static_cast<std::uint16_t>(p.size()));
    for (std::size_t i = 0; i < indexes.size(); ++i) support::PutU16(p, 4 + 2 * i, indexes[i]);
    return p;
  }
  CMergeItemWnd& Open(const std::vector<std::uint16_t>& indexes) {
    FeedAndPass(Offer(indexes));
    auto* w = dynamic_cast<CMergeItemWnd*>(Window(kMergeItemWnd));
    EXPECT_NE(w, nullptr);
    return *w;
  }
  // Holds `count` mergeable items at indexes 1..count and offers them all.
  CMergeItemWnd& OpenWithHeld(int count) {
    std::vector<std::pair<int, int>> held;
    std::vector<std::uint16_t> offer;
    for (int i = 1; i <= count; ++i) {
      held.emplace_back(i, 500 + i);
      offer.push_back(static_cast<std::uint16_t>(i));
    }
    Hold(held);
    return Open(offer);
  }
  // A click on the icon of grid cell k, `off` pixels right of its centre.
  void ClickIcon(const CMergeItemWnd& w, int k, int off = 0) {
    ClickAt(&w, k % w.Columns() * 35 + 25 + off, k / w.Columns() * 35 + 32);
  }
  static std::vector<int> Ticked(const CMergeItemWnd& w) {
    std::vector<int> ticked;
    for (const UICheckBox* box : w.Boxes())
      if (box->GetCheck()) ticked.push_back(box->UserValue());
    return ticked;
  }
  // Drags the window's corner grip until the window would be `width` x `height`.
  void DragGrip(const CMergeItemWnd& w, int width, int height) {
    int sx = 0, sy = 0;
    At(&w, w.Width() - 9, w.Height() - 9, sx, sy);
    const int tx = sx + width - w.Width(), ty = sy + height - w.Height();
    mouse.Move(sx, sy);
    Frame();
    mouse.Press(sx, sy);
    Frame();
    mouse.Move(tx, ty);
    Frame();
    mouse.Release(tx, ty);
    Frame();
  }
  // One wheel notch toward the player over the grid.
  void WheelDown(const CMergeItemWnd& w) {
    int sx = 0, sy = 0;
    At(&w, 30, 40, sx, sy);
    mouse.Move(sx, sy);
    Frame();
    mouse.Wheel(-120);
    Frame();
  }
  plat::ScopedHeadlessWindow port;
};

TEST_F(MergeTest, ClicksTickEntriesAndOkSendsAtLeastTwo) {
  Begin();
  Hold({{2, 501}, {5, 501}, {8, 502}, {11, 501}});
  CMergeItemWnd& w = Open({2, 5, 8, 11});
  EXPECT_EQ(w.Width(), 195);
  EXPECT_EQ(w.Height(), 155);
  EXPECT_EQ(w.Columns(), 5);
  EXPECT_EQ(w.Rows(), 3);
  ASSERT_EQ(w.Boxes().size(), 4u);

  ClickIcon(w, 1, 9);
  EXPECT_EQ(Ticked(w), std::vector<int>{5}) << "9 pixels from the centre hits the icon";
  ClickIcon(w, 2, 10);
  EXPECT_EQ(Ticked(w), std::vector<int>{5}) << "10 pixels away does not";

  ClickControl(&w, kIdOk);
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(Chatted("M2170", 0x0000FF));

  // The boxes of the shown cells can be ticked themselves.
  UIWindowMgr::GetInstance()->RenderWindows();
  UICheckBox* box11 = w.Boxes()[3];
  ASSERT_FALSE(box11->IsHidden());
  EXPECT_EQ(box11->X(), 3 * 35 + 10);
  ClickAt(box11, 2, 2);
  EXPECT_EQ(Ticked(w), (std::vector<int>{5, 11}));
  ClickControl(&w, kIdOk);
  EXPECT_EQ(Sent(), (Bytes{0x6E, 0x09, 8, 0, 5, 0, 11, 0}));
  EXPECT_NE(Window(kMergeItemWnd), nullptr) << "it waits for the result";

  // The result: the merged entry holds the new count and the window closes.
  Bytes result = Packet(0x096F, 7);
  support::PutU16(result, 2, 5);
  support::PutU16(result, 4, 16);
  FeedAndPass(result);
  Frame();
  EXPECT_EQ(g_clientState.GetInventoryItemByIndex(5).count, 16);
  EXPECT_EQ(g_clientState.GetInventoryItemByIndex(11).count, 11) << "the others are the server's to update";
  EXPECT_EQ(Window(kMergeItemWnd), nullptr);
}

TEST_F(MergeTest, ACtrlClickTicksExactlyTheEntriesOfItsKind) {
  Begin();
  Hold({{2, 501}, {5, 501}, {8, 502}, {11, 501}});
  CMergeItemWnd& w = Open({2, 5, 8, 11});
  ClickIcon(w, 2);  // 8, another kind, ticked first
  port.keysDown = {plat::kVkControl};
  ClickIcon(w, 0);
  EXPECT_EQ(Ticked(w), (std::vector<int>{2, 5, 11}));
  // Unticking one of a kind whose others are all ticked clears every box.
  ClickIcon(w, 1);
  EXPECT_TRUE(Ticked(w).empty());
  port.keysDown.clear();
}

TEST_F(MergeTest, CancelAndTheCloseButtonGiveUpTheMerge) {
  Begin();
  Hold({{2, 501}, {5, 501}});
  for (int button : {kIdCancel, kIdClose}) {
    SCOPED_TRACE(button);
    CMergeItemWnd& w = Open({2, 5});
    ClickControl(&w, button);
    EXPECT_EQ(Sent(), (Bytes{0x74, 0x09}));
    Frame();
    EXPECT_EQ(Window(kMergeItemWnd), nullptr);
  }
  // An empty offer is answered by the game mode itself and opens nothing.
  FeedAndPass(Offer({}));
  EXPECT_EQ(connection.Of(0x0974).size(), 1u);
  EXPECT_EQ(Window(kMergeItemWnd), nullptr);
}

TEST_F(MergeTest, TheGripFitsTheGridAndTheWheelScrollsLongLists) {
  Begin();
  CMergeItemWnd& w = OpenWithHeld(20);
  EXPECT_EQ(w.MaxFirstRow(), 1) << "four rows of five, three shown";
  w.OnWheel(-120);
  EXPECT_EQ(w.FirstRow(), 1) << "toward the player: down, clamped";
  w.OnWheel(120);
  EXPECT_EQ(w.FirstRow(), 0);
  struct Case {
    int width, height, wantWidth, wantHeight, columns, rows;
  } const cases[] = {{300, 200, 300, 190, 8, 4}, {100, 100, 195, 155, 5, 3}, {1000, 1000, 370, 260, 10, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    w.SendMsg(nullptr, kWndMsgResize, CMergeItemWnd::kResizeDirection, c.width, c.height);
    EXPECT_EQ(w.Width(), c.wantWidth);
    EXPECT_EQ(w.Height(), c.wantHeight);
    EXPECT_EQ(w.Columns(), c.columns);
    EXPECT_EQ(w.Rows(), c.rows);
  }
  EXPECT_EQ(w.MaxFirstRow(), 0) << "ten columns hold the list in two rows";
  w.OnWheel(-120);
  EXPECT_EQ(w.FirstRow(), 0);
}

// The scroll range follows the grid the grip leaves: a taller grid shows the list from its start, a
// shorter one can be scrolled by the wheel at once.
TEST_F(MergeTest, AfterTheGripTheScrollRangeIsThatOfTheNewGrid) {
  struct Case {
    const char* what;
    int firstHeight, notchesBefore, height, rows, maxFirstRow, firstRow, firstRowAfterNotch;
  } const cases[] = {
      {"three rows scrolled, grown to six", 155, 1, 260, 6, 0, 0, 0},
      {"six rows, shrunk to three", 260, 0, 155, 3, 1, 0, 1},
      {"three rows scrolled, grown to four", 155, 1, 190, 4, 0, 0, 0},
  };
  Begin();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g_clientState.ClearInventoryList();
    CMergeItemWnd& w = OpenWithHeld(20);
    DragGrip(w, 195, c.firstHeight);
    ASSERT_EQ(w.Height(), c.firstHeight);
    for (int i = 0; i < c.notchesBefore; ++i) WheelDown(w);
    DragGrip(w, 195, c.height);
    ASSERT_EQ(w.Height(), c.height);
    EXPECT_EQ(w.Rows(), c.rows);
    EXPECT_EQ(w.MaxFirstRow(), c.maxFirstRow);
    EXPECT_EQ(w.FirstRow(), c.firstRow);
    EXPECT_EQ(w.ScrollBar()->GetPos(), c.firstRow);
    WheelDown(w);
    EXPECT_EQ(w.FirstRow(), c.firstRowAfterNotch);
    ClickControl(&w, kIdCancel);
    Frame();
    ASSERT_EQ(Window(kMergeItemWnd), nullptr);
  }
}

TEST_F(MergeTest, TheScrollBarsArrowsScrollTheGridAndItsThumbFollows) {
  Begin();
  CMergeItemWnd& w = OpenWithHeld(30);
  ASSERT_EQ(w.MaxFirstRow(), 3) << "six rows of five, three shown";
  const UIScrollBar* bar = w.ScrollBar();
  ASSERT_NE(bar, nullptr);
  const int down = bar->Height() - 4, up = 4;
  struct Step {
    int y, firstRow;
  } const steps[] = {{down, 1}, {down, 2}, {down, 3}, {down, 3}, {up, 2}, {up, 1}, {up, 0}, {up, 0}};
  int n = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE(n++);
    ClickAt(bar, bar->Width() / 2, s.y);
    EXPECT_EQ(w.FirstRow(), s.firstRow);
    EXPECT_EQ(bar->GetPos(), s.firstRow) << "the thumb stands at the row shown";
  }
}

}  // namespace
