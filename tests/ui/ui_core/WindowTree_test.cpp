// The window base: compositing of children into their parent's surface, positions, sizes, the child
// loops that survive handlers removing children, the fade, and the default messages.
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "UiCoreTest.h"
#include "res/BitmapRes.h"
#include "support/core/RecordingMode.h"
#include "ui/UIWindow.h"

namespace {

constexpr std::uint32_t kParentColour = 0xFF102030;
constexpr std::uint32_t kChildColour = 0xFFC00000;
constexpr std::uint32_t kGrandColour = 0xFF00C000;

// A window that clears itself to one colour, with an optional key-coloured pixel at (1, 1), and counts
// its draws. onDraw runs inside its OnDraw, onDestroy inside its OnDestroy.
struct Painted : UIWindow {
  explicit Painted(std::uint32_t c, int* destroyed = nullptr) : colour(c), destroyedCount(destroyed) {}
  ~Painted() override {
    if (destroyedCount) ++*destroyedCount;
  }
  void OnDraw() override {
    ++draws;
    ClearSurface(colour);
    if (keyHole) FillRect(1, 1, 1, 1, kDCColorKey);
    if (onDraw) onDraw();
  }
  void OnDestroy() override {
    if (onDestroy) onDestroy();
  }
  std::uint32_t colour;
  int* destroyedCount;
  bool keyHole = false;
  int draws = 0;
  std::function<void()> onDraw, onDestroy;
};

Painted* Make(std::uint32_t colour, int w, int h, int x = 0, int y = 0, int* destroyed = nullptr) {
  auto* w_ = new Painted(colour, destroyed);
  w_->Create(w, h);
  w_->Move(x, y);
  return w_;
}

class WindowTree : public UiCoreTest {};

TEST_F(WindowTree, ChildrenAreCompositedIntoTheParentSurface) {
  struct Probe {
    int x, y;
    std::uint32_t colour;
  };
  struct Case {
    const char* what;
    int cx, cy, cw, ch;
    bool shown, keyHole;
    std::vector<Probe> probes;
  };
  const Case cases[] = {
      {"key-coloured pixel shows the parent",
       2,
       2,
       4,
       4,
       true,
       true,
       {{2, 2, kChildColour}, {3, 3, kParentColour}, {5, 5, kChildColour}, {6, 6, kParentColour}}},
      {"half off the left edge",
       -3,
       1,
       6,
       4,
       true,
       false,
       {{0, 1, kChildColour}, {2, 4, kChildColour}, {3, 1, kParentColour}, {0, 0, kParentColour}}},
      {"half off the top edge",
       4,
       -2,
       3,
       4,
       true,
       false,
       {{4, 0, kChildColour}, {6, 1, kChildColour}, {4, 2, kParentColour}}},
      {"half off the right and bottom edges",
       18,
       8,
       6,
       6,
       true,
       false,
       {{18, 8, kChildColour}, {19, 9, kChildColour}, {17, 9, kParentColour}}},
      {"wholly outside", 30, 0, 4, 4, true, false, {{19, 0, kParentColour}}},
      {"hidden", 2, 2, 4, 4, false, false, {{2, 2, kParentColour}, {5, 5, kParentColour}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Painted* parent = Make(kParentColour, 20, 10);
    Painted* child = Make(kChildColour, c.cw, c.ch, c.cx, c.cy);
    child->keyHole = c.keyHole;
    parent->AddChild(child);
    child->SetShow(c.shown);
    parent->UpdateSurface();
    for (const Probe& p : c.probes) {
      EXPECT_EQ(parent->Surface()->Pixel(p.x, p.y), p.colour) << "at " << p.x << "," << p.y;
    }
    UIWindow::Destroy(parent);
  }
}

TEST_F(WindowTree, ThreeLevelsCompositeAndAddUpPositions) {
  Painted* top = Make(kParentColour, 40, 30, 100, 50);
  Painted* child = Make(kChildColour, 20, 12, 5, 6);
  Painted* grand = Make(kGrandColour, 4, 3, 2, 1);
  top->AddChild(child);
  child->AddChild(grand);
  top->UpdateSurface();
  EXPECT_EQ(top->Surface()->Pixel(5 + 2, 6 + 1), kGrandColour);
  EXPECT_EQ(top->Surface()->Pixel(5 + 2 + 4, 6 + 1), kChildColour);
  EXPECT_EQ(top->Surface()->Pixel(4, 6), kParentColour);
  int x = 0, y = 0;
  grand->GetAbsolutePos(x, y);
  EXPECT_EQ(x, 107);
  EXPECT_EQ(y, 57);
  // Hit tests go to the deepest window, from the last added child.
  EXPECT_EQ(top->HitTest(7, 7), grand);
  EXPECT_EQ(top->HitTest(20, 7), child);
  EXPECT_EQ(top->HitTest(1, 1), top);
  EXPECT_EQ(top->HitTest(40, 1), nullptr);
  Painted* over = Make(kChildColour, 10, 10, 5, 6);
  top->AddChild(over);
  EXPECT_EQ(top->HitTest(7, 7), over);

  // A change deep down redraws its ancestors but not the untouched sibling.
  top->UpdateSurface();
  const int overDraws = over->draws, topDraws = top->draws;
  grand->colour = 0xFF0000FF;
  grand->Invalidate();
  EXPECT_TRUE(top->IsDirty());
  top->UpdateSurface();
  EXPECT_EQ(top->draws, topDraws + 1);
  EXPECT_EQ(over->draws, overDraws);
  EXPECT_FALSE(top->IsDirty());
  EXPECT_FALSE(grand->IsDirty());
  UIWindow::Destroy(top);
}

TEST_F(WindowTree, SizesThatCannotBeMadeGiveWindowsWithoutPixels) {
  struct Case {
    int w, h;
  };
  for (const Case c : {Case{0, 10}, Case{10, 0}, Case{-5, 10}, Case{10, -1}, Case{16385, 10},
                       Case{10, 100000}, Case{-2147483647 - 1, 5}}) {
    SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
    Painted* w = Make(kParentColour, c.w, c.h);
    EXPECT_EQ(w->Width(), 0);
    EXPECT_EQ(w->Height(), 0);
    EXPECT_EQ(w->Surface(), nullptr);
    // Drawing of every kind does nothing.
    w->FillRect(0, 0, 5, 5, kChildColour);
    w->PrintText(0, 0, "abc");
    w->DrawRoundBox(0, 0, 4, 4, kChildColour);
    w->FillTriangle(0, 0, 4, 0, 0, 4, 0xFF);
    CBitmapRes bitmap;
    bitmap.Create(3, 3);
    w->DrawBitmap(0, 0, &bitmap, false);
    w->UpdateSurface();
    w->DrawToScreen();
    // Resize to a size that can be made brings pixels back.
    w->Resize(6, 4);
    EXPECT_EQ(w->Width(), 6);
    ASSERT_NE(w->Surface(), nullptr);
    UIWindow::Destroy(w);
  }
}

TEST_F(WindowTree, FillsAndBitmapsClipAtAnyPosition) {
  Painted* w = Make(0xFF000000, 10, 8);
  w->UpdateSurface();
  w->FillRect(-100, -5, 2147483647, 7, 0xFF112233);
  EXPECT_EQ(w->Surface()->Pixel(0, 0), 0xFF112233u);
  EXPECT_EQ(w->Surface()->Pixel(0, 2), 0xFF000000u);
  w->FillRect(8, 6, 2147483647, 2147483647, 0xFF445566);  // sums that would wrap in 32 bits
  EXPECT_EQ(w->Surface()->Pixel(9, 7), 0xFF445566u);
  EXPECT_EQ(w->Surface()->Pixel(7, 7), 0xFF000000u);

  CBitmapRes bitmap;
  bitmap.Create(4, 4);
  bitmap.pixels[0] = kDCColorKey;
  w->DrawBitmap(-3, -3, &bitmap, true);  // only its bottom-right pixel lands
  EXPECT_EQ(w->Surface()->Pixel(0, 0), 0xFFFFFFFFu);
  EXPECT_EQ(w->Surface()->Pixel(1, 0), 0xFF112233u);
  w->DrawBitmap(-3, -3, nullptr, true);
  // The key pixel is skipped with the flag and copied without it.
  w->DrawBitmap(5, 3, &bitmap, true);
  EXPECT_EQ(w->Surface()->Pixel(5, 3), 0xFF000000u);
  w->DrawBitmap(5, 3, &bitmap, false);
  EXPECT_EQ(w->Surface()->Pixel(5, 3), kDCColorKey);
  // Round boxes leave their corners alone; outlines are one pixel wide.
  w->ClearSurface(0xFF000000);
  w->DrawRoundBox(0, 0, 5, 4, 0xFFFFFFFF);
  EXPECT_EQ(w->Surface()->Pixel(0, 0), 0xFF000000u);
  EXPECT_EQ(w->Surface()->Pixel(1, 0), 0xFFFFFFFFu);
  EXPECT_EQ(w->Surface()->Pixel(4, 3), 0xFF000000u);
  EXPECT_EQ(w->Surface()->Pixel(2, 2), 0xFFFFFFFFu);
  w->ClearSurface(0xFF000000);
  w->DrawRectOutline(1, 1, 5, 4, 0xFFFFFFFF);
  EXPECT_EQ(w->Surface()->Pixel(1, 1), 0xFFFFFFFFu);
  EXPECT_EQ(w->Surface()->Pixel(5, 4), 0xFFFFFFFFu);
  EXPECT_EQ(w->Surface()->Pixel(3, 2), 0xFF000000u);
  // A triangle takes a GDI colour.
  w->ClearSurface(0xFF000000);
  w->FillTriangle(0, 0, 8, 0, 0, 8, 0x0000FF);
  EXPECT_EQ(w->Surface()->Pixel(1, 1), 0xFFFF0000u);
  EXPECT_EQ(w->Surface()->Pixel(7, 7), 0xFF000000u);
  UIWindow::Destroy(w);
}

// Every drawing helper, text helper and child position at the ends of int: the sums are taken in 64
// bits, nothing wraps round onto the surface, and (under the sanitizers) nothing overflows.
TEST_F(WindowTree, HelpersAndChildrenAtTheEndsOfInt) {
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  Painted* w = Make(0xFF000000, 10, 8);
  w->UpdateSurface();
  const int places[][4] = {{kMax, kMax, kMax, kMax}, {kMin, kMin, kMax, kMax},  {kMax - 1, 0, 3, 3},
                           {0, kMax - 1, 3, 3},      {kMin, 0, kMax, 4},        {-1, -1, kMax, kMax},
                           {kMax, kMin, 5, 5},       {kMin + 1, kMin + 1, 3, 3}};
  for (const auto& p : places) {
    SCOPED_TRACE(std::to_string(p[0]) + ", " + std::to_string(p[1]) + " " + std::to_string(p[2]));
    w->ClearSurface(0xFF000000);
    w->DrawRectOutline(p[0], p[1], p[2], p[3], 0xFFFFFFFF);
    w->DrawRoundRectOutline(p[0], p[1], p[2], p[3], 0xFFFFFFFF);
    w->DrawRoundBox(p[0], p[1], p[2], p[3], 0xFFFFFFFF);
    w->FillRect(p[0], p[1], p[2], p[3], 0xFFFFFFFF);
    const DCRect rects[] = {{p[0], p[1], p[0], p[1]}, {kMin, kMin, kMax, kMax}, {kMax, kMax, kMin, kMin}};
    for (const DCRect& r : rects) w->FillRectPtr(&r, 0xFFFFFFFF);
    w->PrintMoneyAmount(p[0], p[1], 1234567, true);
    for (const char* text : {"abc", HANGUL_GA "x"}) {
      w->PrintText(p[0], p[1], text);
      w->PrintTextRightAligned(p[0], p[1], text);
      w->PrintTextCentred(p[0], p[1], text, p[2]);
      w->PrintTextShadowed(p[0], p[1], text, 0, 0xFFFFFF, 0);
      w->PrintTextOutlined(p[0], p[1], text, 0, 0xFFFFFF, 0);
      w->PrintDoubleText(p[0], p[1], text, 0xFFFFFF, 0);
      w->PrintRichText(p[0], p[1], text, p[2], p[3], 6, 0, 12, 0xFFFFFF, false);
      w->DrawTextRuns(p[0], p[1], p[2], {text + 1, text + 3}, text, text, 0xFFFFFF, 0, p[3]);
    }
  }
  // A rectangle reaching the surface from the far left is drawn exactly where it lands.
  w->ClearSurface(0xFF000000);
  w->DrawRoundBox(kMin, 2, kMax, 4, 0xFFFFFFFF);  // ends at x = -2: nothing shows
  EXPECT_EQ(w->Surface()->Pixel(0, 3), 0xFF000000u);
  w->DrawRectOutline(kMax - 1, 0, 5, 5, 0xFFFFFFFF);
  for (int x = 0; x < 10; ++x) EXPECT_EQ(w->Surface()->Pixel(x, 0), 0xFF000000u) << x;

  // Children at the ends of int: their absolute places hold at the ends instead of wrapping, they are
  // composited into nothing and drawn nowhere, and no hit reaches them.
  for (const auto& at : {std::pair<int, int>{kMax, kMax}, {kMin, kMin}, {kMax, kMin}, {kMin, 3}}) {
    Painted* child = Make(kChildColour, 4, 4, at.first, at.second);
    Painted* grandchild = Make(kGrandColour, 2, 2, at.first, at.second);
    child->AddChild(grandchild);
    w->AddChild(child);
    w->RefreshAll();
    w->UpdateSurface();
    for (int x = 0; x < 10; ++x) EXPECT_EQ(w->Surface()->Pixel(x, 3) & 0xFFFFFFu, 0u) << x;
    int ax = 0, ay = 0;
    grandchild->GetAbsolutePos(ax, ay);
    const auto held = [](int v) {  // twice the place (child and grandchild), held at the ends of int
      const std::int64_t twice = 2 * std::int64_t{v};
      return twice > kMax ? kMax : twice < kMin ? kMin : static_cast<int>(twice);
    };
    EXPECT_EQ(ax, held(at.first));
    EXPECT_EQ(ay, held(at.second));
    EXPECT_EQ(w->HitTest(1, 1), w);
    w->DrawToScreen();
    w->RemoveChild(child, true);
  }
  UIWindow::Destroy(w);
}

TEST_F(WindowTree, HandlersMayRemoveChildrenDuringTheChildLoop) {
  int destroyed = 0;
  // A child that removes itself from its OnDraw, and one that removes the sibling after it.
  Painted* parent = Make(kParentColour, 20, 10);
  Painted* a = Make(0xFF0000AA, 2, 2, 0, 0, &destroyed);
  Painted* b = Make(0xFF0000BB, 2, 2, 4, 0, &destroyed);
  Painted* c = Make(0xFF0000CC, 2, 2, 8, 0, &destroyed);
  Painted* d = Make(0xFF0000DD, 2, 2, 12, 0, &destroyed);
  for (Painted* p : {a, b, c, d}) parent->AddChild(p);
  a->onDraw = [&] { parent->RemoveChild(a, true); };
  b->onDraw = [&] { parent->RemoveChild(c, true); };
  parent->UpdateSurface();
  EXPECT_EQ(destroyed, 2);
  ASSERT_EQ(parent->Children().size(), 2u);
  EXPECT_EQ(parent->Children()[0], b);
  EXPECT_EQ(parent->Children()[1], d);
  EXPECT_EQ(parent->Surface()->Pixel(4, 0), 0xFF0000BBu);
  EXPECT_EQ(parent->Surface()->Pixel(12, 0), 0xFF0000DDu);
  EXPECT_EQ(parent->Surface()->Pixel(8, 0), kParentColour);  // c was taken out before its turn
  EXPECT_EQ(parent->Surface()->Pixel(0, 0), kParentColour);  // a left during its own draw

  // While the children are deleted, one's OnDestroy deletes its sibling and adds a new child.
  b->onDestroy = [&] {
    parent->RemoveChild(d, true);
    parent->AddChild(Make(kChildColour, 2, 2, 0, 0, &destroyed));
  };
  parent->DeleteChildren();
  EXPECT_EQ(destroyed, 4);
  EXPECT_EQ(parent->Children().size(), 1u);  // the one added during the deletion
  UIWindow::Destroy(parent);
  EXPECT_EQ(destroyed, 5);
}

TEST_F(WindowTree, CreateRunsOnCreateThenOnSizeAndResizeRunsNeither) {
  struct Logged : UIWindow {
    void OnCreate(int w, int h) override {
      log.push_back("create " + std::to_string(w) + "x" + std::to_string(h));
    }
    void OnSize(int w, int h) override {
      log.push_back("size " + std::to_string(w) + "x" + std::to_string(h));
    }
    std::vector<std::string> log;
  };
  Logged w;
  w.Create(30, 20);
  EXPECT_EQ(w.log, (std::vector<std::string>{"create 30x20", "size 30x20"}));
  EXPECT_TRUE(w.IsDirty());
  w.Resize(40, 10);
  EXPECT_EQ(w.log.size(), 2u);
  EXPECT_EQ(w.Width(), 40);
  EXPECT_EQ(w.Id(), kIdNone);
}

TEST_F(WindowTree, TheFadeMovesOneStepEvery16MsAcrossTheClockWrap) {
  clock_.Set(0xFFFFFF00u);  // 256 ms before the millisecond counter wraps
  UIWindow w;
  EXPECT_EQ(w.GetColor(), 0xFFFFFFFFu);
  w.StartFade(128);
  clock_.Advance(160);
  EXPECT_EQ(w.GetAlpha(), 245);
  clock_.Advance(320);  // past the wrap
  EXPECT_EQ(w.GetAlpha(), 225);
  clock_.Advance(5000);
  EXPECT_EQ(w.GetColor(), 0x80FFFFFFu);
  w.StartFade(255);
  clock_.Advance(16 * 27);
  EXPECT_EQ(w.GetAlpha(), 155);
  clock_.Advance(100000);
  EXPECT_EQ(w.GetAlpha(), 255);
  w.SetAlpha(128);
  EXPECT_EQ(w.GetAlpha(), 128);
}

TEST_F(WindowTree, DefaultMessagesAndDrop) {
  struct Recorder : UIWindow {
    std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t, std::int64_t,
                         std::int64_t) override {
      got.push_back({sender, message, v1});
      return 0;
    }
    struct Msg {
      UIWindow* sender;
      int message;
      std::int64_t v1;
    };
    std::vector<Msg> got;
  };
  Recorder parent;
  auto* child = new UIWindow;
  parent.AddChild(child);
  for (int message : {0, 1, 6, 14, 256}) child->SendMsg(nullptr, message, 7);
  ASSERT_EQ(parent.got.size(), 2u);
  EXPECT_EQ(parent.got[0].sender, child);
  EXPECT_EQ(parent.got[0].message, 0);
  EXPECT_EQ(parent.got[1].message, 1);
  EXPECT_EQ(parent.got[1].v1, 7);

  RecordingMode mode;
  child->OnDrop(3, 4, nullptr);
  ASSERT_EQ(mode.messages.size(), 1u);
  EXPECT_EQ(mode.messages[0].id, kModeMsgEndDrag);
}

TEST_F(WindowTree, GoneWindowsLeaveCaptureFocusAndSnapping) {
  auto* w = new UIWindow;
  SetCaptureWindow(w);
  SetFocusWindow(w);
  GetSnapMgr().AddWindow(w);
  UIWindow::Destroy(w);
  EXPECT_EQ(GetCaptureWindow(), nullptr);
  EXPECT_EQ(GetFocusWindow(), nullptr);
  EXPECT_EQ(GetSnapMgr().Count(), 0u);
}

TEST_F(WindowTree, ScreenPlacementHelpers) {
  EXPECT_EQ(ScreenCenteredX(0), 80);
  EXPECT_EQ(ScreenCenteredY(10), 70);
  EXPECT_EQ(ScaleToScreenHeight(240), 300);
  SetUiScreenSize(640, 480);
  EXPECT_EQ(ScreenCenteredX(0), 0);
  EXPECT_EQ(ScaleToScreenHeight(240), 240);
  SetUiScreenSize(1024, 768);
  EXPECT_EQ(ScreenCenteredX(5), 197);
  EXPECT_EQ(ScaleToScreenHeight(100), 160);
}

}  // namespace
