// The broadcast packets through the game mode's connection: the form prefixes of 0x009A with their
// colours, kinds and balloons; the announcement balloon at y = 51 with the broadcast balloon 17 pixels
// under it; the coloured broadcast always at y = 51 with its width; the item-obtained announcement and
// its lengths; all bounded by the packet.
#include <map>
#include <string>
#include <vector>

#include "game/packets/ActorPacketsTest.h"
#include "state/ClientState.h"
#include "support/ScopedValue.h"
#include "ui/UITransBalloonText.h"
#include "ui/UIWindowMgr.h"
#include "ui/WindowFactory.h"

namespace {

class BroadcastsTest : public ActorPacketsTest {
 protected:
  BroadcastsTest() {
    WindowClass recorder;
    recorder.make = [this](int, int) { return new RecordingChatLines(lines); };
    RegisterWindowClass(kNewChatWnd, recorder);
  }
  ~BroadcastsTest() override { UnregisterWindowClass(kNewChatWnd); }

  void StartBroadcasts() {
    LoadLoopTexts({{1628, "%s got %s from %s"}, {1868, "%s found %s"}});
    StartOnGrid();
    UIWindowMgr::GetInstance()->MakeWindow(kNewChatWnd);
    lines.clear();
  }
  static Bytes Broadcast(const std::string& text, int id = 0x009A, int head = 4) {
    Bytes p = Make(id, head + static_cast<int>(text.size()), true);
    PutText(p, static_cast<std::size_t>(head), text);
    return p;
  }
  static Bytes Coloured(const std::string& text, std::uint32_t rgb, int width) {
    Bytes p = Broadcast(text, 0x01C3, 16);
    Put(p, 4, 4, rgb);
    Put(p, 10, 2, width);
    return p;
  }
  UITransBalloonText* Announcement() const { return *mode->m_noticeBalloon2; }
  UITransBalloonText* BroadcastBalloon() const { return *mode->m_noticeBalloon1; }
  static std::string AllLines(const UITransBalloonText& balloon) {
    std::string all;
    for (int i = 0; i < balloon.LineCount(); ++i) all += (i ? "|" : "") + balloon.GetLine(i);
    return all;
  }

  std::vector<SeenChatLine> lines;
};

TEST_F(BroadcastsTest, FormPrefixesGiveColourKindSpeakerAndBalloon) {
  struct Case {
    std::string text;
    std::string line;
    std::uint32_t colour;
    int kind;
    std::string speaker;
    bool announcement;
  };
  const std::string herald = "Herald" + std::string(18, ' ');
  const Case cases[] = {
      {"toolFF0000Hello", "Hello", 0x0000FF, 20, "", true},
      {"TOOLFF0000Hello", "Hello", 0x0000FF, 20, "", true},
      {"tool00FF00", "", 0x00FF00, 20, "", true},
      {"toolzz", "", 0xFFFFFF, 20, "", true},
      {"ssssQuiet, please", "Quiet, please", 0xFFFF, 13, "", false},
      {"Name#12: hi", "Name: hi", 0xFFFF, 20, "", false},
      {"Name#12 hi", "Name", 0xFFFF, 20, "", false},
      {"#12: hi", "#12: hi", 0xFFFF, 20, "", true},
      {"Server going down", "Server going down", 0xFFFF, 20, "", true},
      {"tool0000FFthe wolf is crying like a pup", "the wolf is crying like a pup", 0xFF00, 20, "", true},
      {"micc" + herald + "0000FFHear ye", "Hear ye", 0xFF0000, 0, herald, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    StartBroadcasts();
    FeedAndPass(Broadcast(c.text));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, c.line);
    EXPECT_EQ(lines[0].colour, c.colour);
    EXPECT_EQ(lines[0].kind, c.kind);
    EXPECT_EQ(lines[0].speaker, c.speaker);
    UITransBalloonText* balloon = c.announcement ? Announcement() : BroadcastBalloon();
    ASSERT_NE(balloon, nullptr);
    EXPECT_EQ(c.announcement ? BroadcastBalloon() : Announcement(), nullptr);
    EXPECT_EQ(AllLines(*balloon), c.line);
    EXPECT_EQ(balloon->Y(), 51);
    EXPECT_EQ(balloon->X(), 512 - balloon->Width() / 2) << "centred on the 1024-pixel screen";
    Stop();
  }
}

TEST_F(BroadcastsTest, TheBroadcastBalloonSitsUnderTheAnnouncementWhichARefillKeeps) {
  StartBroadcasts();
  FeedAndPass(Broadcast("Name#1: first"));
  UITransBalloonText* broadcast = BroadcastBalloon();
  ASSERT_NE(broadcast, nullptr);
  EXPECT_EQ(broadcast->Y(), 51) << "alone it is at the top";
  clock.Advance(1000);
  FeedAndPass(Broadcast("toolFFFFFFThe first announcement"));
  UITransBalloonText* announcement = Announcement();
  ASSERT_NE(announcement, nullptr);
  EXPECT_EQ(broadcast->Y(), announcement->Y() + announcement->Height() + 17);
  const std::uint32_t firstStamp = mode->m_noticeBalloon2Time;
  clock.Advance(5000);
  // A second, longer announcement within 20 s: the same window, refilled in 72-byte pieces, stamped anew.
  const std::string longer(100, 'a');
  FeedAndPass(Broadcast("toolFFFFFF" + longer));
  EXPECT_EQ(Announcement(), announcement);
  EXPECT_EQ(mode->m_noticeBalloon2Time, firstStamp + 5000);
  EXPECT_EQ(announcement->LineCount(), 2);
  EXPECT_EQ(announcement->GetLine(0), std::string(72, 'a'));
  EXPECT_EQ(broadcast->Y(), announcement->Y() + announcement->Height() + 17) << "moved under the taller one";
  FeedAndPass(Broadcast("Name#1: second"));
  EXPECT_EQ(BroadcastBalloon(), broadcast);
  EXPECT_EQ(broadcast->Y(), announcement->Y() + announcement->Height() + 17);
  // The windows belong to the window manager, drawn under every other; the mode forgets a balloon that goes.
  const auto& windows = UIWindowMgr::GetInstance()->Windows();
  EXPECT_NE(std::find(windows.begin(), windows.end(), announcement), windows.end());
  UIWindowMgr::GetInstance()->DestroyAllWindows();
  EXPECT_EQ(Announcement(), nullptr);
  EXPECT_EQ(BroadcastBalloon(), nullptr);
}

TEST_F(BroadcastsTest, TheColouredBroadcastIsAlwaysAtTheTopWithItsWidthAndColour) {
  StartBroadcasts();
  FeedAndPass(Broadcast("toolFFFFFFon top"));
  struct Case {
    int width;
    int lineCount;
  };
  const std::string text(70, 'w');
  const Case cases[] = {{10, 7}, {0, 2}, {-5, 2}, {35, 2}, {100, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    lines.clear();
    FeedAndPass(Coloured(text, 0x00FF8000, c.width));
    UITransBalloonText* balloon = BroadcastBalloon();
    ASSERT_NE(balloon, nullptr);
    EXPECT_EQ(balloon->Y(), 51) << "over the announcement balloon";
    EXPECT_EQ(balloon->LineCount(), c.lineCount);
    EXPECT_EQ(balloon->TextColor(), 0x0080FFu) << "0x00RRGGBB becomes 0x00BBGGRR";
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].kind, 20);
    EXPECT_EQ(lines[0].colour, 0x0080FFu);
  }
  FeedAndPass(Coloured("Name#9: hi there", 0, 20));
  EXPECT_EQ(lines.back().text, "Name: hi there");
}

TEST_F(BroadcastsTest, ItemAnnouncementsAndTheirLengths) {
  StartBroadcasts();
  auto announce = [](int form, const std::string& name, int nameLength, const std::string& tail) {
    Bytes p = Make(0x07FD, 8 + static_cast<int>(name.size() + tail.size()), true);
    Put(p, 4, 1, form);
    Put(p, 5, 2, 501);
    Put(p, 7, 1, nameLength);
    PutText(p, 8, name + tail);
    return p;
  };
  struct Case {
    const char* what;
    Bytes packet;
    bool shown;
  };
  const Case cases[] = {
      {"form 2", announce(2, "Ari", 3, ""), true},
      {"form 1 with its source", announce(1, "Ari", 3, std::string("\x03") + "Box"), true},
      {"form 0 with a source item", announce(0, "Ari", 3, std::string("\0\x01\x02", 3)), true},
      {"name past the end", announce(2, "Ari", 40, ""), false},
      {"source past the end", announce(1, "Ari", 3, std::string("\x30") + "Box"), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    lines.clear();
    FeedAndPass(c.packet);
    ASSERT_EQ(lines.size(), c.shown ? 1u : 0u);
    if (!c.shown) continue;
    EXPECT_EQ(lines[0].colour, 0xFFFFu);
    EXPECT_EQ(lines[0].kind, 0);
    EXPECT_EQ(lines[0].text.rfind("Ari ", 0), 0u) << lines[0].text;
    if (c.packet[4] == 1) {
      EXPECT_EQ(lines[0].text.rfind("Ari got Box from ", 0), 0u) << lines[0].text;
    }
    ASSERT_NE(BroadcastBalloon(), nullptr);
    EXPECT_EQ(BroadcastBalloon()->TextColor(), 0x62B0FFu);
    EXPECT_EQ(BroadcastBalloon()->Y(), 51);
  }
}

TEST_F(BroadcastsTest, ALongestBroadcastIsCutAt1023Bytes) {
  StartBroadcasts();
  Bytes p = Make(0x009A, 65535, true);
  for (std::size_t i = 4; i < p.size(); ++i) p[i] = 'x';
  FeedAndPass(p);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].text.size(), 1023u);
}

}  // namespace
