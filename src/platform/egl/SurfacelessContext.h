#pragma once
// The EGL surfaceless display (Mesa's, no window and no display server) and an OpenGL 3.3 core context
// on it, as the EGL devices open them.
#include <EGL/egl.h>

#include <string>

namespace plat {

// Opens the display and makes the context (not made current). On failure `error` says why, and what
// was opened stays in the two handles for the caller to release as usual (the display is left
// initialised, the context EGL_NO_CONTEXT).
bool OpenSurfacelessContext(EGLDisplay& display, EGLContext& context, std::string& error);

}  // namespace plat
