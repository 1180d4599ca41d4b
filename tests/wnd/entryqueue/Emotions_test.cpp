// The emotion list and the chat shortcut window: pages, the hover outline, clicks that fill the focused
// shortcut line (or the chat input), double-clicks that ask the scripts for the emotion, the shortcut
// lines edited by keys and saved into the shortcut texts and the registry.
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "EntryQueueTest.h"
#include "core/ClientInfo.h"
#include "platform/api/Registry.h"
#include "platform/api/Window.h"
#include "res/ServiceSettings.h"
#include "support/ScopedValue.h"
#include "ui/Language.h"
#include "ui/UIEditCtrl2.h"
#include "ui/UISpriteButton.h"
#include "ui/UIStaticText.h"
#include "ui/UITextButton.h"
#include "wnd/UIEmotionListWnd.h"
#include "wnd/UIEmotionWnd.h"

namespace {

class EmotionsTest : public EntryQueueTest {
 protected:
  // Emotion scripts with `count` emotions: emotion i shows action i + 1 and says "/e<i>";
  // ReqEmotionByIndex notes the index.
  void Scripts(int count) {
    const std::string script = "function GetEmotionOrderListSize() return " + std::to_string(count) +
                               " end\n"
                               "function GetEmotionActionByWndIdx(i) return i + 1 end\n"
                               "function GetEmotionMsg(i) return '/e' .. i end\n"
                               "requested = -1\n"
                               "function ReqEmotionByIndex(i) requested = i end\n";
    MakeQueue(script.c_str());
    StartLoop();
    g_clientState.m_chatShortcutTexts.assign(10, "");
    for (int i = 0; i < 10; ++i)
      g_clientState.m_chatShortcutTexts[static_cast<std::size_t>(i)] = "t" + std::to_string(i);
  }
  UIEmotionListWnd& List() {
    auto* w = dynamic_cast<UIEmotionListWnd*>(UIWindowMgr::GetInstance()->MakeWindow(kEmotionListWnd));
    EXPECT_NE(w, nullptr);
    return *w;
  }
  UIEmotionWnd& Shortcuts() {
    auto* w = dynamic_cast<UIEmotionWnd*>(UIWindowMgr::GetInstance()->MakeWindow(kEmotionWnd));
    EXPECT_NE(w, nullptr);
    return *w;
  }
  // The point of cell h of the list (its button's middle).
  static void Cell(int h, int& x, int& y) {
    x = h % 5 * 47 + 11 + 20;
    y = h / 5 * 47 + 28 + 20;
  }
  void HoverCell(const UIWindow& w, int h) {
    int x = 0, y = 0, sx = 0, sy = 0;
    Cell(h, x, y);
    At(&w, x, y, sx, sy);
    mouse.Move(sx, sy);
    Frame();
  }
  void ClickCell(const UIWindow& w, int h) {
    int x = 0, y = 0;
    Cell(h, x, y);
    HoverCell(w, h);
    ClickAt(&w, x, y);
  }
  void Key(unsigned vk) {
    UIWindowMgr& mgr = *UIWindowMgr::GetInstance();
    const std::intptr_t lparam = plat::MakeKeyLparam(0, false, false, false, false);
    if (mgr.OnKeyDown(vk, lparam, true)) return;
    if (UIWindow* focus = mgr.GetFocusWindow()) focus->SendMsg(nullptr, kWndMsgKeyDown, vk, lparam);
  }
  static std::string Registry(int i) {
    std::string value;
    plat::RegGetString(plat::RegRoot::kLocalMachine, ClientInfo().registryKey + "\\ShortCutList\\",
                       std::to_string(i), value);
    return value;
  }
};

TEST_F(EmotionsTest, PagesHoldThirtyEmotionsAndThePageButtonsTurnThem) {
  struct Case {
    int count, pages;
    bool nextShown;
  } const cases[] = {{0, 0, false}, {30, 1, false}, {31, 2, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    Scripts(c.count);
    UIEmotionListWnd& w = List();
    EXPECT_EQ(w.EmotionCount(), c.count);
    EXPECT_EQ(w.PageCount(), c.pages);
    EXPECT_EQ(w.Page(), 1);
    EXPECT_LT(w.PrevButton()->X(), 0) << "no page before the first";
    EXPECT_EQ(w.NextButton()->X() >= 0, c.nextShown);
    if (c.count > 0) {
      EXPECT_EQ(w.Buttons()[0]->X(), 11);
      EXPECT_EQ(w.Buttons()[0]->Action(), 1);
      EXPECT_EQ(w.Buttons()[0]->Frame(), 5);
    }
    if (c.nextShown) {
      ClickAt(w.NextButton(), 2, 2);
      EXPECT_EQ(w.Page(), 2);
      EXPECT_EQ(w.Buttons()[30]->X(), 11) << "page 2's only emotion in the first cell";
      EXPECT_EQ(w.Buttons()[30]->Y(), 28);
      EXPECT_LT(w.Buttons()[0]->X(), 0);
      EXPECT_LT(w.NextButton()->X(), 0);
      ClickAt(w.PrevButton(), 2, 2);
      EXPECT_EQ(w.Page(), 1);
    }
    UIWindowMgr::GetInstance()->DestroyAllWindows();
    Stop();
    CEntryQueueMgr::DestroyInstance();
    lua.Close();
  }
}

TEST_F(EmotionsTest, AClickFillsTheFocusedShortcutLineOrTheChatInputAndADoubleClickPerforms) {
  Scripts(33);
  UIEmotionWnd& shortcuts = Shortcuts();
  EXPECT_EQ(UIWindowMgr::GetInstance()->GetFocusWindow(), shortcuts.Line(0)) << "line 0 has the keys";
  EXPECT_EQ(shortcuts.Line(3)->GetText(), "t3");
  ClickControl(&shortcuts, UIEmotionWnd::kIdView);
  UIEmotionListWnd* list = dynamic_cast<UIEmotionListWnd*>(Window(kEmotionListWnd));
  ASSERT_NE(list, nullptr);
  list->Move(700, 100);  // beside the shortcut window, not over it

  // Enter twice: the keys go to line 2.
  Key(plat::kVkReturn);
  Key(plat::kVkReturn);
  ASSERT_EQ(UIWindowMgr::GetInstance()->GetFocusWindow(), shortcuts.Line(2));
  ClickCell(*list, 4);
  EXPECT_EQ(shortcuts.Line(2)->GetText(), "/e4");
  EXPECT_EQ(shortcuts.Line(0)->GetText(), "t0");
  // Beyond the last emotion of the last page nothing is hovered or placed.
  ClickAt(list->NextButton(), 2, 2);
  ClickAt(shortcuts.Line(1), 30, 5);  // past the label, which overlaps the line's first pixels
  ASSERT_EQ(UIWindowMgr::GetInstance()->GetFocusWindow(), shortcuts.Line(1));
  ClickCell(*list, 5);
  EXPECT_EQ(list->HoveredCell(), -1);
  EXPECT_EQ(shortcuts.Line(1)->GetText(), "t1");
  ClickCell(*list, 2);
  EXPECT_EQ(shortcuts.Line(1)->GetText(), "/e32");

  // A double-click asks the scripts for the emotion of that cell.
  int x = 0, y = 0;
  Cell(1, x, y);
  HoverCell(*list, 1);
  ClickAt(list, x, y);
  ClickAt(list, x, y);
  EXPECT_EQ(lua.GetGlobalNumber("requested"), 31);

  // The view button closes the list again.
  ClickControl(&shortcuts, UIEmotionWnd::kIdView);
  Frame();
  EXPECT_EQ(Window(kEmotionListWnd), nullptr);
}

TEST_F(EmotionsTest, EnterSavesEveryLineAndMovesOnAnEmptiedLineKeepsItsText) {
  Scripts(3);
  UIEmotionWnd& w = Shortcuts();
  EXPECT_EQ(w.Label(0)->GetText(), "Alt + 1");
  EXPECT_EQ(w.Label(9)->GetText(), "Alt + 0");
  auto* line0 = w.Line(0);
  line0->InsertText("!");
  Key(plat::kVkReturn);
  EXPECT_EQ(UIWindowMgr::GetInstance()->GetFocusWindow(), w.Line(1)) << "Enter moves to the next line";
  EXPECT_EQ(g_clientState.m_chatShortcutTexts[0], "t0!");
  EXPECT_EQ(Registry(0), "t0!");
  EXPECT_EQ(Registry(9), "t9") << "every line is saved";

  // Line 3 cleared: an empty value, the text stays for this run.
  w.Line(3)->SetText("");
  for (int i = 1; i <= 9; ++i) Key(plat::kVkReturn);
  EXPECT_EQ(UIWindowMgr::GetInstance()->GetFocusWindow(), w.Line(0))
      << "from the last line back to the first";
  EXPECT_EQ(Registry(3), "");
  EXPECT_EQ(g_clientState.m_chatShortcutTexts[3], "t3");

  // A text past the line's 49 bytes (what a stored text can be read back with) is cut; closing the
  // window saves it.
  w.SetEditText(std::string(60, 'z').c_str(), 5);
  EXPECT_EQ(w.Line(5)->GetText(), std::string(49, 'z'));
  ClickControl(&w, kIdClose);
  Frame();
  EXPECT_EQ(Window(kEmotionWnd), nullptr);
  EXPECT_EQ(Registry(5), std::string(49, 'z'));
  EXPECT_EQ(g_clientState.m_chatShortcutTexts[5], std::string(49, 'z'));
}

// Typing stops where a stored text stops being read back: what a line takes is saved and read back
// whole at the next start, and a character that would not fit is refused as it is typed (a
// double-byte one whole).
TEST_F(EmotionsTest, ATypedTextIsSavedAndReadBackWhole) {
  ScopedValue<int> codePage(ServiceCodePage, 949);
  ScopedValue<int> multi(MultiCodePageMode, 0);
  Scripts(3);
  UIEmotionWnd& w = Shortcuts();
  const std::u16string ga = u"\uAC00";  // two bytes in code page 949
  const std::string gaBytes = "\xB0\xA1";
  const struct Case {
    const char* what;
    std::u16string typed;
    std::string kept;
  } cases[] = {
      {"49 bytes are taken", std::u16string(49, u'a'), std::string(49, 'a')},
      {"a 50th byte is refused", std::u16string(60, u'b'), std::string(49, 'b')},
      {"a character ending at byte 50 is refused whole", std::u16string(48, u'c') + ga, std::string(48, 'c')},
      {"one ending at byte 49 is taken", std::u16string(47, u'd') + ga, std::string(47, 'd') + gaBytes},
      {"a short text", u"/sit", "/sit"},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].what);
    UIEditCtrl2* line = w.Line(static_cast<int>(i));
    ClickAt(line, 30, 5);  // past the label, which overlaps the line's first pixels
    ASSERT_EQ(UIWindowMgr::GetInstance()->GetFocusWindow(), line);
    line->SetText("");
    for (char16_t u : cases[i].typed) Language().OnChar(u, 0);
    EXPECT_EQ(line->GetText(), cases[i].kept);
    Key(plat::kVkReturn);
    EXPECT_EQ(g_clientState.m_chatShortcutTexts[i], cases[i].kept);
    EXPECT_EQ(Registry(static_cast<int>(i)), cases[i].kept);
  }
  // The next start reads every saved text back whole.
  g_clientState.LoadChatShortcuts();
  for (std::size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(g_clientState.m_chatShortcutTexts[i], cases[i].kept) << cases[i].what;
}

}  // namespace
