#include "platform/headless/RecordingMessageBoxPort.h"

#include <cstdio>

namespace plat {

int RecordingMessageBoxPort::Show(const std::string& title, const std::string& text, unsigned flags,
                                  bool owned) {
  shown.push_back({title, text, flags, owned});
  if (!quiet) std::fprintf(stderr, "[box] %s: %s\n", title.c_str(), text.c_str());
  if (notShown) return kIdNotShown;
  return answer != 0 ? answer : DefaultBoxAnswer(flags);
}

}  // namespace plat
