#pragma once
// An item's shown name as runs (refine level, card words, base name, element, strength, maker, slot
// count) in the order its kind and the service's language want, with where each run ends, so that
// each run can be drawn in its own colour; the maker's name of a crafted or named item is the run
// drawn in the highlight colour. DrawItemNameLines draws the runs on a window.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class UIWindow;
struct InventoryItem;

struct ItemNameRuns {
  static constexpr std::size_t kNoHighlight = static_cast<std::size_t>(-1);
  // The maker's name in these colours (GDI): found, or shown as the "no name" text.
  static constexpr std::uint32_t kMakerColour = 0xE04040;
  static constexpr std::uint32_t kNoMakerColour = 0x4040E0;

  std::string text;
  std::vector<std::size_t> ends;  // the end offset of every run, in order
  std::size_t highlightStart = kNoHighlight;
  std::uint32_t highlightColour = 0;
};

// The runs of an item. owner: remembered by the window manager when a maker's name is not known yet;
// extraRun: an empty run after the maker of a named item; slotCount: the " [n]" run where it belongs.
ItemNameRuns ComposeItemNameRuns(UIWindow* owner, const InventoryItem& item, bool extraRun, bool slotCount);

// The item's name runs at (x, y) in the colour (the maker's run in its highlight colour), wrapped onto
// two lines when wider than widthLimit; answers the x where the drawing ended.
int DrawItemNameLines(UIWindow& window, int x, int y, const InventoryItem& item, std::uint32_t colour,
                      int widthLimit, bool slotCount);

// The item's name runs followed by one more run, the count line (message 696 with the count), in
// black within widthLimit; answers the x where the drawing ended.
int DrawItemNameWithCount(UIWindow& window, int x, int y, int widthLimit, const InventoryItem& item,
                          long long count);
