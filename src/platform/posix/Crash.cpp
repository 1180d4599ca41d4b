#include "platform/api/Crash.h"

#include <fcntl.h>
#include <signal.h>
#include <string.h>
#include <unistd.h>

#include <atomic>
#include <climits>
#include <cstdlib>
#include <mutex>

#include "platform/api/System.h"

namespace plat {
namespace {

constexpr int kSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr int kSignalCount = sizeof kSignals / sizeof kSignals[0];
constexpr unsigned kWatchdogSeconds = 10;

std::atomic<CrashFilter> g_filter{nullptr};
std::atomic<CrashReportBoxFn> g_box{nullptr};
std::atomic<bool> g_installed{false};
struct sigaction g_previous[kSignalCount];
volatile sig_atomic_t g_inHandler = 0;

std::mutex g_pathMutex;
std::string g_pathOverride;

alignas(16) char g_altStack[64 * 1024];

void WriteAll(int fd, const char* bytes, std::size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, bytes, size);
    if (n <= 0) return;
    bytes += n;
    size -= static_cast<std::size_t>(n);
  }
}

void DieWithDefault(int sig) {
  struct sigaction dfl {};
  dfl.sa_handler = SIG_DFL;
  sigemptyset(&dfl.sa_mask);
  sigaction(sig, &dfl, nullptr);
  // The signal is blocked while the handler runs: it ends the process when the handler returns (a
  // fault repeats its instruction and is then handled by the default action).
  raise(sig);
}

void Handler(int sig, siginfo_t*, void*) {
  if (g_inHandler) {
    DieWithDefault(sig);
    return;
  }
  g_inHandler = 1;
  alarm(kWatchdogSeconds);  // a filter stuck on a lock the crash left held must not hang the process
  CrashFilter filter = g_filter.load();
  if (filter) filter(sig);
  DieWithDefault(sig);
}

bool InstallSignalHandler(CrashFilter filter) {
  DisableCoreDumps();
  g_filter.store(filter);
  if (g_installed.load()) return true;
  stack_t ss{};
  ss.ss_sp = g_altStack;
  ss.ss_size = sizeof g_altStack;
  sigaltstack(&ss, nullptr);
  struct sigaction sa {};
  sa.sa_sigaction = Handler;
  sa.sa_flags = SA_SIGINFO | SA_ONSTACK;
  sigemptyset(&sa.sa_mask);
  for (int i = 0; i < kSignalCount; ++i) {
    if (sigaction(kSignals[i], &sa, &g_previous[i]) != 0) {
      for (int j = 0; j < i; ++j) sigaction(kSignals[j], &g_previous[j], nullptr);
      g_filter.store(nullptr);
      return false;
    }
  }
  g_installed.store(true);
  return true;
}

void RemoveSignalHandler() {
  if (!g_installed.exchange(false)) return;
  for (int i = 0; i < kSignalCount; ++i) sigaction(kSignals[i], &g_previous[i], nullptr);
  g_filter.store(nullptr);
}

class SignalCrashHandlerPort : public ICrashHandlerPort {
 public:
  bool Install(CrashFilter filter) override { return InstallSignalHandler(filter); }
  void Remove() override { RemoveSignalHandler(); }
  bool Installed() override { return g_installed.load(); }
};

SignalCrashHandlerPort g_signalPort;
std::atomic<ICrashHandlerPort*> g_port{nullptr};

}  // namespace

ICrashHandlerPort& CrashHandlerPort() {
  ICrashHandlerPort* port = g_port.load();
  return port ? *port : g_signalPort;
}
void SetCrashHandlerPort(ICrashHandlerPort* port) { g_port.store(port); }

bool InstallCrashHandler(CrashFilter filter) { return CrashHandlerPort().Install(filter); }
void RemoveCrashHandler() { CrashHandlerPort().Remove(); }
bool CrashHandlerInstalled() { return CrashHandlerPort().Installed(); }

std::string ExecutablePath() {
  {
    std::lock_guard<std::mutex> lock(g_pathMutex);
    if (!g_pathOverride.empty()) return g_pathOverride;
  }
  char buf[PATH_MAX];
  ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return std::string();
  return std::string(buf, static_cast<std::size_t>(n));
}

void SetExecutablePathForTests(const std::string& path) {
  std::lock_guard<std::mutex> lock(g_pathMutex);
  g_pathOverride = path;
}

bool WriteCrashReportFile(const char* hostPath, const char* bytes, std::size_t size) {
  int fd = ::open(hostPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return false;
  bool ok = true;
  while (size > 0) {
    ssize_t n = ::write(fd, bytes, size);
    if (n <= 0) {
      ok = false;
      break;
    }
    bytes += n;
    size -= static_cast<std::size_t>(n);
  }
  return ::close(fd) == 0 && ok;
}

void ShowCrashReportBox(const char* title, const char* text) {
  CrashReportBoxFn fn = g_box.load();
  if (fn) {
    fn(title, text);
    return;
  }
  WriteAll(2, "[", 1);
  WriteAll(2, title, strlen(title));
  WriteAll(2, "]\n", 2);
  WriteAll(2, text, strlen(text));
  WriteAll(2, "\n", 1);
}

void SetCrashReportBox(CrashReportBoxFn fn) {
  g_box.store(fn);
}

void RaiseCrashForTest() {
  raise(SIGSEGV);
  // Only reached when SIGSEGV is ignored or handled without ending the process.
  std::abort();
}

}  // namespace plat
