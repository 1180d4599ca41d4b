// The repair, weapon refine and making target lists as their packets fill them and the player answers
// them: a row picked with a click, a double click or Enter and sent on OK, nothing on OK without a
// row, the refusal on Cancel (or OK on an empty list); the lists' state records for a replay, and the
// recorded row that playback picks.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "GroupDWindowsTest.h"
#include "core/CoreGlobals.h"
#include "core/WindowMessages.h"
#include "platform/api/Window.h"
#include "state/InventoryItem.h"
#include "support/ScopedValue.h"
#include "ui/UIListBox.h"
#include "ui/WindowFactory.h"
#include "wnd/UIItemRepairWnd.h"
#include "wnd/UIMakeTargetListWnd.h"
#include "wnd/UIWeaponRefineWnd.h"

namespace {

using Entry13 = std::array<std::uint8_t, 13>;

// A 13-byte list entry: inventory index, item id, then nine bytes of `fill`.
Entry13 ListEntry(int index, int itemId, std::uint8_t fill) {
  Entry13 e{};
  e[0] = static_cast<std::uint8_t>(index);
  e[1] = static_cast<std::uint8_t>(index >> 8);
  e[2] = static_cast<std::uint8_t>(itemId);
  e[3] = static_cast<std::uint8_t>(itemId >> 8);
  for (std::size_t b = 4; b < e.size(); ++b) e[b] = static_cast<std::uint8_t>(fill + b);
  return e;
}

std::string ItemRowName(int itemId) {
  InventoryItem item;
  item.Clear();
  item.SetItemId(itemId);
  item.identified = 1;
  return item.GetDisplayName();
}

// The material window as the making target list sees it: keeps the messages it gets.
class RecordingProcessWnd : public UIWindow {
 public:
  explicit RecordingProcessWnd(std::vector<std::string>& log) : log_(log) {}
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t, std::int64_t,
                       std::int64_t) override {
    log_.push_back(std::to_string(message) + " " + std::to_string(v1) + (sender ? " from list" : ""));
    return 0;
  }

 private:
  std::vector<std::string>& log_;
};

class ItemListsTest : public GroupDWindowsTest {
 protected:
  ItemListsTest() {
    WindowClass process;
    process.make = [this](int, int) -> UIWindow* {
      auto* w = new RecordingProcessWnd(processLog);
      w->Create(280, 150);
      return w;
    };
    RegisterWindowClass(kMakeTargetProcessWnd, process);
  }
  ~ItemListsTest() override { UnregisterWindowClass(kMakeTargetProcessWnd); }

  void EntryList(int id, const std::vector<Entry13>& entries) {
    Bytes p = Make(id, 4 + 13 * static_cast<int>(entries.size()), true);
    for (std::size_t i = 0; i < entries.size(); ++i)
      std::copy(entries[i].begin(), entries[i].end(), p.begin() + static_cast<std::ptrdiff_t>(4 + 13 * i));
    FeedAndPass(p);
  }
  void MakeList(const std::vector<int>& itemIds) {
    Bytes p = Make(0x018D, 4 + 8 * static_cast<int>(itemIds.size()), true);
    for (std::size_t i = 0; i < itemIds.size(); ++i) Put(p, static_cast<int>(4 + 8 * i), 2, itemIds[i]);
    FeedAndPass(p);
  }
  static Bytes RepairRequest(const Entry13& e) {
    Bytes b{0xFD, 0x01};
    b.insert(b.end(), e.begin(), e.end());
    return b;
  }
  template <class T>
  static T* List(int id) {
    return Open<T>(id);
  }

  std::vector<std::string> processLog;
};

TEST_F(ItemListsTest, RepairSendsTheFirstEntryOfTheChosenIndex) {
  Begin();
  const Entry13 first = ListEntry(5, 1201, 0x10), twin = ListEntry(5, 1202, 0x20),
                other = ListEntry(7, 1203, 0x30);
  EntryList(0x01FC, {first, twin, other});
  auto* repair = List<UIItemRepairWnd>(kItemRepairWnd);
  ASSERT_NE(repair, nullptr);
  EXPECT_EQ(Rows(repair->List()),
            (std::vector<std::string>{ItemRowName(1201), ItemRowName(1202), ItemRowName(1203)}));
  EXPECT_EQ(repair->InventoryIndexes(), (std::vector<std::int32_t>{5, 5, 7}));

  // OK without a row does nothing; a double click on the twin sends the first entry of its index.
  ClickOn(ChildById(repair, kIdOk));
  EXPECT_TRUE(connection.sent.empty());
  EXPECT_EQ(List<UIItemRepairWnd>(kItemRepairWnd), repair);
  DoubleClickIn(repair, 40, RowY(1));
  EXPECT_EQ(Requests(0x01FD), std::vector<Bytes>{RepairRequest(first)});
  Flush();
  EXPECT_EQ(List<UIItemRepairWnd>(kItemRepairWnd), nullptr);

  // A row and Enter; a new list replaces an open one.
  EntryList(0x01FC, {first, other});
  EntryList(0x01FC, {other});
  repair = List<UIItemRepairWnd>(kItemRepairWnd);
  ASSERT_NE(repair, nullptr);
  EXPECT_EQ(repair->List()->GetCount(), 1);
  connection.sent.clear();
  ClickIn(repair, 40, RowY(0));
  Key(plat::kVkReturn);
  EXPECT_EQ(Requests(0x01FD), std::vector<Bytes>{RepairRequest(other)});
}

TEST_F(ItemListsTest, CancelOrAnEmptyListRefuses) {
  Begin();
  const Bytes refusedRepair = {0xFD, 0x01, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  const Bytes refusedRefine = {0x22, 0x02, 0xFF, 0xFF, 0xFF, 0xFF};
  const Bytes noTarget = {0x8E, 0x01, 0, 0, 0, 0, 0, 0, 0, 0};
  struct Case {
    int window;
    int control;  // pressed on a list of one row (kIdCancel) or on an empty list (kIdOk)
    int request;
    Bytes sent;  // empty: nothing sent
  };
  const Case cases[] = {
      {kItemRepairWnd, kIdCancel, 0x01FD, refusedRepair},   {kItemRepairWnd, kIdOk, 0x01FD, refusedRepair},
      {kWeaponRefineWnd, kIdCancel, 0x0222, refusedRefine}, {kWeaponRefineWnd, kIdOk, 0x0222, refusedRefine},
      {kMakeTargetListWnd, kIdCancel, 0x018E, noTarget},    {kMakeTargetListWnd, kIdOk, 0x018E, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.window) + " " + std::to_string(c.control));
    connection.sent.clear();
    UIWindow* list = Mgr().MakeWindow(c.window);
    ASSERT_NE(list, nullptr);
    if (c.control == kIdCancel) {
      const Entry13 e = ListEntry(3, 1101, 0);
      list->SendMsg(nullptr, kWndMsgAddLine, c.window == kItemRepairWnd ? V(e.data()) : 1101, 3);
    }
    ClickOn(ChildById(list, c.control));
    if (c.sent.empty())
      EXPECT_TRUE(connection.sent.empty());
    else
      EXPECT_EQ(Requests(c.request), std::vector<Bytes>{c.sent});
    Flush();
    EXPECT_EQ(Mgr().GetWindow(c.window), nullptr);
  }
}

TEST_F(ItemListsTest, ASecondRefineListAddsItsRows) {
  Begin();
  EntryList(0x0221, {ListEntry(11, 1101, 0), ListEntry(12, 1102, 0)});
  EntryList(0x0221, {ListEntry(-2, 1103, 0)});
  auto* refine = List<UIWeaponRefineWnd>(kWeaponRefineWnd);
  ASSERT_NE(refine, nullptr);
  EXPECT_EQ(refine->ItemIds(), (std::vector<std::int32_t>{1101, 1102, 1103}));
  EXPECT_EQ(refine->InventoryIndexes(), (std::vector<std::int32_t>{11, 12, -2}));
  ClickIn(refine, 40, RowY(1));
  ClickOn(ChildById(refine, kIdOk));
  EXPECT_EQ(Requests(0x0222), (std::vector<Bytes>{{0x22, 0x02, 12, 0, 0, 0}}));
}

TEST_F(ItemListsTest, TheMakingTargetOpensTheMaterialWindowInItsPlace) {
  Begin();
  MakeList({1520, 1521});
  auto* targets = List<UIMakeTargetListWnd>(kMakeTargetListWnd);
  ASSERT_NE(targets, nullptr);
  const int x = targets->X(), y = targets->Y();
  EXPECT_EQ(Rows(targets->List()), (std::vector<std::string>{ItemRowName(1520), ItemRowName(1521)}));
  DoubleClickIn(targets, 40, RowY(1));
  EXPECT_EQ(processLog, std::vector<std::string>{"40 1521 from list"});
  UIWindow* process = Mgr().GetWindow(kMakeTargetProcessWnd);
  ASSERT_NE(process, nullptr);
  EXPECT_EQ(process->X(), x);
  EXPECT_EQ(process->Y(), y);
  EXPECT_TRUE(connection.sent.empty());
  Flush();
  EXPECT_EQ(Mgr().GetWindow(kMakeTargetListWnd), nullptr);
}

TEST_F(ItemListsTest, StateRecordsBringTheRowsBack) {
  Begin();
  const Entry13 a = ListEntry(4, 1201, 0x40), b = ListEntry(9, 1202, 0x50);
  struct Case {
    int window;
    std::uint16_t begin;
    std::vector<std::int32_t> itemIds;
  };
  const Case cases[] = {{kItemRepairWnd, 22150, {1201, 1202}},
                        {kWeaponRefineWnd, 22200, {1201, 1202}},
                        {kMakeTargetListWnd, 22050, {1201, 1202}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    UIWindow* window = Mgr().MakeWindow(c.window);
    ASSERT_NE(window, nullptr);
    if (c.window == kItemRepairWnd) {
      window->SendMsg(nullptr, kWndMsgAddLine, V(a.data()));
      window->SendMsg(nullptr, kWndMsgAddLine, V(b.data()));
    } else {
      window->SendMsg(nullptr, kWndMsgAddLine, 1201, 4);
      window->SendMsg(nullptr, kWndMsgAddLine, 1202, 9);
    }
    std::vector<std::uint8_t> records;
    window->GetStateRecords(records);
    ASSERT_GE(records.size(), 6u);
    EXPECT_EQ(records[0] | records[1] << 8, c.begin);
    Mgr().DeleteWindow(c.window);
    Flush();

    // Another window's records restore nothing; the window's own bring the same rows back.
    window = Mgr().MakeWindow(c.window);
    std::vector<std::uint8_t> other = records;
    other[0] ^= 1;
    window->SendMsg(nullptr, kWndMsgStateRecords, V(other.data()), static_cast<std::int64_t>(other.size()));
    auto* list = dynamic_cast<UIItemListRequestWnd*>(window);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->ItemIds().empty());
    window->SendMsg(nullptr, kWndMsgStateRecords, V(records.data()),
                    static_cast<std::int64_t>(records.size()));
    EXPECT_EQ(list->ItemIds(), c.itemIds);
    EXPECT_EQ(list->List()->GetCount(), 2);
    if (auto* repair = dynamic_cast<UIItemRepairWnd*>(window)) {
      EXPECT_EQ(repair->Entries()[1], b);
    }
    if (auto* refine = dynamic_cast<UIWeaponRefineWnd*>(window)) {
      EXPECT_EQ(refine->InventoryIndexes(), (std::vector<std::int32_t>{4, 9}));
    }
    Mgr().DeleteWindow(c.window);
    Flush();
  }
}

TEST_F(ItemListsTest, EntryRecordsOfOtherLengthsStayInTheirEntry) {
  Begin();
  // begin, a 2-byte entry, a 40-byte entry, end.
  std::vector<std::uint8_t> records = {0x86, 0x56, 0, 0, 0, 0};
  const auto add = [&records](std::uint16_t id, std::vector<std::uint8_t> data) {
    records.push_back(static_cast<std::uint8_t>(id));
    records.push_back(static_cast<std::uint8_t>(id >> 8));
    const auto n = static_cast<std::uint32_t>(data.size());
    for (int i = 0; i < 4; ++i) records.push_back(static_cast<std::uint8_t>(n >> (8 * i)));
    records.insert(records.end(), data.begin(), data.end());
  };
  add(22152, {0x07, 0x00});
  std::vector<std::uint8_t> longEntry(40, 0x77);
  add(22152, longEntry);
  add(22151, {});
  UIWindow* window = Mgr().MakeWindow(kItemRepairWnd);
  window->SendMsg(nullptr, kWndMsgStateRecords, V(records.data()), static_cast<std::int64_t>(records.size()));
  auto* repair = dynamic_cast<UIItemRepairWnd*>(window);
  ASSERT_NE(repair, nullptr);
  ASSERT_EQ(repair->Entries().size(), 2u);
  Entry13 short_{};
  short_[0] = 0x07;
  EXPECT_EQ(repair->Entries()[0], short_) << "the short record zero-filled";
  Entry13 cut;
  cut.fill(0x77);
  EXPECT_EQ(repair->Entries()[1], cut);
}

TEST_F(ItemListsTest, PlaybackPicksTheRecordedRow) {
  Begin();
  EntryList(0x0221, {ListEntry(21, 1101, 0), ListEntry(22, 1102, 0), ListEntry(23, 1103, 0)});
  auto* refine = List<UIWeaponRefineWnd>(kWeaponRefineWnd);
  ASSERT_NE(refine, nullptr);
  ScopedValue<bool> playing(ReplayPlayback, true);
  refine->List()->SetSelected(0);
  // The recorded press: OK with row 2 as its fourth value.
  // (Playback sends nothing to the server: the mode's message shows the choice.)
  mode->modeMessages.clear();
  refine->SendMsg(nullptr, kWndMsgNotice, kIdOk, 0, 0, 2);
  EXPECT_EQ(mode->modeMessages, std::vector<std::string>{"183 23"});
}

// A recorded row the list does not have (a damaged replay file) is no row: OK does nothing and the
// window stays, rather than acting on the last or the first row.
TEST_F(ItemListsTest, PlaybackOfARowPastTheListPicksNoRow) {
  Begin();
  EntryList(0x0221, {ListEntry(21, 1101, 0), ListEntry(22, 1102, 0), ListEntry(23, 1103, 0)});
  ScopedValue<bool> playing(ReplayPlayback, true);
  for (const std::int64_t recorded : {std::int64_t{3}, std::int64_t{1} << 40, std::int64_t{-7}}) {
    auto* refine = List<UIWeaponRefineWnd>(kWeaponRefineWnd);
    ASSERT_NE(refine, nullptr);
    refine->List()->SetSelected(1);
    mode->modeMessages.clear();
    refine->SendMsg(nullptr, kWndMsgNotice, kIdOk, 0, 0, recorded);
    EXPECT_TRUE(mode->modeMessages.empty()) << recorded;
    EXPECT_EQ(refine->List()->GetSelected(), -1) << recorded;
    EXPECT_EQ(List<UIWeaponRefineWnd>(kWeaponRefineWnd), refine) << "the window stays open";
  }
}

}  // namespace
