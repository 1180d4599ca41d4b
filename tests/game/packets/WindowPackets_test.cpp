// The packets that drive one window, through the packet loop: the shop choice, the warp and place
// lists, the spell lists, the cash shop, the mail box, the special place and collection notices, the
// target modes, the player's signal and the ping; checked by what the windows were sent, the game
// mode's values and the bytes the connection sent.
#include <string>
#include <vector>

#include "game/packets/NpcTest.h"

namespace {

constexpr int kWindowPacketTestWindows[] = {
    kChooseSellBuyWnd, kItemShopWnd, kItemPurchaseWnd, kItemSellWnd,        kChooseWarpWnd,      kShowWarpWnd,
    kSpellListWnd,     kZCashWnd,    kOpenMailBoxWnd,  kStarPlaceAcceptWnd, kCollectionSystemWnd};

class WindowPacketsTest : public NpcTest {
 protected:
  WindowPacketsTest()
      : NpcTest(std::vector<int>(std::begin(kWindowPacketTestWindows), std::end(kWindowPacketTestWindows)),
                {27, 34}) {}
  // A list packet: the id, its length at 2, then the bytes.
  void FeedList(int id, const Bytes& body) {
    Bytes p = Make(id, 4 + static_cast<int>(body.size()), true);
    std::copy(body.begin(), body.end(), p.begin() + 4);
    FeedAndPass(p);
  }
  static Bytes Name16(const std::string& name) {
    Bytes b(16, 0);
    std::copy(name.begin(), name.end(), b.begin());
    return b;
  }
};

TEST_F(WindowPacketsTest, TheShopChoiceLocksClicksAndClosesTheShopLists) {
  StartOnGrid();
  for (int id : {kItemShopWnd, kItemPurchaseWnd, kItemSellWnd}) Open(id);
  FeedNpc(0x00C4, 321);
  EXPECT_EQ(lines, (std::vector<std::string>{"25 28 321"}));
  EXPECT_EQ(mode->m_worldClickLock, 1);
  for (int id : {kItemShopWnd, kItemPurchaseWnd, kItemSellWnd}) EXPECT_FALSE(IsOpen(id)) << id;
}

TEST_F(WindowPacketsTest, AWarpListGivesItsNonEmptyNamesThenCancel) {
  StartOnGrid();
  Bytes p = Make(0x011C, 68, false);
  Put(p, 2, 2, 27);
  PutText(p, 4, "prontera.gat");
  PutText(p, 36, "geffen.gat");
  PutText(p, 52, std::string(16, 'x'));
  FeedAndPass(p);
  EXPECT_EQ(lines, (std::vector<std::string>{"39 59 27", "39 27 prontera.gat", "39 27 geffen.gat",
                                             "39 27 " + std::string(16, 'x'), "39 27 cancel"}));

  // The longer form: whole names only, each cut to 15 characters; the old window is made anew.
  UIWindow* before = UIWindowMgr::GetInstance()->GetWindow(kChooseWarpWnd);
  lines.clear();
  Bytes body = {26, 0};
  for (const std::string& name : {std::string(16, 'y'), std::string(), std::string("alb.gat")}) {
    const Bytes n = Name16(name);
    body.insert(body.end(), n.begin(), n.end());
  }
  body.insert(body.end(), {'z', 'z', 'z'});
  FeedList(0x0ABE, body);
  EXPECT_EQ(lines, (std::vector<std::string>{"39 59 26", "39 27 " + std::string(15, 'y'), "39 27 alb.gat",
                                             "39 27 cancel"}));
  EXPECT_NE(UIWindowMgr::GetInstance()->GetWindow(kChooseWarpWnd), before);

  lines.clear();
  Bytes places;
  for (const std::string& name : {std::string("a"), std::string(), std::string(16, 'b')}) {
    const Bytes n = Name16(name);
    places.insert(places.end(), n.begin(), n.end());
  }
  FeedList(0x0ABF, places);
  EXPECT_EQ(lines, (std::vector<std::string>{"308 34 a", "308 34 " + std::string(15, 'b')}));
}

TEST_F(WindowPacketsTest, SpellListsOpenTheirWindowOnlyWithSkills) {
  StartOnGrid();
  FeedAndPass(Make(0x01CD, 30, false));
  EXPECT_FALSE(IsOpen(kSpellListWnd));
  Bytes p = Make(0x01CD, 30, false);
  Put(p, 6, 4, 14);
  Put(p, 26, 4, 19);
  FeedAndPass(p);
  EXPECT_EQ(lines, (std::vector<std::string>{"99 31 14", "99 31 19"}));

  Close(kSpellListWnd);
  lines.clear();
  FeedList(0x0442, {9, 0, 0, 0});
  EXPECT_FALSE(IsOpen(kSpellListWnd));
  FeedList(0x0442, {9, 0, 0, 0, 14, 0, 19, 0, 1});
  EXPECT_EQ(lines, (std::vector<std::string>{"99 27 9", "99 31 14", "99 31 19"}));
}

TEST_F(WindowPacketsTest, TheCashShopOpensWithItsValuesOrOnlyClosesWhenOpen) {
  StartOnGrid();
  Bytes p = Make(0x0845, 10, false);
  Put(p, 2, 4, 500);
  Put(p, 6, 4, 70);
  FeedAndPass(p);
  EXPECT_EQ(lines, (std::vector<std::string>{"184 120 500 70"}));
  EXPECT_TRUE(connection.sent.empty());
  lines.clear();
  FeedAndPass(p);
  EXPECT_TRUE(lines.empty());
  EXPECT_FALSE(IsOpen(kZCashWnd)) << "an open cash shop is only closed";

  // Without a class for its window it cannot open: the server hears so.
  UnregisterWindowClass(kZCashWnd);
  Bytes longer = Make(0x0A2B, 14, false);
  FeedAndPass(longer);
  EXPECT_EQ(connection.sent, (std::vector<Bytes>{{0x44, 0x08}}));
}

TEST_F(WindowPacketsTest, NoticesOpenOrCloseTheirWindows) {
  StartOnGrid();
  auto feed = [this](int id, int value) {
    Bytes p = Make(id, 3, false);
    Put(p, 2, 1, value);
    FeedAndPass(p);
  };
  feed(0x09E7, 1);
  EXPECT_TRUE(IsOpen(kOpenMailBoxWnd));
  UIWindow* mailBox = UIWindowMgr::GetInstance()->GetWindow(kOpenMailBoxWnd);
  feed(0x09E7, 1);
  EXPECT_EQ(UIWindowMgr::GetInstance()->GetWindow(kOpenMailBoxWnd), mailBox);
  feed(0x09E7, 0);
  EXPECT_FALSE(IsOpen(kOpenMailBoxWnd));

  feed(0x0253, 2);
  EXPECT_EQ(lines, (std::vector<std::string>{"119 91 2"}));
  lines.clear();
  feed(0x08B6, 1);
  EXPECT_TRUE(lines.empty()) << "the collection window is not open";
  Open(kCollectionSystemWnd);
  feed(0x08B6, 1);
  feed(0x08B6, 0);
  EXPECT_EQ(lines, (std::vector<std::string>{"196 80 1 7", "196 80 1 3"}));
}

TEST_F(WindowPacketsTest, TargetModesSetTheActorTargetSubMode) {
  StartOnGrid();
  struct Case {
    int id;
    int skill;
    int aux;
  };
  const Case cases[] = {{0x019E, 10000, 5}, {0x01E4, 20000, 5}, {0x01F8, 20001, 5}, {0x08B4, 40000, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    mode->m_interactionSkillLevel = 4;
    FeedAndPass(Make(c.id, 2, false));
    EXPECT_EQ(mode->m_interactionMode, 2);
    EXPECT_EQ(mode->m_interactionSkillId, c.skill);
    EXPECT_EQ(mode->m_interactionSkillAux, c.aux);
    EXPECT_EQ(mode->m_interactionSkillLevel, 0);
  }
}

TEST_F(WindowPacketsTest, APingIsAnsweredAtOnceWithItsValue) {
  StartOnGrid();
  Bytes p = Make(0x0A29, 6, false);
  Put(p, 2, 4, 0x12345678);
  FeedAndPass(p);
  EXPECT_EQ(connection.sent, (std::vector<Bytes>{{0x2A, 0x0A, 0x78, 0x56, 0x34, 0x12}}));
}

}  // namespace
