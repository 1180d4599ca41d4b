// The messenger: the friend and party lists from their packets on the two tabs, removing a friend and
// expelling a party member after the question, the lock that keeps clicks on rows from acting, and the
// sizes it snaps to.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "GuildWindowTest.h"
#include "actor/Pc.h"
#include "actor/Player.h"
#include "ui/UIBitmapButton.h"
#include "ui/UICheckBox.h"
#include "ui/UIPcGage.h"
#include "ui/UIRadioBtn.h"
#include "ui/WindowInfoStore.h"
#include "wnd/UIFriendOptionWnd.h"
#include "wnd/UIMessengerGroupWnd.h"
#include "world/World.h"

namespace {

class MessengerTest : public GuildWindowTest {
 protected:
  MessengerTest() {
    UIMessengerGroupWnd::Register();
    UIFriendOptionWnd::Register();
  }
  ~MessengerTest() override {
    if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->DestroyAllWindows();
    UnregisterWindowClass(kMessengerGroupWnd);
    UnregisterWindowClass(kFriendOptionWnd);
  }
  // The messenger opened on a tab through window 69, as the hot keys do.
  UIMessengerGroupWnd& OpenOn(int tab) {
    WindowInfoRecord* record = UIWindowMgr::GetInstance()->InfoStore().Find(kMessengerRecord);
    EXPECT_NE(record, nullptr);
    *record = WindowInfoRecord{};
    record->x = 300;
    record->y = 200;
    record->width = 140;
    record->height = 155;
    record->Field(kMessengerTabField) = tab;
    auto* w = dynamic_cast<UIMessengerGroupWnd*>(UIWindowMgr::GetInstance()->MakeWindow(kMessengerAuxWnd));
    EXPECT_NE(w, nullptr);
    return *w;
  }
  static Bytes Friends() {
    Bytes p = Packet(0x0201, 4 + 2 * 32);
    support::PutU16(p, 2, static_cast<std::uint16_t>(p.size()));
    Put32(p, 4, 2000005);
    Put32(p, 8, 150005);
    PutText(p, 12, "Ilse");
    Put32(p, 36, 2000006);
    Put32(p, 40, 150006);
    PutText(p, 44, "Odo");
    return p;
  }
  static Bytes Party() {
    Bytes p = Packet(0x00FB, 28 + 2 * 46);
    support::PutU16(p, 2, static_cast<std::uint16_t>(p.size()));
    PutText(p, 4, "Ripples");
    Put32(p, 28, static_cast<std::uint32_t>(kHeroAccount));
    PutText(p, 32, "Hero");
    PutText(p, 56, "prontera.gat");
    p[72] = 0;  // the leader
    Put32(p, 74, 2000002);
    PutText(p, 78, "Maren");
    PutText(p, 102, "prontera.gat");
    p[118] = 1;
    return p;
  }
  // A press on a row's name.
  void ClickRow(UIMessengerGroupWnd& w, int row) {
    ClickAt(&w, 24, UIMessengerGroupWnd::kListTop + UIMessengerGroupWnd::kRowHeight * row + 8);
  }
};

TEST_F(MessengerTest, AFriendIsRemovedOnlyAfterTheQuestionIsAnsweredYes) {
  Begin();
  UIMessengerGroupWnd& w = OpenOn(0);
  EXPECT_EQ(w.Tab(), UIMessengerGroupWnd::kFriendTab);
  // The record's 140 x 155 snaps to the smallest size.
  EXPECT_EQ(w.Width(), 166);
  EXPECT_EQ(w.Height(), 180);
  FeedAndPass(Friends());
  ASSERT_EQ(w.Entries().size(), 2u);
  EXPECT_EQ(w.Title(), "M102(2/40)");
  ClickRow(w, 1);
  EXPECT_EQ(w.Selected(), 1);
  for (int answer : {kIdNo, kIdYes}) {
    answers.push_back(answer);
    ClickOn(w.Button(4));
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().text, "M356");
  }
  const std::vector<Bytes> sent = Sent(0x0203);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(U32At(sent[0], 2), 2000006u);
  EXPECT_EQ(U32At(sent[0], 6), 150006u);
}

TEST_F(MessengerTest, ThePartyTabExpelsOthersOnlyAndTheLockKeepsRowClicksFromActing) {
  Begin();
  g_clientState.m_hp = 180;
  g_clientState.m_maxHp = 200;
  UIMessengerGroupWnd& w = OpenOn(0);
  FeedAndPass(Party());
  ClickOn(w.Radio(1));
  ASSERT_EQ(w.Tab(), UIMessengerGroupWnd::kPartyTab);
  ASSERT_EQ(w.Entries().size(), 2u);
  EXPECT_EQ(w.Title(), "M103(Ripples)");
  // The player's own row has its gauge; the other member's actor is not known here.
  EXPECT_EQ(w.Gauge(0)->X(), 25);
  EXPECT_EQ(w.Gauge(0)->Hp(), 180);
  EXPECT_LT(w.Gauge(1)->X(), 0);

  ClickRow(w, 0);  // the player: not expelled
  answers.push_back(kIdYes);
  ClickOn(w.Button(4));
  EXPECT_TRUE(Sent(0x0103).empty());
  ClickRow(w, 1);
  answers.push_back(kIdYes);
  ClickOn(w.Button(4));
  const std::vector<Bytes> sent = Sent(0x0103);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(U32At(sent[0], 2), 2000002u);
  EXPECT_EQ(TextAt(sent[0], 6, 24), "Maren");

  ASSERT_GT(w.Button(6)->X(), 0);
  ClickOn(w.Button(6));  // lock
  EXPECT_EQ(g_clientState.m_messengerLock, 1);
  EXPECT_GT(w.Button(5)->X(), 0);
  EXPECT_LT(w.Button(6)->X(), 0);
  RightClickAt(&w, 24, UIMessengerGroupWnd::kListTop + 8);
  EXPECT_EQ(Menu(), nullptr);
  ClickOn(w.Button(5));  // unlock
  EXPECT_EQ(g_clientState.m_messengerLock, 0);
  RightClickAt(&w, 24, UIMessengerGroupWnd::kListTop + UIMessengerGroupWnd::kRowHeight + 8);
  EXPECT_EQ(MenuTexts(), (std::vector<std::string>{"M129", "M2808", "M360", "M97", "M1532"}));
}

// A press on an online member's row hands the member to the game mode, which orders the aimed skill on
// it by the member list's rules; an offline member or no skill aimed (and no Shift) gives no order.
TEST_F(MessengerTest, APressOnAnOnlineMemberTargetsItWithTheAimedSkill) {
  struct Case {
    const char* name;
    int subMode;
    int skill;
    bool offline;
    bool ordered;
  } const cases[] = {
      {"a friendly skill aimed", 2, 28, false, true},
      {"nothing aimed", 0, 0, false, false},
      {"the member is offline", 2, 28, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Begin();
    UIMessengerGroupWnd& w = OpenOn(1);
    Bytes party = Party();
    party[119] = c.offline ? 1 : 0;  // Maren's state
    FeedAndPass(party);
    ASSERT_EQ(w.Entries().size(), 2u);
    mode->m_interactionMode = c.subMode;
    mode->m_interactionSkillId = c.skill;
    mode->actorMessages.clear();
    ClickRow(w, 1);
    EXPECT_EQ(w.Selected(), 1);
    std::vector<std::string> orders;
    for (const LoggedActorMsg& m : mode->actorMessages)
      if (m.message == CPlayer::kMsgSkillOnActor || m.message == CPlayer::kMsgAttackActor)
        orders.push_back(std::to_string(m.message) + " " + std::to_string(m.a1) + " " + std::to_string(m.a2));
    EXPECT_EQ(orders, c.ordered ? std::vector<std::string>{"41 2000002 28"} : std::vector<std::string>{});
    mode->m_interactionMode = 0;
    mode->m_interactionSkillId = 0;
    UIWindowMgr::GetInstance()->DestroyAllWindows();
    Stop();
  }
}

// Another party member's HP gauge shows under its row while the member is online and its actor is in
// the world: the party's HP packet fills it, and a reload (a tab switch) takes what the actor shows.
TEST_F(MessengerTest, AnOnlineMemberWhoseActorIsInTheWorldShowsItsHp) {
  struct Case {
    const char* name;
    bool actor;
    bool offline;
    bool shown;
  } const cases[] = {
      {"the actor is in the world", true, false, true},
      {"no actor", false, false, false},
      {"the member is offline", true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Begin();
    if (c.actor) {
      auto pc = std::make_unique<CPc>();
      pc->m_actorId = 2000002;
      mode->m_world->AddActor(std::move(pc));
    }
    UIMessengerGroupWnd& w = OpenOn(1);
    Bytes party = Party();
    party[119] = c.offline ? 1 : 0;  // Maren's state
    FeedAndPass(party);
    Bytes hp = AtTableLength(0x0106);
    Put32(hp, 2, 2000002);
    support::PutU16(hp, 6, 50);
    support::PutU16(hp, 8, 90);
    FeedAndPass(hp);
    for (int pass = 0; pass < 2; ++pass) {
      ASSERT_EQ(w.Entries().size(), 2u);
      if (c.shown) {
        EXPECT_EQ(w.Gauge(1)->X(), 25) << pass;
        EXPECT_EQ(w.Gauge(1)->Y(), 37 + UIMessengerGroupWnd::kRowHeight) << pass;
        EXPECT_EQ(w.Gauge(1)->Hp(), 50) << pass;
        EXPECT_EQ(w.Gauge(1)->MaxHp(), 90) << pass;
      } else {
        EXPECT_LT(w.Gauge(1)->X(), 0) << pass;
      }
      ClickOn(w.Radio(0));
      ClickOn(w.Radio(1));
    }
    UIWindowMgr::GetInstance()->DestroyAllWindows();
    Stop();
  }
}

// The wide HP packet (0x080E) carries unsigned values: one beyond the signed range is held at the
// largest, as over the member's actor, and is never shown below zero.
TEST_F(MessengerTest, AWideHpBeyondTheSignedRangeIsHeldAtTheLargest) {
  Begin();
  auto pc = std::make_unique<CPc>();
  pc->m_actorId = 2000002;
  mode->m_world->AddActor(std::move(pc));
  UIMessengerGroupWnd& w = OpenOn(1);
  FeedAndPass(Party());
  struct Case {
    std::uint32_t hp, maxHp;
    std::int32_t shownHp, shownMax;
    const char* text;
  } const cases[] = {
      {50, 90, 50, 90, "50/90"},
      {3000000000u, 4000000000u, INT32_MAX, INT32_MAX, "2147483647/2147483647"},
      {1000, 0xFFFFFFFFu, 1000, INT32_MAX, "1000/2147483647"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Bytes hp = AtTableLength(0x080E);
    Put32(hp, 2, 2000002);
    Put32(hp, 6, c.hp);
    Put32(hp, 10, c.maxHp);
    FeedAndPass(hp);
    EXPECT_EQ(w.Gauge(1)->Hp(), c.shownHp);
    EXPECT_EQ(w.Gauge(1)->MaxHp(), c.shownMax);
    w.Invalidate();
    w.UpdateSurface();
    const std::vector<std::string>& drawn = w.DrawnTexts();
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), c.text), drawn.end());
  }
  UIWindowMgr::GetInstance()->DestroyAllWindows();
  Stop();
}

TEST_F(MessengerTest, ResizingSnapsToRowsAndHoldsTheLimits) {
  Begin();
  UIMessengerGroupWnd& w = OpenOn(0);
  FeedAndPass(Friends());
  struct Case {
    int width, height;
    int expectW, expectH;
  } const cases[] = {{300, 400, 235, 180}, {100, 100, 166, 180}, {200, 5000, 189, 180}};
  for (const Case& c : cases) {
    w.SendMsg(nullptr, kWndMsgResize, UIFrameWnd::kResizeDirection, c.width, c.height);
    EXPECT_EQ(w.Width(), c.expectW) << c.width;
    EXPECT_EQ(w.Height(), c.expectH) << c.height;
    EXPECT_EQ(w.Button(0)->Y(), w.Height() - 40);
  }
}

TEST_F(MessengerTest, TheSideButtonTogglesTheFriendOptionsWhoseBoxesKeepTheWhisperOptions) {
  Begin();
  g_clientState.m_isShowWhisperWnd = 1;
  g_clientState.m_isShowWhisperWnd_Friend = 0;
  UIMessengerGroupWnd& w = OpenOn(0);
  ClickOn(w.Button(3));
  auto* options = dynamic_cast<UIFriendOptionWnd*>(UIWindowMgr::GetInstance()->GetWindow(kFriendOptionWnd));
  ASSERT_NE(options, nullptr);
  EXPECT_EQ(options->X(), w.X() + w.Width() + 2);
  EXPECT_EQ(options->Box(0)->GetCheck(), 1);
  EXPECT_EQ(options->Box(1)->GetCheck(), 0);
  ClickOn(options->Box(0));
  ClickOn(options->Box(1));
  EXPECT_EQ(g_clientState.m_isShowWhisperWnd, 0);
  EXPECT_EQ(g_clientState.m_isShowWhisperWnd_Friend, 1);
  ClickOn(w.Button(3));
  Flush();
  EXPECT_EQ(UIWindowMgr::GetInstance()->GetWindow(kFriendOptionWnd), nullptr);
}

TEST_F(MessengerTest, EachTabsHotKeyShowsItsTabOrClosesTheMessengerShownOnIt) {
  Begin();
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  constexpr int kClosed = -1;
  struct Case {
    int open;  // the tab the messenger is open on, or closed
    int key;   // the tab of the hot key pressed
    int shown;
  } const cases[] = {
      {kClosed, 1, 1}, {kClosed, 0, 0}, {0, 1, 1}, {1, 0, 0}, {1, 1, kClosed}, {0, 0, kClosed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.open) + " " + std::to_string(c.key));
    if (c.open != kClosed) OpenOn(c.open);
    mgr->RunHotKeyBehavior(c.key == 0 ? kHotKeyMessengerFriends : kHotKeyMessengerGuild);
    Flush();
    auto* w = dynamic_cast<UIMessengerGroupWnd*>(mgr->GetWindow(kMessengerGroupWnd));
    if (c.shown == kClosed) {
      EXPECT_EQ(w, nullptr);
    } else {
      ASSERT_NE(w, nullptr);
      EXPECT_EQ(w->Tab(), c.shown);
      EXPECT_EQ(w->Title().find(GetMessageText(c.shown == 0 ? 102 : 103)), 0u);
    }
    mgr->DeleteWindow(kMessengerAuxWnd);
    Flush();
  }
}

}  // namespace
