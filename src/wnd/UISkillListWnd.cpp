#include "wnd/UISkillListWnd.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/ModeController.h"
#include "core/MsgStringTable.h"
#include "core/WindowIds.h"
#include "core/WindowMessages.h"
#include "game/mode/GameMode.h"
#include "platform/api/Clock.h"
#include "res/BitmapRes.h"
#include "res/ServiceSettings.h"
#include "state/ClientState.h"
#include "state/SkillQueries.h"
#include "ui/UIBitmapButton.h"
#include "ui/UIResizer.h"
#include "ui/UIScrollBar.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiControlSupport.h"
#include "ui/UiResources.h"
#include "ui/WindowFactory.h"
#include "ui/WindowInfoStore.h"
#include "wnd/GameWindowSupport.h"
#include "wnd/ItemIconDraw.h"

namespace {

constexpr int kCompanionOutOfSight = -200;
constexpr int kCompanionTitleHeight = 17, kCompanionTopStrip = 16;
constexpr int kCompanionIconLeft = 40, kCompanionIconRight = 71;
constexpr int kCompanionDragSource = 8;
constexpr int kCompanionTextHomunTitle = 937, kCompanionTextMercTitle = 1262, kCompanionTextPoints = 284,
              kCompanionTextPassive = 286;
constexpr int kCompanionTextDescribe = 322;
constexpr int kCompanionMenuDescribe = 3, kCompanionMenuRename = 14;
constexpr int kCompanionDescribeMsg = 61, kCompanionRenameMsg = 68;
constexpr int kCompanionServicePortugueseLevel = 12;
constexpr const char* kCompanionFallbackIcon =
    "\xC0\xAF\xC0\xFA\xC0\xCE\xC5\xCD\xC6\xE4\xC0\xCC\xBD\xBA\\item\\am_berserkpitcher.bmp";  // "유저인터페이스\item\am_berserkpitcher.bmp"

// The guard both windows share: after the number of listed skills changes, only the skill asked for
// last may be raised until a second has passed.
struct CompanionListChangeGuard {
  bool active = false;
  std::uint8_t count = 0;
  std::uint32_t stamp = 0;
  std::int32_t lastSkill = 0;
};
CompanionListChangeGuard g_companionGuard;

CGameMode* CompanionCurrentGameMode() {
  return g_modeController.currentType == kModeGame ? dynamic_cast<CGameMode*>(g_modeController.current)
                                                   : nullptr;
}

}  // namespace

bool UISkillListWnd::GuardActive() {
  return g_companionGuard.active;
}

void UISkillListWnd::ResetGuard() {
  g_companionGuard = CompanionListChangeGuard{};
}

int UISkillListWnd::WindowId() const {
  return m_kind == kKindMercenary ? kMerSkillListWnd : kHomunSkillListWnd;
}

std::int32_t UISkillListWnd::SkillPoints() const {
  return m_kind == kKindMercenary ? g_clientState.m_mercSkillPoints : g_clientState.m_homunSkillPoints;
}

const std::list<SkillEntry>& UISkillListWnd::CompanionList() const {
  return m_kind == kKindMercenary ? g_clientState.m_mercSkills : g_clientState.m_homunSkills;
}

std::int32_t UISkillListWnd::UseLevel(const SkillEntry& e) const {
  const auto id = static_cast<std::int32_t>(e.skillId);
  const std::int32_t chosen =
      m_kind == kKindMercenary ? g_clientState.GetMercSkillValue(id) : g_clientState.GetHomunSkillValue(id);
  return chosen <= 0 || chosen > e.level ? e.level : chosen;
}

void UISkillListWnd::SetUseLevel(std::int32_t skillId, std::int32_t level) {
  if (m_kind == kKindMercenary)
    g_clientState.SetMercSkillValue(skillId, level);
  else
    g_clientState.SetHomunSkillValue(skillId, level);
}

const SkillEntry* UISkillListWnd::EntryAt(int index) const {
  return index >= 0 && index < static_cast<int>(m_rows.size()) ? &m_rows[static_cast<std::size_t>(index)]
                                                               : nullptr;
}

void UISkillListWnd::CheckGuard() {
  if (!g_companionGuard.active) return;
  // A signed difference: a clock that went back ends the guard as well.
  const auto elapsed = static_cast<std::int32_t>(plat::TimeGetTime() - g_companionGuard.stamp);
  if (elapsed > static_cast<std::int32_t>(kGuardMs) || elapsed < 0) {
    g_companionGuard.active = false;
    Invalidate();
  }
}

// ---- Creation and layout ----

void UISkillListWnd::OnCreate(int width, int height) {
  m_grip = new UIResizer;
  m_grip->UIWindow::Create(16, 16);
  m_grip->SetDirection(UIResizer::kBottom);
  m_grip->SetBitmap(UiPath("btn_resize.bmp").c_str());
  m_grip->SetColors(0xFFFF00FF, 0xFFFF00FF);
  AddChild(m_grip);
  m_scrollBar = new UIScrollBar;
  m_scrollBar->Create(width - 15, 14, UIScrollBar::kVertical, std::max(height - 38, 0));
  AddChild(m_scrollBar);
  m_use = gamewnd::AddButton(this, "btn_use", kIdUse, width - 107, height - 24);
  m_closeButton = gamewnd::AddButton(this, "btn_close", kIdClose, width - 61, height - 24);
  AddBaseButton();
  AddCloseButton("Alt+S", 0);
  for (int i = 0; i < kRowButtons; ++i) {
    m_skillUp[i] = gamewnd::AddButton3(this, "basic_interface\\skill_up_a", "basic_interface\\skill_up_b",
                                       "basic_interface\\skill_up_c", kIdSkillUp + i, 78, 21 + kRowPitch * i);
    m_down[i] = gamewnd::AddButton3(this, "basic_interface\\arw_left", "basic_interface\\arw_left",
                                    "basic_interface\\arw_left", kIdLevelDown + i, 112, 34 + kRowPitch * i);
    m_up[i] = gamewnd::AddButton3(this, "basic_interface\\arw_right", "basic_interface\\arw_right",
                                  "basic_interface\\arw_right", kIdLevelUp + i, 192, 34 + kRowPitch * i);
  }
  m_visibleRows = std::max((height - 38) / kRowPitch, 1);
  LayoutFrame();
  SendMsg(this, kWndMsgReadDataAgain);
}

void UISkillListWnd::LayoutFrame() {
  if (m_grip) m_grip->Move(width_ - 15, height_ - 15);
  if (m_scrollBar) {
    m_scrollBar->Move(width_ - 15, 14);
    m_scrollBar->SetLength(std::max(height_ - 38, 0));
  }
  if (m_use) m_use->Move(width_ - 107, height_ - 24);
  if (m_closeButton) m_closeButton->Move(width_ - 61, height_ - 24);
}

void UISkillListWnd::Refresh() {
  // The selected row names a skill (the use button's and the menu's): it stays on that skill when
  // skills come or go above it, and ends with it.
  const SkillEntry* was = EntryAt(m_hovered);
  const bool followed = was != nullptr;
  const std::uint32_t selectedSkill = was ? was->skillId : 0;
  m_rows.clear();
  int count = 0;
  for (const SkillEntry& e : CompanionList()) {
    if (!e.valid) continue;
    if (e.upgradable != 0 || e.level != 0) {
      m_rows.push_back(e);
      ++count;
    }
    const auto id = static_cast<std::int32_t>(e.skillId);
    if (QueryIsLevelUseSkill(id) && e.level != 0) {
      const std::int32_t chosen = m_kind == kKindMercenary ? g_clientState.GetMercSkillValue(id)
                                                           : g_clientState.GetHomunSkillValue(id);
      if (chosen <= 0 || chosen > e.level) SetUseLevel(id, e.level);
    }
  }
  const auto counted = static_cast<std::uint8_t>(count);
  if (counted != g_companionGuard.count) {
    if (g_companionGuard.stamp != 0) g_companionGuard.active = true;
    g_companionGuard.count = counted;
    g_companionGuard.stamp = plat::TimeGetTime();
    // A stamp of 0 means "never counted": a clock at 0 still counts as counted.
    if (g_companionGuard.stamp == 0) g_companionGuard.stamp = 1;
  }
  if (followed) {
    m_hovered = -1;
    for (std::size_t i = 0; i < m_rows.size(); ++i)
      if (m_rows[i].skillId == selectedSkill) m_hovered = static_cast<int>(i);
  }
  Invalidate();
  UpdateScrollRange();
  LayoutRowButtons();
}

void UISkillListWnd::UpdateScrollRange() {
  const int total = static_cast<int>(m_rows.size());
  if (!m_scrollBar) return;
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
}

void UISkillListWnd::LayoutRowButtons() {
  const bool points = SkillPoints() != 0;
  for (int i = 0; i < kRowButtons; ++i) {
    const SkillEntry* e = i < m_visibleRows ? EntryAt(m_firstRow + i) : nullptr;
    const bool raise = e && points && e->valid && e->upgradable;
    if (m_skillUp[i])
      m_skillUp[i]->Move(raise ? 78 : kCompanionOutOfSight, raise ? 21 + kRowPitch * i : 17 + kRowPitch * i);
    const bool arrows =
        e && e->valid && e->level != 0 && QueryIsLevelUseSkill(static_cast<std::int32_t>(e->skillId));
    if (m_down[i]) m_down[i]->Move(arrows ? 112 : kCompanionOutOfSight, 34 + kRowPitch * i);
    if (m_up[i]) m_up[i]->Move(arrows ? 192 : kCompanionOutOfSight, 34 + kRowPitch * i);
  }
}

int UISkillListWnd::ScrollBy(int delta) {
  const int before = m_firstRow;
  const int total = static_cast<int>(m_rows.size());
  m_firstRow = std::clamp(m_firstRow + delta, 0, std::max(total - m_visibleRows, 0));
  if (m_firstRow != before) {
    UpdateScrollRange();
    LayoutRowButtons();
    Invalidate();
  }
  return m_firstRow - before;
}

void UISkillListWnd::Resize3(int width, int height) {
  width = std::clamp(width, 232, 320);
  width = 280 + (width - 280) / kRowPitch * kRowPitch;
  height = std::clamp(height, 120, 288);
  height = 120 + (height - 120) / kRowPitch * kRowPitch;
  if (width != width_ || height != height_) {
    Resize(width, height);
    m_visibleRows = std::max((height - 38) / kRowPitch, 1);
    LayoutFrame();
    UpdateScrollRange();
    LayoutRowButtons();
    Invalidate();
  }
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->UpdateSnapRect(this);
}

int UISkillListWnd::HitTestRow(int x, int y) const {
  if (x < kCompanionIconLeft || y <= kCompanionTopStrip ||
      y >= kRowPitch * m_visibleRows + kCompanionTitleHeight)
    return -1;
  const int index = m_firstRow + (y - kCompanionTitleHeight) / kRowPitch;
  return EntryAt(index) ? index : -1;
}

// ---- Messages ----

void UISkillListWnd::OnButton(int id) {
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  if (id == kIdUse) {
    const SkillEntry* e = EntryAt(m_hovered);
    if (e && e->valid && e->level != 0 && e->spCost != 0) {
      const SkillEntry use = *e;
      SendMsg(this, kMsgUseSkill, gamewnd::ValueOf(&use));
    }
    return;
  }
  if (id == kIdClose) {
    if (mgr) mgr->DeleteWindow(WindowId());
    return;
  }
  if (id >= kIdSkillUp && id < kIdSkillUp + kRowButtons) {
    if (SkillPoints() == 0) return;
    const SkillEntry* e = EntryAt(m_firstRow + id - kIdSkillUp);
    if (!e) return;
    const auto skill = static_cast<std::int32_t>(e->skillId);
    if (!g_companionGuard.active) {
      g_companionGuard.lastSkill = skill;
      if (e->valid) gamewnd::SendToMode(kModeRaiseSkill, skill);
    } else if (skill == g_companionGuard.lastSkill && e->valid) {
      gamewnd::SendToMode(kModeRaiseSkill, skill);
    }
    return;
  }
  const bool down = id >= kIdLevelDown && id < kIdLevelDown + kRowButtons;
  const bool up = id >= kIdLevelUp && id < kIdLevelUp + kRowButtons;
  if (!down && !up) return;
  const SkillEntry* e = EntryAt(m_firstRow + id - (down ? kIdLevelDown : kIdLevelUp));
  if (!e || !e->valid) return;
  const std::int32_t level = std::clamp(UseLevel(*e) + (up ? 1 : -1), 1, std::max(e->level, 1));
  SetUseLevel(static_cast<std::int32_t>(e->skillId), level);
  Invalidate();
}

void UISkillListWnd::OpenRowMenu() {
  m_menu.clear();
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  if (!mgr) return;
  if (mgr->GetWindow(kMenuWnd)) mgr->DeleteWindow(kMenuWnd);
  const SkillEntry* e = EntryAt(m_hovered);
  if (e && e->valid) m_menu.push_back({GetMessageText(kCompanionTextDescribe), kCompanionMenuDescribe});
  if (m_menu.empty()) return;
  UIWindow* menu = mgr->MakeWindow(kMenuWnd);
  if (!menu) return;
  for (const MenuItem& item : m_menu)
    menu->SendMsg(this, kWndMsgAddLine, gamewnd::ValueOf(item.text.c_str()));
  menu->SendMsg(this, kWndMsgOwner, WindowId());
  menu->SendMsg(this, kWndMsgMenuFit);
  const int mx = mgr->MouseX(), my = mgr->MouseY();
  menu->Move(std::clamp(mx + 1, 1, std::max(mgr->ScreenWidth() - menu->Width(), 1)),
             std::clamp(my + 1, 1, std::max(mgr->ScreenHeight() - menu->Height(), 1)));
}

std::int64_t UISkillListWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                     std::int64_t v3, std::int64_t v4) {
  CheckGuard();
  switch (message) {
    case kWndMsgNotice:
      OnButton(static_cast<int>(v1));
      return 0;
    case kWndMsgScrollRows:
      return ScrollBy(static_cast<int>(v1));
    case kWndMsgPageUp:
      return ScrollBy(-PageRows(m_visibleRows));
    case kWndMsgPageDown:
      return ScrollBy(PageRows(m_visibleRows));
    case kWndMsgResize:
      if (v1 == UIResizer::kBottom)
        Resize3(static_cast<int>(std::clamp<std::int64_t>(v2, 0, 4096)),
                static_cast<int>(std::clamp<std::int64_t>(v3, 0, 4096)));
      return 0;
    case kWndMsgReadDataAgain:
      Refresh();
      return 0;
    case kWndMsgInfoRecord: {
      m_info = reinterpret_cast<WindowInfoRecord*>(static_cast<std::intptr_t>(v1));
      if (!m_info) return 0;
      UIWindowMgr* mgr = UIWindowMgr::GetInstance();
      const bool onScreen = !mgr || m_info->OnScreen(mgr->ScreenWidth(), mgr->ScreenHeight());
      // The record the skill lists share: at least 280 x 120 on the screen, else the default place.
      if (m_info->width < 280 || m_info->height < 120 || !onScreen) *m_info = {360, 200, 280, 240, {}};
      Move(m_info->x, m_info->y);
      SendMsg(this, kWndMsgResize, UIResizer::kBottom, m_info->width, m_info->height);
      return 0;
    }
    case kMsgMenuChoice: {
      const SkillEntry* e = EntryAt(m_hovered);
      if (!e || !e->valid || v1 < 0 || v1 >= static_cast<std::int64_t>(m_menu.size())) return 0;
      UIWindowMgr* mgr = UIWindowMgr::GetInstance();
      const int kind = m_menu[static_cast<std::size_t>(v1)].kind;
      if (kind == kCompanionMenuDescribe || kind == kCompanionMenuRename) {
        UIWindow* w =
            mgr ? mgr->MakeWindow(kind == kCompanionMenuDescribe ? kSkillDescribeWnd : kSkillNameChangeWnd)
                : nullptr;
        if (w)
          w->SendMsg(this, kind == kCompanionMenuDescribe ? kCompanionDescribeMsg : kCompanionRenameMsg,
                     e->skillId);
      }
      return 0;
    }
    case kWndMsgOpenMenu:
      OpenRowMenu();
      return 0;
    case kMsgUseSkill: {
      const auto* e = reinterpret_cast<const SkillEntry*>(static_cast<std::intptr_t>(v1));
      if (e && e->level != 0) gamewnd::SendToMode(kModeUseSkill, v1, UseLevel(*e));
      return 0;
    }
    default:
      return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
  }
}

// ---- Mouse ----

void UISkillListWnd::OnLBtnDown(int x, int y) {
  if (y <= kCompanionTopStrip) {
    UIFrameWnd::OnLBtnDown(x, y);
    return;
  }
  const int row = HitTestRow(x, y);
  if (row != m_hovered) {
    m_hovered = row;
    Invalidate();
  }
  if (x < kCompanionIconLeft || x > kCompanionIconRight) return;
  const SkillEntry* e = EntryAt(row);
  if (!e || !e->valid || e->level == 0 || e->targetType == 0) return;
  if (CGameMode* mode = CompanionCurrentGameMode())
    mode->BeginSkillDrag(kCompanionDragSource, static_cast<int>(e->skillId), e->idName.c_str(), UseLevel(*e),
                         -1);
}

void UISkillListWnd::OnLBtnDblClk(int x, int y) {
  if (y <= kCompanionTopStrip) {
    UIFrameWnd::OnLBtnDown(x, y);
    return;
  }
  const SkillEntry* e = EntryAt(m_hovered);
  if (e && e->valid && e->level != 0 && e->spCost != 0) {
    const SkillEntry use = *e;
    SendMsg(this, kMsgUseSkill, gamewnd::ValueOf(&use));
  }
}

void UISkillListWnd::OnRBtnDown(int x, int y) {
  const int row = HitTestRow(x, y);
  if (row != m_hovered) {
    m_hovered = row;
    Invalidate();
  }
}

void UISkillListWnd::OnRBtnUp(int, int) {
  SendMsg(this, kWndMsgOpenMenu);
}

void UISkillListWnd::OnMouseHover(int, int) {
  CheckGuard();
}

void UISkillListWnd::OnWheel(int delta) {
  if (!m_scrollable) return;
  const int step = WheelRows(m_visibleRows, 3);
  SendMsg(this, kWndMsgScrollRows, delta < 0 ? step : -step);
}

void UISkillListWnd::StoreInfo() {
  if (!m_info) return;
  StoreWindowRect(*this, m_info);
}

// ---- Drawing ----

void UISkillListWnd::OnDraw() {
  const char* variant = g_companionGuard.active ? "2" : "";
  const auto bar = [&](const char* part) {
    return LoadUiBitmap(UiPath(std::string("basic_interface\\titlebar_") + part + variant + ".bmp"));
  };
  CBitmapRes* left = bar("left");
  CBitmapRes* right = bar("right");
  CBitmapRes* mid = bar("mid");
  ClearSurface(ColorChipArgb(2, 2));
  for (int i = 0; i < (width_ - 24 + 11) / 12; ++i) DrawBitmap(12 + 12 * i, 0, mid, false);
  DrawBitmap(0, 0, left, false);
  if (right) DrawBitmap(width_ - right->width, 0, right, false);
  if (height_ != kCompanionTitleHeight) {
    CBitmapRes* sideL = LoadUiBitmap(UiPath("basic_interface\\itemwin_left.bmp"));
    CBitmapRes* sideR = LoadUiBitmap(UiPath("basic_interface\\itemwin_right.bmp"));
    for (int i = 0; i < (height_ - 38 + 7) / 8; ++i) {
      DrawBitmap(0, kCompanionTitleHeight + 8 * i, sideL, false);
      if (sideR) DrawBitmap(width_ - sideR->width, kCompanionTitleHeight + 8 * i, sideR, false);
    }
    DrawButtonBar(2, 0, 1);
    for (int k = 0; k < (height_ - 38) / kRowPitch; ++k)
      DrawItemSlotBack(*this, kCompanionIconLeft, kCompanionTitleHeight + kRowPitch * k);
  }
  const char* title =
      GetMessageText(m_kind == kKindMercenary ? kCompanionTextMercTitle : kCompanionTextHomunTitle);
  PrintText(17, 4, title, 0, 0, 12, 0xFFFFFF);
  PrintText(16, 3, title, 0, 0, 12, 0);
  const std::string points = gamewnd::FormatText(kCompanionTextPoints, "d", {SkillPoints()});
  PrintText(16, height_ - 20, points.c_str(), 0, 0, 12);

  const bool portuguese = ServiceType == kCompanionServicePortugueseLevel;
  for (int k = 0; k < m_visibleRows; ++k) {
    const SkillEntry* e = EntryAt(m_firstRow + k);
    if (!e) break;
    const int y0 = kCompanionTitleHeight + kRowPitch * k;
    if (m_firstRow + k == m_hovered) {
      const int chip = e->level == 0 ? 10 : e->spCost == 0 ? 14 : 6;
      FillRect(104, y0 + 2, 164, 28, ColorChipArgb(chip, 2));
    }
    CBitmapRes* icon = LoadUiBitmap(CClientState::MakeItemIconPath(e->idName.c_str()));
    if (!icon) icon = LoadUiBitmap(kCompanionFallbackIcon);
    if (icon) DrawBitmap(44, y0 + 4, icon, true);
    const std::string name = GetSkillEntryName(*e);
    PrintText(112, y0 + 5, name.c_str(), 0, 0, 12, e->level == 0 ? 0x787878 : 0);
    if (e->level == 0) continue;
    char text[48];
    const bool levelUse = QueryIsLevelUseSkill(static_cast<std::int32_t>(e->skillId));
    const std::int32_t use = UseLevel(*e);
    if (levelUse) {
      PrintText(124, y0 + 17, portuguese ? "Nv :" : "Lv :", 0, 0, 12);
      std::snprintf(text, sizeof text, "%2d", use);
      PrintText(149, y0 + 17, text, 0, 0, 12, use == e->level ? 0 : 0xFF);
      std::snprintf(text, sizeof text, "/ %2d", e->level);
      PrintText(168, y0 + 17, text, 0, 0, 12);
    } else {
      std::snprintf(text, sizeof text, portuguese ? "Nv : %d" : "Lv : %d", e->level);
      PrintText(113, y0 + 17, text, 0, 0, 12);
    }
    std::string sp;
    if (e->targetType == 0) {
      sp = GetMessageText(kCompanionTextPassive);
    } else {
      std::int32_t cost = e->spCost;
      if (levelUse) {
        const std::int32_t query = QuerySkillSpCost(*e, use);
        if (query != 0) cost = query;
      }
      std::snprintf(text, sizeof text, "Sp : %d", cost);
      sp = text;
    }
    PrintText(212, y0 + 17, sp.c_str(), 0, 0, 12);
  }
}

void UISkillListWnd::Register() {
  for (int id : {kHomunSkillListWnd, kMerSkillListWnd}) {
    WindowClass cls;
    cls.make = [](int, int variant) -> UIWindow* { return new UISkillListWnd(variant); };
    cls.request = [](UIWindow* window, WindowRequest request, std::int64_t a1, std::int64_t,
                     std::int64_t) -> std::int64_t {
      auto* list = dynamic_cast<UISkillListWnd*>(window);
      if (list && request == WindowRequest::kSetVariant) {
        list->SetKind(static_cast<int>(a1));
        list->SendMsg(nullptr, kWndMsgReadDataAgain);
      }
      return 0;
    };
    RegisterWindowClass(id, std::move(cls));
  }
}
