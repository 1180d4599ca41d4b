// The store search window: opened by the server, the names typed into its edits looked up and sent as
// the search request (its bytes, the limits of ids and prices, the refusals and their status texts),
// the server's result pages shown ten offers a page with the page buttons, the next page asked of the
// server, the shop selection by a double-click (asked first for the second search type) and the close
// request.
#include <algorithm>
#include <string>
#include <vector>

#include "BookingTest.h"
#include "platform/api/Window.h"
#include "ui/UIBitmapButton.h"
#include "ui/UICheckBox.h"
#include "ui/UIEditCtrl.h"
#include "ui/UIRadioBtn.h"
#include "ui/UITextButton.h"
#include "wnd/UISerachStoreInfoWnd.h"

namespace {

class StoreSearchTest : public BookingTest {
 protected:
  void Open(int type) {
    Bytes p = Packet(0x083A, 5);
    support::PutU16(p, 2, static_cast<std::uint16_t>(type));
    p[4] = 4;
    FeedAndPass(p);
    search = dynamic_cast<UISerachStoreInfoWnd*>(windows->GetWindow(kSerachStoreInfoWnd));
    ASSERT_NE(search, nullptr);
    RenderFrame();
    connection.sent.clear();
  }
  void SetUp() override { Open(0); }
  void Find() {
    RenderFrame();  // a frame passes: the find button follows the item edit
    ClickOn(search, UISerachStoreInfoWnd::kIdFind);
  }
  // A result page (0x0836) of offers: item 501 at 100 zeny more per offer, shop "Shop<n>".
  void FeedResults(bool first, bool more, int from, int count) {
    Bytes p = Packet(0x0836, 7);
    p[4] = first ? 1 : 0;
    p[5] = more ? 1 : 0;
    p[6] = 3;
    for (int i = 0; i < count; ++i) {
      Bytes r(131, 0);
      const int n = from + i;
      Put32(r, 0, static_cast<std::uint32_t>(1000 + n));  // store id
      Put32(r, 4, static_cast<std::uint32_t>(2000 + n));  // account id
      PutText(r, 8, "Shop" + std::to_string(n));
      support::PutU16(r, 88, 501);
      Put32(r, 91, static_cast<std::uint32_t>(100 * (n + 1)));
      support::PutU16(r, 95, 2);
      p.insert(p.end(), r.begin(), r.end());
    }
    support::PutU16(p, 2, static_cast<std::uint16_t>(p.size()));
    FeedAndPass(p);
    RenderFrame();
  }
  // A point in a column of a page row.
  void RowPoint(int row, int columnX, int& x, int& y) const {
    x = search->X() + columnX;
    y = search->Y() + UISerachStoreInfoWnd::kListTop + 25 * row + 12;
  }
  UISerachStoreInfoWnd* search = nullptr;
};

TEST_F(StoreSearchTest, TheTypedNamesAndPricesGoIntoTheRequest) {
  TypeInto(search->Edit(0), "Potion");
  TypeInto(search->Edit(1), "Poring");
  TypeInto(search->Edit(2), "100");
  TypeInto(search->Edit(3), "5000");
  ClickControl(search->Radio(1));
  EXPECT_EQ(search->ShopKind(), 1);
  EXPECT_TRUE(search->Radio(1)->IsChecked());
  EXPECT_FALSE(search->Radio(0)->IsChecked());
  Find();
  ASSERT_EQ(Sent(0x0835).size(), 1u);
  const Bytes p = Sent(0x0835)[0];
  ASSERT_EQ(p.size(), 15u + 2 * 4);
  EXPECT_EQ(I16At(p, 2), 23);
  EXPECT_EQ(p[4], 1);
  EXPECT_EQ(I32At(p, 5), 5000);
  EXPECT_EQ(I32At(p, 9), 100);
  EXPECT_EQ(p[13], 3);
  EXPECT_EQ(p[14], 1);
  EXPECT_EQ(I16At(p, 15), 501);
  EXPECT_EQ(I16At(p, 17), 502);
  EXPECT_EQ(I16At(p, 19), 503);
  EXPECT_EQ(I16At(p, 21), 4001);
  EXPECT_TRUE(search->Searching());
  EXPECT_TRUE(search->FindButton()->IsDisabled());
  // The server's answer ends the search.
  FeedResults(true, false, 0, 1);
  EXPECT_FALSE(search->Searching());
}

TEST_F(StoreSearchTest, RefusedSearchesSayWhyAndSendNothing) {
  struct Case {
    const char* item;
    const char* card;
    const char* minimum;
    const char* maximum;
    bool exact;
    const char* status;  // "" when sent
  };
  const Case cases[] = {
      {"", "", "", "", false, "M1809"},
      {"Sword", "", "", "", false, "M1799"},
      {"Potion", "Unknown", "", "", false, "M1812"},
      {"Potion", "", "007", "", false, "M1804"},
      {"Potion", "", "10", "5", false, "M1804"},
      {"Potion", "", "-5", "", false, "M1804"},
      {"Potion", "", "99999999999", "", false, "M1804"},
      {"Potion", "", "", "", true, "M1799"},  // no item is named "Potion" exactly
      {"Potion", "", "50", "", false, ""},
      {"Red Potion", "", "", "", true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.item) + "/" + c.card + "/" + c.minimum + "/" + c.maximum);
    for (int n = 0; n < 4; ++n) search->Edit(n)->SetText("");
    TypeInto(search->Edit(0), c.item);
    TypeInto(search->Edit(1), c.card);
    TypeInto(search->Edit(2), c.minimum);
    TypeInto(search->Edit(3), c.maximum);
    if ((search->ExactBox()->GetCheck() != 0) != c.exact) ClickControl(search->ExactBox());
    connection.sent.clear();
    search->SendMsg(nullptr, kWndMsgNotice, UISerachStoreInfoWnd::kIdFind);
    EXPECT_EQ(Sent(0x0835).size(), c.status[0] ? 0u : 1u);
    if (c.status[0]) {
      EXPECT_EQ(search->Status(), c.status);
      EXPECT_FALSE(search->Searching());
      EXPECT_FALSE(search->FindButton()->IsDisabled() && !search->Edit(0)->GetText().empty());
    }
  }
}

TEST_F(StoreSearchTest, TwentyIdsAreSentTwentyOneAreNot) {
  TypeInto(search->Edit(0), "Herb");
  Find();
  ASSERT_EQ(Sent(0x0835).size(), 1u) << "20 herbs";
  EXPECT_EQ(Sent(0x0835)[0].size(), 55u);
  EXPECT_EQ(I16At(Sent(0x0835)[0], 2), 55);
  FeedResults(true, false, 0, 0);
  connection.sent.clear();
  TypeInto(search->Edit(1), "Poring");
  Find();
  EXPECT_TRUE(Sent(0x0835).empty()) << "20 herbs and a card";
  EXPECT_EQ(search->Status(), "M1784");
  EXPECT_FALSE(search->Searching());
}

TEST_F(StoreSearchTest, PagesOfTenWithTheServersMorePages) {
  FeedResults(true, false, 0, 23);
  EXPECT_EQ(search->Page(), 1);
  EXPECT_FALSE(search->PrevButton()->IsShown());
  EXPECT_TRUE(search->NextButton()->IsShown());
  ClickControl(search->NextButton());
  ClickControl(search->NextButton());
  EXPECT_EQ(search->Page(), 3);
  EXPECT_FALSE(search->NextButton()->IsShown()) << "23 offers and no more pages";
  EXPECT_TRUE(search->PrevButton()->IsShown());
  RenderFrame();
  const auto& drawn = search->DrawnTexts();
  EXPECT_NE(std::find(drawn.begin(), drawn.end(), "Shop22"), drawn.end());
  EXPECT_EQ(std::find(drawn.begin(), drawn.end(), "Shop19"), drawn.end());
  EXPECT_NE(std::find(drawn.begin(), drawn.end(), "2,300 Z"), drawn.end());
  // Rows without an offer select nothing to act on: a double-click there sends nothing.
  int x = 0, y = 0;
  RowPoint(5, 100, x, y);
  DoubleClick(x, y);
  EXPECT_TRUE(Sent(0x083C).empty());
  ClickControl(search->PrevButton());
  EXPECT_EQ(search->Page(), 2);

  // With more pages on the server the next button on the last local page asks for them.
  FeedResults(true, true, 0, 10);
  EXPECT_EQ(search->Page(), 1);
  ASSERT_TRUE(search->NextButton()->IsShown());
  ClickControl(search->NextButton());
  EXPECT_EQ(search->Page(), 2);
  EXPECT_EQ(Sent(0x0838).size(), 1u);
  FeedResults(false, false, 10, 4);
  EXPECT_EQ(g_clientState.m_storeSearchResults.size(), 14u);
  EXPECT_EQ(search->Page(), 2);
}

TEST_F(StoreSearchTest, ADoubleClickOnAShopSelectsIt) {
  FeedResults(true, false, 0, 3);
  int x = 0, y = 0;
  RowPoint(1, 100, x, y);
  DoubleClick(x, y);
  ASSERT_EQ(Sent(0x083C).size(), 1u);
  const Bytes p = Sent(0x083C)[0];
  ASSERT_EQ(p.size(), 12u);
  EXPECT_EQ(I32At(p, 2), 2001);
  EXPECT_EQ(I32At(p, 6), 1001);
  EXPECT_EQ(I16At(p, 10), 501);
  EXPECT_EQ(g_clientState.m_storeSearchSelection[2], 2001);
  // The item column is no shop.
  RowPoint(1, 200, x, y);
  DoubleClick(x, y);
  EXPECT_EQ(Sent(0x083C).size(), 1u);
}

TEST_F(StoreSearchTest, TheSecondSearchTypeAsksBeforeSelecting) {
  windows->DeleteWindow(kSerachStoreInfoWnd);
  RenderFrame();
  Open(1);
  FeedResults(true, false, 0, 2);
  int x = 0, y = 0;
  RowPoint(0, 100, x, y);
  answers.push_back(173);  // no
  DoubleClick(x, y);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"M1785"});
  EXPECT_TRUE(Sent(0x083C).empty());
  answers.push_back(172);  // yes
  DoubleClick(x, y);
  EXPECT_EQ(Sent(0x083C).size(), 1u);
}

TEST_F(StoreSearchTest, ServerCodesAndClose) {
  struct Case {
    int code;
    const char* status;
    const char* box;
  };
  const Case cases[] = {
      {0, "M1803", ""}, {1, "M1784", ""}, {2, "M1798", ""}, {3, "", "M1800"}, {4, "", "M1797"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    Bytes p = Packet(0x0837, 3);
    p[2] = static_cast<std::uint8_t>(c.code);
    FeedAndPass(p);
    if (c.status[0]) {
      EXPECT_EQ(search->Status(), c.status);
    }
    EXPECT_EQ(BoxTexts(), c.box[0] ? std::vector<std::string>{c.box} : std::vector<std::string>{});
  }
  FeedResults(true, false, 0, 2);
  ClickOn(search, UISerachStoreInfoWnd::kIdClose);
  EXPECT_EQ(Sent(0x083B).size(), 1u);
  EXPECT_TRUE(g_clientState.m_storeSearchResults.empty());
  EXPECT_EQ(windows->GetWindow(kSerachStoreInfoWnd), nullptr);
}

// Escape through the window manager ends the search as the close button does: the server hears of it
// once and the results go.
TEST_F(StoreSearchTest, EscapeEndsTheSearchAsCloseDoes) {
  FeedResults(true, false, 0, 2);
  for (int press = 0; press < 2; ++press) windows->OnKeyDown(plat::kVkEscape, 0, true);
  EXPECT_EQ(Sent(0x083B).size(), 1u);
  EXPECT_TRUE(g_clientState.m_storeSearchResults.empty());
  EXPECT_EQ(windows->GetWindow(kSerachStoreInfoWnd), nullptr);
}

}  // namespace
