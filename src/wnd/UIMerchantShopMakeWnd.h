#pragma once
// The set-up window of the player's own stall: variant 0 (window 41, "MERCHANTSHOPMAKEWNDINFO") the
// vending shop, variant 1 (window 174, "BUYINGSTOREMAKEWNDINFO") the buying store. Items are dragged in
// from the mirror list beside it (window 42 or 175) into as many rows as the server allows (3 to 13
// for a shop, 2 to 5 for a store); each row has a price field (and for the store an amount field),
// the shop a title and the store the total zeny it may spend. OK checks every field and opens the
// stall (mode message 82 or 272); the shop then writes its sale list into the chat, the store its buy
// list when the server confirms it (PrintBuyList). The rows shown are the client state's set-up list;
// the typed numbers live in the fields until OK writes them into that list.
#include <array>
#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "state/InventoryItem.h"
#include "ui/UIFrameWnd.h"

class UIBitmapButton;
class UIEditCtrl;
class UIScrollBar;
struct WindowInfoRecord;

class UIMerchantShopMakeWnd : public UIFrameWnd {
 public:
  static constexpr int kMostRows = 13;
  static constexpr int kVisibleRows = 4;
  static constexpr std::int64_t kPriceCap = 99990000;
  static constexpr std::int64_t kAmountCap = 9999;
  enum : int { kAmountMode = 9 };
  // Mode messages: the vending shop opened or given up (title, open flag), the buying store opened or
  // given up (title, open flag, zeny limit).
  enum : int { kModeVending = 82, kModeBuyingStore = 272 };
  enum : std::uint16_t {
    kRecordVendingBegin = 21300,
    kRecordVendingOpen = 21301,
    kRecordStoreBegin = 21350,
    kRecordStoreOpen = 21351,
  };

  explicit UIMerchantShopMakeWnd(int variant);

  void OnDrop(int x, int y, const ItemDragObject* dragObject) override;
  void StoreInfo() override;
  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void OnLBtnDown(int x, int y) override;
  void OnWheel(int delta) override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;
  void GetStateRecords(std::vector<std::uint8_t>& out) override;

  // The buying store's buy list into the chat: the banner, a line per item (message text 1732 with its
  // name, price and amount), the character's zeny and the closing line.
  void PrintBuyList();

  int Variant() const { return m_variant; }
  int RowCount() const { return m_rowCount; }
  int FirstRow() const { return m_firstRow; }
  bool Scrollable() const { return m_scrollable; }
  const std::list<InventoryItem>& Items() const { return m_items; }
  UIEditCtrl* TitleEdit() const { return m_titleEdit; }
  UIEditCtrl* PriceEdit(int row) const;
  UIEditCtrl* AmountEdit(int row) const;
  UIEditCtrl* ZenyLimitEdit() const { return m_zenyLimit; }
  int WindowId() const;

  static void Register();

 private:
  void UpdateScrollBar();
  std::int64_t ScrollTo(long long firstRow);
  void PlaceEdits();
  void Refill();
  void TakeDragged();
  void FocusRow(int row, bool amountToo);
  void Confirm();
  void Cancel();
  void PrintSaleList();
  void Restore(std::int64_t bytes, std::int64_t length);
  // A number field read as the set-up does: commas removed, only digits and blanks allowed (false
  // otherwise), the value limited to 0 .. 2147483647.
  static bool ReadNumber(const UIEditCtrl* edit, std::int64_t& value);
  // A refusal box (kind 0) with the text.
  static void Refuse(const std::string& text);

  std::string m_heading;
  UIEditCtrl* m_titleEdit = nullptr;
  std::array<UIEditCtrl*, kMostRows> m_priceEdits{};
  int m_rowCount = 0;
  std::array<UIEditCtrl*, kMostRows> m_amountEdits{};
  UIEditCtrl* m_zenyLimit = nullptr;
  int m_variant = 0;
  UIScrollBar* m_scrollBar = nullptr;
  int m_firstRow = 0;
  int m_columns = 1;
  int m_visibleRows = kVisibleRows;
  bool m_scrollable = false;
  std::list<InventoryItem> m_items;
  WindowInfoRecord* m_info = nullptr;
};
