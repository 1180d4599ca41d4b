// The headless message boxes: printed to stderr ("[box] title: text") and answered with the default
// button at once.
#include "platform/api/MessageBox.h"

#include <cstdio>

namespace plat {
namespace {

class PrintedMessageBoxPort : public IMessageBoxPort {
 public:
  int Show(const std::string& title, const std::string& text, unsigned flags, bool) override {
    std::fprintf(stderr, "[box] %s: %s\n", title.c_str(), text.c_str());
    return DefaultBoxAnswer(flags);
  }
};

PrintedMessageBoxPort g_printed;
IMessageBoxPort* g_messageBoxPort = nullptr;

}  // namespace

int DefaultBoxAnswer(unsigned flags) {
  return (flags & 0xF) == kMbYesNo ? kIdYes : kIdOk;
}

IMessageBoxPort& MessageBoxPort() {
  return g_messageBoxPort ? *g_messageBoxPort : g_printed;
}
void SetMessageBoxPort(IMessageBoxPort* port) {
  g_messageBoxPort = port;
}

}  // namespace plat
