#include "platform/sdl/SdlDeviceList.h"

#include <SDL.h>

#include <set>
#include <utility>

namespace plat {

std::vector<DisplayDriverInfo> SdlDeviceListPort::ListDrivers() {
  // Each size the first display shows, once (the display lists refresh rates apart). The OpenGL
  // device renders a 16-bit or a 32-bit back buffer on any display, so each size is offered at both.
  std::set<std::pair<int, int>> sizes;
  const int count = SDL_GetNumDisplayModes(0);
  for (int i = 0; i < count; ++i) {
    SDL_DisplayMode m;
    if (SDL_GetDisplayMode(0, i, &m) == 0 && m.w > 0 && m.h > 0) sizes.emplace(m.w, m.h);
  }
  std::vector<DisplayModeInfo> modes;
  for (const auto& [w, h] : sizes) {
    modes.push_back(DisplayModeInfo{w, h, 16, 0});
    modes.push_back(DisplayModeInfo{w, h, 32, 0});
  }
  return {SingleDisplayDriver("OpenGL", modes)};
}

}  // namespace plat
