// The tip of the day: a random tip first, back and next around the list by clicks (and Enter, whose
// default is back), the "open at start-up" box written to the registry at once, and a list without
// tips.
#include "state/TipOfTheDay.h"

#include "SystemWindowsTest.h"
#include "core/SetupRegistry.h"
#include "platform/api/Registry.h"
#include "ui/UICheckBox.h"
#include "ui/UITextViewer.h"
#include "wnd/UITipOfTheDayWnd.h"

namespace {

class TipOfTheDayTest : public SystemWindowsTest {
 protected:
  TipOfTheDayTest() : showTips_(g_setupRegistry.showTipsAtStartup, 1) { g_tipOfTheDay.Reset(); }
  ~TipOfTheDayTest() override { g_tipOfTheDay.Reset(); }

  static void LoadThreeTips() {
    const std::string text = "A1\nA2#B1#C1\nC2#";
    g_tipOfTheDay.LoadFromMemory(text.data(), text.size());
  }
  static std::string Shown(const UITipOfTheDayWnd* w) {
    std::string out;
    for (int i = 0; i < w->Viewer()->GetCount(); ++i) out += w->Viewer()->GetItem(i) + "|";
    return out;
  }
  static bool StoredFlag(std::uint32_t& value) {
    return plat::RegGetDword(plat::RegRoot::kLocalMachine, kProgramRegistryKey, "SHOWTIPSATSTARTUP", value);
  }

  ScopedValue<std::int32_t> showTips_;
};

TEST_F(TipOfTheDayTest, BackAndNextGoRoundTheTips) {
  LoadThreeTips();
  ASSERT_EQ(g_tipOfTheDay.GetCount(), 3);
  auto* w = Make<UITipOfTheDayWnd>(kTipOfTheDayWnd);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Width(), UITipOfTheDayWnd::kWidth);
  EXPECT_EQ(w->Height(), UITipOfTheDayWnd::kHeight);
  ASSERT_GE(w->TipIndex(), 0);
  ASSERT_LT(w->TipIndex(), 3);
  const char* const shown[] = {"M175|A1|A2|", "M175|B1|", "M175|C1|C2|"};
  EXPECT_EQ(Shown(w), shown[w->TipIndex()]);
  // Next until the first tip, then once more; back from the first is the last.
  while (w->TipIndex() != 0) ClickOn(ChildById(w, kIdNext));
  EXPECT_EQ(Shown(w), shown[0]);
  ClickOn(ChildById(w, kIdNext));
  EXPECT_EQ(Shown(w), shown[1]);
  ClickOn(ChildById(w, UITipOfTheDayWnd::kIdBack));
  ClickOn(ChildById(w, UITipOfTheDayWnd::kIdBack));
  EXPECT_EQ(w->TipIndex(), 2);
  EXPECT_EQ(Shown(w), shown[2]);
  ClickOn(ChildById(w, kIdNext));
  EXPECT_EQ(w->TipIndex(), 0) << "next from the last is the first";
  // Enter presses the default button, back.
  Key(plat::kVkReturn);
  EXPECT_EQ(w->TipIndex(), 2);
  EXPECT_TRUE(Mode().messages.empty());
  // Close.
  ClickOn(ChildById(w, kIdClose));
  EXPECT_EQ(Mgr().GetWindow(kTipOfTheDayWnd), nullptr);
}

TEST_F(TipOfTheDayTest, ShowAtStartupBoxIsSavedAtOnce) {
  LoadThreeTips();
  auto* w = Make<UITipOfTheDayWnd>(kTipOfTheDayWnd);
  ASSERT_NE(w, nullptr);
  UICheckBox* box = w->ShowCheck();
  EXPECT_EQ(box->GetCheck(), 1) << "from the start-up setting";
  std::uint32_t stored = 7;
  EXPECT_FALSE(StoredFlag(stored)) << "nothing is written while the window opens";
  // A registry that refuses the program's key stores nothing; the setting follows the box all the same.
  registry_.failCreateKey = true;
  ClickOn(box);
  EXPECT_FALSE(StoredFlag(stored));
  EXPECT_EQ(g_setupRegistry.showTipsAtStartup, 0);
  registry_.failCreateKey = false;
  ClickOn(box);
  ASSERT_TRUE(StoredFlag(stored));
  EXPECT_EQ(stored, 1u);
  ClickOn(box);
  ASSERT_TRUE(StoredFlag(stored));
  EXPECT_EQ(stored, 0u);
  EXPECT_EQ(g_setupRegistry.showTipsAtStartup, 0) << "the next start opens no tips";
  EXPECT_EQ(w->ShowAtStartup(), 0);
  // Opened again, the box shows the setting.
  Mgr().DeleteWindow(kTipOfTheDayWnd);
  Flush();
  EXPECT_EQ(Make<UITipOfTheDayWnd>(kTipOfTheDayWnd)->ShowCheck()->GetCheck(), 0);
}

TEST_F(TipOfTheDayTest, WithoutTipsBackAndNextDoNothing) {
  auto* w = Make<UITipOfTheDayWnd>(kTipOfTheDayWnd);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Viewer()->GetCount(), 0);
  ClickOn(ChildById(w, kIdNext));
  ClickOn(ChildById(w, UITipOfTheDayWnd::kIdBack));
  EXPECT_EQ(w->TipIndex(), 0);
  EXPECT_EQ(w->Viewer()->GetCount(), 0);
}

}  // namespace
