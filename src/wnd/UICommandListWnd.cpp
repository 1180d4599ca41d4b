#include "wnd/UICommandListWnd.h"

#include <algorithm>
#include <set>

#include "core/LuaBridge.h"
#include "core/Mode.h"
#include "core/ModeController.h"
#include "core/MsgStringTable.h"
#include "res/BitmapRes.h"
#include "res/ServiceSettings.h"
#include "state/ClientState.h"
#include "ui/UIScrollBar.h"
#include "ui/UITab.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiControlSupport.h"
#include "ui/UiResources.h"
#include "ui/UiState.h"
#include "ui/WindowFactory.h"
#include "wnd/GameWindowSupport.h"

using gamewnd::SendToMode;

namespace {
constexpr int kCmdListTextHeight = 12;
constexpr int kCmdListTile = 8;
constexpr int kCmdHelpCommand = 108;  // its help text depends on its switch
constexpr int kCmdWheelLines = 3;
constexpr std::uint32_t kCmdTooltipColour = 0xFFFFFF;

bool IsPlainWord(const char* text) {
  if (!text || text[0] != '/' || text[1] == '\0') return false;
  for (const char* p = text + 1; *p; ++p)
    if (*p < 'a' || *p > 'z') return false;
  return true;
}

}  // namespace

std::vector<UICommandListWnd::Entry> UICommandListWnd::SwitchEntries() {
  std::vector<Entry> out;
  std::set<std::int32_t> seen;
  CClientState& state = g_clientState;
  // The English words of the table that name a switch, one entry per command.
  for (const ChatCommandEntry& e : state.m_chatCommandTable) {
    if (!IsPlainWord(e.text) || seen.count(e.id)) continue;
    ChatCommandId id = 0;
    const std::int32_t* value = state.FindCmdOnOffVariable(e.text, &id);
    if (!value || id != e.id) continue;
    seen.insert(e.id);
    out.push_back(Entry{e.text, e.id, value});
  }
  return out;
}

std::vector<UICommandListWnd::Entry> UICommandListWnd::CommandEntries() {
  std::vector<Entry> out;
  for (const auto& [text, id] : g_clientState.m_commandListShortcuts)
    if (text) out.push_back(Entry{text, id, nullptr});
  return out;
}

void UICommandListWnd::OnCreate(int width, int height) {
  m_switches = SwitchEntries();
  m_commands = CommandEntries();
  m_tab = new UITab;
  m_tab->UIWindow::Create(20, 89);
  m_tab->Move(0, 17);
  m_tab->SetTabs(2, UiPath("basic_interface\\tab_cmd_%02d.bmp").c_str());
  m_tab->SendMsg(this, kWndMsgSelect, 0);
  AddChild(m_tab);
  m_scrollBar = new UIScrollBar;
  m_scrollBar->Create(width - 15, 14, UIScrollBar::kVertical, height - 38);
  AddChild(m_scrollBar);
  AddBaseButton();
  AddCloseButton("Alt+Y", 0);
  m_rows = std::max(0, (height - 38) / kRowHeight);
  UpdateScrollBar();
}

int UICommandListWnd::SelectedTab() const {
  return m_tab && m_tab->Selected() == 1 ? 1 : 0;
}

void UICommandListWnd::UpdateScrollBar() {
  const int entries = static_cast<int>(Shown().size());
  const int lines = (entries + m_columns - 1) / m_columns;
  if (lines - m_rows > 0) {
    m_canScroll = 1;
    m_firstLine = std::clamp(m_firstLine, 0, lines - m_rows);
    if (m_scrollBar) {
      m_scrollBar->SetRange(lines - m_rows, m_rows, lines);
      m_scrollBar->SetPos(m_firstLine);
    }
  } else {
    m_canScroll = 0;
    m_firstLine = 0;
    if (m_scrollBar) m_scrollBar->SetRange(0, m_rows, lines);
  }
  if (m_scrollBar) m_scrollBar->Invalidate();
}

int UICommandListWnd::HitTest(int x, int y) const {
  if (x < 0 || y <= kTitleStripBottom || y >= m_rows * kRowHeight + kTitleBarHeight || m_columns <= 0)
    return -1;
  const int columnWidth = std::max(1, width_ / m_columns);
  const int column = std::min(x / columnWidth, m_columns - 1);
  const int row = (y - kTitleBarHeight) / kRowHeight;
  const long long index = static_cast<long long>(m_firstLine) * m_columns + row * m_columns + column;
  return index < static_cast<long long>(Shown().size()) ? static_cast<int>(index) : -1;
}

void UICommandListWnd::SetHover(int index) {
  if (index == m_hoverIndex) return;
  m_hoverIndex = index;
  Invalidate();
}

int UICommandListWnd::ScrollBy(int lines) {
  const int entries = static_cast<int>(Shown().size());
  const int total = (entries + m_columns - 1) / m_columns;
  const int before = m_firstLine;
  const long long wanted = static_cast<long long>(m_firstLine) + lines;
  m_firstLine = static_cast<int>(std::clamp<long long>(wanted, 0, std::max(0, total - m_rows)));
  if (m_firstLine == before) return 0;
  UpdateScrollBar();
  Invalidate();
  return m_firstLine - before;
}

void UICommandListWnd::OnDraw() {
  const int bar = DrawTitleBar(false, "", 0);
  DrawBackground(bar, 0, "");
  CBitmapRes* left = LoadUiBitmap(UiPath("basic_interface\\itemwin_left.bmp"));
  CBitmapRes* right = LoadUiBitmap(UiPath("basic_interface\\itemwin_right.bmp"));
  const int rightWidth = right ? static_cast<int>(right->width) : 0;
  for (int k = 0; k < (height_ - 42 + kCmdListTile - 1) / kCmdListTile; ++k)
    DrawBitmap(0, 19 + kCmdListTile * k, left, true);
  for (int k = 0; k < (height_ - 38 + kCmdListTile - 1) / kCmdListTile; ++k)
    DrawBitmap(width_ - rightWidth, 17 + kCmdListTile * k, right, true);
  FillRect(18, 17, 1, height_ - 21, ColorChipArgb(14, 6));
  DrawButtonBar(0, 0, 1);
  const char* title = ServiceType == 12 ? "Lista de Comandos" : GetMessageText(kTextTitle);
  PrintTextShadowed(17, 2, title, 0, 0xFFFFFF, 0x000000, 0, kCmdListTextHeight);

  const std::vector<Entry>& list = Shown();
  const int o = (width_ - 40) / 2;
  const long long first = static_cast<long long>(m_firstLine) * m_columns;
  const int shown = m_rows * m_columns;
  for (int i = 0; i < shown && first + i < static_cast<long long>(list.size()); ++i) {
    const int index = static_cast<int>(first + i);
    const Entry& e = list[static_cast<std::size_t>(index)];
    const int column = i % m_columns, row = i / m_columns;
    if (index == m_hoverIndex) {
      FillRect(column * o + 25, row * kRowHeight + 19, o, kRowHeight, ColorChipArgb(6, 2));
      FillRect(column * o + 26, row * kRowHeight + 20, o - 2, kRowHeight - 2, 0xFFFFFFFFu);
    }
    if (SelectedTab() == 0) {
      PrintText(column * o + 50, row * kRowHeight + 22, e.text.c_str(), 0, 0, kCmdListTextHeight, 0x000000);
      const bool on = e.value && *e.value != 0;
      DrawBitmap(
          column * o + 27, row * kRowHeight + 22,
          LoadUiBitmap(UiPath(on ? "basic_interface\\grp_online.bmp" : "basic_interface\\grp_offline.bmp")),
          true);
    } else {
      PrintText(column * o + 40, row * kRowHeight + 22, e.text.c_str(), 0, 0, kCmdListTextHeight, 0x000000);
    }
  }
}

void UICommandListWnd::OnLBtnDown(int x, int y) {
  if (y <= kTitleStripBottom) {
    UIFrameWnd::OnLBtnDown(x, y);
    return;
  }
  const int index = HitTest(x, y);
  SetHover(index);
  if (index < 0) return;
  const std::int32_t command = Shown()[static_cast<std::size_t>(index)].id;
  Invalidate();
  // Nothing of this window after the command ran: it may close windows.
  SendToMode(kModeChatCommand, command);
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance())
    if (UIWindow* detail = mgr->GetWindow(kDetailLevelWnd)) detail->SendMsg(nullptr, kWndMsgRefresh);
}

void UICommandListWnd::OnLBtnDblClk(int x, int y) {
  if (y <= kTitleStripBottom) UIFrameWnd::OnLBtnDown(x, y);
}

void UICommandListWnd::OnMouseHover(int x, int y) {
  const int index = HitTest(x, y);
  SetHover(index);
  if (index < 0) return;
  const Entry& e = Shown()[static_cast<std::size_t>(index)];
  const int value = SelectedTab() == 0 && e.id == kCmdHelpCommand && e.value ? *e.value : -1;
  CLuaBridge* lua = g_clientState.m_luaHost;
  std::string help;
  if (!lua || !lua->CallFunction("l_GetCmdHelpMsg", "sd>s", e.text.c_str(), value, &help) || help.empty())
    return;
  int sx = (x - 40) / kRowHeight * kRowHeight + 40, sy = (y - 17) / kRowHeight * kRowHeight + 1;
  GetAbsolutePos(sx, sy);
  if (CMode* mode = g_modeController.GetCurrentMode())
    mode->ShowBalloonNotice(help.c_str(), sx, sy, kCmdTooltipColour, 0);
}

void UICommandListWnd::OnWheel(int delta) {
  if (!m_canScroll || delta == 0) return;
  const int lines = WheelRows(m_rows, kCmdWheelLines);
  SendMsg(this, kWndMsgScrollRows, delta < 0 ? lines : -lines);
}

std::int64_t UICommandListWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                       std::int64_t v3, std::int64_t v4) {
  switch (message) {
    case kWndMsgNotice:
      if (v1 == kIdClose)
        if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->DeleteWindow(kCommandListWnd);
      return 0;
    case kWndMsgScrollRows:
      return ScrollBy(static_cast<int>(std::clamp<std::int64_t>(v1, -0x10000, 0x10000)));
    case kWndMsgPageUp:
      return ScrollBy(-PageRows(m_rows));
    case kWndMsgPageDown:
      return ScrollBy(PageRows(m_rows));
    case kWndMsgTabSelected:
      m_hoverIndex = -1;
      UpdateScrollBar();
      Invalidate();
      return 0;
    case kMsgRedraw:
      Invalidate();
      return 0;
    default:
      return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
  }
}

void UICommandListWnd::Register() {
  WindowClass cls;
  cls.make = [](int, int) -> UIWindow* {
    auto* w = new UICommandListWnd;
    w->Create(kWidth, kHeight);
    w->Move(ScreenCenteredX(400), ScaleToScreenHeight(200));
    return w;
  };
  RegisterWindowClass(kCommandListWnd, std::move(cls));
}
