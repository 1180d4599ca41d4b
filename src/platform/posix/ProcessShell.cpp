#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <mutex>
#include <vector>

#include "platform/api/Process.h"
#include "platform/api/Shell.h"
#include "platform/api/System.h"

extern char** environ;

namespace plat {
namespace {

pid_t Spawn(const std::vector<std::string>& args, bool searchPath) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  // The program starts with SIGPIPE at its default, whatever this process does with it (an ignored
  // signal would stay ignored across the exec).
  posix_spawnattr_t attributes;
  if (posix_spawnattr_init(&attributes) != 0) return 0;
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
  pid_t pid = 0;
  int rc = searchPath ? posix_spawnp(&pid, argv[0], nullptr, &attributes, argv.data(), environ)
                      : posix_spawn(&pid, argv[0], nullptr, &attributes, argv.data(), environ);
  posix_spawnattr_destroy(&attributes);
  return rc == 0 ? pid : 0;
}

// The openers started and not yet reaped.
std::mutex g_openersMutex;
std::vector<pid_t> g_openers;

void ReapEndedOpeners() {
  std::lock_guard<std::mutex> lock(g_openersMutex);
  g_openers.erase(std::remove_if(g_openers.begin(), g_openers.end(),
                                 [](pid_t pid) {
                                   int status = 0;
                                   const pid_t r = waitpid(pid, &status, WNOHANG);
                                   return r == pid || (r < 0 && errno != EINTR);
                                 }),
                  g_openers.end());
}

}  // namespace

ProcessHandle PosixProcessPort::Launch(const std::string& commandLine) {
  std::vector<std::string> args = SplitCommandLine(commandLine);
  if (args.empty() || std::find(allowed_.begin(), allowed_.end(), args[0]) == allowed_.end()) {
    std::fprintf(stderr, "[process] not started (not an allowed program): %s\n", commandLine.c_str());
    return 0;
  }
  return Spawn(args, false);
}

void PosixProcessPort::Wait(ProcessHandle process) {
  if (process <= 0) return;
  int status = 0;
  while (waitpid(static_cast<pid_t>(process), &status, 0) < 0 && errno == EINTR) {
  }
}

bool XdgShellPort::OpenUrl(const std::string& url) {
  if (!IsOpenableUrl(url)) {
    std::fprintf(stderr, "[shell] refused to open: %s\n", url.c_str());
    return false;
  }
  // Openers started earlier that have ended are reaped now, so that no zombie piles up.
  ReapEndedOpeners();
  pid_t pid = Spawn({"xdg-open", url}, true);
  if (pid <= 0) return false;
  // Not waited for: where no desktop's opener is found, xdg-open runs the browser itself and ends only
  // when the browser does, and the pages open as the program quits (the window's close, the exit page).
  std::lock_guard<std::mutex> lock(g_openersMutex);
  g_openers.push_back(pid);
  return true;
}

void DisableCoreDumps() {
  rlimit limit{0, 0};
  setrlimit(RLIMIT_CORE, &limit);
}

bool CoreDumpsDisabled() {
  rlimit limit{};
  return getrlimit(RLIMIT_CORE, &limit) == 0 && limit.rlim_cur == 0;
}

void SetFloatPrecision24() {
#if defined(__i386__)
  unsigned short cw = 0;
  __asm__ volatile("fnstcw %0" : "=m"(cw));
  cw = static_cast<unsigned short>((cw & ~0x0300u));  // precision control 00: 24 bits
  __asm__ volatile("fldcw %0" : : "m"(cw));
#endif
}

bool GetTimerCaps(TimerCaps& caps) {
  caps = TimerCaps{};
  return true;
}

}  // namespace plat
