#include "app/core/CrashReporter.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/core/ClientInfo.h"
#include "app/core/MsgStringTable.h"
#include "platform/api/Crash.h"
#include "platform/api/LocalTime.h"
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

TEST_F(CrashReporterTest, FilterWritesTheReportAndShowsTheBox) {
  plat::SetExecutablePathForTests(dir_.Host("velmoria"));
  ASSERT_TRUE(InstallCrashReporter(&CountCallback));
  EXPECT_TRUE(CrashReportText().empty());
  EXPECT_EQ(CrashExceptionFilter(SIGSEGV), 1);

  const std::string path = dir_.Host("velmoria.20240305070809.dmp");
  const std::string expected = std::string("The client stopped. %s %n\r\n") + "\r\n" +
                               "build date: " + CrashBuildDate() + "\r\n" +
                               "build time: " + CrashBuildTime() + "\r\n" + path + "\r\n";
  EXPECT_EQ(CrashReportText(), expected);
  EXPECT_EQ(ReadFile(path), expected);
  EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::others_read,
            std::filesystem::perms::none);
  EXPECT_TRUE(
      testing::internal::RE::FullMatch(CrashBuildDate(), "[A-Z][a-z][a-z] [ 123][0-9] [0-9][0-9][0-9][0-9]"));
  EXPECT_TRUE(testing::internal::RE::FullMatch(CrashBuildTime(), "[0-9][0-9]:[0-9][0-9]:[0-9][0-9]"));
  EXPECT_EQ(g_callbacks, 1);
  ASSERT_EQ(g_boxes.size(), 1u);
  EXPECT_EQ(g_boxes[0], std::string(kCrashReportTitle) + "|" + expected);
}

TEST_F(CrashReporterTest, NoFileMeansNoLinesAndNoBox) {
  plat::SetExecutablePathForTests(dir_.Host("missing-folder/velmoria"));
  ASSERT_TRUE(InstallCrashReporter(&CountCallback));
  EXPECT_EQ(CrashExceptionFilter(SIGSEGV), 0);
  EXPECT_TRUE(CrashReportText().empty());
  EXPECT_TRUE(g_boxes.empty());
  EXPECT_EQ(g_callbacks, 0);
}

TEST_F(CrashReporterTest, PlantedLinkIsNotFollowed) {
  plat::SetExecutablePathForTests(dir_.Host("velmoria"));
  dir_.Write("victim.txt", std::string("keep"));
  std::filesystem::create_symlink(dir_.Host("victim.txt"), dir_.Host("velmoria.20240305070809.dmp"));
  ASSERT_TRUE(InstallCrashReporter(nullptr));
  EXPECT_EQ(CrashExceptionFilter(SIGSEGV), 0);
  EXPECT_EQ(ReadFile(dir_.Host("victim.txt")), "keep");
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
  EXPECT_EQ(CrashExceptionFilter(SIGSEGV), 0);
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
      testing::KilledBySignal(SIGSEGV), "Quandor\\(tm\\) Error Handler");
  const std::string report = ReadFile(dir_.Host("velmoria.20240305070809.dmp"));
  EXPECT_NE(report.find("build date: "), std::string::npos);
  EXPECT_NE(report.find("The client stopped."), std::string::npos);
}

}  // namespace
