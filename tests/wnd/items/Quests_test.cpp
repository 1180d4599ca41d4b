// The quest list and the quest detail windows as a player uses them: quests from the quest packets
// under the three tabs, a click selecting one, a double click or the view button opening it in the
// detail window, a right click switching it on or off through request 0x02B6, the rows' bounds, the
// resize steps, and the detail window's targets and counts.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "ItemWindowsTest.h"
#include "res/FileStore.h"
#include "res/MemFile.h"
#include "res/QPakWriter.h"
#include "samples/LoginRoadBitmaps.h"
#include "state/ClientState.h"
#include "state/ItemTables.h"
#include "ui/UIStaticText.h"
#include "ui/UITextViewer.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiResources.h"
#include "ui/WindowFactory.h"
#include "wnd/UIQuestDetailWnd.h"
#include "wnd/UIQuestWnd.h"
#include "writers/GameDataBuilder.h"

namespace {

struct ListedQuest {
  int id;
  int active;
};

class QuestWindows : public ItemWindowsTest {
 protected:
  static constexpr int kHunt = 7001, kDelivery = 7002, kTalk = 7003, kUnknown = 7004;

  QuestWindows() {
    CQPakWriter archive;
    for (const char* name :
         {"btn_view", "btn_view_a", "btn_view_b", "btn_close", "btn_close_a", "btn_close_b"})
      AddPlain(archive, std::string(name) + ".bmp", 42, 20);
    GetFileStore().AddArchiveFile(std::make_unique<CMemBufferFile>(archive.Build()));
    fixtures::GameDataBuilder data;
    data.ItemSameUnidentified(kPotion, "RedPotion", {})
        .QuestDisplay(kHunt, "Hunt the Poring", "apple", "Poring by the pond.", "Five of them.", "Potions")
        .QuestDisplay(kDelivery, "Deliver a letter", "knife", "To Maren.", "Be quick.", "Zeny")
        .QuestDisplay(kTalk, "Talk to Tova", "apple", "She waits.", "Soon.", "-");
    data.WriteFolder(folder.Path());
    LoadItemTables();
    UIQuestWnd::Register();
    UIQuestDetailWnd::Register();
  }
  ~QuestWindows() override {
    UIWindowMgr::GetInstance()->DestroyAllWindows();
    UnregisterWindowClass(kQuestWnd);
    UnregisterWindowClass(kQuestDetailWnd);
  }
  static void AddPlain(CQPakWriter& archive, const std::string& name, int width, int height) {
    const fixtures::InterfaceBitmap b = fixtures::PlainBitmap(name, width, height, 0xFF808080u);
    archive.Add("data\\texture\\" + std::string(kUiFolder) + b.name, b.bytes);
  }
  // The quest list at map entry (0x02B1).
  void FeedQuestList(const std::vector<ListedQuest>& quests) {
    Bytes p = Make(0x02B1, 8 + 5 * static_cast<int>(quests.size()), true);
    Put(p, 4, 4, static_cast<int>(quests.size()));
    for (std::size_t i = 0; i < quests.size(); ++i) {
      Put(p, 8 + 5 * static_cast<int>(i), 4, quests[i].id);
      Put(p, 12 + 5 * static_cast<int>(i), 1, quests[i].active);
    }
    FeedAndPass(p);
  }
  // A quest given now (0x02B3) with its hunting targets (monster id, count, name).
  struct Hunt {
    int monster;
    int count;
    const char* name;
  };
  void FeedQuestAdded(int id, const std::vector<Hunt>& hunts) {
    Bytes p = Make(0x02B3, 107, false);
    Put(p, 2, 4, id);
    Put(p, 6, 1, 1);
    Put(p, 15, 2, static_cast<int>(hunts.size()));
    for (std::size_t i = 0; i < hunts.size(); ++i) {
      const int at = 17 + 30 * static_cast<int>(i);
      Put(p, at, 4, hunts[i].monster);
      Put(p, at + 4, 2, hunts[i].count);
      for (std::size_t c = 0; hunts[i].name[c] != 0; ++c)
        p[static_cast<std::size_t>(at + 6) + c] = static_cast<std::uint8_t>(hunts[i].name[c]);
    }
    FeedAndPass(p);
  }
  UIQuestWnd* OpenQuests() {
    auto* w = dynamic_cast<UIQuestWnd*>(UIWindowMgr::GetInstance()->MakeWindow(kQuestWnd));
    if (w) w->Move(100, 100);
    return w;
  }
  UIQuestDetailWnd* Detail() const { return dynamic_cast<UIQuestDetailWnd*>(Window(kQuestDetailWnd)); }
  // The screen point of a window point.
  void ClickAt(const UIWindow* w, int wx, int wy) {
    int x = 0, y = 0;
    ScreenPoint(w, wx, wy, x, y);
    Click(x, y);
  }
  // The screen point in the middle of a row's text.
  static void RowPoint(const UIQuestWnd* w, int row, int& x, int& y) {
    ScreenPoint(w, 150, UIQuestWnd::kRowTop + UIQuestWnd::kRowHeight * row + 10, x, y);
  }
};

TEST_F(QuestWindows, TabsListTheirQuestsAndADoubleClickOpensTheDetail) {
  FeedQuestList({{kHunt, 1}, {kDelivery, 0}, {kTalk, 1}, {kUnknown, 0}});
  UIQuestWnd* w = OpenQuests();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->ShownQuests(), (std::vector<std::int32_t>{kHunt, kTalk}));
  // The second tab of the strip (20 x 94 at (0, 17)): the inactive quests.
  ClickAt(w, 10, 17 + 40);
  EXPECT_EQ(w->CurrentTab(), 1);
  EXPECT_EQ(w->ShownQuests(), (std::vector<std::int32_t>{kDelivery, kUnknown}));
  int x = 0, y = 0;
  RowPoint(w, 1, x, y);
  Click(x, y);
  EXPECT_EQ(w->SelectedQuest(), kUnknown);
  // A quest without a display entry is named by its id.
  w->OnDraw();
  EXPECT_NE(std::find(w->DrawnTexts().begin(), w->DrawnTexts().end(), "ID=7004 , active=0"),
            w->DrawnTexts().end());
  // The selection stays across tabs; the third tab lists all.
  ClickAt(w, 10, 17 + 80);
  EXPECT_EQ(w->CurrentTab(), 2);
  EXPECT_EQ(w->ShownQuests().size(), 4u);
  EXPECT_EQ(w->SelectedQuest(), kUnknown);
  RowPoint(w, 1, x, y);
  DoubleClick(x, y);
  UIQuestDetailWnd* detail = Detail();
  ASSERT_NE(detail, nullptr);
  EXPECT_EQ(detail->QuestId(), kDelivery);
  ASSERT_NE(detail->Description(), nullptr);
  EXPECT_EQ(detail->Description()->GetText(), "To Maren.");
  EXPECT_EQ(detail->Summary()->GetText(), "Be quick.");
  // A quest the list does not hold shows its texts and no targets.
  EXPECT_EQ(detail->TargetCount(), 0);
  EXPECT_EQ(detail->TargetText()->GetText(), "");
}

TEST_F(QuestWindows, TheViewButtonNeedsASelection) {
  FeedQuestList({{kHunt, 1}});
  UIQuestWnd* w = OpenQuests();
  ASSERT_NE(w, nullptr);
  ClickAt(w, w->Width() - 107 + 5, w->Height() - 24 + 5);
  EXPECT_EQ(Detail(), nullptr);
  int x = 0, y = 0;
  RowPoint(w, 0, x, y);
  Click(x, y);
  ClickAt(w, w->Width() - 107 + 5, w->Height() - 24 + 5);
  ASSERT_NE(Detail(), nullptr);
  EXPECT_EQ(Detail()->QuestId(), kHunt);
  // The bottom close button (186 at (w - 61, h - 24)), with the detail moved aside.
  Detail()->Move(600, 300);
  ClickAt(w, w->Width() - 61 + 5, w->Height() - 24 + 5);
  UIWindowMgr::GetInstance()->ProcessWindows();
  EXPECT_EQ(Window(kQuestWnd), nullptr);
}

TEST_F(QuestWindows, ARightClickSwitchesAQuestOnOrOff) {
  FeedQuestList({{kHunt, 1}, {kDelivery, 0}});
  UIQuestWnd* w = OpenQuests();
  ASSERT_NE(w, nullptr);
  w->SendMsg(nullptr, kWndMsgTabSelected, 2);
  struct Case {
    int row;
    int quest;
    int state;
  };
  for (const Case c : {Case{0, kHunt, 0}, Case{1, kDelivery, 1}}) {
    SCOPED_TRACE(c.quest);
    int x = 0, y = 0;
    RowPoint(w, c.row, x, y);
    RightClick(x, y);
    const std::vector<Bytes> sent = Sent(0x02B6);
    ASSERT_FALSE(sent.empty());
    ASSERT_EQ(sent.back().size(), 7u);
    EXPECT_EQ(U32At(sent.back(), 2), static_cast<std::uint32_t>(c.quest));
    EXPECT_EQ(sent.back()[6], c.state);
    EXPECT_EQ(w->SelectedQuest(), c.quest);
  }
  // The server's answer (0x02B7) moves the quest to the other tab.
  Bytes answer = Make(0x02B7, 7, false);
  Put(answer, 2, 4, kHunt);
  Put(answer, 6, 1, 0);
  FeedAndPass(answer);
  w->SendMsg(nullptr, kWndMsgTabSelected, 1);
  EXPECT_EQ(w->ShownQuests(), (std::vector<std::int32_t>{kHunt, kDelivery}));
}

TEST_F(QuestWindows, RowsKeepWithinTheListAndTheWindowResizesInRows) {
  UIQuestWnd* w = OpenQuests();
  ASSERT_NE(w, nullptr);
  // An empty list: a press selects nothing.
  int x = 0, y = 0;
  RowPoint(w, 0, x, y);
  Click(x, y);
  EXPECT_EQ(w->SelectedQuest(), 0);
  std::vector<ListedQuest> quests;
  for (int i = 0; i < 9; ++i) quests.push_back({8000 + i, 1});
  FeedQuestList(quests);
  // 220 high: 4 rows. A press on the title strip moves the window and also takes row 0.
  EXPECT_EQ(w->VisibleRows(), 4);
  ClickAt(w, 150, 15);
  EXPECT_EQ(w->SelectedQuest(), 8000);
  // Below the last visible row: the last visible row's quest.
  ClickAt(w, 150, w->Height() - 5);
  EXPECT_EQ(w->SelectedQuest(), 8003);
  // Scrolled by the wheel, the rows shift; the first row never passes the last page.
  Wheel(x, y, -120);
  EXPECT_EQ(w->FirstRow(), 3);
  Wheel(x, y, -120);
  Wheel(x, y, -120);
  EXPECT_EQ(w->FirstRow(), 5);
  ClickAt(w, 150, w->Height() - 5);
  EXPECT_EQ(w->SelectedQuest(), 8008);
  struct Case {
    int height, want, rows;
  };
  for (const Case c : {Case{250, 246, 5}, Case{100, 166, 3}, Case{999, 366, 8}}) {
    SCOPED_TRACE(c.height);
    w->SendMsg(nullptr, kWndMsgResize, UIFrameWnd::kResizeDirection, 280, c.height);
    EXPECT_EQ(w->Height(), c.want);
    EXPECT_EQ(w->VisibleRows(), c.rows);
    EXPECT_LE(w->FirstRow(), 9 - c.rows);
  }
  // Minimised to the title bar and back to its full height.
  w->SendMsg(nullptr, kWndMsgNotice, kIdMinimize);
  EXPECT_EQ(w->Height(), UIFrameWnd::kTitleBarHeight);
  w->SendMsg(nullptr, kWndMsgNotice, kIdMinimize);
  EXPECT_EQ(w->Height(), 366);
}

TEST_F(QuestWindows, TheDetailShowsTheTargetsAndFollowsTheCounts) {
  FeedQuestAdded(kHunt, {{1002, 1, "Poring"}, {1113, 4, "A very long monster name of 24 bytes"}});
  UIQuestWnd* w = OpenQuests();
  ASSERT_NE(w, nullptr);
  int x = 0, y = 0;
  RowPoint(w, 0, x, y);
  DoubleClick(x, y);
  UIQuestDetailWnd* detail = Detail();
  ASSERT_NE(detail, nullptr);
  ASSERT_EQ(detail->TargetCount(), 2);
  // A name is cut within its 24-byte field.
  EXPECT_EQ(detail->TargetNames(), (std::vector<std::string>{"Poring", "A very long monster name"}));
  EXPECT_EQ(detail->TargetText()->GetText(), "Poring");
  EXPECT_EQ(detail->Counts(), (std::vector<std::int32_t>{1, 4}));
  // The target list picks the second.
  detail->SendMsg(nullptr, kWndMsgChoice, 1);
  EXPECT_EQ(detail->SelectedTarget(), 1);
  EXPECT_EQ(detail->TargetText()->GetText(), "A very long monster name");
  // A row that is no target changes nothing.
  detail->SendMsg(nullptr, kWndMsgChoice, 5);
  EXPECT_EQ(detail->SelectedTarget(), 1);
  // A hunting count (0x02B5) reaches the detail.
  Bytes counts = Make(0x02B5, 18, true);
  Put(counts, 4, 2, 1);
  Put(counts, 6, 4, kHunt);
  Put(counts, 10, 4, 1113);
  Put(counts, 14, 2, 5);
  Put(counts, 16, 2, 3);
  FeedAndPass(counts);
  EXPECT_EQ(detail->Counts(), (std::vector<std::int32_t>{1, 3}));
  // The quest gone from the list: a refresh changes nothing.
  Bytes removed = Make(0x02B4, 6, false);
  Put(removed, 2, 4, kHunt);
  FeedAndPass(removed);
  detail->SendMsg(nullptr, kWndMsgReadDataAgain);
  EXPECT_EQ(detail->Counts(), (std::vector<std::int32_t>{1, 3}));
  EXPECT_EQ(detail->TargetCount(), 2);
}

// The hunt counts come as signed 16-bit values and the detail shows them so: a count below zero reads
// as itself (as the count's chat line writes it), not as a number past 32767.
TEST_F(QuestWindows, TheDetailShowsSignedHuntCountsAsTheyCame) {
  FeedQuestAdded(kHunt, {{1002, -1, "Poring"}, {1113, 32767, "Lunatic"}});
  UIQuestWnd* w = OpenQuests();
  ASSERT_NE(w, nullptr);
  int x = 0, y = 0;
  RowPoint(w, 0, x, y);
  DoubleClick(x, y);
  UIQuestDetailWnd* detail = Detail();
  ASSERT_NE(detail, nullptr);
  EXPECT_EQ(detail->Counts(), (std::vector<std::int32_t>{-1, 32767}));
  const auto drawn = [detail](const char* text) {
    detail->Invalidate();
    detail->UpdateSurface();
    const std::vector<std::string>& texts = detail->DrawnTexts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  };
  EXPECT_TRUE(drawn("-1"));
  // A count update (0x02B5) of the second target to -2.
  Bytes counts = Make(0x02B5, 18, true);
  Put(counts, 6, 4, kHunt);
  Put(counts, 10, 4, 1113);
  Put(counts, 14, 2, 5);
  Put(counts, 16, 2, -2);
  FeedAndPass(counts);
  EXPECT_EQ(detail->Counts(), (std::vector<std::int32_t>{-1, -2}));
  detail->SendMsg(nullptr, kWndMsgChoice, 1);
  EXPECT_TRUE(drawn("-2"));
  EXPECT_FALSE(drawn("65534"));
}

}  // namespace
