#include "platform/sdl/SdlDeviceList.h"

#include <SDL.h>

#include <set>

namespace plat {

std::vector<DisplayDriverInfo> SdlDeviceListPort::ListDrivers() {
  std::vector<std::pair<int, int>> sizes;
  const int count = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetNumDisplayModes(0) : 0;
  for (int i = 0; i < count; ++i) {
    SDL_DisplayMode m;
    if (SDL_GetDisplayMode(0, i, &m) == 0) sizes.emplace_back(m.w, m.h);
  }
  return {DriverForSizes(sizes)};
}

DisplayDriverInfo SdlDeviceListPort::DriverForSizes(const std::vector<std::pair<int, int>>& sizes) {
  std::set<std::pair<int, int>> distinct;
  for (const auto& s : sizes) {
    if (s.first > 0 && s.second > 0) distinct.insert(s);
  }
  std::vector<DisplayModeInfo> modes;
  for (const auto& [w, h] : distinct) {
    modes.push_back(DisplayModeInfo{w, h, 16, 0});
    modes.push_back(DisplayModeInfo{w, h, 32, 0});
  }
  return SingleDisplayDriver("OpenGL", modes);
}

}  // namespace plat
