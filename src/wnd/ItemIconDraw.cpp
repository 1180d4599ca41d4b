#include "wnd/ItemIconDraw.h"

#include <string>

#include "res/BitmapRes.h"
#include "state/ClientState.h"
#include "state/InventoryItem.h"
#include "ui/UIFrameWnd.h"
#include "ui/UIWindow.h"
#include "ui/UiResources.h"
#include "ui/UiText.h"

namespace {

constexpr int kTile = 14;
constexpr int kLabelBoxWidth = 78;
constexpr int kLabelBoxHeight = 16;
constexpr int kLabelBoxFontHeight = 12;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kBlack = 0x000000;

CBitmapRes* IconBitmap(const char* itemIdText, bool identified) {
  return LoadUiBitmap(CClientState::MakeItemIconPathById(itemIdText, identified));
}

CBitmapRes* Tile(const char* name) {
  return LoadUiBitmap(UiPath(name));
}

int WidthOf(const CBitmapRes* b) {
  return b ? b->width : 0;
}
int HeightOf(const CBitmapRes* b) {
  return b ? b->height : 0;
}

// ceil(n / kTile) for n > 0, else 0.
int TileCount(int n) {
  return n > 0 ? (n + kTile - 1) / kTile : 0;
}

std::uint32_t ChipText(int column, int row) {
  return SwapRedBlue(ColorChipArgb(column, row)) & 0xFFFFFFu;
}

}  // namespace

void DrawItemIcon(UIWindow& window, int x, int y, const InventoryItem& item, bool forceIdentified) {
  DrawItemIconByName(window, x, y, item.itemId.c_str(), item.identified || forceIdentified);
}

void DrawItemIconByName(UIWindow& window, int x, int y, const char* itemIdText, bool identified) {
  if (CBitmapRes* icon = IconBitmap(itemIdText, identified)) window.DrawBitmap(x, y, icon, true);
}

void DrawItemSlotBack(UIWindow& window, int x, int y) {
  window.DrawBitmap(x, y, Tile("basic_interface\\itemwin_mid.bmp"), false);
}

void DrawItemIconCount(UIWindow& window, int x, int y, const InventoryItem& item, bool forceIdentified,
                       bool plain) {
  DrawItemIcon(window, x, y, item, forceIdentified);
  DrawItemCount(window, x, y, item.count, plain);
}

void DrawItemIconCountTinted(UIWindow& window, int tintKind, int x, int y, const InventoryItem& item,
                             bool identified, bool plain) {
  // The copy is made for each drawing: an icon kept in one tint would come back in it for another.
  if (CBitmapRes* icon = IconBitmap(item.itemId.c_str(), identified))
    window.DrawBitmapTinted(tintKind, x, y, icon, true, false);
  DrawItemCount(window, x, y, item.count, plain);
}

void DrawItemCount(UIWindow& window, int x, int y, std::int32_t count, bool plain) {
  if (count == 0) return;
  const std::string text = std::to_string(count);
  const char* t = text.c_str();
  const int h = kItemCountFontHeight;
  if (plain) {
    window.PrintText(x + 16, y + 20, t, 0, 0, h, kBlack);
    return;
  }
  if (count < kItemCountShiftBelow) x += kItemCountShift;
  window.PrintText(x + 1, y + 15, t, 0, 0, h, kWhite);
  window.PrintText(x - 1, y + 15, t, 0, 0, h, kWhite);
  window.PrintText(x, y + 16, t, 0, 0, h, kWhite);
  window.PrintText(x, y + 14, t, 0, 0, h, kWhite);
  window.PrintText(x, y + 15, t, 0, 0, h, kBlack);
}

void DrawSysBox(UIWindow& window, int x, int y, int width, int height) {
  const int w = width ? width : window.Width();
  const int h = height ? height : window.Height();
  const int across = TileCount(w - 2 * kTile);
  const int down = TileCount(h - 2 * kTile);
  CBitmapRes* mu = Tile("sysbox_mu.bmp");
  for (int i = 0; i < across; ++i) window.DrawBitmap(x + kTile + kTile * i, y, mu, true);
  CBitmapRes* ru = Tile("sysbox_ru.bmp");
  window.DrawBitmap(x, y, Tile("sysbox_lu.bmp"), true);
  window.DrawBitmap(x + w - WidthOf(ru), y, ru, true);
  CBitmapRes* lm = Tile("sysbox_lm.bmp");
  CBitmapRes* rm = Tile("sysbox_rm.bmp");
  for (int j = 0; j < down; ++j) {
    window.DrawBitmap(x, y + kTile + kTile * j, lm, true);
    window.DrawBitmap(x + w - WidthOf(rm), y + kTile + kTile * j, rm, true);
  }
  CBitmapRes* md = Tile("sysbox_md.bmp");
  for (int i = 0; i < across; ++i) window.DrawBitmap(x + kTile + kTile * i, y + h - HeightOf(md), md, true);
  CBitmapRes* ld = Tile("sysbox_ld.bmp");
  CBitmapRes* rd = Tile("sysbox_rd.bmp");
  window.DrawBitmap(x, y + h - HeightOf(ld), ld, true);
  window.DrawBitmap(x + w - WidthOf(rd), y + h - HeightOf(rd), rd, true);
  if (w > 2 * kTile && h > 2 * kTile)
    window.FillRect(x + kTile, y + kTile, w - 2 * kTile, h - 2 * kTile, ColorChipArgb(2, 2));
}

void DrawLabelValueBox(UIWindow& window, int x, int y, const char* label, int value, std::uint32_t border,
                       std::uint32_t inner) {
  const std::string text = std::string(label ? label : "") + ":" + std::to_string(value);
  window.FillRect(x, y, kLabelBoxWidth, kLabelBoxHeight, border);
  window.FillRect(x + 1, y + 1, kLabelBoxWidth - 2, kLabelBoxHeight - 2, inner);
  const int tw = UIWindow::GetTextWidth(text.c_str(), 0, 0, kLabelBoxFontHeight);
  window.PrintText(x + (kLabelBoxWidth - tw) / 2, y + 2, text.c_str(), 0, 0, kLabelBoxFontHeight,
                   ChipText(22, 2));
}
