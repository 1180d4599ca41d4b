// The hot-key window: rows picked with the mouse, keys from the window manager's key handling bound
// to them (checked by the rules and against the other actions, Escape unbinding), the pending changes
// handed to the hot-key script by OK (or dropped), the script's defaults, the pages of a long list and
// the enter-to-chat box.
#include <algorithm>
#include <string>
#include <vector>

#include "ShortcutsTest.h"
#include "platform/api/FileSystem.h"
#include "platform/api/Window.h"
#include "ui/UIBitmapButton.h"
#include "ui/UICheckBox.h"
#include "ui/UITabControl.h"
#include "ui/UITransBalloonText.h"

namespace {

using Lines = std::vector<std::string>;

class HotKeyWndTest : public ShortcutsTest {
 protected:
  void SetUp() override {
    Enter();
    hotKeys = dynamic_cast<UIHotKeyWnd*>(windows->MakeWindow(kHotKeyWnd));
    ASSERT_NE(hotKeys, nullptr);
    RenderFrame();
  }
  // A click on row r (0 to 35) of the page.
  void ClickRow(int row) {
    const int x = hotKeys->X() + (row < 18 ? 20 : hotKeys->Width() - 60);
    Click(x, hotKeys->Y() + 40 + 20 * (row % 18) + 8);
  }
  void ChooseTab(int tab) {
    UITabControl* tabs = hotKeys->Tabs();
    for (int x = 0; x < tabs->Width(); ++x) {
      if (tabs->HitTest(x, 4) != tab) continue;
      int sx = 0, sy = 0;
      tabs->GetAbsolutePos(sx, sy);
      Click(sx + x + 2, sy + 4);
      return;
    }
    ADD_FAILURE() << "no tab " << tab;
  }
  // "key modifier description" of a pending entry, or "none".
  std::string PendingOf(int list, int index) const {
    const auto& pending = hotKeys->Pending(list);
    auto it = pending.find(index);
    if (it == pending.end()) return "none";
    return std::to_string(it->second.key) + " " + std::to_string(it->second.value2) + " " + it->second.text1;
  }
  std::string BalloonLine() const {
    const UITransBalloonText* balloon = hotKeys->Balloon();
    return balloon && balloon->IsShown() ? balloon->GetLine(0) : "hidden";
  }
  bool Drew(const std::string& text) const {
    const std::vector<std::string>& drawn = hotKeys->DrawnTexts();
    return std::find(drawn.begin(), drawn.end(), text) != drawn.end();
  }
  UIHotKeyWnd* hotKeys = nullptr;
};

TEST_F(HotKeyWndTest, MadeAtTheScriptsSizeWithOneSetOfControlsAndOneBalloon) {
  EXPECT_EQ(hotKeys->X(), 100);
  EXPECT_EQ(hotKeys->Y(), 50);
  EXPECT_EQ(hotKeys->Width(), 446);
  for (int id : {int{kIdOk}, int{kIdCancel}, int{UIHotKeyWnd::kIdReset}, int{UIHotKeyWnd::kIdPrevPage},
                 int{UIHotKeyWnd::kIdNextPage}}) {
    const auto n = std::count_if(hotKeys->Children().begin(), hotKeys->Children().end(),
                                 [id](const UIWindow* c) { return c && c->Id() == id; });
    EXPECT_EQ(n, 1) << id;
  }
  const auto balloons = std::count_if(windows->Windows().begin(), windows->Windows().end(), [](UIWindow* w) {
    return dynamic_cast<UITransBalloonText*>(w) != nullptr;
  });
  EXPECT_EQ(balloons, 1);
  EXPECT_EQ(BalloonLine(), "hidden");
  EXPECT_TRUE(Drew("Slot 1"));
  EXPECT_TRUE(Drew("F1"));
  EXPECT_TRUE(Drew("M1518")) << "an unbound key";
  // Closing it takes its balloon along.
  ClickOn(hotKeys, kIdClose);
  Click(0, 0);  // the next mouse pass destroys what was closed
  EXPECT_EQ(windows->GetWindow(kHotKeyWnd), nullptr);
  EXPECT_TRUE(std::none_of(windows->Windows().begin(), windows->Windows().end(),
                           [](UIWindow* w) { return dynamic_cast<UITransBalloonText*>(w) != nullptr; }));
}

TEST_F(HotKeyWndTest, APickedRowTakesTheNextKeyAndEscapeUnbindsIt) {
  Key('G');
  EXPECT_TRUE(hotKeys->Pending(0).empty()) << "no row picked: nothing changes";
  ClickRow(12);
  EXPECT_EQ(hotKeys->SelectedRow(), 12);
  EXPECT_EQ(BalloonLine(), "M1486");
  Key('G');
  EXPECT_EQ(PendingOf(0, 12), "71 0 K71");
  RenderFrame();
  EXPECT_TRUE(Drew("K71"));
  EXPECT_EQ(g_clientState.GetHotKey(0, 12).key, 0) << "the script keeps its keys until OK";
  Key(plat::kVkEscape);
  EXPECT_EQ(PendingOf(0, 12), "0 0 ");
  // A key held with Alt carries it.
  headless.keysDown.push_back(plat::kVkMenu);
  Key('Z');
  headless.keysDown.clear();
  EXPECT_EQ(PendingOf(0, 12), "90 18 M18+K90");
  // A modifier alone is refused with its reason.
  Key(plat::kVkShift);
  EXPECT_EQ(BalloonLine(), "M1487");
  EXPECT_EQ(PendingOf(0, 12), "90 18 M18+K90");
  // A click beside the rows drops the pick: on the title, or under the left column's last row (not the
  // right column's first).
  Click(hotKeys->X() + 20, hotKeys->Y() + 10);
  EXPECT_EQ(hotKeys->SelectedRow(), -1);
  EXPECT_EQ(BalloonLine(), "hidden");
  ClickRow(12);
  Click(hotKeys->X() + 20, hotKeys->Y() + 40 + 18 * 20 + 2);
  EXPECT_EQ(hotKeys->SelectedRow(), -1);
}

TEST_F(HotKeyWndTest, AKeyAnotherActionHasIsTakenFromItOnlyWhenThePlayerSaysSo) {
  ClickRow(5);  // "Slot 6", F6
  struct Case {
    int answer;
    std::string row5, row0;
  };
  const Case cases[] = {{kIdNo, "none", "none"}, {kIdYes, "112 0 K112", "0 0 "}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    boxes.clear();
    answers.assign(1, c.answer);
    Key(plat::kVkF1);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Slot 1 has that key. Take it?");
    EXPECT_EQ(PendingOf(0, 5), c.row5);
    EXPECT_EQ(PendingOf(0, 0), c.row0);
  }
  // Its own key again: nothing asked, nothing changed.
  boxes.clear();
  Key(plat::kVkF1);
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(PendingOf(0, 5), "112 0 K112");
  // The other lists count too: Alt+A belongs to "Items" of the second list.
  headless.keysDown.push_back(plat::kVkMenu);
  answers.assign(1, kIdNo);
  Key('A');
  headless.keysDown.clear();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Items has that key. Take it?");
}

TEST_F(HotKeyWndTest, TheMovementKeyTakesNoPlainLetterAndNoModifier) {
  ChooseTab(1);
  EXPECT_EQ(hotKeys->CurrentList(), 1);
  // The second list hides its entry 30: its row 30 is the script's entry 31, "Move".
  ClickRow(30);
  ASSERT_EQ(hotKeys->ScriptIndexOfRow(30), 31);
  struct Case {
    unsigned key;
    unsigned held;
    std::string balloon, pending;
  };
  const Case cases[] = {
      {'W', 0, "M1488", "none"},
      {plat::kVkSpace, 0, "M1487", "none"},
      {'W', plat::kVkControl, "M1488", "none"},
      {plat::kVkF1 + 10, 0, "M1486", "122 0 K122"},
      {plat::kVkSpace, plat::kVkTab, "M1486", "32 9 M9+K32"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    if (c.held) headless.keysDown.push_back(c.held);
    Key(c.key);
    headless.keysDown.clear();
    EXPECT_EQ(BalloonLine(), c.balloon);
    EXPECT_EQ(PendingOf(1, 31), c.pending);
  }
}

TEST_F(HotKeyWndTest, ALongListIsShownInPagesOf36) {
  EXPECT_TRUE(hotKeys->Paged()) << "the 38 keys of the slots";
  EXPECT_EQ(hotKeys->PageCount(), 2);
  ChooseTab(2);
  ASSERT_EQ(hotKeys->CurrentList(), 2);
  EXPECT_TRUE(hotKeys->Paged());
  EXPECT_EQ(hotKeys->PageCount(), 2);
  EXPECT_EQ(hotKeys->Page(), 1);
  EXPECT_TRUE(hotKeys->PrevPageButton()->IsDisabled());
  EXPECT_FALSE(hotKeys->NextPageButton()->IsDisabled());
  // Page 1: entries 0 to 35, the one without a name taking no row.
  ClickRow(34);
  EXPECT_EQ(hotKeys->SelectedRow(), 34);
  EXPECT_EQ(hotKeys->ScriptIndexOfRow(34), 35);
  ClickRow(35);
  EXPECT_EQ(hotKeys->SelectedRow(), -1);
  ClickOn(hotKeys, UIHotKeyWnd::kIdNextPage);
  EXPECT_EQ(hotKeys->Page(), 2);
  EXPECT_FALSE(hotKeys->PrevPageButton()->IsDisabled());
  EXPECT_TRUE(hotKeys->NextPageButton()->IsDisabled());
  ClickOn(hotKeys, UIHotKeyWnd::kIdNextPage);
  EXPECT_EQ(hotKeys->Page(), 2) << "no page past the last";
  // Page 2 shows one entry: the rows below it cannot be picked.
  ClickRow(0);
  EXPECT_EQ(hotKeys->SelectedRow(), 0);
  EXPECT_EQ(hotKeys->ScriptIndexOfRow(0), 36);
  ClickRow(1);
  EXPECT_EQ(hotKeys->SelectedRow(), -1);
  RenderFrame();
  EXPECT_TRUE(Drew("Extra 36"));
  EXPECT_FALSE(Drew("Extra 35"));
  EXPECT_TRUE(Drew("2")) << "the page counter";
  // Another tab starts on its first page again.
  ChooseTab(1);
  EXPECT_FALSE(hotKeys->Paged());
  EXPECT_EQ(hotKeys->Page(), 1);
  EXPECT_TRUE(hotKeys->NextPageButton()->IsDisabled());
}

TEST_F(HotKeyWndTest, OkHandsThePendingKeysToTheScriptWhichWritesTheKeyFile) {
  ClickRow(12);
  Key('G');
  ClickRow(20);
  Key('H');
  ClickOn(hotKeys, kIdOk);
  EXPECT_EQ(ScriptChanges(), (Lines{"1 12 Slot 13 71 0", "1 20 Slot 21 72 0"}));
  EXPECT_EQ(ScriptSavedFile(), "SaveData\\UserKeys.lua");
  EXPECT_EQ(windows->GetWindow(kHotKeyWnd), nullptr) << "closed";
  // The chat hears where (the chat window keeps the line until it opens, in pieces).
  std::string told;
  for (const auto& line : windows->PendingChatLines())
    if (line.colour == 0xFFFF) told += line.text;
  EXPECT_EQ(told, "Keys saved in " + plat::WorkingFolder() + ": SaveData\\UserKeys.lua");
  // The file is there for the next start, in the script's own layout.
  CLuaBridge next;
  next.Open();
  ASSERT_TRUE(folder.Write("start.lua", "Saved = {}"));
  ASSERT_EQ(next.LoadScriptFile("start", false, true), ScriptLoad::kLoaded);
  ASSERT_EQ(next.LoadScriptFile("SaveData\\UserKeys", false, true), ScriptLoad::kLoaded);
  EXPECT_EQ(next.GetTableString("Saved", 1), "1 12 Slot 13 71 0");
  EXPECT_EQ(next.GetTableString("Saved", 2), "1 20 Slot 21 72 0");
}

// A key file that cannot be written is no success: the chat says the keys were not saved, and the keys
// still hold for this run.
TEST_F(HotKeyWndTest, AKeyFileThatCannotBeWrittenIsReportedAsNotSaved) {
  ASSERT_TRUE(folder.Write("SaveData", "a file where the folder belongs"));
  ClickRow(12);
  Key('G');
  ClickOn(hotKeys, kIdOk);
  EXPECT_EQ(ScriptChanges(), (Lines{"1 12 Slot 13 71 0"}));
  EXPECT_EQ(windows->GetWindow(kHotKeyWnd), nullptr) << "closed";
  std::string saved, notSaved;
  for (const auto& line : windows->PendingChatLines()) {
    if (line.colour == 0xFFFF) saved += line.text;
    if (line.colour == 0x0000FF) notSaved += line.text;
  }
  EXPECT_EQ(saved, "");
  EXPECT_EQ(notSaved, "The keys could not be saved in " + plat::WorkingFolder() + ": SaveData\\UserKeys.lua");
}

TEST_F(HotKeyWndTest, CancelForgetsThePendingKeysAndCloseDropsThem) {
  ClickRow(12);
  Key('G');
  ClickOn(hotKeys, kIdCancel);
  EXPECT_TRUE(hotKeys->Pending(0).empty());
  EXPECT_EQ(hotKeys->SelectedRow(), -1);
  ASSERT_NE(windows->GetWindow(kHotKeyWnd), nullptr) << "Cancel keeps the window open";
  ClickOn(hotKeys, kIdOk);
  EXPECT_TRUE(ScriptChanges().empty()) << "nothing changed";
  EXPECT_EQ(ScriptSavedFile(), "SaveData\\UserKeys.lua") << "the file is written all the same";
  // The defaults come pending with Reset and go with Close.
  RunScript("SavedFile = ''");
  hotKeys = dynamic_cast<UIHotKeyWnd*>(windows->MakeWindow(kHotKeyWnd));
  ASSERT_NE(hotKeys, nullptr);
  ClickOn(hotKeys, UIHotKeyWnd::kIdReset);
  EXPECT_EQ(PendingOf(1, 1), "75 18 Alt+K");
  EXPECT_EQ(PendingOf(0, 0), "112 0 F1");
  EXPECT_EQ(PendingOf(2, 5), "none") << "an action without a name has no default";
  ClickOn(hotKeys, kIdClose);
  EXPECT_TRUE(ScriptChanges().empty());
  EXPECT_EQ(ScriptSavedFile(), "");
  EXPECT_EQ(g_clientState.GetHotKey(1, 1).key, 83);
}

TEST_F(HotKeyWndTest, TheEnterToChatBoxSwitchesTheModeAndTheChatInputBar) {
  int toggles = 0;
  WindowClass chat;
  chat.make = [](int, int) -> UIWindow* { return new UIFrameWnd; };
  chat.request = [&toggles](UIWindow*, WindowRequest request, std::int64_t, std::int64_t, std::int64_t) {
    if (request == WindowRequest::kToggleInputBar) ++toggles;
    return std::int64_t{0};
  };
  RegisterWindowClass(kNewChatWnd, chat);
  windows->MakeWindow(kNewChatWnd);
  windows->BringToTop(hotKeys);
  UICheckBox* box = hotKeys->EnterToChatBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->GetCheck(), 0);
  int x = 0, y = 0;
  box->GetAbsolutePos(x, y);
  Click(x + 2, y + 2);
  EXPECT_TRUE(windows->enterToChat);
  EXPECT_EQ(toggles, 0);
  Click(x + 2, y + 2);
  EXPECT_FALSE(windows->enterToChat);
  EXPECT_EQ(toggles, 1) << "the input bar follows";
  windows->DeleteWindow(kNewChatWnd);
  UnregisterWindowClass(kNewChatWnd);
}

}  // namespace
