// `velmoria-tool packet list`: one line per id of the length table, in order, with its length rule, its
// way, its owners and whether they handle it; the login mode's rows handled by it, the game mode's with
// their family. `velmoria-tool packet decode`: a packet's fields from its row.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "net/PacketLengthMap.h"
#include "net/PacketTable.h"
#include "support/ProcessRun.h"
#include "support/TempWorkFolder.h"

namespace {

const std::string kVelmoriaTool = std::string(VELMORIA_BINARY_DIR) + "/tools/velmoria-tool";

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::vector<std::string> Columns(const std::string& line) {
  std::vector<std::string> columns;
  std::istringstream in(line);
  for (std::string word; in >> word;) columns.push_back(word);
  return columns;
}

TEST(PacketList, PrintsOneLinePerIdOfTheLengthTable) {
  TempWorkFolder dir;
  const ProcessRun run = RunInFolder(dir.Path(), kVelmoriaTool, "packet list");
  ASSERT_EQ(run.status, 0) << run.out;
  std::vector<std::string> lines = Lines(run.out);
  const std::vector<int> ids = PacketLengthMap().Ids();
  // A heading, a count, and the replayed window events' row, which has no length rule.
  ASSERT_EQ(lines.size(), ids.size() + 3);
  const auto windowEvents = std::find_if(
      lines.begin(), lines.end(), [](const std::string& line) { return line.rfind("0x08AE", 0) == 0; });
  ASSERT_NE(windowEvents, lines.end());
  EXPECT_EQ(*windowEvents,
            "0x08AE  not in the length table  to client  game        yes          replayed window event "
            "(replayed window events)");
  lines.erase(windowEvents);
  EXPECT_EQ(Columns(lines.front()),
            (std::vector<std::string>{"id", "length", "way", "owner", "handled", "name"}));

  int login = 0;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    const std::string& line = lines[i + 1];
    char id[8];
    std::snprintf(id, sizeof id, "0x%04X", ids[i]);
    ASSERT_EQ(line.substr(0, 6), id) << line;
    const auto [kind, size] = PacketLengthMap().GetInfo(ids[i]);
    const std::string length = kind == CPacketLengthMap::kFixed ? "fixed " + std::to_string(size)
                                                                : "variable " + std::to_string(size) + "+";
    EXPECT_EQ(line.substr(8, length.size() + 1), length + " ") << line;
    const PacketRow* row = PacketTable().Find(ids[i]);
    ASSERT_NE(row, nullptr);
    if (row->owners == kOwnedByLogin) {
      ++login;
      EXPECT_NE(line.find(" login       yes "), std::string::npos) << line;
      EXPECT_EQ(line.substr(line.size() - std::string(row->name).size()), row->name) << line;
    } else if (row->owners == 0) {
      EXPECT_NE(line.find(" -           -  "), std::string::npos) << line;
    }
  }
  EXPECT_EQ(login, 53);  // and 8 rows that both modes handle
  EXPECT_EQ(lines.back(),
            "1547 ids; handled by the login mode 61, by the game mode 621; named owner without handler 0");

  // Lines of the kinds of rows, whole.
  const std::string expected[] = {
      "0x0064  fixed 55       to server  -           -            login request",
      "0x0065  fixed 17       -          -           -            -",
      "0x0069  variable 47+   to client  login       yes          login accepted, old form (not read)",
      "0x0187  fixed 6        both ways  login,game  yes          keep-alive (ignored)",
      "0x0091  fixed 22       to client  game        yes          map change (map transitions)",
      "0x0196  fixed 9        to client  game        yes          status change (statuses)",
      "0x02F0  fixed 10       to client  game        yes          progress notice (snapshot restore)",
      "0x085A  fixed 2        to client  game        yes          echo request (echo)",
      "0x0AC9  variable 47+   to client  login       yes          login accepted",
  };
  for (const std::string& line : expected) {
    EXPECT_NE(run.out.find("\n" + line + "\n"), std::string::npos) << line;
  }
}

TEST(PacketDecode, PrintsThePacketsFieldsFromItsRow) {
  TempWorkFolder dir;
  struct Case {
    const char* args;
    int status;
    const char* out;
  };
  const Case cases[] = {
      {"packet decode 9100 6f746865722e67617400000000000000 7800 5700", 0,
       "0x0091 map change, 22 bytes\n  map name: \"other.gat\"\n  x: 120\n  y: 87\n"},
      {"packet decode 7F00 10270000 7F00", 0,
       "0x007F server tick, 6 bytes\n  server tick: 10000\n2 bytes left, not a whole packet\n"},
      {"packet decode 3604 01000000 02000000 03000000 04000000 01 --from-client", 0,
       "0x0436 map server enter, 19 bytes\n  account id: 1\n  character id: 2\n  login id 1: 3\n  time: 4\n"
       "  sex: 1\n"},
      {"packet decode 9G00", 2, "usage: velmoria-tool packet list"},
      {"packet decode 910", 2, "usage: velmoria-tool packet list"},
  };
  for (const Case& c : cases) {
    const ProcessRun run = RunInFolder(dir.Path(), kVelmoriaTool, c.args);
    EXPECT_EQ(run.status, c.status) << c.args;
    if (c.status == 0) {
      EXPECT_EQ(run.out, c.out) << c.args;
    } else {
      EXPECT_NE(run.out.find(c.out), std::string::npos) << c.args;
    }
  }
}

TEST(PacketList, RefusesWhatItDoesNotTake) {
  TempWorkFolder dir;
  for (const char* args : {"packet", "packet lists", "packet list extra"}) {
    const ProcessRun run = RunInFolder(dir.Path(), kVelmoriaTool, args);
    EXPECT_EQ(run.status, 2) << args;
    EXPECT_NE(run.out.find("usage: velmoria-tool packet list"), std::string::npos) << args;
  }
}

}  // namespace
