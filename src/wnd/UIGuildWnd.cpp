#include "wnd/UIGuildWnd.h"

#include <algorithm>

#include "core/MsgStringTable.h"
#include "core/WindowIds.h"
#include "state/ClientState.h"
#include "state/GuildInfo.h"
#include "ui/UIScrollBar.h"
#include "ui/UIStaticText.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiState.h"
#include "ui/WindowInfoStore.h"
#include "wnd/GameWindowSupport.h"

using gamewnd::SendToMode;
using gamewnd::ValueOf;

namespace {

// The rights mask before the guild-menu answer: every bit set.
constexpr std::uint32_t kGuildTabMaskUnknown = 0xFFFFFFFFu;
constexpr int kGuildTabLabelWidth = 62, kGuildTabLabelHeight = 15;
constexpr int kGuildTabLabelX = 3, kGuildTabLabelY = 22;
constexpr int kGuildParkedAt = -200;
constexpr int kGuildNoRight = 0, kGuildNoTab = -1;
constexpr int kGuildPageRights[UIGuildWnd::kPageCount] = {kGuildNoRight, 0x01, 0x02,       kGuildNoRight,
                                                          0x10,          0x80, kGuildNoTab};

// A label of a page: the mouse passes through it to the page (rows and tabs are the page's).
class GuildPassLabel : public UIStaticText {
 public:
  bool IsHitTestable() override { return false; }
};

UIWindowMgr* GuildMgr() {
  return UIWindowMgr::GetInstance();
}

}  // namespace

// ---- Rights and record ----

int UIGuildWnd::PageRight(int page) {
  return page >= 0 && page < kPageCount ? kGuildPageRights[page] : kGuildNoTab;
}

bool UIGuildWnd::PageAllowed(int page) {
  const int right = PageRight(page);
  if (right == kGuildNoTab) return false;
  return right == kGuildNoRight || (g_clientState.m_guildTabMask & static_cast<std::uint32_t>(right)) != 0;
}

bool UIGuildWnd::ValidRecord(const WindowInfoRecord& record) {
  const int page = record.Field(kGuildPageField);
  return record.width == kWidth && record.height == kHeight &&
         record.OnScreen(UiScreenWidth(), UiScreenHeight()) && page >= 0 && page < kPageCount;
}

void UIGuildWnd::ResetRecord(WindowInfoRecord& record) {
  record.x = kDefaultX;
  record.y = kDefaultY;
  record.width = kWidth;
  record.height = kHeight;
  record.Field(kGuildPageField) = 0;
}

bool UIGuildWnd::IsMaster() {
  return g_guildInfo.m_isMaster != 0;
}

// ---- Creation ----

void UIGuildWnd::CreateTabs() {
  if (tabLabels_[0]) return;
  if (g_clientState.m_guildTabMask == kGuildTabMaskUnknown) SendToMode(kModeGuildMenu);
  for (int k = 0; k < kTabCount; ++k) {
    UIStaticText* label = AddLabel(kGuildTabLabelWidth, kGuildTabLabelHeight);
    label->Move(kGuildTabLabelX + kTabWidth * k, kGuildTabLabelY);
    label->SetTextWithEllipsis(GetMessageText(kTextFirstTab + k));
    tabLabels_[k] = label;
  }
  AddCloseButton("Alt+G", 0);
}

void UIGuildWnd::RequestPages(std::initializer_list<int> types) {
  CGuildInfo& guild = g_guildInfo;
  if (guild.m_masterName.empty()) SendToMode(kModePageRequest, 0);
  for (int type : types) {
    // The summary's type (5) has no flag.
    if (type >= 0 && type < kPageRequestFlags) guild.m_windowFlags[type] = 1;
    SendToMode(kModePageRequest, type);
  }
}

UIStaticText* UIGuildWnd::AddLabel(int width, int height) {
  auto* label = new GuildPassLabel;
  label->Create(width, height);
  label->Move(kGuildParkedAt, kGuildParkedAt);
  AddChild(label);
  return label;
}

UIScrollBar* UIGuildWnd::AddScrollBar(int x, int y, int length) {
  auto* bar = new UIScrollBar;
  bar->Create(x, y, UIScrollBar::kVertical, length);
  AddChild(bar);
  return bar;
}

void UIGuildWnd::Park(UIWindow* control) {
  if (control) control->Move(kGuildParkedAt, kGuildParkedAt);
}

void UIGuildWnd::SetRowText(UIStaticText* label, const std::string& text) {
  if (label && label->GetText() != text) label->SetTextWithEllipsis(text.c_str());
}

void UIGuildWnd::CloseGuildWindow() {
  if (UIWindowMgr* mgr = GuildMgr()) mgr->DeleteWindow(kGuildAuxWnd);
}

// ---- Frame ----

void UIGuildWnd::OnDraw() {
  const int page = GetPageIndex();
  FillRect(0, kTabBandTop, width_, kTabBandBottom - kTabBandTop, ColorChipArgb(10, 2));
  for (int k = 0; k < kTabCount; ++k)
    FillRect(1 + kTabWidth * k, kTabBandTop + 1, kTabWidth - 2, kTabBandBottom - kTabBandTop - 1,
             k == page ? ColorChipArgb(2, 2) : ColorChipArgb(14, 6));
  DrawTitleBar(false, "", 0);
  FillRect(0, kTabBandBottom, width_, height_ - kTabBandBottom, ColorChipArgb(14, 6));
  FillRect(1, kTabBandBottom, width_ - 2, height_ - kTabBandBottom, ColorChipArgb(2, 2));
  DrawButtonBar(2, 0, 1);
}

void UIGuildWnd::OnLBtnDown(int x, int y) {
  if (y < kTabBandTop) {
    UIFrameWnd::OnLBtnDown(x, y);
    return;
  }
  if (y > kTabBandBottom) return;
  const int tab = std::clamp(x < 0 ? 0 : x / kTabWidth, 0, kTabCount);
  if (tab != GetPageIndex()) SendMsg(this, kWndMsgSwitchPage, tab);
}

void UIGuildWnd::StoreInfo() {
  if (!record_) return;
  StoreWindowRect(*this, record_);
  record_->Field(kGuildPageField) = GetPageIndex();
}

std::int64_t UIGuildWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                 std::int64_t v3, std::int64_t v4) {
  switch (message) {
    case kWndMsgInfoRecord:
      record_ = reinterpret_cast<WindowInfoRecord*>(static_cast<std::intptr_t>(v1));
      if (!record_) return 0;
      if (!ValidRecord(*record_)) ResetRecord(*record_);
      Move(record_->x, record_->y);
      return 0;
    case kWndMsgRefresh:
      RefreshAll();
      return 0;
    case kWndMsgSwitchPage: {
      const bool inRange = v1 >= 0 && v1 < kPageCount;
      if (inRange && !PageAllowed(static_cast<int>(v1))) return 0;
      UIWindowMgr* mgr = GuildMgr();
      if (!mgr) return 0;
      // This page is queued for destruction here: nothing of it is used after.
      mgr->DeleteWindow(kGuildAuxWnd);
      if (inRange) mgr->MakeWindow(kFirstGuildPageWnd + static_cast<int>(v1));
      return 0;
    }
    case kWndMsgNotice:
      if (v1 == kIdClose) {
        CloseGuildWindow();
        return 0;
      }
      return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
    default:
      return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
  }
}

// ---- List mechanics ----

void UIGuildWnd::UpdateScroll(ListState& list, int entries) {
  const int rows = std::max(0, entries);
  const int overflow = rows - list.visible;
  if (overflow > 0) {
    list.scrollable = true;
    list.first = std::clamp(list.first, 0, rows - list.visible);
    if (list.bar) {
      list.bar->SetRange(overflow, list.visible, rows);
      list.bar->SetPos(list.first);
    }
  } else {
    list.scrollable = false;
    list.first = 0;
    if (list.bar) {
      list.bar->SetRange(0, list.visible, rows);
      list.bar->SetPos(0);
    }
  }
  if (list.bar) list.bar->Invalidate();
}

std::int64_t UIGuildWnd::ScrollList(ListState& list, int message, std::int64_t value, int entries) {
  const int old = list.first;
  std::int64_t next = old;
  if (message == kWndMsgScrollRows)
    next = old + value;
  else if (message == kWndMsgPageUp)
    next = old - list.visible + 1;
  else if (message == kWndMsgPageDown)
    next = old + list.visible - 1;
  if (next != old) {
    list.first = static_cast<int>(std::clamp<std::int64_t>(next, 0, std::max(0, entries)));
    UpdateScroll(list, entries);
    Invalidate();
  }
  return list.first - old;
}

void UIGuildWnd::WheelList(const ListState& list, int delta) {
  if (!list.scrollable) return;
  const int step = std::min(list.visible - 1, 3);
  SendMsg(this, kWndMsgScrollRows, delta < 0 ? step : -step);
}

bool UIGuildWnd::SetHovered(ListState& list, int row) {
  if (row == list.hovered) return false;
  list.hovered = row;
  Invalidate();
  return true;
}

// ---- Menu and choice list ----

void UIGuildWnd::CloseMenu() {
  UIWindowMgr* mgr = GuildMgr();
  if (mgr && mgr->GetWindow(kMenuWnd)) mgr->DeleteWindow(kMenuWnd);
}

void UIGuildWnd::OpenMenu(const std::vector<MenuEntry>& entries) {
  UIWindowMgr* mgr = GuildMgr();
  if (entries.empty() || !mgr) return;
  UIWindow* menu = mgr->MakeWindow(kMenuWnd);
  if (!menu) return;
  for (const MenuEntry& e : entries) menu->SendMsg(this, kWndMsgAddLine, ValueOf(e.text.c_str()));
  menu->SendMsg(this, kWndMsgOwner, Id());
  menu->SendMsg(this, kWndMsgMenuFit);
  const int x = std::clamp(mgr->MouseX() + 1, 1, std::max(1, mgr->ScreenWidth() - menu->Width()));
  const int y = std::clamp(mgr->MouseY() + 1, 1, std::max(1, mgr->ScreenHeight() - menu->Height()));
  menu->Move(x, y);
}

void UIGuildWnd::OpenChoice(const std::vector<std::string>& items, int width, int height, int px, int py) {
  UIWindowMgr* mgr = GuildMgr();
  if (!mgr) return;
  if (mgr->GetWindow(kComboBoxWnd)) mgr->DeleteWindow(kComboBoxWnd);
  UIWindow* list = mgr->MakeWindow(kComboBoxWnd);
  if (!list) return;
  for (const std::string& item : items) list->SendMsg(this, kWndMsgAddLine, ValueOf(item.c_str()));
  list->SendMsg(this, kWndMsgSelectIndex);
  list->Resize(width, height);
  list->SendMsg(this, kWndMsgOwner, Id());
  int x = px, y = py;
  GetAbsolutePos(x, y);
  list->Move(x + 1, y + 1);
}
