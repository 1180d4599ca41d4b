// The notice packets through the game mode's connection: result codes as message texts, message
// numbers and their red set, message texts with values filled only when they fit, texts the server sends
// whole, the play plan's texts, the boss's whereabouts and the balloon notices with their effects.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "game/packets/ActorPacketsTest.h"
#include "platform/api/LocalTime.h"
#include "state/ClientState.h"
#include "support/ScopedValue.h"
#include "ui/UITransBalloonText.h"
#include "ui/UIWindowMgr.h"
#include "ui/WindowFactory.h"

namespace {

class NoticeWallClock : public plat::IWallClock {
 public:
  std::int64_t NowUnixMs() override { return nowMs; }
  std::int64_t nowMs = 1700000000000;
};

class NoticesTest : public ActorPacketsTest {
 protected:
  NoticesTest() {
    WindowClass recorder;
    recorder.make = [this](int, int) { return new RecordingChatLines(seen); };
    RegisterWindowClass(kNewChatWnd, recorder);
    plat::SetWallClock(&wall);
  }
  ~NoticesTest() override {
    plat::SetWallClock(nullptr);
    UnregisterWindowClass(kNewChatWnd);
  }
  void StartNotices(const std::map<int, std::string>& texts = {}) {
    LoadLoopTexts(texts);
    StartOnGrid();
    UIWindowMgr::GetInstance()->MakeWindow(kNewChatWnd);
    seen.clear();
    log.events.clear();
  }
  // The texts of the chat window's lines (message 37 only).
  std::vector<std::string> Lines() const {
    std::vector<std::string> out;
    for (const SeenChatLine& s : seen)
      if (s.message == kWndMsgAddChatLine) out.push_back(s.text);
    return out;
  }
  // A fixed-length packet with values (offset, width, value).
  struct Field {
    int at, width;
    std::int64_t value;
  };
  static Bytes Fixed(int id, int length, std::initializer_list<Field> values) {
    Bytes p = Make(id, length, false);
    for (const Field& f : values) Put(p, f.at, f.width, f.value);
    return p;
  }
  static Bytes Formatted(int number, const std::string& texts) {
    Bytes p = Make(0x02C2, 6 + static_cast<int>(texts.size()), true);
    Put(p, 4, 2, number);
    PutText(p, 6, texts);
    return p;
  }

  std::vector<SeenChatLine> seen;
  NoticeWallClock wall;
};

using NoticeLines = std::vector<std::string>;

TEST_F(NoticesTest, MessageNumbersAndTheirRedSet) {
  StartNotices();
  struct Case {
    Bytes packet;
    std::string text;
    std::uint32_t colour;
  };
  Bytes coloured = Make(0x09CD, 8, false);
  Put(coloured, 2, 2, 1879);
  Put(coloured, 4, 4, 0x00123456);
  Bytes own = coloured;
  Put(own, 2, 2, 100);
  Bytes plain = Make(0x0291, 4, false);
  Put(plain, 2, 2, 1879);
  Bytes white = plain;
  Put(white, 2, 2, 100);
  Bytes outside = plain;
  Put(outside, 2, 2, 5000);
  const Case cases[] = {
      {plain, "M1879", 0x0000FF}, {coloured, "M1879", 0x0000FF},        {white, "M100", 0xFFFFFF},
      {own, "M100", 0x123456},    {outside, "NO MSG : 5000", 0xFFFFFF},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    seen.clear();
    FeedAndPass(c.packet);
    ASSERT_EQ(seen.size(), 2u) << "a line and the second entry's line";
    for (const SeenChatLine& s : seen) {
      EXPECT_EQ(s.text, c.text);
      EXPECT_EQ(s.colour, c.colour);
    }
  }
}

TEST_F(NoticesTest, FormattedMessagesFillOnlyTextsThatFit) {
  StartNotices({{10, "%s has %d"},
                {11, "literal %%s"},
                {12, "%s and %s"},
                {13, "%s%s%s%s"},
                {14, "plain"},
                {15, "%s!"},
                {16, "%d!"}});
  struct Case {
    Bytes packet;
    NoticeLines lines;
  };
  Bytes unterminated = Formatted(12, std::string("first\0second", 12));
  Bytes withColour = Make(0x0A6F, 10 + 3, true);
  Put(withColour, 4, 2, 15);
  Put(withColour, 6, 4, 0x0000FF);
  PutText(withColour, 10, "Bob");
  Bytes wrongKind = withColour;
  Put(wrongKind, 4, 2, 16);
  Bytes noConversion = withColour;
  Put(noConversion, 4, 2, 14);
  const Case cases[] = {
      {Formatted(10, std::string("a\0", 2)), {}},
      {Formatted(11, std::string("x\0", 2)), {"literal %s"}},
      {Formatted(12, std::string("a\0b\0", 4)), {"a and b"}},
      {unterminated, {"first and second"}},
      {Formatted(12, "only"), {"only and "}},
      {Formatted(13, std::string("a\0b\0c\0d\0", 8)), {}},
      {Formatted(14, ""), {"plain"}},
      {Formatted(15, std::string(400, 'z')), {std::string(259, 'z')}},
      {withColour, {"Bob!"}},
      {wrongKind, {}},
      {noConversion, {"plain"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "number " << (c.packet[4] | c.packet[5] << 8));
    seen.clear();
    FeedAndPass(c.packet);
    EXPECT_EQ(Lines(), c.lines);
  }
  seen.clear();
  FeedAndPass(withColour);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].colour, 0x0000FFu);
}

TEST_F(NoticesTest, ResultCodes) {
  struct Case {
    Bytes packet;
    NoticeLines lines;
    std::uint32_t colour;
  };
  const Case cases[] = {
      {Fixed(0x00CA, 3, {{2, 1, 0}}), {"M54"}, 0xFFFF00},
      {Fixed(0x00CA, 3, {{2, 1, 9}}), {"M1940"}, 0x0000FF},
      {Fixed(0x00CA, 3, {{2, 1, 5}}), {}, 0},
      {Fixed(0x010B, 6, {{2, 4, -3}}), {"M145-3M146"}, 0xFFFF00},
      {Fixed(0x010D, 2, {}), {"M147"}, 0x0000FF},
      {Fixed(0x013B, 4, {{2, 2, 2}}), {"M244"}, 0xFFFF64},
      {Fixed(0x01FE, 5, {{4, 1, 1}}), {"M814"}, 0x0000FF},
      {Fixed(0x0215, 6, {{2, 4, 30}}), {"M896"}, 0x9B9BFF},
      {Fixed(0x0215, 6, {{2, 4, 26}}), {}, 0},
      {Fixed(0x0216, 6, {{2, 4, 2}}), {"M916"}, 0x9B9BFF},
      {Fixed(0x0289, 12, {{2, 4, 500}, {6, 4, 20}, {10, 2, 0}}), {"M54"}, 0xFFFF00},
      {Fixed(0x0289, 12, {{10, 2, 9}}), {"M1572"}, 0x0000FF},
      {Fixed(0x0849, 16, {{6, 2, 11}}), {"M1946"}, 0x0000FF},
      {Fixed(0x0849, 16, {{6, 2, 0}}), {}, 0},
      {Fixed(0x08CE, 2, {}), {"M1950"}, 0x0000FF},
      {Fixed(0x02C9, 3, {{2, 1, 1}}), {"M1325"}, 0x64FFFF},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << (c.packet[0] | c.packet[1] << 8));
    StartNotices();
    UIWindowMgr* windows = UIWindowMgr::GetInstance();
    WindowClass plain;
    plain.make = [](int, int) { return new UIWindow(); };
    RegisterWindowClass(kItemShopWnd, plain);
    RegisterWindowClass(kItemPurchaseWnd, plain);
    windows->MakeWindow(kItemShopWnd);
    windows->MakeWindow(kItemPurchaseWnd);
    FeedAndPass(c.packet);
    EXPECT_EQ(Lines(), c.lines);
    if (!seen.empty()) {
      EXPECT_EQ(seen[0].colour, c.colour);
    }
    if (c.packet[0] == 0xCA) {
      EXPECT_EQ(windows->GetWindow(kItemShopWnd), nullptr) << "windows 22 and 23 close in every case";
      EXPECT_EQ(windows->GetWindow(kItemPurchaseWnd), nullptr);
    }
    if (c.packet[0] == 0x89 && c.lines == NoticeLines{"M54"}) {
      EXPECT_EQ(g_clientState.m_cashPoints, 500);
      EXPECT_EQ(g_clientState.m_freeCashPoints, 20);
    }
    Stop();
    UnregisterWindowClass(kItemShopWnd);
    UnregisterWindowClass(kItemPurchaseWnd);
  }
}

// A purchase with the point shop's balances redraws the shop's list window, which shows them; a refusal
// leaves it as it is, and without the window the balances are still kept.
TEST_F(NoticesTest, ACashPurchaseRedrawsThePointShopsList) {
  struct CountingWnd : UIWindow {
    explicit CountingWnd(int& n) : redraws(n) {}
    void Invalidate() override {
      ++redraws;
      UIWindow::Invalidate();
    }
    int& redraws;
  };
  int redraws = 0;
  WindowClass counting;
  counting.make = [&redraws](int, int) { return new CountingWnd(redraws); };
  struct Case {
    int result;
    bool window, redrawn;
    std::int32_t points;
  };
  for (const Case& c : {Case{0, true, true, 900}, Case{8, true, true, 800}, Case{1, true, false, 0},
                        Case{0, false, false, 700}}) {
    SCOPED_TRACE(testing::Message() << c.result << " " << c.window);
    StartNotices();
    RegisterWindowClass(kItemShopWnd, counting);
    if (c.window) UIWindowMgr::GetInstance()->MakeWindow(kItemShopWnd);
    g_clientState.m_cashPoints = 0;
    redraws = 0;
    FeedAndPass(Fixed(0x0289, 12, {{2, 4, c.points}, {6, 4, 5}, {10, 2, c.result}}));
    EXPECT_EQ(redraws > 0, c.redrawn);
    EXPECT_EQ(g_clientState.m_cashPoints, c.points);
    Stop();
    UnregisterWindowClass(kItemShopWnd);
  }
}

TEST_F(NoticesTest, PlanInformation) {
  StartNotices();
  const std::string silver = "(PC\xB9\xE6-\xBD\xC7\xB9\xF6) ";
  const std::string premium = "\xC7\xC1\xB8\xAE\xB9\xCC\xBE\xF6 \xC1\xA4\xBE\xD7 \xBF\xE4\xB1\xDD\xC1\xA6";
  const std::int64_t now = wall.nowMs / 1000;
  struct Case {
    std::uint32_t flags;
    std::int64_t end;
    std::uint32_t left;
    std::string line;
  };
  const Case cases[] = {
      {0x8031, now + 3600, 100, silver + premium + " + Advanced Package"},
      {0x8021, now - 10, 0, silver + premium},
      {0x8020, now + 3600, 100, silver},
      {0x8007, now - 10, 3725,
       premium + " + Exp UP + Item UP (\xB3\xB2\xC0\xBA\xBD\xC3\xB0\xA3 : 1 \xBD\xC3\xB0\xA3 2 \xBA\xD0 5 "
                 "\xC3\xCA)"},
      {5, now, 0,
       "\xB0\xFA\xB1\xDD\xC1\xA4\xBA\xB8 \xBF\xE4\xC3\xBB\xBF\xA1 \xBD\xC7\xC6\xD0 "
       "\xC7\xDF\xBD\xC0\xB4\xCF\xB4\xD9."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.flags);
    seen.clear();
    FeedAndPass(Fixed(0x01C1, 14, {{2, 4, c.flags}, {6, 4, c.end}, {10, 4, c.left}}));
    EXPECT_EQ(Lines(), NoticeLines{c.line});
  }
}

TEST_F(NoticesTest, BalloonNoticesWithTheirEffectsAndSound) {
  StartNotices({{840, "%s meets %s"}});
  g_clientState.SetCharName("Me");
  Bytes target = Make(0x020E, 32, false);
  Put(target, 26, 4, 1234);
  Put(target, 31, 1, 40);
  FeedAndPass(target);
  UITransBalloonText* balloon = *mode->m_noticeBalloon1;
  ASSERT_NE(balloon, nullptr);
  EXPECT_EQ(balloon->GetLine(0) + " " + balloon->GetLine(1), "Target HP : 1234") << "14 bytes a line";
  EXPECT_EQ(balloon->Y(), 51);
  EXPECT_EQ(balloon->TextColor(), 0xFFC8C8u);
  EXPECT_TRUE(log.With("effect").empty());
  EXPECT_TRUE(sound.waves.empty());

  Bytes met = Make(0x020E, 32, false);
  PutText(met, 2, "Ana");
  Put(met, 31, 1, 1);
  FeedAndPass(met);
  EXPECT_EQ(*mode->m_noticeBalloon1, balloon) << "the same balloon is refilled";
  EXPECT_EQ(balloon->GetLine(0), "Me meets Ana");
  EXPECT_TRUE(log.Has("effect 543"));
  EXPECT_EQ(sound.waves, std::vector<std::string>{"effect\\T_\xC7\xC7\xB8\xB5.wav"});
}

TEST_F(NoticesTest, BossInformationHuntingListAndAmounts) {
  StartNotices({{1225, "boss %s is near"}, {1613, "+%d zeny"}});
  Bytes boss = Make(0x0293, 70, false);
  Put(boss, 2, 1, 2);
  Put(boss, 3, 4, 30);
  Put(boss, 7, 4, 40);
  for (int i = 19; i < 70; ++i) boss[static_cast<std::size_t>(i)] = 'B';
  FeedAndPass(boss);
  EXPECT_EQ(mode->m_bossMarkerX, 30);
  EXPECT_EQ(mode->m_bossMarkerY, 40);
  EXPECT_EQ(Lines(), NoticeLines{"boss " + std::string(51, 'B') + " is near"})
      << "the name ends at the packet's end";
  Put(boss, 2, 1, 4);
  FeedAndPass(boss);
  EXPECT_EQ(mode->m_bossMarkerX, -1);

  seen.clear();
  Bytes hunting = Make(0x027A, 4 + 6000, true);
  for (std::size_t i = 4; i < hunting.size(); ++i) hunting[i] = 'h';
  FeedAndPass(hunting);
  const NoticeLines lines = Lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1].size(), 5000u);

  seen.clear();
  ScopedValue<std::int32_t> account(g_clientState.m_accountId, 42);
  FeedAndPass(Fixed(0x07F6, 14, {{2, 4, 42}, {6, 4, 5}, {10, 2, 1}, {12, 2, 1}}));
  FeedAndPass(Fixed(0x07F6, 14, {{2, 4, 43}, {6, 4, 5}, {10, 2, 1}}));
  EXPECT_EQ(Lines(), NoticeLines{"+5 zenyM1615"});
  EXPECT_EQ(seen[0].colour, 0xBE58BEu);
  EXPECT_EQ(seen[0].kind, 17);
}

TEST(RankingHeaders, AConstantTableWithAFallback) {
  EXPECT_STREQ(CGameMode::GetRankingHeader(1).header, "=========== ALCHEMIST RANK =============");
  EXPECT_EQ(CGameMode::GetRankingHeader(2).headerColour, 0xCD9B9Bu);
  EXPECT_EQ(CGameMode::GetRankingHeader(-1).lineColour, 0u);
  EXPECT_STREQ(CGameMode::GetRankingHeader(7).header, "===========================================");
}

}  // namespace
