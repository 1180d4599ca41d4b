#include "wnd/UIItemParamChangeDisplayWnd.h"

#include <algorithm>
#include <cstdlib>

#include "core/MsgStringTable.h"
#include "core/WindowIds.h"
#include "core/WindowMessages.h"
#include "state/ClientState.h"
#include "state/ItemTables.h"
#include "ui/UiState.h"
#include "ui/WindowFactory.h"
#include "ui/WindowInfoStore.h"
#include "wnd/GameWindowSupport.h"
#include "wnd/ItemIconDraw.h"

namespace {

constexpr int kParamTextY = 10, kParamTextHeight = 12;
constexpr int kParamArrowShift = 132;  // the defence column's distance from the attack column
constexpr std::uint32_t kParamUp = 0x0000FF, kParamDown = 0xFF0000, kParamEqual = 0x505050;

// The two values of an item's parameter entry; none unless it has exactly two.
bool ParamValues(std::int32_t itemId, std::int32_t& attack, std::int32_t& defence) {
  const std::vector<std::int32_t>& params = FindItemTableEntry(itemId).params;
  if (params.size() != 2) return false;
  attack = params[0];
  defence = params[1];
  return true;
}

std::int32_t ParamSaturate(long long v) {
  return static_cast<std::int32_t>(std::clamp<long long>(v, INT32_MIN, INT32_MAX));
}

}  // namespace

void UIItemParamChangeDisplayWnd::SumEquippedValues() {
  long long attack = 0, defence = 0;
  std::int32_t counted = 0;
  for (int slot = 0; slot < kWornSlots; ++slot) {
    const InventoryItem item = g_clientState.GetEquippedItem(slot);
    if (item.index == 0 || item.count != 1) continue;
    const std::int32_t mask = FindItemTableEntry(item.GetItemIdNumber()).locationMask;
    if ((mask & counted) != 0) continue;
    counted |= mask;
    std::int32_t a = 0, d = 0;
    if (!ParamValues(item.GetItemIdNumber(), a, d)) continue;
    attack += a;
    defence += d;
  }
  m_currentAttack = ParamSaturate(attack);
  m_currentDefence = ParamSaturate(defence);
}

InventoryItem UIItemParamChangeDisplayWnd::FindReplacedItem(std::int32_t locationMask) {
  if (locationMask != -1) {
    for (int slot = 0; slot < kWornSlots; ++slot) {
      const InventoryItem item = g_clientState.GetEquippedItem(slot);
      if (item.index == 0 || item.count != 1) continue;
      if ((FindItemTableEntry(item.GetItemIdNumber()).locationMask & locationMask) != 0) return item;
    }
  }
  InventoryItem none;
  none.Clear();
  return none;
}

void UIItemParamChangeDisplayWnd::Compare(bool readItem) {
  SumEquippedValues();
  const std::int32_t id = static_cast<std::int32_t>(std::atol(m_itemIdText.c_str()));
  if (readItem) {
    m_itemAttack = m_itemDefence = 0;
    ParamValues(id, m_itemAttack, m_itemDefence);
  }
  m_replacedAttack = m_replacedDefence = 0;
  const InventoryItem replaced = FindReplacedItem(FindItemTableEntry(id).locationMask);
  if (replaced.index != 0) ParamValues(replaced.GetItemIdNumber(), m_replacedAttack, m_replacedDefence);
  m_newAttack = ParamSaturate(static_cast<long long>(m_itemAttack) + m_currentAttack - m_replacedAttack);
  m_newDefence = ParamSaturate(static_cast<long long>(m_itemDefence) + m_currentDefence - m_replacedDefence);
  Invalidate();
}

int UIItemParamChangeDisplayWnd::Trend(int which) const {
  const std::int32_t now = which == 0 ? m_currentAttack : m_currentDefence;
  const std::int32_t next = which == 0 ? m_newAttack : m_newDefence;
  return next > now ? 1 : next < now ? -1 : 0;
}

void UIItemParamChangeDisplayWnd::OnCreate(int width, int height) {
  (void)width;
  (void)height;
  SendMsg(this, kWndMsgRefresh);
}

void UIItemParamChangeDisplayWnd::OnDraw() {
  DrawSysBox(*this, 0, 0, 0, 0);
  const struct {
    int label, labelX, valueX, newX;
    std::int32_t now, next;
  } columns[2] = {{kTextAttack, 20, 70, 110, m_currentAttack, m_newAttack},
                  {kTextDefence, 152, 202, 242, m_currentDefence, m_newDefence}};
  for (int i = 0; i < 2; ++i) {
    const auto& c = columns[i];
    PrintText(c.labelX, kParamTextY, GetMessageText(c.label), 0, 0, kParamTextHeight, 0x000000);
    PrintText(c.valueX, kParamTextY, std::to_string(c.now).c_str(), 0, 0, kParamTextHeight, 0x000000);
    PrintText(c.newX, kParamTextY, std::to_string(c.next).c_str(), 0, 0, kParamTextHeight, 0x000000);
    const int dx = kParamArrowShift * i;
    switch (Trend(i)) {
      case 1:
        FillTriangle(94 + dx, 11, 90 + dx, 19, 98 + dx, 19, kParamUp);
        break;
      case -1:
        FillTriangle(90 + dx, 11, 98 + dx, 11, 94 + dx, 19, kParamDown);
        break;
      default:
        FillTriangle(90 + dx, 13, 98 + dx, 13, 98 + dx, 17, kParamEqual);
        FillTriangle(90 + dx, 13, 98 + dx, 17, 90 + dx, 17, kParamEqual);
        break;
    }
  }
}

void UIItemParamChangeDisplayWnd::StoreInfo() {
  if (!m_info) return;
  StoreWindowRect(*this, m_info);
}

std::int64_t UIItemParamChangeDisplayWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1,
                                                  std::int64_t v2, std::int64_t v3, std::int64_t v4) {
  switch (message) {
    case kWndMsgInfoRecord:
      if (v1 <= 0) return 0;
      m_info = reinterpret_cast<WindowInfoRecord*>(static_cast<std::intptr_t>(v1));
      if (m_info->width <= 0 || m_info->height <= 0 || !m_info->OnScreen(UiScreenWidth(), UiScreenHeight())) {
        StoreWindowRect(*this, m_info);
      }
      Move(m_info->x, m_info->y);
      return 0;
    case kMsgCompare: {
      const char* text = gamewnd::TextOf(v1);
      m_itemIdText = gamewnd::CutText(text ? text : "", kItemIdBytes);
      m_value = v2;
      Compare(true);
      return 0;
    }
    case kWndMsgRefresh:
      Compare(false);
      return 0;
    default:
      return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
  }
}

void UIItemParamChangeDisplayWnd::Register() {
  WindowClass cls;
  cls.make = [](int, int) -> UIWindow* { return new UIItemParamChangeDisplayWnd; };
  RegisterWindowClass(kItemParamChangeDisplayWnd, std::move(cls));
}
