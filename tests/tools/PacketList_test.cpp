// `velmoria-tool packet list`: one line per id of the length table, in order, with its length rule, its
// way, its owners and whether they handle it; the login mode's rows handled by it.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "net/PacketLengthMap.h"
#include "net/PacketTable.h"
#include "support/ProcessRun.h"
#include "support/TempWorkFolder.h"

namespace {

const std::string kTool = std::string(VELMORIA_BINARY_DIR) + "/tools/velmoria-tool";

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
  const ProcessRun run = RunInFolder(dir.Path(), kTool, "packet list");
  ASSERT_EQ(run.status, 0) << run.out;
  const std::vector<std::string> lines = Lines(run.out);
  const std::vector<int> ids = PacketLengthMap().Ids();
  ASSERT_EQ(lines.size(), ids.size() + 2);  // a heading and a count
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
  EXPECT_EQ(login, 61);
  EXPECT_EQ(lines.back(),
            "1546 ids; handled by the login mode 61, by the game mode 0; named owner without handler 0");

  // Lines of the kinds of rows, whole.
  const std::string expected[] = {
      "0x0064  fixed 55       to server  -           -            login request",
      "0x0065  fixed 17       -          -           -            -",
      "0x0069  variable 47+   to client  login       yes          login accepted, old form (not read)",
      "0x0187  fixed 6        both ways  login       yes          keep-alive",
      "0x0AC9  variable 47+   to client  login       yes          login accepted",
  };
  for (const std::string& line : expected) {
    EXPECT_NE(run.out.find("\n" + line + "\n"), std::string::npos) << line;
  }
}

TEST(PacketList, RefusesWhatItDoesNotTake) {
  TempWorkFolder dir;
  for (const char* args : {"packet", "packet lists", "packet list extra"}) {
    const ProcessRun run = RunInFolder(dir.Path(), kTool, args);
    EXPECT_EQ(run.status, 2) << args;
    EXPECT_NE(run.out.find("usage: velmoria-tool packet list"), std::string::npos) << args;
  }
}

}  // namespace
