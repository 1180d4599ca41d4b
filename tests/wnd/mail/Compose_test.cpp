// The compose window as a player uses it: opened by the server's reply with a recipient, the recipient
// checked by the server, the form's checks (recipient, title and text lengths, zeny and the postage),
// the mail handed to the game mode's request, attachments dragged in from the inventory and everything
// returned when the window closes.
#include <string>
#include <vector>

#include "MailWindowsTest.h"
#include "render/DCBitmap.h"
#include "ui/UIBitmapButton.h"
#include "ui/UIEditCtrl_Currency.h"
#include "ui/UIEditCtrl_Custom.h"
#include "ui/UIStaticText.h"
#include "ui/UiState.h"
#include "wnd/UIItemBaseWnd.h"
#include "wnd/UIItemWnd.h"
#include "wnd/UITarvoComposeWnd.h"
#include "wnd/UITarvoEditCtrl3.h"

namespace {

class ComposeTest : public MailWindowsTest {
 protected:
  UITarvoComposeWnd* OpenCompose(const std::string& name) {
    FeedCompose(name);
    Draw();
    ClearLogs();
    return Compose();
  }
  // The recipient confirmed by the server as "Bobby", character 4321.
  void Confirm(UITarvoComposeWnd* compose) {
    ClickOn(compose->ConfirmButton());
    FeedRecipient(4321, 7, 45, "Bobby");
    Draw();
    ClearLogs();
  }
  static InventoryItem Stack(int index, int itemId, int count) {
    InventoryItem item;
    item.Clear();
    item.index = index;
    item.SetItemId(itemId);
    item.count = count;
    item.identified = 1;
    return item;
  }
};

TEST_F(ComposeTest, TheServersReplyOpensTheWindowWithItsRecipient) {
  UITarvoComposeWnd* compose = OpenCompose("Bob");
  ASSERT_NE(compose, nullptr);
  EXPECT_EQ(compose->RecipientBox()->GetText(), "Bob");
  EXPECT_EQ(compose->TitleBox()->GetText(), "M3575");
  EXPECT_EQ(GetFocusWindow(), compose->BodyBox());
  EXPECT_FALSE(compose->CodeLabel()->IsShown());
}

TEST_F(ComposeTest, TheConfirmButtonChecksTheNameLengthBeforeAsking) {
  struct Case {
    std::string name;
    std::vector<std::string> chat;
    bool asked;
  };
  const std::string name23(23, 'n');
  for (const Case& c : {Case{"", {"chat M2595 64FFFF"}, false}, Case{name23, {}, true},
                        Case{name23 + "x", {"chat M2599 64FFFF"}, false}}) {
    UITarvoComposeWnd* compose = OpenCompose("");
    TypeInto(compose->RecipientBox(), c.name);
    ClickOn(compose->ConfirmButton());
    EXPECT_EQ(ChatLines(), c.chat) << c.name.size();
    ASSERT_EQ(Sent(0x0A13).size(), c.asked ? 1u : 0u) << c.name.size();
    if (c.asked) {
      ASSERT_EQ(Sent(0x0A13)[0].size(), 26u);
      EXPECT_EQ(TextAt(Sent(0x0A13)[0], 2, 24), c.name);
    }
    UIWindowMgr::GetInstance()->DeleteWindow(kTarvoComposeWnd);
    ClearLogs();
  }
}

TEST_F(ComposeTest, TheServersRecipientReplacesTheTypedOneAndTheMailGoesToIt) {
  UITarvoComposeWnd* compose = OpenCompose("bob");
  Confirm(compose);
  EXPECT_FALSE(compose->RecipientBox()->IsShown());
  EXPECT_FALSE(compose->ConfirmButton()->IsShown());
  EXPECT_TRUE(compose->ConfirmedNameBox()->IsShown());
  EXPECT_EQ(compose->ConfirmedNameBox()->GetText(), "Bobby");
  EXPECT_EQ(compose->LevelLabel()->GetText(), "Lv45");
  EXPECT_EQ(compose->CodeLabel()->GetText(), CClientState::MakeIdDisplayCode(4321));
  EXPECT_EQ(compose->RecipientId(), 4321u);
  // The read-only box of the server's name is drawn in a light grey.
  const UIWindow* confirmed = compose->ConfirmedNameBox();
  ASSERT_NE(confirmed->Surface(), nullptr);
  EXPECT_EQ(confirmed->Surface()->Pixel(confirmed->Width() - 3, 3) & 0xFFFFFFu, 0xF2F2F2u);

  g_clientState.m_money = 1000;
  TypeInto(compose->TitleBox(), "Hello");
  TypeInto(compose->BodyBox(), "Some text");
  TypeInto(compose->ZenyBox(), "300");
  ClickAt(compose, 226 + 5, 376 + 5);
  ASSERT_EQ(Sent(0x0A6E).size(), 1u);
  const Bytes mail = Sent(0x0A6E)[0];
  EXPECT_EQ(U16At(mail, 2), mail.size());
  EXPECT_EQ(TextAt(mail, 4, 24), "Bobby");
  EXPECT_EQ(U64At(mail, 52), 300u);
  EXPECT_EQ(U16At(mail, 60), 6u);
  EXPECT_EQ(U16At(mail, 62), 10u);
  EXPECT_EQ(U32At(mail, 64), 4321u);
  EXPECT_EQ(TextAt(mail, 68, 6), "Hello");
  EXPECT_EQ(TextAt(mail, 74, 10), "Some text");
  // The game mode closed the window; closing tells the server.
  EXPECT_EQ(Compose(), nullptr);
  EXPECT_EQ(Sent(0x0A03).size(), 1u);
}

TEST_F(ComposeTest, TheSendButtonRefusesAFormThatFailsAChecksWithOneLine) {
  struct Case {
    const char* what;
    std::string recipient;
    bool confirm;
    std::string title;
    std::string zeny;
    std::int32_t money;
    const char* line;  // null: the mail goes
  };
  const Case cases[] = {
      {"no recipient", "", false, "Hello", "0", 0, "chat M2595 64FFFF"},
      {"short title", "bob", true, "abc", "0", 0, "chat M2596 64FFFF"},
      {"unconfirmed", "bob", false, "Hello", "0", 0, "chat M2611 64FFFF"},
      {"more than owned", "bob", true, "Hello", "500", 499, "chat M2613 64FFFF"},
      {"postage on top", "bob", true, "Hello", "100", 101, "chat M2643 64FFFF"},
      {"49 costs nothing", "bob", true, "Hello", "49", 49, nullptr},
      {"50 costs one", "bob", true, "Hello", "50", 50, "chat M2643 64FFFF"},
      {"the untouched title", "bob", true, "", "0", 0, nullptr},
  };
  for (const Case& c : cases) {
    UITarvoComposeWnd* compose = OpenCompose(c.recipient);
    if (c.confirm) Confirm(compose);
    if (!c.title.empty()) TypeInto(compose->TitleBox(), c.title);
    TypeInto(compose->ZenyBox(), c.zeny);
    g_clientState.m_money = c.money;
    ClickAt(compose, 226 + 5, 376 + 5);
    if (c.line) {
      EXPECT_EQ(ChatLines(), (std::vector<std::string>{c.line})) << c.what;
      EXPECT_TRUE(Sent(0x0A6E).empty()) << c.what;
      EXPECT_EQ(Compose(), compose) << c.what << ": the form stays for another try";
      UIWindowMgr::GetInstance()->DeleteWindow(kTarvoComposeWnd);
    } else {
      EXPECT_TRUE(ChatLines().empty()) << c.what;
      EXPECT_EQ(Sent(0x0A6E).size(), 1u) << c.what;
    }
    Draw();
    ClearLogs();
  }
}

TEST_F(ComposeTest, ThePostageCountsEveryAttachedStack) {
  UITarvoComposeWnd* compose = OpenCompose("bob");
  Confirm(compose);
  for (int i = 0; i < 3; ++i) g_clientState.PutMailAttachment(Stack(10 + i, kPotion, 2));
  compose->SendMsg(nullptr, kWndMsgReadDataAgain);
  EXPECT_EQ(compose->Attachments().size(), 3u);
  TypeInto(compose->ZenyBox(), "10000");
  g_clientState.m_money = 17699;
  Draw();
  EXPECT_EQ(compose->Fee(), 7700);
  ClickAt(compose, 226 + 5, 376 + 5);
  EXPECT_EQ(ChatLines(), (std::vector<std::string>{"chat M2643 64FFFF"}));
  g_clientState.m_money = 17700;
  ClickAt(compose, 226 + 5, 376 + 5);
  EXPECT_EQ(Sent(0x0A6E).size(), 1u);
}

TEST_F(ComposeTest, StacksDraggedFromTheInventoryAreAskedForAndGoBackOnClose) {
  Hold(2, kPotion, 1);
  Hold(3, kApple, 5);
  auto* inventory = dynamic_cast<UIItemWnd*>(UIWindowMgr::GetInstance()->MakeWindow(kItemWnd));
  ASSERT_NE(inventory, nullptr);
  inventory->Move(0, 300);
  UITarvoComposeWnd* compose = OpenCompose("bob");
  Draw();
  const auto cell = [&](int column, int& x, int& y) {
    x = UIItemBaseWnd::kGridLeft + UIItemBaseWnd::kCell * column + 16;
    y = UIItemBaseWnd::kGridTop + 16;
    inventory->GetAbsolutePos(x, y);
  };
  int x = 0, y = 0, cx = 150, cy = 300;
  compose->GetAbsolutePos(cx, cy);
  // A single piece is asked for at once.
  cell(0, x, y);
  Drag(x, y, cx, cy);
  ASSERT_EQ(Sent(0x0A04).size(), 1u);
  EXPECT_EQ(U16At(Sent(0x0A04)[0], 2), 2u);
  EXPECT_EQ(U16At(Sent(0x0A04)[0], 4), 1u);
  // A larger stack asks for the count first.
  cell(1, x, y);
  Drag(x, y, cx, cy);
  EXPECT_EQ(Sent(0x0A04).size(), 1u);
  UIWindow* count = Window(kItemDropCntWnd);
  ASSERT_NE(count, nullptr);
  EXPECT_TRUE(count->IsShown());

  // What the server put in the slots goes back to the inventory when the window closes.
  g_clientState.RemoveInventoryItem(2, 1);
  g_clientState.PutMailAttachment(Stack(2, kPotion, 1));
  compose->SendMsg(nullptr, kWndMsgReadDataAgain);
  ClickAt(compose, compose->Width() - 14 + 3, 3 + 3);
  EXPECT_EQ(Compose(), nullptr);
  EXPECT_EQ(Sent(0x0A03).size(), 1u);
  EXPECT_EQ(CountOf(2), 1);
  EXPECT_EQ(g_clientState.CountMailAttachments(), 0);
}

TEST_F(ComposeTest, AnAttachmentCanBeDraggedBackOrLookedAt) {
  UITarvoComposeWnd* compose = OpenCompose("bob");
  g_clientState.PutMailAttachment(Stack(4, kApple, 3));
  compose->SendMsg(nullptr, kWndMsgReadDataAgain);
  Draw();
  // Between icons nothing is hit.
  EXPECT_EQ(compose->GetAttachmentAt(30 + 28, 320).index, 0);
  EXPECT_EQ(compose->GetAttachmentAt(30 + 10, 320).index, 4);
  int x = 30 + 10, y = 320;
  compose->GetAbsolutePos(x, y);
  RightClick(x, y);
  EXPECT_NE(Window(kItemCollectionWnd), nullptr);
  EXPECT_NE(IndexStarting("send 12 24 "), -1) << "the description shows the attachment";
  Press(x, y);
  ASSERT_NE(mode, nullptr);
  EXPECT_EQ(mode->m_dragObject.sourceWindow, 15);
  EXPECT_EQ(mode->m_dragObject.index, 4);
}

}  // namespace
