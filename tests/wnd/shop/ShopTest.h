#pragma once
// What the shop window tests start from, on top of the item windows' fixture (a running game mode on a
// recording connection, the item windows, the mouse and keys through the window manager): the NPC shop
// and stall windows registered as the game registers them, the buttons' bitmaps, message texts that
// show the values they are formatted with, and the shop and stall packets fed through the connection.
#include <cstdint>
#include <string>
#include <vector>

#include "wnd/items/ItemWindowsTest.h"

class UIWindow;

// One offer of an NPC shop's list (0x00C6) or one record of a stall packet.
struct ShopOffer {
  int itemId = 0;
  int price = 0;
  int price2 = 0;
  int type = 0;
  int index = 0;  // a stall record's inventory index
  int count = 0;  // a stall record's count
};

class ShopTest : public ItemWindowsTest {
 protected:
  ShopTest();
  ~ShopTest() override;

  // The NPC's goods (0x00C6), the prices it pays for the player's items (0x00C7: index, price, price),
  // another player's vending shop (0x0133), the own vending shop opened (0x0136) and the vending set-up
  // with its slot count (0x012D).
  void FeedNpcGoods(const std::vector<ShopOffer>& offers);
  void FeedNpcPrices(const std::vector<ShopOffer>& offers);
  void FeedOtherShop(std::uint32_t owner, std::uint32_t shopId, const std::vector<ShopOffer>& records);
  void FeedOwnShop(const std::vector<ShopOffer>& records);
  void FeedVendingSetup(int rows);

  // The screen point of a window point, a click there, and the middle of a one-column list's row.
  void ClickAt(const UIWindow* window, int wx, int wy);
  static void RowPoint(const UIWindow* window, int row, int& x, int& y);
  // The text of the chat lines that reached the window manager, in order.
  std::vector<std::string> ChatTexts() const;
  // The requests of an id, the last one.
  Bytes LastSent(int id) const;
};
