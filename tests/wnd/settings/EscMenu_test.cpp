// The Esc menu as the player meets it: Escape opens it through the window manager's keys, its buttons
// send the game mode's requests or open the settings windows, and while the player is dead it offers
// the respawn (after a question) and, with a revival item or status, the revival.
#include <algorithm>
#include <string>
#include <vector>

#include "SettingsTest.h"
#include "platform/api/Window.h"
#include "state/ClientState.h"
#include "ui/UIBitmapButton.h"
#include "wnd/UIEscOptionWnd.h"

namespace {

using Ids = std::vector<int>;

class EscMenuTest : public SettingsTest {
 protected:
  UIEscOptionWnd* OpenByEscape() {
    EXPECT_TRUE(Key(plat::kVkEscape));
    return dynamic_cast<UIEscOptionWnd*>(Mgr().GetWindow(kEscOptionWnd));
  }
  // The shown buttons' ids, top to bottom, and where they stand.
  static Ids ShownButtons(const UIEscOptionWnd& menu) {
    std::vector<const UIWindow*> shown;
    for (const UIWindow* child : menu.Children())
      if (child && child->IsShown() && dynamic_cast<const UIBitmapButton*>(child) && child->X() > 0)
        shown.push_back(child);
    std::sort(shown.begin(), shown.end(),
              [](const UIWindow* a, const UIWindow* b) { return a->Y() < b->Y(); });
    Ids ids;
    for (const UIWindow* b : shown) ids.push_back(b->Id());
    return ids;
  }
  void Press(int id) {
    auto* menu = dynamic_cast<UIEscOptionWnd*>(Mgr().GetWindow(kEscOptionWnd));
    ASSERT_NE(menu, nullptr);
    ClickOn(menu->Button(id));
    Flush();
  }
  // The restart requests sent: their value byte each.
  std::vector<int> Restarts() const {
    std::vector<int> values;
    for (const auto& packet : Sent(0x00B2)) values.push_back(packet.size() >= 3 ? packet[2] : -1);
    return values;
  }
  void Die() { game_->m_playerDead = 1; }
  void Carry(int itemId) {
    InventoryItem item;
    item.index = 2;
    item.count = 1;
    item.identified = 1;
    item.SetItemId(itemId);
    g_clientState.m_inventory.push_back(item);
  }
};

TEST_F(EscMenuTest, EscapeOpensTheMenuAndItsButtonsSendTheRequests) {
  UIEscOptionWnd* menu = OpenByEscape();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->Kind(), UIEscOptionWnd::kAlive);
  EXPECT_EQ(menu->Height(), 17 + 145);
  EXPECT_EQ(ShownButtons(*menu), (Ids{356, 353, 354, 355, 236, 170}));
  for (int k = 0; k < 6; ++k) {
    const UIWindow* b = menu->Button(ShownButtons(*menu)[static_cast<std::size_t>(k)]);
    EXPECT_EQ(b->X(), 29);
    EXPECT_EQ(b->Y(), 17 + 5 + 23 * k);
  }
  // Character selection: the request with 1, and the menu and the booking window close.
  Record(kSeekPartyWnd);
  Mgr().MakeWindow(kSeekPartyWnd);
  Press(UIEscOptionWnd::kIdCharSelect);
  EXPECT_EQ(Restarts(), std::vector<int>{1});
  EXPECT_EQ(Mgr().GetWindow(kEscOptionWnd), nullptr);
  EXPECT_EQ(Mgr().GetWindow(kSeekPartyWnd), nullptr);

  // Exit: the menu closes, then the game mode's quit request (message 88, packet 0x018A).
  ASSERT_NE(OpenByEscape(), nullptr);
  Press(UIEscOptionWnd::kIdExit);
  EXPECT_EQ(Mgr().GetWindow(kEscOptionWnd), nullptr);
  EXPECT_EQ(Sent(0x018A).size(), 1u);
  EXPECT_EQ(game_->Ids(), (Ids{25, 88, 128}));

  // Cancel closes it; Escape with the menu open closes it too.
  ASSERT_NE(OpenByEscape(), nullptr);
  Press(UIEscOptionWnd::kIdCloseMenu);
  EXPECT_EQ(Mgr().GetWindow(kEscOptionWnd), nullptr);
  ASSERT_NE(OpenByEscape(), nullptr);
  EXPECT_TRUE(Key(plat::kVkEscape));
  Flush();
  EXPECT_EQ(Mgr().GetWindow(kEscOptionWnd), nullptr);
  EXPECT_EQ(game_->Ids(), (Ids{25, 88, 128})) << "closing sends nothing";
}

TEST_F(EscMenuTest, TheSettingsButtonsOpenAndCloseTheirWindows) {
  Record(kHotKeyWnd);
  struct Case {
    int button, window;
  };
  for (const Case c :
       {Case{UIEscOptionWnd::kIdSound, kOptionWnd}, Case{UIEscOptionWnd::kIdGraphics, kDetailLevelWnd},
        Case{UIEscOptionWnd::kIdHotKeys, kHotKeyWnd}}) {
    SCOPED_TRACE(c.button);
    ASSERT_NE(OpenByEscape(), nullptr);
    Press(c.button);
    UIWindow* opened = Mgr().GetWindow(c.window);
    ASSERT_NE(opened, nullptr);
    EXPECT_NE(Mgr().GetWindow(kEscOptionWnd), nullptr) << "the menu stays";
    opened->Move(0, 0);  // out of the menu's way
    Press(c.button);
    EXPECT_EQ(Mgr().GetWindow(c.window), nullptr) << "a second press closes it";
    Press(UIEscOptionWnd::kIdCloseMenu);
  }
  EXPECT_TRUE(game_->messages.empty());
}

TEST_F(EscMenuTest, DeadPlayersGetTheRespawnChoices) {
  struct Case {
    const char* what;
    int item;  // carried, or 0
    bool revivalStatus;
    Ids buttons;
    int heightBelowTitle;
  };
  const Case cases[] = {
      {"dead", 0, false, {357, 170}, 53},
      {"dead with a revival item", 7621, false, {338, 357, 170}, 76},
      {"dead with the last revival item", 6293, false, {338, 357, 170}, 76},
      {"dead with another item", 501, false, {357, 170}, 53},
      {"dead with the revival status", 0, true, {338, 357, 170}, 76},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g_clientState.m_inventory.clear();
    game_->m_playerStatuses.clear();
    Die();
    if (c.item) Carry(c.item);
    if (c.revivalStatus) {
      CGameMode::PlayerStatus status;
      status.id = UIEscOptionWnd::kStatusRevival;
      game_->m_playerStatuses.push_back(status);
    }
    UIEscOptionWnd* menu = OpenByEscape();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(ShownButtons(*menu), c.buttons);
    EXPECT_EQ(menu->Height(), 17 + c.heightBelowTitle);
    EXPECT_EQ(menu->Button(c.buttons.front())->Y(), 22);
    Press(UIEscOptionWnd::kIdCloseMenu);
  }
  // Risen again, the next menu is the living one.
  game_->m_playerDead = 0;
  UIEscOptionWnd* menu = OpenByEscape();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->Kind(), UIEscOptionWnd::kAlive);
}

TEST_F(EscMenuTest, TheRespawnAsksFirstAndTheRevivalGoesAtOnce) {
  Die();
  ASSERT_NE(OpenByEscape(), nullptr);
  // No: nothing is sent and the menu stays.
  game_->answers = {kIdNo};
  Press(UIEscOptionWnd::kIdRespawn);
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].text, "M1548");
  EXPECT_EQ(Boxes()[0].kind, kBoxKindYesNo);
  EXPECT_TRUE(Restarts().empty());
  EXPECT_NE(Mgr().GetWindow(kEscOptionWnd), nullptr);
  // Yes: the respawn request with 0, and the menu closes.
  game_->answers = {kIdYes};
  Press(UIEscOptionWnd::kIdRespawn);
  EXPECT_EQ(Restarts(), std::vector<int>{0});
  EXPECT_EQ(Mgr().GetWindow(kEscOptionWnd), nullptr);

  Carry(6833);
  ASSERT_NE(OpenByEscape(), nullptr);
  Press(UIEscOptionWnd::kIdRevive);
  EXPECT_EQ(Sent(0x0292).size(), 1u);
  EXPECT_EQ(Mgr().GetWindow(kEscOptionWnd), nullptr);
  EXPECT_EQ(Boxes().size(), 2u) << "the revival asks nothing";
}

TEST_F(EscMenuTest, TheTitleNamesTheCharactersCode) {
  g_clientState.m_charId = 150001;
  UIEscOptionWnd* menu = OpenByEscape();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(UIEscOptionWnd::Title(), "M1483 (" + CClientState::MakeIdDisplayCode(150001) + ")");
  Mgr().RenderWindows();
  const std::vector<std::string>& drawn = menu->DrawnTexts();
  EXPECT_NE(std::find(drawn.begin(), drawn.end(), UIEscOptionWnd::Title()), drawn.end());
}

}  // namespace
