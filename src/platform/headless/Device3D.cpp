#include <cstdio>

#include "platform/api/Device3D.h"

namespace plat {
namespace {
IDevice3DPort* g_port = nullptr;
}

IDevice3DPort& Device3DPort() { return g_port ? *g_port : DefaultRecordingDevice(); }
void SetDevice3DPort(IDevice3DPort* port) { g_port = port; }

RecordingDevice3D& DefaultRecordingDevice() {
  static RecordingDevice3D device;
  return device;
}

bool RecordingDevice3D::Open(WindowHandle window, const DeviceMode& m) {
  calls.push_back("open " + std::to_string(m.width) + "x" + std::to_string(m.height) +
                  (m.fullScreen ? " full" : " window"));
  if (failOpen || window == 0) return false;
  mode = m;
  open = true;
  return true;
}

void RecordingDevice3D::Close() {
  calls.push_back("close");
  open = false;
}

void RecordingDevice3D::Clear(std::uint32_t argb) {
  char text[32];
  std::snprintf(text, sizeof text, "clear %08x", static_cast<unsigned>(argb));
  calls.push_back(text);
}

bool RecordingDevice3D::Present() {
  if (!open) return false;
  ++presents;
  calls.push_back("present");
  return true;
}

}  // namespace plat
