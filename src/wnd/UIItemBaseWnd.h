#pragma once
// The base of the windows that show items as a grid of 32-pixel cells: a list of item copies in
// display order, the grid's geometry (cell of column c and row r at (40 + 32c, 17 + 32r), the icon 4
// pixels into it), a vertical scroll bar at the right edge, a resize grip in the lower-right corner,
// the standard frame-and-grid drawing, point-to-item look-ups and the default drop (the drag ends).
//
// The conventions every item window shares live here too: a left press picks the item under the point
// up as the game mode's drag object (not during a replay's playback); a drop that moves a stack of
// more than one shows the amount window (15) with an amount mode naming the target, and the amount
// window confirms with message 38; the hover balloon names the item 16 pixels above its cell; a right
// press shows the item description window (12).
//
// Pet eggs (item ids 9001 to 9499) marked damaged take no cell: the cells pass over them, but they
// count in the list size (the scroll range) and in the entries skipped for the first row.
#include <cstdint>
#include <list>
#include <string>

#include "state/InventoryItem.h"
#include "ui/UIFrameWnd.h"

class CGameMode;
struct ItemDragObject;
class UIResizer;
class UIScrollBar;

// Where a dragged item comes from (the drag object's source kind), one kind per kind of window that
// starts a drag.
enum ItemDragSource : int {
  kDragFromInventory = 1,
  kDragFromEquipment = 2,
  kDragFromShopList = 3,      // the NPC shop's offer list
  kDragFromPurchaseList = 4,  // the NPC purchase list; the cash shop's cart
  kDragFromSellList = 5,      // the NPC sell lists
  kDragFromStorage = 6,       // storage and its sub-windows; the cash shop's goods
  kDragFromShortcutBar = 7,
  kDragFromSkillList = 8,
  kDragFromCart = 9,
  kDragFromShopMake = 10,    // the vending set-up window
  kDragFromShopMirror = 11,  // its mirror (window 42)
  kDragFromOtherShop = 12,   // another player's vending shop
  kDragFromVendingBuy = 13,  // the vending purchase window
  kDragFromProduction = 14,  // the production process window: an item id text only
  kDragFromMailCompose = 15,
  kDragFromQuickSlot = 16,
  kDragFromBuyingMake = 19,    // the buying-store set-up window
  kDragFromBuyingMirror = 20,  // its mirror (window 175)
  kDragFromBuyingBuy = 21,     // the buying-store purchase window
  kDragFromBuyingSell = 22,    // the buying-store mirror (window 179)
};

class UIItemBaseWnd : public UIFrameWnd {
 public:
  static constexpr int kCell = 32;
  static constexpr int kGridLeft = 40;
  static constexpr int kGridTop = 17;
  static constexpr int kIconInset = 4;
  // Rows and columns fit the window less these margins (the title bar and the bottom bar; the left
  // strip).
  static constexpr int kVerticalMargin = 38;
  static constexpr int kGripSize = 16;
  static constexpr int kEdgeInset = 15;  // the scroll bar and the grip stand this far from the edges
  // The resize limits and the widths the standard resize leaves (248, 280 or 312).
  static constexpr int kMinWidth = 232, kMaxWidth = 320, kBaseWidth = 280;
  static constexpr int kMinHeight = 102, kMaxHeight = 240;
  // Messages of the family.
  enum : int {
    kMsgConfirmDrop = 38,  // the amount window (or the target itself) confirms a pending move
    kMsgAmountMode = 13,   // to the amount window: the amount mode naming the target
    kMsgDescribe = 24,     // to the item description window (12): the item record
    kMsgCartLoad = 55,     // the cart's load figures changed
  };
  // Mode messages of the family.
  enum : int { kModeEndDrag = 18 };

  UIItemBaseWnd();
  ~UIItemBaseWnd() override;

  void OnDraw() override;
  void OnWheel(int delta) override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  // The scroll bar's range and position and the first row brought in line with the list size.
  void UpdateScrollBar();
  // The list position (every entry counted) of the item in the cell under the point, or -1.
  int HitTestIndex(int x, int y) const;
  // A copy of the entry at a list position, or a cleared record past the end.
  InventoryItem GetItemAt(int n) const;
  // A copy of the item in the cell under the point, or a cleared record (index 0) when no item is
  // there (also left of the grid, right of width - 20, on the title bar, below the visible rows and
  // beyond the last column).
  InventoryItem GetItemAtPoint(int x, int y) const;

  const std::list<InventoryItem>& Items() const { return m_items; }
  int FirstRow() const { return m_firstRow; }
  int VisibleRows() const { return m_visibleRows; }
  int Columns() const { return m_columns; }
  bool Scrollable() const { return m_scrollable; }
  UIScrollBar* ScrollBar() const { return m_scrollBar; }
  UIResizer* Resizer() const { return m_resizer; }

  // Whether the entry takes no cell (a pet egg marked damaged).
  static bool IsHiddenEntry(const InventoryItem& item);
  // The running game mode, or null.
  static CGameMode* GameMode();
  // What the drag's source list still holds of the item picked up: the count of the inventory's,
  // the storage's or the cart's entry at the drag's index while that entry is the item dragged (the
  // same id text). 0 once it has left its list (used, moved, the storage closed, the cart taken off,
  // its index given to another item) and for a drag from any other source (the cash shop's goods
  // share the storage's source kind but are no storage entries). A move between these lists sends
  // the drag's index only while it holds something, and never more than it holds.
  static std::int32_t HeldOfDragged(const ItemDragObject& drag);

 protected:
  // The resize grip (direction 7) at the lower-right corner and the scroll bar at the right edge,
  // scroll bar from scrollTop down to 21 pixels above the bottom.
  void MakeGripAndScrollBar(int scrollTop);
  // The one-column lists of the shops and stalls: the grip (direction bottom, in the list's colour) at
  // the lower-right corner, the scroll bar from scrollTop, one column and the rows the height holds.
  void MakeListGripAndScrollBar(int scrollTop, std::uint32_t gripColour);
  // A one-column list at a new size: nothing when the size stays; otherwise the window, its rows, the
  // grip, the scroll bar (from scrollTop, as long as the list: the height less listMargin) and the
  // scroll range. Answers whether the size changed.
  bool ApplyListSize(int width, int height, int scrollTop, int listMargin = kVerticalMargin);
  // A left press on a one-column list: the row under the point becomes the selection (redrawn when it
  // changes); then, but during a replay's playback, the item under the point, or on empty space the
  // selected row's item after its description shows (forced: pressing the row again keeps it shown).
  // A cleared record (index 0) when there is none.
  InventoryItem SelectPressedRow(int x, int y, int& selected);
  // The list position of the entry with the item's inventory index and id text, or -1: where a
  // list's selection goes once the list was read again (entries come and go above it).
  int PositionOfEntry(const InventoryItem& item) const;
  // Columns and visible rows from the window's size.
  void SetGridFromSize();
  // The standard resize (message 14 with direction 7): widths 248, 280 or 312, heights 102 to 230 in
  // steps of 32; the snap rectangle refreshed in every case.
  void ResizeGrid(int width, int height);
  // The window, its columns and rows, the grip and the scroll bar (from scrollTop) at a new size.
  void ApplyGridSize(int width, int height, int scrollTop);
  // The standard resize's width for a request: clamped, then 280 plus the change cut toward zero to
  // whole cells.
  static int SnapWidth(int requested);
  // The cell (0-based, reading order) of each list position, -1 for one without a cell; calls
  // fn(position, cell, item) for every entry that has one.
  template <class Fn>
  void ForEachCell(Fn fn) const;
  // The cell under a point, or -1 (x below the grid, y outside the visible rows).
  int CellAtPoint(int x, int y, bool checkColumn) const;
  // The list position of the entry in a cell, or -1.
  int PositionOfCell(int cell) const;
  // GetItemAtPoint, with or without its check of the column.
  InventoryItem ItemAtPoint(int x, int y, bool checkColumn) const;
  // The standard drawing in steps, for windows that draw their own variant.
  void DrawEdges(bool leftEdge);
  void DrawStrips();
  void DrawSlots();
  void DrawItems(bool withCounts);
  // The item picked up as the game mode's drag object: source kind, the item, its count, extra value
  // -1. Nothing during a replay's playback or without an item (index 0).
  static void BeginDrag(int sourceKind, const InventoryItem& item);
  // The amount hand-off: the amount window shown and told the amount mode.
  static void AskAmount(int amountMode);
  // Mode message 18: the drag ends.
  static void EndDrag();
  // The hover balloon: the text in the item's name colour 16 pixels above the cell under the point.
  void ShowItemBalloon(int x, int y, const InventoryItem& item, const std::string& text);
  // The description window (12) with the item. Unforced, the item already shown closes the window.
  static void ShowItemDescription(const InventoryItem& item, bool force = false);
  // The name balloon text most item windows show: text 2551 with (name, options, count) for an
  // identified item with random options, otherwise the fallback.
  static std::string OptionBalloonText(const InventoryItem& item, const std::string& fallback);

  std::int32_t m_showCounts = 1;
  std::int32_t m_bottomBarVariant = 0;
  UIResizer* m_resizer = nullptr;
  UIScrollBar* m_scrollBar = nullptr;
  std::int32_t m_firstRow = 0;
  std::int32_t m_visibleRows = 0;
  std::int32_t m_columns = 0;
  bool m_scrollable = false;
  std::list<InventoryItem> m_items;

 private:
  // Rows of the list beyond the visible ones (0 when all fit).
  int Overflow() const;
  // Messages 7, 9 and 10: the first row set, clamped to 0 .. Overflow, and the change answered.
  std::int64_t ScrollTo(long long firstRow);
};

template <class Fn>
void UIItemBaseWnd::ForEachCell(Fn fn) const {
  if (m_columns <= 0 || m_visibleRows <= 0) return;
  const long long skip = static_cast<long long>(m_firstRow) * m_columns;
  const int cells = m_visibleRows * m_columns;
  int position = 0, cell = 0;
  for (const InventoryItem& item : m_items) {
    const int at = position++;
    if (at < skip || IsHiddenEntry(item)) continue;
    if (cell >= cells) return;
    fn(at, cell++, item);
  }
}
