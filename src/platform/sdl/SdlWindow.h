#pragma once
// The SDL2 main window shared by the SDL backends (window port, message boxes, OpenGL device).
#include <SDL.h>

namespace plat {

// The main window, or null before it is created and after it is destroyed.
SDL_Window* SdlMainWindow();

// Starts the SDL video subsystem once; false (with SDL's reason on stderr) when there is no display.
bool SdlStartVideo();

}  // namespace plat
