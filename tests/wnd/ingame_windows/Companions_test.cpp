// The homunculus, mercenary and pet windows: their texts by value, the rename dialogue, the commands
// sent to the game mode and the saved rectangle.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "IngameWindowsTest.h"
#include "core/WindowMgrLink.h"
#include "platform/api/LocalTime.h"
#include "state/ClientState.h"
#include "state/InventoryItem.h"
#include "support/ui/RecordingReplayRecorder.h"
#include "ui/Language.h"
#include "ui/UIBitmapButton.h"
#include "ui/UIEditCtrl2.h"
#include "ui/UiState.h"
#include "ui/WindowInfoStore.h"
#include "ui/WindowMgrCoreLink.h"
#include "wnd/UIHomunInfoWnd.h"
#include "wnd/UIMerInfoWnd.h"
#include "wnd/UIPetInfoWnd.h"

namespace {

class CompanionsTest : public IngameWindowsTest {
 protected:
  CompanionsTest() {
    for (int id : {kComboBoxWnd, kHomunSkillListWnd, kMerSkillListWnd}) RegisterJournalClass(id, &journal);
    g_clientState.m_homunValues = HomunValues();
    g_clientState.m_homunValues.jobId = 6001;
    g_clientState.m_homunValues.present = 1;
    std::memset(g_clientState.m_homunName, 0, sizeof g_clientState.m_homunName);
    std::strcpy(g_clientState.m_homunName, "Lif");
    g_clientState.m_mercValues = MercValues();
    g_clientState.m_mercValues.jobId = 6017;
    g_clientState.m_mercValues.present = 1;
    g_clientState.ResetPetInfo();
    g_clientState.m_petJob = 1002;
    g_clientState.m_petNameChanged = 0;
    std::memset(g_clientState.m_petName, 0, sizeof g_clientState.m_petName);
    std::strcpy(g_clientState.m_petName, "Poring");
  }
  ~CompanionsTest() override {
    Mgr().DestroyAllWindows();
    g_clientState.ClearInventoryList();
    g_clientState.m_homunValues = HomunValues();
    g_clientState.m_mercValues = MercValues();
    g_clientState.ResetPetInfo();
  }
  std::vector<std::string> journal;
};

}  // namespace

TEST_F(CompanionsTest, IntimacyAndFullnessTexts) {
  const struct {
    int value, homun, pet, petRiding;
  } cases[] = {{3, 1022, 672, 1022}, {4, 1021, 672, 1022}, {30, 672, 672, 1021},  {100, 672, 672, 672},
               {250, 673, 673, 673}, {915, 675, 675, 675}, {1001, 676, 676, 676}, {-1, 676, 676, 676}};
  for (const auto& c : cases) {
    EXPECT_EQ(UIHomunInfoWnd::IntimacyText(c.value), c.homun) << c.value;
    EXPECT_EQ(UIPetInfoWnd::IntimacyText(c.value, false), c.pet) << c.value;
    EXPECT_EQ(UIPetInfoWnd::IntimacyText(c.value, true), c.petRiding) << c.value;
  }
  EXPECT_EQ(UIPetInfoWnd::FullnessText(10), 667);
  EXPECT_EQ(UIPetInfoWnd::FullnessText(100), 671);
  EXPECT_EQ(UIPetInfoWnd::FullnessText(101), 676);
  EXPECT_EQ(UIMerInfoWnd::TitleText(6030), 1183);
  EXPECT_EQ(UIMerInfoWnd::TitleText(1), 1367);
}

TEST_F(CompanionsTest, RenameRefusesLongNamesAndNoRestoresTheOldName) {
  auto* w = Make<UIHomunInfoWnd>(kHomunInfoWnd);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->NameEdit()->GetText(), "Lif");
  w->NameEdit()->SetText(std::string(24, 'x').c_str());
  w->SendMsg(nullptr, kWndMsgNotice, kIdOk);
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].text, "M938");
  EXPECT_TRUE(mode_->messages.empty());

  w->NameEdit()->SetText("Amistr");
  mode_->answers = {kIdNo};
  w->SendMsg(nullptr, kWndMsgNotice, kIdOk);
  ASSERT_EQ(Boxes().size(), 2u);
  EXPECT_EQ(Boxes()[1].text, "Rename to Amistr?");
  EXPECT_EQ(w->NameEdit()->GetText(), "Lif");
  EXPECT_TRUE(mode_->messages.empty());

  w->NameEdit()->SetText("Amistr");
  w->SendMsg(nullptr, kWndMsgNotice, kIdOk);
  ASSERT_EQ(mode_->Ids(), std::vector<int>({186}));
  EXPECT_EQ(mode_->messages[0].text, "Amistr");
  EXPECT_EQ(std::string(g_clientState.m_homunName), "Amistr");
  EXPECT_EQ(g_clientState.m_homunValues.flags & 1, 1);
  EXPECT_EQ(w->NameEdit()->X(), -100);
  EXPECT_EQ(w->RenameButton()->X(), -100);
}

TEST_F(CompanionsTest, TypingANameIsNoButtonPressAndIsNotRecorded) {
  auto* w = Make<UIHomunInfoWnd>(kHomunInfoWnd);
  ASSERT_NE(w, nullptr);
  RecordingReplayRecorder recorder;
  recorder.state = ReplayState::kRecording;
  UIEditCtrl* name = w->NameEdit();
  ClickOn(name);
  ASSERT_EQ(GetFocusWindow(), name);
  name->SelectAll();
  for (char ch : std::string("Vanil")) Language().OnChar(static_cast<unsigned char>(ch), 0);
  name->SendMsg(nullptr, kWndMsgKeyDown, plat::kVkBack);
  EXPECT_EQ(name->GetText(), "Vani");
  EXPECT_TRUE(recorder.records.empty());
  EXPECT_TRUE(mode_->messages.empty());
  EXPECT_TRUE(Boxes().empty());
  // The rename button is a press, and is recorded.
  w->SendMsg(nullptr, kWndMsgNotice, kIdOk);
  EXPECT_EQ(recorder.records.size(), 1u);
  EXPECT_EQ(mode_->Ids(), std::vector<int>({186}));
}

TEST_F(CompanionsTest, PetNameFieldTakesTheServersNameWithinTheField) {
  auto* w = Make<UIPetInfoWnd>(kPetInfoWnd);
  ASSERT_NE(w, nullptr);
  // The name reply reaches the window by its id through the window manager's link.
  CWindowMgrCoreLink link;
  SetWindowMgrLink(&link);
  WindowMgrLink().SendToWindow(kPetInfoWnd, kWndMsgSetText, reinterpret_cast<std::intptr_t>("Poring II"));
  SetWindowMgrLink(nullptr);
  EXPECT_EQ(w->NameEdit()->GetText(), "Poring II");
  // A text without its terminator within the field: only the field's bytes are read.
  char unterminated[32];
  std::memset(unterminated, 'p', sizeof unterminated);
  w->SendMsg(nullptr, kWndMsgSetText, reinterpret_cast<std::intptr_t>(unterminated));
  EXPECT_EQ(w->NameEdit()->GetText(), std::string(CompanionWindowBase::kMaxNameBytes, 'p'));
  w->SendMsg(nullptr, kWndMsgSetText, 0);
  EXPECT_EQ(w->NameEdit()->GetText(), std::string(CompanionWindowBase::kMaxNameBytes, 'p'));
}

TEST_F(CompanionsTest, HomunculusAndMercenaryButtons) {
  auto* h = Make<UIHomunInfoWnd>(kHomunInfoWnd);
  h->SendMsg(nullptr, kWndMsgNotice, UIHomunInfoWnd::kIdSkill);
  EXPECT_NE(Mgr().GetWindow(kHomunSkillListWnd), nullptr);
  h->SendMsg(nullptr, kWndMsgNotice, UIHomunInfoWnd::kIdSkill);
  EXPECT_EQ(Mgr().GetWindow(kHomunSkillListWnd), nullptr);
  h->SendMsg(nullptr, kWndMsgNotice, UIHomunInfoWnd::kIdFeed);
  mode_->answers = {kIdNo};
  h->SendMsg(nullptr, kWndMsgNotice, UIHomunInfoWnd::kIdDelete);
  ASSERT_EQ(mode_->Ids(), std::vector<int>({185}));
  EXPECT_EQ(mode_->messages[0].v1, 1);
  h->SendMsg(nullptr, kWndMsgNotice, UIHomunInfoWnd::kIdDelete);
  ASSERT_EQ(mode_->Ids(), std::vector<int>({185, 185}));
  EXPECT_EQ(mode_->messages[1].v1, 2);
  EXPECT_EQ(Mgr().GetWindow(kHomunInfoWnd), nullptr);
  EXPECT_EQ(g_clientState.m_homunValues.present, 0);
  // Enter does nothing.
  auto* m = Make<UIMerInfoWnd>(kMerInfoWnd);
  m->SendMsg(nullptr, kWndMsgEnter);
  m->SendMsg(nullptr, kWndMsgNotice, UIMerInfoWnd::kIdDismiss);
  EXPECT_EQ(mode_->Ids(), std::vector<int>({185, 185, 187}));
  EXPECT_EQ(mode_->messages[2].v1, 2);
  EXPECT_EQ(Mgr().GetWindow(kMerInfoWnd), nullptr);
  EXPECT_EQ(g_clientState.m_mercValues.present, 0);
}

TEST_F(CompanionsTest, PetCommandLines) {
  InventoryItem egg;
  egg.SetItemId(9001);
  egg.index = 12;
  egg.count = 1;
  egg.damaged = 1;
  g_clientState.AddInventoryItem(egg, false);
  g_clientState.m_petEggIndex = 12;
  auto* w = Make<UIPetInfoWnd>(kPetInfoWnd);
  ASSERT_NE(w, nullptr);
  w->SendMsg(nullptr, kWndMsgNotice, UIPetInfoWnd::kIdCommandList);
  const std::vector<std::string> lines(journal.begin(), journal.end());
  std::size_t listed = 0;
  for (const std::string& line : lines) listed += line.find("msg 31") != std::string::npos ? 1 : 0;
  EXPECT_EQ(listed, 4u);
  for (int line = 0; line < 4; ++line) w->SendMsg(nullptr, kWndMsgChoice, line);
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].text, "M601");
  ASSERT_EQ(mode_->Ids(), std::vector<int>({150, 150, 150, 150}));
  EXPECT_EQ(mode_->messages[0].v1, 1);
  EXPECT_EQ(mode_->messages[1].v1, 2);
  EXPECT_EQ(mode_->messages[2].v1, 4);
  EXPECT_EQ(mode_->messages[3].v1, 3);
  EXPECT_EQ(g_clientState.GetInventoryItemByIndex(12).damaged, 0);
  EXPECT_EQ(g_clientState.m_petJob, -1);
  EXPECT_EQ(Mgr().GetWindow(kPetInfoWnd), nullptr);
  // Without its egg in the inventory nothing is added.
  const int before = g_clientState.GetInventoryCount();
  g_clientState.m_petJob = 1002;
  g_clientState.m_petEggIndex = 40;
  auto* again = Make<UIPetInfoWnd>(kPetInfoWnd);
  again->SendMsg(nullptr, kWndMsgChoice, 3);
  EXPECT_EQ(g_clientState.GetInventoryCount(), before);
}

TEST_F(CompanionsTest, SavedRectanglesPartlyOffTheScreenReopenAtTheDefault) {
  const struct { int id, height; } windows[] = {{kHomunInfoWnd, 180}, {kMerInfoWnd, 180}, {kPetInfoWnd, 200}};
  for (const auto& c : windows) {
    UIWindow* w = Mgr().MakeWindow(c.id);
    ASSERT_NE(w, nullptr);
    WindowInfoRecord record;
    record.x = 700;
    record.y = 10;
    record.width = 280;
    record.height = 180;
    w->SendMsg(nullptr, kWndMsgInfoRecord, V(&record));
    EXPECT_EQ(w->X(), 150);
    EXPECT_EQ(w->Y(), 100);
    EXPECT_EQ(record.height, c.height);
    WindowInfoRecord good;
    good.x = 20;
    good.y = 30;
    good.width = 280;
    good.height = 180;
    w->SendMsg(nullptr, kWndMsgInfoRecord, V(&good));
    EXPECT_EQ(w->X(), 20);
    w->Move(40, 50);
    Mgr().DeleteWindow(c.id);
    EXPECT_EQ(good.x, 40);
    EXPECT_EQ(good.y, 50);
    // The window keeps the record it was given until it is gone: destroy it while the record lives.
    Mgr().DestroyAllWindows();
  }
}

// The eighth battle value is the attack delay (the mercenary's parameter 53 sets it with any 32-bit
// value; a replay snapshot record with any 4 bytes), shown as the attack speed (2000 - delay) / 10.
TEST_F(CompanionsTest, TheAttackSpeedOfAnyDelayIsCountedWithoutOverflow) {
  const struct {
    std::int32_t delay;
    const char* shown;
  } cases[] = {{1500, "50"},
               {2005, "0"},
               {INT32_MAX, "-214748164"},
               {INT32_MIN, "214748564"},
               {INT32_MIN + 1999, "214748364"}};
  auto* m = Make<UIMerInfoWnd>(kMerInfoWnd);
  auto* h = Make<UIHomunInfoWnd>(kHomunInfoWnd);
  ASSERT_NE(m, nullptr);
  ASSERT_NE(h, nullptr);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.delay);
    g_clientState.m_mercValues.battleValues[7] = c.delay;
    g_clientState.m_homunValues.battleValues[7] = c.delay;
    for (UIWindow* w : {static_cast<UIWindow*>(m), static_cast<UIWindow*>(h)}) {
      w->Invalidate();
      w->UpdateSurface();
      const std::vector<std::string>& drawn = w->DrawnTexts();
      EXPECT_NE(std::find(drawn.begin(), drawn.end(), c.shown), drawn.end());
    }
  }
}

TEST_F(CompanionsTest, ContractEndUsesOnlyKnownConversions) {
  plat::SetTimeZone("UTC0");
  EXPECT_EQ(UIMerInfoWnd::FormatContractEnd("%Y/%m/%d %H:%M", 86400 * 365), "1971/01/01 00:00");
  EXPECT_EQ(UIMerInfoWnd::FormatContractEnd("%n%s%x", 0), "1970-01-01 00:00:00");
  EXPECT_EQ(UIMerInfoWnd::FormatContractEnd("trailing %", 0), "1970-01-01 00:00:00");
  EXPECT_EQ(UIMerInfoWnd::FormatContractEnd(std::string(40, '%').append("%Y%Y%Y%Y%Y").c_str(), 0).size(),
            40u);
  EXPECT_EQ(UIMerInfoWnd::FormatContractEnd("%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y", 0).size(), 59u);
  plat::SetTimeZone("");
}
