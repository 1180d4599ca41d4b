// `velmoria-tool game run`: the game mode headless on the sample data's map, without a server, and
// what it prints: the init steps, then the map server's announcement and the clock request.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/PngPicture.h"
#include "support/ProcessRun.h"
#include "support/TempWorkFolder.h"

namespace {

const std::string kGameTool = std::string(VELMORIA_BINARY_DIR) + "/tools/velmoria-tool";
const std::string kSampleDataTool = std::string(VELMORIA_BINARY_DIR) + "/tools/sample-data";

int LineOf(const std::string& out, const std::string& start) {
  std::istringstream in(out);
  int n = 0;
  for (std::string line; std::getline(in, line); ++n)
    if (line.compare(0, start.size(), start) == 0) return n;
  return -1;
}

TEST(GameRun, SampleMapListsTheInitStepsThenTheAnnouncementAndTheClockRequest) {
  TempWorkFolder dir;
  ASSERT_EQ(RunInFolder(dir.Path(), kSampleDataTool, ".").status, 0);
  const ProcessRun run = RunInFolder(dir.Path(), kGameTool, "game run --map sample.rsw --frames 3");
  ASSERT_EQ(run.status, 0) << run.out;
  const int init = LineOf(run.out, "game init 2:"), loaded = LineOf(run.out, "game init 8: map loaded");
  const int announced = LineOf(run.out, "send 007D 7D 00"), clock = LineOf(run.out, "send 0360 60 03");
  const int done = LineOf(run.out, "game init 22: done"), exit = LineOf(run.out, "game exit 10: done");
  ASSERT_GE(init, 0) << run.out;
  EXPECT_GT(loaded, init);
  EXPECT_GT(announced, loaded);
  EXPECT_GT(clock, announced);
  EXPECT_GT(done, clock);
  EXPECT_GT(LineOf(run.out, "frame 3:"), done);
  EXPECT_GT(exit, done);
  // The sample map starts from the outdoor camera.
  EXPECT_GE(LineOf(run.out, "camera outdoor elevation -45 distance 300"), 0) << run.out;
  EXPECT_EQ(run.out.find("box "), std::string::npos) << run.out;
}

TEST(GameRun, AScriptFeedsPacketsAndMessagesOnTheClock) {
  TempWorkFolder dir;
  ASSERT_EQ(RunInFolder(dir.Path(), kSampleDataTool, ".").status, 0);
  {
    std::ofstream script(dir.Path() + "/script.txt");
    script << "0 packet 7F00 10270000\n"
              "20 packet 5A08\n"
              "40 packet F002 0000 0000 0000 0000\n"
              "40 packet 7400 00\n"
              "60 msg 138 150 200\n"
              "60 msg 11 4096\n"
              "70 msg 141\n";
  }
  const ProcessRun run =
      RunInFolder(dir.Path(), kGameTool, "game run --map sample.rsw --frames 1 script.txt");
  ASSERT_EQ(run.status, 0) << run.out;
  const int tick = LineOf(run.out, "game packet 0x007F (map transitions) 6 bytes");
  const int echo = LineOf(run.out, "game packet 0x085A (echo) 2 bytes");
  const int answer = LineOf(run.out, "send 0884 84 08");
  const int later = LineOf(run.out, "game packet 0x02F0 (snapshot restore) 10 bytes");
  const int unknown =
      LineOf(run.out, "game packet 0x0074 (3 bytes) unknown: the connection's queues are emptied");
  const int walk = LineOf(run.out, "send 035F 5F 03 25 8C 80");
  const int refused = LineOf(run.out, "msg 11 refused: it takes texts or records");
  const int message = LineOf(run.out, "msg 141 answered 0");
  ASSERT_GE(tick, 0) << run.out;
  EXPECT_GT(answer, tick);
  EXPECT_GT(echo, answer);  // a packet is printed after its handler ran
  EXPECT_GT(later, echo);
  EXPECT_GT(unknown, later);
  EXPECT_GT(walk, unknown);
  EXPECT_GT(refused, walk);
  EXPECT_GT(message, refused);
  EXPECT_GT(LineOf(run.out, "frame 5:"), message);  // the frames run until the last line
}

TEST(GameRun, ATradePrintsItsRequestsAndTheTradeWindowsMessagesInOrder) {
  TempWorkFolder dir;
  ASSERT_EQ(RunInFolder(dir.Path(), kSampleDataTool, ".").status, 0);
  {
    std::ofstream script(dir.Path() + "/script.txt");
    script << "0 msg 51 0 300\n"
              "20 packet EA00 0000 00\n"
              "40 packet 0F08 0000 00 32000000 00 00 00 0000000000000000\n"
              "60 msg 52\n"
              "80 packet F000 01\n";
  }
  const ProcessRun run =
      RunInFolder(dir.Path(), kGameTool, "game run --map sample.rsw --frames 1 script.txt");
  ASSERT_EQ(run.status, 0) << run.out;
  const int add = LineOf(run.out, "send 00E8 E8 00 00 00 2C 01 00 00");
  const int accepted = LineOf(run.out, "game packet 0x00EA (trade) 5 bytes");
  const int partner = LineOf(run.out, "game packet 0x080F (trade) 20 bytes");
  const int confirm = LineOf(run.out, "send 00EB EB 00");
  const int failed = LineOf(run.out, "chat line \"The trade failed.\" colour 0000FF");
  ASSERT_GE(add, 0) << run.out;
  // The trade window reads the offered money, then the partner's, each before its packet is printed.
  std::istringstream lines(run.out);
  std::vector<int> windowLines;
  int n = 0;
  for (std::string line; std::getline(lines, line); ++n)
    if (line.rfind("window 31 message 23 ", 0) == 0) windowLines.push_back(n);
  ASSERT_EQ(windowLines.size(), 2u) << run.out;
  EXPECT_GT(windowLines[0], add);
  EXPECT_GT(accepted, windowLines[0]);
  EXPECT_GT(windowLines[1], accepted);
  EXPECT_GT(partner, windowLines[1]);
  EXPECT_GT(confirm, partner);
  EXPECT_GT(failed, confirm);
}

TEST(GameRun, WeightPacketsPrintTheWarningLines) {
  TempWorkFolder dir;
  ASSERT_EQ(RunInFolder(dir.Path(), kSampleDataTool, ".").status, 0);
  {
    // The maximum weight 2,400, then the weight 1,176 (49 %) and 2,280 (95 %), in tenths.
    std::ofstream script(dir.Path() + "/script.txt");
    script << "0 packet B000 1900 C05D0000\n"
              "20 packet B000 1800 F02D0000\n"
              "40 packet B000 1800 10590000\n";
  }
  const ProcessRun run =
      RunInFolder(dir.Path(), kGameTool, "game run --map sample.rsw --frames 1 script.txt");
  ASSERT_EQ(run.status, 0) << run.out;
  const int last = LineOf(run.out, "game packet 0x00B0 (character parameters) 8 bytes");
  const int half =
      LineOf(run.out, "chat line \"Weight: you carry half of your limit or more.\" colour 0000FF");
  const int heavy =
      LineOf(run.out, "chat line \"Weight: you carry 90 percent of your limit or more.\" colour 0000FF");
  ASSERT_GE(half, 0) << run.out;
  EXPECT_GT(heavy, half);
  EXPECT_GT(last, 0);
  EXPECT_EQ(run.out.find("less than"), std::string::npos) << run.out;
}

// The broadcast script of the chat tests: an announcement in red, a speaker's broadcast and a public
// line, each a chat line with its colour and kind.
TEST(GameRun, BroadcastScriptPrintsTheChatLines) {
  TempWorkFolder dir;
  ASSERT_EQ(RunInFolder(dir.Path(), kSampleDataTool, ".").status, 0);
  const std::string script = std::string(VELMORIA_SOURCE_DIR) + "/tests/game/chat/scripts/broadcast.txt";
  const ProcessRun run = RunInFolder(dir.Path(), kGameTool, "game run --map sample.rsw --frames 1 " + script);
  ASSERT_EQ(run.status, 0) << run.out;
  const int hello = LineOf(run.out, "chat line \"Hello\" colour 0000FF kind 20");
  const int speaker = LineOf(run.out, "chat line \"Tova: the pond is calm today\" colour 00FFFF kind 20");
  const int said = LineOf(run.out, "chat line \"Tova : fish are biting\" colour FFFFFF kind 1");
  ASSERT_GE(hello, 0) << run.out;
  EXPECT_GT(speaker, hello) << run.out;
  EXPECT_GT(said, speaker) << run.out;
}

// The stall script of the stall tests: another player's shop with two items, one picked for the
// purchase list, and the failed purchase's line; the picture's shop window lists both items with their
// prices.
TEST(GameRun, VendingScriptShowsTheStallAndTheFailedPurchase) {
  TempWorkFolder dir;
  ASSERT_EQ(RunInFolder(dir.Path(), kSampleDataTool, ".").status, 0);
  const std::string script = std::string(VELMORIA_SOURCE_DIR) + "/tests/game/stalls/scripts/vending.txt";
  const ProcessRun run =
      RunInFolder(dir.Path(), kGameTool, "game run --map sample.rsw --frames 1 --out v.png " + script);
  if (run.status != 0 && run.out.find("no OpenGL device") != std::string::npos)
    GTEST_SKIP() << "no EGL surfaceless OpenGL device: " << run.out;
  ASSERT_EQ(run.status, 0) << run.out;
  const int owner = LineOf(run.out, "window 44 message 28 2000111 808 0");
  const int shop = LineOf(run.out, "game packet 0x0800 (vending) 106 bytes");
  const int failed =
      LineOf(run.out, "chat line \"Could not buy +5 Knife [3]: the shop holds fewer than 2.\" colour 6464FF");
  ASSERT_GE(owner, 0) << run.out;
  EXPECT_GT(shop, owner);
  EXPECT_GT(failed, shop) << run.out;
  const int listed = LineOf(run.out, "picture v.png");
  ASSERT_GE(listed, 0) << run.out;
  // Each price in the colour of its size, then the unit on its own.
  EXPECT_GT(LineOf(run.out, "drawn \" 1,500 \""), listed) << run.out;
  EXPECT_GT(LineOf(run.out, "drawn \"Red Potion\""), listed) << run.out;
  EXPECT_GT(LineOf(run.out, "drawn \" 40 \""), listed) << run.out;
  EXPECT_GT(LineOf(run.out, "drawn \"Z\""), listed) << run.out;
  PngPicture png;
  EXPECT_TRUE(ReadPngPicture(dir.Path() + "/v.png", png));
}

// The buying script of the stall request tests: another player's shop, the knife picked for the
// purchase list, the shop asked for again while its window is open (nothing goes out) and the purchase
// sent with the owner and the shop id; the picture shows the shop's and the purchase list's windows.
TEST(GameRun, TheStallBuyingScriptSendsThePurchaseWithTheOwnerAndShopId) {
  TempWorkFolder dir;
  ASSERT_EQ(RunInFolder(dir.Path(), kSampleDataTool, ".").status, 0);
  const std::string script = std::string(VELMORIA_SOURCE_DIR) + "/tests/game/vending/scripts/buy.txt";
  const ProcessRun run =
      RunInFolder(dir.Path(), kGameTool, "game run --map sample.rsw --frames 1 --out stall.png " + script);
  if (run.status != 0 && run.out.find("no OpenGL device") != std::string::npos)
    GTEST_SKIP() << "no EGL surfaceless OpenGL device: " << run.out;
  ASSERT_EQ(run.status, 0) << run.out;
  const int shop = LineOf(run.out, "game packet 0x0800 (vending) 106 bytes");
  // Two of the knife (index 3) from account 2000111's shop 808.
  const int bought = LineOf(run.out, "send 0801 01 08 10 00 EF 84 1E 00 28 03 00 00 02 00 03 00");
  ASSERT_GE(shop, 0) << run.out;
  EXPECT_GT(bought, shop) << run.out;
  EXPECT_EQ(run.out.find("send 0130"), std::string::npos) << "the shop's window was open";
  const std::string drawn = run.out.substr(run.out.find("picture stall.png"));
  EXPECT_NE(drawn.find("drawn \" 1,500 Zeny\""), std::string::npos) << drawn;
  EXPECT_NE(drawn.find("drawn \"Total : 3,000 Zeny\""), std::string::npos) << drawn;
  PngPicture png;
  EXPECT_TRUE(ReadPngPicture(dir.Path() + "/stall.png", png));
}

// The shop script of the NPC tests: Tova's dialog with Next, her menu, the close, the shop's choice and
// offers, a purchase of two potions and a knife; then her dialog again with the shop open. The picture's
// dialogue window shows her text (a page of its own after Next), the shop window her offers with their
// prices.
TEST(GameRun, TheShopScriptSendsNextChoiceAndPurchaseAndShowsTheOffers) {
  TempWorkFolder dir;
  ASSERT_EQ(RunInFolder(dir.Path(), kSampleDataTool, ".").status, 0);
  const std::string script = std::string(VELMORIA_SOURCE_DIR) + "/tests/game/npc/scripts/shop.txt";
  const ProcessRun run =
      RunInFolder(dir.Path(), kGameTool, "game run --map sample.rsw --frames 1 --out shop.png " + script);
  if (run.status != 0 && run.out.find("no OpenGL device") != std::string::npos)
    GTEST_SKIP() << "no EGL surfaceless OpenGL device: " << run.out;
  ASSERT_EQ(run.status, 0) << run.out;
  const int next = LineOf(run.out, "send 00B9 B9 00 B1 AD 01 00");
  const int choice = LineOf(run.out, "send 00B8 B8 00 B1 AD 01 00 01");
  const int close = LineOf(run.out, "send 0146 46 01 B1 AD 01 00");
  const int buy = LineOf(run.out, "send 00C5 C5 00 B1 AD 01 00 00");
  // Two potions (501) and a knife (1201).
  const int purchase = LineOf(run.out, "send 00C8 C8 00 0C 00 02 00 F5 01 01 00 B1 04");
  ASSERT_GE(next, 0) << run.out;
  EXPECT_GT(choice, next) << run.out;
  EXPECT_GT(close, choice) << run.out;
  EXPECT_GT(buy, close) << run.out;
  EXPECT_GT(purchase, buy) << run.out;
  const int picture = LineOf(run.out, "picture shop.png (640 x 480)");
  ASSERT_GT(picture, purchase) << run.out;
  const std::string drawn = run.out.substr(run.out.find("picture shop.png"));
  EXPECT_NE(drawn.find("drawn \"Tova: Come again! Fresh potions\"\ndrawn \"every day.\""), std::string::npos)
      << drawn;
  EXPECT_EQ(drawn.find("Welcome to my shop"), std::string::npos) << "the second visit's dialog";
  EXPECT_NE(drawn.find("drawn \"Red Potion\"\ndrawn \" 50 Zeny\""), std::string::npos) << drawn;
  EXPECT_NE(drawn.find("drawn \"Knife\"\ndrawn \" 1,200 Zeny\""), std::string::npos) << drawn;
  PngPicture png;
  EXPECT_TRUE(ReadPngPicture(dir.Path() + "/shop.png", png));
}

// The inbox script of the mail tests: a list of two mails, then the second mail's contents, which open
// the reading window with the mail's sender, title and text.
TEST(GameRun, TheInboxScriptOpensTheSecondMailInTheReadingWindow) {
  TempWorkFolder dir;
  ASSERT_EQ(RunInFolder(dir.Path(), kSampleDataTool, ".").status, 0);
  const std::string script = std::string(VELMORIA_SOURCE_DIR) + "/tests/game/mail/scripts/inbox.txt";
  const ProcessRun run =
      RunInFolder(dir.Path(), kGameTool, "game run --map sample.rsw --frames 1 --out mail.png " + script);
  ASSERT_EQ(run.status, 0) << run.out;
  const int list = LineOf(run.out, "game packet 0x09F0 (mail)");
  const int contents = LineOf(run.out, "game packet 0x09EB (mail)");
  const int sender = LineOf(run.out, "drawn \"Maren\"");
  const int title = LineOf(run.out, "drawn \"A potion for you\"");
  const int text = LineOf(run.out, "drawn \"Drink it when the Poring bites.\"");
  ASSERT_GE(list, 0) << run.out;
  EXPECT_GT(contents, list) << run.out;
  EXPECT_GT(sender, contents) << run.out;
  EXPECT_GT(title, contents) << run.out;
  EXPECT_GT(text, contents) << run.out;
}

TEST(GameRun, ASkillTheServerAsksForIsUsedAndAMessageTakingARecordIsRefused) {
  TempWorkFolder dir;
  ASSERT_EQ(RunInFolder(dir.Path(), kSampleDataTool, ".").status, 0);
  const std::string name(48, '0');  // a skipped 24-byte name
  {
    std::ofstream script(dir.Path() + "/script.txt");
    // The test server's sample list (a heal, 28, and a ground skill, 21), then a self skill (142, kind 4,
    // level 1) to use at once.
    script << "0 packet 0F01 4E00 1C00 10000000 0A00 2800 0900 " << name
           << " 00 1500 02000000 0500 2400 0900 " << name << " 01\n"
           << "20 packet 4701 8E00 04000000 0100 0000 0000 " << name << " 00\n"
           << "40 msg 113 1 1 0\n";
  }
  const ProcessRun run =
      RunInFolder(dir.Path(), kGameTool, "game run --map sample.rsw --frames 1 script.txt");
  ASSERT_EQ(run.status, 0) << run.out;
  const int list = LineOf(run.out, "game packet 0x010F (skill lists) 78 bytes");
  const int used = LineOf(run.out, "send 0438 38 04 01 00 8E 00 00 00 00 00");
  const int start = LineOf(run.out, "game packet 0x0147 (skill lists) 39 bytes");
  ASSERT_GE(list, 0) << run.out;
  EXPECT_GT(used, list) << run.out;
  EXPECT_GT(start, used);  // a packet is printed after its handler ran
  EXPECT_GT(LineOf(run.out, "msg 113 refused: it takes texts or records"), start) << run.out;
  EXPECT_EQ(LineOf(run.out, "msg 113 answered"), -1);
}

TEST(GameRun, OutWritesTheLastFrameDrawnOnTheDevice) {
  TempWorkFolder dir;
  ASSERT_EQ(RunInFolder(dir.Path(), kSampleDataTool, ".").status, 0);
  const ProcessRun run =
      RunInFolder(dir.Path(), kGameTool, "game run --map sample.rsw --frames 3 --out frame.png");
  if (run.status != 0 && run.out.find("no OpenGL device") != std::string::npos)
    GTEST_SKIP() << "no EGL surfaceless OpenGL device: " << run.out;
  ASSERT_EQ(run.status, 0) << run.out;
  const int picture = LineOf(run.out, "picture frame.png (640 x 480)");
  EXPECT_GT(picture, LineOf(run.out, "frame 3:")) << run.out;
  EXPECT_LT(picture, LineOf(run.out, "game exit 1:")) << run.out;
  PngPicture png;
  ASSERT_TRUE(ReadPngPicture(dir.Path() + "/frame.png", png));
  EXPECT_EQ(png.width, 640);
  EXPECT_EQ(png.height, 480);
  // The map drawn, not one cleared colour: count the colours of a coarse raster.
  std::set<std::uint32_t> colours;
  for (int y = 0; y < png.height; y += 16)
    for (int x = 0; x < png.width; x += 16) colours.insert(png.Rgb(x, y));
  EXPECT_GT(colours.size(), 8u) << "one colour: nothing was drawn";
}

TEST(GameRun, WindowEventsArePrintedALineEach) {
  TempWorkFolder dir;
  ASSERT_EQ(RunInFolder(dir.Path(), kSampleDataTool, ".").status, 0);
  {
    // A map change to another map: the wait window gets its text with the values 17 and 1.
    std::ofstream script(dir.Path() + "/script.txt");
    script << "0 packet 9100 6F746865722E676174 00000000000000 0500 0600\n";
  }
  const ProcessRun run =
      RunInFolder(dir.Path(), kGameTool, "game run --map sample.rsw --frames 1 script.txt");
  ASSERT_EQ(run.status, 0) << run.out;
  const int event = LineOf(run.out, "window 6 message 9001 \"");
  ASSERT_GE(event, 0) << run.out;
  EXPECT_NE(run.out.find("\" 17 1\n"), std::string::npos) << run.out;
  EXPECT_LT(event, LineOf(run.out, "game packet 0x0091 (map transitions) 22 bytes")) << run.out;
}

TEST(GameRun, MissingMapAndBadArgumentsFailWithoutACrash) {
  TempWorkFolder dir;
  struct Case {
    const char* args;
    int status;
  };
  for (const Case& c :
       {Case{"game run --map nowhere --frames 1", 1}, Case{"game", 2}, Case{"game run --frames", 2},
        Case{"game run --frames -1", 2}, Case{"game run --map sample missing-script.txt", 1},
        Case{"game run a.txt b.txt", 2}, Case{"game run --out", 2}}) {
    const ProcessRun run = RunInFolder(dir.Path(), kGameTool, c.args);
    EXPECT_EQ(run.status, c.status) << c.args << "\n" << run.out;
  }
}

}  // namespace

TEST(GameRun, ATypedPercentLineWithTwoPartyMembersGoesToPartyChat) {
  TempWorkFolder dir;
  ASSERT_EQ(RunInFolder(dir.Path(), kSampleDataTool, ".").status, 0);
  {
    std::ofstream script(dir.Path() + "/script.txt");
    script << "0 state name=Aria 0\n"
              "0 state party 2\n"
              "20 type %hi\n"
              "40 key ctrl down\n"
              "60 type hello\n"
              "80 key ctrl up\n"
              "100 state party 0\n"
              "120 type %bye\n";
  }
  const ProcessRun run =
      RunInFolder(dir.Path(), kGameTool, "game run --map sample.rsw --frames 1 script.txt");
  ASSERT_EQ(run.status, 0) << run.out;
  const std::string party = "send 0108 08 01 0E 00 41 72 69 61 20 3A 20 68 69 00";  // "Aria : hi"
  const int typed = LineOf(run.out, "type \"%hi\"");
  const int sent = LineOf(run.out, party);
  ASSERT_GE(typed, 0) << run.out;
  EXPECT_GT(sent, typed) << run.out;
  EXPECT_EQ(run.out.find(party), run.out.rfind(party)) << "one line";
  // Ctrl held: party chat again; without members a "%" line is normal chat.
  EXPECT_GT(LineOf(run.out, "send 0108 08 01 11 00 41 72 69 61 20 3A 20 68 65 6C 6C 6F 00"), sent) << run.out;
  EXPECT_GE(LineOf(run.out, "send 008C 8C 00 0F 00 41 72 69 61 20 3A 20 62 79 65 00"), 0) << run.out;
}
