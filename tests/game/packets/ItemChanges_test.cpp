// The single-item change packets fed through the game mode's connection: the player's item use with
// the counts a server may send, the equipped ammunition and the equip spacing it releases, and the
// tab flag of an entry; the item-obtained versions with their results, removals, the use by any actor,
// the equip and unequip replies, the notices and the character values.
#include <cstdint>
#include <string>

#include "actor/ActorMsg.h"
#include "game/packets/ActorPacketsTest.h"
#include "game/packets/ItemsTest.h"
#include "state/ClientState.h"

namespace {

class ItemChangesTest : public ActorPacketsTest {
 protected:
  static void Hold(int index, int itemId, int count) {
    InventoryItem item;
    item.index = index;
    item.SetItemId(itemId);
    item.count = count;
    g_clientState.AddInventoryItem(item, true);
  }
  static Bytes Used(int index, int countLeft, int result) {
    Bytes p = Make(0x00A8, 7, false);
    Put(p, 2, 2, index);
    Put(p, 4, 2, countLeft);
    Put(p, 6, 1, result);
    return p;
  }
};

TEST_F(ItemChangesTest, ItemUseTakesWhatWasUsedAndAlwaysReleasesThePendingUse) {
  StartOnGrid();
  struct Case {
    const char* name;
    int itemId, held, index, countLeft, result;
    int countAfter;  // -1: the entry is gone
    bool actorMessage;
  };
  const Case cases[] = {
      {"used, some left", 501, 5, 3, 2, 1, 2, true},
      {"used, none left", 599, 5, 3, 0, 1, -1, true},
      {"refused", 501, 5, 3, 2, 0, 5, false},
      {"outside 501-599", 600, 5, 3, 4, 1, 4, false},
      {"more left than held", 501, 5, 3, 9, 1, 5, true},
      {"index not held", 501, 5, 4, 0, 1, 5, false},
      {"a full stack, negative count left", 501, INT32_MAX, 3, -1, 1, -1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g_clientState.m_inventory.clear();
    mode->actorMessages.clear();
    Hold(3, c.itemId, c.held);
    mode->m_useItemPending = 1;
    FeedAndPass(Used(c.index, c.countLeft, c.result));
    EXPECT_EQ(mode->m_useItemPending, 0);
    const InventoryItem after = g_clientState.GetInventoryItemByIndex(3);
    EXPECT_EQ(after.index == 0 ? -1 : after.count, c.countAfter);
    const auto sent = mode->ActorMessages(kActorMsgItemUsed);
    EXPECT_EQ(sent.size(), c.actorMessage ? 1u : 0u);
  }
}

TEST_F(ItemChangesTest, AmmunitionPacketSetsTheIndexAndFreesTheNextEquip) {
  StartOnGrid();
  clock.Advance(10000);
  Bytes p = Make(0x013C, 4, false);
  Put(p, 2, 2, 17);
  FeedAndPass(p);
  EXPECT_EQ(g_clientState.m_equippedAmmoIndex, 17);
  EXPECT_EQ(mode->m_itemRequestTime, clock.NowMs() - 2000u);
}

TEST_F(ItemChangesTest, TabFlagIsSetByAZeroFlagAndClearedOtherwise) {
  StartOnGrid();
  struct Case {
    int index, flag, expected;
  };
  const Case cases[] = {{3, 0, 1}, {3, 1, 0}, {3, 255, 0}, {3, 0, 1}};
  Hold(3, 501, 2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flag);
    Bytes p = Make(0x0908, 5, false);
    Put(p, 2, 2, c.index);
    Put(p, 4, 1, c.flag);
    FeedAndPass(p);
    EXPECT_EQ(g_clientState.GetInventoryItemByIndex(3).favoriteTab, c.expected);
    EXPECT_EQ(g_clientState.GetInventoryItemByIndex(3).count, 2);
  }
  // An index that is not held adds nothing.
  Bytes p = Make(0x0908, 5, false);
  Put(p, 2, 2, 9);
  FeedAndPass(p);
  EXPECT_EQ(g_clientState.GetInventoryCount(), 1);
}

}  // namespace

// ---- The item-obtained family, removals, the use by any actor, the equip replies and the notices ----

namespace {

// Where each item-obtained version keeps its fields after the common ones (-1: not carried).
struct ObtainedVersion {
  int id, length, locationWidth, type, result, timeValue, bindState, options, tabFlag, lastResult;
};
const ObtainedVersion kObtainedVersions[] = {
    {0x00A0, 23, 2, 21, 22, -1, -1, -1, -1, 6}, {0x029A, 27, 2, 21, 22, 23, -1, -1, -1, 6},
    {0x02D4, 29, 2, 21, 22, 23, 27, -1, -1, 7}, {0x0990, 31, 4, 23, 24, 25, 29, -1, -1, 8},
    {0x0A0C, 56, 4, 23, 24, 25, 29, 31, -1, 7}, {0x0A37, 59, 4, 23, 24, 25, 29, 31, 56, 8},
};

struct Obtained {
  int index = 7, count = 3, itemId = 501, type = 0, result = 0;
  std::uint32_t locations = 0;
};

Bytes ObtainedPacket(const ObtainedVersion& v, const Obtained& o) {
  Bytes p = ActorPacketsTest::Make(v.id, v.length, false);
  ActorPacketsTest::Put(p, 2, 2, o.index);
  ActorPacketsTest::Put(p, 4, 2, o.count);
  ActorPacketsTest::Put(p, 6, 2, o.itemId);
  ActorPacketsTest::Put(p, 8, 1, 1);   // identified
  ActorPacketsTest::Put(p, 9, 1, 1);   // mark
  ActorPacketsTest::Put(p, 10, 1, 5);  // refine
  ActorPacketsTest::Put(p, 11, 2, 4001);
  ActorPacketsTest::Put(p, 17, 2, 4002);
  ActorPacketsTest::Put(p, 19, v.locationWidth, o.locations);
  ActorPacketsTest::Put(p, v.type, 1, o.type);
  ActorPacketsTest::Put(p, v.result, 1, o.result);
  ActorPacketsTest::Put(p, v.timeValue, 4, 3600);
  ActorPacketsTest::Put(p, v.bindState, 2, 1);
  ActorPacketsTest::Put(p, v.options, 2, 5);  // the first option's id
  ActorPacketsTest::Put(p, v.tabFlag, 1, 1);
  return p;
}

class ItemRepliesTest : public ItemsTest {};

TEST_F(ItemRepliesTest, EveryObtainedVersionAddsTheDeliveryOrReplacesTheTotal) {
  StartOnGrid();
  for (const ObtainedVersion& v : kObtainedVersions) {
    SCOPED_TRACE(v.id);
    g_clientState.m_inventory.clear();
    Hold(7, 501, 2);
    CloseWindow(kNotifyItemObtainWnd);
    ClearLogs();
    mode->m_pickUpRequests = {55, 56};
    FeedAndPass(ObtainedPacket(v, Obtained{}));
    EXPECT_TRUE(mode->m_pickUpRequests.empty());
    const InventoryItem added = g_clientState.GetInventoryItemByIndex(7);
    EXPECT_EQ(added.count, 5) << "the delivery is added to the held entry";
    // The window of the obtained item gets the identified byte, the count and the item, in order.
    const int made = log.IndexOf("make 58");
    ASSERT_GE(made, 0);
    EXPECT_LT(made, log.IndexOf("send 58 76 1"));
    EXPECT_LT(log.IndexOf("send 58 76 1"), log.IndexOf("send 58 36 0"));
    EXPECT_LT(log.IndexOf("send 58 36 0"), IndexStarting("send 58 34 "));
    const auto lines = ChatEvents();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(" x3 FFFF00"), std::string::npos) << lines[0];

    // A new total of 9: the entry takes it and the line shows the difference.
    ClearLogs();
    Obtained total;
    total.count = 9;
    total.result = 3;
    FeedAndPass(ObtainedPacket(v, total));
    const InventoryItem replaced = g_clientState.GetInventoryItemByIndex(7);
    EXPECT_EQ(replaced.count, 9);
    EXPECT_EQ(replaced.refine, 5);
    EXPECT_EQ(replaced.card[0], 4001u);
    EXPECT_EQ(replaced.card[3], 4002u);
    EXPECT_EQ(replaced.damaged, 1);
    EXPECT_EQ(replaced.expireTime, v.timeValue >= 0 ? 3600u : 0u);
    EXPECT_EQ(replaced.bindType, v.bindState >= 0 ? 1 : 0);
    EXPECT_EQ(replaced.optionCount, v.options >= 0 ? 1 : 0);
    EXPECT_EQ(replaced.favoriteTab, v.tabFlag >= 0 ? 1 : 0);
    const auto totalLines = ChatEvents();
    ASSERT_EQ(totalLines.size(), 1u);
    EXPECT_NE(totalLines[0].find(" x4 FFFF00"), std::string::npos) << totalLines[0];
  }
}

TEST_F(ItemRepliesTest, FailuresShowTheirTextAndStillEmptyThePickUpList) {
  StartOnGrid();
  const int texts[] = {0, 53, 52, 0, 220, 279, 53, 1418, 3022};
  for (const ObtainedVersion& v : kObtainedVersions) {
    for (int result : {1, 2, 4, 5, 6, 7, 8, 9}) {
      SCOPED_TRACE(testing::Message() << v.id << " result " << result);
      g_clientState.m_inventory.clear();
      ClearLogs();
      mode->m_pickUpRequests = {55};
      Obtained failed;
      failed.result = result;
      FeedAndPass(ObtainedPacket(v, failed));
      EXPECT_TRUE(mode->m_pickUpRequests.empty());
      EXPECT_EQ(g_clientState.GetInventoryCount(), 0);
      const bool handled = result <= v.lastResult;
      const std::vector<std::string> expected =
          handled ? std::vector<std::string>{"wndmgr 3", "chat M" + std::to_string(texts[result]) + " FF"}
                  : std::vector<std::string>{};
      EXPECT_EQ(ChatEvents(), expected);
    }
  }
}

TEST_F(ItemRepliesTest, AmmunitionAndEquipLocationsOfANewItem) {
  StartOnGrid();
  struct Case {
    int type, result;
    std::uint32_t wear, locations;
  };
  const Case cases[] = {
      {10, 0, 0x8000, 0x20}, {16, 0, 0x8000, 0x20}, {3, 0, 0, 0x20},
      {10, 3, 0x8000, 0},    {4, 3, 0, 0x20},       {2, 3, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << " " << c.result);
    g_clientState.m_inventory.clear();
    Obtained o;
    o.type = c.type;
    o.result = c.result;
    o.locations = 0x20;
    FeedAndPass(ObtainedPacket(kObtainedVersions[0], o));
    const InventoryItem item = g_clientState.GetInventoryItemByIndex(7);
    EXPECT_EQ(item.wearLocation, c.wear);
    EXPECT_EQ(item.location, c.locations);
  }
}

TEST_F(ItemRepliesTest, AnOpenTradeReturnsItsOfferOnlyForANewTotal) {
  StartOnGrid();
  for (int result : {0, 3, 1}) {
    SCOPED_TRACE(result);
    mode->m_tradeOpen = 1;
    Obtained o;
    o.result = result;
    FeedAndPass(ObtainedPacket(kObtainedVersions[1], o));
    EXPECT_EQ(mode->m_tradeOpen, result == 3 ? 0 : 1);
  }
}

TEST_F(ItemRepliesTest, RemovalsTakeTheCountAndReleaseTheDrop) {
  StartOnGrid();
  struct Case {
    int id, count;
    bool held;
    int after;  // -1: gone
    bool line;
  };
  const Case cases[] = {
      {0x00AF, 2, true, 3, true},    {0x00AF, 5, true, -1, true}, {0x00AF, -4, true, 5, false},
      {0x00AF, 2, false, -1, false}, {0x07FA, 2, true, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.id << " " << c.count);
    g_clientState.m_inventory.clear();
    if (c.held) Hold(4, 501, 5);
    ClearLogs();
    mode->m_dropPending = 1;
    Bytes p = c.id == 0x00AF ? Make(0x00AF, 6, false) : Make(0x07FA, 8, false);
    const int at = c.id == 0x00AF ? 2 : 4;
    Put(p, at, 2, 4);
    Put(p, at + 2, 2, c.count);
    FeedAndPass(p);
    EXPECT_EQ(CountOf(4), c.after);
    EXPECT_EQ(mode->m_dropPending, 0);
    const auto lines = ChatEvents();
    EXPECT_EQ(lines.size(), c.line ? 1u : 0u);
    if (c.line && !lines.empty()) {
      EXPECT_NE(lines[0].find(" x" + std::to_string(c.count) + " FFFF00"), std::string::npos);
    }
  }
  // With the mail compose window open the reason packet closes it and ends the compose.
  OpenWindow(kTarvoComposeWnd);
  ClearLogs();
  Bytes p = Make(0x07FA, 8, false);
  Put(p, 4, 2, 4);
  Put(p, 6, 2, 1);
  FeedAndPass(p);
  EXPECT_TRUE(log.Has("chat M2734 64FFFF"));
  EXPECT_EQ(mode->modeMessages, std::vector<std::string>{"294 0"});
  EXPECT_EQ(UIWindowMgr::GetInstance()->GetWindow(kTarvoComposeWnd), nullptr);
}

Bytes UsedBy(int index, int itemId, std::uint32_t account, int countLeft, int result) {
  Bytes p = ActorPacketsTest::Make(0x01C8, 13, false);
  ActorPacketsTest::Put(p, 2, 2, index);
  ActorPacketsTest::Put(p, 4, 2, itemId);
  ActorPacketsTest::Put(p, 6, 4, account);
  ActorPacketsTest::Put(p, 10, 2, countLeft);
  ActorPacketsTest::Put(p, 12, 1, result);
  return p;
}

TEST_F(ItemRepliesTest, AnActorsUseChangesOnlyThePlayersOwnItems) {
  StartOnGrid();
  struct Case {
    const char* what;
    std::uint32_t account;
    int countLeft, result;
    int after;
    bool pendingCleared, effect;
    int held = 5;
  };
  const Case cases[] = {
      {"own, used", kAccount, 3, 1, 3, true, true},
      {"own, refused", kAccount, 3, 0, 5, true, false},
      {"own, more left than held", kAccount, 8, 1, 5, true, true},
      {"another player, refused", 77, 3, 0, 5, false, false},
      {"another player, used", 77, 3, 1, 5, false, false},  // no such actor: no effect either
      {"own, a full stack, negative count left", kAccount, -1, 1, -1, true, true, INT32_MAX},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g_clientState.m_inventory.clear();
    Hold(4, 501, c.held);
    ClearLogs();
    mode->m_useItemPending = 1;
    FeedAndPass(UsedBy(4, 501, c.account, c.countLeft, c.result));
    EXPECT_EQ(CountOf(4), c.after);
    EXPECT_EQ(mode->m_useItemPending, c.pendingCleared ? 0 : 1);
    EXPECT_EQ(log.Has("effect 204"), c.effect);
  }
}

TEST_F(ItemRepliesTest, EquipRepliesWearTheItemOrSayWhyNot) {
  StartOnGrid();
  clock.Advance(50000);
  struct Case {
    int id, result;
    bool worn;
    const char* line;  // null: none
  };
  const Case cases[] = {
      {0x00AA, 1, true, nullptr},          {0x00AA, 0, false, "chat M372 FF"},
      {0x00AA, 2, false, "chat M372 FF"},  {0x08D0, 0, true, nullptr},
      {0x08D0, 1, false, "chat M1953 FF"}, {0x0999, 0, true, nullptr},
      {0x0999, 1, false, "chat M1953 FF"}, {0x0999, 2, false, "chat M372 FF"},
      {0x0999, 3, false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.id << " " << c.result);
    g_clientState.m_inventory.clear();
    g_clientState.ClearEquipment();
    Hold(6, 1201, 1, 4);
    ClearLogs();
    mode->m_itemRequestTime = clock.NowMs();
    const bool wide = c.id == 0x0999;
    Bytes p = Make(c.id, wide ? 11 : 9, false);
    Put(p, 2, 2, 6);
    Put(p, 4, wide ? 4 : 2, 0x02);  // the weapon's location
    Put(p, wide ? 8 : 6, 2, 12);
    Put(p, wide ? 10 : 8, 1, c.result);
    FeedAndPass(p);
    EXPECT_EQ(mode->m_itemRequestTime, clock.NowMs() - 2000u) << "the next equip may go at once";
    const int slot = CClientState::GetEquipSlotsForLocation(0x02)[0];
    const InventoryItem worn = g_clientState.GetEquippedItem(slot);
    EXPECT_EQ(worn.index == 6, c.worn);
    if (c.worn) {
      EXPECT_EQ(worn.viewSprite, 12u);
    }
    const auto lines = ChatEvents();
    if (c.line) {
      EXPECT_NE(std::find(lines.begin(), lines.end(), c.line), lines.end());
    } else if (!c.worn) {
      EXPECT_TRUE(lines.empty());
    }
  }
}

TEST_F(ItemRepliesTest, UnequipRepliesTakeTheItemOffOrSayWhyNot) {
  StartOnGrid();
  clock.Advance(50000);
  struct Case {
    int id, result;
    bool takenOff;
    bool refusal;
  };
  const Case cases[] = {{0x00AC, 1, true, false}, {0x00AC, 0, false, false}, {0x08D1, 0, true, false},
                        {0x08D1, 1, false, true}, {0x099A, 0, true, false},  {0x099A, 1, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.id << " " << c.result);
    g_clientState.m_inventory.clear();
    g_clientState.ClearEquipment();
    InventoryItem weapon = Hold(6, 1201, 1, 4);
    weapon.wearLocation = 0x02;
    g_clientState.EquipItem(weapon);
    g_clientState.m_inventory.clear();
    ClearLogs();
    const bool wide = c.id == 0x099A;
    Bytes p = Make(c.id, wide ? 9 : 7, false);
    Put(p, 2, 2, 6);
    Put(p, 4, wide ? 4 : 2, 0x02);
    Put(p, wide ? 8 : 6, 1, c.result);
    FeedAndPass(p);
    EXPECT_EQ(mode->m_unequipTime, clock.NowMs() - 2000u);
    const int slot = CClientState::GetEquipSlotsForLocation(0x02)[0];
    EXPECT_EQ(g_clientState.GetEquippedItem(slot).index == 0, c.takenOff);
    EXPECT_EQ(log.Has("chat M1953 FF"), c.refusal);
  }
}

// An unequip reply for a location where nothing is worn (a repeated reply, or one nobody asked for)
// takes nothing off: no line, no entry of index 0 in the inventory.
TEST_F(ItemRepliesTest, UnequipRepliesWhereNothingIsWornChangeNothing) {
  StartOnGrid();
  struct Case {
    const char* what;
    bool worn;  // the weapon is worn before the replies
    int replies;
    int held;  // inventory entries after
    int lines;
  };
  const Case cases[] = {
      {"worn, taken off once", true, 1, 1, 1},
      {"worn, the reply twice", true, 2, 1, 1},
      {"nothing worn", false, 1, 0, 0},
      {"nothing worn, the reply three times", false, 3, 0, 0},
  };
  for (const int id : {0x00AC, 0x099A}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << std::hex << id << " " << c.what);
      g_clientState.m_inventory.clear();
      g_clientState.ClearEquipment();
      if (c.worn) {
        InventoryItem weapon = Hold(6, 1201, 1, 4);
        weapon.wearLocation = 0x02;
        g_clientState.EquipItem(weapon);
        g_clientState.m_inventory.clear();
      }
      ClearLogs();
      const bool wide = id == 0x099A;
      Bytes p = Make(id, wide ? 9 : 7, false);
      Put(p, 2, 2, 6);
      Put(p, 4, wide ? 4 : 2, 0x02);
      Put(p, wide ? 8 : 6, 1, wide ? 0 : 1);
      for (int i = 0; i < c.replies; ++i) FeedAndPass(p);
      EXPECT_EQ(g_clientState.GetInventoryCount(), c.held);
      EXPECT_EQ(std::count_if(g_clientState.m_inventory.begin(), g_clientState.m_inventory.end(),
                              [](const InventoryItem& e) { return e.index == 0; }),
                0)
          << "no entry of index 0";
      if (c.held) {
        EXPECT_EQ(CountOf(6), 1);
      }
      int lines = 0;
      for (const std::string& e : ChatEvents())
        if (e.rfind("chat ", 0) == 0) ++lines;
      EXPECT_EQ(lines, c.lines);
    }
  }
}

TEST_F(ItemRepliesTest, ExpiryNoticesCountMinutesAndWarnOfTheLastOne) {
  StartOnGrid();
  struct Case {
    std::uint32_t seconds;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {59, {"wndmgr 3", "chat [] 59 s FFFF", "wndmgr 19"}},
      {119,
       {"wndmgr 3", "chat [] 1 min FFFF", "wndmgr 19", "wndmgr 3", "chat [] last minute FFFF", "wndmgr 19"}},
      {600, {"wndmgr 3", "chat [] 10 min FFFF", "wndmgr 19"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    ClearLogs();
    Bytes p = Make(0x0298, 8, false);
    Put(p, 2, 2, 12345);
    Put(p, 4, 4, c.seconds);
    FeedAndPass(p);
    EXPECT_EQ(ChatEvents(), c.lines);
  }
  // An expired item goes (one of it) with its line.
  Hold(9, 12345, 2);
  ClearLogs();
  Bytes expired = Make(0x0299, 6, false);
  Put(expired, 2, 2, 9);
  Put(expired, 4, 2, 12345);
  FeedAndPass(expired);
  EXPECT_EQ(CountOf(9), 1);
  EXPECT_EQ(ChatEvents(), (std::vector<std::string>{"wndmgr 3", "chat [] expired FFFF", "wndmgr 19"}));
}

TEST_F(ItemRepliesTest, AServerNumberedTextIsShownOnlyWhenItTakesTheOneValue) {
  StartOnGrid();
  struct Case {
    int number;
    std::uint32_t value;
    const char* line;  // null: none
  };
  const Case cases[] = {
      {3001, 42, "chat value 42 FFFF"},
      {3000, 42, nullptr},  // the text asks for a text: nothing is read as one
      {153, 42, nullptr},   // two values asked
      {-1, 42, nullptr},
      {kMessageCount, 42, nullptr},
      {32000, 42, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    ClearLogs();
    Bytes p = Make(0x07E2, 8, false);
    Put(p, 2, 2, c.number);
    Put(p, 4, 4, c.value);
    FeedAndPass(p);
    const std::vector<std::string> expected =
        c.line ? std::vector<std::string>{c.line} : std::vector<std::string>{};
    EXPECT_EQ(ChatEvents(), expected);
  }
  // 3278 names an item by its id.
  ClearLogs();
  Bytes p = Make(0x07E2, 8, false);
  Put(p, 2, 2, 3278);
  Put(p, 4, 4, 501);
  FeedAndPass(p);
  const auto lines = ChatEvents();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].rfind("chat item [", 0), 0u);
}

TEST_F(ItemRepliesTest, ListAndNameNoticesStayWithinTheirLength) {
  StartOnGrid();
  // A long list of ids: the line is cut, never longer than 511 bytes.
  Bytes p = Make(0x08B1, 4 + 2 * 400, true);
  for (int i = 0; i < 400; ++i) Put(p, 4 + 2 * i, 2, 501 + i);
  FeedAndPass(p);
  const auto lines = ChatEvents();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "wndmgr 3");
  EXPECT_EQ(lines[1].rfind("chat list: ", 0), 0u);
  EXPECT_LE(lines[1].size(), std::string("chat ").size() + 511 + std::string(" FF").size());
  // The name notice: text 143 then the item's name.
  ClearLogs();
  Bytes named = Make(0x010A, 4, false);
  Put(named, 2, 2, 501);
  FeedAndPass(named);
  const auto nameLines = ChatEvents();
  ASSERT_EQ(nameLines.size(), 2u);
  EXPECT_EQ(nameLines[1].rfind("chat M143", 0), 0u);
  // The bound notice for a held entry only.
  ClearLogs();
  Hold(3, 501, 1);
  for (int index : {3, 4}) {
    Bytes bound = Make(0x02D3, 4, false);
    Put(bound, 2, 2, index);
    FeedAndPass(bound);
  }
  EXPECT_EQ(ChatEvents().size(), 1u);
}

TEST_F(ItemRepliesTest, CharacterValuesStoreTheirKindAndMoneyReturnsAnOpenTrade) {
  StartOnGrid();
  struct Case {
    int kind;
    std::int32_t CClientState::*member;
  };
  const Case cases[] = {{1, &CClientState::m_baseExp},
                        {2, &CClientState::m_jobExp},
                        {20, &CClientState::m_money},
                        {22, &CClientState::m_baseExpNext},
                        {23, &CClientState::m_jobExpNext}};
  std::int32_t value = 1000;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    mode->m_tradeOpen = 1;
    Bytes p = Make(0x00B1, 8, false);
    Put(p, 2, 2, c.kind);
    Put(p, 4, 4, ++value);
    FeedAndPass(p);
    EXPECT_EQ(g_clientState.*c.member, value);
    EXPECT_EQ(mode->m_tradeOpen, c.kind == 20 ? 0 : 1);
  }
  // An unknown kind stores nothing.
  const std::int32_t money = g_clientState.m_money;
  Bytes p = Make(0x00B1, 8, false);
  Put(p, 2, 2, 21);
  Put(p, 4, 4, 5);
  FeedAndPass(p);
  EXPECT_EQ(g_clientState.m_money, money);
}

}  // namespace
