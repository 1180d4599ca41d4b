#pragma once
// Translation of SDL2 events into the Win32-numbered messages of the window port.
#include <SDL.h>

#include <vector>

#include "platform/api/Window.h"

namespace plat {

// The virtual-key code of an SDL key, 0 for keys the game has no code for.
unsigned VkFromSdlKey(SDL_Keycode key);

// Appends the messages that one SDL event becomes for the given window (none for events that have no
// counterpart). Text input becomes one WM_CHAR per UTF-16 unit.
void TranslateSdlEvent(const SDL_Event& event, WindowHandle window, std::vector<Msg>& out);

}  // namespace plat
