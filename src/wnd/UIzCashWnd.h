#pragma once
// The cash shop (window 184): nine category tabs down the left side (the last holds the results of a
// search), the goods of the shown category eight to a page, the cart (the client state's purchase
// list, at most eight entries, four rows shown) on the right, the search box, the box of free points
// to spend, both balances and the cart's total. Goods are dragged into the cart and cart entries out
// of it (the amount window asks how many: modes 19 and 20); the buy button sends the whole cart in one
// request (0x0848) after a confirmation box; closing sends 0x084A. The server's open reply sends
// message 120 with both balances, a purchase result message 122. The last chosen category is kept in
// the registry ("CASH_CATEGORY" under the program's key + "\Zendrik").
#include <array>
#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "ui/UiControlSupport.h"
#include "wnd/UIItemBaseWnd.h"

class UIBitmapButton;
class UIEditCtrl2;
class UIScrollBar;
class UIStaticText;
struct WindowInfoRecord;

class UIzCashWnd : public UIItemBaseWnd {
 public:
  static constexpr int kWidth = 640, kHeight = 540;
  static constexpr int kCategories = 9;
  static constexpr int kSearchCategory = 8;
  static constexpr int kPerPage = 8;
  static constexpr int kCartMax = 8;
  static constexpr int kCartRowsShown = 4;
  static constexpr std::size_t kMaxRequestBytes = 2048;
  // The buttons.
  enum : int {
    kIdBuy = 209,
    kIdPrevPage = 301,
    kIdNextPage = 302,
    kIdFind = 350,
    kIdEmptyCart = 371,
    kIdFirstPage = 372,
    kIdLastPage = 373,
    kIdFirstTab = 374,  // tabs 374 to 382 for categories 0 to 8
  };
  // Its messages.
  enum : int { kMsgShowCategory = 60, kMsgOpen = 120, kMsgFirstPage = 121, kMsgBalances = 122 };
  // The registry value of the last category.
  static const char* const kCategoryValue;
  static std::string CategoryKey();

  UIzCashWnd();
  ~UIzCashWnd() override;

  bool ListensToDataChange() override { return true; }
  void OnDrop(int x, int y, const ItemDragObject* dragObject) override;
  void StoreInfo() override;
  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void OnLBtnDown(int x, int y) override;
  void OnLBtnDblClk(int x, int y) override;
  void OnRBtnDown(int x, int y) override;
  void OnWheel(int delta) override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  // What a point hits: a product of the page (its list position, and its place 0-7 on the page), a
  // cart row, or nothing.
  struct Hit {
    enum class Kind { kNone, kProduct, kCartRow } kind = Kind::kNone;
    int position = -1;  // list position of the product, or the cart row
    int place = -1;     // the product's place on the page
  };
  Hit HitTest(int x, int y) const;

  // The request 0x0848 for the client state's purchase list and the free points to use; empty when the
  // list is empty or the request would be longer than 2048 bytes.
  static std::vector<std::uint8_t> MakePurchaseRequest(std::int32_t freePoints);
  // The category kept in the registry, 0 to 8 (0 when none can be read).
  static int StoredCategory();

  int Category() const { return m_category; }
  int Page() const { return m_page; }
  int PageCount() const { return m_pageCount; }
  int CartTop() const { return m_cartTop; }
  std::int64_t CartTotal() const { return m_cartTotal; }
  std::int32_t CashBalance() const { return m_cashBalance; }
  std::int32_t FreeCash() const { return m_freeCash; }
  const std::list<InventoryItem>& CartItems() const { return m_cartItems; }
  UIEditCtrl2* FreeCashEdit() const { return m_freeCashEdit; }
  UIEditCtrl2* SearchEdit() const { return m_searchEdit; }
  UIScrollBar* CartScrollBar() const { return m_cartScrollBar; }
  UIBitmapButton* Button(int id) const;
  // The interface path of a button's bitmap in a state (0 normal, 1 hover, 2 pressed, 3 disabled);
  // empty for an id that is not one of its buttons.
  static std::string ButtonBitmap(int id, int state);

  static void Register();

 private:
  void SelectCategory(int category);
  void ShowTabLook(int category, bool selected);
  void FirstPage();
  void ShowCategory();
  void EmptyCart();
  void Buy();
  void Search();
  void ConfirmDrop();
  // Whether a drag of the goods' source kind is one of the goods this window lists (same index and id
  // text): the storage's items share that kind, and none of them is for sale here.
  bool ListsGood(const ItemDragObject& drag) const;
  // The cart copy and the total taken from the purchase list again.
  void RebuildCart();
  // The cart's scroll bar after an entry left it, or after one came in.
  void CartShrank();
  void CartGrew();
  int MaxCartTop() const;
  std::int64_t MoveCartTop(int top);
  static void SendRequest(const std::vector<std::uint8_t>& packet);

  UIEditCtrl2* m_freeCashEdit = nullptr;
  UIEditCtrl2* m_searchEdit = nullptr;
  std::list<InventoryItem> m_cartItems;
  WindowInfoRecord* m_infoRecord = nullptr;
  std::array<UIBitmapButton*, 17> m_buttons{};
  UIScrollBar* m_cartScrollBar = nullptr;
  UIStaticText* m_searchLabel = nullptr;
  std::int32_t m_cartTop = 0;
  std::int32_t m_hitIndex = 0;
  std::int32_t m_pageCount = 1;
  std::int32_t m_page = 1;
  std::int32_t m_category = 0;
  std::int32_t m_cashBalance = 0;
  std::int64_t m_cartTotal = 0;
  std::int32_t m_dragListValue = 0;
  std::int32_t m_freeCash = 0;
  std::int32_t m_rowPitch = 106;
  std::int32_t m_gridTop = 56;
  std::int32_t m_listTop = 32;
  LifeToken m_life;
};
