// Bars and gauges: their pixels at given values, and values that would divide by nothing or read
// through a missing pointer.
#include <vector>

#include "ControlsTest.h"
#include "ui/UIBarGraph.h"
#include "ui/UIBarGraph3.h"
#include "ui/UIBarGraphPlayer.h"
#include "ui/UIPcGage.h"
#include "ui/UIPlayerGage.h"
#include "ui/UIRechargeGage.h"

namespace {

class Gauges : public ControlsTest {
 protected:
  // The colour of each column of one row (alpha set).
  static std::vector<std::uint32_t> Row(UIWindow* w, int y) {
    w->UpdateSurface();
    std::vector<std::uint32_t> out;
    for (int x = 0; x < w->Width(); ++x) out.push_back(Px(w, x, y));
    return out;
  }
  static int Count(const std::vector<std::uint32_t>& row, std::uint32_t colour) {
    int n = 0;
    for (std::uint32_t c : row) n += c == colour;
    return n;
  }
  static bool Blank(UIWindow* w) {
    w->UpdateSurface();
    for (int y = 0; y < w->Height(); ++y)
      for (int x = 0; x < w->Width(); ++x)
        if (w->Surface()->Pixel(x, y) != kDCColorKey) return false;
    return true;
  }
};

TEST_F(Gauges, BarGraph4Pixels) {
  struct Case {
    const char* what;
    std::int32_t current, maximum;
    bool noWarning;
    int filled;
    std::uint32_t fill;
  };
  const Case cases[] = {
      {"50 of 100", 50, 100, false, 51, kChipGaugeFill},
      {"20 of 100 is red", 20, 100, false, 20, UIBarGraph3::kLowColour},
      {"20 of 100 with the flag", 20, 100, true, 20, kChipGaugeFill},
      {"25 of 100 is not low", 25, 100, false, 25, kChipGaugeFill},
      {"full", 100, 100, false, 102, kChipGaugeFill},
      {"empty", 0, 100, false, 0, kChipGaugeFill},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::int32_t current = c.current, maximum = c.maximum;
    UIBarGraph4 bar;
    bar.Create(104, 6);
    bar.SetValuePointers(&current, &maximum);
    bar.SetNoWarning(c.noWarning);
    EXPECT_EQ(bar.FilledWidth(), c.filled);
    const std::vector<std::uint32_t> row = Row(&bar, 3);
    EXPECT_EQ(row[0], kChipGaugeFrame);  // the whole bar in (26, 2), the inside in (30, 2)
    EXPECT_EQ(row[103], kChipGaugeFrame);
    EXPECT_EQ(Count(row, c.fill), c.filled);
    EXPECT_EQ(Count(row, kChipGaugeInside), 102 - c.filled);
    EXPECT_EQ(Px(&bar, 50, 0), kChipGaugeFrame);
  }
}

TEST_F(Gauges, NothingForMissingPointersAZeroMaximumOrAMaximumBelowTheValue) {
  std::int32_t current = 120, maximum = 100, zero = 0;
  UIBarGraph4 bar;
  bar.Create(60, 6);
  bar.SetValuePointers(&current, &maximum);  // maximum below the current value
  EXPECT_TRUE(Blank(&bar));
  bar.SetValuePointers(&zero, &zero);
  EXPECT_TRUE(Blank(&bar));
  bar.SetValuePointers(nullptr, &maximum);
  EXPECT_TRUE(Blank(&bar));
  UIBarGraphPlayer player;
  player.Create(60, 9);
  player.SetValuePointers(&current, nullptr);
  EXPECT_TRUE(Blank(&player));
  player.SetValuePointers(&current, &zero);
  EXPECT_TRUE(Blank(&player));
  player.SetValuePointers(&current, &maximum);  // above its maximum: full
  EXPECT_EQ(player.FilledWidth(), 58);
  UIPcGage pc;
  pc.Create(60, 5);
  pc.SetHp(10, 0);
  EXPECT_TRUE(Blank(&pc));
  UIRechargeGage cast;
  cast.Create(60, 6);
  cast.SetAmount(5, 0);
  EXPECT_TRUE(Blank(&cast));
  cast.SetAmount(INT64_MAX, INT64_MAX);
  EXPECT_EQ(cast.FilledWidth(), 58);
  UIPlayerGage companion;
  companion.Create(60, 9);
  EXPECT_TRUE(Blank(&companion));
}

TEST_F(Gauges, PointerBarsFollowTheirValues) {
  std::int32_t current = 10, maximum = 100;
  auto* bar = Add(new UIBarGraph4, 0, 0, 102, 6);
  bar->SetValuePointers(&current, &maximum);
  bar->SetNoWarning(true);
  parent_->UpdateSurface();
  current = 60;
  router_.Process();  // the bar sees the change and redraws
  EXPECT_TRUE(bar->IsDirty());
  EXPECT_EQ(Count(Row(bar, 3), kChipGaugeFill), 60);
}

TEST_F(Gauges, PcGageLowColourAndSpBar) {
  UIPcGage gauge;
  gauge.Create(60, 5);
  gauge.SetHp(24, 100);
  gauge.SetSp(0, 0);
  std::vector<std::uint32_t> row = Row(&gauge, 2);
  EXPECT_EQ(row[0], UIPcGage::kFrameColour);
  EXPECT_EQ(Count(row, UIPcGage::kHpLowColour), 58 * 24 / 100);
  EXPECT_EQ(Count(row, UIPcGage::kEmptyColour), 58 - 58 * 24 / 100);
  gauge.SetHp(25, 100);
  EXPECT_EQ(Count(Row(&gauge, 2), UIPcGage::kHpColour), 58 * 25 / 100);
  // With room for it and an SP maximum, the SP bar lies under the HP bar.
  UIPcGage two;
  two.Create(60, 9);
  two.SetHp(100, 100);
  two.SetSp(30, 60);
  EXPECT_EQ(Count(Row(&two, 6), UIPcGage::kSpColour), 29);
  UIPlayerGage companion;
  companion.Create(60, 9);
  std::int32_t hp = 50, maxHp = 100, sp = 10, maxSp = 10;
  companion.SetHpPointers(&hp, &maxHp);
  companion.SetSpPointers(&sp, &maxSp);
  EXPECT_EQ(Count(Row(&companion, 2), UIPcGage::kHpColour), 29);
  hp = 5;
  companion.OnProcess();
  EXPECT_EQ(Count(Row(&companion, 2), UIPcGage::kHpLowColour), 2);
  EXPECT_FALSE(companion.IsHitTestable());
}

TEST_F(Gauges, ProgressBars) {
  UIBarGraph2 loading;
  loading.Create(240, 15);
  loading.SetColor(kChipBoxEdge);
  loading.SetProgress(150);
  EXPECT_EQ(loading.Progress(), 100);
  loading.SetProgress(50);
  std::vector<std::uint32_t> row = Row(&loading, 7);
  EXPECT_EQ(row[0], kChipFrame);
  EXPECT_EQ(Count(row, kChipBoxEdge), 119);
  loading.SetProgress(-3);
  EXPECT_EQ(Count(Row(&loading, 7), kChipBoxEdge), 0);
  UIRechargeGage cast;
  cast.Create(60, 6);
  cast.SetAmount(1, 2);
  EXPECT_EQ(Count(Row(&cast, 3), UIRechargeGage::kFillColour), 29);
}

}  // namespace
