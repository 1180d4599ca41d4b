#pragma once
// What the NPC shop windows and the street stall windows share: the item a drag object carries, the
// windows of the deal found, told and closed by id, the red refusal lines, money with thousands commas
// and the price texts of a row, the points shop's currency names, the size steps of their resizes, the
// placement record they keep (message 34) and the walk over a replay's state records.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "state/InventoryItem.h"

class UIWindow;
struct ItemDragObject;
struct WindowInfoRecord;

namespace shopwnd {

constexpr std::uint32_t kRed = 0x0000FF;  // GDI colour of the refusal lines
// A stack never grows beyond this many in a shop list.
constexpr std::int32_t kStackMost = 30000;

// The item record of the dragged entry: index, count, item id text, prices, type, identified flag,
// refine level, cards, the place it can be worn and its random options.
InventoryItem ItemFromDrag(const ItemDragObject& drag);
// The game mode's drag object; null while no game mode runs.
ItemDragObject* CurrentDrag();

bool IsOpen(int id);
UIWindow* Find(int id);
// Message to the open window of the id; nothing when it is closed.
void Tell(int id, int message, std::int64_t v1 = 0, std::int64_t v2 = 0);
void Close(int id);
// While the trade window (31) is open, the item windows take no drops.
bool TradeOpen();
// A refusal or a notice in red in the main chat window.
void RedLine(const std::string& text);

// Item types of equipment (4, 5, 8, 9, 11 to 15): each is bought one at a time.
bool IsEquipType(std::int32_t type);

// The value with thousands commas.
std::string Commas(std::int64_t value);
// A row's price: " %s %s" (the paid price with commas, the unit) when both prices are equal, else
// " %d -> %s %s" (the list price plain, an arrow, the paid price with commas).
std::string PriceText(std::int32_t listPrice, std::int32_t paidPrice, const std::string& unit);

// The points shop's currency: its one-letter mark, its name and the purchase total line, by service
// type (6: "Zulk"; other non-zero: "Point"; 0: the partner portal's or the cash).
std::string PointsLetter();
std::string PointsName();
std::string PointsTotal(const std::string& amount);

// The widths every shop resize leaves (248, 280 or 312) and heights in steps of 32 from least to most.
int SnapWidth(int requested, int most = 320);
int SnapHeight(int requested, int least, int most);

// Message 34: the record is kept; when it is not at least minWidth x minHeight and wholly on the
// screen it is reset to the default rectangle first. The window then takes the record's size (its resize
// message in the grip's direction) and place. Nothing for no record.
void KeepInfoRecord(UIWindow& window, WindowInfoRecord*& keep, std::int64_t value, int resizeDirection,
                    int minWidth, int minHeight, int defaultX, int defaultY, int defaultWidth,
                    int defaultHeight);

// One row of a one-column item list at y (its 32-pixel cell at (40, y)): the selection box, the icon
// (with its count when asked), the name from x 76 and the price text right-aligned to width - 18.
// With a money unit the unit ends at width - 18 and the price text stands before it in the colour of
// the list price's number of digits (UIWindow::MoneyAmountColor).
void DrawListRow(UIWindow& window, int y, const InventoryItem& item, bool selected, bool withCount,
                 const std::string& price, const char* moneyUnit = nullptr);
// The list's frame: the edges and colour-chip strips over `inner` pixels from y 17, the bottom bar
// (variant 2), and a slot background on each of `rows` rows with the part right of the icon column
// filled.
void DrawListFrame(UIWindow& window, int inner, int rows);

// The state records {u16 id, u32 length, data} of a replay snapshot, in order, as long as each lies
// wholly inside the bytes; the walk ends when fn answers false.
void WalkStateRecords(
    std::int64_t bytes, std::int64_t length,
    const std::function<bool(std::uint16_t id, const std::uint8_t* data, std::uint32_t size)>& fn);

}  // namespace shopwnd
