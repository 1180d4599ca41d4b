#include "res/ErrorSink.h"

#include <string>

#include "platform/api/MessageBox.h"

namespace {
IErrorSink* g_sink = nullptr;
thread_local int g_muted = 0;
}  // namespace

void SetErrorSink(IErrorSink* sink) {
  g_sink = sink;
}

ScopedErrorBoxMute::ScopedErrorBoxMute() {
  ++g_muted;
}
ScopedErrorBoxMute::~ScopedErrorBoxMute() {
  --g_muted;
}

int ShowErrorBox(const char* text, unsigned flags) {
  if (g_muted > 0) return plat::kIdOk;
  if (!text) text = "";
  if (g_sink) return g_sink->Show(text, flags);
  return plat::MessageBoxPort().Show("Error", text, flags, false);
}

int ShowErrorNumber(int number) {
  const std::string text = std::to_string(number) + "\n";
  return ShowErrorBox(text.c_str(), plat::kMbOk);
}
