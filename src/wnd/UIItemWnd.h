#pragma once
// The inventory (window 8): the character's inventory as an item grid over four tabs (usable items;
// equipment; cards, ammunition and the rest; favourites), with the frame's base, minimise and close
// buttons, a resize grip and the no-drop check box. A double click uses, equips or inserts the item by
// its type; dragging it out drops it on the ground (the game mode) or moves it to another window;
// items dragged in from storage, the cart, the equipment window and the mail compose window come into
// the inventory (through the amount window for stacks); an inventory item dropped on the tab strip
// moves in or out of the favourites (request 0x0907). The window follows the inventory through
// message 23 and keeps its place, size, tab and minimised state in its info record ("ITEMWNDINFO").
#include <cstdint>

#include "wnd/UIItemBaseWnd.h"

class UIBitmapButton;
class UICheckBox;
class UITabControl;
struct WindowInfoRecord;

class UIItemWnd : public UIItemBaseWnd {
 public:
  static constexpr int kTabCount = 4;
  static constexpr int kFavouriteTab = 3;
  // The sub-filters the window restores to: every type of tabs 0, 1 and 2.
  static constexpr int kShowAll[3] = {3, 3, 4};
  static constexpr int kSourceKind = 1;
  // The tab strip's column and its tabs' padding.
  static constexpr int kStripX = 3, kStripY = 18, kStripWidth = 18, kTabPadding = 10;
  // Fields of its info record after the rectangle.
  enum : int { kFieldCurTab = 5, kFieldRadio1 = 6, kFieldOrgHeight = 9 };
  // Mode messages it sends.
  enum : int {
    kModeEquip = 19,
    kModeUnequip = 20,
    kModeUse = 27,
    kModeFromStorage = 56,
    kModeFromCart = 77,
    kModeEquipNoPrompt = 87,
    kModeUseCard = 123,
  };

  UIItemWnd();

  bool ListensToDataChange() override { return true; }
  void OnDrop(int x, int y, const ItemDragObject* dragObject) override;
  void StoreInfo() override;
  void OnCreate(int width, int height) override;
  void OnDestroy() override {}
  void OnProcess() override {}
  void OnDraw() override;
  void OnLBtnDown(int x, int y) override;
  void OnLBtnDblClk(int x, int y) override;
  void OnMouseHover(int x, int y) override;
  void OnRBtnDown(int x, int y) override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  // Whether a tab with its sub-filter shows an item.
  static bool TabShows(int tab, int subFilter, const InventoryItem& item);
  // The item under a point: the base's look-up without its column check (the right edge's margin keeps
  // every point inside the grid's columns).
  InventoryItem ItemAtPoint(int x, int y) const;

  int CurrentTab() const { return m_currentTab; }
  int FullHeight() const { return m_fullHeight; }
  UITabControl* TabStrip() const { return m_tabs; }
  UICheckBox* NoDropBox() const { return m_noDrop; }

  static void Register();

 private:
  void Refill();
  void ToggleMinimized();
  void ResizeInventory(int width, int height);
  void Restore(WindowInfoRecord* record);
  // Message 38: the pending move into the inventory confirmed.
  void ConfirmDrop();
  // A dragged inventory item released over the tab strip at a point of the strip.
  void DropOnTabStrip(int x, int y, const ItemDragObject& drag);
  void UseItem(const InventoryItem& item);

  UIBitmapButton* m_baseButton = nullptr;
  UIBitmapButton* m_minimizeButton = nullptr;
  UIBitmapButton* m_closeButton = nullptr;
  std::int32_t m_subFilters[3] = {kShowAll[0], kShowAll[1], kShowAll[2]};
  std::int32_t m_currentTab = 0;
  std::int32_t m_fullHeight = 0;
  UICheckBox* m_noDrop = nullptr;
  UITabControl* m_tabs = nullptr;
  WindowInfoRecord* m_info = nullptr;
};
