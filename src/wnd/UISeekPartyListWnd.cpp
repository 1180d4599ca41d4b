#include "wnd/UISeekPartyListWnd.h"

#include <algorithm>
#include <cstring>

#include "core/MsgStringTable.h"
#include "core/SoundMgr.h"
#include "core/WindowIds.h"
#include "core/WindowMessages.h"
#include "state/ClientState.h"
#include "state/PartyBookingList.h"
#include "ui/UIBitmapButton.h"
#include "ui/UICheckBox.h"
#include "ui/UIEditCtrl.h"
#include "ui/UIScrollBar.h"
#include "ui/UITextButton.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiControlSupport.h"
#include "ui/UiResources.h"
#include "ui/UiState.h"
#include "ui/WindowFactory.h"
#include "ui/WindowInfoStore.h"
#include "wnd/GameWindowSupport.h"

namespace {

constexpr int kSplFontHeight = 12;
constexpr std::uint32_t kSplRowFrame = 0xFFCECECEu;
constexpr std::uint32_t kSplRowFill = 0xFFFFFFFFu;
constexpr std::uint32_t kSplSelected = 0xFFEF9C73u;
constexpr std::uint32_t kSplRecruitHover = 0xEFB700;
constexpr std::uint32_t kSplAlarmColour = 0xFFFF00;
constexpr int kSplAlarmChatKind = 14;
constexpr int kSplAlarmFar = 250, kSplAlarmNear = 40;
constexpr char kSplAlarmWave[] = "party_alarm.wav";
constexpr char kSplMoreBitmap[] = "basic_interface\\more_info.bmp";
constexpr int kSplNameWidth = 130;
constexpr int kSplMinimisedHeight = 17;
constexpr std::size_t kSplRequestLength = 14;

CPartyBookingList& List() {
  return g_clientState.m_partyBookingList;
}

// The entry at an absolute index of the list, or none.
const PartyBookingRow* RowAtIndex(int index, std::int32_t* key = nullptr) {
  if (index < 0) return nullptr;
  int j = 0;
  for (const auto& [k, row] : List().Rows) {
    if (j++ != index) continue;
    if (key) *key = k;
    return &row;
  }
  return nullptr;
}

}  // namespace

booking::BookingDropDown* UISeekPartyListWnd::DropDown(int id) const {
  switch (id) {
    case kIdRegionDrop:
      return m_regionDrop;
    case kIdMapDrop:
      return m_mapDrop;
    case kIdGroupDrop:
      return m_groupDrop;
    case kIdJobDrop:
      return m_jobDrop;
    default:
      return nullptr;
  }
}

// ---- Controls ----

void UISeekPartyListWnd::OnCreate(int width, int height) {
  DeleteChildren();
  m_title = GetMessageText(kTextTitle);
  AddMinimizeButton("", 0);
  AddCloseButton("", 0);

  m_level = new UIEditCtrl;
  m_level->UIWindow::Create(40, 16);
  m_level->maxLength = booking::kLevelChars;
  m_level->SetBackColor(232, 232, 232);
  m_level->SetBorderColor(100, 100, 100);
  m_level->Move(50, 20);
  AddChild(m_level);

  m_scroll = new UIScrollBar;
  m_scroll->Create(515, kListTop, UIScrollBar::kVertical, 200);
  AddChild(m_scroll);

  m_regionDrop = booking::AddDropDown(this, kIdRegionDrop, 50, 43, 150, 18);
  m_mapDrop = booking::AddDropDown(this, kIdMapDrop, 220, 43, 200, 18);
  m_groupDrop = booking::AddDropDown(this, kIdGroupDrop, 50, 68, 150, 18);
  m_jobDrop = booking::AddDropDown(this, kIdJobDrop, 220, 68, 200, 18);

  m_alarm = new UICheckBox;
  m_alarm->UIWindow::Create(100, 12);
  m_alarm->SetBitmaps(UiPath("checkbox_1.bmp").c_str(), UiPath("checkbox_0.bmp").c_str(),
                      GetMessageText(kTextAlarm));
  m_alarm->Move(430, 43);
  AddChild(m_alarm);
  if (List().AlarmOn) m_alarm->SetCheck(1);

  gamewnd::AddButton(this, "btn_ok", kIdClose, width - 45, height - 24);
  gamewnd::AddButton(this, "btn_find", kIdFind, 480, 37);
  const std::string whisper = "basic_interface\\direct_chat";
  gamewnd::AddButton3(this, whisper, whisper, whisper, kIdWhisper, 70, height - 24);
  gamewnd::AddButton(this, "battle_field\\btn_help", kIdHelp, width - 110, height - 24);

  m_recruit = new UITextButton;
  m_recruit->SetText(GetMessageText(kTextRecruit), 0, 0, kSplFontHeight);
  m_recruit->SetHoverColor(kSplRecruitHover);
  m_recruit->SetToolTip(GetMessageText(kTextRecruitTip));
  m_recruit->SetId(kIdRecruit);
  m_recruit->Move(10, height - 22);
  AddChild(m_recruit);

  FillRegionLists();
  FillJobLists();
  m_topRow = 0;
  m_selected = -1;
  m_perRow = 1;
  m_rowsPerPage = kRowsPerPage;
  m_scrollOn = false;
  UpdateScroll();
}

void UISeekPartyListWnd::FillRegionLists() {
  m_regions = booking::ReadRegions(1);
  m_regionDrop->ResetContent();
  for (const std::string& name : m_regions.regions) m_regionDrop->AddItem(name.c_str());
  m_regionDrop->SelectByIndex(m_regions.regions.empty() ? -1 : 0);
  m_regionIndex = 0;
  FillMapCombo(1);
}

void UISeekPartyListWnd::FillMapCombo(int scriptRegion) {
  m_mapDrop->ResetContent();
  const int index = scriptRegion - 1;
  if (index >= 0 && index < static_cast<int>(m_regions.maps.size()))
    for (const auto& map : m_regions.maps[static_cast<std::size_t>(index)])
      m_mapDrop->AddItem(map.first.c_str());
  m_mapDrop->SelectByIndex(m_mapDrop->GetCount() > 0 ? 0 : -1);
  m_mapIndex = 0;
  Invalidate();
}

void UISeekPartyListWnd::FillJobLists() {
  m_groupDrop->ResetContent();
  m_groupDrop->AddItem(GetMessageText(kTextAnyJob));
  for (int g = 0; g < booking::kJobGroupCount; ++g)
    m_groupDrop->AddItem(GetMessageText(booking::kTextFirstGroup + g));
  m_jobLists[0] = {GetMessageText(kTextAnyJob)};
  for (int g = 0; g < booking::kJobGroupCount; ++g) {
    std::vector<std::string>& list = m_jobLists[g + 1];
    list.clear();
    for (int n = 0; n < booking::kJobGroups[g].size; ++n)
      list.push_back(booking::JobName(booking::kJobGroups[g].first + n));
  }
  m_groupDrop->SelectByIndex(0);
  m_group = -1;  // so that group 0 fills the job list
  SelectJobGroup(0);
}

void UISeekPartyListWnd::SelectJobGroup(int group) {
  if (group < 0 || group > booking::kJobGroupCount) return;
  if (group == m_group && group != 0) return;
  m_jobDrop->ResetContent();
  for (const std::string& name : m_jobLists[group]) m_jobDrop->AddItem(name.c_str());
  m_jobDrop->SelectByIndex(0);
  m_group = group;
  m_job = 1;
  Invalidate();
}

void UISeekPartyListWnd::OnDropDown(int id, int index) {
  switch (id) {
    case kIdRegionDrop:
      FillMapCombo(index + 1);
      m_regionIndex = index;
      break;
    case kIdMapDrop:
      m_mapIndex = index;
      break;
    case kIdGroupDrop:
      SelectJobGroup(index);
      break;
    case kIdJobDrop:
      m_job = index + 1;
      break;
    default:
      break;
  }
}

// ---- Messages ----

std::int64_t UISeekPartyListWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                         std::int64_t v3, std::int64_t v4) {
  switch (message) {
    case kWndMsgNotice:
      switch (v1) {
        case kIdClose:
          List().AlarmOn = m_alarm && m_alarm->GetCheck() ? 1 : 0;
          if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->DeleteWindow(kSeekPartyListWnd);
          return 0;
        case kIdMinimise:
          if (!m_minimised) {
            m_savedHeight = Height();
            Resize(Width(), kSplMinimisedHeight);
            // The level field is folded away with the rest: it keeps no keyboard.
            if (WithinWindow(GetFocusWindow(), this)) SetFocusWindow(nullptr);
          } else {
            Resize(Width(), m_savedHeight);
          }
          m_minimised = !m_minimised;
          Invalidate();
          return 0;
        case kIdRedraw:
          Invalidate();
          return 0;
        case kIdHelp:
          if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->MakeWindow(kPartyBookingHelpWnd);
          return 0;
        case kIdFind:
          Search(false);
          return 0;
        case kIdNextPage:
          Search(true);
          return 0;
        case kIdWhisper:
          Whisper();
          return 0;
        case kIdRegionDrop:
        case kIdMapDrop:
        case kIdGroupDrop:
        case kIdJobDrop:
          OnDropDown(static_cast<int>(v1), static_cast<int>(v2));
          return 0;
        default:
          return 0;
      }
    case kWndMsgScrollRows:
      return Scroll(static_cast<int>(v1));
    case kWndMsgPageUp:
      return Scroll(-PageRows(m_rowsPerPage));
    case kWndMsgPageDown:
      return Scroll(PageRows(m_rowsPerPage));
    case kWndMsgInfoRecord:
      m_info = reinterpret_cast<WindowInfoRecord*>(static_cast<std::intptr_t>(v1));
      booking::AdoptRecord(this, m_info);
      return 0;
    case kWndMsgTextButton:
      if (v1 == kIdRecruit) gamewnd::ToggleWindow(kSeekPartyMBWnd);
      return 0;
    default:
      return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
  }
}

int UISeekPartyListWnd::Scroll(int change) {
  const int before = m_topRow;
  m_topRow += change;
  UpdateScroll();
  if (m_topRow != before) Invalidate();
  return m_topRow - before;
}

// ---- Search ----

void UISeekPartyListWnd::Search(bool next) {
  int level = 0;
  if (!booking::ParseLevel(m_level->GetText(), level)) {
    gamewnd::RunBox(GetMessageText(kTextNotDigits), 0);
    return;
  }
  if (static_cast<std::uint16_t>(level) > booking::kMaxLevel) {
    gamewnd::RunBox(GetMessageText(kTextTooHigh), 0);
    return;
  }
  const int mapCode = m_regionIndex != 0 ? (m_regionIndex << 8 | m_mapIndex) : 0;
  const int jobCode = m_group == 0 ? -1 : booking::kJobGroups[m_group - 1].first + m_job - 1;
  CPartyBookingList& list = List();
  std::int32_t lastIndex = 0;
  if (!next) {
    if (level == m_lastLevel && mapCode == m_lastMap && jobCode == m_lastJob) return;
    list.ClearResults();
  } else {
    if (list.ServerHasMore == 0) {
      list.PromotePending();
      UpdateScroll();
      Invalidate();
      return;
    }
    lastIndex = list.LastIndex;
  }
  std::vector<std::uint8_t> packet(kSplRequestLength, 0);
  booking::Put16(packet, 0, kSearchRequest);
  booking::Put16(packet, 2, level);
  booking::Put16(packet, 4, mapCode);
  booking::Put16(packet, 6, jobCode);
  booking::Put32(packet, 8, lastIndex);
  booking::Put16(packet, 12, kResultCount);
  booking::SendRequest(packet);
  m_lastLevel = static_cast<std::int16_t>(level);
  m_lastMap = static_cast<std::int16_t>(mapCode);
  m_lastJob = static_cast<std::int16_t>(jobCode);

  std::string summary = GetMessageText(kTextSummary);
  if (level > 0) summary += " Level: " + std::to_string(level);
  if (m_regionIndex != 0)
    summary += " Map: " + m_regionDrop->GetCurrentText() + " " + m_mapDrop->GetCurrentText();
  if (m_group != 0) summary += " Job: " + m_jobDrop->GetCurrentText();
  m_title = summary;
  list.SetAlarmFilter(level, mapCode, jobCode);
  UpdateScroll();
  Invalidate();
}

bool UISeekPartyListWnd::MatchesCriteria(const PartyBookingEntry& entryRef) const {
  PartyBookingEntry entry;
  std::memcpy(&entry, &entryRef, sizeof entry);
  if (m_lastLevel >= 1 && (entry.level < m_lastLevel || entry.level > m_lastLevel + 15)) return false;
  if (m_lastMap >= 1 && m_lastMap != entry.mapCode) return false;
  if (m_lastJob <= 0) return true;
  return std::any_of(std::begin(entry.jobs), std::end(entry.jobs),
                     [this](std::int16_t job) { return job == m_lastJob; });
}

void UISeekPartyListWnd::PlayAlarm() {
  if (!m_alarm || !m_alarm->GetCheck()) return;
  if (CSoundMgr* sound = GetSoundMgr())
    sound->PlayWave(kSplAlarmWave, 0, 0, 0, kSplAlarmFar, kSplAlarmNear, 1.0f);
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance())
    mgr->SendMsg(kMgrChatLine, gamewnd::ValueOf(GetMessageText(kTextAlarmLine)), kSplAlarmColour,
                 kSplAlarmChatKind);
}

void UISeekPartyListWnd::Select(int index) {
  std::int32_t key = 0;
  m_selected = RowAtIndex(index, &key) ? index : -1;
  m_selectedKey = key;
}

void UISeekPartyListWnd::FollowSelection() {
  if (m_selected < 0) return;
  int index = 0;
  for (const auto& entry : List().Rows) {
    if (entry.first == m_selectedKey) {
      m_selected = index;
      return;
    }
    ++index;
  }
  m_selected = -1;
}

void UISeekPartyListWnd::Whisper() {
  FollowSelection();
  if (m_selected < 0) return;
  std::int32_t key = 0;
  const PartyBookingRow* row = RowAtIndex(m_selected, &key);
  if (!row) return;
  if (row->isMoreRow) {
    const auto alive = m_life.Watch();
    Search(true);
    if (!*alive) return;
    List().RemoveRow(key);
    m_selected = -1;
    UpdateScroll();
    Invalidate();
    return;
  }
  const std::string name = row->whisperName;
  const char* own = g_clientState.GetCharName();
  if (own && name == own) return;
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance())
    mgr->SendMsg(kMgrOpenWhisper, gamewnd::ValueOf(name.c_str()));
}

// ---- Mouse ----

int UISeekPartyListWnd::EntryCount() const {
  return static_cast<int>(List().Rows.size());
}

int UISeekPartyListWnd::RowAt(int x, int y) const {
  if (x < 20 || x > Width() - 20 || y < kListTop || y > Height() - 30 || EntryCount() == 0) return -1;
  const int row = (y - kListTop) / kRowHeight;
  // Only the rows shown are there to be hit.
  if (row >= m_rowsPerPage) return -1;
  const int index = m_topRow * m_perRow + row;
  return index < EntryCount() ? index : -1;
}

void UISeekPartyListWnd::OnLBtnDown(int x, int y) {
  if (y < kListTop) {
    UIFrameWnd::OnLBtnDown(x, y);
    return;
  }
  FollowSelection();
  const int row = RowAt(x, y);
  if (row != m_selected) {
    Select(row);
    Invalidate();
  }
}

void UISeekPartyListWnd::OnLBtnDblClk(int x, int y) {
  if (y < kListTop) return;
  Select(RowAt(x, y));
  Invalidate();
  SendMsg(this, kWndMsgNotice, kIdWhisper);
}

void UISeekPartyListWnd::OnWheel(int delta) {
  if (!m_scrollOn) return;
  const int step = WheelRows(m_rowsPerPage, kWheelStep);
  SendMsg(this, kWndMsgScrollRows, delta < 0 ? step : -step);
}

void UISeekPartyListWnd::UpdateScroll() {
  const int count = EntryCount();
  const int rows = m_perRow > 0 ? (count + m_perRow - 1) / m_perRow : 0;
  const int d = rows - m_rowsPerPage;
  if (d <= 0) {
    m_scrollOn = false;
    m_topRow = 0;
    if (m_scroll) m_scroll->SetRange(0, kRowsPerPage, rows);
  } else {
    m_scrollOn = true;
    if (m_scroll) m_scroll->SetRange(d, kRowsPerPage, rows);
    m_topRow = std::clamp(m_topRow, 0, rows - m_rowsPerPage);
  }
  if (m_scroll) {
    m_scroll->SetPos(m_topRow);
    m_scroll->Invalidate();
  }
}

void UISeekPartyListWnd::StoreInfo() {
  booking::StoreRecord(this, m_info);
}

// ---- Drawing ----

void UISeekPartyListWnd::OnDraw() {
  DrawTitleBar(false, "", 0);
  PrintText(16, 2, FitTextWithEllipsis(m_title.c_str(), Width() - 32).c_str(), 0, 0, kSplFontHeight,
            kTitleColour);
  if (m_minimised) return;
  FillRect(0, kTitleBarHeight, Width(), Height() - 38, ColorChipArgb(2, 2));
  PrintText(10, 23, GetMessageText(kTextLevelLabel));
  PrintText(10, 45, GetMessageText(kTextMapLabel));
  PrintText(10, 70, GetMessageText(kTextJobLabel));
  PrintText(100, Height() - 20, GetMessageText(kTextHint));
  PrintText(33, 104, GetMessageText(kTextTimeHeader));
  PrintText(106, 104, GetMessageText(kTextNameHeader));
  PrintText(220, 104, GetMessageText(kTextLevelHeader));
  PrintText(365, 104, GetMessageText(kTextMapHeader));

  FollowSelection();
  const int count = EntryCount();
  int j = 0;
  int shown = 0;
  int y = kFirstRowY;
  for (const auto& [key, row] : List().Rows) {
    const int index = j++;
    if (index < m_topRow * m_perRow) continue;
    if (shown++ >= kRowsPerPage) break;
    const bool last = row.isMoreRow ? index + 2 == count : index + 1 == count;
    FillRect(20, y - 1, 510, kRowHeight, kSplRowFrame);
    FillRect(21, y, 508, last ? 38 : 39, kSplRowFill);
    if (row.isMoreRow) {
      DrawBitmap(22, y + 1, LoadUiBitmap(UiPath(kSplMoreBitmap)), false);
    } else {
      if (index == m_selected) FillRect(20, y - 1, 510, kRowHeight, kSplSelected);
      PrintText(22, y + 2, row.time.c_str(), 0, 0, kSplFontHeight, 0);
      PrintText(76, y + 2, FitTextWithEllipsis(row.name.c_str(), kSplNameWidth, 0, kSplFontHeight).c_str(), 0,
                0, kSplFontHeight, 0);
      PrintText(215, y + 2, row.levelRange.c_str(), 0, 0, kSplFontHeight, 0);
      PrintText(280, y + 2, row.place.c_str(), 0, 0, kSplFontHeight, 0);
      PrintText(22, y + 22, row.jobs.c_str(), 0, 0, kSplFontHeight, 0);
    }
    y += kRowHeight;
  }
  UpdateScroll();
  DrawButtonBar(0, 0, 1);
}

// ---- Registration ----

void UISeekPartyListWnd::Register() {
  WindowClass cls;
  cls.make = [](int, int) -> UIWindow* { return new UISeekPartyListWnd; };
  cls.request = [](UIWindow* window, WindowRequest request, std::int64_t a1, std::int64_t,
                   std::int64_t) -> std::int64_t {
    auto* list = dynamic_cast<UISeekPartyListWnd*>(window);
    if (!list) return 0;
    if (request == WindowRequest::kBookingMatches) {
      const auto* entry = reinterpret_cast<const PartyBookingEntry*>(static_cast<std::intptr_t>(a1));
      return entry && list->MatchesCriteria(*entry) ? 1 : 0;
    }
    if (request == WindowRequest::kBookingAlarm) list->PlayAlarm();
    return 0;
  };
  RegisterWindowClass(kSeekPartyListWnd, std::move(cls));
}
