#include "wnd/UISelectCartWnd.h"

#include <algorithm>
#include <string>

#include "core/MsgStringTable.h"
#include "core/WindowIds.h"
#include "res/BitmapRes.h"
#include "state/ClientState.h"
#include "ui/UISpriteButton.h"
#include "ui/UiResources.h"
#include "ui/WindowFactory.h"
#include "wnd/DialogWindowSupport.h"
#include "wnd/GameWindowSupport.h"

namespace {

constexpr int kTextCartList = 659;
constexpr int kCartDefaultX = 127, kCartDefaultY = 191;
constexpr int kCartSlotWidth = 70, kCartSlotRowHeight = 82;
// "이팩트\" and the twelve looks: 손수레, 손수레1 to 손수레8, 선물상자카트, 포링싣은카트, 포링카트.
#define CART_FX "\xC0\xCC\xC6\xD1\xC6\xAE\\"
#define CART_BASE "\xBC\xD5\xBC\xF6\xB7\xB9"
constexpr const char* kCartSprites[UISelectCartWnd::kKindCount] = {
    CART_BASE,
    CART_BASE "1",
    CART_BASE "2",
    CART_BASE "3",
    CART_BASE "4",
    CART_BASE "5",
    CART_BASE "6",
    CART_BASE "7",
    CART_BASE "8",
    "\xBC\xB1\xB9\xB0\xBB\xF3\xC0\xDA\xC4\xAB\xC6\xAE",
    "\xC6\xF7\xB8\xB5\xBD\xC6\xC0\xBA\xC4\xAB\xC6\xAE",
    "\xC6\xF7\xB8\xB5\xC4\xAB\xC6\xAE",
};
constexpr const char kCartFolder[] = CART_FX;
#undef CART_FX
#undef CART_BASE

}  // namespace

int UISelectCartWnd::GetCartCountForLevel(int baseLevel) {
  if (baseLevel <= 40) return 1;
  if (baseLevel <= 65) return 2;
  if (baseLevel <= 80) return 3;
  if (baseLevel <= 90) return 4;
  return 5;
}

const char* UISelectCartWnd::GetCartSpriteName(int kind) {
  return kind >= 0 && kind < kKindCount ? kCartSprites[kind] : "";
}

void UISelectCartWnd::GetCartButtonPos(int slot, int kind, int& x, int& y) {
  x = (slot % kPerRow) * kCartSlotWidth;
  const int top = (slot / kPerRow) * kCartSlotRowHeight;
  y = top + 28;
  switch (kind) {
    case 0:
    case 1:
    case 9:
    case 10:
      y = top + 15;
      break;
    case 3:
      x += 18;
      y = top + 18;
      break;
    case 4:
      x += 15;
      y = top + 23;
      break;
    case 5:
    case 6:
    case 7:
    case 8:
      x += 13;
      break;
    case 11:
      y = top + 5;
      break;
    default:
      break;
  }
}

int UISelectCartWnd::HeightFor(int count) {
  return (count - 1) / kPerRow * kRowHeight + kRowHeight;
}

void UISelectCartWnd::AddCartButton(int slot, int kind) {
  if (kind < 0 || kind >= kKindCount) return;
  auto* button = new UISpriteButton;
  const std::string base = std::string(kCartFolder) + GetCartSpriteName(kind);
  button->SetSpriteName((base + ".spr").c_str());
  button->SetActName((base + ".act").c_str());
  button->SetAnimate(true);
  button->Create(button->GetFrameWidth(), button->GetFrameHeight());
  int x = 0, y = 0;
  GetCartButtonPos(slot, kind, x, y);
  button->Move(x, y);
  button->SetId(kFirstButtonId + kind);
  AddChild(button);
}

void UISelectCartWnd::OnCreate(int, int) {
  AddCloseButton("", 0);
  m_cartCount = GetCartCountForLevel(g_clientState.m_baseLevel);
  for (int i = 0; i < m_cartCount; ++i) AddCartButton(i, i);
  if (m_cartCount != 0) Resize(width_, HeightFor(m_cartCount));
}

void UISelectCartWnd::OnDraw() {
  const int bar = DrawTitleBar(true, GetMessageText(kTextCartList), 0);
  DrawBackground(bar, 0, "");
  const CBitmapRes* left = LoadUiBitmap(UiPath("sysboxs_ld.bmp"));
  const CBitmapRes* right = LoadUiBitmap(UiPath("sysboxs_rd.bmp"));
  if (left) DrawBitmap(0, height_ - static_cast<int>(left->height), left, true);
  if (right)
    DrawBitmap(width_ - static_cast<int>(right->width), height_ - static_cast<int>(right->height), right,
               true);
}

void UISelectCartWnd::OnLBtnDown(int x, int y) {
  if (y <= kTitleStripBottom) UIFrameWnd::OnLBtnDown(x, y);
}

void UISelectCartWnd::SelectCart(int id) {
  const bool levelChoice = id >= kFirstButtonId && id <= kFirstButtonId + m_cartCount - 1;
  if (!levelChoice && m_anyChoiceValue == 0) return;
  const std::int32_t value = m_anyChoiceValue;
  dialogwnd::CloseWindow(kSelectCartWnd);
  gamewnd::SendToMode(kModeChoice, id - (kFirstButtonId - 1), value);
}

std::int64_t UISelectCartWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                      std::int64_t v3, std::int64_t v4) {
  switch (message) {
    case kWndMsgInfoRecord: {
      // The server's list: one look a byte, from 1; at most one button per look is made.
      const auto* looks = reinterpret_cast<const std::uint8_t*>(static_cast<std::intptr_t>(v1));
      const int count = looks ? static_cast<int>(std::clamp<std::int64_t>(v2, 0, kKindCount)) : 0;
      DeleteChildren();
      AddCloseButton("", 0);
      m_anyChoiceValue = static_cast<std::int32_t>(v3);
      for (int i = 0; i < count; ++i) AddCartButton(i, static_cast<int>(looks[i]) - 1);
      if (count != 0) Resize(width_, HeightFor(count));
      Invalidate();
      return 0;
    }
    case kWndMsgNotice:
      if (v1 == kIdClose) {
        dialogwnd::CloseWindow(kSelectCartWnd);
        return 0;
      }
      SelectCart(static_cast<int>(v1));
      return 0;
    default:
      return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
  }
}

void UISelectCartWnd::Register() {
  WindowClass cls;
  cls.make = [](int id, int) -> UIWindow* {
    return dialogwnd::MakeSized(new UISelectCartWnd, id, kWidth, kRowHeight, kCartDefaultX, kCartDefaultY);
  };
  RegisterWindowClass(kSelectCartWnd, std::move(cls));
}
