#include "wnd/UIMenuWnd.h"

#include <algorithm>

#include "render/DCBitmap.h"
#include "res/BitmapRes.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiResources.h"
#include "ui/UiState.h"
#include "ui/WindowFactory.h"
#include "wnd/GameWindowSupport.h"

using gamewnd::SendToMode;
using gamewnd::TextOf;

namespace {
constexpr int kMenuTextHeight = 12;
constexpr int kEntryHeight = UIMenuWnd::kItemHeight / 2;
}  // namespace

void UIMenuWnd::Move(int x, int y) {
  if (x > UiScreenWidth() - width_) x -= width_ + 2;
  if (y > UiScreenHeight() - height_) y -= height_ + 2;
  UIFrameWnd::Move(x, y);
}

bool UIMenuWnd::IsSeparator(int entry) const {
  return entry >= 0 && entry < static_cast<int>(m_separator.size()) &&
         m_separator[static_cast<std::size_t>(entry)];
}

int UIMenuWnd::LastItemEntry() const {
  // The items as drawing walks them: an item's two entries, or one where a separator follows.
  int last = -1;
  const int count = static_cast<int>(m_entries.size());
  for (int f = 0; f < count;) {
    if (IsSeparator(f)) {
      ++f;
      continue;
    }
    last = f;
    f += f + 1 < count && !IsSeparator(f + 1) ? 2 : 1;
  }
  return last;
}

int UIMenuWnd::EntryAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_ || m_entries.empty()) return -1;
  return std::clamp(y / kEntryHeight, 0, static_cast<int>(m_entries.size()) - 1);
}

int UIMenuWnd::ItemOfEntry(int entry) const {
  if (entry < 0 || entry >= static_cast<int>(m_entries.size()) || IsSeparator(entry)) return -1;
  int separators = 0;
  for (int i = 0; i < entry; ++i) separators += IsSeparator(i) ? 1 : 0;
  return (entry - separators) / 2;
}

void UIMenuWnd::OnMouseHover(int x, int y) {
  const int entry = EntryAt(x, y);
  if (entry == m_hoverEntry) return;
  m_hoverEntry = entry;
  Invalidate();
}

void UIMenuWnd::OnLBtnUp(int x, int y) {
  m_hoverEntry = EntryAt(x, y);
  const int item = ItemOfEntry(m_hoverEntry);
  if (item < 0) return;
  const int owner = m_ownerWindowId;
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  // The menu goes first, so that an owner that opens a new menu keeps it; nothing of this window is
  // used after the choice is delivered.
  if (mgr) mgr->DeleteWindow(kMenuWnd);
  if (UIWindow* target = mgr ? mgr->GetWindow(owner) : nullptr) {
    target->SendMsg(nullptr, kMsgChosen, item);
  } else if (owner == kOwnerGameWorld) {
    SendToMode(kModeMenuEntry, item);
  }
}

void UIMenuWnd::OnDraw() {
  ClearSurface(ColorChipArgb(6, 6));
  FillRect(1, 1, width_ - 2, height_ - 2, ColorChipArgb(2, 2));
  const auto corner = [this](const char* name, bool right, bool bottom) {
    CBitmapRes* b = LoadUiBitmap(UiPath(std::string("basic_interface\\") + name));
    if (!b) return;
    DrawBitmap(right ? width_ - static_cast<int>(b->width) : 0,
               bottom ? height_ - static_cast<int>(b->height) : 0, b, true);
  };
  corner("sysboxs_lu.bmp", false, false);
  corner("sysboxs_ld.bmp", false, true);
  corner("sysboxs_ru.bmp", true, false);
  corner("sysboxs_rd.bmp", true, true);
  const int count = static_cast<int>(m_entries.size());
  for (int f = 0; f < count;) {
    if (IsSeparator(f)) {
      FillRect(0, f * kEntryHeight + 2, width_, 1, ColorChipArgb(14, 6));
      ++f;
      continue;
    }
    const bool second = f + 1 < count && !IsSeparator(f + 1);
    if (m_hoverEntry == f || (second && m_hoverEntry == f + 1))
      FillRect(3, f * kEntryHeight + 1, width_ - 6, kMenuTextHeight, ColorChipArgb(6, 2));
    PrintText(3, f * kEntryHeight + 1, m_entries[static_cast<std::size_t>(f)].c_str(), 0, 0, kMenuTextHeight,
              0x000000);
    f += second ? 2 : 1;
  }
}

std::int64_t UIMenuWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                std::int64_t v3, std::int64_t v4) {
  switch (message) {
    case kWndMsgAddLine: {
      const std::string text = v1 ? TextOf(v1) : "";
      for (int i = 0; i < 2; ++i) {
        m_entries.push_back(text);
        m_separator.push_back(false);
      }
      Invalidate();
      return 0;
    }
    case kMsgSeparator:
      m_entries.emplace_back("-");
      m_separator.push_back(true);
      Invalidate();
      return 0;
    case kWndMsgMenuFit: {
      int widest = kMinTextWidth;
      for (const std::string& e : m_entries)
        widest = std::max(widest, GetTextWidth(e.c_str(), 0, 0, kMenuTextHeight));
      // Held to what a surface can be: the texts may come from outside (names). A font taller than an
      // item (the larger font of some languages) still shows the last item's text whole.
      std::size_t height = m_entries.size() * kItemHeight / 2;
      if (const int last = LastItemEntry(); last >= 0) {
        const std::string& text = m_entries[static_cast<std::size_t>(last)];
        const int cell = GetTextHeight(text.c_str(), 0, 0, kMenuTextHeight);
        height = std::max(height, static_cast<std::size_t>(last) * kEntryHeight + 1 + std::max(cell, 0));
      }
      Resize(std::min(widest + kTextPad, CDCBitmap::kMaxSide),
             static_cast<int>(std::clamp<std::size_t>(height, 1, CDCBitmap::kMaxSide)));
      Invalidate();
      return 0;
    }
    case kWndMsgOwner:
      m_ownerWindowId = static_cast<int>(v1);
      return 0;
    case kMsgNothing:
      return 0;
    default:
      return UIWindow::SendMsg(sender, message, v1, v2, v3, v4);
  }
}

void UIMenuWnd::Register() {
  WindowClass cls;
  cls.make = [](int, int) -> UIWindow* { return new UIMenuWnd; };
  RegisterWindowClass(kMenuWnd, std::move(cls));
}
