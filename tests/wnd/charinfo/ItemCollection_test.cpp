// The item description windows: the same item again closing the description, the height between the
// content's minimum and 450 through the grip, the card slots under the pointer and the card's own
// description, the book buttons, the card illustration, the expiry line and a pet egg's lines.
#include <string>
#include <vector>

#include "CharInfoTest.h"
#include "game/mode/GameMode.h"
#include "res/FileStore.h"
#include "res/MemFile.h"
#include "res/QPakWriter.h"
#include "ui/UIBitmapButton.h"
#include "ui/UIResizer.h"
#include "ui/UISpriteButton.h"
#include "ui/UITextViewer.h"
#include "wnd/UICardItemIllustWnd.h"
#include "wnd/UIItemCollectionWnd.h"

namespace {

class ItemCollectionTest : public CharInfoTest {
 protected:
  ItemCollectionTest() {
    LoadLoopTexts({{1255, "Until %s"}, {1260, "%Y-%m-%d"}});
    StartLoop();
  }
  // The description window showing an item (force: the opener's second value).
  UIItemCollectionWnd* Show(const InventoryItem& item, bool force = false) {
    UIWindow* w = Mgr().MakeWindow(kItemCollectionWnd);
    if (w) w->SendMsg(nullptr, UIItemCollectionWnd::kMsgShowItem, V(&item), force ? 1 : 0);
    return dynamic_cast<UIItemCollectionWnd*>(Mgr().GetWindow(kItemCollectionWnd));
  }
  static std::int64_t V(const void* p) {
    return static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(p));
  }
  static std::string ViewerText(const UIItemCollectionWnd* w) { return w->Viewer()->GetText(); }
  // The knife with the first card in slot 0 and the second in slot 3 (beyond its two slots).
  static InventoryItem CardedKnife() {
    InventoryItem knife = Item(6, kTestKnife, 4, 0x2);
    knife.card[0] = kTestCard;
    knife.card[3] = kTestCard2;
    return knife;
  }
};

TEST_F(ItemCollectionTest, TheSameItemAgainClosesTheDescriptionUnlessForced) {
  const InventoryItem knife = Item(6, kTestKnife, 4, 0x2);
  UIItemCollectionWnd* w = Show(knife);
  ASSERT_NE(w, nullptr);
  struct Case {
    const char* change;
    InventoryItem item;
    bool same;
  };
  InventoryItem unidentified = knife, counted = knife, optioned = knife, refined = knife, carded = knife,
                other = knife;
  unidentified.identified = 0;
  counted.count = 9;
  counted.index = 40;
  optioned.optionCount = 1;
  optioned.options[0].id = 3;
  refined.refine = 4;
  carded.card[2] = kTestCard;
  other.SetItemId(kTestCap);
  const Case cases[] = {{"identified flag", unidentified, true}, {"count and index", counted, true},
                        {"random options", optioned, true},      {"refine level", refined, false},
                        {"a card slot", carded, false},          {"item id", other, false}};
  for (const Case& c : cases) EXPECT_EQ(w->IsSameItem(c.item), c.same) << c.change;

  Show(knife, true);
  ASSERT_EQ(Mgr().GetWindow(kItemCollectionWnd), w) << "forced: taken again";
  Show(knife);
  EXPECT_EQ(Mgr().GetWindow(kItemCollectionWnd), nullptr) << "a second click closes it";
  Settle();
  w = Show(refined);
  ASSERT_NE(w, nullptr);
  Show(knife);
  ASSERT_EQ(Mgr().GetWindow(kItemCollectionWnd), w) << "another refine level replaces the shown one";
  EXPECT_EQ(w->Item().refine, 0);
}

TEST_F(ItemCollectionTest, TheGripHoldsTheHeightBetweenTheContentsMinimumAnd450) {
  struct Case {
    const char* what;
    InventoryItem item;
    int minimum;
  };
  InventoryItem optioned = Item(6, kTestKnife, 4, 0x2);
  optioned.optionCount = 2;
  InventoryItem unidentified = optioned;
  unidentified.identified = 0;
  const Case cases[] = {{"equipment: the card strip", Item(6, kTestKnife, 4, 0x2), 149},
                        {"and two option lines", optioned, 207},
                        {"no equipment", Item(3, kTestPotion, 0, 0), 120},
                        {"unidentified: no strip, no options", unidentified, 120}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UIItemCollectionWnd* w = Show(c.item, true);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Height(), c.minimum);
    EXPECT_EQ(w->MinHeight(), c.minimum);
    // Dragged with the grip: up past the minimum, down past 450, to a height between.
    UIWindow* grip = nullptr;
    for (UIWindow* child : w->Children())
      if (dynamic_cast<UIResizer*>(child)) grip = child;
    ASSERT_NE(grip, nullptr);
    const auto drag = [&](int dy) {
      int gx = 0, gy = 0;
      grip->GetAbsolutePos(gx, gy);
      mouse_.Press(gx + 5, gy + 5);
      Mgr().ProcessMouse();
      mouse_.Move(gx + 5, gy + 5 + dy);
      Mgr().ProcessMouse();
      mouse_.Release(gx + 5, gy + 5 + dy);
      Mgr().ProcessMouse();
      clock.Advance(1000);
    };
    drag(-60);
    EXPECT_EQ(w->Height(), c.minimum);
    drag(100);
    EXPECT_EQ(w->Height(), c.minimum + 100);
    EXPECT_EQ(grip->Y() + 17, w->Height() - 29 * w->OptionCount() - (w->CardStrip() ? 29 : 0));
    drag(400);
    EXPECT_EQ(w->Height(), UIItemCollectionWnd::kMaxHeight);
    Mgr().DeleteWindow(kItemCollectionWnd);
    Settle();
  }
}

TEST_F(ItemCollectionTest, CardSlotsAnswerThePointerAndDescribeTheirCard) {
  UIItemCollectionWnd* w = Show(CardedKnife());
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(w->CardStrip());
  const int y = w->Height() - 10;
  struct Case {
    int x, y, slot;
  };
  const Case cases[] = {
      {10, y, 0}, {28, y, -1} /* x - 3 on a multiple of 25 */,      {35, y, -1} /* empty */,
      {90, y, 3}, {10, w->Height() - 26, -1} /* above the strip */, {200, y, -1} /* past the four slots */};
  for (const Case& c : cases) {
    int sx = 0, sy = 0;
    EXPECT_EQ(w->GetCardSlotAt(c.x, c.y, sx, sy), c.slot) << c.x << ", " << c.y;
  }
  // A table that gives an item more slots than it has is held to the four.
  EXPECT_EQ(UIItemCollectionWnd::CardSlotCount(Item(3, kTestPotion, 0, 0)), 4);
  HoverAt(w, 90, y);
  EXPECT_TRUE(Holds(ScreenTexts(), "Orc Card"));

  // A right click on the card beyond the knife's own slots: its description, told it is forced.
  RightClickAt(w, 90, y);
  auto* card = dynamic_cast<UIItemCollectionWnd*>(Mgr().GetWindow(kCombinedCardItemCollectionWnd));
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->WindowId(), kCombinedCardItemCollectionWnd);
  EXPECT_EQ(card->Item().GetItemIdNumber(), kTestCard2);
  EXPECT_EQ(card->ViewButton()->Y(), -100) << "forced: no illustration button";
  RightClickAt(w, 10, y);
  EXPECT_EQ(card->Item().GetItemIdNumber(), kTestCard);
  EXPECT_EQ(card->ViewButton()->Y(), 6);
  ASSERT_NE(Mgr().GetWindow(kItemCollectionWnd), nullptr) << "the knife's description stays";
  // The card's own close button closes its own window.
  card->SendMsg(nullptr, kWndMsgNotice, kIdClose);
  EXPECT_EQ(Mgr().GetWindow(kCombinedCardItemCollectionWnd), nullptr);
  EXPECT_NE(Mgr().GetWindow(kItemCollectionWnd), nullptr);
}

TEST_F(ItemCollectionTest, TheViewButtonShowsTheCardsIllustration) {
  UIItemCollectionWnd* w = Show(Item(3, kTestCard, 6, 0));
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->ViewButton()->Y(), 6);
  ClickOn(w->ViewButton());
  auto* illust = dynamic_cast<UICardItemIllustWnd*>(Mgr().GetWindow(kCardItemIllustWnd));
  ASSERT_NE(illust, nullptr);
  EXPECT_NE(illust->IllustrationPath().find("cardBmp\\poring.bmp"), std::string::npos);
  EXPECT_TRUE(Holds(Drawn(illust), "Poring Card"));
  // The same card again closes the illustration; another card replaces it; an item that is no card
  // closes it.
  ClickOn(w->ViewButton());
  EXPECT_EQ(Mgr().GetWindow(kCardItemIllustWnd), nullptr);
  Settle();
  illust = dynamic_cast<UICardItemIllustWnd*>(Mgr().MakeWindow(kCardItemIllustWnd));
  ASSERT_NE(illust, nullptr);
  illust->SendMsg(nullptr, UICardItemIllustWnd::kMsgShowCard, V("4002"), 1);
  EXPECT_NE(illust->IllustrationPath().find("cardBmp\\orc.bmp"), std::string::npos);
  illust->SendMsg(nullptr, UICardItemIllustWnd::kMsgShowCard, V("1201"), 1);
  EXPECT_EQ(Mgr().GetWindow(kCardItemIllustWnd), nullptr);

  Settle();
  w = Show(Item(6, kTestKnife, 4, 0x2));
  EXPECT_EQ(w->ViewButton()->Y(), -94) << "no card: the button goes out of sight";
}

TEST_F(ItemCollectionTest, TheBookButtonsShowForABookThePlayerHolds) {
  // Not held: the buttons stay where they were.
  UIItemCollectionWnd* w = Show(Item(12, kTestBook, 3, 0));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->ReadButton(0)->Y(), -100);
  g_clientState.AddInventoryItem(Item(12, kTestBook, 3, 0), false);
  g_clientState.AddInventoryItem(Item(13, kTestPotion, 0, 0), false);
  w = Show(Item(12, kTestBook, 3, 0), true);
  EXPECT_EQ(w->ReadButton(0)->Y(), 6);
  EXPECT_EQ(w->ReadButton(1)->Y(), 6);
  EXPECT_EQ(w->ReadButton(1)->X(), 6 + w->ReadButton(0)->Width());
  EXPECT_NE(w->ReadAloudStamp(), 0u) << "the read-aloud button blinks";
  w = Show(Item(13, kTestPotion, 0, 0));
  EXPECT_EQ(w->ReadButton(0)->Y(), -94) << "held, but no book";
  EXPECT_EQ(w->ReadAloudStamp(), 0u);

  // Reading a book whose file is missing says so in the chat; with the file the book window opens.
  w = Show(Item(12, kTestBook, 3, 0));
  w->SendMsg(nullptr, kWndMsgNotice, UIItemCollectionWnd::kIdRead);
  EXPECT_EQ(Mgr().GetWindow(kBookWnd), nullptr);
  ASSERT_FALSE(Mgr().PendingChatLines().empty());
  EXPECT_EQ(Mgr().PendingChatLines().back().text, "\xC3\xA5\xC0\xCC \xBE\xF8\xBD\xC0\xB4\xCF\xB4\xD9");
  CQPakWriter archive;
  const std::string text = "A book.";
  archive.Add("data\\book\\7000.txt", std::vector<std::uint8_t>(text.begin(), text.end()));
  GetFileStore().AddArchiveFile(std::make_unique<CMemBufferFile>(archive.Build()));
  w->SendMsg(nullptr, kWndMsgNotice, UIItemCollectionWnd::kIdReadAloud);
  EXPECT_NE(Mgr().GetWindow(kBookWnd), nullptr);
}

TEST_F(ItemCollectionTest, TheTextHoldsTheExpiryAndAPetEggsValues) {
  InventoryItem rented = Item(6, kTestKnife, 4, 0x2);
  rented.expireTime = 1700000000;
  UIItemCollectionWnd* w = Show(rented);
  ASSERT_NE(w, nullptr);
  EXPECT_NE(ViewerText(w).find("Until 2023-11-"), std::string::npos);
  EXPECT_NE(ViewerText(w).find("A small blade."), std::string::npos);
  w = Show(Item(6, kTestKnife, 4, 0x2), true);
  EXPECT_EQ(ViewerText(w).find("Until"), std::string::npos) << "no expiry, no date";
  EXPECT_EQ(w->PicturePath().find("collection\\knife.bmp") != std::string::npos, true);

  // The pet packets give an egg's pet: its lines come before the description.
  CGameMode::PetEggRecord egg;
  egg.level = 5;
  egg.hunger = 50;
  egg.intimacy = 300;
  std::snprintf(egg.name, sizeof egg.name, "Poring");
  w->SendMsg(nullptr, UIItemCollectionWnd::kMsgPetValues, V(&egg));
  const std::string text = ViewerText(w);
  EXPECT_EQ(text.find("Poring"), 0u);
  EXPECT_NE(text.find("\xB7\xB9\xBA\xA7 : 5"), std::string::npos);  // "레벨 : 5"
  EXPECT_NE(text.find("M669"), std::string::npos) << "the hunger text of 50";
  EXPECT_LT(text.find("Poring"), text.find("A small blade."));
}

TEST_F(ItemCollectionTest, AnUnidentifiedItemShowsNoOptionsAndADullName) {
  InventoryItem item = Item(6, kTestKnife, 4, 0x2);
  item.optionCount = 2;
  item.identified = 0;
  UIItemCollectionWnd* w = Show(item);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->OptionCount(), 0);
  EXPECT_FALSE(w->CardStrip());
  EXPECT_TRUE(Holds(Drawn(w), "Dagger")) << "its unidentified name";
  item.identified = 1;
  w = Show(item, true);  // the same item for IsSameItem: forced
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->OptionCount(), 2);
  EXPECT_TRUE(Holds(Drawn(w), "Knife"));
}

}  // namespace
