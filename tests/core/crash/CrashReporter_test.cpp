#include "core/CrashReporter.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/ClientInfo.h"
#include "core/MsgStringTable.h"
#include "platform/api/Crash.h"
#include "platform/api/LocalTime.h"
#include "platform/api/Thread.h"
#include "platform/headless/RecordingMessageBoxPort.h"
#include "support/ScopedValue.h"
#include "support/TempWorkFolder.h"
#include "support/platform/FakeWallClock.h"

namespace {

std::vector<std::string> g_boxes;
int g_callbacks = 0;
void RecordBox(const char* title, const char* text) {
  g_boxes.push_back(std::string(title) + "|" + text);
}
void CountCallback() {
  ++g_callbacks;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

class CrashReporterTest : public testing::Test {
 protected:
  CrashReporterTest() : clock_(0) {
    plat::SetTimeZone("UTC0");
    clock_.SetSeconds(plat::FromLocal(2024, 3, 5, 7, 8, 9));
    g_boxes.clear();
    g_callbacks = 0;
    plat::SetCrashReportBox(&RecordBox);
    texts_.assign(2000, nullptr);
    texts_[kCrashNoticeMessage] = "The client stopped. %s %n";
    SetBuiltinMessageTable(texts_.data(), texts_.size());
    LoadMessageTable();
  }
  ~CrashReporterTest() override {
    RemoveCrashReporter();
    plat::SetExecutablePathForTests("");
    plat::SetCrashReportBox(nullptr);
    SetBuiltinMessageTable(nullptr, 0);
    ResetMessageTable();
    ResetClientInfo();
    plat::SetTimeZone("");
  }
  ScopedValue<int> service_{ServiceType, 0};
  TempWorkFolder dir_;
  plat::ScopedFakeWallClock clock_;
  std::vector<const char*> texts_;
};

TEST_F(CrashReporterTest, ReportPathFromProgramNameAndLocalTime) {
  plat::LocalDateTime t;
  t.year = 2024, t.month = 3, t.day = 5, t.hour = 7, t.minute = 8, t.second = 9;
  EXPECT_EQ(CrashTimeStamp(t), "20240305070809");
  EXPECT_EQ(CrashReportPath("/game", "Client", t), "/game/Client.20240305070809.dmp");
}

TEST_F(CrashReporterTest, ModuleFolderAndName) {
  struct Case {
    const char* exe;
    const char* folder;
    const char* name;
    bool hooked;
  };
  const Case cases[] = {
      {"/opt/game/Client.exe", "/opt/game", "Client", true},
      {"/opt/game/velmoria", "/opt/game", "velmoria", true},
      {"/opt/game.d/velmoria", "/opt/game.d", "velmoria", true},
      {"velmoria", "", "", false},  // no folder: no handler
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.exe);
    plat::SetExecutablePathForTests(c.exe);
    ASSERT_TRUE(InstallCrashReporter(nullptr));
    EXPECT_FALSE(InstallCrashReporter(nullptr));  // one reporter at a time
    EXPECT_EQ(CrashModuleFolder(), c.folder);
    EXPECT_EQ(CrashModuleName(), c.name);
    EXPECT_EQ(plat::CrashHandlerInstalled(), c.hooked);
    RemoveCrashReporter();
    EXPECT_FALSE(plat::CrashHandlerInstalled());
    EXPECT_FALSE(CrashReporterInstalled());
  }
}

plat::CrashInfo SegvAt(std::uintptr_t address) {
  plat::CrashInfo info;
  info.signal = SIGSEGV;
  info.code = 1;
  info.address = address;
  info.instruction = 0x401234;
  info.threadId = 4242;
  info.mainThread = true;
  std::strcpy(info.threadName, "velmoria");
  return info;
}

std::vector<std::string> FilesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folder))
    names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST_F(CrashReporterTest, FilterWritesTheReportAndShowsTheBox) {
  plat::SetExecutablePathForTests(dir_.Host("velmoria"));
  ASSERT_TRUE(InstallCrashReporter(&CountCallback));
  EXPECT_TRUE(CrashReportText().empty());
  EXPECT_EQ(FilesIn(dir_.Path()).size(), 1u) << "the report file is opened when the reporter is installed";
  EXPECT_EQ(CrashExceptionFilter(SegvAt(0x10)), 1);

  const std::string path = dir_.Host("velmoria.20240305070809.dmp");
  const std::string expected = std::string("The client stopped. %s %n\r\n") + "\r\n" +
                               "build date: " + CrashBuildDate() + "\r\n" +
                               "build time: " + CrashBuildTime() + "\r\n" + path + "\r\n" +
                               "signal: SIGSEGV (11), code 1\r\n"
                               "address: 0x0000000000000010\r\n"
                               "instruction: 0x0000000000401234\r\n"
                               "thread: 4242 \"velmoria\" (main thread)\r\n"
                               "build: " +
                               CrashBuildName() +
                               "\r\n"
                               "stack:\r\n";
  const std::string text = CrashReportText();
  ASSERT_EQ(text.compare(0, expected.size(), expected), 0) << text;
  const std::string file = ReadFile(path);
  ASSERT_EQ(file.compare(0, expected.size(), expected), 0) << file;
  // The stack follows, one frame a line, the same in the file and in the text the box shows.
  EXPECT_GE(std::count(file.begin() + static_cast<std::ptrdiff_t>(expected.size()), file.end(), '\n'), 3);
  EXPECT_EQ(text, file);
  EXPECT_EQ(FilesIn(dir_.Path()), std::vector<std::string>{"velmoria.20240305070809.dmp"});
  EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::others_read,
            std::filesystem::perms::none);
  EXPECT_TRUE(
      testing::internal::RE::FullMatch(CrashBuildDate(), "[A-Z][a-z][a-z] [ 123][0-9] [0-9][0-9][0-9][0-9]"));
  EXPECT_TRUE(testing::internal::RE::FullMatch(CrashBuildTime(), "[0-9][0-9]:[0-9][0-9]:[0-9][0-9]"));
  EXPECT_EQ(g_callbacks, 1);
  ASSERT_EQ(g_boxes.size(), 1u);
  EXPECT_EQ(g_boxes[0], std::string(kCrashReportTitle) + "|" + file);
  EXPECT_EQ(CrashExceptionFilter(SegvAt(0)), 0) << "one report per reporter";
}

TEST_F(CrashReporterTest, SignalSentByAProcessHasNoAddressAndTheNameIsLocalTime) {
  plat::SetTimeZone("KST-9");
  plat::SetExecutablePathForTests(dir_.Host("velmoria"));
  ASSERT_TRUE(InstallCrashReporter(nullptr));
  plat::CrashInfo info = SegvAt(0x10);
  info.signal = SIGABRT;
  info.code = -6;
  info.sentByProcess = true;
  info.instruction = 0;
  info.mainThread = false;
  std::strcpy(info.threadName, "loader");
  EXPECT_EQ(CrashExceptionFilter(info), 1);
  const std::string report = ReadFile(dir_.Host("velmoria.20240305160809.dmp"));  // 07:08:09 UTC is 16:08 KST
  EXPECT_NE(report.find("signal: SIGABRT (6), code -6\r\naddress: none (the signal was sent by a process)\r\n"
                        "thread: 4242 \"loader\"\r\n"),
            std::string::npos)
      << report;
}

TEST_F(CrashReporterTest, NoFileMeansNoLinesAndNoBox) {
  plat::SetExecutablePathForTests(dir_.Host("missing-folder/velmoria"));
  ASSERT_TRUE(InstallCrashReporter(&CountCallback));
  EXPECT_EQ(CrashExceptionFilter(SegvAt(0)), 0);
  EXPECT_TRUE(CrashReportText().empty());
  EXPECT_TRUE(g_boxes.empty());
  EXPECT_EQ(g_callbacks, 0);
}

TEST_F(CrashReporterTest, PlantedLinkIsReplacedNotFollowed) {
  plat::SetExecutablePathForTests(dir_.Host("velmoria"));
  dir_.Write("victim.txt", std::string("keep"));
  std::filesystem::create_symlink(dir_.Host("victim.txt"), dir_.Host("velmoria.20240305070809.dmp"));
  ASSERT_TRUE(InstallCrashReporter(nullptr));
  EXPECT_EQ(CrashExceptionFilter(SegvAt(0)), 1);
  EXPECT_EQ(ReadFile(dir_.Host("victim.txt")), "keep");
  EXPECT_FALSE(std::filesystem::is_symlink(dir_.Host("velmoria.20240305070809.dmp")));
}

TEST_F(CrashReporterTest, ReportFileOfANormalRunIsRemovedAndStaleOnesToo) {
  plat::SetExecutablePathForTests(dir_.Host("velmoria"));
  // Report files of a process that no longer runs go; that of a running one stays.
  dir_.Write(".velmoria.999999999.crash", std::string());
  const std::string running = ".velmoria." + std::to_string(getppid()) + ".crash";
  dir_.Write(running, std::string());
  ASSERT_TRUE(InstallCrashReporter(nullptr));
  const std::string own = ".velmoria." + std::to_string(getpid()) + ".crash";
  std::vector<std::string> both{own, running};
  std::sort(both.begin(), both.end());
  EXPECT_EQ(FilesIn(dir_.Path()), both);
  RemoveCrashReporter();
  EXPECT_EQ(FilesIn(dir_.Path()), std::vector<std::string>{running});
}

TEST_F(CrashReporterTest, NextStartShowsTheNewestReportOnce) {
  plat::SetExecutablePathForTests(dir_.Host("velmoria"));
  plat::ScopedMessageBoxRecorder boxes;
  ASSERT_TRUE(InstallCrashReporter(nullptr));
  EXPECT_EQ(ShowUnseenCrashReport(), "");
  dir_.Write("velmoria.20240101000000.dmp", std::string("old"));
  dir_.Write("velmoria.20240305070809.dmp", std::string("new"));
  dir_.Write("other.20250101000000.dmp", std::string("another program's"));
  dir_.Write("velmoria.2025.dmp", std::string("not a report name"));
  EXPECT_EQ(ShowUnseenCrashReport(), dir_.Host("velmoria.20240305070809.dmp"));
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].title, kCrashReportTitle);
  EXPECT_EQ(boxes.shown[0].text,
            std::string(kCrashBoxText) + "\r\n\r\n" + dir_.Host("velmoria.20240305070809.dmp"));
  EXPECT_EQ(ShowUnseenCrashReport(), "") << "shown once";
  dir_.Write("velmoria.20240401000000.dmp", std::string("newer"));
  EXPECT_EQ(ShowUnseenCrashReport(), dir_.Host("velmoria.20240401000000.dmp"));
  EXPECT_EQ(boxes.shown.size(), 2u);
  RemoveCrashReporter();
  EXPECT_EQ(ShowUnseenCrashReport(), "") << "no reporter";
}

TEST_F(CrashReporterTest, AddReportLineFormatsDataTemplatesAndCuts) {
  plat::SetExecutablePathForTests(dir_.Host("velmoria"));
  ASSERT_TRUE(InstallCrashReporter(nullptr));
  AddReportLine("code %d at %s", "ds", {42, "login"});
  AddReportLine("%s%s%s", "d", {1});  // does not fit what is supplied: kept as it stands
  AddReportLine(std::string(3000, 'a'));
  EXPECT_EQ(CrashReportText(), "code 42 at login\r\n%s%s%s\r\n" + std::string(2047, 'a') + "\r\n");
  RemoveCrashReporter();
  AddReportLine("ignored");  // no reporter: nothing
  EXPECT_EQ(CrashExceptionFilter(SegvAt(0)), 0);
}

TEST_F(CrashReporterTest, FatalSignalWritesTheReportAndEndsTheProcess) {
  // A plain fork: the child writes into this test's folder (no other thread runs here).
  GTEST_FLAG_SET(death_test_style, "fast");
  EXPECT_EXIT(
      {
        plat::SetExecutablePathForTests(dir_.Host("velmoria"));
        plat::SetCrashReportBox(nullptr);  // the default box: stderr
        InstallCrashReporter(nullptr);
        plat::RaiseCrashForTest();
      },
      testing::KilledBySignal(SIGSEGV),
      "Quandor\\(tm\\) Error Handler(.|\n)*stack:(.|\n)*libc(.|\n)*"
      "the crash report was written to .*velmoria\\.20240305070809\\.dmp");
  const std::string report = ReadFile(dir_.Host("velmoria.20240305070809.dmp"));
  EXPECT_NE(report.find("build date: "), std::string::npos);
  EXPECT_NE(report.find("The client stopped."), std::string::npos);
  EXPECT_NE(report.find("signal: SIGSEGV (11)"), std::string::npos);
  EXPECT_NE(report.find("address: 0x0000000000000010\r\n"), std::string::npos) << "the faulting address";
  const std::size_t stack = report.find("stack:\r\n");
  ASSERT_NE(stack, std::string::npos);
  EXPECT_GE(std::count(report.begin() + static_cast<std::ptrdiff_t>(stack), report.end(), '\n'), 4);
}

// A recursion that runs until the stack is used up: each call keeps a frame the compiler cannot drop.
volatile int g_keepDescending = 1;
[[gnu::noinline]] int DescendUntilTheStackEnds(volatile char* above) {
  volatile char frame[512];
  frame[0] = static_cast<char>(above[0] + 1);
  if (!g_keepDescending) return frame[0];
  return DescendUntilTheStackEnds(frame) + frame[0];
}

// A thread the client starts has an alternate signal stack of its own: its stack overflow is reported
// as the main thread's would be (without one, the signal could not be handled on the used-up stack).
TEST_F(CrashReporterTest, AStackOverflowOnAWorkerThreadIsReported) {
  GTEST_FLAG_SET(death_test_style, "fast");
  EXPECT_EXIT(
      {
        plat::SetExecutablePathForTests(dir_.Host("velmoria"));
        plat::SetCrashReportBox(nullptr);  // the default box: stderr
        InstallCrashReporter(nullptr);
        std::thread worker = plat::StartThread([] {
          volatile char top = 0;
          DescendUntilTheStackEnds(&top);
        });
        if (worker.joinable()) worker.join();
        std::exit(0);
      },
      testing::KilledBySignal(SIGSEGV),
      "Quandor\\(tm\\) Error Handler(.|\n)*stack:(.|\n)*"
      "the crash report was written to .*velmoria\\.20240305070809\\.dmp");
  const std::string report = ReadFile(dir_.Host("velmoria.20240305070809.dmp"));
  EXPECT_NE(report.find("signal: SIGSEGV (11)"), std::string::npos) << report;
  EXPECT_NE(report.find("\r\nthread: "), std::string::npos) << report;
  EXPECT_EQ(report.find("(main thread)"), std::string::npos) << "the worker's fault is the one reported";
}

// A second thread that crashes once the first thread's report is written, and the callback (run inside
// the first thread's handler) that lets it crash and waits until it is held back.
std::atomic<bool> g_crashSecondThread{false};
void CrashSecondThreadAndWait() {
  g_crashSecondThread.store(true);
  while (plat::CrashHandlerParkedThreads() == 0) sched_yield();
}

TEST_F(CrashReporterTest, ASecondThreadCrashingMeanwhileLetsTheFirstReportEnd) {
  GTEST_FLAG_SET(death_test_style, "fast");
  EXPECT_EXIT(
      {
        plat::SetExecutablePathForTests(dir_.Host("velmoria"));
        plat::SetCrashReportBox(nullptr);  // the default box: stderr
        InstallCrashReporter(&CrashSecondThreadAndWait);
        std::thread([] {
          while (!g_crashSecondThread.load()) sched_yield();
          plat::RaiseCrashForTest();
        }).detach();
        plat::RaiseCrashForTest();
      },
      testing::KilledBySignal(SIGSEGV),
      "Quandor\\(tm\\) Error Handler(.|\n)*stack:(.|\n)*"
      "the crash report was written to .*velmoria\\.20240305070809\\.dmp");
  const std::string report = ReadFile(dir_.Host("velmoria.20240305070809.dmp"));
  EXPECT_NE(report.find("(main thread)"), std::string::npos) << "the first crash is the one reported";
}

}  // namespace
