// The edit boxes: byte limits, keys and the parent's messages, focus, the mask, read-only boxes and the
// variants (form edit, multi-line, amount, chat input, whisper names).
#include <string>
#include <vector>

#include "ControlsTest.h"
#include "core/WindowMessages.h"
#include "platform/api/Window.h"
#include "ui/UIBitmapEditCtrl.h"
#include "ui/UIChatEditCtrl.h"
#include "ui/UIEditCtrl.h"
#include "ui/UIEditCtrl2.h"
#include "ui/UIEditCtrl3.h"
#include "ui/UIEditCtrl_Currency.h"
#include "ui/UIScrollBar.h"
#include "ui/UIWhisperEditCtrl.h"

namespace {

using Messages = std::vector<std::vector<std::int64_t>>;

class EditCtrl : public ControlsTest {
 protected:
  template <class T = UIEditCtrl>
  T* MakeEdit(int x = 10, int y = 10, int w = 100, int h = 18) {
    auto* edit = Add(new T, x, y, w, h);
    edit->SetId(61);
    return edit;
  }
  std::int64_t Key(int key) {
    std::int64_t answer = 0;
    router_.Key(key, &answer);
    return answer;
  }
};

TEST_F(EditCtrl, SetTextCutsAtTheMaximumWithoutSplittingCharacters) {
  struct Case {
    std::string text;
    int max;
    std::string kept;
  };
  const Case cases[] = {
      {"123456789" HANGUL_GA, 10, "123456789"},
      {"123456789" HANGUL_GA, 11, "123456789" HANGUL_GA},
      {"abc^FF0000def", 5, "abc"},
      {"abc^FF0000def", 10, "abc^FF0000"},
      {std::string(300, 'x'), UIEditCtrl::kDefaultMaxLength, std::string(255, 'x')},
      {"abc", 0, ""},
      {"abc", -4, ""},
      // A lead byte without its trail at the end goes: it would pair with the next character typed.
      {"abc\xB0", 10, "abc"},
      {HANGUL_GA "\xB0", 10, HANGUL_GA},
      {"\xB0", 10, ""},
      {"abc^FF0000\xB0", 20, "abc^FF0000"},
      {"abc\x7F", 10, "abc\x7F"},  // a single-byte character stays
  };
  for (const Case& c : cases) {
    UIEditCtrl edit;
    edit.maxLength = c.max;
    edit.SetText(c.text.c_str());
    EXPECT_EQ(edit.GetText(), c.kept) << c.text << " / " << c.max;
    EXPECT_EQ(edit.GetTextLength(), static_cast<int>(c.kept.size()));
    EXPECT_EQ(edit.CaretPos(), static_cast<int>(c.kept.size()));
  }
  UIEditCtrl edit;
  EXPECT_EQ(edit.maxLength, 255);
  edit.SetText(nullptr);
  EXPECT_EQ(edit.GetText(), "");
}

// What is typed after a text that ended in half a character stands on its own.
TEST_F(EditCtrl, TypingAfterATextThatEndedInALeadByte) {
  UIEditCtrl edit;
  edit.SetText("ab\xB0");
  edit.InsertText(HANGUL_NA);
  EXPECT_EQ(edit.GetText(), "ab" HANGUL_NA);
}

TEST_F(EditCtrl, EnterEscapeAndChangesReachTheParent) {
  UIEditCtrl* edit = MakeEdit();
  router_.Click(20, 15);
  ASSERT_EQ(GetFocusWindow(), edit);
  edit->InsertText("hi");
  EXPECT_EQ(Key(plat::kVkEscape), kKeyConsumed);
  EXPECT_EQ(Key(plat::kVkReturn), kKeyConsumed);
  EXPECT_EQ(parent_->Triples(),
            (Messages{{kWndMsgNotice, 61, 0}, {kWndMsgEscape, 0, 0}, {kWndMsgEnter, 0, 0}}));
  EXPECT_EQ(parent_->messages.back().sender, edit);
  EXPECT_EQ(edit->GetText(), "");  // Enter empties the box without keepText
  edit->keepText = true;
  edit->SetText("kept");
  Key(plat::kVkReturn);
  EXPECT_EQ(edit->GetText(), "kept");
  // SetText does not count as the user's change; a key it does not know goes to the language object.
  EXPECT_EQ(parent_->messages.size(), 4u);
  EXPECT_EQ(Key('A'), 0);
}

TEST_F(EditCtrl, AParentDeletingTheBoxOnEnter) {
  struct Deleting : RecordingWindow {
    std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2, std::int64_t v3,
                         std::int64_t v4) override {
      RecordingWindow::SendMsg(sender, message, v1, v2, v3, v4);
      if (message == kWndMsgEnter) RemoveChild(sender, true);
      return 0;
    }
  };
  auto* owner = new Deleting;
  owner->Create(100, 100);
  auto* edit = new UIEditCtrl;
  edit->Create(50, 18);
  owner->AddChild(edit);
  SetFocusWindow(edit);
  edit->SendMsg(nullptr, kWndMsgKeyDown, plat::kVkReturn);
  EXPECT_TRUE(owner->Children().empty());
  EXPECT_EQ(GetFocusWindow(), nullptr);
  UIWindow::Destroy(owner);
}

TEST_F(EditCtrl, EditingKeysStepByCharacter) {
  UIEditCtrl* edit = MakeEdit();
  edit->maxLength = 8;
  edit->SetText("a" HANGUL_GA "b");
  SetFocusWindow(edit);
  struct Step {
    int key;
    std::string text;
    int caret;
  };
  const Step steps[] = {
      {plat::kVkLeft, "a" HANGUL_GA "b", 3},
      {plat::kVkLeft, "a" HANGUL_GA "b", 1},
      {plat::kVkDelete, "ab", 1},
      {plat::kVkEnd, "ab", 2},
      {plat::kVkBack, "a", 1},
      {plat::kVkHome, "a", 0},
      {plat::kVkBack, "a", 0},
      {plat::kVkRight, "a", 1},
  };
  for (const Step& s : steps) {
    EXPECT_EQ(Key(s.key), kKeyConsumed);
    EXPECT_EQ(edit->GetText(), s.text) << s.key;
    EXPECT_EQ(edit->CaretPos(), s.caret) << s.key;
  }
  // Typing is cut to the room left, never inside a character.
  edit->InsertText("1234" HANGUL_NA HANGUL_DA);
  EXPECT_EQ(edit->GetText(), "a1234" HANGUL_NA);
  edit->SelectAll();
  edit->InsertText("z");
  EXPECT_EQ(edit->GetText(), "z");
  edit->SetCaretPos(99);
  EXPECT_EQ(edit->CaretPos(), 1);
  edit->SetText(HANGUL_GA HANGUL_NA);
  edit->SetCaretPos(3);  // inside the second character: moved to its start
  EXPECT_EQ(edit->CaretPos(), 2);
}

TEST_F(EditCtrl, FocusRules) {
  UIEditCtrl* readOnly = MakeEdit(10, 10);
  readOnly->readOnly = true;
  UIEditCtrl2* first = MakeEdit<UIEditCtrl2>(10, 40);
  UIEditCtrl* hidden = MakeEdit(10, 70);
  hidden->SetShow(false);
  UIEditCtrl2* last = MakeEdit<UIEditCtrl2>(10, 100);
  router_.Click(20, 15);
  EXPECT_EQ(GetFocusWindow(), nullptr);  // read-only never takes the focus
  router_.Click(20, 45);
  EXPECT_EQ(GetFocusWindow(), first);
  Key(plat::kVkReturn);
  EXPECT_EQ(GetFocusWindow(), last);  // the hidden and the read-only box are skipped
  Key(plat::kVkReturn);
  EXPECT_EQ(GetFocusWindow(), first);  // after the last, the first
  EXPECT_EQ(parent_->Triples(), (Messages{{kWndMsgEnter, 0, 0}, {kWndMsgEnter, 0, 0}}));
  EXPECT_EQ(parent_->messages[0].sender, first);
}

TEST_F(EditCtrl, MaskedTextIsNeverDrawn) {
  UIEditCtrl* masked = MakeEdit(10, 10);
  masked->maskChar = '*';
  masked->SetText("p" HANGUL_GA "ss");
  UIEditCtrl* stars = MakeEdit(10, 40);
  stars->SetText("****");
  masked->UpdateSurface();
  stars->UpdateSurface();
  for (int y = 0; y < 18; ++y)
    for (int x = 0; x < 100; ++x) ASSERT_EQ(masked->Surface()->Pixel(x, y), stars->Surface()->Pixel(x, y));
  EXPECT_EQ(masked->GetText(), "p" HANGUL_GA "ss");
}

TEST_F(EditCtrl, LookOfTheBox) {
  UIEditCtrl* edit = MakeEdit();
  edit->SetBackColor(200, 210, 220);
  edit->SetBorderColor(1, 2, 3);
  edit->UpdateSurface();
  EXPECT_EQ(Px(edit, 0, 0), 0xFF010203u);
  EXPECT_EQ(Px(edit, 50, 1), 0xFFC8D2DCu);
  edit->readOnly = true;
  edit->borderFlag = true;
  edit->Invalidate();
  edit->UpdateSurface();
  EXPECT_EQ(Px(edit, 0, 0), 0xFFAAB4BEu);  // 30 darker, no border
  // The hint shows grey while the box is empty and unfocused.
  UIEditCtrl* hinted = MakeEdit(10, 40);
  hinted->hint = "search";
  hinted->UpdateSurface();
  int grey = 0;
  for (int x = 0; x < 60; ++x) grey += (hinted->Surface()->Pixel(x, 9) & 0xFFFFFF) == UIEditCtrl::kHintColour;
  EXPECT_GT(grey, 0);
}

TEST_F(EditCtrl, ChatHistoryAndWhisperNames) {
  auto* chat = MakeEdit<UIChatEditCtrl>();
  SetFocusWindow(chat);
  for (int i = 0; i < 35; ++i) {
    chat->SetText(("line " + std::to_string(i)).c_str());
    chat->AddToHistory();
  }
  chat->SetText("");
  chat->AddToHistory();  // an empty line is not kept
  ASSERT_EQ(chat->History().size(), UIChatEditCtrl::kMaxHistory);
  EXPECT_EQ(chat->History().front(), "line 5");
  Key(plat::kVkUp);
  EXPECT_EQ(chat->GetText(), "line 34");
  Key(plat::kVkUp);
  EXPECT_EQ(chat->GetText(), "line 33");
  Key(plat::kVkDown);
  Key(plat::kVkDown);
  EXPECT_EQ(chat->GetText(), "");

  auto* whisper = MakeEdit<UIWhisperEditCtrl>(10, 40);
  EXPECT_EQ(whisper->maxLength, 24);
  for (int i = 0; i < 12; ++i) whisper->AddName(("name" + std::to_string(i)).c_str());
  whisper->AddName("name5");  // known: moved to the front
  whisper->AddName(std::string(40, 'w').c_str());
  ASSERT_EQ(whisper->Names().size(), UIWhisperEditCtrl::kMaxNames);
  EXPECT_EQ(whisper->Names()[0], std::string(24, 'w'));
  EXPECT_EQ(whisper->Names()[1], "name5");
  whisper->SelectName(1);
  EXPECT_EQ(whisper->GetText(), "name5");
  whisper->RemoveName(1);
  EXPECT_EQ(whisper->SelectedIndex(), -1);
  whisper->SelectName(42);
  EXPECT_EQ(whisper->SelectedIndex(), -1);
}

TEST_F(EditCtrl, AmountBoxKeepsDigitsAndShowsCommas) {
  auto* amount = MakeEdit<UIEditCtrl_Currency>();
  amount->SetText("1a2,34x567");
  EXPECT_EQ(amount->GetText(), "1234567");
  EXPECT_EQ(amount->GetAmount(), 1234567);
  SetFocusWindow(amount);
  amount->InsertText("-8");
  EXPECT_EQ(amount->GetAmount(), 12345678);
  amount->SetText(std::string(30, '9').c_str());
  EXPECT_EQ(amount->GetAmount(), INT64_MAX);
  // Drawn as "12,345" it holds as many text pixels as a box with that text.
  amount->SetText("12345");
  auto* plain = MakeEdit(10, 40);
  plain->SetText("12,345");
  SetFocusWindow(nullptr);
  amount->UpdateSurface();
  plain->UpdateSurface();
  for (int x = 0; x < 100; ++x) ASSERT_EQ(amount->Surface()->Pixel(x, 9), plain->Surface()->Pixel(x, 9));
}

TEST_F(EditCtrl, MultiLineBoxWrapsAndScrolls) {
  auto* edit = MakeEdit<UIEditCtrl3>(10, 10, 77, 30);  // 60 pixels of text beside its bar, 2 rows
  ASSERT_NE(edit->ScrollBar(), nullptr);
  SetFocusWindow(edit);
  edit->SetText("abcdefghijklmn\nxy");
  const auto& rows = edit->Rows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].end - rows[0].begin, 10);
  EXPECT_EQ(edit->FirstRow(), 1);  // the caret at the end is kept in view
  EXPECT_EQ(edit->ScrollBar()->GetMax(), 1);
  Key(plat::kVkReturn);  // a new line, not message 0
  EXPECT_EQ(edit->GetText(), "abcdefghijklmn\nxy\n");
  EXPECT_TRUE(parent_->messages.empty() || parent_->messages.back().id != kWndMsgEnter);
  Key(plat::kVkUp);
  EXPECT_EQ(edit->CaretPos(), 15);  // the start of "xy"
  EXPECT_EQ(edit->FirstRow(), 2);
  EXPECT_EQ(edit->SendMsg(nullptr, kWndMsgScrollRows, -5), -2);  // held to the first row
  EXPECT_EQ(edit->SendMsg(nullptr, kWndMsgPageDown), 1);
}

TEST_F(EditCtrl, BitmapEditTakesItsBitmapsSize) {
  auto* edit = MakeEdit<UIBitmapEditCtrl>();
  edit->SetBitmap((std::string(kUiFolder) + "slot.bmp").c_str());
  EXPECT_EQ(edit->Width(), 32);
  EXPECT_EQ(edit->Height(), 32);
  edit->UpdateSurface();
  EXPECT_EQ(Px(edit, 30, 30), 0xFF6080A0u);
}

}  // namespace
