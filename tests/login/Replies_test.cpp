// The account and character servers' replies by their message tables: refusals and the failed-password
// count, notices, the play time, and the small replies of the dispatch table.
#include <cstdint>

#include "LoginFixture.h"
#include "LoginOnWindowsFixture.h"
#include "core/MainWindow.h"
#include "platform/headless/FakeClock.h"
#include "platform/headless/RecordingMessageBoxPort.h"
#include "support/platform/RecordingShellPort.h"

namespace login_test {
namespace {

// "비밀번호를 3회 잘못입력하였습니다. ..." in code page 949: its first word.
const std::string kThirdWrongPasswordStart = "\xBA\xF1\xB9\xD0\xB9\xF8\xC8\xA3\xB8\xA6 3";

Bytes Refusal(int code, const std::string& text = "") {
  Bytes b = login_packets::Fixed(0x006A, 23);
  b[2] = static_cast<std::uint8_t>(code);
  login_packets::PutText(b, 3, text.substr(0, 20));
  return b;
}

Bytes Code(std::uint16_t id, std::size_t length, int code) {
  Bytes b = login_packets::Fixed(id, length);
  b[2] = static_cast<std::uint8_t>(code);
  return b;
}

struct RefusalRow {
  int code;
  std::vector<std::string> boxes;
  bool quits;
};

TEST_F(LoginOnWindowsTest, RefusalTable) {
  const RefusalRow rows[] = {
      {0, {"M6(0)"}, false},
      {2, {"M8(2)"}, false},
      {3, {}, false},
      {4, {"M266(4)"}, false},
      {5, {"M310(5)"}, true},
      {6, {"M449 why(6)"}, false},
      {9, {"M703(9)"}, false},
      {15, {"M709(15)"}, false},
      {16, {}, false},
      {17, {"M1380 why"}, true},
      {18, {"M1381(18)"}, false},
      {21, {}, false},
      {25, {"M3440(25)"}, false},
      {30, {"M3440(30)"}, false},
      {33, {"M2682(33)"}, false},
      {99, {"M368(99)"}, true},
      {100, {"M809 why(100)"}, false},
      {101, {"M810 why(101)"}, false},
      {107, {}, false},
      {110, {"M2345"}, true},
      {112, {"M2410(112)"}, false},
      {242, {"M3439(242)"}, false},
      {243, {"M3687(243)"}, false},
  };
  for (const RefusalRow& r : rows) {
    SCOPED_TRACE(r.code);
    mode_->boxes.clear();
    g_modeController.running = 1;
    connection.disconnects = 0;
    mode.nextSubState = -1;
    RawAccountIdWait = false;
    Feed(Refusal(r.code, "why"));
    EXPECT_EQ(Boxes(), r.boxes);
    EXPECT_EQ(g_modeController.running == 0, r.quits);
    EXPECT_EQ(connection.disconnects, r.code == 18 ? 0 : 1);
    EXPECT_EQ(mode.nextSubState, kLoginStateLogin);
  }
  EXPECT_EQ(mode_->boxes.back().title, "M3574");
}

TEST_F(LoginOnWindowsTest, RefusalTextIsReadWithinItsField) {
  Bytes b = Refusal(6);
  for (int i = 3; i < 23; ++i) b[static_cast<std::size_t>(i)] = 'x';  // no terminator in the field
  Feed(b);
  EXPECT_EQ(Boxes(), std::vector<std::string>{"M449 " + std::string(19, 'x') + "(6)"});

  // A text with conversions is a value, never the format.
  mode_->boxes.clear();
  Feed(Refusal(6, "%s%n%d"));
  EXPECT_EQ(Boxes(), std::vector<std::string>{"M449 %s%n%d(6)"});

  // The second form: a 32-bit code and a 20-byte text.
  mode_->boxes.clear();
  Bytes second = login_packets::Fixed(0x0B02, 26);
  login_packets::Put32(second, 2, 5300);
  Feed(second);
  second[2] = 101;
  second[3] = 0;
  login_packets::PutText(second, 6, std::string(20, 'y'));
  Feed(second);
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"M3534(5300)", "M810 " + std::string(20, 'y') + "(101)"}));
}

TEST_F(LoginOnWindowsTest, ThirdWrongPasswordInARowEndsTheProgramOnServiceType0) {
  plat::ScopedRecordingShellPort shell;
  service.Set(0);
  Feed(Refusal(1));
  Feed(Refusal(1));
  EXPECT_EQ(g_modeController.running, 1);
  Feed(Refusal(1));
  const std::vector<std::string> boxes = Boxes();
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[0], "M267(1)");
  EXPECT_EQ(boxes[1], "M267(1)");
  EXPECT_EQ(boxes[2].compare(0, kThirdWrongPasswordStart.size(), kThirdWrongPasswordStart), 0);
  EXPECT_EQ(shell.opened, std::vector<std::string>{kPublisherExitPage});
  EXPECT_EQ(g_modeController.running, 0);

  // An accept clears the count; other services never count.
  Feed(login_packets::LoginAccept(0x0B07, 1, 2, 3, 0, {}));
  EXPECT_EQ(FailedPasswordCount, 0);
  service.Set(2);
  g_modeController.running = 1;  // a running program: a program that ends shows no more boxes
  mode_->boxes.clear();
  for (int i = 0; i < 3; ++i) Feed(Refusal(1));
  EXPECT_EQ(Boxes(), std::vector<std::string>(3, "M267(1)"));
  EXPECT_EQ(FailedPasswordCount, 0);
}

TEST_F(LoginOnWindowsTest, ConnectRefusalsForwardTheirCode) {
  Feed(Code(0x09A5, 7, 24));
  EXPECT_EQ(Boxes(), std::vector<std::string>{"M2929"});
  EXPECT_EQ(mode.nextSubState, kLoginStateLogin);
  mode_->boxes.clear();
  connection.disconnects = 0;
  Feed(Code(0x09A5, 7, 18));
  EXPECT_EQ(Boxes(), std::vector<std::string>{"M1381(18)"});
  EXPECT_EQ(connection.disconnects, 0);
  mode_->boxes.clear();
  Feed(Code(0x09A5, 7, 2));
  EXPECT_EQ(Boxes(), std::vector<std::string>{"M8(2)"});
}

TEST_F(LoginOnWindowsTest, DisconnectionNotices) {
  const std::pair<int, const char*> rows[] = {{0, "M3(0)"},        {1, "M4(1)"},        {5, "M305(5)"},
                                              {14, "M578(14)"},    {15, "M3(15)"},      {18, "M678(18)"},
                                              {100, "M1123(100)"}, {105, "M1311(105)"}, {110, "M1589(110)"},
                                              {116, "M3635(116)"}, {200, "M3(200)"}};
  for (const auto& [code, box] : rows) {
    mode_->boxes.clear();
    mode.nextSubState = -1;
    Feed(Code(0x0081, 3, code));
    EXPECT_EQ(Boxes(), std::vector<std::string>{box}) << code;
    EXPECT_EQ(mode.nextSubState, kLoginStateLogin);
  }
  mode_->boxes.clear();
  Feed(Code(0x0081, 3, 107));
  EXPECT_TRUE(Boxes().empty());

  // Code 6 asks; yes ends the program and opens the registration page of the service.
  plat::ScopedRecordingShellPort shell;
  mode_->boxes.clear();
  mode_->answers = {kIdNo};
  Feed(Code(0x0081, 3, 6));
  EXPECT_EQ(BoxEvents(), std::vector<std::string>{"yesno M438"});
  EXPECT_TRUE(OpenWindows().empty());
  EXPECT_EQ(g_modeController.running, 1);
  ClientInfo().registrationWeb = "https://register.example/";
  service.Set(1);
  Feed(Code(0x0081, 3, 6));
  EXPECT_EQ(g_modeController.running, 0);
  EXPECT_EQ(shell.opened, std::vector<std::string>{"https://register.example/"});
}

TEST_F(LoginOnWindowsTest, CharacterServerRefusals) {
  const std::pair<int, const char*> rows[] = {
      {1, "M208"}, {111, "M1865"}, {118, "M3818"}, {119, "M2929"}, {3, "M9"}};
  for (const auto& [code, box] : rows) {
    mode_->boxes.clear();
    mode.nextSubState = -1;
    RawAccountIdWait = true;
    const Bytes b = Code(0x006C, 3, code);
    mode.DispatchPacket(b.data(), 3);
    EXPECT_EQ(Boxes(), std::vector<std::string>{box}) << code;
    const bool staysWithServers = code == 118 || code == 119;
    EXPECT_EQ(mode.nextSubState, staysWithServers ? kLoginStateServerChoice : kLoginStateLogin) << code;
    EXPECT_EQ(RawAccountIdWait, staysWithServers) << code;
  }
  RawAccountIdWait = false;
  mode_->boxes.clear();
  Feed(Code(0x006C, 3, 241));
  ASSERT_EQ(BoxEvents().size(), 1u);
  EXPECT_EQ(BoxEvents()[0].compare(0, 6, "yesno "), 0);
  EXPECT_TRUE(OpenWindows().empty());
  EXPECT_EQ(g_modeController.running, 0);
}

TEST_F(LoginOnWindowsTest, PlayTime) {
  plat::ScopedFakeClock clock(5000);
  struct Row {
    std::int32_t first, second;
    const char* text;
  } rows[] = {
      {-2, -2, "M680\n"},
      {-3, -3, "M1052\n"},
      {-1, -1, "M725\n"},
      {3000, 125, "M726 2 2 0 2 5"},
      {1500, 0, "M533\nM677 1 1 0"},
      {0, 61, "M541\nM679 1 1"},
      {0, 0, "\n"},
      // A negative count that is no marker is no time left: its parts show 0, never below.
      {-100, 125, "M726 0 0 0 2 5"},
      {-4, 0, "M533\nM677 0 0 0"},
      {0, -61, "M541\nM679 0 0"},
      {INT32_MIN, INT32_MIN, "M726 0 0 0 0 0"},
      {-1, -2, "M726 0 0 0 0 0"},
  };
  for (const Row& r : rows) {
    mode_->boxes.clear();
    Bytes b = login_packets::Fixed(0x01B5, 18);
    login_packets::Put32(b, 2, static_cast<std::uint32_t>(r.first));
    login_packets::Put32(b, 6, static_cast<std::uint32_t>(r.second));
    Feed(b);
    EXPECT_EQ(Boxes(), std::vector<std::string>{r.text}) << r.first << " " << r.second;
  }
  EXPECT_EQ(mode.stateEnteredAt, 95000u);
}

// The play-time notice gives the account server 90 s more: the wait it starts lies ahead of the clock,
// and the time-out (a signed difference) waits for it instead of wrapping round to one long over.
TEST_F(LoginOnWindowsTest, APlayTimeNoticeBeforeTheAcceptLeavesTheLoginWaiting) {
  plat::ScopedFakeClock clock(5000);
  mode.subState = kLoginStateAccountServer;
  mode.stateEnteredAt = 5000;
  mode.nextSubState = -1;
  Bytes b = login_packets::Fixed(0x01B5, 18);
  login_packets::Put32(b, 2, 100);
  Feed(b);
  ASSERT_EQ(mode.stateEnteredAt, 95000u);
  mode_->boxes.clear();
  const struct {
    std::uint32_t now;
    bool timedOut;
  } steps[] = {
      {5001, false}, {94999, false}, {95000 + kAccountTimeOut, false}, {95000 + kAccountTimeOut + 1, true}};
  for (const auto& step : steps) {
    clock.Set(step.now);
    mode.CheckTimeOuts();
    EXPECT_EQ(!Boxes().empty(), step.timedOut) << step.now;
  }
  EXPECT_EQ(Boxes(), std::vector<std::string>{"M1"});

  // The clock's wrap is no time-out either: a stamp just before it, the clock just after.
  mode_->boxes.clear();
  mode.stateEnteredAt = 0xFFFFFF00u;
  clock.Set(0x00000100u);
  mode.CheckTimeOuts();
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(LoginOnWindowsTest, SmallReplies) {
  // 0x0074: box 9, back to the login window.
  Feed(Code(0x0074, 3, 0));
  EXPECT_EQ(Boxes(), std::vector<std::string>{"M9"});
  EXPECT_EQ(mode.nextSubState, kLoginStateLogin);

  // 0x01BE: yes answers with 0x01BF; no goes back to the login window.
  mode_->boxes.clear();
  mode.nextSubState = -1;
  Feed(login_packets::Fixed(0x01BE, 2));
  EXPECT_EQ(BoxEvents(), std::vector<std::string>{"yesno M691"});
  EXPECT_TRUE(OpenWindows().empty());
  EXPECT_EQ(connection.Of(0x01BF).size(), 1u);
  EXPECT_EQ(mode.nextSubState, -1);
  mode_->answers = {kIdNo};
  Feed(login_packets::Fixed(0x01BE, 2));
  EXPECT_EQ(connection.Of(0x01BF).size(), 1u);
  EXPECT_EQ(mode.nextSubState, kLoginStateLogin);

  // 0x01F1: the packet's text, read within the packet.
  mode_->boxes.clear();
  Bytes text = login_packets::Variable(0x01F1, 9);
  login_packets::PutText(text, 4, "%s%sA");
  Feed(text);
  EXPECT_EQ(Boxes(), std::vector<std::string>{"%s%sA"});

  // 0x023D, 0x08D5 (only for 1), 0x02CA (back to the login window: the connection is closed).
  mode_->boxes.clear();
  Feed(login_packets::Fixed(0x023D, 6));
  Bytes notice = login_packets::Variable(0x08D5, 8);
  Feed(notice);
  notice[4] = 1;
  Feed(notice);
  Feed(Code(0x02CA, 3, 5));
  Feed(Code(0x02CA, 3, 9));
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"M1020", "M2017", "M1364"}));
  EXPECT_EQ(mode.nextSubState, kLoginStateLogin);

  // 0x0ACA: "%s(%d)".
  mode_->boxes.clear();
  Feed(Code(0x0ACA, 3, 7));
  Feed(Code(0x0ACA, 3, 40));
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"M3214(7)", "M3202(40)"}));

  // 0x01C7: the error box.
  plat::ScopedMessageBoxRecorder errors;
  Feed(login_packets::Fixed(0x01C7, 2));
  ASSERT_EQ(errors.shown.size(), 1u);
  EXPECT_EQ(errors.shown[0].text, "No Packet Encryption !!!");
}

TEST_F(LoginOnWindowsTest, BlockedCharacterList) {
  std::vector<Bytes> entries;
  for (int i = 0; i < 70; ++i) {
    Bytes e(24, 0);
    login_packets::Put32(e, 0, static_cast<std::uint32_t>(100 + i));
    login_packets::PutText(e, 4, std::string(20, static_cast<char>('a' + i % 26)));  // no terminator
    entries.push_back(e);
  }
  Feed(login_packets::WithRecords(0x020D, 4, {entries[0], entries[1]}));
  EXPECT_EQ(g_clientState.m_blockedCharCount, 2);
  EXPECT_EQ(g_clientState.m_blockedChars[1].charId, 101);
  EXPECT_EQ(std::string(g_clientState.m_blockedChars[1].until, 20), std::string(20, 'b'));
  Feed(login_packets::WithRecords(0x020D, 4, entries));
  EXPECT_EQ(g_clientState.m_blockedCharCount, 68);
  EXPECT_EQ(g_clientState.m_blockedChars[67].charId, 167);
}

TEST_F(LoginOnWindowsTest, SaltAnswersWithTheDigestLogin) {
  std::strcpy(mode.account, "player01");
  std::strcpy(mode.password, "pw");
  Bytes salt = login_packets::Variable(0x01DC, 6);
  salt[4] = 7;
  salt[5] = 8;
  const std::pair<int, int> rows[] = {{1, 0x01DD}, {2, 0x027C}, {5, 0}, {7, 0}};
  for (const auto& [serviceType, id] : rows) {
    service.Set(serviceType);
    connection.sent.clear();
    OpenOnly({kWaitWnd});
    Feed(salt);
    EXPECT_EQ(connection.Ids(), id ? std::vector<int>{id} : std::vector<int>{}) << serviceType;
    EXPECT_EQ(windows.events, std::vector<std::string>{"wait M122"});
  }
}

}  // namespace
}  // namespace login_test
