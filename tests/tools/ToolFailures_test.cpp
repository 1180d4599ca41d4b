// The command-line tools on input they cannot use: each says what is wrong and ends with a non-zero
// exit code, and none prints built-in values as if it had read a file. Asking for help is not a failure.
// And the setup tool on a fresh install: what it writes, and what --show reads back.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "support/ProcessRun.h"
#include "support/TempWorkFolder.h"
#include "writers/SpriteWriters.h"

namespace {

const std::string kBin = std::string(VELMORIA_BINARY_DIR) + "/tools/";

struct Case {
  const char* what;
  std::string program;
  std::string args;
  int status;
  const char* message;      // a part of what the tool writes
  const char* absent = "";  // a part it must not write ("" for none)
};

TEST(ToolFailures, EachGivesAMessageAndAnExitCode) {
  TempWorkFolder dir;
  std::filesystem::create_directory(dir.Host("folder"));
  dir.Write("empty.xml", std::string());
  std::string random;
  for (int i = 0; i < 300; ++i) random += static_cast<char>((i * 7919 + 13) % 251);
  dir.Write("random.xml", random);
  std::filesystem::create_directory(dir.Host("pack"));
  dir.Write("pack/good.txt", std::string("good"));
  std::filesystem::create_symlink(dir.Host("nowhere"), dir.Host("pack/dangling.txt"));
  dir.Write("long/" + std::string(200, 'd') + "/" + std::string(60, 'f') + ".txt", std::string("lost"));
  dir.Write("nofonts.conf", std::string("<?xml version=\"1.0\"?><fontconfig></fontconfig>"));
  const std::string tool = kBin + "velmoria-tool";
  const Case cases[] = {
      {"clientinfo on a folder", tool, "clientinfo folder", 1, "folder: not a file", "servicetype"},
      {"clientinfo on an empty file", tool, "clientinfo empty.xml", 1, "the file is empty", "servicetype"},
      {"clientinfo on random bytes", tool, "clientinfo random.xml", 1, "not a client-information document",
       "servicetype"},
      {"clientinfo on a missing file", tool, "clientinfo missing.xml", 1, "no such file", "servicetype"},
      {"qrf pack with an unreadable input", kBin + "qrf", "pack pack out.qrf", 1,
       "cannot read pack/dangling.txt"},
      {"text without a usable font", "/usr/bin/env",
       "FONTCONFIG_FILE='" + dir.Host("nofonts.conf") + "' '" + tool +
           "' text --face 1 --height 12 abc out.png",
       1, "no usable font for face 1", "ink"},
      // Taller than a picture holds (or, on a machine without fonts, not drawn): no crash, no picture.
      {"text taller than a picture holds", tool, "text --face 1 --height 20000 abc out.png", 1,
       "velmoria-tool text: ", "ink"},
      {"text with a height that is no number", tool, "text --face 1 --height tall abc out.png", 2,
       "usage: velmoria-tool text", "ink"},
      {"setup with a value it does not take", tool, "setup --dir . --registry reg.txt --sound loud", 2,
       "--sound loud: not a value it takes"},
      // A size the client would not take (it would start at 640 x 480) is refused, not written.
      {"setup with a screen lower than the client takes", tool,
       "setup --dir . --registry reg.txt --size 320x240", 2, "--size 320x240: not a value it takes"},
      {"setup with a screen narrower than the client takes", tool,
       "setup --dir . --registry reg.txt --size 319x480", 2, "--size 319x480: not a value it takes"},
      {"setup with a screen wider than the client takes", tool,
       "setup --dir . --registry reg.txt --size 8193x600", 2, "--size 8193x600: not a value it takes"},
      {"setup with a registry file it cannot write", tool, "setup --dir . --registry empty.xml/registry.txt",
       1, "cannot write the registry file"},
      {"a command that does not exist", tool, "frobnicate", 2, "usage: velmoria-tool COMMAND"},
      // An option the render commands do not take is named before their usage.
      {"actor render with a negative job", tool, "actor render --job -1 --out out.png", 2,
       "velmoria-tool actor render: not taken: --job -1\n"},
      {"actor render with an option it does not have", tool,
       "actor render --job 1002 --bogus 5 --out out.png", 2,
       "velmoria-tool actor render: not taken: --bogus\n"},
      {"actor render without --out", tool, "actor render --job 1002", 2,
       "velmoria-tool actor render: the options make none of its forms"},
      {"map render with an empty picture", tool, "map render sample.rsw --size 0x0 --out out.png", 2,
       "velmoria-tool map render: not taken: --size 0x0\n"},
      {"map render with a huge picture", tool, "map render sample.rsw --size 99999x99999 --out out.png", 2,
       "velmoria-tool map render: not taken: --size 99999x99999\n"},
      {"map render with negative ticks", tool, "map render sample.rsw --ticks -5 --out out.png", 2,
       "velmoria-tool map render: not taken: --ticks -5\n"},
      {"map render without --out", tool, "map render sample.rsw", 2,
       "velmoria-tool map render: the options make none of its forms"},
      // A replay that cannot be played is refused with its reason, never played as an empty run.
      {"replay play on random bytes", tool, "replay play random.xml", 1,
       "rejected: not a replay file (wrong magic)", "end frame"},
      {"replay play on a missing file", tool, "replay play missing.vrf --per-record", 1,
       "rejected: cannot open the file", "end frame"},
      {"replay play at a speed the bar has not", tool, "replay play random.xml --speed 3", 2,
       "usage: velmoria-tool replay", "rejected"},
      // Numbers with something after them are refused, not read as far as they go.
      {"replay play with a step that is no number", tool, "replay play random.xml --step 5ms", 2,
       "usage: velmoria-tool replay", "rejected"},
      {"replay play with a frame list that is no list of numbers", tool, "replay play random.xml --at 1,2x",
       2, "usage: velmoria-tool replay", "rejected"},
      {"replay play with a speed that is no number", tool, "replay play random.xml --speed 2x", 2,
       "usage: velmoria-tool replay", "rejected"},
      {"game run with frames that are no number", tool, "game run --frames many", 2,
       "usage: velmoria-tool game", "game init"},
      {"res png with an image number past an int", tool, "res png cursors.spr out.png 99999999999", 2,
       "usage: velmoria-tool res", "1215752191"},
      {"sample-data with an option for a folder", kBin + "sample-data", "--bogus", 2, "usage: sample-data"},
      {"sample-data --help", kBin + "sample-data", "--help", 0, "usage: sample-data OUT_DIR"},
      {"velmoria-tool --help", tool, "--help", 0, "usage: velmoria-tool COMMAND"},
      {"a command's --help, not taken for a number", tool, "msg --help", 0,
       "usage: velmoria-tool msg [--service S]", "not a message number"},
      {"a command's -h, not taken for a file", tool, "clientinfo -h", 0,
       "usage: velmoria-tool clientinfo FILE", "no such file"},
      {"qrf --help", kBin + "qrf", "--help", 0, "usage: qrf pack DIR"},
      // A folder of a name longer than an archive holds: no archive that lacks its file.
      {"qrf pack with a name longer than an archive holds", kBin + "qrf", "pack long out.qrf", 1,
       "name longer than an archive holds"},
      {"qrf pack with a version that has text after it", kBin + "qrf", "pack pack out.qrf -v 0x200zz", 2,
       "version must be"},
      {"qrf pack with a version past 0x2xx", kBin + "qrf", "pack pack out.qrf -v 0x10200", 2,
       "version must be"},
      {"ui type with a code page that is no number", tool, "ui type --cp -1 --keys empty.xml", 2,
       "--cp -1: not a code page number", "code page 0"},
      {"ui type with a code page of letters", tool, "ui type --cp abc --keys empty.xml", 2,
       "--cp abc: not a code page number", "code page 0"},
      {"test server option without its value", kBin + "velmoria-testserver", "--map-port", 2,
       "--map-port needs a value", "unknown option"},
      {"test server capture on a device that takes nothing", kBin + "velmoria-testserver",
       "--capture /dev/full", 1, "cannot write the capture /dev/full", "account port"},
      {"test server option it does not have", kBin + "velmoria-testserver", "--bogus 5", 2,
       "unknown option --bogus"},
      {"test server monster strikes that are no damage", kBin + "velmoria-testserver", "--monster-strikes -5",
       2, "--monster-strikes takes a damage from 0 to 100000", "account port"},
      {"test server monster strikes without their damage", kBin + "velmoria-testserver", "--monster-strikes",
       2, "--monster-strikes needs a value", "unknown option"},
      {"prepare-workdir without its folders", "/bin/bash",
       "'" + std::string(VELMORIA_SOURCE_DIR) + "/scripts/prepare-workdir.sh'", 2,
       "usage: scripts/prepare-workdir.sh BUILD_DIR WORK_DIR"},
      {"prepare-workdir with a folder that holds no build", "/bin/bash",
       "'" + std::string(VELMORIA_SOURCE_DIR) + "/scripts/prepare-workdir.sh' folder work", 1,
       "folder/tools/sample-data is missing"},
      // A format check that could not run checked nothing: it never says the files are formatted.
      {"format check without clang-format", "/usr/bin/env",
       "CLANG_FORMAT=/nonexistent bash '" + std::string(VELMORIA_SOURCE_DIR) + "/scripts/format.sh' --check",
       2, "could not check the files", "format: ok"},
      {"format check of a missing file", "/usr/bin/env",
       "bash '" + std::string(VELMORIA_SOURCE_DIR) + "/scripts/format.sh' --check missing.cpp", 2,
       "could not check the files", "format: ok"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ProcessRun r = RunInFolder(dir.Path(), c.program, c.args);
    EXPECT_EQ(r.status, c.status) << r.out;
    EXPECT_NE(r.out.find(c.message), std::string::npos) << r.out;
    if (*c.absent) {
      EXPECT_EQ(r.out.find(c.absent), std::string::npos) << r.out;
    }
  }
  EXPECT_FALSE(std::filesystem::exists(dir.Host("out.qrf"))) << "no archive from an input that failed";
  EXPECT_FALSE(std::filesystem::exists(dir.Host("out.png")));
  EXPECT_FALSE(std::filesystem::exists(dir.Host("--help"))) << "help made no folder";
  EXPECT_FALSE(std::filesystem::exists(dir.Host("work"))) << "no working folder without a build";
}

// A tool whose output cannot be written whole (here a limit of 0 bytes on the files it writes, as a full
// disk would) fails and leaves no part of the file behind, which would look like a good one.
TEST(ToolFailures, AnOutputWrittenInPartIsRemoved) {
  TempWorkFolder dir;
  std::filesystem::create_directory(dir.Host("pack"));
  dir.Write("pack/a.txt", std::string(4096, 'a'));
  const std::string tool = kBin + "velmoria-tool";
  struct Output {
    const char* what;
    std::string command;  // the program and its arguments
    const char* out;      // the file it writes
    const char* message;  // a part of what it says
  };
  const Output outputs[] = {
      {"a window picture", "'" + tool + "' ui render frame --out frame.png", "frame.png",
       "cannot write frame.png"},
      {"a snapshot chunk", "'" + tool + "' ui snapshot --out chunk.bin", "chunk.bin",
       "cannot write chunk.bin"},
      {"a text picture (or no font)", "'" + tool + "' text --face 1 --height 40 abcdefgh text.png",
       "text.png", "velmoria-tool"},
      {"an archive", "'" + kBin + "qrf' pack pack out.qrf -s", "out.qrf", "cannot write out.qrf"},
  };
  for (const Output& o : outputs) {
    SCOPED_TRACE(o.what);
    // The shell ignores the signal of the limit, so that the write fails as on a full disk.
    const ProcessRun r =
        RunInFolder(dir.Path(), "/bin/sh", "-c \"ulimit -f 0; trap '' XFSZ; exec " + o.command + "\"");
    EXPECT_NE(r.status, 0) << r.out;
    EXPECT_NE(r.out.find(o.message), std::string::npos) << r.out;
    EXPECT_FALSE(std::filesystem::exists(dir.Host(o.out))) << r.out;
  }
}

// The fuzz script on a copy of the project with a sanitizer build of one stand-in target: a target name
// or a number it cannot use is refused before anything runs, never reported as a target's fault.
TEST(ToolFailures, FuzzScriptRefusesWhatItCannotRun) {
  TempWorkFolder dir;
  std::filesystem::create_directories(dir.Host("copy/scripts"));
  std::filesystem::copy_file(std::string(VELMORIA_SOURCE_DIR) + "/scripts/fuzz.sh",
                             dir.Host("copy/scripts/fuzz.sh"));
  dir.Write(
      "copy/build/asan/fuzz/fuzz_stand_in",
      std::string(
          "#!/bin/sh\necho 'stat::average_exec_per_sec: 5'\necho 'stat::number_of_executed_units: 9'\n"));
  std::filesystem::permissions(dir.Host("copy/build/asan/fuzz/fuzz_stand_in"),
                               std::filesystem::perms::owner_all);
  const struct {
    const char* args;
    int status;
    const char* message;
  } cases[] = {
      {"1 1 fuzz_stand_in", 0, "fuzz_stand_in"},
      {"1 1 fuzz_typo", 2, "fuzz_typo is not a fuzz target"},
      {"soon", 2, "SECONDS and JOBS are whole numbers"},
      {"1 0", 2, "SECONDS and JOBS are whole numbers"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    const ProcessRun r = RunInFolder(dir.Host("copy"), "/bin/bash", "scripts/fuzz.sh " + std::string(c.args));
    EXPECT_EQ(r.status, c.status) << r.out;
    EXPECT_NE(r.out.find(c.message), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("FAULT"), std::string::npos) << r.out;
  }
}

// An action file may claim far more frames in an action than a sheet of them can hold (a column each,
// 160 pixels wide): the sheet is refused with the reason, never allocated (or left as a picture).
TEST(ToolFailures, ASheetOfMoreFramesThanItHoldsIsRefused) {
  TempWorkFolder dir;
  fixtures::SprFileDesc spr;
  spr.paletteImages.push_back(fixtures::PatternImage(4, 4, 1, [](int, int) { return true; }));
  fixtures::ActFileDesc act;
  act.actions.assign(8, std::vector<fixtures::ActFrameDesc>(1, fixtures::OneLayerFrame(0, 4, 4)));
  act.actions[0].assign(5000, fixtures::OneLayerFrame(0, 4, 4));
  ASSERT_TRUE(dir.Write("data/sprite/many.spr", fixtures::WriteSpr(spr)));
  ASSERT_TRUE(dir.Write("data/sprite/many.act", fixtures::WriteAct(act)));
  const ProcessRun r =
      RunInFolder(dir.Path(), kBin + "velmoria-tool",
                  "actor render --spr many.spr --act many.act --action 0 --sheet --out out.png");
  if (r.status != 0 && r.out.find("no OpenGL device") != std::string::npos) GTEST_SKIP() << r.out;
  EXPECT_EQ(r.status, 1) << r.out;
  EXPECT_NE(r.out.find("action 0 has 5000 frames; a sheet holds at most 102"), std::string::npos) << r.out;
  EXPECT_FALSE(std::filesystem::exists(dir.Host("out.png")));
}

// Without a command the tool lists every form of its commands, the ones the README shows among them.
TEST(ToolUsage, TheListNamesEveryForm) {
  TempWorkFolder dir;
  const ProcessRun r = RunInFolder(dir.Path(), kBin + "velmoria-tool", "");
  EXPECT_EQ(r.status, 2);
  for (const char* form : {"packet decode HEX", "packet decode CAPTURE-FILE", "actor render --item ID",
                           "actor render --job J", "--granny-pc", "--actors FILE", "--overlays FILE",
                           "--pixel X,Y", "--grid-debug", "--out X.png] [SCRIPT]", "replay play FILE",
                           "login decode FILE", "setup [--show]", "msg [--service S]"})
    EXPECT_NE(r.out.find(form), std::string::npos) << form << "\n" << r.out;
}

// The setup tool writes the fresh-install values the client's first start writes too, the choices it is
// given, and shows what the files hold; for a value they do not hold it says what the client takes.
TEST(ToolSetup, WritesTheValuesAndShowsThem) {
  TempWorkFolder dir;
  const std::string tool = kBin + "velmoria-tool";
  ProcessRun r = RunInFolder(dir.Path(), tool, "setup --dir . --registry reg.txt --show");
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find("the setup keys are missing"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("SOUNDMODE          not set: the client takes 0"), std::string::npos) << r.out;
  EXPECT_FALSE(std::filesystem::exists(dir.Host("reg.txt"))) << "--show writes nothing";

  r = RunInFolder(dir.Path(), tool, "setup --dir . --registry reg.txt");
  EXPECT_EQ(r.status, 0) << r.out;
  r = RunInFolder(dir.Path(), tool, "setup --dir . --registry reg.txt --show");
  EXPECT_NE(r.out.find("SOUNDMODE          1  ("), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("NUMSAMPLETYPE      2  ("), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("WIDTH              not set: the client takes 640"), std::string::npos) << r.out;

  r = RunInFolder(
      dir.Path(), tool,
      "setup --dir . --registry reg.txt --sound 3d --size 1024x768 --fullscreen --music-volume 80 --show");
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find("SOUNDMODE          2  ("), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("WIDTH              1024  ("), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("ISFULLSCREENMODE   1  ("), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("Bgm_Volume         80  ("), std::string::npos) << r.out;
  // The options file runs as a script by itself: it makes its table before the assignments.
  std::string options;
  {
    std::FILE* f = std::fopen(dir.Host("savedata/OptionInfo.lua").c_str(), "rb");
    ASSERT_NE(f, nullptr);
    char buf[512];
    std::size_t n = 0;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) options.append(buf, n);
    std::fclose(f);
  }
  EXPECT_EQ(options.rfind("OptionInfoList = OptionInfoList or {}\r\n", 0), 0u) << options;
  EXPECT_NE(options.find("OptionInfoList[\"WIDTH\"] = 1024\r\n"), std::string::npos) << options;
  // A second choice of the same value replaces the first line.
  RunInFolder(dir.Path(), tool, "setup --dir . --registry reg.txt --size 800x600");
  r = RunInFolder(dir.Path(), tool, "setup --dir . --registry reg.txt --show");
  EXPECT_NE(r.out.find("WIDTH              800  ("), std::string::npos) << r.out;
}

// Without --dir the tool works on the run command's folder, wherever it is started (the README prints
// it to be run from the project root): VELMORIA_HOME, else ~/.velmoria/work, made when missing. The
// folder it is started in stays untouched.
TEST(ToolSetup, WorksOnTheRunCommandsFolderByDefault) {
  TempWorkFolder dir;
  std::filesystem::create_directory(dir.Host("checkout"));
  const std::string tool = kBin + "velmoria-tool";
  const std::string checkout = dir.Host("checkout");
  struct Case {
    const char* what;
    std::string env;
    std::string folder;  // where the options file must be
  };
  const Case cases[] = {
      {"VELMORIA_HOME", "VELMORIA_HOME='" + dir.Host("work") + "' HOME='" + dir.Host("home") + "'",
       dir.Host("work")},
      {"no VELMORIA_HOME", "-u VELMORIA_HOME HOME='" + dir.Host("home") + "'",
       dir.Host("home/.velmoria/work")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProcessRun r = RunInFolder(checkout, "/usr/bin/env",
                               c.env + " '" + tool + "' setup --registry reg.txt --size 800x600 --show");
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("working folder: " + c.folder), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("WIDTH              800  ("), std::string::npos) << r.out;
    EXPECT_TRUE(std::filesystem::exists(c.folder + "/savedata/OptionInfo.lua"));
  }
  EXPECT_FALSE(std::filesystem::exists(checkout + "/savedata")) << "the checkout stays clean";
  EXPECT_FALSE(std::filesystem::exists(checkout + "/SaveData"));
}

}  // namespace
