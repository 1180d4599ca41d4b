#include "wnd/UINotifyItemObtainWnd.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "core/MsgStringTable.h"
#include "platform/api/Clock.h"
#include "render/DCBitmap.h"
#include "res/TextUtils.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiState.h"
#include "ui/WindowFactory.h"
#include "wnd/GameWindowSupport.h"
#include "wnd/ItemIconDraw.h"
#include "wnd/ItemNameRuns.h"

using gamewnd::FormatText;
using gamewnd::TextOf;

namespace {
constexpr int kObtainTextHeight = 12;
constexpr int kObtainWidthPad = 54;
constexpr int kObtainWidthStep = 28;
constexpr int kObtainMinWidth = 34;
}  // namespace

int UINotifyItemObtainWnd::WidthForText(int textWidth) {
  const long long padded = static_cast<long long>(textWidth) + kObtainWidthPad;
  const long long rounded = (padded + kObtainWidthStep - 1) / kObtainWidthStep * kObtainWidthStep;
  return static_cast<int>(std::clamp<long long>(rounded, kObtainMinWidth, CDCBitmap::kMaxSide));
}

void UINotifyItemObtainWnd::BuildNotice(std::int64_t kind, std::int64_t amount, const char* itemIdText) {
  m_amount = amount;
  if (kind != 0) {
    char grouped[32];
    FormatInt64WithCommas(amount, grouped, sizeof grouped);
    m_noticeText = FormatText(kTextZeny, "s", {grouped});
    m_itemIdText.clear();
    m_item.Clear();
    m_zeny = true;
  } else {
    m_itemIdText = itemIdText ? itemIdText : "";
    InventoryItem item;
    item.Clear();
    item.SetItemId(static_cast<std::int32_t>(std::atoi(m_itemIdText.c_str())));
    item.identified = m_identified ? 1 : 0;
    item.refine = 0;
    m_noticeText = FormatText(kTextItem, "sd", {item.GetDisplayName(), static_cast<long long>(amount)});
    m_zeny = false;
  }
  const int width = WidthForText(GetTextWidth(m_noticeText.c_str(), 0, 0, kObtainTextHeight));
  if (width != width_) {
    // Its centre stays where it was.
    const int centre = x_ + width_ / 2;
    Resize(width, height_);
    Move(centre - width / 2, y_);
  }
  Invalidate();
  m_shownAt = plat::TimeGetTime();
}

void UINotifyItemObtainWnd::OnProcess() {
  // A signed difference: a stamp ahead of the clock is not due.
  if (static_cast<std::int32_t>(plat::TimeGetTime() - m_shownAt) <= static_cast<std::int32_t>(kShownMs))
    return;
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->DeleteWindow(kNotifyItemObtainWnd);
}

void UINotifyItemObtainWnd::OnDraw() {
  DrawSysBox(*this, 0, 0, 0, 0);
  const int maxWidth = width_ - 49;
  if (m_zeny) {
    // A zeny notice has no item: its text stands where the item's line would.
    PrintText(13, 10, FitTextWithEllipsis(m_noticeText.c_str(), maxWidth, 0, kObtainTextHeight).c_str(), 0, 0,
              kObtainTextHeight, 0x000000);
    return;
  }
  if (!m_itemIdText.empty()) DrawItemIconByName(*this, 13, 5, m_itemIdText.c_str(), m_identified);
  DrawItemNameWithCount(*this, 41, 10, maxWidth, m_item, static_cast<long long>(m_amount));
}

std::int64_t UINotifyItemObtainWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                            std::int64_t v3, std::int64_t v4) {
  switch (message) {
    case kMsgItem:
      if (v1) m_item = *reinterpret_cast<const InventoryItem*>(static_cast<std::intptr_t>(v1));
      Invalidate();
      return 0;
    case kMsgIdentified:
      m_identified = v1 != 0;
      return 0;
    case kMsgNotice:
      BuildNotice(v1, v2, v3 ? TextOf(v3) : "");
      return 0;
    default:
      return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
  }
}

void UINotifyItemObtainWnd::Register() {
  WindowClass cls;
  cls.make = [](int, int) -> UIWindow* { return new UINotifyItemObtainWnd; };
  cls.afterMake = [](UIWindow* window, int) {
    window->Move((UiScreenWidth() - window->Width()) / 2, ScaleToScreenHeight(kTopY));
  };
  RegisterWindowClass(kNotifyItemObtainWnd, std::move(cls));
}
