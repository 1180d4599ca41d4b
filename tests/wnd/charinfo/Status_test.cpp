// The status window: the values of the stat packets, the raise arrows shown only while the free
// points cover a parameter's cost and their clicks turned into raise requests, the hover texts, and the
// fold with its saved record.
#include <tuple>
#include <vector>

#include "CharInfoTest.h"
#include "state/GuildInfo.h"
#include "ui/UIBitmapButton.h"
#include "ui/WindowInfoStore.h"
#include "wnd/UIStatusWnd.h"

namespace {

constexpr int kStatusShownX = UIStatusWnd::kRaiseX - 11;
constexpr int kDerivedNone[14] = {};

class StatusTest : public CharInfoTest {
 protected:
  StatusTest() { StartLoop(); }
  UIStatusWnd* Status() { return Make<UIStatusWnd>(kStatusWnd); }
  // Which arrows stand inside the window.
  static std::vector<bool> ArrowsShown(const UIStatusWnd* status) {
    std::vector<bool> shown;
    for (int i = 0; i < UIStatusWnd::kParameters; ++i)
      shown.push_back(status->RaiseButton(i)->X() == kStatusShownX);
    return shown;
  }
  // The raise requests sent: the parameter of each.
  std::vector<int> RaisesSent() const {
    std::vector<int> raised;
    for (const Bytes& p : Sent(0x00BB)) {
      EXPECT_EQ(p.size(), 5u);
      EXPECT_EQ(p[4], 1) << "one point at a time";
      raised.push_back(p[2] | p[3] << 8);
    }
    return raised;
  }
};

TEST_F(StatusTest, AnArrowShowsOnlyWhileTheFreePointsCoverItsCost) {
  UIStatusWnd* status = Status();
  ASSERT_NE(status, nullptr);
  // Costs 0 (never shown), 5 (equal: shown), 6 (one more than the points), 2, 9 and 3.
  StatBlock(5, {10, 10, 10, 10, 10, 10}, {0, 5, 6, 2, 9, 3}, kDerivedNone);
  EXPECT_EQ(ArrowsShown(status), (std::vector<bool>{false, true, false, true, false, true}));
  EXPECT_EQ(status->RaiseButton(2)->X(), kStatusShownX - UIStatusWnd::kHiddenShift);
  // Fewer points, then a lower cost: the packets place the arrows again.
  Parameter(9, 2);
  EXPECT_EQ(ArrowsShown(status), (std::vector<bool>{false, false, false, true, false, false}));
  Bytes cost = Packet(0x00BE, 5);
  support::PutU16(cost, 2, 32);  // strength's cost
  cost[4] = 1;
  FeedAndPass(cost);
  EXPECT_EQ(ArrowsShown(status), (std::vector<bool>{true, false, false, true, false, false}));
}

TEST_F(StatusTest, AnArrowsClickAsksTheServerToRaiseItsParameter) {
  UIStatusWnd* status = Status();
  ASSERT_NE(status, nullptr);
  StatBlock(5, {10, 10, 10, 10, 10, 10}, {2, 2, 9, 2, 2, 2}, kDerivedNone);
  ClickOn(status->RaiseButton(1));
  EXPECT_EQ(RaisesSent(), std::vector<int>{14}) << "agility";
  // The server's answer, then a click where the vitality arrow would stand: it is out of sight.
  Bytes answer = Packet(0x00BC, 6);
  support::PutU16(answer, 2, 14);
  answer[4] = 1;
  answer[5] = 11;
  FeedAndPass(answer);
  EXPECT_EQ(UIStatusWnd::BaseValue(1), 11);
  ClickAt(status, kStatusShownX + 3, UIStatusWnd::kRowY[2] + 3);
  EXPECT_EQ(RaisesSent(), std::vector<int>{14});
  // Pressed anyway (a recorded press) with too few points: nothing is asked.
  status->SendMsg(nullptr, kWndMsgNotice, UIStatusWnd::kFirstRaiseId + 2);
  EXPECT_EQ(RaisesSent(), std::vector<int>{14});
  ClickOn(status->RaiseButton(5));
  EXPECT_EQ(RaisesSent(), (std::vector<int>{14, 18})) << "luck";
}

TEST_F(StatusTest, ShowsTheParametersBonusesCostsAndDerivedValues) {
  UIStatusWnd* status = Status();
  ASSERT_NE(status, nullptr);
  // Derived values 41 to 54 in order: attack 41 and 42, magic attack 43 and 44, defence 45 and 46,
  // magic defence 47 and 48, hit 49, flee 50 and 51, critical 52, attack delay 53, 54.
  StatBlock(7, {1, 99, 100, 4, 5, 6}, {2, 3, 4, 5, 6, 7},
            {110, 12, 30, 40, 15, 6, 25, 8, 77, 88, 9, 66, 1500, 0});
  for (auto [type, base, bonus] : {std::tuple{14, 99, 3}, std::tuple{15, 100, 7}}) {
    Bytes p = Packet(0x0141, 14);
    Put32(p, 2, static_cast<std::uint32_t>(type));
    Put32(p, 6, static_cast<std::uint32_t>(base));
    Put32(p, 10, static_cast<std::uint32_t>(bonus));
    FeedAndPass(p);
  }
  g_guildInfo.m_guildName = "Knights";
  const std::vector<std::string> drawn = Drawn(status);
  for (const char* part : {"99", "100", "3", "7", "110 + 12", "40 + 30", "15 + 6", "25 + 8", "88 + 9", "77",
                           "66", "50", "Knights"})
    EXPECT_TRUE(Holds(drawn, part)) << part;
  // An attack delay beyond 2000 shows no speed below 0; a guild name only when there is one.
  StatBlock(7, {1, 99, 100, 4, 5, 6}, {2, 3, 4, 5, 6, 7}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2005, 0});
  g_guildInfo.m_guildName.clear();
  const std::vector<std::string> later = Drawn(status);
  EXPECT_FALSE(Holds(later, "-1")) << "(2000 - 2005) / 10 truncates to 0";
  EXPECT_FALSE(Holds(later, "Knights"));
}

TEST_F(StatusTest, TheHoverBoxesNameWhatTheyStandBeside) {
  struct Case {
    int x, y;
    const char* text;  // nullptr: no box there
  };
  const Case cases[] = {
      {10, 12, "M248"},  {36, 23, "M248"},  {37, 23, nullptr}, {10, 28, "M249"}, {110, 15, "M254"},
      {190, 60, "M263"}, {110, 92, "M258"}, {50, 40, nullptr}, {8, 12, nullptr},
  };
  UIStatusWnd* status = Status();
  ASSERT_NE(status, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x * 1000 + c.y);
    EXPECT_EQ(UIStatusWnd::HoverText(c.x, c.y) != 0, c.text != nullptr);
    if (c.text) {
      EXPECT_EQ(GetMessageText(UIStatusWnd::HoverText(c.x, c.y)), std::string(c.text));
    }
  }
  HoverAt(status, 110, 15);
  EXPECT_TRUE(Holds(ScreenTexts(), "M254"));
}

TEST_F(StatusTest, TheSavedRecordFoldsAndPlacesTheWindow) {
  struct Case {
    int x, y, width, height, unfolded;
    int wantX, wantY, wantHeight;
  };
  const Case cases[] = {
      {40, 60, 280, 120, 120, 40, 60, 120},    {40, 60, 280, 17, 120, 40, 60, 17},
      {40, 60, 280, 120, 100, 185, 300, 120},   // another height before folding
      {40, 60, 300, 120, 120, 185, 300, 120},   // another width
      {900, 60, 280, 120, 120, 185, 300, 120},  // off the screen
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x * 1000 + c.height);
    WindowInfoRecord* record = Mgr().GetInfoRecord(kStatusWnd);
    ASSERT_NE(record, nullptr);
    *record = WindowInfoRecord();
    record->x = c.x, record->y = c.y, record->width = c.width, record->height = c.height;
    record->extra[0] = c.unfolded;
    UIStatusWnd* status = Status();
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->X(), c.wantX);
    EXPECT_EQ(status->Y(), c.wantY);
    EXPECT_EQ(status->Height(), c.wantHeight);
    EXPECT_EQ(status->UnfoldedHeight(), UIStatusWnd::kHeight);
    // The minimise message toggles the fold; the height before it comes back.
    status->SendMsg(nullptr, kWndMsgNotice, kIdMinimize);
    const int toggled = status->Height();
    EXPECT_EQ(toggled, c.wantHeight == 17 ? 120 : 17);
    ASSERT_TRUE(Mgr().DeleteWindow(kStatusWnd));
    Settle();
    EXPECT_EQ(record->height, toggled);
    EXPECT_EQ(record->extra[0], UIStatusWnd::kHeight);
    EXPECT_EQ(record->width, UIStatusWnd::kWidth);
  }
}

}  // namespace
