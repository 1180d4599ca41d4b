#pragma once
// What the item window tests start from, on top of the item packets' fixture (a running game mode on a
// recording connection, recording windows for the ids whose classes are not built): the item windows
// registered, the fixed-metric font, item tables with three items and their icons, message texts that
// show the values they are formatted with, the mouse driven frame by frame through the window manager
// with the game mode's drop at every release (as its input pass does), keys and typing into the
// focused edit box, and the inventory filled by the item list packets.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "game/packets/ItemsTest.h"
#include "platform/headless/ScopedFixedTextPort.h"
#include "support/TempWorkFolder.h"
#include "support/res/ScopedEmptyResources.h"
#include "uidriver/ScriptedMouse.h"

class UIItemBaseWnd;
class UIItemWnd;

// One entry of an item list packet.
struct ListedItem {
  int index = 0;
  int itemId = 0;
  int type = 0;
  int count = 1;
  bool identified = true;
  std::uint32_t locations = 0;  // where it can be worn (equipment)
  std::uint32_t worn = 0;       // where it is worn (equipment)
  bool favourite = false;
};

class ItemWindowsTest : public ItemsTest {
 public:
  // The items of the tables: a potion, a knife (unidentified name "Dagger?") and an apple.
  static constexpr int kPotion = 501, kKnife = 1201, kApple = 512;
  static constexpr std::uint32_t kPotionColour = 0xFFE02020u;

 protected:
  ItemWindowsTest();
  ~ItemWindowsTest() override;

  // The normal items (0x0991) and the equipment (0x0992) the server lists, through the connection.
  void FeedNormalItems(const std::vector<ListedItem>& items);
  void FeedEquipment(const std::vector<ListedItem>& items);
  // The cart's items (0x0993) and load (0x0121); the storage's items (0x0995).
  void FeedCartItems(const std::vector<ListedItem>& items);
  void FeedCartLoad(int count, int limit, int weight, int weightLimit);
  void FeedStorageItems(const std::vector<ListedItem>& items);

  // The windows the item windows look for or tell, as recording windows: the description (12), the
  // NPC dialogue and menu (16, 17), the NPC shop (22), the vending set-up (41) and the production
  // process (80).
  static std::vector<int> OtherWindowIds() {
    return {kItemCollectionWnd, kSayDialogWnd,        kChooseWnd,
            kItemShopWnd,       kMerchantShopMakeWnd, kMakeTargetProcessWnd};
  }
  UIWindow* Window(int id) const;
  UIItemWnd* OpenInventory();
  // The screen point in the middle of a grid cell (column, row) of an item window.
  static void CellPoint(const UIItemBaseWnd* window, int column, int row, int& x, int& y);
  // A window point on the screen.
  static void ScreenPoint(const UIWindow* window, int wx, int wy, int& x, int& y);

  // The mouse as a player moves it: a press, a release (the windows, then the game mode's drop of what
  // is dragged), a click, a double click, a drag from one point to another, the wheel, a right press.
  void Press(int x, int y);
  void Release(int x, int y);
  void Click(int x, int y);
  void DoubleClick(int x, int y);
  void Drag(int fromX, int fromY, int toX, int toY);
  void Wheel(int x, int y, int delta);
  void RightClick(int x, int y);
  void Hover(int x, int y);
  // A key as the window procedure passes it on (the window manager first, then the focused control),
  // and text typed into the focused edit box.
  void Key(unsigned vk);
  void Type(const char* text);

  // The requests of an id sent so far.
  std::vector<Bytes> Sent(int id) const { return connection.Of(id); }
  static std::uint32_t U16At(const Bytes& b, std::size_t at);
  static std::uint32_t U32At(const Bytes& b, std::size_t at);

  plat::ScopedFixedTextPort textPort;
  ScopedEmptyResources resources;
  TempWorkFolder folder;
  ScriptedMouse mouse;
};
