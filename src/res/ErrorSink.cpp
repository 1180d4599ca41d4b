#include "res/ErrorSink.h"

#include <string>

#include "platform/api/MessageBox.h"

namespace {
IErrorSink* g_sink = nullptr;
}

void SetErrorSink(IErrorSink* sink) { g_sink = sink; }

int ShowErrorBox(const char* text, unsigned flags) {
  if (!text) text = "";
  if (g_sink) return g_sink->Show(text, flags);
  return plat::MessageBoxPort().Show("Error", text, flags, false);
}

int ShowErrorNumber(int number) {
  const std::string text = std::to_string(number) + "\n";
  return ShowErrorBox(text.c_str(), plat::kMbOk);
}
