#include "wnd/UIEmotionListWnd.h"

#include <algorithm>
#include <string>

#include "core/LuaBridge.h"
#include "core/MsgStringTable.h"
#include "core/WindowIds.h"
#include "state/ClientState.h"
#include "ui/UIChatEditCtrl.h"
#include "ui/UISpriteButton.h"
#include "ui/UITextButton.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiState.h"
#include "ui/WindowFactory.h"
#include "ui/WindowInfoStore.h"
#include "wnd/UIEmotionWnd.h"
#include "wnd/UINewChatWnd.h"

namespace {

constexpr int kTextEmotionTitle = 542, kTextPrevPage = 1053, kTextNextPage = 1054;
constexpr int kEmotionOutOfSight = -100;
constexpr int kEmotionStillFrame = 5;
constexpr std::uint32_t kPageButtonColour = 0x9FB3E1, kPageButtonPressed = 0x9A9AFF;
// "이팩트\emotion.spr" and ".act" in code page 949.
#define EMOTION_FX "\xC0\xCC\xC6\xD1\xC6\xAE\\"
constexpr const char kEmotionSprite[] = EMOTION_FX "emotion.spr";
constexpr const char kEmotionAct[] = EMOTION_FX "emotion.act";
#undef EMOTION_FX

CLuaBridge* EmotionScripts() {
  CLuaBridge* lua = g_clientState.m_luaHost;
  return lua && lua->IsOpen() ? lua : nullptr;
}

std::string PageLabel(int page, int pages) {
  return std::to_string(page) + " / " + std::to_string(pages);
}

}  // namespace

UIEmotionListWnd::UIEmotionListWnd() {
  int count = 0;
  if (CLuaBridge* lua = EmotionScripts(); !lua || !lua->CallFunction("GetEmotionOrderListSize", ">d", &count))
    count = 0;
  count_ = std::clamp(count, 0, kMaxEmotions);
  pageCount_ = count_ / kPageSize + (count_ % kPageSize != 0 ? 1 : 0);
  buttons_.assign(static_cast<std::size_t>(count_), nullptr);
}

void UIEmotionListWnd::OnCreate(int, int) {
  hovered_ = lastHovered_ = -1;
  AddCloseButton("Alt+L", 0);
  CLuaBridge* lua = EmotionScripts();
  for (int i = 0; i < count_; ++i) {
    auto* button = new UISpriteButton;
    button->Create(kButtonSize, kButtonSize);
    button->SetSpriteName(kEmotionSprite);
    button->SetActName(kEmotionAct);
    button->Move(kEmotionOutOfSight, kEmotionOutOfSight);
    int action = 0;
    if (lua && lua->CallFunction("GetEmotionActionByWndIdx", "d>d", i, &action) && action >= 0)
      button->SetAction(action);
    // After the action, which starts its frames again.
    button->SetFrame(kEmotionStillFrame);
    button->SetId(kIdEmotion);
    AddChild(button);
    buttons_[static_cast<std::size_t>(i)] = button;
  }
  auto makePage = [this](int text, int id) {
    auto* button = new UITextButton;
    button->SetText(GetMessageText(text), kPageButtonColour, 0, kDefaultFontHeight, false, false);
    button->SetPressedColor(kPageButtonPressed);
    button->Move(kEmotionOutOfSight, kEmotionOutOfSight);
    button->SetToolTip(GetMessageText(text));
    button->SetId(id);
    AddChild(button);
    return button;
  };
  prev_ = makePage(kTextPrevPage, kIdPrevPage);
  next_ = makePage(kTextNextPage, kIdNextPage);
  LayOutPage();
}

void UIEmotionListWnd::LayOutPage() {
  int x = kGridX, y = kGridY;
  const int first = (page_ - 1) * kPageSize, last = page_ * kPageSize - 1;
  for (int i = 0; i < count_; ++i) {
    UISpriteButton* button = buttons_[static_cast<std::size_t>(i)];
    if (!button) continue;
    if (i >= first && i <= last) {
      button->Move(x, y);
      x += kCellStep;
      if (x + kButtonSize >= width_) {
        x = kGridX;
        y += kCellStep;
      }
    } else {
      button->Move(kEmotionOutOfSight, kEmotionOutOfSight);
    }
  }
  const std::string label = PageLabel(page_, pageCount_);
  const int tw = GetTextWidth(label.c_str(), 0, 0, kDefaultFontHeight);
  const int b = (width_ - tw) / 2;
  if (prev_) {
    if (page_ > 1)
      prev_->Move(b - prev_->Width() - 10, height_ - 22);
    else
      prev_->Move(kEmotionOutOfSight, kEmotionOutOfSight);
  }
  if (next_) {
    if (page_ < pageCount_)
      next_->Move(b + tw + 10, height_ - 22);
    else
      next_->Move(kEmotionOutOfSight, kEmotionOutOfSight);
  }
  hovered_ = -1;
  Invalidate();
}

bool UIEmotionListWnd::HoversEmotion() const {
  return hovered_ >= 0 && hovered_ < kPageSize && HoveredIndex() < count_;
}

void UIEmotionListWnd::OnMouseMove(int x, int y) {
  UIFrameWnd::OnMouseMove(x, y);
  const int columns = std::max(1, (width_ - 11) / kCellStep);
  int h = (y - 20) / kCellStep * columns + (x - kGridX) / kCellStep;
  if ((page_ - 1) * kPageSize + h >= count_) h = -1;
  hovered_ = h;
  if (h != lastHovered_) {
    Invalidate();
    lastHovered_ = h;
  }
}

void UIEmotionListWnd::OnDraw() {
  DrawTitleBar(false, GetMessageText(kTextEmotionTitle), width_);
  DrawBackground(kTitleBarHeight, 0, "");
  if (HoversEmotion()) {
    const int columns = std::max(1, (width_ - 11) / kCellStep);
    DrawRoundRectOutline(hovered_ % columns * kCellStep + kGridX, hovered_ / columns * kCellStep + kGridY,
                         kButtonSize, kButtonSize, ColorChipArgb(14, 6));
  }
  const std::string label = PageLabel(page_, pageCount_);
  const int tw = GetTextWidth(label.c_str(), 0, 0, kDefaultFontHeight);
  PrintText((width_ - tw) / 2, height_ - 20, label.c_str(), 0, 0, kDefaultFontHeight);
}

void UIEmotionListWnd::OnLBtnDown(int x, int y) {
  if (y < kTitleBarHeight) {
    UIFrameWnd::OnLBtnDown(x, y);
    return;
  }
  if (!HoversEmotion()) return;
  std::string text;
  if (CLuaBridge* lua = EmotionScripts()) lua->CallFunction("GetEmotionMsg", "d>s", HoveredIndex(), &text);
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  if (!mgr) return;
  if (auto* shortcuts = dynamic_cast<UIEmotionWnd*>(mgr->GetWindow(kEmotionWnd))) {
    shortcuts->SetEditText(text.c_str(), -1);
    return;
  }
  if (auto* chat = dynamic_cast<UINewChatWnd*>(mgr->GetWindow(kNewChatWnd)); chat && chat->ChatEdit()) {
    chat->ChatEdit()->SetText(text.c_str());
    chat->ChatEdit()->Invalidate();
  }
}

void UIEmotionListWnd::OnLBtnDblClk(int, int) {
  if (!HoversEmotion()) return;
  if (CLuaBridge* lua = EmotionScripts()) lua->CallFunction("ReqEmotionByIndex", "d", HoveredIndex());
}

void UIEmotionListWnd::OnProcess() {
  for (UISpriteButton* button : buttons_)
    if (button && button->Animates()) button->Invalidate();
}

std::int64_t UIEmotionListWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                       std::int64_t v3, std::int64_t v4) {
  switch (message) {
    case kWndMsgNotice:
      if (v1 == kIdClose) {
        if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->DeleteWindow(kEmotionListWnd);
      }
      return 0;
    case kWndMsgInfoRecord: {
      record_ = reinterpret_cast<WindowInfoRecord*>(static_cast<std::intptr_t>(v1));
      if (!record_) return 0;
      if (!record_->OnScreen(UiScreenWidth(), UiScreenHeight()) || record_->width <= 0 ||
          record_->height <= 0) {
        record_->x = 200;
        record_->y = 200;
        record_->width = 246;
        record_->height = 330;
      }
      Move(record_->x, record_->y);
      return 0;
    }
    case kWndMsgTextButton:
      if (v1 == kIdPrevPage) {
        if (page_ > 1) --page_;
      } else if (v1 == kIdNextPage) {
        if (page_ < pageCount_) ++page_;
      } else {
        return 0;
      }
      LayOutPage();
      return 0;
    default:
      return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
  }
}

void UIEmotionListWnd::StoreInfo() {
  if (!record_) return;
  StoreWindowRect(*this, record_);
}

void UIEmotionListWnd::Register() {
  WindowClass cls;
  cls.make = [](int, int) -> UIWindow* { return new UIEmotionListWnd; };
  RegisterWindowClass(kEmotionListWnd, std::move(cls));
}
