#include <cstdio>

#include "platform/api/Process.h"
#include "platform/api/Shell.h"

namespace plat {
namespace {
IProcessPort* g_process = nullptr;
IShellPort* g_shell = nullptr;
}  // namespace

IProcessPort& ProcessPort() { return g_process ? *g_process : DefaultRecordingProcessPort(); }
void SetProcessPort(IProcessPort* port) { g_process = port; }
IShellPort& ShellPort() { return g_shell ? *g_shell : DefaultRecordingShellPort(); }
void SetShellPort(IShellPort* port) { g_shell = port; }

RecordingProcessPort& DefaultRecordingProcessPort() {
  static RecordingProcessPort port;
  return port;
}

RecordingShellPort& DefaultRecordingShellPort() {
  static RecordingShellPort port;
  return port;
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

ProcessHandle RecordingProcessPort::Launch(const std::string& commandLine) {
  launched.push_back(commandLine);
  return answer;
}

void RecordingProcessPort::Wait(ProcessHandle process) { waited.push_back(process); }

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

bool RecordingShellPort::OpenUrl(const std::string& url) {
  if (!IsOpenableUrl(url)) {
    refused.push_back(url);
    return false;
  }
  opened.push_back(url);
  return true;
}

}  // namespace plat
