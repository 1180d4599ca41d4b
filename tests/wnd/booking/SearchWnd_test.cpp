// The party booking search window: the criteria a player enters (level field, region, map, job group
// and job drop-downs) sent as the search request, the refusals of the level field, a find with
// unchanged criteria, the result rows with their scrolling and selection, the more row's next page,
// whispers, and the alarm of a new recruitment that fits the last search.
#include <algorithm>
#include <string>
#include <vector>

#include "BookingTest.h"
#include "ui/UICheckBox.h"
#include "ui/UIEditCtrl.h"
#include "ui/UIScrollBar.h"
#include "ui/UITextViewer.h"
#include "wnd/UIPartyBookingHelpWnd.h"
#include "wnd/UISeekPartyListWnd.h"

namespace {

constexpr int kSearch = 0x0804;

class SearchWndTest : public BookingTest {
 protected:
  void SetUp() override {
    list = dynamic_cast<UISeekPartyListWnd*>(windows->MakeWindow(kSeekPartyListWnd));
    ASSERT_NE(list, nullptr);
    RenderFrame();
    connection.sent.clear();
  }
  void Find() { ClickOn(list, UISeekPartyListWnd::kIdFind); }
  // "level map job lastIndex count" of a search request.
  static std::string Fields(const Bytes& p) {
    if (p.size() != 14) return "length " + std::to_string(p.size());
    return std::to_string(I16At(p, 2)) + " " + std::to_string(I16At(p, 4)) + " " +
           std::to_string(I16At(p, 6)) + " " + std::to_string(I32At(p, 8)) + " " +
           std::to_string(I16At(p, 12));
  }
  std::vector<std::string> Searches() const {
    std::vector<std::string> out;
    for (const Bytes& p : Sent(kSearch)) out.push_back(Fields(p));
    return out;
  }
  // A result page of the server (0x0805) with records index first.. in Rune / prontera.
  void FeedResults(int first, int count, bool more, const std::string& leader = "Leader") {
    Bytes p = Packet(0x0805, 5);
    p[4] = more ? 1 : 0;
    for (int i = 0; i < count; ++i) {
      const Bytes r = BookingRecord(first + i, leader + std::to_string(first + i), 20, 0x0100, {7, 13});
      p.insert(p.end(), r.begin(), r.end());
    }
    support::PutU16(p, 2, static_cast<std::uint16_t>(p.size()));
    FeedAndPass(p);
    RenderFrame();
  }
  // The window point of a shown row.
  void RowPoint(int row, int& x, int& y) const {
    x = list->X() + 100;
    y = list->Y() + UISeekPartyListWnd::kListTop + 40 * row + 10;
  }
  UISeekPartyListWnd* list = nullptr;
};

TEST_F(SearchWndTest, CriteriaChosenWithTheMouseGoIntoTheRequest) {
  TypeInto(list->LevelEdit(), "45");
  Choose(list->DropDown(UISeekPartyListWnd::kIdRegionDrop), 1);  // Rune
  Choose(list->DropDown(UISeekPartyListWnd::kIdMapDrop), 1);     // izlude
  Choose(list->DropDown(UISeekPartyListWnd::kIdGroupDrop), 3);   // group 3: codes 11 ..
  Choose(list->DropDown(UISeekPartyListWnd::kIdJobDrop), 2);     // its third job
  Find();
  EXPECT_EQ(Searches(), std::vector<std::string>{"45 257 13 0 10"});
  EXPECT_EQ(list->Title(), "M1765 Level: 45 Map: Rune izlude Job: M1637");
  // The alarm filter follows the search.
  EXPECT_EQ(g_clientState.m_partyBookingList.FilterLevel, 45);
  EXPECT_EQ(g_clientState.m_partyBookingList.FilterMap, 257);
  EXPECT_EQ(g_clientState.m_partyBookingList.FilterJob, 13);

  // Unchanged criteria: no second request.
  Find();
  EXPECT_EQ(Sent(kSearch).size(), 1u);
  // Back to region "All": map code 0 whatever map was chosen; job group "any": job -1.
  Choose(list->DropDown(UISeekPartyListWnd::kIdRegionDrop), 0);
  Choose(list->DropDown(UISeekPartyListWnd::kIdGroupDrop), 0);
  Find();
  EXPECT_EQ(Searches().back(), "45 0 -1 0 10");
  EXPECT_EQ(list->Title(), "M1765 Level: 45");
}

TEST_F(SearchWndTest, TheLevelFieldTakesDigitsUpTo150) {
  struct Case {
    const char* typed;
    const char* box;      // the refusal, or "" when sent
    const char* request;  // the request sent, or ""
  };
  const Case cases[] = {
      {"", "", "0 0 -1 0 10"},      {"151", "M1771", ""},   {"12a", "M1770", ""},
      {"150", "", "150 0 -1 0 10"}, {"99999", "M1771", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    list->LevelEdit()->SetText("");
    TypeInto(list->LevelEdit(), c.typed);
    connection.sent.clear();
    Find();
    const std::vector<std::string> shown = BoxTexts();
    EXPECT_EQ(shown, c.box[0] ? std::vector<std::string>{c.box} : std::vector<std::string>{});
    EXPECT_EQ(Searches(), c.request[0] ? std::vector<std::string>{c.request} : std::vector<std::string>{});
  }
}

TEST_F(SearchWndTest, RowsScrollSelectAndWhisper) {
  Find();
  FeedResults(1, 7, false);
  ASSERT_EQ(g_clientState.m_partyBookingList.Rows.size(), 7u);
  EXPECT_TRUE(list->ScrollEnabled());
  EXPECT_EQ(list->ScrollBar()->GetMax(), 2);
  int x = 0, y = 0;
  RowPoint(0, x, y);
  Wheel(x, y, -120);
  EXPECT_EQ(list->TopRow(), 2) << "three rows down, held at the last page";
  Wheel(x, y, 120);
  EXPECT_EQ(list->TopRow(), 0);

  // A click selects the row under it; a click below the shown rows selects nothing.
  RowPoint(1, x, y);
  Click(x, y);
  EXPECT_EQ(list->Selected(), 1);
  Click(x, list->Y() + UISeekPartyListWnd::kListTop + 40 * 5 + 10);
  EXPECT_EQ(list->Selected(), -1);
  // A double-click whispers to the leader, never to oneself.
  DoubleClick(x, y);
  EXPECT_EQ(whispers, std::vector<std::string>{"Leader2"});
  g_clientState.m_partyBookingList.Rows.begin()->second.whisperName = g_clientState.GetCharName();
  RowPoint(0, x, y);
  DoubleClick(x, y);
  EXPECT_EQ(whispers.size(), 1u);
}

// The selection names a recruitment: recruitments announced or withdrawn above it move it with its
// row, and its own withdrawal ends it; the whisper button never speaks to whoever took its place.
TEST_F(SearchWndTest, TheSelectionFollowsItsRowWhenRowsComeOrGoAboveIt) {
  auto removed = [](std::int32_t index) {
    Bytes p = Packet(0x080B, 6);
    Put32(p, 2, static_cast<std::uint32_t>(index));
    return p;
  };
  auto announced = [](std::int32_t index) {
    Bytes p = Packet(0x0809, 2);
    const Bytes r = BookingRecord(index, "New" + std::to_string(index), 20, 0x0100, {5});
    p.insert(p.end(), r.begin(), r.end());
    return p;
  };
  struct Case {
    const char* change;
    Bytes packet;
    int selected;  // the row's new place, -1 gone
    std::vector<std::string> whispers;
  } const cases[] = {
      {"a row above goes", removed(2), 0, {"Leader3"}},
      {"a row comes above", announced(1), 2, {"Leader3"}},
      {"the row goes", removed(3), -1, {}},
      {"a row below goes", removed(4), 1, {"Leader3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    g_clientState.m_partyBookingList.ClearResults();
    whispers.clear();
    FeedResults(2, 4, false);
    int x = 0, y = 0;
    RowPoint(1, x, y);
    Click(x, y);
    ASSERT_EQ(list->Selected(), 1);
    FeedAndPass(c.packet);
    RenderFrame();
    EXPECT_EQ(list->Selected(), c.selected);
    ClickOn(list, UISeekPartyListWnd::kIdWhisper);
    EXPECT_EQ(whispers, c.whispers);
  }
}

TEST_F(SearchWndTest, TheMoreRowAsksForTheNextPageAndGoes) {
  Find();
  FeedResults(10, 3, true);
  auto& rows = g_clientState.m_partyBookingList.Rows;
  ASSERT_EQ(rows.size(), 4u);
  ASSERT_TRUE(rows.rbegin()->second.isMoreRow);
  connection.sent.clear();
  int x = 0, y = 0;
  RowPoint(3, x, y);
  DoubleClick(x, y);
  EXPECT_EQ(Searches(), std::vector<std::string>{"0 0 -1 12 10"}) << "from the last booking id";
  EXPECT_EQ(rows.size(), 3u) << "the more row is gone";
  EXPECT_EQ(list->Selected(), -1);

  // No further pages: the next page is no request.
  FeedResults(13, 1, false);
  connection.sent.clear();
  list->SendMsg(nullptr, kWndMsgNotice, UISeekPartyListWnd::kIdNextPage);
  EXPECT_TRUE(Searches().empty());
}

TEST_F(SearchWndTest, ANewRecruitmentThatFitsTheSearchJoinsTheListWithTheAlarm) {
  ClickControl(list->AlarmBox());
  ASSERT_EQ(list->AlarmBox()->GetCheck(), 1);
  TypeInto(list->LevelEdit(), "30");
  Find();
  FeedResults(1, 1, false);
  const std::size_t linesBefore = windows->PendingChatLines().size();
  struct Case {
    int index, level;
    bool joins;
  };
  const Case cases[] = {{20, 29, false}, {21, 30, true}, {22, 45, true}, {23, 46, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    Bytes p = Packet(0x0809, 2);
    const Bytes r = BookingRecord(c.index, "New", c.level, 0x0100, {5});
    p.insert(p.end(), r.begin(), r.end());
    FeedAndPass(p);
    EXPECT_EQ(g_clientState.m_partyBookingList.Rows.count(c.index), c.joins ? 1u : 0u);
  }
  const auto& lines = windows->PendingChatLines();
  ASSERT_EQ(lines.size(), linesBefore + 2);
  EXPECT_EQ(lines.back().text, "M1753");
  EXPECT_EQ(lines.back().colour, 0xFFFF00u);
  EXPECT_EQ(std::count(sound.waves.begin(), sound.waves.end(), "party_alarm.wav"), 2);

  // Closing stores the alarm box into the list.
  ClickOn(list, UISeekPartyListWnd::kIdClose);
  EXPECT_EQ(windows->GetWindow(kSeekPartyListWnd), nullptr);
  EXPECT_EQ(g_clientState.m_partyBookingList.AlarmOn, 1);
}

TEST_F(SearchWndTest, TheRecruitTextButtonTogglesTheRecruitWindowAndHelpOpens) {
  ClickOn(list, UISeekPartyListWnd::kIdRecruit);
  UIWindow* recruit = windows->GetWindow(kSeekPartyMBWnd);
  ASSERT_NE(recruit, nullptr);
  recruit->Move(list->X() + list->Width(), 0);  // out of the way of the list window
  ClickOn(list, UISeekPartyListWnd::kIdRecruit);
  EXPECT_EQ(windows->GetWindow(kSeekPartyMBWnd), nullptr);
  ClickOn(list, UISeekPartyListWnd::kIdHelp);
  auto* help = dynamic_cast<UIPartyBookingHelpWnd*>(windows->GetWindow(kPartyBookingHelpWnd));
  ASSERT_NE(help, nullptr);
  ASSERT_NE(help->Viewer(), nullptr);
  EXPECT_NE(help->Viewer()->GetText().find("Help -1"), std::string::npos) << "the script's help for -1";
  help->SendMsg(nullptr, kWndMsgNotice, UIPartyBookingHelpWnd::kIdClose);
  EXPECT_EQ(windows->GetWindow(kPartyBookingHelpWnd), nullptr);
}

}  // namespace
