// The OpenGL 3D device on an EGL surfaceless context: no window and no display server, the back buffer
// is the only target. Pixel tests draw through it on Mesa's software rasteriser.
#define GL_GLEXT_PROTOTYPES 1
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GL/gl.h>

#include <cstdio>

#include "platform/egl/SurfacelessContext.h"
#include "platform/gl/GlDeviceCore.h"

namespace plat {
namespace {

class EglDevice3D : public GlDeviceCore {
 public:
  bool Start(std::string& error) {
    if (!OpenSurfacelessContext(display_, context_, error)) return false;
    if (!eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_)) {
      error = "EGL cannot make the context current without a surface";
      return false;
    }
    return true;
  }

  ~EglDevice3D() override {
    Close();
    if (context_ != EGL_NO_CONTEXT) ReleasePrograms();  // the programs outlive Close with the context
    if (display_ != EGL_NO_DISPLAY) {
      eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
      if (context_ != EGL_NO_CONTEXT) eglDestroyContext(display_, context_);
      // The display is not terminated: its driver stays loaded until the process ends, so that the
      // leak checker can still name the driver's own allocations.
    }
  }

  bool Open(WindowHandle, const DeviceMode& mode) override {
    if (GlStarted() || mode.width <= 0 || mode.height <= 0) return false;
    std::string error;
    if (!StartGl(mode, error)) {
      std::fprintf(stderr, "[device] %s\n", error.c_str());
      return false;
    }
    return true;
  }
  void Close() override { StopGl(); }
  bool IsOpen() const override { return GlStarted(); }
  bool Present() override {
    if (!GlStarted()) return false;
    FlushBatch();
    glFinish();
    return true;
  }

 private:
  EGLDisplay display_ = EGL_NO_DISPLAY;
  EGLContext context_ = EGL_NO_CONTEXT;
};

}  // namespace

IDevice3DPort* CreateSurfacelessGlDevice(std::string& error) {
  auto* device = new EglDevice3D;
  if (!device->Start(error)) {
    delete device;
    return nullptr;
  }
  return device;
}

void DestroySurfacelessGlDevice(IDevice3DPort* device) {
  delete device;
}

}  // namespace plat
