// The login mode end to end over loopback against the in-process test server: the login road from the
// notice to the map server's accept, driven frame by frame on a fake clock, the windows answering as
// the login road's windows do (their messages to the mode), and the failures a server can cause.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/ClientInfo.h"
#include "core/CommandLine.h"
#include "core/ModeController.h"
#include "login/LoginFixture.h"
#include "login/LoginMode.h"
#include "login/LoginOnWindowsFixture.h"
#include "login/LoginRequests.h"
#include "net/Connection.h"
#include "net/Md5.h"
#include "net/PacketBytes.h"
#include "net/Rijndael.h"
#include "net/VelConnection.h"
#include "platform/headless/FakeClock.h"
#include "state/ClientState.h"
#include "support/ScopedValue.h"
#include "support/core/CoreLinkDoubles.h"
#include "support/login/LoginDoubles.h"
#include "support/login/LoginRecordingWindows.h"
#include "support/platform/InjectingSockets.h"
#include "support/platform/RecordingShellPort.h"
#include "support/platform/ScopedMemoryRegistry.h"
#include "test-server/TestServer.h"
#include "ui/ReplayLink.h"
#include "ui/UIServerListBox.h"
#include "wnd/UISelectServerWnd.h"

namespace {

using testserver::Role;
using testserver::Settings;
using testserver::Stage;
using testserver::TestServer;

constexpr char kPassword[] = "Pw-7f3a91";
constexpr char kCommandLinePassword[] = "Cl-4q8z27";

std::string ClientInfoXml(const char* service, int port, bool hideList, bool encrypt,
                          const std::string& domain = "") {
  std::string xml = "<?xml version=\"1.0\" encoding=\"euc-kr\" ?>\n<clientinfo>\n<servicetype>";
  xml += service;
  xml += "</servicetype>\n<servertype>primary</servertype>\n";
  if (hideList) xml += "<hideaccountlist/>\n";
  if (encrypt) xml += "<passwordencrypt/>\n";
  xml += "<connection><display>Local test server</display><address>127.0.0.1</address><port>" +
         std::to_string(port) + "</port>";
  if (!domain.empty()) xml += "<domain>" + domain + "</domain>";
  xml += "<version>1</version></connection>\n</clientinfo>\n";
  return xml;
}

// A replay manager that opens nothing, for the replay entry.
struct NoReplay : IReplayLink {
  NoReplay() { SetReplayLink(this); }
  ~NoReplay() override { SetReplayLink(nullptr); }
  int Open(int mode, int = 0, const int* = nullptr) override {
    opened.push_back(mode);
    return 0;
  }
  std::vector<int> opened;
};

// The login road's windows on the real window manager (recording windows for those not built yet), with
// the login mode as the current mode: a box runs the login mode's frames, and in its first the box is
// noted in the window events and answered as a player would (yes on a yes-or-no box, Enter on any
// other).
class LoginE2E : public LoginWindowsTest {
 protected:
  LoginE2E() {
    self_ = this;
    SetPumpHook(&LoginE2E::AnswerBox);
    SetWindowMgrLink(&link);
  }
  ~LoginE2E() override {
    SetWindowMgrLink(nullptr);
    SetPumpHook(nullptr);
    self_ = nullptr;
  }

  // Every pumped frame: a box that runs is noted and answered.
  static void AnswerBox(int) {
    LoginE2E* self = self_;
    UIWindowMgr* mgr = UIWindowMgr::GetInstance();
    if (!self || !mgr || !mgr->IsModalRunning() || self->answering_) return;
    self->answering_ = true;
    auto* box = dynamic_cast<UIMessageBox*>(mgr->GetModalBox());
    const bool yesNo = box && ChildById(box, kIdYes);
    self->windows.events.push_back((yesNo ? "yesno " : "box ") + (box ? box->ShownText() : ""));
    if (self->inBox) self->inBox();
    if (yesNo)
      box->SendMsg(box, kWndMsgNotice, kIdYes);
    else
      mgr->OnKeyDown(plat::kVkReturn, plat::MakeKeyLparam(0, false, false, false, false), true);
    self->answering_ = false;
  }

  bool IsOpen(int id) { return Mgr().GetWindow(id) != nullptr; }
  // The lines of the open list window 2.
  std::vector<std::string> ListLines() {
    std::vector<std::string> lines;
    auto* w = dynamic_cast<UISelectServerWnd*>(Mgr().GetWindow(kSelectServerWnd));
    if (!w) return lines;
    for (int i = 0; i < w->List()->GetCount(); ++i)
      lines.push_back(w->List()->GetItem(i) + " | " + w->LineTooltip(i));
    return lines;
  }

  void SetUp() override {
    login_test::LoadTestMessages();
    login_test::ClearLoginState();
    RawAccountIdWait = false;
    FailedPasswordCount = 0;
    CommandLineAccount = CommandLineAccountRecord();
    g_modeController.running = 1;
  }
  void TearDown() override {
    if (HasFailure()) {
      for (const std::string& l : trace.lines) std::printf("trace: %s\n", l.c_str());
      for (const std::string& l : windows.events) std::printf("window: %s\n", l.c_str());
      for (const std::string& l : server.Log()) std::printf("server: %s\n", l.c_str());
    }
    RawAccountIdWait = false;
    FailedPasswordCount = 0;
    CommandLineAccount = CommandLineAccountRecord();
    CVelConnection::GetInstance()->SetSendDisabled(false);
    ResetMessageTable();
    ResetClientInfo();
  }

  // Starts the server and the mode on a service with the account server at the server's port.
  void Start(const char* service, int serviceType, bool hideList, bool encrypt, int firstState) {
    ASSERT_TRUE(server.Start());
    const std::string xml = ClientInfoXml(service, server.AccountPort(), hideList, encrypt);
    InitClientInfoFromBytes("clientinfo.xml", xml.data(), xml.size(), true);
    // Past the connection list, its first line is the chosen one.
    if (firstState == kLoginStateLogin) ReadConnectionList(0);
    serviceType_.Set(serviceType);
    serverType_.Set(0);
    FirstLoginSubState = firstState;
    mode.OnInit("login.rsw");
  }

  // Frames until the mode is in the sub-state (or the mode ends); false when it never gets there.
  bool RunUntil(int state, int frames = 400) {
    for (int i = 0; i < frames; ++i) {
      if (mode.subState == state && mode.nextSubState == -1) return true;
      if (!mode.loopFlag || !g_modeController.running) return mode.subState == state;
      Frame();
    }
    return mode.subState == state;
  }
  void Frame() {
    server.Step(1);
    mode.Frame();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  std::int64_t Say(int message, std::int64_t v1 = 0, std::int64_t v2 = 0) {
    return mode.SendMsg(message, v1, v2);
  }
  std::int64_t Text(const char* text) {
    return static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(text));
  }

  // From the login window: the account and the password typed, the connect button.
  void TypeAndConnect(const char* account, const char* password) {
    Say(kLoginMsgAccount, Text(account));
    Say(kLoginMsgPassword, Text(password));
    Say(kLoginMsgConnect);
  }
  // From the server list to the character selection and on to the map server's accept.
  void ChooseServerCharacterAndEnter(bool queueBetween) {
    ASSERT_TRUE(RunUntil(kLoginStateServerChoice));
    Say(kLoginMsgChooseServer, 0);
    ASSERT_TRUE(RunUntil(kLoginStateCharSelect));
    // The character-select window chooses the second character and presses OK.
    g_clientState.m_selectedSlot = 1;
    Say(kLoginMsgButton, kLoginButtonSelect);
    for (int i = 0; i < 400 && mode.subState != kLoginStateMapServer; ++i) {
      server.Step(1);
      mode.Frame();
    }
    ASSERT_EQ(mode.subState, kLoginStateMapServer);
    if (queueBetween) {
      // Two requests of the windows while the map server has not accepted yet: they wait.
      RequestBytes first = BuildKeepAlive(7);
      RequestBytes second = BuildCharSelect(3);
      SendRequest(connection, first);
      SendRequest(connection, second);
    }
    for (int i = 0; i < 400 && mode.loopFlag; ++i) Frame();
  }

  TestServer server;
  plat::ScopedFakeClock clock{100000};
  plat::ScopedMemoryRegistry registry;
  plat::ScopedRecordingShellPort shell;
  TraceCatcher trace;
  static inline LoginE2E* self_ = nullptr;
  bool answering_ = false;
  std::function<void()> inBox;  // called in the frame in which a box is answered, before the answer
  CWindowMgrCoreLink link;      // for the mode base, as the program installs it
  LoginWindowEvents windows;
  ScopedLoginRecordingWindows recording{windows};
  CConnection connection;
  CLoginMode mode{&connection};
  ScopedValue<int> serviceType_{ServiceType};
  ScopedValue<int> serverType_{ServerType};
  ScopedValue<int> firstState_{FirstLoginSubState};
  ScopedValue<CMode*> current_{g_modeController.current, &mode};
  ScopedValue<std::int32_t> currentType_{g_modeController.currentType, kModeLogin};
  ScopedValue<std::int32_t> running_{g_modeController.running, 1};
};

TEST_F(LoginE2E, SaltPathFromTheNoticeToTheGameModeOnTheSampleMap) {
  server.GetSettings().packedPosition[0] = 0x12;
  server.GetSettings().packedPosition[1] = 0x34;
  server.GetSettings().packedPosition[2] = 0x56;
  Start("korea", 0, false, true, 0);
  ASSERT_EQ(mode.subState, kLoginStateNotice);
  EXPECT_TRUE(IsOpen(kNoticeConfirmWnd));
  Say(kLoginMsgNoticeClosed, 0, 0);  // OK on the notice
  ASSERT_TRUE(RunUntil(kLoginStateConnections));
  EXPECT_EQ(ListLines(), std::vector<std::string>{"Local test server | "});
  Say(kLoginMsgChooseConnection, 0);  // Enter on the connection line
  ASSERT_TRUE(RunUntil(kLoginStateLogin));
  EXPECT_TRUE(IsOpen(kLoginWnd));
  TypeAndConnect("player", kPassword);
  ASSERT_TRUE(RunUntil(kLoginStateServerChoice));
  // The server got MD5(salt + password) and never the password.
  ASSERT_EQ(server.Of(0x01DD).size(), 1u);
  const Settings& s = server.GetSettings();
  const auto digest = MD5SaltedPassword(kPassword, s.salt.data(), static_cast<int>(s.salt.size()), false);
  EXPECT_EQ(0, std::memcmp(server.Of(0x01DD)[0].data() + 30, digest.data(), 16));
  ASSERT_FALSE(ListLines().empty());
  EXPECT_EQ(ListLines().back(), "Velmoria | ");

  Say(kLoginMsgChooseServer, 0);
  ASSERT_TRUE(RunUntil(kLoginStateCharSelect));
  EXPECT_EQ(mode.charCount, 2);
  EXPECT_EQ(g_clientState.m_usableSlotLimit, 9);
  // A keep-alive every 12 s during the selection.
  const std::size_t before = server.Of(0x0187).size();
  for (int i = 0; i < 3; ++i) {
    clock.Advance(12001);
    Frames(3);
    // Small writes may wait in the client's socket for the server's acknowledgement: real time passes.
    for (int k = 0; k < 100 && server.Of(0x0187).size() - before < static_cast<std::size_t>(i + 1); ++k)
      server.Step(5);
  }
  EXPECT_EQ(server.Of(0x0187).size() - before, 3u);

  g_clientState.m_selectedSlot = 1;
  Say(kLoginMsgButton, kLoginButtonSelect);
  for (int i = 0; i < 400 && mode.subState != kLoginStateMapServer; ++i) Frame();
  ASSERT_EQ(mode.subState, kLoginStateMapServer);
  EXPECT_EQ(std::string(g_clientState.m_currentMapName), "sample");
  RequestBytes first = BuildKeepAlive(7);
  RequestBytes second = BuildCharSelect(3);
  SendRequest(connection, first);
  SendRequest(connection, second);
  for (int i = 0; i < 400 && mode.loopFlag; ++i) Frame();
  for (int k = 0; k < 100 && server.ReceivedPackets().back().id != 0x0066; ++k) server.Step(5);

  EXPECT_FALSE(mode.loopFlag);
  EXPECT_EQ(g_modeController.pendingType, kModeGame);
  EXPECT_STREQ(g_modeController.pendingWorld, "sample.rsw");
  EXPECT_EQ(g_clientState.m_posX, 72);
  EXPECT_EQ(g_clientState.m_posY, 837);
  EXPECT_EQ(g_clientState.m_posDir, 6);
  EXPECT_EQ(g_clientState.m_charId, 150002);
  std::vector<int> mapIds;
  for (const testserver::Received& r : server.ReceivedPackets())
    if (r.role == Role::kMap) mapIds.push_back(r.id);
  EXPECT_EQ(mapIds, (std::vector<int>{0x0436, 0x0187, 0x0066}));

  // The password is nowhere: not in the trace, the server's log or what it received; the fields hold zeros.
  for (const std::string& line : trace.lines) EXPECT_EQ(line.find(kPassword), std::string::npos) << line;
  for (const std::string& line : server.Log()) EXPECT_EQ(line.find(kPassword), std::string::npos) << line;
  for (int r = 0; r < 3; ++r) {
    const auto& raw = server.RawBytes(static_cast<Role>(r));
    EXPECT_EQ(std::search(raw.begin(), raw.end(), kPassword, kPassword + 9), raw.end());
  }
  EXPECT_TRUE(std::all_of(std::begin(mode.password), std::end(mode.password), [](char c) { return c == 0; }));
  EXPECT_TRUE(std::all_of(std::begin(CommandLineAccount.password), std::end(CommandLineAccount.password),
                          [](char c) { return c == 0; }));
  // Every sub-state on the way was named in the trace.
  for (const char* entered : {"login sub-state 0 notice", "login sub-state 4 account server",
                              "login sub-state 5 character server", "login sub-state 12 map server"})
    EXPECT_TRUE(trace.Logged(entered)) << entered;
}

TEST_F(LoginE2E, CommandLineLoginOnServiceType14) {
  std::strcpy(CommandLineAccount.account, "u");
  std::strcpy(CommandLineAccount.password, kCommandLinePassword);
  g_clientState.SetCommandLineAccount("u", kCommandLinePassword);
  CommandLineAccount.pending = true;
  Start("russia", 14, true, false, 2);
  ASSERT_TRUE(RunUntil(kLoginStateServerChoice));
  ASSERT_EQ(server.Of(0x0B01).size(), 1u);
  std::uint8_t plain[32] = {};
  DecryptLoginField256(server.Of(0x0B01)[0].data() + 22, plain);
  EXPECT_STREQ(reinterpret_cast<const char*>(plain), kCommandLinePassword);
  ChooseServerCharacterAndEnter(false);
  EXPECT_EQ(server.Of(0x082D).size(), 0u);  // the server sends it; the client never does
  EXPECT_EQ(server.Of(0x0275).size(), 1u);
  EXPECT_STREQ(g_modeController.pendingWorld, "sample.rsw");
  EXPECT_EQ(g_clientState.m_posX, testserver::kStartCellX);
  EXPECT_TRUE(std::all_of(std::begin(CommandLineAccount.password), std::end(CommandLineAccount.password),
                          [](char c) { return c == 0; }));
  // After the hand-over no copy of the command-line password is left: not in the command-line record,
  // the client state's copy or the login mode.
  const auto zero = [](char c) { return c == 0; };
  EXPECT_TRUE(std::all_of(std::begin(g_clientState.m_commandLinePassword),
                          std::end(g_clientState.m_commandLinePassword), zero));
  EXPECT_EQ(g_clientState.m_hasCommandLinePassword, 0);
  EXPECT_TRUE(std::all_of(std::begin(mode.password), std::end(mode.password), zero));
  const auto holds = [](const void* object, std::size_t size) {
    const char* bytes = static_cast<const char*>(object);
    const std::size_t n = std::strlen(kCommandLinePassword);
    return std::search(bytes, bytes + size, kCommandLinePassword, kCommandLinePassword + n) != bytes + size;
  };
  EXPECT_FALSE(holds(&CommandLineAccount, sizeof CommandLineAccount));
  EXPECT_FALSE(holds(&g_clientState, sizeof g_clientState));
  EXPECT_FALSE(holds(&mode, sizeof mode));
}

TEST_F(LoginE2E, ServiceType14WithoutACommandLineLoginQuits) {
  Start("russia", 14, true, false, 3);
  EXPECT_EQ(g_modeController.running, 0);
  EXPECT_FALSE(IsOpen(kLoginWnd));
}

TEST_F(LoginE2E, ASubStateAskedForUnderABoxWaitsForItToClose) {
  Start("korea", 0, false, true, 3);
  Say(kLoginMsgConnect);
  // Frames while a box runs: the sub-state waits.
  std::vector<int> statesUnderTheBox;
  inBox = [&] {
    for (int i = 0; i < 5; ++i) {
      Frame();
      statesUnderTheBox.push_back(mode.subState);
    }
  };
  Mgr().RunModalMessageBox("held", 0, false, false, 0, "", 280, 120, 0);
  EXPECT_EQ(statesUnderTheBox, std::vector<int>(5, kLoginStateLogin));
  EXPECT_EQ(mode.subState, kLoginStateLogin);
  Frame();
  EXPECT_EQ(mode.subState, kLoginStateAccountServer);
}

TEST_F(LoginE2E, RefusalsOfTheAccountServer) {
  struct Case {
    int code;
    int times;
    bool quits;
    bool linkKept;
  };
  for (const Case& c : {Case{1, 3, true, false}, Case{18, 1, false, true}, Case{5, 1, true, false}}) {
    SCOPED_TRACE(c.code);
    server.GetSettings().refuseCode = c.code;
    windows.events.clear();
    g_modeController.running = 1;
    mode.loopFlag = true;
    FailedPasswordCount = 0;
    if (!server.AccountPort()) Start("korea", 0, false, true, 3);
    for (int t = 0; t < c.times; ++t) {
      ASSERT_TRUE(RunUntil(kLoginStateLogin));
      TypeAndConnect("player", "wrong");
      for (int i = 0; i < 200 && windows.Boxes().size() <= static_cast<std::size_t>(t); ++i) Frame();
    }
    const std::vector<std::string> boxes = windows.Boxes();
    ASSERT_FALSE(boxes.empty());
    if (c.code == 1) {
      EXPECT_EQ(boxes.back().substr(0, 4), "\xBA\xF1\xB9\xD0");  // the literal third-refusal text
      EXPECT_EQ(shell.opened.size(), 1u);
    }
    if (c.code == 5) {
      EXPECT_EQ(boxes.back(), "M310(5)");
    }
    EXPECT_EQ(g_modeController.running == 0, c.quits);
    EXPECT_EQ(connection.IsOpen(), c.linkKept);
    connection.Disconnect();
  }
}

TEST_F(LoginE2E, TimeOutsOnTheFakeClock) {
  struct Case {
    const char* name;
    int serviceType;
    Stage silent;
    bool withholdRawId;
    int state;
    std::uint32_t limit;
    bool pinPending;
  };
  const Case cases[] = {
      {"account", 0, Stage::kAccount, false, kLoginStateAccountServer, kAccountTimeOut, false},
      {"account, long", 5, Stage::kAccount, false, kLoginStateAccountServer, kAccountTimeOutLong, false},
      {"character", 0, Stage::kNone, true, kLoginStateCharServer, kCharServerTimeOut, false},
      {"map", 0, Stage::kMap, false, kLoginStateMapServer, kMapServerTimeOut, false},
      {"account, keypad pending", 0, Stage::kAccount, false, kLoginStateAccountServer, kAccountTimeOut, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestServer local([&] {
      Settings s;
      s.silentAt = c.silent;
      s.withholdRawId = c.withholdRawId;
      return s;
    }());
    ASSERT_TRUE(local.Start());
    const std::string xml =
        ClientInfoXml(c.serviceType == 5 ? "thai" : "korea", local.AccountPort(), false, true);
    InitClientInfoFromBytes("clientinfo.xml", xml.data(), xml.size(), true);
    ReadConnectionList(0);
    serviceType_.Set(c.serviceType);
    CLoginMode m(&connection);
    current_.Set(&m);
    windows.events.clear();
    FirstLoginSubState = 3;
    m.OnInit("login.rsw");
    const auto step = [&] {
      local.Step(1);
      m.Frame();
    };
    if (c.state == kLoginStateAccountServer) {
      m.SendMsg(kLoginMsgAccount, Text("a"));
      m.SendMsg(kLoginMsgPassword, Text("b"));
      m.SendMsg(kLoginMsgConnect);
    } else {
      m.SendMsg(kLoginMsgAccount, Text("a"));
      m.SendMsg(kLoginMsgConnect);
      for (int i = 0; i < 400 && m.subState != kLoginStateServerChoice; ++i) step();
      m.SendMsg(kLoginMsgChooseServer, 0);
      if (c.state == kLoginStateMapServer) {
        for (int i = 0; i < 400 && m.subState != kLoginStateCharSelect; ++i) step();
        g_clientState.m_selectedSlot = 0;
        m.SendMsg(kLoginMsgButton, kLoginButtonSelect);
      }
    }
    for (int i = 0; i < 400 && m.subState != c.state; ++i) step();
    ASSERT_EQ(m.subState, c.state);
    for (int i = 0; i < 5; ++i) step();
    g_clientState.m_accountPinPending = c.pinPending ? 1 : 0;
    if (c.serviceType == 5) {
      clock.Advance(kAccountTimeOut + 1);
      step();
      EXPECT_FALSE(windows.With("send 6 88").empty()) << "the wait window's cancel after 15 s";
      EXPECT_EQ(m.subState, c.state);
      clock.Advance(c.limit - kAccountTimeOut - 2);
    } else {
      clock.Advance(c.limit - 1);
    }
    step();
    EXPECT_EQ(m.subState, c.state) << "not before its time";
    clock.Advance(2);
    for (int i = 0; i < 3; ++i) step();
    if (c.pinPending) {
      EXPECT_EQ(m.subState, c.state);
      EXPECT_TRUE(windows.Boxes().empty());
    } else {
      EXPECT_EQ(m.subState, kLoginStateLogin);
      ASSERT_FALSE(windows.Boxes().empty());
      EXPECT_EQ(windows.Boxes().back(), "M1");
    }
    g_clientState.m_accountPinPending = 0;
    connection.Disconnect();
    RawAccountIdWait = false;
    current_.Set(&mode);
  }
}

TEST_F(LoginE2E, APeerCloseAtEachStageGoesBackToTheLoginWindow) {
  for (Stage stage : {Stage::kAccount, Stage::kCharacter, Stage::kMap}) {
    SCOPED_TRACE(static_cast<int>(stage));
    TestServer local([&] {
      Settings s;
      s.silentAt = stage;
      s.closeAfter = stage;
      return s;
    }());
    ASSERT_TRUE(local.Start());
    const std::string xml = ClientInfoXml("korea", local.AccountPort(), false, false);
    InitClientInfoFromBytes("clientinfo.xml", xml.data(), xml.size(), true);
    ReadConnectionList(0);
    serviceType_.Set(1);
    CLoginMode m(&connection);
    current_.Set(&m);
    windows.events.clear();
    FirstLoginSubState = 3;
    m.OnInit("login.rsw");
    const auto step = [&] {
      local.Step(1);
      m.Frame();
    };
    m.SendMsg(kLoginMsgAccount, Text("a"));
    m.SendMsg(kLoginMsgConnect);
    if (stage != Stage::kAccount) {
      for (int i = 0; i < 400 && m.subState != kLoginStateServerChoice; ++i) step();
      m.SendMsg(kLoginMsgChooseServer, 0);
    }
    if (stage == Stage::kMap) {
      for (int i = 0; i < 400 && m.subState != kLoginStateCharSelect; ++i) step();
      m.SendMsg(kLoginMsgButton, kLoginButtonSelect);
    }
    for (int i = 0; i < 400 && windows.Boxes().empty(); ++i) step();
    ASSERT_FALSE(windows.Boxes().empty());
    EXPECT_EQ(windows.Boxes().front(), "M2");
    for (int i = 0; i < 3; ++i) step();
    EXPECT_EQ(m.subState, kLoginStateLogin);
    connection.Disconnect();
    RawAccountIdWait = false;
    current_.Set(&mode);
  }
}

// The account server given by host name, through a resolver that answers late or never: the frames go on
// all the while (no frame waits for the resolver), a late answer connects and the login goes on, and a
// resolver that never answers ends as a silent server does, by the mode's time-out or by the wait
// window's cancel, with the look-up given up.
TEST_F(LoginE2E, AnAccountServerHostNameNeverHoldsUpTheFrames) {
  enum class End { kAnswer, kTimeOut, kCancel };
  const struct {
    const char* name;
    int serviceType;
    End end;
  } cases[] = {
      {"late answer", 0, End::kAnswer},
      {"no answer, time-out", 0, End::kTimeOut},
      {"no answer, long wait's cancel", 5, End::kCancel},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestServer local;
    ASSERT_TRUE(local.Start());
    plat::ScopedInjectingSockets sockets;
    sockets.slowHosts = {"account.velmoria.test"};
    // The record's own address would reach no server: only the host name's answer does.
    std::string xml = ClientInfoXml(c.serviceType == 5 ? "thai" : "korea", 1, false, true,
                                    "account.velmoria.test:" + std::to_string(local.AccountPort()));
    InitClientInfoFromBytes("clientinfo.xml", xml.data(), xml.size(), true);
    ReadConnectionList(0);
    serviceType_.Set(c.serviceType);
    CLoginMode m(&connection);
    current_.Set(&m);
    windows.events.clear();
    FirstLoginSubState = 3;
    m.OnInit("login.rsw");
    const auto step = [&] {
      local.Step(1);
      m.Frame();
    };
    m.SendMsg(kLoginMsgAccount, Text("a"));
    m.SendMsg(kLoginMsgPassword, Text("b"));
    m.SendMsg(kLoginMsgConnect);
    for (int i = 0; i < 400 && m.subState != kLoginStateAccountServer; ++i) step();
    ASSERT_EQ(m.subState, kLoginStateAccountServer);
    for (int i = 0; i < 50; ++i) step();
    EXPECT_EQ(sockets.lookUps, std::vector<std::string>{"account.velmoria.test"});
    EXPECT_TRUE(connection.IsLookingUp());
    EXPECT_TRUE(sockets.connects.empty());
    EXPECT_TRUE(windows.Boxes().empty());
    EXPECT_EQ(m.subState, kLoginStateAccountServer);

    if (c.end == End::kAnswer) {
      sockets.AnswerLookUps("account.velmoria.test", "127.0.0.1");
      for (int i = 0; i < 400 && m.subState != kLoginStateServerChoice; ++i) step();
      EXPECT_EQ(m.subState, kLoginStateServerChoice);
      ASSERT_EQ(sockets.connects.size(), 1u);
      EXPECT_EQ(plat::NetToHost16(sockets.connects[0].port), local.AccountPort());
      EXPECT_TRUE(windows.Boxes().empty());
    } else {
      if (c.end == End::kTimeOut) {
        clock.Advance(kAccountTimeOut - 1);
        step();
        EXPECT_EQ(m.subState, kLoginStateAccountServer) << "not before its time";
        clock.Advance(2);
      } else {
        clock.Advance(kAccountTimeOut + 1);
        step();
        EXPECT_FALSE(windows.With("send 6 88").empty()) << "the wait window's cancel after 15 s";
        m.SendMsg(kLoginMsgLoginTimeOut);  // what the cancel button says
      }
      for (int i = 0; i < 3; ++i) step();
      EXPECT_EQ(m.subState, kLoginStateLogin);
      ASSERT_FALSE(windows.Boxes().empty());
      EXPECT_EQ(windows.Boxes().back(), "M1");
      EXPECT_FALSE(connection.IsOpen());
      EXPECT_EQ(sockets.SlowLookUpsHeld(), 0) << "the look-up was given up";
      // An answer after the attempt ended connects nothing.
      sockets.AnswerLookUps("account.velmoria.test", "127.0.0.1");
      for (int i = 0; i < 3; ++i) step();
      EXPECT_TRUE(sockets.connects.empty());
    }
    connection.Disconnect();
    current_.Set(&mode);
  }
}

TEST_F(LoginE2E, ListsAreCutToWhatTheModeKeeps) {
  server.GetSettings().serverCount = 150;
  server.GetSettings().characterCount = 80;
  Start("korea", 1, false, false, 3);
  TypeAndConnect("a", "b");
  ASSERT_TRUE(RunUntil(kLoginStateServerChoice));
  EXPECT_EQ(ListLines().size(), 100u);
  Say(kLoginMsgChooseServer, 0);
  ASSERT_TRUE(RunUntil(kLoginStateCharSelect));
  EXPECT_EQ(mode.charCount, 68);
}

TEST_F(LoginE2E, ReplayEntry) {
  NoReplay replay;
  Start("korea", 1, false, false, 3);
  // The program's own connection, whose sending the replay choice turns off.
  CLoginMode m;
  current_.Set(&m);
  FirstLoginSubState = 3;
  m.OnInit("login.rsw");
  const auto step = [&] {
    server.Step(1);
    m.Frame();
  };
  m.SendMsg(kLoginMsgReplayChoose);
  step();
  ASSERT_EQ(m.subState, kLoginStateReplayChoice);
  EXPECT_TRUE(IsOpen(kSelectReplayDataWnd));
  // After 10026 no request reaches the socket, and the caller's bytes stay as they were.
  m.SendMsg(kLoginMsgAccount, Text("a"));
  m.SendMsg(kLoginMsgConnect);
  for (int i = 0; i < 20; ++i) step();
  EXPECT_EQ(m.subState, kLoginStateAccountServer);
  EXPECT_TRUE(server.ReceivedPackets().empty());
  RequestBytes keepAlive = BuildKeepAlive(7);
  const RequestBytes copy = keepAlive;
  CVelConnection::GetInstance()->Send(static_cast<int>(keepAlive.size()), keepAlive.data());
  EXPECT_EQ(keepAlive, copy);
  // A file that does not open: 3150, then the file choice again through 26.
  windows.events.clear();
  m.SendMsg(kLoginMsgGoTo, kLoginStateReplayOpen);
  for (int i = 0; i < 3; ++i) step();
  EXPECT_EQ(replay.opened, std::vector<int>{32});
  ASSERT_FALSE(windows.Boxes().empty());
  EXPECT_EQ(windows.Boxes().front(), "M3150");
  EXPECT_TRUE(trace.Logged("login sub-state 26 replay servers"));
  EXPECT_EQ(m.subState, kLoginStateReplayChoice);
  CVelConnection::GetInstance()->Disconnect();
  current_.Set(&mode);
}

}  // namespace
