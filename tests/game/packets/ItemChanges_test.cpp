// The single-item change packets fed through the game mode's connection: the player's item use with
// the counts a server may send, the equipped ammunition and the equip spacing it releases, and the
// tab flag of an entry.
#include <string>

#include "actor/ActorMsg.h"
#include "game/packets/ActorPacketsTest.h"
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
