#include "platform/sdl/GlDevice3D.h"

#include <GL/gl.h>

#include <cstdio>

#include "platform/sdl/SdlWindow.h"

namespace plat {

GlDevice3D::~GlDevice3D() { Close(); }

bool GlDevice3D::Open(WindowHandle window, const DeviceMode& mode) {
  SDL_Window* w = SdlMainWindow();
  if (window == 0 || !w || context_) return false;
  if (mode.fullScreen && SDL_SetWindowFullscreen(w, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
    std::fprintf(stderr, "[device] full screen refused: %s\n", SDL_GetError());
  SDL_GLContext context = SDL_GL_CreateContext(w);
  if (!context) {
    std::fprintf(stderr, "[device] cannot create an OpenGL context: %s\n", SDL_GetError());
    return false;
  }
  context_ = context;
  mode_ = mode;
  SDL_GL_SetSwapInterval(1);
  glViewport(0, 0, mode.width, mode.height);
  return true;
}

void GlDevice3D::Close() {
  if (!context_) return;
  SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
  context_ = nullptr;
  if (SDL_Window* w = SdlMainWindow(); w && mode_.fullScreen) SDL_SetWindowFullscreen(w, 0);
}

void GlDevice3D::Clear(std::uint32_t argb) {
  if (!context_) return;
  glClearColor(((argb >> 16) & 0xFF) / 255.0f, ((argb >> 8) & 0xFF) / 255.0f, (argb & 0xFF) / 255.0f,
               ((argb >> 24) & 0xFF) / 255.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

bool GlDevice3D::Present() {
  SDL_Window* w = SdlMainWindow();
  if (!context_ || !w) return false;
  SDL_GL_SwapWindow(w);
  return true;
}

}  // namespace plat
