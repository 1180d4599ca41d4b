#include "platform/api/Backends.h"

#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/api/Clipboard.h"
#include "platform/api/Device3D.h"
#include "platform/api/DeviceEnum.h"
#include "platform/api/Process.h"
#include "platform/api/Registry.h"
#include "platform/api/Shell.h"
#include "platform/sdl/GlDevice3D.h"
#include "platform/sdl/SdlClipboard.h"
#include "platform/sdl/SdlDeviceList.h"
#include "platform/sdl/SdlMessageBox.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/SdlWindowPort.h"

namespace plat {
namespace {

struct RealBackends {
  SdlWindowPort window;
  SdlMessageBoxPort boxes;
  GlDevice3D device;
  SdlDeviceListPort deviceList;
  FileRegistry registry{DefaultRegistryFilePath()};
  PosixProcessPort process;
  XdgShellPort shell;
  SdlClipboardPort clipboard;
};

std::unique_ptr<RealBackends> g_realBackends;

// VELMORIA_BOXES=print keeps the headless box in a windowed run: every box is printed to stderr and
// answered at once, so an unattended windowed run (the checks under xvfb) never waits on one.
bool BoxesArePrinted() {
  const char* boxes = std::getenv("VELMORIA_BOXES");
  return boxes && std::strcmp(boxes, "print") == 0;
}

}  // namespace

bool InstallRealBackends(std::string& error) {
  if (g_realBackends) return true;
  if (!SdlStartVideo()) {
    error = SDL_GetError();
    return false;
  }
  g_realBackends = std::make_unique<RealBackends>();
  SetWindowPort(&g_realBackends->window);
  if (!BoxesArePrinted()) SetMessageBoxPort(&g_realBackends->boxes);
  SetDevice3DPort(&g_realBackends->device);
  SetDeviceListPort(&g_realBackends->deviceList);
  SetRegistryPort(&g_realBackends->registry);
  SetProcessPort(&g_realBackends->process);
  SetShellPort(&g_realBackends->shell);
  SetClipboardPort(&g_realBackends->clipboard);
  return true;
}

bool DisplayAvailable() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
    const char* value = std::getenv(name);
    if (value && *value) return true;
  }
  return false;
}

void RemoveRealBackends() {
  if (!g_realBackends) return;
  SetWindowPort(nullptr);
  SetMessageBoxPort(nullptr);
  SetDevice3DPort(nullptr);
  SetDeviceListPort(nullptr);
  SetRegistryPort(nullptr);
  SetProcessPort(nullptr);
  SetShellPort(nullptr);
  SetClipboardPort(nullptr);
  g_realBackends.reset();
  SDL_Quit();
}

}  // namespace plat
