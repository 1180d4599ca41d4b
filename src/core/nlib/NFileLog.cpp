#include "core/nlib/NFileLog.h"

#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/api/FileSystem.h"
#include "platform/api/LocalTime.h"

namespace {

constexpr std::size_t kMessageSize = 2048;
constexpr std::size_t kPositionMax = 259;

const char* BaseName(const char* path) {
  if (!path) return "";
  const char* cut = path;
  for (const char* p = path; *p; ++p)
    if (*p == '\\' || *p == '/') cut = p + 1;
  return cut;
}

}  // namespace

NFileLog::NFileLog(const std::string& folderName, const std::string& logName, bool enabled)
    : enabled_(enabled), folderPath_(folderName), logName_(logName) {
  ok_ = Open();
}

std::string NFileLog::Stem(int year, int month, int day) const {
  char date[32];
  std::snprintf(date, sizeof date, "(%04d%02d%02d)", year, month, day);
  return logName_ + date;
}

std::string NFileLog::FileName(int year, int month, int day, std::int32_t index) const {
  std::string name = folderPath_ + "\\" + Stem(year, month, day);
  if (index == 0) return name + ".txt";
  char suffix[32];
  std::snprintf(suffix, sizeof suffix, "-%04d.txt", index);
  return name + suffix;
}

std::string NFileLog::MakeFileName(int year, int month, int day, std::int32_t index) {
  NSyncObject sync(lock_);
  if (year != year_ || month != month_ || day != day_) {
    year_ = year;
    month_ = month;
    day_ = day;
    fileIndex_ = 0;
    bytesWritten_ = 0;
    index = 0;
  }
  return FileName(year, month, day, index);
}

std::int32_t NFileLog::FindLastFile() {
  std::int32_t first = 0;
  while (first <= kFileLogMaxIndex + 1 && plat::Exists(FileName(year_, month_, day_, first))) ++first;
  const std::int32_t last = first - 1;
  if (last >= 0) {
    auto f = plat::OpenForRead(FileName(year_, month_, day_, last));
    if (f) {
      std::uint64_t size = f->Size();
      if (size < static_cast<std::uint64_t>(kFileLogRollOverBytes)) {
        bytesWritten_ = static_cast<std::int32_t>(size);
        return last;
      }
    }
  }
  bytesWritten_ = 0;
  return first;
}

bool NFileLog::Open() {
  plat::CreateFolder(folderPath_);
  plat::LocalDateTime today = plat::LocalNow();
  year_ = today.year;
  month_ = today.month;
  day_ = today.day;
  Sweep(kFileLogKeepDays);
  fileIndex_ = FindLastFile();
  return fileIndex_ <= kFileLogMaxIndex;
}

bool NFileLog::IsOwnFile(const std::string& name) const {
  // "<log>(YYYYMMDD).txt" or "<log>(YYYYMMDD)-NNNN.txt", the log name compared exactly.
  const std::size_t n = logName_.size();
  if (name.size() < n + 14 || name.compare(0, n, logName_) != 0 || name[n] != '(' || name[n + 9] != ')')
    return false;
  for (std::size_t i = n + 1; i < n + 9; ++i)
    if (!std::isdigit(static_cast<unsigned char>(name[i]))) return false;
  std::string rest = name.substr(n + 10);
  if (rest == ".txt") return true;
  if (rest.size() != 9 || rest[0] != '-' || rest.compare(5, 4, ".txt") != 0) return false;
  for (std::size_t i = 1; i < 5; ++i)
    if (!std::isdigit(static_cast<unsigned char>(rest[i]))) return false;
  return true;
}

void NFileLog::Sweep(int ageDays) {
  if (ageDays > 365 || ageDays < 0) return;
  // A log folder that is itself a symbolic link is not swept.
  std::vector<plat::FolderEntry> self;
  if (!plat::FindFiles(folderPath_, self) || self.size() != 1 || self[0].isLink || !self[0].isFolder) return;

  const std::int64_t cutOffTime =
      plat::WallClock().NowUnixMs() / 1000 - static_cast<std::int64_t>(ageDays) * 86400;
  plat::LocalDateTime cut;
  if (!plat::ToLocal(cutOffTime, cut)) return;
  const std::string cutOffName = Stem(cut.year, cut.month, cut.day);

  std::vector<plat::FolderEntry> entries;
  if (!plat::FindFiles(folderPath_ + "\\" + logName_ + "*.*", entries)) return;
  for (const plat::FolderEntry& e : entries) {
    if (e.isFolder || e.isLink || !IsOwnFile(e.name)) continue;
    if (e.name.compare(0, cutOffName.size(), cutOffName) < 0) plat::DeleteFile(folderPath_ + "\\" + e.name);
  }
}

void NFileLog::WriteLine(const char* sourceFile, int line, const char* text) {
  char position[kPositionMax + 1];
  std::snprintf(position, sizeof position, "%s(%d)", BaseName(sourceFile), line);

  NSyncObject sync(lock_);
  plat::LocalDateTime now = plat::LocalNow();
  if (now.year != year_ || now.month != month_ || now.day != day_) {
    year_ = now.year;
    month_ = now.month;
    day_ = now.day;
    fileIndex_ = 0;
    bytesWritten_ = 0;
  }
  auto f = plat::OpenForAppend(FileName(year_, month_, day_, fileIndex_));
  if (!f) {
    plat::CreateFolder(folderPath_);  // so that a later write can succeed
    return;
  }
  char head[kPositionMax + 64];
  int n = std::snprintf(head, sizeof head, "%-30s [%02d-%02d-%02d %02d:%02d:%02d.%03d] ", position, now.year,
                        now.month, now.day, now.hour, now.minute, now.second, now.millisecond);
  if (n < 0 || static_cast<std::size_t>(n) >= sizeof head) return;
  std::string out(head, static_cast<std::size_t>(n));
  out += text;
  out += '\n';
  if (!f->Write(out.data(), out.size())) return;
  bytesWritten_ += static_cast<std::int32_t>(out.size());
  if (bytesWritten_ > kFileLogRollOverBytes) {
    ++fileIndex_;
    bytesWritten_ = 0;
  }
}

void NFileLog::Write(NFileLog* log, const char* sourceFile, int line, const char* format, ...) {
  if (!log) return;
  char message[kMessageSize];
  va_list args;
  va_start(args, format);
  std::vsnprintf(message, sizeof message, format, args);
  va_end(args);
  log->WriteLine(sourceFile, line, message);
}

void NFileLog::WriteIfEnabled(NFileLog* log, const char* sourceFile, int line, const char* format, ...) {
  if (!log || !log->enabled_) return;
  char message[kMessageSize];
  va_list args;
  va_start(args, format);
  std::vsnprintf(message, sizeof message, format, args);
  va_end(args);
  log->WriteLine(sourceFile, line, message);
}

void NFileLog::WriteText(const char* sourceFile, int line, const char* text) {
  WriteLine(sourceFile, line, text ? text : "");
}
