#pragma once
// The compiled-in rows of the sprite action table. Each row belongs to one known action file (.act):
// player body sprites, mercenaries, monsters and NPCs. A row gives one frame delay per action slot
// (slot = action * 8 + direction) and, for most files, one frame count per slot. Rows stay in the
// order they are inserted into the tables; five names occur twice with identical rows, so the first
// insertion is the one kept.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

struct SpriteActionRow {
  std::string_view name;  // the bare action file name, ".act" included, as code-page-949 bytes
  int slots;              // the file's action count times 8
  bool hasFrameCounts;    // false: the frame counts are taken from the action file itself
};

// Number of rows, repeated names included.
std::size_t SpriteActionRowCount();
// Row `index` (0-based, below SpriteActionRowCount()).
SpriteActionRow SpriteActionRowAt(std::size_t index);
// The frame delays of row `index`, one per slot, in 24 ms ticks per frame.
std::vector<float> SpriteActionRowDelays(std::size_t index);
// The frame counts of row `index`, one per slot; empty when the row has none.
std::vector<std::int32_t> SpriteActionRowFrameCounts(std::size_t index);
