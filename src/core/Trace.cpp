#include "core/Trace.h"

#include <cstdio>
#include <set>

namespace {

bool g_toStderr = false;
std::function<void(const std::string&)> g_catcher;
// The stand-ins reported so far: one entry per subsystem, so it stays small.
std::set<std::string> g_reported;

}  // namespace

void Trace(const std::string& line) {
  if (g_toStderr) std::fprintf(stderr, "[trace] %s\n", line.c_str());
  if (g_catcher) g_catcher(line);
}

bool TraceOn() {
  return g_toStderr || static_cast<bool>(g_catcher);
}

void TraceStandIn(const char* what) {
  if (!g_reported.insert(what).second) return;
  Trace(std::string("stand-in: ") + what);
}

void SetTraceToStderr(bool on) {
  g_toStderr = on;
}

void SetTraceCatcher(std::function<void(const std::string&)> catcher) {
  g_catcher = std::move(catcher);
  g_reported.clear();
}
