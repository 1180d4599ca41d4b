#pragma once
// The party booking recruitment window (window 168): the player enters a level, picks a region and map
// and ticks up to six wanted jobs on eight job pages (one shown at a time, ticks on all pages counting),
// and OK sends the registration (0x0802). The server's reply opens the registration window (164), which
// takes this window's six job codes, and closes this one.
#include <cstdint>
#include <utility>
#include <vector>

#include "ui/UIFrameWnd.h"
#include "wnd/PartyBookingSupport.h"

class UICheckBox;
class UIEditCtrl;
struct WindowInfoRecord;

class UISeekPartyMBWnd : public UIFrameWnd {
 public:
  static constexpr int kWidth = 360, kHeight = 350;
  static constexpr int kPageCount = 8;
  static constexpr std::uint16_t kRegisterRequest = 0x0802;
  enum : int {
    kIdOk = 169,
    kIdCancel = 170,
    kIdClose = 186,
    kIdMinimise = 187,
    kIdRegionDrop = 911,
    kIdMapDrop = 912,
    kIdGroupDrop = 913,
  };
  enum : int {
    kTextTitle = 1688,
    kTextLevelHint = 1949,
    kTextNoJob = 1768,
    kTextTooManyJobs = 1769,
    kTextNotDigits = 1770,
    kTextBadLevel = 1771,
    kTextLevelLabel = 2011,
    kTextMapLabel = 2012,
    kTextJobLabel = 2013,
  };

  // The registration as it is sent after the id: level, map code, six job codes (-1 empty).
  struct Record {
    std::int16_t level = 0;
    std::int16_t mapCode = 0;
    std::int16_t jobs[booking::kJobSlots] = {-1, -1, -1, -1, -1, -1};
  };

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void StoreInfo() override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  void ShowJobPage(int page);
  const Record& GetRecord() const { return m_record; }
  int ShownPage() const { return m_page; }
  // The check box of a job code, or null.
  UICheckBox* JobBox(int code) const;
  UIEditCtrl* LevelEdit() const { return m_level; }
  booking::BookingDropDown* DropDown(int id) const;

  static void Register();

 private:
  void BuildJobPages();
  void FillRegionLists();
  void FillMapCombo(int regionIndex);
  void Submit();

  Record m_record;
  UIEditCtrl* m_level = nullptr;
  booking::BookingDropDown* m_regionDrop = nullptr;
  booking::BookingDropDown* m_mapDrop = nullptr;
  booking::BookingDropDown* m_groupDrop = nullptr;
  std::vector<std::pair<int, UICheckBox*>> m_pages[kPageCount];
  booking::RegionTable m_regions;
  int m_regionIndex = 0;
  int m_mapIndex = 0;
  int m_page = -1;
  bool m_minimised = false;
  int m_savedHeight = kHeight;
  WindowInfoRecord* m_info = nullptr;
};
