// The login test server against the client's own connection and packet framing.
#include "test-server/TestServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/CommandLine.h"
#include "login/LoginRequests.h"
#include "net/Connection.h"
#include "net/Md5.h"
#include "net/PacketBytes.h"
#include "test-server/LoginPackets.h"
#include "tools/testserver/ServerClient.h"

namespace {

using serverclient::Client;
using serverclient::Id;
using serverclient::Request;
using serverclient::WithU32;
using testserver::Bytes;
using testserver::Role;
using testserver::Settings;
using testserver::Stage;
using testserver::TestServer;

TEST(TestServer, SaltLoginCharacterListAndMapEntry) {
  TestServer server;
  ASSERT_TRUE(server.Start());
  EXPECT_NE(server.AccountPort(), server.CharacterPort());
  Client client(server);
  ASSERT_TRUE(client.Connect(server.AccountPort()));
  client.Send(BuildSaltRequest());
  const Bytes salt = client.Next();
  ASSERT_EQ(Id(salt), 0x01DC);
  char account[64] = "player", password[64] = "Pw-7f3a91";
  client.Send(BuildDigestLogin(0, 1, account, password, salt.data() + 4, static_cast<int>(salt.size()) - 4,
                               false, 0));
  const Bytes accept = client.Next();
  ASSERT_EQ(Id(accept), 0x0AC9);
  ASSERT_EQ(accept.size(), 47u + 160u);
  EXPECT_EQ(GetU16(accept.data(), 47 + 4), server.CharacterPort());
  EXPECT_EQ(GetFieldText(accept.data(), 47 + 6, 20), "Velmoria");
  // The server got MD5(salt + password); its log names the account, never the password.
  const auto digest = MD5SaltedPassword(password, salt.data() + 4, static_cast<int>(salt.size()) - 4, false);
  ASSERT_EQ(server.Of(0x01DD).size(), 1u);
  EXPECT_EQ(0, std::memcmp(server.Of(0x01DD)[0].data() + 30, digest.data(), 16));
  for (const std::string& line : server.Log()) EXPECT_EQ(line.find("Pw-7f3a91"), std::string::npos) << line;

  client.connection.Disconnect();
  ASSERT_TRUE(client.Connect(server.CharacterPort()));
  std::uint8_t id[16] = {};
  client.Send(BuildCharServerEnter(GetI32(accept.data(), 8), 1, 2, 1, id));
  const Bytes raw = client.Raw(4);
  ASSERT_EQ(raw.size(), 4u);
  EXPECT_EQ(GetI32(raw.data(), 0), Settings{}.accountId);
  EXPECT_EQ(Id(client.Next()), 0x082D);
  const Bytes list = client.Next();
  ASSERT_EQ(Id(list), 0x0448);
  ASSERT_EQ(list.size(), 4u + 2 * 145);
  EXPECT_EQ(GetFieldText(list.data(), 4 + 145 + 78, 24), "Borin");
  // This form's map names are not rewritten by the client: they come as the world file's name, which the
  // selection window shows as the map's display name.
  EXPECT_EQ(GetFieldText(list.data(), 4 + 112, 16), "sample.rsw");
  EXPECT_EQ(GetFieldText(list.data(), 4 + 145 + 112, 16), "sample.rsw");
  client.Send(BuildKeepAlive(1));
  client.Send(BuildCharSelect(1));
  const Bytes handOver = client.Next();
  ASSERT_EQ(Id(handOver), 0x0071);
  EXPECT_EQ(GetFieldText(handOver.data(), 6, 16), "sample.gat");
  EXPECT_EQ(GetU16(handOver.data(), 26), server.MapPort());
  EXPECT_EQ(server.Of(0x0187).size(), 1u);

  client.connection.Disconnect();
  ASSERT_TRUE(client.Connect(server.MapPort()));
  client.Send(BuildMapServerEnter(1, 150002, 1, 0, 1));
  const Bytes mapAccept = client.Next();
  ASSERT_EQ(Id(mapAccept), 0x0073);
  const int x = (mapAccept[6] << 2) | (mapAccept[7] >> 6);
  const int y = ((mapAccept[7] << 4) & 0x3FF) | (mapAccept[8] >> 4);
  EXPECT_EQ(x, testserver::kStartCellX);
  EXPECT_EQ(y, testserver::kStartCellY);
}

TEST(TestServer, NegativeSettings) {
  {  // A refusal code in 0x006A.
    Settings s;
    s.refuseCode = 5;
    TestServer server(s);
    ASSERT_TRUE(server.Start());
    Client client(server);
    ASSERT_TRUE(client.Connect(server.AccountPort()));
    char account[64] = "a", password[64] = "b";
    client.Send(BuildLoginRequest(1, account, password, 0, 0));
    const Bytes refusal = client.Next();
    ASSERT_EQ(Id(refusal), 0x006A);
    EXPECT_EQ(refusal[2], 5);
  }
  {  // Silent at the account stage, closing after the map stage.
    Settings s;
    s.silentAt = Stage::kAccount;
    s.closeAfter = Stage::kMap;
    TestServer server(s);
    ASSERT_TRUE(server.Start());
    Client client(server);
    ASSERT_TRUE(client.Connect(server.AccountPort()));
    client.Send(BuildSaltRequest());
    EXPECT_TRUE(client.Next().empty());
    EXPECT_EQ(server.Of(0x01DB).size(), 1u);
    client.connection.Disconnect();
    ASSERT_TRUE(client.Connect(server.MapPort()));
    client.Send(BuildMapServerEnter(1, 2, 3, 0, 1));
    EXPECT_EQ(Id(client.Next()), 0x0073);
    EXPECT_TRUE(client.Broken());
  }
  {  // 150 servers, 7 characters in pages, no raw id.
    Settings s;
    s.serverCount = 150;
    s.characterCount = 7;
    s.pagedList = true;
    s.withholdRawId = true;
    TestServer server(s);
    ASSERT_TRUE(server.Start());
    Client client(server);
    ASSERT_TRUE(client.Connect(server.AccountPort()));
    client.Send(Request(0x01DB));
    ASSERT_EQ(Id(client.Next()), 0x01DC);
    char account[64] = "a", password[64] = "b";
    CommandLineAccountRecord commandLine;
    client.Send(BuildLoginCommandLine(1, account, password, commandLine, 0));
    const Bytes accept = client.Next();
    EXPECT_EQ(accept.size(), 47u + 150u * 160u);
    client.connection.Disconnect();
    ASSERT_TRUE(client.Connect(server.CharacterPort()));
    std::uint8_t id[16] = {};
    client.Send(BuildCharServerEnter(1, 1, 2, 1, id));
    EXPECT_EQ(Id(client.Next()), 0x082D);  // no raw id before it
    std::vector<std::size_t> pages;
    for (Bytes page = client.Next(); Id(page) == 0x099D; page = client.Next())
      pages.push_back((page.size() - 4) / 145);
    EXPECT_EQ(pages, (std::vector<std::size_t>{3, 3, 1}));
  }
}

TEST(TestServer, FixedPortsAndUnknownPackets) {
  TestServer first;
  ASSERT_TRUE(first.Start());
  Settings s;
  s.accountPort = first.AccountPort();  // taken
  TestServer second(s);
  EXPECT_FALSE(second.Start());
  ASSERT_FALSE(second.Log().empty());
  EXPECT_NE(second.Log().back().find("cannot listen"), std::string::npos);

  Client client(first);
  ASSERT_TRUE(client.Connect(first.AccountPort()));
  Bytes junk = {0xFF, 0xFF, 0, 0};
  client.Send(junk);
  EXPECT_TRUE(client.Broken());
}

// A client that sends what is no packet, or leaves in the middle of one, loses its own link with a log
// line that says so; the server goes on serving the next client of every role.
TEST(TestServer, SurvivesGarbageAndClientsThatLeaveMidPacket) {
  TestServer server;
  ASSERT_TRUE(server.Start());
  struct Case {
    const char* what;
    Role role;
    Bytes bytes;
    bool leave;        // the client closes its side after the bytes
    const char* line;  // the server's log line
  };
  const Case cases[] = {
      {"an unknown id",
       Role::kAccount,
       {0xFF, 0xFF, 'x', 'y'},
       false,
       "account: unknown packet 0xFFFF, link closed"},
      {"a variable length under its head",
       Role::kMap,
       {0x8C, 0x00, 0x02, 0x00},
       false,
       "map: bad length of 0x008C, link closed"},
      {"half a fixed packet, then gone",
       Role::kAccount,
       {0x64, 0x00, 'a', 'b', 'c'},
       true,
       "account: client closed in the middle of a packet, 5 bytes dropped"},
      {"an id alone, then gone",
       Role::kMap,
       {0x36, 0x04},
       true,
       "map: client closed in the middle of a packet, 2 bytes dropped"},
      {"a whole packet, then gone",
       Role::kCharacter,
       {0x87, 0x01, 0, 0, 0, 0},
       true,
       "character: client closed"},
  };
  const std::uint16_t ports[3] = {server.AccountPort(), server.CharacterPort(), server.MapPort()};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Client client(server);
    ASSERT_TRUE(client.Connect(ports[static_cast<int>(c.role)]));
    const std::size_t before = server.Log().size();
    client.Send(c.bytes);
    // The server reads what came before the client leaves (a close may reset the link, losing what
    // was not read yet).
    for (int i = 0; i < 50; ++i) {
      client.connection.Poll();
      server.Step(2);
    }
    if (c.leave) client.connection.Disconnect();
    for (int i = 0; i < 50; ++i) server.Step(2);
    const auto end = server.Log().end();
    EXPECT_NE(std::find(server.Log().begin() + static_cast<std::ptrdiff_t>(before), end, c.line), end)
        << server.Log().back();
    // A new client of the same role is still served.
    Client next(server);
    ASSERT_TRUE(next.Connect(ports[static_cast<int>(c.role)]));
    next.Send(Request(0x01DB));
    EXPECT_EQ(Id(next.Next()), c.role == Role::kAccount ? 0x01DC : -1);
  }
}

// A name the client sends goes into the log as one line whatever it holds: a line break, a quote and a
// byte outside ASCII written as \xNN, so no client can start a log line of its own (the run command
// reads the ports from the log).
TEST(TestServer, NamesFromTheClientStayOnOneLogLine) {
  TestServer server;
  ASSERT_TRUE(server.Start());
  const std::string name = "Ma\nmap port 1\"\xB0";
  const std::string logged = "Ma\\x0Amap port 1\\x22\\xB0";
  auto named = [&name](int id, std::size_t at) {
    Bytes b = Request(id);
    std::copy(name.begin(), name.end(), b.begin() + static_cast<std::ptrdiff_t>(at));
    return b;
  };
  Bytes whisper(28 + 3, 0);
  whisper[0] = 0x96;
  whisper[2] = static_cast<std::uint8_t>(whisper.size());
  std::copy(name.begin(), name.end(), whisper.begin() + 4);
  struct Case {
    const char* what;
    Role role;
    Bytes packet;
    std::string line;  // a part of the packet's log line
  };
  const Case cases[] = {
      {"the account of a login", Role::kAccount, named(0x0064, 6), "account: login of \"" + logged + "\""},
      {"a new character", Role::kCharacter, named(0x0A39, 2), "character: make \"" + logged + "\""},
      {"a party", Role::kMap, named(0x01E8, 2), "the party \"" + logged + "\" made"},
      {"a whisper's recipient", Role::kMap, whisper, "no one named \"" + logged + "\""},
      {"a refused name", Role::kMap, named(0x00CF, 2), "whispers refused from \"" + logged + "\""},
  };
  const std::uint16_t ports[3] = {server.AccountPort(), server.CharacterPort(), server.MapPort()};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Client client(server);
    ASSERT_TRUE(client.Connect(ports[static_cast<int>(c.role)]));
    const std::size_t before = server.Log().size();
    client.Send(c.packet);
    client.Next();
    const std::vector<std::string>& log = server.Log();
    const auto found =
        std::find_if(log.begin() + static_cast<std::ptrdiff_t>(before), log.end(),
                     [&c](const std::string& l) { return l.find(c.line) != std::string::npos; });
    EXPECT_NE(found, log.end()) << log.back();
    client.connection.Disconnect();
  }
  for (const std::string& line : server.Log()) EXPECT_EQ(line.find('\n'), std::string::npos) << line;
}

}  // namespace

namespace {

TEST(TestServerMap, AnswersTheClockTellsTheMapTypeListsTheSkillsAndMovesTheClientWhenAsked) {
  Settings settings;
  settings.moveAfterSeconds = 0;
  TestServer server(settings);
  ASSERT_TRUE(server.Start());
  Client client(server);
  ASSERT_TRUE(client.Connect(server.MapPort()));
  client.Send(Request(0x0436));
  EXPECT_EQ(Id(client.Next()), 0x0073);

  client.Send(Request(0x0360));
  const Bytes tick = client.Next();
  ASSERT_EQ(tick.size(), 6u);
  EXPECT_EQ(GetU16(tick.data(), 0), 0x007F);

  client.Send(Request(0x007D));
  EXPECT_EQ(Id(client.Next()), 0x01D6);
  // The character's values: each maximum before its value, the weights in tenths, then the stat block.
  const std::pair<int, std::int32_t> values[] = {
      {6, 200}, {5, 180}, {8, 50}, {7, 40}, {25, 24000}, {24, 1200}, {11, testserver::kBaseLevel}};
  for (const auto& [type, value] : values) {
    const Bytes b = client.Next();
    ASSERT_EQ(b.size(), 8u);
    EXPECT_EQ(GetU16(b.data(), 0), 0x00B0);
    EXPECT_EQ(GetU16(b.data(), 2), type);
    EXPECT_EQ(static_cast<std::int32_t>(GetU32(b.data(), 4)), value);
  }
  const Bytes block = client.Next();
  ASSERT_EQ(block.size(), 44u);
  EXPECT_EQ(GetU16(block.data(), 0), 0x00BD);
  EXPECT_EQ(GetU16(block.data(), 2), 20);
  const Bytes range = client.Next();
  ASSERT_EQ(range.size(), 4u);
  EXPECT_EQ(GetU16(range.data(), 0), 0x013A);
  EXPECT_EQ(GetU16(range.data(), 2), testserver::kPlayerAttackRange);
  // The sample skills: a heal (28, aimed at a friend) and a ground skill, as 37-byte records.
  const Bytes skills = client.Next();
  ASSERT_EQ(skills.size(), 4u + 2 * 37);
  EXPECT_EQ(GetU16(skills.data(), 0), 0x010F);
  EXPECT_EQ(GetU16(skills.data(), 2), skills.size());
  struct Sample {
    int id, kind;
  };
  const Sample samples[] = {{28, 16}, {21, 2}};
  for (int i = 0; i < 2; ++i) {
    const std::uint8_t* record = skills.data() + 4 + 37 * i;
    EXPECT_EQ(GetU16(record, 0), samples[i].id);
    EXPECT_EQ(GetU16(record, 2), samples[i].kind);
    EXPECT_GT(GetU16(record, 6), 0) << "a level the player has";
  }
  // The sample items: the potions held, the knife worn, a potion falling beside the start cell.
  const Bytes normal = client.Next();
  ASSERT_EQ(normal.size(), 4u + 24);
  EXPECT_EQ(GetU16(normal.data(), 0), 0x0991);
  EXPECT_EQ(GetU16(normal.data(), 4), testserver::kSamplePotionIndex);
  EXPECT_EQ(GetU16(normal.data(), 6), testserver::kSamplePotionId);
  EXPECT_EQ(GetU16(normal.data(), 9), testserver::kSamplePotionCount);
  const Bytes equipment = client.Next();
  ASSERT_EQ(equipment.size(), 4u + 31);
  EXPECT_EQ(GetU16(equipment.data(), 0), 0x0992);
  EXPECT_EQ(GetU16(equipment.data(), 6), testserver::kSampleKnifeId);
  EXPECT_EQ(GetU32(equipment.data(), 13), testserver::kSampleKnifeLocation) << "worn";
  const Bytes ground = client.Next();
  ASSERT_EQ(ground.size(), 17u);
  EXPECT_EQ(GetU16(ground.data(), 0), 0x009E);
  EXPECT_EQ(GetU16(ground.data(), 9), testserver::kStartCellX + 1);
  EXPECT_EQ(GetU16(ground.data(), 11), testserver::kStartCellY);
  const Bytes move = client.Next();
  ASSERT_EQ(move.size(), 28u);
  EXPECT_EQ(GetU16(move.data(), 0), 0x0092);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(move.data()) + 2), "sample.gat");
  EXPECT_EQ(GetU16(move.data(), 18), testserver::kStartCellX);
  EXPECT_EQ(Bytes(move.begin() + 22, move.begin() + 26), (Bytes{127, 0, 0, 1}));
  EXPECT_EQ(GetU16(move.data(), 26), server.MapPort());
  // The move is sent once per map entry.
  EXPECT_TRUE(client.Next().empty());
}

TEST(TestServerMap, AnswersStatRaisesNameRequestsAndTheReturnToTheCharacterSelection) {
  TestServer server;
  ASSERT_TRUE(server.Start());
  Client client(server);
  ASSERT_TRUE(client.Connect(server.MapPort()));
  client.Send(Request(0x0436));
  EXPECT_EQ(Id(client.Next()), 0x0073);

  // Each raise costs a tenth of the stat plus 2 of the 20 points; the points left and the new cost follow.
  struct Raise {
    int type;
    int success;
    int value;
    int pointsLeft;
    int newCost;
  };
  const Raise raises[] = {
      {13, 1, 10, 18, 3}, {13, 1, 11, 15, 3}, {18, 1, 5, 13, 2}, {12, 0, 0, 0, 0}, {19, 0, 0, 0, 0}};
  for (const Raise& r : raises) {
    SCOPED_TRACE(r.type);
    Bytes ask = Request(0x00BB);
    ask[2] = static_cast<std::uint8_t>(r.type);
    ask[4] = 1;
    client.Send(ask);
    const Bytes b = client.Next();
    ASSERT_EQ(b.size(), 6u);
    EXPECT_EQ(GetU16(b.data(), 0), 0x00BC);
    EXPECT_EQ(GetU16(b.data(), 2), r.type);
    EXPECT_EQ(b[4], r.success);
    EXPECT_EQ(b[5], r.value);
    if (!r.success) continue;
    const Bytes points = client.Next();
    ASSERT_EQ(points.size(), 8u);
    EXPECT_EQ(GetU16(points.data(), 0), 0x00B0);
    EXPECT_EQ(GetU16(points.data(), 2), 9);
    EXPECT_EQ(GetU32(points.data(), 4), static_cast<std::uint32_t>(r.pointsLeft));
    const Bytes cost = client.Next();
    ASSERT_EQ(cost.size(), 5u);
    EXPECT_EQ(GetU16(cost.data(), 0), 0x00BE);
    EXPECT_EQ(GetU16(cost.data(), 2), r.type - 13 + 32);
    EXPECT_EQ(cost[4], r.newCost);
  }

  client.Send(WithU32(0x0368, 2000001));
  const Bytes record = client.Next();
  ASSERT_EQ(record.size(), 102u);
  EXPECT_EQ(GetU16(record.data(), 0), 0x0195);
  EXPECT_EQ(GetU32(record.data(), 2), 2000001u);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(record.data()) + 6), "Actor 2000001");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(record.data()) + 54), "Sample Guild");

  client.Send(WithU32(0x0369, 150001));
  const Bytes name = client.Next();
  ASSERT_EQ(name.size(), 30u);
  EXPECT_EQ(GetU16(name.data(), 0), 0x0194);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(name.data()) + 6), "Character 150001");

  // Chat lines come back as the player's own lines: whole, cut at the packet's end when the
  // terminator is missing; an empty one gets no answer.
  auto chat = [](const std::string& text, bool terminated) {
    Bytes b = {0x8C, 0x00, 0, 0};
    b.insert(b.end(), text.begin(), text.end());
    if (terminated) b.push_back(0);
    b[2] = static_cast<std::uint8_t>(b.size());
    return b;
  };
  client.Send(chat("", true));
  for (const auto& [text, terminated] : {std::pair{"Aria : hi", true}, std::pair{"Aria : no end", false}}) {
    client.Send(chat(text, terminated));
    const Bytes own = client.Next();
    ASSERT_GE(own.size(), 4u);
    EXPECT_EQ(GetU16(own.data(), 0), 0x008E);
    EXPECT_EQ(GetU16(own.data(), 2), own.size());
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(own.data()) + 4), text);
  }
  // Each line is logged on one log line: a line that carries a break and a made-up log line in quotes
  // stays one, escaped.
  client.Send(chat("Aria : \"x\"\nmap: sent \\ \xB0", true));
  const Bytes echo = client.Next();
  ASSERT_GE(echo.size(), 2u);
  EXPECT_EQ(GetU16(echo.data(), 0), 0x008E);
  const std::vector<std::string>& log = server.Log();
  for (const char* line : {"map: 0x008C line \"Aria : hi\"", "map: 0x008C line \"Aria : no end\"",
                           "map: 0x008C line \"Aria : \\x22x\\x22\\x0Amap: sent \\x5C \\xB0\""})
    EXPECT_NE(std::find(log.begin(), log.end(), line), log.end()) << line;
  for (const std::string& line : log) EXPECT_EQ(line.find('\n'), std::string::npos) << line;

  Bytes restart = Request(0x00B2);
  restart[2] = 0;
  client.Send(restart);
  restart[2] = 1;
  client.Send(restart);
  const Bytes back = client.Next();
  ASSERT_EQ(back.size(), 3u);
  EXPECT_EQ(GetU16(back.data(), 0), 0x00B3);
  EXPECT_EQ(back[2], 1);
  EXPECT_TRUE(client.Next().empty());
}

TEST(TestServerMap, AnswersTheUseThePickUpAndTheDropOfTheSampleItems) {
  TestServer server;
  ASSERT_TRUE(server.Start());
  Client client(server);
  ASSERT_TRUE(client.Connect(server.MapPort()));
  client.Send(Request(0x007D));
  // The packets of the map entry, up to the potion on the ground.
  Bytes entry = client.Next();
  while (!entry.empty() && Id(entry) != 0x009E) entry = client.Next();
  ASSERT_EQ(entry.size(), 17u);
  const std::uint32_t groundId = GetU32(entry.data(), 2);
  // A use of the potions answers the count left; a use of another index uses nothing.
  Bytes use = Request(0x00A7);
  use[2] = testserver::kSamplePotionIndex;
  client.Send(use);
  const Bytes used = client.Next();
  ASSERT_EQ(used.size(), 13u);
  EXPECT_EQ(GetU16(used.data(), 0), 0x01C8);
  EXPECT_EQ(GetU16(used.data(), 4), testserver::kSamplePotionId);
  EXPECT_EQ(GetU32(used.data(), 6), 2000001u);
  EXPECT_EQ(GetU16(used.data(), 10), testserver::kSamplePotionCount - 1);
  EXPECT_EQ(used[12], 1);
  // The potion heals: 180 + 45, up to the 200 the character has at most.
  const Bytes hp = client.Next();
  ASSERT_EQ(Id(hp), 0x00B0);
  EXPECT_EQ(GetU16(hp.data(), 2), 5);
  EXPECT_EQ(GetU32(hp.data(), 4), static_cast<std::uint32_t>(testserver::kPlayerMaxHp));
  use[2] = 9;
  client.Send(use);
  EXPECT_EQ(client.Next()[12], 0);
  // The pick-up of the ground potion: obtained, then gone from the ground; a second one is ignored.
  client.Send(WithU32(0x0362, groundId));
  const Bytes got = client.Next();
  ASSERT_EQ(got.size(), 23u);
  EXPECT_EQ(GetU16(got.data(), 0), 0x00A0);
  EXPECT_EQ(GetU16(got.data(), 4), 1);
  EXPECT_EQ(got[22], 0) << "added";
  const Bytes gone = client.Next();
  EXPECT_EQ(Id(gone), 0x00A1);
  EXPECT_EQ(GetU32(gone.data(), 2), groundId);
  client.Send(WithU32(0x0362, groundId));
  // A drop of two potions: removed, then lying on the player's cell.
  Bytes drop = Request(0x0363);
  drop[2] = testserver::kSamplePotionIndex;
  drop[4] = 2;
  client.Send(drop);
  const Bytes removed = client.Next();
  ASSERT_EQ(removed.size(), 6u);
  EXPECT_EQ(GetU16(removed.data(), 0), 0x00AF);
  EXPECT_EQ(GetU16(removed.data(), 4), 2);
  const Bytes fallen = client.Next();
  EXPECT_EQ(Id(fallen), 0x009E);
  EXPECT_NE(GetU32(fallen.data(), 2), groundId) << "a new object";
  EXPECT_EQ(GetU16(fallen.data(), 15), 2);
  EXPECT_TRUE(client.Next().empty());
  // Picked up again: both potions come back.
  client.Send(WithU32(0x0362, GetU32(fallen.data(), 2)));
  const Bytes regained = client.Next();
  ASSERT_EQ(Id(regained), 0x00A0);
  EXPECT_EQ(GetU16(regained.data(), 4), 2);
  EXPECT_EQ(Id(client.Next()), 0x00A1);
  // The count held, which a use answers: 5, one used, one from the ground, two dropped and picked up
  // again, one used now.
  use[2] = testserver::kSamplePotionIndex;
  client.Send(use);
  EXPECT_EQ(GetU16(client.Next().data(), 10), testserver::kSamplePotionCount - 1);
}

TEST(TestServerMap, TheSmallWorldStandsTwoActorsWalksAMonsterAndAcceptsWalks) {
  Settings settings;
  settings.smallWorld = true;
  TestServer server(settings);
  ASSERT_TRUE(server.Start());
  Client client(server);
  ASSERT_TRUE(client.Connect(server.MapPort()));
  client.Send(Request(0x0436));
  EXPECT_EQ(Id(client.Next()), 0x0073);
  client.Send(Request(0x007D));
  EXPECT_EQ(Id(client.Next()), 0x01D6);
  // The character's values and lists come first; the small world follows them.
  const auto nextActor = [&client] {
    Bytes b = client.Next();
    while (!b.empty() && Id(b) != 0x09DD && Id(b) != 0x09DB) b = client.Next();
    return b;
  };
  struct Standing {
    std::uint32_t id;
    int job, type, x, y;
    const char* name;
  };
  for (const Standing& s :
       {Standing{110001, 46, 6, 43, 45, "Tova"}, Standing{2000002, 0, 0, 37, 42, "Maren"}}) {
    SCOPED_TRACE(s.name);
    const Bytes b = nextActor();
    ASSERT_EQ(Id(b), 0x09DD);
    ASSERT_EQ(GetU16(b.data(), 2), b.size());
    EXPECT_EQ(b[4], s.type);
    EXPECT_EQ(GetU32(b.data(), 5), s.id);
    EXPECT_EQ(GetU16(b.data(), 23), s.job);
    EXPECT_EQ(b[59] << 2 | b[60] >> 6, s.x);
    EXPECT_EQ((b[60] & 0x3F) << 4 | b[61] >> 4, s.y);
    EXPECT_EQ(std::string(b.begin() + 78, b.end()), s.name);
  }
  const Bytes monster = client.Next();
  ASSERT_EQ(Id(monster), 0x09DB);
  EXPECT_EQ(GetU32(monster.data(), 5), 120001u);
  EXPECT_EQ(GetU16(monster.data(), 23), 1002);
  EXPECT_GT(monster.size(), 84u) << "named";
  // An announcement in red, then a line from Tova.
  const Bytes broadcast = client.Next();
  ASSERT_EQ(Id(broadcast), 0x009A);
  EXPECT_EQ(GetU16(broadcast.data(), 2), broadcast.size());
  EXPECT_EQ(std::string(broadcast.begin() + 4, broadcast.end()), "toolFF0000Welcome to the pond");
  const Bytes chat = client.Next();
  ASSERT_EQ(Id(chat), 0x008D);
  EXPECT_EQ(GetU32(chat.data(), 4), 110001u);
  EXPECT_EQ(std::string(chat.begin() + 8, chat.end()), "Tova : Hello, traveller!");
  // A walk request to (45, 47) from the start cell: accepted with that move.
  Bytes walk(5, 0);
  walk[0] = 0x5F, walk[1] = 0x03;
  walk[2] = 45 >> 2, walk[3] = static_cast<std::uint8_t>((45 & 3) << 6 | 47 >> 4), walk[4] = (47 & 15) << 4;
  client.Send(walk);
  const Bytes ack = client.Next();
  ASSERT_EQ(Id(ack), 0x0087);
  EXPECT_EQ(ack[6] << 2 | ack[7] >> 6, testserver::kStartCellX);
  EXPECT_EQ((ack[8] & 0x0F) << 6 | ack[9] >> 2, 45);
  EXPECT_EQ((ack[9] & 3) << 8 | ack[10], 47);
}

TEST(TestServerMap, TheSmallWorldsMonsterHealsItselfAndThePlayersHealIsAnswered) {
  Settings settings;
  settings.smallWorld = true;
  settings.pondHealMs = 50;
  TestServer server(settings);
  ASSERT_TRUE(server.Start());
  Client client(server);
  ASSERT_TRUE(serverclient::EnterMap(client));
  auto nextUse = [&client] {
    Bytes b = client.Next();
    while (!b.empty() && Id(b) != 0x011A) b = client.Next();
    return b;
  };
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    const Bytes heal = nextUse();
    ASSERT_EQ(heal.size(), 15u);
    EXPECT_EQ(GetU16(heal.data(), 2), 28);
    EXPECT_EQ(GetU16(heal.data(), 4), 120);
    EXPECT_EQ(GetU32(heal.data(), 6), 120001u);
    EXPECT_EQ(GetU32(heal.data(), 10), 120001u);
    EXPECT_EQ(heal[14], 1);
  }
  // The player's sample heal on itself: 0x0438 (level, skill, target).
  Bytes use(10, 0);
  use[0] = 0x38, use[1] = 0x04, use[2] = 10, use[4] = 28;
  const std::uint32_t self = static_cast<std::uint32_t>(settings.accountId);
  for (int i = 0; i < 4; ++i) use[6 + i] = static_cast<std::uint8_t>(self >> (8 * i));
  client.Send(use);
  Bytes answer = nextUse();
  while (!answer.empty() && GetU32(answer.data(), 10) != self) answer = nextUse();
  ASSERT_EQ(answer.size(), 15u);
  EXPECT_EQ(GetU32(answer.data(), 6), self);
  EXPECT_EQ(GetU16(answer.data(), 2), 28);
  // It heals: 180 + 120, up to the 200 the character has at most.
  Bytes hp = client.Next();
  while (!hp.empty() && Id(hp) != 0x00B0) hp = client.Next();
  ASSERT_EQ(hp.size(), 8u);
  EXPECT_EQ(GetU16(hp.data(), 2), 5);
  EXPECT_EQ(GetU32(hp.data(), 4), static_cast<std::uint32_t>(testserver::kPlayerMaxHp));
}

TEST(TestServerMap, TovaTurnsToThePlayerAndGreetsIt) {
  Settings settings;
  settings.smallWorld = true;
  TestServer server(settings);
  ASSERT_TRUE(server.Start());
  Client client(server);
  ASSERT_TRUE(serverclient::EnterMap(client));
  // A moment after the map entry (bounded: some 40 waits of the client's own bound).
  Bytes turn;
  for (int i = 0; i < 40 && Id(turn) != 0x009C; ++i) turn = client.Next();
  ASSERT_EQ(Id(turn), 0x009C);
  EXPECT_EQ(GetU32(turn.data(), 2), testserver::kTova.id);
  EXPECT_EQ(turn[8], testserver::DirectionToward(43, 45, testserver::kStartCellX, testserver::kStartCellY));
  const Bytes talk = client.Next();
  ASSERT_EQ(Id(talk), 0x08B3);
  ASSERT_EQ(GetU16(talk.data(), 2), talk.size());
  EXPECT_EQ(GetU32(talk.data(), 4), testserver::kTova.id);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(talk.data()) + 8), testserver::kTovaGreeting);
}

TEST(TestServerMap, MarenJoinsThePartyReportsHerPlaceAndBecomesAFriend) {
  Settings settings;
  settings.smallWorld = true;
  TestServer server(settings);
  ASSERT_TRUE(server.Start());
  Client client(server);
  ASSERT_TRUE(serverclient::EnterMap(client));
  auto next = [&client](int id) {
    Bytes b = client.Next();
    for (int i = 0; i < 40 && !b.empty() && Id(b) != id; ++i) b = client.Next();
    return b;
  };
  auto named = [](int id, const std::string& name) {
    Bytes b = Request(id);
    std::copy(name.begin(), name.end(), b.begin() + 2);
    return b;
  };
  // Someone else is not there to answer.
  client.Send(named(0x02C4, "Nobody"));
  client.Send(named(0x02C4, "Maren"));
  const Bytes answer = next(0x02C5);
  ASSERT_EQ(answer.size(), 30u);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(answer.data()) + 2), "Maren");
  EXPECT_EQ(GetU32(answer.data(), 26), 2u);
  const Bytes list = client.Next();
  ASSERT_EQ(Id(list), 0x0AE5);
  ASSERT_EQ(GetU16(list.data(), 2), 28u + 2u * 54u);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(list.data()) + 4), testserver::kMarenPartyName);
  EXPECT_EQ(GetU32(list.data(), 28), static_cast<std::uint32_t>(settings.accountId));
  EXPECT_NE(GetU32(list.data(), 28 + 4), 0u) << "the player's character id";
  EXPECT_EQ(list[28 + 48], 0) << "the player leads";
  EXPECT_EQ(GetU32(list.data(), 28 + 54), testserver::kMaren.id);
  EXPECT_NE(GetU32(list.data(), 28 + 54 + 4), 0u) << "her character id";
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(list.data()) + 28 + 54 + 8), "Maren");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(list.data()) + 28 + 54 + 32), settings.mapText);
  EXPECT_EQ(list[28 + 54 + 48], 1);
  const Bytes options = client.Next();
  ASSERT_EQ(Id(options), 0x07D8);
  EXPECT_EQ(GetU32(options.data(), 2), 1u);
  const Bytes place = next(0x0107);
  ASSERT_EQ(place.size(), 10u);
  EXPECT_EQ(GetU32(place.data(), 2), testserver::kMaren.id);
  EXPECT_EQ(GetU16(place.data(), 6), testserver::kMaren.x);
  EXPECT_EQ(GetU16(place.data(), 8), testserver::kMaren.y);

  client.Send(named(0x0202, "Maren"));
  const Bytes added = next(0x0209);
  ASSERT_EQ(added.size(), 36u);
  EXPECT_EQ(GetU16(added.data(), 2), 0u);
  EXPECT_EQ(GetU32(added.data(), 4), testserver::kMaren.id);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(added.data()) + 12), "Maren");
}

TEST(TestServerMap, DirectionTowardACell) {
  struct Case {
    int dx, dy, direction;
  };
  const Case cases[] = {{0, 1, 0},  {-1, 1, 1}, {-1, 0, 2}, {-1, -1, 3}, {0, -1, 4},
                        {1, -1, 5}, {1, 0, 6},  {1, 1, 7},  {0, 0, 0},   {-9, -3, 3}};
  for (const Case& c : cases)
    EXPECT_EQ(testserver::DirectionToward(10, 10, 10 + c.dx, 10 + c.dy), c.direction) << c.dx << " " << c.dy;
}

// The small world entered on the map role, with its packets read up to a wanted id.
struct SmallWorldVisit {
  static Settings Made(int respawnMs) {
    Settings settings;
    settings.smallWorld = true;
    settings.pondRespawnMs = respawnMs;
    return settings;
  }
  explicit SmallWorldVisit(int respawnMs = 3000) : server(Made(respawnMs)), client(server) {}
  // True once the map is entered and the small world's first line came.
  bool Enter() {
    if (!server.Start() || !client.Connect(server.MapPort())) return false;
    client.Send(Request(0x0436));
    client.Send(Request(0x007D));
    return Id(NextOf(0x008D)) == 0x008D;
  }
  Bytes NextOf(int id) {
    Bytes b;
    for (int i = 0; i < 60 && Id(b) != id; ++i) b = client.Next();
    return b;
  }
  // A request of the id aimed at the target (its u32 at offset 2).
  void SendAt(int id, std::uint32_t target) {
    Bytes b = Request(id);
    for (int i = 0; i < 4; ++i)
      b[static_cast<std::size_t>(2 + i)] = static_cast<std::uint8_t>(target >> (8 * i));
    client.Send(b);
  }
  TestServer server;
  Client client;
};

// Tova's quest: the first talk adds it, later talks only speak; each attack kills the monster, which
// counts up to three kills and walks in again.
TEST(TestServerMap, AChatLineToTovaIsAnsweredInTheChatWithHerQuest) {
  SmallWorldVisit visit;
  ASSERT_TRUE(visit.Enter());
  for (const char* line : {"Aria : hello", "Aria : tova, any work?"}) {
    const std::string text = line;
    Bytes chat(4 + text.size() + 1, 0);
    chat[0] = 0x8C, chat[2] = static_cast<std::uint8_t>(chat.size());
    std::copy(text.begin(), text.end(), chat.begin() + 4);
    visit.client.Send(chat);
    ASSERT_EQ(Id(visit.NextOf(0x008E)), 0x008E);
  }
  const Bytes answer = visit.client.Next();
  ASSERT_EQ(Id(answer), 0x008D) << "only the line to Tova is answered";
  EXPECT_EQ(GetU32(answer.data(), 4), testserver::kTova.id);
  EXPECT_EQ(Id(visit.client.Next()), 0x02B3);
}

}  // namespace
