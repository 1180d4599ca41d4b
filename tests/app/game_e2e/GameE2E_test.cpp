// The whole program end to end over loopback against the in-process test server, on a fake clock: the
// real start-up, the login road from the notice to the map server's accept, and the game mode on the
// sample map with the server's small world. The player's input is posted to the headless window as
// keys and mouse messages, so it takes the window procedure's and the window manager's way; every
// frame the fake clock moves on and the server serves what arrived. One run of steps, each waiting for
// what it needs and then checking what the client and the server hold.
#include "support/app/GameE2E.h"

#include <gtest/gtest.h>

#include "ui/UIChatHisBox.h"
#include "wnd/UIButtonsOfBasicWnd.h"
#include "wnd/UIChooseSellBuyWnd.h"
#include "wnd/UIWhisperWnd.h"

namespace e2e {
namespace {

// Whether the whisper window of a partner keeps a line of its conversation.
bool WhisperWindowHolds(const char* partner, const std::string& line) {
  const UIWhisperWnd* w = UIWhisperWnd::Find(partner);
  if (!w || !w->History()) return false;
  const auto& lines = w->History()->StoredLines();
  return std::any_of(lines.begin(), lines.end(),
                     [&](const UIChatHisBox::StoredLine& l) { return l.text == line; });
}

TEST_F(GameE2E, APlayersVisitToTheSmallWorld) {
  using testserver::kMaren;
  using testserver::kPondMonsterId;
  using testserver::kTova;
  LoginRoad(true);

  // 1. In the game mode: the map server got the entry, the loaded map and a clock request; the game mode
  //    is the real one. From here the chat lines and the effects asked for are recorded.
  Then(
      "the map entered", [this] { return Game() && Traced("game init 22: done") && Count(0x0360) >= 1; },
      [this] {
        const std::vector<int> ids = MapIds();
        ASSERT_GE(ids.size(), 3u);
        EXPECT_EQ(ids[0], 0x0436);
        const auto loaded = std::find(ids.begin(), ids.end(), 0x007D);
        EXPECT_NE(loaded, ids.end());
        EXPECT_NE(std::find(loaded, ids.end(), 0x0360), ids.end()) << "the clock asked for after the load";
        EXPECT_FALSE(Traced("stand-in: game mode"));
        EXPECT_STREQ(g_clientState.GetCharName(), "Aria");
        SetWindowMgrLink(&chat);
        SetEffectMgrLink(&effects);
      });

  // 2. After the burst: the values, the potions and the small world's actors.
  Then(
      "the burst",
      [] {
        return g_clientState.m_hp == testserver::kPlayerStartHp && ItemAt(testserver::kSamplePotionIndex) &&
               Actor(kTova.id) && Actor(kMaren.id) && Actor(kPondMonsterId);
      },
      [] {
        EXPECT_EQ(g_clientState.m_hp, 180);
        EXPECT_EQ(g_clientState.m_maxHp, 200);
        const InventoryItem* potion = ItemAt(2);
        ASSERT_NE(potion, nullptr);
        EXPECT_EQ(potion->itemId, "501");
        EXPECT_EQ(potion->count, 5);
        EXPECT_TRUE(StandsOn(Actor(kTova.id), kTova.x, kTova.y));
        EXPECT_TRUE(StandsOn(Actor(kMaren.id), kMaren.x, kMaren.y));
      });
  // The monster's first leg: 24 cells at 150 ms each from (10, 10) to (34, 10); it stands on that corner
  // once the leg's time has passed, until the server sends the next leg.
  Then(
      "the burst's time", [] { return true; }, [this] { burstAt_ = clock.Peek(); });
  Then(
      "the monster on the next corner",
      [] {
        return StandsOn(Actor(kPondMonsterId), testserver::kPondLoop[1][0], testserver::kPondLoop[1][1]);
      },
      [this] {
        EXPECT_GE(static_cast<std::int32_t>(clock.Peek() - burstAt_),
                  24 * testserver::kPondMonsterSpeed - 300)
            << "not before the leg's time";
      });

  // 3. The probes, a second after the entry: answered, and play goes on.
  Then(
      "the probes", [this] { return Count(0x0884) >= 1 && Count(0x0A2A) >= 1; },
      [this] {
        const Bytes ping = server.Of(0x0A2A).front();
        ASSERT_GE(ping.size(), 6u);
        EXPECT_EQ(GetU32(ping.data(), 2), testserver::kPingProbeValue);
        EXPECT_TRUE(Traced("game packet 0x0074 (3 bytes) unknown: the connection's queues are emptied"));
        EXPECT_TRUE(Game() != nullptr);
      });

  // The tip of the day stands over the middle of the screen until it is closed.
  CloseTipOfTheDay();

  // 4. A click on the ground walks there.
  Then(
      "a click on cell (44, 40)", [] { return Player() && Player()->m_state == kActorIdle; },
      [this] {
        int sx = 0, sy = 0;
        ASSERT_TRUE(ScreenOfCell(44, 40, sx, sy));
        Click(sx, sy);
      });
  Then(
      "the walk request", [this] { return Count(0x035F) >= 1; },
      [this] {
        EXPECT_EQ(server.Of(0x035F).back(), (Bytes{0x5F, 0x03, 0x0B, 0x02, 0x80}));
      });
  Then(
      "the walk done", [] { return StandsOn(Player(), 44, 40); }, [] {});

  // 5. A typed line: sent, echoed in the chat and over the player; Maren's own line at 20 s.
  TypeLine("hello");
  Then(
      "the echo", [this] { return chat.Has("Aria : hello", 0xFF00, 1); },
      [this] {
        ASSERT_EQ(Count(0x008C), 1u);
        const Bytes line = server.Of(0x008C).front();
        EXPECT_EQ(line.size(), 17u);
        EXPECT_EQ(std::string(line.begin() + 4, line.begin() + 16), "Aria : hello");
        EXPECT_NE(Player()->m_balloonWnd, nullptr);
      });
  Then(
      "Maren's line",
      [this] {
        return std::any_of(chat.lines.begin(), chat.lines.end(), [](const E2EChatLine& l) {
          return l.text.rfind("Maren : ", 0) == 0 && l.colour == 0xFFFFFF && l.kind == 1;
        });
      },
      [] { EXPECT_NE(Actor(kMaren.id)->m_balloonWnd, nullptr); });

  // A whisper to Maren from the whisper window her name menu opens (window-manager message 14): the line
  // typed into it goes out (message 11), and the server's result 0 and her whisper back show in it.
  Then(
      "a whisper window for Maren", [] { return true; },
      [] { Mgr()->SendMsg(kMgrOpenWhisper, reinterpret_cast<std::intptr_t>("Maren"), 0, 0, 0); });
  Then(
      "a whisper to Maren", [] { return UIWhisperWnd::Find("Maren") != nullptr; },
      [this] {
        Type("hi Maren");
        Key(plat::kVkReturn);
      });
  Then(
      "her whisper",
      [] {
        return WhisperWindowHolds("Maren", "Maren : I'm by the pond, come and say hello!") &&
               WhisperWindowHolds("Maren", "Aria : hi Maren");
      },
      [this] {
        ASSERT_EQ(Count(0x0096), 1u);
        const Bytes whisper = server.Of(0x0096).front();
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(whisper.data() + 4)), "Maren");
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(whisper.data() + 28)), "hi Maren");
      });

  // The timed status the server gives 15 s after the entry: its line in the chat.
  Then(
      "the warm breeze",
      [this] {
        return std::any_of(chat.lines.begin(), chat.lines.end(), [](const E2EChatLine& l) {
          return l.text == "You feel a warm breeze around you.";
        });
      },
      [] {});

  // 6. A double-click on the potion in the inventory uses one: the basic window's strip button shows
  // the menu strip under it, whose Items opens the inventory.
  Then(
      "the menu strip", [] { return Mgr()->GetWindow(kBasicInfoWnd) != nullptr; },
      [this] {
        UIWindow* info = Mgr()->GetWindow(kBasicInfoWnd);
        ClickIn(kBasicInfoWnd, 5, info->Height() - 5);  // the strip button at the lower left
      });
  Then(
      "the inventory",
      [] {
        const UIWindow* strip = Mgr()->GetWindow(kButtonsOfBasicWnd);
        return strip && strip->IsShown();
      },
      [this] { ClickOnButton(kButtonsOfBasicWnd, UIButtonsOfBasicWnd::kIdItem); });
  Then(
      "the potion used", [] { return Mgr()->GetWindow(kItemWnd) != nullptr; },
      [this] {
        ClickIn(kItemWnd, 40 + 16, 17 + 16, true);  // the first cell: the potions
      });
  Then(
      "the use request", [this] { return Count(0x00A7) >= 1; },
      [this] {
        const Bytes use = server.Of(0x00A7).front();
        ASSERT_GE(use.size(), 8u);
        EXPECT_EQ(GetU16(use.data(), 2), 2);
        EXPECT_EQ(GetU32(use.data(), 4), 2000001u);
      });
  Then(
      "the potion's effect", [] { return g_clientState.m_hp == 200; },
      [this] {
        const InventoryItem* potion = ItemAt(2);
        ASSERT_NE(potion, nullptr);
        EXPECT_EQ(potion->count, 4);
        EXPECT_EQ(Game()->m_useItemPending, 0) << "the use flag is clear";
        EXPECT_TRUE(effects.Asked(204));
      });
  // The potions dragged onto the shortcut bar's first slot (the inventory moved off the bar first):
  // F1 uses one, as the sample hot-key script binds the bar's first row to F1..F9.
  Then(
      "the inventory moved aside", [] { return Mgr()->GetWindow(kShortCutWnd) != nullptr; },
      [this] {
        UIWindow* items = Mgr()->GetWindow(kItemWnd);
        DragBetween(items->X() + 100, items->Y() + 5, items->X() + 400, items->Y() + 5);
      });
  Wait("the inventory's move ended", 200);
  Then(
      "the potions on the shortcut bar",
      [] {
        const UIWindow* items = Mgr()->GetWindow(kItemWnd);
        const UIWindow* bar = Mgr()->GetWindow(kShortCutWnd);
        return items && bar && items->X() > bar->X() + 40;
      },
      [this] {
        UIWindow* items = Mgr()->GetWindow(kItemWnd);
        UIWindow* bar = Mgr()->GetWindow(kShortCutWnd);
        DragBetween(items->X() + 40 + 16, items->Y() + 17 + 16, bar->X() + 18, bar->Y() + 16);
      });
  Then(
      "F1", [this] { return Count(0x02BA) >= 1; }, [this] { Key(plat::kVkF1); });
  Then(
      "the use by F1", [this] { return Count(0x00A7) >= 2; },
      [this] {
        const Bytes use = server.Of(0x00A7).back();
        ASSERT_GE(use.size(), 8u);
        EXPECT_EQ(GetU16(use.data(), 2), 2);
      });
  Then(
      "the potion used by F1",
      [] {
        const InventoryItem* potion = ItemAt(2);
        return potion && potion->count == 3;
      },
      [this] {
        // The inventory goes back where it was, out of the shop's way.
        UIWindow* items = Mgr()->GetWindow(kItemWnd);
        DragBetween(items->X() + 100, items->Y() + 5, items->X() - 200, items->Y() + 5);
      });
  Wait("the inventory back", 200);

  // 7. Tova: a click talks to her.
  Aim("a click on Tova", kTova.id, kE2ECursorNpc);
  Then(
      "the talk request", [this] { return Count(0x0090) >= 1; },
      [this] {
        const Bytes talk = server.Of(0x0090).front();
        ASSERT_GE(talk.size(), 7u);
        EXPECT_EQ(GetU32(talk.data(), 2), kTova.id);
        EXPECT_EQ(talk[6], 1);
      });
  // The first talk gives her quest: its line in the chat.
  Then(
      "the new quest's line",
      [this] { return chat.Has("A new quest was added to your quest list.", 0xFFFF, 18); }, [] {});
  // Her dialog's Next, her menu's "Buy", the shop's buy button: clicks on the NPC windows.
  Then(
      "Tova's dialog", [this] { return Traced("game packet 0x00B5") && Mgr()->GetWindow(kSayDialogWnd); },
      [this] { ClickOnButton(kSayDialogWnd, kIdNext); });  // Next
  // A moment passes before the menu's choice: within 300 ms of "next" it would count for nothing.
  Wait("a pause before choosing", 400);
  Then(
      "Tova's menu", [this] { return Traced("game packet 0x00B7") && Mgr()->GetWindow(kChooseWnd); },
      [this] {
        ASSERT_EQ(Count(0x00B9), 1u);
        EXPECT_EQ(GetU32(server.Of(0x00B9).front().data(), 2), kTova.id);
        ClickIn(kChooseWnd, 20, kE2EMenuFirstRowY + 5, true);  // "Buy", the first item
      });
  Then(
      "Tova's shop", [this] { return Traced("game packet 0x00C4") && Mgr()->GetWindow(kChooseSellBuyWnd); },
      [this] {
        ASSERT_EQ(Count(0x00B8), 1u);
        const Bytes choice = server.Of(0x00B8).front();
        EXPECT_EQ(GetU32(choice.data(), 2), kTova.id);
        EXPECT_EQ(choice[6], 1);
        EXPECT_TRUE(Traced("game packet 0x00B6"));
        EXPECT_TRUE(ClickOnButton(kChooseSellBuyWnd, UIChooseSellBuyWnd::kIdBuy));
      });
  // Her wares: the potions' row dragged into the purchase window asks how many; two are chosen.
  Then(
      "Tova's wares",
      [] {
        return Mgr()->GetWindow(kItemShopWnd) && Mgr()->GetWindow(kItemPurchaseWnd) &&
               g_clientState.GetShopOfferItemCount() == 2;
      },
      [this] {
        ASSERT_EQ(Count(0x00C5), 1u);
        const Bytes ask = server.Of(0x00C5).front();
        ASSERT_GE(ask.size(), 7u);
        EXPECT_EQ(GetU32(ask.data(), 2), kTova.id);
        EXPECT_EQ(ask[6], 0);
        EXPECT_EQ(g_clientState.GetShopOfferItemAt(0).itemId, "501");
        const UIWindow* shop = Mgr()->GetWindow(kItemShopWnd);
        const UIWindow* list = Mgr()->GetWindow(kItemPurchaseWnd);
        DragBetween(shop->X() + kE2EShopRowX, shop->Y() + kE2EShopRowY, list->X() + kE2EShopRowX,
                    list->Y() + kE2EShopRowY);
      });
  Then(
      "the amount asked",
      [] {
        const UIWindow* amount = Mgr()->GetWindow(kItemDropCntWnd);
        return amount && amount->IsShown();
      },
      [this] {
        Type("2");
        Key(plat::kVkReturn);
      });
  Then(
      "two potions picked",
      [] {
        return g_clientState.GetPurchaseItemCount() == 1 && g_clientState.GetPurchaseItemAt(0).count == 2;
      },
      [this] { ClickOnButton(kItemPurchaseWnd, kIdOk); });
  Then(
      "the purchase",
      [this] {
        const InventoryItem* potion = ItemAt(2);
        return Count(0x00C8) >= 1 && potion && potion->count == 5 && g_clientState.m_money == 400;
      },
      [this] {
        ASSERT_EQ(Count(0x00C8), 1u);
        const Bytes buy = server.Of(0x00C8).front();
        ASSERT_EQ(buy.size(), 8u);
        EXPECT_EQ(GetU16(buy.data(), 2), 8);
        EXPECT_EQ(GetU16(buy.data(), 4), 2);
        EXPECT_EQ(GetU16(buy.data(), 6), testserver::kSamplePotionId);
        const std::string deal = GetMessageText(54);
        EXPECT_TRUE(std::any_of(chat.lines.begin(), chat.lines.end(), [&](const E2EChatLine& l) {
          return l.text == deal && l.colour == 0xFFFF00;
        })) << "the deal's notice";
        // The purchase ends the deal: the shop windows and her dialog close.
        EXPECT_EQ(Mgr()->GetWindow(kItemShopWnd), nullptr);
        EXPECT_EQ(Mgr()->GetWindow(kItemPurchaseWnd), nullptr);
        EXPECT_EQ(Mgr()->GetWindow(kSayDialogWnd), nullptr);
        EXPECT_EQ(Game()->m_worldClickLock, 0) << "the world takes clicks again";
      });

  // 8. The monster: a click walks into range and attacks; three hits, its fall; back 10 s later.
  // The player stands far from the pond's loop: the client walks up to the monster before it attacks.
  auto walksBefore = std::make_shared<std::size_t>(0);
  Then(
      "far from the monster", [] { return true; }, [this, walksBefore] { *walksBefore = Count(0x035F); });
  // The button held down while the player walks: the attack goes on until the monster falls.
  Aim("a click on the monster", kPondMonsterId, kE2ECursorAttack, true);
  Then(
      "the attack", [this] { return Count(0x0437) >= 1; },
      [this, walksBefore] {
        window.Push(plat::kWmLButtonUp, 0, At(window.cursorX, window.cursorY));
        const Bytes attack = server.Of(0x0437).front();
        ASSERT_GE(attack.size(), 7u);
        EXPECT_EQ(GetU32(attack.data(), 2), kPondMonsterId);
        EXPECT_EQ(attack[6], 7);
        EXPECT_GT(Count(0x035F), *walksBefore) << "the player walked into range";
        int px = 0, py = 0, mx = 0, my = 0;
        ASSERT_TRUE(CellOf(Player(), px, py));
        ASSERT_TRUE(CellOf(Actor(kPondMonsterId), mx, my));
        EXPECT_LE(std::max(std::abs(px - mx), std::abs(py - my)), kE2EReach) << "the player stands by it";
      });
  Then(
      "the fall", [] { return Actor(kPondMonsterId) == nullptr; },
      [this] {
        const auto hits = std::count_if(trace.begin(), trace.end(), [](const std::string& l) {
          return l.rfind("game packet 0x08C8", 0) == 0;
        });
        EXPECT_EQ(hits, 3);
        EXPECT_TRUE(Traced("game packet 0x0080"));
      });
  // The fall counts for Tova's quest: a hunting line with its count out of three.
  Then(
      "the hunting line",
      [this] {
        return std::any_of(chat.lines.begin(), chat.lines.end(), [](const E2EChatLine& l) {
          return l.text.find("hunted: 1 / 3") != std::string::npos && l.kind == 18;
        });
      },
      [] {});
  Wait("the monster away", testserver::kMonsterBackAfterMs - 500);
  Then(
      "still away", [] { return true; }, [] { EXPECT_EQ(Actor(kPondMonsterId), nullptr); });
  Then(
      "the monster back", [] { return Actor(kPondMonsterId) != nullptr; }, [] {});

  // 9. Escape and "Character selection": back to the selection, and OK enters the map again.
  Then(
      "Escape", [] { return true; }, [this] { Key(plat::kVkEscape); });
  Then(
      "the menu",
      [this] {
        if (!Mgr()->GetWindow(kEscOptionWnd)) Key(plat::kVkEscape);
        return Mgr()->GetWindow(kEscOptionWnd) != nullptr;
      },
      [this] { ClickIn(kEscOptionWnd, 40, 30); });
  Then(
      "the return request", [this] { return Count(0x00B2) >= 1; },
      [this] {
        const Bytes back = server.Of(0x00B2).front();
        ASSERT_GE(back.size(), 3u);
        EXPECT_EQ(back[2], 1);
      });
  LoginRoad(false);
  Then(
      "the map entered again", [this] { return Game() && Count(0x0436) >= 2 && Count(0x007D) >= 2; }, [] {});

  RunAllSteps();
}

}  // namespace
}  // namespace e2e
