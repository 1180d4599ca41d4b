#include "core/nlib/NFileLog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/api/LocalTime.h"
#include "support/TempWorkFolder.h"
#include "support/platform/FakeWallClock.h"

namespace {

namespace fs = std::filesystem;

class FileLogTest : public testing::Test {
 protected:
  FileLogTest() {
    plat::SetTimeZone("UTC0");
    SetLocal(2020, 10, 7, 12, 34, 56, 789);
  }
  ~FileLogTest() override { plat::SetTimeZone(""); }
  void SetLocal(int y, int mo, int d, int h, int mi, int s, int ms = 0) {
    clock_.SetMs(plat::FromLocal(y, mo, d, h, mi, s) * 1000 + ms);
  }
  std::string Read(const std::string& rel) {
    std::ifstream in(dir_.Host(rel), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  void MakeSized(const std::string& rel, std::uintmax_t size) {
    dir_.Write(rel, std::string());
    fs::resize_file(dir_.Host(rel), size);
  }

  TempWorkFolder dir_;
  plat::ScopedFakeWallClock clock_;
};

TEST_F(FileLogTest, LineFormatAndDailyName) {
  NFileLog log("Log", "net", true);
  ASSERT_TRUE(log.IsOk());
  EXPECT_TRUE(fs::is_directory(dir_.Host("Log")));
  NFileLog::Write(&log, "C:\\src\\net\\Connection.cpp", 12, "code %d for %s", 7, "login");
  std::string expected = std::string("Connection.cpp(12)") + std::string(12, ' ') +
                         " [2020-10-07 12:34:56.789] code 7 for login\n";
  EXPECT_EQ(Read("Log/net(20201007).txt"), expected);
  NFileLog::Write(nullptr, "a.cpp", 1, "nothing");  // null log: nothing
}

TEST_F(FileLogTest, EnabledFlagOnlyGatesWriteIfEnabled) {
  NFileLog log("Log", "net", false);
  EXPECT_FALSE(NFileLog::IsEnabled(&log));
  EXPECT_FALSE(NFileLog::IsEnabled(nullptr));
  NFileLog::WriteIfEnabled(&log, "a.cpp", 1, "skipped");
  EXPECT_FALSE(fs::exists(dir_.Host("Log/net(20201007).txt")));
  log.WriteText("a.cpp", 2, "%s kept as text");
  NFileLog::SetEnabled(&log, true);
  NFileLog::SetEnabled(nullptr, true);
  NFileLog::WriteIfEnabled(&log, "a.cpp", 3, "now %s", "written");
  std::string text = Read("Log/net(20201007).txt");
  EXPECT_NE(text.find("] %s kept as text\n"), std::string::npos);
  EXPECT_NE(text.find("] now written\n"), std::string::npos);
  EXPECT_EQ(text.find("skipped"), std::string::npos);
}

TEST_F(FileLogTest, OpenContinuesOrStartsANewFileBySize) {
  struct Case {
    std::vector<std::uintmax_t> existing;  // sizes of today's files, index 0 upwards
    std::int32_t index;
    std::int32_t bytes;
  };
  const Case cases[] = {
      {{}, 0, 0}, {{100}, 0, 100}, {{3145727}, 0, 3145727}, {{3145728}, 1, 0}, {{3145728, 3145728, 5}, 2, 5},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(n);
    const std::string folder = "L" + std::to_string(n++);
    fs::create_directory(dir_.Host(folder));
    for (std::size_t i = 0; i < c.existing.size(); ++i) {
      char name[64];
      if (i == 0) {
        std::snprintf(name, sizeof name, "%s/net(20201007).txt", folder.c_str());
      } else {
        std::snprintf(name, sizeof name, "%s/net(20201007)-%04zu.txt", folder.c_str(), i);
      }
      MakeSized(name, c.existing[i]);
    }
    NFileLog log(folder, "net", true);
    EXPECT_TRUE(log.IsOk());
    EXPECT_EQ(log.FileIndex(), c.index);
    EXPECT_EQ(log.BytesWritten(), c.bytes);
  }
}

TEST_F(FileLogTest, RollOverOnlyPastThreeMebibytes) {
  // Each line here is 57 bytes of position and time, the text and a line feed.
  const std::string text = "0123456789";
  const std::uintmax_t line = 57 + text.size() + 1;
  MakeSized("Log/net(20201007).txt", 3145728 - 2 * line);
  NFileLog log("Log", "net", true);
  log.WriteText("a.cpp", 1, text.c_str());
  log.WriteText("a.cpp", 1, text.c_str());  // exactly 3,145,728: the file is kept
  EXPECT_EQ(fs::file_size(dir_.Host("Log/net(20201007).txt")), 3145728u);
  EXPECT_EQ(log.FileIndex(), 0);
  log.WriteText("a.cpp", 1, text.c_str());  // one line more: the next write moves on
  EXPECT_EQ(log.FileIndex(), 1);
  EXPECT_EQ(log.BytesWritten(), 0);
  log.WriteText("a.cpp", 1, text.c_str());
  EXPECT_EQ(fs::file_size(dir_.Host("Log/net(20201007)-0001.txt")), line);
}

TEST_F(FileLogTest, FirstWriteAfterMidnightStartsTheNewDay) {
  MakeSized("Log/net(20201007).txt", 3145728);
  SetLocal(2020, 10, 7, 23, 59, 59, 999);
  NFileLog log("Log", "net", true);
  ASSERT_EQ(log.FileIndex(), 1);
  log.WriteText("a.cpp", 1, "late");
  SetLocal(2020, 10, 8, 0, 0, 0, 0);
  log.WriteText("a.cpp", 1, "early");
  EXPECT_NE(Read("Log/net(20201007)-0001.txt").find("late"), std::string::npos);
  EXPECT_NE(Read("Log/net(20201008).txt").find("[2020-10-08 00:00:00.000] early"), std::string::npos);
  EXPECT_EQ(log.FileIndex(), 0);
  EXPECT_EQ(log.MakeFileName(2020, 10, 9, 3), "Log\\net(20201009).txt");  // a new date starts at 0
  EXPECT_EQ(log.MakeFileName(2020, 10, 9, 3), "Log\\net(20201009)-0003.txt");
}

TEST_F(FileLogTest, SweepDeletesOnlyItsOwnOldFiles) {
  const std::vector<std::string> deleted = {"net(20200409).txt", "net(20200409)-0003.txt",
                                            "net(20191231).txt"};
  const std::vector<std::string> kept = {
      "net(20200410).txt", "net(20200410)-0001.txt", "net(20201006).txt", "other(20190101).txt",
      "NET(20190101).txt", "net(2019)junk.txt",      "net(20190101).log", "net.txt"};
  for (const auto& n : deleted) dir_.Write("Log/" + n, std::string("x"));
  for (const auto& n : kept) dir_.Write("Log/" + n, std::string("x"));
  fs::create_directory(dir_.Host("Log/net(20190102).txt"));  // a folder of that name stays
  dir_.Write("outside.txt", std::string("keep"));
  fs::create_symlink(dir_.Host("outside.txt"), dir_.Host("Log/net(20190103).txt"));  // a link stays

  NFileLog log("Log", "net", true);  // 7 October 2020: the cut-off is 10 April 2020
  for (const auto& n : deleted) EXPECT_FALSE(fs::exists(dir_.Host("Log/" + n))) << n;
  for (const auto& n : kept) EXPECT_TRUE(fs::exists(dir_.Host("Log/" + n))) << n;
  EXPECT_TRUE(fs::is_directory(dir_.Host("Log/net(20190102).txt")));
  EXPECT_TRUE(fs::is_symlink(dir_.Host("Log/net(20190103).txt")));
  EXPECT_EQ(Read("outside.txt"), "keep");

  dir_.Write("Log/net(20180101).txt", std::string("x"));
  log.Sweep(366);  // more than a year: nothing
  EXPECT_TRUE(fs::exists(dir_.Host("Log/net(20180101).txt")));
}

TEST_F(FileLogTest, LinkedLogFolderIsNotSwept) {
  fs::create_directory(dir_.Host("real"));
  dir_.Write("real/net(20190101).txt", std::string("x"));
  fs::create_directory_symlink(dir_.Host("real"), dir_.Host("Log"));
  NFileLog log("Log", "net", true);
  EXPECT_TRUE(fs::exists(dir_.Host("real/net(20190101).txt")));
}

TEST_F(FileLogTest, LostFolderIsMadeAgainForTheNextWrite) {
  NFileLog log("Log", "net", true);
  fs::remove_all(dir_.Host("Log"));
  log.WriteText("a.cpp", 1, "lost");
  EXPECT_TRUE(fs::is_directory(dir_.Host("Log")));
  log.WriteText("a.cpp", 1, "kept");
  std::string text = Read("Log/net(20201007).txt");
  EXPECT_EQ(text.find("lost"), std::string::npos);
  EXPECT_NE(text.find("kept"), std::string::npos);
}

TEST_F(FileLogTest, TooManyFilesOfADayFailsTheOpen) {
  fs::create_directory(dir_.Host("Log"));
  for (int i = 1; i <= 9999; ++i) {
    char name[64];
    std::snprintf(name, sizeof name, "Log/net(20201007)-%04d.txt", i);
    std::ofstream(dir_.Host(name)).put('x');
  }
  MakeSized("Log/net(20201007).txt", 1);
  MakeSized("Log/net(20201007)-9999.txt", 3145728);
  NFileLog log("Log", "net", true);
  EXPECT_FALSE(log.IsOk());
  EXPECT_EQ(log.FileIndex(), 10000);
}

TEST_F(FileLogTest, LinesFromManyThreadsNeverInterleave) {
  NFileLog log("Log", "net", true);
  std::vector<std::thread> writers;
  for (int t = 0; t < 4; ++t)
    writers.emplace_back([&log, t] {
      for (int i = 0; i < 200; ++i) NFileLog::Write(&log, "w.cpp", t, "thread %d line %d end", t, i);
    });
  for (auto& w : writers) w.join();
  std::istringstream lines(Read("Log/net(20201007).txt"));
  std::string line;
  int count = 0;
  while (std::getline(lines, line)) {
    ++count;
    // "w.cpp(N)" padded to 30, the time, then one whole message.
    EXPECT_EQ(line.compare(0, 6, "w.cpp("), 0) << line;
    EXPECT_EQ(line.substr(30, 27), " [2020-10-07 12:34:56.789] ") << line;
    EXPECT_EQ(line.compare(57, 7, "thread "), 0) << line;
    EXPECT_EQ(line.find("thread", 58), std::string::npos) << line;
    EXPECT_EQ(line.compare(line.size() - 4, 4, " end"), 0) << line;
  }
  EXPECT_EQ(count, 800);
  EXPECT_EQ(log.BytesWritten(), static_cast<std::int32_t>(fs::file_size(dir_.Host("Log/net(20201007).txt"))));
}

}  // namespace
