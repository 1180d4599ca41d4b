#include "wnd/UICardItemIllustWnd.h"

#include <cstdlib>

#include "core/MsgStringTable.h"
#include "state/InventoryItem.h"
#include "state/ItemTables.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiResources.h"
#include "ui/WindowFactory.h"
#include "wnd/GameWindowSupport.h"
#include "wnd/ItemNameRuns.h"

namespace {

constexpr int kTextIllustName = 527;
constexpr std::uint32_t kIllustNameColour = 0x000000;
constexpr int kIllustNameWidth = 280;

void CloseIllustration() {
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->DeleteWindow(kCardItemIllustWnd);
}

}  // namespace

void UICardItemIllustWnd::OnCreate(int, int) {
  identified_ = 0;
  name_ = GetMessageText(kTextIllustName);
  AddCloseButton("", 0);
}

void UICardItemIllustWnd::OnDraw() {
  DrawTitleBar(false, "", 0);
  if (!path_.empty()) DrawBitmap(0, 17, LoadUiBitmap(path_), false);
  if (cardId_.empty()) {
    PrintText(10, 3, name_.c_str(), 0, 0, kDefaultFontHeight, kIllustNameColour);
    return;
  }
  InventoryItem card;
  card.itemId = cardId_;
  card.identified = static_cast<std::uint8_t>(identified_ != 0);
  DrawItemNameLines(*this, 10, 3, card, kIllustNameColour, kIllustNameWidth, false);
}

std::int64_t UICardItemIllustWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                          std::int64_t v3, std::int64_t v4) {
  switch (message) {
    case kMsgShowCard: {
      identified_ = v2 != 0 ? 1 : 0;
      const char* text = gamewnd::TextOf(v1);
      const std::int32_t id = text ? static_cast<std::int32_t>(std::strtol(text, nullptr, 10)) : 0;
      const bool shown = !cardId_.empty() && std::strtol(cardId_.c_str(), nullptr, 10) == id;
      if (!IsCardItem(id) || shown) {
        CloseIllustration();
        return 0;
      }
      cardId_ = std::to_string(id);
      const char* illust = FindCardEntry(id).illustName;
      path_ = UiPath(std::string("cardBmp\\") + (illust ? illust : "") + ".bmp");
      Invalidate();
      if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->BringToTop(this);
      return 0;
    }
    case kWndMsgNotice:
      if (v1 == kIdClose) CloseIllustration();
      return 0;
    default:
      return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
  }
}

void UICardItemIllustWnd::Register() {
  WindowClass cls;
  cls.make = [](int, int) -> UIWindow* { return new UICardItemIllustWnd; };
  RegisterWindowClass(kCardItemIllustWnd, std::move(cls));
}
