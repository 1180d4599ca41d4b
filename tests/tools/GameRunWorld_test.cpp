// Pictures of the world drawn by `velmoria-tool game run --out` on the sample map, each against a
// reference run of the same frames without what it shows: the cells the see-through ray meets marked on
// the ground by --grid-debug (the camera looks straight along the map's z axis, so the ray has no x
// component), and the people of the small world near the start (the script of tests/game/world/scripts:
// Tova, Maren and the monster walking round the pond) beside the player.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "support/PngPicture.h"
#include "support/ProcessRun.h"
#include "support/TempWorkFolder.h"

namespace {

const std::string kWorldPicTool = std::string(VELMORIA_BINARY_DIR) + "/tools/velmoria-tool";
const std::string kWorldPicSamples = std::string(VELMORIA_BINARY_DIR) + "/tools/sample-data";
const std::string kWorldPicScripts = std::string(VELMORIA_SOURCE_DIR) + "/tests/game/world/scripts/";

struct WorldPicRun {
  bool skipped = false;
  PngPicture png;
  std::string out;
};

// One run of the tool in the folder; `options` before the script (when one is given).
WorldPicRun WorldPicGameRun(const TempWorkFolder& dir, const std::string& name, const std::string& options,
                            const std::string& script = "") {
  WorldPicRun run;
  const ProcessRun p = RunInFolder(dir.Path(), kWorldPicTool,
                                   "game run --map sample.rsw " + options + " --out " + name + ".png" +
                                       (script.empty() ? "" : " " + kWorldPicScripts + script));
  run.out = p.out;
  if (p.status != 0 && p.out.find("no OpenGL device") != std::string::npos) {
    run.skipped = true;
    return run;
  }
  EXPECT_EQ(p.status, 0) << p.out;
  EXPECT_TRUE(ReadPngPicture(dir.Host(name + ".png"), run.png)) << p.out;
  return run;
}

int WorldPicChannel(std::uint32_t rgb, int shift) {
  return static_cast<int>(rgb >> shift & 0xFF);
}

// The pixels of a rectangle that differ between two pictures and pass a colour test.
template <class Test>
int WorldPicChanged(const PngPicture& shown, const PngPicture& reference, int x0, int y0, int x1, int y1,
                    Test test) {
  int count = 0;
  for (int y = std::max(y0, 0); y < std::min(y1, shown.height); ++y)
    for (int x = std::max(x0, 0); x < std::min(x1, shown.width); ++x) {
      const std::uint32_t c = shown.Rgb(x, y);
      if (c != reference.Rgb(x, y) &&
          test(WorldPicChannel(c, 16), WorldPicChannel(c, 8), WorldPicChannel(c, 0)))
        ++count;
    }
  return count;
}

// The pixels of a rectangle near one colour (each channel within 24).
int WorldPicNear(const PngPicture& png, int x0, int y0, int x1, int y1, std::uint32_t rgb) {
  int count = 0;
  for (int y = std::max(y0, 0); y < std::min(y1, png.height); ++y)
    for (int x = std::max(x0, 0); x < std::min(x1, png.width); ++x) {
      const std::uint32_t c = png.Rgb(x, y);
      bool near = true;
      for (int shift : {16, 8, 0})
        near = near && std::abs(WorldPicChannel(c, shift) - WorldPicChannel(rgb, shift)) <= 24;
      count += near;
    }
  return count;
}

// The "see-through cell X Y at SX SY" lines of a run.
struct WorldPicCell {
  int x, y, sx, sy;
};
std::vector<WorldPicCell> WorldPicCells(const std::string& out) {
  std::vector<WorldPicCell> cells;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) {
    WorldPicCell c{};
    if (std::sscanf(line.c_str(), "see-through cell %d %d at %d %d", &c.x, &c.y, &c.sx, &c.sy) == 4)
      cells.push_back(c);
  }
  return cells;
}

TEST(GameRunWorld, TheSeeThroughRaysCellsShowOnTheGroundWithTheGridDebug) {
  TempWorkFolder dir;
  ASSERT_EQ(RunInFolder(dir.Path(), kWorldPicSamples, ".").status, 0);
  // By the plateau's edge: the raised cells before the player stand on the ray from the camera.
  const WorldPicRun shown = WorldPicGameRun(dir, "grid", "--frames 3 --cell 18,73 --grid-debug");
  if (shown.skipped) GTEST_SKIP() << "no EGL surfaceless OpenGL device";
  const WorldPicRun plain = WorldPicGameRun(dir, "plain", "--frames 3 --cell 18,73");
  ASSERT_EQ(shown.png.width, 640);
  ASSERT_EQ(plain.png.width, 640);
  const std::vector<WorldPicCell> cells = WorldPicCells(shown.out);
  ASSERT_FALSE(cells.empty()) << "the see-through ray met no cell\n" << shown.out;
  EXPECT_TRUE(WorldPicCells(plain.out).empty()) << plain.out;
  // The cells stand on the player's column, before it (lower rows on this map lie farther from the
  // camera); each is filled in a cyan that the frame without them does not have at its centre.
  const auto cyan = [](int r, int g, int b) { return g > r + 60 && b > r + 60; };
  int marked = 0;
  for (const WorldPicCell& c : cells) {
    EXPECT_EQ(c.x, 18) << c.y;
    EXPECT_LT(c.y, 73);
    if (c.sx < 3 || c.sy < 3 || c.sx >= 637 || c.sy >= 477) continue;
    EXPECT_GE(WorldPicChanged(shown.png, plain.png, c.sx - 2, c.sy - 2, c.sx + 3, c.sy + 3, cyan), 20)
        << "cell " << c.x << " " << c.y << " at " << c.sx << " " << c.sy;
    ++marked;
  }
  EXPECT_GT(marked, 0);
  // Nothing but the marks changed: every changed pixel is cyan.
  const auto any = [](int, int, int) { return true; };
  const auto notCyan = [&](int r, int g, int b) { return !cyan(r, g, b); };
  EXPECT_GT(WorldPicChanged(shown.png, plain.png, 0, 0, 640, 480, any), 100);
  EXPECT_EQ(WorldPicChanged(shown.png, plain.png, 0, 0, 640, 480, notCyan), 0);
}

TEST(GameRunWorld, TovaMarenAndTheMonsterStandNearTheStartBesideThePlayer) {
  TempWorkFolder dir;
  ASSERT_EQ(RunInFolder(dir.Path(), kWorldPicSamples, ".").status, 0);
  const WorldPicRun town = WorldPicGameRun(dir, "town", "--frames 3", "town-start.txt");
  if (town.skipped) GTEST_SKIP() << "no EGL surfaceless OpenGL device";
  const WorldPicRun empty = WorldPicGameRun(dir, "empty", "--frames 6");
  ASSERT_EQ(town.png.width, 640);
  ASSERT_EQ(empty.png.width, 640);
  for (const char* packet :
       {"game packet 0x09DD (actor appearance) 82 bytes", "game packet 0x09DD (actor appearance) 83 bytes",
        "game packet 0x09DB (actor appearance) 90 bytes"})
    EXPECT_NE(town.out.find(packet), std::string::npos) << packet << "\n" << town.out;
  // The player (the start cell, the middle of the screen) is drawn with its body and head in both: the
  // sample body's blue and the skin's colour, not its shadow alone.
  for (const PngPicture* png : {&town.png, &empty.png}) {
    EXPECT_GT(WorldPicNear(*png, 290, 170, 350, 240, 0x2870B0), 50);
    EXPECT_GT(WorldPicNear(*png, 290, 170, 350, 240, 0xE8C098), 10);
  }
  // Each of the others where its cell lies from the start (40, 40) with the camera looking along z:
  // Maren (37, 42) up and left, in the player's colours; Tova (43, 45) up and right; the monster at
  // the pond's corner (34, 34) down and left. Beyond them, down and right, nothing changed.
  const auto any = [](int, int, int) { return true; };
  struct Where {
    const char* who;
    int x0, y0, x1, y1;
  };
  const Where people[] = {
      {"Maren", 180, 120, 290, 230},
      {"Tova", 360, 60, 460, 170},
      {"the monster", 40, 320, 170, 420},
  };
  for (const Where& w : people)
    EXPECT_GT(WorldPicChanged(town.png, empty.png, w.x0, w.y0, w.x1, w.y1, any), 100) << w.who;
  EXPECT_GT(WorldPicNear(town.png, 180, 120, 290, 230, 0x2870B0), 50) << "Maren's body";
  EXPECT_EQ(WorldPicNear(empty.png, 180, 120, 290, 230, 0x2870B0), 0);
  EXPECT_EQ(WorldPicChanged(town.png, empty.png, 480, 300, 640, 480, any), 0);
}

}  // namespace
