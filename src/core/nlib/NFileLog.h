#pragma once
// Timestamped lines in one text file per day, "<folder>\<log>(YYYYMMDD).txt" under the working folder,
// continued in "<log>(YYYYMMDD)-0001.txt" and so on once a file passes 3 MiB. Opening the log deletes
// its own files older than 180 days (never another file, never through a symbolic link). Every write
// opens and closes its file under the log's lock, so lines from several threads never interleave.
#include <atomic>
#include <cstdint>
#include <string>

#include "core/nlib/NSyncObject.h"

constexpr std::int32_t kFileLogRollOverBytes = 0x300000;
constexpr int kFileLogKeepDays = 180;
constexpr int kFileLogMaxIndex = 9999;

class NFileLog {
 public:
  NFileLog(const std::string& folderName, const std::string& logName, bool enabled);
  virtual ~NFileLog() = default;
  NFileLog(const NFileLog&) = delete;
  NFileLog& operator=(const NFileLog&) = delete;

  bool IsOk() const { return ok_; }

  // Null-safe writers; the format is the caller's own literal (data texts go in as "%s" values).
  static void Write(NFileLog* log, const char* sourceFile, int line, const char* format, ...)
      __attribute__((format(printf, 4, 5)));
  static void WriteIfEnabled(NFileLog* log, const char* sourceFile, int line, const char* format, ...)
      __attribute__((format(printf, 4, 5)));
  void WriteText(const char* sourceFile, int line, const char* text);
  static bool IsEnabled(const NFileLog* log) { return log && log->enabled_.load(); }
  static void SetEnabled(NFileLog* log, bool value) {
    if (log) log->enabled_ = value;
  }

  // The index Open would choose for the stored date (setting the bytes written as it does).
  std::int32_t FindLastFile();
  // The file name of that date and index; a date other than the stored one is stored, with index and
  // bytes written reset and index 0 used.
  std::string MakeFileName(int year, int month, int day, std::int32_t index);
  // Deletes this log's files dated before (today - ageDays); nothing for an age above 365.
  void Sweep(int ageDays);

  const std::string& FolderPath() const { return folderPath_; }
  std::int32_t FileIndex() const { return fileIndex_; }
  std::int32_t BytesWritten() const { return bytesWritten_; }
  std::string CurrentFileName() const { return FileName(year_, month_, day_, fileIndex_); }
  // "<log>(YYYYMMDD)" of a date.
  std::string Stem(int year, int month, int day) const;

 private:
  bool Open();
  std::string FileName(int year, int month, int day, std::int32_t index) const;
  bool IsOwnFile(const std::string& name) const;
  void WriteLine(const char* sourceFile, int line, const char* text);

  bool ok_ = false;
  std::atomic<bool> enabled_;
  NCriticalSection lock_;
  std::string folderPath_;
  std::string logName_;
  int year_ = 0, month_ = 0, day_ = 0;
  std::int32_t fileIndex_ = 0;
  std::int32_t bytesWritten_ = 0;
};
