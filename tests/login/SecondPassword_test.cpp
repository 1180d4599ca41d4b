// The second password: the character server's and the account server's replies, the keypad window of
// each state and the keypad's answer 0x023B.
#include "LoginFixture.h"
#include "net/PasswordBlock.h"

namespace login_test {
namespace {

Bytes PinLogin(int kind, std::int32_t seed = 0x51, std::int32_t accountId = 2000001) {
  Bytes b = login_packets::Fixed(0x08B9, 12);
  login_packets::Put32(b, 2, static_cast<std::uint32_t>(seed));
  login_packets::Put32(b, 6, static_cast<std::uint32_t>(accountId));
  login_packets::Put16(b, 10, static_cast<std::uint32_t>(kind));
  return b;
}

Bytes Result(std::uint16_t id, int result, std::int32_t seed = 0x77) {
  Bytes b = login_packets::Fixed(id, id == 0x08C6 ? 4 : 8);
  login_packets::Put16(b, 2, static_cast<std::uint32_t>(result));
  if (id != 0x08C6) login_packets::Put32(b, 4, static_cast<std::uint32_t>(seed));
  return b;
}

TEST_F(LoginTest, ThreeWrongSecondPasswordsEndTheLogin) {
  Feed(PinLogin(1));
  EXPECT_EQ(g_clientState.m_secondPasswordState, 2);
  EXPECT_EQ(g_clientState.m_pinAccount, 2000001);
  for (int i = 0; i < 3; ++i) Feed(PinLogin(8));
  EXPECT_EQ(windows.Boxes(), (std::vector<std::string>{"M1892 2", "M1892 1", "M1907"}));
  EXPECT_EQ(windows.With("delete"), std::vector<std::string>(3, "delete 199"));
  EXPECT_EQ(connection.disconnects, 1);
  EXPECT_EQ(mode.nextSubState, kLoginStateLogin);
}

TEST_F(LoginTest, OnlyKind1ResetsTheFailureCount) {
  Feed(PinLogin(8));
  Feed(PinLogin(1));
  for (int kind : {2, 3, 4}) Feed(PinLogin(kind));
  EXPECT_EQ(mode.pinFailures, 0);
  Feed(PinLogin(8));
  Feed(PinLogin(2));
  Feed(PinLogin(3));
  Feed(PinLogin(4));
  EXPECT_EQ(mode.pinFailures, 1);
  Feed(PinLogin(8));
  EXPECT_EQ(windows.Boxes().back(), "M1892 1");
}

TEST_F(LoginTest, SecondPasswordStates) {
  struct Row {
    int kind;
    int state;  // -1: unchanged
    std::vector<std::string> events;
    int pending;
  } rows[] = {
      {0, 0, {"delete 199"}, 7},
      {1, 2, {}, 7},
      {2, 4, {}, 7},
      {3, 3, {}, 7},
      {4, 5, {}, 7},
      {5, -1, {"delete 199", "box M1896"}, 7},
      {6, -1, {"delete 199", "box M1897"}, 7},
      {7, 1, {}, 7},
      {9, -1, {"box M3201(9)"}, -1},
      {11, -1, {"box M3201(11)"}, -1},
      {12, -1, {}, -1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.kind);
    windows.events.clear();
    mode.nextSubState = -1;
    g_clientState.m_secondPasswordState = 42;
    Feed(PinLogin(r.kind, 1000 + r.kind));
    EXPECT_EQ(g_clientState.m_secondPasswordState, r.state < 0 ? 42 : r.state);
    EXPECT_EQ(windows.events, r.events);
    EXPECT_EQ(mode.nextSubState, r.pending);
    EXPECT_EQ(g_clientState.m_pinSeed, 1000 + r.kind);
  }
}

TEST_F(LoginTest, SecondPasswordResults) {
  struct Row {
    std::uint16_t id;
    int result;
    std::vector<std::string> events;
    int pending;
  } rows[] = {
      {0x08BB, 0, {"delete 200", "box M1889"}, -1},
      {0x08BB, 1, {"delete 200", "box M1898"}, 7},
      {0x08BB, 4, {"delete 200", "box M1893"}, 7},
      {0x08BB, 5, {}, -1},
      {0x08BD, 0, {"delete 200", "box M1890"}, -1},
      {0x08BD, 1, {"delete 200", "box M1894"}, 7},
      {0x08BD, 2, {}, -1},
      {0x08BF, 0, {"delete 199", "box M1891"}, -1},
      {0x08BF, 3, {"delete 199", "box M1897"}, 7},
      {0x08BF, 4, {}, -1},
      {0x08C4, 0, {"delete 199", "box M1901", "send 5 403 0"}, -1},
      {0x08C4, 1, {"delete 199", "box M1902"}, 7},
      {0x08C6, 0, {"delete 199", "box M1903", "send 5 403 0"}, -1},
      {0x08C6, 1, {"delete 199", "box M1904"}, 7},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.id) + " " + std::to_string(r.result));
    windows.events.clear();
    mode.nextSubState = -1;
    g_clientState.m_pinSeed = 5;
    g_clientState.m_secondPasswordState = 2;
    Feed(Result(r.id, r.result, 0x77));
    EXPECT_EQ(windows.events, r.events);
    EXPECT_EQ(mode.nextSubState, r.pending);
    EXPECT_EQ(g_clientState.m_pinSeed, r.id == 0x08C6 ? 5 : 0x77);
    EXPECT_EQ(g_clientState.m_secondPasswordState, r.id == 0x08C4 && r.result == 0 ? 1 : 2);
  }
}

Bytes AccountPin(std::uint16_t id, int code, std::int32_t seed = 0x99) {
  Bytes b = login_packets::Fixed(id, 8);
  login_packets::Put16(b, 2, static_cast<std::uint32_t>(code));
  login_packets::Put32(b, 4, static_cast<std::uint32_t>(seed));
  return b;
}

TEST_F(LoginTest, AccountSecondPassword) {
  CClientState& s = g_clientState;
  Feed(AccountPin(0x02AD, 1));
  EXPECT_EQ(s.m_accountPinPending, 3);  // 0x02AD set it, code 1 turns it into 3
  EXPECT_EQ(s.m_accountPinMode, 3);
  EXPECT_EQ(s.m_pinNewMode, 0);
  EXPECT_EQ(s.m_accountPinSeed, 0x99);
  EXPECT_EQ(windows.events, std::vector<std::string>{"make 115"});

  s.m_accountPinPending = 0;
  Feed(AccountPin(0x023E, 1));
  EXPECT_EQ(s.m_accountPinPending, 0);

  struct Row {
    int code;
    std::vector<std::string> events;
    int mode;
    int newMode;
  } rows[] = {
      {0, {"make 115"}, 2, 1},
      {2, {"delete 115", "box M1015", "make 115"}, 3, 0},
      {3, {"box M1010", "make 115"}, 3, 0},
      {4, {"box M7", "make 115"}, 9, 9},
      {6, {}, 9, 9},
  };
  for (const Row& r : rows) {
    windows.events.clear();
    s.m_accountPinMode = 9;
    s.m_pinNewMode = 9;
    Feed(AccountPin(0x023E, r.code));
    EXPECT_EQ(windows.events, r.events) << r.code;
    EXPECT_EQ(s.m_accountPinMode, r.mode) << r.code;
    EXPECT_EQ(s.m_pinNewMode, r.newMode) << r.code;
  }

  // Code 5 with the pending flag: the login request is given up.
  windows.events.clear();
  mode.nextSubState = -1;
  Feed(AccountPin(0x02AD, 5));
  EXPECT_EQ(windows.events, std::vector<std::string>{"yesno M1009"});
  EXPECT_EQ(s.m_accountPinPending, 0);
  EXPECT_EQ(mode.nextSubState, kLoginStateLogin);
}

TEST_F(LoginTest, KeypadAnswerSendsTheBlocks) {
  ResetPasswordBlockKey();
  CClientState& s = g_clientState;
  s.m_accountPinPending = 3;
  mode.SendMsg(kLoginMsgSecondPasswordBlock, 1234, 7, 5678);
  EXPECT_EQ(s.m_accountPinPending, 0);
  s.m_pinNewMode = 1;
  s.m_accountPinPending = 1;
  mode.SendMsg(kLoginMsgSecondPasswordBlock, 1234, 8, 5678);
  EXPECT_EQ(s.m_accountPinPending, 1);
  const auto sent = connection.Of(0x023B);
  ASSERT_EQ(sent.size(), 2u);
  std::uint8_t block[16];
  EXPECT_EQ(sent[0][2], 7);
  EncryptPasswordBlock(1234, block);
  EXPECT_EQ(std::memcmp(sent[0].data() + 4, block, 16), 0);
  EncryptPasswordBlock(5678, block);
  EXPECT_EQ(std::memcmp(sent[0].data() + 20, block, 16), 0);
  EncryptPasswordBlock(-1, block);  // a new password is being asked for
  EXPECT_EQ(std::memcmp(sent[1].data() + 4, block, 16), 0);
}

TEST_F(LoginTest, KeypadWindowOfEachState) {
  struct Row {
    int state;
    std::vector<std::string> events;
    int newMode;
  } rows[] = {
      {0, {}, 9},
      {1, {}, 9},
      {2, {"make 199"}, 0},
      {3, {"make 199", "send 199 6 277"}, 0},
      {4, {"make 200", "send 200 6 277", "send 200 6 169"}, 1},
      {5, {"make 200"}, 1},
  };
  for (const Row& r : rows) {
    windows.events.clear();
    g_clientState.m_secondPasswordState = r.state;
    g_clientState.m_pinNewMode = 9;
    mode.OpenSecondPasswordWindow();
    EXPECT_EQ(windows.events, r.events) << r.state;
    EXPECT_EQ(g_clientState.m_pinNewMode, r.newMode) << r.state;
  }
}

TEST_F(LoginTest, LoginTimeOutMessage) {
  // With the account keypad pending: no box, the flag is cleared.
  g_clientState.m_accountPinPending = 1;
  RawAccountIdWait = true;
  mode.SendMsg(kLoginMsgLoginTimeOut);
  EXPECT_TRUE(windows.Boxes().empty());
  EXPECT_EQ(g_clientState.m_accountPinPending, 0);
  EXPECT_FALSE(RawAccountIdWait);
  EXPECT_EQ(mode.nextSubState, kLoginStateLogin);

  // Otherwise message 1 in a box; a box closed without an answer leaves everything as it was.
  mode.nextSubState = -1;
  windows.boxAnswers = {kBoxClosed};
  mode.SendMsg(kLoginMsgLoginTimeOut);
  EXPECT_EQ(windows.Boxes(), std::vector<std::string>{"M1"});
  EXPECT_EQ(mode.nextSubState, -1);
  mode.SendMsg(kLoginMsgLoginTimeOut);
  EXPECT_EQ(mode.nextSubState, kLoginStateLogin);
  EXPECT_EQ(connection.disconnects, 3);
}

}  // namespace
}  // namespace login_test
