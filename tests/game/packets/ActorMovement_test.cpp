// The actor movement, vanish and action packets through the game mode's connection: walks on server
// time, the player's accepted walk and its round trip, cells put straight, the four ways of leaving the
// view (with the player's own death), and the action records with their delays and remarks.
#include "actor/Npc.h"
#include "core/WindowIds.h"
#include "game/GameGlobals.h"
#include "game/packets/ActorPacketsTest.h"
#include "res/ServiceSettings.h"
#include "state/ClientState.h"
#include "state/StateRandom.h"
#include "ui/UIWindowMgr.h"
#include "ui/WindowFactory.h"

namespace {

constexpr int kDeathWindows[] = {kQuitWnd,     kSayDialogWnd,    kChooseWnd,  kChooseSellBuyWnd,
                                 kItemShopWnd, kItemPurchaseWnd, kItemSellWnd};

class ActorMovementTest : public ActorPacketsTest {
 protected:
  ActorMovementTest() {
    for (int id : Windows()) {
      WindowClass c;
      c.make = [this](int windowId, int) { return new GameRecordingWnd(windowId, log); };
      RegisterWindowClass(id, c);
    }
  }
  ~ActorMovementTest() override {
    Stop();
    for (int id : Windows()) UnregisterWindowClass(id);
  }
  static std::vector<int> Windows() {
    std::vector<int> ids(std::begin(kDeathWindows), std::end(kDeathWindows));
    ids.push_back(kEscOptionWnd);
    ids.push_back(kMerchantItemShopWnd);
    return ids;
  }
  CGameActor* Monster(std::uint32_t id, int x, int y) { return StandMonster(id, x, y); }
  static Bytes Move(std::uint32_t id, int x0, int y0, int x1, int y1, std::uint32_t tick) {
    Bytes p = Make(0x0086, 16, false);
    Put(p, 2, 4, id);
    PutMove(p, 6, x0, y0, x1, y1, 8, 8);
    Put(p, 12, 4, tick);
    return p;
  }
  static Bytes Vanish(std::uint32_t id, int type) {
    Bytes p = Make(0x0080, 7, false);
    Put(p, 2, 4, id);
    Put(p, 6, 1, type);
    return p;
  }
  static Bytes Action(std::uint32_t source, std::uint32_t target, int damage, int type,
                      std::uint32_t attackMs = 0, std::uint32_t damageMs = 0) {
    Bytes p = Make(0x008A, 29, false);
    Put(p, 2, 4, source);
    Put(p, 6, 4, target);
    Put(p, 10, 4, 777);
    Put(p, 14, 4, attackMs);
    Put(p, 18, 4, damageMs);
    Put(p, 22, 2, damage);
    Put(p, 24, 2, 3);
    Put(p, 26, 1, type);
    Put(p, 27, 2, -5);
    return p;
  }
  bool Open(int id) const { return UIWindowMgr::GetInstance()->GetWindow(id) != nullptr; }
};

TEST_F(ActorMovementTest, WalksRunOnServerTime) {
  StartOnGrid();
  // The player's walk accepted: 19 06 41 90 64 88 is (100, 100) to (100, 100), sub-cell (8, 8).
  DebugLineOn = true;
  g_walkRequestTime = plat::TimeGetTime();
  clock.Advance(120);
  Bytes ack = Make(0x0087, 12, false);
  Put(ack, 2, 4, 9000);
  const std::uint8_t packed[6] = {0x19, 0x06, 0x41, 0x90, 0x64, 0x88};
  for (int i = 0; i < 6; ++i) ack[static_cast<std::size_t>(6 + i)] = packed[i];
  FeedAndPass(ack);
  DebugLineOn = false;
  const auto moves = mode->ActorMessages(0);
  ASSERT_EQ(moves.size(), 1u);
  const LoggedActorMsg& toPlayer = moves[0];
  EXPECT_EQ(toPlayer.actor, mode->m_world->player);
  EXPECT_EQ(toPlayer.move.startTick, 9000);
  EXPECT_EQ(toPlayer.move.startX, 100);
  EXPECT_EQ(toPlayer.move.startY, 100);
  EXPECT_EQ(toPlayer.move.destX, 100);
  EXPECT_EQ(toPlayer.move.destY, 100);
  EXPECT_EQ(toPlayer.move.startSubX, 8);
  EXPECT_EQ(toPlayer.move.startSubY, 8);
  EXPECT_EQ(WalkPingMs, 120);

  // 0x0086 for an unknown id 500 ms ahead: the clock moves, no actor is made.
  const std::uint32_t now = g_clientState.GetTicksSinceStamp();
  FeedAndPass(Move(555, 1, 1, 2, 2, now + 500));
  EXPECT_GT(g_clientState.GetTicksSinceStamp(), now);
  EXPECT_EQ(Actor(555), nullptr);
  EXPECT_EQ(mode->ActorMessages(0).size(), 1u);

  // A known monster walks: message 0 to it, and it walks toward the cell.
  CGameActor* monster = Monster(600, 10, 10);
  ASSERT_NE(monster, nullptr);
  FeedAndPass(Move(600, 10, 10, 14, 10, g_clientState.GetTicksSinceStamp()));
  ASSERT_EQ(mode->ActorMessages(0).size(), 2u);
  EXPECT_EQ(monster->m_state, kActorWalking);
  EXPECT_EQ(monster->m_destCellX, 14);
  // A destination off the grid (cells up to 1023): no path, the monster stands.
  FeedAndPass(Move(600, 10, 10, 1023, 1023, g_clientState.GetTicksSinceStamp()));
  EXPECT_EQ(monster->m_state, kActorIdle);
  // 0x0088 puts it on a cell; 0x08CD with the flag.
  Bytes slide = Make(0x0088, 10, false);
  Put(slide, 2, 4, 600);
  Put(slide, 6, 2, 12);
  Put(slide, 8, 2, 11);
  FeedAndPass(slide);
  Put(slide, 0, 2, 0x08CD);
  Put(slide, 6, 2, 0xFFFF);  // -1: off the grid
  FeedAndPass(slide);
  const auto slides = mode->ActorMessages(19);
  ASSERT_EQ(slides.size(), 2u);
  EXPECT_EQ(slides[0].a1, 12);
  EXPECT_EQ(slides[0].a2, 11);
  EXPECT_EQ(slides[0].a4, 0);
  EXPECT_EQ(slides[1].a1, -1);
  EXPECT_EQ(slides[1].a4, 1);
}

TEST_F(ActorMovementTest, ActionRecordsDelaysAndIgnoredDamage) {
  StartOnGrid();
  CGameActor* monster = Monster(700, 10, 10);
  ASSERT_NE(monster, nullptr);
  struct Case {
    int type;
    std::uint32_t attackMs, damageMs;
    std::int32_t attack, damage;
  };
  const Case cases[] = {
      {0, 0, 0, 1440, 0}, {4, 0, 0, 1440, 0}, {8, 0, 0, 1440, 1440}, {8, 300, 200, 300, 200}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    mode->actorMessages.clear();
    FeedAndPass(Action(700, 1, -12, c.type, c.attackMs, c.damageMs));
    const auto sent = mode->ActorMessages(11);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].actor, monster);
    EXPECT_EQ(sent[0].action.attackMs, c.attack);
    EXPECT_EQ(sent[0].action.damageMs, c.damage);
    EXPECT_EQ(sent[0].action.damage, -12);
    EXPECT_EQ(sent[0].action.secondDamage, -5);
    EXPECT_EQ(sent[0].action.hitCount, 3);
    EXPECT_EQ(sent[0].action.slideX, -1);
    EXPECT_EQ(sent[0].action.targetId, 1);
  }
  // Damage -30000: nothing at all, no remark either.
  mode->actorMessages.clear();
  log.events.clear();
  FeedAndPass(Action(700, 2, -30000, 0));
  EXPECT_TRUE(mode->actorMessages.empty());
  EXPECT_TRUE(log.With("chat").empty());
  // The short layout: fixed delays and the packet's two cell values.
  Bytes shortOne = Make(0x008B, 23, false);
  Put(shortOne, 2, 4, 700);
  Put(shortOne, 14, 2, 5);
  Put(shortOne, 16, 2, 6);
  Put(shortOne, 18, 2, 40);
  Put(shortOne, 22, 1, 8);
  FeedAndPass(shortOne);
  ASSERT_EQ(mode->ActorMessages(11).size(), 1u);
  const AttackRecord r = mode->ActorMessages(11)[0].action;
  EXPECT_EQ(r.attackMs, 432);
  EXPECT_EQ(r.damageMs, 288);
  EXPECT_EQ(r.slideX, 5);
  EXPECT_EQ(r.slideY, 6);
  EXPECT_EQ(r.damage, 40);
  // 0x08C8 reads its flag and shifted fields.
  Bytes flagged = Make(0x08C8, 34, false);
  Put(flagged, 2, 4, 700);
  Put(flagged, 22, 4, 100000);
  Put(flagged, 26, 1, 1);
  Put(flagged, 27, 2, 2);
  Put(flagged, 29, 1, 10);
  Put(flagged, 30, 4, 7);
  mode->actorMessages.clear();
  FeedAndPass(flagged);
  ASSERT_EQ(mode->ActorMessages(11).size(), 1u);
  const AttackRecord f = mode->ActorMessages(11)[0].action;
  EXPECT_EQ(f.damage, 100000);
  EXPECT_EQ(f.blueNumber, 1);
  EXPECT_EQ(f.hitCount, 2);
  EXPECT_EQ(f.actionType, 10);
  EXPECT_EQ(f.secondDamage, 7);
  // An unknown source: nothing.
  mode->actorMessages.clear();
  FeedAndPass(Action(999, 1, 5, 0));
  EXPECT_TRUE(mode->actorMessages.empty());
}

TEST_F(ActorMovementTest, MonsterRemarksKeepTheirBalloonUnderTheTalkSwitches) {
  std::vector<SeenChatLine> lines;
  WindowClass chat;
  chat.make = [&lines](int, int) { return new RecordingChatLines(lines); };
  RegisterWindowClass(kNewChatWnd, chat);
  StartOnGrid();
  UIWindowMgr::GetInstance()->MakeWindow(kNewChatWnd);
  // One attack remark for the monster job 1002.
  g_clientState.m_jobDisplayNames.assign(1100, nullptr);
  g_clientState.m_jobDisplayNames[1002] = "poring";
  const std::string table =
      "<enemy_monster_talk_table><poring><attack>Boing</attack></poring>"
      "</enemy_monster_talk_table>";
  g_clientState.m_monsterTalkXml.Parse(table.data(), table.data() + table.size());
  struct Case {
    int noTalk, noTalk2;
    bool chatLine;
  };
  const Case cases[] = {{0, 0, true}, {1, 0, false}, {0, 1, false}, {1, 1, false}};
  std::uint32_t id = 710;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.noTalk << c.noTalk2);
    // A fresh idle monster each time: an attack leaves it busy with its target.
    ++id;
    ASSERT_NE(Monster(id, 10, static_cast<int>(id - 700)), nullptr);
    mode->m_actorNames[id] = "Poring";
    g_clientState.m_isNoTalkMsg = c.noTalk;
    g_clientState.m_isNoTalkMsg2 = c.noTalk2;
    mode->actorMessages.clear();
    lines.clear();
    FeedAndPass(Action(id, 1, 5, 0));
    const auto balloons = mode->ActorMessages(7);
    ASSERT_EQ(balloons.size(), 1u) << "the balloon shows whatever the switches";
    EXPECT_EQ(balloons[0].text, "Poring : Boing");
    if (c.chatLine) {
      ASSERT_EQ(lines.size(), 1u);
      EXPECT_EQ(lines[0].text, "Poring : Boing");
      EXPECT_EQ(lines[0].colour, 0xFAFAFAu);
      EXPECT_EQ(lines[0].kind, 1);
    } else {
      EXPECT_TRUE(lines.empty());
    }
  }
  Stop();
  UnregisterWindowClass(kNewChatWnd);
}

TEST_F(ActorMovementTest, ThePlayersOwnDeath) {
  ScopedValue<int> service(ServiceType, 1);
  StartOnGrid();
  g_clientState.m_accountId = 2000001;
  for (int id : kDeathWindows) UIWindowMgr::GetInstance()->MakeWindow(id);
  ASSERT_TRUE(Open(kQuitWnd));
  FeedAndPass(Vanish(2000001, 1));
  for (int id : kDeathWindows) EXPECT_FALSE(Open(id)) << id;
  EXPECT_EQ(mode->m_playerDead, 1);
  EXPECT_EQ(mode->m_worldClickLock, 1);
  EXPECT_TRUE(Open(kEscOptionWnd));
  const auto died = mode->ActorMessages(28);
  ASSERT_EQ(died.size(), 1u);
  EXPECT_EQ(died[0].actor, mode->m_world->player);
  ASSERT_EQ(mode->ActorMessages(13).size(), 1u);
  // A second one while the menu is open closes it.
  FeedAndPass(Vanish(2000001, 1));
  EXPECT_FALSE(Open(kEscOptionWnd));
  // Rising lifts both death flags: world clicks work again.
  Bytes rise = Make(0x0148, 8, false);
  Put(rise, 2, 4, 2000001);
  FeedAndPass(rise);
  EXPECT_EQ(mode->m_playerDead, 0);
  EXPECT_EQ(mode->m_worldClickLock, 0);
}

TEST_F(ActorMovementTest, LeavingTheView) {
  StartOnGrid();
  // Out of sight: fade out (99), out of the mode's lists (13) and the actor list.
  CGameActor* gone = Monster(800, 10, 10);
  ASSERT_NE(gone, nullptr);
  mode->modeMessages.clear();
  FeedAndPass(Vanish(800, 0));
  EXPECT_EQ(mode->ActorMessages(99).size(), 1u);
  EXPECT_EQ(Actor(800), nullptr);
  // (The fading actor answers no id any more: the list lets it go when its fade ends.)
  EXPECT_EQ(mode->modeMessages, (std::vector<std::string>{"13 800"}));

  // A monster dies: message 28, mode message 13; it stays listed until it goes, under the id the
  // dying monster takes (100000 - id), which also leaves its cell.
  CGameActor* dying = Monster(801, 10, 11);
  mode->modeMessages.clear();
  FeedAndPass(Vanish(801, 1));
  EXPECT_EQ(mode->ActorMessages(28).size(), 1u);
  EXPECT_EQ(mode->modeMessages, (std::vector<std::string>{"13 99199", "13 801"}));
  EXPECT_EQ(Actor(801), nullptr);
  EXPECT_EQ(Actor(99199), dying);
  EXPECT_EQ(mode->m_playerDead, 0);

  // Type 2 for the seller whose shop window is open: message 246, the vending lists emptied.
  Monster(802, 10, 12);
  UIWindowMgr::GetInstance()->MakeWindow(kMerchantItemShopWnd);
  mode->m_shopWindowOwnerId = 802;
  g_clientState.m_vendingList.emplace_back();
  g_clientState.m_vendingPurchaseList.emplace_back();
  mode->modeMessages.clear();
  FeedAndPass(Vanish(802, 2));
  EXPECT_EQ(mode->modeMessages.front(), "246 0");
  EXPECT_TRUE(g_clientState.m_vendingList.empty());
  EXPECT_TRUE(g_clientState.m_vendingPurchaseList.empty());
  EXPECT_EQ(Actor(802), nullptr);
  // Another seller: the lists stay.
  Monster(803, 10, 13);
  g_clientState.m_vendingList.emplace_back();
  FeedAndPass(Vanish(803, 2));
  EXPECT_EQ(g_clientState.m_vendingList.size(), 1u);
  // An unknown id: nothing but the mode's lists.
  mode->modeMessages.clear();
  FeedAndPass(Vanish(9999, 3));
  EXPECT_TRUE(mode->modeMessages.empty());
}

}  // namespace
