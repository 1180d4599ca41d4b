#include "wnd/UISpellListWnd.h"

#include <algorithm>
#include <string>

#include "core/MsgStringTable.h"
#include "core/WindowIds.h"
#include "state/ClientState.h"
#include "state/SkillQueries.h"
#include "ui/UiResources.h"
#include "ui/WindowFactory.h"
#include "wnd/DialogWindowSupport.h"
#include "wnd/GameWindowSupport.h"

namespace {
constexpr int kTextSpellListTitle = 697;
constexpr int kSpellDefaultX = 220, kSpellDefaultY = 140;
constexpr int kSpellIconX = 8, kSpellNameX = 40, kSpellNameDown = 4;
constexpr int kSpellButtonBarVariant = 2;
}  // namespace

void UISpellListWnd::AddEntry(std::int64_t v1, std::int64_t) {
  m_skillIds.push_back(static_cast<std::int32_t>(v1));
  InventoryItem none;
  none.Clear();
  m_entries.push_back(std::move(none));
}

void UISpellListWnd::Answer(int button) {
  if (button != kIdOk && button != kIdCancel) return;
  std::int32_t skill = 0;
  if (button == kIdOk) {
    if (m_selected < 0 || m_selected >= static_cast<int>(m_skillIds.size())) return;
    skill = m_skillIds[static_cast<std::size_t>(m_selected)];
  }
  const std::int16_t kind = m_kind;
  dialogwnd::CloseWindow(kSpellListWnd);
  if (kind != 0)
    gamewnd::SendToMode(kModeSpellOfKind, skill, kind);
  else
    gamewnd::SendToMode(kModeSpell, skill);
}

// The list is recorded for a snapshot but not read back.
void UISpellListWnd::RestoreState(const std::uint8_t*, std::uint32_t) {}

void UISpellListWnd::OnDraw() {
  const int bar = DrawTitleBar(true, GetMessageText(kTextSpellListTitle), 0);
  DrawBackground(bar, 0, "");
  DrawButtonBar(kSpellButtonBarVariant, 0, 1);
  const int first = m_firstRow;
  const int last = std::min(static_cast<int>(m_skillIds.size()), first + m_visibleRows);
  for (int index = first; index < last; ++index) {
    const int row = index - first;
    const int y = kFirstRowY + kRowHeight * row;
    if (index == m_selected) DrawSelection(row);
    const std::int32_t skill = m_skillIds[static_cast<std::size_t>(index)];
    const std::string icon = CClientState::MakeItemIconPath(QuerySkillIdName(skill).c_str());
    DrawBitmap(kSpellIconX, y, LoadUiBitmap(icon), true);
    PrintText(kSpellNameX, y + kSpellNameDown, QuerySkillName(skill).c_str());
  }
}

std::int64_t UISpellListWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                     std::int64_t v3, std::int64_t v4) {
  if (message == kMsgKind) {
    m_kind = static_cast<std::int16_t>(v1);
    return 0;
  }
  if (message == kMsgEmpty) m_skillIds.clear();
  return UIItemIdentifyWnd::SendMsg(sender, message, v1, v2, v3, v4);
}

void UISpellListWnd::Register() {
  WindowClass cls;
  cls.make = [](int id, int) -> UIWindow* {
    return dialogwnd::MakeSized(new UISpellListWnd, id, kWidth, kHeight, kSpellDefaultX, kSpellDefaultY);
  };
  RegisterWindowClass(kSpellListWnd, std::move(cls));
}
