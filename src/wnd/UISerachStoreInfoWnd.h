#pragma once
// The store search window (window 181), opened by the server: the player enters an item name, maybe a
// card name and a price range, chooses a shop kind and presses find; the names are looked up in the item
// tables and their ids sent (0x0835). The client state's results are listed ten per page (shop, item,
// amount, price); the next page asks the server for more (0x0838) once the local offers are shown. A
// double-click on a shop name selects that shop (0x083C); the right button on an item opens its
// description; hovering shows the full names in the mode's balloon. Closing tells the server (0x083B).
#include <cstdint>
#include <string>

#include "ui/UIFrameWnd.h"
#include "ui/UiControlSupport.h"

class UIBitmapButton;
class UICheckBox;
class UIEditCtrl;
class UIRadioBtn;
class UITextButton;
struct StoreSearchResult;

class UISerachStoreInfoWnd : public UIFrameWnd {
 public:
  static constexpr int kWidth = 450, kHeight = 400;
  static constexpr int kRowsPerPage = 10;
  static constexpr int kRowHeight = 25;
  static constexpr int kListTop = 100;
  static constexpr int kMaxIds = 20;
  static constexpr int kMaxRequestLength = 2048;
  static constexpr std::uint16_t kSearchRequest = 0x0835;
  static constexpr std::uint16_t kMoreRequest = 0x0838;
  static constexpr std::uint16_t kCloseRequest = 0x083B;
  static constexpr std::uint16_t kSelectRequest = 0x083C;
  // Status codes of message 60 (1, code): a page begins, a page is complete.
  static constexpr int kCodePageBegins = 372;
  static constexpr int kCodePageDone = 169;
  enum : int { kIdClose = 186, kIdExact = 198, kIdRadio = 200, kIdFind = 350, kIdPrev = 301, kIdNext = 302 };
  enum : int {
    kTextKind0 = 1778,
    kTextKind1 = 1779,
    kTextCardHint = 1801,
    kTextExact = 1788,
    kTextPrev = 1053,
    kTextNext = 1054,
    kTextTitle = 1780,
    kTextTitleSuffix = 1307,
    kTextUses = 1802,
    kTextShopHeader = 1781,
    kTextItemHeader = 1060,
    kTextAmountHeader = 1782,
    kTextPriceHeader = 1783,
    kTextNoName = 1809,
    kTextItemNotFound = 1799,
    kTextCardNotFound = 1812,
    kTextTooMany = 1784,
    kTextBadPrice = 1804,
    kTextServer0 = 1803,
    kTextServer2 = 1798,
    kTextServer3 = 1800,
    kTextServer4 = 1797,
    kTextNoResults = 1102,
    kTextSelectAsk = 1785,
  };

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void OnLBtnDown(int x, int y) override;
  void OnLBtnDblClk(int x, int y) override;
  void OnRBtnDown(int x, int y) override;
  void OnMouseMove(int x, int y) override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  // The row of the page under a window point (0 to 9), or -1.
  int RowAt(int x, int y) const;
  int Page() const { return m_page; }
  int SelectedRow() const { return m_selectedRow; }
  int ShopKind() const { return m_kind; }
  bool Searching() const { return m_searching; }
  const std::string& Status() const { return m_status; }
  UIEditCtrl* Edit(int n) const { return n >= 0 && n < 4 ? m_edits[n] : nullptr; }
  UIBitmapButton* FindButton() const { return m_find; }
  UITextButton* PrevButton() const { return m_prev; }
  UITextButton* NextButton() const { return m_next; }
  UIRadioBtn* Radio(int n) const { return n >= 0 && n < 2 ? m_radios[n] : nullptr; }
  UICheckBox* ExactBox() const { return m_exact; }

  static void Register();

 private:
  void Search();
  void EndSearch();
  void OnStatus(int code);
  void RefreshPage();
  // The offer of a page row, or null.
  const StoreSearchResult* OfferAt(int row) const;
  void SetStatus(int text);

  UIRadioBtn* m_radios[2] = {};
  UIEditCtrl* m_edits[4] = {};  // item, card, minimum price, maximum price
  UICheckBox* m_exact = nullptr;
  UIBitmapButton* m_find = nullptr;
  UITextButton* m_prev = nullptr;
  UITextButton* m_next = nullptr;
  int m_page = 1;
  int m_selectedRow = -1;
  int m_kind = 0;
  bool m_searching = false;
  bool m_exactMatch = false;
  std::string m_status;
  LifeToken m_life;
};
