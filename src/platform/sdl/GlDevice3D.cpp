#include "platform/sdl/GlDevice3D.h"

#include <cstdio>
#include <string>
#include <thread>

#include "platform/sdl/SdlWindow.h"

namespace plat {

GlDevice3D::~GlDevice3D() {
  Close();
}

bool GlDevice3D::Open(WindowHandle window, const DeviceMode& mode) {
  SDL_Window* w = SdlMainWindow();
  if (window == 0 || !w || context_) return false;
  if (mode.fullScreen && SDL_SetWindowFullscreen(w, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
    std::fprintf(stderr, "[device] full screen refused: %s\n", SDL_GetError());
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GLContext context = SDL_GL_CreateContext(w);
  if (!context) {
    std::fprintf(stderr, "[device] cannot create an OpenGL 3.3 context: %s\n", SDL_GetError());
    return false;
  }
  SDL_GL_MakeCurrent(w, context);
  std::string error;
  if (!StartGl(mode, error)) {
    std::fprintf(stderr, "[device] %s\n", error.c_str());
    ReleasePrograms();
    SDL_GL_DeleteContext(context);
    return false;
  }
  context_ = context;
  SDL_GL_SetSwapInterval(1);
  SDL_DisplayMode display{};
  pacer_.SetRate(SDL_GetWindowDisplayMode(w, &display) == 0 ? display.refresh_rate : 0);
  return true;
}

void GlDevice3D::Close() {
  if (!context_) return;
  StopGl();
  ReleasePrograms();
  SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
  context_ = nullptr;
  if (SDL_Window* w = SdlMainWindow(); w && Mode().fullScreen) SDL_SetWindowFullscreen(w, 0);
}

bool GlDevice3D::Present() {
  SDL_Window* w = SdlMainWindow();
  if (!context_ || !w) return false;
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(w, &width, &height);
  BlitToWindow(width, height);
  const FramePacer::Clock::time_point swapStart = FramePacer::Clock::now();
  SDL_GL_SwapWindow(w);
  const FramePacer::Clock::duration wait = pacer_.AfterSwap(swapStart, FramePacer::Clock::now());
  if (wait > FramePacer::Clock::duration::zero()) std::this_thread::sleep_for(wait);
  return true;
}

void GlDevice3D::PaceFrame() {
  if (!context_) return;
  // No swap: the frame waits for the display's period as one that returned at once would.
  const FramePacer::Clock::time_point now = FramePacer::Clock::now();
  const FramePacer::Clock::duration wait = pacer_.AfterSwap(now, now);
  if (wait > FramePacer::Clock::duration::zero()) std::this_thread::sleep_for(wait);
}

}  // namespace plat
