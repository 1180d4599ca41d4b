#pragma once
// Chooses the backends of the ports. Until InstallRealBackends succeeds every port is headless and
// keeps nothing that grows with the run: a window whose queue holds the pending messages, boxes
// printed to stderr, in-memory registry and clipboard, the null device and sound, nothing started or
// opened.
#include <string>

namespace plat {

// Real backends: SDL2 window, boxes and clipboard, OpenGL device, the registry file, posix_spawn,
// xdg-open. With the environment variable VELMORIA_BOXES=print the boxes stay headless: printed to
// stderr and answered at once.
// false (with the reason) when the display cannot be opened; the headless ports stay in place.
bool InstallRealBackends(std::string& error);
// Puts the headless ports back and closes SDL.
void RemoveRealBackends();

// Whether a display server can be reached: DISPLAY or WAYLAND_DISPLAY is set, or SDL_VIDEODRIVER names
// the driver to use. Without one SDL would fall back to a driver that shows nothing.
bool DisplayAvailable();

}  // namespace plat
