#include "platform/api/Crash.h"

#include <dirent.h>
#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <string.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <ucontext.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <vector>

#include "platform/api/System.h"

namespace plat {
namespace {

constexpr int kSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr int kSignalCount = sizeof kSignals / sizeof kSignals[0];
constexpr unsigned kWatchdogSeconds = 10;
constexpr int kMaxFrames = 64;

std::atomic<CrashFilter> g_filter{nullptr};
std::atomic<CrashReportBoxFn> g_box{nullptr};
std::atomic<bool> g_crashInstalled{false};
struct sigaction g_previous[kSignalCount];
// The thread whose crash the handler reports (its kernel thread id; 0 before any crash), and the other
// threads that crashed meanwhile and wait for that report to end the process.
std::atomic<long> g_reportingThread{0};
std::atomic<int> g_parkedThreads{0};

std::mutex g_pathMutex;
std::string g_pathOverride;

constexpr std::size_t kAltStackSize = 64 * 1024;
alignas(16) char g_altStack[kAltStackSize];

// The report slot: its descriptor and its path, kept in fixed storage for the handler.
std::atomic<int> g_slotFd{-1};
char g_slotPath[PATH_MAX];
void* g_frames[kMaxFrames];
// The stack as the C library wrote it into the slot, and the same lines with the names read.
char g_rawStack[24 * 1024];
char g_stack[32 * 1024];
std::size_t g_stackSize = 0;
char g_readable[1024];

void AddStack(const char* bytes, std::size_t size) {
  if (size > sizeof g_stack - 1 - g_stackSize) size = sizeof g_stack - 1 - g_stackSize;
  std::memcpy(g_stack + g_stackSize, bytes, size);
  g_stackSize += size;
  g_stack[g_stackSize] = '\0';
}

// One line "file(name+0x1f) [0x...]": the name read when it is a C++ name, the rest as it stands.
void AddStackLine(const char* line, std::size_t size) {
  const char* open = static_cast<const char*>(std::memchr(line, '(', size));
  if (open) {
    const char* name = open + 1;
    const char* nameEnd = name;
    while (nameEnd < line + size && *nameEnd != '+' && *nameEnd != ')') ++nameEnd;
    if (nameEnd - name > 2 && name[0] == '_' && name[1] == 'Z' &&
        DemangleSymbol(name, static_cast<std::size_t>(nameEnd - name), g_readable, sizeof g_readable)) {
      AddStack(line, static_cast<std::size_t>(name - line));
      AddStack(g_readable, std::strlen(g_readable));
      AddStack(nameEnd, static_cast<std::size_t>(line + size - nameEnd));
      return;
    }
  }
  AddStack(line, size);
}

void WriteAll(int fd, const char* bytes, std::size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, bytes, size);
    if (n < 0 && errno == EINTR) continue;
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

std::uintptr_t InstructionOf(const void* context) {
#if defined(__x86_64__)
  return context ? static_cast<std::uintptr_t>(
                       static_cast<const ucontext_t*>(context)->uc_mcontext.gregs[REG_RIP])
                 : 0;
#elif defined(__aarch64__)
  return context ? static_cast<std::uintptr_t>(static_cast<const ucontext_t*>(context)->uc_mcontext.pc) : 0;
#else
  (void)context;
  return 0;
#endif
}

void Handler(int sig, siginfo_t* info, void* context) {
  const long self = static_cast<long>(::syscall(SYS_gettid));
  long reporting = 0;
  if (!g_reportingThread.compare_exchange_strong(reporting, self)) {
    // A fault inside the handler itself ends the process at once.
    if (reporting == self) {
      DieWithDefault(sig);
      return;
    }
    // Another thread crashed meanwhile (one fault often brings down a second thread): it waits here for
    // the first report, whose end ends the whole process, rather than ending the process under it. The
    // first thread's watchdog ends it if that report never ends.
    g_parkedThreads.fetch_add(1);
    for (;;) ::pause();
  }
  alarm(kWatchdogSeconds);  // a filter stuck on a lock the crash left held must not hang the process
  CrashInfo crash;
  crash.signal = sig;
  if (info) {
    crash.code = info->si_code;
    crash.sentByProcess = info->si_code <= 0;
    crash.address = reinterpret_cast<std::uintptr_t>(info->si_addr);
  }
  crash.instruction = InstructionOf(context);
  crash.threadId = self;
  crash.mainThread = crash.threadId == static_cast<long>(::getpid());
  ::prctl(PR_GET_NAME, crash.threadName, 0, 0, 0);
  crash.threadName[sizeof crash.threadName - 1] = '\0';
  CrashFilter filter = g_filter.load();
  if (filter) filter(crash);
  DieWithDefault(sig);
}

bool ProcessRuns(long pid) {
  return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

// Deletes the slots of processes that no longer run: ".<name>.<pid>.crash".
void DeleteStaleSlots(const std::string& folder, const std::string& name) {
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  const std::string prefix = "." + name + ".";
  const std::string suffix = ".crash";
  std::vector<std::string> stale;
  while (dirent* e = ::readdir(dir)) {
    const std::string entry = e->d_name;
    if (entry.size() <= prefix.size() + suffix.size() || entry.compare(0, prefix.size(), prefix) != 0 ||
        entry.compare(entry.size() - suffix.size(), suffix.size(), suffix) != 0)
      continue;
    const std::string digits = entry.substr(prefix.size(), entry.size() - prefix.size() - suffix.size());
    if (digits.empty() || digits.size() > 9 || !std::all_of(digits.begin(), digits.end(), ::isdigit))
      continue;
    const long pid = std::strtol(digits.c_str(), nullptr, 10);
    if (pid != static_cast<long>(::getpid()) && !ProcessRuns(pid)) stale.push_back(folder + "/" + entry);
  }
  ::closedir(dir);
  for (const std::string& path : stale) ::unlink(path.c_str());
}

bool InstallSignalHandler(CrashFilter filter) {
  DisableCoreDumps();
  // The unwinder is loaded now: the first backtrace would load it (and allocate) inside the handler.
  ::backtrace(g_frames, kMaxFrames);
  g_filter.store(filter);
  if (g_crashInstalled.load()) return true;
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
  g_crashInstalled.store(true);
  return true;
}

void RemoveSignalHandler() {
  if (!g_crashInstalled.exchange(false)) return;
  for (int i = 0; i < kSignalCount; ++i) sigaction(kSignals[i], &g_previous[i], nullptr);
  g_filter.store(nullptr);
}

class SignalCrashHandlerPort : public ICrashHandlerPort {
 public:
  bool Install(CrashFilter filter) override { return InstallSignalHandler(filter); }
  void Remove() override { RemoveSignalHandler(); }
  bool Installed() override { return g_crashInstalled.load(); }
};

SignalCrashHandlerPort g_signalPort;
std::atomic<ICrashHandlerPort*> g_crashPort{nullptr};

}  // namespace

ThreadSignalStack::ThreadSignalStack() {
  if (ThreadHasSignalStack()) return;
  void* memory =
      ::mmap(nullptr, kAltStackSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0);
  if (memory == MAP_FAILED) return;
  stack_t ss{};
  ss.ss_sp = memory;
  ss.ss_size = kAltStackSize;
  if (sigaltstack(&ss, nullptr) != 0) {
    ::munmap(memory, kAltStackSize);
    return;
  }
  memory_ = memory;
}

ThreadSignalStack::~ThreadSignalStack() {
  if (!memory_) return;
  stack_t off{};
  off.ss_flags = SS_DISABLE;
  sigaltstack(&off, nullptr);
  ::munmap(memory_, kAltStackSize);
}

bool ThreadHasSignalStack() {
  stack_t current{};
  return sigaltstack(nullptr, &current) == 0 && !(current.ss_flags & SS_DISABLE);
}

ICrashHandlerPort& CrashHandlerPort() {
  ICrashHandlerPort* port = g_crashPort.load();
  return port ? *port : g_signalPort;
}
void SetCrashHandlerPort(ICrashHandlerPort* port) {
  g_crashPort.store(port);
}

bool InstallCrashHandler(CrashFilter filter) {
  return CrashHandlerPort().Install(filter);
}
void RemoveCrashHandler() {
  CrashHandlerPort().Remove();
}
bool CrashHandlerInstalled() {
  return CrashHandlerPort().Installed();
}

int CrashHandlerParkedThreads() {
  return g_parkedThreads.load();
}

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

bool OpenCrashReportSlot(const std::string& folder, const std::string& name) {
  CloseCrashReportSlot();
  DeleteStaleSlots(folder, name);
  const std::string path = folder + "/." + name + "." + std::to_string(::getpid()) + ".crash";
  if (path.size() >= sizeof g_slotPath) return false;
  ::unlink(path.c_str());  // one of this process id left by an earlier process, or an earlier reporter
  // Read and write: the handler reads the stack lines back to write them with readable names.
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  std::memcpy(g_slotPath, path.c_str(), path.size() + 1);
  g_slotFd.store(fd);
  return true;
}

void CloseCrashReportSlot() {
  const int fd = g_slotFd.exchange(-1);
  if (fd < 0) return;
  ::close(fd);
  ::unlink(g_slotPath);
  g_slotPath[0] = '\0';
}

bool CrashReportSlotOpen() {
  return g_slotFd.load() >= 0;
}

bool WriteCrashReportSlot(const char* bytes, std::size_t size) {
  const int fd = g_slotFd.load();
  if (fd < 0) return false;
  while (size > 0) {
    ssize_t n = ::write(fd, bytes, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

void WriteCrashBacktrace() {
  g_stackSize = 0;
  g_stack[0] = '\0';
  const int fd = g_slotFd.load();
  if (fd < 0) return;
  const int n = ::backtrace(g_frames, kMaxFrames);
  // The C library writes the lines (it allocates nothing for that); they are read back and written
  // again in their place with the names read.
  const off_t start = ::lseek(fd, 0, SEEK_CUR);
  ::backtrace_symbols_fd(g_frames, n, fd);
  const off_t end = ::lseek(fd, 0, SEEK_CUR);
  if (start < 0 || end <= start) return;
  const std::size_t size = static_cast<std::size_t>(end - start);
  if (size >= sizeof g_rawStack) return;  // kept as written
  std::size_t got = 0;
  while (got < size) {
    const ssize_t r = ::pread(fd, g_rawStack + got, size - got, start + static_cast<off_t>(got));
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) return;
    got += static_cast<std::size_t>(r);
  }
  for (std::size_t at = 0; at < size;) {
    const char* line = g_rawStack + at;
    const char* nl = static_cast<const char*>(std::memchr(line, '\n', size - at));
    const std::size_t length = nl ? static_cast<std::size_t>(nl - line) + 1 : size - at;
    AddStackLine(line, length);
    at += length;
  }
  if (::ftruncate(fd, start) != 0 || ::lseek(fd, start, SEEK_SET) != start) return;
  WriteAll(fd, g_stack, g_stackSize);
}

const char* CrashBacktraceText() {
  return g_stack;
}

bool FinishCrashReportSlot(const char* finalPath) {
  const int fd = g_slotFd.exchange(-1);
  if (fd < 0) return false;
  ::fsync(fd);
  ::close(fd);
  return ::rename(g_slotPath, finalPath) == 0;
}

const char* CrashSignalName(int signal) {
  switch (signal) {
    case SIGSEGV:
      return "SIGSEGV";
    case SIGBUS:
      return "SIGBUS";
    case SIGFPE:
      return "SIGFPE";
    case SIGILL:
      return "SIGILL";
    case SIGABRT:
      return "SIGABRT";
    default:
      return "signal";
  }
}

void WriteCrashStderr(const char* bytes, std::size_t size) {
  WriteAll(2, bytes, size);
}

std::string TakeUnseenCrashReport(const std::string& folder, const std::string& name) {
  const std::string seenPath = folder + "/" + name + ".crash-seen";
  std::string seen;
  {
    std::ifstream in(seenPath, std::ios::binary);
    std::getline(in, seen);
  }
  // "<name>.<14 digits>.dmp": the time stamp orders the names by time.
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return std::string();
  const std::string prefix = name + ".";
  std::string newest;
  while (dirent* e = ::readdir(dir)) {
    const std::string entry = e->d_name;
    if (entry.size() != prefix.size() + 14 + 4 || entry.compare(0, prefix.size(), prefix) != 0 ||
        entry.compare(entry.size() - 4, 4, ".dmp") != 0)
      continue;
    const std::string stamp = entry.substr(prefix.size(), 14);
    if (!std::all_of(stamp.begin(), stamp.end(), ::isdigit)) continue;
    if (entry > seen && entry > newest) newest = entry;
  }
  ::closedir(dir);
  if (newest.empty()) return std::string();
  // Noted through a fresh file and a rename, never written through a link planted at the name.
  const std::string temp = seenPath + ".tmp";
  ::unlink(temp.c_str());
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd >= 0) {
    const std::string line = newest + "\n";
    WriteAll(fd, line.data(), line.size());
    ::close(fd);
    if (::rename(temp.c_str(), seenPath.c_str()) != 0) ::unlink(temp.c_str());
  }
  return folder + "/" + newest;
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
  // A real fault, as a crash would be: a write to an address of the first page, which is never mapped,
  // so that the report shows the faulting address.
  // The address goes through a volatile value, so the compiler neither sees nor warns about it.
  volatile std::uintptr_t address = 0x10;
  *reinterpret_cast<volatile int*>(address) = 1;
  // Only reached when SIGSEGV is ignored or handled without ending the process.
  std::abort();
}

}  // namespace plat
