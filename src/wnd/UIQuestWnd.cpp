#include "wnd/UIQuestWnd.h"

#include <algorithm>
#include <list>
#include <string>

#include "core/MsgStringTable.h"
#include "core/WindowIds.h"
#include "core/WindowMessages.h"
#include "game/mode/GameMode.h"
#include "game/requests/GameRequest.h"
#include "res/BitmapRes.h"
#include "state/ClientState.h"
#include "state/ItemTables.h"
#include "ui/SnapMgr.h"
#include "ui/UIBitmapButton.h"
#include "ui/UIResizer.h"
#include "ui/UIScrollBar.h"
#include "ui/UITab.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiResources.h"
#include "ui/UiState.h"
#include "ui/WindowFactory.h"
#include "ui/WindowInfoStore.h"
#include "wnd/GameWindowSupport.h"
#include "wnd/UIQuestDetailWnd.h"

namespace {

constexpr int kQuestTextTitle = 1317;
constexpr int kQuestTextHeight = 12;
constexpr int kQuestScrollTop = 17;
constexpr int kQuestScrollMargin = 46;
constexpr int kQuestTabWidth = 20, kQuestTabHeight = 94;
constexpr int kQuestHeightStep = 40, kQuestHeightExtra = 6;
constexpr int kQuestEdgeTile = 8, kQuestLeftEdgeTop = 99, kQuestLeftEdgeFrom = 120;
constexpr int kQuestIconX = 40, kQuestTextX = 100, kQuestBoxX = 88, kQuestBoxInset = 110;
constexpr std::uint32_t kQuestBoxColour = 0xFFC8C8C8u;
constexpr int kQuestSnapEdgeBottom = 3;
constexpr int kQuestFieldTitle = 0, kQuestFieldIcon = 1;

const char* QuestEntryField(std::int32_t id, int field) {
  const char* text = FindItemQuestEntry(id).fields[field];
  return text && *text ? text : nullptr;
}

}  // namespace

// ---- The rows ----

bool UIQuestWnd::TabShows(const QuestRecord& quest) const {
  switch (m_currentTab) {
    case 0:
      return quest.active == 1;
    case 1:
      return quest.active == 0;
    default:
      return true;
  }
}

std::vector<std::int32_t> UIQuestWnd::ShownQuests() const {
  std::vector<std::int32_t> ids;
  for (const QuestRecord& quest : g_clientState.m_questList)
    if (TabShows(quest)) ids.push_back(quest.questId);
  return ids;
}

std::int32_t UIQuestWnd::QuestAtPoint(int x, int y) const {
  (void)x;
  if (g_clientState.m_questList.empty() || m_visibleRows <= 0) return 0;
  const int row = std::clamp(y >= kRowTop ? (y - kRowTop) / kRowHeight : 0, 0, m_visibleRows - 1);
  const std::vector<std::int32_t> shown = ShownQuests();
  const long long at = static_cast<long long>(m_firstRow) + row;
  return at < static_cast<long long>(shown.size()) ? shown[static_cast<std::size_t>(at)] : 0;
}

void UIQuestWnd::UpdateQuestScroll() {
  if (!m_scrollBar) return;
  const int total = static_cast<int>(ShownQuests().size());
  int overflow = total - m_visibleRows;
  if (overflow < 0) {
    overflow = 0;
    m_scrollable = false;
  } else {
    m_scrollable = total != m_visibleRows;
  }
  if (m_scrollable) {
    m_scrollBar->SetRange(overflow, m_visibleRows, total);
    m_firstRow = std::clamp(m_firstRow, 0, overflow);
    m_scrollBar->SetPos(m_firstRow);
  } else {
    m_firstRow = 0;
    m_scrollBar->SetRange(0, m_visibleRows, total);
    m_scrollBar->SetPos(0);
  }
  m_scrollBar->Invalidate();
}

std::int64_t UIQuestWnd::Scroll(long long firstRow) {
  const int overflow = std::max(static_cast<int>(ShownQuests().size()) - m_visibleRows, 0);
  const int old = m_firstRow;
  m_firstRow = static_cast<int>(std::clamp<long long>(firstRow, 0, overflow));
  if (m_firstRow != old) {
    UpdateQuestScroll();
    Invalidate();
  }
  return m_firstRow - old;
}

// ---- Creation and layout ----

void UIQuestWnd::OnCreate(int width, int height) {
  MakeGripAndScrollBar(kQuestScrollTop);
  if (m_scrollBar) m_scrollBar->SetLength(height - kQuestScrollMargin);
  m_tab = new UITab;
  m_tab->UIWindow::Create(kQuestTabWidth, kQuestTabHeight);
  m_tab->Move(0, kGridTop);
  m_tab->SetTabs(kTabCount, UiPath("basic_interface\\tab_que_%02d.bmp").c_str());
  AddChild(m_tab);
  m_baseButton = AddBaseButton();
  m_minimizeButton = AddMinimizeButton("Ctrl+U", 0);
  m_closeButton = AddCloseButton("Alt+U", 0);
  m_viewButton = gamewnd::AddButton(this, "btn_view", kIdOk, width - 107, height - 24);
  m_bottomCloseButton = gamewnd::AddButton(this, "btn_close", kIdClose, width - 61, height - 24);
  m_fullHeight = height;
  m_columns = 1;
  m_visibleRows = (height - kRowTop * 2) / kRowHeight;
  SendMsg(this, kWndMsgReadDataAgain);
}

void UIQuestWnd::ResizeQuest(int width, int height) {
  const int w = SnapWidth(width);
  const int h0 = std::clamp(height, kQuestMinHeight, kQuestMaxHeight);
  const int h = kQuestHeightStep * (h0 / kQuestHeightStep) + kQuestHeightExtra;
  if (w != width_ || h != height_) {
    Resize(w, h);
    m_visibleRows = (h - kRowTop * 2) / kRowHeight;
    if (m_resizer) m_resizer->Move(w - kEdgeInset, h - kEdgeInset);
    if (m_scrollBar) {
      m_scrollBar->Move(w - kEdgeInset, kQuestScrollTop);
      m_scrollBar->SetLength(h - kQuestScrollMargin);
    }
    UpdateQuestScroll();
    Invalidate();
    if (m_baseButton) m_baseButton->Move(3, 3);
    if (m_minimizeButton) m_minimizeButton->Move(w - 28, 3);
    if (m_closeButton) m_closeButton->Move(w - 14, 3);
    if (m_viewButton) m_viewButton->Move(w - 107, h - 24);
    if (m_bottomCloseButton) m_bottomCloseButton->Move(w - 61, h - 24);
  }
  m_fullHeight = height_;
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->UpdateSnapRect(this);
}

void UIQuestWnd::ToggleMinimized() {
  const int old = height_;
  int next = kTitleBarHeight;
  if (height_ == kTitleBarHeight) {
    next = m_fullHeight;
  } else {
    m_fullHeight = height_;
  }
  Resize(width_, next);
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) {
    mgr->UpdateSnapRect(this);
    mgr->BringToTop(this);
  }
  if (next != old) GetSnapMgr().ResetWindow(this, 0, next - old, kQuestSnapEdgeBottom);
}

void UIQuestWnd::Restore(WindowInfoRecord* record) {
  m_info = record;
  if (!record) return;
  if (record->width <= 0 || record->height <= 0 || !record->OnScreen(UiScreenWidth(), UiScreenHeight())) {
    StoreWindowRect(*this, record);
    record->Field(kFieldOrgHeight) = height_;
    record->Field(kFieldCurTab) = 0;
  }
  int full = record->Field(kFieldOrgHeight);
  if (full <= kTitleBarHeight) full = record->height > kTitleBarHeight ? record->height : height_;
  SendMsg(this, kWndMsgResize, kResizeDirection, record->width, full);
  m_currentTab = std::clamp(record->Field(kFieldCurTab), 0, kTabCount - 1);
  if (m_tab) m_tab->SendMsg(this, kWndMsgSelect, m_currentTab);
  Invalidate();
  SendMsg(this, kWndMsgReadDataAgain);
  if (record->height != full) SendMsg(this, kWndMsgNotice, kIdMinimize);
  Move(record->x, record->y);
}

void UIQuestWnd::StoreInfo() {
  if (!m_info) return;
  StoreWindowRect(*this, m_info);
  m_info->Field(kFieldOrgHeight) = m_fullHeight;
  m_info->Field(kFieldCurTab) = m_currentTab;
}

// ---- Drawing ----

void UIQuestWnd::OnDraw() {
  ClearSurface(0xFFFF00FFu);
  DrawTitleBar(true, GetMessageText(kQuestTextTitle), 0);
  if (height_ <= kTitleBarHeight) return;
  const int inner = height_ - kVerticalMargin;
  if (height_ > kQuestLeftEdgeFrom) {
    CBitmapRes* left = LoadUiBitmap(UiPath("basic_interface\\itemwin_left.bmp"));
    const int tiles = (height_ - kQuestLeftEdgeFrom + kQuestEdgeTile - 1) / kQuestEdgeTile;
    for (int i = 0; i < tiles; ++i) DrawBitmap(0, kQuestLeftEdgeTop + kQuestEdgeTile * i, left, false);
  }
  DrawEdges(false);
  if (inner > 0) FillRect(20, kGridTop, width_ - 24, inner, ColorChipArgb(2, 2));
  DrawButtonBar(2, 0, 1);
  const std::vector<std::int32_t> shown = ShownQuests();
  int k = 0;
  for (std::size_t at = static_cast<std::size_t>(std::max(m_firstRow, 0));
       at < shown.size() && k < m_visibleRows; ++at, ++k) {
    const std::int32_t id = shown[at];
    const auto it = std::find_if(g_clientState.m_questList.begin(), g_clientState.m_questList.end(),
                                 [id](const QuestRecord& q) { return q.questId == id; });
    const int active = it == g_clientState.m_questList.end() ? 0 : it->active;
    const int y = kRowTop + kRowHeight * k;
    std::string text;
    if (const char* title = QuestEntryField(id, kQuestFieldTitle)) {
      if (const char* icon = QuestEntryField(id, kQuestFieldIcon))
        DrawBitmap(kQuestIconX, y, LoadUiBitmap(CClientState::MakeItemIconPath(icon)), true);
      text = title;
    } else {
      text = "ID=" + std::to_string(id) + " , active=" + std::to_string(active);
    }
    if (id == m_selectedQuest)
      FillRect(kQuestBoxX, y - 2, width_ - kQuestBoxInset, kRowHeight, kQuestBoxColour);
    const std::uint32_t shadow = active == 1 ? 0x969696 : 0xC8C8C8;
    const std::uint32_t colour = active == 1 ? 0x000000 : 0x464646;
    PrintText(kQuestTextX + 1, y + 1, text.c_str(), 0, 0, kQuestTextHeight, shadow);
    PrintText(kQuestTextX, y, text.c_str(), 0, 0, kQuestTextHeight, colour);
  }
}

// ---- Mouse ----

void UIQuestWnd::OnLBtnDown(int x, int y) {
  if (y <= kTitleStripBottom) UIFrameWnd::OnLBtnDown(x, y);
  const std::int32_t quest = QuestAtPoint(x, y);
  if (quest == 0) return;
  m_selectedQuest = quest;
  Invalidate();
}

void UIQuestWnd::OnLBtnDblClk(int x, int y) {
  (void)x;
  (void)y;
  OpenDetail();
}

void UIQuestWnd::OnRBtnDown(int x, int y) {
  const std::int32_t quest = QuestAtPoint(x, y);
  if (quest == 0) return;
  const auto it = std::find_if(g_clientState.m_questList.begin(), g_clientState.m_questList.end(),
                               [quest](const QuestRecord& q) { return q.questId == quest; });
  if (it == g_clientState.m_questList.end()) return;
  if (CGameMode* mode = GameMode()) {
    GameRequest request(kReqQuestState, kReqQuestStateLength);
    request.U32(2, static_cast<std::uint32_t>(quest)).U8(6, it->active == 0 ? 1 : 0);
    mode->SendRequestOfLength(request, kReqQuestStateLength);
  }
  m_selectedQuest = quest;
  Invalidate();
}

void UIQuestWnd::OpenDetail() {
  if (m_selectedQuest == 0) return;
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  if (UIWindow* detail = mgr ? mgr->MakeWindow(kQuestDetailWnd) : nullptr)
    detail->SendMsg(this, UIQuestDetailWnd::kMsgShowQuest, m_selectedQuest);
}

// ---- Messages ----

std::int64_t UIQuestWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                 std::int64_t v3, std::int64_t v4) {
  switch (message) {
    case kWndMsgNotice:
      if (v1 == kIdOk) {
        OpenDetail();
      } else if (v1 == kIdClose) {
        if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->DeleteWindow(kQuestWnd);
      } else if (v1 == kIdMinimize) {
        ToggleMinimized();
      }
      return 0;
    case kWndMsgScrollRows:
      return Scroll(static_cast<long long>(m_firstRow) + std::clamp<std::int64_t>(v1, INT32_MIN, INT32_MAX));
    case kWndMsgPageUp:
      return Scroll(static_cast<long long>(m_firstRow) - m_visibleRows + 1);
    case kWndMsgPageDown:
      return Scroll(static_cast<long long>(m_firstRow) + m_visibleRows - 1);
    case kWndMsgResize:
      if (v1 == kResizeDirection) ResizeQuest(static_cast<int>(v2), static_cast<int>(v3));
      return 0;
    case kWndMsgTabSelected:
      m_currentTab = static_cast<int>(std::clamp<std::int64_t>(v1, 0, kTabCount - 1));
      Invalidate();
      return SendMsg(this, kWndMsgReadDataAgain);
    case kWndMsgReadDataAgain:
      Invalidate();
      UpdateQuestScroll();
      return 0;
    case kWndMsgInfoRecord:
      if (v1 > 0) Restore(reinterpret_cast<WindowInfoRecord*>(static_cast<std::intptr_t>(v1)));
      return 0;
    case kMsgConfirmDrop:
      return 0;
    default:
      return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
  }
}

void UIQuestWnd::Register() {
  WindowClass cls;
  cls.make = [](int, int) -> UIWindow* { return new UIQuestWnd; };
  RegisterWindowClass(kQuestWnd, std::move(cls));
}
