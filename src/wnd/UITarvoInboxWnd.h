#pragma once
// The mail list (window 263): one box of the mail data (the box shown is the mail data's current box,
// so a reopened list shows the box shown last) or the results of a search over the three boxes, six
// mails a page, with a tab for each box and one for the search, a check box a row for deleting, paging,
// refresh and write buttons and a search line. Opening it asks the server for the mailbox (0x0AC0 with
// the highest id of each box) and shows a loading notice until the list is complete; meanwhile only
// the close button works. While the compose or the reading window is open the list takes nothing.
//
// Drawing keeps the row controls in step with the data: it fills, shows and hides the rows' check
// boxes and text buttons, and takes every mail whose time has run out out of its box when its row
// comes up. Mail ids are 64-bit: each row keeps the whole id of its mail and whether the server deleted
// it; the controls' 32-bit user values (the id's low half, -1 for a deleted mail) decide nothing, since
// a live mail's low half may be all ones too.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/UIFrameWnd.h"
#include "ui/UiControlSupport.h"

class UIBitmapButton;
class UIBmpRadioBtn;
class UICheckBox;
class UIEditCtrl;
class UIRadioBtn;
class UITextButton;
struct TarvoMailEntry;

// One mail a search found: its box and id.
struct TarvoMailRef {
  std::int32_t box = 0;
  std::uint64_t id = 0;
};
// The order of the search results: by box, then by id as a signed number (the newest mail, with the
// highest id, last as in the boxes).
bool CompareTarvoMailRefs(const TarvoMailRef& a, const TarvoMailRef& b);

class UITarvoInboxWnd : public UIFrameWnd {
 public:
  static constexpr int kRows = 6;
  static constexpr int kRowPitch = 44;
  static constexpr int kTitleStrip = 17;
  static constexpr int kIdRow = 198, kIdTab = 200, kIdWrite = 290, kIdDelete = 196, kIdPrevious = 301,
                       kIdNext = 302, kIdSearch = 306, kIdSender = 307, kIdTitle = 308, kIdRefresh = 400;
  static constexpr int kSearchGroup = 306;
  static constexpr int kSearchMaxBytes = 16;
  static constexpr int kTextWidth = 140;
  // The tabs: the three boxes, then the search.
  static constexpr int kSearchTab = 3;

  // Clears the mail data's list flag and sends the open-mailbox request.
  UITarvoInboxWnd();
  ~UITarvoInboxWnd() override;

  // The window is redrawn when client data change.
  bool ListensToDataChange() override { return true; }
  void OnCreate(int width, int height) override;
  void OnProcess() override {}
  void OnDraw() override;
  // A press on the title strip drags the window; other presses do nothing.
  void OnLBtnDown(int x, int y) override;
  void OnMouseHover(int, int) override {}
  void OnRBtnDown(int, int) override {}
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  // Page 0 (or the next page), every row unchecked, redrawn.
  void ResetPage();
  void NextPage();
  // The paging, refresh, delete and write buttons disabled or enabled.
  void SetButtonsDisabled(bool disabled);
  // Asks the game mode to delete a mail; refused with a chat line while money or items are attached.
  void DeleteMail(int box, std::uint64_t id);
  // The results: the mails of the three boxes whose title (or sender name) holds the text.
  void SearchByTitle(const std::string& text);
  void SearchByName(const std::string& text);

  int Page() const { return page_; }
  bool InSearchMode() const { return searchMode_; }
  const std::vector<TarvoMailRef>& SearchResults() const { return results_; }
  UICheckBox* RowCheck(int row) const { return rowChecks_[static_cast<std::size_t>(row)]; }
  UITextButton* TitleButton(int row) const { return titles_[static_cast<std::size_t>(row)]; }
  UITextButton* SenderButton(int row) const { return senders_[static_cast<std::size_t>(row)]; }
  // The tab of a box (0 to 2) or the search tab (3).
  UIBmpRadioBtn* Tab(int tab) const { return tabs_[static_cast<std::size_t>(tab)]; }
  UIEditCtrl* SearchBox() const { return searchBox_; }
  UIRadioBtn* TitleRadio() const { return titleRadio_; }
  UIRadioBtn* NameRadio() const { return nameRadio_; }

  static void Register();

 private:
  void OnButton(UIWindow* sender, int id, std::int64_t value);
  void OnTextButton(UIWindow* sender, int id);
  void SelectTab(UIWindow* tab);
  void DeleteMarked();
  void Search(bool byTitle, const std::string& text);
  void UncheckRows();
  // Draws the rows of the current box or of the search results.
  void DrawBoxRows(int box);
  void DrawSearchRows();
  // One mail in row r: false when it had expired (it is then out of its box).
  bool DrawMail(int row, int box, std::uint64_t id, const TarvoMailEntry& mail);
  void DrawRowIcons(int row, int flags, int read, bool returned);
  void DrawTimeLeft(int row, std::int64_t expiry, bool returned);
  // Fills a row with a mail. A row that now shows another mail than before takes the mark of the mail
  // it shows (marked in the rows before this drawing), not the mark of the mail that left it.
  void SetRow(int row, std::uint64_t id, const TarvoMailEntry& mail);
  // The mails of the marked rows, taken before a drawing moves mails between rows.
  void TakeMarks();
  // A row without a mail: its controls hidden (and its check box cleared when asked).
  void EmptyRow(int row, bool clearCheck);
  int RowOf(const UIWindow* control) const;

  std::array<UIBmpRadioBtn*, 4> tabs_{};
  UIBitmapButton* refresh_ = nullptr;
  UIBitmapButton* write_ = nullptr;
  std::array<UITextButton*, kRows> senders_{};
  std::array<UITextButton*, kRows> titles_{};
  std::array<UICheckBox*, kRows> rowChecks_{};
  std::array<std::uint64_t, kRows> rowIds_{};
  std::array<bool, kRows> rowRemoved_{};
  std::vector<std::uint64_t> marks_;
  UIBitmapButton* delete_ = nullptr;
  UIBitmapButton* previous_ = nullptr;
  UIBitmapButton* next_ = nullptr;
  int page_ = 0;
  bool expiredRow_ = false;
  UIRadioBtn* titleRadio_ = nullptr;
  UIRadioBtn* nameRadio_ = nullptr;
  UIEditCtrl* searchBox_ = nullptr;
  UIBitmapButton* searchButton_ = nullptr;
  bool searchMode_ = false;
  std::vector<TarvoMailRef> results_;
  LifeToken life_;
};
