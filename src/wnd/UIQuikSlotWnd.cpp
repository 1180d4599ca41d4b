#include "wnd/UIQuikSlotWnd.h"

#include <algorithm>

#include "core/Mode.h"
#include "core/ModeController.h"
#include "core/WindowIds.h"
#include "ui/ItemDragObject.h"
#include "ui/ReplayLink.h"
#include "ui/UiResources.h"
#include "ui/UiState.h"
#include "ui/WindowFactory.h"
#include "ui/WindowInfoStore.h"
#include "wnd/CooltimerMgr.h"
#include "wnd/ShortcutSlots.h"

namespace {

constexpr char kQuickBackground[] = "basic_interface\\quickslot.bmp";
constexpr std::uint32_t kQuickTransparent = 0xFFFF00FFu;
constexpr int kQuickHitBottom = 23;
constexpr int kQuickHitRight = 58;
constexpr int kQuickSlotReach = 30;
constexpr int kQuickSlotStep = 29;
constexpr std::uint32_t kQuickBalloonColour = 0xFFFFFFFFu;
constexpr int kQuickBalloonAbove = -17;

}  // namespace

void UIQuikSlotWnd::OnCreate(int, int) {}

void UIQuikSlotWnd::StoreInfo() {
  if (!m_info) return;
  StoreWindowRect(*this, m_info);
}

void UIQuikSlotWnd::AdoptRecord(WindowInfoRecord* record) {
  m_info = record;
  if (record->width <= 0 || record->height <= 0 || !record->OnScreen(UiScreenWidth(), UiScreenHeight())) {
    *record = WindowInfoRecord{};
    record->x = UiScreenWidth() - kDefaultFromRight;
    record->y = 0;
    record->width = kDefaultWidth;
    record->height = kDefaultHeight;
  }
  SendMsg(this, kWndMsgReadDataAgain);
  Move(record->x, record->y);
}

int UIQuikSlotWnd::HitTest(int x, int y) const {
  // Points outside the window (a drag released elsewhere) hit no slot.
  if (x < 0 || y < 0 || x >= width_) return -1;
  if (y > kQuickHitBottom || x > kQuickHitRight) return -1;
  const int column = (x - 4) / kQuickSlotStep;  // x 0 to 3 belong to slot 0
  if (column < 0 || column >= kSlots || x > column * kQuickSlotStep + kQuickSlotReach) return -1;
  return column;
}

ShortcutSlot UIQuikSlotWnd::ShownSlot(int column) const {
  return column >= 0 && column < kSlots ? m_shown[column] : ShortcutSlot{};
}

void UIQuikSlotWnd::Refresh() {
  for (int c = 0; c < kSlots; ++c)
    m_shown[c] =
        shortcut::ShownSlot(kFirstQuickSlot + c, false, CooldownBar::kQuickSlots, GetSlotX(c), kIconY);
  Invalidate();
}

std::int64_t UIQuikSlotWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                    std::int64_t v3, std::int64_t v4) {
  switch (message) {
    case kWndMsgReadDataAgain:
      Refresh();
      return 0;
    case kWndMsgInfoRecord:
      if (v1 != 0 && v1 != -1)
        AdoptRecord(reinterpret_cast<WindowInfoRecord*>(static_cast<std::intptr_t>(v1)));
      return 0;
    case kWndMsgShortcutKey:
      if (v1 >= 0 && v1 < kSlots) shortcut::UseSlot(m_shown[v1]);
      return 0;
    default:
      return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
  }
}

void UIQuikSlotWnd::OnLBtnDown(int x, int y) {
  if (x > kQuickHitRight + 1 && x < width_) {
    // Beside the slots the window is moved.
    dragging_ = true;
    dragX_ = x;
    dragY_ = y;
    SetCaptureWindow(this);
    SetAlpha(kDragAlpha);
    return;
  }
  if (IsReplayPlayingBack()) return;
  const int column = HitTest(x, y);
  if (column >= 0) shortcut::PickUpSlot(m_shown[column], shortcut::kDragFromQuickSlots, column);
}

void UIQuikSlotWnd::OnLBtnDblClk(int x, int y) {
  const int column = HitTest(x, y);
  if (column >= 0) SendMsg(this, kWndMsgShortcutKey, column);
}

void UIQuikSlotWnd::OnRBtnDown(int x, int y) {
  const int column = HitTest(x, y);
  if (column >= 0) shortcut::DescribeSlot(*this, m_shown[column], x, y);
}

void UIQuikSlotWnd::OnMouseHover(int x, int y) {
  const int column = HitTest(x, y);
  if (column != m_hoverColumn) {
    m_hoverColumn = column;
    Invalidate();
  }
  if (m_hoverColumn < 0) return;
  const std::string text = shortcut::SlotTooltip(m_shown[m_hoverColumn], nullptr, kTextItemTooltip);
  CMode* mode = g_modeController.GetCurrentMode();
  if (!mode || text.empty()) return;
  int sx = kQuickSlotStep * m_hoverColumn + 4, sy = kQuickBalloonAbove;
  GetAbsolutePos(sx, sy);
  mode->ShowBalloonNotice(text.c_str(), sx, sy, kQuickBalloonColour, 0);
}

void UIQuikSlotWnd::OnDrop(int x, int y, const ItemDragObject* drag) {
  const int column = HitTest(x, y);
  if (drag && drag->kind == shortcut::kKindSkill) {
    // The slot a drag came from counts only for a drag that started in this window.
    const int source = drag->sourceWindow == shortcut::kDragFromQuickSlots ? drag->slotValue : -1;
    // ... and only while that slot still holds the skill (the server's shortcut list may have
    // filled it anew meanwhile).
    const bool fromHere =
        source >= 0 && source < kSlots && shortcut::SlotHoldsSkill(kFirstQuickSlot + source, drag->id);
    if (column < 0) {
      if (fromHere) {
        CCooltimerMgr::SlotDraggedOff(CooldownBar::kQuickSlots, drag->id, GetSlotX(source), kIconY);
        g_clientState.SetQuickSlot(shortcut::kKindSkill, 0, 0, source);
        Refresh();
      }
    } else if (shortcut::SkillFitsSlot(drag->id)) {
      const auto level = static_cast<std::int16_t>(std::clamp(drag->level, -32768, 32767));
      g_clientState.SetQuickSlot(shortcut::kKindSkill, drag->id, level, column);
      CCooltimerMgr::SlotDropped(CooldownBar::kQuickSlots, drag->id, fromHere,
                                 fromHere ? GetSlotX(source) : -1, kIconY, GetSlotX(column), kIconY);
      Refresh();
    }
  } else if (drag) {
    InventoryItem item;
    if (shortcut::ItemFitsSlot(*drag, item) && column >= 0) {
      g_clientState.SetQuickSlot(shortcut::kKindItem, item.GetItemIdNumber(), 0, column);
      Refresh();
    }
  }
  shortcut::EndDrag();
}

void UIQuikSlotWnd::OnProcess() {
  Invalidate();
}

void UIQuikSlotWnd::OnDraw() {
  ClearSurface(kQuickTransparent);
  DrawBackground(0, 0, UiPath(kQuickBackground).c_str());
  if (m_hoverColumn >= 0)
    FillRect(GetSlotX(m_hoverColumn), kIconY, CCooltimerMgr::kIconSize, CCooltimerMgr::kIconSize,
             shortcut::kHoverColour);
  std::vector<ShortcutIconPlace>& icons = g_clientState.m_quikSlotIcons;
  icons.clear();
  for (int c = 0; c < kSlots; ++c) shortcut::DrawSlot(*this, m_shown[c], GetSlotX(c), kIconY, icons);
  if (CCooltimerMgr* cooldowns = CCooltimerMgr::GetInstance()) {
    int sx = 0, sy = 0;
    GetAbsolutePos(sx, sy);
    cooldowns->DrawBarOverlays(CooldownBar::kQuickSlots, 0, sx, sy);
  }
}

void UIQuikSlotWnd::Register() {
  WindowClass cls;
  // The script's "GetWindowInfo" sizes it when it knows the window; else it keeps this size.
  cls.make = [](int, int) -> UIWindow* {
    auto* window = new UIQuikSlotWnd;
    window->Create(kDefaultWidth, kDefaultHeight);
    return window;
  };
  RegisterWindowClass(kQuikSlotWnd, std::move(cls));
}
