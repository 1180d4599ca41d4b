#pragma once
// The party booking search window (window 169): the player enters a level, picks a region and map and a
// job group and job, and the find button sends the search request (0x0804) to the server. The results
// are the client state's booking list, shown five rows at a time with a scroll bar; the more row at the
// end of a page asks for the next page (0x0804 from the list's last booking id). A double-click (or the
// whisper button) on a row opens a whisper to its leader. The alarm box sounds the alarm when a new
// recruitment that fits the last search is announced. The recruit text button toggles the registration
// window (168), the help button opens the help window (173).
#include <cstdint>
#include <string>
#include <vector>

#include "ui/UIFrameWnd.h"
#include "ui/UiControlSupport.h"
#include "wnd/PartyBookingSupport.h"

class UICheckBox;
class UIEditCtrl;
class UIScrollBar;
class UITextButton;
struct PartyBookingEntry;
struct WindowInfoRecord;

class UISeekPartyListWnd : public UIFrameWnd {
 public:
  static constexpr int kWidth = 550, kHeight = 350;
  static constexpr int kListTop = 120;
  static constexpr int kFirstRowY = 125;
  static constexpr int kRowHeight = 40;
  static constexpr int kRowsPerPage = 5;
  static constexpr int kWheelStep = 3;
  static constexpr int kResultCount = 10;
  static constexpr std::uint16_t kSearchRequest = 0x0804;
  // Controls.
  enum : int {
    kIdClose = 186,
    kIdMinimise = 187,
    kIdRedraw = 269,
    kIdHelp = 328,
    kIdFind = 350,
    kIdNextPage = 365,
    kIdRecruit = 363,
    kIdWhisper = 366,
    kIdRegionDrop = 901,
    kIdMapDrop = 902,
    kIdGroupDrop = 903,
    kIdJobDrop = 904,
  };
  // Texts.
  enum : int {
    kTextTitle = 1689,
    kTextLevelLabel = 2011,
    kTextMapLabel = 2012,
    kTextJobLabel = 2013,
    kTextHint = 1834,
    kTextTimeHeader = 1697,
    kTextNameHeader = 407,
    kTextLevelHeader = 408,
    kTextMapHeader = 1698,
    kTextAlarm = 1694,
    kTextRecruit = 1763,
    kTextRecruitTip = 1764,
    kTextSummary = 1765,
    kTextAnyJob = 1766,
    kTextNotDigits = 1770,
    kTextTooHigh = 1771,
    kTextAlarmLine = 1753,
  };

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void OnLBtnDown(int x, int y) override;
  void OnLBtnDblClk(int x, int y) override;
  void OnWheel(int delta) override;
  void StoreInfo() override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  // Whether a recruitment fits the last search (level range, map, one of its jobs).
  bool MatchesCriteria(const PartyBookingEntry& entry) const;
  // The alarm of a new recruitment: sound and chat line while the alarm box is ticked.
  void PlayAlarm();
  // The absolute entry index under a window point, or -1.
  int RowAt(int x, int y) const;
  void UpdateScroll();
  void SelectJobGroup(int group);
  void FillMapCombo(int scriptRegion);

  int TopRow() const { return m_topRow; }
  int Selected() const { return m_selected; }
  bool ScrollEnabled() const { return m_scrollOn; }
  const std::string& Title() const { return m_title; }
  UIEditCtrl* LevelEdit() const { return m_level; }
  UICheckBox* AlarmBox() const { return m_alarm; }
  UIScrollBar* ScrollBar() const { return m_scroll; }
  booking::BookingDropDown* DropDown(int id) const;

  static void Register();

 private:
  void FillRegionLists();
  void FillJobLists();
  // Find (next false) or the next page (next true).
  void Search(bool next);
  void Whisper();
  // Selects a row by its place in the list (-1 none), remembering its key.
  void Select(int index);
  // The selection brought to where its row now stands (-1 once the row has gone).
  void FollowSelection();
  int EntryCount() const;
  int Scroll(int change);
  void OnDropDown(int id, int index);

  UIEditCtrl* m_level = nullptr;
  booking::BookingDropDown* m_regionDrop = nullptr;
  booking::BookingDropDown* m_mapDrop = nullptr;
  booking::BookingDropDown* m_groupDrop = nullptr;
  booking::BookingDropDown* m_jobDrop = nullptr;
  UICheckBox* m_alarm = nullptr;
  UIScrollBar* m_scroll = nullptr;
  UITextButton* m_recruit = nullptr;
  booking::RegionTable m_regions;
  std::vector<std::string> m_jobLists[booking::kJobGroupCount + 1];
  int m_regionIndex = 0;
  int m_mapIndex = 0;
  int m_group = 0;
  int m_job = 1;
  std::int16_t m_lastLevel = -5;
  std::int16_t m_lastMap = -5;
  std::int16_t m_lastJob = -5;
  int m_topRow = 0;
  int m_selected = -1;
  // The key of the selected row in the list's rows: the selection follows its row when rows come or
  // go above it, and ends with its row.
  std::int32_t m_selectedKey = 0;
  int m_perRow = 1;
  int m_rowsPerPage = kRowsPerPage;
  bool m_scrollOn = false;
  bool m_minimised = false;
  int m_savedHeight = kHeight;
  std::string m_title;
  WindowInfoRecord* m_info = nullptr;
  LifeToken m_life;
};
