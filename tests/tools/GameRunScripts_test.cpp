// `velmoria-tool game run` with the scripts of tests/game/status/scripts: the player's timed status with
// its chat line and cooldown display; the potion's use with its request and the item windows' refresh;
// and two pictures, each against a reference run without the packet it shows: the green heal number
// over the pond monster and the talk balloon over an NPC.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>

#include "support/PngPicture.h"
#include "support/ProcessRun.h"
#include "support/TempWorkFolder.h"

namespace {

const std::string kRunTool = std::string(VELMORIA_BINARY_DIR) + "/tools/velmoria-tool";
const std::string kRunSampleData = std::string(VELMORIA_BINARY_DIR) + "/tools/sample-data";
const std::string kRunScripts = std::string(VELMORIA_SOURCE_DIR) + "/tests/game/status/scripts/";

int RunLineOf(const std::string& out, const std::string& start) {
  std::istringstream in(out);
  int n = 0;
  for (std::string line; std::getline(in, line); ++n)
    if (line.compare(0, start.size(), start) == 0) return n;
  return -1;
}

// The first line from line `after` on that starts with the text; -1 when none.
int RunLineAfter(const std::string& out, const std::string& start, int after) {
  std::istringstream in(out);
  int n = 0;
  for (std::string line; std::getline(in, line); ++n)
    if (n > after && line.compare(0, start.size(), start) == 0) return n;
  return -1;
}

int RunLineCount(const std::string& out, const std::string& start) {
  std::istringstream in(out);
  int count = 0;
  for (std::string line; std::getline(in, line);) count += line.compare(0, start.size(), start) == 0;
  return count;
}

ProcessRun RunScript(const TempWorkFolder& dir, const std::string& script, const std::string& options = "") {
  return RunInFolder(dir.Path(), kRunTool,
                     "game run --map sample.rsw --frames 1 " + options + " " + kRunScripts + script);
}

TEST(GameRunScripts, TheTimedStatusShowsItsLineAndItsCooldownDisplay) {
  TempWorkFolder dir;
  ASSERT_EQ(RunInFolder(dir.Path(), kRunSampleData, ".").status, 0);
  const ProcessRun run = RunScript(dir, "timed-status.txt");
  ASSERT_EQ(run.status, 0) << run.out;
  const int cooldown = RunLineOf(run.out, "cooldown 10 60000 ms");
  const int line =
      RunLineOf(run.out, "chat line \"You feel a warm breeze around you.\" colour FFFF00 kind 7");
  const int packet = RunLineOf(run.out, "game packet 0x0983 (statuses) 29 bytes");
  ASSERT_GE(cooldown, 0) << run.out;
  EXPECT_GT(line, cooldown) << run.out;
  EXPECT_GT(packet, line) << run.out;
  EXPECT_EQ(RunLineCount(run.out, "cooldown 10 "), 1) << run.out;
}

TEST(GameRunScripts, UsingThePotionSendsTheRequestAndRefreshesTheItemWindows) {
  TempWorkFolder dir;
  ASSERT_EQ(RunInFolder(dir.Path(), kRunSampleData, ".").status, 0);
  const ProcessRun run = RunScript(dir, "use-potion.txt");
  ASSERT_EQ(run.status, 0) << run.out;
  const int sent = RunLineOf(run.out, "send 00A7 A7 00 02 00 81 84 1E 00");
  const int reply = RunLineOf(run.out, "game packet 0x00A8");
  ASSERT_GE(sent, 0) << run.out;
  EXPECT_GT(reply, sent) << run.out;
  // The reply refreshes the inventory, the shortcut bar and the quick slots before it is printed.
  for (int window : {8, 36, 159}) {
    const int refresh = RunLineAfter(run.out, "window " + std::to_string(window) + " message 23 ", sent);
    EXPECT_GT(refresh, sent) << window << "\n" << run.out;
    EXPECT_LT(refresh, reply) << window << "\n" << run.out;
  }
}

// Counts the pixels of a region that differ between two pictures and pass a colour test.
template <class Test>
int ChangedPixels(const PngPicture& shown, const PngPicture& reference, int x0, int y0, int x1, int y1,
                  Test test) {
  int count = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const std::uint32_t c = shown.Rgb(x, y);
      if (c != reference.Rgb(x, y) &&
          test(static_cast<int>(c >> 16), static_cast<int>(c >> 8 & 0xFF), static_cast<int>(c & 0xFF)))
        ++count;
    }
  return count;
}

// Both runs of a picture pair: the script and its reference, the same frames each.
struct PicturePair {
  bool skipped = false;
  PngPicture shown, reference;
  std::string out;
};

PicturePair RunPicturePair(const std::string& script, const std::string& reference, int frames) {
  PicturePair pair;
  TempWorkFolder dir;
  EXPECT_EQ(RunInFolder(dir.Path(), kRunSampleData, ".").status, 0);
  const std::string options = "--frames " + std::to_string(frames) + " --out ";
  for (const auto& [name, png] : {std::pair{script, &pair.shown}, std::pair{reference, &pair.reference}}) {
    const ProcessRun run = RunInFolder(
        dir.Path(), kRunTool, "game run --map sample.rsw " + options + name + ".png " + kRunScripts + name);
    if (run.status != 0 && run.out.find("no OpenGL device") != std::string::npos) {
      pair.skipped = true;
      return pair;
    }
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_TRUE(ReadPngPicture(dir.Path() + "/" + name + ".png", *png)) << run.out;
    if (name == script) pair.out = run.out;
  }
  return pair;
}

TEST(GameRunScripts, TheHealNumberRisesGreenOverTheMonster) {
  const PicturePair pair = RunPicturePair("heal-number.txt", "monster-only.txt", 30);
  if (pair.skipped) GTEST_SKIP() << "no EGL surfaceless OpenGL device";
  ASSERT_EQ(pair.shown.width, 640);
  ASSERT_EQ(pair.reference.width, 640);
  EXPECT_GE(RunLineOf(pair.out, "game packet 0x011A"), 0) << pair.out;
  // Green digits in the upper middle of the screen, over the monster beside the player; below the
  // player nothing changed.
  const auto green = [](int r, int g, int b) { return g > 150 && g > r + 60 && g > b + 60; };
  const auto any = [](int, int, int) { return true; };
  EXPECT_GT(ChangedPixels(pair.shown, pair.reference, 200, 40, 480, 240, green), 20);
  EXPECT_EQ(ChangedPixels(pair.shown, pair.reference, 0, 360, 640, 480, any), 0);
}

TEST(GameRunScripts, TheNpcsTalkShowsInABalloonOverIt) {
  const PicturePair pair = RunPicturePair("npc-balloon.txt", "npc-only.txt", 30);
  if (pair.skipped) GTEST_SKIP() << "no EGL surfaceless OpenGL device";
  ASSERT_EQ(pair.shown.width, 640);
  ASSERT_EQ(pair.reference.width, 640);
  const int packet = RunLineOf(pair.out, "game packet 0x08B3");
  ASSERT_GE(packet, 0) << pair.out;
  EXPECT_GT(RunLineOf(pair.out, "drawn \"Tova : Welcome to Velmoria,\""), packet) << pair.out;
  // The balloon's light text over the NPC, in the upper middle of the screen; below the player
  // nothing changed.
  const auto light = [](int r, int g, int b) { return r > 200 && g > 200 && b > 200; };
  const auto any = [](int, int, int) { return true; };
  EXPECT_GT(ChangedPixels(pair.shown, pair.reference, 160, 40, 480, 240, light), 20);
  EXPECT_EQ(ChangedPixels(pair.shown, pair.reference, 0, 360, 640, 480, any), 0);
}

}  // namespace
