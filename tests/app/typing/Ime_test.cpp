// The input method's windows and the port: the candidate window's page and numbers, the keystroke
// window by the caret, text input on only while an edit holds the focus, the input rectangle at the
// caret, the Chinese language object's reading keys, and the SDL events that become composition
// messages.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <deque>

#include "app/MainWndProc.h"
#include "platform/sdl/SdlEvents.h"
#include "ui/LanguageTC.h"
#include "ui/UICandidateWnd.h"
#include "ui/UIEditCtrl.h"
#include "ui/UIKeyStrokeWnd.h"
#include "ui/UiState.h"
#include "uidriver/TypingBench.h"

namespace {

// Twenty candidate texts: the hanja 一 ... of code page 949, "c0" ... "c19" where it has none.
std::vector<std::string> TwentyCandidates() {
  const char* hanja[] = {"\xE4\xB8\x80", "\xE4\xBA\x8C", "\xE4\xB8\x89", "\xE5\x9B\x9B", "\xE4\xBA\x94",
                         "\xE5\x85\xAD", "\xE4\xB8\x83", "\xE5\x85\xAB", "\xE4\xB9\x9D", "\xE5\x8D\x81"};
  std::vector<std::string> out(hanja, hanja + 10);
  for (int i = 10; i < 20; ++i) out.push_back("c" + std::to_string(i));
  return out;
}

TEST(Ime, CandidatePagesAndNumbers) {
  TypingBench bench(949, &MainWndProc);
  bench.Compose("\xEC\x9D\xBC");  // 일
  bench.Candidates(TwentyCandidates(), 13);
  auto* list = dynamic_cast<UICandidateWnd*>(bench.Windows().GetWindow(kCandidateWnd));
  ASSERT_NE(list, nullptr);
  // Selected 13 of 20: the page starts at 9 and holds nine texts; (13 - 9, (13 + 8) / 9, (20 + 8) / 9, 9).
  ASSERT_EQ(list->Texts().size(), 9u);
  EXPECT_EQ(list->Texts()[0], "\xE4\xA8") << "十 in code page 949";
  EXPECT_EQ(list->Texts()[1], "c10");
  EXPECT_EQ(list->Texts()[8], "c17");
  EXPECT_EQ(list->SelectedOnPage(), 4);
  EXPECT_EQ(list->SelectedPage(), 2);
  EXPECT_EQ(list->Pages(), 3);
  EXPECT_EQ(list->CountOnPage(), 9);
  // The last page holds what is left.
  bench.Candidates(TwentyCandidates(), 19);
  EXPECT_EQ(list->Texts().size(), 2u);
  EXPECT_EQ(list->SelectedOnPage(), 1);
  EXPECT_EQ(list->CountOnPage(), 2);
  // The first page, in the code page.
  bench.Candidates(TwentyCandidates(), 0);
  EXPECT_EQ(list->Texts()[0], "\xEC\xE9") << "一 in code page 949";
  // No list: the window closes; the composition keeps window 85 until it is committed.
  bench.CloseCandidates();
  EXPECT_EQ(bench.Windows().GetWindow(kCandidateWnd), nullptr);
  EXPECT_NE(bench.Windows().GetWindow(kKeyStrokeWnd), nullptr);
  bench.Commit("\xE4\xB8\x80");
  EXPECT_EQ(bench.Windows().GetWindow(kKeyStrokeWnd), nullptr);
  EXPECT_EQ(bench.FocusedHex(), "ec e9");
}

TEST(Ime, KeyStrokeWindowShowsTheCompositionByTheCaret) {
  TypingBench bench(949, &MainWndProc);
  bench.Type("ab");
  EXPECT_EQ(bench.Windows().GetWindow(kKeyStrokeWnd), nullptr);
  bench.Compose("\xEA\xB0\x80\xEB\x82\x98", 1, 1, 1);  // 가나, caret after 가, 나 being converted
  auto* keys = dynamic_cast<UIKeyStrokeWnd*>(bench.Windows().GetWindow(kKeyStrokeWnd));
  ASSERT_NE(keys, nullptr);
  EXPECT_EQ(keys->Text(), "\xB0\xA1\xB3\xAA");
  EXPECT_EQ(Language().GetCompositionCaret(), 2);
  int begin = 0, end = 0;
  Language().GetCompositionClause(begin, end);
  EXPECT_EQ(begin, 2);
  EXPECT_EQ(end, 4);
  // Just under the edit line, at its caret.
  UIEditCtrl* edit = bench.Edit(0);
  int ex = 0, ey = 0;
  edit->GetAbsolutePos(ex, ey);
  EXPECT_EQ(keys->Y(), ey + edit->Height() + 1);
  EXPECT_EQ(keys->X(), ex + edit->CaretX() - UIKeyStrokeWnd::kPadding);
  EXPECT_FALSE(keys->IsHitTestable());
  keys->UpdateSurface();  // draws without fault
  // The port's input rectangle sits at the caret, text input is on.
  EXPECT_TRUE(bench.Port().textInput);
  EXPECT_EQ(bench.Port().textInputRect[0], ex + edit->CaretX());
  EXPECT_EQ(bench.Port().textInputRect[1], ey);
  EXPECT_EQ(bench.Port().textInputRect[3], edit->Height());
  bench.Cancel();
  EXPECT_EQ(bench.Windows().GetWindow(kKeyStrokeWnd), nullptr);
  EXPECT_EQ(bench.FocusedHex(), "61 62");
}

TEST(Ime, TextInputIsOnOnlyWhileAnEditHoldsTheFocus) {
  TypingBench bench(949, &MainWndProc);
  EXPECT_TRUE(bench.Port().textInput);
  EXPECT_TRUE(bench.Windows().TextInputOn());
  SetFocusWindow(nullptr);
  EXPECT_FALSE(bench.Port().textInput);
  EXPECT_FALSE(bench.Windows().TextInputOn());
  // A composition for no edit is nobody's: no window opens, no text lands anywhere.
  bench.Compose("\xE3\x84\xB1");
  EXPECT_EQ(bench.Windows().GetWindow(kKeyStrokeWnd), nullptr);
  bench.Commit("\xEA\xB0\x80");
  EXPECT_EQ(bench.Edit(0)->GetText(), "");
  bench.Focus(1);
  EXPECT_TRUE(bench.Port().textInput);
  // An edit that goes away takes text input with it.
  bench.Edit(1)->SetShow(false);
  EXPECT_EQ(GetFocusWindow(), nullptr);
  EXPECT_FALSE(bench.Port().textInput);
}

TEST(Ime, ChineseReadingKeysKeepTheKeyStrokeWindowOpen) {
  TypingBench bench(950, &MainWndProc);
  auto* language = dynamic_cast<CLanguageTC*>(&Language());
  ASSERT_NE(language, nullptr);
  // The input method processed three keys of a reading before any text was composed.
  for (unsigned vk : {'J', 'I', '3'}) language->OnImeVirtualKey(vk);
  language->OnImeVirtualKey(plat::kVkBack);
  EXPECT_EQ(language->GetKeyStrokeCount(), 2);
  bench.Compose("\xE6\x88\x91");  // 我: a new composition starts a new reading
  EXPECT_EQ(language->GetKeyStrokeCount(), 1);
  EXPECT_NE(bench.Windows().GetWindow(kKeyStrokeWnd), nullptr);
  bench.Commit("\xE6\x88\x91");
  EXPECT_EQ(language->GetKeyStrokeCount(), 0);
  EXPECT_EQ(bench.FocusedHex(), "a7 da");
  language->OnImeVirtualKey(plat::kVkEscape);
  EXPECT_EQ(language->ReadingKeys(), 0);
}

// The SDL backend: text-editing events become the composition messages, each with its state; the
// committed text ends the composition and arrives as characters.
TEST(Ime, SdlTextEditingBecomesCompositionMessages) {
  plat::ImeMessageQueue ime;
  std::deque<plat::Msg> queue;
  SDL_Event e{};
  e.type = SDL_TEXTEDITING;
  std::strcpy(e.edit.text, "\xE3\x84\xB1");  // ㄱ
  e.edit.start = 1;
  ASSERT_TRUE(plat::TranslateSdlImeEvent(e, 1, ime, queue));
  std::strcpy(e.edit.text, "\xEA\xB0\x80\xF0\xA0\x80\x80x");  // 가, U+20000, x
  e.edit.start = 2;
  e.edit.length = 1;
  plat::TranslateSdlImeEvent(e, 1, ime, queue);
  SDL_Event ext{};
  ext.type = SDL_TEXTEDITING_EXT;
  std::string longText(40, 'a');
  ext.editExt.text = longText.data();
  ext.editExt.start = 40;
  plat::TranslateSdlImeEvent(ext, 1, ime, queue);
  SDL_Event input{};
  input.type = SDL_TEXTINPUT;
  std::strcpy(input.text.text, "\xEA\xB0\x80");
  plat::TranslateSdlImeEvent(input, 1, ime, queue);
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  EXPECT_FALSE(plat::TranslateSdlImeEvent(key, 1, ime, queue));

  std::vector<unsigned> messages;
  std::vector<plat::ImeState> states;
  while (!queue.empty()) {
    messages.push_back(queue.front().message);
    ime.Taken(queue.front());
    states.push_back(ime.Current());
    queue.pop_front();
  }
  using namespace plat;
  EXPECT_EQ(messages, (std::vector<unsigned>{kWmImeStartComposition, kWmImeComposition, kWmImeComposition,
                                             kWmImeComposition, kWmImeEndComposition, kWmChar}));
  EXPECT_EQ(states[1].composition.text, u"\u3131");
  EXPECT_EQ(states[1].composition.cursor, 1);
  // Cursor and clause in UTF-16 units: the character after 가 is a surrogate pair.
  EXPECT_EQ(states[2].composition.text, (std::u16string{0xAC00, 0xD840, 0xDC00, u'x'}));
  EXPECT_EQ(states[2].composition.cursor, 3);
  EXPECT_EQ(states[2].composition.clauseStart, 3);
  EXPECT_EQ(states[2].composition.clauseLength, 1);
  EXPECT_EQ(states[3].composition.text.size(), 40u) << "the extended event carries long compositions whole";
  EXPECT_FALSE(states[4].composing);
  EXPECT_TRUE(states[3].composing);
}

}  // namespace
