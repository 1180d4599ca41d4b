// The request forms byte for byte, the choice of the login request and the client-type table.
#include <array>
#include <functional>
#include <utility>

#include "LoginFixture.h"
#include "LoginOnWindowsFixture.h"
#include "core/CoreGlobals.h"
#include "login/LoginRequests.h"
#include "net/Aes.h"
#include "net/Md5.h"
#include "net/PasswordBlock.h"
#include "net/Rijndael.h"
#include "platform/api/Registry.h"
#include "state/GuildInfo.h"
#include "state/StateGlobals.h"
#include "support/platform/InjectingSockets.h"
#include "support/platform/ScopedMemoryRegistry.h"

namespace login_test {
namespace {

using login_packets::Put16;
using login_packets::Put32;
using login_packets::Put8;
using login_packets::PutText;

char Account[64] = "player01";
char Password[64] = "s3cret!";

// A password field as the cipher takes it: the text, zero-padded to the width.
template <std::size_t N>
std::array<std::uint8_t, N> Plain(const char* text) {
  std::array<std::uint8_t, N> out{};
  std::memcpy(out.data(), text, std::strlen(text));
  return out;
}

Bytes Head(int id, std::size_t length) {
  Bytes b(length, 0);
  Put16(b, 0, static_cast<std::uint32_t>(id));
  return b;
}

struct RequestCase {
  const char* what;
  std::function<Bytes()> build;
  std::function<Bytes()> expected;
};

std::vector<RequestCase> Cases() {
  std::vector<RequestCase> cases;
  cases.push_back({"0x0064, service type 0: the password field as typed",
                   [] { return BuildLoginRequest(20, Account, Password, 0, GetClientType(0, 0)); },
                   [] {
                     Bytes b = Head(0x0064, 55);
                     Put32(b, 2, 20);
                     PutText(b, 6, "player01");
                     PutText(b, 30, "s3cret!");
                     Put8(b, 54, 0);
                     return b;
                   }});
  cases.push_back({"0x0064, service type 4: the 192-bit cipher",
                   [] { return BuildLoginRequest(20, Account, Password, 4, GetClientType(4, 0)); },
                   [] {
                     Bytes b = Head(0x0064, 55);
                     Put32(b, 2, 20);
                     PutText(b, 6, "player01");
                     auto plain = Plain<24>("s3cret!");
                     EncryptLoginField192(plain.data(), b.data() + 30);
                     Put8(b, 54, 5);
                     return b;
                   }});
  cases.push_back({"0x0064, service type 7: the AES field",
                   [] { return BuildLoginRequest(20, Account, Password, 7, GetClientType(7, 1)); },
                   [] {
                     Bytes b = Head(0x0064, 55);
                     Put32(b, 2, 20);
                     PutText(b, 6, "player01");
                     auto plain = Plain<24>("s3cret!");
                     EncryptLoginFieldAes(plain.data(), b.data() + 30, 24);
                     Put8(b, 54, 18);
                     return b;
                   }});
  cases.push_back({"0x02B0 with the fallback addresses",
                   [] { return BuildLoginWithAddress(7, Account, Password, 3, kFallbackLocalIp, 1); },
                   [] {
                     Bytes b = Head(0x02B0, 85);
                     Put32(b, 2, 7);
                     PutText(b, 6, "player01");
                     auto plain = Plain<24>("s3cret!");
                     EncryptLoginFieldAes(plain.data(), b.data() + 30, 24);
                     Put8(b, 54, 3);
                     PutText(b, 55, "111.111.111.111");
                     PutText(b, 71, "111111111111");
                     Put8(b, 84, 1);
                     return b;
                   }});
  cases.push_back({"0x01DD: salt then password",
                   [] {
                     const std::uint8_t salt[] = {1, 2, 3};
                     return BuildDigestLogin(1, 9, Account, Password, salt, 3, false, 1);
                   },
                   [] {
                     Bytes b = Head(0x01DD, 47);
                     Put32(b, 2, 9);
                     PutText(b, 6, "player01");
                     const std::uint8_t in[] = {1, 2, 3, 's', '3', 'c', 'r', 'e', 't', '!'};
                     auto digest = MD5Digest(in, sizeof in);
                     std::memcpy(b.data() + 30, digest.data(), 16);
                     Put8(b, 46, 1);
                     return b;
                   }});
  cases.push_back({"0x027C (service type 2): password then salt, zero tail",
                   [] {
                     const std::uint8_t salt[] = {9, 8};
                     return BuildDigestLogin(2, 9, Account, Password, salt, 2, true, 3);
                   },
                   [] {
                     Bytes b = Head(0x027C, 60);
                     Put32(b, 2, 9);
                     PutText(b, 6, "player01");
                     const std::uint8_t in[] = {'s', '3', 'c', 'r', 'e', 't', '!', 9, 8};
                     auto digest = MD5Digest(in, sizeof in);
                     std::memcpy(b.data() + 30, digest.data(), 16);
                     Put8(b, 46, 3);
                     return b;
                   }});
  cases.push_back({"0x01DD with an empty salt: the digest of the password alone",
                   [] { return BuildDigestLogin(1, 9, Account, Password, nullptr, 0, false, 1); },
                   [] {
                     Bytes b = Head(0x01DD, 47);
                     Put32(b, 2, 9);
                     PutText(b, 6, "player01");
                     auto digest = MD5Digest("s3cret!", 7);
                     std::memcpy(b.data() + 30, digest.data(), 16);
                     Put8(b, 46, 1);
                     return b;
                   }});
  cases.push_back({"0x0275",
                   [] {
                     const std::uint8_t id[16] = {0xA0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 0xAF};
                     return BuildCharServerEnter(2000001, 11, 22, 1, id);
                   },
                   [] {
                     Bytes b = Head(0x0275, 37);
                     Put32(b, 2, 2000001);
                     Put32(b, 6, 11);
                     Put32(b, 10, 22);
                     Put8(b, 16, 1);
                     const std::uint8_t id[16] = {0xA0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 0xAF};
                     std::memcpy(b.data() + 17, id, 16);
                     return b;
                   }});
  cases.push_back({"0x0A39 from the new-character record",
                   [] {
                     CharacterRecord r;
                     r.SetName("Newbie");
                     r.SetHairColor(3);
                     r.SetHairStyle(7);
                     r.SetSex(1);
                     return BuildCharCreate(r, 2);
                   },
                   [] {
                     Bytes b = Head(0x0A39, 36);
                     PutText(b, 2, "Newbie");
                     Put8(b, 26, 2);
                     Put16(b, 27, 3);
                     Put16(b, 29, 7);
                     Put8(b, 35, 1);
                     return b;
                   }});
  cases.push_back({"0x098F: 13 bytes for a 5-character text", [] { return BuildCharDelete(150001, "abcde"); },
                   [] {
                     Bytes b = Head(0x098F, 13);
                     Put16(b, 2, 13);
                     Put32(b, 4, 150001);
                     PutText(b, 8, "abcde");
                     return b;
                   }});
  cases.push_back({"0x0436", [] { return BuildMapServerEnter(2000001, 150001, 11, 0x01020304u, 1); },
                   [] {
                     Bytes b = Head(0x0436, 19);
                     Put32(b, 2, 2000001);
                     Put32(b, 6, 150001);
                     Put32(b, 10, 11);
                     Put32(b, 14, 0x01020304u);
                     Put8(b, 18, 1);
                     return b;
                   }});
  cases.push_back({"0x023B", [] { return BuildSecondPasswordBlock(0x1234, 1111, 2222); },
                   [] {
                     Bytes b = Head(0x023B, 36);
                     Put16(b, 2, 0x1234);
                     EncryptPasswordBlock(1111, b.data() + 4);
                     EncryptPasswordBlock(2222, b.data() + 20);
                     return b;
                   }});
  cases.push_back(
      {"small forms",
       [] {
         return login_packets::Concat({BuildCharSelect(4), BuildKeepAlive(77), BuildMapStateChoice(2, 0x105),
                                       BuildClientTypeAnswer(), BuildRenameConfirm(9), BuildNextPageRequest(),
                                       BuildSaltRequest()});
       },
       [] {
         Bytes select = Head(0x0066, 3);
         Put8(select, 2, 4);
         Bytes alive = Head(0x0187, 6);
         Put32(alive, 2, 77);
         Bytes state = Head(0x0841, 4);
         Put8(state, 2, 2);
         Put8(state, 3, 5);
         Bytes type = Head(0x01BF, 3);
         Put8(type, 2, 1);
         Bytes rename = Head(0x028F, 6);
         Put32(rename, 2, 9);
         return login_packets::Concat({select, alive, state, type, rename, Head(0x09A1, 2), Head(0x01DB, 2)});
       }});
  return cases;
}

TEST(LoginRequests, EveryFormByteForByte) {
  ResetPasswordBlockKey();
  for (const RequestCase& c : Cases()) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.build(), c.expected());
  }
}

TEST(LoginRequests, CommandLineLoginTakesThePendingAccountCutTo16Bytes) {
  CommandLineAccountRecord commandLine;
  std::strcpy(commandLine.account, "averyveryverylongname");  // 21 characters
  std::strcpy(commandLine.password, "cmdpass");
  commandLine.pending = true;
  Bytes b = BuildLoginCommandLine(5, Account, Password, commandLine, 25);
  ASSERT_EQ(b.size(), 56u);
  EXPECT_FALSE(commandLine.pending);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(b.data() + 6), 16), "averyveryverylon");
  std::uint8_t plain[32];
  DecryptLoginField256(b.data() + 22, plain);
  EXPECT_EQ(std::memcmp(plain, Plain<32>("cmdpass").data(), 32), 0);
  EXPECT_EQ(b[54], 25);
  EXPECT_EQ(b[55], 0);

  // Once used, the typed account and password go out.
  b = BuildLoginCommandLine(5, Account, Password, commandLine, 25);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(b.data() + 6)), "player01");
  DecryptLoginField256(b.data() + 22, plain);
  EXPECT_EQ(std::memcmp(plain, Plain<32>("s3cret!").data(), 32), 0);
}

TEST(LoginRequests, ClientTypeTable) {
  struct Row {
    int service, server, type;
  } rows[] = {{0, 1, 2},   {0, 0, 0},  {2, 5, 28},  {2, 1, 9},   {2, 3, 3},   {5, 5, 29},
              {6, 5, 34},  {7, 5, 27}, {15, 5, 32}, {15, 0, 26}, {17, 0, 30}, {18, 2, 31},
              {20, 1, 36}, {21, 1, 2}, {21, 0, 0},  {-1, 5, 0}};
  for (const Row& r : rows)
    EXPECT_EQ(GetClientType(r.service, r.server), r.type) << r.service << "/" << r.server;
}

TEST(LoginRequests, SendWipesTheBuffer) {
  RecordingConnection connection;
  Bytes b = BuildLoginRequest(20, Account, Password, 0, 0);
  const Bytes copy = b;
  SendRequest(connection, b);
  ASSERT_EQ(connection.sent.size(), 1u);
  EXPECT_EQ(connection.sent[0], copy);
  EXPECT_EQ(b, Bytes(55, 0));
}

TEST(LoginRequests, LocalAddressFallsBackWhenTheHostCannotBeResolved) {
  ResetLocalIpv4LookUp();
  plat::ScopedInjectingSockets sockets;
  EXPECT_EQ(LocalIpv4Text(), "111.111.111.111");
  sockets.hostName = "box";
  EXPECT_EQ(LocalIpv4Text(), "111.111.111.111");
  sockets.hosts["box"] = "10.1.2.3";
  EXPECT_EQ(LocalIpv4Text(), "10.1.2.3");
  // The answer is kept: the name is not looked up again.
  sockets.hosts["box"] = "10.9.9.9";
  EXPECT_EQ(LocalIpv4Text(), "10.1.2.3");
  EXPECT_EQ(sockets.lookUps, (std::vector<std::string>{"box", "box"}));
  ResetLocalIpv4LookUp();
}

// The login start looks this machine's address up for the forms that carry it, and the request never
// waits for the resolver: one built before the answer carries the fallback, the next one the answer.
TEST_F(LoginOnWindowsTest, TheLocalAddressIsLookedUpAheadAndNeverWaitedFor) {
  ScopedValue<int> first(FirstLoginSubState, kLoginStateLogin);
  ScopedValue<bool> firstEntry(FirstMapEntryAfterLogin);
  struct Row {
    int service;
    bool encrypt;
    bool looksUp;
  } rows[] = {{0, false, true}, {12, false, true}, {18, false, true}, {0, true, false}, {1, false, false}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.service);
    ResetLocalIpv4LookUp();
    plat::ScopedInjectingSockets sockets;
    sockets.hostName = "box";
    sockets.slowHosts.insert("box");
    service.Set(r.service);
    ClientInfo().passwordEncrypt = r.encrypt;
    mode.OnInit("");
    EXPECT_EQ(sockets.lookUps.size(), r.looksUp ? 1u : 0u);
    if (!r.looksUp) continue;
    auto sentAddress = [this] {
      std::strcpy(mode.account, "player01");
      std::strcpy(mode.password, "s3cret!");
      connection.sent.clear();
      EXPECT_EQ(mode.SendLoginRequest(), 0x02B0);
      EXPECT_EQ(connection.sent.size(), 1u);
      return connection.sent.empty()
                 ? std::string()
                 : std::string(reinterpret_cast<const char*>(connection.sent[0].data() + 55));
    };
    // The resolver has not answered: the request goes out at once with the fallback.
    EXPECT_EQ(sentAddress(), "111.111.111.111");
    EXPECT_EQ(sockets.lookUps.size(), 1u) << "the pending look-up is not started again";
    sockets.AnswerLookUps("box", "10.1.2.3");
    EXPECT_EQ(sentAddress(), "10.1.2.3");
    // The next login start keeps the answer and looks up nothing more.
    mode.OnInit("");
    EXPECT_EQ(sentAddress(), "10.1.2.3");
    EXPECT_EQ(sockets.lookUps.size(), 1u);
  }
  ClientInfo().passwordEncrypt = false;
  ResetLocalIpv4LookUp();
  g_guildInfo.Reset();
}

TEST(LoginRequests, InstallationIdIsRandomOncePerInstallationAndKept) {
  std::uint8_t first[16], again[16], other[16];
  {
    plat::ScopedMemoryRegistry registry;
    ResetInstallationIdCache();
    GetEncryptMACAddress(first, 1);
    std::uint8_t stored[16];
    ASSERT_TRUE(plat::RegGetBinary(plat::RegRoot::kCurrentUser, ClientInfo().registryKey, "InstallationId",
                                   stored, 16));
    EXPECT_EQ(std::memcmp(stored, first, 16), 0);
    ResetInstallationIdCache();
    GetEncryptMACAddress(again, 1);
    EXPECT_EQ(std::memcmp(again, first, 16), 0);
  }
  {
    plat::ScopedMemoryRegistry registry;
    ResetInstallationIdCache();
    GetEncryptMACAddress(other, 1);
    EXPECT_NE(std::memcmp(other, first, 16), 0);
  }
  ResetInstallationIdCache();
}

// The choice rules through the mode: which form goes out for a service, and the wait window.
TEST_F(LoginOnWindowsTest, LoginRequestChoice) {
  plat::ScopedInjectingSockets sockets;  // the host name cannot be read: the fallback address
  std::strcpy(mode.account, "player01");
  std::strcpy(mode.password, "s3cret!");
  ClientInfo().clientVersion = 20;
  struct Row {
    int service, server;
    bool encrypt, encrypt2;
    int id;
    std::size_t size;
  } rows[] = {
      {0, 0, true, false, 0x01DB, 2},    {0, 0, false, false, 0x02B0, 85},  {12, 0, false, false, 0x02B0, 85},
      {18, 0, false, false, 0x02B0, 85}, {1, 0, false, false, 0x0064, 55},  {1, 0, false, true, 0x01DB, 2},
      {14, 0, true, true, 0x0B01, 56},   {20, 0, false, false, 0x0B01, 56}, {2, 5, false, false, 0x0064, 55},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.service);
    service.Set(r.service);
    server.Set(r.server);
    ClientInfo().passwordEncrypt = r.encrypt;
    ClientInfo().passwordEncrypt2 = r.encrypt2;
    connection.sent.clear();
    windows.events.clear();
    EXPECT_EQ(mode.SendLoginRequest(), r.id);
    ASSERT_EQ(connection.sent.size(), 1u);
    const Bytes& sent = connection.sent[0];
    EXPECT_EQ(sent.size(), r.size);
    EXPECT_EQ(sent[0] | (sent[1] << 8), r.id);
    EXPECT_EQ(windows.events, (std::vector<std::string>{"make 6", "wait M122"}));
    if (r.id == 0x02B0) {
      EXPECT_EQ(std::string(reinterpret_cast<const char*>(sent.data() + 55)), "111.111.111.111");
    }
    if (r.service == 2) {
      EXPECT_EQ(sent[54], 28);
    }
  }
}

// The login window's channel mode 1 is a partner portal's login; any other mode is none.
TEST_F(LoginOnWindowsTest, TheLoginRequestMarksAPartnerPortalLogin) {
  plat::ScopedInjectingSockets sockets;
  std::strcpy(mode.account, "player01");
  std::strcpy(mode.password, "s3cret!");
  const std::int32_t before = g_clientState.m_channelCopId;
  for (const auto& [channel, flag] : {std::pair{1, 1}, std::pair{2, 0}, std::pair{0, 0}}) {
    SCOPED_TRACE(channel);
    g_clientState.m_channelCopId = channel;
    g_clientState.m_partnerPortalLogin = 1 - flag;
    mode.SendLoginRequest();
    EXPECT_EQ(g_clientState.m_partnerPortalLogin, flag);
  }
  g_clientState.m_channelCopId = before;
  g_clientState.m_partnerPortalLogin = 0;
}
}  // namespace
}  // namespace login_test
