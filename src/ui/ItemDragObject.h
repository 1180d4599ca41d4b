#pragma once
// What the mouse drags: an item (kind 0) or a skill (kind 1) with where it came from. The game mode
// keeps the one being dragged; the window manager hands it to the drop operation of the window it is
// released over, and a recording keeps each drop as a replay event of kind 901 (its layout here, read
// back by the game mode during playback).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct ItemDragObject {
  std::int32_t sourceWindow = 0;
  std::int32_t id = 0;
  std::int32_t index = 0;
  std::int32_t count = 0;
  std::string name;
  std::string displayName;
  std::string skillName;
  std::int32_t location = 0;
  std::uint8_t options[5][5] = {};
  std::int32_t kind = 0;
  std::string spritePath;  // a drag by name (message 134): the item's sprite
  std::int32_t itemType = 0;
  std::uint8_t identified = 0;
  std::int32_t optionCount = 0;  // options in use (0 to 5)
  // Set when a drag starts in a window: the slot value it was picked from, the item record's two
  // values after its count, its refine level and cards, and a skill's level. The drop event keeps none
  // of them.
  std::int32_t slotValue = 0;
  std::int32_t price = 0, price2 = 0;
  std::int32_t refine = 0;
  std::uint32_t cards[4] = {};
  std::int32_t level = 0;
};

// The item-drop event (kind 901), 401 bytes: u16 0x08AE, u16 901, u16 401; u32 window id at 6, u32 x
// at 10, u32 y at 14; from 18 the drag record: eight u32 (source window, id, index, count, kind,
// location, item type, 0), u8 identified at 50, three texts of 100 bytes at 51 (display name), 151
// (name: the item id text) and 251 (skill name), each cut to 99 bytes and ended by a zero; five u32
// (0) at 351, u8 (0) at 371, u32 option count at 372 and the five 5-byte options at 376.
inline constexpr std::size_t kItemDropEventLength = 401;
std::vector<std::uint8_t> MakeItemDropEvent(const ItemDragObject& item, int windowId, int x, int y);

// Reads such an event back: false when it is shorter than its layout. An option count above 5 counts
// as 0 and no options are taken then; the texts end at their first zero or their 100 bytes.
struct ItemDropEvent {
  int windowId = 0, x = 0, y = 0;
  ItemDragObject item;
};
bool ReadItemDropEvent(const std::uint8_t* record, std::size_t length, ItemDropEvent& out);

// The window-text event (kind 907): u16 0x08AE, u16 907, u16 total length; u32 window id at 6, u32
// value at 10, then the text from 14, cut to 100 bytes and ended by a zero.
inline constexpr std::size_t kWindowTextEventMax = 100;
std::vector<std::uint8_t> MakeWindowTextEvent(int windowId, int value, const char* text);
