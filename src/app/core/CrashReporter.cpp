#include "app/core/CrashReporter.h"

#include <cstdio>
#include <memory>
#include <mutex>

#include "platform/api/Crash.h"
#include "app/core/MsgStringTable.h"

namespace {

constexpr std::size_t kMaxLine = 2047;

class CCrashReporter {
 public:
  explicit CCrashReporter(CrashDumpCallback callback) : callback_(callback) {
    std::string path = plat::ExecutablePath();
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return;  // no folder to write beside: no handler
    name_ = path.substr(slash + 1);
    folder_ = path.substr(0, slash);
    // A program name without an extension (the usual case here) is kept whole.
    std::size_t dot = name_.rfind('.');
    if (dot != std::string::npos && dot > 0) name_.resize(dot);
    hooked_ = plat::InstallCrashHandler(&CrashExceptionFilter);
  }
  ~CCrashReporter() {
    if (hooked_) plat::RemoveCrashHandler();
  }

  int Filter() {
    plat::LocalDateTime now = plat::LocalNow();
    std::string path = CrashReportPath(folder_, name_, now);
    // The file is created anew; a symbolic link planted at its name is not followed (the write fails).
    if (!plat::WriteCrashReportFile(path.c_str(), "", 0)) return 0;
    AddLine(FormatDataTemplate(GetMessageText(kCrashNoticeMessage), "", {}));
    AddLine("");
    AddLine(FormatDataTemplate("build date: %s", "s", {CrashBuildDate()}));
    AddLine(FormatDataTemplate("build time: %s", "s", {CrashBuildTime()}));
    AddLine(path);
    int result = plat::WriteCrashReportFile(path.c_str(), report_.data(), report_.size()) ? 1 : 0;
    if (callback_) callback_();
    if (!report_.empty()) plat::ShowCrashReportBox(kCrashReportTitle, report_.c_str());
    return result;
  }

  void AddLine(std::string line) {
    if (line.size() > kMaxLine) line.resize(kMaxLine);
    report_ += line;
    report_ += "\r\n";
  }

  const std::string& Folder() const { return folder_; }
  const std::string& Name() const { return name_; }
  const std::string& Report() const { return report_; }

 private:
  CrashDumpCallback callback_;
  std::string folder_;
  std::string name_;
  std::string report_;
  bool hooked_ = false;
};

CCrashReporter* g_reporter = nullptr;

}  // namespace

bool InstallCrashReporter(CrashDumpCallback callback) {
  if (g_reporter) return false;
  g_reporter = new CCrashReporter(callback);
  return true;
}

void RemoveCrashReporter() {
  delete g_reporter;
  g_reporter = nullptr;
}

bool CrashReporterInstalled() {
  return g_reporter != nullptr;
}

void AddReportLine(std::string_view tmpl, std::string_view declared,
                   std::initializer_list<TemplateArg> args) {
  if (g_reporter) g_reporter->AddLine(FormatDataTemplate(tmpl, declared, args));
}

int CrashExceptionFilter(int) {
  return g_reporter ? g_reporter->Filter() : 0;
}

std::string CrashModuleFolder() {
  return g_reporter ? g_reporter->Folder() : std::string();
}
std::string CrashModuleName() {
  return g_reporter ? g_reporter->Name() : std::string();
}
std::string CrashReportText() {
  return g_reporter ? g_reporter->Report() : std::string();
}

const char* CrashBuildDate() {
  return __DATE__;
}
const char* CrashBuildTime() {
  return __TIME__;
}

std::string CrashTimeStamp(const plat::LocalDateTime& t) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d%02d%02d%02d%02d%02d", t.year, t.month, t.day, t.hour, t.minute,
                t.second);
  return buf;
}

std::string CrashReportPath(const std::string& folder, const std::string& name,
                            const plat::LocalDateTime& t) {
  return folder + "/" + name + "." + CrashTimeStamp(t) + ".dmp";
}
