#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "net/ServerAddress.h"
#include "net/VelConnection.h"
#include "res/TimeStamp.h"
#include "support/ScriptedPeer.h"
#include "support/net/DialPeer.h"
#include "support/wnd/CharSelectTest.h"
#include "ui/UIBitmapButton.h"
#include "ui/UIFrameWnd.h"
#include "ui/UISlotBitmap.h"
#include "ui/UIStaticText.h"
#include "ui/WindowFactory.h"
#include "wnd/UISelectCharWnd.h"

namespace {

constexpr std::int32_t kNow = 1800000000;

std::set<int> ShownRow(const UISelectCharWnd* w) {
  std::set<int> shown;
  for (int id : {169, 188, 196})
    if (w->IsButtonShown(id)) shown.insert(id);
  return shown;
}

std::set<int> ActiveDeleteButtons(const UISelectCharWnd* w) {
  std::set<int> active;
  for (int id : {392, 393})
    if (w->Button(id)->IsShown()) active.insert(id);
  return active;
}

void Notice(UISelectCharWnd* w, int id, UIWindow* sender = nullptr) {
  w->SendMsg(sender ? sender : w, kWndMsgNotice, id);
}

}  // namespace

TEST_F(CharSelectTest, FourSlotsGiveTwoPagesAndTheSlotsBeyondShow2014) {
  SetSlots(4, 0, 0, 4, 4);
  for (int slot = 0; slot < 4; ++slot) AddCharacter(100 + slot, slot);
  UISelectCharWnd* w = OpenSelect();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->PageCount(), 2);
  EXPECT_EQ(w->SlotCount(), 6);
  for (int slot = 0; slot < 6; ++slot) EXPECT_EQ(w->IsSlotUnavailable(slot), slot >= 4) << slot;
  for (int slot = 0; slot < 6; ++slot) EXPECT_EQ(w->IsSlotEmpty(slot), slot >= 4) << slot;
}

TEST_F(CharSelectTest, SavedSlotPicksPageAndSlotAndIsClampedAsUnsigned) {
  SetSlots(6, 0, 0, 6, 6);
  struct Case {
    std::uint32_t saved;
    int page, slot;
  };
  const Case cases[] = {
      {4, 1, 1}, {7, 0, 1}, {0xFFFFFFFFu, 0, 0}, {0x80000000u, 0, 2}, {5, 1, 2},
  };
  for (const Case& c : cases) {
    SetSavedSlot(c.saved);
    UISelectCharWnd* w = OpenSelect();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Page(), c.page) << c.saved;
    EXPECT_EQ(w->PageSlot(), c.slot) << c.saved;
    EXPECT_EQ(g_clientState.m_selectedSlot, c.page * 3 + c.slot);
    EXPECT_EQ(g_clientState.m_newCharRecord.Slot(), c.page * 3 + c.slot);
    mgr_->DestroyAllWindows();
  }
}

TEST_F(CharSelectTest, PagingWrapsBothWaysAndClicksTheFrame) {
  SetSlots(6, 0, 0, 6, 6);
  SetSavedSlot(5);
  UISelectCharWnd* w = OpenSelect();
  ASSERT_NE(w, nullptr);
  w->SendMsg(nullptr, UISelectCharWnd::kMsgNextSlot);
  EXPECT_EQ(w->Page(), 0);
  EXPECT_EQ(w->PageSlot(), 0);
  EXPECT_EQ(SavedSlot(), 0u) << "the click of the frame writes CURSLOT";
  EXPECT_FALSE(w->SlotFrame(0)->IsBlank());
  EXPECT_TRUE(w->SlotFrame(1)->IsBlank());
  w->SendMsg(nullptr, UISelectCharWnd::kMsgPrevSlot);
  EXPECT_EQ(w->Page(), 1);
  EXPECT_EQ(w->PageSlot(), 2);
  ClickOn(w->Button(UISelectCharWnd::kIdPrevPage));
  EXPECT_EQ(w->SelectedSlot(), 4);
  ClickOn(w->Button(UISelectCharWnd::kIdNextPage));
  EXPECT_EQ(w->SelectedSlot(), 5);
}

TEST_F(CharSelectTest, ABlockedCharacterShowsItsEndAndPagingWorksAgain) {
  AddCharacter(501, 0);
  BlockedChar blocked;
  blocked.charId = 501;
  std::memcpy(blocked.until, "2027-01-02 03:04:05!", 20);  // no terminator in the 20 bytes
  g_clientState.SetBlockedChars(&blocked, 1);
  UISelectCharWnd* w = OpenSelect();
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(w->IsButtonShown(kIdOk));
  Notice(w, kIdOk);
  ASSERT_EQ(mode_->boxes.size(), 1u);
  EXPECT_EQ(mode_->boxes[0].text, "M823 blocked until 2027-01-02 03:04:05!");
  EXPECT_FALSE(w->IsBusy());
  EXPECT_TRUE(mode_->Ids().empty()) << "no 10002";
  w->SendMsg(nullptr, UISelectCharWnd::kMsgNextSlot);
  EXPECT_EQ(w->SelectedSlot(), 1);
  // Deleting is refused the same way.
  w->SendMsg(nullptr, UISelectCharWnd::kMsgPrevSlot);
  Notice(w, UISelectCharWnd::kIdDelete);
  ASSERT_EQ(mode_->boxes.size(), 2u);
  EXPECT_EQ(mode_->boxes[1].text, mode_->boxes[0].text);
}

TEST_F(CharSelectTest, ButtonRulesOverLimitsAndSlotContents) {
  enum Kind { kEmpty, kChar, kCharDeleting };
  struct Case {
    int usable, creatable;
    Kind kind;
    std::set<int> created, shown, active;  // the row after creation and after a click of the slot
  };
  // A character beyond the usable limit gets OK only from a click, as the click's rule has it.
  const Case cases[] = {
      {0, 0, kEmpty, {}, {}, {}},
      {0, 0, kChar, {196}, {169, 196}, {392}},
      {0, 0, kCharDeleting, {196}, {169, 196}, {393}},
      {0, 1, kEmpty, {}, {}, {}},
      {1, 0, kEmpty, {}, {}, {}},
      {1, 0, kChar, {169, 196}, {169, 196}, {392}},
      {1, 1, kEmpty, {188}, {188}, {}},
      {1, 1, kChar, {169, 196}, {169, 196}, {392}},
      {1, 1, kCharDeleting, {169, 196}, {169, 196}, {393}},
  };
  CTimeStamp::SetNowForTest(&kNow);
  for (const Case& c : cases) {
    mode_->list.clear();
    SetSlots(3, 0, 0, c.usable, c.creatable);
    if (c.kind != kEmpty) AddCharacter(77, 0).SetDeleteDate(c.kind == kCharDeleting ? kNow + 60 : 0);
    SetSavedSlot(0);
    UISelectCharWnd* w = OpenSelect();
    ASSERT_NE(w, nullptr);
    const std::string what = std::to_string(c.usable) + "," + std::to_string(c.creatable) + "," +
                             std::to_string(static_cast<int>(c.kind));
    EXPECT_EQ(ShownRow(w), c.created) << "created " << what;
    EXPECT_EQ(ActiveDeleteButtons(w), c.active) << "created " << what;
    ClickOn(w->SlotFrame(1));
    ClickOn(w->SlotFrame(0));
    EXPECT_EQ(ShownRow(w), c.shown) << "clicked " << what;
    EXPECT_EQ(ActiveDeleteButtons(w), c.active) << "clicked " << what;
    EXPECT_EQ(w->Button(196)->IsDisabled(), c.kind == kCharDeleting) << what;
    mgr_->DestroyAllWindows();
  }
}

TEST_F(CharSelectTest, DeleteStaysDisabledUntilTheDeletionTimeHasPassed) {
  CTimeStamp::SetNowForTest(&kNow);
  AddCharacter(77, 0).SetDeleteDate(kNow + 60);
  UISelectCharWnd* w = OpenSelect();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->Button(196)->IsDisabled());
  w->SendMsg(nullptr, UISelectCharWnd::kMsgDelete);
  EXPECT_TRUE(mode_->boxes.empty()) << "no question while the time has not passed";
  const std::int32_t later = kNow + 61;
  CTimeStamp::SetNowForTest(&later);
  Draw(w);
  EXPECT_FALSE(w->Button(196)->IsDisabled());
  mode_->answers = {kIdNo};
  w->SendMsg(nullptr, UISelectCharWnd::kMsgDelete);
  ASSERT_EQ(mode_->boxes.size(), 1u);
  EXPECT_EQ(mode_->boxes[0].text, "M19");
  EXPECT_TRUE(mode_->Ids().empty());
}

TEST_F(CharSelectTest, EnterStoresNameAndSexAndSends10002) {
  AddCharacter(42, 0, 99).SetName("Aldric");
  AddCharacter(43, 1).SetDeleteDate(kNow);
  g_clientState.m_accountSex = 0;
  g_clientState.SetCharSex(1);
  UISelectCharWnd* w = OpenSelect();
  ASSERT_NE(w, nullptr);
  ClickOn(w->SlotFrame(1));
  Notice(w, kIdOk);
  EXPECT_TRUE(mode_->Ids().empty()) << "a slot with a deletion time does nothing";
  EXPECT_FALSE(w->IsBusy());
  ClickOn(w->SlotFrame(0));
  Notice(w, kIdOk);
  EXPECT_EQ(mode_->Ids(), std::vector<int>{10002});
  EXPECT_EQ(g_clientState.CopyCharName(), "Aldric");
  EXPECT_EQ(g_clientState.GetCharSex(), 0) << "99 is the account's sex";
  EXPECT_TRUE(w->IsBusy());
  w->SendMsg(nullptr, UISelectCharWnd::kMsgNextSlot);
  EXPECT_EQ(w->SelectedSlot(), 0) << "no paging while busy";
}

// A double click on a character's frame through the mouse enters with it; the second press of a quick
// pair on another frame only selects that one.
TEST_F(CharSelectTest, ADoubleClickOnAFrameEntersWithItsCharacter) {
  AddCharacter(42, 0).SetName("Aldric");
  AddCharacter(43, 1).SetName("Brenna");
  UISelectCharWnd* w = OpenSelect();
  ASSERT_NE(w, nullptr);
  ClickOn(w->SlotFrame(1));
  clock_.Advance(100);
  int x = 0, y = 0;
  w->SlotFrame(0)->GetAbsolutePos(x, y);
  mouse_.Move(x + 3, y + 3);  // moved: no double click for the mouse either
  mgr_->ProcessMouse();
  ClickOn(w->SlotFrame(0));
  EXPECT_TRUE(mode_->Ids().empty());
  EXPECT_EQ(w->SelectedSlot(), 0);
  clock_.Advance(200);
  ClickOn(w->SlotFrame(0));
  EXPECT_EQ(mode_->Ids(), std::vector<int>{10002});
  EXPECT_EQ(g_clientState.CopyCharName(), "Aldric");
}

TEST_F(CharSelectTest, AJobOfTheOtherSexEndsTheProgramAfterBox2420) {
  AddCharacter(1, 0, 1, 0);
  AddCharacter(2, 1, 1, 20);  // a job the male sex may not play
  AddCharacter(3, 2, 1, 0);
  UISelectCharWnd* w = OpenSelect();
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(mode_->boxes.size(), 1u);
  EXPECT_EQ(mode_->boxes[0].text, "M2420 slot 1 code 40001");
  EXPECT_EQ(mode_->Ids(), std::vector<int>{2});
  EXPECT_FALSE(w->IsSlotEmpty(0));
  EXPECT_TRUE(w->IsSlotEmpty(2)) << "the loop stops";
}

TEST_F(CharSelectTest, SlotCountFollowsTheHighestSlotUpTo256) {
  struct Case {
    int configured, highest, slots;
  };
  const Case cases[] = {{0, -1, 0}, {3, 1, 3}, {3, 7, 9}, {9, 255, 256 + 2}, {1000, 0, 258}, {-5, 2, 3}};
  for (const Case& c : cases) {
    mode_->list.clear();
    SetSlots(c.configured, 0, 0, 3, 3);
    if (c.highest >= 0) AddCharacter(9, c.highest);
    UISelectCharWnd* w = OpenSelect();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->SlotCount(), c.slots) << c.configured << " " << c.highest;
    if (c.highest >= 0) {
      EXPECT_FALSE(w->IsSlotEmpty(c.highest));
    }
    Draw(w);
    for (int i = 0; i < 3 * w->PageCount() + 1; ++i) w->SendMsg(nullptr, UISelectCharWnd::kMsgNextSlot);
    mgr_->DestroyAllWindows();
  }
}

TEST_F(CharSelectTest, RightClickMenuItemsFromMoveCountAndRenameFlag) {
  SetSlots(4, 0, 0, 4, 4);
  CharacterRecord& a = AddCharacter(1, 0);
  CharacterRecord& b = AddCharacter(2, 1);
  b.SetMoveCount(2);
  b.SetRenameFlag(1);
  UISelectCharWnd* w = OpenSelect();
  ASSERT_NE(w, nullptr);
  (void)a;
  using Items = std::vector<std::pair<int, bool>>;
  RightClickOn(w->SlotFrame(0));
  EXPECT_EQ(menu_.items, Items{}) << "move count 0, no rename flag, nothing marked";
  RightClickOn(w->SlotFrame(1));
  EXPECT_EQ(menu_.items, (Items{{45, true}, {47, false}}));
  menu_.items.clear();
  Notice(w, kIdMarkMove);
  EXPECT_EQ(w->MoveSource(), 1);
  RightClickOn(w->SlotFrame(1));
  EXPECT_EQ(menu_.items, (Items{{47, true}})) << "the marked slot itself: only the rename";
  menu_.items.clear();
  RightClickOn(w->SlotFrame(2));
  EXPECT_EQ(menu_.items, (Items{{46, true}})) << "an empty slot below the total";
  menu_.items.clear();
  w->SendMsg(nullptr, UISelectCharWnd::kMsgNextSlot);
  RightClickOn(w->SlotFrame(2));  // slot 5: empty and beyond the four slots
  EXPECT_EQ(menu_.items, Items{});
}

TEST_F(CharSelectTest, RenameOpensWindow128WithTheEntryAndTakesTheNewName) {
  AddCharacter(61, 0);
  UISelectCharWnd* w = OpenSelect();
  ASSERT_NE(w, nullptr);
  Notice(w, kIdRename);
  EXPECT_EQ(g_otherWindows, (std::vector<std::string>{"make 128", "128 34"}));
  EXPECT_EQ(g_renameEntry, static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(mode_->Find(0))));
  g_clientState.m_changedNameCharId = 61;
  std::memcpy(g_clientState.m_changedName, "NewName", 8);
  Notice(w, kIdRenamed);
  EXPECT_EQ(mode_->Find(0)->Name(), "NewName");
  EXPECT_EQ(w->InfoText(0)->GetText(), "NewName");
}

TEST_F(CharSelectTest, OtherWindowsSilenceTheWindow) {
  AddCharacter(61, 0);
  UISelectCharWnd* w = OpenSelect();
  ASSERT_NE(w, nullptr);
  mgr_->MakeWindow(kSecondPasswordInputWnd);
  Notice(w, kIdCancel);
  EXPECT_TRUE(mode_->Ids().empty());
  mgr_->DeleteWindow(kSecondPasswordInputWnd);
  Notice(w, kIdCancel);
  EXPECT_EQ(mode_->Ids(), std::vector<int>{10011});
}

class CharSelectPacketsTest : public CharSelectTest {
 protected:
  void SetUp() override { ASSERT_TRUE(support::DialVelConnection(peer_)); }
  void TearDown() override { CVelConnection::GetInstance()->Disconnect(); }
  support::Bytes Sent(std::size_t count) {
    CVelConnection::GetInstance()->Poll();
    support::Bytes out;
    EXPECT_TRUE(peer_.ReadExactly(count, &out));
    return out;
  }
  support::Bytes Nothing() {
    CVelConnection::GetInstance()->Poll();
    return peer_.ReadAvailable(30);
  }
  support::ScriptedPeer peer_;
};

TEST_F(CharSelectPacketsTest, TheFourPacketsByteForByte) {
  SetSlots(3, 0, 0, 3, 3);
  AddCharacter(0x01020304, 0);
  AddCharacter(0x0A0B0C0D, 1).SetMoveCount(0x0302);
  g_clientState.m_accountId = 0x11223344;
  UISelectCharWnd* w = OpenSelect();
  ASSERT_NE(w, nullptr);
  using support::Bytes;
  Notice(w, UISelectCharWnd::kIdReserveDelete);
  EXPECT_EQ(Sent(6), (Bytes{0x27, 0x08, 0x04, 0x03, 0x02, 0x01}));
  Notice(w, UISelectCharWnd::kIdCancelDelete);
  EXPECT_EQ(Sent(6), (Bytes{0x2B, 0x08, 0x04, 0x03, 0x02, 0x01}));
  Notice(w, UISelectCharWnd::kIdSecondPassword);
  EXPECT_EQ(Sent(6), (Bytes{0xC5, 0x08, 0x44, 0x33, 0x22, 0x11}));

  // Move: mark slot 1, go to slot 2, answer 418's question.
  ClickOn(w->SlotFrame(1));
  Notice(w, kIdMarkMove);
  ClickOn(w->SlotFrame(2));
  mode_->answers = {kIdNo};
  Notice(w, kIdMove);
  EXPECT_EQ(mode_->boxes.back().text, "M2016");
  EXPECT_EQ(w->MoveSource(), -1);
  EXPECT_TRUE(Nothing().empty()) << "no sends nothing";
  Notice(w, UISelectCharWnd::kIdPressSlot0 + 1);  // 420: presses frame 1, then marks it
  EXPECT_EQ(w->MoveSource(), 1);
  ClickOn(w->SlotFrame(2));
  mode_->answers = {kIdYes};
  Notice(w, kIdMove);
  EXPECT_EQ(Sent(8), (Bytes{0xD4, 0x08, 0x01, 0x00, 0x02, 0x00, 0x02, 0x03}));
  EXPECT_EQ(w->MoveSource(), -1);
  // Reserving a deletion of an empty slot sends nothing.
  Notice(w, UISelectCharWnd::kIdReserveDelete);
  EXPECT_TRUE(Nothing().empty());
}

TEST_F(CharSelectTest, SecondPasswordButtonFollowsTheState) {
  for (int state : {0, 1, 2}) {
    g_clientState.m_secondPasswordState = state;
    UISelectCharWnd* w = OpenSelect();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->IsButtonShown(UISelectCharWnd::kIdSecondPassword), state == 1) << state;
    mgr_->DestroyAllWindows();
  }
}

TEST_F(CharSelectTest, MakeOpensTheCreationWindowWhichSilencesTheSelection) {
  AddCharacter(5, 0);
  UISelectCharWnd* w = OpenSelect();
  ASSERT_NE(w, nullptr);
  Notice(w, UISelectCharWnd::kIdMake);
  EXPECT_EQ(mgr_->GetWindow(kMakeCharWnd), nullptr) << "slot 0 holds a character";
  ClickOn(w->SlotFrame(1));
  ASSERT_TRUE(w->IsButtonShown(UISelectCharWnd::kIdMake));
  ClickOn(w->Button(UISelectCharWnd::kIdMake));
  ASSERT_NE(mgr_->GetWindow(kMakeCharWnd), nullptr);
  EXPECT_EQ(g_clientState.m_newCharRecord.Slot(), 1);
  w->SendMsg(nullptr, UISelectCharWnd::kMsgPrevSlot);
  EXPECT_EQ(w->SelectedSlot(), 1) << "ignored while window 4 is open";
}

// The delete button shares its place with 392 (reserve), which lies above it while active: it is
// reached once a reserved deletion's time has passed.
TEST_F(CharSelectTest, DeleteAsksTwiceThenSends10010AndCloses) {
  CTimeStamp::SetNowForTest(&kNow);
  AddCharacter(77, 0).SetDeleteDate(kNow - 1);
  SetEmailAddressWndMaker([]() -> UIWindow* { return new UIFrameWnd; });
  UISelectCharWnd* w = OpenSelect();
  ASSERT_NE(w, nullptr);
  mode_->answers = {kIdYes, kIdCancel};
  ClickOn(w->Button(UISelectCharWnd::kIdDelete));
  EXPECT_TRUE(mode_->Ids().empty()) << "the confirmation was cancelled";
  EXPECT_FALSE(w->IsBusy());
  EXPECT_FALSE(mgr_->IsQueued(w));
  mode_->answers = {kIdYes, kIdOk};
  ClickOn(w->Button(UISelectCharWnd::kIdDelete));
  ASSERT_EQ(mode_->boxes.size(), 4u);
  EXPECT_EQ(mode_->boxes[0].text, "M19");
  EXPECT_EQ(mode_->Ids(), std::vector<int>{10010});
  EXPECT_TRUE(mgr_->IsQueued(w));
  EXPECT_FALSE(w->IsBusy());
  SetEmailAddressWndMaker(nullptr);
}
