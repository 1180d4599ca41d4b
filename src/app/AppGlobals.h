#pragma once
// The application layer's mutable globals, in one place, and the reset that puts them back to their
// start values (ResetAppGlobals, which shut-down step 12 calls). Besides these values the layer keeps
// g_scriptedInput (ScriptedInput.h), which main installs as the window port for the whole run; the
// reset leaves it alone.
struct AppGlobals {
  // The timer resolution that start-up step 12 chose (0: none set).
  unsigned timerResolution = 0;
};
extern AppGlobals g_appGlobals;

inline unsigned& g_timerResolution = g_appGlobals.timerResolution;

void ResetAppGlobals();
