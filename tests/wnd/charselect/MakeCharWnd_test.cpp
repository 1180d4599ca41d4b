#include <string>
#include <vector>

#include "core/MainWindow.h"
#include "platform/api/Window.h"
#include "platform/headless/ScriptedIme.h"
#include "res/ServiceSettings.h"
#include "state/WordFilter.h"
#include "support/wnd/CharSelectTest.h"
#include "ui/UIBitmapButton.h"
#include "ui/UIBitmapEditCtrl.h"
#include "ui/UIBmpRadioBtn.h"
#include "ui/UIScrollBar.h"
#include "wnd/UIMakeCharWnd.h"

namespace {

// Code page 949: 가 (0xB0 0xA1), and four Cyrillic letters of code page 1251 (0xC0 to 0xC3).
constexpr const char* kHangul = "\xB0\xA1\xB3\xAA";
constexpr const char* kCyrillic = "\xC0\xC1\xC2\xC3";

struct WordFilterScope {
  explicit WordFilterScope(const char* words) { g_wordFilter.LoadFromMemory(words, std::strlen(words)); }
  ~WordFilterScope() { g_wordFilter.Clear(); }
};

}  // namespace

TEST_F(CharSelectTest, CreationNamesAreCheckedBeforeTheRequest) {
  WordFilterScope filter("badword\r\n");
  struct Case {
    const char* name;
    int service;
    std::vector<std::string> boxes;
    std::vector<int> messages;
    bool editCleared;
  };
  const Case cases[] = {
      {"abc", 0, {"M21"}, {10015, 10017}, false},
      {"ab cd", 0, {"M3538"}, {}, false},
      {"ab[cd", 1, {"M3538"}, {}, false},
      {kHangul, 0, {"M3538"}, {}, false},
      {"1234", 0, {"M3538"}, {}, false},
      {"xbadwordx", 0, {"M20"}, {10015, 10017}, false},
      {kCyrillic, 0, {}, {10005, 10015, 10017}, false},
      {kCyrillic, 1, {"M190"}, {10015, 10017}, false},
      {"abcdefghijklmnopqrstuvwx", 0, {"M531"}, {}, true},
      {"QuandorFan", 0, {}, {}, false},
      {"Valid1", 0, {}, {10005, 10015, 10017}, false},
  };
  for (const Case& c : cases) {
    ScopedValue<int> service(ServiceType, c.service);
    mode_->messages.clear();
    mode_->boxes.clear();
    g_clientState.m_newCharRecord.Clear();
    UIMakeCharWnd* w = OpenMake();
    ASSERT_NE(w, nullptr);
    w->NameEdit()->SetText(c.name);
    w->SendMsg(nullptr, kWndMsgEnter);
    std::vector<std::string> boxes;
    for (const CharBoxSeen& b : mode_->boxes) boxes.push_back(b.text);
    EXPECT_EQ(boxes, c.boxes) << c.name;
    EXPECT_EQ(mode_->Ids(), c.messages) << c.name;
    EXPECT_EQ(w->NameEdit()->GetText().empty(), c.editCleared) << c.name;
    if (!c.messages.empty() && c.messages.back() == 10017) {
      EXPECT_EQ(mode_->messages[mode_->messages.size() - 2].text, c.name);
      EXPECT_EQ(mode_->messages.back().values, (std::vector<std::int32_t>{5, 5, 5, 5, 5, 5, 0, 1}));
    }
    const bool created = !c.messages.empty() && c.messages.front() == 10005;
    if (created) {
      EXPECT_EQ(g_clientState.m_newCharRecord.Name(), c.name);
      EXPECT_EQ(g_clientState.m_newCharRecord.Sex(), w->Sex());
      EXPECT_TRUE(mgr_->IsQueued(w));
    }
    if (std::string(c.name) == "QuandorFan") {
      EXPECT_EQ(g_clientState.m_newCharRecord.Name(), "QuandorFan") << "filled, then refused silently";
    }
    mgr_->DestroyAllWindows();
  }
}

TEST_F(CharSelectTest, CreationStartsFromTheDefaultsAndTheAccountSex) {
  mode_->defaults[0] = 9;
  mode_->defaults[7] = 13;
  g_clientState.m_accountSex = 1;
  g_clientState.m_selectedSlot = 2;
  UIMakeCharWnd* w = OpenMake();
  ASSERT_NE(w, nullptr);
  const CharacterRecord& e = w->Entry();
  EXPECT_EQ(e.Stat(0), 9);
  EXPECT_EQ(e.HairStyle(), 14) << "13 becomes 14 for the male sex";
  EXPECT_EQ(e.Slot(), 2);
  EXPECT_EQ(e.Sex(), 1);
  EXPECT_EQ(e.BaseLevel(), 1);
  EXPECT_EQ(e.Hp(), 100);
  EXPECT_EQ(e.MaxSp(), 100);
  EXPECT_EQ(w->StylePos(), 13);
  EXPECT_TRUE(w->MaleButton()->IsSelected());
  EXPECT_FALSE(w->FemaleButton()->IsSelected());
  // The female button: the body files of the other sex.
  const std::string maleBody = w->Preview().m_actNames[0];
  ClickOn(w->FemaleButton());
  EXPECT_EQ(w->Sex(), 0);
  EXPECT_EQ(w->Entry().Sex(), 0);
  EXPECT_TRUE(w->FemaleButton()->IsSelected());
  EXPECT_FALSE(w->MaleButton()->IsSelected());
  EXPECT_NE(w->Preview().m_actNames[0], maleBody);
  EXPECT_FALSE(w->Preview().m_actNames[0].empty());
}

TEST_F(CharSelectTest, RotationWrapsAndBarsStayInRange) {
  UIMakeCharWnd* w = OpenMake();
  ASSERT_NE(w, nullptr);
  w->SendMsg(w, kWndMsgNotice, UIMakeCharWnd::kIdRotateRight);
  EXPECT_EQ(w->Direction(), 7);
  w->SendMsg(w, kWndMsgNotice, UIMakeCharWnd::kIdRotateLeft);
  EXPECT_EQ(w->Direction(), 0);
  w->SendMsg(w, kWndMsgNotice, UIMakeCharWnd::kIdRotateRight);
  w->SendMsg(w, kWndMsgNotice, UIMakeCharWnd::kIdRotateLeft);
  w->SendMsg(w, kWndMsgNotice, UIMakeCharWnd::kIdRotateLeft);
  EXPECT_EQ(w->Direction(), 1);

  struct Step {
    bool style;
    int message;
    std::int64_t value;
    int answer, pos;
  };
  const Step steps[] = {
      {true, 11, 0, 0, 0},   {true, 12, 0, 1, 1},     {true, 8, 100, 21, 22}, {true, 12, 0, 0, 22},
      {true, 8, -5, -5, 17}, {false, 11, 0, 0, 0},    {false, 8, 100, 8, 8},  {false, 12, 0, 0, 8},
      {false, 8, -3, -3, 5}, {false, 8, -100, -5, 0},
  };
  for (const Step& s : steps) {
    UIScrollBar* bar = s.style ? w->StyleBar() : w->ColorBar();
    EXPECT_EQ(w->SendMsg(bar, s.message, s.value), s.answer) << s.message << " " << s.value;
    EXPECT_EQ(s.style ? w->StylePos() : w->ColorPos(), s.pos);
    EXPECT_EQ(bar->GetPos(), s.pos);
    if (s.style) {
      EXPECT_EQ(w->Entry().HairStyle(), s.pos + 1);
    }
    if (!s.style) {
      EXPECT_EQ(w->Entry().HairColor(), s.pos);
    }
    EXPECT_FALSE(w->Preview().m_actNames[1].empty()) << "every style has a head file name";
  }
}

TEST_F(CharSelectTest, CancelGoesBackToTheSelection) {
  UIMakeCharWnd* w = OpenMake();
  ASSERT_NE(w, nullptr);
  w->SendMsg(w, kWndMsgNotice, kIdCancel);
  EXPECT_EQ(mode_->Ids(), std::vector<int>{10004});
  EXPECT_TRUE(mgr_->IsQueued(w));
  w->SendMsg(nullptr, kWndMsgEscape);
  EXPECT_EQ(mode_->Ids(), std::vector<int>{10004}) << "Escape has no cancel id";
}
