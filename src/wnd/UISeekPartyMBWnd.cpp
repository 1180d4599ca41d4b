#include "wnd/UISeekPartyMBWnd.h"

#include "core/MsgStringTable.h"
#include "core/WindowIds.h"
#include "core/WindowMessages.h"
#include "state/ClientState.h"
#include "state/PartyBookingList.h"
#include "ui/UICheckBox.h"
#include "ui/UIEditCtrl.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiControlSupport.h"
#include "ui/UiResources.h"
#include "ui/UiState.h"
#include "ui/WindowFactory.h"
#include "ui/WindowInfoStore.h"
#include "wnd/GameWindowSupport.h"

namespace {

constexpr int kMbFirstScriptRegion = 2;
constexpr int kMbMinimisedHeight = 17;
constexpr int kMbBoxesPerColumn = 8;
constexpr std::size_t kMbRequestLength = 18;

}  // namespace

booking::BookingDropDown* UISeekPartyMBWnd::DropDown(int id) const {
  switch (id) {
    case kIdRegionDrop:
      return m_regionDrop;
    case kIdMapDrop:
      return m_mapDrop;
    case kIdGroupDrop:
      return m_groupDrop;
    default:
      return nullptr;
  }
}

UICheckBox* UISeekPartyMBWnd::JobBox(int code) const {
  for (const auto& page : m_pages)
    for (const auto& [boxCode, box] : page)
      if (boxCode == code) return box;
  return nullptr;
}

void UISeekPartyMBWnd::OnCreate(int width, int height) {
  DeleteChildren();
  for (auto& page : m_pages) page.clear();
  m_page = -1;
  AddMinimizeButton("", 0);
  AddCloseButton("", 0);

  m_level = new UIEditCtrl;
  m_level->UIWindow::Create(40, 16);
  m_level->maxLength = booking::kLevelChars;
  m_level->hint = GetMessageText(kTextLevelHint);
  m_level->SetBackColor(232, 232, 232);
  m_level->SetBorderColor(100, 100, 100);
  m_level->Move(50, 20);
  AddChild(m_level);

  m_regionDrop = booking::AddDropDown(this, kIdRegionDrop, 50, 43, 100, 18);
  m_mapDrop = booking::AddDropDown(this, kIdMapDrop, 155, 43, 190, 18);
  m_groupDrop = booking::AddDropDown(this, kIdGroupDrop, 50, 68, 150, 18);

  gamewnd::AddButton(this, "btn_ok", kIdOk, width - 93, height - 24);
  gamewnd::AddButton(this, "btn_cancel", kIdCancel, width - 46, height - 24);

  BuildJobPages();
  FillRegionLists();
  for (int g = 0; g < booking::kJobGroupCount; ++g)
    m_groupDrop->AddItem(GetMessageText(booking::kTextFirstGroup + g));
  m_groupDrop->SelectByIndex(0);
}

void UISeekPartyMBWnd::BuildJobPages() {
  for (int p = 0; p < kPageCount; ++p) {
    const booking::JobGroup& group = booking::kJobGroups[p];
    for (int i = 0; i < group.size; ++i) {
      const int code = group.first + i;
      auto* box = new UICheckBox;
      box->UIWindow::Create(110, 12);
      box->SetBitmaps(UiPath("checkbox_1.bmp").c_str(), UiPath("checkbox_0.bmp").c_str(),
                      booking::JobName(code).c_str());
      box->Move(i < kMbBoxesPerColumn ? 54 : 180,
                99 + 25 * (i < kMbBoxesPerColumn ? i : i - kMbBoxesPerColumn));
      box->SetHidden(true);
      AddChild(box);
      m_pages[p].emplace_back(code, box);
    }
  }
  ShowJobPage(0);
}

void UISeekPartyMBWnd::ShowJobPage(int page) {
  if (page < 0 || page >= kPageCount || page == m_page) return;
  if (m_page >= 0)
    for (const auto& boxes : m_pages)
      for (const auto& entry : boxes) entry.second->SetHidden(true);
  for (const auto& entry : m_pages[page]) entry.second->SetHidden(false);
  m_page = page;
  Invalidate();
}

void UISeekPartyMBWnd::FillRegionLists() {
  m_regions = booking::ReadRegions(kMbFirstScriptRegion);
  m_regionDrop->ResetContent();
  for (const std::string& name : m_regions.regions) m_regionDrop->AddItem(name.c_str());
  m_regionDrop->SelectByIndex(m_regions.regions.empty() ? -1 : 0);
  SendMsg(m_regionDrop, kWndMsgNotice, kIdRegionDrop, 0);
}

void UISeekPartyMBWnd::FillMapCombo(int regionIndex) {
  m_mapDrop->ResetContent();
  if (regionIndex >= 0 && regionIndex < static_cast<int>(m_regions.maps.size()))
    for (const auto& map : m_regions.maps[static_cast<std::size_t>(regionIndex)])
      m_mapDrop->AddItem(map.first.c_str());
}

std::int64_t UISeekPartyMBWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                       std::int64_t v3, std::int64_t v4) {
  switch (message) {
    case kWndMsgNotice:
      switch (v1) {
        case kIdOk:
          Submit();
          return 0;
        case kIdCancel:
        case kIdClose:
          if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) {
            mgr->DeleteWindow(kJobListWnd);
            mgr->DeleteWindow(kSeekPartyMBWnd);
          }
          return 0;
        case kIdMinimise:
          if (!m_minimised) {
            m_savedHeight = Height();
            Resize(Width(), kMbMinimisedHeight);
            // The level field is folded away with the rest: it keeps no keyboard.
            if (WithinWindow(GetFocusWindow(), this)) SetFocusWindow(nullptr);
          } else {
            Resize(Width(), m_savedHeight);
          }
          m_minimised = !m_minimised;
          Invalidate();
          return 0;
        case kIdRegionDrop:
          FillMapCombo(static_cast<int>(v2));
          m_regionIndex = static_cast<int>(v2);
          m_mapDrop->SelectByIndex(m_mapDrop->GetCount() > 0 ? 0 : -1);
          m_mapIndex = 0;
          Invalidate();
          return 0;
        case kIdMapDrop:
          m_mapIndex = static_cast<int>(v2);
          return 0;
        case kIdGroupDrop:
          ShowJobPage(static_cast<int>(v2));
          return 0;
        default:
          return 0;
      }
    case kWndMsgInfoRecord:
      m_info = reinterpret_cast<WindowInfoRecord*>(static_cast<std::intptr_t>(v1));
      booking::AdoptRecord(this, m_info);
      return 0;
    default:
      return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
  }
}

void UISeekPartyMBWnd::Submit() {
  for (std::int16_t& job : m_record.jobs) job = -1;
  int filled = 0;
  int ticked = 0;
  for (const auto& page : m_pages)
    for (const auto& [code, box] : page) {
      if (!box->GetCheck()) continue;
      if (filled < booking::kJobSlots) m_record.jobs[filled++] = static_cast<std::int16_t>(code);
      ++ticked;
    }
  if (ticked == 0) {
    gamewnd::RunBox(GetMessageText(kTextNoJob), 0);
    return;
  }
  if (ticked > booking::kJobSlots) {
    gamewnd::RunBox(gamewnd::FormatText(kTextTooManyJobs, "d", {ticked}), 0);
    return;
  }
  int level = 0;
  if (!booking::ParseLevel(m_level->GetText(), level)) {
    gamewnd::RunBox(GetMessageText(kTextNotDigits), 0);
    return;
  }
  m_record.level = static_cast<std::int16_t>(level);
  g_clientState.m_partyBookingList.RegisteredLevel = level;
  if (level < 1 || level > booking::kMaxLevel) {
    gamewnd::RunBox(GetMessageText(kTextBadLevel), 0);
    return;
  }
  m_record.mapCode = static_cast<std::int16_t>((m_regionIndex + 1) << 8 | m_mapIndex);
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  if (mgr && mgr->DeleteWindow(kSeekPartyWnd)) return;
  std::vector<std::uint8_t> packet(kMbRequestLength, 0);
  booking::Put16(packet, 0, kRegisterRequest);
  booking::Put16(packet, 2, m_record.level);
  booking::Put16(packet, 4, m_record.mapCode);
  for (int i = 0; i < booking::kJobSlots; ++i)
    booking::Put16(packet, 6 + 2 * static_cast<std::size_t>(i), m_record.jobs[i]);
  booking::SendRequest(packet);
}

void UISeekPartyMBWnd::StoreInfo() {
  booking::StoreRecord(this, m_info);
}

void UISeekPartyMBWnd::OnDraw() {
  DrawTitleBar(false, "", 0);
  PrintText(16, 2, GetMessageText(kTextTitle), 0, 0, kDefaultFontHeight, kTitleColour);
  if (m_minimised) return;
  FillRect(0, kTitleBarHeight, Width(), Height() - 38, ColorChipArgb(2, 2));
  PrintText(10, 23, GetMessageText(kTextLevelLabel));
  PrintText(10, 45, GetMessageText(kTextMapLabel));
  PrintText(10, 70, GetMessageText(kTextJobLabel));
  FillRect(50, 95, 260, 198, 0xFF000000u);
  FillRect(51, 96, 258, 196, 0xFFF0F0F0u);
  DrawButtonBar(0, 0, 1);
}

void UISeekPartyMBWnd::Register() {
  WindowClass cls;
  cls.make = [](int, int) -> UIWindow* {
    auto* window = new UISeekPartyMBWnd;
    window->Create(kWidth, kHeight);
    return window;
  };
  cls.afterMake = [](UIWindow* window, int) { window->Move(booking::DefaultX(), booking::DefaultY()); };
  RegisterWindowClass(kSeekPartyMBWnd, std::move(cls));
}
