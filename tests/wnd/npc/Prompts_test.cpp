// The accept prompts as the server's questions open them: each shows its question, answers with Enter
// (or OK) and cancel through the request of the game mode, sends nothing on Escape or another button,
// and comes back from a replay snapshot's records; the adoption's two steps; the star place's two
// questions; the bind-on-equip prompt's own packet.
#include <cstring>
#include <string>
#include <vector>

#include "NpcWindowsTest.h"
#include "net/VelConnection.h"
#include "state/ClientState.h"
#include "support/ScriptedPeer.h"
#include "support/net/DialPeer.h"
#include "ui/UITextViewer.h"
#include "wnd/UIBabyAcceptWnd.h"
#include "wnd/UIExchangeAcceptWnd.h"
#include "wnd/UIJoinGuildAcceptWnd.h"
#include "wnd/UIJoinPartyAcceptWnd.h"
#include "wnd/UIStarPlaceAcceptWnd.h"

namespace {

class PromptsTest : public NpcWindowsTest {
 protected:
  PromptsTest() {
    LoadTextsWith({{818, "(%s) would be your friend."}});
    StartTalk();
  }
  static UIChooseSellBuyWnd* Prompt(int id) { return Open<UIChooseSellBuyWnd>(id); }
  // The question without the viewer's line breaks.
  static std::string Question(int id) {
    const UIChooseSellBuyWnd* prompt = Prompt(id);
    return prompt ? prompt->Question() : std::string("(closed)");
  }
};

// A question of the server and what the answer looks like.
struct PromptCase {
  const char* what;
  int packet;
  int window;
  std::string question;
  int answer;               // the request the answer sends
  std::size_t answerAt;     // where its yes (1) or no (0) stands
  std::size_t answerWidth;  // 1 or 4 bytes
  std::uint32_t askedId;    // the first value the request carries back
};

Bytes PromptPacket(const PromptCase& c) {
  Bytes p = GamePacketsTest::AtTableLength(c.packet);
  const auto put32 = [&p](std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) p[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
  };
  switch (c.packet) {
    case 0x00FE:  // party invitation: party id, party name
    case 0x016A:  // guild invitation: guild id, guild name
      put32(2, 4321);
      std::memcpy(p.data() + 6, "Pond Club", 9);
      break;
    default:  // friend request, marriage proposal: two ids, a name
      put32(2, 4321);
      put32(6, 8765);
      std::memcpy(p.data() + 10, "Maren", 5);
      break;
  }
  return p;
}

TEST_F(PromptsTest, EachPromptAsksAndAnswersWithEnterOrCancelAndNothingOnEscape) {
  const PromptCase cases[] = {
      {"party", 0x00FE, kJoinPartyAcceptWnd, "(Pond Club)M94", 0x02C7, 6, 1, 0},
      {"guild", 0x016A, kJoinGuildAcceptWnd, "(Pond Club)M377", 0x016B, 6, 4, 4321},
      {"friend", 0x0207, kJoinFriendAcceptWnd, "(Maren) would be your friend.", 0x0208, 10, 4, 4321},
      {"marriage", 0x01E2, kCoupleAcceptWnd, "(Maren)M737", 0x01E3, 10, 4, 4321},
  };
  for (const PromptCase& c : cases) {
    SCOPED_TRACE(c.what);
    for (const unsigned key :
         {static_cast<unsigned>(plat::kVkReturn), static_cast<unsigned>(plat::kVkEscape), 0u}) {
      SCOPED_TRACE(key);
      connection.sent.clear();
      FeedAndPass(PromptPacket(c));
      ASSERT_NE(Prompt(c.window), nullptr);
      std::string question = Question(c.window);
      EXPECT_EQ(question, c.question);
      // A button of another window's does nothing.
      Prompt(c.window)->SendMsg(nullptr, kWndMsgNotice, UIChooseSellBuyWnd::kIdSell);
      EXPECT_TRUE(connection.sent.empty());
      if (key != 0)
        Key(key);
      else
        ClickOn(ChildById(Prompt(c.window), kIdCancel));
      Flush();
      EXPECT_EQ(Prompt(c.window), nullptr) << "closed";
      const std::vector<Bytes> sent = Requests(c.answer);
      if (key == plat::kVkEscape) {
        EXPECT_TRUE(sent.empty()) << "Escape answers nothing";
        continue;
      }
      ASSERT_EQ(sent.size(), 1u);
      const Bytes& r = sent[0];
      const std::uint32_t yes = c.answerWidth == 1 ? r[c.answerAt] : U32At(r, c.answerAt);
      EXPECT_EQ(yes, key == plat::kVkReturn ? 1u : 0u);
      if (c.askedId) {
        EXPECT_EQ(U32At(r, 2), c.askedId);
      }
    }
  }
}

TEST_F(PromptsTest, AnAdoptionIsAnsweredOnlyAtItsSecondStep) {
  PromptCase adoption{"adoption", 0x01F6, kBabyAcceptWnd, "(Maren)M794", 0x01F7, 10, 4, 4321};
  FeedAndPass(PromptPacket(adoption));
  EXPECT_EQ(Question(kBabyAcceptWnd), "(Maren)M794");
  Key(plat::kVkReturn);
  Flush();
  EXPECT_TRUE(Requests(0x01F7).empty()) << "the first yes only asks again";
  EXPECT_EQ(Prompt(kBabyAcceptWnd), nullptr);
  EXPECT_EQ(Question(kBabyAcceptWnd2), "M888");
  Key(plat::kVkReturn);
  ASSERT_EQ(Requests(0x01F7).size(), 1u);
  EXPECT_EQ(U32At(Requests(0x01F7)[0], 10), 1u);
  Flush();
  EXPECT_EQ(Prompt(kBabyAcceptWnd2), nullptr);
  // Refused at the first step: answered at once.
  connection.sent.clear();
  FeedAndPass(PromptPacket(adoption));
  ClickOn(ChildById(Prompt(kBabyAcceptWnd), kIdCancel));
  ASSERT_EQ(Requests(0x01F7).size(), 1u);
  EXPECT_EQ(U32At(Requests(0x01F7)[0], 10), 0u);
  Flush();
  EXPECT_EQ(Prompt(kBabyAcceptWnd2), nullptr);
}

TEST_F(PromptsTest, TheStarPlaceAsksByItsKindAndCancelOnlyCloses) {
  for (const int kind : {10, 3}) {
    SCOPED_TRACE(kind);
    connection.sent.clear();
    Bytes p = AtTableLength(0x0253);
    p[2] = static_cast<std::uint8_t>(kind);
    FeedAndPass(p);
    EXPECT_EQ(Question(kStarPlaceAcceptWnd), kind == 10 ? "M1263" : "M1028");
    Key(plat::kVkReturn);
    ASSERT_EQ(Requests(0x0254).size(), 1u);
    EXPECT_EQ(Requests(0x0254)[0][2], kind);
    Flush();
  }
  connection.sent.clear();
  FeedAndPass(AtTableLength(0x0253));
  ClickOn(ChildById(Prompt(kStarPlaceAcceptWnd), kIdCancel));
  Flush();
  EXPECT_EQ(Prompt(kStarPlaceAcceptWnd), nullptr);
  EXPECT_TRUE(connection.sent.empty());
}

TEST_F(PromptsTest, AGuildNameIsShownCutTo259Bytes) {
  UIWindow* prompt = Mgr().MakeWindow(kJoinGuildAcceptWnd);
  const std::string name(300, 'G');
  prompt->SendMsg(nullptr, UIJoinGuildAcceptWnd::kMsgInvite, 7, V(name.c_str()));
  EXPECT_EQ(Question(kJoinGuildAcceptWnd), "(" + std::string(259, 'G') + ")M377");
}

TEST_F(PromptsTest, PromptsComeBackFromTheirSnapshotRecords) {
  struct Case {
    int window;
    int message;  // the opening message: (id, name), the friend's (a, b, name), the star's (kind)
    std::string question;
  };
  const Case cases[] = {
      {kJoinPartyAcceptWnd, UIJoinPartyAcceptWnd::kMsgInvite, "(Pond Club)M94"},
      {kJoinGuildAcceptWnd, UIJoinGuildAcceptWnd::kMsgInvite, "(Pond Club)M377"},
      {kJoinFriendAcceptWnd, 95, "(Pond Club) would be your friend."},
      {kBabyAcceptWnd, UIBabyAcceptWnd::kMsgRequest, "(Pond Club)M794"},
      {kStarPlaceAcceptWnd, UIStarPlaceAcceptWnd::kMsgKind, "M1263"},
      {kExchangeAcceptWnd, UIExchangeAcceptWnd::kMsgRequest, "(Pond Club)M93"},
  };
  const char* name = "Pond Club";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    UIWindow* prompt = Mgr().MakeWindow(c.window);
    if (c.window == kStarPlaceAcceptWnd)
      prompt->SendMsg(nullptr, c.message, 10);
    else if (c.window == kJoinFriendAcceptWnd)
      prompt->SendMsg(nullptr, c.message, 1, 2, V(name));
    else if (c.window == kExchangeAcceptWnd)
      prompt->SendMsg(nullptr, c.message, V(name), 0, 0);
    else
      prompt->SendMsg(nullptr, c.message, 1, V(name));
    std::vector<std::uint8_t> records;
    prompt->GetStateRecords(records);
    Mgr().DeleteWindow(c.window);
    Flush();
    prompt = Mgr().MakeWindow(c.window);
    EXPECT_EQ(Question(c.window), "deal");
    prompt->SendMsg(nullptr, kWndMsgStateRecords, V(records.data()),
                    static_cast<std::int64_t>(records.size()));
    EXPECT_EQ(Question(c.window), c.question);
    Mgr().DeleteWindow(c.window);
    Flush();
  }
  EXPECT_EQ(mode->m_tradePartnerName, "Pond Club") << "the trade prompt names the partner again";
  // The marriage prompt keeps its records to itself.
  UIWindow* couple = Mgr().MakeWindow(kCoupleAcceptWnd);
  couple->SendMsg(nullptr, 90, 1, V(name));
  std::vector<std::uint8_t> records;
  couple->GetStateRecords(records);
  Mgr().DeleteWindow(kCoupleAcceptWnd);
  Flush();
  couple = Mgr().MakeWindow(kCoupleAcceptWnd);
  couple->SendMsg(nullptr, kWndMsgStateRecords, V(records.data()), static_cast<std::int64_t>(records.size()));
  EXPECT_EQ(Question(kCoupleAcceptWnd), "deal");
}

TEST_F(PromptsTest, TheStarPlaceKindComesBackWhole) {
  // Kind 266 is not kind 10: its low byte alone would ask the other question.
  UIWindow* prompt = Mgr().MakeWindow(kStarPlaceAcceptWnd);
  prompt->SendMsg(nullptr, UIStarPlaceAcceptWnd::kMsgKind, 266);
  EXPECT_EQ(Question(kStarPlaceAcceptWnd), "M1028");
  std::vector<std::uint8_t> records;
  prompt->GetStateRecords(records);
  // Begin, the kind with four bytes, end.
  ASSERT_EQ(records.size(), 6u + 10u + 6u);
  EXPECT_EQ(records[6] | records[7] << 8, 21702);
  EXPECT_EQ(records[8], 4);
  Mgr().DeleteWindow(kStarPlaceAcceptWnd);
  Flush();
  prompt = Mgr().MakeWindow(kStarPlaceAcceptWnd);
  prompt->SendMsg(nullptr, kWndMsgStateRecords, V(records.data()), static_cast<std::int64_t>(records.size()));
  EXPECT_EQ(Question(kStarPlaceAcceptWnd), "M1028");
}

TEST_F(PromptsTest, TheMergePromptSellsForTheSecondCurrencyAndEmptiesTheShopLists) {
  UIWindow* prompt = Mgr().MakeWindow(kMixAcceptWnd);
  prompt->SendMsg(nullptr, 91, 1);
  EXPECT_EQ(Question(kMixAcceptWnd), "M1584");
  ClickOn(ChildById(prompt, kIdCancel));
  Flush();
  EXPECT_TRUE(connection.sent.empty());
  InventoryItem ore;
  ore.index = 7;
  ore.count = 3;
  ore.identified = 1;
  ore.SetItemId(994);
  g_clientState.AddInventoryItem(ore, true);
  ore.count = 2;
  g_clientState.AddToSellList(ore);
  ASSERT_EQ(g_clientState.GetShopSellItemCount(), 1);
  prompt = Mgr().MakeWindow(kMixAcceptWnd);
  prompt->SendMsg(nullptr, 91, 1);
  Key(plat::kVkReturn);
  ASSERT_EQ(Requests(0x07E4).size(), 1u);
  const Bytes sent = Requests(0x07E4)[0];
  EXPECT_EQ(U32At(sent, 8), 1u);
  EXPECT_EQ(U16At(sent, 12), 7);
  EXPECT_EQ(U16At(sent, 14), 2);
  EXPECT_EQ(g_clientState.GetShopSellItemCount(), 0);
  Flush();
  EXPECT_EQ(Prompt(kMixAcceptWnd), nullptr);
  g_clientState.m_inventory.clear();
}

class BindPromptTest : public PromptsTest {
 protected:
  void SetUp() override { ASSERT_TRUE(support::DialVelConnection(peer)); }
  void TearDown() override { CVelConnection::GetInstance()->Disconnect(); }
  support::ScriptedPeer peer;
};

TEST_F(BindPromptTest, EquippingABoundItemAsksFirstAndOkSendsTheEquipRequestItself) {
  InventoryItem hat;
  hat.index = 5;
  hat.count = 1;
  hat.type = 4;
  hat.identified = 1;
  hat.location = 0x0100;
  hat.bindType = 1;
  hat.SetItemId(2220);
  g_clientState.AddInventoryItem(hat, true);
  mode->SendMsg(19, 5, 0x0100);
  ASSERT_NE(Prompt(kYourItemWnd), nullptr);
  EXPECT_EQ(Question(kYourItemWnd), "M1327");
  EXPECT_TRUE(connection.sent.empty()) << "nothing through the game mode";
  Key(plat::kVkReturn);
  CVelConnection::GetInstance()->Poll();
  Bytes sent;
  ASSERT_TRUE(peer.ReadExactly(8, &sent));
  EXPECT_EQ(sent, (Bytes{0x98, 0x09, 0x05, 0x00, 0x00, 0x01, 0x00, 0x00}));
  Flush();
  EXPECT_EQ(Prompt(kYourItemWnd), nullptr);
  // Cancel sends nothing.
  clock.Advance(2000);
  mode->SendMsg(19, 5, 0x0100);
  ClickOn(ChildById(Prompt(kYourItemWnd), kIdCancel));
  CVelConnection::GetInstance()->Poll();
  EXPECT_TRUE(peer.ReadAvailable(30).empty());
  g_clientState.m_inventory.clear();
}

}  // namespace

namespace {

// The NPC shop's buy-or-sell choice (its class registered with the in-game windows, so here by hand).
TEST_F(PromptsTest, TheShopChoiceAsksBuyOrSellAndHidesWhileTheShopRuns) {
  UIChooseSellBuyWnd::Register();
  struct Case {
    unsigned key;  // a key, or 0 for a click on the button
    int button;
    int sellByte;  // 0x00C5's choice, or -1 for none
  };
  const Case cases[] = {{plat::kVkReturn, UIChooseSellBuyWnd::kIdBuy, 0},
                        {0, UIChooseSellBuyWnd::kIdSell, 1},
                        {0, kIdCancel, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    connection.sent.clear();
    Feed6(0x00C4, kTalkNpc);
    UIChooseSellBuyWnd* choice = Prompt(kChooseSellBuyWnd);
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->Question(), "M92");
    EXPECT_EQ(choice->StoredValue(), static_cast<std::int32_t>(kTalkNpc));
    if (c.key)
      Key(c.key);
    else
      ClickOn(ChildById(choice, c.button));
    Flush();
    if (c.sellByte < 0) {
      EXPECT_TRUE(Requests(0x00C5).empty());
      EXPECT_EQ(Prompt(kChooseSellBuyWnd), nullptr) << "cancel ends the NPC talk";
      EXPECT_EQ(mode->m_worldClickLock, 0);
      continue;
    }
    ASSERT_EQ(Requests(0x00C5).size(), 1u);
    EXPECT_EQ(U32At(Requests(0x00C5)[0], 2), kTalkNpc);
    EXPECT_EQ(Requests(0x00C5)[0][6], c.sellByte);
    ASSERT_EQ(Prompt(kChooseSellBuyWnd), choice) << "hidden, still made";
    EXPECT_FALSE(choice->IsShown());
    Mgr().DeleteWindow(kChooseSellBuyWnd);
    Flush();
  }
  UnregisterWindowClass(kChooseSellBuyWnd);
}

}  // namespace
