// An item's name as coloured runs: the order of the runs by the kind of item, one card word for cards
// that repeat, no refine run for refine level 0, the maker's name of a crafted item highlighted (the
// "no name" text while it is not known, the window remembered), and the slot count only when asked.
#include "wnd/ItemNameRuns.h"

#include <string>
#include <vector>

#include "CharInfoTest.h"
#include "ui/UIFrameWnd.h"

namespace {

class ItemNameRunsTest : public CharInfoTest {
 protected:
  ItemNameRunsTest() { StartLoop(); }
  // The runs' texts, in order.
  static std::vector<std::string> Runs(const ItemNameRuns& runs) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t end : runs.ends) {
      out.push_back(runs.text.substr(start, end - start));
      start = end;
    }
    return out;
  }
};

TEST_F(ItemNameRunsTest, TheRunsFollowTheKindOfItem) {
  InventoryItem unidentified = Item(6, kTestKnife, 4, 0x2);
  unidentified.identified = 0;
  unidentified.card[0] = kTestCard;
  InventoryItem twoCards = Item(6, kTestKnife, 4, 0x2);
  twoCards.card[0] = twoCards.card[1] = kTestCard;
  twoCards.refine = 7;
  InventoryItem plain = Item(6, kTestKnife, 4, 0x2);
  InventoryItem suffixed = Item(6, kTestKnife, 4, 0x2);
  suffixed.card[1] = kTestCard2;
  struct Case {
    const char* what;
    InventoryItem item;
    bool slotCount;
    std::vector<std::string> runs;
  };
  const Case cases[] = {
      {"unidentified: its unidentified name alone", unidentified, true, {"Dagger"}},
      {"two of one card: one word", twoCards, true, {"+7 ", "Double Lucky ", "Knife", "", " [2]"}},
      {"refine 0: no refine run", plain, true, {"Knife", " [2]"}},
      {"no slot count when not asked", plain, false, {"Knife"}},
      {"a suffix card after the name", suffixed, false, {"", "Knife", " of Might"}},
      {"not equipment", Item(3, kTestPotion, 0, 0), true, {"Red Potion", " [9]"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ItemNameRuns runs = ComposeItemNameRuns(nullptr, c.item, false, c.slotCount);
    EXPECT_EQ(Runs(runs), c.runs);
    EXPECT_EQ(runs.highlightStart, ItemNameRuns::kNoHighlight);
  }
}

TEST_F(ItemNameRunsTest, ACraftedItemsMakerIsHighlightedAndAskedFor) {
  InventoryItem crafted = Item(6, kTestKnife, 4, 0x2);
  crafted.card[0] = kCardNamedItem;
  crafted.card[2] = 77;  // the maker's character id
  crafted.refine = 3;
  UIFrameWnd owner;
  const std::size_t remembered = Mgr().RememberedPointerCount();
  const ItemNameRuns runs = ComposeItemNameRuns(&owner, crafted, false, true);
  const std::vector<std::string> parts = Runs(runs);
  ASSERT_EQ(parts.size(), 4u);
  EXPECT_EQ(parts[0], "+3 ");
  EXPECT_EQ(parts[1], "M581") << "the maker is not known yet";
  EXPECT_EQ(parts[3], "Knife");
  EXPECT_EQ(runs.highlightStart, parts[0].size());
  EXPECT_EQ(runs.highlightColour, ItemNameRuns::kNoMakerColour);
  EXPECT_EQ(Mgr().RememberedPointerCount(), remembered + 1) << "the window waits for the name";
  // Service type 12 puts the name first.
  ScopedValue<int> portuguese(ServiceType, 12);
  EXPECT_EQ(Runs(ComposeItemNameRuns(&owner, crafted, false, true)).back(), "M581");
}

}  // namespace
