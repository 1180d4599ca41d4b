#include <cstdio>

#include "platform/api/MessageBox.h"

namespace plat {
namespace {
IMessageBoxPort* g_port = nullptr;
}

int RecordingMessageBoxPort::Show(const std::string& title, const std::string& text, unsigned flags, bool owned) {
  shown.push_back({title, text, flags, owned});
  if (!quiet) std::fprintf(stderr, "[box] %s: %s\n", title.c_str(), text.c_str());
  if (answer != 0) return answer;
  return (flags & 0xF) == kMbYesNo ? kIdYes : kIdOk;
}

RecordingMessageBoxPort& DefaultMessageBoxRecorder() {
  static RecordingMessageBoxPort recorder;
  return recorder;
}

IMessageBoxPort& MessageBoxPort() { return g_port ? *g_port : DefaultMessageBoxRecorder(); }
void SetMessageBoxPort(IMessageBoxPort* port) { g_port = port; }

}  // namespace plat
