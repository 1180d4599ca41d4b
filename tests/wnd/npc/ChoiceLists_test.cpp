// The choice lists as the server's lists fill them: a row chosen with a click or a double click and
// answered with OK or cancel through the game mode's request; the rows scrolled by the bar's messages
// and the wheel; each list's own answer (identify, card, crafting, egg, spell); the cart choice by its
// sprite buttons; the lists' snapshot records.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "NpcWindowsTest.h"
#include "res/FileStore.h"
#include "res/MemFile.h"
#include "res/QPakWriter.h"
#include "state/ClientState.h"
#include "ui/UIScrollBar.h"
#include "wnd/UIItemCompositionWnd.h"
#include "wnd/UIItemIdentifyWnd.h"
#include "wnd/UIMakingArrowListWnd.h"
#include "wnd/UISelectCartWnd.h"
#include "wnd/UISpellListWnd.h"
#include "writers/SpriteWriters.h"

namespace {

class ChoiceListsTest : public NpcWindowsTest {
 protected:
  ChoiceListsTest() { StartTalk(); }
  ~ChoiceListsTest() override { g_clientState.m_inventory.clear(); }
  static void HoldItems(int first, int count) {
    for (int i = 0; i < count; ++i) {
      InventoryItem item;
      item.index = first + i;
      item.count = 1;
      item.SetItemId(1201);
      g_clientState.AddInventoryItem(item, true);
    }
  }
  // A list packet of 16-bit values from offset 4.
  void FeedList(int id, const std::vector<int>& values) {
    Bytes p = Make(id, 4 + 2 * static_cast<int>(values.size()), true);
    for (std::size_t i = 0; i < values.size(); ++i) Put(p, 4 + 2 * static_cast<int>(i), 2, values[i]);
    FeedAndPass(p);
  }
  static UIItemIdentifyWnd* List(int id) { return Open<UIItemIdentifyWnd>(id); }
  // The point of a row of a list.
  static int RowY(int row) { return UIItemIdentifyWnd::kFirstRowY + UIItemIdentifyWnd::kRowHeight * row + 5; }
};

TEST_F(ChoiceListsTest, TheIdentifyListAnswersWithTheChosenEntrysIndex) {
  HoldItems(5, 2);
  FeedList(0x0177, {5, 6, 99});  // 99: not held, not listed
  UIItemIdentifyWnd* list = List(kItemIdentifyWnd);
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->Entries().size(), 2u);
  EXPECT_EQ(list->Title(), "M521");
  // OK without a choice sends nothing and leaves the list.
  ClickOn(ChildById(list, kIdOk));
  EXPECT_TRUE(Requests(0x0178).empty());
  ASSERT_EQ(List(kItemIdentifyWnd), list);
  ClickIn(list, 40, RowY(1));
  EXPECT_EQ(list->Selected(), 1);
  // Below the rows, left of x 4 and over the bar's column: no entry.
  ClickIn(list, 40, RowY(2));
  EXPECT_EQ(list->Selected(), -1);
  ClickIn(list, 40, RowY(0));
  ClickIn(list, 3, RowY(1));
  EXPECT_EQ(list->Selected(), -1);
  ClickIn(list, UIItemIdentifyWnd::kWidth - 13, RowY(0));
  EXPECT_EQ(list->Selected(), -1);
  DoubleClickIn(list, 40, RowY(1));
  ASSERT_EQ(Requests(0x0178).size(), 1u);
  EXPECT_EQ(U16At(Requests(0x0178)[0], 2), 6);
  Flush();
  EXPECT_EQ(List(kItemIdentifyWnd), nullptr);
  // Cancel answers -1.
  connection.sent.clear();
  FeedList(0x0177, {5});
  ClickOn(ChildById(List(kItemIdentifyWnd), kIdCancel));
  ASSERT_EQ(Requests(0x0178).size(), 1u);
  EXPECT_EQ(U16At(Requests(0x0178)[0], 2), 0xFFFF);
}

TEST_F(ChoiceListsTest, AListDrawsItsEntriesNamesAsRunsAndWaitsForAMakersName) {
  InventoryItem crafted;
  crafted.index = 5;
  crafted.count = 1;
  crafted.identified = 1;
  crafted.SetItemId(1201);
  crafted.card[0] = kCardNamedItem;
  crafted.card[2] = 77;  // a maker whose name is not known yet
  crafted.refine = 3;
  g_clientState.AddInventoryItem(crafted, true);
  FeedList(0x0177, {5});
  UIItemIdentifyWnd* list = List(kItemIdentifyWnd);
  ASSERT_NE(list, nullptr);
  const std::size_t remembered = Mgr().RememberedPointerCount();
  Mgr().RenderWindows();
  // Each run is drawn on its own (the maker's in its highlight colour).
  const std::vector<std::string>& drawn = list->DrawnTexts();
  EXPECT_NE(std::find(drawn.begin(), drawn.end(), "+3 "), drawn.end());
  EXPECT_NE(std::find(drawn.begin(), drawn.end(), "M581"), drawn.end()) << "the maker is not known yet";
  EXPECT_GT(Mgr().RememberedPointerCount(), remembered) << "the list is drawn again when the name comes";
}

TEST_F(ChoiceListsTest, RowsScrollWithinTheListAndTheWheelMovesThreeRows) {
  HoldItems(1, 5);
  FeedList(0x0177, {1, 2, 3, 4, 5});
  UIItemIdentifyWnd* list = List(kItemIdentifyWnd);
  EXPECT_TRUE(list->Scrolling());
  EXPECT_EQ(list->ScrollBar()->GetMax(), 1);
  EXPECT_EQ(list->ScrollBar()->GetTotal(), 5);
  struct Case {
    int message;
    std::int64_t rows;
    int first;
    std::int64_t change;
  };
  const Case cases[] = {{kWndMsgScrollRows, 3, 1, 1},   {kWndMsgScrollRows, 1, 1, 0},
                        {kWndMsgScrollRows, -9, 0, -1}, {kWndMsgPageDown, 0, 1, 1},
                        {kWndMsgPageUp, 0, 0, -1},      {kWndMsgScrollRows, 0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message * 100 + c.rows);
    EXPECT_EQ(list->SendMsg(list->ScrollBar(), c.message, c.rows), c.change);
    EXPECT_EQ(list->FirstRow(), c.first);
    EXPECT_EQ(list->ScrollBar()->GetPos(), c.first);
  }
  // The wheel down scrolls as far as the rows go.
  mouse.Move(list->X() + 40, list->Y() + RowY(0));
  mouse.Wheel(-120);
  Mgr().ProcessMouse();
  EXPECT_EQ(list->FirstRow(), 1);
  ClickIn(list, 40, RowY(3));
  EXPECT_EQ(list->Selected(), 4) << "rows count from the first shown";
  // Emptied, the list has nothing to scroll.
  list->SendMsg(nullptr, UIItemIdentifyWnd::kMsgEmpty);
  EXPECT_FALSE(list->Scrolling());
  EXPECT_EQ(list->FirstRow(), 0);
}

TEST_F(ChoiceListsTest, TheCardListNamesTheCardAndAnswersWithBothIndexes) {
  HoldItems(5, 2);
  InventoryItem card;
  card.index = 9;
  card.count = 1;
  card.identified = 1;
  card.SetItemId(4001);
  g_clientState.AddInventoryItem(card, true);
  mode->m_cardItemIndex = 9;
  for (const bool choose : {false, true}) {
    SCOPED_TRACE(choose);
    connection.sent.clear();
    FeedList(0x017B, {5, 6});
    UIItemIdentifyWnd* list = List(kItemCompositionWnd);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Title(), "M522 (" + card.GetDisplayName() + ")");
    if (choose) ClickIn(list, 40, RowY(1));
    Key(plat::kVkReturn);
    ASSERT_EQ(Requests(0x017C).size(), 1u);
    EXPECT_EQ(U16At(Requests(0x017C)[0], 2), choose ? 9 : 0xFFFF);
    EXPECT_EQ(U16At(Requests(0x017C)[0], 4), choose ? 6 : 0xFFFF);
    Flush();
    EXPECT_EQ(List(kItemCompositionWnd), nullptr);
  }
}

TEST_F(ChoiceListsTest, TheCraftingListAnswersByItsKind) {
  struct Case {
    int packet;
    std::vector<int> list;
    int request;
    std::size_t itemAt;
  };
  // Arrows (kind 2) answer 0x01AE with the item; a recipe list's first value is its kind (0x025B).
  const Case cases[] = {{0x01AD, {1750, 1751}, 0x01AE, 2}, {0x025A, {4, 1750, 1751}, 0x025B, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.packet);
    connection.sent.clear();
    FeedList(c.packet, c.list);
    auto* list = Open<UIMakingArrowListWnd>(kMakingArrowListWnd);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->Entries().size(), 2u);
    EXPECT_EQ(list->Entries()[1].GetItemIdNumber(), 1751);
    ClickIn(list, 40, RowY(1));
    Key(plat::kVkReturn);
    ASSERT_EQ(Requests(c.request).size(), 1u);
    EXPECT_EQ(U16At(Requests(c.request)[0], c.itemAt), 1751);
    if (c.request == 0x025B) {
      EXPECT_EQ(U16At(Requests(c.request)[0], 2), 4);
    }
    Flush();
  }
  // The window manager's placement record is no kind; cancel of a recipe list answers -1 with its kind.
  connection.sent.clear();
  FeedList(0x025A, {7, 1750});
  auto* list = Open<UIMakingArrowListWnd>(kMakingArrowListWnd);
  list->SendMsg(nullptr, kWndMsgInfoRecord, V(Mgr().GetInfoRecord(kMakingArrowListWnd)));
  EXPECT_EQ(list->Kind(), 7);
  ClickOn(ChildById(list, kIdCancel));
  ASSERT_EQ(Requests(0x025B).size(), 1u);
  EXPECT_EQ(U16At(Requests(0x025B)[0], 2), 7);
  EXPECT_EQ(U16At(Requests(0x025B)[0], 4), 0xFFFF);
}

TEST_F(ChoiceListsTest, TheEggListHatchesTheChosenEggAndShowsItUsedAtOnce) {
  InventoryItem egg;
  egg.index = 12;
  egg.count = 1;
  egg.SetItemId(9001);
  g_clientState.AddInventoryItem(egg, true);
  FeedList(0x01A6, {12});
  UIItemIdentifyWnd* list = List(kPetEggListWnd);
  ASSERT_NE(list, nullptr);
  ClickOn(ChildById(list, kIdOk));
  EXPECT_TRUE(Requests(0x01A7).empty()) << "no egg chosen";
  ClickIn(list, 40, RowY(0));
  ClickOn(ChildById(list, kIdOk));
  ASSERT_EQ(Requests(0x01A7).size(), 1u);
  EXPECT_EQ(U16At(Requests(0x01A7)[0], 2), 12);
  EXPECT_EQ(g_clientState.GetInventoryItemByIndex(12).identified, 1);
  EXPECT_EQ(g_clientState.m_petEggIndex, 12);
  Flush();
  EXPECT_EQ(List(kPetEggListWnd), nullptr);
}

TEST_F(ChoiceListsTest, TheSpellListAnswersWithTheSkillByItsKind) {
  // The plain list (kind 0): 0x01CE with the skill; the kind list: 0x0443 with the kind and the skill.
  Bytes plain = AtTableLength(0x01CD);
  Put(plain, 2, 4, 14);
  Put(plain, 6, 4, 19);
  FeedAndPass(plain);
  auto* spells = Open<UISpellListWnd>(kSpellListWnd);
  ASSERT_NE(spells, nullptr);
  EXPECT_EQ(spells->SkillIds(), (std::vector<std::int32_t>{14, 19}));
  ClickIn(spells, 40, RowY(1));
  Key(plat::kVkReturn);
  ASSERT_EQ(Requests(0x01CE).size(), 1u);
  EXPECT_EQ(U32At(Requests(0x01CE)[0], 2), 19u);
  Flush();
  Bytes kinds = Make(0x0442, 12, true);
  Put(kinds, 4, 4, 3);
  Put(kinds, 8, 2, 14);
  Put(kinds, 10, 2, 20);
  FeedAndPass(kinds);
  spells = Open<UISpellListWnd>(kSpellListWnd);
  ASSERT_NE(spells, nullptr);
  EXPECT_EQ(spells->Kind(), 3);
  ClickOn(ChildById(spells, kIdCancel));
  ASSERT_EQ(Requests(0x0443).size(), 1u);
  EXPECT_EQ(U32At(Requests(0x0443)[0], 2), 3u);
  EXPECT_EQ(U16At(Requests(0x0443)[0], 6), 0);
}

// Escape through the window manager answers a list the server waits on with its cancel form, as the
// cancel button does, once however often it is pressed; the egg list's cancel answers nothing.
TEST_F(ChoiceListsTest, EscapeAnswersEachListWithItsCancelFormOnce) {
  HoldItems(5, 2);
  InventoryItem egg;
  egg.index = 12;
  egg.count = 1;
  egg.SetItemId(9001);
  g_clientState.AddInventoryItem(egg, true);
  mode->m_cardItemIndex = 5;
  Bytes warp = Make(0x011C, 68, false);
  Put(warp, 2, 2, 27);
  PutText(warp, 4, "prontera.gat");
  Bytes spells = AtTableLength(0x01CD);
  Put(spells, 2, 4, 14);
  Bytes kinds = Make(0x0442, 10, true);
  Put(kinds, 4, 4, 3);
  Put(kinds, 8, 2, 14);
  struct Case {
    const char* what;
    Bytes list;
    int window;
    int request;                                              // 0: the cancel answers nothing
    std::vector<std::pair<std::size_t, std::uint32_t>> u16s;  // offsets and values of the answer
  };
  const auto listOf = [](int id, const std::vector<int>& values) {
    Bytes p = Make(id, 4 + 2 * static_cast<int>(values.size()), true);
    for (std::size_t i = 0; i < values.size(); ++i) Put(p, 4 + 2 * static_cast<int>(i), 2, values[i]);
    return p;
  };
  const Case cases[] = {
      {"identify", listOf(0x0177, {5, 6}), kItemIdentifyWnd, 0x0178, {{2, 0xFFFF}}},
      {"card", listOf(0x017B, {6}), kItemCompositionWnd, 0x017C, {{2, 0xFFFF}, {4, 0xFFFF}}},
      {"recipe", listOf(0x025A, {7, 1750}), kMakingArrowListWnd, 0x025B, {{2, 7}, {4, 0xFFFF}}},
      {"spells", spells, kSpellListWnd, 0x01CE, {{2, 0}}},
      {"spells of a kind", kinds, kSpellListWnd, 0x0443, {{6, 0}}},
      {"eggs", listOf(0x01A6, {12}), kPetEggListWnd, 0, {}},
      {"warp", warp, kChooseWarpWnd, 0x011B, {{2, 27}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    connection.sent.clear();
    FeedAndPass(c.list);
    ASSERT_NE(Mgr().GetWindow(c.window), nullptr);
    Key(plat::kVkEscape);
    Flush();
    EXPECT_EQ(Mgr().GetWindow(c.window), nullptr);
    Key(plat::kVkEscape);
    Flush();
    for (const int id : {0x0178, 0x017C, 0x025B, 0x01CE, 0x0443, 0x01A7, 0x011B}) {
      SCOPED_TRACE(id);
      EXPECT_EQ(Requests(id).size(), id == c.request ? 1u : 0u);
    }
    if (!c.request) continue;
    const Bytes answer = Requests(c.request).at(0);
    for (const auto& [at, value] : c.u16s) EXPECT_EQ(U16At(answer, at), value) << at;
    if (c.request == 0x011B) {
      EXPECT_EQ(std::string(reinterpret_cast<const char*>(answer.data() + 4)), "cancel");
    }
  }
}

TEST_F(ChoiceListsTest, IdentifyAndCardListsComeBackFromTheirRecords) {
  HoldItems(5, 3);
  FeedList(0x0177, {5, 7});
  std::vector<std::uint8_t> records;
  List(kItemIdentifyWnd)->GetStateRecords(records);
  Mgr().DeleteWindow(kItemIdentifyWnd);
  Flush();
  UIWindow* list = Mgr().MakeWindow(kItemIdentifyWnd);
  list->SendMsg(nullptr, kWndMsgStateRecords, V(records.data()), static_cast<std::int64_t>(records.size()));
  ASSERT_EQ(List(kItemIdentifyWnd)->Entries().size(), 2u);
  EXPECT_EQ(List(kItemIdentifyWnd)->Entries()[1].index, 7);
  // The crafting list's records: its items and its kind.
  FeedList(0x025A, {4, 1750, 1751});
  records.clear();
  Open<UIMakingArrowListWnd>(kMakingArrowListWnd)->GetStateRecords(records);
  // The kind comes first, right behind the begin record, then one record per item.
  ASSERT_GE(records.size(), 8u);
  EXPECT_EQ(records[6] | records[7] << 8, 22102);
  Mgr().DeleteWindow(kMakingArrowListWnd);
  Flush();
  UIWindow* crafting = Mgr().MakeWindow(kMakingArrowListWnd);
  crafting->SendMsg(nullptr, kWndMsgStateRecords, V(records.data()),
                    static_cast<std::int64_t>(records.size()));
  auto* restored = Open<UIMakingArrowListWnd>(kMakingArrowListWnd);
  EXPECT_EQ(restored->Kind(), 4);
  ASSERT_EQ(restored->Entries().size(), 2u);
  EXPECT_EQ(restored->Entries()[0].GetItemIdNumber(), 1750);
}

// Cart looks as the tests draw them: a 30 x 20 block for each of the first five looks.
void AddCartSprites() {
  fixtures::SprFileDesc spr;
  spr.palette[4] = 200;
  spr.paletteImages.push_back(fixtures::PatternImage(30, 20, 1, [](int, int) { return true; }));
  fixtures::ActFileDesc act;
  act.actions.push_back({fixtures::OneLayerFrame(0, 30, 20)});
  CQPakWriter archive;
  for (int kind = 0; kind < 5; ++kind) {
    const std::string base =
        std::string("data\\sprite\\\xC0\xCC\xC6\xD1\xC6\xAE\\") + UISelectCartWnd::GetCartSpriteName(kind);
    archive.Add(base + ".spr", fixtures::WriteSpr(spr));
    archive.Add(base + ".act", fixtures::WriteAct(act));
  }
  GetFileStore().AddArchiveFile(std::make_unique<CMemBufferFile>(archive.Build()));
}

TEST_F(ChoiceListsTest, TheCartChoiceOffersTheLooksOfTheLevelOrOfTheServersList) {
  const int levels[][2] = {{40, 1}, {41, 2}, {65, 2}, {66, 3}, {80, 3}, {81, 4}, {90, 4}, {91, 5}};
  for (const auto& [level, carts] : levels)
    EXPECT_EQ(UISelectCartWnd::GetCartCountForLevel(level), carts) << level;
  AddCartSprites();
  g_clientState.m_baseLevel = 66;
  auto* cart = dynamic_cast<UISelectCartWnd*>(Mgr().MakeWindow(kSelectCartWnd));
  ASSERT_NE(cart, nullptr);
  EXPECT_EQ(cart->CartCount(), 3);
  EXPECT_EQ(cart->Height(), UISelectCartWnd::kRowHeight);
  UIWindow* third = ChildById(cart, 9002);
  ASSERT_NE(third, nullptr);
  EXPECT_EQ(third->Width(), 30);
  // A look the level does not allow is refused.
  cart->SendMsg(nullptr, kWndMsgNotice, 9003);
  EXPECT_TRUE(connection.sent.empty());
  ClickOn(third);
  ASSERT_EQ(Requests(0x01AF).size(), 1u);
  EXPECT_EQ(U16At(Requests(0x01AF)[0], 2), 3);
  Flush();
  EXPECT_EQ(Open<UISelectCartWnd>(kSelectCartWnd), nullptr);

  // The server's list with a value: every look is taken, one row of five, a second for a sixth; looks
  // outside the twelve get no button.
  connection.sent.clear();
  struct Case {
    std::vector<std::uint8_t> looks;
    int height;
  };
  const Case cases[] = {{{1, 2, 3, 4, 5}, 98}, {{1, 2, 3, 4, 5, 5}, 196}, {{0, 13, 5}, 98}};
  for (const Case& c : cases) {
    Bytes list = Make(0x097F, 8 + static_cast<int>(c.looks.size()), true);
    Put(list, 4, 4, 77);
    std::memcpy(list.data() + 8, c.looks.data(), c.looks.size());
    FeedAndPass(list);
    cart = Open<UISelectCartWnd>(kSelectCartWnd);
    ASSERT_NE(cart, nullptr);
    EXPECT_EQ(cart->Height(), c.height);
    EXPECT_EQ(cart->AnyChoiceValue(), 77);
    int buttons = 0;
    for (const UIWindow* child : cart->Children())
      if (child && child->Id() >= UISelectCartWnd::kFirstButtonId) ++buttons;
    EXPECT_EQ(buttons, c.looks.back() == 5 && c.looks.front() == 0 ? 1 : static_cast<int>(c.looks.size()));
    Mgr().DeleteWindow(kSelectCartWnd);
    Flush();
  }
  FeedAndPass([&] {
    Bytes list = Make(0x097F, 13, true);
    Put(list, 4, 4, 77);
    for (int i = 0; i < 5; ++i) list[static_cast<std::size_t>(8 + i)] = static_cast<std::uint8_t>(i + 1);
    return list;
  }());
  cart = Open<UISelectCartWnd>(kSelectCartWnd);
  ClickOn(ChildById(cart, 9004));
  ASSERT_EQ(Requests(0x0980).size(), 1u);
  EXPECT_EQ(U32At(Requests(0x0980)[0], 2), 77u);
  EXPECT_EQ(Requests(0x0980)[0][6], 5);
  Flush();
  // The close button only closes.
  Mgr().MakeWindow(kSelectCartWnd);
  ClickOn(ChildById(Open<UISelectCartWnd>(kSelectCartWnd), kIdClose));
  Flush();
  EXPECT_EQ(Open<UISelectCartWnd>(kSelectCartWnd), nullptr);
  EXPECT_EQ(Requests(0x01AF).size(), 0u);
  g_clientState.m_baseLevel = 0;
}

}  // namespace
