#pragma once
// The small drawing operations many windows share: an item's icon with or without its count, the
// empty item-slot background, a box frame built from 14-pixel tiles and a label-and-value box. They
// draw onto the given window's surface. Icon names come from the item tables through the client
// state and load through the resource cache (which refuses names that leave the data root); an icon
// that does not load draws nothing.
#include <cstdint>

class UIWindow;
struct InventoryItem;

// Font height of the counts.
constexpr int kItemCountFontHeight = 11;
// Counts below this are drawn 14 pixels further right.
constexpr int kItemCountShiftBelow = 1000;
constexpr int kItemCountShift = 14;

// The icon of the item (identified name when the item is identified or force is set) at (x, y),
// colour-key pixels skipped.
void DrawItemIcon(UIWindow& window, int x, int y, const InventoryItem& item, bool forceIdentified);
void DrawItemIconByName(UIWindow& window, int x, int y, const char* itemIdText, bool identified);
// "유저인터페이스\basic_interface\itemwin_mid.bmp" at (x, y), colour key drawn.
void DrawItemSlotBack(UIWindow& window, int x, int y);
// The icon, then the count.
void DrawItemIconCount(UIWindow& window, int x, int y, const InventoryItem& item, bool forceIdentified,
                       bool plain);
// The icon through the bitmap's grey (0) or tinted (1 red, 2 green, 3 blue) copy, then the count.
void DrawItemIconCountTinted(UIWindow& window, int tintKind, int x, int y, const InventoryItem& item,
                             bool identified, bool plain);
// The count of an icon at (x, y): nothing for 0; plain: once in black at (x + 16, y + 20); otherwise
// outlined white around black at (x, y + 15), moved 14 pixels right below 1000.
void DrawItemCount(UIWindow& window, int x, int y, std::int32_t count, bool plain);
// A tiled box frame over the rectangle (a width or height of 0: the window's) filled inside with the
// skin's colour chip (2, 2).
void DrawSysBox(UIWindow& window, int x, int y, int width, int height);
// "%s:%d" of label and value centred in a 78 x 16 box: border and inner fills (ARGB), text in the
// skin's colour chip (22, 2), font height 12.
void DrawLabelValueBox(UIWindow& window, int x, int y, const char* label, int value, std::uint32_t border,
                       std::uint32_t inner);
