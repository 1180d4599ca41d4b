// The login accepts and their server records, the server list and the server choice, and the
// account-server lists of the client information.
#include <string>
#include <vector>

#include "LoginFixture.h"
#include "LoginOnWindowsFixture.h"
#include "core/SetupRegistry.h"
#include "core/Trace.h"
#include "core/UiLink.h"
#include "platform/api/Registry.h"
#include "platform/headless/RecordingMessageBoxPort.h"
#include "state/ServerPopulation.h"
#include "state/TipOfTheDay.h"
#include "support/core/NumberedMessages.h"
#include "ui/Language.h"
#include "ui/LanguageARB.h"
#include "ui/UIBitmapButton.h"
#include "ui/UIServerListBox.h"
#include "ui/UiCoreLink.h"
#include "wnd/UISelectServerWnd.h"

namespace login_test {
namespace {

using login_packets::LoginAccept;
using login_packets::ServerRecordBytes;

std::vector<Bytes> Servers(int n) {
  std::vector<Bytes> out;
  for (int i = 0; i < n; ++i)
    out.push_back(
        ServerRecordBytes(10, 0, 0, static_cast<std::uint8_t>(i % 250), 6000 + i, "S" + std::to_string(i)));
  return out;
}

TEST_F(LoginOnWindowsTest, AcceptsFillTheServerList) {
  struct Row {
    std::uint16_t id;
    int records;
    int expected;
  } rows[] = {{0x0AC9, 3, 3}, {0x0AC4, 1, 1}, {0x0AC9, 0, 0}, {0x0AC4, 150, 100}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.id);
    std::vector<std::string> traces;
    SetTraceCatcher([&traces](const std::string& line) { traces.push_back(line); });
    mode.nextSubState = -1;
    const Bytes accept = LoginAccept(r.id, 11, 2000001, 22, 1, Servers(r.records));
    EXPECT_EQ(accept.size(), (r.id == 0x0AC4 ? 64u : 47u) + 160u * static_cast<unsigned>(r.records));
    Feed(accept);
    SetTraceCatcher({});
    EXPECT_EQ(mode.serverCount, r.expected);
    EXPECT_EQ(mode.nextSubState, kLoginStateServerChoice);
    if (r.expected > 0) {
      EXPECT_EQ(mode.servers[r.expected - 1].Name(), "S" + std::to_string(r.expected - 1));
    }
    EXPECT_EQ(traces.size(), r.records > 100 ? 1u : 0u);
  }

  // 0x0B07 reads no records: the count stays.
  Feed(LoginAccept(0x0B07, 11, 2000001, 22, 0, {}));
  EXPECT_EQ(mode.serverCount, 100);
}

TEST_F(LoginOnWindowsTest, AcceptStoresTheLoginValues) {
  FailedPasswordCount = 2;
  Bytes accept = LoginAccept(0x0AC9, 0x11111111, 2000001, 0x22222222, 11, Servers(1));
  login_packets::Put32(accept, 16, 0x04030201);
  login_packets::PutText(accept, 20, std::string(26, 'T'));  // fills the field: no terminator
  Feed(accept);
  const CClientState& s = g_clientState;
  EXPECT_EQ(s.m_loginId1, 0x11111111);
  EXPECT_EQ(s.m_accountId, 2000001);
  EXPECT_EQ(s.m_loginId2, 0x22222222);
  EXPECT_EQ(g_clientState.GetCharSex(), 1);  // 11 stands for 1
  EXPECT_EQ(s.m_accountSex, 1);
  EXPECT_EQ(s.m_lastLoginIp, 0x04030201u);
  EXPECT_EQ(std::string(s.m_lastLoginTime), std::string(25, 'T'));
  EXPECT_EQ(s.m_loginText, "M940");
  EXPECT_EQ(FailedPasswordCount, 0);
  EXPECT_EQ(connection.disconnects, 1);
}

TEST_F(LoginOnWindowsTest, ServerChoice) {
  Feed(LoginAccept(0x0AC9, 1, 2, 3, 0,
                   {ServerRecordBytes(1, 2, 3, 4, 6121, "Alpha", 5, 0, 0, "play.example:7000"),
                    ServerRecordBytes(5, 6, 7, 8, 6122, "Closed", 5, 3)}));
  mode.nextSubState = -1;

  mode.SendMsg(kLoginMsgChooseServer, 1);  // state 3: stays in the server choice
  EXPECT_EQ(Boxes(), std::vector<std::string>{"M764"});
  EXPECT_EQ(mode.nextSubState, kLoginStateServerChoice);
  EXPECT_EQ(g_clientState.m_charServerAddress.ip[0], '\0');

  mode.nextSubState = -1;
  mode.SendMsg(kLoginMsgChooseServer, -1);
  EXPECT_EQ(mode.chosenServer, -1);
  EXPECT_EQ(mode.nextSubState, -1);
  mode.SendMsg(kLoginMsgChooseServer, 7);  // beyond the list
  EXPECT_EQ(mode.nextSubState, -1);

  mode.SendMsg(kLoginMsgChooseServer, 0);
  const CClientState& s = g_clientState;
  EXPECT_STREQ(s.m_charServerAddress.ip, "1.2.3.4");
  EXPECT_EQ(s.m_charServerAddress.port, 6121);
  EXPECT_STREQ(s.m_charServerAddress.domain, "play.example:7000");
  EXPECT_EQ(s.m_charServerIp, 0x04030201u);
  EXPECT_EQ(s.m_serverName, "Alpha");
  EXPECT_EQ(s.m_selectedServerName, "Alpha");
  EXPECT_EQ(mode.chosenServer, 0);
  EXPECT_EQ(mode.nextSubState, kLoginStateCharServer);
}

TEST_F(LoginOnWindowsTest, ServerLinesMarkNewAndCrowdedServers) {
  struct Row {
    int service;
    int users;
    int newFlag;
    std::string line;
  } rows[] = {
      {3, 19989, 0, "Alpha"},     {3, 19990, 0, "Alpha ^ff0000(M2928)^000000"},
      {5, 23999, 1, "M482Alpha"}, {7, 24000, 1, "M482Alpha ^ff0000(M2928)^000000"},
      {1, 60000, 0, "Alpha"},
  };
  for (const Row& r : rows) {
    service.Set(r.service);
    ServerRecord record;
    record.Assign(ServerRecordBytes(1, 1, 1, 1, 1, "Alpha", r.users, 0, r.newFlag).data());
    EXPECT_EQ(CLoginMode::ServerLine(record), r.line) << r.service << " " << r.users;
  }
  // A name with "%" is plain text.
  ServerRecord record;
  record.Assign(ServerRecordBytes(1, 1, 1, 1, 1, "100%s%n", 0).data());
  EXPECT_EQ(CLoginMode::ServerLine(record), "100%s%n");

  // The server window gets the answer message 10003 with the registry value NUMSERVER, one line per
  // server, and the list-filled message that selects the line saved under that value; Enter answers it.
  constexpr plat::RegRoot kLm = plat::RegRoot::kLocalMachine;
  ASSERT_TRUE(plat::RegistryPort().CreateKey(kLm, kProgramRegistryKey));
  ASSERT_TRUE(plat::RegSetDword(kLm, kProgramRegistryKey, "NUMSERVER", 1));
  auto* w = Make<UISelectServerWnd>(kSelectServerWnd);
  ASSERT_NE(w, nullptr);
  mode.serverCount = 2;
  mode.servers[0].Assign(ServerRecordBytes(1, 1, 1, 1, 1, "One").data());
  mode.servers[1].Assign(ServerRecordBytes(1, 1, 1, 1, 1, "Two").data());
  mode.FillServerListWindow();
  ASSERT_EQ(w->List()->GetCount(), 2);
  EXPECT_EQ(w->List()->GetItem(0), "One");
  EXPECT_EQ(w->List()->GetItem(1), "Two");
  EXPECT_EQ(w->List()->GetSelected(), 1);
  Key(plat::kVkReturn);
  ASSERT_EQ(mode_->messages.size(), 1u);
  EXPECT_EQ(mode_->messages[0].id, kLoginMsgChooseServer);
  EXPECT_EQ(mode_->messages[0].v1, 1);
}

// The fixture's message texts with one of them replaced.
void LoadMessagesWith(int number, const std::string& text) {
  ScopedValue<int> service(ServiceType, 0);
  ScopedValue<int> multi(MultiCodePageMode, 0);
  LoadNumberedMessages({{number, text}});
}

// A line longer than 63 bytes is cut at a whole character: half of a double-byte character (code page
// 949) would pair with whatever the list puts after it.
TEST_F(LoginOnWindowsTest, ServerLinesAreCutAtAWholeCharacter) {
  ScopedValue<int> codePage(ServiceCodePage, 949);
  // Nine syllables, 18 bytes: the name field holds them whole.
  const std::string hangul = "\xB0\xA1\xB3\xAA\xB4\xD9\xB6\xF3\xB8\xB6\xB9\xD9\xBB\xE7\xBE\xC6\xC0\xDA";
  const struct {
    std::size_t prefix;  // bytes of the "new" text before the name
    std::size_t kept;
  } rows[] = {{50, 62}, {51, 63}, {45, 63}, {46, 62}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.prefix);
    const std::string newText(row.prefix, 'n');
    LoadMessagesWith(482, newText);
    ServerRecord record;
    record.Assign(ServerRecordBytes(1, 1, 1, 1, 1, hangul, 0, 0, 1).data());
    const std::string line = CLoginMode::ServerLine(record);
    EXPECT_EQ(line.size(), row.kept);
    EXPECT_EQ(line.substr(0, row.prefix), newText);
    EXPECT_EQ(line.substr(row.prefix), hangul.substr(0, row.kept - row.prefix));
  }
  login_test::LoadTestMessages();
}

constexpr char kClientInfo[] =
    "<clientinfo><servicetype>america</servicetype><servertype>primary</servertype>"
    "<connection><display>Alpha</display><desc>first</desc><balloon>tip A</balloon>"
    "<address>127.0.0.1</address><port>6900</port><version>20</version>"
    "<subconnection><display>A1</display><balloon>t1</balloon></subconnection>"
    "<subconnection><display>A2</display></subconnection></connection>"
    "<connection><display>Beta</display><address>10.0.0.2</address><port>6901</port><version>21</version>"
    "</connection>%s</clientinfo>";

void ReadClientInfo(bool hideAccountList) {
  char xml[1024];
  std::snprintf(xml, sizeof xml, kClientInfo, hideAccountList ? "<hideaccountlist/>" : "");
  plat::ScopedMessageBoxRecorder boxes;
  InitClientInfoFromBytes("clientinfo.xml", xml, std::strlen(xml), true);
}

TEST_F(LoginOnWindowsTest, ConnectionListsFromTheClientInformation) {
  EXPECT_FALSE(mode.BuildConnectionList());  // no document
  ReadClientInfo(false);
  ASSERT_TRUE(mode.BuildConnectionList());
  ASSERT_EQ(mode.accountList.size(), 2u);
  EXPECT_EQ(mode.accountList[0].display, "Alpha");
  EXPECT_EQ(mode.accountList[0].desc, "first");
  EXPECT_EQ(mode.accountList[0].balloon, "tip A");
  EXPECT_EQ(mode.accountList[1].balloon, "");

  // The window gets the answer message 10019 with the registry value NUMACCOUNT, a line per entry with
  // its balloon text as the tooltip, the list-filled message that selects the line saved under that
  // value, and the list-shown message that offers the exit button; Enter answers 10019 with the line.
  constexpr plat::RegRoot kLm = plat::RegRoot::kLocalMachine;
  ASSERT_TRUE(plat::RegistryPort().CreateKey(kLm, kProgramRegistryKey));
  ASSERT_TRUE(plat::RegSetDword(kLm, kProgramRegistryKey, "NUMACCOUNT", 1));
  auto* w = Make<UISelectServerWnd>(kSelectServerWnd);
  ASSERT_NE(w, nullptr);
  EXPECT_LT(w->ExitButton()->X(), 0) << "the exit button waits off the window";
  mode.FillConnectionListWindow(10019, mode.accountList);
  ASSERT_EQ(w->List()->GetCount(), 2);
  EXPECT_EQ(w->List()->GetItem(0), "Alpha");
  EXPECT_EQ(w->LineTooltip(0), "tip A");
  EXPECT_EQ(w->List()->GetItem(1), "Beta");
  EXPECT_EQ(w->LineTooltip(1), "");
  EXPECT_EQ(w->List()->GetSelected(), 1);
  EXPECT_EQ(w->ExitButton()->X(), 234);
  Key(plat::kVkReturn);
  ASSERT_EQ(mode_->messages.size(), 1u);
  EXPECT_EQ(mode_->messages[0].id, kLoginMsgChooseConnection);
  EXPECT_EQ(mode_->messages[0].v1, 1);

  ASSERT_TRUE(mode.BuildSubConnectionList(0));
  ASSERT_EQ(mode.subAccountList.size(), 2u);
  EXPECT_EQ(mode.subAccountList[1].display, "A2");
  mode.subAccountList.clear();
  ASSERT_TRUE(mode.BuildSubConnectionList(1));  // no sub-connections: the connection itself
  ASSERT_EQ(mode.subAccountList.size(), 1u);
  EXPECT_EQ(mode.subAccountList[0].display, "Beta");
  mode.subAccountList.clear();
  EXPECT_TRUE(mode.BuildSubConnectionList(5));
  EXPECT_TRUE(mode.subAccountList.empty());

  // Choosing an entry reads that connection; service types 5 and 7 go on to the sub-connections.
  mode.SendMsg(kLoginMsgChooseConnection, 1);
  EXPECT_EQ(mode.chosenConnection, 1);
  EXPECT_EQ(ClientInfo().clientVersion, 21);
  EXPECT_EQ(mode.nextSubState, kLoginStateLogin);
  service.Set(7);
  mode.SendMsg(kLoginMsgChooseConnection, 0);
  EXPECT_EQ(ClientInfo().clientVersion, 20);
  EXPECT_EQ(mode.nextSubState, kLoginStateSubConnection);
}

TEST_F(LoginOnWindowsTest, HiddenAccountListIsNotShown) {
  ReadClientInfo(true);
  EXPECT_FALSE(mode.BuildConnectionList());
  EXPECT_EQ(mode.accountList.size(), 2u);
  EXPECT_FALSE(mode.BuildConnectionList());
}

TEST_F(LoginOnWindowsTest, LanguageChoiceOfServiceType19) {
  ReadClientInfo(false);
  service.Set(19);
  SelectLanguageObject(LanguageObjectKind::kLanguageARB);
  auto* arabic = dynamic_cast<CLanguageARB*>(&Language());
  ASSERT_NE(arabic, nullptr);
  // Each language folder names the map its own way: the choice reloads the language's tables, read
  // through the language's folder as the program links it.
  struct ProgramUiLink : CUiCoreLink {
    ProgramUiLink() { SetUiLink(this); }
    ~ProgramUiLink() override { SetUiLink(nullptr); }
  } ui;
  ASSERT_TRUE(folder_.Write("data/uae/mapNameTable.txt", "prontera.rsw#Prontera (uae)#\r\n"));
  ASSERT_TRUE(folder_.Write("data/english/mapNameTable.txt", "prontera.rsw#Prontera (english)#\r\n"));
  mode.ChooseConnection(1);
  EXPECT_TRUE(arabic->IsArabic());
  EXPECT_EQ(arabic->GetInterfaceLanguage(), 1);
  EXPECT_EQ(arabic->GetFolder(), "uae\\");
  EXPECT_TRUE(Mgr().arabicLanguage);
  EXPECT_STREQ(g_clientState.GetMapDisplayName("prontera.rsw"), "Prontera (uae)");
  // The tips follow the language: the native file for Arabic, the English one otherwise.
  bool diskOnly = false;
  EXPECT_EQ(g_tipOfTheDay.FileName(diskOnly), "tipoftheday.txt");
  EXPECT_TRUE(diskOnly);
  mode.ChooseConnection(0);
  EXPECT_FALSE(arabic->IsArabic());
  EXPECT_EQ(arabic->GetInterfaceLanguage(), 9);
  EXPECT_EQ(arabic->GetFolder(), "english\\");
  EXPECT_FALSE(Mgr().arabicLanguage);
  EXPECT_STREQ(g_clientState.GetMapDisplayName("prontera.rsw"), "Prontera (english)");
  EXPECT_EQ(g_tipOfTheDay.FileName(diskOnly), "tipOfTheday_Eng.txt");
  SelectLanguageObject(LanguageObjectKind::kLanguage);
}

TEST(ServerPopulation, Bands) {
  const std::pair<int, int> rows[] = {{0, 825},     {1000, 825},  {1001, 826},  {3000, 826}, {6000, 827},
                                      {10000, 828}, {10001, 829}, {65535, 829}, {65536, 825}};
  for (const auto& [count, message] : rows) EXPECT_EQ(GetPopulationBandMessage(count), message) << count;
}

}  // namespace
}  // namespace login_test
