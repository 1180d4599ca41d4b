#include <cstdio>

#include "platform/api/Process.h"
#include "platform/api/Shell.h"

namespace plat {
namespace {

// The headless ports: nothing is started or opened.
class NullProcessPort : public IProcessPort {
 public:
  ProcessHandle Launch(const std::string&) override { return 0; }
  void Wait(ProcessHandle) override {}
};

class NullShellPort : public IShellPort {
 public:
  bool OpenUrl(const std::string& url) override { return IsOpenableUrl(url); }
};

NullProcessPort g_nullProcess;
NullShellPort g_nullShell;
IProcessPort* g_process = nullptr;
IShellPort* g_shell = nullptr;

}  // namespace

IProcessPort& ProcessPort() {
  return g_process ? *g_process : g_nullProcess;
}
void SetProcessPort(IProcessPort* port) {
  g_process = port;
}
IShellPort& ShellPort() {
  return g_shell ? *g_shell : g_nullShell;
}
void SetShellPort(IShellPort* port) {
  g_shell = port;
}

std::vector<std::string> SplitCommandLine(const std::string& line) {
  std::vector<std::string> out;
  std::string word;
  bool inWord = false, quoted = false;
  for (char c : line) {
    if (c == '"') {
      quoted = !quoted;
      inWord = true;
    } else if ((c == ' ' || c == '\t') && !quoted) {
      if (inWord) out.push_back(word);
      word.clear();
      inWord = false;
    } else {
      word.push_back(c);
      inWord = true;
    }
  }
  if (inWord) out.push_back(word);
  return out;
}

bool IsOpenableUrl(const std::string& url) {
  auto startsWithNoCase = [&](const char* prefix) {
    std::size_t i = 0;
    for (; prefix[i]; ++i) {
      if (i >= url.size()) return false;
      char c = url[i];
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
      if (c != prefix[i]) return false;
    }
    return url.size() > i;  // something after the scheme
  };
  if (!startsWithNoCase("http://") && !startsWithNoCase("https://")) return false;
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7F) return false;
  return true;
}

}  // namespace plat
