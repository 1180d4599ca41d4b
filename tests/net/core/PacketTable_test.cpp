// The packet table: one row per id of the length table with the written rows merged in, what its build
// notes as wrong, handlers installed per owner and the dispatch an owner's loop makes through it; the
// field descriptions and the packet text they give.
#include "net/PacketTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/PacketBytes.h"
#include "net/PacketLengthMap.h"
#include "net/PacketText.h"

namespace {

TEST(PacketTable, HoldsOneRowPerIdOfTheLengthTable) {
  const CPacketTable& table = PacketTable();
  EXPECT_TRUE(table.Problems().empty()) << table.Problems().front();
  const std::vector<int> ids = PacketLengthMap().Ids();
  // Besides, the row of the replayed window events, which carry their own length.
  ASSERT_EQ(table.Count(), static_cast<int>(ids.size()) + 1);
  const PacketRow* events = table.Find(0x08AE);
  ASSERT_NE(events, nullptr);
  EXPECT_EQ(events->family, PacketFamily::kWindowEvents);
  EXPECT_EQ(events->reads, 6);
  std::vector<PacketRow> rows;
  for (const PacketRow& row : table.Rows())
    if (row.id != 0x08AE) rows.push_back(row);
  for (std::size_t i = 0; i < ids.size(); ++i) {
    const PacketRow& row = *table.Find(rows[i].id);
    ASSERT_EQ(row.id, ids[i]);
    EXPECT_EQ(table.Find(row.id), &row);
    // A row reads at least its id; a fixed packet no more than its length.
    const auto [kind, size] = PacketLengthMap().GetInfo(row.id);
    EXPECT_GE(row.reads, 2) << std::hex << row.id;
    if (kind == CPacketLengthMap::kFixed) {
      EXPECT_LE(row.reads, size) << std::hex << row.id;
    }
  }
  EXPECT_EQ(table.Find(0x02F7), nullptr);
  EXPECT_EQ(table.Find(-1), nullptr);
  EXPECT_EQ(table.Find(0x10000), nullptr);
}

TEST(PacketTable, LoginRowsTakeTheirLengthsFromTheLengthTable) {
  const CPacketTable& table = PacketTable();
  struct Case {
    int id;
    int reads;
    const char* name;
  };
  const Case cases[] = {
      {0x006A, 23, "login refused"},         // fixed: its length
      {0x0AC9, 47, "login accepted"},        // variable: its minimum
      {0x0AC4, 47, "login accepted"},        // variable, its handler reading less than the minimum
      {0x082D, 9, "character slot counts"},  //
      {0x0187, 6, "keep-alive"},             // both ways
      {0x0064, 55, "login request"},         // a request: no owner
  };
  for (const Case& c : cases) {
    const PacketRow* row = table.Find(c.id);
    ASSERT_NE(row, nullptr) << std::hex << c.id;
    EXPECT_EQ(row->reads, c.reads) << std::hex << c.id;
    EXPECT_STREQ(row->name, c.name);
  }
  EXPECT_EQ(table.Find(0x006A)->owners, kOwnedByLogin);
  EXPECT_EQ(table.Find(0x0064)->owners, 0);
  EXPECT_EQ(table.Find(0x0064)->way, kToServer);
  EXPECT_EQ(table.Find(0x0187)->way, kBothWays);
  EXPECT_STREQ(table.Find(0x0065)->name, "");
}

// A small length table and written rows for the build and dispatch cases.
CPacketLengthMap SmallLengths() {
  CPacketLengthMap lengths;
  lengths.Add(0x0100, 6, 6, 0);
  lengths.Add(0x0101, -1, 8, 0);
  lengths.Add(0x0102, 2, 2, 0);
  lengths.Add(0x0103, 10, 10, 0);
  return lengths;
}

constexpr PacketRow kLoginFamily[] = {
    {0x0100, kToClient, kOwnedByLogin, 0, "hundred", "value=i32@2"},
    {0x0101, kToClient, kOwnedByLogin | kOwnedByGame, 5, "variable", "text=str*@4"},
};
constexpr PacketRow kGameFamily[] = {
    {0x0102, kToClient, kOwnedByGame, 0, "game only", ""},
    {0x0103, kToServer, 0, 0, "request", "slot=u8@2"},
};

TEST(PacketTable, BuildNotesWhatIsWrongInTheWrittenRows) {
  const PacketRow twice[] = {{0x0100, kToClient, 0, 0, "again", ""}};
  const PacketRow absent[] = {{0x0050, kToClient, 0, 0, "below", ""}, {0x0200, kToClient, 0, 0, "above", ""}};
  const PacketRow badFields[] = {{0x0102, kToClient, 0, 0, "bad", "value=i64@2"}};
  const PacketRow handledRequest[] = {{0x0103, kToServer, kOwnedByLogin, 0, "request", ""}};
  struct Case {
    const char* what;
    std::span<const PacketRow> family;
    const char* problem;
    int count;  // rows of the built table
  };
  const Case cases[] = {
      {"an id written twice", twice, "0x0100: written twice", 4},
      {"ids the length table lacks", absent, "0x0050: not in the length table", 6},
      {"a field of an unknown kind", badFields, "0x0102: \"value=i64@2\": unknown kind", 4},
      {"a handled request", handledRequest, "0x0103: handled, but not sent to the client", 4},
  };
  const CPacketLengthMap lengths = SmallLengths();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CPacketTable table;
    table.Build(lengths, {kLoginFamily, c.family});
    ASSERT_FALSE(table.Problems().empty());
    EXPECT_EQ(table.Problems().front(), c.problem);
    EXPECT_EQ(table.Count(), c.count);
  }
  // The first row of an id written twice stays.
  CPacketTable table;
  table.Build(lengths, {kLoginFamily, twice});
  EXPECT_STREQ(table.Find(0x0100)->name, "hundred");
  // Rows the length table lacks are still rows, in order.
  table.Build(lengths, {absent});
  ASSERT_EQ(table.Count(), 6);
  EXPECT_EQ(table.Rows().front().id, 0x0050);
  EXPECT_EQ(table.Rows().back().id, 0x0200);
  EXPECT_EQ(table.Find(0x0200)->reads, 4);
}

struct Calls {
  std::vector<std::string> seen;
};

bool LoginHandler(void* context, const std::uint8_t* p, int length) {
  static_cast<Calls*>(context)->seen.push_back("login " + std::to_string(GetU16(p, 0)) + " " +
                                               std::to_string(length));
  return true;
}

bool GameHandler(void* context, const std::uint8_t* p, int) {
  static_cast<Calls*>(context)->seen.push_back("game " + std::to_string(GetU16(p, 0)));
  return GetU16(p, 0) != 0x0102;  // the game's 0x0102 ends the pass
}

TEST(PacketTable, OwnersInstallTheirHandlersAndDispatchThroughThem) {
  CPacketTable table;
  table.Build(SmallLengths(), {kLoginFamily, kGameFamily});
  ASSERT_TRUE(table.Problems().empty()) << table.Problems().front();

  // A handler goes only where the row names its owner.
  EXPECT_TRUE(table.Install(PacketOwner::kLogin, 0x0100, LoginHandler));
  EXPECT_TRUE(table.Install(PacketOwner::kLogin, 0x0101, LoginHandler));
  EXPECT_FALSE(table.Install(PacketOwner::kLogin, 0x0102, LoginHandler)) << "the game's row";
  EXPECT_FALSE(table.Install(PacketOwner::kLogin, 0x0103, LoginHandler)) << "a row without owner";
  EXPECT_FALSE(table.Install(PacketOwner::kLogin, 0x0777, LoginHandler)) << "no row";
  EXPECT_TRUE(table.Install(PacketOwner::kGame, 0x0102, GameHandler));

  // 0x0101 names both owners; only the login mode has its handler.
  EXPECT_TRUE(table.Handled(*table.Find(0x0100)));
  EXPECT_FALSE(table.Handled(*table.Find(0x0101)));
  EXPECT_TRUE(table.Handled(*table.Find(0x0102)));
  EXPECT_FALSE(table.Handled(*table.Find(0x0103)));
  EXPECT_EQ(table.Handler(PacketOwner::kGame, 0x0101), nullptr);

  using D = CPacketTable::Dispatched;
  std::uint8_t packet[16] = {};
  auto dispatch = [&table, &packet](PacketOwner owner, Calls& calls, int id, int length) {
    PutU16(packet, 0, static_cast<std::uint32_t>(id));
    return table.Dispatch(owner, &calls, packet, length);
  };
  Calls login;
  Calls game;
  EXPECT_EQ(dispatch(PacketOwner::kLogin, login, 0x0100, 6), D::kHandled);
  EXPECT_EQ(dispatch(PacketOwner::kLogin, login, 0x0101, 5), D::kHandled);
  EXPECT_EQ(dispatch(PacketOwner::kLogin, login, 0x0101, 4), D::kTooShort) << "the row reads 5";
  EXPECT_EQ(dispatch(PacketOwner::kLogin, login, 0x0100, 5), D::kTooShort) << "the row reads its length";
  EXPECT_EQ(dispatch(PacketOwner::kLogin, login, 0x0102, 2), D::kUnknown) << "the game's row";
  EXPECT_EQ(dispatch(PacketOwner::kLogin, login, 0x0777, 4), D::kUnknown) << "no row";
  EXPECT_EQ(dispatch(PacketOwner::kGame, game, 0x0101, 8), D::kUnknown) << "named, not installed";
  EXPECT_EQ(dispatch(PacketOwner::kGame, game, 0x0102, 2), D::kEndPass);
  EXPECT_EQ(table.Dispatch(PacketOwner::kLogin, &login, nullptr, 0), D::kTooShort);
  EXPECT_EQ(table.Dispatch(PacketOwner::kLogin, &login, packet, 1), D::kTooShort);
  EXPECT_EQ(login.seen, (std::vector<std::string>{"login 256 6", "login 257 5"}));
  EXPECT_EQ(game.seen, std::vector<std::string>{"game 258"});

  // Removing a handler leaves the row named but not handled.
  EXPECT_TRUE(table.Install(PacketOwner::kLogin, 0x0100, nullptr));
  EXPECT_FALSE(table.Handled(*table.Find(0x0100)));
  EXPECT_EQ(dispatch(PacketOwner::kLogin, login, 0x0100, 6), D::kUnknown);
}

TEST(PacketFields, ParseTheDescriptionOrSayWhatIsWrong) {
  std::vector<PacketField> fields;
  ASSERT_TRUE(ParsePacketFields(" a=u8@2; b c=str24@3 ;d=secret*@27;e=chars@4;f=bytes16@9 ", &fields));
  ASSERT_EQ(fields.size(), 5u);
  EXPECT_EQ(fields[0].label, "a");
  EXPECT_EQ(fields[1].label, "b c");
  EXPECT_EQ(fields[1].kind, PacketField::kText);
  EXPECT_EQ(fields[1].width, 24);
  EXPECT_EQ(fields[1].at, 3);
  EXPECT_EQ(fields[2].width, -1);
  EXPECT_EQ(fields[3].kind, PacketField::kCharacters);
  EXPECT_EQ(fields[4].width, 16);
  EXPECT_TRUE(ParsePacketFields("", &fields));
  EXPECT_TRUE(fields.empty());

  const std::pair<const char*, const char*> bad[] = {
      {"code", "not label=kind@offset"},
      {"code=u8", "not label=kind@offset"},
      {"=u8@2", "no label"},
      {"a@2=u8", "not label=kind@offset"},
      {"a=u9@2", "unknown kind"},
      {"a=str@2", "unknown kind"},
      {"a=str0@2", "unknown kind"},
      {"a=strx@2", "unknown kind"},
      {"a=u8@1", "bad offset"},
      {"a=u8@", "bad offset"},
      {"a=u8@70000", "bad offset"},
      {"a=u8@2; b=u8@-3", "bad offset"},
  };
  for (const auto& [text, why] : bad) {
    std::string error;
    EXPECT_FALSE(ParsePacketFields(text, &fields, &error)) << text;
    EXPECT_NE(error.find(why), std::string::npos) << text << ": " << error;
  }
}

std::vector<std::uint8_t> Packet(int id, std::size_t length, bool variable) {
  std::vector<std::uint8_t> b(length, 0);
  PutU16(b.data(), 0, static_cast<std::uint32_t>(id));
  if (variable) PutU16(b.data(), 2, static_cast<std::uint32_t>(length));
  return b;
}

TEST(PacketText, DescribesEachKindOfField) {
  // The map server's address: numbers, an address, an unsigned port and a text.
  std::vector<std::uint8_t> address = Packet(0x0AC5, 156, false);
  PutU32(address.data(), 2, 0xFFFFFFFEu);
  PutFieldText(address.data(), 6, 16, "prt\x01.gat");
  address[22] = 10;
  address[25] = 7;
  PutU16(address.data(), 26, 65000);
  PutFieldText(address.data(), 28, 128, "map.example");
  EXPECT_EQ(DescribePacket(address.data(), 156, kToClient),
            "0x0AC5 map server address with domain, 156 bytes\n"
            "  character id: -2\n"
            "  map: \"prt\\x01.gat\"\n"
            "  address: 10.0.0.7\n"
            "  port: 65000\n"
            "  domain: \"map.example\"\n");
  // Cut short, the fields it no longer holds whole are left out.
  EXPECT_EQ(DescribePacket(address.data(), 27, kToClient),
            "0x0AC5 map server address with domain, 27 bytes\n"
            "  character id: -2\n"
            "  map: \"prt\\x01.gat\"\n"
            "  address: 10.0.0.7\n");

  // A packed cell.
  std::vector<std::uint8_t> accept = Packet(0x0073, 11, false);
  accept[6] = 40 >> 2;
  accept[7] = static_cast<std::uint8_t>(((40 & 3) << 6) | (41 >> 4));
  accept[8] = static_cast<std::uint8_t>(((41 & 0x0F) << 4) | 5);
  EXPECT_EQ(DescribePacket(accept.data(), 11, kToClient),
            "0x0073 accepted by the map server, 11 bytes\n"
            "  server tick: 0\n"
            "  position: 40, 41, direction 5\n");

  // Entry lists up to the end, each entry named by the label and its index; a tail is left out.
  std::vector<std::uint8_t> blocked = Packet(0x020D, 4 + 2 * 24 + 5, true);
  PutU32(blocked.data(), 4, 150001);
  PutFieldText(blocked.data(), 8, 20, "2031-01-01");
  PutU32(blocked.data(), 28, 150002);
  EXPECT_EQ(DescribePacket(blocked.data(), static_cast<int>(blocked.size()), kToClient),
            "0x020D blocked characters, 57 bytes\n"
            "  blocked 0: character 150001 until \"2031-01-01\"\n"
            "  blocked 1: character 150002 until \"\"\n");
  std::vector<std::uint8_t> states = Packet(0x0840, 24, true);
  PutU32(states.data(), 4, 1);
  PutFieldText(states.data(), 8, 16, "sample.gat");
  EXPECT_EQ(DescribePacket(states.data(), 24, kToClient),
            "0x0840 map-state list, 24 bytes\n"
            "  map state 0: state 1, map \"sample.gat\"\n");

  // A text to the end: empty at the end of the packet, left out when the packet ends before it starts.
  std::vector<std::uint8_t> serverText = Packet(0x01F1, 4, true);
  EXPECT_EQ(DescribePacket(serverText.data(), 4, kToClient), "0x01F1 server text, 4 bytes\n  text: \"\"\n");
  EXPECT_EQ(DescribePacket(serverText.data(), 3, kToClient), "0x01F1 server text, 3 bytes\n");

  // Lengths only: the salt always, a secret tail only when there is one, a fixed block when held whole.
  std::vector<std::uint8_t> salt = Packet(0x01DC, 4, true);
  EXPECT_EQ(DescribePacket(salt.data(), 4, kToClient), "0x01DC password salt, 4 bytes\n  salt: 0 bytes\n");
  std::vector<std::uint8_t> check = Packet(0x08B8, 10, false);
  EXPECT_EQ(DescribePacket(check.data(), 6, kToServer),
            "0x08B8 second password check, 6 bytes\n  account id: 0\n");
  EXPECT_EQ(DescribePacket(check.data(), 10, kToServer),
            "0x08B8 second password check, 10 bytes\n  account id: 0\n  blocks: 4 bytes (not shown)\n");
  std::vector<std::uint8_t> enter = Packet(0x0275, 33, false);
  enter[16] = 1;
  EXPECT_EQ(DescribePacket(enter.data(), 33, kToServer),
            "0x0275 character server enter, 33 bytes\n"
            "  account id: 0\n"
            "  login id 1: 0\n"
            "  login id 2: 0\n"
            "  sex: 1\n"
            "  installation id: 16 bytes\n");
}

TEST(PacketText, NamesAnIdOnlyForTheWayItTravels) {
  EXPECT_STREQ(PacketName(0x0064, kToServer), "login request");
  EXPECT_STREQ(PacketName(0x0064, kToClient), "unknown");
  EXPECT_STREQ(PacketName(0x006A, kToClient), "login refused");
  EXPECT_STREQ(PacketName(0x006A, kToServer), "unknown");
  EXPECT_STREQ(PacketName(0x0187, kToClient), "keep-alive");
  EXPECT_STREQ(PacketName(0x0187, kToServer), "keep-alive");
  EXPECT_STREQ(PacketName(0x0065, kToClient), "unknown") << "a row without a name";
  EXPECT_STREQ(PacketName(0x7F7F, kToClient), "unknown") << "no row";
  // A request in a stream of the servers' packets: named unknown, no fields.
  std::vector<std::uint8_t> request = Packet(0x0066, 3, false);
  request[2] = 4;
  EXPECT_EQ(DescribePacket(request.data(), 3, kToClient), "0x0066 unknown, 3 bytes\n");
  EXPECT_EQ(DescribePacket(request.data(), 3, kToServer), "0x0066 character selection, 3 bytes\n  slot: 4\n");
  EXPECT_EQ(DescribePacket(request.data(), 1, kToServer), "(no packet)\n");
}

}  // namespace

namespace {

// The mail list window's requests are named in the logs and decoded: opening and refreshing the mailbox
// (the newest mail id of each box, 64 bits each) and closing it (they were "unknown"), and writing a mail
// to a name.
TEST(PacketText, NamesTheMailboxRequests) {
  EXPECT_STREQ(PacketName(0x0AC0, kToServer), "open the mailbox");
  EXPECT_STREQ(PacketName(0x0AC1, kToServer), "refresh the mailbox");
  EXPECT_STREQ(PacketName(0x09E9, kToServer), "close the mailbox");
  EXPECT_STREQ(PacketName(0x0A08, kToServer), "write a mail to") << "the compose request with its name";
  std::vector<std::uint8_t> open = Packet(0x0AC0, 26, false);
  open[2] = 12;  // box 0's newest mail
  open[10] = 7;  // box 2's
  const std::string text = DescribePacket(open.data(), 26, kToServer);
  EXPECT_NE(text.find("box 0 newest: 12\n"), std::string::npos) << text;
  EXPECT_NE(text.find("box 2 newest: 7\n"), std::string::npos) << text;
  EXPECT_NE(text.find("box 1 newest: 0\n"), std::string::npos) << text;
}

}  // namespace
