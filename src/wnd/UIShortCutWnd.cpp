#include "wnd/UIShortCutWnd.h"

#include <algorithm>

#include "core/Mode.h"
#include "core/ModeController.h"
#include "core/WindowIds.h"
#include "state/HotKeyInfo.h"
#include "ui/ItemDragObject.h"
#include "ui/ReplayLink.h"
#include "ui/UIBitmapButton.h"
#include "ui/UIResizer.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiResources.h"
#include "ui/UiState.h"
#include "ui/WindowFactory.h"
#include "ui/WindowInfoStore.h"
#include "wnd/CooltimerMgr.h"
#include "wnd/ShortcutSlots.h"

namespace {

constexpr char kBarBackground[] = "basic_interface\\shortitem_bg.bmp";
constexpr char kBarGrip[] = "btn_resize.bmp";
constexpr char kBarCloseToolTip[] = "F12";
constexpr std::uint32_t kBarGripColour = 0xFFFF00FFu;
constexpr std::uint32_t kBarTransparent = 0xFFFF00FFu;
constexpr int kBarGripSize = 14;
// Presses this far right, or in the first pixels, move the bar.
constexpr int kBarMoveFromX = 265;
constexpr int kBarEdge = 4;
// The hit area of the slots.
constexpr int kBarHitRight = 262;
constexpr int kBarSlotReach = 30;
constexpr int kBarRowNumberFontHeight = 12;
constexpr std::uint32_t kBarRowNumberColour = 0x000000;
constexpr std::uint32_t kBarBalloonColour = 0xFFFFFFFFu;
constexpr int kBarBalloonAbove = -17;

bool BarRecordValid(const WindowInfoRecord& r) {
  // A record of no whole row would give a bar that shows nothing: it counts as invalid too.
  return r.width == UIShortCutWnd::kWidth && r.height >= UIShortCutWnd::kRowHeight &&
         r.height <= UIShortCutWnd::kMaxRecordHeight && r.OnScreen(UiScreenWidth(), UiScreenHeight());
}

}  // namespace

// ---- Life and placement ----

void UIShortCutWnd::OnCreate(int width, int height) {
  m_closeButton = AddCloseButton(kBarCloseToolTip, 0);
  m_closeButton->Move(width - 10, 0);
  std::fill(std::begin(m_shown), std::end(m_shown), ShortcutSlot{});
  m_resizer = new UIResizer;
  m_resizer->UIWindow::Create(kBarGripSize, kBarGripSize);
  m_resizer->SetDirection(UIResizer::kLowerRight);
  m_resizer->SetBitmap(UiPath(kBarGrip).c_str());
  m_resizer->SetColors(kBarGripColour, kBarGripColour);
  m_resizer->Move(width - 15, height - 15);
  AddChild(m_resizer);
  Refresh();
}

void UIShortCutWnd::StoreInfo() {
  if (!m_info) return;
  StoreWindowRect(*this, m_info);
}

void UIShortCutWnd::SetShow(bool shown) {
  UIFrameWnd::SetShow(shown);
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  if (shown) {
    Refresh();
    Invalidate();
    if (mgr) mgr->UpdateSnapRect(this);
  } else if (mgr) {
    mgr->RemoveSnapRect(this);
  }
}

void UIShortCutWnd::AdoptRecord(WindowInfoRecord* record) {
  m_info = record;
  if (!BarRecordValid(*record)) {
    *record = WindowInfoRecord{};
    record->x = kDefaultX;
    record->y = kDefaultY;
    record->width = kWidth;
    record->height = kDefaultHeight;
  }
  if (record->height != height_) Resize(width_, record->height);
  m_rows = std::clamp(record->height / kRowHeight, 1, m_maxRows);
  if (m_resizer) m_resizer->Move(width_ - 15, height_ - 15);
  SendMsg(this, kWndMsgReadDataAgain);
  Move(record->x, record->y);
}

// ---- Slots ----

int UIShortCutWnd::HitTest(int x, int y) {
  m_hoverRow = -1;
  if (y <= 3 || y >= m_rows * kRowHeight || x <= 3 || x >= kBarHitRight) return -1;
  const int row = (y - 4) / kRowHeight;
  m_hoverRow = row;
  g_clientState.m_shortcutRow = static_cast<std::uint8_t>(row);
  // A gap between rows shows no hover mark, but the row stays the current one.
  if (y > row * kRowHeight + kBarSlotReach) m_hoverRow = -1;
  const int column = (x - 4) / kSlotStep;
  return x > column * kSlotStep + kBarSlotReach ? -1 : column;
}

bool UIShortCutWnd::GetSlotPos(int slot, int& x, int& y) const {
  x = y = -1;
  if (slot < 0 || slot >= m_slotCount || slot / kColumns >= m_rows) return false;
  x = IconX(slot);
  y = IconY(slot);
  return true;
}

ShortcutSlot UIShortCutWnd::ShownSlot(int slot) const {
  return slot >= 0 && slot < m_slotCount ? m_shown[slot] : ShortcutSlot{};
}

void UIShortCutWnd::Refresh() {
  for (int i = 0; i < m_slotCount; ++i)
    m_shown[i] = shortcut::ShownSlot(i, true, CooldownBar::kShortcutBar, IconX(i), IconY(i));
  Invalidate();
}

void UIShortCutWnd::UseSlot(int column, int row) {
  // The values come from the hot keys and the game mode: only a slot of the bar is used.
  if (column < 0 || column >= kColumns || row < 0 || row >= kMaxRows) return;
  shortcut::UseSlot(m_shown[row * kColumns + column]);
}

void UIShortCutWnd::ChangeRows(int kind, std::int64_t a, std::int64_t b) {
  if (kind == kCycleRows) {
    UIWindowMgr* mgr = UIWindowMgr::GetInstance();
    if (a == 0) {
      // Hidden: shown again as it was.
      if (mgr) mgr->SetWindowVisible(kShortCutWnd, true);
    } else if (++m_rows > m_maxRows) {
      m_rows = 1;
      if (mgr) mgr->SetWindowVisible(kShortCutWnd, false);
    }
  } else {
    const std::int64_t requested = b <= -1 ? kRowHeight : b;
    const std::int64_t change = (requested - height_) / kRowHeight;
    m_rows = static_cast<int>(std::clamp<std::int64_t>(m_rows + change, 1, m_maxRows));
  }
  if (m_rows * kRowHeight != height_) {
    Resize(width_, m_rows * kRowHeight);
    if (m_resizer) m_resizer->Move(width_ - 15, height_ - 15);
  }
}

// ---- Messages ----

std::int64_t UIShortCutWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                    std::int64_t v3, std::int64_t v4) {
  switch (message) {
    case kWndMsgNotice:
      if (v1 != kIdClose) break;
      if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->SetWindowVisible(kShortCutWnd, false);
      return 0;
    case kWndMsgResize:
      if (v1 != kCycleRows && v1 != UIResizer::kLowerRight) break;
      ChangeRows(static_cast<int>(v1), v2, v3);
      return 0;
    case kWndMsgReadDataAgain:
      Refresh();
      return 0;
    case kWndMsgInfoRecord:
      if (v1 != 0 && v1 != -1)
        AdoptRecord(reinterpret_cast<WindowInfoRecord*>(static_cast<std::intptr_t>(v1)));
      return 0;
    case kWndMsgShortcutKey:
      UseSlot(static_cast<int>(v1), static_cast<int>(v2));
      return 0;
    default:
      break;
  }
  return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
}

// ---- Mouse ----

void UIShortCutWnd::StartMove(int x, int y) {
  dragging_ = true;
  dragX_ = x;
  dragY_ = y;
  SetCaptureWindow(this);
  SetAlpha(kDragAlpha);
}

void UIShortCutWnd::OnLBtnDown(int x, int y) {
  if (x >= kBarMoveFromX || x < kBarEdge || y < kBarEdge) {
    StartMove(x, y);
    return;
  }
  if (IsReplayPlayingBack()) return;
  const int column = HitTest(x, y);
  if (column < 0) return;
  const int slot = column + kColumns * CurrentRow();
  shortcut::PickUpSlot(m_shown[slot], shortcut::kDragFromBar, slot);
}

void UIShortCutWnd::OnLBtnDblClk(int x, int y) {
  const int column = HitTest(x, y);
  if (column >= 0) SendMsg(this, kWndMsgShortcutKey, column, CurrentRow());
}

void UIShortCutWnd::OnRBtnDown(int x, int y) {
  if (x >= kBarMoveFromX) return;
  const int column = HitTest(x, y);
  if (column < 0) return;
  shortcut::DescribeSlot(*this, m_shown[column + kColumns * CurrentRow()], x, y);
}

void UIShortCutWnd::OnMouseHover(int x, int y) {
  const int column = HitTest(x, y);
  if (column != m_hoverColumn) {
    m_hoverColumn = column;
    Invalidate();
  }
  if (m_hoverColumn < 0 || m_hoverRow < 0) return;
  const int slot = CurrentRow() * kColumns + m_hoverColumn;
  const HotKeyInfo key = g_clientState.GetHotKey(0, slot);
  const std::string keyText = key.text2.empty() ? std::string() : key.text1;
  const std::string text = shortcut::SlotTooltip(m_shown[slot], keyText.c_str(), kTextItemTooltip);
  CMode* mode = g_modeController.GetCurrentMode();
  if (!mode || text.empty()) return;
  int sx = (x - 4) / kSlotStep * kSlotStep + 4, sy = kBarBalloonAbove;
  GetAbsolutePos(sx, sy);
  mode->ShowBalloonNotice(text.c_str(), sx, sy, kBarBalloonColour, 0);
}

void UIShortCutWnd::OnDrop(int x, int y, const ItemDragObject* drag) {
  const int column = HitTest(x, y);
  const int target = column + kColumns * CurrentRow();
  if (drag && drag->kind == shortcut::kKindSkill) {
    // The slot a drag came from counts only for a drag that started in the bar.
    const int source = drag->sourceWindow == shortcut::kDragFromBar ? drag->slotValue : -1;
    // ... and only while that slot still holds the skill (a shortcut list from the server may have
    // filled it anew meanwhile): another slot's content is never cleared or moved by the drop.
    const bool fromBar = source >= 0 && source < m_slotCount && shortcut::SlotHoldsSkill(source, drag->id);
    if (column < 0) {
      if (fromBar) {
        CCooltimerMgr::SlotDraggedOff(CooldownBar::kShortcutBar, drag->id, IconX(source), IconY(source));
        g_clientState.SetShortcutSlot(shortcut::kKindSkill, 0, 0, source);
        Refresh();
      }
    } else if (shortcut::SkillFitsSlot(drag->id)) {
      const auto level = static_cast<std::int16_t>(std::clamp(drag->level, -32768, 32767));
      g_clientState.SetShortcutSlot(shortcut::kKindSkill, drag->id, level, target);
      CCooltimerMgr::SlotDropped(CooldownBar::kShortcutBar, drag->id, fromBar, fromBar ? IconX(source) : -1,
                                 fromBar ? IconY(source) : -1, IconX(target), IconY(target));
      Refresh();
    }
  } else if (drag) {
    InventoryItem item;
    if (shortcut::ItemFitsSlot(*drag, item) && column >= 0) {
      g_clientState.SetShortcutSlot(shortcut::kKindItem, item.GetItemIdNumber(), 0, target);
      Refresh();
    }
  }
  shortcut::EndDrag();
}

// ---- Frame and drawing ----

void UIShortCutWnd::OnProcess() {
  if (!IsShown()) return;
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) {
    int sx = 0, sy = 0;
    GetAbsolutePos(sx, sy);
    m_hoverColumn = HitTest(mgr->MouseX() - sx, mgr->MouseY() - sy);
  }
  Invalidate();
}

void UIShortCutWnd::OnDraw() {
  ClearSurface(kBarTransparent);
  const CBitmapRes* background = LoadUiBitmap(UiPath(kBarBackground));
  for (int r = 0; r < m_rows; ++r) DrawBitmap(0, r * kRowHeight, background, false);
  if (m_hoverRow >= 0 && m_hoverColumn >= 0)
    FillRect(5 + kSlotStep * m_hoverColumn, 5 + kRowHeight * CurrentRow(), CCooltimerMgr::kIconSize,
             CCooltimerMgr::kIconSize, shortcut::kHoverColour);
  std::vector<ShortcutIconPlace>& icons = g_clientState.m_shortCutIcons;
  icons.clear();
  for (int slot = 0; slot < m_rows * kColumns && slot < m_slotCount; ++slot)
    shortcut::DrawSlot(*this, m_shown[slot], IconX(slot), IconY(slot), icons);
  for (int r = 0; r < m_rows; ++r) {
    const std::string number = std::to_string(r + 1);
    PrintText(width_ - 13, 12 + kRowHeight * r, number.c_str(), 0, 0, kBarRowNumberFontHeight,
              kBarRowNumberColour);
  }
  if (CCooltimerMgr* cooldowns = CCooltimerMgr::GetInstance()) {
    int sx = 0, sy = 0;
    GetAbsolutePos(sx, sy);
    cooldowns->DrawBarOverlays(CooldownBar::kShortcutBar, m_rows * kRowHeight + 4, sx, sy);
  }
}

void UIShortCutWnd::Register() {
  WindowClass cls;
  cls.make = [](int, int) -> UIWindow* { return new UIShortCutWnd; };
  RegisterWindowClass(kShortCutWnd, std::move(cls));
}
