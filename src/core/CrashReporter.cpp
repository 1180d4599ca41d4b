#include "core/CrashReporter.h"

#include <cstdio>
#include <cstring>

#include "core/BuildInfo.h"
#include "core/ErrorBox.h"
#include "core/MsgStringTable.h"
#include "platform/api/MessageBox.h"

namespace {

constexpr std::size_t kMaxLine = 2047;

// Fixed storage that the handler writes into: the texts are appended while they fit and cut where
// they do not. Nothing here allocates or calls anything but memcpy.
class FixedText {
 public:
  FixedText(char* buffer, std::size_t capacity) : buffer_(buffer), capacity_(capacity) { Clear(); }
  void Clear() {
    size_ = 0;
    buffer_[0] = '\0';
  }
  void Add(const char* text) { Add(text, std::strlen(text)); }
  void Add(const char* text, std::size_t n) {
    if (n > capacity_ - 1 - size_) n = capacity_ - 1 - size_;
    std::memcpy(buffer_ + size_, text, n);
    size_ += n;
    buffer_[size_] = '\0';
  }
  void AddDecimal(long long value, int width = 0) {
    char digits[24];
    int n = 0;
    unsigned long long v = value < 0 ? 0ull - static_cast<unsigned long long>(value) : value;
    do {
      digits[n++] = static_cast<char>('0' + v % 10);
      v /= 10;
    } while (v);
    while (n < width && n < static_cast<int>(sizeof digits)) digits[n++] = '0';
    if (value < 0) Add("-", 1);
    while (n > 0) Add(&digits[--n], 1);
  }
  void AddHex(std::uintptr_t value) {
    char digits[2 + 2 * sizeof value];
    digits[0] = '0';
    digits[1] = 'x';
    for (std::size_t i = 0; i < 2 * sizeof value; ++i)
      digits[2 + i] = "0123456789abcdef"[(value >> (4 * (2 * sizeof value - 1 - i))) & 0xF];
    Add(digits, sizeof digits);
  }
  void AddLine(const char* text) {
    Add(text);
    Add("\r\n", 2);
  }
  const char* Data() const { return buffer_; }
  std::size_t Size() const { return size_; }

 private:
  char* buffer_;
  std::size_t capacity_;
  std::size_t size_ = 0;
};

// Days since 1970-01-01 of a civil date, and back (proleptic Gregorian calendar).
long long DaysFromCivil(long long y, unsigned m, unsigned d) {
  y -= m <= 2;
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<long long>(doe) - 719468;
}

plat::LocalDateTime CivilFromSeconds(long long seconds) {
  long long days = seconds / 86400, rest = seconds % 86400;
  if (rest < 0) rest += 86400, --days;
  const long long z = days + 719468;
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  plat::LocalDateTime t;
  t.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  t.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  t.year = static_cast<int>(static_cast<long long>(yoe) + era * 400 + (t.month <= 2));
  t.hour = static_cast<int>(rest / 3600);
  t.minute = static_cast<int>(rest / 60 % 60);
  t.second = static_cast<int>(rest % 60);
  return t;
}

long long FloorDiv(long long a, long long b) {
  return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// Storage of the reporter: filled when it is installed, read by the handler.
char g_folder[4096];
char g_name[256];
char g_notice[kMaxLine + 1];
char g_reportBuffer[32 * 1024];
char g_pathBuffer[4096 + 256 + 32];
FixedText g_report(g_reportBuffer, sizeof g_reportBuffer);
long long g_localOffsetSeconds = 0;  // local time minus UTC when the reporter was installed

class CCrashReporter {
 public:
  explicit CCrashReporter(CrashDumpCallback callback) : callback_(callback) {
    g_report.Clear();
    g_folder[0] = g_name[0] = '\0';
    std::string path = plat::ExecutablePath();
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return;  // no folder to write beside: no handler
    name_ = path.substr(slash + 1);
    folder_ = path.substr(0, slash);
    // A program name without an extension (the usual case here) is kept whole.
    std::size_t dot = name_.rfind('.');
    if (dot != std::string::npos && dot > 0) name_.resize(dot);
    if (folder_.size() >= sizeof g_folder || name_.size() >= sizeof g_name) return;
    std::memcpy(g_folder, folder_.c_str(), folder_.size() + 1);
    std::memcpy(g_name, name_.c_str(), name_.size() + 1);
    // The handler cannot read the time zone: the offset of local time is taken now.
    const std::int64_t now = FloorDiv(plat::WallClock().NowUnixMs(), 1000);
    plat::LocalDateTime local;
    if (plat::ToLocal(now, local))
      g_localOffsetSeconds =
          DaysFromCivil(local.year, static_cast<unsigned>(local.month), static_cast<unsigned>(local.day)) *
              86400 +
          local.hour * 3600 + local.minute * 60 + local.second - now;
    RefreshCrashNotice();
    CrashBuildName();  // made now: the handler only reads it
    plat::OpenCrashReportSlot(folder_, name_);
    hooked_ = plat::InstallCrashHandler(&CrashExceptionFilter);
  }
  ~CCrashReporter() {
    if (hooked_) plat::RemoveCrashHandler();
    plat::CloseCrashReportSlot();
    g_report.Clear();
  }

  // Runs inside the signal handler: fixed storage and signal-safe calls only.
  int Filter(const plat::CrashInfo& info) {
    if (!plat::CrashReportSlotOpen()) return 0;
    const long long now = FloorDiv(plat::WallClock().NowUnixMs(), 1000);
    const plat::LocalDateTime t = CivilFromSeconds(now + g_localOffsetSeconds);
    FixedText path(g_pathBuffer, sizeof g_pathBuffer);
    path.Add(g_folder);
    path.Add("/");
    path.Add(g_name);
    path.Add(".");
    path.AddDecimal(t.year, 4);
    path.AddDecimal(t.month, 2);
    path.AddDecimal(t.day, 2);
    path.AddDecimal(t.hour, 2);
    path.AddDecimal(t.minute, 2);
    path.AddDecimal(t.second, 2);
    path.Add(".dmp");

    g_report.AddLine(g_notice);
    g_report.AddLine("");
    g_report.Add("build date: ");
    g_report.AddLine(CrashBuildDate());
    g_report.Add("build time: ");
    g_report.AddLine(CrashBuildTime());
    g_report.AddLine(path.Data());
    g_report.Add("signal: ");
    g_report.Add(plat::CrashSignalName(info.signal));
    g_report.Add(" (");
    g_report.AddDecimal(info.signal);
    g_report.Add("), code ");
    g_report.AddDecimal(info.code);
    g_report.AddLine("");
    g_report.Add("address: ");
    if (info.sentByProcess)
      g_report.Add("none (the signal was sent by a process)");
    else
      g_report.AddHex(info.address);
    g_report.AddLine("");
    if (info.instruction) {
      g_report.Add("instruction: ");
      g_report.AddHex(info.instruction);
      g_report.AddLine("");
    }
    g_report.Add("thread: ");
    g_report.AddDecimal(info.threadId);
    g_report.Add(" \"");
    g_report.Add(info.threadName);
    g_report.Add(info.mainThread ? "\" (main thread)" : "\"");
    g_report.AddLine("");
    g_report.Add("build: ");
    g_report.AddLine(CrashBuildName());
    g_report.AddLine("stack:");
    bool written = plat::WriteCrashReportSlot(g_report.Data(), g_report.Size());
    plat::WriteCrashBacktrace();
    // The box (on stderr by default) shows the whole report, the stack as the file has it.
    g_report.Add(plat::CrashBacktraceText());
    written = plat::FinishCrashReportSlot(path.Data()) && written;
    if (callback_) callback_();
    plat::ShowCrashReportBox(kCrashReportTitle, g_report.Data());
    // Where the report went, last, where the player sees it.
    if (written) {
      static const char kSaved[] = "velmoria: the crash report was written to ";
      plat::WriteCrashStderr(kSaved, sizeof kSaved - 1);
      plat::WriteCrashStderr(path.Data(), path.Size());
      plat::WriteCrashStderr("\n", 1);
    } else {
      static const char kLost[] = "velmoria: the crash report could not be written\n";
      plat::WriteCrashStderr(kLost, sizeof kLost - 1);
    }
    return written ? 1 : 0;
  }

  void AddLine(std::string line) {
    if (line.size() > kMaxLine) line.resize(kMaxLine);
    g_report.AddLine(line.c_str());
  }

  const std::string& Folder() const { return folder_; }
  const std::string& Name() const { return name_; }

 private:
  CrashDumpCallback callback_;
  std::string folder_;
  std::string name_;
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

void RefreshCrashNotice() {
  std::string notice = FormatDataTemplate(GetMessageText(kCrashNoticeMessage), "", {});
  if (notice.size() > kMaxLine) notice.resize(kMaxLine);
  std::memcpy(g_notice, notice.c_str(), notice.size() + 1);
}

void AddReportLine(std::string_view tmpl, std::string_view declared,
                   std::initializer_list<TemplateArg> args) {
  if (g_reporter) g_reporter->AddLine(FormatDataTemplate(tmpl, declared, args));
}

int CrashExceptionFilter(const plat::CrashInfo& info) {
  return g_reporter ? g_reporter->Filter(info) : 0;
}

std::string ShowUnseenCrashReport() {
  if (!g_reporter || g_reporter->Folder().empty()) return std::string();
  const std::string path = plat::TakeUnseenCrashReport(g_reporter->Folder(), g_reporter->Name());
  if (path.empty()) return path;
  const std::string text = std::string(kCrashBoxText) + "\r\n\r\n" + path;
  if (plat::MessageBoxPort().Show(kCrashReportTitle, text, plat::kMbOk, false) == plat::kIdNotShown)
    QueueDrawnBox(kCrashReportTitle, text);
  return path;
}

std::string CrashModuleFolder() {
  return g_reporter ? g_reporter->Folder() : std::string();
}
std::string CrashModuleName() {
  return g_reporter ? g_reporter->Name() : std::string();
}
std::string CrashReportText() {
  return g_reporter ? std::string(g_report.Data(), g_report.Size()) : std::string();
}

const char* CrashBuildDate() {
  return __DATE__;
}
const char* CrashBuildTime() {
  return __TIME__;
}
const char* CrashBuildName() {
  static char name[128];
  if (!name[0]) std::snprintf(name, sizeof name, "velmoria %s %s", ProgramVersion(), ProgramBuildType());
  return name;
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
