#pragma once
// The windows layer's mutable globals, in one place, and the reset that puts them back to their start
// values (ResetWndGlobals). They live for the whole run, beyond the windows that use them.
#include <cstdint>

struct WndGlobals {
  // The loading window's turn through the loading pictures: the index of the next picture in turn.
  std::int32_t LoadingPictureTurn = 0;
};
extern WndGlobals g_wndGlobals;

inline std::int32_t& LoadingPictureTurn = g_wndGlobals.LoadingPictureTurn;

void ResetWndGlobals();
