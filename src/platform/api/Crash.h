#pragma once
// The crash port: a handler for the fatal signals (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT) that runs a
// filter on the crashing thread, then lets the signal end the process as it would have without the
// handler. Core dumps stay off (a dump would hold the password and the session): the filter writes a
// short text report instead.
//
// Everything the filter may call while the handler runs is marked "signal-safe": those functions only
// make async-signal-safe system calls on what was prepared beforehand, and never allocate. The report
// goes into a file opened when the reporter is installed (the report slot), which the filter renames to
// its final name once written.
#include <cstddef>
#include <cstdint>
#include <string>

namespace plat {

// What the handler knows of the crash.
struct CrashInfo {
  int signal = 0;
  int code = 0;                    // the signal's si_code
  bool sentByProcess = false;      // raised or sent (kill, raise): the address means nothing
  std::uintptr_t address = 0;      // the faulting address
  std::uintptr_t instruction = 0;  // where the thread was (0 when unknown)
  long threadId = 0;
  bool mainThread = false;
  char threadName[17] = {};
};

// Runs on the crashing thread inside the signal handler; answers 1 when a report was written.
using CrashFilter = int (*)(const CrashInfo& info);

// Installs the handler (on an alternate stack, so that a stack overflow is reported too), loads what
// the backtrace needs, and turns core dumps off. A second installation replaces the filter. A watchdog
// ends the process when the filter has not returned within ten seconds. One crash is reported: a thread
// that crashes while another thread's report is written waits for that report to end the process. These
// three go through the crash-handler port in use.
bool InstallCrashHandler(CrashFilter filter);
// Gives the calling thread an alternate signal stack of its own for the object's lifetime, so that the
// handler also runs (and reports) when that thread overflows its stack: InstallCrashHandler sets one up
// for the thread that installs it only. StartThread (platform/api/Thread.h) makes one at the top of every
// thread it starts; the destructor takes it down and frees it before the thread ends. A thread that
// already has one (a sanitizer's) keeps it, and then nothing is installed.
class ThreadSignalStack {
 public:
  ThreadSignalStack();
  ~ThreadSignalStack();
  ThreadSignalStack(const ThreadSignalStack&) = delete;
  ThreadSignalStack& operator=(const ThreadSignalStack&) = delete;
  // Whether this object installed the stack.
  bool Installed() const { return memory_ != nullptr; }

 private:
  void* memory_ = nullptr;
};
// Whether the calling thread has an alternate signal stack (tests).
bool ThreadHasSignalStack();

// Restores the signal dispositions that were in place before InstallCrashHandler.
void RemoveCrashHandler();
bool CrashHandlerInstalled();
// Signal-safe: the threads waiting for another thread's report (tests).
int CrashHandlerParkedThreads();

// The handler's installation as a port: the signal handler above by default; tests install one that
// hooks no signal or fails.
class ICrashHandlerPort {
 public:
  virtual ~ICrashHandlerPort() = default;
  virtual bool Install(CrashFilter filter) = 0;
  virtual void Remove() = 0;
  virtual bool Installed() = 0;
};
ICrashHandlerPort& CrashHandlerPort();
void SetCrashHandlerPort(ICrashHandlerPort* port);  // nullptr restores the signal handler

// The full path of the running program. Tests point it elsewhere; empty restores the real one.
std::string ExecutablePath();
void SetExecutablePathForTests(const std::string& path);

// The report slot: a file "<folder>/.<name>.<process id>.crash" readable by its owner only, created
// (never through a planted link) when the reporter is installed. Slots left by processes that no longer
// run are deleted on the way. False when the file cannot be made.
bool OpenCrashReportSlot(const std::string& folder, const std::string& name);
// Closes and deletes the slot (the program ends normally).
void CloseCrashReportSlot();
bool CrashReportSlotOpen();
// Signal-safe: appends bytes to the slot; false when there is none or the write fails.
bool WriteCrashReportSlot(const char* bytes, std::size_t size);
// Signal-safe: appends the calling thread's stack, one frame a line, with the function names the
// program and its libraries export, C++ names made readable (DemangleSymbol).
void WriteCrashBacktrace();
// Signal-safe: the stack lines the last WriteCrashBacktrace wrote ("" when it wrote none).
const char* CrashBacktraceText();
// Signal-safe: closes the slot and renames it to finalPath (which replaces a file or link of that name
// rather than writing through it). False when there is no slot or the rename fails.
bool FinishCrashReportSlot(const char* finalPath);

// Signal-safe: "SIGSEGV" and its siblings; "signal" for any other number.
const char* CrashSignalName(int signal);
// Signal-safe: writes the bytes to stderr.
void WriteCrashStderr(const char* bytes, std::size_t size);

// The newest report "<folder>/<name>.<14 digits>.dmp" that no earlier call answered (the answer is noted
// in "<folder>/<name>.crash-seen"); empty when there is none.
std::string TakeUnseenCrashReport(const std::string& folder, const std::string& name);

// Signal-safe: the readable name of a C++ symbol of `length` bytes ("_ZN10CLoginMode8OnUpdateEv" becomes
// "CLoginMode::OnUpdate()"; template arguments and parameter lists read "<...>" and "(...)"), written
// zero-terminated into out. False (out empty) for a name it does not read or that does not fit.
bool DemangleSymbol(const char* name, std::size_t length, char* out, std::size_t size);

// Shows the report box while crashing. By default title and text go to stderr; tests install their own
// function. nullptr restores the default.
using CrashReportBoxFn = void (*)(const char* title, const char* text);
void ShowCrashReportBox(const char* title, const char* text);
void SetCrashReportBox(CrashReportBoxFn fn);

// Makes the calling thread fault on a write to address 0x10 (the program's --crash-test).
[[noreturn]] void RaiseCrashForTest();

}  // namespace plat
