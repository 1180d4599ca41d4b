// The item service packets through the game mode's connection (and the list handlers from a stored
// copy, as the identify and card windows hand theirs back): the identify and card lists leave out what
// the inventory lacks, the results update the inventory, refine results write the level back in every
// case, the making lists and results, the arrow and recipe lists with item ids as values, the weapon
// refine list and the upgrade lines.
#include <string>
#include <vector>

#include "actor/AbleToMakeEffect.h"
#include "game/handlers/PacketView.h"
#include "game/stalls/StallsTest.h"

namespace {

class ItemServicesTest : public StallsTest {
 protected:
  static Bytes Ids(int id, std::initializer_list<int> values, int header = 4) {
    Bytes p = Make(id, header + 2 * static_cast<int>(values.size()), true);
    int at = header;
    for (int v : values) {
      Put(p, at, 2, v);
      at += 2;
    }
    return p;
  }
  static Bytes Records(int id, int size, std::initializer_list<std::pair<int, int>> records) {
    Bytes p = Make(id, 4 + size * static_cast<int>(records.size()), true);
    int at = 4;
    for (const auto& [first, second] : records) {
      if (size == 13) {
        Put(p, at, 2, second);  // index, then the item id
        Put(p, at + 2, 2, first);
      } else {
        Put(p, at, 2, first);
      }
      std::fill(p.begin() + at + (size == 13 ? 4 : 2), p.begin() + at + size, 0xEE);
      at += size;
    }
    return p;
  }
  static Bytes Fixed(int id, int length,
                     std::initializer_list<std::pair<int, std::pair<int, std::int64_t>>> fields) {
    Bytes p = Make(id, length, false);
    for (const auto& [at, field] : fields) Put(p, at, field.first, field.second);
    return p;
  }
  std::vector<std::string> Effects() const { return log.With("effect "); }
};

TEST_F(ItemServicesTest, TheIdentifyAndCardListsLeaveOutIndicesTheInventoryLacks) {
  StartOnGrid();
  Hold(Item(5, 1201, 1));
  Hold(Item(6, 2301, 1));
  mode->m_cardItemIndex = 9;
  struct Case {
    int id, window;
    std::vector<std::string> sent;
  };
  const Case cases[] = {
      {0x0177,
       kItemIdentifyWnd,
       {"send 73 75 0 0", "send 73 31 1201 5", "send 73 31 2301 6", "send 73 60 0 0"}},
      {0x017B,
       kItemCompositionWnd,
       {"send 74 75 0 0", "send 74 77 9 0", "send 74 31 1201 5", "send 74 31 2301 6", "send 74 60 0 0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const Bytes p = Ids(c.id, {5, 40, 6, -1});
    Clear();
    FeedAndPass(p);
    EXPECT_TRUE(IsOpen(c.window));
    EXPECT_EQ(SentTo(c.window), c.sent);
    // The window hands a stored copy back; a copy shorter than its length field reads what it holds.
    Clear();
    const Bytes stored = p;
    if (c.id == 0x0177)
      mode->OnIdentifyList(PacketView(stored.data(), static_cast<int>(stored.size())));
    else
      mode->OnCardList(PacketView(stored.data(), static_cast<int>(stored.size())));
    EXPECT_EQ(SentTo(c.window), c.sent);
    Clear();
    const Bytes cut(stored.begin(), stored.begin() + 6);
    if (c.id == 0x0177)
      mode->OnIdentifyList(PacketView(cut.data(), static_cast<int>(cut.size())));
    else
      mode->OnCardList(PacketView(cut.data(), static_cast<int>(cut.size())));
    std::vector<std::string> first(c.sent.begin(), c.sent.end() - 2);
    first.push_back(c.sent.back());
    EXPECT_EQ(SentTo(c.window), first);
  }
}

TEST_F(ItemServicesTest, TheIdentifyResultMarksTheEntryIdentified) {
  StartOnGrid();
  InventoryItem unknown = Item(5, 1201, 1);
  unknown.identified = 0;
  Hold(unknown);
  const int entries = g_clientState.GetInventoryCount();
  struct Case {
    int index, result;
    std::vector<std::string> chat;
    int identified;
  };
  const Case cases[] = {
      {5, 1, {"chat M492 FF"}, 0},
      {5, 3, {}, 0},
      {5, 0, {"chat M491 FFFF00"}, 1},
      {44, 0, {"chat M491 FFFF00"}, 1},  // an index not held changes nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    Clear();
    FeedAndPass(Fixed(0x0179, 5, {{2, {2, c.index}}, {4, {1, c.result}}}));
    EXPECT_EQ(ChatEvents(), c.chat);
    EXPECT_EQ(Held(5).identified, c.identified);
    EXPECT_EQ(g_clientState.GetInventoryCount(), entries);
  }
}

TEST_F(ItemServicesTest, ACompoundedCardTakesTheFirstEmptySlotAndLeavesTheInventory) {
  StartOnGrid();
  struct Case {
    const char* what;
    std::vector<std::uint32_t> slots, after;
    int result;
    int cardsLeft;
    std::vector<std::string> chat;
  };
  const Case cases[] = {
      {"first slot", {0, 0, 0, 0}, {4001, 0, 0, 0}, 0, 2, {"chat M493 FFFF00"}},
      {"third slot", {4002, 4003, 0, 0}, {4002, 4003, 4001, 0}, 0, 2, {"chat M493 FFFF00"}},
      {"all four full", {4002, 4003, 4004, 4005}, {4002, 4003, 4004, 4005}, 0, 2, {"chat M493 FFFF00"}},
      {"refused", {0, 0, 0, 0}, {0, 0, 0, 0}, 1, 3, {"chat M494 FF"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g_clientState.m_inventory.clear();
    InventoryItem shield = Item(5, 2101, 1);
    for (int i = 0; i < 4; ++i) shield.card[i] = c.slots[static_cast<std::size_t>(i)];
    Hold(shield);
    Hold(Item(9, 4001, 3));
    Clear();
    FeedAndPass(Fixed(0x017D, 7, {{2, {2, 5}}, {4, {2, 9}}, {6, {1, c.result}}}));
    EXPECT_EQ(ChatEvents(), c.chat);
    const InventoryItem after = Held(5);
    EXPECT_EQ(std::vector<std::uint32_t>(after.card, after.card + 4), c.after);
    EXPECT_EQ(Held(9).count, c.cardsLeft);
  }
  // A card the inventory does not hold compounds nothing.
  g_clientState.m_inventory.clear();
  Hold(Item(5, 2101, 1));
  FeedAndPass(Fixed(0x017D, 7, {{2, {2, 5}}, {4, {2, 9}}, {6, {1, 0}}}));
  EXPECT_EQ(Held(5).card[0], 0u);
}

TEST_F(ItemServicesTest, TheRefineResultPlaysItsEffectAndWritesTheLevelBackInEveryCase) {
  StartOnGrid();
  Hold(Item(5, 1201, 1, 3));
  const int entries = g_clientState.GetInventoryCount();
  struct Case {
    int result, level;
    std::vector<std::string> effects, chat;
  };
  const Case cases[] = {
      {0, 4, {"effect 154"}, {"chat M498 FFFF00"}},
      {1, 0, {"effect 155"}, {"chat M499 FFFF00"}},
      {2, 2, {"effect 155"}, {"chat M1537 FFFF00"}},
      {5, 9, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    Clear();
    FeedAndPass(Fixed(0x0188, 8, {{2, {2, c.result}}, {4, {2, 5}}, {6, {2, c.level}}}));
    EXPECT_EQ(Effects(), c.effects);
    EXPECT_EQ(ChatEvents(), c.chat);
    EXPECT_EQ(Held(5).refine, c.level);
  }
  FeedAndPass(Fixed(0x0188, 8, {{2, {2, 0}}, {4, {2, 44}}, {6, {2, 7}}}));
  EXPECT_EQ(g_clientState.GetInventoryCount(), entries) << "an index not held is not added";
}

TEST_F(ItemServicesTest, TheMakingListOpensItsWindowOrShowsTheBoxWhenEmpty) {
  StartOnGrid();
  Bytes empty = Make(0x018D, 11, true);
  FeedAndPass(empty);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "M424");
  EXPECT_EQ(boxes[0].caption, "M3574");
  EXPECT_FALSE(IsOpen(kMakeTargetListWnd));

  Open(kMakeTargetListWnd);
  Clear();
  FeedAndPass(Records(0x018D, 8, {{1750, 0}, {998, 0}}));
  EXPECT_TRUE(boxes.empty());
  EXPECT_TRUE(log.Has("make 79")) << "the window is made anew";
  EXPECT_EQ(SentTo(kMakeTargetListWnd), (std::vector<std::string>{"send 79 31 1750 0", "send 79 31 998 0"}));
}

TEST_F(ItemServicesTest, TheMakingResultPlaysItsEffectAndShowsItsLine) {
  StartOnGrid();
  const std::string name = NameOf(Item(0, 970, 1));
  struct Case {
    int result;
    std::vector<std::string> effects;
    std::string line;
    bool stopsFirst;
  };
  const Case cases[] = {
      {0, {"effect 154"}, "chat made " + name + " FFFF00", false},
      {1, {"effect 155"}, "chat not made " + name + " FFFF00", false},
      {2, {"effect 305"}, "chat made " + name + " FFFF00", false},
      {2, {"effect 305"}, "chat made " + name + " FFFF00", true},  // 305 runs: it is stopped first
      {7, {"effect 306"}, "chat not made " + name + " FFFF00", false},
      {-1, {"effect 306"}, "chat not made " + name + " FFFF00", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    Clear();
    FeedAndPass(Fixed(0x018F, 6, {{2, {2, c.result}}, {4, {2, 970}}}));
    EXPECT_EQ(Effects(), c.effects);
    EXPECT_EQ(log.With("chat "), std::vector<std::string>{c.line});
    const std::vector<LoggedActorMsg> stops = mode->ActorMessages(CAbleToMakeEffect::kMsgStopEffect);
    ASSERT_EQ(stops.size(), c.stopsFirst ? 1u : 0u);
    if (c.stopsFirst) {
      EXPECT_EQ(stops[0].a1, c.result == 2 ? 305 : 306);
    }
  }
}

TEST_F(ItemServicesTest, TheArrowAndRecipeListsGiveItemIdsAsValuesInTheirOrder) {
  StartOnGrid();
  struct Case {
    Bytes packet;
    std::vector<std::string> sent;
  };
  const Case cases[] = {
      {Ids(0x01AD, {1750, 1751, 1752}),
       {"send 94 75 0 0", "send 94 31 1750 0", "send 94 31 1751 0", "send 94 31 1752 0", "send 94 34 2 0"}},
      {Ids(0x025A, {3, 12000, 12001}),
       {"send 94 75 0 0", "send 94 34 3 0", "send 94 31 12000 0", "send 94 31 12001 0"}},
      {Ids(0x01AD, {}), {"send 94 75 0 0", "send 94 34 2 0"}},
  };
  for (const Case& c : cases) {
    Clear();
    FeedAndPass(c.packet);
    EXPECT_TRUE(IsOpen(kMakingArrowListWnd));
    EXPECT_EQ(SentTo(kMakingArrowListWnd), c.sent);
  }
}

TEST_F(ItemServicesTest, TheWeaponRefineListNamesEachWeaponByIdAndIndex) {
  StartOnGrid();
  FeedAndPass(Make(0x0221, 4 + 12, true));
  ASSERT_EQ(boxes.size(), 1u) << "a tail shorter than a record is no record";
  EXPECT_EQ(boxes[0].text, "M424");
  EXPECT_FALSE(IsOpen(kWeaponRefineWnd));
  Clear();
  FeedAndPass(Records(0x0221, 13, {{1201, 5}, {1202, 6}}));
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(SentTo(kWeaponRefineWnd), (std::vector<std::string>{"send 111 31 1201 5", "send 111 31 1202 6"}));
}

TEST_F(ItemServicesTest, TheUpgradeResultNamesTheItemInItsColour) {
  StartOnGrid();
  const std::string name = NameOf(Item(0, 1201, 1));
  struct Case {
    std::uint32_t result;
    std::vector<std::string> chat;
  };
  const Case cases[] = {
      {0, {"chat upgraded " + name + " FFFF00"}},
      {1, {"chat kept " + name + " CDCD00"}},
      {2, {"chat lost " + name + " C8C8FF"}},
      {3, {"chat broke " + name + " C8C8FF"}},
      {4, {}},
      {0x80000000u, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    Clear();
    FeedAndPass(Fixed(0x0223, 8, {{2, {4, c.result}}, {6, {2, 1201}}}));
    EXPECT_EQ(log.With("chat "), c.chat);
  }
}

}  // namespace
