// The broadcast script of the chat tests drawn by `velmoria-tool game run --out` on the sample map: the
// red announcement at the top centre, the speaker's broadcast balloon under it, the player's own line in
// a balloon over the player, and the newest lines, in order and in their colours, in the chat window
// at the bottom of the screen. Colours are probed in the PNG the run wrote.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <string>

#include "support/PngPicture.h"
#include "support/ProcessRun.h"
#include "support/TempWorkFolder.h"

namespace {

const std::string kChatPicTool = std::string(VELMORIA_BINARY_DIR) + "/tools/velmoria-tool";
const std::string kChatPicSamples = std::string(VELMORIA_BINARY_DIR) + "/tools/sample-data";

using ChatPicColour = std::function<bool(int r, int g, int b)>;
const ChatPicColour kChatPicRed = [](int r, int g, int b) { return r >= 200 && g <= 80 && b <= 80; };
const ChatPicColour kChatPicYellow = [](int r, int g, int b) { return r >= 200 && g >= 200 && b <= 80; };
const ChatPicColour kChatPicWhite = [](int r, int g, int b) { return r >= 220 && g >= 220 && b >= 220; };
const ChatPicColour kChatPicGreen = [](int r, int g, int b) { return r <= 80 && g >= 200 && b <= 80; };

// Where the pixels of one colour lie within a rectangle of the picture.
struct ChatPicExtent {
  int count = 0;
  int minX = INT_MAX, maxX = INT_MIN, minY = INT_MAX, maxY = INT_MIN;
  int CentreX() const { return (minX + maxX) / 2; }
};

ChatPicExtent ChatPicFind(const PngPicture& png, int left, int top, int right, int bottom,
                          const ChatPicColour& colour) {
  ChatPicExtent e;
  for (int y = std::max(top, 0); y < std::min(bottom, png.height); ++y)
    for (int x = std::max(left, 0); x < std::min(right, png.width); ++x) {
      const std::uint32_t rgb = png.Rgb(x, y);
      if (!colour(static_cast<int>(rgb >> 16), static_cast<int>(rgb >> 8 & 0xFF),
                  static_cast<int>(rgb & 0xFF)))
        continue;
      ++e.count;
      e.minX = std::min(e.minX, x);
      e.maxX = std::max(e.maxX, x);
      e.minY = std::min(e.minY, y);
      e.maxY = std::max(e.maxY, y);
    }
  return e;
}

TEST(ChatPicture, BroadcastScriptShowsTheBalloonsAndTheChatWindowsLines) {
  TempWorkFolder dir;
  ASSERT_EQ(RunInFolder(dir.Path(), kChatPicSamples, ".").status, 0);
  const std::string script = std::string(VELMORIA_SOURCE_DIR) + "/tests/game/chat/scripts/broadcast.txt";
  const ProcessRun run =
      RunInFolder(dir.Path(), kChatPicTool, "game run --map sample.rsw --frames 1 --out b.png " + script);
  if (run.status != 0 && run.out.find("no OpenGL device") != std::string::npos)
    GTEST_SKIP() << "no EGL surfaceless OpenGL device: " << run.out;
  ASSERT_EQ(run.status, 0) << run.out;
  // The player's typed line went out, and the server's echo of it came back as the player's own line.
  EXPECT_NE(run.out.find("send 008C 8C 00 11 00 41 72 69 61 20 3A 20 68 65 6C 6C 6F 00"), std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("chat line \"Aria : hello\" colour 00FF00 kind 1"), std::string::npos) << run.out;
  PngPicture png;
  ASSERT_TRUE(ReadPngPicture(dir.Host("b.png"), png));
  ASSERT_EQ(png.width, 640);
  ASSERT_EQ(png.height, 480);

  // The top of the screen between the stand-ins of the corners: the announcement in red, centred at
  // y = 51, and the broadcast balloon's yellow line under it.
  const ChatPicExtent hello = ChatPicFind(png, 200, 40, 440, 90, kChatPicRed);
  ASSERT_GT(hello.count, 0) << "no red announcement at the top";
  EXPECT_NEAR(hello.CentreX(), 320, 12);
  const ChatPicExtent broadcast = ChatPicFind(png, 200, 40, 440, 130, kChatPicYellow);
  ASSERT_GT(broadcast.count, 0) << "no broadcast balloon";
  EXPECT_GT(broadcast.minY, hello.maxY) << "the broadcast balloon sits under the announcement";
  EXPECT_NEAR(broadcast.CentreX(), 320, 12);

  // The player's balloon: its white line over the player, under the notice balloons.
  const ChatPicExtent said = ChatPicFind(png, 200, broadcast.maxY + 1, 440, 240, kChatPicWhite);
  ASSERT_GT(said.count, 0) << "no balloon over the player";
  EXPECT_LT(said.maxY, 240);

  // The chat window at the bottom, at its first size step (three lines of history): the newest three
  // lines in arrival order, each in its colour (the broadcast yellow, the other player's line white,
  // the player's own green; the red announcement before them has scrolled up). Each line is looked for
  // under the one before, between the frame's white edge and the history's scroll bar, above the input
  // line at the window's foot.
  const ChatPicColour* colours[] = {&kChatPicYellow, &kChatPicWhite, &kChatPicGreen};
  EXPECT_EQ(ChatPicFind(png, 6, 380, 570, 458, kChatPicRed).count, 0) << "the oldest line scrolled up";
  int from = 380;
  for (int i = 0; i < 3; ++i) {
    const ChatPicExtent line = ChatPicFind(png, 6, from, 570, 458, *colours[i]);
    ASSERT_GT(line.count, 0) << "line " << i << " from y = " << from;
    EXPECT_LT(line.maxY - line.minY, 16) << "line " << i << " is one line";
    from = line.maxY + 1;
  }
}

}  // namespace
