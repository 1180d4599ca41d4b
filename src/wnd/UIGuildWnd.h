#pragma once
// The base of the guild window's pages (windows 60 to 66): one framed 400 x 317 window shown as one page
// at a time. The base draws the tab strip, the page area and the button bar, turns a click on a tab into
// a page switch (message 69: the rights check, then window 59 closed and the chosen page opened where
// the last one was), keeps the pages' shared placement record (message 34, StoreInfo) and answers the
// guild refresh (message 60). The list pages share its scrolling, wheel, pop-up menu and choice-list
// helpers.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "ui/UIFrameWnd.h"
#include "ui/UiText.h"

class UIScrollBar;
class UIStaticText;
struct WindowInfoRecord;

class UIGuildWnd : public UIFrameWnd {
 public:
  static constexpr int kWidth = 400, kHeight = 317;
  static constexpr int kDefaultX = 0, kDefaultY = 34;
  static constexpr int kPageCount = 7;  // the summary page (6) has no tab
  static constexpr int kTabCount = 6;
  static constexpr int kTabWidth = 66;
  static constexpr int kTabBandTop = 17, kTabBandBottom = 41;
  static constexpr int kWndMsgSwitchPage = 69;
  static constexpr int kWndMsgMenuChosen = 48;  // from the pop-up menu: (entry index)
  static constexpr int kModeGuildMenu = 105;
  static constexpr int kModePageRequest = 107;
  static constexpr int kTextFirstTab = 340;
  static constexpr int kPageRequestFlags = 5;  // the client state keeps flags of page types 0 to 4
  // The rights bit a page needs (0: none; -1: no tab leads to it).
  static int PageRight(int page);
  // Whether the rights mask lets the player switch to the page.
  static bool PageAllowed(int page);
  // Whether the placement record is one the pages may use (400 x 317 on the screen, page 0 to 6).
  static bool ValidRecord(const WindowInfoRecord& record);
  static void ResetRecord(WindowInfoRecord& record);
  // Whether the player is the guild master.
  static bool IsMaster();

  void StoreInfo() override;
  void OnDraw() override;
  void OnLBtnDown(int x, int y) override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;
  virtual int GetPageIndex() const = 0;

  const WindowInfoRecord* Record() const { return record_; }
  UIStaticText* TabLabel(int k) const { return k >= 0 && k < kTabCount ? tabLabels_[k] : nullptr; }

 protected:
  // The list state of the list pages.
  struct ListState {
    int first = 0;
    int visible = 0;
    bool scrollable = false;
    int hovered = -1;
    UIScrollBar* bar = nullptr;
  };

  // The tab labels and the close button, made once; asks for the guild menu while the rights mask was
  // never received.
  void CreateTabs();
  // The page's data requests: the basic data when the master name is still empty, then each type (the
  // requested flag set first for the types 0 to 4).
  static void RequestPages(std::initializer_list<int> types);
  // A label that lets the mouse pass through to the page, added as a child.
  UIStaticText* AddLabel(int width, int height);
  UIScrollBar* AddScrollBar(int x, int y, int length);
  static void Park(UIWindow* control);
  // A row text given only when it changed (drawing gives them again each time).
  static void SetRowText(UIStaticText* label, const std::string& text);
  static void CloseGuildWindow();

  // The list mechanics.
  static void UpdateScroll(ListState& list, int entries);
  // Messages 7, 9 and 10: the first row moved; answers the change.
  std::int64_t ScrollList(ListState& list, int message, std::int64_t value, int entries);
  void WheelList(const ListState& list, int delta);
  // Hovered row changed: redraws; answers whether it changed.
  bool SetHovered(ListState& list, int row);

  // The pop-up menu of the page's entries near the mouse (none when there is no entry).
  void OpenMenu(const std::vector<MenuEntry>& entries);
  static void CloseMenu();
  // The choice window with the items, sized, owned by the page and placed under the page point.
  void OpenChoice(const std::vector<std::string>& items, int width, int height, int px, int py);

  WindowInfoRecord* record_ = nullptr;
  UIStaticText* tabLabels_[kTabCount] = {};
};
