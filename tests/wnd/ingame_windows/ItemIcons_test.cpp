// Item icons with their counts, the slot background and the tiled box frame, drawn onto a window's
// surface and read back pixel by pixel.
#include "IngameWindowsTest.h"
#include "render/DCBitmap.h"
#include "state/InventoryItem.h"
#include "ui/UIFrameWnd.h"
#include "wnd/ItemIconDraw.h"

namespace {

constexpr std::uint32_t kKey = 0xFFFF00FFu;

struct Canvas {
  Canvas(int w, int h) {
    window.Create(w, h);
    window.ClearSurface(kKey);
  }
  std::uint32_t At(int x, int y) const { return window.Surface()->Pixel(x, y); }
  // The leftmost and topmost column and row holding a pixel other than the key (-1: none), and
  // whether any of them is white.
  struct Extent {
    int left = -1, top = -1;
    bool white = false;
  };
  Extent Drawn() const {
    Extent e;
    const CDCBitmap* s = window.Surface();
    for (int y = 0; y < s->Height(); ++y)
      for (int x = 0; x < s->Width(); ++x) {
        const std::uint32_t p = s->Pixel(x, y);
        if (p == kKey) continue;
        if (e.left < 0 || x < e.left) e.left = x;
        if (e.top < 0 || y < e.top) e.top = y;
        if ((p & 0xFFFFFF) == 0xFFFFFF) e.white = true;
      }
    return e;
  }
  UIFrameWnd window;
};

InventoryItem Item(int id, int count, bool identified) {
  InventoryItem item;
  item.SetItemId(id);
  item.count = count;
  item.identified = identified ? 1 : 0;
  return item;
}

}  // namespace

using ItemIconsTest = IngameWindowsTest;

TEST_F(ItemIconsTest, CountsShiftBelowAThousandAndZeroDrawsNothing) {
  Canvas a(120, 60), b(120, 60), zero(120, 60);
  DrawItemCount(a.window, 20, 10, 999, false);
  DrawItemCount(b.window, 20, 10, 1000, false);
  DrawItemCount(zero.window, 20, 10, 0, false);
  const Canvas::Extent ea = a.Drawn(), eb = b.Drawn();
  ASSERT_GE(eb.left, 0);
  EXPECT_EQ(ea.left - eb.left, kItemCountShift);
  EXPECT_TRUE(ea.white);  // the outline
  EXPECT_EQ(zero.Drawn().left, -1);
}

TEST_F(ItemIconsTest, PlainCountIsDrawnOnceInBlackBelowAndRightOfTheIcon) {
  Canvas plain(120, 60), outlined(120, 60);
  DrawItemCount(plain.window, 20, 10, 5, true);
  DrawItemCount(outlined.window, 20, 10, 5, false);
  const Canvas::Extent p = plain.Drawn(), o = outlined.Drawn();
  EXPECT_FALSE(p.white);
  EXPECT_GE(p.left, 20 + 16);
  EXPECT_GE(p.top, 10 + 20);
  // The outlined form of the same count starts at (x + 14 - 1, y + 14).
  EXPECT_EQ(p.left - o.left, 16 - (kItemCountShift - 1));
  EXPECT_EQ(p.top - o.top, 20 - 14);
}

TEST_F(ItemIconsTest, IconsFollowTheIdentifiedFlagAndAMissingIconDrawsNothing) {
  const struct {
    const char* what;
    InventoryItem item;
    bool force;
    std::uint32_t colour;  // 0: nothing drawn
  } cases[] = {
      {"identified", Item(kKnifeId, 1, true), false, 0xFF909090u},
      {"unidentified", Item(kKnifeId, 1, false), false, 0xFF606060u},
      {"forced", Item(kKnifeId, 1, false), true, 0xFF909090u},
      {"no table row", Item(7777, 1, true), false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Canvas canvas(64, 64);
    DrawItemIcon(canvas.window, 4, 6, c.item, c.force);
    if (c.colour) {
      EXPECT_EQ(canvas.At(4, 6), c.colour);
      EXPECT_EQ(canvas.At(27, 29), c.colour);
      EXPECT_EQ(canvas.At(28, 30), kKey);
    } else {
      EXPECT_EQ(canvas.Drawn().left, -1);
    }
  }
  // A missing icon still shows the count, and nothing else.
  Canvas canvas(64, 64);
  DrawItemIconCount(canvas.window, 4, 6, Item(7777, 3, true), false, false);
  EXPECT_EQ(canvas.At(4, 6), kKey);
  EXPECT_GE(canvas.Drawn().left, 4 + kItemCountShift - 1);
}

TEST_F(ItemIconsTest, TintedIconsAndTheSlotBackground) {
  Canvas canvas(64, 64);
  DrawItemSlotBack(canvas.window, 0, 0);
  EXPECT_EQ(canvas.At(31, 31), 0xFF203040u);
  DrawItemIconCountTinted(canvas.window, 0, 2, 2, Item(kPotionId, 0, true), true, false);
  const std::uint32_t grey = canvas.At(2, 2);
  EXPECT_NE(grey, 0xFFE02020u);
  EXPECT_NE(grey, 0xFF203040u);
  // Another tint of the same icon is drawn in that tint.
  DrawItemIconCountTinted(canvas.window, 2, 2, 2, Item(kPotionId, 0, true), true, false);
  EXPECT_NE(canvas.At(2, 2), grey);
}

TEST_F(ItemIconsTest, SysBoxFramesTheWholeWindowForZeroSize) {
  Canvas canvas(60, 45);
  DrawSysBox(canvas.window, 0, 0, 0, 0);
  const std::uint32_t tile = 0xFF4060A0u;
  for (auto [x, y] : {std::pair{0, 0}, {59, 0}, {0, 44}, {59, 44}, {30, 0}, {30, 44}, {0, 20}, {59, 20}})
    EXPECT_EQ(canvas.At(x, y), tile) << x << "," << y;
  EXPECT_EQ(canvas.At(30, 20), ColorChipArgb(2, 2));
}

TEST_F(ItemIconsTest, LabelValueBox) {
  Canvas canvas(100, 30);
  DrawLabelValueBox(canvas.window, 5, 5, "Fire", 42, 0xFF102030u, 0xFFE0E0E0u);
  EXPECT_EQ(canvas.At(5, 5), 0xFF102030u);
  EXPECT_EQ(canvas.At(5 + 77, 5 + 15), 0xFF102030u);
  EXPECT_EQ(canvas.At(6, 6), 0xFFE0E0E0u);
  EXPECT_EQ(canvas.At(5 + 78, 5), kKey);
}
