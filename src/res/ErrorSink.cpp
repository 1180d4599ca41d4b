#include "res/ErrorSink.h"

#include <string>

#include "platform/api/CodePage.h"
#include "platform/api/MessageBox.h"
#include "res/ServiceSettings.h"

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
  // The texts are in the client's code page; the system's box takes UTF-8.
  const int answer = plat::MessageBoxPort().Show("Error", SystemBoxText(text), flags, false);
  if (answer != plat::kIdNotShown) return answer;
  // Nobody saw the box: nothing is done unasked.
  return (flags & 0xF) == plat::kMbYesNo      ? plat::kIdNo
         : (flags & 0xF) == plat::kMbOkCancel ? plat::kIdCancel
                                              : plat::kIdOk;
}

std::string SystemBoxText(const std::string& text) {
  const unsigned page = static_cast<unsigned>(ServiceCodePage);
  return plat::IsSupportedCodePage(page) ? plat::MultiByteToUtf8(page, text) : text;
}

int ShowErrorNumber(int number) {
  const std::string text = std::to_string(number) + "\n";
  return ShowErrorBox(text.c_str(), plat::kMbOk);
}
