// The scroll bar: the messages of its arrows, track and thumb, the thumb's length, the parent's answer
// moving it, and ranges that would divide by nothing.
#include <algorithm>
#include <vector>

#include "ControlsTest.h"
#include "core/WindowMessages.h"
#include "ui/UIScrollBar.h"
#include "ui/UIScrollWnd.h"

namespace {

using Messages = std::vector<std::vector<std::int64_t>>;

class ScrollBar : public ControlsTest {
 protected:
  // A vertical bar of length 126 at (10, 10) with the range (20, 5, 25): arrows 10..22 and 123..135, the
  // track 23..122, a thumb of 20 pixels moving 4 pixels a position.
  UIScrollBar* MakeBar(int orientation = UIScrollBar::kVertical) {
    auto* bar = new UIScrollBar;
    bar->Create(10, 10, orientation, 126);
    parent_->AddChild(bar);
    bar->SetRange(20, 5, 25);
    return bar;
  }
};

TEST_F(ScrollBar, VerticalMessages) {
  struct Case {
    const char* what;
    int startPos;
    std::vector<int> press;  // y of a press (and release) in the parent; x is 15
    Messages expected;
    int endPos;
  };
  const Case cases[] = {
      {"up arrow", 3, {15}, {{kWndMsgScrollRows, -1, 0}}, 2},
      {"down arrow", 3, {130}, {{kWndMsgScrollRows, 1, 0}}, 4},
      {"up arrow at the top", 0, {15}, {{kWndMsgScrollRows, -1, 0}}, 0},
      {"down arrow at the end", 20, {130}, {{kWndMsgScrollRows, 1, 0}}, 20},
      {"track above the thumb", 10, {30}, {{kWndMsgPageUp, 0, 0}}, 5},
      {"track below the thumb", 10, {110}, {{kWndMsgPageDown, 0, 0}}, 15},
      {"thumb alone", 10, {}, {}, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    parent_->DeleteChildren();
    parent_->messages.clear();
    UIScrollBar* bar = MakeBar();
    bar->SetPos(c.startPos);
    for (int y : c.press) router_.Click(15, y);
    EXPECT_EQ(parent_->Triples(), c.expected);
    EXPECT_EQ(bar->GetPos(), c.endPos);
  }
}

TEST_F(ScrollBar, ThumbLengthAndPlace) {
  UIScrollBar* bar = MakeBar();
  EXPECT_EQ(bar->GetThumbLength(), 20);  // (126 - 2 x 13) x 5 / 25
  EXPECT_EQ(bar->ThumbStart(), 13);
  bar->SetPos(20);
  EXPECT_EQ(bar->ThumbStart(), 13 + 80);
  bar->SetPos(99);
  EXPECT_EQ(bar->GetPos(), 20);  // held to the maximum
  bar->SetRange(999, 1, 1000);
  EXPECT_EQ(bar->GetThumbLength(), 8);  // at least 8 with the option on
  bar->SetMinThumbLength(false);
  EXPECT_EQ(bar->GetThumbLength(), 0);
}

TEST_F(ScrollBar, ThumbDragSendsTheSignedChange) {
  UIScrollBar* bar = MakeBar();
  // The thumb at position 0 covers y 23..42 of the parent.
  router_.Press(15, 30);
  EXPECT_TRUE(bar->IsDragging());
  router_.Move(15, 50);    // 20 pixels down: 5 positions
  router_.Move(15, 46);    // back one position
  router_.Move(15, 300);   // far below: the end
  router_.Move(15, -300);  // far above: the start
  router_.Release(15, -300);
  EXPECT_FALSE(bar->IsDragging());
  EXPECT_EQ(parent_->Triples(), (Messages{{kWndMsgScrollRows, 5, 0},
                                          {kWndMsgScrollRows, -1, 0},
                                          {kWndMsgScrollRows, 16, 0},
                                          {kWndMsgScrollRows, -20, 0}}));
  EXPECT_EQ(bar->GetPos(), 0);
}

TEST_F(ScrollBar, ThePositionFollowsTheParentsAnswer) {
  UIScrollBar* bar = MakeBar();
  bar->SetPos(10);
  parent_->acceptScroll = false;  // the parent moves nothing
  router_.Click(15, 130);
  router_.Click(15, 110);
  EXPECT_EQ(bar->GetPos(), 10);
  parent_->acceptScroll = true;
  parent_->page = 1000;  // more than there is: held to the maximum
  router_.Click(15, 110);
  EXPECT_EQ(bar->GetPos(), 20);
}

TEST_F(ScrollBar, RangesWithoutRoomNeverDivideByNothing) {
  struct Case {
    const char* what;
    int length, max, page, total;
    int thumb;
  };
  const Case cases[] = {
      {"total 0", 126, 0, 0, 0, 100},       {"page above the total", 126, 0, 40, 25, 100},
      {"negative page", 126, 5, -3, 25, 8}, {"shorter than its arrows", 20, 10, 5, 25, 0},
      {"length 1", 1, 10, 5, 25, 0},        {"negative maximum", 126, -4, 5, 25, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    parent_->DeleteChildren();
    auto* bar = new UIScrollBar;
    bar->Create(0, 0, UIScrollBar::kVertical, c.length);
    parent_->AddChild(bar);
    bar->SetRange(c.max, c.page, c.total);
    EXPECT_EQ(bar->GetThumbLength(), c.thumb);
    EXPECT_GE(bar->GetPos(), 0);
    EXPECT_LE(bar->GetPos(), std::max(c.max, 0));
    // Every part of the bar pressed, the thumb dragged and the wheel turned: no fault, the position
    // stays in 0 .. maximum.
    for (int y = 0; y < c.length; y += 3) {
      router_.Press(5, y);
      router_.Move(5, y + 40);
      router_.Release(5, y + 40);
      router_.Wheel(-120);
      EXPECT_GE(bar->GetPos(), 0);
      EXPECT_LE(bar->GetPos(), std::max(c.max, 0));
    }
    bar->UpdateSurface();
  }
}

TEST_F(ScrollBar, HorizontalBarMessages) {
  UIScrollBar* bar = MakeBar(UIScrollBar::kHorizontal);
  EXPECT_EQ(bar->Width(), 126);
  EXPECT_EQ(bar->Height(), UIScrollBar::kThickness);
  bar->SetPos(10);
  router_.Click(15, 15);   // left arrow
  router_.Click(130, 15);  // right arrow
  router_.Click(30, 15);   // track before the thumb
  router_.Click(120, 15);  // track after it
  // The thumb at position 10 starts at 13 + 40 = 53, x 63 in the parent.
  router_.Press(70, 15);
  router_.Move(78, 15);
  router_.Release(78, 15);
  EXPECT_EQ(parent_->Triples(), (Messages{{kWndMsgStepBack, -1, 0},
                                          {kWndMsgStepForward, 1, 0},
                                          {kWndMsgPageUp, 0, 0},
                                          {kWndMsgPageDown, 0, 0},
                                          {kWndMsgDragDelta, 2, 0}}));
}

TEST_F(ScrollBar, WheelStepsLikeTheArrows) {
  UIScrollBar* bar = MakeBar();
  bar->SetPos(5);
  router_.Move(15, 60);
  router_.Wheel(-120);
  router_.Wheel(120);
  router_.Wheel(240);
  EXPECT_EQ(parent_->Triples(),
            (Messages{{kWndMsgScrollRows, 1, 0}, {kWndMsgScrollRows, -1, 0}, {kWndMsgScrollRows, -1, 0}}));
  EXPECT_EQ(bar->GetPos(), 4);
}

TEST_F(ScrollBar, ScrollWindowMovesItsContentByPixels) {
  auto* area = Add(new UIScrollWnd, 0, 0, 113, 113);  // a view of 100 x 100
  auto* content = new UIWindow;
  content->Create(300, 250);
  area->SetContent(content);
  EXPECT_EQ(area->Children().front(), content);  // under the bars
  EXPECT_EQ(area->VerticalBar()->GetMax(), 150);
  EXPECT_EQ(area->HorizontalBar()->GetMax(), 200);
  area->SendMsg(area->VerticalBar(), kWndMsgScrollRows, 12);
  EXPECT_EQ(area->SendMsg(area->HorizontalBar(), kWndMsgPageDown), 100);
  EXPECT_EQ(area->SendMsg(area->HorizontalBar(), kWndMsgDragDelta, 500), 100);  // held to the end
  area->OnWheel(120);
  area->OnWheel(120);  // 12 back up, then 0 left
  EXPECT_EQ(content->X(), -200);
  EXPECT_EQ(content->Y(), 0);
  EXPECT_EQ(area->VerticalBar()->GetPos(), 0);
  EXPECT_EQ(area->HorizontalBar()->GetPos(), 200);
  auto* other = new UIWindow;
  other->Create(10, 10);
  area->SetContent(other);  // the old content is deleted
  EXPECT_EQ(area->Children().size(), 3u);
  EXPECT_EQ(area->VerticalBar()->GetMax(), 0);
}

}  // namespace
