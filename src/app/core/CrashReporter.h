#pragma once
// The crash reporter: installed first at start-up and removed last. On a fatal signal it writes a short
// text report beside the program, named "<folder>/<program>.<YYYYMMDDhhmmss>.dmp", and shows the
// report box. The report holds no memory contents (core dumps stay off) and no account or password:
// only the crash notice of the message table, the build date and time, and the report's own path.
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/api/LocalTime.h"
#include "app/core/TextTemplate.h"

using CrashDumpCallback = void (*)();

// False when a reporter is installed already; otherwise installs one (and the signal handler when the
// program's path has a folder) and answers true.
bool InstallCrashReporter(CrashDumpCallback callback);
// Deletes the reporter and restores the signal dispositions it replaced.
void RemoveCrashReporter();
bool CrashReporterInstalled();

// Appends one line (the template formatted with the declared values, cut to 2047 bytes) and "\r\n" to
// the report text. Templates that come from data go through the data-template formatter, so a
// conversion they hold is never fed values it does not match.
void AddReportLine(std::string_view tmpl, std::string_view declared = "",
                   std::initializer_list<TemplateArg> args = {});

// The filter run on the crashing thread: 1 when the report file was written, 0 otherwise.
int CrashExceptionFilter(int signal);

// What the reporter knows (tests): the folder and the program name it took from the program's path,
// and the report text gathered so far (empty without a reporter).
std::string CrashModuleFolder();
std::string CrashModuleName();
std::string CrashReportText();

// The program's build date ("Mar  5 2024") and time ("07:08:09") as the report gives them.
const char* CrashBuildDate();
const char* CrashBuildTime();

// "%04d%02d%02d%02d%02d%02d" of a local time, and the report path built from it.
std::string CrashTimeStamp(const plat::LocalDateTime& t);
std::string CrashReportPath(const std::string& folder, const std::string& name, const plat::LocalDateTime& t);

// The crash-notice text of the message table and the report box's title.
constexpr int kCrashNoticeMessage = 1942;
constexpr const char kCrashReportTitle[] = "Quandor(tm) Error Handler";
