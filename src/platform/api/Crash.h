#pragma once
// The crash port: a handler for the fatal signals (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT) that runs a
// filter on the crashing thread, then lets the signal end the process as it would have without the
// handler. Core dumps stay off (a dump would hold the password and the session): the filter writes a
// short text report instead. The report box is printed to stderr; a crashed process does not open
// windows.
#include <cstddef>
#include <string>

namespace plat {

// Runs on the crashing thread inside the signal handler; answers 1 when a report was written.
using CrashFilter = int (*)(int signal);

// Installs the handler (on an alternate stack, so that a stack overflow is reported too) and turns
// core dumps off. A second installation replaces the filter. A watchdog ends the process when the
// filter has not returned within ten seconds. These three go through the crash-handler port in use.
bool InstallCrashHandler(CrashFilter filter);
// Restores the signal dispositions that were in place before InstallCrashHandler.
void RemoveCrashHandler();
bool CrashHandlerInstalled();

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

// Creates (or truncates) a file readable by its owner only and writes the bytes; usable from the
// handler. False when the file cannot be created or written.
bool WriteCrashReportFile(const char* hostPath, const char* bytes, std::size_t size);

// Shows the report box. By default (and in headless runs) title and text go to stderr; tests install
// their own function. nullptr restores the default.
using CrashReportBoxFn = void (*)(const char* title, const char* text);
void ShowCrashReportBox(const char* title, const char* text);
void SetCrashReportBox(CrashReportBoxFn fn);

// Raises a fatal signal on the calling thread (the program's --crash-test).
[[noreturn]] void RaiseCrashForTest();

}  // namespace plat
