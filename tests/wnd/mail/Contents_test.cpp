// The reading window as a player uses it: a title click asks for the mail, the server's contents open
// the window with the text, the items and the zeny; receiving each (one request until the answer,
// the button gone on success), deleting (refused while something is attached, asked first), answering
// and closing.
#include <string>
#include <vector>

#include "MailWindowsTest.h"
#include "ui/UIBitmapButton.h"
#include "ui/UIScrollBar.h"
#include "ui/UITextButton.h"
#include "wnd/UITarvoContentsWnd.h"
#include "wnd/UITarvoEditCtrl3.h"
#include "wnd/UITarvoInboxWnd.h"

namespace {

constexpr std::uint64_t kGift = 3;

class ContentsTest : public MailWindowsTest {
 protected:
  // The list of box 0 with a gift of items and zeny; its title clicked and its contents arrived.
  UITarvoContentsWnd* ReadGift(int box = 0, std::uint8_t flags = 6, std::int64_t money = 1500,
                               const std::string& text = "Hello there") {
    UITarvoInboxWnd* inbox = OpenInbox(box, {{kGift, "Gift", "Alice", 0, flags, 3600}});
    ClickOn(inbox->TitleButton(0));
    FeedContents(
        box, kGift, text, money,
        (flags & 4) ? std::vector<std::pair<int, int>>{{2, kPotion}} : std::vector<std::pair<int, int>>{});
    Draw();
    return Contents();
  }
  static bool Usable(const UIBitmapButton* button) {
    return button && button->IsShown() && !button->IsDisabled();
  }
};

TEST_F(ContentsTest, ATitleClickOpensTheMailWithItsTextItemsAndZeny) {
  UITarvoContentsWnd* contents = ReadGift();
  ASSERT_EQ(Sent(0x09EA).size(), 1u);
  EXPECT_EQ(U64At(Sent(0x09EA)[0], 3), kGift);
  ASSERT_NE(contents, nullptr);
  EXPECT_EQ(contents->BodyBox()->GetText(), "Hello there");
  ASSERT_EQ(contents->Attachments().size(), 1u);
  EXPECT_EQ(contents->Attachments()[0].GetItemIdNumber(), kPotion);
  EXPECT_EQ(contents->Zeny(), 1500);
  EXPECT_TRUE(Usable(contents->ReceiveItemsButton()));
  EXPECT_TRUE(Usable(contents->ReceiveZenyButton()));
  EXPECT_TRUE(Usable(contents->ReplyButton()));
  EXPECT_TRUE(Usable(contents->DeleteButton()));
  EXPECT_EQ(g_tarvoSystemMgr.FindMail(0, kGift)->readFlag, 1);

  // The list takes nothing while the mail is open.
  ClearLogs();
  ClickOn(Inbox()->TitleButton(0));
  EXPECT_TRUE(Sent(0x09EA).empty());
}

TEST_F(ContentsTest, EachReceiveButtonAsksOnceAndGoesOnSuccess) {
  struct Case {
    int request, reply, button;
    std::uint8_t flag;
  };
  for (const Case& c : {Case{0x09F3, 0x09F4, UITarvoContentsWnd::kIdReceiveItems, 4},
                        Case{0x09F1, 0x09F2, UITarvoContentsWnd::kIdReceiveZeny, 2}}) {
    UITarvoContentsWnd* contents = ReadGift();
    ASSERT_NE(contents, nullptr);
    UIBitmapButton* button = c.button == UITarvoContentsWnd::kIdReceiveItems ? contents->ReceiveItemsButton()
                                                                             : contents->ReceiveZenyButton();
    ClearLogs();
    ClickOn(button);
    ClickOn(button);
    ASSERT_EQ(Sent(c.request).size(), 1u) << std::hex << c.request;
    ASSERT_EQ(Sent(c.request)[0].size(), 11u);
    EXPECT_EQ(U64At(Sent(c.request)[0], 2), kGift);
    EXPECT_EQ(Sent(c.request)[0][10], 0);
    // A refusal gives the button back for another try.
    FeedReceived(c.reply, kGift, 0, 1);
    EXPECT_TRUE(Usable(button));
    ClickOn(button);
    EXPECT_EQ(Sent(c.request).size(), 2u);
    FeedReceived(c.reply, kGift, 0, 0);
    Draw();
    EXPECT_FALSE(button->IsShown());
    EXPECT_EQ(g_tarvoSystemMgr.FindMail(0, kGift)->attachments & c.flag, 0);
    ClickOn(contents->DeleteButton());  // still attached: refused, and nothing is asked
    EXPECT_TRUE(boxes.empty());
    UIWindowMgr::GetInstance()->DeleteWindow(kTarvoContentsWnd);
    UIWindowMgr::GetInstance()->DeleteWindow(kTarvoInboxWnd);
    Draw();
  }
}

// Receiving one kind takes only its own button away, whatever the mail's flags say of the other: a
// mail listed with items alone whose contents carry money keeps its money and the button for it.
TEST_F(ContentsTest, ReceivingTheItemsLeavesTheMoneyButton) {
  UITarvoContentsWnd* contents = ReadGift(0, 4);
  ASSERT_NE(contents, nullptr);
  ASSERT_TRUE(Usable(contents->ReceiveZenyButton()));
  ClickOn(contents->ReceiveItemsButton());
  FeedReceived(0x09F4, kGift, 0, 0);
  Draw();
  EXPECT_FALSE(contents->ReceiveItemsButton()->IsShown());
  EXPECT_TRUE(Usable(contents->ReceiveZenyButton()));
  EXPECT_EQ(contents->Zeny(), 1500);
  ClearLogs();
  ClickOn(contents->ReceiveZenyButton());
  EXPECT_EQ(Sent(0x09F1).size(), 1u);
  FeedReceived(0x09F2, kGift, 0, 0);
  Draw();
  EXPECT_FALSE(contents->ReceiveZenyButton()->IsShown());
  EXPECT_EQ(contents->Zeny(), 0);
}

TEST_F(ContentsTest, DeletingIsRefusedWhileSomethingIsAttachedAndAskedOtherwise) {
  UITarvoContentsWnd* contents = ReadGift();
  ClearLogs();
  ClickOn(contents->DeleteButton());
  EXPECT_EQ(ChatLines(), (std::vector<std::string>{"chat M2612 64FFFF"}));
  EXPECT_TRUE(boxes.empty());

  FeedReceived(0x09F4, kGift, 0, 0);
  FeedReceived(0x09F2, kGift, 0, 0);
  ClearLogs();
  answers.push_back(kIdNo);
  ClickOn(contents->DeleteButton());
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "M356");
  EXPECT_TRUE(Sent(0x09F5).empty());
  EXPECT_EQ(Contents(), contents);

  answers.push_back(kIdYes);
  ClickOn(contents->DeleteButton());
  ASSERT_EQ(Sent(0x09F5).size(), 1u);
  EXPECT_EQ(U64At(Sent(0x09F5)[0], 3), kGift);
  EXPECT_EQ(Contents(), nullptr);
}

TEST_F(ContentsTest, ClosingForgetsTheOpenMailAndEmptiesTheSlots) {
  UITarvoContentsWnd* contents = ReadGift();
  EXPECT_EQ(g_clientState.CountMailAttachments(), 1);
  ClickAt(contents, contents->Width() - 14 + 3, 3 + 3);
  EXPECT_EQ(Contents(), nullptr);
  EXPECT_EQ(g_tarvoSystemMgr.m_readingMailId, 0u);
  EXPECT_EQ(g_clientState.CountMailAttachments(), 0);
  EXPECT_EQ(CountOf(2), -1) << "nothing goes to the inventory";
  // The list takes clicks again.
  ClickOn(Inbox()->TitleButton(0));
  EXPECT_EQ(Sent(0x09EA).size(), 2u);
}

TEST_F(ContentsTest, ReplyIsOfferedOnlyForAnswerableMailOfTheDefaultBox) {
  struct Case {
    int box;
    std::uint8_t flags;
    bool reply;
  };
  for (const Case& c : {Case{0, 0, true}, Case{0, 8, false}, Case{1, 0, false}, Case{2, 0, false}}) {
    UITarvoContentsWnd* contents = ReadGift(c.box, c.flags, 0);
    ASSERT_NE(contents, nullptr);
    EXPECT_EQ(contents->ReplyButton() != nullptr, c.reply) << c.box << " " << int(c.flags);
    EXPECT_EQ(contents->ReceiveItemsButton(), nullptr);
    EXPECT_EQ(contents->ReceiveZenyButton(), nullptr);
    if (c.reply) {
      ClearLogs();
      ClickOn(contents->ReplyButton());
      ASSERT_EQ(Sent(0x0A08).size(), 1u);
      EXPECT_EQ(TextAt(Sent(0x0A08)[0], 2, 24), "Alice");
    }
    UIWindowMgr::GetInstance()->DeleteWindow(kTarvoContentsWnd);
    UIWindowMgr::GetInstance()->DeleteWindow(kTarvoInboxWnd);
    Draw();
  }
}

TEST_F(ContentsTest, ALongTextIsCutToTheBoxsLimit) {
  UITarvoContentsWnd* contents = ReadGift(0, 0, 0, std::string(700, 'a'));
  ASSERT_NE(contents, nullptr);
  EXPECT_EQ(contents->BodyBox()->GetTextLength(), 500);
}

TEST_F(ContentsTest, TheTextsThinBarHasSmallArrowsAtItsEnds) {
  std::string text;
  for (int i = 0; i < 60; ++i) text += "line\n";
  UITarvoContentsWnd* contents = ReadGift(0, 0, 0, text);
  ASSERT_NE(contents, nullptr);
  UIScrollBar* bar = contents->BodyBox()->ScrollBar();
  ASSERT_NE(bar, nullptr);
  ASSERT_GT(bar->GetMax(), 40);
  ASSERT_EQ(bar->GetPos(), bar->GetMax()) << "the text is shown from its end, where the caret stands";
  const int page = bar->GetPage() - 1;
  // Presses at a distance from the bar's upper end: its 5-pixel arrow steps one row back, the track
  // below it a page.
  struct Case {
    int fromTop, change;
  } const cases[] = {{1, -1}, {4, -1}, {8, -page}, {12, -page}};
  for (const Case& c : cases) {
    const int before = bar->GetPos();
    ClickAt(bar, 2, c.fromTop);
    EXPECT_EQ(bar->GetPos() - before, c.change) << c.fromTop;
  }
  // The thumb spans the track between the two arrows, scaled by the rows shown.
  EXPECT_EQ(bar->GetThumbLength(), (bar->Height() - 10) * bar->GetPage() / bar->GetTotal());
}

}  // namespace
