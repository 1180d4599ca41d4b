// The party booking and store search packets through the game mode's connection: the registration and
// deletion results with their boxes and windows, search pages into the booking list (dropped while the
// list window is closed, a box for an empty one), new, changed and removed recruitments, and store
// search pages with their window messages, store names filling their field and the option rule.
#include <cstring>
#include <string>
#include <vector>

#include "game/stalls/StallsTest.h"
#include "state/PartyBookingList.h"

namespace {

class BookingTest : public StallsTest {
 protected:
  BookingTest() {
    CPartyBookingList& list = g_clientState.m_partyBookingList;
    list.RegionNames = {"North"};
    list.RegionMaps[2] = {"Field", "Town"};
  }
  static CPartyBookingList& Bookings() { return g_clientState.m_partyBookingList; }

  // A recruitment record (48 bytes) in the region and map the fixture names.
  static Bytes Recruitment(std::int32_t index, const std::string& leader, int level = 30) {
    Bytes r(48, 0);
    Put(r, 0, 4, index);
    PutText(r, 4, leader.substr(0, 24));
    Put(r, 28, 4, 0);
    Put(r, 32, 2, level);
    Put(r, 34, 2, 1 << 8 | 1);
    for (int i = 0; i < 6; ++i) Put(r, 36 + 2 * i, 2, -1);
    Put(r, 36, 2, 1);
    return r;
  }
  static Bytes BookingList(int more, const std::vector<Bytes>& records, std::size_t tail = 0) {
    std::size_t length = 5 + tail;
    for (const Bytes& r : records) length += r.size();
    Bytes p = Make(0x0805, static_cast<int>(length), true);
    Put(p, 4, 1, more);
    std::size_t at = 5;
    for (const Bytes& r : records) {
      std::copy(r.begin(), r.end(), p.begin() + static_cast<std::ptrdiff_t>(at));
      at += r.size();
    }
    return p;
  }
  static Bytes Result(int id, int result) {
    Bytes p = Make(id, 4, false);
    Put(p, 2, 2, result);
    return p;
  }
  // A store-search record: ids, a name, the item and its options (id, value, parameter each).
  static Bytes StoreRecord(std::uint32_t store, std::uint32_t account, const std::string& name, int itemId,
                           std::uint32_t price, int count, std::initializer_list<int> optionIds) {
    Bytes r(131, 0);
    Put(r, 0, 4, store);
    Put(r, 4, 4, account);
    PutText(r, 8, name.substr(0, 80));
    Put(r, 88, 2, itemId);
    Put(r, 90, 1, 4);
    Put(r, 91, 4, price);
    Put(r, 95, 2, count);
    Put(r, 97, 1, 9);
    for (int i = 0; i < 4; ++i) Put(r, 98 + 2 * i, 2, 4001 + i);
    int at = 106;
    for (int id : optionIds) {
      Put(r, at, 2, id);
      Put(r, at + 2, 2, id * 10);
      Put(r, at + 4, 1, 1);
      at += 5;
    }
    return r;
  }
  static Bytes SearchPage(bool first, int value, int searchValue, const std::vector<Bytes>& records) {
    std::size_t length = 7;
    for (const Bytes& r : records) length += r.size();
    Bytes p = Make(0x0836, static_cast<int>(length), true);
    Put(p, 4, 1, first ? 1 : 0);
    Put(p, 5, 1, value);
    Put(p, 6, 1, searchValue);
    std::size_t at = 7;
    for (const Bytes& r : records) {
      std::copy(r.begin(), r.end(), p.begin() + static_cast<std::ptrdiff_t>(at));
      at += r.size();
    }
    return p;
  }
  std::vector<std::string> BoxTexts() const {
    std::vector<std::string> texts;
    for (const BoxAsk& b : boxes) texts.push_back(b.text);
    return texts;
  }
};

// A found offer's price is an unsigned 32-bit field: one beyond the signed range is held at the
// largest rather than shown below zero.
TEST_F(BookingTest, AStoreSearchPriceBeyondTheSignedRangeIsHeldAtTheLargest) {
  StartOnGrid();
  FeedAndPass(SearchPage(true, 0, 4,
                         {StoreRecord(11, 2000111, "Shop", 1201, INT32_MAX, 1, {}),
                          StoreRecord(12, 2000112, "Shop", 1201, 0x80000000u, 1, {}),
                          StoreRecord(13, 2000113, "Shop", 1201, 0xFFFFFFFFu, 1, {})}));
  ASSERT_EQ(g_clientState.m_storeSearchResults.size(), 3u);
  for (const StoreSearchResult& r : g_clientState.m_storeSearchResults) EXPECT_EQ(r.price, INT32_MAX);
}

TEST_F(BookingTest, TheRegistrationResultOpensTheBookingWindowOrShowsItsBox) {
  StartOnGrid();
  struct Case {
    int result;
    bool recruitOpen;
    std::vector<std::string> boxes;
    bool registered, copied;
  };
  const Case cases[] = {
      {0, false, {}, true, false},          {0, true, {}, true, true},
      {2, true, {"M1941"}, false, false},   {5, true, {"M1826"}, false, false},
      {-1, false, {"M1826"}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    UIWindowMgr::GetInstance()->DeleteWindow(kSeekPartyWnd);
    if (c.recruitOpen) Open(kSeekPartyMBWnd);
    Bookings().RegisteredTick = 0;
    clock.Advance(1000);
    Clear();
    FeedAndPass(Result(0x0803, c.result));
    EXPECT_EQ(BoxTexts(), c.boxes);
    if (!c.boxes.empty()) {
      EXPECT_EQ(boxes[0].caption, "M3574");
      EXPECT_EQ(boxes[0].kind, 0);
    }
    EXPECT_EQ(IsOpen(kSeekPartyWnd), c.registered);
    EXPECT_EQ(Bookings().RegisteredTick, c.registered ? clock.NowMs() : 0u);
    EXPECT_EQ(log.Has("copy booking"), c.copied);
    if (c.copied) {
      EXPECT_FALSE(IsOpen(kSeekPartyMBWnd));
    }
    UIWindowMgr::GetInstance()->DeleteWindow(kSeekPartyMBWnd);
  }
}

TEST_F(BookingTest, ASearchPageFillsTheListOnlyWhileItsWindowIsOpen) {
  StartOnGrid();
  const std::string fullName(24, 'L');
  const Bytes page = BookingList(0, {Recruitment(501, "Ann"), Recruitment(502, fullName + "tail")}, 20);

  // The list window closed: the page is dropped, the search counts as made.
  FeedAndPass(page);
  EXPECT_EQ(Bookings().SearchMade, 1);
  EXPECT_TRUE(Bookings().Rows.empty());

  Open(kSeekPartyListWnd);
  Clear();
  FeedAndPass(page);
  ASSERT_EQ(Bookings().Rows.size(), 2u) << "the tail shorter than a record is ignored";
  EXPECT_EQ(Bookings().Rows.at(501).name, "Ann");
  EXPECT_EQ(Bookings().Rows.at(502).name, fullName) << "a name filling its field ends with it";
  EXPECT_EQ(Bookings().Rows.at(501).place, "North Town");
  EXPECT_EQ(Bookings().ServerHasMore, 0);
  EXPECT_TRUE(log.Has("redraw 169"));
  EXPECT_TRUE(boxes.empty());

  // An empty page: the box, nothing added, no further pages.
  Bookings().ServerHasMore = 1;
  Clear();
  FeedAndPass(BookingList(1, {}));
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"M1827"});
  EXPECT_EQ(Bookings().Rows.size(), 2u);
  EXPECT_EQ(Bookings().ServerHasMore, 0);
}

TEST_F(BookingTest, TheDeletionResultClosesOrKeepsTheBookingWindow) {
  StartOnGrid();
  struct Case {
    int result;
    std::vector<std::string> boxes;
    bool keeps;
  };
  const Case cases[] = {
      {0, {}, false}, {1, {}, false}, {2, {"M1828"}, true}, {3, {"M1829"}, false}, {7, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    Open(kSeekPartyWnd);
    Clear();
    FeedAndPass(Result(0x0807, c.result));
    EXPECT_EQ(BoxTexts(), c.boxes);
    EXPECT_EQ(IsOpen(kSeekPartyWnd), c.keeps);
  }
}

TEST_F(BookingTest, RecruitmentsAreAnnouncedChangedAndRemoved) {
  StartOnGrid();
  // A new recruitment while the list window is closed: the alarm's sound and line.
  Bookings().AlarmOn = 1;
  Bytes update = Make(0x0809, 50, false);
  const Bytes record = Recruitment(600, "Bo");
  std::copy(record.begin(), record.end(), update.begin() + 2);
  Clear();
  FeedAndPass(update);
  EXPECT_EQ(log.With("chat "), std::vector<std::string>{"chat M1753 FFFF00"});
  EXPECT_EQ(sound.waves, std::vector<std::string>{"party_alarm.wav"});

  // Changed jobs and a removal reach the listed row; the window redraws after each.
  Open(kSeekPartyListWnd);
  FeedAndPass(BookingList(0, {Recruitment(601, "Cy"), Recruitment(602, "Di")}));
  Bytes details = Make(0x080A, 18, false);
  Put(details, 2, 4, 601);
  const std::int16_t jobs[6] = {7, 11, -1, -1, -1, -1};
  for (int i = 0; i < 6; ++i) Put(details, 6 + 2 * i, 2, jobs[i]);
  Clear();
  FeedAndPass(details);
  EXPECT_EQ(Bookings().Rows.at(601).jobs, CPartyBookingList::MakeJobsText(jobs));
  EXPECT_TRUE(log.Has("redraw 169"));
  Bytes removed = Make(0x080B, 6, false);
  Put(removed, 2, 4, 602);
  Clear();
  FeedAndPass(removed);
  EXPECT_EQ(Bookings().Rows.count(602), 0u);
  EXPECT_EQ(Bookings().Rows.count(601), 1u);
  EXPECT_TRUE(log.Has("redraw 169"));
}

// A page's length is unsigned: a page past 32,767 bytes keeps every whole record.
TEST_F(BookingTest, PagesLongerThanHalfTheLengthRangeKeepAllTheirRecords) {
  StartOnGrid();
  Open(kSeekPartyListWnd);
  Open(kSerachStoreInfoWnd);
  constexpr int kRecruitments = 683;  // 5 + 683 x 48 = 32,789 bytes
  std::vector<Bytes> recruitments;
  for (int i = 0; i < kRecruitments; ++i)
    recruitments.push_back(Recruitment(1000 + i, "R" + std::to_string(i)));
  const Bytes bookingPage = BookingList(0, recruitments);
  ASSERT_GT(bookingPage.size(), 32767u);
  Clear();
  FeedAndPass(bookingPage);
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(Bookings().Rows.size(), static_cast<std::size_t>(kRecruitments));

  constexpr int kStores = 251;  // 7 + 251 x 131 = 32,888 bytes
  std::vector<Bytes> stores;
  for (int i = 0; i < kStores; ++i) stores.push_back(StoreRecord(i, 2000000 + i, "Shop", 501, 10, 1, {}));
  const Bytes searchPage = SearchPage(true, 0, 1, stores);
  ASSERT_GT(searchPage.size(), 32767u);
  FeedAndPass(searchPage);
  ASSERT_EQ(g_clientState.m_storeSearchResults.size(), static_cast<std::size_t>(kStores));
  EXPECT_EQ(g_clientState.m_storeSearchResults.back().storeId, static_cast<std::uint32_t>(kStores - 1));
}

TEST_F(BookingTest, StoreSearchPagesFillTheResultsBetweenTheirWindowMessages) {
  StartOnGrid();
  Open(kSerachStoreInfoWnd);
  g_clientState.m_storeSearchResults.push_back(StoreSearchResult{});

  // An empty first page: the results are emptied and the window gets both messages.
  Clear();
  FeedAndPass(SearchPage(true, 1, 5, {}));
  EXPECT_TRUE(g_clientState.m_storeSearchResults.empty());
  EXPECT_EQ(SentTo(kSerachStoreInfoWnd),
            (std::vector<std::string>{"send 181 60 1 372", "send 181 60 1 169"}));
  EXPECT_EQ(g_clientState.m_storeSearchFlag, 1);
  EXPECT_EQ(g_clientState.m_storeSearchCount, 5);

  // A following page appends: a name filling its field, the option rule, the item identified.
  const std::string longName(80, 'S');
  Clear();
  FeedAndPass(SearchPage(false, 0, 4,
                         {StoreRecord(11, 2000111, "Shop", 1201, 5000, 3, {0, 33, 0, 0, 0}),
                          StoreRecord(12, 2000112, longName + "more", 501, 40, 100, {1, 2, 3, 4, 5})}));
  ASSERT_EQ(g_clientState.m_storeSearchResults.size(), 2u);
  const StoreSearchResult& first = g_clientState.m_storeSearchResults[0];
  EXPECT_EQ(first.storeId, 11u);
  EXPECT_EQ(first.accountId, 2000111u);
  EXPECT_EQ(first.storeName, "Shop");
  EXPECT_EQ(first.price, 5000);
  EXPECT_EQ(first.count, 3);
  EXPECT_EQ(first.item.GetItemIdNumber(), 1201);
  EXPECT_EQ(first.item.type, 4);
  EXPECT_EQ(first.item.identified, 1);
  EXPECT_EQ(first.item.refine, 9);
  EXPECT_EQ(first.item.card[3], 4004u);
  EXPECT_EQ(first.item.optionCount, 1) << "one entry with an id, the first (empty) one copied";
  EXPECT_EQ(first.item.options[0].id, 0);
  const StoreSearchResult& second = g_clientState.m_storeSearchResults[1];
  EXPECT_EQ(second.storeName, longName);
  EXPECT_EQ(second.item.optionCount, 5);
  EXPECT_EQ(second.item.options[4].id, 5);
  EXPECT_EQ(second.item.options[4].value, 50);
  EXPECT_EQ(SentTo(kSerachStoreInfoWnd), std::vector<std::string>{"send 181 60 1 169"});
  EXPECT_EQ(g_clientState.m_storeSearchCount, 4);

  // The state and the opening.
  Clear();
  Bytes state = Make(0x0837, 3, false);
  Put(state, 2, 1, 7);
  FeedAndPass(state);
  EXPECT_EQ(SentTo(kSerachStoreInfoWnd), std::vector<std::string>{"send 181 60 1 7"});
  UIWindowMgr::GetInstance()->DeleteWindow(kSerachStoreInfoWnd);
  Bytes open = Make(0x083A, 5, false);
  Put(open, 2, 2, 0xBEEF);
  Put(open, 4, 1, 9);
  FeedAndPass(open);
  EXPECT_TRUE(IsOpen(kSerachStoreInfoWnd));
  EXPECT_EQ(g_clientState.m_storeSearchPage, 0xBEEF);
  EXPECT_EQ(g_clientState.m_storeSearchCount, 9);
}

}  // namespace
