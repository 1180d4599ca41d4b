#include "wnd/UIStatusWnd.h"

#include <cstdint>
#include <iterator>
#include <string>

#include "core/Mode.h"
#include "core/ModeController.h"
#include "core/MsgStringTable.h"
#include "state/ClientState.h"
#include "state/GuildInfo.h"
#include "ui/SnapMgr.h"
#include "ui/UIBitmapButton.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiResources.h"
#include "ui/UiState.h"
#include "ui/WindowFactory.h"
#include "ui/WindowInfoStore.h"
#include "wnd/GameWindowSupport.h"

namespace {

// Where the client state keeps the derived values 41 to 54, by their place in m_statusValues.
constexpr int kStatusDerivedOrder[] = {53, 41, 47, 54, 45, 46, 42, 43, 44, 48, 49, 50, 52, 51};
constexpr std::uint32_t kStatusBlack = 0x000000;
constexpr std::uint32_t kStatusBalloonColour = 0xFFFFFFFFu;
constexpr int kStatusFont = 1;
constexpr int kStatusHeight = 14;
constexpr int kStatusDefaultX = 185, kStatusDefaultY = 300;

// The hover boxes: the point the box is laid out from and its text, tested in this order.
struct StatusHoverBox {
  int x, y, text;
};
constexpr StatusHoverBox kStatusHoverBoxes[] = {
    {25, 22, 248},  {25, 38, 249},  {25, 54, 250},  {25, 70, 251},  {25, 86, 252},  {25, 102, 253},
    {118, 22, 254}, {118, 38, 260}, {118, 54, 256}, {118, 70, 257}, {118, 86, 259}, {118, 102, 258},
    {199, 22, 255}, {199, 38, 261}, {199, 54, 262}, {199, 70, 263},
};
constexpr int kStatusBoxWidth = 28, kStatusBoxHeight = 13;
constexpr int kStatusBoxLeft = 16, kStatusBoxUp = 11, kStatusBalloonRise = 19;

std::string StatusNumber(long long v) {
  return std::to_string(v);
}
std::string StatusPair(int a, int b) {
  return std::to_string(UIStatusWnd::DerivedValue(a)) + " + " + std::to_string(UIStatusWnd::DerivedValue(b));
}

bool IsStatusRecordValid(const WindowInfoRecord& r) {
  return r.width == UIStatusWnd::kWidth &&
         (r.height == UIStatusWnd::kHeight || r.height == UIStatusWnd::kFoldedHeight) &&
         r.extra[0] == UIStatusWnd::kHeight && r.OnScreen(UiScreenWidth(), UiScreenHeight());
}

}  // namespace

// ---- Values ----

std::int32_t UIStatusWnd::BaseValue(int i) {
  const CClientState& s = g_clientState;
  const std::int32_t values[kParameters] = {s.m_str, s.m_agi, s.m_vit, s.m_int, s.m_dex, s.m_luk};
  return i >= 0 && i < kParameters ? values[i] : 0;
}

std::int32_t UIStatusWnd::Bonus(int i) {
  const CClientState& s = g_clientState;
  const std::int32_t values[kParameters] = {s.m_strBonus, s.m_agiBonus, s.m_vitBonus,
                                            s.m_intBonus, s.m_dexBonus, s.m_lukBonus};
  return i >= 0 && i < kParameters ? values[i] : 0;
}

std::int32_t UIStatusWnd::RaiseCost(int i) {
  const CClientState& s = g_clientState;
  const std::int32_t values[kParameters] = {s.m_strCost, s.m_agiCost, s.m_vitCost,
                                            s.m_intCost, s.m_dexCost, s.m_lukCost};
  return i >= 0 && i < kParameters ? values[i] : 0;
}

std::int32_t UIStatusWnd::DerivedValue(int parameter) {
  for (std::size_t i = 0; i < std::size(kStatusDerivedOrder); ++i)
    if (kStatusDerivedOrder[i] == parameter) return g_clientState.m_statusValues[i];
  return 0;
}

bool UIStatusWnd::CanRaise(int i) {
  const std::int32_t cost = RaiseCost(i);
  return cost != 0 && g_clientState.m_statusPoints >= cost;
}

int UIStatusWnd::HoverText(int x, int y) {
  for (const StatusHoverBox& box : kStatusHoverBoxes) {
    const int left = box.x - kStatusBoxLeft, top = box.y - kStatusBoxUp;
    if (x >= left && x < left + kStatusBoxWidth && y >= top && y < top + kStatusBoxHeight) return box.text;
  }
  return 0;
}

// ---- Creation and layout ----

void UIStatusWnd::OnCreate(int, int height) {
  for (int i = 0; i < kParameters; ++i) {
    auto* button = new UIBitmapButton;
    const std::string arrow = UiPath("basic_interface\\arw_right.bmp");
    for (int state = 0; state < 3; ++state) button->SetBitmap(arrow.c_str(), state);
    button->Move(kRaiseX - rightShift_, kRowY[i] + contentY_);
    button->SetId(kFirstRaiseId + i);
    AddChild(button);
    raise_[i] = button;
  }
  unfoldedHeight_ = height;
}

void UIStatusWnd::PlaceRaiseButtons() {
  if (state_ != 0) return;
  for (int i = 0; i < kParameters; ++i) {
    const int x = kRaiseX - rightShift_;
    raise_[i]->Move(CanRaise(i) ? x : x - kHiddenShift, kRowY[i] + contentY_);
  }
  Invalidate();
}

void UIStatusWnd::ToggleFold() {
  const int before = height_;
  if (height_ == kFoldedHeight) {
    Resize(width_, unfoldedHeight_);
  } else {
    unfoldedHeight_ = height_;
    Resize(width_, kFoldedHeight);
  }
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) {
    mgr->UpdateSnapRect(this);
    mgr->BringToTop(this);
  }
  if (height_ != before) GetSnapMgr().ResetWindow(this, 0, height_ - before, CSnapMgr::kEdgeBottom);
}

void UIStatusWnd::StoreInfo() {
  if (!info_) return;
  StoreWindowRect(*this, info_);
  info_->extra[0] = unfoldedHeight_;
}

// ---- Drawing ----

void UIStatusWnd::OnDraw() {
  if (state_ != 0) return;
  DrawBitmap(0, 0, LoadUiBitmap(UiPath("basic_interface\\statwin_bg.bmp")), false);
  const int valueX = 54 - leftShift_;
  const int costX = 114 - rightShift_;
  for (int i = 0; i < kParameters; ++i) {
    const int row = kRowY[i] + contentY_;
    const std::int32_t base = BaseValue(i), bonus = Bonus(i);
    PrintText(valueX, row - 1, StatusNumber(base).c_str(), 0, kStatusFont, kStatusHeight, kStatusBlack);
    if (bonus != 0) {
      if (base < 100) {
        PrintText(51, row - 1, "+", 0, kStatusFont, kStatusHeight, kStatusBlack);
        PrintText(58, row - 1, StatusNumber(bonus).c_str(), 0, kStatusFont, kStatusHeight, kStatusBlack);
      } else {
        PrintText(56, row + 1, "+", 0, kStatusFont, 10, kStatusBlack);
        PrintText(62, row + 1, StatusNumber(bonus).c_str(), 0, kStatusFont, 12, kStatusBlack);
      }
    }
    PrintTextRightAligned(costX, row - 1, StatusNumber(RaiseCost(i)).c_str(), 0, kStatusFont, kStatusHeight,
                          kStatusBlack);
  }
  const auto right = [this](int x, int y, const std::string& text) {
    PrintTextRightAligned(x, y + contentY_, text.c_str(), 0, kStatusFont, kStatusHeight, kStatusBlack);
  };
  right(192, 4, StatusPair(41, 42));
  right(192, 20, StatusPair(44, 43));
  right(192, 36, StatusNumber(DerivedValue(49)));
  right(192, 52, StatusNumber(DerivedValue(52)));
  right(273, 4, StatusPair(45, 46));
  right(273, 20, StatusPair(47, 48));
  right(273, 36, StatusPair(50, 51));
  // The attack speed from the attack delay, counted wide: no delay overflows it.
  right(273, 52, StatusNumber((2000 - static_cast<long long>(DerivedValue(53))) / 10));
  right(273, 68, StatusNumber(g_clientState.m_statusPoints));
  if (!g_guildInfo.m_guildName.empty())
    PrintTextRightAligned(273, 84 + contentY_, g_guildInfo.m_guildName.c_str(), 0, 0, kDefaultFontHeight,
                          kStatusBlack);
}

void UIStatusWnd::OnMouseHover(int x, int y) {
  if (state_ != 0) return;
  const int text = HoverText(x, y);
  if (text == 0) return;
  for (const StatusHoverBox& box : kStatusHoverBoxes) {
    if (box.text != text) continue;
    int ax = 0, ay = 0;
    GetAbsolutePos(ax, ay);
    if (CMode* mode = g_modeController.GetCurrentMode())
      mode->ShowBalloonNotice(GetMessageText(text), ax + box.x - kStatusBoxLeft,
                              ay + box.y - kStatusBoxUp - kStatusBalloonRise, kStatusBalloonColour, 0);
    return;
  }
}

// ---- Messages ----

std::int64_t UIStatusWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                  std::int64_t v3, std::int64_t v4) {
  switch (message) {
    case kWndMsgNotice: {
      const int id = static_cast<int>(v1);
      if (id == kIdClose) {
        if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->DeleteWindow(kStatusWnd);
        return 0;
      }
      if (id == kIdMinimize) {
        ToggleFold();
        return 0;
      }
      const int i = id - kFirstRaiseId;
      if (i < 0 || i >= kParameters) return 0;
      if (g_clientState.m_statusPoints >= RaiseCost(i)) {
        gamewnd::SendToMode(kModeMsgRaise, kFirstParameter + i, 1);
        SendMsg(this, kWndMsgPlaceRaiseButtons);
      }
      return 0;
    }
    case kWndMsgPlaceRaiseButtons:
      PlaceRaiseButtons();
      return 0;
    case kWndMsgInfoRecord: {
      if (v1 == 0 || v1 == -1) return 0;
      info_ = reinterpret_cast<WindowInfoRecord*>(static_cast<std::intptr_t>(v1));
      if (!IsStatusRecordValid(*info_)) {
        *info_ = WindowInfoRecord();
        info_->x = kStatusDefaultX;
        info_->y = kStatusDefaultY;
        info_->width = kWidth;
        info_->height = kHeight;
        info_->extra[0] = kHeight;
      }
      SendMsg(this, kWndMsgResize, kResizeDirection, info_->width, info_->extra[0]);
      unfoldedHeight_ = info_->extra[0];
      if (info_->height != info_->extra[0]) ToggleFold();
      SendMsg(this, kWndMsgPlaceRaiseButtons);
      Move(info_->x, info_->y);
      return 0;
    }
    default:
      return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
  }
}

void UIStatusWnd::Register() {
  WindowClass cls;
  cls.make = [](int, int) -> UIWindow* { return new UIStatusWnd; };
  RegisterWindowClass(kStatusWnd, std::move(cls));
}
