// The list box and its variants: selection moves, paging and scrolling, the empty list, double clicks,
// clearing, saving; the member list's right button; the drop-down list and the drop-down control.
#include <string>
#include <vector>

#include "ControlsTest.h"
#include "core/WindowIds.h"
#include "core/WindowMessages.h"
#include "platform/api/FileSystem.h"
#include "support/TempWorkFolder.h"
#include "ui/UIComboBox.h"
#include "ui/UIComboBoxDefWnd.h"
#include "ui/UIListBox.h"
#include "ui/UIMemberListBox.h"
#include "ui/UIScrollBar.h"
#include "ui/UiControlSupport.h"

namespace {

using Messages = std::vector<std::vector<std::int64_t>>;

class ListBox : public ControlsTest {
 protected:
  // Ten lines "line 0" .. "line 9" in a list of four visible lines (64 pixels) at (10, 10).
  template <class T = UIListBox>
  T* MakeList(int lines = 10, int flag = 1) {
    auto* list = new T;
    list->Create(10, 10, 120, 64, flag);
    list->SetId(40);
    parent_->AddChild(list);
    for (int i = 0; i < lines; ++i) list->AddItem(("line " + std::to_string(i)).c_str());
    return list;
  }
};

TEST_F(ListBox, SelectionMessages) {
  struct Step {
    int message;
    std::int64_t value;
    int selected, first;
  };
  struct Case {
    const char* what;
    int startSelected, startFirst;
    std::vector<Step> steps;
  };
  const Case cases[] = {
      {"18 at 0 stays", 0, 0, {{kWndMsgLineUp, 0, 0, 0}, {kWndMsgLineUp, 0, 0, 0}}},
      {"19 at the end stays", 9, 6, {{kWndMsgLineDown, 0, 9, 6}}},
      {"19 scrolls the selection into view", 3, 0, {{kWndMsgLineDown, 0, 4, 1}, {kWndMsgLineDown, 0, 5, 2}}},
      {"18 from none selects the first line", -1, 3, {{kWndMsgLineUp, 0, 0, 0}}},
      {"40 with -5 selects the first line, one line toward it", 8, 5, {{kWndMsgSelectIndex, -5, 0, 4}}},
      {"40 with 99 selects the last line, one line toward it", 0, 0, {{kWndMsgSelectIndex, 99, 9, 1}}},
      {"40 inside the view scrolls nothing", 0, 2, {{kWndMsgSelectIndex, 4, 4, 2}}},
      {"9 and 10 page by the visible lines less one",
       -1,
       0,
       {{kWndMsgPageDown, 0, -1, 3},
        {kWndMsgPageDown, 0, -1, 6},
        {kWndMsgPageDown, 0, -1, 6},
        {kWndMsgPageUp, 0, -1, 3}}},
      {"7 from the bar scrolls by rows within the range",
       -1,
       0,
       {{kWndMsgScrollRows, 2, -1, 2}, {kWndMsgScrollRows, 100, -1, 6}, {kWndMsgScrollRows, -100, -1, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    parent_->DeleteChildren();
    UIListBox* list = MakeList();
    list->SetSelected(c.startSelected);
    list->Scroll(c.startFirst);
    for (const Step& s : c.steps) {
      list->SendMsg(nullptr, s.message, s.value);
      EXPECT_EQ(list->GetSelected(), s.selected) << s.message;
      EXPECT_EQ(list->FirstVisible(), s.first) << s.message;
      EXPECT_EQ(list->ScrollBar()->GetPos(), s.first);
    }
  }
}

TEST_F(ListBox, PressesAndDoubleClicks) {
  UIListBox* list = MakeList();
  list->Scroll(2);
  router_.Press(20, 10 + 16 + 3);  // second visible line: line 3
  EXPECT_EQ(list->GetSelected(), 3);
  router_.DoubleClick(20, 10 + 16 * 2 + 3);  // presses line 4 first, which is then the selection
  router_.DoubleClick(20, 10 + 16 * 2 + 3);
  EXPECT_EQ(parent_->Triples(), (Messages{{kWndMsgNotice, 40, 4}, {kWndMsgNotice, 40, 4}}));
  parent_->messages.clear();
  list->SetSelectable(false);
  list->SetSelected(-1);
  router_.DoubleClick(20, 10 + 3);  // not selectable: no selection, no message
  EXPECT_EQ(list->GetSelected(), -1);
  EXPECT_TRUE(parent_->messages.empty());
  // Below the last line nothing is selected.
  UIListBox* shortList = MakeList(2, 0);
  shortList->Move(200, 10);
  router_.Press(210, 10 + 16 * 3);
  EXPECT_EQ(shortList->GetSelected(), -1);
}

TEST_F(ListBox, TheEmptyListIgnoresEverything) {
  UIListBox* list = MakeList(0);
  for (int message : {kWndMsgLineUp, kWndMsgLineDown, kWndMsgSelectIndex, kWndMsgPageUp, kWndMsgPageDown}) {
    list->SendMsg(nullptr, message, -1);
    list->SendMsg(nullptr, message, 5);
  }
  router_.DoubleClick(20, 15);
  router_.Wheel(-120);
  EXPECT_EQ(list->GetSelected(), -1);
  EXPECT_EQ(list->FirstVisible(), 0);
  EXPECT_TRUE(parent_->messages.empty());
  EXPECT_EQ(list->GetItem(-1), "");
  list->UpdateSurface();
}

TEST_F(ListBox, ResetContentAndTheScrollBar) {
  UIListBox* list = MakeList();
  EXPECT_TRUE(list->ScrollBarShown());
  EXPECT_EQ(list->ScrollBar()->GetMax(), 6);
  list->SetSelected(7);
  list->Scroll(5);
  list->ResetContent();
  EXPECT_EQ(list->GetCount(), 0);
  EXPECT_EQ(list->GetSelected(), -1);
  EXPECT_EQ(list->FirstVisible(), 0);
  EXPECT_FALSE(list->ScrollBarShown());
  // A taller list shows every line: no bar; the first line stays in range after a resize.
  list->AddItem("a");
  list->AddItem("b");
  list->Resize(120, 16);
  list->Scroll(1);
  list->Resize(120, 160);
  EXPECT_EQ(list->FirstVisible(), 0);
  EXPECT_FALSE(list->ScrollBarShown());
}

TEST_F(ListBox, DrawsTheSelectionAndLines) {
  UIListBox* list = MakeList(3, 0);
  list->SetSelected(1);
  list->UpdateSurface();
  EXPECT_EQ(Px(list, 100, 16 + 1), UIListBox::kSelectionColour);
  EXPECT_EQ(Px(list, 100, 1), 0xFFFFFFFFu);
  list->SetBackColor(10, 20, 30);
  list->UpdateSurface();
  EXPECT_EQ(Px(list, 100, 1), 0xFF0A141Eu);
}

TEST_F(ListBox, SaveToFileWritesLinesInsideTheWorkingFolder) {
  TempWorkFolder dir;
  UIListBox* list = MakeList(3);
  EXPECT_TRUE(list->SaveToFile("Chat\\saved.txt") == false);  // the folder does not exist
  ASSERT_TRUE(plat::CreateFolder("Chat"));
  ASSERT_TRUE(list->SaveToFile("Chat\\saved.txt"));
  std::vector<std::uint8_t> bytes;
  ASSERT_TRUE(plat::ReadWholeFile("Chat\\saved.txt", bytes));
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "line 0\r\nline 1\r\nline 2\r\n");
  for (const char* outside : {"..\\escape.txt", "/tmp/escape.txt", "C:\\escape.txt", ""}) {
    EXPECT_FALSE(list->SaveToFile(outside)) << outside;
  }
  EXPECT_FALSE(list->SaveToFile(nullptr));
}

TEST_F(ListBox, MemberListRightButton) {
  auto* list = MakeList<UIMemberListBox>(5, 0);
  router_.RightPress(20, 10 + 16 * 2 + 2);
  EXPECT_EQ(list->GetSelected(), 2);
  router_.RightRelease(20, 10 + 16 * 2 + 2);
  router_.Press(20, 10 + 2);
  EXPECT_EQ(list->GetSelected(), 0);
  EXPECT_EQ(parent_->Triples(), (Messages{{kWndMsgOpenMenu, 2, 0}}));
}

// A window manager that knows the owner window and the drop-down list window.
struct FakeComboLink : IComboBoxLink {
  FakeComboLink() { SetComboBoxLink(this); }
  ~FakeComboLink() override { SetComboBoxLink(nullptr); }
  UIWindow* FindWindow(int id) override { return id == ownerId ? owner : nullptr; }
  void CloseWindow(int id) override { closed.push_back(id); }
  UIWindow* OpenDropList(UIComboBoxDefWnd* control) override {
    opened.push_back(control);
    return nullptr;
  }
  int ownerId = 0;
  UIWindow* owner = nullptr;
  std::vector<int> closed;
  std::vector<UIComboBoxDefWnd*> opened;
};

TEST_F(ListBox, DropDownListChoosesForItsOwner) {
  FakeComboLink link;
  RecordingWindow owner;
  owner.Create(10, 10);
  link.owner = &owner;
  link.ownerId = 88;
  auto* combo = new UIComboBox;
  combo->Create(0, 0, 110, 64, 1);
  parent_->AddChild(combo);
  for (const char* text : {"first", "second", "third"})
    combo->SendMsg(nullptr, kWndMsgAddLine, reinterpret_cast<std::int64_t>(text));
  combo->SendMsg(nullptr, kWndMsgSelectIndex, 7);  // clamped to the last line
  EXPECT_EQ(combo->GetSelected(), 2);
  combo->SendMsg(nullptr, kWndMsgOwner, 88);
  combo->SendMsg(nullptr, kWndMsgLineUp);
  combo->SendMsg(nullptr, kWndMsgEnter);
  ASSERT_EQ(owner.messages.size(), 1u);
  EXPECT_EQ(owner.messages[0].id, kWndMsgChoice);
  EXPECT_EQ(owner.messages[0].v1, 1);
  EXPECT_EQ(link.closed, std::vector<int>{kComboBoxWnd});
  // A press and a release on one line choose it.
  router_.Press(20, 3);
  router_.Release(20, 3);
  ASSERT_EQ(owner.messages.size(), 2u);
  EXPECT_EQ(owner.messages[1].v1, 0);
  // Without an owner the choice reaches nobody, and the list still closes.
  combo->SendMsg(nullptr, kWndMsgOwner, 5);
  combo->SendMsg(nullptr, kWndMsgEnter);
  EXPECT_EQ(owner.messages.size(), 2u);
  EXPECT_EQ(link.closed.size(), 3u);
  // Resizing recomputes the bar.
  combo->Resize(110, 16);
  EXPECT_EQ(combo->ScrollBar()->GetMax(), 2);
}

TEST_F(ListBox, DropDownControlTellsItsParentOfChanges) {
  FakeComboLink link;
  auto* drop = new UIComboBoxDefWnd;
  drop->Create(10, 10, 100, 18, 0);
  drop->SetId(253);
  parent_->AddChild(drop);
  drop->AddItem("red");
  drop->SendMsg(nullptr, kWndMsgAddLine, reinterpret_cast<std::int64_t>("blue"));
  drop->SelectByIndex(0);
  EXPECT_EQ(drop->GetCurrentText(), "red");
  router_.Click(50, 15);
  EXPECT_EQ(link.opened, std::vector<UIComboBoxDefWnd*>{drop});
  drop->SendMsg(nullptr, kWndMsgChoice, 1);  // the list window's choice
  drop->SendMsg(nullptr, kWndMsgChoice, 1);  // the same again: no change
  drop->SendMsg(nullptr, kWndMsgChoice, 9);  // outside the lines
  drop->SendMsg(nullptr, kWndMsgLineUp);
  EXPECT_EQ(drop->GetCurrentText(), "red");
  EXPECT_EQ(parent_->Triples(), (Messages{{kWndMsgNotice, 253, 1}, {kWndMsgNotice, 253, 0}}));
  drop->ResetContent();
  EXPECT_EQ(drop->GetCurrentText(), "");
  drop->UpdateSurface();
}

TEST(ListRows, AWheelNotchAndAPageMoveAtLeastOneRow) {
  const struct {
    int visible, most, wheel, page;
  } cases[] = {
      {0, 3, 1, 1}, {1, 3, 1, 1}, {2, 3, 1, 1}, {4, 3, 3, 3}, {10, 3, 3, 9}, {10, 5, 5, 9}, {3, 0, 1, 2},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WheelRows(c.visible, c.most), c.wheel) << c.visible << " rows, at most " << c.most;
    EXPECT_EQ(PageRows(c.visible), c.page) << c.visible << " rows";
  }
}

}  // namespace
