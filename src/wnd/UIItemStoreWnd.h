#pragma once
// The storage window (window 33): the account storage opened at an NPC as one column of icon, count
// and name, with seven category tabs on its left, a check box per category that opens that category
// as its own window (146 to 152, UIItemStoreSubWnd), sorting by name, and a search edit whose text
// opens the search window (153, UIItemStoreFindWnd) with the matching entries ("ITEMSTOREWNDINFO",
// with the mask of open category windows in "subWnd"). Items come in from the inventory and the cart
// by drag and drop (the amount window, mode 7, for stacks) and go out by being dragged away.
//
// The helpers the category and search windows share live here as well: the category of an item
// type, the sort and the search by the composed display name, the drop and its confirmation.
#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "wnd/UIItemBaseWnd.h"

class UIBitmapButton;
class UICheckBox;
class UIEditCtrl;
class UIStaticText;
class UITab;
struct WindowInfoRecord;

class UIItemStoreWnd : public UIItemBaseWnd {
 public:
  static constexpr int kCategoryCount = 7;
  static constexpr int kSourceKind = kDragFromStorage;
  static constexpr int kAmountMode = 7;
  static constexpr int kStoreMinWidth = 232, kStoreMaxWidth = 320;
  static constexpr int kStoreBaseHeight = 330;
  static constexpr int kStoreRowMargin = 74;  // visible rows are (height - 74) / 32
  static constexpr int kSearchMaxLength = 20;
  static constexpr int kTitleTextFirstCategory = 1465;
  static constexpr std::uint16_t kRecordBegin = 20900, kRecordRefill = 20901;
  enum : int { kIdFirstCategory = 146, kIdBack = 231, kIdSort = 349, kIdFind = 350 };
  enum : int { kMsgCount = 55, kMsgSearchText = 350 };
  enum : int { kModeFromInventory = 55, kModeFromCart = 79, kModeClose = 57 };
  enum : int { kFieldSubWnd = 4 };
  // The sub-filters' show-all values, one per category 0 to 4.
  static constexpr int kShowAll[5] = {3, 3, 3, 3, 4};

  UIItemStoreWnd();
  ~UIItemStoreWnd() override;

  void OnDrop(int x, int y, const ItemDragObject* dragObject) override;
  void StoreInfo() override;
  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void OnLBtnDown(int x, int y) override;
  void OnMouseHover(int x, int y) override;
  void OnRBtnDown(int x, int y) override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;
  void GetStateRecords(std::vector<std::uint8_t>& out) override;

  int CurrentCategory() const { return m_currentCategory; }
  bool Sorted() const { return m_sorted; }
  std::int32_t SubWndMask() const { return m_subWndMask; }
  const std::string& CountText() const { return m_countText; }
  UIStaticText* TitleLabel() const { return m_title; }
  UIEditCtrl* SearchEdit() const { return m_search; }
  UICheckBox* CategoryBox(int k) const { return k >= 0 && k < kCategoryCount ? m_checks[k] : nullptr; }
  UIBitmapButton* SortButton() const { return m_sortButton; }
  UIBitmapButton* BackButton() const { return m_backButton; }

  // The title control of the open storage window shows the text (cut with "..." when wider).
  static void ShowStorageTitle(const std::string& title);
  // Whether an item of the type belongs to a category under the sub-filters.
  static bool InCategory(int category, int type, const int subFilters[5]);
  // Every entry's composed display name kept as its extra text; then a stable sort in byte order.
  static void SortByName(UIWindow* owner, std::list<InventoryItem>& items);
  // The entries whose composed name does not hold the text (case-sensitive) go; whether any were there.
  static bool KeepMatching(UIWindow* owner, std::list<InventoryItem>& items, const std::string& text);
  // The drop of the storage family: only from the inventory and the cart, and none while a trade is
  // open (the search window too: nothing is stored while items are offered); a single item confirms
  // at once, a stack asks the amount window (mode 7, which confirms to the storage window).
  static void DropIntoStorage(UIWindow* target, const ItemDragObject* dragObject);
  // The pending move into storage: the request by the drag's source, then the drag ends.
  static void ConfirmMoveIntoStorage();
  // The balloon text: text 2600 with (name, options) for an identified item with random options.
  static std::string BalloonText(const InventoryItem& item);
  // Whether the storage window itself closes its category and search windows now.
  bool ClosingChildren() const { return m_closingChildren; }
  // A category window was closed by the window manager: its box is cleared without a notice.
  void CategoryWindowClosed(int category);
  // The category and search windows close with the storage (the mask of open ones is kept).
  void CloseChildWindows();

  static void Register();

 private:
  void Refill();
  void ResizeStorage(int width, int height);
  void PlaceControls();
  // The sort and back buttons: the one in use at (w - 105, h - 24), the other out of sight below.
  void PlaceSortButtons();
  void Restore(WindowInfoRecord* record);
  void ToggleCategory(int category, bool ticked);
  void RebuildMask();
  void Sort();
  void Back();
  void Find();
  void ReplayState(const std::uint8_t* data, std::size_t length);

  UIStaticText* m_title = nullptr;
  UITab* m_tab = nullptr;
  UIEditCtrl* m_search = nullptr;
  UIBitmapButton* m_closeButton = nullptr;
  UIBitmapButton* m_sortButton = nullptr;
  UIBitmapButton* m_findButton = nullptr;
  UIBitmapButton* m_backButton = nullptr;
  UICheckBox* m_checks[kCategoryCount] = {};
  WindowInfoRecord* m_info = nullptr;
  std::string m_countText;
  std::int32_t m_subWndMask = 0;
  int m_subFilters[5] = {3, 3, 3, 3, 4};
  int m_currentCategory = 0;
  bool m_sorted = false;
  bool m_closingChildren = false;
  // The close request went out; the window waits for the server to close the storage.
  bool m_closeSent = false;
};
