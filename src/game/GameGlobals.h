#pragma once
// The game layer's mutable globals, in one place, and the reset that puts them back to their start
// values (ResetGameGlobals). The layer's global objects stay beside their classes:
//   g_mapWeather (mode/MapWeather.h)  the map ambience of the whole run
#include <bitset>
#include <cstdint>

struct GameGlobals {
  // The logic ticks the current frame ran: written once a pass by the game mode, read by the next pass
  // and by the effects and the view.
  std::int32_t g_frameTicks = 0;
  // When unused cached textures are expired next (0: at the first due check).
  std::uint32_t TextureExpiryTime = 0;
  // The debug line's switch.
  bool DebugLineOn = false;
  // The packet ids the game mode's loop has said once are not handled yet.
  std::bitset<0x10000> NotHandledSaid;
};
extern GameGlobals g_gameGlobals;

inline std::int32_t& g_frameTicks = g_gameGlobals.g_frameTicks;
inline std::uint32_t& TextureExpiryTime = g_gameGlobals.TextureExpiryTime;
inline bool& DebugLineOn = g_gameGlobals.DebugLineOn;

// Every global of the layer back to its start value (the map weather too).
void ResetGameGlobals();
