#pragma once
// The crash reporter: installed first at start-up and removed last. On a fatal signal it writes a text
// report beside the program, named "<folder>/<program>.<YYYYMMDDhhmmss>.dmp": the crash notice of the
// message table, the build date and time, the report's own path, the signal, the faulting address, the
// thread, the build, and the crashing thread's stack with readable function names. It holds no memory
// contents (core dumps stay off) and no account or password. The same text goes to the crash box
// (stderr), followed by a line naming the report's path.
//
// The handler allocates nothing and makes only async-signal-safe calls: the report file is opened when
// the reporter is installed, every fixed line is prepared beforehand, and the lines are assembled in
// fixed storage. A crashed process opens no window: the next start finds the report and shows the
// crash box with its path (ShowUnseenCrashReport).
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/TextTemplate.h"
#include "platform/api/Crash.h"
#include "platform/api/LocalTime.h"

using CrashDumpCallback = void (*)();

// False when a reporter is installed already; otherwise installs one (and the signal handler when the
// program's path has a folder) and answers true.
bool InstallCrashReporter(CrashDumpCallback callback);
// Deletes the reporter (and its unused report file) and restores the signal dispositions it replaced.
void RemoveCrashReporter();
bool CrashReporterInstalled();

// Takes the crash notice (message 1942) from the message table again; start-up calls it once the
// table of the service is loaded.
void RefreshCrashNotice();

// Appends one line (the template formatted with the declared values, cut to 2047 bytes) and "\r\n" to
// the report text. Templates that come from data go through the data-template formatter, so a
// conversion they hold is never fed values it does not match.
void AddReportLine(std::string_view tmpl, std::string_view declared = "",
                   std::initializer_list<TemplateArg> args = {});

// The filter run on the crashing thread: 1 when the report file was written, 0 otherwise.
int CrashExceptionFilter(const plat::CrashInfo& info);

// When an earlier run left a report that no start has shown yet, shows the crash box (titled
// kCrashReportTitle, the box text and the report's path) and answers the path; else "".
std::string ShowUnseenCrashReport();

// What the reporter knows (tests): the folder and the program name it took from the program's path,
// and the report text gathered so far (empty without a reporter; after a crash, with its stack).
std::string CrashModuleFolder();
std::string CrashModuleName();
std::string CrashReportText();

// The program's build date ("Mar  5 2024") and time ("07:08:09") as the report gives them, and the
// build ("velmoria 0.1.0 RelWithDebInfo").
const char* CrashBuildDate();
const char* CrashBuildTime();
const char* CrashBuildName();

// "%04d%02d%02d%02d%02d%02d" of a local time, and the report path built from it.
std::string CrashTimeStamp(const plat::LocalDateTime& t);
std::string CrashReportPath(const std::string& folder, const std::string& name, const plat::LocalDateTime& t);

// The crash-notice text of the message table, the box's title and its text.
constexpr int kCrashNoticeMessage = 1942;
constexpr const char kCrashReportTitle[] = "Quandor(tm) Error Handler";
constexpr const char kCrashBoxText[] =
    "Unexpected program error occured !!!\r\nVelmoria will be shutdown because of unexpected program error. "
    "Please report these errors to Quandor or Game Master.";
