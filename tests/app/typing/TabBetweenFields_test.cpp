// Tab and Shift+Tab typed through the window procedure move the focus between the edit fields of a
// window that can be seen, in their order, wrapping; fields parked outside the window (rows scrolled
// away, a line put out of sight) are passed over, and Tab leads away from a focus standing on one.
#include <gtest/gtest.h>

#include "app/MainWndProc.h"
#include "platform/api/Window.h"
#include "ui/UIEditCtrl.h"
#include "ui/UiState.h"
#include "uidriver/TypingBench.h"

namespace {

TEST(TabBetweenFields, VisibleFieldsInOrderParkedOnesPassedOver) {
  TypingBench bench(949, &MainWndProc);
  UIWindow* frame = bench.Frame();
  // Fields 0 and 1 are the bench's; 2 is parked left of the window, 3 right of it, 4 below it, and 5
  // stands partly over the right edge (it can be seen).
  const struct {
    int x, y;
  } places[] = {
      {-100, -100}, {frame->Width() + 40, 26}, {10, frame->Height() + 5}, {frame->Width() - 30, 70}};
  UIEditCtrl* fields[6] = {bench.Edit(0), bench.Edit(1)};
  for (int i = 0; i < 4; ++i) {
    auto* edit = new UIEditCtrl;
    edit->Create(60, 14);
    edit->Move(places[i].x, places[i].y);
    frame->AddChild(edit);
    fields[2 + i] = edit;
  }
  const struct {
    int from;
    bool shift;
    int to;
  } cases[] = {
      {0, false, 1}, {1, false, 5}, {5, false, 0},  // forwards, wrapping
      {0, true, 5},  {5, true, 1},  {1, true, 0},   // backwards
      {2, false, 5}, {3, false, 5}, {4, false, 5},  // from a parked field to the next one seen
      {3, true, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << (c.shift ? " shift+tab" : " tab"));
    SetFocusWindow(fields[c.from]);
    bench.Key(plat::kVkTab, false, c.shift);
    EXPECT_EQ(GetFocusWindow(), fields[c.to]);
    // Typed text follows the focus.
    bench.Type("x");
    EXPECT_EQ(fields[c.to]->GetText(), "x");
    fields[c.to]->SetText("");
  }
}

}  // namespace
