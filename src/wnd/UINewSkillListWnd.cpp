#include "wnd/UINewSkillListWnd.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <iterator>
#include <string>

#include "core/CoreGlobals.h"
#include "core/ModeController.h"
#include "core/MsgStringTable.h"
#include "core/WindowIds.h"
#include "core/WindowMessages.h"
#include "game/mode/GameMode.h"
#include "platform/api/Clock.h"
#include "render/DC.h"
#include "res/ActRes.h"
#include "res/BitmapRes.h"
#include "res/ResourceCache.h"
#include "res/ServiceSettings.h"
#include "state/ClientState.h"
#include "state/SkillQueries.h"
#include "ui/UIBitmapButton.h"
#include "ui/UICheckBox.h"
#include "ui/UIResizer.h"
#include "ui/UIScrollBar.h"
#include "ui/UITabControl.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiControlSupport.h"
#include "ui/UiResources.h"
#include "ui/WindowFactory.h"
#include "ui/WindowInfoStore.h"
#include "wnd/CharacterPreview.h"
#include "wnd/GameWindowSupport.h"
#include "wnd/UINewChatWnd.h"

using gamewnd::AddButton;
using gamewnd::AddButton3;
using gamewnd::SendToMode;

namespace {

constexpr int kSkillOutOfSight = -200, kGripOutOfSight = -100;
constexpr int kListPitch = 32, kListBase = 34, kTreePitch = 56, kTreeBase = 44;
constexpr int kTreeLeft = 76, kTreeRight = 504, kTreeCellWidth = 68;
constexpr int kListIconLeft = 40, kListIconRight = 96;
constexpr int kSkillTextTitle = 283, kTextPoints = 284, kTextPassive = 286, kTextApplyAsk = 1377;
constexpr int kTextDescribe = 1376, kTextOtherTab = 1093, kTextLevel = 3070, kTextSp = 3069;
constexpr int kTierTexts[3] = {1378, 1379, 1395};
constexpr int kDescribeMsg = 61;
constexpr std::uint32_t kSkillGripColour = 0xFFFF00FF;
constexpr std::uint32_t kSkillOutline = 0xFFC3C3C3, kSkillWhite = 0xFFFFFFFF;
constexpr std::uint32_t kPrereqFill = 0xFFCCC0FF, kPrereqLine = 0xFFC1B6FF, kRaisable = 0xFFF0C4AF;
// Text colours (0x00BBGGRR): a pending raise's level and a chosen use level in the rows, and both in
// the tree's cells.
constexpr std::uint32_t kRaisedRowColour = 0xFF0000, kUseLevelRowColour = 0xFF, kTreeHighlight = 0x7F3CFF;
// The service whose level label is "Nv :".
constexpr int kServiceNvLabel = 12;
constexpr const char* kFallbackIcon =
    "\xC0\xAF\xC0\xFA\xC0\xCE\xC5\xCD\xC6\xE4\xC0\xCC\xBD\xBA\\item\\am_berserkpitcher.bmp";  // "유저인터페이스\item\am_berserkpitcher.bmp"

// The job tier of a needed skill by its id.
int TierOfSkill(std::int32_t id) {
  if ((id >= 1 && id <= 54) || (id >= 142 && id <= 157) || (id >= 411 && id <= 444) ||
      (id >= 500 && id <= 544))
    return 0;
  if (id >= 2000 && id <= 2532) return 2;
  return 1;
}

// The chosen use level of a skill, or its learned level when none is chosen or it lies above it.
std::int32_t ShownUseLevel(const SkillEntry& e) {
  const std::int32_t chosen = g_clientState.GetSkillUseLevel(static_cast<std::int32_t>(e.skillId));
  return chosen <= 0 || chosen > e.level ? e.level : chosen;
}

CGameMode* CurrentGameMode() {
  return g_modeController.currentType == kModeGame ? dynamic_cast<CGameMode*>(g_modeController.current)
                                                   : nullptr;
}

}  // namespace

UINewSkillListWnd::UINewSkillListWnd() : m_animStart(plat::TimeGetTime()) {}

bool UINewSkillListWnd::IsListView() const {
  return g_clientState.m_isSimpleSkillWnd != 0;
}

int UINewSkillListWnd::LastTab() const {
  return m_tabs ? m_tabs->GetTabCount() - 1 : 0;
}

// The content starts right of the tab strip when its tabs are stacked down the left edge; a strip of
// tabs side by side lies over the title strip and leaves the content its full width.
int UINewSkillListWnd::ContentLeft() const {
  if (!m_tabs || m_tabs->Height() <= m_tabs->Width()) return 0;
  return m_tabs->Width();
}

std::vector<SkillEntry>* UINewSkillListWnd::TabList(int tab) {
  if (tab < 0 || tab > LastTab()) return nullptr;
  return tab == LastTab() ? &m_lists[3] : tab < 3 ? &m_lists[tab] : nullptr;
}

const std::vector<SkillEntry>* UINewSkillListWnd::TabList(int tab) const {
  return const_cast<UINewSkillListWnd*>(this)->TabList(tab);
}

const std::list<SkillEntry>* UINewSkillListWnd::ClientTabList(int tab) const {
  if (tab < 0 || tab > LastTab()) return nullptr;
  return tab == LastTab() ? &g_clientState.m_skillTreeIndex
         : tab < 3        ? &g_clientState.m_skillTreeMaps[tab]
                          : nullptr;
}

SkillEntry* UINewSkillListWnd::MutableEntryAt(int index) {
  std::vector<SkillEntry>* list = TabList(m_tab);
  if (!list || index < 0) return nullptr;
  if (IsListView())
    return index < static_cast<int>(list->size()) ? &(*list)[static_cast<std::size_t>(index)] : nullptr;
  for (SkillEntry& e : *list)
    if (e.treeCell == index) return &e;
  return nullptr;
}

const SkillEntry* UINewSkillListWnd::EntryAt(int index) const {
  return const_cast<UINewSkillListWnd*>(this)->MutableEntryAt(index);
}

SkillEntry* UINewSkillListWnd::FindWorking(std::int32_t skillId) {
  SkillEntry* found = nullptr;
  for (std::vector<SkillEntry>& list : m_lists)
    for (SkillEntry& e : list)
      if (static_cast<std::int32_t>(e.skillId) == skillId) found = &e;
  return found;
}

// ---- Creation and layout ----

void UINewSkillListWnd::OnCreate(int width, int height) {
  m_tabs = new UITabControl;
  m_tabs->Create(UITabControl::kStyleStacked, 17, 15);
  m_tabs->Move(0, 6);
  AddChild(m_tabs);
  AddBaseButton()->Move(22, 5);
  m_minimise = AddMinimizeButton("Ctrl+S", 0);
  m_close = AddCloseButton("Alt+S", 0);
  m_scrollBar = new UIScrollBar;
  m_scrollBar->Create(width - 15, kTopMargin, UIScrollBar::kVertical, std::max(height - 52, 0));
  AddChild(m_scrollBar);
  for (int i = 0; i < kSkillUpCount; ++i)
    m_skillUp[i] =
        AddButton3(this, "basic_interface\\skill_up_a", "basic_interface\\skill_up_b",
                   "basic_interface\\skill_up_c", kIdSkillUp + i, kSkillOutOfSight, kSkillOutOfSight);
  for (int i = 0; i < kArrowCount; ++i) {
    m_down[i] =
        AddButton3(this, "basic_interface\\arw_left", "basic_interface\\arw_left",
                   "basic_interface\\arw_left", kIdUseLevelDown + i, kSkillOutOfSight, kSkillOutOfSight);
    m_up[i] = AddButton3(this, "basic_interface\\arw_right", "basic_interface\\arw_right",
                         "basic_interface\\arw_right", kIdUseLevelUp + i, kSkillOutOfSight, kSkillOutOfSight);
  }
  m_apply = AddButton(this, "btn_apply", kIdApply, kSkillOutOfSight, kSkillOutOfSight);
  m_reset = AddButton(this, "btn_reset", kIdReset, kSkillOutOfSight, kSkillOutOfSight);
  m_describe = new UICheckBox;
  m_describe->UIWindow::Create(95, 12);
  m_describe->SetBitmaps(UiPath("checkbox_1.bmp").c_str(), UiPath("checkbox_0.bmp").c_str(),
                         GetMessageText(kTextDescribe));
  m_describe->SetId(kIdDescribeCheck);
  AddChild(m_describe);
  m_describe->SetStateAndRedraw(g_clientState.m_bShowSkillDescript != 0 ? 1 : 0);
  m_grip = new UIResizer;
  m_grip->UIWindow::Create(16, 16);
  m_grip->SetDirection(UIResizer::kBottom);
  m_grip->SetBitmap(UiPath("btn_resize.bmp").c_str());
  m_grip->SetColors(kSkillGripColour, kSkillGripColour);
  AddChild(m_grip);
  UpdateTabs();
  SendMsg(this, kWndMsgReadDataAgain);
}

void UINewSkillListWnd::UpdateTabs() {
  // One tab per filled tier page, then the other skills' tab. A job change that fills another page
  // lays the strip out again, so that the other skills' tab stays the last.
  int tiers = 0;
  for (const std::list<SkillEntry>& page : g_clientState.m_skillTreeMaps)
    if (!page.empty()) ++tiers;
  if (m_tabs->GetTabCount() != tiers + 1) {
    while (m_tabs->GetTabCount() > 0) m_tabs->RemoveTab(0);
    for (int i = 0; i <= 2; ++i) {
      if (g_clientState.m_skillTreeMaps[i].empty()) continue;
      m_tabs->AddTab(GetMessageText(kTierTexts[i]));
      m_tab = m_tabs->GetTabCount() - 1;
    }
    m_tabs->AddTab(GetMessageText(kTextOtherTab));
  }
  m_tab = std::clamp(m_tab, 0, LastTab());
  m_tabs->SetSelected(m_tab);
}

void UINewSkillListWnd::UpdateScrollRange() {
  const bool list = IsListView();
  m_columns = list ? 1 : kTreeColumns;
  m_visibleRows = list ? std::max((height_ - kBottomMargin - 30) / kListPitch, 1) : kTreeRows;
  m_scrollBar->Move(width_ - 15, kTopMargin);
  int total = 0;
  if (const std::vector<SkillEntry>* entries = TabList(m_tab)) {
    if (list) {
      total = static_cast<int>(entries->size());
    } else {
      int highest = 0;
      for (const SkillEntry& e : *entries) highest = std::max(highest, e.treeCell);
      total = (highest + 1 + kTreeColumns - 1) / kTreeColumns;
    }
  }
  if (total > m_visibleRows) {
    m_scrollable = true;
    m_scrollBar->SetRange(total - m_visibleRows, m_visibleRows, total);
    m_firstRow = std::clamp(m_firstRow, 0, total - m_visibleRows);
    m_scrollBar->SetPos(m_firstRow);
  } else {
    m_scrollable = false;
    m_firstRow = 0;
    m_scrollBar->SetRange(0, m_visibleRows, total);
    m_scrollBar->SetPos(0);
  }
  m_fullRedraw = true;
}

void UINewSkillListWnd::LayoutControls() {
  const bool list = IsListView();
  const int m = list ? 15 : 0;
  if (list) {
    m_grip->Move(width_ - 15, height_ - 15);
    m_hovered = -1;
  } else {
    m_grip->Move(kGripOutOfSight, kGripOutOfSight);
  }
  m_minimise->Move(width_ - 30, 5);
  m_close->Move(width_ - 16, 5);
  m_apply->Move(width_ - m - 100, height_ - 27);
  m_reset->Move(width_ - m - 50, height_ - 27);
  m_describe->Move(width_ - 130, 5);
  for (UIBitmapButton* b : {m_apply, m_reset}) {
    b->SetDisabled(!m_pending);
    if (!m_pending) b->SetStateAndRedraw(0);
  }
  for (UIBitmapButton* b : m_skillUp) b->Move(kSkillOutOfSight, kSkillOutOfSight);
  for (int i = 0; i < kArrowCount; ++i) {
    m_down[i]->Move(kSkillOutOfSight, kSkillOutOfSight);
    m_up[i]->Move(kSkillOutOfSight, kSkillOutOfSight);
  }
  const std::vector<SkillEntry>* entries = TabList(m_tab);
  if (!entries) return;
  if (list) {
    for (int i = 0; i < kSkillUpCount && i < m_visibleRows; ++i) {
      const int index = m_firstRow + i;
      if (index >= static_cast<int>(entries->size())) break;
      const SkillEntry& e = (*entries)[static_cast<std::size_t>(index)];
      if (e.level < e.maxLevel && m_pointsLeft > 0 && e.valid && e.upgradable)
        m_skillUp[i]->Move(78, 34 + kListPitch * i);
      if (!m_pending && e.valid && e.level != 0 &&
          QueryIsLevelUseSkill(static_cast<std::int32_t>(e.skillId))) {
        m_down[i]->Move(112, 48 + kListPitch * i);
        m_up[i]->Move(192, 48 + kListPitch * i);
      }
    }
    return;
  }
  if (m_pending) return;
  for (const SkillEntry& e : *entries) {
    const int c = e.treeCell - m_firstRow * kTreeColumns;
    if (c < 0 || c >= kTreeCells || !e.valid || e.treeCell < 0 || e.level == 0 ||
        !QueryIsLevelUseSkill(static_cast<std::int32_t>(e.skillId)))
      continue;
    const int col = c % kTreeColumns, row = c / kTreeColumns;
    m_down[c]->Move(kTreeCellWidth * col + 56, kTreePitch * row + 70);
    m_up[c]->Move(kTreeCellWidth * col + 111, kTreePitch * row + 70);
  }
}

// ---- Data ----

void UINewSkillListWnd::ReloadFromState() {
  m_pending = false;
  m_pointsLeft = g_clientState.m_skillPoints;
  for (int i = 0; i < 3; ++i)
    m_lists[i].assign(g_clientState.m_skillTreeMaps[i].begin(), g_clientState.m_skillTreeMaps[i].end());
  m_lists[3].assign(g_clientState.m_skillTreeIndex.begin(), g_clientState.m_skillTreeIndex.end());
  // A skill outside the tree takes the cell of its list position.
  for (std::vector<SkillEntry>& list : m_lists)
    for (std::size_t i = 0; i < list.size(); ++i)
      if (list[i].treeCell == -1) list[i].treeCell = static_cast<std::int32_t>(i);
  m_pendingList.clear();
  g_clientState.ArmRaisedLevelRecords();
}

bool UINewSkillListWnd::AddSkillPoint(std::int32_t skillId) {
  if (m_pointsLeft < 1 || m_locked) return false;
  if (IsListView()) {
    std::vector<SkillEntry>* list = TabList(m_tab);
    if (!list) return false;
    for (SkillEntry& e : *list) {
      if (static_cast<std::int32_t>(e.skillId) != skillId) continue;
      if (e.level >= e.maxLevel) return false;
      ++e.level;
      --m_pointsLeft;
      return true;
    }
    return false;
  }
  // The walk takes the clicked skill and its prerequisites: a list left from another skill is built
  // again for the clicked one first.
  if (m_prereqs.empty() || m_prereqs.front().first != skillId) BuildPrerequisiteList();
  if (m_prereqs.empty() || m_prereqs.front().first != skillId) return false;
  const SkillPairs walk = m_prereqs;
  for (const auto& [id, needed] : walk) {
    SkillEntry* e = FindWorking(id);
    if (!e || !e->valid) continue;
    // A skill the server raised since the last apply starts from the level recorded before that rise.
    std::int32_t start = e->level;
    g_clientState.TakeSkillLevelResult(start, static_cast<std::uint32_t>(skillId),
                                       static_cast<std::uint32_t>(id));
    bool satisfied = false;
    if (id == skillId) {
      if (start < e->maxLevel) {
        ++start;
        --m_pointsLeft;
      }
    } else {
      const std::int32_t want = std::max(needed, 1);
      if (start < want) {
        const std::int32_t step = std::min(want - start, m_pointsLeft);
        start += step;
        m_pointsLeft -= step;
      } else {
        satisfied = true;
      }
    }
    if (!satisfied) {
      e->level = start;
      auto it = std::find_if(m_pendingList.begin(), m_pendingList.end(),
                             [skill = id](const auto& p) { return p.first == skill; });
      if (it == m_pendingList.end())
        m_pendingList.emplace_back(id, start);
      else
        it->second = std::max(it->second, start);
    }
    if (m_pointsLeft <= 0) break;
  }
  return true;
}

void UINewSkillListWnd::ClearPrerequisites() {
  m_prereqs.clear();
  for (int i = 0; i < m_tabs->GetTabCount(); ++i) m_tabs->SetTabColor(i, UITabControl::kStripColour);
}

void UINewSkillListWnd::BuildPrerequisiteList() {
  ClearPrerequisites();
  const SkillEntry* e = EntryAt(m_hovered);
  if (!e) return;
  m_prereqs.emplace_back(static_cast<std::int32_t>(e->skillId), 0);
  for (const auto& [id, level] : e->treeLinks) {
    auto it = std::find_if(m_prereqs.begin(), m_prereqs.end(),
                           [skill = id](const auto& p) { return p.first == skill; });
    if (it == m_prereqs.end())
      m_prereqs.emplace_back(id, level);
    else
      it->second = std::max(it->second, level);
    const int tier = TierOfSkill(id);
    if (tier != m_tab && tier < m_tabs->GetTabCount()) {
      m_tabs->SetTabColor(tier, kPrereqTabColour);
      m_tabs->Invalidate();
    }
  }
}

void UINewSkillListWnd::ApplyPendingPoints() {
  auto raise = [](std::int32_t id, std::int32_t times) {
    for (std::int32_t i = 0; i < times; ++i) SendToMode(kModeRaiseSkill, id);
  };
  if (!IsListView()) {
    for (const auto& [id, level] : m_pendingList) {
      const SkillEntry* working = FindWorking(id);
      if (!working) continue;
      SkillEntry client = g_clientState.FindPlayerSkill(static_cast<std::uint32_t>(id));
      // A recorded rise counts from its old level; reaching its new level ends the record.
      g_clientState.ApplySkillLevelReply(working->skillId, working->level, client);
      if (!client.valid || client.skillId != working->skillId) continue;
      if (client.level < working->level) raise(id, working->level - client.level);
    }
    m_pendingList.clear();
  } else if (const std::list<SkillEntry>* client = ClientTabList(m_tab)) {
    const std::vector<SkillEntry>& working = *TabList(m_tab);
    std::size_t i = 0;
    for (auto it = client->begin(); it != client->end() && i < working.size(); ++it, ++i) {
      const SkillEntry& w = working[i];
      if (it->valid && it->skillId == w.skillId && it->level < w.level)
        raise(static_cast<std::int32_t>(w.skillId), w.level - it->level);
    }
  }
  m_pending = false;
  LayoutControls();
}

// ---- Geometry ----

int UINewSkillListWnd::HitTestCell(int x, int y) const {
  const bool list = IsListView();
  const int pitch = list ? kListPitch : kTreePitch, base = list ? kListBase : kTreeBase;
  if (y < kTopMargin || y >= m_visibleRows * pitch + base) return -1;
  if (list) {
    if (x < kListIconLeft || y < kListBase) return -1;
    return ((y - kListBase) / kListPitch + m_firstRow) * m_columns;
  }
  if (x < kTreeLeft || x > kTreeRight || y < kTreeBase) return -1;
  const int col = (x - kTreeLeft) / kTreeCellWidth, row = (y - kTreeBase) / kTreePitch;
  if (x > kTreeCellWidth * col + 100 || y > kTreePitch * row + 58) return -1;
  return col + (row + m_firstRow) * kTreeColumns;
}

bool UINewSkillListWnd::IsInSkillArea(int x, int y) const {
  const bool list = IsListView();
  const int pitch = list ? kListPitch : kTreePitch, base = list ? kListBase : kTreeBase;
  if (y < kTopMargin || y >= m_visibleRows * pitch + base) return false;
  return list ? x >= kListIconLeft : x >= kTreeLeft && x <= kTreeRight;
}

void UINewSkillListWnd::SetViewSize() {
  const int h = m_info ? m_info->height : height_;
  if (IsListView())
    SendMsg(this, kWndMsgResize, 3, kListWidth, h);
  else
    SendMsg(this, kWndMsgResize, 3, kTreeWidth, kTreeHeight);
}

void UINewSkillListWnd::Resize3(int width, int height) {
  if (IsListView()) {
    height = std::clamp(height, m_tabs->Height() + 12, kMaxListHeight);
    height = kMaxListHeight - (kMaxListHeight - height) / kListPitch * kListPitch;
  }
  if (width != width_ || height != height_) {
    Resize(width, height);
    m_scrollBar->SetLength(std::max(height - 52, 0));
    UpdateScrollRange();
    LayoutControls();
    Invalidate();
  }
  if (m_info) Move(m_info->x, m_info->y);
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->UpdateSnapRect(this);
}

int UINewSkillListWnd::ScrollBy(int delta) {
  const int total = m_scrollBar->GetTotal();
  const int before = m_firstRow;
  m_firstRow = std::clamp(m_firstRow + delta, 0, std::max(total - m_visibleRows, 0));
  if (m_firstRow != before) {
    m_scrollBar->SetPos(m_firstRow);
    m_fullRedraw = true;
    LayoutControls();
    Invalidate();
  }
  return m_firstRow - before;
}

// ---- Messages ----

void UINewSkillListWnd::OnButton(int id) {
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  switch (id) {
    case kIdClose:
      if (mgr) mgr->DeleteWindow(kNewSkillListWnd);
      return;
    case kIdMinimise:
      StoreInfo();
      m_fullRedraw = true;
      g_clientState.m_isSimpleSkillWnd = g_clientState.m_isSimpleSkillWnd ? 0 : 1;
      SetViewSize();
      UpdateScrollRange();
      LayoutControls();
      Invalidate();
      return;
    case kIdDescribeCheck:
      g_clientState.m_bShowSkillDescript = g_clientState.m_bShowSkillDescript ? 0 : 1;
      if (!g_clientState.m_bShowSkillDescript) HideDescription();
      return;
    case kIdNextTab: {
      const int next = m_tab + 1 > LastTab() ? 0 : m_tab + 1;
      m_tabs->SetSelected(next);
      SendMsg(m_tabs, kWndMsgTabSelected, next);
      return;
    }
    case kIdApply: {
      if (!mgr) return;
      const int answer = mgr->RunModalMessageBox(GetMessageText(kTextApplyAsk), kBoxKindYesNo, true, false, 0,
                                                 GetMessageText(gamewnd::kTextCaption), gamewnd::kBoxWidth,
                                                 gamewnd::kBoxHeight, 0);
      // The box runs the mode's frames: the window goes on only when it is still the open one.
      if (answer != kIdYes || mgr->GetWindow(kNewSkillListWnd) != this || mgr->IsQueued(this)) return;
      ApplyPendingPoints();
      SendMsg(this, kWndMsgReadDataAgain);
      // The box took the keyboard: the chat line gets it back.
      if (UIWindow* chat = mgr->GetWindow(kNewChatWnd)) chat->SendMsg(this, UINewChatWnd::kMsgFocusEdit);
      return;
    }
    case kIdReset:
      ReloadFromState();
      SendMsg(this, kWndMsgReadDataAgain);
      return;
    default:
      break;
  }
  if (id >= kIdSkillUp && id < kIdSkillUp + kSkillUpCount) {
    if (m_pointsLeft <= 0) return;
    const SkillEntry* e = EntryAt(m_firstRow * m_columns + (id - kIdSkillUp));
    if (e && e->valid && e->upgradable && AddSkillPoint(static_cast<std::int32_t>(e->skillId))) {
      m_fullRedraw = true;
      m_pending = true;
      LayoutControls();
      Invalidate();
    }
    return;
  }
  if (id < 0 || id >= kIdUseLevelUp + kArrowCount) return;
  const bool up = id >= kIdUseLevelUp;
  const SkillEntry* e = EntryAt((up ? id - kIdUseLevelUp : id) + m_firstRow * m_columns);
  if (!e || !e->valid) return;
  const std::int32_t skill = static_cast<std::int32_t>(e->skillId);
  const std::int32_t level =
      std::clamp(g_clientState.GetSkillUseLevel(skill) + (up ? 1 : -1), 1, std::max(e->level, 1));
  g_clientState.SetSkillUseLevel(skill, level);
  m_fullRedraw = true;
  Invalidate();
}

std::int64_t UINewSkillListWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                        std::int64_t v3, std::int64_t v4) {
  switch (message) {
    case kWndMsgNotice:
      OnButton(static_cast<int>(v1));
      return 0;
    case kWndMsgScrollRows:
      return ScrollBy(static_cast<int>(v1));
    // A list view only one row high still pages (as the list box does).
    case kWndMsgPageUp:
      return ScrollBy(-PageRows(m_visibleRows));
    case kWndMsgPageDown:
      return ScrollBy(PageRows(m_visibleRows));
    case kWndMsgResize:
      if (v1 == UIResizer::kBottom) Resize3(static_cast<int>(v2), static_cast<int>(v3));
      return 0;
    case kWndMsgTabSelected: {
      const int tab = static_cast<int>(v1);
      const std::vector<SkillEntry>* list = TabList(tab);
      if (list && (tab == LastTab() || !list->empty())) {
        if (tab != m_tab) {
          m_tab = tab;
          m_hovered = -1;
          m_fullRedraw = true;
        }
        UpdateScrollRange();
        LayoutControls();
        Invalidate();
      } else {
        m_tabs->SetSelected(m_tab);
      }
      return 0;
    }
    case kWndMsgReadDataAgain:
      ReloadFromState();
      UpdateScrollRange();
      LayoutControls();
      Invalidate();
      return 0;
    case kWndMsgInfoRecord: {
      m_info = reinterpret_cast<WindowInfoRecord*>(static_cast<std::intptr_t>(v1));
      if (m_info) {
        UIWindowMgr* mgr = UIWindowMgr::GetInstance();
        const bool onScreen = !mgr || m_info->OnScreen(mgr->ScreenWidth(), mgr->ScreenHeight());
        if (m_info->width < kListWidth || m_info->height < 120 || !onScreen)
          *m_info = {360, 200, 280, 240, {}};
      }
      SetViewSize();
      return 0;
    }
    case kMsgUseSkill: {
      const SkillEntry* e = reinterpret_cast<const SkillEntry*>(static_cast<std::intptr_t>(v1));
      if (e && e->level != 0)
        SendToMode(kModeUseSkill, v1, g_clientState.GetSkillUseLevel(static_cast<std::int32_t>(e->skillId)));
      return 0;
    }
    case kWndMsgRefresh:
      UpdateTabs();
      return 0;
    case 161:
      return 0;
    default:
      return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
  }
}

// ---- Mouse ----

void UINewSkillListWnd::OnLBtnDown(int x, int y) {
  if (y < kTopMargin) {
    UIFrameWnd::OnLBtnDown(x, y);
    return;
  }
  const int cell = HitTestCell(x, y);
  if (cell != m_hovered) {
    m_hovered = cell;
    Invalidate();
  }
  if (!IsInSkillArea(x, y) || m_pending || m_hovered == -1 || ReplayPlayback) return;
  const SkillEntry* e = EntryAt(m_hovered);
  if (!e || !e->valid || e->level == 0 || e->targetType == 0) return;
  if (CGameMode* mode = CurrentGameMode()) {
    const std::int32_t chosen = g_clientState.GetSkillUseLevel(static_cast<std::int32_t>(e->skillId));
    mode->BeginSkillDrag(kDragSource, static_cast<int>(e->skillId), e->idName.c_str(),
                         chosen > 0 ? chosen : e->level, -1);
  }
}

void UINewSkillListWnd::OnLBtnDblClk(int x, int y) {
  if (y < kTopMargin) {
    UIFrameWnd::OnLBtnDown(x, y);
    return;
  }
  const SkillEntry* e = EntryAt(m_hovered);
  if (e && e->valid && e->level != 0 && e->spCost != 0) {
    // The record goes out by pointer: a copy keeps it whatever the use does to the lists.
    const SkillEntry use = *e;
    SendMsg(this, kMsgUseSkill, gamewnd::ValueOf(&use));
  }
}

void UINewSkillListWnd::OnLBtnUp(int x, int y) {
  // A move that began on the title strip ends wherever the button comes up: the window, held at the
  // screen's edge or snapped, need not have followed the pointer, which then is below the strip.
  if (y < kTopMargin || IsDragging()) {
    UIFrameWnd::OnLBtnUp(x, y);
    StoreInfo();
    return;
  }
  if (IsListView() || !IsInSkillArea(x, y)) return;
  const SkillEntry* e = EntryAt(m_hovered);
  if (e && e->treeValue != 0 && e->valid && AddSkillPoint(static_cast<std::int32_t>(e->skillId))) {
    m_fullRedraw = true;
    m_pending = true;
    LayoutControls();
    Invalidate();
  }
}

void UINewSkillListWnd::HideDescription() {
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  if (!mgr) return;
  if (UIWindow* describe = mgr->GetWindow(kSkillDescribeWnd); describe && describe->IsShown())
    mgr->SetWindowVisible(kSkillDescribeWnd, false);
}

void UINewSkillListWnd::ShowDescription(const SkillEntry& entry, int x, int y) {
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  if (!mgr) return;
  UIWindow* describe = mgr->MakeWindow(kSkillDescribeWnd);
  if (!describe) return;
  describe->SendMsg(this, kDescribeMsg, entry.skillId, entry.upgradable, entry.level, 1);
  int sx = 0, sy = 0;
  GetAbsolutePos(sx, sy);
  sx += x;
  sy += y;
  int px = sx + 24;
  if (px + describe->Width() > mgr->ScreenWidth()) px = sx - describe->Width() - 24;
  int py = sy;
  if (py + describe->Height() > mgr->ScreenHeight()) py = std::max(sy - describe->Height(), 0);
  describe->Move(px, py);
  mgr->SetWindowVisible(kSkillDescribeWnd, true);
}

void UINewSkillListWnd::OnMouseHover(int x, int y) {
  const bool list = IsListView();
  const bool inX = list ? x >= kListIconLeft && x <= kListIconRight : x >= kTreeLeft && x <= kTreeRight;
  const int pitch = list ? kListPitch : kTreePitch, base = list ? kListBase : kTreeBase;
  if (!inX || y < kTopMargin || y >= m_visibleRows * pitch + base) {
    HideDescription();
    return;
  }
  const int cell = HitTestCell(x, y);
  if (cell != m_hovered) {
    m_hovered = cell;
    if (!m_locked) BuildPrerequisiteList();
    m_fullRedraw = true;
    Invalidate();
  }
  if (m_hovered == -1 || !g_clientState.m_bShowSkillDescript) return;
  const SkillEntry* e = EntryAt(m_hovered);
  if (e && e->valid)
    ShowDescription(*e, x, y);
  else
    HideDescription();
}

void UINewSkillListWnd::OnRBtnUp(int x, int y) {
  m_hovered = HitTestCell(x, y);
  if (m_hovered == -1) {
    m_locked = false;
    ClearPrerequisites();
  } else if (m_hovered == m_lockedCell && m_locked) {
    m_locked = false;
  } else {
    m_locked = true;
    m_lockedCell = m_hovered;
    BuildPrerequisiteList();
  }
  if (m_locked) m_hovered = m_lockedCell;
  m_fullRedraw = true;
  Invalidate();
}

void UINewSkillListWnd::OnWheel(int delta) {
  if (!m_scrollable) return;
  const int step = WheelRows(m_visibleRows, 3);
  SendMsg(this, kWndMsgScrollRows, delta < 0 ? step : -step);
}

void UINewSkillListWnd::StoreInfo() {
  if (!m_info) return;
  StoreWindowRect(*this, m_info);
}

// ---- Drawing ----

void UINewSkillListWnd::DrawSkillIcon(const SkillEntry& e, int x, int y, int tint) {
  CBitmapRes* icon = LoadUiBitmap(CClientState::MakeItemIconPath(e.idName.c_str()));
  if (!icon) icon = LoadUiBitmap(kFallbackIcon);
  if (!icon) return;
  if (tint >= 0)
    DrawBitmapTinted(tint, x, y, icon, true, false);
  else
    DrawBitmap(x, y, icon, true);
}

void UINewSkillListWnd::DrawSkillRows() {
  const std::vector<SkillEntry>* entries = TabList(m_tab);
  const std::list<SkillEntry>* client = ClientTabList(m_tab);
  if (!entries) return;
  for (int k = 0; k < m_visibleRows; ++k) {
    const int index = m_firstRow + k;
    if (index >= static_cast<int>(entries->size())) break;
    const SkillEntry& e = (*entries)[static_cast<std::size_t>(index)];
    const int y0 = 30 + kListPitch * k;
    if (index == m_hovered) {
      const int chip = e.level == 0 ? 10 : e.spCost == 0 ? 14 : 6;
      FillRect(104, y0 + 2, 164, 28, ColorChipArgb(chip, 2));
    }
    DrawSkillIcon(e, 44, y0 + 4, e.level == 0 ? 0 : -1);
    const std::string name = GetSkillEntryName(e);
    PrintText(112, y0 + 5, name.c_str(), 0, 0, 12, e.level == 0 ? 0x787878 : 0);
    if (e.level == 0) continue;
    bool raised = false;
    if (client && index < static_cast<int>(client->size())) {
      auto it = client->begin();
      std::advance(it, index);
      raised = e.level > it->level;
    }
    const bool levelUse = QueryIsLevelUseSkill(static_cast<std::int32_t>(e.skillId));
    const std::string label =
        ServiceType == kServiceNvLabel ? std::string("Nv :") : std::string(GetMessageText(kTextLevel)) + " :";
    PrintText(!m_pending && levelUse ? 124 : 113, y0 + 17, label.c_str(), 0, 0, 12);
    char text[32];
    const std::uint32_t levelColour = raised ? kRaisedRowColour : 0;
    if (levelUse) {
      // The chosen use level (highlighted when below the learned level), "/ " and the learned level.
      const std::int32_t use = ShownUseLevel(e);
      const int ux = m_pending ? 137 : 149;
      std::snprintf(text, sizeof text, "%2d", use);
      PrintText(ux, y0 + 17, text, 0, 0, 12, use == e.level ? 0 : kUseLevelRowColour);
      const int sx = ux + GetTextWidth(text, 0, 0, 12) + 7;
      PrintText(sx, y0 + 17, "/ ", 0, 0, 12);
      std::snprintf(text, sizeof text, "%2d", e.level);
      PrintText(sx + GetTextWidth("/ ", 0, 0, 12), y0 + 17, text, 0, 0, 12, levelColour);
    } else {
      std::snprintf(text, sizeof text, "%d", e.level);
      PrintText(137, y0 + 17, text, 0, 0, 12, levelColour);
    }
    std::string sp;
    if (e.targetType == 0) {
      sp = GetMessageText(kTextPassive);
    } else {
      const std::int32_t cost = QuerySkillSpCost(e, levelUse ? ShownUseLevel(e) : e.level);
      std::snprintf(text, sizeof text,
                    CClientState::IsPercentSpSkill(static_cast<int>(e.skillId)) ? "%d%%" : "%d",
                    cost != 0 ? cost : e.spCost);
      sp = std::string(GetMessageText(kTextSp)) + " : " + text;
    }
    PrintText(212, y0 + 17, sp.c_str(), 0, 0, 12);
  }
}

void UINewSkillListWnd::DrawSkillTree() {
  CBitmapRes* empty = LoadUiBitmap(UiPath("basic_interface\\no_skill.bmp"));
  for (int c = 0; c < kTreeCells; ++c)
    DrawBitmap(kTreeCellWidth * (c % kTreeColumns) + kTreeLeft, kTreePitch * (c / kTreeColumns) + kTreeBase,
               empty, true);
  const std::vector<SkillEntry>* entries = TabList(m_tab);
  const std::list<SkillEntry>* client = ClientTabList(m_tab);
  if (!entries) return;
  for (std::size_t index = 0; index < entries->size(); ++index) {
    const SkillEntry& e = (*entries)[index];
    const int c = e.treeCell - kTreeColumns * m_firstRow;
    if (c < 0 || c >= kTreeCells) continue;
    const int x0 = kTreeCellWidth * (c % kTreeColumns) + 72, y0 = kTreePitch * (c / kTreeColumns);
    const auto pre = std::find_if(m_prereqs.begin(), m_prereqs.end(), [&](const auto& p) {
      return p.first == static_cast<std::int32_t>(e.skillId);
    });
    const bool isPre = m_tab != LastTab() && pre != m_prereqs.end();
    const bool raisable = m_pointsLeft > 0 && e.valid && e.upgradable;
    if (isPre) {
      FillRect(x0 + 3, y0 + 43, 26, 26, kPrereqFill);
      DrawRectOutline(x0 + 2, y0 + 42, 28, 28, kPrereqLine);
    } else if (raisable) {
      FillRect(x0 + 3, y0 + 43, 26, 26, kRaisable);
      DrawRectOutline(x0 + 2, y0 + 42, 28, 28, kRaisable);
    } else {
      FillRect(x0 + 3, y0 + 43, 26, 26, kSkillWhite);
    }
    DrawSkillIcon(e, x0 + 4, y0 + 44, isPre ? 1 : raisable ? 3 : e.level != 0 ? -1 : 0);
    if (isPre && pre->second >= 1) {
      const std::string need = std::to_string(pre->second);
      PrintTextOutlined(x0 + 30, y0 + 58, need.c_str(), 0, 0xFFFFFF, 0, 0, 11);
    }
    if (e.level != 0) {
      // The client's entry at the same list position tells a pending raise.
      bool raised = false;
      if (client && index < client->size())
        raised = e.level > std::next(client->begin(), static_cast<std::ptrdiff_t>(index))->level;
      const std::uint32_t levelColour = raised ? kTreeHighlight : 0;
      char level[16];
      std::snprintf(level, sizeof level, "%d", e.level);
      if (QueryIsLevelUseSkill(static_cast<std::int32_t>(e.skillId))) {
        const std::int32_t use = ShownUseLevel(e);
        char first[24];
        std::snprintf(first, sizeof first, "%d", use);
        const std::string middle = " / ";
        const int wUse = GetTextWidth(first, 0, 0, 11), wMid = GetTextWidth(middle.c_str(), 0, 0, 11);
        const int x = x0 + 4 + (24 - (wUse + wMid + GetTextWidth(level, 0, 0, 11))) / 2;
        PrintText(x, y0 + 70, first, 0, 0, 11, use != e.level ? kTreeHighlight : 0);
        PrintText(x + wUse, y0 + 70, middle.c_str(), 0, 0, 11);
        PrintText(x + wUse + wMid, y0 + 70, level, 0, 0, 11, levelColour);
      } else {
        PrintTextCentred(x0 + 4, y0 + 70, level, 24, 0, 11, levelColour);
      }
    }
    const std::string name = GetSkillEntryName(e);
    const std::string cut = FitTextWithEllipsis(name.c_str(), 48, 0, 11);
    const int w = GetTextWidth(cut.c_str(), 0, 0, 11);
    PrintText(x0 - 8 + (48 - w) / 2, y0 + 30, cut.c_str(), 0, 0, 11);
  }
}

void UINewSkillListWnd::DrawCharacterSprite() {
  const CClientState& s = g_clientState;
  CharacterPreview look;
  const int sex = g_clientState.GetCharSex();
  look.ResolveBody(s.m_job, sex);
  int hairStyle = s.m_lookHead;
  look.ResolveHead(s.m_job, sex, hairStyle);
  look.m_clothesColor = s.m_lookClothColor;
  look.m_hairColor = s.m_lookHairColor;
  if (look.m_clothesColor != 0) look.ResolveBodyPalette(s.m_job, sex);
  if (look.m_hairColor != 0) look.ResolveHairPalette(hairStyle, s.m_job, sex);
  look.m_x = kSpriteX;
  look.m_y = height_ - kSpriteBottom;
  // The frame is the number of whole periods since the start divided by the action's frame count; from
  // the third frame on the animation starts again. An action without frames stays at frame 0.
  const CActRes* body =
      look.m_actNames[0].empty()
          ? nullptr
          : dynamic_cast<const CActRes*>(GetResourceCache().GetResByString(look.m_actNames[0]));
  const int frames = body ? body->GetFrameCount(kSpriteAction) : 0;
  const std::uint32_t now = plat::TimeGetTime();
  const std::uint32_t periods = (now - m_animStart) / kSpriteFrameMs;
  std::uint32_t frame = frames > 0 ? periods / static_cast<std::uint32_t>(frames) : 0;
  if (frame >= 3) {
    m_animStart = now;
    frame = 0;
  }
  look.DrawOnSurface(*this, kSpriteAction, static_cast<int>(frame));
}

void UINewSkillListWnd::OnProcess() {
  // The tree view shows the character's animation: its sprite area is drawn again every frame.
  if (!IsListView()) Invalidate();
}

void UINewSkillListWnd::OnDraw() {
  const int a = ContentLeft();
  if (!IsListView() && !m_fullRedraw) {
    FillRect(a + 10, 302, 45, 60, kSkillWhite);
    DrawCharacterSprite();
    return;
  }
  ClearSurface(kDCColorKey);
  FillRect(a, kTopMargin, width_ - a, std::max(height_ - 52, 0), kSkillWhite);
  DrawRectOutline(a, 0, width_ - a, height_, kSkillOutline);
  DrawRectOutline(a + 2, 2, width_ - a - 4, height_ - 4, kSkillOutline);
  TileBar(0, width_, "skill_upbar_left.bmp", "skill_upbar_mid.bmp", "skill_upbar_right.bmp");
  const CBitmapRes* bottom = LoadUiBitmap(UiPath("basic_interface\\skill_botbar_left.bmp"));
  TileBar(height_ - (bottom ? static_cast<int>(bottom->height) : 0), width_, "skill_botbar_left.bmp",
          "skill_botbar_mid.bmp", "skill_botbar_right.bmp");
  PrintText(41, 6, GetMessageText(kSkillTextTitle), 0, 0, 12, 0xFFFFFF);
  PrintText(40, 5, GetMessageText(kSkillTextTitle), 0, 0, 12, 0);
  const std::string points = gamewnd::FormatText(kTextPoints, "d", {m_pointsLeft});
  const int px = IsListView() ? 30 : 80;
  PrintText(px, height_ - 23, points.c_str(), 0, 0, 12);
  if (m_pointsLeft < g_clientState.m_skillPoints) {
    const std::string all = " / " + std::to_string(g_clientState.m_skillPoints);
    const int w = GetTextWidth(points.c_str(), 0, 0, 12);
    PrintText(px + w, height_ - 23, all.c_str(), 0, 0, 12);
    PrintTextRightAligned(px + w, height_ - 23, std::to_string(m_pointsLeft).c_str(), 0, 0, 12, 0xFF0000);
  }
  if (IsListView()) {
    DrawSkillRows();
  } else {
    DrawSkillTree();
    DrawCharacterSprite();
  }
  m_fullRedraw = false;
}

void UINewSkillListWnd::Register() {
  WindowClass cls;
  cls.make = [](int, int) -> UIWindow* { return new UINewSkillListWnd; };
  RegisterWindowClass(kNewSkillListWnd, std::move(cls));
}
